// The real audio layer on SDL's disk driver: what the game plays ends up in
// a file, sample for sample, and the tests read it back.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "sound/Audio.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"
#include "sound/frmMuziek.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QTemporaryDir uitvoerMap;

QString Schijfbestand() { return uitvoerMap.filePath(QStringLiteral("uitvoer.raw")); }

// Everything the device has written so far, as 16-bit samples, left and
// right interleaved.
QList<qint16> Geschreven()
{
    QFile bestand(Schijfbestand());
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = bestand.readAll();
    QList<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), static_cast<size_t>(samples.size()) * 2);
    return samples;
}

bool StilVanaf(const QList<qint16>& samples, qsizetype vanaf)
{
    for (qsizetype i = vanaf; i < samples.size(); ++i)
        if (samples[i] != 0)
            return false;
    return true;
}

// The stretches of sound: runs of 10 ms windows above a whisper, apart by
// at least 100 ms of quiet.
int Uitbarstingen(const QList<qint16>& samples, qsizetype vanaf)
{
    const qsizetype venster = 22050 / 100 * 2;
    int uitbarstingen = 0;
    int stilleVensters = 100;
    for (qsizetype begin = vanaf; begin + venster <= samples.size(); begin += venster) {
        int piek = 0;
        for (qsizetype i = begin; i < begin + venster; ++i)
            piek = std::max(piek, std::abs(static_cast<int>(samples[i])));
        if (piek > 300) {
            if (stilleVensters >= 10)
                ++uitbarstingen;
            stilleVensters = 0;
        } else {
            ++stilleVensters;
        }
    }
    return uitbarstingen;
}

// True once the device has written a tenth of a second of silence after
// whatever played before.
bool Stil()
{
    const QList<qint16> samples = Geschreven();
    return samples.size() >= 4410 && StilVanaf(samples, samples.size() - 4410);
}

} // namespace

class TestAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Schijfbestand()));
        QVERIFY(Audio::Beschikbaar());
        QCOMPARE(Audio::Samplefrequentie(), 22050);
    }

    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/goed.wav")), WavBeeld(goed)));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/fout.wav")), WavBeeld(fout)));
        berichten = std::make_unique<GescripteBerichten>();
    }
    void cleanup()
    {
        delete frmValtekst::Geladen();
        delete frmMuziek::Geladen();
        berichten.reset();
        map.reset();
        Bezig = false;
    }

    // With sounds on, the answer's own samples reach the device, each in
    // both channels; with sounds off, nothing but silence does.
    void antwoordSpeeltZijnGeluid_data()
    {
        QTest::addColumn<bool>("geluidAan");
        QTest::addColumn<QString>("getikt");
        QTest::newRow("goed, geluid aan") << true << "appel";
        QTest::newRow("fout, geluid aan") << true << "peer";
        QTest::newRow("goed, geluid uit") << false << "appel";
    }
    void antwoordSpeeltZijnGeluid()
    {
        QFETCH(bool, geluidAan);
        QFETCH(QString, getikt);
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.chkGeluid->setChecked(geluidAan);
        scherm.cmdStarten_Click();
        scherm.txtAntwoord->setText(getikt);
        const qsizetype voor = Geschreven().size();
        scherm.cmdControleer_Click();
        // Playing waits for the end: by now the whole sound has been written.
        QTest::qWait(100);
        const QList<qint16> samples = Geschreven();
        if (!geluidAan) {
            QVERIFY(StilVanaf(samples, voor));
            return;
        }
        const QList<qint16>& verwacht = getikt == QStringLiteral("appel") ? goed : fout;
        QList<qint16> stereo;
        for (qint16 s : verwacht.mid(0, 400))
            stereo << s << s;
        const qsizetype gevonden = samples.indexOf(stereo.first(), voor);
        QVERIFY(gevonden >= 0);
        QVERIFY(std::search(samples.begin() + voor, samples.end(), stereo.begin(), stereo.end())
                != samples.end());
    }

    // The explosion's last frame brings its bang, which has sounded whole by
    // the time the too-late message opens; with sounds off it stays silent.
    void explosieKlinktBijHetLaatsteBeeld_data()
    {
        QTest::addColumn<bool>("geluidAan");
        QTest::newRow("geluid aan") << true;
        QTest::newRow("geluid uit") << false;
    }
    void explosieKlinktBijHetLaatsteBeeld()
    {
        QFETCH(bool, geluidAan);
        // The previous sound's last blocks may still be on their way.
        QTRY_VERIFY(Stil());
        const QList<qint16> knal = Sinus(4000, 110, 15000);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/explosie.wav")), WavBeeld(knal)));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Beeld/explosie4.gif")),
                               AnimGifBestand(4, 4, {{5, 0, 0, 4, 4, 0}, {5, 1, 1, 2, 2, 1}})));
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.chkGeluid->setChecked(geluidAan);
        scherm.cmdStarten_Click();
        while (scherm.tmrWoord->isActive())
            scherm.tmrWoord_Timer();
        QVERIFY(scherm.tmrAnimGif->isActive());
        const qsizetype voor = Geschreven().size();
        QList<qint16> bijBericht;
        bool beeldenWeg = false;
        berichten->terwijlOpen = [&] {
            bijBericht = Geschreven();
            beeldenWeg = scherm.imgAnimGif[0]->isHidden() && scherm.imgAnimGif[1]->isHidden();
        };
        scherm.tmrAnimGif_Timer();
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("OEPS !"));
        QVERIFY(beeldenWeg);
        if (!geluidAan) {
            QTest::qWait(100);
            QVERIFY(StilVanaf(Geschreven(), voor));
            return;
        }
        QList<qint16> stereo;
        for (qint16 s : knal.mid(3000, 400))
            stereo << s << s;
        QVERIFY(std::search(bijBericht.begin() + voor, bijBericht.end(), stereo.begin(), stereo.end())
                != bijBericht.end());
    }

    // Not a WAV at all: nothing sounds and the game goes on.
    void geenWavSpeeltStilte()
    {
        const qsizetype voor = Geschreven().size();
        Audio::SpeelGeluidsbeeld(QByteArray("dit is geen geluid, maar wel tekst"));
        Audio::SpeelGeluidsbeeld(QByteArray());
        QTest::qWait(100);
        QVERIFY(StilVanaf(Geschreven(), voor));
    }

    // The tune plays as many times as asked, and then reports it stopped.
    void midiSpeeltHetGevraagdeAantalKeer()
    {
        const QString pad = map->filePath(QStringLiteral("kort.mid"));
        QVERIFY(SchrijfBestand(pad, KorteMidi()));
        MediaSpeler speler;
        speler.ZetAantalKeer(3);
        const qsizetype voor = Geschreven().size();
        speler.ZetBestandsnaam(pad);
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Speelt);
        QTRY_COMPARE_WITH_TIMEOUT(speler.Speelstatus(), MediaSpeler::Gestopt, 20000);
        QTest::qWait(300);
        QCOMPARE(Uitbarstingen(Geschreven(), voor), 3);
    }

    void muziekKnopStoptEnStartBeurtelings()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/cooleys.mid")), KorteMidi()));
        frmMuziek& host = frmMuziek::Laad();
        QCOMPARE(host.MediaPlayer1.Bestandsnaam(), QDir::currentPath() + "/Geluid/cooleys.mid");
        QCOMPARE(host.MediaPlayer1.AantalKeer(), 20);
        QCOMPARE(host.MediaPlayer1.Speelstatus(), MediaSpeler::Speelt);
        frmValtekst& scherm = frmValtekst::Laad();
        for (int keer = 0; keer < 4; ++keer) {
            QTest::mouseClick(scherm.imgMuziek, Qt::LeftButton);
            QCOMPARE(host.MediaPlayer1.Speelstatus(),
                     keer % 2 == 0 ? MediaSpeler::Gestopt : MediaSpeler::Speelt);
        }
        const qsizetype voor = Geschreven().size();
        QTest::qWait(400);
        QVERIFY(!StilVanaf(Geschreven(), voor));
    }

    // Opening the chooser pauses the fall; "O.K." plays the chosen tune and
    // lets the word fall on.
    void keuzepaneelPauzeertEnSpeelt_data()
    {
        QTest::addColumn<bool>("vallend");
        QTest::addColumn<int>("optie"); // -1: none clicked
        QTest::addColumn<QString>("bestand");
        QTest::newRow("tijdens de val, regendansje") << true << 6 << "singingrain.mid";
        QTest::newRow("tussen oefeningen, even dansen") << false << 0 << "duits.mid";
        QTest::newRow("zonder keuze") << true << -1 << "pipeswed.mid";
    }
    void keuzepaneelPauzeertEnSpeelt()
    {
        QFETCH(bool, vallend);
        QFETCH(int, optie);
        QFETCH(QString, bestand);
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.show();
        if (vallend)
            scherm.cmdStarten_Click();
        QTest::mouseClick(scherm.imgMuziek2, Qt::LeftButton);
        QVERIFY(!scherm.tmrWoord->isActive());
        QVERIFY(!scherm.imgMuziek2->isEnabled());
        QVERIFY(scherm.fraMuziek->isVisible());
        QCOMPARE(Bezig, vallend);
        if (optie >= 0)
            QTest::mouseClick(scherm.optMuziek[optie], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(scherm.cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(!scherm.fraMuziek->isVisible());
        QVERIFY(scherm.imgMuziek2->isEnabled());
        QCOMPARE(scherm.tmrWoord->isActive(), vallend);
        QCOMPARE(frmMuziek::Laad().MediaPlayer1.Bestandsnaam(), QDir::currentPath() + "/Geluid/" + bestand);
        if (optie >= 0)
            QVERIFY(scherm.optMuziek[optie]->isChecked());
    }

    void optiesDragenHunNummer()
    {
        frmValtekst& scherm = frmValtekst::Laad();
        const QStringList opschriften{"even dansen ?", "Iers deuntje 1", "kleine symfonie",
                                      "Iers deuntje 2", "piano-muziek", "Iers deuntje 3", "regendansje"};
        const QStringList tags{"5", "1", "2", "7", "4", "3", "6"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(scherm.optMuziek[i]->text(), opschriften[i]);
            QVERIFY(!scherm.optMuziek[i]->isChecked());
            scherm.optMuziek_Click(i);
            QCOMPARE(frmMuziek::Laad().txtMuziek->text(), tags[i]);
        }
    }

    // Started from a folder without tunes, the game plays on in silence.
    void zonderGeluidmapBlijftHetStil()
    {
        QVERIFY(QDir(map->filePath(QStringLiteral("Geluid"))).removeRecursively());
        frmMuziek& host = frmMuziek::Laad();
        QCOMPARE(host.MediaPlayer1.Speelstatus(), MediaSpeler::Gestopt);
        WisselMuziek();
        KiesMuziek();
        QCOMPARE(host.MediaPlayer1.Speelstatus(), MediaSpeler::Gestopt);
        frmValtekst& scherm = frmValtekst::Laad();
        QVERIFY(scherm.GeluidGoed.isEmpty() && scherm.GeluidFout.isEmpty() && scherm.GeluidExplosie.isEmpty());
        const qsizetype voor = Geschreven().size();
        scherm.cmdStarten_Click();
        scherm.txtAntwoord->setText(QStringLiteral("appel"));
        scherm.cmdControleer_Click();
        QTest::qWait(100);
        QVERIFY(StilVanaf(Geschreven(), voor));
        QVERIFY(berichten->berichten.size() == 1);
    }

private:
    const QList<qint16> goed = Sinus(4000, 660, 12000);
    const QList<qint16> fout = Sinus(4000, 220, 9000);
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
};

QTEST_MAIN(TestAudio)
#include "tst_audio.moc"
