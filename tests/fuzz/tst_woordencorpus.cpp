#include "BewaardeInvoer.h"
#include "WoordenProef.h"

#include <QtTest>

class TestWoordenCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        LeesBewaardeInvoer(QStringLiteral("woorden"), corpus);
    }

    // Every input the fuzzer kept: the reader keeps its promises, in whole
    // and in blocks.
    void elkeBewaardeInvoerHoudtDeBeloften()
    {
        for (const auto& [naam, bestand] : std::as_const(corpus)) {
            const WoordenProefUitslag uitslag = ProefWoorden(bestand);
            QVERIFY2(uitslag.fout.isEmpty(), qPrintable(naam + QStringLiteral(": ") + uitslag.fout));
        }
    }

    // The corpus holds files read as UTF-8 and files read as Windows-1252,
    // and files that fill the list, so the replay drives both decodings and
    // the stop at the list's end.
    void deCorpusLeestBeideCoderingen()
    {
        int utf8 = 0;
        int windows1252 = 0;
        int vol = 0;
        for (const auto& [naam, bestand] : std::as_const(corpus)) {
            const WoordenProefUitslag uitslag = ProefWoorden(bestand);
            utf8 += uitslag.utf8;
            windows1252 += uitslag.windows1252;
            vol += uitslag.woorden == WoordenProefCapaciteit;
        }
        QVERIFY(utf8 > 0);
        QVERIFY(windows1252 > 0);
        QVERIFY(vol > 0);
    }

private:
    BewaardeInvoer corpus;
};

QTEST_GUILESS_MAIN(TestWoordenCorpus)
#include "tst_woordencorpus.moc"
