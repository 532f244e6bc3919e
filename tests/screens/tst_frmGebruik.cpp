// The information screen, opened from the main screen's key icon: its
// agreement, its two links handed to a stand-in for the desktop, and the way
// back to the paused game.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "game/frmValtekst.h"
#include "screens/Handcursor.h"
#include "screens/frmGebruik.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

// Takes the addresses the game hands to the desktop.
class Bureaublad : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> geopend;
public slots:
    void Open(const QUrl& adres) { geopend << adres; }
};

class TestFrmGebruik : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        berichten = std::make_unique<GescripteBerichten>();
        hoofd = std::make_unique<frmValtekst>();
        hoofd->showMaximized();
        for (const char* schema : {"mailto", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &bureaublad, "Open");
    }
    void cleanup()
    {
        for (const char* schema : {"mailto", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        bureaublad.geopend.clear();
        delete frmGebruik::Geladen();
        hoofd.reset();
        berichten.reset();
        map.reset();
        Bezig = false;
    }

    // The key icon pauses the falling word and puts the information screen
    // in the main screen's place; its button brings the game back as it was.
    void openenEnSluitenLatenHetSpelZoalsHetWas()
    {
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        hoofd->tmrWoord_Timer();
        QTest::keyClicks(hoofd->txtAntwoord, QStringLiteral("app"));
        const int top = Top(hoofd->lblWoord);
        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);

        frmGebruik* info = frmGebruik::Geladen();
        QVERIFY(info && info->isVisible());
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!hoofd->isVisible());
        QVERIFY(!hoofd->tmrWoord->isActive());
        QVERIFY(Bezig);
        QCOMPARE(info->windowTitle(), QStringLiteral("   ZOVARO - Uw partner in educatieve software"));
        QVERIFY(!(info->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(info->lblEmail->text(), QStringLiteral("E-mail : "));
        QCOMPARE(info->lblMail->text(), QStringLiteral("info@zovaro.example "));
        QCOMPARE(info->lblWebsite->text(), QStringLiteral("Website : "));
        QCOMPARE(info->lblURL->text(), QStringLiteral("http://www.zovaro.example"));
        QCOMPARE(info->lblGebruik->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
        QCOMPARE(info->cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        QCOMPARE(info->cmdSluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
        QVERIFY(!info->curHand->isVisible());

        QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmGebruik::Geladen());
        QVERIFY(hoofd->isVisible());
        QVERIFY(hoofd->windowState() & Qt::WindowMaximized);
        QVERIFY(hoofd->tmrWoord->isActive());
        QCOMPARE(Top(hoofd->lblWoord), top);
        QCOMPARE(hoofd->txtAntwoord->text(), QStringLiteral("app"));
        QCOMPARE(hoofd->lblMaxScore->text(), QStringLiteral("1"));
    }

    // With no word in the air nothing starts; closed from the desktop, the
    // screen still brings the main screen back.
    void zonderWoordStartNietsEnSluitenVanBuitenToontHetSpel()
    {
        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
        frmGebruik::Geladen()->close();
        QVERIFY(hoofd->isVisible());
        QVERIFY(!hoofd->tmrWoord->isActive());
    }

    // The agreement: the program's own text, with its ë and ï, read-only,
    // and from its top at every opening.
    void overeenkomstBegintElkeKeerBovenaan()
    {
        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
        frmGebruik* eerste = frmGebruik::Geladen();
        const QString tekst = eerste->Text2->toPlainText();
        QVERIFY(tekst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
        QVERIFY(tekst.contains(u'ë') && tekst.contains(u'ï'));
        QVERIFY(tekst.size() > 4000);
        QVERIFY(!tekst.contains(u'\r'));
        QVERIFY(eerste->Text2->isReadOnly());
        QScrollBar* balk = eerste->Text2->verticalScrollBar();
        QVERIFY(balk->maximum() > 0);
        balk->setValue(balk->maximum());
        QTest::mouseClick(eerste->cmdSluit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
        QCOMPARE(frmGebruik::Geladen()->Text2->verticalScrollBar()->value(), 0);
    }

    // The hand shows over the two links only.
    void handcursorAlleenOverDeLinks()
    {
        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
        frmGebruik* info = frmGebruik::Geladen();
        for (QWidget* link : QList<QWidget*>{info->lblMail, info->lblURL}) {
            QVERIFY(link->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(link->cursor().hotSpot(), QPoint(13, 5));
            QCOMPARE(link->cursor().pixmap().size(), QSize(32, 32));
        }
        for (QWidget* ander : QList<QWidget*>{info, info->lblEmail, info->lblWebsite, info->Text2, info->cmdSluit})
            QVERIFY2(ander->cursor().shape() != Qt::BitmapCursor, qPrintable(ander->objectName()));
    }

    // The links reach the desktop as exact addresses; the mail's subject
    // arrives as written. The screen stays as it was.
    void linksGaanNaarHetBureaublad()
    {
        QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
        frmGebruik* info = frmGebruik::Geladen();
        QTest::mouseClick(info->lblMail, Qt::LeftButton);
        QTest::mouseClick(info->lblURL, Qt::LeftButton);
        QCOMPARE(bureaublad.geopend.size(), 2);
        const QUrl mail = bureaublad.geopend.at(0);
        QCOMPARE(mail.toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:info@zovaro.example?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%20ZOVARO."));
        QCOMPARE(mail.path(), QStringLiteral("info@zovaro.example"));
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Een bedenking, een vraagje, ... voor ZOVARO."));
        QCOMPARE(bureaublad.geopend.at(1).toString(QUrl::FullyEncoded), QStringLiteral("http://www.zovaro.example/"));
        QCOMPARE(frmGebruik::Geladen(), info);
        QVERIFY(info->isVisible() && !hoofd->isVisible());
    }

private:
    Bureaublad bureaublad;
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<frmValtekst> hoofd;
};

QTEST_MAIN(TestFrmGebruik)
#include "tst_frmGebruik.moc"
