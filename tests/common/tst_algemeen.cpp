/*
 * Checks the game's shared helpers through their results alone: twips to pixels, VB colours,
 * Windows-1252 text, whole-file reads, where data files are found, the command line's answers,
 * folders named in words and random numbers. Most checks are data-driven: a _data slot fills a
 * table of rows and its partner slot fetches each row and compares. A few slots change
 * process-wide state (the application folder, the working folder) and set it back at their end, so
 * later slots start from the defaults. One slot starts the built game as a child process to see
 * its exit code and output.
 */
#include "Fixtures.h"
#include "Opdracht.h"
#include "common/Algemeen.h"
#include "common/Opdrachtregel.h"
#include "common/Scherm.h"
#include "common/Tekst1252.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>

class TestAlgemeen : public QObject
{
    Q_OBJECT
private slots:
    // Positions above the screen (a word before its fall) must round like
    // those on it, or the fall would drift by a pixel.
    void twipsWordenPixelsInBeideRichtingen_data()
    {
        // The rows imply 15 twips to a pixel, with halves rounded away from zero: 8 gives 8 / 15 ≈
        // 0.53 and so 1, −8 gives −1, while 7 and −7 both give 0.
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("nul") << 0 << 0;
        QTest::newRow("een pixel") << 15 << 1;
        QTest::newRow("net onder de helft") << 7 << 0;
        QTest::newRow("de helft") << 8 << 1;
        // 11985 / 15 is exactly 799, so this row checks plain division with no rounding involved.
        QTest::newRow("skyline") << 11985 << 799;
        // −510 / 15 is exactly −34; the two rows after it check that negative halves round away
        // from zero as positive ones do.
        QTest::newRow("woord boven het scherm") << -510 << -34;
        QTest::newRow("negatief onder de helft") << -7 << 0;
        QTest::newRow("negatief de helft") << -8 << -1;
    }
    void twipsWordenPixelsInBeideRichtingen()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Pixels(twips), pixels);
    }

    // &H00BBGGRR& keeps blue in the high byte: swapping it paints red for blue.
    void vbKleurenHebbenBlauwInDeHogeByte_data()
    {
        // Each VB value is 0x00BBGGRR and the CSS is #RRGGBB, so 0x00800000, blue byte 0x80, must
        // give #000080.
        QTest::addColumn<uint>("vb");
        QTest::addColumn<QString>("css");
        QTest::newRow("donkerblauw") << 0x00800000u << QStringLiteral("#000080");
        QTest::newRow("rood") << 0x000000FFu << QStringLiteral("#ff0000");
        // All three bytes differ from zero here, so a swap of any two colour bytes shows.
        QTest::newRow("lichtgeel") << 0x00C0FFFFu << QStringLiteral("#ffffc0");
        QTest::newRow("groen") << 0x0000FF00u << QStringLiteral("#00ff00");
    }
    void vbKleurenHebbenBlauwInDeHogeByte()
    {
        QFETCH(uint, vb);
        QFETCH(QString, css);
        QCOMPARE(VbKleurCss(vb), css);
    }

    void tekst1252GaatHeenEnTerug_data()
    {
        // Each row is checked both ways, so each character must map to exactly one byte and come
        // back unchanged.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("gewoon") << QStringLiteral("appel") << QByteArray("appel");
        QTest::newRow("trema en accent") << QStringLiteral("ruïne café")
                                         << QByteArray("ru\xEFne caf\xE9");
        // The euro sign and curly quotes lie in 0x80 to 0x9F, where Windows-1252 differs from
        // Latin-1, so a plain Latin-1 conversion fails this row.
        QTest::newRow("euro en aanhalingsteken") << QStringLiteral("€ ‘x’")
                                                 << QByteArray("\x80 \x91x\x92");
    }
    void tekst1252GaatHeenEnTerug()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Naar1252(tekst), bytes);
        QCOMPARE(Van1252(bytes), tekst);
    }

    // A name typed with letters Windows-1252 lacks must still give one byte a
    // character, so the file around it stays readable.
    void onbekendeTekensWordenEenVraagteken()
    {
        // The emoji is two UTF-16 units but becomes a single '?', like the other unmappable
        // letters, so the output keeps one byte per character.
        QCOMPARE(Naar1252(QStringLiteral("Łukasz 😀 ω")), QByteArray("?ukasz ? ?"));
    }

    void leesHeelBestandGeeftDeFoutVanHetSysteem()
    {
        QTemporaryDir map;
        QByteArray inhoud("oud");
        // LeesHeelBestand returns the errno of the failure and 0 on success; a missing file and a
        // missing parent folder both give ENOENT.
        QCOMPARE(LeesHeelBestand(map.filePath(QStringLiteral("weg.dat")), inhoud), ENOENT);
        // A failed read empties the output instead of leaving its old contents behind.
        QVERIFY(inhoud.isEmpty());
        QCOMPARE(LeesHeelBestand(map.filePath(QStringLiteral("geen/map.dat")), inhoud), ENOENT);
        // Opening a folder as a file gives EISDIR.
        QCOMPARE(LeesHeelBestand(map.path(), inhoud), EISDIR);

        // 100000 bytes ending in a NUL: the read must return every byte, stopping neither at the
        // NUL nor at some buffer size.
        QByteArray groot(100000, 'x');
        groot[99999] = '\0';
        QFile bestand(map.filePath(QStringLiteral("groot.dat")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(groot);
        bestand.close();
        QCOMPARE(LeesHeelBestand(bestand.fileName(), inhoud), 0);
        QCOMPARE(inhoud, groot);
    }

    // Run from its build folder everything is in one folder; installed, a
    // file of the user's own comes before the shipped one, and a file the
    // working folder lacks comes from the shipped files.
    void bestandenWordenGevondenWaarZeStaan()
    {
        // eigen is the user's folder, data the shipped files and elders some other working folder;
        // woord8.dat lies in both eigen and data, woord7.dat only in data.
        QTemporaryDir map;
        const QString eigen = map.filePath(QStringLiteral("eigen"));
        const QString data = map.filePath(QStringLiteral("data"));
        const QString elders = map.filePath(QStringLiteral("elders"));
        for (const QString& pad : {data + "/Data/woord7.dat", data + "/Data/woord8.dat", eigen + "/Data/woord8.dat",
                                   data + "/Data/scores1.dat", data + "/Beeld/explosie4.gif",
                                   elders + "/Beeld/explosie4.gif"})
            QVERIFY(SchrijfBestand(pad, "bestand"));
        // The working folder is changed below and must be set back, because the temporary folders
        // are removed when the slot ends.
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir().mkpath(data + "/Geluid"));

        // With one folder only, paths point into it whether or not the file is there: woord7.dat
        // is missing from eigen, yet that path is returned.
        ZetToepassingsMap(eigen);
        QCOMPARE(DataMap(), eigen);
        QCOMPARE(ToepassingsPad(QStringLiteral("Data"), QStringLiteral("woord7.dat")), eigen + "/Data/woord7.dat");

        // With two folders, a file the user's folder lacks comes from the shipped one
        // (woord7.dat), and one present in both comes from the user's (woord8.dat).
        ZetToepassingsMap(eigen, data);
        QCOMPARE(ToepassingsMap(), eigen);
        QCOMPARE(ToepassingsPad(QStringLiteral("Data"), QStringLiteral("woord7.dat")), data + "/Data/woord7.dat");
        QCOMPARE(ToepassingsPad(QStringLiteral("Data"), QStringLiteral("woord8.dat")), eigen + "/Data/woord8.dat");

        QVERIFY(QDir::setCurrent(elders));
        // Backslashes become slashes, and the working folder's own copy wins.
        QCOMPARE(WerkmapPad(QStringLiteral("Beeld\\explosie4.gif")), elders + "/Beeld/explosie4.gif");
        // cooleys.mid is not in the working folder, so the path points into the shipped folder
        // even though the file exists nowhere.
        QCOMPARE(WerkmapPad(QStringLiteral("Geluid\\cooleys.mid")), data + "/Geluid/cooleys.mid");
        // eigen/Data has no Beeld folder, so the shipped copy is chosen.
        QVERIFY(QDir::setCurrent(eigen + "/Data"));
        QCOMPARE(WerkmapPad(QStringLiteral("Beeld\\explosie4.gif")), data + "/Beeld/explosie4.gif");
        QDir::setCurrent(vorige);

        // The user's top ten starts as a writable copy of the shipped one,
        // and one that is there is never replaced.
        QVERIFY(BereidEigenMapVoor());
        // The first call put a scores1.dat in the user's Data folder; it is overwritten here, and
        // the second call must leave the contents as "eigen".
        QFile scores(eigen + "/Data/scores1.dat");
        QVERIFY(scores.open(QIODevice::WriteOnly | QIODevice::Truncate));
        scores.write("eigen");
        scores.close();
        QVERIFY(BereidEigenMapVoor());
        QVERIFY(scores.open(QIODevice::ReadOnly));
        QCOMPARE(scores.readAll(), QByteArray("eigen"));
        // Clears the global application folder so that later slots do not resolve paths into the
        // removed temporary folders.
        ZetToepassingsMap(QString());
    }

    // The game answers --help and --version as command-line programs do,
    // and leaves every other argument to Qt.
    void opdrachtregelGeeftTekstAntwoorden()
    {
        // No argument, or only Qt's -platform with its value, asks for no text, so the game would
        // go on to its window.
        QVERIFY(!VraagtTekst({QStringLiteral("valtekst")}));
        QVERIFY(!VraagtTekst({QStringLiteral("valtekst"), QStringLiteral("-platform"), QStringLiteral("offscreen")}));
        QString tekst;
        QTextStream uit(&tekst);
        const QStringList versie = {QStringLiteral("valtekst"), QStringLiteral("--version")};
        QVERIFY(VraagtTekst(versie));
        // --version exits with 0 and writes exactly one line, the name then major.minor, as the
        // pattern demands.
        QCOMPARE(BeantwoordOpdrachtregel(versie, uit), 0);
        uit.flush();
        QVERIFY2(QRegularExpression(QStringLiteral("^Valtekst \\d+\\.\\d+\n$")).match(tekst).hasMatch(),
                 qPrintable(tekst));
        tekst.clear();
        QCOMPARE(BeantwoordOpdrachtregel({QStringLiteral("valtekst"), QStringLiteral("--help")}, uit), 0);
        uit.flush();
        // The help text must name each option, the man page and the shared-list extension.
        QVERIFY(tekst.startsWith(QStringLiteral("Gebruik: valtekst")));
        for (const char* optie : {"--help", "--version", "--mappen", "man valtekst", ".valtekst"})
            QVERIFY2(tekst.contains(QLatin1String(optie)), optie);
    }

    // A double-clicked shared list reaches the game as its argument; Qt's
    // own options and their values are no list.
    void gedeeldeLijstOpDeOpdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("lijst");
        // Only an option the game does not know stops it from starting.
        QTest::addColumn<bool>("tekst");
        // Columns: the arguments, the shared list expected (empty for none) and whether a text
        // answer is asked for.
        QTest::newRow("geen") << QStringList{"valtekst"} << QString() << false;
        QTest::newRow("een lijst") << QStringList{"valtekst", "/home/juf/Week 12.valtekst"}
                                   << "/home/juf/Week 12.valtekst" << false;
        // The .valtekst extension is matched whatever its case.
        QTest::newRow("hoofdletters") << QStringList{"valtekst", "WEEK.VALTEKST"} << "WEEK.VALTEKST" << false;
        // -platform takes offscreen as its value, so the list after it is still found.
        QTest::newRow("na een optie van Qt") << QStringList{"valtekst", "-platform", "offscreen", "w.valtekst"}
                                             << "w.valtekst" << false;
        // Only .valtekst files count as lists; any other file is ignored here.
        QTest::newRow("een ander bestand") << QStringList{"valtekst", "woord7.dat"} << QString() << false;
        // --x.valtekst begins with a dash, so it is an unknown option and not a list, and it asks
        // for a text answer.
        QTest::newRow("een optie die zo eindigt") << QStringList{"valtekst", "--x.valtekst"} << QString() << true;
    }
    void gedeeldeLijstOpDeOpdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, lijst);
        QFETCH(bool, tekst);
        QCOMPARE(WeekbestandOpOpdrachtregel(argumenten), lijst);
        QCOMPARE(VraagtTekst(argumenten), tekst);
    }

    // An option the game does not know is named; Qt's own options, the
    // values of the game's options (a name may begin with a dash), a shared
    // list and whatever follows "--" are no options to refuse.
    void onbekendeOptie_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("onbekend");
        QTest::newRow("geen") << QStringList{"valtekst"} << QString();
        QTest::newRow("onbekend") << QStringList{"valtekst", "--onbekend"} << "--onbekend";
        QTest::newRow("één streep") << QStringList{"valtekst", "-x"} << "-x";
        // A known option without a value does not end the check; the word after it is still
        // tested.
        QTest::newRow("na een bekende") << QStringList{"valtekst", "--mappen", "--mapen"} << "--mapen";
        QTest::newRow("bekende") << QStringList{"valtekst", "--help", "-h", "--version", "--mappen", "--leraar"}
                                 << QString();
        QTest::newRow("lijst") << QStringList{"valtekst", "/home/juf/Week 12.valtekst"} << QString();
        QTest::newRow("klas") << QStringList{"valtekst", "--klas", "geen"} << QString();
        QTest::newRow("klas maken") << QStringList{"valtekst", "--klas-maak", "postgresql://beheer@server/klas"}
                                    << QString();
        QTest::newRow("klas herstellen")
            << QStringList{"valtekst", "--klas-herstel", "postgresql://beheer@server/klas"} << QString();
        // The value after the address begins and ends with a dash, yet it is taken as
        // --klas-login's value and not as an option.
        QTest::newRow("login met een naam met streep")
            << QStringList{"valtekst", "--klas-login", "postgresql://beheer@server/klas", "-Kees-"} << QString();
        QTest::newRow("uitvoer")
            << QStringList{"valtekst", "--klas-uitvoer", "postgresql://juf@server/klas", "uit.csv"} << QString();
        QTest::newRow("werkblad") << QStringList{"valtekst", "--werkblad", "blad.pdf"} << QString();
        QTest::newRow("rapport") << QStringList{"valtekst", "--rapport", "-Anna-", "anna.pdf"} << QString();
        // -qwindowtitle takes the next word as its value, so --onbekend here is a window title and
        // is not refused.
        QTest::newRow("opties van Qt")
            << QStringList{"valtekst", "-platform", "offscreen", "--style", "fusion", "-style=fusion", "-reverse",
                           "-qwindowtitle", "--onbekend"}
            << QString();
        QTest::newRow("na --") << QStringList{"valtekst", "--", "--raar.valtekst"} << QString();
        // --werkblad takes one value, so the word after blad.pdf is checked again and named.
        QTest::newRow("onbekend na een waarde") << QStringList{"valtekst", "--werkblad", "blad.pdf", "--kleur"}
                                                << "--kleur";
    }
    void onbekendeOptie()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, onbekend);
        // value_or turns "no unknown option" into the empty string the rows use for it.
        QCOMPARE(OnbekendeOptie(argumenten).value_or(QString()), onbekend);
        if (onbekend.isEmpty())
            return;
        // An unknown option must make the game answer in text and not start.
        QVERIFY(VraagtTekst(argumenten));
        const Opdrachtantwoord antwoord = Vraag(argumenten);
        // Code 2, nothing on standard output, and on standard error the named option, then the
        // usage, which must list the main options.
        QCOMPARE(antwoord.code, 2);
        QVERIFY(antwoord.uit.isEmpty());
        QVERIFY2(antwoord.fout.startsWith(
                     QStringLiteral("valtekst: onbekende optie %1\n\nGebruik: valtekst").arg(onbekend)),
                 qPrintable(antwoord.fout));
        for (const char* optie : {"--werkblad", "--rapport", "--klas-login", "--help"})
            QVERIFY2(antwoord.fout.contains(QLatin1String(optie)), optie);
    }

    // The program itself: an unknown option or a missing value is said with
    // the usage and ends it with 2 before any window (a game started would
    // not end by itself); the known options answer as before.
    void programmaOpDeOpdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("uitBegin");
        QTest::addColumn<QString>("foutBegin");
        QTest::newRow("onbekend") << QStringList{"--onbekend"} << 2 << QString()
                                  << "valtekst: onbekende optie --onbekend\n\nGebruik: valtekst";
        QTest::newRow("werkblad zonder bestand") << QStringList{"--werkblad"} << 2 << QString()
                                                 << "Gebruik: valtekst --werkblad BESTAND.pdf\n";
        QTest::newRow("versie") << QStringList{"--version"} << 0 << "Valtekst " << QString();
        QTest::newRow("uitleg met een optie van Qt") << QStringList{"-platform", "offscreen", "--help"} << 0
                                                     << "Gebruik: valtekst" << QString();
    }
    void programmaOpDeOpdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(int, code);
        QFETCH(QString, uitBegin);
        QFETCH(QString, foutBegin);
        QProcess valtekst;
        // VALTEKST_PROGRAMMA is a string macro naming the game's executable.
        valtekst.start(QStringLiteral(VALTEKST_PROGRAMMA), argumenten);
        // Two minutes to answer; a game that opened its window would not end on its own.
        const bool klaar = valtekst.waitForFinished(120000);
        if (!klaar) {
            // Killed and waited for before the check below ends the case, so no running game is
            // left behind.
            valtekst.kill();
            valtekst.waitForFinished();
        }
        QVERIFY2(klaar, "the game started instead of answering");
        QCOMPARE(valtekst.exitStatus(), QProcess::NormalExit);
        QCOMPARE(valtekst.exitCode(), code);
        const QString uit = QString::fromUtf8(valtekst.readAllStandardOutput());
        const QString fout = QString::fromUtf8(valtekst.readAllStandardError());
        // An empty expected start means standard output must be empty.
        QVERIFY2(uitBegin.isEmpty() ? uit.isEmpty() : uit.startsWith(uitBegin), qPrintable(uit));
        // Qt may warn first, on a machine without a runtime folder.
        QVERIFY2(foutBegin.isEmpty() ? !fout.contains(QStringLiteral("valtekst")) : fout.contains(foutBegin),
                 qPrintable(fout));
    }

    // A message names a folder as a parent finds it; a path would tell
    // little, and belongs in the details.
    void mapInWoorden_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("woorden");
        // Documents and desktop come from QStandardPaths, so the expected words follow this
        // machine's folder names.
        const QString thuis = QDir::homePath();
        const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString bureaublad = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString docNaam = QFileInfo(documenten).fileName();
        // @ is replaced in the test slot by the game's own data folder.
        QTest::newRow("de map van het spel") << QStringLiteral("@/Data/leerboek.sqlite")
                                             << QStringLiteral("de map waarin Valtekst zijn gegevens bewaart");
        QTest::newRow("documenten") << documenten + QStringLiteral("/klas.csv") << QStringLiteral("de map ") + docNaam;
        QTest::newRow("map in documenten") << documenten + QStringLiteral("/Week 12/lijst.valtekst")
                                           << QStringLiteral("de map Week 12 in ") + docNaam;
        QTest::newRow("bureaublad") << bureaublad + QStringLiteral("/lijst.valtekst")
                                    << QStringLiteral("het bureaublad");
        // Both /media/<user>/<label> and /run/media/<user>/<label> are read as a removable drive
        // named by its label.
        QTest::newRow("USB-stick") << QStringLiteral("/media/juf/KLAS3B/lijst.valtekst")
                                   << QStringLiteral("de USB-stick of schijf KLAS3B");
        QTest::newRow("map op een USB-stick") << QStringLiteral("/run/media/juf/KLAS3B/week/lijst.valtekst")
                                              << QStringLiteral("de map week op de USB-stick of schijf KLAS3B");
        QTest::newRow("persoonlijke map") << thuis + QStringLiteral("/lijst.valtekst")
                                          << QStringLiteral("je persoonlijke map");
        QTest::newRow("map in de persoonlijke map") << thuis + QStringLiteral("/Lijsten/lijst.valtekst")
                                                    << QStringLiteral("de map Lijsten in je persoonlijke map");
        // Anywhere else the folder is named by its last part only.
        QTest::newRow("elders") << QStringLiteral("/srv/school/lijst.valtekst") << QStringLiteral("de map school");
        QTest::newRow("de hoofdmap") << QStringLiteral("/lijst.valtekst")
                                     << QStringLiteral("de hoofdmap van de computer");
    }
    void mapInWoorden()
    {
        QFETCH(QString, pad);
        QFETCH(QString, woorden);
        SpeelMap map;
        // The game's folder is known only once the fixture exists, so @ is filled in here and not
        // in the table.
        pad.replace(QStringLiteral("@"), map.path());
        QCOMPARE(MapInWoorden(pad), woorden);
    }

    void willekeurigGetalBlijftBinnenEnDektAlles()
    {
        // Index 0 stays unused; indices 1 to 9 count the draws.
        QList<int> gezien(10, 0);
        // 2000 draws give about 222 per value, so a value never seen points to a wrong bound
        // rather than to chance.
        for (int i = 0; i < 2000; ++i) {
            const int getal = WillekeurigGetal(9);
            QVERIFY(getal >= 1 && getal <= 9);
            gezien[getal] += 1;
        }
        for (int kolom = 1; kolom <= 9; ++kolom)
            QVERIFY2(gezien[kolom] > 0, qPrintable(QString::number(kolom)));
        // With an upper bound of 1, 1 is the only possible result.
        QCOMPARE(WillekeurigGetal(1), 1);
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication only; the one slot that needs the whole game starts
// it as a separate process.
QTEST_GUILESS_MAIN(TestAlgemeen)
#include "tst_algemeen.moc"
