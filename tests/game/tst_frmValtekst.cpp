/*
 * Drives the falling-word screen frmValtekst through Qt Test, clicking and typing into its widgets
 * as a child would and checking what it shows, says, writes and reports. init builds a fresh
 * SpeelMap folder holding a one-word list and a three-frame explosion animation, installs a
 * LuisterendeSpreker through ZetSpreker and a GescripteBerichten, then opens the screen; cleanup
 * tears these down in reverse order and clears the shared Bezig flag. Most tests call the word
 * timer and frame timer slots directly instead of waiting, so each fall and each explosion
 * advances exactly one step per call. The helpers Gereed, Vallend, Wachtend and Exploderend each
 * describe one state of an exercise through the visibility and enabled state of the same widgets.
 */
#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "LuisterendeSpreker.h"
#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "game/AnimGif.h"
#include "game/frmFoutjes.h"
#include "game/frmValtekst.h"
#include "sound/Spraak.h"
#include "woorden/Weekwoorden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The exact right-answer message for the word appel, with CR LF line breaks; it is compared whole,
// so any change in wording, spacing or line ends fails every test that uses it.
const QString Goedtekst = QStringLiteral(
    "Je hebt het woord juist ingetikt.\r\n\r\nHet woord was ' appel '.\r\n\r\n"
    "Probeer de volgende oefening eens.");
// The message for a wrong answer; the same text is expected when the word reaches the ground
// unjudged, so both cases share one constant.
const QString Fouttekst = QStringLiteral(
    "Helaas ! Niet op tijd opgelost ! !\r\n\r\nHet woord was ' appel '.\r\n\r\n"
    "Dat moet je toch beter kunnen.\r\n\r\nProbeer de volgende oefening eens.");

// Left edges of the word label for Kolom 1 to 9, in the layout units that Pixels turns into
// pixels; Kolom is one-based, so Kolom 3 puts the word's left at 5760.
const QList<int> Kolommen = {3120, 4440, 5760, 7080, 8400, 7800, 6480, 5160, 3840};

// Relative to the test folder; the screen's txtAnimGif shows the same path with a backslash, and
// the unusable-animation tests overwrite or remove this file.
const QString Explosiebestand = QStringLiteral("Beeld/explosie4.gif");


// A screen of 40 x 70 in red, then a green and a blue patch at their offsets.
const QList<GifPlaatje> Explosieplaatjes = {
    {5, 0, 0, 40, 70, 0}, {7, 4, 10, 20, 30, 1}, {9, 10, 20, 12, 12, 2}};

} // namespace

// Each private slot runs between init and cleanup, so every test starts from a new folder, a new
// speaker, a new message list and a new screen.
class TestFrmValtekst : public QObject
{
    Q_OBJECT
private slots:
    // The speaker and the message list exist before the screen is built, so anything the screen
    // says or reports from its first moment reaches them.
    void init()
    {
        // The screen reads its Data and Beeld files from this folder, as the tests that rewrite or
        // remove them show; emplace replaces any folder left from a previous test.
        map.emplace();
        // A list with a single word, so every draw at level 1 gives appel and the expected
        // messages can name it.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        // A 40 by 70 animation with three images at the delays and offsets of Explosieplaatjes;
        // the explosion tests check each image against these values.
        QVERIFY(SchrijfBestand(map->filePath(Explosiebestand), AnimGifBestand(40, 70, Explosieplaatjes)));
        berichten = std::make_unique<GescripteBerichten>();
        spreker = std::make_unique<LuisterendeSpreker>();
        ZetSpreker(spreker.get());
        scherm = std::make_unique<frmValtekst>();
        scherm->show();
    }
    // Order matters: the mistakes window and the screen go before the speaker they may use, and
    // ZetSpreker(nullptr) runs before the speaker object is destroyed.
    void cleanup()
    {
        // Geladen gives the mistakes window a finished series may have opened, or null; deleting
        // null does nothing.
        delete frmFoutjes::Geladen();
        scherm.reset();
        ZetSpreker(nullptr);
        spreker.reset();
        berichten.reset();
        map.reset();
        // Bezig is global and not owned by the screen, so it is cleared here to keep one test's
        // falling word from leaking into the next.
        Bezig = false;
    }

    // Checks the first display: only the start button and the fixed icons and lines show, and no
    // message is reported.
    void eersteWeergaveToontAlleenDeStartknop()
    {
        QCOMPARE(scherm->windowTitle(), QStringLiteral("  VALTEKST"));
        // The window has no close button in its title bar; it is closed through imgSluiten, whose
        // tooltip and accessible name are checked below.
        QCOMPARE(scherm->windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowFlags());
        for (QWidget* w : Zichtbaar())
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(scherm->cmdStarten->isEnabled());
        for (QWidget* w : QList<QWidget*>{scherm->txtAntwoord, scherm->cmdControleer,
                           scherm->cmdVolgende, scherm->imgControle, scherm->lbl1, scherm->lbl2,
                           scherm->lblScore, scherm->lblMaxScore, scherm->lblWoord,
                           scherm->fraInstellen1, scherm->fraInstellen2, scherm->fraInstellen3,
                           scherm->fraInstellen4, scherm->fraInstellen7, scherm->fraInstellen8,
                           scherm->txtNiveau, scherm->txtAnimGif})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(scherm->txtNiveau->text(), QStringLiteral("1"));
        // The animation path is shown with a backslash even though the file was written with a
        // slash.
        QCOMPARE(scherm->txtAnimGif->text(), QStringLiteral("Beeld\\explosie4.gif"));
        QCOMPARE(scherm->imgSluiten->toolTip(), QStringLiteral("AFSLUITEN"));
        QCOMPARE(scherm->imgSluiten->accessibleName(), QStringLiteral("AFSLUITEN"));
        // Object names equal the member names; KiesInstellingen and the pause tests find widgets
        // by these names, so a renamed object would make them click on nothing.
        QVERIFY(scherm->findChild<QWidget*>(QStringLiteral("cmdControleer")) == scherm->cmdControleer);
        QVERIFY(berichten->berichten.isEmpty());
    }

    // Boxes, buttons and frames lie above the labels and pictures, and the
    // skyline lies beneath them all.
    void lagenLiggenInDeJuisteVolgorde()
    {
        // In Qt, a later child in its parent's child list is stacked above an earlier one, so a
        // smaller index means lower in the stack.
        const QObjectList kinderen = scherm->veld->children();
        auto laag = [&](QWidget* w) { return kinderen.indexOf(w); };
        QVERIFY(laag(scherm->img1) < laag(scherm->shp1));
        QVERIFY(laag(scherm->shp1) < laag(scherm->imgInfo));
        QVERIFY(laag(scherm->lblWoord) < laag(scherm->imgAnimGif[0]));
        QVERIFY(laag(scherm->imgAnimGif[0]) < laag(scherm->fraInstellen1));
        QVERIFY(laag(scherm->cmdStarten) < laag(scherm->txtAntwoord));
        QVERIFY(laag(scherm->cmdControleer) < laag(scherm->fraInstellen3));
    }

