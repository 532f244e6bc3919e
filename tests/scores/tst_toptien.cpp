#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "scores/TopTien.h"
#include "scores/frmScores1.h"
#include "screens/frmEinde.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cfloat>
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// While it lives, no file of this process grows past `ruimte` bytes: a disk
// that is full after that many, on any file system and without mounting one.
// The write that goes past fails with EFBIG, as a full disk's does with
// ENOSPC, instead of ending the process by SIGXFSZ.
class VolleSchijf
{
public:
    explicit VolleSchijf(rlim_t ruimte)
        : vorigSignaal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &vorigeGrens);
        const rlimit grens{ruimte, vorigeGrens.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &grens);
    }
    ~VolleSchijf()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorigeGrens);
        std::signal(SIGXFSZ, vorigSignaal);
    }
    VolleSchijf(const VolleSchijf&) = delete;
    VolleSchijf& operator=(const VolleSchijf&) = delete;

private:
    rlimit vorigeGrens{};
    void (*vorigSignaal)(int);
};

// While it lives, the given files and folders are read-only, for root too:
// this thread lays down the right to write through permissions
// (CAP_DAC_OVERRIDE), as the test suite runs as root on the build machines.
class AlleenLezen
{
public:
    explicit AlleenLezen(const QStringList& paden)
    {
        for (const QString& pad : paden) {
            const QByteArray naam = QFile::encodeName(pad);
            struct stat info{};
            if (::stat(naam.constData(), &info) == 0 && ::chmod(naam.constData(), info.st_mode & 0555) == 0)
                vorigeModus.append({naam, info.st_mode & 07777});
        }
        if (::syscall(SYS_capget, &kop, rechten.data()) == 0) {
            auto zonder = rechten;
            zonder[CAP_DAC_OVERRIDE / 32].effective &= ~(1u << (CAP_DAC_OVERRIDE % 32));
            neergelegd = ::syscall(SYS_capset, &kop, zonder.data()) == 0;
        }
    }
    ~AlleenLezen()
    {
        // Still in the permitted set, so the thread can take it up again.
        if (neergelegd)
            ::syscall(SYS_capset, &kop, rechten.data());
        for (const auto& [naam, modus] : vorigeModus)
            ::chmod(naam.constData(), modus);
    }
    AlleenLezen(const AlleenLezen&) = delete;
    AlleenLezen& operator=(const AlleenLezen&) = delete;

private:
    __user_cap_header_struct kop{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rechten{};
    bool neergelegd = false;
    QList<std::pair<QByteArray, mode_t>> vorigeModus;
};

bool NieuwBestandMogelijkIn(const QString& map)
{
    QFile proef(QDir(map).filePath(QStringLiteral("proef")));
    if (!proef.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    proef.remove();
    return true;
}

// The leftmost and rightmost column of `gebied` holding dark ink (the list's
// blue, the headers' navy), or -1 and -1 when it holds none.
std::pair<int, int> InktKolommen(const QImage& beeld, const QRect& gebied)
{
    int eerste = -1;
    int laatste = -1;
    for (int x = gebied.left(); x <= gebied.right(); ++x) {
        for (int y = gebied.top(); y <= gebied.bottom(); ++y) {
            if (qRed(beeld.pixel(x, y)) < 112) {
                if (eerste < 0)
                    eerste = x;
                laatste = x;
                break;
            }
        }
    }
    return {eerste, laatste};
}

// Row `rij` of the window's list, in the window's own coordinates.
QRect Rij(const frmScores1& scherm, int rij)
{
    const QRect rect = scherm.lstScores->visualItemRect(scherm.lstScores->item(rij));
    return rect.translated(scherm.lstScores->viewport()->mapTo(&scherm, QPoint(0, 0)));
}

QStringList Regels(const QListWidget* lijst)
{
    QStringList regels;
    for (int i = 0; i < lijst->count(); ++i)
        regels << lijst->item(i)->text();
    return regels;
}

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

    // Whatever number a file holds, it is written back as it stood when it
    // was in its shortest form: ordinary whole numbers as their digits, all
    // others in the fewest digits that read back the very same number.
    void getallenGaanOngeschondenHeenEnTerug_data()
    {
        QTest::addColumn<double>("getal");
        QTest::addColumn<QByteArray>("tekst");
        QTest::newRow("geheel") << 12.0 << QByteArray("12");
        QTest::newRow("negatief") << -3.0 << QByteArray("-3");
        QTest::newRow("nul") << 0.0 << QByteArray("0");
        QTest::newRow("grootste in cijfers") << 999999999999999.0 << QByteArray("999999999999999");
        QTest::newRow("1e15") << 1e15 << QByteArray("1e+15");
        QTest::newRow("zestien cijfers") << 1234567890123456.0 << QByteArray("1234567890123456");
        QTest::newRow("boven 2^53") << 123456789012345678.0 << QByteArray("123456789012345680");
        QTest::newRow("een tiende") << 0.1 << QByteArray("0.1");
        QTest::newRow("een derde") << 1.0 / 3 << QByteArray("0.3333333333333333");
        QTest::newRow("negatieve breuk") << -2.5 << QByteArray("-2.5");
        QTest::newRow("klein") << 1e-7 << QByteArray("1e-07");
        QTest::newRow("grootste double") << DBL_MAX << QByteArray("1.7976931348623157e+308");
    }
    void getallenGaanOngeschondenHeenEnTerug()
    {
        QFETCH(double, getal);
        QFETCH(QByteArray, tekst);
        const QByteArray record = "\"a\"," + tekst + ',' + tekst + "\r\n";
        TopTabel tabel;
        LeesTopTien(record, tabel);
        // Exact: QCOMPARE would let a number off in its 15th digit pass.
        QVERIFY2(tabel.TopScore[1] == getal && tabel.TopNiveau[1] == getal,
                 qPrintable(QString::number(tabel.TopScore[1], 'g', 17)));
        QCOMPARE(SchrijfTopTien(tabel).left(record.size()), record);
        QCOMPARE(GetalTekst(getal).toLatin1(), tekst);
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
        QTest::newRow("langer dan 30 tekens") << QString(31, u'n') << QString(30, u'n');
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

    // Installed, the shipped table is read but never written: the save goes
    // to the player's own folder.
    void geinstalleerdSpelSchrijftNooitDeMeegeleverdeTabel()
    {
        const QString eigen = map->filePath(QStringLiteral("eigen"));
        const QString gedeeld = map->filePath(QStringLiteral("gedeeld"));
        const QByteArray leeg = QByteArray("\"\",0,0\r\n").repeated(10);
        QVERIFY(SchrijfBestand(gedeeld + QStringLiteral("/Data/scores1.dat"), leeg));
        ZetToepassingsMap(eigen, gedeeld);
        TopTabel tabel;
        LeesScoreBestand(tabel);
        VoegInTabel(tabel, QStringLiteral("Noor"), 3, 1);
        QVERIFY(BewaarScoreBestand(tabel));
        QFile gedeeldeTabel(gedeeld + QStringLiteral("/Data/scores1.dat"));
        QVERIFY(gedeeldeTabel.open(QIODevice::ReadOnly));
        QCOMPARE(gedeeldeTabel.readAll(), leeg);
        QFile eigenTabel(eigen + QStringLiteral("/Data/scores1.dat"));
        QVERIFY(eigenTabel.open(QIODevice::ReadOnly));
        QVERIFY(eigenTabel.readAll().startsWith("\"Noor\",3,1\r\n"));
        ZetToepassingsMap(map->path());
    }

    // A disk that fills up while the table is written keeps the old table
    // byte for byte, leaves no temporary file, and the save says it failed.
    void volleSchijfLaatDeOudeTabelStaan_data()
    {
        QTest::addColumn<int>("ruimte");
        QTest::newRow("geen byte") << 0;
        QTest::newRow("een half record") << 40;
    }
    void volleSchijfLaatDeOudeTabelStaan()
    {
        QFETCH(int, ruimte);
        const QByteArray oud = "\"Eva\",5,2\r\n\"Bas\",1,1\r\n\"Mo\",1,1\r\n";
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), oud));
        TopTabel tabel;
        LeesTopTien(oud, tabel);
        VoegInTabel(tabel, QStringLiteral("Lotte"), 3, 1);
        {
            VolleSchijf schijf(static_cast<rlim_t>(ruimte));
            QVERIFY(!BewaarScoreBestand(tabel));
        }
        QCOMPARE(Lees(), oud);
        QCOMPARE(QDir(map->filePath(QStringLiteral("Data"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("scores1.dat")});
    }

    // A folder where no file can be made: a writable table in it is written
    // in place; a read-only one stays as it was and the save says it failed.
    void tabelInAlleenLezenMap_data()
    {
        QTest::addColumn<bool>("bestandSchrijfbaar");
        QTest::newRow("schrijfbaar bestand") << true;
        QTest::newRow("alleen-lezen bestand") << false;
    }
    void tabelInAlleenLezenMap()
    {
        QFETCH(bool, bestandSchrijfbaar);
        const QString data = map->filePath(QStringLiteral("Data"));
        const QString bestand = map->filePath(QStringLiteral("Data/scores1.dat"));
        QVERIFY(SchrijfBestand(bestand, LegeTabel));
        TopTabel tabel;
        VoegInTabel(tabel, QStringLiteral("Noor"), 3, 1);
        {
            AlleenLezen slot(bestandSchrijfbaar ? QStringList{data} : QStringList{data, bestand});
            if (NieuwBestandMogelijkIn(data))
                QSKIP("this machine lets the test write into a read-only folder");
            QCOMPARE(BewaarScoreBestand(tabel), bestandSchrijfbaar);
        }
        QCOMPARE(Lees(), bestandSchrijfbaar ? SchrijfTopTien(tabel) : LegeTabel);
        QCOMPARE(QDir(data).entryList(QDir::Files), QStringList{QStringLiteral("scores1.dat")});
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
        LegSpelKlaar("\"Eva\",5,2\r\n\"Bas\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(8));
        GescripteBerichten berichten;
        frmValtekst scherm;
        QVERIFY(!frmScores1::Geladen());
        for (int keer = 1; keer <= 2; ++keer)
            GoedAntwoord(scherm, keer == 1);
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

    // The child reads "PRIMA ZO !" while the score file still holds the old
    // table; it changes once the box is answered.
    void primaZoKomtVoorDeNieuweTabel()
    {
        const QByteArray oud = "\"Eva\",5,2\r\n" + QByteArray("\"\",0,0\r\n").repeated(9);
        LegSpelKlaar(oud);
        GescripteBerichten berichten;
        QByteArray terwijlPrimaZo = "(niet getoond)";
        berichten.terwijlOpen = [&] {
            if (!berichten.berichten.isEmpty()
                && berichten.berichten.last().titel == QStringLiteral("PRIMA ZO !"))
                terwijlPrimaZo = Lees();
        };
        frmValtekst scherm;
        GoedAntwoord(scherm, true);
        QCOMPARE(terwijlPrimaZo, oud);
        QCOMPARE(Lees(), "\"Eva\",5,2\r\n\"Lotte\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(8));
    }

    // A table that cannot be saved is still this run's table: every new entry
    // stays in the list, not only the last, while the file keeps its old
    // table; the first save that works writes them all.
    void mislukteOpslagHoudtDeNieuweScoresInDeLijst()
    {
        const QByteArray oud = "\"Eva\",5,2\r\n\"Bas\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(8);
        LegSpelKlaar(oud);
        GescripteBerichten berichten;
        frmValtekst scherm;
        {
            VolleSchijf schijf(0);
            GoedAntwoord(scherm, true);
            GoedAntwoord(scherm, false);
        }
        QCOMPARE(Lees(), oud);
        const QStringList verwacht{
            QStringLiteral("1. Eva                        5    2"),
            QStringLiteral("2. Lotte                      2    1"),
            QStringLiteral("3. Bas                        1    1"),
            QStringLiteral("4. Lotte                      1    1")};
        const frmScores1* scores = frmScores1::Geladen();
        QVERIFY(scores);
        QCOMPARE(Regels(scores->lstScores).first(4), verwacht);

        GoedAntwoord(scherm, false);
        QCOMPARE(Lees(), "\"Eva\",5,2\r\n\"Lotte\",3,1\r\n\"Lotte\",2,1\r\n\"Bas\",1,1\r\n"
                         "\"Lotte\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(5));
    }

    // On the screen, within 2 pixels, a score of any width starts under "S",
    // and the level under "N" (the line puts it four spaces after the score,
    // so this holds for the one-digit scores of a short run).
    void cijfersStaanOnderHunKop_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("kop");
        QTest::newRow("score van een cijfer") << QByteArray("\"Eva\",8,3\r\n") << "Label5";
        QTest::newRow("score van drie cijfers") << QByteArray("\"Eva\",888,3\r\n") << "Label5";
        QTest::newRow("niveau") << QByteArray("\"Eva\",8,3\r\n") << "Label6";
    }
    void cijfersStaanOnderHunKop()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, kop);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), record));
        frmScores1 scherm;
        const QImage beeld = scherm.grab().toImage();
        const QLabel* label = scherm.findChild<QLabel*>(kop);
        QVERIFY(label);
        // The letter's own ink, above its baseline: the underline starts left of it.
        const QFontMetrics maat(label->font());
        QRect letter = label->geometry();
        letter.setBottom(letter.top() + (letter.height() - maat.height()) / 2 + maat.ascent() - 1);
        const int kopInkt = InktKolommen(beeld, letter).first;
        QVERIFY(kopInkt >= 0);
        // Only a band around the header: the name and the other column stay out.
        const QRect rij = Rij(scherm, 0);
        const int cijferInkt = InktKolommen(beeld, QRect(kopInkt - 30, rij.top(), 60, rij.height())).first;
        QVERIFY2(std::abs(cijferInkt - kopInkt) <= 2,
                 qPrintable(QStringLiteral("kop op %1, cijfer op %2").arg(kopInkt).arg(cijferInkt)));
    }

    // The list's characters advance a whole 10 pixels, with the design's
    // font or without it. What lines the digits up under their headers is the
    // advance; whether fontconfig calls the face fixed-pitch (it does not for
    // every monospaced face) is beside the point.
    void lijstTekensSchuivenTienPixels_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::newRow("Courier New") << "Courier New";
        QTest::newRow("Liberation Mono") << "Liberation Mono";
        QTest::newRow("ontbrekend") << "Valtekst Geen Letter";
    }
    void lijstTekensSchuivenTienPixels()
    {
        QFETCH(QString, familie);
        const QFont font = LijstLettertype(familie);
        const QFontMetricsF maat(font);
        for (const QString tekens : {QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("W"),
                                     QStringLiteral("i"),
                                     QStringLiteral("10.Lotte                      12    3")})
            QCOMPARE(maat.horizontalAdvance(tekens), 10.0 * tekens.size());
    }

    // Names come from a file anyone can edit and from the player: the list
    // shows them as they stand, never as markup, and so do the labels.
    void namenStaanErZoalsZeGeschrevenZijn()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")),
                               "\"<b>Lotte</b>\",5,2\r\n\"&Eva\",4,1\r\n\"<img src=x>\",3,1\r\n"));
        frmScores1 scherm;
        QCOMPARE(Regels(scherm.lstScores).first(3),
                 (QStringList{QStringLiteral("1. <b>Lotte</b>               5    2"),
                              QStringLiteral("2. &Eva                       4    1"),
                              QStringLiteral("3. <img src=x>                3    1")}));
        // Drawn as written: the ink runs on to the closing bracket, where
        // markup would have ended at "Lotte".
        const QImage beeld = scherm.grab().toImage();
        const QRect rij = Rij(scherm, 0);
        const QRect naam(rij.left(), rij.top(), 200, rij.height());
        const auto [eerste, laatste] = InktKolommen(beeld, naam);
        QVERIFY(eerste >= 0);
        QVERIFY2(laatste - eerste > 13 * 10, qPrintable(QString::number(laatste - eerste)));
        for (const QLabel* label : scherm.findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void vensterLeestBijHetLadenEnSluitNaarHetAfscheid()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), "\"Eva\",5,2\r\n"));
        auto* scores = &frmScores1::Laad();
        QCOMPARE(scores->lstScores->count(), 10);
        QCOMPARE(scores->lstScores->item(0)->text(), QStringLiteral("1. Eva                        5    2"));
        QCOMPARE(scores->lstScores->item(1)->text(), QStringLiteral("2.                            0    0"));
        QVERIFY(!scores->picDisabled->isEnabled());
        QCOMPARE(scores->windowTitle(), QStringLiteral("  VALTEKST  -  DE  TOP  10"));
        scores->show();
        QTest::keyClick(scores, Qt::Key_Return);
        QVERIFY(!frmScores1::Geladen() || !frmScores1::Geladen()->isVisible());
        QTest::qWait(0);
        QVERIFY(frmEinde::Geladen());
        QVERIFY(frmEinde::Geladen()->isVisible());
        delete frmEinde::Geladen();
    }

private:
    // The game's files for a round of one-word exercises: the word "appel",
    // this score table, and the player Lotte.
    void LegSpelKlaar(const QByteArray& scores)
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/scores1.dat")), scores));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        Naam = QStringLiteral("Lotte");
    }

    static void GoedAntwoord(frmValtekst& scherm, bool eerste)
    {
        eerste ? scherm.cmdStarten_Click() : scherm.cmdVolgende_Click();
        scherm.txtAntwoord->setText(QStringLiteral("appel"));
        scherm.cmdControleer_Click();
    }

    QByteArray Lees()
    {
        QFile bestand(map->filePath(QStringLiteral("Data/scores1.dat")));
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("(ontbreekt)");
    }

    std::optional<SpeelMap> map;
};

QTEST_MAIN(TestTopTien)
#include "tst_toptien.moc"
