#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "LuisterendeSpreker.h"
#include "common/Algemeen.h"
#include "game/Klankgelijk.h"
#include "game/frmValtekst.h"
#include "game/frmFoutjes.h"
#include "sound/Spraak.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// In a dictation the child only hears the word: another Dutch word that
// sounds exactly the same is no spelling mistake, while everything else is
// judged exactly as always.
class TestKlankgelijk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "gebeurd\r\n"));
        berichten = std::make_unique<GescripteBerichten>();
        spreker = std::make_unique<LuisterendeSpreker>();
        ZetSpreker(spreker.get());
        scherm = std::make_unique<frmValtekst>();
        scherm->show();
    }
    void cleanup()
    {
        delete frmFoutjes::Geladen();
        scherm.reset();
        ZetSpreker(nullptr);
        spreker.reset();
        berichten.reset();
        map.reset();
        Bezig = false;
    }

    void antwoordInHetDictee_data()
    {
        QTest::addColumn<bool>("dictee");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<QString>("titel");
        const QString bijna = QStringLiteral("BIJNA !");
        const QString oeps = QStringLiteral("OEPS !");
        QTest::newRow("same sound, another word") << true << "gebeurt" << bijna;
        QTest::newRow("without the dictation") << false << "gebeurt" << oeps;
        QTest::newRow("same sound, no word") << true << "gebeurdt" << oeps;
        QTest::newRow("another word, a capital first") << true << "Gebeurt" << oeps;
        QTest::newRow("another word, a space after") << true << "gebeurt " << oeps;
        QTest::newRow("the word itself") << true << "gebeurd" << "PRIMA ZO !";
        QTest::newRow("a capital only") << true << "Gebeurd" << oeps;
    }
    void antwoordInHetDictee()
    {
        QFETCH(bool, dictee);
        QFETCH(QString, getikt);
        QFETCH(QString, titel);
        const bool goed = titel == QStringLiteral("PRIMA ZO !");
        const bool gemist = titel == QStringLiteral("OEPS !");
        if (dictee)
            KiesDictee();
        QCOMPARE(scherm->Dictee, dictee);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->text(), QStringLiteral("gebeurd"));
        scherm->txtAntwoord->setText(getikt);
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);

        QCOMPARE(berichten->berichten.size(), 1);
        const GescripteBerichten::Bericht& bericht = berichten->berichten.last();
        QCOMPARE(bericht.titel, titel);
        QCOMPARE(scherm->Punten, qint16(goed ? 1 : 0));
        QCOMPARE(scherm->lblScore->text(), QString::number(scherm->Punten));
        QCOMPARE(scherm->Foutjes.goed, goed ? 1 : 0);
        QCOMPARE(scherm->Foutjes.foutjes.size(), qsizetype(gemist ? 1 : 0));
        // Only a right answer reaches the top ten.
        QCOMPARE(QFile::exists(map->filePath(QStringLiteral("Data/scores1.dat"))), goed);
        QVERIFY(scherm->cmdVolgende->isVisible() && scherm->cmdVolgende->isEnabled());
        if (titel == QStringLiteral("BIJNA !")) {
            QCOMPARE(bericht.tekst,
                     QStringLiteral("Dat klinkt precies hetzelfde, maar je schreef een ander woord."
                                    "\r\n\r\nHet woord was ' gebeurd '.\r\n\r\n"
                                    "Probeer de volgende oefening eens."));
            QCOMPARE(bericht.pictogram, Pictogram::Informatie);
            // Neither the laughing nor the sad face: it was neither.
            QVERIFY(!scherm->imgControle->isVisible());
        } else {
            QVERIFY(scherm->imgControle->isVisible());
        }
    }

    // The same-sounding word is no miss: after a series of them the teacher's
    // record has no missed word and the window of missed words stays shut.
    void eenReeksVanGelijkklinkendeWoordenMistNiets()
    {
        KiesDictee();
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= 10; ++oefening) {
            scherm->txtAntwoord->setText(QStringLiteral("gebeurt"));
            QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
            if (oefening < 10)
                QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        }
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("EINDE !"));
        QFile record(map->filePath(QStringLiteral("Data/resultaten.csv")));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> regels = record.readAll().split('\n');
        QCOMPARE(regels.size(), 3);
        QVERIFY2(regels.at(1).endsWith(";\"7\";10;0;0;\"\";\"\"\r"), regels.at(1).constData());
        QVERIFY(!frmFoutjes::Geladen() || !frmFoutjes::Geladen()->isVisible());
    }

    void andereSchrijfwijze_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<bool>("kan");
        QTest::newRow("other letters") << "gebeurd" << "gebeurt" << true;
        QTest::newRow("the word") << "gebeurd" << "gebeurd" << false;
        QTest::newRow("only a capital") << "gebeurd" << "Gebeurd" << false;
        QTest::newRow("all capitals, asked small") << "gebeurd" << "GEBEURT" << false;
        QTest::newRow("capital first, asked so") << "Gebeurd" << "Gebeurt" << true;
        QTest::newRow("two words") << "halvemaan" << "halve maan" << false;
        QTest::newRow("a hyphen inside") << "zeeegel" << "zee-egel" << true;
        QTest::newRow("an apostrophe inside") << "autos" << "auto's" << true;
        QTest::newRow("a full stop after") << "gebeurd" << "gebeurt." << false;
        QTest::newRow("empty") << "gebeurd" << "" << false;
        QTest::newRow("a capital inside") << "gebeurd" << "geBeurt" << false;
    }
    void andereSchrijfwijze()
    {
        QFETCH(QString, woord);
        QFETCH(QString, getikt);
        QFETCH(bool, kan);
        QCOMPARE(KanAnderWoordZijn(woord, getikt), kan);
    }

    // Where the dictionary or the voice is missing, no answer sounds like
    // another word, so the game judges exactly as it always did.
    void zonderWoordenboekOfStemGeenKlankgenoten()
    {
        const QString gebeurd = QStringLiteral("gebeurd");
        const QString gebeurt = QStringLiteral("gebeurt");
        Woordenboek nederlands;
        QVERIFY2(nederlands.Beschikbaar(), "hunspell-nl is not installed");
        QVERIFY(KlinktAlsAnderWoord(gebeurd, gebeurt, nederlands));
        QVERIFY(KlinktAlsAnderWoord(QStringLiteral("wachtten"), QStringLiteral("wachten"),
                                    nederlands));
        QVERIFY(!KlinktAlsAnderWoord(gebeurd, QStringLiteral("gebeurde"), nederlands));

        QTemporaryDir leeg;
        Woordenboek geen(leeg.filePath(QStringLiteral("nl")));
        QVERIFY(!geen.Beschikbaar());
        QVERIFY(!KlinktAlsAnderWoord(gebeurd, gebeurt, geen));

        // A voice folder without espeak-ng-data: no sounds to compare.
        QVERIFY(Klank(gebeurd, leeg.path()).isEmpty());
        QVERIFY(!KlinktAlsAnderWoord(gebeurd, gebeurt, nederlands, leeg.path()));
    }

    // The dictation's voice and the sound comparison share eSpeak NG: asking
    // for the sounds of a text, even one of several clauses, must leave none
    // of it behind for the voice to say with the next word, and speaking must
    // not change the sounds.
    void klankEnStemDelenESpeak()
    {
        const QString klank = Klank(QStringLiteral("gebeurd"));
        const QByteArray voor = SynthetischeStem(QStringLiteral("olifant"));
        QVERIFY(!voor.isEmpty());
        QCOMPARE(Klank(QStringLiteral("gebeurd. En dan, wat?")).split(QLatin1Char(' ')).size(), 4);
        const QByteArray na = SynthetischeStem(QStringLiteral("olifant"));
        // eSpeak's length varies by a few samples from one word to the next
        // by itself; a word more is thousands.
        QVERIFY2(qAbs(na.size() - voor.size()) < voor.size() / 50,
                 qPrintable(QString::number(voor.size()) + QStringLiteral(" then ")
                            + QString::number(na.size())));
        QCOMPARE(Klank(QStringLiteral("gebeurd")), klank);
    }

private:
    void KiesDictee()
    {
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm->chkDictee, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QVERIFY(scherm->Dictee);
    }

    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<LuisterendeSpreker> spreker;
    std::unique_ptr<frmValtekst> scherm;
};

QTEST_MAIN(TestKlankgelijk)
#include "tst_klankgelijk.moc"
