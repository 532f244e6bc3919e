// The real audio layer on SDL's disk driver: what the game plays ends up in
// a file, sample for sample, and the tests read it back.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "Schijfuitvoer.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "sound/Audio.h"
#include "sound/Geluid.h"
#include "sound/MediaSpeler.h"
#include "sound/Spraak.h"
#include "sound/Muziek.h"
#include "sound/Vertolking.h"
#include "sound/frmMuziek.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fluidsynth.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

namespace {

QTemporaryDir uitvoerMap;

QString Schijfbestand() { return uitvoerMap.filePath(QStringLiteral("uitvoer.raw")); }

// Everything the device has written so far.
QList<qint16> Geschreven() { return ::Geschreven(Schijfbestand()); }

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

bool Stil() { return StilAanHetEind(Schijfbestand()); }

// One step either way, the mixer's rounding of an effect's level.
constexpr int Afronding = 1;

// A mono effect as the device writes it: in both channels, at the effects'
// level. One step either way is left to the mixer's rounding.
QList<qint16> AlsGespeeld(const QList<qint16>& mono)
{
    QList<qint16> stereo;
    for (qint16 s : mono) {
        const auto gedempt = static_cast<qint16>(s * Audio::Effectvolume / 128);
        stereo << gedempt << gedempt;
    }
    return stereo;
}

int Piek(const QList<qint16>& samples, qsizetype vanaf)
{
    int piek = 0;
    for (qsizetype i = vanaf; i < samples.size(); ++i)
        piek = std::max(piek, std::abs(static_cast<int>(samples[i])));
    return piek;
}

double Dbfs(int piek)
{
    return 20 * std::log10(piek / 32767.0);
}

// Runs a step at the moment a control appears, before anything after its
// show() in the same handler.
class BijTonen : public QObject
{
public:
    BijTonen(QWidget* control, std::function<void()> stap)
        : stap(std::move(stap))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::ShowToParent)
            stap();
        return false;
    }

private:
    std::function<void()> stap;
};

