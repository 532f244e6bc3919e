#include "BewaardeInvoer.h"
#include "WeekwoordenProef.h"

#include <QtTest>

class TestWeekwoordenCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        LeesBewaardeInvoer(QStringLiteral("weekwoorden"), corpus);
    }

    // Every input the fuzzer kept: the readers keep their promises, and
    // what they kept is written and read back the same.
    void elkeBewaardeInvoerHoudtDeBeloften()
    {
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const WeekwoordenProefUitslag uitslag = ProefWeekwoorden(invoer);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus reaches every reader past its first checks: a paste that
    // fills the list, shared lists with words, and archives taken with
    // their recordings, so the replay drives more than the refusals.
    void deCorpusBereiktElkeLezer()
    {
        bool vol = false;
        bool lijst = false;
        bool archief = false;
        bool hersteld = false;
        for (const auto& [naam, invoer] : std::as_const(corpus)) {
            const WeekwoordenProefUitslag uitslag = ProefWeekwoorden(invoer);
            vol |= uitslag.soort == WeekwoordenSoort::Geplakt && uitslag.woorden == 500;
            lijst |= uitslag.soort == WeekwoordenSoort::Valtekst && uitslag.woorden > 0;
            archief |= uitslag.soort == WeekwoordenSoort::Archief && uitslag.opnamen > 0;
            hersteld |= uitslag.soort == WeekwoordenSoort::HersteldArchief && uitslag.aanvaard;
        }
        QVERIFY(vol);
        QVERIFY(lijst);
        QVERIFY(archief);
        QVERIFY(hersteld);
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestWeekwoordenCorpus)
#include "tst_weekwoordencorpus.moc"
