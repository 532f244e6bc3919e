#include "BewaardeInvoer.h"
#include "WavProef.h"

#include <QtTest>

class TestWavCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        LeesBewaardeInvoer(QStringLiteral("wav"), corpus);
    }

    // Every input the fuzzer kept: what the check lets through, SDL loads
    // without asking for more memory than the image could decode to.
    void elkeBewaardeInvoerBlijftBinnenHetGeheugen()
    {
        for (const auto& [naam, wav] : std::as_const(corpus)) {
            const WavProefUitslag uitslag = ProefWav(wav);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus keeps images on both sides of the check, and SDL loads
    // some in more than one format, so the replay truly drives SDL's loader
    // and not only the refusals.
    void deCorpusGaatDoorDeKeuringEnDoorSdl()
    {
        int geweigerd = 0;
        QSet<int> formaten;
        for (const auto& [naam, wav] : std::as_const(corpus)) {
            const WavProefUitslag uitslag = ProefWav(wav);
            if (!uitslag.aanvaard)
                ++geweigerd;
            if (uitslag.geladen)
                formaten.insert(uitslag.formaat);
        }
        QVERIFY(geweigerd > 0);
        QVERIFY2(formaten.size() >= 3, qPrintable(QStringLiteral("%1 formats loaded").arg(formaten.size())));
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestWavCorpus)
#include "tst_wavcorpus.moc"
