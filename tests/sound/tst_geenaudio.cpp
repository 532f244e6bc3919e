// A machine without any sound: the game runs silent and nothing waits.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "sound/Audio.h"
#include "sound/Muziek.h"
#include "sound/Spraak.h"
#include "sound/frmMuziek.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestGeenAudio : public QObject
{
    Q_OBJECT
private slots:
    void zonderApparaatLooptHetSpelStil()
    {
        SpeelMap map;
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        // Ten seconds of sound: were it waited for, the test would time out.
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Geluid/goed.wav")),
                               WavBeeld(Sinus(22050 * 10, 440, 8000))));
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Geluid/cooleys.mid")), KorteMidi()));
        GescripteBerichten berichten;

        // The whole test rests on this: the run must have no sound device, so every later step
        // takes the silent path.
        QVERIFY(!Audio::Beschikbaar());
        // The dictation cannot speak, and its switch says so.
        EigenStem stem;
        // Beletsel gives the reason the dictation voice cannot speak; near the end it must also be
        // the tooltip on the disabled dictation checkbox.
        QVERIFY(stem.Beletsel().contains(QStringLiteral("geluidskaart")));
        // Speaking and switching the music must both return without sound, leaving the music
        // player Gestopt.
        stem.Spreek(QStringLiteral("olifant"));
        frmMuziek& host = frmMuziek::Laad();
        WisselMuziek();
        QCOMPARE(host.MediaPlayer1.Speelstatus(), MediaSpeler::Gestopt);

        frmValtekst scherm;
        // A sound is loaded and sound is switched on, so checking a right answer would try to play
        // the ten-second tone.
        QVERIFY(!scherm.GeluidGoed.isEmpty());
        QVERIFY(scherm.chkGeluid->isChecked());
        scherm.cmdStarten_Click();
        scherm.txtAntwoord->setText(QStringLiteral("appel"));
        QElapsedTimer klok;
        klok.start();
        scherm.cmdControleer_Click();
        // Under 5000 ms, half the tone's length, shows the check did not wait for the sound to
        // end.
        QVERIFY2(klok.elapsed() < 5000, "a silent machine waited for the sound");
        // Exactly one message is shown, the praise for typing "appel", the one word in woord7.dat.
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.first().titel, QStringLiteral("PRIMA ZO !"));
        scherm.imgInstellen_Click();
        QVERIFY(!scherm.chkDictee->isEnabled());
        QCOMPARE(scherm.chkDictee->toolTip(), stem.Beletsel());
        delete &host;
    }
};

QTEST_MAIN(TestGeenAudio)
#include "tst_geenaudio.moc"
