// Recording on SDL's disk driver: the "microphone" reads its samples from a
// file the test writes, so what comes out can be compared with what went in.
#include "sound/Audio.h"
#include "sound/WavKeuring.h"
#include "woorden/Opname.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr int Frequentie = 22050;
constexpr char GeenGeluid[] = "Het geluid van deze computer kan niet opnemen: ";

// One second of a 441 Hz tone: fifty samples a period, so a dropped or
// doubled block shows as a break in the sequence.
QList<qint16> Toon()
{
    QList<qint16> samples;
    for (int i = 0; i < Frequentie; ++i)
        samples.append(static_cast<qint16>(std::lrint(12000 * std::sin(2 * std::numbers::pi * i / 50))));
    return samples;
}

// The disk driver reads raw samples in the form the device was opened in.
bool SchrijfInvoer(const QString& pad, const QList<qint16>& samples)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly)
        && bestand.write(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2) == samples.size() * 2;
}

struct Wav
{
    int formaat = 0;
    int kanalen = 0;
    int frequentie = 0;
    int bits = 0;
    QList<qint16> samples;
};

// Reads the format chunk and the data chunk of a WAV image, wherever they are.
std::optional<Wav> LeesWav(const QByteArray& beeld)
{
    if (!WavKlopt(beeld))
        return std::nullopt;
    Wav wav;
    const auto* d = reinterpret_cast<const uchar*>(beeld.constData());
    for (qsizetype plek = 12; plek + 8 <= beeld.size();) {
        const QByteArray naam = beeld.mid(plek, 4);
        const qsizetype lengte = qFromLittleEndian<quint32>(d + plek + 4);
        const uchar* inhoud = d + plek + 8;
        if (naam == "fmt ") {
            wav.formaat = qFromLittleEndian<quint16>(inhoud);
            wav.kanalen = qFromLittleEndian<quint16>(inhoud + 2);
            wav.frequentie = static_cast<int>(qFromLittleEndian<quint32>(inhoud + 4));
            wav.bits = qFromLittleEndian<quint16>(inhoud + 14);
        } else if (naam == "data") {
            for (qsizetype i = 0; i + 1 < lengte; i += 2)
                wav.samples.append(qFromLittleEndian<qint16>(inhoud + i));
        }
        plek += 8 + lengte + (lengte & 1);
    }
    return wav;
}

bool Bevat(const QList<qint16>& geheel, const QList<qint16>& deel)
{
    return std::search(geheel.begin(), geheel.end(), deel.begin(), deel.end()) != geheel.end();
}

// SDL names a capture device's thread SDLAudioC and the device's number.
int Opnamedraden()
{
    int aantal = 0;
    const QDir taken(QStringLiteral("/proc/self/task"));
    for (const QString& taak : taken.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile naam(taken.filePath(taak + QStringLiteral("/comm")));
        if (naam.open(QIODevice::ReadOnly) && naam.readAll().startsWith("SDLAudioC"))
            ++aantal;
    }
    return aantal;
}

double Hoogste(const QSignalSpy& niveaus)
{
    double hoogste = -1;
    for (const QList<QVariant>& niveau : niveaus)
        hoogste = std::max(hoogste, niveau.at(0).toDouble());
    return hoogste;
}

// An exact text, or one that ends in ": " followed by SDL's own reason.
bool ZegtHet(const QString& beletsel, const QString& verwacht)
{
    if (verwacht.endsWith(QStringLiteral(": ")))
        return beletsel.startsWith(verwacht) && beletsel.size() > verwacht.size();
    return beletsel == verwacht;
}

} // namespace

