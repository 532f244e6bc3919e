// The missed words of a series, the red letters that show a child where a
// word went wrong, and the line the teacher's results file gets.

#include "Fixtures.h"
#include "common/Algemeen.h"
#include "game/Foutjes.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QtTest>

#include <ctime>

namespace {

// Marks written as the text they cover: '^' under a marked character, '.'
// under one that matches.
QString Streepjes(const QList<bool>& anders)
{
    QString uit;
    for (bool a : anders)
        uit += a ? u'^' : u'.';
    return uit;
}

// A CSV line as a spreadsheet reads it, quotes and doubled quotes included.
QStringList LeesCsvRegel(const QString& regel)
{
    QStringList velden;
    QString veld;
    bool inAanhalingstekens = false;
    for (qsizetype i = 0; i < regel.size(); ++i) {
        const QChar c = regel.at(i);
        if (inAanhalingstekens) {
            if (c == u'"' && i + 1 < regel.size() && regel.at(i + 1) == u'"') {
                veld += u'"';
                ++i;
            } else if (c == u'"') {
                inAanhalingstekens = false;
            } else {
                veld += c;
            }
        } else if (c == u'"') {
            inAanhalingstekens = true;
        } else if (c == u';') {
            velden << veld;
            veld.clear();
        } else {
            veld += c;
        }
    }
    velden << veld;
    return velden;
}

QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<onleesbaar>");
}

const QByteArray Bom = "\xEF\xBB\xBF";

} // namespace