    // Plays one whole series of ten: right, wrong with an empty box, too late, then seven right,
    // ending in the reset.
    void eenHeleReeksVanTien()
    {
        // Starting begins exercise 1, so the count of exercises begun shown in lblMaxScore becomes
        // 1.
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QVERIFY(Vallend());
        QCOMPARE(scherm->lblMaxScore->text(), QStringLiteral("1"));
        // During a series lbl1 takes the place of lblVraag1; the reset at the end swaps them back.
        QVERIFY(scherm->lbl1->isVisible() && !scherm->lblVraag1->isVisible());

        // 1: right.
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("PRIMA ZO !"));
        QCOMPARE(berichten->berichten.last().tekst, Goedtekst);
        QCOMPARE(berichten->berichten.last().pictogram, Pictogram::Informatie);
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("1"));
        // After judging, the screen waits for Volgende with the answer box shown but disabled.
        QVERIFY(Wachtend());
        QCOMPARE(scherm->imgControle->accessibleName(), QStringLiteral("goed"));
        QVERIFY(scherm->lblWoord->isVisible());

        // 2: wrong, with an empty box.
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        QVERIFY(Vallend());
        QVERIFY(scherm->txtAntwoord->text().isEmpty());
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("OEPS !"));
        QCOMPARE(berichten->berichten.last().tekst, Fouttekst);
        QCOMPARE(berichten->berichten.last().pictogram, Pictogram::Uitroep);
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("1"));
        QCOMPARE(scherm->imgControle->accessibleName(), QStringLiteral("fout"));
        QVERIFY(Wachtend());

        // 3: too late, with a right answer typed but never judged.
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
        // The word starts at top -510 and moves 30 per tick, so after 221 ticks it stands at -510
        // + 221 × 30 = 6120 and is still falling.
        for (int tik = 1; tik <= 221; ++tik)
            scherm->tmrWoord_Timer();
        QCOMPARE(Top(scherm->lblWoord), 6120);
        QVERIFY(Vallend());
        QCOMPARE(berichten->berichten.size(), 2);
        // The 222nd tick ends the fall but reports nothing; the too-late message waits for the
        // explosion to finish.
        scherm->tmrWoord_Timer();
        QCOMPARE(berichten->berichten.size(), 2);
        // Only when the frame player has run out does the too-late message come, as the third
        // message.
        Explodeer();
        QCOMPARE(berichten->berichten.size(), 3);
        QCOMPARE(berichten->berichten.last().tekst, Fouttekst);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("OEPS !"));
        QVERIFY(Wachtend());
        QVERIFY(!scherm->lblWoord->isVisible());
        // The typed answer stays in the box but was never judged, so the score is still 1 though
        // the answer was right.
        QCOMPARE(scherm->txtAntwoord->text(), QStringLiteral("appel"));
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("1"));

        // 4 to 10: right at every one; the tenth ends the series.
        for (int oefening = 4; oefening <= 10; ++oefening) {
            QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
            QCOMPARE(scherm->lblMaxScore->text(), QString::number(oefening));
            QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
            QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        }
        // Ten judgements and the end message make 11: exercises 1 to 10 give messages 0 to 9, so
        // index 9 is the tenth exercise's praise.
        QCOMPARE(berichten->berichten.size(), 11);
        QCOMPARE(berichten->berichten.at(9).titel, QStringLiteral("PRIMA ZO !"));
        const auto& einde = berichten->berichten.last();
        QCOMPARE(einde.titel, QStringLiteral("EINDE !"));
        QCOMPARE(einde.pictogram, Pictogram::Informatie);
        // The count is of exercises made, 10, not of points, which were 8.
        QCOMPARE(einde.tekst, QStringLiteral("Deze oefeningenreeks is ten einde.\r\n"
                                             "Je hebt 10 oefeningen gemaakt.\r\n\r\n"
                                             "Klik op 'Starten' als je nog eens wil oefenen."));
        // The reset followed the message.
        QVERIFY(Gereed());
        // The reset clears the points and both counters and hides the judgement icon.
        QCOMPARE(scherm->Punten, qint16(0));
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("0"));
        QCOMPARE(scherm->lblMaxScore->text(), QStringLiteral("0"));
        QVERIFY(scherm->lblVraag1->isVisible() && !scherm->lbl1->isVisible());
        QVERIFY(!scherm->imgControle->isVisible());
    }

    // Exact comparison: nothing trimmed, no case folded.
    void antwoordMoetPreciesKloppen_data()
    {
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<bool>("goed");
        QTest::newRow("precies") << "appel" << true;
        QTest::newRow("hoofdletter") << "Appel" << false;
        QTest::newRow("spatie erachter") << "appel " << false;
        QTest::newRow("spatie ervoor") << " appel" << false;
        QTest::newRow("leeg") << "" << false;
        QTest::newRow("te kort") << "appe" << false;
    }
    // Each row starts from init's fresh screen, so the single judgement decides both the message
    // and the points.
    void antwoordMoetPreciesKloppen()
    {
        QFETCH(QString, getikt);
        QFETCH(bool, goed);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QTest::keyClicks(scherm->txtAntwoord, getikt);
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel,
                 goed ? QStringLiteral("PRIMA ZO !") : QStringLiteral("OEPS !"));
        // At level 1 a right word is worth 1 point.
        QCOMPARE(scherm->Punten, qint16(goed ? 1 : 0));
    }

    // The word lands in a column of the table, and the explosion stands right
    // of it by the level's offset.
    void woordValtInEenKolomEnExplosieStaatErnaast_data()
    {
        QTest::addColumn<QString>("optie");
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("verschuiving");
        QTest::newRow("7 letters") << "opt7" << "woord7.dat" << 1 << 450;
        QTest::newRow("8 letters") << "opt8" << "woord8.dat" << 2 << 550;
        QTest::newRow("9 letters") << "opt9" << "woord9.dat" << 3 << 700;
        QTest::newRow("10 tot 12") << "opt10" << "woord10-12.dat" << 4 << 800;
    }
    void woordValtInEenKolomEnExplosieStaatErnaast()
    {
        QFETCH(QString, optie);
        QFETCH(QString, bestand);
        QFETCH(int, niveau);
        QFETCH(int, verschuiving);
        // The same word goes into the level's own file, so the text check holds whichever level
        // the option selects.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/") + bestand), "schoolbord\r\n"));
        // The option counts only once the panel closes, which KiesInstellingen does after the
        // click.
        KiesInstellingen({optie});
        QCOMPARE(scherm->Niveau, qint16(niveau));
        QSet<int> kolommen;
        // Sixty starts, each followed by Form_Load so Starten shows again; at least five distinct
        // columns out of nine are required, which checks the random draw without fixing a seed.
        for (int i = 0; i < 60; ++i) {
            QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
            QCOMPARE(scherm->lblWoord->text(), QStringLiteral("schoolbord"));
            QCOMPARE(Left(scherm->lblWoord), Kolommen.at(scherm->Kolom - 1));
            // Every word starts at -510 and every explosion stands at 5040, whatever the column.
            QCOMPARE(Top(scherm->lblWoord), -510);
            // The screen places in whole pixels.
            QCOMPARE(scherm->imgAnimGif[0]->x(), Pixels(Left(scherm->lblWoord) + verschuiving));
            QCOMPARE(Top(scherm->imgAnimGif[0]), 5040);
            kolommen.insert(scherm->Kolom);
            scherm->Form_Load();
        }
        QVERIFY(kolommen.size() >= 5);
        QVERIFY(berichten->berichten.isEmpty());
    }

    // What the child sees of the falling word is what the screen last handed
    // over to the display, not what a fresh rendering would show: the word
    // stands where the label is, the strip it left shows the skyline again,
    // and its picture, drawn when the exercise set the word, is never drawn
    // again while it falls.
    void hetValendeWoordStaatWaarHetLabelIs()
    {
        // Over a skyline, as in the game: a sky without navy in it.
        QImage lucht(800, 561, QImage::Format_RGB32);
        // A sky colour with no navy in it, so Woordpixels counts only pixels of the word.
        lucht.fill(QColor(0x87, 0xCE, 0xEB));
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Beeld")));
        for (const char* naam : {"Beeld/skyline1.jpg", "Beeld/skyline2.jpg"})
            QVERIFY(lucht.save(map->filePath(QLatin1String(naam))));
        // Form_Load is called after the skyline files exist, so it loads one of them into img1.
        scherm->Form_Load();
        QVERIFY(!scherm->img1->pixmap().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        // With the timer stopped, only the ticks called below move the word, and the grabs see a
        // known position.
        scherm->tmrWoord->stop();
        // The label's paint count before the fall; it must stay the same through all 120 ticks.
        const int tekeningen = scherm->lblWoord->Tekeningen();
        int vorigeTop = -1;
        for (int tik = 1; tik <= 120; ++tik) {
            scherm->tmrWoord_Timer();
            // A grab every 40 ticks: 40 × 30 = 1200 units of fall between two grabs.
            if (tik % 40 != 0)
                continue;
            const QImage scherm1 = Scherminhoud();
            const QRect woord = scherm->lblWoord->geometry();
            // More than 20 navy pixels, not an exact count, since the word's edges may be drawn in
            // other shades.
            QVERIFY2(Woordpixels(scherm1, woord) > 20, qPrintable(QStringLiteral("tick %1").arg(tik)));
            if (vorigeTop >= 0) {
                // The whole place of the word forty steps ago, above the word now.
                const QRect oud(woord.left(), vorigeTop, woord.width(), woord.top() - vorigeTop);
                QCOMPARE(Woordpixels(scherm1, oud), 0);
            }
            vorigeTop = woord.top();
        }
        // The fall moved the label without repainting it even once.
        QCOMPARE(scherm->lblWoord->Tekeningen(), tekeningen);
        QVERIFY(tekeningen > 0);

        // A new text shows as soon as it is set, the hidden word is gone.
        const QRect voor = scherm->lblWoord->geometry();
        scherm->lblWoord->setText(QStringLiteral("olifant"));
        // A short wait lets the repaint for the new text reach the display before the grab.
        QTest::qWait(1);
        QVERIFY(Woordpixels(Scherminhoud(), voor) > 20);
        scherm->lblWoord->hide();
        // Hiding the label leaves no navy where it stood.
        QCOMPARE(Woordpixels(Scherminhoud(), voor), 0);
    }

    // A dictation: the word falls as one dot per letter and is said as it
    // starts, again at F5 and at a click on the dots, as often as wanted; the
    // judging and the messages know the word.
    void dicteeLaatStippenVallenEnZegtHetWoord_data()
    {
        // regel holds the word line's raw bytes, woord the word the screen must read from them,
        // stippen the dots it must show: one per letter, joined by spaces.
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("stippen");
        const QString zeven = QStringLiteral("\u2022 \u2022 \u2022 \u2022 \u2022 \u2022 \u2022");
        QTest::newRow("7 letters") << QByteArray("olifant") << "olifant" << zeven;
        // Six dots for knieën show that the single byte for ë counts as one letter.
        QTest::newRow("with an e-trema") << QByteArray("knie\xEBn") << "knieën"
                                         << QStringLiteral("\u2022 \u2022 \u2022 \u2022 \u2022 \u2022");
        QTest::newRow("12 letters") << QByteArray("kampvuurtjes") << "kampvuurtjes"
                                    << zeven + QStringLiteral(" \u2022 \u2022 \u2022 \u2022 \u2022");
    }
    void dicteeLaatStippenVallenEnZegtHetWoord()
    {
        QFETCH(QByteArray, regel);
        QFETCH(QString, woord);
        QFETCH(QString, stippen);
        // The row's word becomes the only word of the level 1 file.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), regel + "\r\n"));
        KiesInstellingen({QStringLiteral("chkDictee")});
        // The dictation switch counts only after the panel closes, which KiesInstellingen does.
        QVERIFY(scherm->Dictee);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->text(), woord);
        // text holds the real word for judging, while Getoond is what the label draws: the dots.
        QCOMPARE(scherm->lblWoord->Getoond(), stippen);
        // The label must be wide enough for all the dots, which can be wider than the word itself.
        QVERIFY(scherm->lblWoord->width()
                >= scherm->lblWoord->fontMetrics().horizontalAdvance(stippen));
        // Said once as the word starts.
        QCOMPARE(spreker->gezegd, QStringList{woord});

        // A hundred ticks bring the word into the field, where it can be clicked.
        for (int tik = 0; tik < 100; ++tik)
            scherm->tmrWoord_Timer();
        QTest::keyClick(scherm->txtAntwoord, Qt::Key_F5);
        QTest::keyClick(scherm->txtAntwoord, Qt::Key_F5);
        // Through the window, as a child's click comes.
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        // Clicked through the window handle, so Qt finds the widget under the point as it would
        // for a real click; one start, two F5 presses and this click make four sayings.
        QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {}, scherm->lblWoord->geometry().center());
        QCOMPARE(spreker->gezegd, QStringList(4, woord));
        // Neither F5 nor the click typed anything into the box.
        QVERIFY(scherm->txtAntwoord->text().isEmpty());

        // Set directly, so no key press can trigger another saying.
        scherm->txtAntwoord->setText(woord);
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(scherm->Punten, qint16(1));
        // The message names the real word between quotes, not the dots.
        QVERIFY(berichten->berichten.last().tekst.contains(QStringLiteral("' ") + woord + QStringLiteral(" '")));
        // With no word in the air there is nothing to say again.
        QTest::keyClick(scherm->txtAntwoord, Qt::Key_F5);
        // Once judged there is no word in the air, so F5 leaves the count at four.
        QCOMPARE(spreker->gezegd.size(), 4);
    }

    // Off, as it starts: the word falls as it is, nothing is said, and F5 and
    // a click on the word do nothing.
    void zonderDicteeValtHetWoordZoalsOntworpen()
    {
        // The switch is off by default, so nothing needs to be chosen.
        QVERIFY(!scherm->chkDictee->isChecked());
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->Getoond(), QStringLiteral("appel"));
        for (int tik = 0; tik < 100; ++tik)
            scherm->tmrWoord_Timer();
        QTest::keyClick(scherm->txtAntwoord, Qt::Key_F5);
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {}, scherm->lblWoord->geometry().center());
        QVERIFY(spreker->gezegd.isEmpty());
        // The click on the word neither pauses the fall nor types into the box.
        QVERIFY(scherm->tmrWoord->isActive());
        QVERIFY(scherm->txtAntwoord->text().isEmpty());
    }

    // Where nothing can be spoken the switch is off and says why; one that
    // was on goes off.
    void zonderStemKanHetDicteeNietAan()
    {
        // First switched on while the speaker can speak.
        KiesInstellingen({QStringLiteral("chkDictee")});
        QVERIFY(scherm->Dictee);
        // beletsel gives the reason the speaker cannot speak; the second KiesInstellingen finds
        // the switch greyed, so its click changes nothing and closing the panel turns Dictee off.
        spreker->beletsel = QStringLiteral("Er is geen geluidskaart gevonden.");
        KiesInstellingen({QStringLiteral("chkDictee")});
        QVERIFY(!scherm->chkDictee->isEnabled());
        QVERIFY(!scherm->chkDictee->isChecked());
        QCOMPARE(scherm->chkDictee->toolTip(), spreker->beletsel);
        QVERIFY(!scherm->Dictee);
        // With the switch off, the next start shows the plain word and says nothing.
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->Getoond(), QStringLiteral("appel"));
        QVERIFY(spreker->gezegd.isEmpty());
    }

    // Every pausing and resuming event of the screen, with and without a word
    // in the air; pausing and resuming never touch Bezig.
    void pauzeEnHervatten_data()
    {
        // vallend says whether a word is in the air, gebeurtenis names the event, loopt whether
        // the word timer runs after it.
        QTest::addColumn<bool>("vallend");
        QTest::addColumn<QString>("gebeurtenis");
        QTest::addColumn<bool>("loopt");
        QTest::newRow("instellingen openen tijdens de val") << true << "imgInstellen" << false;
        QTest::newRow("klik op de skyline") << true << "img1" << true;
        QTest::newRow("klik op het scherm") << true << "scherm" << true;
        QTest::newRow("klik op een label doet niets") << true << "lblVraag1" << false;
        QTest::newRow("klik op de strook tussen twee iconen") << true << "shp1" << true;
        QTest::newRow("skyline zonder woord") << false << "img1" << false;
        QTest::newRow("scherm zonder woord") << false << "scherm" << false;
    }
    void pauzeEnHervatten()
    {
        QFETCH(bool, vallend);
        QFETCH(QString, gebeurtenis);
        QFETCH(bool, loopt);
        // Opening the settings panel pauses the fall: the timer stops but Bezig stays true.
        if (vallend) {
            QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
            QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
            QVERIFY(!scherm->tmrWoord->isActive());
            QVERIFY(Bezig);
            QVERIFY(scherm->fraInstellen1->isVisible() && scherm->fraInstellen4->isVisible());
            // Paused, so a resume can be seen; running again where a pause
            // is to be seen.
            if (!loopt)
                scherm->tmrWoord->start();
        }
        // Neither pausing nor resuming may move the word, so its top is compared after the event.
        const int top = Top(scherm->lblWoord);
        if (gebeurtenis == QStringLiteral("scherm")) {
            // A point on the screen's empty area; childAt returning null shows the click reaches
            // the screen itself and not a child.
            const QPoint leeg(Pixels(15000), Pixels(12000));
            QCOMPARE(scherm->childAt(leeg), nullptr);
            QTest::mouseClick(scherm.get(), Qt::LeftButton, {}, leeg);
        } else if (gebeurtenis == QStringLiteral("shp1")) {
            // Through the window, as a real click finds its widget: between
            // the key and the loudspeaker, on the yellow strip.
            const QPoint tussen(Pixels(1035), Pixels(7875));
            // The point lies inside shp1, so a real click there lands on the strip and not on a
            // neighbouring icon.
            QVERIFY(scherm->shp1->geometry().contains(tussen));
            QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {}, tussen);
        } else if (gebeurtenis == QStringLiteral("lblVraag1")) {
            // The timer is stopped again and the label, hidden during a run, shown; a click on it
            // must not restart the fall.
            scherm->tmrWoord->stop();
            scherm->lblVraag1->show();
            QTest::mouseClick(scherm->lblVraag1, Qt::LeftButton);
        } else {
            // Covers imgInstellen and img1, which are found by their object names.
            QTest::mouseClick(scherm->findChild<QWidget*>(gebeurtenis), Qt::LeftButton);
        }
        // Without a word in the air, no click starts the timer.
        QCOMPARE(scherm->tmrWoord->isActive(), loopt);
        QCOMPARE(Bezig, vallend);
        QCOMPARE(Top(scherm->lblWoord), top);
    }

    // A paused word can still be judged.
    void gepauzeerdWoordKanNogWordenBeoordeeld()
    {
        // One tick moves the word from -510 to -480 before the pause.
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        scherm->tmrWoord_Timer();
        // Pauses the fall by opening the settings panel.
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("PRIMA ZO !"));
        // Judging clears Bezig even when paused, and the word stays where the pause left it.
        QVERIFY(!Bezig);
        QCOMPARE(Top(scherm->lblWoord), -480);
    }

    // Choices in the open panel count only once it closes, and closing it
    // always resets, in the middle of a series too.
    void instellingenTellenPasNaSluiten()
    {
        // Brings the series to exercise 2 with its word one tick into the fall, so the reset on
        // closing has something to undo.
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        scherm->tmrWoord_Timer();

        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        // opt3 and opt1 share a group, so choosing opt3 drops opt1.
        QTest::mouseClick(scherm->opt3, Qt::LeftButton);
        QTest::mouseClick(scherm->opt10, Qt::LeftButton);
        QTest::mouseClick(scherm->chkSnelheid, Qt::LeftButton);
        QVERIFY(scherm->opt3->isChecked() && !scherm->opt1->isChecked());
        // Nothing counts while the panel is open: count, level and tick length still hold their
        // old values.
        QCOMPARE(scherm->AantalOefeningen, qint16(10));
        QCOMPARE(scherm->Niveau, qint16(1));
        QCOMPARE(scherm->tmrWoord->interval(), 40);

        // Closing applies all three choices: 30 exercises, level 4 and a tick of 20 ms, half of
        // 40; it also resets the series, even mid-series.
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QCOMPARE(scherm->AantalOefeningen, qint16(30));
        QCOMPARE(scherm->Niveau, qint16(4));
        QCOMPARE(scherm->txtNiveau->text(), QStringLiteral("4"));
        QCOMPARE(scherm->tmrWoord->interval(), 20);
        QVERIFY(Gereed());
        QCOMPARE(scherm->OefeningNr, 0);
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("0"));
        QVERIFY(!scherm->fraInstellen1->isVisible() && !scherm->fraInstellen2->isVisible()
                && !scherm->fraInstellen3->isVisible() && !scherm->fraInstellen4->isVisible());
        // A precise timer keeps the tick lengths close to their intervals.
        QVERIFY(scherm->tmrWoord->timerType() == Qt::PreciseTimer);
    }

    // "Rustig" lets the word fall at half the normal pace: the same steps
    // past the same places, each tick twice as long. It and "sneller laten
    // vallen" drop each other, and neither counts before the panel closes.
    void valsnelheid_data()
    {
        // keuzes are clicked in order; rustig and snel are the expected switch states, tik the
        // expected tick length in ms after closing.
        QTest::addColumn<QStringList>("keuzes");
        QTest::addColumn<bool>("rustig");
        QTest::addColumn<bool>("snel");
        QTest::addColumn<int>("tik");
        QTest::newRow("gewoon") << QStringList{} << false << false << 40;
        QTest::newRow("sneller") << QStringList{"chkSnelheid"} << false << true << 20;
        QTest::newRow("rustig") << QStringList{"chkRustig"} << true << false << 80;
        QTest::newRow("rustig na sneller") << QStringList{"chkSnelheid", "chkRustig"} << true << false << 80;
        QTest::newRow("sneller na rustig") << QStringList{"chkRustig", "chkSnelheid"} << false << true << 20;
        QTest::newRow("rustig weer uit") << QStringList{"chkRustig", "chkRustig"} << false << false << 40;
    }
    void valsnelheid()
    {
        QFETCH(QStringList, keuzes);
        QFETCH(bool, rustig);
        QFETCH(bool, snel);
        QFETCH(int, tik);

        // The speed switches live in fraInstellen7, shown only while the panel is open.
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QVERIFY(scherm->fraInstellen7->isVisible());
        for (const QString& keuze : keuzes)
            QTest::mouseClick(scherm->findChild<QWidget*>(keuze), Qt::LeftButton);
        QCOMPARE(scherm->chkRustig->isChecked(), rustig);
        QCOMPARE(scherm->chkSnelheid->isChecked(), snel);
        // Still the normal 40 ms while the panel stays open.
        QCOMPARE(scherm->tmrWoord->interval(), 40);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QVERIFY(!scherm->fraInstellen7->isVisible() && !scherm->fraInstellen8->isVisible());
        QCOMPARE(scherm->tmrWoord->interval(), tik);

        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        int tikken = 0;
        // The cap of 1000 stops the loop if the timer never ends; any speed needs the same 222
        // ticks, since only the tick length changes.
        while (scherm->tmrWoord->isActive() && tikken < 1000) {
            scherm->tmrWoord_Timer();
            ++tikken;
            // The first step is the same at every speed: -510 to -480.
            if (tikken == 1)
                QCOMPARE(Top(scherm->lblWoord), -480);
        }
        QCOMPARE(tikken, 222);
        QCOMPARE(scherm->tmrWoord->interval(), tik);
    }

    // "Ware grootte" counts from the next start, so it is kept in the
    // user's settings when the panel closes, and only when it changed.
    // Every switch and button of the settings panel shows the whole of its
    // text, inside its frame, and every frame lies inside the field.
    void instellingenTonenHunHeleTekst()
    {
        // Opens the panel so every frame and button has its final size.
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        const QList<QGroupBox*> frames = scherm->veld->findChildren<QGroupBox*>(
            QRegularExpression(QStringLiteral("^fraInstellen\\d+$")));
        // At least ten numbered frames are found, so a frame whose name no longer matches the
        // pattern makes this count fail.
        QVERIFY(frames.size() >= 10);
        for (const QGroupBox* frame : frames) {
            QVERIFY2(scherm->veld->rect().contains(frame->geometry()), qPrintable(frame->objectName()));
            for (const QAbstractButton* knop : frame->findChildren<QAbstractButton*>()) {
                // A button narrower than its size hint would cut off part of its text.
                QVERIFY2(knop->sizeHint().width() <= knop->width(),
                         qPrintable(QStringLiteral("%1: %2 > %3").arg(knop->objectName()).arg(knop->sizeHint().width()).arg(knop->width())));
                QVERIFY2(frame->rect().contains(knop->geometry()), qPrintable(knop->objectName()));
            }
        }
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
    }

    // Shows the setting is stored when the panel closes, read by the next screen, and written only
    // when it changed.
    void wareGrootteBlijftBewaardTotDeVolgendeStart()
    {
        QVERIFY(!scherm->chkWareGrootte->isChecked());
        QVERIFY(scherm->chkWareGrootte->toolTip().contains(QStringLiteral("volgende keer")));
        // Closing without a change writes no settings file.
        KiesInstellingen({});
        QVERIFY(Instellingbestanden().isEmpty());

        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QVERIFY(scherm->fraInstellen8->isVisible());
        QTest::mouseClick(scherm->chkWareGrootte, Qt::LeftButton);
        // WareGrootte does not change until the panel closes.
        QVERIFY(!WareGrootte());
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QVERIFY(WareGrootte());
        // The change writes exactly one file.
        QCOMPARE(Instellingbestanden().size(), 1);

        // A new screen reads the stored choice.
        scherm.reset();
        scherm = std::make_unique<frmValtekst>();
        scherm->show();
        QVERIFY(scherm->chkWareGrootte->isChecked());
        // Turning it off and closing stores false again.
        KiesInstellingen({QStringLiteral("chkWareGrootte")});
        QVERIFY(!WareGrootte());
        scherm.reset();
        scherm = std::make_unique<frmValtekst>();
        // The constructor alone reads the setting, before any show.
        QVERIFY(!scherm->chkWareGrootte->isChecked());
    }

    void marqueeBegintNaEenResetOpnieuw()
    {
        // Thirty spaces before the ten characters of the title: 40 in all, rotated one character
        // to the left per tick.
        const QString tekst = QString(30, QLatin1Char(' ')) + QStringLiteral("  VALTEKST");
        scherm->tmrTitel_Timer();
        QCOMPARE(scherm->windowTitle(), tekst.mid(1) + tekst.left(1));
        for (int i = 0; i < 35; ++i)
            scherm->tmrTitel_Timer();
        // After 36 ticks the title starts at character 36 % 40 = 36.
        QCOMPARE(scherm->windowTitle(), tekst.mid(36 % tekst.size()) + tekst.left(36 % tekst.size()));
        scherm->Form_Load();
        // Form_Load leaves the title as it stands.
        QCOMPARE(scherm->windowTitle(), tekst.mid(36) + tekst.left(36));
        scherm->tmrTitel_Timer();
        // After the reset, the next tick starts the rotation again from one character.
        QCOMPARE(scherm->windowTitle(), tekst.mid(1) + tekst.left(1));
        QCOMPARE(scherm->tmrTitel->interval(), 600);
        QVERIFY(scherm->tmrTitel->isActive());
    }

    // Without a word file the message comes at every exercise, an empty word
    // falls, and an empty answer matches it.
    void ontbrekendWoordbestandLaatHetSpelDoorgaan()
    {
        // Without the level 1 file the start reports a critical message but the word still falls.
        QVERIFY(QFile::remove(map->filePath(QStringLiteral("Data/woord7.dat"))));
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.first().pictogram, Pictogram::Kritiek);
        QVERIFY(berichten->berichten.first().tekst.contains(QStringLiteral("woord7.dat ontbreekt")));
        QVERIFY(scherm->lblWoord->text().isEmpty());
        QVERIFY(Vallend());
        // An empty answer matches the empty word, so it is praised.
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("PRIMA ZO !"));
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        // The missing file is reported again at the next exercise: missing, praise, missing makes
        // three.
        QCOMPARE(berichten->berichten.size(), 3);
        QVERIFY(Vallend());
    }

    // A broken word file never stops the next exercise.
    void kapotWoordbestandLaatHetSpelDoorgaan()
    {
        // Ten MiB of one letter with no line break, so the only word is cut to MaxWoordLengte.
        QByteArray reus(10 * 1024 * 1024, 'z');
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), reus));
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm->lblWoord->text().size(), MaxWoordLengte);
        // An empty answer against the long word fails, giving the one message.
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QByteArray binair;
        // A repeating byte pattern that is no plain word list.
        for (int i = 0; i < 100000; ++i)
            binair += static_cast<char>(i * 31 % 256);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), binair));
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        // The next exercise still starts, and the file adds no message.
        QVERIFY(Vallend());
        QVERIFY(scherm->Woorden7.aantal <= 2884);
        QVERIFY(berichten->berichten.size() == 1);
    }

    // The ground brings the explosion: one element per frame at its offset,
    // frames piling up tick by tick, and at the last frame the too-late
    // message. No file is written on the way, so the child's own tmp.gif in
    // the game's folder stays as it was.
    void explosieStapeltDeBeeldenEnEindigtTeLaat()
    {
        // A file of the child's own at a name the game might use; it must come out untouched.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("tmp.gif")), "van het kind"));
        // The folder's contents before the explosion, compared afterwards.
        const QStringList bestanden = QDir(map->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The answer app is typed and never judged, so the word reaches the ground.
        LaatVallen(QStringLiteral("app"));
        QVERIFY(Exploderend());
        QCOMPARE(scherm->txtAntwoord->text(), QStringLiteral("app"));
        QVERIFY(berichten->berichten.isEmpty());

        const BeeldReeks& beelden = scherm->imgAnimGif;
        // One element per image in the file.
        QCOMPARE(beelden.Aantal(), 3);
        QCOMPARE(beelden[0]->size(), QSize(40, 70));
        // The first image covers the whole 40 × 70 screen, down to its bottom-right pixel.
        QCOMPARE(beelden[0]->pixmap().toImage().pixelColor(39, 69), QColor(Qt::red));
        QCOMPARE(beelden[1]->pos(), beelden[0]->pos() + QPoint(4, 10));
        QCOMPARE(beelden[1]->size(), QSize(20, 30));
        QCOMPARE(beelden[1]->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(beelden[2]->pos(), beelden[0]->pos() + QPoint(10, 20));
        QCOMPARE(beelden[2]->size(), QSize(12, 12));
        // Tag holds each image's wait in ms: the delays 5, 7 and 9 times 10.
        QCOMPARE(beelden[0]->Tag, QStringLiteral("50"));
        QCOMPARE(beelden[1]->Tag, QStringLiteral("70"));
        QCOMPARE(beelden[2]->Tag, QStringLiteral("90"));
        // Each frame in front of the one before, all beneath the screen's boxes.
        const QObjectList lagen = scherm->veld->children();
        QVERIFY(lagen.indexOf(scherm->lblWoord) < lagen.indexOf(beelden[0]));
        QVERIFY(lagen.indexOf(beelden[0]) < lagen.indexOf(beelden[1]));
        QVERIFY(lagen.indexOf(beelden[1]) < lagen.indexOf(beelden[2]));
        QVERIFY(lagen.indexOf(beelden[2]) < lagen.indexOf(scherm->fraInstellen1));

        // Frame 1 shows at once at the first explosion of a run.
        QCOMPARE(ZichtbareBeelden(), QList<BeeldElement*>{beelden[0]});
        // The frame player runs with a precise timer.
        QVERIFY(scherm->tmrAnimGif->isActive());
        QVERIFY(scherm->tmrAnimGif->timerType() == Qt::PreciseTimer);
        // The first wait: 5 × 10 = 50 ms.
        QCOMPARE(scherm->tmrAnimGif->interval(), 50);

        // The second tick adds element 1 on top of element 0 without hiding it, and the interval
        // becomes its own 70 ms.
        scherm->tmrAnimGif_Timer();
        QCOMPARE(ZichtbareBeelden(), (QList<BeeldElement*>{beelden[0], beelden[1]}));
        QCOMPARE(scherm->tmrAnimGif->interval(), 70);
        QVERIFY(berichten->berichten.isEmpty());

        // The next tick ends the explosion: every element hidden, the timer stopped and the
        // too-late message given.
        scherm->tmrAnimGif_Timer();
        QVERIFY(!scherm->tmrAnimGif->isActive());
        QVERIFY(ZichtbareBeelden().isEmpty());
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("OEPS !"));
        QCOMPARE(berichten->berichten.last().tekst, Fouttekst);
        QVERIFY(Wachtend());
        QCOMPARE(scherm->imgControle->accessibleName(), QStringLiteral("fout"));

        // No file was added, removed or renamed in the folder.
        QCOMPARE(QDir(map->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), bestanden);
        QFile kind(map->filePath(QStringLiteral("tmp.gif")));
        QVERIFY(kind.open(QIODevice::ReadOnly));
        QCOMPARE(kind.readAll(), QByteArray("van het kind"));
    }

    // Element 0 never shows again once hidden, so from the second explosion
    // on frame 2 comes first; a reset meanwhile leaves the explosion running.
    void tweedeExplosieBegintBijBeeldTwee()
    {
        // A first fall and explosion, then a second fall whose explosion is left running.
        LaatVallen();
        Explodeer();
        LaatVallen();
        BeeldReeks& beelden = scherm->imgAnimGif;
        QCOMPARE(beelden.Aantal(), 3);
        // Element 0 stays hidden at the second explosion although its picture is still loaded.
        QVERIFY(ZichtbareBeelden().isEmpty());
        QVERIFY(!beelden[0]->pixmap().isNull());

        // A reset leaves the frame player running, so the explosion continues.
        scherm->Form_Load();
        QVERIFY(scherm->tmrAnimGif->isActive());
        QCOMPARE(beelden.Aantal(), 3);
        // The first tick of the second explosion shows element 1 alone.
        scherm->tmrAnimGif_Timer();
        QCOMPARE(ZichtbareBeelden(), QList<BeeldElement*>{beelden[1]});
    }

    // A file with one image: its first tick is also its last.
    void enkelBeeldEindigtBijDeEersteTik()
    {
        // A single 10 × 10 image with a delay of 30.
        QVERIFY(SchrijfBestand(map->filePath(Explosiebestand),
                               AnimGifBestand(10, 10, {{30, 0, 0, 10, 10, 2}})));
        LaatVallen();
        QCOMPARE(scherm->imgAnimGif.Aantal(), 1);
        // 30 × 10 = 300 ms.
        QCOMPARE(scherm->tmrAnimGif->interval(), 300);
        scherm->tmrAnimGif_Timer();
        QVERIFY(!scherm->tmrAnimGif->isActive());
        QVERIFY(ZichtbareBeelden().isEmpty());
        QCOMPARE(berichten->berichten.size(), 1);
        QVERIFY(Wachtend());
    }

    // The first wait must fit 16 bits, else the interval stays; a delay of 0
    // becomes 100 ms, so the player never stands still.
    void wachttijdenVanDeBeelden_data()
    {
        // eerste and tweede are the delays of the first two images, the two intervals the expected
        // waits in ms.
        QTest::addColumn<int>("eerste");
        QTest::addColumn<int>("tweede");
        QTest::addColumn<int>("eersteInterval");
        QTest::addColumn<int>("tweedeInterval");
        // 25 → 250 ms and 40 → 400 ms; a delay of 0 becomes 100 ms.
        QTest::newRow("gewoon") << 25 << 40 << 250 << 400;
        QTest::newRow("nul") << 0 << 0 << 100 << 100;
        // 3277 × 10 = 32770 exceeds a signed 16-bit value, so the first interval stays 1000; the
        // second wait has no such limit, so 65535 gives 655350 ms.
        QTest::newRow("boven 16 bits") << 3277 << 40 << 1000 << 400;
        QTest::newRow("grootste") << 65535 << 65535 << 1000 << 655350;
    }
    void wachttijdenVanDeBeelden()
    {
        QFETCH(int, eerste);
        QFETCH(int, tweede);
        QFETCH(int, eersteInterval);
        QFETCH(int, tweedeInterval);
        QVERIFY(SchrijfBestand(map->filePath(Explosiebestand),
                               AnimGifBestand(4, 4, {{eerste, 0, 0, 4, 4, 0}, {tweede, 0, 0, 2, 2, 1},
                                                     {5, 0, 0, 1, 1, 2}})));
        // The first interval is set as soon as the word reaches the ground.
        LaatVallen();
        QVERIFY(scherm->tmrAnimGif->isActive());
        QCOMPARE(scherm->tmrAnimGif->interval(), eersteInterval);
        scherm->tmrAnimGif_Timer();
        QCOMPARE(scherm->tmrAnimGif->interval(), tweedeInterval);
    }

    // Whatever lies at the path, the child gets the too-late message and
    // "Volgende"; a file that cannot be shown says so first.
    void onbruikbareAnimatieLaatHetSpelDoorgaan_data()
    {
        // pad is the field's path, inhoud what lies at Explosiebestand, foutmelding whether an
        // error message comes before the too-late message.
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("foutmelding");
        const QByteArray goed = AnimGifBestand(40, 70, Explosieplaatjes);
        // A screen and a frame of 60000 x 60000 pixels, with no data behind.
        const QByteArray reus =
            AnimGifBestand(60000, 60000, {{.breedte = 60000, .hoogte = 60000, .kleur = 1, .pixels = 0}});
        // Bytes of a repeating pattern; no animation marker may appear in them, so no control
        // block is found.
        QByteArray ruis;
        for (int i = 0; i < 5000; ++i)
            ruis += static_cast<char>(i * 37 % 251);
        QVERIFY(!ruis.contains(AnimGifMarker));
        const QString pad = QStringLiteral("Beeld\\explosie4.gif");
        // An empty path, a missing file, and a folder where the file should be.
        QTest::newRow("leeg pad") << QString() << QByteArray() << true;
        QTest::newRow("ontbrekend bestand") << pad << QByteArray() << true;
        QTest::newRow("map in plaats van bestand") << pad << QByteArray("map") << true;
        // The first 7 bytes only.
        QTest::newRow("afgebroken in de kop") << pad << goed.left(7) << true;
        // Cut 6 bytes past the first marker found from byte 30.
        QTest::newRow("afgebroken in een stuurblok")
            << pad << goed.left(goed.indexOf(AnimGifMarker, 30) + 6) << true;
        QTest::newRow("ruis") << pad << ruis << true;
        QTest::newRow("reuzenbeeld") << pad << reus << true;
        // Cut by the rule, these give no frame at all: an explosion of nothing.
        QTest::newRow("leeg bestand") << pad << QByteArray("") << false;
        QTest::newRow("een byte") << pad << QByteArray("G") << false;
        QTest::newRow("alleen een marker") << pad << QByteArray("\x00\x21\xF9", 3) << false;
    }
    void onbruikbareAnimatieLaatHetSpelDoorgaan()
    {
        QFETCH(QString, pad);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, foutmelding);
        // Removes the fixture's animation so each row starts with nothing at the path.
        QVERIFY(QFile::remove(map->filePath(Explosiebestand)));
        // The content map is a marker for making a folder in place of the file.
        if (inhoud == "map")
            QVERIFY(QDir(map->path()).mkpath(Explosiebestand));
        else if (!inhoud.isNull())
            QVERIFY(SchrijfBestand(map->filePath(Explosiebestand), inhoud));
        // The path goes straight into the field the screen reads the animation path from.
        scherm->txtAnimGif->setText(pad);

        LaatVallen(QStringLiteral("appel"));
        Explodeer();
        QList<QString> titels;
        for (const auto& bericht : berichten->berichten)
            titels << bericht.titel;
        if (foutmelding) {
            // The error message comes first, then the too-late message.
            QCOMPARE(titels, (QList<QString>{QStringLiteral("Fout !"), QStringLiteral("OEPS !")}));
            QCOMPARE(berichten->berichten.first().tekst, QStringLiteral("Bestand niet gevonden."));
            QCOMPARE(berichten->berichten.first().pictogram, Pictogram::Uitroep);
        } else {
            QCOMPARE(titels, QList<QString>{QStringLiteral("OEPS !")});
        }
        QCOMPARE(berichten->berichten.last().tekst, Fouttekst);
        QVERIFY(Wachtend());
        QVERIFY(ZichtbareBeelden().isEmpty());
        // Volgende still starts the next exercise.
        QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        QVERIFY(Vallend());
    }

    // Ten thousand frames load without running out of anything and play to
    // their end.
    void tienduizendBeeldenSpelenUit()
    {
        // Ten thousand 1 × 1 images with a delay of 1, each 10 ms.
        QList<GifPlaatje> plaatjes(10000, GifPlaatje{1, 0, 0, 1, 1, 2});
        QVERIFY(SchrijfBestand(map->filePath(Explosiebestand), AnimGifBestand(2, 2, plaatjes)));
        LaatVallen();
        QCOMPARE(scherm->imgAnimGif.Aantal(), 10000);
        // The loop stops at 10000 ticks or when the player ends, whichever comes first.
        for (int tik = 0; tik < 10000 && scherm->tmrAnimGif->isActive(); ++tik)
            scherm->tmrAnimGif_Timer();
        QVERIFY(!scherm->tmrAnimGif->isActive());
        // Only the too-late message, once.
        QCOMPARE(berichten->berichten.size(), 1);
        QVERIFY(Wachtend());
    }

    // An animation made by another program than ours plays as well: here one
    // that ImageMagick wrote and optimised, its later frames only the part
    // that changes.
    void gifVanImageMagickSpeelt()
    {
        // Three images: yellow, a red square on it, then a blue corner; Optimize stores the later
        // images as only their changed part.
        QProcess convert;
        convert.setWorkingDirectory(map->path());
        convert.start(QStringLiteral("convert"),
                      {"-delay", "8", "-size", "30x20", "xc:yellow", "(", "-clone", "0", "-fill", "red",
                       "-draw", "rectangle 10,5 19,14", ")", "(", "-clone", "1", "-fill", "blue",
                       "-draw", "rectangle 0,0 3,3", ")", "-layers", "Optimize", "-loop", "0",
                       Explosiebestand});
        // Waits up to 60 s; a failing run fails the test with this text.
        QVERIFY2(convert.waitForFinished(60000) && convert.exitCode() == 0,
                 "ImageMagick's convert, installed by the scripts, must run");
        LaatVallen();
        const BeeldReeks& beelden = scherm->imgAnimGif;
        QCOMPARE(beelden.Aantal(), 3);
        QCOMPARE(beelden[0]->size(), QSize(30, 20));
        QCOMPARE(beelden[0]->pixmap().toImage().pixelColor(0, 0), QColor(Qt::yellow));
        // The red rectangle from 10,5 to 19,14 becomes a 10 × 10 image at offset 10,5.
        QCOMPARE(beelden[1]->pos(), beelden[0]->pos() + QPoint(10, 5));
        QCOMPARE(beelden[1]->size(), QSize(10, 10));
        QCOMPARE(beelden[1]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(beelden[2]->pos(), beelden[0]->pos());
        QCOMPARE(beelden[2]->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
        // A delay of 8 gives 80 ms.
        QCOMPARE(beelden[0]->Tag, QStringLiteral("80"));
        Explodeer();
        QCOMPARE(berichten->berichten.size(), 1);
        QVERIFY(Wachtend());
    }

    // A word line with markup is the word: shown and judged as it stands.
    void opmaakInEenWoordBlijftTekst()
    {
        // A word line holding markup.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "<b>appel</b>\r\n"));
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        // The label keeps the literal text, markup included.
        QCOMPARE(scherm->lblWoord->text(), QStringLiteral("<b>appel</b>"));
        // Wide enough for the literal text, which is wider than the word alone.
        QVERIFY(scherm->lblWoord->width()
                >= scherm->lblWoord->fontMetrics().horizontalAdvance(QStringLiteral("<b>appel</b>")));
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("<b>appel</b>"));
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("PRIMA ZO !"));
    }

    // Longer series at the highest level: four points a word, and the end
    // message counts the series' own length.
    void langereReeksenOpHetHoogsteNiveau_data()
    {
        // optie sets the series length; aantal is that length.
        QTest::addColumn<QString>("optie");
        QTest::addColumn<int>("aantal");
        QTest::newRow("20") << "opt2" << 20;
        QTest::newRow("30") << "opt3" << 30;
    }
    void langereReeksenOpHetHoogsteNiveau()
    {
        QFETCH(QString, optie);
        QFETCH(int, aantal);
        // The level 4 file has one word, so every exercise draws schoolbord.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord10-12.dat")), "schoolbord\r\n"));
        // Both choices apply together on closing: the series length and level 4.
        KiesInstellingen({optie, QStringLiteral("opt10")});
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= aantal; ++oefening) {
            QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("schoolbord"));
            QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
            if (oefening < aantal) {
                // Four points per right word at level 4, so after exercise 3 the score is 12.
                QCOMPARE(scherm->lblScore->text(), QString::number(4 * oefening));
                QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
            }
        }
        // One message per exercise plus the end message.
        QCOMPARE(berichten->berichten.size(), aantal + 1);
        QCOMPARE(berichten->berichten.last().tekst,
                 QStringLiteral("Deze oefeningenreeks is ten einde.\r\nJe hebt ") + QString::number(aantal)
                     + QStringLiteral(" oefeningen gemaakt.\r\n\r\nKlik op 'Starten' als je nog eens wil oefenen."));
        QVERIFY(Gereed());
    }

    // An even draw shows the first skyline, an odd one the second.
    void skylineVolgtDeEvenheidVanDeTrekking()
    {
        // Two skylines of distinct colours, so the shown one can be told from its pixel.
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Beeld")));
        QImage rood(80, 56, QImage::Format_RGB32);
        rood.fill(Qt::red);
        QImage blauw = rood;
        blauw.fill(Qt::blue);
        QVERIFY(rood.save(map->filePath(QStringLiteral("Beeld/skyline1.jpg"))));
        QVERIFY(blauw.save(map->filePath(QStringLiteral("Beeld/skyline2.jpg"))));
        QSet<int> evenheden;
        // Forty loads; both even and odd draws must come up.
        for (int keer = 0; keer < 40; ++keer) {
            scherm->Form_Load();
            const QColor kleur = scherm->img1->pixmap().toImage().pixelColor(40, 40);
            // An even AchtergrondNr shows skyline1, the red one; an odd one skyline2, the blue
            // one.
            const bool even = scherm->AchtergrondNr % 2 == 0;
            QVERIFY2(even ? kleur.red() > 200 && kleur.blue() < 60 : kleur.blue() > 200 && kleur.red() < 60,
                     qPrintable(QString::number(scherm->AchtergrondNr)));
            evenheden.insert(scherm->AchtergrondNr % 2);
        }
        QCOMPARE(evenheden.size(), 2);
    }

    // After a series with a wrong and a too-late word: the window lists both
    // with what was typed, the teacher's record gets a line, and practising
    // starts a series of just the missed word.
    void lastigeWoordenNaDeReeksEnOefenen()
    {
        // Naam is global; the record line quotes it, and it is cleared at the end.
        Naam = QStringLiteral("Lotte");
        // Its category is named in the window and in the record.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.cat")), "appel\tklankgroep,schwa\r\n"));
        // Exercise 2 wrong, exercise 3 too late, the rest right: 8 points over 10 exercises.
        SpeelReeks({"appel", "apel", QString(), "appel", "appel", "appel", "appel", "appel", "appel", "appel"});
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("EINDE !"));
        frmFoutjes* venster = frmFoutjes::Geladen();
        QVERIFY(venster && venster->isVisible());
        QCOMPARE(venster->windowTitle(), QStringLiteral("Deze woorden waren lastig"));
        const QString lijst = venster->lblLijst->text();
        QVERIFY(lijst.contains(QStringLiteral("te laat")));
        QVERIFY(lijst.contains(QStringLiteral("je typte: ")));
        QVERIFY(venster->lblRegels->text().contains(CategorieRegel(Categorie::Klankgroep).toHtmlEscaped()));
        // appel missed twice is listed once among the words to practise.
        QCOMPARE(venster->OefenWoorden(), QStringList{QStringLiteral("appel")});
        // The end message has reset the screen while the window stays open.
        QVERIFY(Gereed());

        QFile record(map->filePath(QStringLiteral("Data/resultaten.csv")));
        QVERIFY(record.open(QIODevice::ReadOnly));
        // Split on LF: a header, one line, and the empty piece after the last line end; the header
        // starts with the UTF-8 byte order mark.
        const QList<QByteArray> regels = record.readAll().split('\n');
        QCOMPARE(regels.size(), 3);
        QVERIFY(regels.at(0).startsWith("\xEF\xBB\xBF" "datum;naam;"));
        // The line quotes the name and the missed word and joins the categories with a space where
        // the category file had a comma; the CR shows the lines end in CR LF.
        QVERIFY2(regels.at(1).endsWith(";\"Lotte\";\"7\";10;8;8;\"appel\";\"klankgroep schwa\"\r"),
                 regels.at(1).constData());
        record.close();

        // Practising starts a series of one exercise with the missed word.
        QTest::mouseClick(venster->cmdOefenen, Qt::LeftButton);
        QVERIFY(Vallend());
        QCOMPARE(scherm->AantalOefeningen, qint16(1));
        QCOMPARE(scherm->lblWoord->text(), QStringLiteral("appel"));
        QTest::keyClicks(scherm->txtAntwoord, QStringLiteral("appel"));
        QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
        QCOMPARE(berichten->berichten.last().tekst,
                 QStringLiteral("Deze oefeningenreeks is ten einde.\r\nJe hebt 1 oefeningen gemaakt.\r\n\r\n"
                                "Klik op 'Starten' als je nog eens wil oefenen."));
        // Delivers deferred deletes, so a window removed with deleteLater is gone before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmFoutjes::Geladen());
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The practice series added no line to the record.
        QCOMPARE(record.readAll().count('\n'), 3);
        QVERIFY(Gereed());
        // After the practice series the count returns to 10.
        QCOMPARE(scherm->AantalOefeningen, qint16(10));
        Naam.clear();
    }

    // Switched off, the game is as it always was: no window, no record. A
    // record that cannot be written stops nothing.
    void foutjesUitOfOnschrijfbaarRecord_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::addColumn<bool>("recordIsMap");
        QTest::newRow("uit") << false << false;
        QTest::newRow("record onschrijfbaar") << true << true;
    }
    void foutjesUitOfOnschrijfbaarRecord()
    {
        QFETCH(bool, aan);
        QFETCH(bool, recordIsMap);
        // The switch is on by default; clicking it once turns it off.
        if (!aan)
            KiesInstellingen({QStringLiteral("chkFoutjes")});
        QCOMPARE(scherm->chkFoutjes->isChecked(), aan);
        // A folder where the record file goes, so writing it fails.
        if (recordIsMap)
            QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Data/resultaten.csv")));
        SpeelReeks({"apel", "appel", "appel", "appel", "appel", "appel", "appel", "appel", "appel", "appel"});
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("EINDE !"));
        QCOMPARE(frmFoutjes::Geladen() != nullptr, aan);
        QCOMPARE(QFileInfo(map->filePath(QStringLiteral("Data/resultaten.csv"))).isDir(), recordIsMap);
        // Never a file: switched off nothing is written, and when it cannot be written the folder
        // stays.
        QVERIFY(!QFileInfo(map->filePath(QStringLiteral("Data/resultaten.csv"))).isFile());
        QVERIFY(Gereed());
    }

    void skylineWordtGeladenOfBlijftLeeg()
    {
        // No skyline files yet, so img1 holds no picture.
        QVERIFY(scherm->img1->pixmap().isNull());
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Beeld")));
        QImage beeld(800, 561, QImage::Format_RGB32);
        beeld.fill(Qt::cyan);
        QVERIFY(beeld.save(map->filePath(QStringLiteral("Beeld/skyline1.jpg"))));
        QVERIFY(beeld.save(map->filePath(QStringLiteral("Beeld/skyline2.jpg"))));
        scherm->Form_Load();
        // Stretched over the picture control, inside its border.
        QCOMPARE(scherm->img1->pixmap().size(), scherm->img1->contentsRect().size());
        QCOMPARE(scherm->img1->pixmap().toImage().pixelColor(10, 10), QColor(Qt::cyan));
        // The draw lies from 1 to 8.
        QVERIFY(scherm->AchtergrondNr >= 1 && scherm->AchtergrondNr <= 8);
    }

