/*
 * Qt Test cases that drive the game's screens: the splash and name prompt, a shared word list
 * given at start, the close question with its scores and farewell, window-manager closes while a
 * word is falling, and the farewell screen itself. Each test gets a fresh SpeelMap holding a
 * one-word list ("appel") and a GescripteBerichten object. The test queues answers in that object
 * and reads back the prompts, choices and messages the screens produced. Screens are reached
 * through their static Laad()/Geladen() pair. cleanup deletes whatever each one still holds and
 * resets the globals Naam and Bezig, so no screen or state carries over to the next row.
 */
#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "leren/Leerrecord.h"
#include "woorden/frmWeekwoorden.h"
#include "scores/frmScores1.h"
#include "screens/frmEinde.h"
#include "screens/frmGebruik.h"
#include "screens/frmHelp.h"
#include "screens/frmIntro.h"
#include "sound/frmMuziek.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

class TestSchermen : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder for every test, so a record or week list written by one row is never seen
        // by the next; the word file must exist before any screen loads words.
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        berichten = std::make_unique<GescripteBerichten>();
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so screens a test never opened need no check here;
        // screens go before the scripted messages and the folder they may still use.
        delete frmIntro::Geladen();
        delete frmValtekst::Geladen();
        delete frmScores1::Geladen();
        delete frmEinde::Geladen();
        delete frmHelp::Geladen();
        delete frmGebruik::Geladen();
        delete frmMuziek::Geladen();
        delete frmWeekwoorden::Geladen();
        berichten.reset();
        map.reset();
        // Naam and Bezig are globals the screens set; leaving them would let one row's name or
        // running game leak into the next.
        Naam.clear();
        Bezig = false;
    }

    void opstartenVraagtDeNaam_data()
    {
        QTest::addColumn<std::optional<QString>>("antwoord");
        QTest::addColumn<QString>("naam");
        QTest::newRow("getypte naam") << std::optional<QString>(QStringLiteral("Lotte")) << "Lotte";
        QTest::newRow("drie spaties") << std::optional<QString>(QStringLiteral("   ")) << "   ";
        // An empty answer and a cancelled prompt both fall back to "vriendje", while three spaces
        // are kept exactly as typed.
        QTest::newRow("leeg") << std::optional<QString>(QString()) << "vriendje";
        QTest::newRow("annuleren") << std::optional<QString>() << "vriendje";
        QTest::newRow("twintig tekens") << std::optional<QString>(QString(20, u'k'))
                                        << QString(20, u'k');
        // Past the box all the same (the box itself stops at 30): cut.
        QTest::newRow("veertig tekens") << std::optional<QString>(QString(40, u'k'))
                                        << QString(30, u'k');
        // This face lies outside the basic plane, so each one is two UTF-16 units; "Sam" plus 30
        // faces is 33 characters but 63 units. The expected 3 + 27 = 30 characters shows the cut
        // counts characters and never splits a pair.
        const QString lach = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("tekens buiten het basisvlak")
            << std::optional<QString>(QStringLiteral("Sam") + lach.repeated(30)) << QStringLiteral("Sam") + lach.repeated(27);
    }
    void opstartenVraagtDeNaam()
    {
        QFETCH(std::optional<QString>, antwoord);
        QFETCH(QString, naam);
        berichten->invoerAntwoorden.push_back(antwoord);
        frmIntro& intro = frmIntro::Laad();
        // The three seconds count from the splash on the screen, to the
        // millisecond rather than a coarse timer's 5 %.
        QVERIFY(!intro.Timer1->isActive());
        // The timer is started by showing the splash, not by building it, so it is idle until
        // show().
        intro.show();
        QVERIFY(intro.Timer1->isActive());
        QCOMPARE(intro.Timer1->interval(), 3000);
        QCOMPARE(intro.Timer1->timerType(), Qt::PreciseTimer);
        QVERIFY(!frmValtekst::Geladen());

        // Called directly instead of waiting three seconds; the prompt runs inside this call
        // through the scripted messages.
        intro.Timer1_Timer();
        QCOMPARE(Naam, naam);
        QCOMPARE(berichten->vragen,
                 QStringList{QStringLiteral("JE NAAM IS ...|Vul even je naam in. (maximum 15 tekens "
                                            "a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                                            "'HELP'\r\nvoor iets meer uitleg bij dit programma.")});
        // The limit handed to the prompt is MaxNaamTekens, whatever figure the prompt's own text
        // states.
        QCOMPARE(berichten->maxima, QList<int>{MaxNaamTekens});
        QVERIFY(frmValtekst::Geladen() && frmValtekst::Geladen()->isVisible());
        // The record follows the child by the name it typed.
        QCOMPARE(frmValtekst::Geladen()->Leren->Kind(), naam.trimmed());
        // The music screen is loaded during start-up but stays hidden.
        QVERIFY(frmMuziek::Geladen());
        QVERIFY(!frmMuziek::Geladen()->isVisible());
        // The splash removes itself with a deferred delete; only after those events are processed
        // does Geladen() return null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmIntro::Geladen());
    }

    // The name box itself stops taking letters at 30, whether the child
    // types into its own line or into the list of known names; what a
    // child can type is what the record keeps.
    void naamvakNeemtHooguitDertigTekens_data()
    {
        QTest::addColumn<QStringList>("bekend");
        QTest::newRow("zonder bekende namen") << QStringList();
        QTest::newRow("met bekende namen") << QStringList{"Lotte", "Bram"};
    }
    void naamvakNeemtHooguitDertigTekens()
    {
        QFETCH(QStringList, bekend);
        // Without scripted messages the real InputBox dialog opens. The zero-delay timer below
        // fires inside the dialog's own event loop, where it types and confirms.
        berichten.reset();
        const QString lang = QStringLiteral("Annemarie-Sophie van den Berghe-Wil");
        QString gezien;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            // Only visible line edits are typed into, so with known names the text goes into
            // whichever line the dialog shows, not into a hidden one.
            for (QLineEdit* regel : box->findChildren<QLineEdit*>())
                if (regel->isVisible()) {
                    QTest::keyClicks(regel, lang);
                    gezien = regel->text();
                }
            // Confirming with OK returns the text; closing is the fallback when the dialog has no
            // button box.
            if (auto* knoppen = box->findChild<QDialogButtonBox*>())
                QTest::mouseClick(knoppen->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else
                box->close();
        });
        const std::optional<QString> naam =
            InputBox(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."), bekend,
                     MaxNaamTekens);
        // lang is 35 characters, so both what the box shows and what InputBox returns are its
        // first 30 (MaxNaamTekens).
        QCOMPARE(gezien, lang.left(MaxNaamTekens));
        QCOMPARE(naam, std::optional<QString>(lang.left(MaxNaamTekens)));
    }

    // The prompt offers the children the record knows; a name typed again
    // in other capitals and spaces is the same child.
    void bekendeNamenWordenAangeboden()
    {
        {
            // The inner block closes this record before the splash opens its own, so the two names
            // are stored first.
            Leerrecord eerder;
            QVERIFY(eerder.Open(nullptr));
            for (const QString& naam : {QStringLiteral("Lotte"), QStringLiteral("bram")}) {
                eerder.KiesKind(naam);
                eerder.Bewaar(QStringLiteral("appel"), 1, QStringLiteral("apel"), Uitkomst::Fout, 100);
            }
        }
        berichten->invoerAntwoorden.push_back(QStringLiteral(" LOTTE "));
        frmIntro& intro = frmIntro::Laad();
        intro.show();
        intro.Timer1_Timer();
        // The choices come back sorted without regard to case: "bram" before "Lotte".
        QCOMPARE(berichten->keuzes, QList<QStringList>{(QStringList{"bram", "Lotte"})});
        Leerrecord* record = frmValtekst::Geladen()->Leren;
        // " LOTTE " is matched to the stored "Lotte": the record keeps the stored spelling and
        // adds no third child, and no message is shown.
        QCOMPARE(record->LeesVoortgang()->naam, QStringLiteral("Lotte"));
        QCOMPARE(record->BekendeNamen().size(), 2);
        QVERIFY(berichten->berichten.isEmpty());
    }

    // A shared list the game was started with is shown once the name is
    // given; taking it over makes it the list and ticks the switch, so the
    // first series draws from it.
    void gedeeldeLijstBijDeStart_data()
    {
        QTest::addColumn<bool>("overnemen");
        QTest::newRow("overnemen") << true;
        QTest::newRow("niet overnemen") << false;
    }
    void gedeeldeLijstBijDeStart()
    {
        QFETCH(bool, overnemen);
        const QString pad = map->filePath(QStringLiteral("Week 12.valtekst"));
        // A header line, then one word and its sentence separated by a tab.
        QVERIFY(SchrijfBestand(pad, "Valtekst-woorden 1\nslang\tDe jongen had een slang als huisdier.\n"));
        berichten->invoerAntwoorden.push_back(QStringLiteral("Lotte"));
        frmIntro& intro = frmIntro::Laad();
        // Set before show() so the name step finds the file when the timer runs.
        intro.Weekbestand = pad;
        intro.show();
        intro.Timer1_Timer();
        frmWeekwoorden* venster = frmWeekwoorden::Geladen();
        QVERIFY(venster && venster->isVisible() && venster->ToontVoorstel());
        QCOMPARE(venster->Woorden().size(), 1);
        frmValtekst* scherm = frmValtekst::Geladen();
        QTest::mouseClick(overnemen ? venster->cmdOvernemen : venster->cmdNietOvernemen, Qt::LeftButton);
        QCOMPARE(scherm->chkWeekwoorden->isChecked(), overnemen);
        QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
        // The first falling word is the shared one only when the list was taken over; otherwise it
        // comes from woord7.dat.
        QCOMPARE(scherm->lblWoord->text(), overnemen ? QStringLiteral("slang") : QStringLiteral("appel"));
        // The shared list is copied into Data only on taking it over.
        QCOMPARE(QFileInfo::exists(map->filePath(QStringLiteral("Data/weekwoorden.valtekst"))), overnemen);
        delete venster;
    }

    // A child slower than the splash timer still gets one main screen and one
    // name prompt.
    void trageNaamStartDeReeksNietOpnieuw()
    {
        frmIntro& intro = frmIntro::Laad();
        intro.show();
        frmValtekst* eerste = nullptr;
        // Runs while the prompt is open and fires the splash timer again, as a real timer would
        // during a slow answer.
        berichten->terwijlOpen = [&] {
            eerste = frmValtekst::Geladen();
            intro.Timer1_Timer();
        };
        berichten->invoerAntwoorden.push_back(QStringLiteral("Sem"));
        intro.Timer1_Timer();
        // The second tick adds no prompt and replaces no main screen: still one question, and the
        // same frmValtekst.
        QCOMPARE(berichten->vragen.size(), 1);
        QCOMPARE(frmValtekst::Geladen(), eerste);
        QCOMPARE(Naam, QStringLiteral("Sem"));
    }

    void sluitvraag_data()
    {
        QTest::addColumn<bool>("eerstGoed");
        QTest::addColumn<Knop>("antwoord");
        QTest::newRow("ja, zonder goed antwoord") << false << Knop::Ja;
        QTest::newRow("ja, na een goed antwoord") << true << Knop::Ja;
        QTest::newRow("nee, zonder goed antwoord") << false << Knop::Nee;
        QTest::newRow("nee, na een goed antwoord") << true << Knop::Nee;
    }
    void sluitvraag()
    {
        QFETCH(bool, eerstGoed);
        QFETCH(Knop, antwoord);
        Naam = QStringLiteral("Lotte");
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.show();
        if (eerstGoed) {
            // A correct answer loads the scores screen but leaves it hidden until the close
            // question.
            scherm.cmdStarten_Click();
            scherm.txtAntwoord->setText(QStringLiteral("appel"));
            scherm.cmdControleer_Click();
            QVERIFY(frmScores1::Geladen() && !frmScores1::Geladen()->isVisible());
        }
        // A word in the air stops with the screen; the open help screen
        // closes with it.
        scherm.cmdVolgende_Click();
        QTest::mouseClick(scherm.imgHelp, Qt::LeftButton);
        QVERIFY(frmHelp::Geladen() && frmHelp::Geladen()->isVisible());
        berichten->knopAntwoorden.push_back(antwoord);
        // Counted before the click so exactly one new message can be checked, whatever came
        // before.
        const int voor = berichten->berichten.size();
        QTest::mouseClick(scherm.imgSluiten, Qt::LeftButton);

        QCOMPARE(berichten->berichten.size(), voor + 1);
        const auto& vraag = berichten->berichten.last();
        QCOMPARE(vraag.tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QCOMPARE(vraag.titel, QStringLiteral("EINDE VAN 'VALTEKST'."));
        QCOMPARE(vraag.knoppen, Knoppen::JaNee);
        QCOMPARE(vraag.pictogram, Pictogram::Informatie);
        // The button the child chose is kept on the screen for the steps that follow.
        QCOMPARE(scherm.GekozenKnop, antwoord);

        // The main screen and the help close through deferred deletes; after them nothing is
        // loaded and Bezig is false.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmValtekst::Geladen());
        QVERIFY(!frmHelp::Geladen());
        QVERIFY(!Bezig);
        // Yes shows the scores first, and the farewell comes only once they close; No goes
        // straight to the farewell.
        if (antwoord == Knop::Ja) {
            QVERIFY(frmScores1::Geladen() && frmScores1::Geladen()->isVisible());
            QVERIFY(!frmEinde::Geladen());
            frmScores1::Geladen()->cmdSluiten_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!frmScores1::Geladen());
        } else {
            QVERIFY(!frmScores1::Geladen());
        }
        QVERIFY(frmEinde::Geladen() && frmEinde::Geladen()->isVisible());
        QCOMPARE(frmEinde::Geladen()->lblNaam->text(), QStringLiteral("Lotte"));
    }

    // Alt+F4 or the window manager never leaves the program without a window.
    void sluitenVanafHetBureaubladVraagtEerst()
    {
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.show();
        berichten->knopAntwoorden.push_back(Knop::Ja);
        // Two requests, and a third while the question is open: one question.
        berichten->terwijlOpen = [&] { scherm.close(); };
        scherm.close();
        scherm.close();
        // The close is held back until the question is answered, so the window stays up.
        QVERIFY(scherm.isVisible());
        // The question comes from the event loop rather than from close() itself, so the test
        // waits for it.
        QTRY_COMPARE(berichten->berichten.size(), 1);
        // Extra event rounds show that the pending requests never raise a second question.
        for (int ronde = 0; ronde < 5; ++ronde)
            QCoreApplication::processEvents();
        QCOMPARE(berichten->berichten.size(), 1);
        QCOMPARE(berichten->berichten.last().tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QVERIFY(frmScores1::Geladen() && frmScores1::Geladen()->isVisible());

        // Closing the scores, even without their own button, still leads on to the farewell.
        frmScores1::Geladen()->close();
        QTRY_VERIFY(frmEinde::Geladen());
        QVERIFY(frmEinde::Geladen() && frmEinde::Geladen()->isVisible());
    }

    // The windows that pause a falling word, closed as the window manager
    // closes them (title bar's close button, Alt+F4: a close event the
    // window did not ask for): the word falls on from where it stood, just
    // as their own close button lets it. The help closed while the
    // information screen hides the game waits for that screen instead.
    void sluitenDoorHetVensterbeheerLaatHetWoordVallen_data()
    {
        QTest::addColumn<QStringList>("openen");
        QTest::addColumn<QStringList>("sluiten");
        QTest::addColumn<QList<bool>>("valtNaElkeSluiting");
        QTest::newRow("uitleg") << QStringList{"imgHelp"} << QStringList{"frmHelp"}
                                << QList<bool>{true};
        QTest::newRow("informatiescherm") << QStringList{"imgInfo"} << QStringList{"frmGebruik"}
                                          << QList<bool>{true};
        QTest::newRow("uitleg achter het informatiescherm")
            << QStringList{"imgHelp", "imgInfo"} << QStringList{"frmHelp", "frmGebruik"}
            << QList<bool>{false, true};
    }
    void sluitenDoorHetVensterbeheerLaatHetWoordVallen()
    {
        QFETCH(QStringList, openen);
        QFETCH(QStringList, sluiten);
        QFETCH(QList<bool>, valtNaElkeSluiting);
        frmValtekst& hoofd = frmValtekst::Laad();
        hoofd.show();
        // One tick moves the word, so its height is a real position to compare against later.
        QTest::mouseClick(hoofd.cmdStarten, Qt::LeftButton);
        hoofd.tmrWoord_Timer();
        const int top = hoofd.lblWoord->y();
        for (const QString& pictogram : openen) {
            auto* knop = hoofd.findChild<QWidget*>(pictogram);
            QVERIFY(knop);
            QTest::mouseClick(knop, Qt::LeftButton);
            // Each icon's window pauses the word timer as it opens.
            QVERIFY(!hoofd.tmrWoord->isActive());
        }
        for (qsizetype i = 0; i < sluiten.size(); ++i) {
            QPointer<QWidget> venster;
            // The window is found by object name among visible top-level widgets; with two rows
            // both windows are open at once.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == sluiten.at(i) && w->isVisible())
                    venster = w;
            QVERIFY2(venster, qPrintable(sluiten.at(i)));
            QVERIFY(venster->windowHandle());
            // Closing through the QWindow sends the close event the way a window manager does, not
            // through the widget's own button.
            venster->windowHandle()->close();
            // If the window deletes itself, the QPointer turns null, which also counts as closed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!venster || !venster->isVisible());
            // With the information screen still open the help's close leaves the word paused; it
            // falls again only after the last window closes.
            QCOMPARE(hoofd.tmrWoord->isActive(), valtNaElkeSluiting.at(i));
        }
        QVERIFY(hoofd.isVisible());
        QVERIFY(Bezig);
        // The word stands where it was before the windows opened, so no tick ran while it was
        // paused.
        QCOMPARE(hoofd.lblWoord->y(), top);
    }

    void afscheidNoemtDeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("label");
        QTest::newRow("naam") << "Lotte" << "Lotte";
        QTest::newRow("vriendje") << "vriendje" << "vriendje";
        QTest::newRow("drie spaties") << "   " << "   ";
        // An empty name is greeted as "vriendje", as the prompt itself uses.
        QTest::newRow("leeg") << "" << "vriendje";
        QTest::newRow("twintig tekens") << QString(20, u'W') << QString(20, u'W');
        // Markup in a name is shown as literal text, not rendered.
        QTest::newRow("opmaak blijft tekst") << "<i>Lotte</i>" << "<i>Lotte</i>";
    }
    void afscheidNoemtDeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(QString, label);
        Naam = naam;
        frmEinde einde;
        QCOMPARE(einde.lblNaam->text(), label);
        QCOMPARE(einde.Label2->text(), QStringLiteral("Bedankt,"));
        QCOMPARE(einde.Label1->text().size(), 134);
        QCOMPARE(einde.windowTitle(), QStringLiteral("  VALTEKST"));
        // Twenty wide letters need a label wider than Pixels(1590).
        if (naam.size() == 20)
            QVERIFY(einde.lblNaam->width() > Pixels(1590));
        // Shown as typed: the label holds the text with all its marks.
        QVERIFY(einde.lblNaam->width() >= einde.lblNaam->fontMetrics().horizontalAdvance(label));
        // No skyline3 in this folder: the screen shows without it.
        QVERIFY(einde.imgEinde->pixmap().isNull());
    }

    void afscheidBeeindigtHetProgramma()
    {
        frmEinde einde;
        QVERIFY(einde.Timer1->isActive());
        QCOMPARE(einde.Timer1->interval(), 3500);
        QEventLoop lus;
        // The timer handler must end the running event loop with code 0, as ending the application
        // does. If it does not, the ten-second guard exits with 99 and the compare fails.
        QTimer::singleShot(0, &einde, &frmEinde::Timer1_Timer);
        QTimer::singleShot(10000, &lus, [&] { lus.exit(99); });
        QCOMPARE(lus.exec(), 0);
        QVERIFY(!einde.Timer1->isActive());
    }

private:
    // Optional so init() can build a new folder and cleanup() can drop it between rows.
    std::optional<SpeelMap> map;
    // Recreated per test; reset alone in the name-box test so the real dialog appears.
    std::unique_ptr<GescripteBerichten> berichten;
};

QTEST_MAIN(TestSchermen)
#include "tst_schermen.moc"