// A tune as the synthesizer used to play it at the device's pace: blocks of
// 512 frames, straight from the synthesizer, until the player was done, and
// on while its notes still rang (at most two seconds).
QList<qint16> OudeVertolking(const QByteArray& midi)
{
    fluid_settings_t* instellingen = new_fluid_settings();
    fluid_settings_setnum(instellingen, "synth.sample-rate", 22050);
    fluid_settings_setint(instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(instellingen, "synth.chorus.active", 0);
    fluid_settings_setint(instellingen, "synth.polyphony", 48);
    fluid_settings_setint(instellingen, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(instellingen, "synth.cpu-cores", 1);
    fluid_settings_setnum(instellingen, "synth.gain", 1.3);
    fluid_settings_setstr(instellingen, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(instellingen);
    fluid_synth_sfload(synth, QFile::encodeName(Audio::Soundfont()).constData(), 1);
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
    fluid_player_t* speler = new_fluid_player(synth);
    fluid_player_add(speler, midi.constData());
    fluid_player_play(speler);
    QList<qint16> samples;
    std::vector<float> blok(512 * 2);
    int naklank = 0;
    for (;;) {
        const bool speelt = fluid_player_get_status(speler) == FLUID_PLAYER_PLAYING;
        fluid_synth_write_float(synth, 512, blok.data(), 0, 2, blok.data(), 1, 2);
        float piek = 0;
        for (float waarde : blok) {
            piek = std::max(piek, std::fabs(waarde));
            samples << static_cast<qint16>(std::lrint(std::clamp(waarde, -1.0f, 1.0f) * 32767.0f));
        }
        if (!speelt && (piek * 32768 < 0.5f || ++naklank > 2 * 22050 / 512))
            break;
    }
    delete_fluid_player(speler);
    delete_fluid_synth(synth);
    delete_fluid_settings(instellingen);
    return samples;
}

// The same tune as the music renders it now, ahead of the device.
QList<qint16> NieuweVertolking(const QByteArray& midi)
{
    auto vertolking = Vertolking::Open(midi, QFile::encodeName(Audio::Soundfont()), 22050);
    if (!vertolking)
        return {};
    QList<qint16> samples;
    while (!vertolking->Klaar()) {
        const std::vector<int16_t> stuk = vertolking->Speel(22016);
        if (stuk.empty())
            break;
        samples.append(QList<qint16>(stuk.begin(), stuk.end()));
    }
    const std::vector<int16_t> naklank = vertolking->Naklank();
    samples.append(QList<qint16>(naklank.begin(), naklank.end()));
    return samples;
}

// A tune of one short note and then `seconden` of rest: too long to be held
// whole beyond MaxBewaardeSeconden, and quick to render all the same.
QByteArray LangeMidi(int seconden)
{
    // At 120 beats a minute and 480 ticks a beat, 960 ticks a second.
    quint32 rust = static_cast<quint32>(seconden) * 960;
    QByteArray lengte;
    lengte.prepend(static_cast<char>(rust & 0x7f));
    while (rust >>= 7)
        lengte.prepend(static_cast<char>(0x80 | (rust & 0x7f)));
    const QByteArray spoor = QByteArray::fromHex("00ff510307a120" "00c000" "00903c64" "8170803c40") + lengte
                             + QByteArray::fromHex("ff2f00");
    QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e0" "4d54726b");
    for (int schuif : {24, 16, 8, 0})
        midi += static_cast<char>((spoor.size() >> schuif) & 0xff);
    return midi + spoor;
}

// From the first sample with sound to the last, in frames.
qsizetype KlinkendeFrames(const QList<qint16>& samples, qsizetype vanaf = 0)
{
    qsizetype eerste = -1;
    qsizetype laatste = -1;
    for (qsizetype i = vanaf; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            if (eerste < 0)
                eerste = i;
            laatste = i;
        }
    }
    return eerste < 0 ? 0 : (laatste - eerste) / 2 + 1;
}

qint64 Voorsprong() { return ::Voorsprong(Schijfbestand()); }

} // namespace

class TestAudio : public QObject
{
    Q_OBJECT
private slots:
    // The device opens, and leaves SIGTERM and SIGINT to the game: SDL takes
    // over whichever nobody holds yet. QTest holds them for its crash
    // report, so they are let go while the device opens.
    void initTestCase()
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Schijfbestand()));
        const int signalen[] = {SIGTERM, SIGINT};
        struct sigaction vanQTest[2] = {};
        struct sigaction naOpenen[2] = {};
        for (int i = 0; i < 2; ++i) {
            sigaction(signalen[i], nullptr, &vanQTest[i]);
            std::signal(signalen[i], SIG_DFL);
        }
        const bool open = Audio::Beschikbaar();
        for (int i = 0; i < 2; ++i) {
            sigaction(signalen[i], nullptr, &naOpenen[i]);
            sigaction(signalen[i], &vanQTest[i], nullptr);
        }
        QVERIFY(open);
        QCOMPARE(Audio::Samplefrequentie(), 22050);
        for (const struct sigaction& actie : naOpenen)
            QVERIFY(actie.sa_handler == SIG_DFL);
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
        QVERIFY(Bevat(samples, voor, AlsGespeeld(verwacht.mid(0, 400)), Afronding));
    }

    // A right answer's sound has run to its end before the mark shows, and
    // the points change only after the mark. The file trails the device by
    // the block being mixed and the two in the disk driver's write buffer.
    void goedGeluidKlinktVoorMerkEnPunten()
    {
        constexpr qsizetype Naloop = 3 * 512;
        QTRY_VERIFY(Stil());
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.cmdStarten_Click();
        scherm.txtAntwoord->setText(QStringLiteral("appel"));
        const qsizetype voor = Geschreven().size();
        QList<qint16> bijMerk;
        QString puntenBijMerk;
        BijTonen merk(scherm.imgControle, [&] {
            bijMerk = Geschreven();
            puntenBijMerk = scherm.lblScore->text();
        });
        scherm.cmdControleer_Click();
        QVERIFY2(!bijMerk.isEmpty(), "the mark never showed");
        QVERIFY(Bevat(bijMerk, voor, AlsGespeeld(goed.first(goed.size() - Naloop)), Afronding));
        QCOMPARE(puntenBijMerk, QStringLiteral("0"));
        QCOMPARE(scherm.lblScore->text(), QStringLiteral("1"));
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
        QVERIFY(Bevat(bijBericht, voor, AlsGespeeld(knal.mid(3000, 400)), Afronding));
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
        // The device writes what it was given a block or so later; then no
        // fourth run may follow.
        QTRY_COMPARE_WITH_TIMEOUT(Uitbarstingen(Geschreven(), voor), 3, 5000);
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
        // The tune is rendered ahead on its own thread first: on a busy
        // machine the sound may take a moment, but it must come.
        const qsizetype voor = Geschreven().size();
        QTRY_VERIFY_WITH_TIMEOUT(!StilVanaf(Geschreven(), voor), 10000);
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
        // The tune that plays is ticked, and stays when no other is clicked.
        QTest::newRow("zonder keuze") << true << -1 << "cooleys.mid";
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

    // Opened, the panel ticks the tune the music plays: the starting tune at
    // first, the chosen one after "O.K.", also while the music is off.
    void keuzepaneelVinktHetDeuntjeDatSpeelt()
    {
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.show();
        auto aangevinkt = [&scherm] {
            QList<int> vinkjes;
            for (int i = 0; i < scherm.optMuziek.size(); ++i)
                if (scherm.optMuziek[i]->isChecked())
                    vinkjes.append(i);
            return vinkjes;
        };
        QTest::mouseClick(scherm.imgMuziek2, Qt::LeftButton);
        QCOMPARE(aangevinkt(), QList<int>{7});
        QTest::mouseClick(scherm.optMuziek[6], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(scherm.cmdMuziekKeuze, Qt::LeftButton);
        QTest::mouseClick(scherm.imgMuziek, Qt::LeftButton);
        QCOMPARE(frmMuziek::Laad().MediaPlayer1.Speelstatus(), MediaSpeler::Gestopt);
        QTest::mouseClick(scherm.imgMuziek2, Qt::LeftButton);
        QCOMPARE(aangevinkt(), QList<int>{6});
        QTest::mouseClick(scherm.cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(frmMuziek::Laad().MediaPlayer1.Bestandsnaam().endsWith(QStringLiteral("/singingrain.mid")));
    }

    void optiesDragenHunNummer()
    {
        frmValtekst& scherm = frmValtekst::Laad();
        const QStringList opschriften{"even dansen ?", "Iers deuntje 1", "kleine symfonie", "Iers deuntje 2",
                                      "piano-muziek",  "Iers deuntje 3", "regendansje",     "begindeuntje"};
        const QStringList tags{"5", "1", "2", "7", "4", "3", "6", "8"};
        QCOMPARE(scherm.optMuziek.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(scherm.optMuziek[i]->text(), opschriften[i]);
            QVERIFY(!scherm.optMuziek[i]->isChecked());
            scherm.optMuziek_Click(i);
            QCOMPARE(frmMuziek::Laad().txtMuziek->text(), tags[i]);
        }
    }

    // One of the game's own tunes is heard beside the effects, peaking
    // between -14 and -8 dBFS; the loudest effect, mixed over music that
    // peaks at -8 dBFS, stays under full scale, and over the tune it never
    // reaches it.
    void muziekKlinktDuidelijkEnEffectKniptNietErover()
    {
        for (const char* naam : {"cooleys.mid", "explosie.wav"})
            QVERIFY(QFile::copy(QStringLiteral(VALTEKST_BRONMAP "/Geluid/") + QLatin1String(naam),
                                map->filePath(QStringLiteral("Geluid/")) + QLatin1String(naam)));
        const QByteArray knal = LaadGeluid(QStringLiteral("explosie.wav"));
        QVERIFY(!knal.isEmpty());
        QTRY_VERIFY(Stil());

        qsizetype voor = Geschreven().size();
        Audio::SpeelGeluidsbeeld(knal);
        const int effectPiek = Piek(Geschreven(), voor);
        QVERIFY2(effectPiek + 32767 * std::pow(10.0, -8 / 20.0) < 32767,
                 qPrintable(QStringLiteral("effect peaks at %1").arg(effectPiek)));

        QTRY_VERIFY(Stil());
        MediaSpeler speler;
        speler.ZetAantalKeer(1);
        voor = Geschreven().size();
        speler.ZetBestandsnaam(map->filePath(QStringLiteral("Geluid/cooleys.mid")));
        // Its first three seconds hold the tune's opening chords.
        QTRY_VERIFY_WITH_TIMEOUT(Geschreven().size() >= voor + 3 * 22050 * 2, 20000);
        const double muziek = Dbfs(Piek(Geschreven(), voor));
        QVERIFY2(muziek >= -14 && muziek <= -8, qPrintable(QStringLiteral("tune peaks at %1 dBFS").arg(muziek)));

        voor = Geschreven().size();
        Audio::SpeelGeluidsbeeld(knal);
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Speelt);
        QVERIFY(Piek(Geschreven(), voor) < 32767);
        speler.Stop();
        QTRY_VERIFY(Stil());
    }

    // Rendered ahead, each of the game's tunes is what the synthesizer played
    // at the device's pace: as long to within a block, as loud to within a
    // decibel, and still peaking between -14 and -8 dBFS.
    void deuntjeKlinktAlsVoorheen_data()
    {
        QTest::addColumn<QString>("naam");
        for (const char* naam : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid", "duits.mid",
                                 "singingrain.mid", "pipeswed.mid", "cooleys.mid"})
            QTest::newRow(naam) << QString::fromLatin1(naam);
    }
    void deuntjeKlinktAlsVoorheen()
    {
        QFETCH(QString, naam);
        const QByteArray midi = QFile::encodeName(QStringLiteral(VALTEKST_BRONMAP "/Geluid/") + naam);
        const QList<qint16> oud = OudeVertolking(midi);
        const QList<qint16> nieuw = NieuweVertolking(midi);
        const qsizetype verschil = KlinkendeFrames(nieuw) - KlinkendeFrames(oud);
        QVERIFY2(std::abs(verschil) <= 512, qPrintable(QStringLiteral("%1 frames longer").arg(verschil)));
        const double piekOud = Dbfs(Piek(oud, 0));
        const double piekNieuw = Dbfs(Piek(nieuw, 0));
        QVERIFY2(std::abs(piekNieuw - piekOud) <= 1.0, qPrintable(QStringLiteral("%1 against %2 dBFS").arg(piekNieuw).arg(piekOud)));
        QVERIFY2(piekNieuw >= -14 && piekNieuw <= -8, qPrintable(QStringLiteral("peaks at %1 dBFS").arg(piekNieuw)));
    }

    // What reaches the device is the rendering itself, played once as asked
    // and then over, as long and as loud as the old way played it.
    void gespeeldeMuziekIsDeVertolking()
    {
        const QString pad = map->filePath(QStringLiteral("kort.mid"));
        QVERIFY(SchrijfBestand(pad, KorteMidi()));
        const QList<qint16> oud = OudeVertolking(QFile::encodeName(pad));
        QTRY_VERIFY(Stil());
        MediaSpeler speler;
        speler.ZetAantalKeer(1);
        const qsizetype voor = Geschreven().size();
        speler.ZetBestandsnaam(pad);
        QTRY_COMPARE_WITH_TIMEOUT(speler.Speelstatus(), MediaSpeler::Gestopt, 5000);
        QTRY_VERIFY(Geschreven().size() > voor + 22050 && Stil());
        const QList<qint16> samples = Geschreven();
        QVERIFY(std::abs(KlinkendeFrames(samples, voor) - KlinkendeFrames(oud)) <= 512);
        QVERIFY(std::abs(Dbfs(Piek(samples, voor)) - Dbfs(Piek(oud, 0))) <= 1.0);
        // Sample for sample it is the rendering, which differs from the old
        // way only in where, within a block, each note starts.
        const QList<qint16> nieuw = NieuweVertolking(QFile::encodeName(pad));
        const qsizetype begin = EersteKlank(nieuw, 0);
        QVERIFY(Bevat(samples, voor, nieuw.mid(begin + 2000, 2000), Afronding));
    }

    // A file that calls itself MIDI but holds no playable tune is passed
    // over: nothing sounds, the player says it stopped, and the next tune
    // plays.
    void onspeelbareMidiWordtOvergeslagen_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("not MIDI at all") << QByteArray("dit is geen muziek");
        QTest::newRow("the header alone") << KorteMidi().left(14);
        QTest::newRow("header, then rubbish") << KorteMidi().left(14) + QByteArray(64, '\xff');
    }
    void onspeelbareMidiWordtOvergeslagen()
    {
        QFETCH(QByteArray, inhoud);
        const QString slecht = map->filePath(QStringLiteral("slecht.mid"));
        const QString goed = map->filePath(QStringLiteral("goed.mid"));
        QVERIFY(SchrijfBestand(slecht, inhoud));
        QVERIFY(SchrijfBestand(goed, KorteMidi()));
        QTRY_VERIFY(Stil());
        MediaSpeler speler;
        speler.ZetAantalKeer(1);
        qsizetype voor = Geschreven().size();
        speler.ZetBestandsnaam(slecht);
        QTRY_COMPARE_WITH_TIMEOUT(speler.Speelstatus(), MediaSpeler::Gestopt, 5000);
        QTest::qWait(200);
        QVERIFY(StilVanaf(Geschreven(), voor));
        voor = Geschreven().size();
        speler.ZetBestandsnaam(goed);
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Speelt);
        QTRY_VERIFY_WITH_TIMEOUT(!StilVanaf(Geschreven(), voor), 5000);
    }

    // Stopped, the music is silent from the very next block the device
    // takes, and says so; started again, it plays from its beginning. Alike
    // for a tune held whole and for one rendered as it plays.
    void stopZwijgtVanafHetVolgendeBlok_data()
    {
        QTest::addColumn<QByteArray>("midi");
        QFile cooleys(QStringLiteral(VALTEKST_BRONMAP "/Geluid/cooleys.mid"));
        QVERIFY(cooleys.open(QIODevice::ReadOnly));
        QTest::newRow("held whole") << cooleys.readAll();
        QTest::newRow("too long to hold") << LangeMidi(Audio::MaxBewaardeSeconden + 60);
    }
    void stopZwijgtVanafHetVolgendeBlok()
    {
        QFETCH(QByteArray, midi);
        const QString pad = map->filePath(QStringLiteral("Geluid/deuntje.mid"));
        QVERIFY(SchrijfBestand(pad, midi));
        QTRY_VERIFY(Stil());
        MediaSpeler speler;
        qsizetype voor = Geschreven().size();
        speler.ZetBestandsnaam(pad);
        QTRY_VERIFY_WITH_TIMEOUT(!StilVanaf(Geschreven(), voor), 5000);
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Speelt);
        speler.Stop();
        const qint64 gestopt = Audio::GemengdeFrames();
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Gestopt);
        const qint64 voorsprong = Voorsprong();
        QVERIFY(voorsprong >= 0);
        const qsizetype stil = (gestopt + voorsprong) * 2;
        QTRY_VERIFY(Geschreven().size() > stil + 4410);
        const qsizetype klank = EersteKlank(Geschreven(), stil);
        QVERIFY2(klank < 0, qPrintable(QStringLiteral("sound %1 samples after the stop").arg(klank - stil)));
        // And the music played up to the stop.
        QVERIFY(EersteKlank(Geschreven(), std::max<qsizetype>(stil - 22050, 0)) >= 0);
        voor = Geschreven().size();
        speler.Speel();
        QCOMPARE(speler.Speelstatus(), MediaSpeler::Speelt);
        QTRY_VERIFY_WITH_TIMEOUT(!StilVanaf(Geschreven(), voor), 5000);
        speler.Stop();
    }

    // An effect goes into the next block the device takes: counted in
    // samples, so the machine's load cannot blur it. With the block the
    // sound card holds, it is heard within 30 ms of the call.
    void effectKlinktInHetVolgendeBlok()
    {
        const QByteArray beeld = WavBeeld(goed);
        QList<qint64> vertragingen;
        // Read once, before the loop: reading the output takes time, and no
        // block may go by between the count and the call.
        const qint64 voorsprong = std::max<qint64>(Voorsprong(), 0);
        for (int keer = 0; keer < 5; ++keer) {
            QTRY_VERIFY(Stil());
            const qint64 gevraagd = Audio::GemengdeFrames() + voorsprong;
            Audio::SpeelGeluidsbeeld(beeld);
            QTRY_VERIFY(Geschreven().size() > (gevraagd + 2 * Audio::Blokgrootte + goed.size()) * 2);
            const qsizetype eerste = EersteKlank(Geschreven(), gevraagd * 2);
            QVERIFY(eerste >= 0);
            // The sound's own first sample is its silent zero crossing.
            const qint64 vertraging = eerste / 2 - 1 - gevraagd;
            // The next block, or the one after when a block went out while
            // the image was being read.
            QVERIFY2(vertraging >= 0 && vertraging <= 2 * Audio::Blokgrootte, qPrintable(QString::number(vertraging)));
            vertragingen << vertraging;
        }
        std::sort(vertragingen.begin(), vertragingen.end());
        const double ms = (vertragingen[2] + Audio::Blokgrootte) * 1000.0 / Audio::Samplefrequentie();
        QVERIFY2(ms <= 30, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

    // The music is played with the soundfont the tunes were balanced with,
    // even when the system's default-GM link points at another one; the link
    // stands in only when ours is gone, and with neither the choice is empty,
    // which leaves the music silent.
    void soundfontEigenVoorDatVanHetSysteem_data()
    {
        QTest::addColumn<QString>("eigen");   // "bestand", "map" or "weg"
        QTest::addColumn<QString>("systeem"); // "link", "losse link" or "weg"
        QTest::addColumn<QString>("gekozen"); // "eigen", "systeem" or ""
        QTest::newRow("beide er") << "bestand" << "link" << "eigen";
        QTest::newRow("eigen weg, link er") << "weg" << "link" << "systeem";
        QTest::newRow("eigen is een map, link er") << "map" << "link" << "systeem";
        QTest::newRow("eigen er, link wijst nergens heen") << "bestand" << "losse link" << "eigen";
        QTest::newRow("eigen weg, link wijst nergens heen") << "weg" << "losse link" << "";
        QTest::newRow("beide weg") << "weg" << "weg" << "";
    }
    void soundfontEigenVoorDatVanHetSysteem()
    {
        QFETCH(QString, eigen);
        QFETCH(QString, systeem);
        QFETCH(QString, gekozen);
        QTemporaryDir sf2;
        const QString eigenPad = sf2.filePath(QStringLiteral("TimGM6mb.sf2"));
        const QString groot = sf2.filePath(QStringLiteral("FluidR3_GM.sf2"));
        const QString linkPad = sf2.filePath(QStringLiteral("default-GM.sf2"));
        if (eigen == QStringLiteral("bestand"))
            QVERIFY(SchrijfBestand(eigenPad, "sfbk"));
        else if (eigen == QStringLiteral("map"))
            QVERIFY(QDir().mkpath(eigenPad));
        if (systeem != QStringLiteral("weg"))
            QVERIFY(QFile::link(groot, linkPad));
        if (systeem == QStringLiteral("link"))
            QVERIFY(SchrijfBestand(groot, "sfbk"));
        const QString verwacht = gekozen == QStringLiteral("eigen")     ? eigenPad
                                 : gekozen == QStringLiteral("systeem") ? linkPad
                                                                        : QString();
        QCOMPARE(Audio::KiesSoundfont({eigenPad, linkPad}), verwacht);
    }

    // Dictation. The Dutch voice says "olifant" as some second of sound that
    // reaches the device while the call has long returned.
    void dicteeZegtHetWoordEchtHardop()
    {
        QTRY_VERIFY(Stil());
        EigenStem stem;
        QVERIFY(stem.Beletsel().isEmpty());
        const qsizetype voor = Geschreven().size();
        stem.Spreek(QStringLiteral("olifant"));
        // The device plays in real time: had the call waited for the word to
        // be said, all of it would be written already.
        const qsizetype bijTerugkeer = Geschreven().size();
        QTRY_VERIFY(!StilVanaf(Geschreven(), voor));
        QTRY_VERIFY_WITH_TIMEOUT(Stil(), 5000);
        const QList<qint16> samples = Geschreven().mid(voor);
        QVERIFY2(bijTerugkeer - voor < samples.size() / 2,
                 qPrintable(QStringLiteral("%1 van %2").arg(bijTerugkeer - voor).arg(samples.size())));
        // 10 ms windows with sound in them, both channels together.
        int klinkend = 0;
        for (qsizetype begin = 0; begin + 441 <= samples.size(); begin += 441) {
            int piek = 0;
            for (qsizetype i = begin; i < begin + 441; ++i)
                piek = std::max(piek, std::abs(static_cast<int>(samples[i])));
            klinkend += piek > 300;
        }
        QVERIFY2(klinkend >= 40 && klinkend <= 150, qPrintable(QString::number(klinkend)));
        QCOMPARE(Uitbarstingen(samples, 0), 1);
    }

    // A teacher's recording is said instead of the voice, sample for sample;
    // one that is broken, empty or too big is as good as none.
    void opnameVanDeLeraarGaatVoor_data()
    {
        QTest::addColumn<QByteArray>("opname");
        QTest::addColumn<bool>("gebruikt");
        const QList<qint16> toon = Sinus(22050 / 4, 660, 9000);
        QTest::newRow("a recording") << WavBeeld(toon) << true;
        QTest::newRow("not a WAV") << QByteArray("olifant olifant olifant") << false;
        QTest::newRow("no samples") << WavBeeld({}) << false;
        QTest::newRow("cut off") << WavBeeld(toon).left(200) << false;
        QTest::newRow("far too big") << WavBeeld(QList<qint16>(MaxOpname / 2 + 10, 1000)) << false;
    }
    void opnameVanDeLeraarGaatVoor()
    {
        QFETCH(QByteArray, opname);
        QFETCH(bool, gebruikt);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/woorden/knieën.wav")), opname));
        QTRY_VERIFY(Stil());
        EigenStem stem;
        const qsizetype voor = Geschreven().size();
        stem.Spreek(QStringLiteral("knieën"));
        // Something is said either way: the recording, or else the voice.
        QTRY_VERIFY(!StilVanaf(Geschreven(), voor));
        QTRY_VERIFY_WITH_TIMEOUT(Stil(), 5000);
        const QList<qint16> samples = Geschreven();
        const QList<qint16> toon = Sinus(22050 / 4, 660, 9000);
        QList<qint16> stereo;
        for (qint16 s : toon.mid(1000, 400))
            stereo << s << s;
        QCOMPARE(Bevat(samples, voor, stereo, Afronding), gebruikt);
    }

    // Names that could reach outside the recordings' folder name no file.
    void alleenWoordenNoemenEenOpname_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<bool>("kan");
        QTest::newRow("plain") << "olifant" << true;
        QTest::newRow("trema") << "knieën" << true;
        QTest::newRow("hyphen") << "zee-egel" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("up a folder") << "../woord7" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("hidden") << ".olifant" << false;
        QTest::newRow("101 letters") << QString(101, QLatin1Char('a')) << false;
    }
    void alleenWoordenNoemenEenOpname()
    {
        QFETCH(QString, woord);
        QFETCH(bool, kan);
        QCOMPARE(KanOpnameNoemen(woord), kan);
    }

    // What the voice cannot say well is said as well as it can, or not at
    // all, and quickly; without its data there is no voice and the switch
    // says why.
    void moeilijkeWoordenEnGeenStem()
    {
        const QStringList woorden = {QString(), QString(100, QLatin1Char('x')),
                                     QStringLiteral("\u6F22\u5B57\u2603\U0001F418"),
                                     QStringLiteral("<speak>&amp;</speak>")};
        for (const QString& woord : woorden) {
            QElapsedTimer klok;
            klok.start();
            const QByteArray beeld = SynthetischeStem(woord);
            QVERIFY2(klok.elapsed() < 2000, qPrintable(woord));
            QVERIFY(beeld.isEmpty() || beeld.startsWith("RIFF"));
        }
        QTemporaryDir leeg;
        QVERIFY(SynthetischeStem(QStringLiteral("olifant"), leeg.path()).isEmpty());
        EigenStem zonderStem(leeg.path());
        QVERIFY(zonderStem.Beletsel().contains(QStringLiteral("stem")));
        // The system's voice is there again afterwards.
        QVERIFY(!SynthetischeStem(QStringLiteral("olifant")).isEmpty());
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
