/*
 * Answers the command line in text: the usage and help, the version, and the folders the game
 * uses, and hands the page and class options to their own commands. The entry checks in a fixed
 * order, and the first match decides the exit code: an unknown option first (exit 2), then the
 * options that only write text, then --werkblad and --rapport with their values, then the class
 * options. Answers go to `uit` and mistakes to `fout`.
 */
#include "Opdrachtregel.h"

#include "common/Algemeen.h"
#include "common/Spelkern.h"
#include "leren/Klas.h"
#include "leren/Rapport.h"
#include "sound/Audio.h"
#include "woorden/Werkblad.h"

#include <QCoreApplication>

namespace {

// The short form of every call. It is written after the message for an unknown option and also
// opens the help text, so both show the same forms.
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

void ToonMappen(QTextStream& uit)
{
    // Prepared as the game would at its start, so what is shown is what the
    // game will use.
    BereidEigenMapVoor();
    uit << "programma: " << QCoreApplication::applicationFilePath() << '\n'
        << "gedeeld: " << DataMap() << '\n'
        << "eigen: " << ToepassingsMap() << '\n'
        << "muziek: " << Audio::Muziekmap() << '\n'
        << "spel: " << SpelmodulePad() << '\n';
    // Each pair is a folder and a file name that ToepassingsPad turns into the path the game will
    // use, printed one per line, as "Data/woord7.dat: " followed by that path.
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
    // These two are given as one path with a backslash in it and are looked up through WerkmapPad
    // rather than ToepassingsPad.
    for (const QString& pad : {QStringLiteral("Beeld\\explosie4.gif"), QStringLiteral("Geluid\\cooleys.mid")})
        uit << pad << ": " << WerkmapPad(pad) << '\n';
}

} // namespace

int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit)
{
    // Only the messages go to standard error, so `uit` carries nothing but the answer itself.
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
        // 2 marks a mistake on the command line, as it does for a missing value below; every
        // answer that was given returns 0.
        return 2;
    }
    // Checked over all arguments before any page or class option is looked at, so "--werkblad
    // a.pdf --version" prints the version and writes no PDF. Argument 0 is the program itself.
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
    // An index loop, because the values follow their option. The first of --werkblad and --rapport
    // wins, and the arguments after its values are not read.
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& argument = argumenten.at(i);
        if (argument == QStringLiteral("--werkblad")) {
            // The value must still be in the list: with {prog, --werkblad} the size is 2 and i + 1
            // = 2, so only the usage is written.
            if (i + 1 >= argumenten.size()) {
                fout << "Gebruik: valtekst --werkblad BESTAND.pdf\n";
                return 2;
            }
            return WerkbladOpdracht(argumenten.at(i + 1), uit, fout);
        }
        if (argument == QStringLiteral("--rapport")) {
            // Two values, the name and the file: {prog, --rapport, NAAM} has size 3 and i + 2 = 3,
            // one too few; with BESTAND.pdf after it, RapportOpdracht gets both.
            if (i + 2 >= argumenten.size()) {
                fout << "Gebruik: valtekst --rapport NAAM BESTAND.pdf\n";
                return 2;
            }
            return RapportOpdracht(argumenten.at(i + 1), argumenten.at(i + 2), uit, fout);
        }
    }
    // KlasOpdracht gets the whole list and finds its option and values itself; the class option
    // met here only decides that it is called.
    for (const QString& argument : argumenten.mid(1)) {
        if (KlasOpties.contains(argument))
            return KlasOpdracht(argumenten, uit, fout);
    }
    // None of these options was given (only --leraar, a .valtekst list or Qt's own options), so
    // nothing is written and the exit code is 0.
    return 0;
}
