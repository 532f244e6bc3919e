#include "Algemeen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QRandomGenerator>

#include <cerrno>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdio>
#include <memory>

QString Naam;
bool Bezig = false;

QString NaamOpMaat(const QString& naam)
{
    qsizetype eind = 0;
    for (int tekens = 0; eind < naam.size() && tekens < MaxNaamTekens; ++tekens)
        eind += naam.at(eind).isHighSurrogate() && eind + 1 < naam.size() && naam.at(eind + 1).isLowSurrogate() ? 2 : 1;
    return naam.left(eind);
}

namespace {

QString gekozenMap;
QString gekozenDataMap;

struct Mappen
{
    QString eigen;
    QString data;
};

Mappen HuidigeMappen()
{
    if (!gekozenMap.isEmpty())
        return {gekozenMap, gekozenDataMap.isEmpty() ? gekozenMap : gekozenDataMap};
    const QString programma = QCoreApplication::applicationDirPath();
    if (QFileInfo(programma + QStringLiteral("/Data")).isDir())
        return {programma, programma};
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QDir::cleanPath(programma + QStringLiteral("/" VALTEKST_DATA_RELATIEF))};
}

} // namespace

QString ToepassingsMap()
{
    return HuidigeMappen().eigen;
}

QString DataMap()
{
    return HuidigeMappen().data;
}

void ZetToepassingsMap(const QString& map, const QString& dataMap)
{
    gekozenMap = map;
    gekozenDataMap = dataMap;
}

QString ToepassingsPad(const QString& map, const QString& bestand)
{
    const Mappen mappen = HuidigeMappen();
    const QString deel = QLatin1Char('/') + map + QLatin1Char('/') + bestand;
    if (mappen.eigen == mappen.data || QFileInfo::exists(mappen.eigen + deel))
        return mappen.eigen + deel;
    return mappen.data + deel;
}

QString EigenPad(const QString& map, const QString& bestand)
{
    const QString eigen = ToepassingsMap();
    QDir(eigen).mkpath(map);
    return eigen + QLatin1Char('/') + map + QLatin1Char('/') + bestand;
}

bool BereidEigenMapVoor()
{
    const Mappen mappen = HuidigeMappen();
    if (mappen.eigen == mappen.data)
        return true;
    const QString scores = QStringLiteral("/Data/scores1.dat");
    if (QFileInfo::exists(mappen.eigen + scores))
        return true;
    return QDir().mkpath(mappen.eigen + QStringLiteral("/Data"))
           && QFile::copy(mappen.data + scores, mappen.eigen + scores)
           // The shipped table is read-only; the user's copy must not be.
           && QFile::setPermissions(mappen.eigen + scores,
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString WerkmapPad(const QString& pad)
{
    QString metSlashes = pad;
    metSlashes.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString hier = QDir::current().filePath(metSlashes);
    if (metSlashes.isEmpty() || QFileInfo::exists(hier))
        return hier;
    return QDir(DataMap()).filePath(metSlashes);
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

void GeefGeheugenTerug()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
