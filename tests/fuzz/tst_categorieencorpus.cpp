#include "BewaardeInvoer.h"
#include "CategorieenProef.h"

#include <QtTest>

class TestCategorieenCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        LeesBewaardeInvoer(QStringLiteral("categorieen"), corpus);
    }

    // Every input the fuzzer kept: the reader keeps its promises, and a
    // series drawn from what it read holds only words of its category.
    void elkeBewaardeInvoerHoudtDeBeloften()
    {
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const CategorieenProefUitslag uitslag = ProefCategorieen(invoer);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus reaches past the reader's refusals: files it used, files
    // it refused, words of another list and codes it did not know.
    void deCorpusBereiktElkeTak()
    {
        bool bruikbaar = false;
        bool geweigerd = false;
        bool vreemd = false;
        bool onbekend = false;
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const CategorieenProefUitslag uitslag = ProefCategorieen(invoer);
            bruikbaar |= uitslag.bruikbaar && uitslag.woorden >= 2;
            geweigerd |= !uitslag.bruikbaar;
            vreemd |= uitslag.vreemdeWoorden > 0;
            onbekend |= uitslag.onbekendeCodes > 0;
        }
        QVERIFY(bruikbaar);
        QVERIFY(geweigerd);
        QVERIFY(vreemd);
        QVERIFY(onbekend);
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestCategorieenCorpus)
#include "tst_categorieencorpus.moc"
