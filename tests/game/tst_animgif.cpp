// The explosion's splitter and frame decoder on their own: bytes in, frames
// out, with no screen in sight.

#include "Fixtures.h"
#include "game/AnimGif.h"

#include <QImageReader>
#include <QtTest>

namespace {

QList<QByteArray> BeeldBestanden(const QByteArray& gif, const AnimGifDelen& delen)
{
    QList<QByteArray> bestanden;
    for (qsizetype k = 0; k < delen.beelden.size(); ++k)
        bestanden << AnimGifBeeldBestand(gif, delen, k);
    return bestanden;
}

QImage Decodeer(const QByteArray& gif, const AnimGifDelen& delen, qsizetype k, qint64& budget)
{
    return DecodeerAnimGifBeeld(AnimGifBeeldBestand(gif, delen, k), delen.beelden.at(k), k > 0,
                                budget);
}

} // namespace

class TestAnimGif : public QObject
{
    Q_OBJECT
private slots:
    // Three images, each behind its own marker: frame 1 runs unbroken from
    // the start of the file, the others are the header plus their own part,
    // the last one stopping two bytes short of the end.
    void driePlaatjesGevenDrieBeeldenVolgensDeTabel()
    {
        const GifPlaatje rood{5, 0, 0, 8, 6, 0};
        const GifPlaatje groen{7, 2, 1, 3, 2, 1};
        const GifPlaatje blauw{9, 4, 3, 2, 2, 2};
        const QByteArray kop = GifKop(8, 6);
        const QByteArray stuk1 = GifStuk(rood), stuk2 = GifStuk(groen), stuk3 = GifStuk(blauw);
        const QByteArray gif = kop + stuk1 + stuk2 + stuk3 + "\x3b";
        QVERIFY(kop.endsWith('\0'));

        const AnimGifDelen delen = SplitsAnimGif(gif);
        QCOMPARE(delen.kopLengte, kop.size() + 1);
        const QByteArray frameKop = kop + "\x21";
        const QList<QByteArray> verwacht = {kop + stuk1 + "\x21",
                                            frameKop + stuk2.mid(1) + "\x21",
                                            frameKop + stuk3.mid(1).chopped(1)};
        QCOMPARE(BeeldBestanden(gif, delen), verwacht);

        QCOMPARE(delen.beelden.at(0).vertraging, std::optional<int>(5));
        QCOMPARE(delen.beelden.at(1).vertraging, std::optional<int>(7));
        QCOMPARE(delen.beelden.at(2).vertraging, std::optional<int>(9));
        QCOMPARE(delen.beelden.at(1).verschuiving, std::optional<QPoint>(QPoint(2, 1)));
        QCOMPARE(delen.beelden.at(2).verschuiving, std::optional<QPoint>(QPoint(4, 3)));

        // Frames without their trailer decode; frame 1 is the whole screen,
        // the others their own image alone.
        qint64 budget = MaxAnimGifGeheugen;
        const QImage eerste = Decodeer(gif, delen, 0, budget);
        QCOMPARE(eerste.size(), QSize(8, 6));
        QCOMPARE(eerste.pixelColor(7, 5), QColor(Qt::red));
        const QImage tweede = Decodeer(gif, delen, 1, budget);
        QCOMPARE(tweede.size(), QSize(3, 2));
        QCOMPARE(tweede.pixelColor(2, 1), QColor(Qt::green));
        const QImage derde = Decodeer(gif, delen, 2, budget);
        QCOMPARE(derde.size(), QSize(2, 2));
        QCOMPARE(derde.pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(budget < MaxAnimGifGeheugen);
    }

    // Files that are no well-formed animation are cut by the same rule all
    // the same, and never read past their end.
    void randgevallenVanHetSplitsen_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<qsizetype>("kopLengte");
        QTest::addColumn<QList<QByteArray>>("bestanden");
        using L = QList<QByteArray>;
        QTest::newRow("leeg") << QByteArray() << qsizetype(0) << L{};
        QTest::newRow("een byte") << QByteArray("G") << qsizetype(1) << L{};
        QTest::newRow("twee bytes") << QByteArray("GI") << qsizetype(1) << L{};
        QTest::newRow("drie bytes") << QByteArray("GIF") << qsizetype(1) << L{};
        // Without a marker the one frame is the file less its last two bytes.
        QTest::newRow("geen marker") << QByteArray("GIF89a") << qsizetype(1) << L{"GIF8"};
        QTest::newRow("alleen een marker") << QByteArray("\x00\x21\xF9", 3) << qsizetype(2) << L{};
        QTest::newRow("marker vooraan") << QByteArray("\x00\x21\xF9" "ABCDE", 8) << qsizetype(2)
                                        << L{QByteArray("\x00\x21\xF9" "ABC", 6)};
        QTest::newRow("marker achteraan") << QByteArray("ABC\x00\x21\xF9", 6) << qsizetype(5) << L{};
        QTest::newRow("twee markers na elkaar")
            << QByteArray("\x00\x21\xF9\x00\x21\xF9", 6) << qsizetype(2)
            << L{QByteArray("\x00\x21\xF9\x00\x21", 5)};
    }
    void randgevallenVanHetSplitsen()
    {
        QFETCH(QByteArray, gif);
        QFETCH(qsizetype, kopLengte);
        QFETCH(QList<QByteArray>, bestanden);
        const AnimGifDelen delen = SplitsAnimGif(gif);
        QCOMPARE(delen.kopLengte, kopLengte);
        QCOMPARE(BeeldBestanden(gif, delen), bestanden);
        // Parts too short for their fields say so instead of reading on.
        for (const AnimGifBeeld& beeld : delen.beelden) {
            QCOMPARE(beeld.vertraging.has_value(), beeld.lengte >= 5);
            QCOMPARE(beeld.verschuiving.has_value(), beeld.lengte >= 12);
        }
    }

