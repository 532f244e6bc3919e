#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "common/Tekst1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

class TestAlgemeen : public QObject
{
    Q_OBJECT
private slots:
    // Positions above the screen (a word before its fall) must round like
    // those on it, or the fall would drift by a pixel.
    void twipsWordenPixelsInBeideRichtingen_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("nul") << 0 << 0;
        QTest::newRow("een pixel") << 15 << 1;
        QTest::newRow("net onder de helft") << 7 << 0;
        QTest::newRow("de helft") << 8 << 1;
        QTest::newRow("skyline") << 11985 << 799;
        QTest::newRow("woord boven het scherm") << -510 << -34;
        QTest::newRow("negatief onder de helft") << -7 << 0;
        QTest::newRow("negatief de helft") << -8 << -1;
    }
    void twipsWordenPixelsInBeideRichtingen()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Pixels(twips), pixels);
    }

    // &H00BBGGRR& keeps blue in the high byte: swapping it paints red for blue.
    void vbKleurenHebbenBlauwInDeHogeByte_data()
    {
        QTest::addColumn<uint>("vb");
        QTest::addColumn<QString>("css");
        QTest::newRow("donkerblauw") << 0x00800000u << QStringLiteral("#000080");
        QTest::newRow("rood") << 0x000000FFu << QStringLiteral("#ff0000");
        QTest::newRow("lichtgeel") << 0x00C0FFFFu << QStringLiteral("#ffffc0");
        QTest::newRow("groen") << 0x0000FF00u << QStringLiteral("#00ff00");
    }
    void vbKleurenHebbenBlauwInDeHogeByte()
    {
        QFETCH(uint, vb);
        QFETCH(QString, css);
        QCOMPARE(VbKleurCss(vb), css);
    }

    void tekst1252GaatHeenEnTerug_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("gewoon") << QStringLiteral("appel") << QByteArray("appel");
        QTest::newRow("trema en accent") << QStringLiteral("ruïne café")
                                         << QByteArray("ru\xEFne caf\xE9");
        QTest::newRow("euro en aanhalingsteken") << QStringLiteral("€ ‘x’")
                                                 << QByteArray("\x80 \x91x\x92");
    }
    void tekst1252GaatHeenEnTerug()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Naar1252(tekst), bytes);
        QCOMPARE(Van1252(bytes), tekst);
    }

    // A name typed with letters Windows-1252 lacks must still give one byte a
    // character, so the file around it stays readable.
    void onbekendeTekensWordenEenVraagteken()
    {
        QCOMPARE(Naar1252(QStringLiteral("Łukasz 😀 ω")), QByteArray("?ukasz ? ?"));
    }

    void leesHeelBestandGeeftDeFoutVanHetSysteem()
    {
        QTemporaryDir map;
        QByteArray inhoud("oud");
        QCOMPARE(LeesHeelBestand(map.filePath(QStringLiteral("weg.dat")), inhoud), ENOENT);
        QVERIFY(inhoud.isEmpty());
        QCOMPARE(LeesHeelBestand(map.filePath(QStringLiteral("geen/map.dat")), inhoud), ENOENT);
        QCOMPARE(LeesHeelBestand(map.path(), inhoud), EISDIR);

        QByteArray groot(100000, 'x');
        groot[99999] = '\0';
        QFile bestand(map.filePath(QStringLiteral("groot.dat")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(groot);
        bestand.close();
        QCOMPARE(LeesHeelBestand(bestand.fileName(), inhoud), 0);
        QCOMPARE(inhoud, groot);
    }

    void toepassingsPadLigtInDeGekozenMap()
    {
        ZetToepassingsMap(QStringLiteral("/tmp/spel"));
        QCOMPARE(ToepassingsPad(QStringLiteral("Data"), QStringLiteral("woord7.dat")),
                 QStringLiteral("/tmp/spel/Data/woord7.dat"));
        ZetToepassingsMap(QString());
        QCOMPARE(ToepassingsMap(), QCoreApplication::applicationDirPath());
    }

    void willekeurigGetalBlijftBinnenEnDektAlles()
    {
        QList<int> gezien(10, 0);
        for (int i = 0; i < 2000; ++i) {
            const int getal = WillekeurigGetal(9);
            QVERIFY(getal >= 1 && getal <= 9);
            gezien[getal] += 1;
        }
        for (int kolom = 1; kolom <= 9; ++kolom)
            QVERIFY2(gezien[kolom] > 0, qPrintable(QString::number(kolom)));
        QCOMPARE(WillekeurigGetal(1), 1);
    }
};

QTEST_GUILESS_MAIN(TestAlgemeen)
#include "tst_algemeen.moc"
