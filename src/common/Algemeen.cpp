#include "Algemeen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <memory>

QString Naam;
bool Bezig = false;

namespace {
QString gekozenMap;
}

QString ToepassingsMap()
{
    return gekozenMap.isEmpty() ? QCoreApplication::applicationDirPath() : gekozenMap;
}

void ZetToepassingsMap(const QString& map)
{
    gekozenMap = map;
}

QString ToepassingsPad(const QString& map, const QString& bestand)
{
    return ToepassingsMap() + QLatin1Char('/') + map + QLatin1Char('/') + bestand;
}

QString WerkmapPad(const QString& pad)
{
    QString metSlashes = pad;
    metSlashes.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::current().filePath(metSlashes);
}

int LeesBestandInBlokken(const QString& pad, const std::function<bool(QByteArrayView)>& blok)
{
    // stdio rather than QFile: the failure message shows the system's own
    // error number, and errno is only dependable straight after the call.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(
        std::fopen(QFile::encodeName(pad).constData(), "rb"), &std::fclose);
    if (!bestand)
        return errno != 0 ? errno : EIO;
    char buffer[16384];
    for (;;) {
        const std::size_t gelezen = std::fread(buffer, 1, sizeof buffer, bestand.get());
        if (gelezen > 0 && !blok(QByteArrayView(buffer, static_cast<qsizetype>(gelezen))))
            return 0;
        if (gelezen < sizeof buffer) {
            if (std::ferror(bestand.get()))
                return errno != 0 ? errno : EIO;
            return 0;
        }
    }
}

int LeesHeelBestand(const QString& pad, QByteArray& inhoud)
{
    inhoud.clear();
    return LeesBestandInBlokken(pad, [&](QByteArrayView blok) {
        inhoud.append(blok);
        return true;
    });
}

int WillekeurigGetal(int n)
{
    // The generator is seeded from the system once; reseeding from the clock
    // before each draw would repeat a draw made within the same clock tick.
    const double r = QRandomGenerator::global()->generateDouble();
    return static_cast<int>(r * n + 1);
}
