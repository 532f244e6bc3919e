/*
 * Tests how word files become the entries of a Woordenlijst: the record rules for line ends,
 * commas and quotes; choosing between UTF-8 and Windows-1252; and input fed whole, in small blocks
 * or cut off early. The whole-buffer tests go through LeesRecords. The block tests drive a
 * WoordLezer through Voeg and then Einde or Afgebroken. The file tests call LeesWoorden on a file
 * in a fresh SpeelMap's Data folder. Every test checks the same shape: entry 0 stays empty and the
 * words fill entries 1 to aantal, never past the list's capacity.
 */
#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/Woordenlijst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

class TestWoordenlijst : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new SpeelMap, so a file written by one test is never read by another.
    void init()
    {
        map.emplace();
    }
    // Drops the map after each test.
    void cleanup()
    {
        map.reset();
    }

    // The record rules of a word file, byte for byte.
    void recordsVolgenDeRegelsVanHetBestand_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("woorden");
        // These rows fix where records start and end. A final line end adds no word, but an empty
        // line after it does. A comma at the very end adds nothing, while two commas in a row give
        // an empty word. A quote counts only at the start of a word, and bytes after the closing
        // quote are dropped. An unclosed quote takes the rest of the file, line ends included.
        QTest::newRow("leeg bestand") << QByteArray() << QStringList();
        QTest::newRow("een woord zonder regeleinde") << QByteArray("appel") << QStringList{"appel"};
        QTest::newRow("regeleinde na het laatste woord")
            << QByteArray("appel\r\npeer\r\n") << QStringList{"appel", "peer"};
        QTest::newRow("lege regel in het midden")
            << QByteArray("appel\r\n\r\npeer\r\n") << QStringList{"appel", "", "peer"};
        QTest::newRow("lege regel na het laatste regeleinde")
            << QByteArray("appel\r\n\r\n") << QStringList{"appel", ""};
        QTest::newRow("alleen een regeleinde") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("komma scheidt") << QByteArray("appel,peer\r\n")
                                       << QStringList{"appel", "peer"};
        QTest::newRow("komma aan het eind") << QByteArray("appel,") << QStringList{"appel"};
        QTest::newRow("twee komma's") << QByteArray("a,,b") << QStringList{"a", "", "b"};
        QTest::newRow("aanhalingstekens met komma")
            << QByteArray("\"appel,peer\"\r\nkers\r\n") << QStringList{"appel,peer", "kers"};
        QTest::newRow("tekst na het sluitende aanhalingsteken")
            << QByteArray("\"ap\"pel,kers") << QStringList{"ap", "kers"};
        QTest::newRow("niet gesloten aanhalingsteken")
            << QByteArray("\"appel\r\npeer") << QStringList{"appel\r\npeer"};
        QTest::newRow("aanhalingsteken midden in een woord")
            << QByteArray("ap\"pel\r\n") << QStringList{"ap\"pel"};
        QTest::newRow("spaties blijven staan") << QByteArray(" appel \r\n")
                                               << QStringList{" appel "};
        // A lone CR, a lone LF and CR LF each end a record.
        QTest::newRow("unix- en mac-regeleinden")
            << QByteArray("appel\npeer\rkers") << QStringList{"appel", "peer", "kers"};
        QTest::newRow("windows-1252") << QByteArray("ru\xEFne\r\ncaf\xE9\r\n")
                                      << QStringList{QStringLiteral("ruïne"), QStringLiteral("café")};
    }
    void recordsVolgenDeRegelsVanHetBestand()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, woorden);
        // The fourth argument is the capacity. The file name is never opened here, because
        // LeesRecords works on the bytes it is given.
        Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), 20);
        LeesRecords(bytes, lijst);
        QCOMPARE(lijst.aantal, woorden.size());
        // Words start at entry 1, so the first aantal words are compared from there.
        QCOMPARE(lijst.woorden.mid(1, lijst.aantal), QList<QString>(woorden));
        // Entry 0 is never filled by a read.
        QVERIFY(lijst.woorden.at(0).isEmpty());

        // The file comes in blocks: a break between a CR and its LF, or
        // inside a quoted word, changes nothing.
        Woordenlijst perByte(QStringLiteral("woord7.dat"), QString(), QString(), 20);
        // A second list is fed one byte per Voeg call, so every possible block boundary in the
        // input is crossed.
        WoordLezer lezer(perByte);
        for (char c : bytes)
            lezer.Voeg(QByteArrayView(&c, 1));
        // Einde lets the reader finish the last word, which has no line end after it in several
        // rows.
        lezer.Einde();
        QCOMPARE(perByte.woorden.mid(1, perByte.aantal), QList<QString>(woorden));
    }

    // A teacher's editor saves UTF-8, the game's own lists are Windows-1252:
    // both give the same words, with or without the byte-order mark, with
    // either line end and wherever the word with the ï stands. The file is
    // also fed in small blocks, so a block ends inside the mark and inside a
    // character's bytes.
    void utf8EnWindows1252GevenDezelfdeWoorden_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("woorden");
        const QByteArray bom("\xEF\xBB\xBF");
        // Each encoding gives a prefix put before the file (empty or the byte-order mark) and its
        // own bytes for the word with the ï.
        const struct
        {
            const char* naam;
            QByteArray begin;
            QByteArray pinguin;
        } coderingen[] = {{"windows-1252", {}, "pingu\xEFn"},
                          {"utf-8", {}, "pingu\xC3\xAFn"},
                          {"utf-8 met bom", bom, "pingu\xC3\xAFn"}};
        // Three encodings, two line ends and three positions make 18 rows. Each row's expected
        // list has the ï word inserted at the same place as its bytes.
        for (const auto& codering : coderingen) {
            for (const QByteArray einde : {QByteArray("\r\n"), QByteArray("\n")}) {
                for (int plaats = 0; plaats < 3; ++plaats) {
                    QList<QByteArray> regels{"appel", "peer"};
                    regels.insert(plaats, codering.pinguin);
                    QStringList woorden{QStringLiteral("appel"), QStringLiteral("peer")};
                    woorden.insert(plaats, QStringLiteral("pinguïn"));
                    const char* waar[] = {"begin", "midden", "eind"};
                    QTest::addRow("%s, %s, %s", codering.naam, einde == "\n" ? "LF" : "CR LF", waar[plaats])
                        << codering.begin + regels.join(einde) + einde << woorden;
                }
            }
        }
        QTest::newRow("utf-8, teken van vier bytes")
            << QByteArray("ijs\xF0\x9F\xA7\x8A\r\n") << QStringList{QStringLiteral("ijs\U0001F9CA")};
        QTest::newRow("alleen de bom") << bom << QStringList();
        QTest::newRow("bom en een lege regel") << bom + "\r\n" << QStringList{""};
        QTest::newRow("bom voor ascii") << bom + "appel" << QStringList{"appel"};
        // Only the whole mark counts; two of its three bytes are ordinary Windows-1252 text.
        QTest::newRow("half een bom is windows-1252")
            << QByteArray("\xEF\xBB" "appel") << QStringList{QStringLiteral("ï»appel")};
        // The first character decides; a later byte that is no UTF-8 is the
        // Windows-1252 letter it would have been.
        QTest::newRow("eerst utf-8, later windows-1252")
            << QByteArray("pingu\xC3\xAFn\r\nru\xEFne\r\n")
            << QStringList{QStringLiteral("pinguïn"), QStringLiteral("ruïne")};
        QTest::newRow("bom, dan windows-1252")
            << bom + "ru\xEFne" << QStringList{QStringLiteral("ruïne")};
        // Once the first non-ASCII character is read as Windows-1252, later UTF-8 sequences are
        // also taken byte by byte.
        QTest::newRow("eerst windows-1252, later utf-8")
            << QByteArray("ru\xEFne\r\npingu\xC3\xAFn\r\n")
            << QStringList{QStringLiteral("ruïne"), QStringLiteral("pinguÃ¯n")};
        // A sequence cut off by the end of the file falls back to reading its bytes as
        // Windows-1252 letters.
        QTest::newRow("utf-8 afgekapt aan het eind")
            << QByteArray("appel\r\npingu\xC3") << QStringList{"appel", QStringLiteral("pinguÃ")};
        // Overlong and surrogate forms are rejected as UTF-8, and their bytes are read as
        // Windows-1252, as the expected strings show.
        QTest::newRow("te lange vorm is geen utf-8")
            << QByteArray("\xC0\xAF" "x") << QStringList{QStringLiteral("À¯x")};
        QTest::newRow("surrogaat is geen utf-8")
            << QByteArray("\xED\xA0\x80") << QStringList{QStringLiteral("í\u00A0€")};
    }
    void utf8EnWindows1252GevenDezelfdeWoorden()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, woorden);
        // The same bytes are fed whole and in blocks of 1, 2, 3 and 5 bytes, so some blocks end
        // inside the mark or inside a multi-byte character.
        for (qsizetype blok : {bytes.size(), qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5)}) {
            Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), 20);
            WoordLezer lezer(lijst);
            // The last block may be shorter. For example, 7 bytes in blocks of 5 are sent as 5
            // bytes and then 2.
            for (qsizetype i = 0; i < bytes.size(); i += blok)
                lezer.Voeg(QByteArrayView(bytes).sliced(i, std::min(blok, bytes.size() - i)));
            lezer.Einde();
            QCOMPARE(lijst.woorden.mid(1, lijst.aantal), QList<QString>(woorden));
        }
    }

    // A teacher's UTF-8 list in the player's folder, read as the game reads
    // it, with the ï cut by the end of the reader's first block of 16 KB.
    void utf8LijstVanDeLeraarOverEenBlokgrens()
    {
        GescripteBerichten berichten;
        QByteArray bytes;
        // 2339 copies of "appel\r\n" take 16373 bytes. "abc\r\n" brings the count to 16378, and
        // "pingu" to 16383. The lead byte of the ï is therefore the last byte of the first
        // 16384-byte block, and its second byte opens the next block.
        for (int i = 0; i < 2339; ++i)
            bytes += "appel\r\n";
        bytes += "abc\r\npingu\xC3\xAFn\r\n";
        QCOMPARE(bytes.indexOf('\xC3'), 16383);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), bytes));
        // The capacity of 2884 is more than the 2341 words in the file, so only the block split is
        // tested.
        Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), 2884);
        LeesWoorden(lijst, nullptr);
        // A read that goes through shows no message.
        QVERIFY(berichten.berichten.isEmpty());
        QCOMPARE(lijst.aantal, 2341);
        QCOMPARE(lijst.woorden.at(2341), QStringLiteral("pinguïn"));
    }

    // A read that fails keeps the words read whole; the one it cut off would
    // be a wrong word to type.
    void afgebrokenLezenHoudtAlleenHeleWoorden_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("woorden");
        QTest::newRow("midden in een woord") << QByteArray("appel\r\npe") << QStringList{"appel"};
        QTest::newRow("na een regeleinde") << QByteArray("appel\r\n") << QStringList{"appel"};
        // The CR already ends "appel", so a read that stops before the LF still keeps it.
        QTest::newRow("tussen CR en LF") << QByteArray("appel\r") << QStringList{"appel"};
        QTest::newRow("in aanhalingstekens") << QByteArray("appel,\"pe") << QStringList{"appel"};
        QTest::newRow("meteen") << QByteArray() << QStringList{};
    }
    void afgebrokenLezenHoudtAlleenHeleWoorden()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, woorden);
        Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), 20);
        WoordLezer lezer(lijst);
        // Afgebroken takes the place of Einde and discards the word still being built.
        lezer.Voeg(bytes);
        lezer.Afgebroken();
        QCOMPARE(lijst.woorden.mid(1, lijst.aantal), QList<QString>(woorden));
    }

    // Nothing is written past the list's last entry, whatever the file holds.
    void langBestandVultAlleenTotDeCapaciteit()
    {
        QByteArray bytes;
        // The file holds 100000 words, far beyond the capacity of 438.
        for (int i = 1; i <= 100000; ++i)
            bytes += "w" + QByteArray::number(i) + "\r\n";
        Woordenlijst lijst(QString(), QString(), QString(), 438);
        LeesRecords(bytes, lijst);
        // The list has 439 entries (entry 0 plus 438 words), and the 438th word is the last one
        // kept.
        QCOMPARE(lijst.aantal, 438);
        QCOMPARE(lijst.woorden.size(), 439);
        QCOMPARE(lijst.woorden.at(438), QStringLiteral("w438"));
    }

    void eenReuzenregelWordtEenKortWoord()
    {
        // A single 10 MB line is cut to MaxWoordLengte characters. The next line still becomes its
        // own word, so the count is 2.
        QByteArray bytes(10 * 1024 * 1024, 'a');
        bytes += "\r\npeer\r\n";
        Woordenlijst lijst(QString(), QString(), QString(), 5);
        LeesRecords(bytes, lijst);
        QCOMPARE(lijst.aantal, 2);
        QCOMPARE(lijst.woorden.at(1), QString(MaxWoordLengte, QLatin1Char('a')));
        QCOMPARE(lijst.woorden.at(2), QStringLiteral("peer"));
    }

    void binaireBytesGevenWoordenZonderFout()
    {
        QByteArray bytes;
        // Because 97 is odd, i times 97 mod 256 covers every byte value once in each run of 256.
        // The 4096 bytes therefore hold each value 16 times, including CR, LF, comma and quote.
        for (int i = 0; i < 4096; ++i)
            bytes += static_cast<char>((i * 97 + 13) % 256);
        Woordenlijst lijst(QString(), QString(), QString(), 880);
        LeesRecords(bytes, lijst);
        QVERIFY(lijst.aantal > 0);
        QVERIFY(lijst.aantal <= 880);
        // Whatever the bytes are, no word is longer than MaxWoordLengte.
        for (int i = 1; i <= lijst.aantal; ++i)
            QVERIFY(lijst.woorden.at(i).size() <= MaxWoordLengte);
    }

    void kiesWoordKiestAlleenTotHetAantal()
    {
        Woordenlijst lijst(QString(), QString(), QString(), 10);
        // A five-word read followed by a two-word read. If KiesWoord looked past aantal, any
        // entries left from the first read would show up among the picks.
        LeesRecords("een\r\ntwee\r\ndrie\r\nvier\r\nvijf\r\n", lijst);
        LeesRecords("appel\r\npeer\r\n", lijst);
        QCOMPARE(lijst.aantal, 2);
        QSet<QString> gekozen;
        // 300 draws from two words make it practically certain that both are chosen.
        for (int i = 0; i < 300; ++i)
            gekozen.insert(KiesWoord(lijst));
        QCOMPARE(gekozen, (QSet<QString>{"appel", "peer"}));

        // With nothing read, the first entry is all there is.
        LeesRecords("", lijst);
        QCOMPARE(KiesWoord(lijst), QStringLiteral("appel"));
    }

    void ontbrekendBestandGeeftEenKritiekeMelding_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("padTekst");
        // Each row gives the file name and the two text pieces passed to the list, which the
        // message joins.
        QTest::newRow("7") << "woord7.dat"
                           << "Het bestand woord7.dat ontbreekt ! Controleer het in "
                           << "Program Files\\Puzzelpad\\Data\\woord7.dat";
        QTest::newRow("10-12") << "woord10-12.dat"
                               << "Het bestand woord10-12.dat ontbreekt ! Controleer het in "
                               << "Program Files\\Puzzelpad\\Data\\woord10-12.dat";
    }
    void ontbrekendBestandGeeftEenKritiekeMelding()
    {
        QFETCH(QString, bestand);
        QFETCH(QString, tekst);
        QFETCH(QString, padTekst);
        GescripteBerichten berichten;
        Woordenlijst lijst(bestand, tekst, padTekst, 10);
        // An earlier read fills entry 1, so the failed read has something it could overwrite.
        LeesRecords("oud\r\n", lijst);
        LeesWoorden(lijst, nullptr);
        // The failed read sets the count to 0, yet "oud" is still picked.
        QCOMPARE(lijst.aantal, 0);
        QCOMPARE(berichten.berichten.size(), 1);
        const auto& bericht = berichten.berichten.first();
        QCOMPARE(bericht.titel, QStringLiteral("Valtekst"));
        QCOMPARE(bericht.pictogram, Pictogram::Kritiek);
        QCOMPARE(bericht.knoppen, Knoppen::OK);
        // The message text is the error number, then the text piece, a CR LF and the path piece.
        QCOMPARE(bericht.tekst, QString::number(ENOENT) + tekst + "\r\n" + padTekst);
        // Where the game looked is in the details, for a parent to check.
        QCOMPARE(bericht.details, QDir::toNativeSeparators(map->filePath(QStringLiteral("Data/") + bestand)));
        // The failed read leaves the old entry to be picked.
        QCOMPARE(KiesWoord(lijst), QStringLiteral("oud"));
    }

    // A file that opens but cannot be read gives the message once, not at
    // every record.
    void onleesbaarBestandGeeftEenMelding()
    {
        GescripteBerichten berichten;
        // mkpath creates a directory with the word file's name. The file opens, but reading it
        // fails with EISDIR.
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Data/woord8.dat")));
        Woordenlijst lijst(QStringLiteral("woord8.dat"), QStringLiteral("ontbreekt "),
                           QStringLiteral("pad"), 10);
        LeesWoorden(lijst, nullptr);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.first().tekst,
                 QString::number(EISDIR) + QStringLiteral("ontbreekt \r\npad"));
        // The failed read leaves no words counted.
        QCOMPARE(lijst.aantal, 0);
    }

    void vervangenBestandTeltBijDeVolgendeLezing()
    {
        GescripteBerichten berichten;
        Woordenlijst lijst(QStringLiteral("woord9.dat"), QString(), QString(), 880);
        const QString pad = map->filePath(QStringLiteral("Data/woord9.dat"));
        // The writer truncates the file, so each write replaces the whole contents before the next
        // LeesWoorden.
        auto schrijf = [&](const QByteArray& inhoud) {
            QFile bestand(pad);
            QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bestand.write(inhoud);
        };
        schrijf("olifanten\r\n");
        LeesWoorden(lijst, nullptr);
        QCOMPARE(KiesWoord(lijst), QStringLiteral("olifanten"));
        schrijf("kaboutertje\r\n");
        // The second read picks up the new contents, and with one word in the file KiesWoord can
        // only return it.
        LeesWoorden(lijst, nullptr);
        QCOMPARE(KiesWoord(lijst), QStringLiteral("kaboutertje"));
        // Neither read showed a message.
        QVERIFY(berichten.berichten.isEmpty());
    }

private:
    // Created in init and destroyed in cleanup. The file tests read from its Data folder.
    std::optional<SpeelMap> map;
};

QTEST_MAIN(TestWoordenlijst)
#include "tst_woordenlijst.moc"
