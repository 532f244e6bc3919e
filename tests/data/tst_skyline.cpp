// The committed skyline pictures: the falling dark blue word must stay
// readable on the two play pictures, and the goodbye picture must be there.

#include "Contrast.h"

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

// The percentage of the fall area where the word reaches 3:1.
double LeesbaarAandeel(const QImage& beeld)
{
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB32);
    long goed = 0;
    for (int y = Valgebied.top(); y <= Valgebied.bottom(); ++y)
        for (int x = Valgebied.left(); x <= Valgebied.right(); ++x)
            goed += Contrastverhouding(rgb.pixel(x, y), Woordkleur) >= 3.0;
    return 100.0 * goed / (double(Valgebied.width()) * Valgebied.height());
}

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
    QTest::newRow("skyline1") << BeeldPad("skyline1.jpg");
    QTest::newRow("skyline2") << BeeldPad("skyline2.jpg");
}

void TestSkyline::Leesbaar()
{
    QFETCH(QString, pad);
    const QImage beeld(pad);
    QVERIFY2(!beeld.isNull(), qPrintable(pad));
    QVERIFY2(beeld.width() >= 800 && beeld.height() >= 561,
             qPrintable(QStringLiteral("%1 x %2").arg(beeld.width()).arg(beeld.height())));
    const double aandeel = LeesbaarAandeel(beeld);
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

QTEST_GUILESS_MAIN(TestSkyline)
#include "tst_skyline.moc"