private:
    // Starts an exercise and lets its word fall to the ground, with `getikt`
    // typed and never judged.
    // "Welke woorden?": a series of one category draws only its words of
    // the level; with too few there, from all levels, and the field says
    // so; the words of the week win over it.
    void categorieKeuzeTrektDeReeks_data()
    {
        // woord7 and woord7cat are the level 1 files, week whether words of the week exist, pot
        // the words a series may draw, uitAlleNiveaus whether the field says the pot came from all
        // levels.
        QTest::addColumn<QByteArray>("woord7");
        QTest::addColumn<QByteArray>("woord7cat");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QStringList>("pot");
        QTest::addColumn<bool>("uitAlleNiveaus");

        // Twelve langermaak words and one klankgroep word: enough in the level for a series of
        // ten.
        QByteArray veel;
        QByteArray veelCat;
        QStringList veelWoorden;
        for (int i = 1; i <= 12; ++i) {
            const QByteArray woord = "lang" + QByteArray::number(i);
            veel += woord + "\r\n";
            veelCat += woord + "\tlangermaak,schwa\r\n";
            veelWoorden << QString::fromLatin1(woord);
        }
        veel += "appel\r\n";
        veelCat += "appel\tklankgroep\r\n";
        QTest::newRow("genoeg in het niveau") << veel << veelCat << false << veelWoorden << false;
        // Only hond and bed in the level, so the pot also takes paard and brood from level 8; this
        // category file uses LF line ends only.
        QTest::newRow("te weinig: alle niveaus")
            << QByteArray("hond\r\nappel\r\nbed\r\n") << QByteArray("hond\tlangermaak\nappel\tklankgroep\nbed\tlangermaak\n")
            << false << QStringList{"hond", "bed", "paard", "brood"} << true;
        // The words of the week win over the chosen category.
        QTest::newRow("woorden van de week winnen") << veel << veelCat << true << QStringList{"fiets", "school"}
                                                    << false;
    }
    void categorieKeuzeTrektDeReeks()
    {
        QFETCH(QByteArray, woord7);
        QFETCH(QByteArray, woord7cat);
        QFETCH(bool, week);
        QFETCH(QStringList, pot);
        QFETCH(bool, uitAlleNiveaus);

        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), woord7));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.cat")), woord7cat));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord8.dat")), "paard\r\nbrood\r\nkasteel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord8.cat")),
                               "paard\tlangermaak\r\nbrood\tlangermaak\r\nkasteel\teer-oor-eur-eel\r\n"));
        // Written by SchrijfValtekst with two words and no categories.
        if (week)
            QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/weekwoorden.valtekst")),
                                   SchrijfValtekst({{QStringLiteral("fiets"), {}}, {QStringLiteral("school"), {}}})));

        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QVERIFY(scherm->fraInstellen12->isVisible());
        QVERIFY(scherm->cboCategorie->isEnabled());
        QCOMPARE(scherm->cboCategorie->itemText(0), QStringLiteral("Slim oefenen"));
        QCOMPARE(scherm->cboCategorie->currentText(), QStringLiteral("alle woorden"));
        // Slim oefenen, alle woorden and one entry per category.
        QCOMPARE(scherm->cboCategorie->count(), 2 + AantalCategorieen);
        scherm->cboCategorie->setCurrentIndex(scherm->cboCategorie->findText(QStringLiteral("langermaakwoorden")));
        scherm->chkWeekwoorden->setChecked(week);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);

        // The series list always holds ten words, drawn from the pot.
        QCOMPARE(scherm->OefenLijst.size(), 10);
        for (const QString& woord : scherm->OefenLijst)
            QVERIFY2(pot.contains(woord), qPrintable(woord));
        QVERIFY(pot.contains(scherm->lblWoord->text()));
        // Every word of a small pot comes before any comes again.
        if (pot.size() < 10)
            QCOMPARE(QSet<QString>(scherm->OefenLijst.cbegin(), scherm->OefenLijst.cend()).size(), pot.size());
        QCOMPARE(scherm->lblCategorie->isVisible(), !week);
        if (!week) {
            QVERIFY(scherm->lblCategorie->text().startsWith(QStringLiteral("langermaakwoorden: ")
                                                            + CategorieRegel(Categorie::Langermaak)));
            QCOMPARE(scherm->lblCategorie->text().contains(QStringLiteral("uit alle niveaus")), uitAlleNiveaus);
            // Below the ground, beside the icons and above the field's
            // bottom line: no falling word reaches it.
            const QRect regel = scherm->lblCategorie->geometry();
            // 6120 is the lowest top the falling word reaches; adding 510 puts the category line
            // below its lowest bottom.
            QVERIFY(Top(scherm->lblCategorie) > 6120 + 510);
            QVERIFY(!regel.intersects(scherm->shp1->geometry()));
            QVERIFY(regel.bottom() < scherm->Line1->y());
        }
    }

    // A level whose category file is missing or damaged plays all its words:
    // the choice is greyed with the reason, and the series is as ever.
    void onbruikbaarCategoriebestandSchakeltDeKeuzeUit_data()
    {
        // inhoud is what the category file holds, null meaning removed; reden is part of the
        // expected tooltip.
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");

        QTest::newRow("ontbreekt") << QByteArray() << QStringLiteral("woord7.cat");
        QTest::newRow("geen UTF-8") << QByteArray("appel\tlangermaak\r\n\xff\xfe\r\n") << QStringLiteral("beschadigd");
        QTest::newRow("andere woorden") << QByteArray("peer\tlangermaak\r\n") << QStringLiteral("hoort niet bij");
    }
    void onbruikbaarCategoriebestandSchakeltDeKeuzeUit()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);

        // A usable file first, and its choice made: it must not outlive the
        // file's damage.
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.cat")), "appel\tlangermaak\r\n"));
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QVERIFY(scherm->cboCategorie->isEnabled());
        scherm->cboCategorie->setCurrentIndex(scherm->cboCategorie->findText(QStringLiteral("langermaakwoorden")));
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);

        // The file is removed or damaged after the category was chosen.
        if (inhoud.isNull())
            QVERIFY(QFile::remove(map->filePath(QStringLiteral("Data/woord7.cat"))));
        else
            QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.cat")), inhoud));
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        // Reopening the panel greys the choice, resets it to all words and names the reason in the
        // tooltip.
        QVERIFY(!scherm->cboCategorie->isEnabled());
        QCOMPARE(scherm->cboCategorie->currentText(), QStringLiteral("alle woorden"));
        QVERIFY2(scherm->cboCategorie->toolTip().contains(reden), qPrintable(scherm->cboCategorie->toolTip()));
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        QVERIFY(!scherm->lblCategorie->isVisible());
        // The series plays the level's words as without categories.
        QCOMPARE(scherm->lblWoord->text(), QStringLiteral("appel"));
    }

    // Starts or continues an exercise, types getikt unjudged and ticks until the fall ends; the
    // loop has no cap and ends only when the timer stops.
    void LaatVallen(const QString& getikt = QString())
    {
        if (scherm->cmdStarten->isVisible())
            QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        else
            QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
        QTest::keyClicks(scherm->txtAntwoord, getikt);
        while (scherm->tmrWoord->isActive())
            scherm->tmrWoord_Timer();
    }
    // Plays a whole series: each answer typed and judged, a null one left to
    // fall to the ground and explode.
    void SpeelReeks(const QList<QString>& antwoorden)
    {
        // A null answer is left to fall and explode; an empty but non-null one would be typed and
        // judged.
        for (const QString& antwoord : antwoorden) {
            if (antwoord.isNull()) {
                LaatVallen();
                Explodeer();
            } else {
                if (scherm->cmdStarten->isVisible())
                    QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
                else
                    QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
                QTest::keyClicks(scherm->txtAntwoord, antwoord);
                QTest::mouseClick(scherm->cmdControleer, Qt::LeftButton);
            }
        }
    }
    // The screen as last handed to the display.
    QImage Scherminhoud() const
    {
        // grabWindow reads the window's pixels as shown, not a new rendering; the format
        // conversion lets pixel values be compared with qRgb.
        return scherm->screen()->grabWindow(scherm->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Pixels of the word's colour (navy) inside `plek`.
    static int Woordpixels(const QImage& beeld, const QRect& plek)
    {
        int aantal = 0;
        // Clipped to the image, so a strip partly outside the window is counted only inside it.
        const QRect binnen = plek & beeld.rect();
        for (int y = binnen.top(); y <= binnen.bottom(); ++y)
            for (int x = binnen.left(); x <= binnen.right(); ++x)
                aantal += beeld.pixel(x, y) == qRgb(0, 0, 0x80);
        return aantal;
    }
    // Ticks the frame player until the explosion has ended.
    void Explodeer()
    {
        // At most 100 ticks; if the player is still running afterwards, QVERIFY fails and returns
        // from this helper only.
        for (int tik = 0; tik < 100 && scherm->tmrAnimGif->isActive(); ++tik)
            scherm->tmrAnimGif_Timer();
        QVERIFY(!scherm->tmrAnimGif->isActive());
    }
    // The elements a child sees: shown, and with a picture.
    QList<BeeldElement*> ZichtbareBeelden() const
    {
        // An element counts only when shown and holding a picture.
        QList<BeeldElement*> zichtbaar;
        for (int i = 0; i < scherm->imgAnimGif.Aantal(); ++i)
            if (scherm->imgAnimGif[i]->isVisible() && !scherm->imgAnimGif[i]->pixmap().isNull())
                zichtbaar << scherm->imgAnimGif[i];
        return zichtbaar;
    }
    bool Exploderend() const
    {
        // The word has reached the ground: the box is shown but disabled, no button shows and
        // Bezig is false.
        return !Bezig && !scherm->tmrWoord->isActive() && !scherm->lblWoord->isVisible()
               && scherm->txtAntwoord->isVisible() && !scherm->txtAntwoord->isEnabled()
               && !scherm->cmdStarten->isVisible() && !scherm->cmdControleer->isVisible()
               && !scherm->cmdControleer->isEnabled() && !scherm->cmdVolgende->isVisible()
               && !scherm->imgControle->isVisible();
    }

    void KiesInstellingen(const QStringList& keuzes)
    {
        // Opens the panel, clicks each named widget in order and closes it; closing applies the
        // choices and resets the series.
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        for (const QString& keuze : keuzes)
            QTest::mouseClick(scherm->findChild<QWidget*>(keuze), Qt::LeftButton);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
    }

    // The settings files written into the test's settings folder.
    QStringList Instellingbestanden() const
    {
        QStringList bestanden;
        // Searches the instellingen folder and its subfolders; a missing folder gives an empty
        // list.
        QDirIterator it(map->filePath(QStringLiteral("instellingen")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            bestanden << it.next();
        return bestanden;
    }

    QList<QWidget*> Zichtbaar() const
    {
        // The widgets visible on the first display.
        return {scherm->img1, scherm->lblVraag1, scherm->cmdStarten, scherm->shp1,
                scherm->imgInfo, scherm->imgMuziek, scherm->imgMuziek2, scherm->imgHelp,
                scherm->imgInstellen, scherm->imgSluiten, scherm->Line1, scherm->Line2};
    }

    // Between series: only Starten shows, the box is hidden and empty, and nothing falls.
    bool Gereed() const
    {
        return !Bezig && !scherm->tmrWoord->isActive() && !scherm->lblWoord->isVisible()
               && !scherm->txtAntwoord->isVisible() && !scherm->txtAntwoord->isEnabled()
               && scherm->txtAntwoord->text().isEmpty() && scherm->cmdStarten->isVisible()
               && scherm->cmdStarten->isEnabled() && !scherm->cmdControleer->isVisible()
               && !scherm->cmdVolgende->isVisible() && !scherm->imgControle->isVisible();
    }
    // A word in the air: the timer runs, Bezig is set, the box and Controleer are usable.
    bool Vallend() const
    {
        return Bezig && scherm->tmrWoord->isActive() && scherm->lblWoord->isVisible()
               && scherm->txtAntwoord->isVisible() && scherm->txtAntwoord->isEnabled()
               && !scherm->cmdStarten->isVisible() && scherm->cmdControleer->isVisible()
               && scherm->cmdControleer->isEnabled() && !scherm->cmdVolgende->isVisible()
               && !scherm->imgControle->isVisible();
    }
    // Judged or exploded: only Volgende is usable, and the judgement icon shows.
    bool Wachtend() const
    {
        return !Bezig && !scherm->tmrWoord->isActive() && scherm->txtAntwoord->isVisible()
               && !scherm->txtAntwoord->isEnabled() && !scherm->cmdStarten->isVisible()
               && !scherm->cmdControleer->isVisible() && scherm->cmdVolgende->isVisible()
               && scherm->cmdVolgende->isEnabled() && scherm->imgControle->isVisible();
    }

    // Optional so init can build a new folder each test and cleanup can end it.
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<LuisterendeSpreker> spreker;
    // Reset explicitly in cleanup before the speaker it was given.
    std::unique_ptr<frmValtekst> scherm;
};

// Creates the application Qt Test needs for widgets and runs every private slot, each with init
// and cleanup around it.
QTEST_MAIN(TestFrmValtekst)
#include "tst_frmValtekst.moc"
