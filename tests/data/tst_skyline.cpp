// The committed skyline pictures: the falling dark blue word must stay
// readable on the two play pictures, and the goodbye picture must be there;
// each has a double-size and a quadruple twin for scaled screens that must
// be that very picture, whole, at exactly twice and four times the pixels.

#include "Contrast.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QString BeeldPad(const char* naam)
{
    return QStringLiteral(VALTEKST_BRONMAP "/Beeld/") + QLatin1String(naam);
}

// The percentage of the fall area where the word reaches 3:1, on a picture
// of `verhouding` times the pixels each way.
double LeesbaarAandeel(const QImage& beeld, int verhouding = 1)
{
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB32);
    const QRect gebied(Valgebied.topLeft() * verhouding, Valgebied.size() * verhouding);
    long goed = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            goed += Contrastverhouding(rgb.pixel(x, y), Woordkleur) >= 3.0;
    return 100.0 * goed / (double(gebied.width()) * gebied.height());
}

// The mean difference per channel between two pictures of one size.
double GemiddeldVerschil(const QImage& a, const QImage& b)
{
    const QImage een = a.convertToFormat(QImage::Format_RGB32);
    const QImage twee = b.convertToFormat(QImage::Format_RGB32);
    double verschil = 0;
    for (int y = 0; y < een.height(); ++y) {
        for (int x = 0; x < een.width(); ++x) {
            const QRgb p = een.pixel(x, y);
            const QRgb q = twee.pixel(x, y);
            verschil += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return verschil / (3.0 * een.width() * een.height());
}

// A twin of `keer` times the pixels brought back to the ordinary size, as a
// screen at ratio 1 would show it.
QImage Verkleind(const QImage& tweeling, int keer)
{
    return tweeling.scaled(tweeling.size() / keer, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Below this mean difference the twin is the same picture: JPEG noise and the
// finer drawing of edges. A redraw shifted by two pixels lies well above it.
constexpr double ZelfdeBeeld = 4.0;

} // namespace

class TestSkyline : public QObject
{
    Q_OBJECT

private slots:
    void Maatstaf_data();
    void Maatstaf();
    void Leesbaar_data();
    void Leesbaar();
    void TweeVerschillendeSteden();
    void AfscheidsbeeldLaadt();
    void DubbelIsHetzelfdeBeeld_data();
    void DubbelIsHetzelfdeBeeld();
};

// The measure itself, on plain pictures either side of 3:1, so a picture
// cannot pass on a broken formula.
void TestSkyline::Maatstaf_data()
{
    QTest::addColumn<QRgb>("kleur");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("wit") << qRgb(0xFF, 0xFF, 0xFF) << 100.0;
    QTest::newRow("grijs 77, 3.6:1") << qRgb(0x77, 0x77, 0x77) << 100.0;
    QTest::newRow("grijs 5e, 2.5:1") << qRgb(0x5E, 0x5E, 0x5E) << 0.0;
    QTest::newRow("donkerblauw zelf") << Woordkleur << 0.0;
}

void TestSkyline::Maatstaf()
{
    QFETCH(QRgb, kleur);
    QFETCH(double, verwacht);
    QImage vlak(800, 561, QImage::Format_RGB32);
    vlak.fill(kleur);
    QCOMPARE(LeesbaarAandeel(vlak), verwacht);
}

void TestSkyline::Leesbaar_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<int>("verhouding");
    QTest::newRow("skyline1") << BeeldPad("skyline1.jpg") << 1;
    QTest::newRow("skyline2") << BeeldPad("skyline2.jpg") << 1;
    QTest::newRow("skyline1@2x") << BeeldPad("skyline1@2x.jpg") << 2;
    QTest::newRow("skyline2@2x") << BeeldPad("skyline2@2x.jpg") << 2;
    QTest::newRow("skyline1@4x") << BeeldPad("skyline1@4x.jpg") << 4;
    QTest::newRow("skyline2@4x") << BeeldPad("skyline2@4x.jpg") << 4;
}

void TestSkyline::Leesbaar()
{
    QFETCH(QString, pad);
    QFETCH(int, verhouding);
    const QImage beeld(pad);
    QVERIFY2(!beeld.isNull(), qPrintable(pad));
    QVERIFY2(beeld.width() >= 800 * verhouding && beeld.height() >= 561 * verhouding,
             qPrintable(QStringLiteral("%1 x %2").arg(beeld.width()).arg(beeld.height())));
    const double aandeel = LeesbaarAandeel(beeld, verhouding);
    QVERIFY2(aandeel >= 99.0, qPrintable(QStringLiteral("only %1 % readable").arg(aandeel, 0, 'f', 2)));
}

void TestSkyline::TweeVerschillendeSteden()
{
    const QImage een = QImage(BeeldPad("skyline1.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage twee = QImage(BeeldPad("skyline2.jpg")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!een.isNull() && !twee.isNull());
    QCOMPARE(een.size(), twee.size());
    double verschil = 0;
    for (int y = 0; y < een.height(); ++y) {
        for (int x = 0; x < een.width(); ++x) {
            const QRgb a = een.pixel(x, y);
            const QRgb b = twee.pixel(x, y);
            verschil += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    // Per channel, averaged over the picture; two redraws of one city would
    // stay near the JPEG noise of a unit or two.
    const double gemiddeld = verschil / (3.0 * een.width() * een.height());
    QVERIFY2(gemiddeld > 12.0, qPrintable(QStringLiteral("mean difference %1").arg(gemiddeld, 0, 'f', 2)));
}

void TestSkyline::AfscheidsbeeldLaadt()
{
    const QImage beeld(BeeldPad("skyline3.jpg"));
    QVERIFY(!beeld.isNull());
    QVERIFY(beeld.width() >= 800 && beeld.height() >= 561);
}

// The game takes a twin only at exactly twice the pixels and whole, so a twin
// that is not would silently leave a scaled screen with the blurred picture;
// one of another picture would show a different city there.
void TestSkyline::DubbelIsHetzelfdeBeeld_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("ander");
    QTest::addColumn<int>("keer");
    for (const int keer : {2, 4}) {
        const QByteArray staart = "@" + QByteArray::number(keer) + "x";
        QTest::newRow("skyline1" + staart) << QStringLiteral("skyline1") << QStringLiteral("skyline2") << keer;
        QTest::newRow("skyline2" + staart) << QStringLiteral("skyline2") << QStringLiteral("skyline3") << keer;
        QTest::newRow("skyline3" + staart) << QStringLiteral("skyline3") << QStringLiteral("skyline1") << keer;
    }
}

void TestSkyline::DubbelIsHetzelfdeBeeld()
{
    QFETCH(QString, naam);
    QFETCH(QString, ander);
    QFETCH(int, keer);
    auto pad = [](const QString& n) { return QStringLiteral(VALTEKST_BRONMAP "/Beeld/") + n; };
    const QString staart = QStringLiteral("@%1x.jpg").arg(keer);
    const QImage enkel(pad(naam + QStringLiteral(".jpg")));
    const QImage dubbel(pad(naam + staart));
    QVERIFY(!enkel.isNull() && !dubbel.isNull());
    QCOMPARE(dubbel.size(), enkel.size() * keer);

    // A JPEG cut short still decodes, grey below the cut; its end marker
    // shows it whole.
    QFile bestand(pad(naam + staart));
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    QVERIFY(bestand.readAll().endsWith(QByteArrayLiteral("\xFF\xD9")));

    const QImage verkleind = Verkleind(dubbel, keer);
    const double zelfde = GemiddeldVerschil(verkleind, enkel);
    QVERIFY2(zelfde < ZelfdeBeeld, qPrintable(QStringLiteral("mean difference %1").arg(zelfde, 0, 'f', 2)));
    // The measure tells a picture from itself two pixels over and from
    // another skyline, so it cannot pass on anything at all.
    const QImage verschoven = enkel.copy(enkel.rect().translated(2, 0));
    QVERIFY(GemiddeldVerschil(verkleind, verschoven) > ZelfdeBeeld);
    QVERIFY(GemiddeldVerschil(verkleind, QImage(pad(ander + QStringLiteral(".jpg")))) > ZelfdeBeeld);
}

QTEST_GUILESS_MAIN(TestSkyline)
#include "tst_skyline.moc"
