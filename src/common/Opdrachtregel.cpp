#include "Opdrachtregel.h"

#include "common/Algemeen.h"
#include "leren/Klas.h"
#include "leren/Rapport.h"
#include "sound/Audio.h"
#include "woorden/Werkblad.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace {

const QString Gebruik = QStringLiteral(
    "Gebruik: valtekst [--help] [--version] [--mappen] [--leraar] [LIJST.valtekst]\n"
    "         valtekst --werkblad BESTAND.pdf | --rapport NAAM BESTAND.pdf\n"
    "         valtekst --klas-maak ADRES | --klas-herstel ADRES | --klas-login ADRES NAAM\n"
    "         valtekst --klas ADRES | --klas geen\n"
    "         valtekst --klas-uitvoer ADRES BESTAND.csv\n");

const QString HulpTekst = Gebruik + QStringLiteral(
    "\n"
    "Valtekst is een typ- en spellingspel voor kinderen: typ het woord dat langs\n"
    "de skyline naar beneden valt en klik op \"Juist ?\" voordat het de grond raakt.\n"
    "\n"
    "Opties:\n"
    "  --help     deze uitleg tonen en stoppen\n"
    "  --version  het versienummer tonen en stoppen\n"
    "  --mappen   tonen waar het spel zijn bestanden zoekt en stoppen\n"
    "  --leraar   het klasoverzicht openen (op de computer van de leraar)\n"
    "\n"
    "Op papier, als PDF-bestand:\n"
    "  --werkblad BESTAND.pdf     het werkblad van de woorden van de week: elk woord\n"
    "                             met zijn zin, en een blad om te oefenen\n"
    "  --rapport NAAM BESTAND.pdf de voortgang van een kind van deze computer\n"
    "\n"
    "Een klas op een PostgreSQL-server (ADRES: postgresql://gebruiker@server/klas):\n"
    "  --klas-maak ADRES          de klas eenmaal maken, als beheerder van de server;\n"
    "                             de laatste regel is het adres voor de leerlingen\n"
    "  --klas-herstel ADRES       de logins van de klas herstellen, als beheerder\n"
    "  --klas-login ADRES NAAM    een eigen login voor een kind, als beheerder\n"
    "  --klas ADRES               deze computer in de klas zetten (--klas geen: eruit)\n"
    "  --klas-uitvoer ADRES BESTAND.csv\n"
    "                             de uitslagen van de klas naar een CSV-bestand\n"
    "Een wachtwoord hoort niet in het ADRES op de opdrachtregel: het spel neemt\n"
    "het uit PGPASSWORD of ~/.pgpass, of vraagt het.\n"
    "\n"
    "Met een gedeelde lijst LIJST.valtekst toont het spel na de naam die woorden\n"
    "van de week, om over te nemen.\n"
    "\n"
    "Meer uitleg, ook over eigen woordenlijsten voor de klas: man valtekst\n");

const QStringList TekstOpties = {QStringLiteral("--help"), QStringLiteral("-h"),
                                 QStringLiteral("--version"), QStringLiteral("--mappen")};

const QStringList KlasOpties = {QStringLiteral("--klas-maak"), QStringLiteral("--klas"),
                                QStringLiteral("--klas-uitvoer"), QStringLiteral("--klas-herstel"),
                                QStringLiteral("--klas-login")};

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
    if (const auto eigen = EigenOpties.constFind(optie); eigen != EigenOpties.constEnd())
        return *eigen;
    QString kaal = optie.mid(optie.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype is = kaal.indexOf(QLatin1Char('='));
    if (is > 0)
        kaal.truncate(is);
    const auto qt = QtOpties.constFind(kaal);
    if (qt == QtOpties.constEnd())
        return std::nullopt;
    return is > 0 ? 0 : *qt;
}

