/*
 * Checks how sound files are read from the Geluid folder. LaadGeluid is given files on disk and
 * must return the image with only its leading and trailing spaces cut off. WavKlopt judges whether
 * a RIFF WAVE image is whole, and LaadGeluid must return the image only when it passes, empty
 * otherwise. Stuk and Riff build images byte by byte, each with a true length unless told to claim
 * another.
 */
#include "Fixtures.h"
#include "common/Algemeen.h"
#include "sound/Geluid.h"
#include "sound/WavKeuring.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Writes the value as four little-endian bytes, as RIFF lengths are stored; 3 gives 03 00 00 00.
QByteArray Woord32(quint32 waarde)
{
    QByteArray b(4, '\0');
    qToLittleEndian(waarde, b.data());
    return b;
}

// One chunk: its id, the length it claims (its true length unless told
// otherwise), its bytes, and the pad byte after an odd length.
QByteArray Stuk(const char* id, const QByteArray& inhoud, std::optional<quint32> lengte = {},
                bool opvullen = true)
{
    // Stuk("LIST", "abc") gives 12 bytes: id, the claimed length 3, "abc" and one pad byte.
    QByteArray b = QByteArray(id, 4) + Woord32(lengte.value_or(static_cast<quint32>(inhoud.size()))) + inhoud;
    if (opvullen && inhoud.size() % 2 == 1)
        b += '\0';
    return b;
}

// A RIFF WAVE file around the chunks, its length the true one unless told.
QByteArray Riff(const QByteArray& stukken, std::optional<quint32> lengte = {})
{
    // The RIFF length counts the four-byte "WAVE" tag plus every chunk byte, but not the
    // eight-byte RIFF header itself.
    return "RIFF" + Woord32(lengte.value_or(static_cast<quint32>(4 + stukken.size()))) + "WAVE" + stukken;
}

// 16-bit mono PCM at 22050 Hz.
const QByteArray Formaat = QByteArray::fromHex("010001002256000044ac000002001000");
const QByteArray Geluid = QByteArray::fromHex("10e0f01f");

} // namespace

