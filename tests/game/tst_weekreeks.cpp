// A series of the words of the week on the main screen: the list drawn in a
// new random order, points by length, every word inside the field, no top
// ten, the teacher's record naming the list, and the dictation's sentence.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "LuisterendeSpreker.h"
#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "game/frmValtekst.h"
#include "sound/Spraak.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

} // namespace

class TestWeekreeks : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        berichten = std::make_unique<GescripteBerichten>();
        spreker = std::make_unique<LuisterendeSpreker>();
        ZetSpreker(spreker.get());
    }
    void cleanup()
    {
        scherm.reset();
        ZetSpreker(nullptr);
        spreker.reset();
        berichten.reset();
        map.reset();
        Bezig = false;
        Naam.clear();
    }

    // Every word once before any comes again; a list shorter than the
    // series is drawn anew, never the same word twice in a row.
    void deLijstInEenNieuweVolgorde_data()
    {
        QTest::addColumn<int>("woorden");
        QTest::addColumn<QString>("reeks");
        QTest::newRow("drie woorden, tien oefeningen") << 3 << "opt1";
        QTest::newRow("drie woorden, dertig oefeningen") << 3 << "opt3";
        QTest::newRow("vijfentwintig woorden, tien oefeningen") << 25 << "opt1";
        QTest::newRow("twaalf woorden, twintig oefeningen") << 12 << "opt2";
    }
    void deLijstInEenNieuweVolgorde()
    {
        QFETCH(int, woorden);
        QFETCH(QString, reeks);
        QByteArray lijst = "Valtekst-woorden 1\n";
        QStringList verwacht;
        for (int i = 0; i < woorden; ++i) {
            verwacht << QStringLiteral("woord%1").arg(QChar(u'a' + i));
            lijst += verwacht.last().toUtf8() + '\n';
        }
        Start(lijst, {reeks});
        const int lengte = scherm->AantalOefeningen;
        const QStringList gevallen = SpeelAlles(false);
        QCOMPARE(gevallen.size(), lengte);
        for (qsizetype i = 0; i < gevallen.size(); ++i) {
            QVERIFY2(verwacht.contains(gevallen.at(i)), qPrintable(gevallen.at(i)));
            if (i > 0)
                QVERIFY2(gevallen.at(i) != gevallen.at(i - 1), qPrintable(gevallen.join(u' ')));
            // Round by round: the words of one round are all different.
            const qsizetype ronde = i / woorden;
            QCOMPARE(gevallen.mid(ronde * woorden, woorden).count(gevallen.at(i)), 1);
        }
    }

    // 1 point up to 7 letters, 2 for 8, 3 for 9, 4 for 10 and more; spaces,
    // hyphens and apostrophes are no letters.
    void puntenNaarLengte_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<int>("punten");
        QTest::newRow("twee letters") << "ik" << 1;
        QTest::newRow("zeven") << "olifant" << 1;
        QTest::newRow("acht") << "kinderen" << 2;
        QTest::newRow("negen met een trema") << "ruïneerde" << 3;
        QTest::newRow("tien") << "voetballen" << 4;
        QTest::newRow("spaties en streepjes tellen niet") << "zee-egel" << 1;
        QTest::newRow("apostrof telt niet") << "baby's" << 1;
        QTest::newRow("dertig") << QString(30, u'b') << 4;
    }
    void puntenNaarLengte()
    {
        QFETCH(QString, woord);
        QFETCH(int, punten);
        Start("Valtekst-woorden 1\n" + woord.toUtf8() + "\n", {});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->text(), woord);
        // Qt Test types no ï; the box takes it as a keyboard would give it.
        scherm->txtAntwoord->setText(woord);
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("PRIMA ZO !"));
        QCOMPARE(scherm->lblScore->text(), QString::number(punten));
    }

    // A long word falls only where the whole of it is inside the field.
    void eenLangWoordBlijftInHetVeld_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::newRow("dertig smalle letters") << QString(30, u'i');
        QTest::newRow("dertig brede letters") << QString(30, u'W');
        QTest::newRow("met spaties") << QStringLiteral("de grote vriendelijke reus");
    }
    void eenLangWoordBlijftInHetVeld()
    {
        QFETCH(QString, woord);
        Start("Valtekst-woorden 1\n" + woord.toUtf8() + "\n", {"opt3"});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= 30; ++oefening) {
            if (oefening > 1)
                QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
            QCOMPARE(scherm->lblWoord->text(), woord);
            QVERIFY(scherm->lblWoord->width() >= scherm->lblWoord->sizeHint().width());
            QVERIFY2(Left(scherm->lblWoord) >= 0 && Left(scherm->lblWoord) + Breedte(scherm->lblWoord) <= 12000,
                     qPrintable(QStringLiteral("%1 + %2").arg(Left(scherm->lblWoord)).arg(Breedte(scherm->lblWoord))));
            QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        }
    }

    // The top ten stays as it was; the teacher's record names the list.
    void geenTopTienWelHetRecord()
    {
        const QByteArray tabel = Inhoud(map->filePath(QStringLiteral("Data/scores1.dat")));
        Naam = QStringLiteral("Lotte");
        Start("Valtekst-woorden 1\nslang\tDe jongen had een slang als huisdier.\nvis\n", {});
        SpeelAlles(true);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("EINDE !"));
        QCOMPARE(Inhoud(map->filePath(QStringLiteral("Data/scores1.dat"))), tabel);
        const QByteArray record = Inhoud(map->filePath(QStringLiteral("Data/resultaten.csv")));
        QVERIFY2(record.contains(";\"Lotte\";\"woorden van de week\";10;10;10;\"\";\"\"\r\n"), record.constData());
    }

    // In a dictation the word, its sentence and the word again; F5 says it
    // all again. A word without a sentence is said alone.
    void dicteeMetZin()
    {
        Start("Valtekst-woorden 1\nslang\tDe jongen had een slang als huisdier.\n", {"chkDictee"});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        const QString zin = QStringLiteral("slang. De jongen had een slang als huisdier. slang.");
        QCOMPARE(spreker->gezegd, QStringList{zin});
        QTest::keyClick(scherm->txtAntwoord, Qt::Key_F5);
        QCOMPARE(spreker->gezegd, (QStringList{zin, zin}));

        scherm.reset();
        spreker->gezegd.clear();
        Start("Valtekst-woorden 1\nvis\n", {"chkDictee"});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(spreker->gezegd, QStringList{QStringLiteral("vis")});
    }

    // The switch on with an empty list: said once, and the series is the
    // letters level's.
    void legeLijstSpeeltHetNiveau()
    {
        Start(QByteArray(), {});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.at(0).titel, QStringLiteral("WOORDEN VAN DE WEEK"));
        QCOMPARE(scherm->lblWoord->text(), QStringLiteral("appel"));
        QVERIFY(!scherm->chkWeekwoorden->isChecked());
    }

private:
    // A main screen with this list saved and the switch on, plus the given
    // settings.
    void Start(const QByteArray& lijst, const QStringList& keuzes)
    {
        if (!lijst.isNull())
            QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/weekwoorden.valtekst")), lijst));
        scherm = std::make_unique<frmValtekst>();
        scherm->show();
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        scherm->chkWeekwoorden->setChecked(true);
        for (const QString& keuze : keuzes)
            QTest::mouseClick(scherm->findChild<QWidget*>(keuze), Qt::LeftButton);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
    }
    // Plays a whole series; the words as they fell.
    QStringList SpeelAlles(bool goed)
    {
        QStringList gevallen;
        const int lengte = scherm->AantalOefeningen;
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= lengte; ++oefening) {
            if (oefening > 1)
                QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
            gevallen << scherm->lblWoord->text();
            if (goed)
                QTest::keyClicks(scherm->txtAntwoord, scherm->lblWoord->text());
            QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        }
        return gevallen;
    }

    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<LuisterendeSpreker> spreker;
    std::unique_ptr<frmValtekst> scherm;
};

QTEST_MAIN(TestWeekreeks)
#include "tst_weekreeks.moc"
