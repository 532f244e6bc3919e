// The help scroller: its rules on their own, then the real screen ticking
// over a real help file, opened and closed from the main screen.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "game/frmValtekst.h"
#include "screens/Scroller.h"
#include "screens/frmHelp.h"

#include <QPushButton>
#include <QSet>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

QByteArray HelpBestand(int regels, const QByteArray& regel = "MMMMMMMM")
{
    QByteArray inhoud;
    for (int i = 0; i < regels; ++i)
        inhoud += regel + "\r\n";
    return inhoud;
}

// The colours found in rows y to y + 17 (layout pixels) of a frame.
QSet<QRgb> KleurenInRegel(const QImage& beeld, int y, qreal verhouding = 1.0)
{
    QSet<QRgb> kleuren;
    const int van = int(std::max(y, 0) * verhouding);
    const int tot = std::min(int((y + HelpRegelafstand) * verhouding), beeld.height());
    for (int rij = van; rij < tot; ++rij)
        for (int x = 0; x < beeld.width(); ++x)
            kleuren.insert(beeld.pixel(x, rij) | 0xFF000000u);
    return kleuren;
}

// WCAG's contrast ratio of two colours.
double Contrast(QRgb a, QRgb b)
{
    const auto lineair = [](int kanaal) {
        const double c = kanaal / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminantie = [&](QRgb k) {
        return 0.2126 * lineair(qRed(k)) + 0.7152 * lineair(qGreen(k)) + 0.0722 * lineair(qBlue(k));
    };
    const double la = luminantie(a);
    const double lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestFrmHelp : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), HelpBestand(2)));
        berichten = std::make_unique<GescripteBerichten>();
        hoofd = std::make_unique<frmValtekst>();
        hoofd->show();
    }
    void cleanup()
    {
        delete frmHelp::Geladen();
        hoofd.reset();
        berichten.reset();
        map.reset();
        Bezig = false;
    }

    void kleurVolgtDeHoogte_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("245 is wit") << 245 << QColor(255, 255, 255);
        QTest::newRow("300 is wit") << 300 << QColor(255, 255, 255);
        QTest::newRow("halverwege") << 137 << QColor(255, 242, 172);
        QTest::newRow("30 is geel") << 30 << QColor(HelpTopkleur);
        QTest::newRow("-26 is geel") << -26 << QColor(HelpTopkleur);
    }
    void kleurVolgtDeHoogte()
    {
        QFETCH(int, y);
        QFETCH(QColor, kleur);
        QCOMPARE(QColor(HelpTekstkleur(y)), kleur);
    }

    // Wherever a line stands, its letters stand out from the gradient
    // behind them (WCAG's 4.5 to 1 for text), on the bright blue at the top
    // as on the black at the bottom: a rising line never turns dark there.
    void regelsBlijvenLeesbaarOpDeHeleAchtergrond()
    {
        frmHelp help;
        const QImage& achtergrond = help.picBackBuffer;
        const qreal verhouding = achtergrond.devicePixelRatio();
        const int H = help.picEinde->Binnenmaat().height();
        for (int y = -HelpRegelafstand + 1; y < H; ++y) {
            const QRgb letter = HelpTekstkleur(y);
            // Every row the line covers, from its top to the next line's.
            for (int rij = std::max(y, 0); rij < std::min(y + HelpRegelafstand, H); ++rij) {
                const QRgb grond = achtergrond.pixel(5, int(rij * verhouding));
                QVERIFY2(Contrast(letter, grond) >= 4.5,
                         qPrintable(QStringLiteral("y %1, row %2: %3 on %4").arg(y).arg(rij)
                                        .arg(QColor(letter).name(), QColor(grond).name())));
            }
        }
    }

    // Every 5 twips a band, from 255 down to 0; a blue level of exactly a
    // half goes to the even number.
    void achtergrondbandenRondenHalvenNaarEven()
    {
        const QList<HelpBand> banden = HelpBanden(2550);
        QCOMPARE(banden.size(), 511);
        QCOMPARE(banden.at(0), (HelpBand{0, 255}));
        QCOMPARE(banden.at(1), (HelpBand{5, 254}));  // 254.5
        QCOMPARE(banden.at(3), (HelpBand{15, 254})); // 253.5
        QCOMPARE(banden.at(5), (HelpBand{25, 252})); // 252.5
        QCOMPARE(banden.last(), (HelpBand{2550, 0}));
        QCOMPARE(RondHalfEven(2.5), 2);
        QCOMPARE(RondHalfEven(3.5), 4);
        QCOMPARE(RondHalfEven(3.49), 3);
    }

    void regelsVanHetHelpbestand_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("CR LF") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
        QTest::newRow("laatste zonder einde") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
        QTest::newRow("losse CR en LF") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("lege regel") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("leeg") << QByteArray() << QStringList{};
        QTest::newRow("Windows-1252") << QByteArray("\xe9\xe9n") << QStringList{QStringLiteral("één")};
    }
    void regelsVanHetHelpbestand()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, regels);
        QCOMPARE(LeesHelpRegels(inhoud), regels);
    }

    void hoogstens3000Regels()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), HelpBestand(3100)));
        frmHelp help;
        QCOMPARE(help.AantalRegels, qint16(3000));
    }

    // The help icon pauses the word; the screen opens at its place with its
    // text already standing from the top (no empty gradient to wait
    // through) and no close button, its timer at 100 ms.
    void openenPauzeertEnToontMeteenDeTekst()
    {
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        hoofd->tmrWoord_Timer();
        const int top = Top(hoofd->lblWoord);
        QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
        QVERIFY(!hoofd->tmrWoord->isActive());
        QVERIFY(Bezig);
        frmHelp* help = frmHelp::Geladen();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("   UITLEG  BIJ  VALTEKST"));
        QVERIFY(help->windowFlags() & Qt::Tool);
        QVERIFY(!(help->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(help->pos(), QPoint(200, 160));
        QVERIFY(!help->cmdEinde->isVisible());
        QVERIFY(help->tmrVeld->isActive());
        QCOMPARE(help->tmrVeld->interval(), 100);
        const QImage eerste = help->picEinde->Beeld();
        QCOMPARE(eerste.pixelColor(5, 0), QColor(0, 0, 255));
        for (int regel = 1; regel <= 2; ++regel)
            QVERIFY2(KleurenInRegel(eerste, HelpRegelTop(regel, HelpBeginVerschuiving), eerste.devicePixelRatio())
                         .contains(HelpTekstkleur(HelpRegelTop(regel, HelpBeginVerschuiving))),
                     qPrintable(QString::number(regel)));

        // A second click brings it to the front; the text goes on.
        help->tmrVeld_Timer();
        const int verschuiving = help->Verschuiving;
        QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
        QCOMPARE(frmHelp::Geladen(), help);
        QCOMPARE(help->Verschuiving, verschuiving);

        // Sluiten lets the word fall on from where it stood.
        help->cmdEinde->show();
        QTest::mouseClick(help->cmdEinde, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmHelp::Geladen());
        QVERIFY(hoofd->tmrWoord->isActive());
        QCOMPARE(Top(hoofd->lblWoord), top);
    }

    // A click on the playing field closes the help screen first, and lets
    // a paused word fall on.
    void klikOpHetVeldSluitDeHelp()
    {
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
        QTest::mouseClick(hoofd->img1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmHelp::Geladen());
        QVERIFY(hoofd->tmrWoord->isActive());
    }

    // The lines rise a pixel a tick, in the colour of their height; after
    // the last line has left the top the text starts again with a black
    // frame, and from then on "Sluiten" is there. The first pass starts
    // from the opening's offset; every later one enters from the bottom and
    // comes round H + 18 n + 26 ticks after the restart before it.
    void tekstStijgtEnBegintOpnieuw()
    {
        frmHelp& help = frmHelp::Laad();
        help.show();
        const int H = help.picBuffer.height();
        QCOMPARE(help.Verschuiving, HelpBeginVerschuiving - 1);
        help.move(20, 20);

        int tik = 0;
        auto tikTot = [&](int doel) {
            while (tik < doel) {
                help.tmrVeld_Timer();
                ++tik;
            }
        };
        // Line 2's top stands at 36 + the opening's offset - tick.
        tikTot(HelpRegelTop(2, HelpBeginVerschuiving) - 20);
        QVERIFY(KleurenInRegel(help.picEinde->Beeld(), 20).contains(HelpTekstkleur(20)));

        const int herstart = HelpRegelTop(2, HelpBeginVerschuiving) + 26;
        tikTot(herstart - 1);
        QVERIFY(!help.cmdEinde->isVisible());
        QCOMPARE(help.pos(), QPoint(20, 20));
        tikTot(herstart);
        QVERIFY(help.cmdEinde->isVisible());
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(Qt::black));
        QCOMPARE(help.pos(), QPoint(200, 160));
        QVERIFY(help.tmrVeld->isActive());
        tikTot(herstart + 1);
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(0, 0, 255));
        QVERIFY(help.cmdEinde->isVisible());

        // The next pass enters from the bottom: line 1 at y = 100 after
        // H + 18 - 100 ticks, white fading to yellow; the gradient bright blue
        // at the top, nearly black at the bottom.
        tikTot(herstart + H + 18 - 100);
        const QImage frame = help.picEinde->Beeld();
        QVERIFY(KleurenInRegel(frame, 100).contains(HelpTekstkleur(100)));
        QVERIFY(frame.pixelColor(5, H - 1).blue() < 8);
        tikTot(herstart + H + 18 * 2 + 26 - 1);
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(0, 0, 255));
        tikTot(herstart + H + 18 * 2 + 26);
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(Qt::black));
    }

    // Each tick sends the display only what changed, yet what the screen
    // shows is always the whole frame: while the text rises, at the black
    // frame of a restart and right after it.
    void hetSchermToontSteedsHetHeleBeeld()
    {
        frmHelp& help = frmHelp::Laad();
        // The ticks are the test's alone: the screen's own timer, due while
        // events are processed, would change the frame after its flush and
        // before the grab, the more often the slower the build.
        const QSignalBlocker alleenDeTest(help.tmrVeld);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const int herstart = HelpRegelTop(2, HelpBeginVerschuiving) + 26;
        const QRect binnen(help.picEinde->mapTo(&help, help.picEinde->contentsRect().topLeft()),
                           help.picEinde->contentsRect().size());
        for (int tik = 1; tik <= herstart + 3; ++tik) {
            help.tmrVeld_Timer();
            QCoreApplication::processEvents();
            if (tik % 37 != 0 && tik < herstart - 1)
                continue;
            const QImage scherm = help.screen()->grabWindow(help.winId()).toImage()
                                      .convertToFormat(QImage::Format_RGB32).copy(binnen);
            QVERIFY2(scherm == help.picEinde->Beeld().convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("tick %1").arg(tik)));
        }
    }

    // A line wider than the buffer is centred and cut off at both sides.
    void bredeRegelWordtAanBeideKantenAfgesneden()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), HelpBestand(1, QByteArray(200, 'M'))));
        frmHelp help;
        const QImage frame = help.picEinde->Beeld();
        const QImage achtergrond = help.picBackBuffer;
        const int top = HelpRegelTop(1, HelpBeginVerschuiving);
        auto beschreven = [&](int x) {
            for (int y = top; y < top + HelpRegelafstand; ++y)
                if (frame.pixel(x, y) != achtergrond.pixel(x, y))
                    return true;
            return false;
        };
        QVERIFY(beschreven(0));
        QVERIFY(beschreven(frame.width() - 1));
    }

    // Without a readable help file the gradient shows with its close button
    // at once; an empty file never brings the button.
    void ontbrekendOfLeegHelpbestand_data()
    {
        QTest::addColumn<bool>("ontbreekt");
        QTest::newRow("ontbreekt") << true;
        QTest::newRow("leeg") << false;
    }
    void ontbrekendOfLeegHelpbestand()
    {
        QFETCH(bool, ontbreekt);
        if (ontbreekt)
            QVERIFY(QFile::remove(map->filePath(QStringLiteral("Data/Help.txt"))));
        else
            QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), QByteArray()));
        frmHelp& help = frmHelp::Laad();
        help.show();
        QCOMPARE(help.AantalRegels, qint16(0));
        for (int tik = 0; tik < 400; ++tik)
            help.tmrVeld_Timer();
        QCOMPARE(help.cmdEinde->isVisible(), ontbreekt);
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(0, 0, 255));
    }

    // The file goes missing while the screen is open: the restart shows the
    // gradient and the close button.
    void helpbestandVerdwijntVoorDeHerstart()
    {
        frmHelp& help = frmHelp::Laad();
        help.show();
        QVERIFY(QFile::remove(map->filePath(QStringLiteral("Data/Help.txt"))));
        const int herstart = HelpRegelTop(2, HelpBeginVerschuiving) + 26;
        for (int tik = 0; tik < herstart + 1; ++tik)
            help.tmrVeld_Timer();
        QVERIFY(help.cmdEinde->isVisible());
        QVERIFY(help.tmrVeld->isActive());
        QCOMPARE(help.picEinde->Beeld().pixelColor(5, 0), QColor(0, 0, 255));
    }

private:
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<frmValtekst> hoofd;
};

QTEST_MAIN(TestFrmHelp)
#include "tst_frmHelp.moc"
