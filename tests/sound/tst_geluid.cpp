#include "Fixtures.h"
#include "common/Algemeen.h"
#include "sound/Geluid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestGeluid : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
    }
    void cleanup()
    {
        map.reset();
    }

    // Only space bytes go; a WAV image may well end in a zero byte or a tab.
    void laadGeluidSnijdtAlleenSpatiesAf_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QByteArray>("beeld");
        QTest::newRow("spaties rondom") << QByteArray("  abc  ") << QByteArray("abc");
        QTest::newRow("nul en tab blijven") << QByteArray("\0 a\t \0 ", 7)
                                            << QByteArray("\0 a\t \0", 6);
        QTest::newRow("alleen spaties") << QByteArray("     ") << QByteArray();
        QTest::newRow("leeg") << QByteArray() << QByteArray();
        QByteArray blokken(3000, 'r');
        blokken[1023] = ' ';
        blokken[1024] = ' ';
        QTest::newRow("meer dan een blok, spaties binnenin") << blokken + "   " << blokken;
        QByteArray precies(2048, 'w');
        QTest::newRow("precies twee blokken") << precies << precies;
    }
    void laadGeluidSnijdtAlleenSpatiesAf()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QByteArray, beeld);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/goed.wav")), inhoud));
        QCOMPARE(LaadGeluid(QStringLiteral("goed.wav")), beeld);
    }

    void laadGeluidGeeftLeegBijOntbrekendBestandOfMap()
    {
        QVERIFY(LaadGeluid(QStringLiteral("goed.wav")).isEmpty());
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Geluid/fout.wav")));
        QVERIFY(LaadGeluid(QStringLiteral("fout.wav")).isEmpty());
        QVERIFY(LaadGeluid(QStringLiteral("bestaat-niet.wav")).isEmpty());
    }

private:
    std::optional<SpeelMap> map;
};

QTEST_GUILESS_MAIN(TestGeluid)
#include "tst_geluid.moc"
