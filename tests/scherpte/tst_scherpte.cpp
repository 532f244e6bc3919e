// The pictures on a screen that Qt scales up: the drawn ones are painted at
// the screen's device pixel ratio (all but the mouse cursor's), the stored ones come from their
// larger twins, and all keep their place and size in the layout. The
// program runs at Qt's scale factor 2 unless its environment sets another
// (a 4K screen's 3.78 in one run); at factor 1 everything must be as it
// always was.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "game/AnimGif.h"
#include "game/frmValtekst.h"
#include "screens/Handcursor.h"
#include "screens/Logo.h"
#include "screens/Scroller.h"
#include "screens/frmHelp.h"

#include <QApplication>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

namespace {

QByteArray Bronbestand(const QString& naam)
{
    QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Beeld/") + naam);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

QByteArray Jpeg(QSize maat, Qt::GlobalColor kleur)
{
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPG", 90);
    return bytes;
}

// A picture whose every pixel tells where it is, so a piece drawn from the
// wrong place shows.
QByteArray Verloop(QSize maat)
{
    QImage beeld(maat, QImage::Format_RGB32);
    for (int y = 0; y < maat.height(); ++y)
        for (int x = 0; x < maat.width(); ++x)
            beeld.setPixel(x, y, qRgb(x * 255 / maat.width(), y * 255 / maat.height(), (x * 7 + y * 3) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPG", 95);
    return bytes;
}

} // namespace

class TestScherpte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        // Without this the checks below would hold at any scale.
        QCOMPARE(qApp->devicePixelRatio(), factor);
    }
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Beeld/explosie4.gif")),
                               Bronbestand(QStringLiteral("explosie4.gif"))));
        berichten = std::make_unique<GescripteBerichten>();
        scherm = std::make_unique<frmValtekst>();
        scherm->show();
    }
    void cleanup()
    {
        scherm.reset();
        berichten.reset();
        map.reset();
    }

    // Every picture the game paints holds the device pixels the screen
    // shows for it, at the size it has in the layout. The hand is the one
    // exception: it becomes the mouse cursor, and on X11 Qt takes a cursor's
    // hot spot in the picture's device pixels, so at ratio 2 the click
    // would land beside the fingertip.
    void getekendeBeeldenOpDeSchaalVanHetScherm_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<bool>("geschaald");
        for (const char* icoon : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"})
            QTest::newRow(icoon) << QString::fromLatin1(icoon) << QSize(42, 42) << true;
        QTest::newRow("imgGoed") << QStringLiteral("imgGoed") << QSize(32, 32) << true;
        QTest::newRow("imgFout") << QStringLiteral("imgFout") << QSize(32, 32) << true;
        QTest::newRow("logo") << QStringLiteral("logo") << QSize(360, 204) << true;
        QTest::newRow("hand") << QStringLiteral("hand") << QSize(32, 32) << false;
    }
    void getekendeBeeldenOpDeSchaalVanHetScherm()
    {
        QFETCH(QString, naam);
        QFETCH(QSize, maat);
        QFETCH(bool, geschaald);
        const qreal verhouding = geschaald ? factor : 1.0;
        QPixmap plaatje;
        if (naam == QLatin1String("logo")) {
            plaatje = LogoZovaro();
        } else if (naam == QLatin1String("hand")) {
            plaatje = HandBeeld();
        } else {
            auto* label = scherm->findChild<QLabel*>(naam);
            QVERIFY(label);
            plaatje = label->pixmap();
            // The control stands where the layout puts it, at any scale.
            QCOMPARE(label->size(), maat);
        }
        QCOMPARE(plaatje.devicePixelRatio(), verhouding);
        QCOMPARE(plaatje.size(), maat * verhouding);
        QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(maat));
    }

    // The help's rising text is drawn by the font engine at the screen's
    // scale into a picture of the screen's device pixels, not drawn small
    // and stretched; its lines rise one layout pixel a tick at any scale.
    void hulptekstOpDeSchaalVanHetScherm()
    {
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), "MMMM\r\nMMMM\r\n"));
        frmHelp help;
        const QSize binnen = help.picEinde->Binnenmaat();
        help.tmrVeld_Timer();
        const QImage& beeld = help.picEinde->Beeld();
        QCOMPARE(beeld.devicePixelRatio(), factor);
        QCOMPARE(beeld.size(), binnen * factor);
        QCOMPARE(help.Verschuiving, HelpBeginVerschuiving - 2);
    }

    // The skyline fills its frame with the device pixels the screen has
    // there: from the quadruple twin where the screen shows more than twice
    // the pixels (a 4K screen), from the double one where it shows more than
    // once, each only when it is sound, and from the ordinary picture
    // otherwise: never a failure.
    void skylineUitDeTweelingAlsDieDeugt_data()
    {
        QTest::addColumn<QByteArray>("tweeling");
        QTest::addColumn<bool>("deugt");
        QTest::addColumn<QByteArray>("viervoud");
        QTest::addColumn<bool>("viervoudDeugt");
        const QByteArray dubbel = Jpeg(QSize(1600, 1122), Qt::blue);
        const QByteArray vier = Jpeg(QSize(3200, 2244), Qt::green);
        QTest::newRow("tweeling") << dubbel << true << QByteArray() << false;
        QTest::newRow("geen tweeling") << QByteArray() << false << QByteArray() << false;
        QTest::newRow("tweeling een rij te kort") << Jpeg(QSize(1600, 1121), Qt::blue) << false << QByteArray() << false;
        QTest::newRow("tweeling gewoon groot") << Jpeg(QSize(800, 561), Qt::blue) << false << QByteArray() << false;
        QTest::newRow("tweeling afgebroken") << dubbel.left(dubbel.size() / 2) << false << QByteArray() << false;
        QTest::newRow("tweeling is rommel") << QByteArray("rommel") << false << QByteArray() << false;
        QTest::newRow("viervoud en tweeling") << dubbel << true << vier << true;
        QTest::newRow("viervoud alleen") << QByteArray() << false << vier << true;
        QTest::newRow("viervoud een rij te kort")
            << dubbel << true << Jpeg(QSize(3200, 2243), Qt::green) << false;
        QTest::newRow("viervoud afgebroken") << dubbel << true << vier.left(vier.size() / 2) << false;
    }
    void skylineUitDeTweelingAlsDieDeugt()
    {
        QFETCH(QByteArray, tweeling);
        QFETCH(bool, deugt);
        QFETCH(QByteArray, viervoud);
        QFETCH(bool, viervoudDeugt);
        for (const char* naam : {"skyline1", "skyline2"}) {
            const QString pad = map->filePath(QStringLiteral("Beeld/%1").arg(QLatin1String(naam)));
            QVERIFY(SchrijfBestand(pad + QStringLiteral(".jpg"), Jpeg(QSize(800, 561), Qt::red)));
            if (!tweeling.isEmpty())
                QVERIFY(SchrijfBestand(pad + QStringLiteral("@2x.jpg"), tweeling));
            if (!viervoud.isEmpty())
                QVERIFY(SchrijfBestand(pad + QStringLiteral("@4x.jpg"), viervoud));
        }
        scherm->Form_Load();

        const QPixmap plaatje = scherm->img1->pixmap();
        QCOMPARE(scherm->img1->geometry(), QRect(0, 0, 799, 561));
        // Every device pixel of its frame, to the pixel a factor such as a
        // 4K screen's 3.78 rounds to.
        QVERIFY(std::abs(plaatje.devicePixelRatio() - factor) < 1e-4);
        const QSize binnen = scherm->img1->contentsRect().size();
        QVERIFY2(std::abs(plaatje.width() - binnen.width() * factor) <= 1
                     && std::abs(plaatje.height() - binnen.height() * factor) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(plaatje.width()).arg(plaatje.height())));
        const QColor kleur = plaatje.toImage().pixelColor(plaatje.width() / 2, plaatje.height() / 2);
        const QColor verwacht = factor > 2 && viervoudDeugt ? QColor(Qt::green)
                                : factor > 1 && deugt      ? QColor(Qt::blue)
                                                           : QColor(Qt::red);
        const auto dichtbij = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60
                   && std::abs(a.blue() - b.blue()) < 60;
        };
        QVERIFY2(dichtbij(kleur, verwacht), qPrintable(kleur.name() + QStringLiteral(" for ") + verwacht.name()));
        QVERIFY(berichten->berichten.isEmpty());
    }

    // The falling word, painted straight into the window over the skyline,
    // leaves on the screen exactly what the screen itself would draw there,
    // at any scale: the skyline's own pixels around it, its twin's on a
    // scaled screen, and the word where the label is.
    void valendWoordAlsHetSchermHetZouTekenen()
    {
        for (const char* naam : {"skyline1", "skyline2"}) {
            const QString pad = map->filePath(QStringLiteral("Beeld/%1").arg(QLatin1String(naam)));
            QVERIFY(SchrijfBestand(pad + QStringLiteral(".jpg"), Verloop(QSize(800, 561))));
            QVERIFY(SchrijfBestand(pad + QStringLiteral("@2x.jpg"), Verloop(QSize(1600, 1122))));
        }
        scherm->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        scherm->cmdStarten_Click();
        scherm->tmrWoord->stop();
        // Clear of the controls, and within what the offscreen screen hands
        // back: the window's device pixels from its top left, at most as
        // many as it has layout pixels.
        ZetLeft(scherm->lblWoord, Twips(400));
        // Coming in over the frame's edge it is the screen that repaints;
        // inside the skyline every step goes straight to the window.
        while (scherm->lblWoord->y() < 10)
            scherm->tmrWoord_Timer();
        const int rechtstreeks = scherm->lblWoord->RechtstreekseStappen();
        for (int tik = 0; tik < 40; ++tik)
            scherm->tmrWoord_Timer();
        QCOMPARE(scherm->lblWoord->RechtstreekseStappen(), rechtstreeks + 40);
        const QImage getoond =
            scherm->screen()->grabWindow(scherm->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage getekend = scherm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The word's column, from the top to below the word, in device pixels.
        const QRect woord = scherm->lblWoord->geometry();
        const QRect kolom(QPoint(woord.left() - 4, 0) * factor, QSize(woord.width() + 8, woord.bottom() + 8) * factor);
        QVERIFY(getoond.rect().contains(kolom));
        QCOMPARE(getoond.copy(kolom), getekend.copy(kolom));
    }

    // The explosion's frames come from the twin on a scaled screen, at half
    // its offsets, on the very spots of the ordinary frames; a twin that is
    // missing, of another animation or broken in a frame leaves the
    // ordinary explosion, whole and without a word.
    void explosieUitDeTweelingAlsDieDeugt_data()
    {
        QTest::addColumn<QByteArray>("tweeling");
        QTest::addColumn<bool>("deugt");
        const QByteArray dubbel = Bronbestand(QStringLiteral("explosie4@2x.gif"));
        QVERIFY(!dubbel.isEmpty());
        QTest::newRow("tweeling") << dubbel << true;
        QTest::newRow("geen tweeling") << QByteArray() << false;
        QTest::newRow("tweeling van een andere animatie")
            << AnimGifBestand(260, 300, {{5, 0, 0, 260, 300, 0}, {7, 4, 2, 6, 4, 1}}) << false;
        // Cut in the last frame's picture data, which would decode in part.
        QTest::newRow("tweeling afgebroken in het laatste beeld")
            << dubbel.left(dubbel.lastIndexOf(AnimGifMarker) + 40) << false;
        // Whole, but the last frame's image separator is gone: the twin is
        // taken, and only decoding that frame fails, after all the others
        // stand on the screen.
        QByteArray kapot = dubbel;
        const qsizetype scheider = kapot.lastIndexOf(AnimGifMarker) + 9;
        QCOMPARE(kapot.at(scheider), '\x2C');
        kapot[scheider] = '\x99';
        QTest::newRow("tweeling met een kapot laatste beeld") << kapot << false;
    }
    void explosieUitDeTweelingAlsDieDeugt()
    {
        QFETCH(QByteArray, tweeling);
        QFETCH(bool, deugt);
        if (!tweeling.isEmpty())
            QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Beeld/explosie4@2x.gif")), tweeling));
        const bool dubbel = deugt && factor > 1;
        const QByteArray bron = dubbel ? tweeling : Bronbestand(QStringLiteral("explosie4.gif"));
        const AnimGifDelen delen = SplitsAnimGif(bron);
        const int verhouding = dubbel ? 2 : 1;

        scherm->LaadAnimGif(scherm->txtAnimGif->text(), scherm->imgAnimGif);
        scherm->tmrAnimGif->stop();
        QVERIFY(berichten->berichten.isEmpty());
        const BeeldReeks& beelden = scherm->imgAnimGif;
        QCOMPARE(beelden.Aantal(), delen.beelden.size());
        // The whole animation's screen, at element 0's place.
        QCOMPARE(beelden[0]->size(), QSize(130, 150));
        for (int k = 0; k < beelden.Aantal(); ++k) {
            const QPixmap plaatje = beelden[k]->pixmap();
            QCOMPARE(plaatje.devicePixelRatio(), qreal(verhouding));
            QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(beelden[k]->size()));
            if (k == 0)
                continue;
            const QRect vak = *delen.beelden.at(k).rechthoek;
            QCOMPARE(beelden[k]->geometry(),
                     QRect(beelden[0]->pos() + vak.topLeft() / verhouding, vak.size() / verhouding));
        }
    }

private:
    qreal factor = 1.0;
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<frmValtekst> scherm;
};

int main(int argc, char** argv)
{
    // Qt takes its scale factor only when the application is made.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScherpte test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scherpte.moc"
