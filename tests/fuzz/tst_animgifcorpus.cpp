#include "AnimGifProef.h"
#include "BewaardeInvoer.h"

#include <QImageReader>
#include <QtTest>

class TestAnimGifCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without Qt's GIF plugin no frame would decode and the replay would
        // pass on the splitter alone.
        QVERIFY2(QImageReader::supportedImageFormats().contains("gif"), "Qt has no GIF reader");
        LeesBewaardeInvoer(QStringLiteral("animgif"), corpus);
    }

    // Every input the fuzzer kept: frames inside the file, in order and apart,
    // and every decoded picture within the memory budget.
    void elkeBewaardeInvoerBlijftBinnenBestandEnBudget()
    {
        for (const auto& [naam, gif] : std::as_const(corpus)) {
            const AnimGifProefUitslag uitslag = ProefAnimGif(gif);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus keeps real animations, so the replay truly drives the GIF
    // reader through frame after frame and not only through its refusals.
    void eenBewaardeAnimatieWordtBeeldVoorBeeldGedecodeerd()
    {
        qsizetype meeste = 0;
        for (const auto& [naam, gif] : std::as_const(corpus)) {
            const AnimGifProefUitslag uitslag = ProefAnimGif(gif);
            if (uitslag.gedecodeerd == uitslag.beelden)
                meeste = std::max(meeste, uitslag.gedecodeerd);
        }
        QVERIFY2(meeste >= 3, qPrintable(QStringLiteral("at most %1 frames decoded").arg(meeste)));
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestAnimGifCorpus)
#include "tst_animgifcorpus.moc"