class TestFoutjes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Central European time without relying on the machine's zone files,
        // so the local offset is known: +01:00 in winter, +02:00 in summer.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    // A practice series draws a word again; the list to practise names it once,
    // in the order the child first missed it, too-late words included.
    void eenWoordDatTweeKeerMisgingStaatEenKeerInDeLijst()
    {
        Foutjeslijst lijst;
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("olifnt"));
        lijst.Goed();
        lijst.TeLaat(QStringLiteral("giraffe"));
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("Olifant"));
        lijst.Goed();
        lijst.Fout(QStringLiteral("pinguïn"), QStringLiteral("pinguin"));

        QCOMPARE(lijst.goed, 2);
        QCOMPARE(lijst.foutjes.size(), 4);
        QCOMPARE(lijst.Woorden(), (QStringList{"olifant", "giraffe", "pinguïn"}));
        QVERIFY(lijst.foutjes.at(1).teLaat);
        QVERIFY(lijst.foutjes.at(1).getikt.isEmpty());
        QCOMPARE(lijst.foutjes.at(2).getikt, QStringLiteral("Olifant"));

        lijst.Wis();
        QCOMPARE(lijst.goed, 0);
        QVERIFY(lijst.Woorden().isEmpty());
    }

    void verschilMarkeertPreciesDeFouteLetters_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<QString>("getiktAnders");
        QTest::addColumn<QString>("woordOntbreekt");
        QTest::addColumn<QString>("html");

        QTest::newRow("letter vergeten") << "olifant" << "olifnt" << "......" << "....^.."
                                         << "olifnt";
        QTest::newRow("letter te veel") << "olifant" << "olifaant" << ".....^.." << "......."
                                        << "olifa<span style=\"color:#ff0000\">a</span>nt";
        QTest::newRow("twee verwisseld") << "olifant" << "oilfant" << ".^....." << "..^...."
                                         << "o<span style=\"color:#ff0000\">i</span>lfant";
        QTest::newRow("hoofdletter telt") << "olifant" << "Olifant" << "^......" << "^......"
                                          << "<span style=\"color:#ff0000\">O</span>lifant";
        QTest::newRow("niets getikt") << "olifant" << "" << "" << "^^^^^^^" << "";
        QTest::newRow("precies goed") << "olifant" << "olifant" << "......." << "......."
                                      << "olifant";
        QTest::newRow("opmaak getikt") << "x" << "<b>x" << "^^^." << "."
                                       << "<span style=\"color:#ff0000\">&lt;b&gt;</span>x";
        QTest::newRow("spaties blijven staan") << "ijsbeer" << "ijs  beer" << "...^^...."
                                               << "......."
                                               << "ijs<span style=\"color:#ff0000\">&nbsp;&nbsp;</span>beer";
        // Two characters outside the basic plane that share their first half:
        // the whole character is marked, never half of it.
        QTest::newRow("emoji heel gemarkeerd") << QString::fromUtf8("a😁") << QString::fromUtf8("a😀")
                                               << ".^^" << ".^^"
                                               << QString::fromUtf8("a<span style=\"color:#ff0000\">😀</span>");
    }

    void verschilMarkeertPreciesDeFouteLetters()
    {
        QFETCH(QString, woord);
        QFETCH(QString, getikt);
        QFETCH(QString, getiktAnders);
        QFETCH(QString, woordOntbreekt);
        QFETCH(QString, html);

        const QList<bool> anders = VerschillendeLetters(getikt, woord);
        QCOMPARE(Streepjes(anders), getiktAnders);
        QCOMPARE(Streepjes(OntbrekendeLetters(woord, getikt)), woordOntbreekt);
        QCOMPARE(GemarkeerdeHtml(getikt, anders), html);
    }

    // A pasted page must not freeze the screen: past the limit every typed
    // character is simply different.
    void eenEindelozeInvoerKostGeenTijd()
    {
        const QString woord = QStringLiteral("olifant");
        const QString getikt = woord + QString(100000, u'x') + woord;
        const QList<bool> anders = VerschillendeLetters(getikt, woord);
        QCOMPARE(anders.size(), getikt.size());
        QCOMPARE(Streepjes(anders.first(7)), QStringLiteral("......."));
        QVERIFY(std::all_of(anders.begin() + 7, anders.end(), [](bool a) { return a; }));
        QCOMPARE(Streepjes(OntbrekendeLetters(woord, getikt)), QStringLiteral("......."));
    }

    void regelGeeftAlleKolommen()
    {
        const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone(3600));
        QCOMPARE(ResultaatRegel(moment, QStringLiteral("Anna"), 2, 10, 37, 8,
                                {QStringLiteral("olifant"), QStringLiteral("giraffe")}),
                 QByteArray("2024-03-05T09:07:03+01:00;\"Anna\";\"8\";10;37;8;\"olifant giraffe\"\r\n"));
        // The local clock is written with its offset, so winter and summer
        // lessons read right on any machine.
        QCOMPARE(ResultaatRegel(QDateTime(QDate(2024, 7, 1), QTime(13, 0)), QStringLiteral("Bo"), 4, 20,
                                0, 0, {}),
                 QByteArray("2024-07-01T13:00:00+02:00;\"Bo\";\"10 tot 12\";20;0;0;\"\"\r\n"));
        QCOMPARE(ResultaatRegel(QDateTime(QDate(2024, 1, 2), QTime(8, 30)), QStringLiteral("Bo"), 1, 5,
                                0, 0, {}).left(25),
                 QByteArray("2024-01-02T08:30:00+01:00"));
        QCOMPARE(ResultaatKop, "datum;naam;letters;oefeningen;punten;goed;gemist\r\n");
    }

    void naamLeestTerugAlsEenCel_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("cel");

        QTest::newRow("gewoon") << "Sanne" << "Sanne";
        QTest::newRow("aanhalingsteken") << "Jan \"de Snelle\"" << "Jan \"de Snelle\"";
        QTest::newRow("puntkomma") << "Piet;Joris" << "Piet;Joris";
        QTest::newRow("komma") << "de Vries, Eva" << "de Vries, Eva";
        QTest::newRow("regeleinde") << "Ans\r\nBep" << "Ans  Bep";
        QTest::newRow("los LF") << "Ans\nBep" << "Ans Bep";
        QTest::newRow("buiten 1252") << QString::fromUtf8("Łukasz 😀") << QString::fromUtf8("Łukasz 😀");
        QTest::newRow("leeg") << "" << "";
        // A spreadsheet would run these as formulas.
        QTest::newRow("formule") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+31 612" << "'+31 612";
        QTest::newRow("apenstaart") << "@Lotte" << "'@Lotte";
    }

    void naamLeestTerugAlsEenCel()
    {
        QFETCH(QString, naam);
        QFETCH(QString, cel);

        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0), QTimeZone(3600)),
                                                naam, 3, 10, 12, 4, {QStringLiteral("olifant")});
        QVERIFY(regel.endsWith("\r\n"));
        const QByteArray zonderEinde = regel.chopped(2);
        QVERIFY(!zonderEinde.contains('\r') && !zonderEinde.contains('\n'));

        const QStringList velden = LeesCsvRegel(QString::fromUtf8(zonderEinde));
        QCOMPARE(velden, (QStringList{"2024-03-05T09:00:00+01:00", cel, "9", "10", "12", "4", "olifant"}));
    }

    void nieuwBestandKrijgtBomEnKop()
    {
        SpeelMap map;
        const QByteArray regel1 = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                 QStringLiteral("Anna"), 1, 10, 30, 9, {});
        const QByteArray regel2 = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 5)),
                                                 QStringLiteral("Bo"), 2, 10, 20, 7, {});
        QVERIFY(VoegResultaatToe(regel1));
        QVERIFY(VoegResultaatToe(regel2));
        QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv")),
                 Bom + ResultaatKop + regel1 + regel2);
    }

    // An empty file, as a teacher may lay ready, still gets the head; a file
    // with lines keeps every old byte in front.
    void bestaandBestandWordtAlleenAangevuld_data()
    {
        QTest::addColumn<QByteArray>("oud");
        QTest::addColumn<QByteArray>("voorDeRegel");

        QTest::newRow("leeg") << QByteArray() << Bom + ResultaatKop;
        const QByteArray oud = Bom + ResultaatKop + "2024-01-01T10:00:00+01:00;\"Eva\";\"7\";10;5;2;\"\"\r\n";
        QTest::newRow("met regels") << oud << oud;
        QTest::newRow("zonder bom of kop") << QByteArray("eigen notities\r\n")
                                           << QByteArray("eigen notities\r\n");
    }

    void bestaandBestandWordtAlleenAangevuld()
    {
        QFETCH(QByteArray, oud);
        QFETCH(QByteArray, voorDeRegel);

        SpeelMap map;
        QVERIFY(SchrijfBestand(map.filePath("Data/resultaten.csv"), oud));
        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                QStringLiteral("Anna"), 1, 10, 30, 9, {});
        QVERIFY(VoegResultaatToe(regel));
        QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv")), voorDeRegel + regel);
    }

    // Whatever stands in the way stays exactly as it was.
    void eenMapOfBestandInDeWegGeeftFalse()
    {
        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                QStringLiteral("Anna"), 1, 10, 30, 9, {});
        {
            SpeelMap map;
            QVERIFY(QDir(map.path()).mkpath("Data/resultaten.csv"));
            QVERIFY(SchrijfBestand(map.filePath("Data/resultaten.csv/andermans.txt"), "van een ander"));
            QVERIFY(!VoegResultaatToe(regel));
            QCOMPARE(QDir(map.filePath("Data/resultaten.csv")).entryList(QDir::Files),
                     QStringList{"andermans.txt"});
            QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv/andermans.txt")),
                     QByteArray("van een ander"));
        }
        {
            SpeelMap map;
            QVERIFY(QDir(map.path()).rmdir("Data"));
            QVERIFY(SchrijfBestand(map.filePath("Data"), "geen map"));
            QVERIFY(!VoegResultaatToe(regel));
            QCOMPARE(LeesBestand(map.filePath("Data")), QByteArray("geen map"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFoutjes)
#include "tst_foutjes.moc"
