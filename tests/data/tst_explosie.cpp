// The committed explosion: cut by the game's own splitter it must give one
// whole frame per image, in the form whose fields the game reads, and last
// long enough for a child to see and short enough not to stall the game.

#include "game/AnimGif.h"

#include <QFile>
#include <QTest>

class TestExplosie : public QObject
{
    Q_OBJECT
private slots:
    void explosieSplitstInHeleBeelden()
    {
        QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Beeld/explosie4.gif"));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray gif = bestand.readAll();
        QVERIFY(gif.startsWith("GIF89a"));
        const QSize scherm(static_cast<quint8>(gif[6]) + 256 * static_cast<quint8>(gif[7]),
                           static_cast<quint8>(gif[8]) + 256 * static_cast<quint8>(gif[9]));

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
};

QTEST_MAIN(TestExplosie)
#include "tst_explosie.moc"