    // A frame that claims a giant screen is refused before anything is
    // allocated, and many frames together stop at the memory budget.
    void geheugenBlijftBinnenHetBudget()
    {
        const int limietVooraf = QImageReader::allocationLimit();
        const QByteArray reus =
            AnimGifBestand(60000, 60000, {{.breedte = 60000, .hoogte = 60000, .kleur = 1, .pixels = 0}});
        qint64 budget = MaxAnimGifGeheugen;
        const AnimGifDelen delen = SplitsAnimGif(reus);
        QCOMPARE(delen.beelden.size(), 1);
        QVERIFY(Decodeer(reus, delen, 0, budget).isNull());
        QCOMPARE(budget, MaxAnimGifGeheugen);

        // 300 x 300 pixels take a third of a megabyte each: room for two
        // in a budget of one and a half.
        const QByteArray plaatje = AnimGifBestand(300, 300, {{10, 0, 0, 300, 300, 2}});
        const AnimGifDelen een = SplitsAnimGif(plaatje);
        budget = 3 * 1024 * 1024 / 2;
        QVERIFY(!Decodeer(plaatje, een, 0, budget).isNull());
        QVERIFY(!Decodeer(plaatje, een, 0, budget).isNull());
        QVERIFY(Decodeer(plaatje, een, 0, budget).isNull());
        // The reader's limit is the program's: the budget never outlives the
        // frame, or the skylines would no longer load.
        QCOMPARE(QImageReader::allocationLimit(), limietVooraf);
    }

    // The double-size twin of an animation stands in for it only when its
    // frames, at half their offset and size, land on whole pixels of the
    // layout and it is the same animation in screen, frames and timing.
    void tweelingMoetDeAnimatieDubbelZijn_data()
    {
        QTest::addColumn<QByteArray>("dubbel");
        QTest::addColumn<bool>("aanvaard");
        const QList<GifPlaatje> twee = {{5, 0, 0, 16, 12, 0}, {7, 4, 2, 6, 4, 1}};
        auto met = [&](qsizetype k, const GifPlaatje& p) {
            QList<GifPlaatje> anders = twee;
            anders[k] = p;
            return AnimGifBestand(16, 12, anders);
        };
        const QByteArray goed = AnimGifBestand(16, 12, twee);
        QTest::newRow("verdubbeld") << goed << true;
        // A sharper outline reaches a little further than the ordinary one.
        QTest::newRow("beeld twee pixels ruimer") << met(1, {7, 2, 2, 8, 6, 1}) << true;
        QTest::newRow("zelfde scherm") << AnimGifBestand(8, 6, twee) << false;
        QTest::newRow("scherm een rij te hoog") << AnimGifBestand(16, 13, twee) << false;
        QTest::newRow("oneven links") << met(1, {7, 5, 2, 6, 4, 1}) << false;
        QTest::newRow("oneven boven") << met(1, {7, 4, 3, 6, 4, 1}) << false;
        QTest::newRow("oneven breedte") << met(1, {7, 4, 2, 7, 4, 1}) << false;
        QTest::newRow("oneven hoogte") << met(1, {7, 4, 2, 6, 5, 1}) << false;
        QTest::newRow("andere wachttijd") << met(1, {8, 4, 2, 6, 4, 1}) << false;
        QTest::newRow("beeld te weinig") << AnimGifBestand(16, 12, {twee.first()}) << false;
        QTest::newRow("beeld te veel") << AnimGifBestand(16, 12, twee + twee.mid(1)) << false;
        // Cut in the last frame's control block: that frame has lost its fields.
        QTest::newRow("afgebroken in een stuurblok") << goed.left(goed.lastIndexOf(AnimGifMarker) + 10) << false;
        // Cut in the last picture's data, which would decode in part.
        QTest::newRow("afgebroken in een beeld") << goed.chopped(3) << false;
        QTest::newRow("zonder slotteken") << goed.chopped(1) << false;
        QTest::newRow("geen kop") << QByteArray("GIF89a\x10", 7) << false;
        QTest::newRow("leeg") << QByteArray() << false;
    }
    void tweelingMoetDeAnimatieDubbelZijn()
    {
        QFETCH(QByteArray, dubbel);
        QFETCH(bool, aanvaard);
        const QByteArray enkel = AnimGifBestand(8, 6, {{5, 0, 0, 8, 6, 0}, {7, 2, 1, 3, 2, 1}});
        QCOMPARE(IsDubbeleAnimGif(enkel, dubbel), aanvaard);
        // Without an ordinary animation to hold it against, no twin passes.
        QVERIFY(!IsDubbeleAnimGif(enkel.left(9), dubbel));
    }
};

QTEST_MAIN(TestAnimGif)
#include "tst_animgif.moc"
