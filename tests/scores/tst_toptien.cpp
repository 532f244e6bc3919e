#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "scores/TopTien.h"
#include "scores/frmScores1.h"
#include "screens/frmEinde.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Invoer = QList<std::pair<QString, double>>; // name and score, the level is 1

TopTabel Tabel(const QList<double>& scores)
{
    TopTabel tabel;
    for (int i = 1; i <= scores.size(); ++i) {
        tabel.TopNaam[i] = QStringLiteral("n%1").arg(i);
        tabel.TopScore[i] = scores[i - 1];
        tabel.TopNiveau[i] = 2;
    }
    return tabel;
}

QList<double> Scores(const TopTabel& tabel)
{
    return QList<double>(tabel.TopScore.begin() + 1, tabel.TopScore.end());
}

QStringList Namen(const TopTabel& tabel)
{
    return QStringList(tabel.TopNaam.begin() + 1, tabel.TopNaam.end());
}

const QByteArray LegeTabel = QByteArray("\"\",0,0\r\n").repeated(10);

} // namespace

class TestTopTien : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
    }
    void cleanup()
    {
        delete frmScores1::Geladen();
        map.reset();
        Naam.clear();
    }

    void voegScoreIn_data()
    {
        QTest::addColumn<QList<double>>("voor");
        QTest::addColumn<double>("score");
        QTest::addColumn<QList<double>>("na");
        QTest::addColumn<int>("plaats"); // 0: not entered
        QTest::newRow("lege tabel") << QList<double>(10, 0) << 1.0
                                    << QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 1;
        QTest::newRow("gelijk aan de tiende")
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 2.0
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 0;
        QTest::newRow("onder gelijke scores")
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 3.0
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 3} << 10;
        QTest::newRow("onder gelijke bovenin")
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 9.0
            << QList<double>{9, 9, 8, 7, 6, 5, 4, 3, 3, 3} << 2;
        QTest::newRow("nieuwe eerste")
            << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 12.0
            << QList<double>{12, 9, 8, 7, 6, 5, 4, 3, 3, 3} << 1;
        // Rank order is array order: an unsorted table takes the first place
        // that is lower.
        QTest::newRow("ongesorteerd")
            << QList<double>{1, 8, 7, 6, 5, 4, 3, 3, 3, 0} << 4.0
            << QList<double>{4, 1, 8, 7, 6, 5, 4, 3, 3, 3} << 1;
    }
    void voegScoreIn()
    {
        QFETCH(QList<double>, voor);
        QFETCH(double, score);
        QFETCH(QList<double>, na);
        QFETCH(int, plaats);
        TopTabel tabel = Tabel(voor);
        const TopTabel oud = tabel;
        VoegInTabel(tabel, QStringLiteral("Sam"), score, 3);
        QCOMPARE(Scores(tabel), na);
        if (plaats == 0) {
            QCOMPARE(Namen(tabel), Namen(oud));
            return;
        }
        QCOMPARE(tabel.TopNaam[plaats], QStringLiteral("Sam"));
        QCOMPARE(tabel.TopNiveau[plaats], 3.0);
        // Everything below moved down one place, the tenth dropped out.
        for (int i = plaats + 1; i <= 10; ++i)
            QCOMPARE(tabel.TopNaam[i], oud.TopNaam[i - 1]);
    }

    void eenReeksGoedeAntwoordenGeeftEenRegelPerAntwoord()
    {
        TopTabel tabel = Tabel({10, 8, 6, 4, 2, 0, 0, 0, 0, 0});
        for (double punten : {1.0, 2.0, 3.0})
            VoegInTabel(tabel, QStringLiteral("Mo"), punten, 1);
        QCOMPARE(Scores(tabel), (QList<double>{10, 8, 6, 4, 3, 2, 2, 1, 0, 0}));
        QCOMPARE(tabel.TopNaam[5], QStringLiteral("Mo"));
        QCOMPARE(tabel.TopNaam[7], QStringLiteral("Mo"));
        QCOMPARE(tabel.TopNaam[8], QStringLiteral("Mo"));
    }

    void lijstRegel_data()
    {
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("regel");
        QTest::newRow("rang 1") << 1 << "Lotte"
                                << "1. Lotte                      12    3";
        QTest::newRow("rang 10") << 10 << "Lotte"
                                 << "10.Lotte                      12    3";
        QTest::newRow("24 tekens") << 2 << QString(24, u'a')
                                   << "2. " + QString(24, u'a') + "   12    3";
        QTest::newRow("25 tekens") << 2 << QString(25, u'b')
                                   << "2. " + QString(25, u'b') + "  12    3";
        QTest::newRow("30 tekens") << 2 << QString(30, u'c')
                                   << "2. " + QString(30, u'c') + "  12    3";
    }
    void lijstRegel()
    {
        QFETCH(int, rang);
        QFETCH(QString, naam);
        QFETCH(QString, regel);
        TopTabel tabel;
        tabel.TopNaam[rang] = naam;
        tabel.TopScore[rang] = 12;
        tabel.TopNiveau[rang] = 3;
        QCOMPARE(LijstRegel(tabel, rang), regel);
        if (naam.size() <= 25)
            QCOMPARE(regel.indexOf(QStringLiteral("12")), 30);
    }

    void bestandGaatByteVoorByteHeenEnTerug()
    {
        const QByteArray bestand = "\"vriendje\",12,2\r\n\"caf\xE9 ruïne\",9,4\r\n"
                                   "\"a,b\",5,1\r\n"
                                   + QByteArray("\"\",0,0\r\n").repeated(7);
        TopTabel tabel;
        LeesTopTien(QByteArray(bestand).replace("ruïne", "ru\xEFne"), tabel);
        QCOMPARE(tabel.TopNaam[1], QStringLiteral("vriendje"));
        QCOMPARE(tabel.TopNaam[2], QStringLiteral("café ruïne"));
        QCOMPARE(tabel.TopNaam[3], QStringLiteral("a,b"));
        QCOMPARE(tabel.TopScore[1], 12.0);
        QCOMPARE(tabel.TopNiveau[1], 2.0);
        QCOMPARE(SchrijfTopTien(tabel), QByteArray(bestand).replace("ruïne", "ru\xEFne"));
    }

    // A name typed by the player must never forge or shift entries.
    void naamMetAanhalingstekensBlijftEenNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("terug");
        QTest::newRow("vervalsing") << "a\",99,4" << "a',99,4";
        QTest::newRow("alleen een aanhalingsteken") << "\"" << "'";
        QTest::newRow("regeleinde") << "a\r\nb" << "a  b";
        QTest::newRow("buiten windows-1252") << "Łucja 😀" << "?ucja ?";
        QTest::newRow("komma") << "Jan, Piet" << "Jan, Piet";
    }
    void naamMetAanhalingstekensBlijftEenNaam()
    {
        QFETCH(QString, naam);
        QFETCH(QString, terug);
        TopTabel tabel = Tabel({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        VoegInTabel(tabel, naam, 5, 2);
        TopTabel gelezen;
        LeesTopTien(SchrijfTopTien(tabel), gelezen);
        QCOMPARE(gelezen.TopNaam[6], terug);
        QCOMPARE(Scores(gelezen), (QList<double>{9, 8, 7, 6, 5, 5, 4, 3, 2, 1}));
        QCOMPARE(gelezen.TopNaam[5], QStringLiteral("n5"));
        QCOMPARE(gelezen.TopNaam[7], QStringLiteral("n6"));
        QCOMPARE(gelezen.TopNaam[10], QStringLiteral("n9"));
    }

    // Whatever the file holds, no more than ten entries are stored, entries
    // past the file's end keep their values, and the next save writes ten
    // good records.
    void kapotteBestandenWordenVeiligGelezen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<double>>("scores");
        QStringList oudeNamen;
        for (int i = 1; i <= 10; ++i)
            oudeNamen << QStringLiteral("n%1").arg(i);
        const QList<double> oudeScores{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("leeg") << QByteArray() << oudeNamen << oudeScores;
        QTest::newRow("vijf records")
            << QByteArray("\"a\",50,1\r\n").repeated(5)
            << QStringList{"a", "a", "a", "a", "a", "n6", "n7", "n8", "n9", "n10"}
            << QList<double>{50, 50, 50, 50, 50, 4, 3, 2, 1, 0};
        QTest::newRow("twaalf records met lege regels")
            << "\r\n" + QByteArray("\"b\",7,2\r\n\r\n").repeated(12) << QStringList(10, "b")
            << QList<double>(10, 7);
        QTest::newRow("ontbrekende en vreemde velden")
            << QByteArray("\"a\"\r\n\"b\",x,y\r\nc,3\r\n\"d\",nan,inf\r\n")
            << QStringList{"a", "b", "c", "d", "n5", "n6", "n7", "n8", "n9", "n10"}
            << QList<double>{0, 0, 3, 0, 5, 4, 3, 2, 1, 0};
        QTest::newRow("unix-regeleinden") << QByteArray("\"a\",1,1\n\"b\",2,1\n")
                                          << QStringList{"a", "b", "n3", "n4", "n5", "n6", "n7",
                                                         "n8", "n9", "n10"}
                                          << QList<double>{1, 2, 7, 6, 5, 4, 3, 2, 1, 0};
    }
    void kapotteBestandenWordenVeiligGelezen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, namen);
        QFETCH(QList<double>, scores);
        TopTabel tabel = Tabel({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        LeesTopTien(bytes, tabel);
        QCOMPARE(Namen(tabel), namen);
        QCOMPARE(Scores(tabel), scores);
        QCOMPARE(SchrijfTopTien(tabel).count("\r\n"), 10);
    }

    void binaireEnReuzeBestandenGevenTienRegels()
    {
        QByteArray binair;
        for (int i = 0; i < 70000; ++i)
            binair += static_cast<char>(i * 131 % 256);
        QByteArray reus = "\"" + QByteArray(10 * 1024 * 1024, 'x') + "\",4,1\r\n";
        for (const QByteArray& bytes : {binair, reus}) {
            TopTabel tabel;
            LeesTopTien(bytes, tabel);
            for (int i = 1; i <= 10; ++i)
                QVERIFY(tabel.TopNaam[i].size() <= MaxNaamLengte);
            // What is written reads back as the same ten records.
            const QByteArray geschreven = SchrijfTopTien(tabel);
            QCOMPARE(geschreven.count("\r\n"), 10);
            TopTabel terug;
            LeesTopTien(geschreven, terug);
            QCOMPARE(SchrijfTopTien(terug), geschreven);
            QCOMPARE(Scores(terug), Scores(tabel));
        }
    }

    void ontbrekendBestandWordtBijHetBewarenGemaakt()
    {
        QVERIFY(QDir(map->filePath(QStringLiteral("Data"))).removeRecursively());
        TopTabel tabel;
        LeesScoreBestand(tabel);
        QCOMPARE(Scores(tabel), QList<double>(10, 0));
        VoegInTabel(tabel, QStringLiteral("Noor"), 3, 1);
        QVERIFY(BewaarScoreBestand(tabel));
        QCOMPARE(Lees(), "\"Noor\",3,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(9));
    }

    // A folder the game may not write to keeps its old table whole.
    void onschrijfbaarBestandBlijftZoalsHetWas()
    {
        if (geteuid() == 0)
            QSKIP("root writes through any permission");
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), LegeTabel));
        QVERIFY(::chmod(QFile::encodeName(map->filePath(QStringLiteral("Data"))).constData(), 0555) == 0);
        TopTabel tabel;
        VoegInTabel(tabel, QStringLiteral("Noor"), 3, 1);
        QVERIFY(!BewaarScoreBestand(tabel));
        ::chmod(QFile::encodeName(map->filePath(QStringLiteral("Data"))).constData(), 0755);
        QCOMPARE(Lees(), LegeTabel);
    }

    // A save that cannot land (here: the table's name is taken by a folder)
    // reports it and changes nothing.
    void mislukteOpslagMeldtZichEnLaatAllesStaan()
    {
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Data/scores1.dat")));
        TopTabel tabel;
        VoegInTabel(tabel, QStringLiteral("Noor"), 3, 1);
        QVERIFY(!BewaarScoreBestand(tabel));
        QVERIFY(QFileInfo(map->filePath(QStringLiteral("Data/scores1.dat"))).isDir());
    }

    // The update after a right answer, on the real screens: the hidden
    // top-ten window is loaded and lists the new table.
    void goedAntwoordWerktDeTabelBij()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")),
                               "\"Eva\",5,2\r\n\"Bas\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(8)));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        Naam = QStringLiteral("Lotte");
        GescripteBerichten berichten;
        frmValtekst scherm;
        QVERIFY(!frmScores1::Geladen());
        for (int keer = 1; keer <= 2; ++keer) {
            keer == 1 ? scherm.cmdStarten_Click() : scherm.cmdVolgende_Click();
            scherm.txtAntwoord->setText(QStringLiteral("appel"));
            scherm.cmdControleer_Click();
        }
        QCOMPARE(Lees(), "\"Eva\",5,2\r\n\"Lotte\",2,1\r\n\"Bas\",1,1\r\n\"Lotte\",1,1\r\n"
                             + QByteArray("\"\",0,0\r\n").repeated(6));
        frmScores1* scores = frmScores1::Geladen();
        QVERIFY(scores);
        QVERIFY(!scores->isVisible());
        QCOMPARE(scores->lstScores->count(), 10);
        QCOMPARE(scores->lstScores->item(1)->text(), QStringLiteral("2. Lotte                      2    1"));
        QCOMPARE(scores->lstScores->item(9)->text(), QStringLiteral("10.                           0    0"));
        // A wrong answer leaves the table alone.
        scherm.cmdVolgende_Click();
        scherm.cmdControleer_Click();
        QCOMPARE(Lees().count("Lotte"), 2);
    }

    void vensterLeestBijHetLadenEnSluitNaarHetAfscheid()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), "\"Eva\",5,2\r\n"));
        auto* scores = &frmScores1::Laad();
        QCOMPARE(scores->lstScores->count(), 10);
        QCOMPARE(scores->lstScores->item(0)->text(), QStringLiteral("1. Eva                        5    2"));
        QCOMPARE(scores->lstScores->item(1)->text(), QStringLiteral("2.                            0    0"));
        QVERIFY(!scores->picDisabled->isEnabled());
        QCOMPARE(scores->windowTitle(), QStringLiteral("  VOLBRIK  -  DE  TOP  10"));
        scores->show();
        QTest::keyClick(scores, Qt::Key_Return);
        QVERIFY(!frmScores1::Geladen() || !frmScores1::Geladen()->isVisible());
        QTest::qWait(0);
        QVERIFY(frmEinde::Geladen());
        QVERIFY(frmEinde::Geladen()->isVisible());
        delete frmEinde::Geladen();
    }

private:
    QByteArray Lees()
    {
        QFile bestand(map->filePath(QStringLiteral("Data/scores1.dat")));
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("(ontbreekt)");
    }

    std::optional<SpeelMap> map;
};

QTEST_MAIN(TestTopTien)
#include "tst_toptien.moc"
