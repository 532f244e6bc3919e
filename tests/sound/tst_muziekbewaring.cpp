// Tunes kept on disk once rendered, played through the real audio layer on
// SDL's disk driver: what the game plays ends up in a file, sample for
// sample, and the tests read it back.

#include "Fixtures.h"
#include "Schijfuitvoer.h"
#include "sound/Audio.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziekbewaring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

QTemporaryDir uitvoerMap;

QString Schijfbestand() { return uitvoerMap.filePath(QStringLiteral("uitvoer.raw")); }

QList<qint16> Geschreven() { return ::Geschreven(Schijfbestand()); }

bool Stil() { return StilAanHetEind(Schijfbestand()); }

QStringList Bestanden(const QString& map, const QString& patroon)
{
    return QDir(map).entryList({patroon}, QDir::Files, QDir::Name);
}

// The frames of the one tune kept in `map`, as the file holds them.
QList<qint16> Bewaard(const QString& map)
{
    const QStringList namen = Bestanden(map, QStringLiteral("*.pcm"));
    if (namen.size() != 1)
        return {};
    QFile bestand(QDir(map).filePath(namen.first()));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return AlsSamples(bestand.readAll().mid(Muziekbewaring::KopGrootte));
}

} // namespace

class TestMuziekbewaring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Schijfbestand()));
        QVERIFY(Audio::Beschikbaar());
        QCOMPARE(Audio::Samplefrequentie(), 22050);
    }

    void init()
    {
        map.emplace();
        QVERIFY(map->isValid());
        midi = map->filePath(QStringLiteral("kort.mid"));
        QVERIFY(SchrijfBestand(midi, KorteMidi()));
        Audio::ZetMuziekmap(map->filePath(QStringLiteral("bewaard")));
        QTRY_VERIFY(Stil());
    }
    void cleanup()
    {
        Audio::ZetMuziekmap(QString());
        map.reset();
    }

    // The first time a tune plays it is rendered and kept; the second time
    // it is played from the kept file, with no synthesizer: what the file
    // holds is what sounds, even after something else wrote it.
    void tweedeKeerKlinktHetBewaardeBestand()
    {
        const QString bewaard = map->filePath(QStringLiteral("bewaard"));
        qsizetype voor = Geschreven().size();
        SpeelEnWacht();
        const QList<qint16> frames = Bewaard(bewaard);
        QVERIFY(frames.size() > 22050);
        QVERIFY(Bestanden(bewaard, QStringLiteral("*.tmp")).isEmpty());
        const qsizetype midden = frames.size() / 2;
        QVERIFY(Bevat(Geschreven(), voor, frames.mid(midden, 4000)));

        // A pattern no synthesizer makes, over every frame of the kept file.
        const QString naam = QDir(bewaard).filePath(Bestanden(bewaard, QStringLiteral("*.pcm")).first());
        QFile bestand(naam);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        QByteArray patroon(static_cast<qsizetype>(frames.size()) * 2, '\0');
        for (qsizetype i = 0; i < frames.size(); ++i)
            reinterpret_cast<qint16*>(patroon.data())[i] = static_cast<qint16>(1000 + i % 7);
        QVERIFY(bestand.seek(Muziekbewaring::KopGrootte));
        QCOMPARE(bestand.write(patroon), patroon.size());
        bestand.close();

        voor = Geschreven().size();
        SpeelEnWacht();
        QVERIFY(Bevat(Geschreven(), voor, AlsSamples(patroon).mid(midden, 4000)));
    }

    // A kept file that is not exactly what it should be is passed over: the
    // tune is rendered afresh, sounds as it should, and a sound file takes
    // the broken one's place.
    void kapotBestandWordtOpnieuwGemaakt_data()
    {
        QTest::addColumn<QString>("schade");
        QTest::newRow("cut short") << "kort";
        QTest::newRow("one frame too many") << "lang";
        QTest::newRow("its first page rubbish") << "kop";
        QTest::newRow("empty") << "leeg";
        QTest::newRow("another tune's key") << "sleutel";
    }
    void kapotBestandWordtOpnieuwGemaakt()
    {
        QFETCH(QString, schade);
        const QString bewaard = map->filePath(QStringLiteral("bewaard"));
        SpeelEnWacht();
        const QList<qint16> goed = Bewaard(bewaard);
        QVERIFY(!goed.isEmpty());
        const QString naam = QDir(bewaard).filePath(Bestanden(bewaard, QStringLiteral("*.pcm")).first());
        QFile bestand(naam);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        if (schade == QLatin1String("kort")) {
            QVERIFY(bestand.resize(bestand.size() - 4));
        } else if (schade == QLatin1String("lang")) {
            QVERIFY(bestand.seek(bestand.size()));
            bestand.write(QByteArray(4, '\x11'));
        } else if (schade == QLatin1String("kop")) {
            bestand.write(QByteArray(64, '\x5a'));
        } else if (schade == QLatin1String("leeg")) {
            QVERIFY(bestand.resize(0));
        } else {
            QVERIFY(bestand.seek(32));
            bestand.write(QByteArray(32, '\x01'));
        }
        bestand.close();

        const qsizetype voor = Geschreven().size();
        SpeelEnWacht();
        QVERIFY(Bevat(Geschreven(), voor, goed.mid(goed.size() / 2, 4000)));
        QCOMPARE(Bewaard(bewaard), goed);
        QVERIFY(Bestanden(bewaard, QStringLiteral("*.tmp")).isEmpty());
    }

    // Where nothing can be kept (a file where the folder should be, or no
    // folder at all) the tune still plays, rendered and held as before.
    void zonderMapKlinktHetDeuntjeToch_data()
    {
        QTest::addColumn<bool>("bestandInDeWeg");
        QTest::newRow("a file in the way") << true;
        QTest::newRow("no folder") << false;
    }
    void zonderMapKlinktHetDeuntjeToch()
    {
        QFETCH(bool, bestandInDeWeg);
        const QString weg = map->filePath(QStringLiteral("weg"));
        if (bestandInDeWeg)
            QVERIFY(SchrijfBestand(weg, "geen map"));
        Audio::ZetMuziekmap(bestandInDeWeg ? weg : QString());
        const qsizetype voor = Geschreven().size();
        SpeelEnWacht();
        const QList<qint16> samples = Geschreven();
        QVERIFY(std::any_of(samples.begin() + voor, samples.end(), [](qint16 s) { return std::abs(s) > 300; }));
        QCOMPARE(QDir(map->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 bestandInDeWeg ? 2 : 1);
    }

    // The folder stays within its size: the tunes used longest ago go first,
    // what a crash left half written goes after a day, and whatever else
    // lies there is not touched.
    void mapBlijftBinnenZijnMaat()
    {
        const QString bewaard = map->filePath(QStringLiteral("bewaard"));
        QVERIFY(QDir().mkpath(bewaard));
        const QDateTime nu = QDateTime::currentDateTimeUtc();
        // Sparse, so they take no disk, only size.
        const auto leg = [&](const QString& naam, qint64 grootte, qint64 secondenGeleden) {
            QFile bestand(QDir(bewaard).filePath(naam));
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            QVERIFY(bestand.resize(grootte));
            QVERIFY(bestand.setFileTime(nu.addSecs(-secondenGeleden), QFileDevice::FileModificationTime));
        };
        const qint64 derde = Muziekbewaring::MaxMapBytes / 3;
        leg(QStringLiteral("oudste.pcm"), derde, 3000);
        leg(QStringLiteral("ouder.pcm"), derde, 2000);
        leg(QStringLiteral("oud.pcm"), derde, 1000);
        leg(QStringLiteral("achtergelaten.tmp"), 100, 2 * 24 * 3600);
        leg(QStringLiteral("bezig.tmp"), 100, 10);
        leg(QStringLiteral("iets.txt"), 100, 5000);
        SpeelEnWacht();
        const QStringList over = QDir(bewaard).entryList(QDir::Files, QDir::Name);
        QCOMPARE(over.size(), 5);
        QVERIFY(over.contains(QStringLiteral("oud.pcm")));
        QVERIFY(over.contains(QStringLiteral("ouder.pcm")));
        QVERIFY(over.contains(QStringLiteral("bezig.tmp")));
        QVERIFY(over.contains(QStringLiteral("iets.txt")));
        QCOMPARE(Bestanden(bewaard, QStringLiteral("*.pcm")).size(), 3);
        qint64 totaal = 0;
        for (const QFileInfo& info : QDir(bewaard).entryInfoList({QStringLiteral("*.pcm")}, QDir::Files))
            totaal += info.size();
        QVERIFY(totaal <= Muziekbewaring::MaxMapBytes);
    }

    // A tune stopped before its first run was rendered whole is not kept,
    // and leaves nothing half written behind.
    void gestoptDeuntjeLaatNietsHalfsAchter()
    {
        const QString bewaard = map->filePath(QStringLiteral("bewaard"));
        const QString lang = map->filePath(QStringLiteral("lang.mid"));
        QFile cooleys(QStringLiteral(VALTEKST_BRONMAP "/Geluid/cooleys.mid"));
        QVERIFY(cooleys.open(QIODevice::ReadOnly));
        QVERIFY(SchrijfBestand(lang, cooleys.readAll()));
        MediaSpeler speler;
        speler.ZetAantalKeer(1);
        speler.ZetBestandsnaam(lang);
        speler.Stop();
        QTRY_VERIFY(Bestanden(bewaard, QStringLiteral("*.tmp")).isEmpty());
        QTest::qWait(300);
        QVERIFY(Bestanden(bewaard, QStringLiteral("*.tmp")).isEmpty());
        // Either the whole run was rendered before the stop, or nothing stays.
        for (const QString& naam : Bestanden(bewaard, QStringLiteral("*.pcm")))
            QVERIFY(QFileInfo(QDir(bewaard).filePath(naam)).size() > 40 * 22050 * 4);
    }

    // The first page says exactly what the file holds: any other size, key
    // or rate is refused, and a run of nothing or beyond the limit too.
    void kopZegtPreciesWatErIn_data()
    {
        QTest::addColumn<qint64>("grootteVerschil");
        QTest::addColumn<int>("frequentie");
        QTest::addColumn<bool>("andereSleutel");
        QTest::addColumn<quint64>("runFrames");
        QTest::addColumn<bool>("goed");
        QTest::newRow("as made") << qint64(0) << 22050 << false << quint64(22050) << true;
        QTest::newRow("a byte short") << qint64(-1) << 22050 << false << quint64(22050) << false;
        QTest::newRow("a frame over") << qint64(4) << 22050 << false << quint64(22050) << false;
        QTest::newRow("another rate") << qint64(0) << 44100 << false << quint64(22050) << false;
        QTest::newRow("another key") << qint64(0) << 22050 << true << quint64(22050) << false;
        QTest::newRow("no run") << qint64(0) << 22050 << false << quint64(0) << false;
        QTest::newRow("too long") << qint64(0) << 22050 << false << quint64(90 * 22050 + 1) << false;
    }
    void kopZegtPreciesWatErIn()
    {
        QFETCH(qint64, grootteVerschil);
        QFETCH(int, frequentie);
        QFETCH(bool, andereSleutel);
        QFETCH(quint64, runFrames);
        QFETCH(bool, goed);
        const QByteArray sleutel(32, '\x42');
        const Muziekbewaring::Kop inhoud{runFrames, 100};
        const QByteArray kop = Muziekbewaring::MaakKop(sleutel, 22050, inhoud);
        const qint64 grootte = Muziekbewaring::KopGrootte + static_cast<qint64>(runFrames + 100) * 4 + grootteVerschil;
        const std::optional<Muziekbewaring::Kop> gelezen =
            Muziekbewaring::LeesKop(kop.constData(), static_cast<size_t>(kop.size()), grootte,
                                    andereSleutel ? QByteArray(32, '\x43') : sleutel, frequentie, 90 * 22050);
        QCOMPARE(gelezen.has_value(), goed);
        if (goed) {
            QCOMPARE(gelezen->runFrames, runFrames);
            QCOMPARE(gelezen->naklankFrames, quint64(100));
        }
    }

private:
    // Plays the short tune once and waits until it has sounded and is over.
    void SpeelEnWacht()
    {
        MediaSpeler speler;
        speler.ZetAantalKeer(1);
        const qsizetype voor = Geschreven().size();
        speler.ZetBestandsnaam(midi);
        QTRY_COMPARE_WITH_TIMEOUT(speler.Speelstatus(), MediaSpeler::Gestopt, 10000);
        QTRY_VERIFY(Geschreven().size() > voor + 22050 && Stil());
    }

    std::optional<QTemporaryDir> map;
    QString midi;
};

QTEST_MAIN(TestMuziekbewaring)
#include "tst_muziekbewaring.moc"