void ToonMappen(QTextStream& uit)
{
    // Prepared as the game would at its start, so what is shown is what the
    // game will use.
    BereidEigenMapVoor();
    uit << "programma: " << QCoreApplication::applicationFilePath() << '\n'
        << "gedeeld: " << DataMap() << '\n'
        << "eigen: " << ToepassingsMap() << '\n'
        << "muziek: " << Audio::Muziekmap() << '\n';
    const QList<std::pair<QString, QString>> bestanden = {
        {QStringLiteral("Data"), QStringLiteral("woord7.dat")},
        {QStringLiteral("Data"), QStringLiteral("woord8.dat")},
        {QStringLiteral("Data"), QStringLiteral("woord9.dat")},
        {QStringLiteral("Data"), QStringLiteral("woord10-12.dat")},
        {QStringLiteral("Data"), QStringLiteral("scores1.dat")},
        {QStringLiteral("Data"), QStringLiteral("Help.txt")},
        {QStringLiteral("Beeld"), QStringLiteral("skyline1.jpg")},
        {QStringLiteral("Geluid"), QStringLiteral("goed.wav")}};
    for (const auto& [map, bestand] : bestanden)
        uit << map << '/' << bestand << ": " << ToepassingsPad(map, bestand) << '\n';
    for (const QString& pad : {QStringLiteral("Beeld\\explosie4.gif"), QStringLiteral("Geluid\\cooleys.mid")})
        uit << pad << ": " << WerkmapPad(pad) << '\n';
}

} // namespace

std::optional<QString> OnbekendeOptie(const QStringList& argumenten)
{
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& argument = argumenten.at(i);
        // After "--" only file names follow, as for every program.
        if (argument == QStringLiteral("--"))
            return std::nullopt;
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
            continue;
        const std::optional<int> waarden = Waarden(argument);
        if (!waarden)
            return argument;
        i += *waarden;
    }
    return std::nullopt;
}

bool VraagtTekst(const QStringList& argumenten)
{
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
    for (const QString& argument : argumenten.mid(1))
        if (!argument.startsWith(QLatin1Char('-'))
            && argument.endsWith(QStringLiteral(".valtekst"), Qt::CaseInsensitive))
            return argument;
    return QString();
}

int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit)
{
    QTextStream fout(stderr);
    return BeantwoordOpdrachtregel(argumenten, uit, fout);
}

int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit, QTextStream& fout)
{
    // An option the game does not know is a mistake to say, not a game to
    // start: a script that misspells --werkblad hears so.
    if (const std::optional<QString> onbekend = OnbekendeOptie(argumenten)) {
        fout << "valtekst: onbekende optie " << *onbekend << "\n\n"
             << Gebruik << "\nMeer uitleg: valtekst --help\n";
        return 2;
    }
    for (const QString& argument : argumenten.mid(1)) {
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            uit << HulpTekst;
            return 0;
        }
        if (argument == QStringLiteral("--version")) {
            uit << "Valtekst " << VALTEKST_VERSIE << '\n';
            return 0;
        }
        if (argument == QStringLiteral("--mappen")) {
            ToonMappen(uit);
            return 0;
        }
    }
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& argument = argumenten.at(i);
        if (argument == QStringLiteral("--werkblad")) {
            if (i + 1 >= argumenten.size()) {
                fout << "Gebruik: valtekst --werkblad BESTAND.pdf\n";
                return 2;
            }
            return WerkbladOpdracht(argumenten.at(i + 1), uit, fout);
        }
        if (argument == QStringLiteral("--rapport")) {
            if (i + 2 >= argumenten.size()) {
                fout << "Gebruik: valtekst --rapport NAAM BESTAND.pdf\n";
                return 2;
            }
            return RapportOpdracht(argumenten.at(i + 1), argumenten.at(i + 2), uit, fout);
        }
    }
    for (const QString& argument : argumenten.mid(1)) {
        if (KlasOpties.contains(argument))
            return KlasOpdracht(argumenten, uit, fout);
    }
    return 0;
}

void ZetProgrammaNamen()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZOVARO"));
    QCoreApplication::setApplicationName(QStringLiteral("Valtekst"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTEKST_VERSIE));
}
