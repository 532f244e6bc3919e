/*
 * Holds the two values every screen shares and the helpers around the game's files: names cut to
 * size, the own and shipped folders, a folder named in words, whole or block-wise reads and random
 * draws. The folder choice set by ZetToepassingsMap lives in gekozenMap and gekozenDataMap, and
 * HuidigeMappen reads them anew on each call, so every path function follows the latest setting at
 * once. ToepassingsPad, EigenPad and BereidEigenMapVoor all build on that pair of folders, and
 * LeesHeelBestand is LeesBestandInBlokken with a collector.
 */
#include "Algemeen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QRegularExpression>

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
    // A high surrogate followed by a low one moves `eind` by 2 but counts one character; a lone
    // surrogate moves 1. With 29 letters and then an emoji, the loop stops at `eind` 31 and the
    // emoji stays whole.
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
    // Only a chosen folder overrides; without a data folder the shipped files are looked for in
    // that same folder.
    if (!gekozenMap.isEmpty())
        return {gekozenMap, gekozenDataMap.isEmpty() ? gekozenMap : gekozenDataMap};
    const QString programma = QCoreApplication::applicationDirPath();
    // A Data folder beside the program marks the build folder, where reading and writing share one
    // place.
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
    // Where the two folders differ, a copy in the own folder wins; a teacher's woord7.dat there
    // hides the shipped one.
    if (mappen.eigen == mappen.data || QFileInfo::exists(mappen.eigen + deel))
        return mappen.eigen + deel;
    return mappen.data + deel;
}

QString EigenPad(const QString& map, const QString& bestand)
{
    const QString eigen = ToepassingsMap();
    // The result of mkpath is not checked: the path is returned even when the folder could not be
    // made.
    QDir(eigen).mkpath(map);
    return eigen + QLatin1Char('/') + map + QLatin1Char('/') + bestand;
}

bool BereidEigenMapVoor()
{
    const Mappen mappen = HuidigeMappen();
    // Only the installed layout, with separate folders, needs the copy.
    if (mappen.eigen == mappen.data)
        return true;
    const QString scores = QStringLiteral("/Data/scores1.dat");
    // An existing top ten is kept, never replaced by the shipped empty one.
    if (QFileInfo::exists(mappen.eigen + scores))
        return true;
    // The chain stops at the first step that fails and returns false.
    return QDir().mkpath(mappen.eigen + QStringLiteral("/Data"))
           && QFile::copy(mappen.data + scores, mappen.eigen + scores)
           // The shipped table is read-only; the user's copy must not be.
           && QFile::setPermissions(mappen.eigen + scores,
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString MapInWoorden(const QString& pad)
{
    const QString map = QDir::cleanPath(QFileInfo(pad).absolutePath());
    const QString naam = QFileInfo(map).fileName();
    // Whether `map` is `basis` or lies somewhere below it.
    const auto binnen = [&map](const QString& basis) {
        if (basis.isEmpty())
            return false;
        const QString schoon = QDir::cleanPath(basis);
        // The added slash keeps "/home/a/Doc" from counting as inside "/home/a/Do"; a base of "/"
        // already ends in one.
        return map == schoon || map.startsWith(schoon == QLatin1String("/") ? schoon : schoon + QLatin1Char('/'));
    };
    if (binnen(ToepassingsMap()))
        return QStringLiteral("de map waarin Valtekst zijn gegevens bewaart");

    // The places a desktop shows by name, under the name it shows.
    struct Plek
    {
        QString pad;
        QString als;   // the place itself
        QString in;    // a folder somewhere inside it
    };
    const QString bureaublad = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QList<Plek> plekken{{bureaublad, QStringLiteral("het bureaublad"), QStringLiteral("op het bureaublad")}};
    for (const auto soort : {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation}) {
        const QString plek = QStandardPaths::writableLocation(soort);
        const QString plekNaam = QFileInfo(plek).fileName();
        plekken.append({plek, QStringLiteral("de map ") + plekNaam, QStringLiteral("in ") + plekNaam});
    }
    // The first place that holds the folder wins, in the order desktop, documents, downloads.
    for (const Plek& plek : std::as_const(plekken)) {
        // The home folder itself is no such place, whatever XDG says.
        if (QDir::cleanPath(plek.pad) == QDir::cleanPath(QDir::homePath()) || !binnen(plek.pad))
            continue;
        return map == QDir::cleanPath(plek.pad) ? plek.als : QStringLiteral("de map %1 %2").arg(naam, plek.in);
    }

    // A stick or disk the desktop mounted, under the name on its label.
    static const QRegularExpression schijf(QStringLiteral("^(?:/run)?/media/[^/]+/([^/]+)"));
    // Capture 1 is the label in /media/user/LABEL or /run/media/user/LABEL; a whole match the
    // length of `map` means the stick's own root.
    if (const QRegularExpressionMatch stick = schijf.match(map); stick.hasMatch()) {
        const QString label = stick.captured(1);
        return stick.capturedLength(0) == map.size()
                   ? QStringLiteral("de USB-stick of schijf %1").arg(label)
                   : QStringLiteral("de map %1 op de USB-stick of schijf %2").arg(naam, label);
    }
    const QString thuis = QDir::homePath();
    if (map == QDir::cleanPath(thuis))
        return QStringLiteral("je persoonlijke map");
    if (binnen(thuis))
        return QStringLiteral("de map %1 in je persoonlijke map").arg(naam);
    // Only the root folder has an empty file name here.
    if (naam.isEmpty())
        return QStringLiteral("de hoofdmap van de computer");
    return QStringLiteral("de map %1").arg(naam);
}

QString WerkmapPad(const QString& pad)
{
    QString metSlashes = pad;
    metSlashes.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString hier = QDir::current().filePath(metSlashes);
    // An empty path gives the working folder itself.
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
    // A failure that left errno at 0 still returns EIO, so 0 always means success.
    if (!bestand)
        return errno != 0 ? errno : EIO;
    char buffer[16384];
    for (;;) {
        const std::size_t gelezen = std::fread(buffer, 1, sizeof buffer, bestand.get());
        // A callback that returns false ends the read with 0: stopping is not a failure.
        if (gelezen > 0 && !blok(QByteArrayView(buffer, static_cast<qsizetype>(gelezen))))
            return 0;
        // A short read means end of file or an error, and ferror tells which; a file of exactly
        // 16384 bytes needs one more fread that reads 0.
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
    // `inhoud` is cleared first, so after a failure it holds just the blocks read before it.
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
    // For n 6, r * 6 lies in [0, 6), plus 1 in [1, 7); truncation gives 1 to 6, e.g. r 0.99 gives
    // 6.94, so 6.
    return static_cast<int>(r * n + 1);
}

void GeefGeheugenTerug()
{
#if defined(__GLIBC__)
    // Only on glibc; elsewhere the call does nothing.
    malloc_trim(0);
#endif
}
