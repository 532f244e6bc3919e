/*
 * Sorts the game's command line: which arguments are options of the game or of Qt, which one is
 * unknown, whether the answer is text or pages, and which .valtekst list was named. The tables
 * here are what OnbekendeOptie, VraagtTekst and VraagtBladen consult, and BeantwoordOpdrachtregel
 * acts on the same lists. ZetProgrammaNamen sets the names Qt gives the settings and the windows.
 */
#include "Opdrachtregel.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace {

// Options that write a text and stop; together with the class and page options they make
// VraagtTekst true.
const QStringList TekstOpties = {QStringLiteral("--help"), QStringLiteral("-h"),
                                 QStringLiteral("--version"), QStringLiteral("--mappen")};

// The options whose answer is a PDF file; VraagtBladen looks for these alone.
const QStringList AfdrukOpties = {QStringLiteral("--werkblad"), QStringLiteral("--rapport")};

// Every option the game takes, with the number of values that follow it.
const QHash<QString, int> EigenOpties = {
    {QStringLiteral("--help"), 0},         {QStringLiteral("-h"), 0},
    {QStringLiteral("--version"), 0},      {QStringLiteral("--mappen"), 0},
    {QStringLiteral("--leraar"), 0},       {QStringLiteral("--klas-maak"), 1},
    {QStringLiteral("--klas"), 1},         {QStringLiteral("--klas-herstel"), 1},
    {QStringLiteral("--klas-login"), 2},   {QStringLiteral("--klas-uitvoer"), 2},
    {QStringLiteral("--werkblad"), 1},     {QStringLiteral("--rapport"), 2}};

// Qt's own options, which every Qt program takes with one dash or two, and
// the values they take; "-style=fusion" carries its value itself.
const QHash<QString, int> QtOpties = {
    {QStringLiteral("platform"), 1},   {QStringLiteral("platformpluginpath"), 1},
    {QStringLiteral("platformtheme"), 1}, {QStringLiteral("plugin"), 1},
    {QStringLiteral("qwindowgeometry"), 1}, {QStringLiteral("qwindowicon"), 1},
    {QStringLiteral("qwindowtitle"), 1}, {QStringLiteral("session"), 1},
    {QStringLiteral("display"), 1},    {QStringLiteral("geometry"), 1},
    {QStringLiteral("name"), 1},       {QStringLiteral("title"), 1},
    {QStringLiteral("style"), 1},      {QStringLiteral("stylesheet"), 1},
    {QStringLiteral("reverse"), 0},    {QStringLiteral("widgetcount"), 0},
    {QStringLiteral("nograb"), 0},     {QStringLiteral("dograb"), 0},
    {QStringLiteral("sync"), 0},       {QStringLiteral("testability"), 0},
    {QStringLiteral("qmljsdebugger"), 0}, {QStringLiteral("fontengine"), 0},
    {QStringLiteral("dialogs"), 0}};

// The values an option takes; none when it is no option of the game or Qt.
std::optional<int> Waarden(const QString& optie)
{
    // The game's options are matched whole, before any dash is stripped, so "--klas" is taken as
    // the game's own.
    if (const auto eigen = EigenOpties.constFind(optie); eigen != EigenOpties.constEnd())
        return *eigen;
    // One or two dashes are dropped and a value after '=' is cut off. "--style=fusion" becomes
    // "style" with is = 5, and since the value is in the argument itself the result is 0. "-style
    // fusion" gives 1, so "fusion" is skipped as its value.
    QString kaal = optie.mid(optie.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype is = kaal.indexOf(QLatin1Char('='));
    // Only an '=' after at least one character counts: "-=x" keeps "=x" whole, is not found, and
    // so is unknown.
    if (is > 0)
        kaal.truncate(is);
    const auto qt = QtOpties.constFind(kaal);
    if (qt == QtOpties.constEnd())
        return std::nullopt;
    return is > 0 ? 0 : *qt;
}

} // namespace

const QStringList KlasOpties = {QStringLiteral("--klas-maak"), QStringLiteral("--klas"),
                                QStringLiteral("--klas-uitvoer"), QStringLiteral("--klas-herstel"),
                                QStringLiteral("--klas-login")};

std::optional<QString> OnbekendeOptie(const QStringList& argumenten)
{
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& argument = argumenten.at(i);
        // After "--" only file names follow, as for every program.
        if (argument == QStringLiteral("--"))
            return std::nullopt;
        // Plain arguments such as file names, and a lone "-", are no options.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
            continue;
        const std::optional<int> waarden = Waarden(argument);
        if (!waarden)
            return argument;
        // Values are skipped even when they begin with a dash: in {prog, --rapport, -x, a.pdf}
        // both follow --rapport, so -x is not reported. A count that runs past the end simply ends
        // the loop.
        i += *waarden;
    }
    return std::nullopt;
}

bool VraagtTekst(const QStringList& argumenten)
{
    // An unknown option asks for text as well, so the mistake is written instead of the game
    // starting.
    if (OnbekendeOptie(argumenten))
        return true;
    for (const QString& argument : argumenten.mid(1))
        if (TekstOpties.contains(argument) || KlasOpties.contains(argument) || AfdrukOpties.contains(argument))
            return true;
    return false;
}

bool VraagtBladen(const QStringList& argumenten)
{
    for (const QString& argument : argumenten.mid(1))
        if (AfdrukOpties.contains(argument))
            return true;
    return false;
}

QString WeekbestandOpOpdrachtregel(const QStringList& argumenten)
{
    // The ending is matched without regard to case, so WEEK.VALTEKST counts too; an argument that
    // begins with '-' never does.
    for (const QString& argument : argumenten.mid(1))
        if (!argument.startsWith(QLatin1Char('-'))
            && argument.endsWith(QStringLiteral(".valtekst"), Qt::CaseInsensitive))
            return argument;
    return QString();
}

void ZetProgrammaNamen()
{
    // These match the names Schaal.cpp passes to QSettings directly, so a QSettings made without
    // names reaches the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("ZOVARO"));
    QCoreApplication::setApplicationName(QStringLiteral("Valtekst"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTEKST_VERSIE));
}
