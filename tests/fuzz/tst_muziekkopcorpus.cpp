#include "BewaardeInvoer.h"
#include "MuziekkopProef.h"

#include <QtTest>

class TestMuziekkopCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        LeesBewaardeInvoer(QStringLiteral("muziekkop"), corpus);
    }

    // Every input the fuzzer kept: what the check accepts is a file its own
    // page would describe, and a page it makes fits no other size, key or rate.
    void elkeBewaardeInvoerHoudtDeBeloften()
    {
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const MuziekkopProefUitslag uitslag = ProefMuziekkop(invoer);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus reaches past the check's refusals: files it accepted, and
    // files it refused.
    void deCorpusBereiktElkeTak()
    {
        int aanvaard = 0;
        int geweigerd = 0;
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const MuziekkopProefUitslag uitslag = ProefMuziekkop(invoer);
            (uitslag.aanvaard ? aanvaard : geweigerd) += 1;
        }
        QVERIFY(aanvaard > 0);
        QVERIFY(geweigerd > 0);
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestMuziekkopCorpus)
#include "tst_muziekkopcorpus.moc"
