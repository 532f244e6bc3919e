// The committed explosion: cut by the game's own splitter it must give one
// whole frame per image, in the form whose fields the game reads, and last
// long enough for a child to see and short enough not to stall the game. Its
// double-size twin, for scaled screens, must be the same burst at the same
// place, twice as sharp.

#include "game/AnimGif.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <cstdlib>

namespace {

QByteArray Lees(const char* naam)
{
    QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Beeld/") + QLatin1String(naam));
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

QSize Scherm(const QByteArray& gif)
{
    return {static_cast<quint8>(gif[6]) + 256 * static_cast<quint8>(gif[7]),
            static_cast<quint8>(gif[8]) + 256 * static_cast<quint8>(gif[9])};
}

// The whole burst as the game piles it up: every frame at its offset, over
// the sky, then brought to `maat`.
QImage Opgestapeld(const QByteArray& gif, QSize maat)
{
    const AnimGifDelen delen = SplitsAnimGif(gif);
    QImage scherm(Scherm(gif), QImage::Format_ARGB32_Premultiplied);
    scherm.fill(QColor(0x8C, 0xCB, 0xF0));
    QPainter p(&scherm);
    qint64 budget = MaxAnimGifGeheugen;
    for (qsizetype k = 0; k < delen.beelden.size(); ++k) {
        const AnimGifBeeld& beeld = delen.beelden.at(k);
        const QImage plaatje = DecodeerAnimGifBeeld(AnimGifBeeldBestand(gif, delen, k), beeld, k > 0, budget);
        p.drawImage(k > 0 ? *beeld.verschuiving : QPoint(), plaatje);
    }
    p.end();
    return scherm.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double GemiddeldVerschil(const QImage& a, const QImage& b)
{
    double verschil = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            verschil += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return verschil / (3.0 * a.width() * a.height());
}

} // namespace

class TestExplosie : public QObject
{
    Q_OBJECT
private slots:
    void explosieSplitstInHeleBeelden_data()
    {
        QTest::addColumn<QByteArray>("naam");
        QTest::addColumn<int>("verhouding");
        QTest::newRow("gewoon") << QByteArray("explosie4.gif") << 1;
        QTest::newRow("dubbel") << QByteArray("explosie4@2x.gif") << 2;
    }
    void explosieSplitstInHeleBeelden()
    {
        QFETCH(QByteArray, naam);
        QFETCH(int, verhouding);
        const QByteArray gif = Lees(naam.constData());
        QVERIFY(gif.startsWith("GIF89a"));
        const QSize scherm = Scherm(gif);
        QCOMPARE(scherm, QSize(130, 150) * verhouding);

        const AnimGifDelen delen = SplitsAnimGif(gif);
        const qsizetype n = delen.beelden.size();
        QVERIFY2(n >= 8 && n <= 16, qPrintable(QString::number(n)));
        // One marker per frame: none hides in a palette or in picture data.
        QCOMPARE(gif.count(AnimGifMarker), n);

        int duur = 0;
        qint64 budget = MaxAnimGifGeheugen;
        for (qsizetype k = 0; k < n; ++k) {
            const AnimGifBeeld& beeld = delen.beelden.at(k);
            const QByteArray deel = gif.mid(beeld.begin, beeld.lengte);
            // A four-byte control block, then straight on to the image.
            QVERIFY(deel.startsWith(QByteArray::fromHex("f904")));
            QCOMPARE(deel.mid(6, 2), QByteArray::fromHex("002c"));
            QVERIFY(beeld.rechthoek && QRect(QPoint(), scherm).contains(*beeld.rechthoek));
            const QImage plaatje =
                DecodeerAnimGifBeeld(AnimGifBeeldBestand(gif, delen, k), beeld, k > 0, budget);
            QVERIFY2(!plaatje.isNull(), qPrintable(QString::number(k + 1)));
            QCOMPARE(plaatje.size(), k == 0 ? scherm : beeld.rechthoek->size());
            QVERIFY(plaatje.hasAlphaChannel());
            if (k + 1 < n)
                duur += *beeld.vertraging * 10;
        }
        QVERIFY2(duur >= 600 && duur <= 1500, qPrintable(QString::number(duur)));
    }

    // The game lays the twin's frames at half their offsets: each must
    // cover its ordinary frame and reach at most two pixels beyond it, where
    // the sharper outline's edge falls, and the whole burst, brought back to
    // the ordinary size, must be the ordinary burst.
    void dubbeleExplosieIsDezelfdeOpDezelfdePlek()
    {
        const QByteArray enkel = Lees("explosie4.gif");
        const QByteArray dubbel = Lees("explosie4@2x.gif");
        QVERIFY(IsDubbeleAnimGif(enkel, dubbel));
        const AnimGifDelen een = SplitsAnimGif(enkel);
        const AnimGifDelen twee = SplitsAnimGif(dubbel);
        QCOMPARE(twee.beelden.size(), een.beelden.size());
        for (qsizetype k = 0; k < een.beelden.size(); ++k) {
            const QRect gewoon = *een.beelden.at(k).rechthoek;
            const QRect groot = *twee.beelden.at(k).rechthoek;
            const QRect half(groot.topLeft() / 2, groot.size() / 2);
            QVERIFY2(half.contains(gewoon) && gewoon.adjusted(-2, -2, 2, 2).contains(half),
                     qPrintable(QStringLiteral("frame %1: (%2, %3) %4x%5 for (%6, %7) %8x%9")
                                    .arg(k + 1).arg(half.x()).arg(half.y()).arg(half.width()).arg(half.height())
                                    .arg(gewoon.x()).arg(gewoon.y()).arg(gewoon.width()).arg(gewoon.height())));
        }

        const QSize maat = Scherm(enkel);
        const QImage gewoon = Opgestapeld(enkel, maat);
        const QImage terug = Opgestapeld(dubbel, maat);
        const double verschil = GemiddeldVerschil(gewoon, terug);
        QVERIFY2(verschil < 10.0, qPrintable(QStringLiteral("mean difference %1").arg(verschil, 0, 'f', 2)));
        // The measure would catch a burst laid two pixels off.
        const QImage verschoven = gewoon.copy(gewoon.rect().translated(2, 0));
        QVERIFY(GemiddeldVerschil(verschoven, terug) > 10.0);
    }
};

QTEST_MAIN(TestExplosie)
#include "tst_explosie.moc"