class TestGeluid : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs init and cleanup around every data row, so each row writes into a SpeelMap of its
    // own.
    void init()
    {
        map.emplace();
    }
    void cleanup()
    {
        map.reset();
    }

    // Only space bytes go; a WAV image may well end in a zero byte or a tab,
    // or in a sample whose last byte is a space.
    void laadGeluidSnijdtAlleenSpatiesAf_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QByteArray>("beeld");
        const QByteArray wav = WavBeeld(Sinus(300, 440, 8000));
        QTest::newRow("spaties rondom") << "  " + wav + "  " << wav;
        // The input ends in seven bytes; only its final space goes, and the zero bytes, the tab
        // and the inner space stay.
        QTest::newRow("nul en tab blijven") << wav + QByteArray("\0 a\t \0 ", 7) << wav + QByteArray("\0 a\t \0", 6);
        const QByteArray spatieAchteraan = WavBeeld({1000, 0x2020});
        // The sample 0x2020 is two space bytes, so both are trimmed even though they are sound.
        QTest::newRow("laatste sample eindigt op spaties") << spatieAchteraan << spatieAchteraan.chopped(2);
        QTest::newRow("alleen spaties") << QByteArray("     ") << QByteArray();
        QTest::newRow("leeg") << QByteArray() << QByteArray();
        QByteArray blokken = WavBeeld(Sinus(1500, 440, 8000));
        // Spaces at bytes 1023 and 1024 lie inside the image and must survive; only the three
        // appended ones go.
        blokken[1023] = ' ';
        blokken[1024] = ' ';
        QTest::newRow("meer dan een blok, spaties binnenin") << blokken + "   " << blokken;
        const QByteArray precies = WavBeeld(Sinus(1002, 440, 8000));
        // The image must be exactly 2048 bytes for the row to test that size.
        QCOMPARE(precies.size(), 2048);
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
        // A folder named fout.wav must load as empty, like a missing file.
        QVERIFY(QDir(map->path()).mkpath(QStringLiteral("Geluid/fout.wav")));
        QVERIFY(LaadGeluid(QStringLiteral("fout.wav")).isEmpty());
        QVERIFY(LaadGeluid(QStringLiteral("bestaat-niet.wav")).isEmpty());
    }

    // An image whose chunks claim more than it holds never reaches SDL,
    // which would reserve the claimed bytes first: it loads as if missing.
    void laadGeluidWeigertWatNietKlopt_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("klopt");
        const QByteArray fmt = Stuk("fmt ", Formaat);
        const QByteArray data = Stuk("data", Geluid);
        QTest::newRow("geldig") << Riff(fmt + data) << true;
        QTest::newRow("data leeg") << Riff(fmt + Stuk("data", {})) << true;
        QTest::newRow("oneven stuk met opvulbyte") << Riff(fmt + Stuk("LIST", "abc") + data) << true;
        // An odd chunk that is not last needs its pad byte, or the next chunk header would be read
        // one byte off.
        QTest::newRow("oneven stuk zonder opvulbyte")
            << Riff(fmt + Stuk("LIST", "abc", {}, false) + data) << false;
        // The same odd chunk without a pad byte is accepted when it is the data chunk and nothing
        // follows it.
        QTest::newRow("oneven data als laatste, zonder opvulbyte")
            << Riff(fmt + Stuk("data", "abc", {}, false)) << true;
        // Bytes after the length the RIFF header claims are accepted.
        QTest::newRow("bytes na het RIFF-stuk") << Riff(fmt + data) + "ID3\3\0" << true;
        QByteArray vierGigabyte = WavBeeld(Sinus(4878, 440, 8000));
        vierGigabyte.replace(40, 4, Woord32(4278236386u));
        QTest::newRow("data claimt 4 GB") << vierGigabyte << false;
        // The data chunk claims 5 bytes but holds 4.
        QTest::newRow("data claimt een byte te veel") << Riff(fmt + Stuk("data", Geluid, 5)) << false;
        // The RIFF length claims 2 bytes more, then 2 bytes fewer, than the chunks hold.
        QTest::newRow("RIFF claimt meer dan er is") << Riff(fmt + data, 4 + fmt.size() + data.size() + 2) << false;
        QTest::newRow("RIFF snijdt de data af") << Riff(fmt + data, 4 + fmt.size() + data.size() - 2) << false;
        QTest::newRow("stukkop afgebroken") << Riff(fmt + data + "LIST") << false;
        // Eleven bytes cut the 12-byte RIFF/WAVE header short.
        QTest::newRow("kop afgebroken") << Riff(fmt + data).first(11) << false;
        QTest::newRow("alleen de RIFF-kop") << Riff({}) << false;
        QTest::newRow("geen data") << Riff(fmt + Stuk("LIST", "info")) << false;
        QTest::newRow("geen fmt") << Riff(data) << false;
        QTest::newRow("data voor fmt") << Riff(data + fmt) << false;
        // Dropping the last two of the 16 format bytes leaves the format chunk without its
        // bits-per-sample field.
        QTest::newRow("fmt zonder bits per sample") << Riff(Stuk("fmt ", Formaat.first(14)) + data) << false;
        // 255 channels of 24 bits in blocks of one byte.
        const QByteArray teKleinBlok = QByteArray::fromHex("0100ff00225600002256000001001800");
        QTest::newRow("blok kleiner dan een frame") << Riff(Stuk("fmt ", teKleinBlok) + data) << false;
        const QByteArray adpcm = QByteArray::fromHex("02000100225600002b2d0000000104000200f401");
        QTest::newRow("ADPCM, blok vol kleine samples") << Riff(Stuk("fmt ", adpcm) + data) << true;
        QTest::newRow("geen WAVE") << Riff(fmt + data).replace(8, 4, "AVI ") << false;
        QTest::newRow("nul bytes") << QByteArray() << false;
        // The game's own sound files from the source folder must all pass.
        for (const char* naam : {"goed.wav", "fout.wav", "explosie.wav"}) {
            QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Geluid/") + QLatin1String(naam));
            QVERIFY2(bestand.open(QIODevice::ReadOnly), naam);
            QTest::newRow(naam) << bestand.readAll() << true;
        }
    }
    void laadGeluidWeigertWatNietKlopt()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, klopt);
        QCOMPARE(WavKlopt(inhoud), klopt);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Geluid/goed.wav")), inhoud));
        // LaadGeluid must agree with WavKlopt, returning a valid image unchanged and an invalid
        // one as empty.
        QCOMPARE(LaadGeluid(QStringLiteral("goed.wav")), klopt ? inhoud : QByteArray());
    }

private:
    // Held in an optional so that init can make it anew and cleanup can destroy it between test
    // functions and data rows.
    std::optional<SpeelMap> map;
};

QTEST_GUILESS_MAIN(TestGeluid)
#include "tst_geluid.moc"