class TestOpname : public QObject
{
    Q_OBJECT
private:
    std::optional<QTemporaryDir> map;
    QString Invoer() const { return map->filePath(QStringLiteral("microfoon.raw")); }

private slots:
    void init()
    {
        map.emplace();
        QVERIFY(map->isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(Invoer()));
        qunsetenv("SDL_DISKAUDIODELAY");
    }
    // Each recording gives SDL's audio back when it ends, so the next case
    // starts it afresh with its own driver: were it still started, the
    // driver in use would not be the one asked for here.
    void cleanup()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        QCOMPARE(Opname::Beletsel(), QStringLiteral("Er is geen microfoon gevonden."));
        map.reset();
    }

    // The microphone's samples come back whole and in order, as a 22050 Hz
    // mono 16-bit WAV, and the meter shows the tone's peak while it sounds
    // and silence once the file has run out.
    void neemtOpWatDeMicrofoonGeeft()
    {
        const QList<qint16> toon = Toon();
        QVERIFY(SchrijfInvoer(Invoer(), toon));
        Opname opname;
        QSignalSpy niveaus(&opname, &Opname::Niveau);
        QVERIFY(Opname::Beletsel().isEmpty());
        QVERIFY(opname.Start());
        QVERIFY(opname.Bezig());
        // The thread names itself once it runs.
        QTRY_COMPARE_WITH_TIMEOUT(Opnamedraden(), 1, 20000);

        const qint16 piek = *std::max_element(toon.begin(), toon.end());
        QTRY_VERIFY_WITH_TIMEOUT(Hoogste(niveaus) > 0 && niveaus.last().at(0).toDouble() == 0.0, 20000);
        const QByteArray beeld = opname.Stop();
        QVERIFY(!opname.Bezig());
        QCOMPARE(Opnamedraden(), 0);

        QCOMPARE(Hoogste(niveaus), piek / 32768.0);
        const std::optional<Wav> wav = LeesWav(beeld);
        QVERIFY(wav);
        QCOMPARE(wav->formaat, 1);
        QCOMPARE(wav->kanalen, 1);
        QCOMPARE(wav->frequentie, 22050);
        QCOMPARE(wav->bits, 16);
        QVERIFY(wav->samples.size() > toon.size());
        QVERIFY(Bevat(wav->samples, toon));
        // Fetched once: the next Stop has nothing left.
        QVERIFY(opname.Stop().isEmpty());
    }

    // A forgotten recording stops by itself at MaxSeconden, keeps exactly
    // that much, and lets the device go. Without a delay the disk driver
    // hands over the samples as fast as it can, so the 30 s pass at once.
    void stoptVanzelfBijMaxSeconden()
    {
        qputenv("SDL_DISKAUDIODELAY", "0");
        const QList<qint16> toon = Toon();
        QVERIFY(SchrijfInvoer(Invoer(), toon));
        Opname opname;
        QSignalSpy vol(&opname, &Opname::Vol);
        QSignalSpy onderbroken(&opname, &Opname::Onderbroken);
        QVERIFY(opname.Start());
        QVERIFY(vol.wait(20000));
        QCOMPARE(vol.count(), 1);
        QCOMPARE(onderbroken.count(), 0);
        QVERIFY(!opname.Bezig());
        QCOMPARE(Opnamedraden(), 0);

        const std::optional<Wav> wav = LeesWav(opname.Stop());
        QVERIFY(wav);
        QCOMPARE(wav->samples.size(), qsizetype{Opname::MaxSeconden} * Frequentie);
        QCOMPARE(wav->samples.mid(0, toon.size()), toon);
    }

    // Without a microphone nothing starts, and the reason is there to show.
    void zegtWaaromHetNietKan_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<bool>("invoer");
        QTest::addColumn<QString>("vooraf");
        QTest::addColumn<QString>("na");
        const QString geenGeluid = QString::fromUtf8(GeenGeluid);
        const QString geenMicrofoon = QStringLiteral("Er is geen microfoon gevonden.");
        // SDL's dummy driver records silence for ever.
        QTest::newRow("geen geluidskaart") << QByteArray("dummy") << true << geenMicrofoon << geenMicrofoon;
        QTest::newRow("geen geluid") << QByteArray("bestaat-niet") << true << geenGeluid << geenGeluid;
        // A device that is listed but does not open is known only by trying.
        QTest::newRow("microfoon opent niet") << QByteArray("disk") << false << QString() << geenGeluid;
    }
    void zegtWaaromHetNietKan()
    {
        QFETCH(QByteArray, driver);
        QFETCH(bool, invoer);
        QFETCH(QString, vooraf);
        QFETCH(QString, na);
        qputenv("SDL_AUDIODRIVER", driver);
        if (invoer)
            QVERIFY(SchrijfInvoer(Invoer(), Toon()));
        Opname opname;
        QSignalSpy niveaus(&opname, &Opname::Niveau);
        QVERIFY2(ZegtHet(Opname::Beletsel(), vooraf), qPrintable(Opname::Beletsel()));
        QVERIFY(!opname.Start());
        QVERIFY(!opname.Bezig());
        QVERIFY2(ZegtHet(Opname::Beletsel(), na), qPrintable(Opname::Beletsel()));
        QCOMPARE(Opnamedraden(), 0);
        QVERIFY(opname.Stop().isEmpty());
        QCOMPARE(niveaus.count(), 0);
    }

    // Once the microphone opens again, the reason of the failed start is
    // gone, and recording starts.
    void beletselVerdwijntAlsDeMicrofoonWeerOpent()
    {
        Opname opname;
        QVERIFY(!opname.Start());
        QVERIFY(!Opname::Beletsel().isEmpty());
        QVERIFY(SchrijfInvoer(Invoer(), Toon()));
        QCOMPARE(Opname::Beletsel(), QString());
        QSignalSpy niveaus(&opname, &Opname::Niveau);
        QVERIFY(opname.Start());
        QVERIFY(niveaus.wait(20000));
        QVERIFY(LeesWav(opname.Stop()));
    }

    // A recording thrown away mid-way closes its device: no thread of SDL's
    // reads on, even while SDL's audio stays up for the game's own device.
    void wegwerpenTijdensOpnemenSluitAf()
    {
        QVERIFY(SchrijfInvoer(Invoer(), Toon()));
        {
            std::lock_guard<std::mutex> sdl(Audio::SdlSlot());
            QVERIFY(Audio::StartSdlAudio());
        }
        auto opname = std::make_unique<Opname>();
        QSignalSpy niveaus(opname.get(), &Opname::Niveau);
        QVERIFY(opname->Start());
        QVERIFY(niveaus.wait(20000));
        QCOMPARE(Opnamedraden(), 1);
        opname.reset();
        QCOMPARE(Opnamedraden(), 0);
        std::lock_guard<std::mutex> sdl(Audio::SdlSlot());
        Audio::StopSdlAudio();
    }
};

QTEST_MAIN(TestOpname)
#include "tst_opname.moc"
