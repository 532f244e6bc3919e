// The start-up screen's logo is read back from the user's cache folder
// instead of painted at every start: what is read back must be what was
// painted, and whatever else lies in its place must never reach the screen.

#include "screens/Logo.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {

// The pixels alone: a picture read from a file knows no device pixel ratio.
QImage Pixels(const QPixmap& beeld)
{
    QImage pixels = beeld.toImage().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QByteArray Ppm(const QImage& beeld)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "ppm");
    return bytes;
}

} // namespace

class TestBewaardLogo : public QObject
{
    Q_OBJECT

    QTemporaryDir cache;

    // The kept pictures in the cache folder, once every write has ended.
    QStringList Bewaard()
    {
        QThreadPool::globalInstance()->waitForDone();
        QDir map(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/beeld"));
        QStringList paden;
        for (const QString& naam : map.entryList(QDir::Files))
            paden << map.filePath(naam);
        return paden;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("ZOVARO"));
        QCoreApplication::setApplicationName(QStringLiteral("Valtekst"));
    }

    // The first start paints the logo and keeps it; every later start shows
    // the kept picture, which is the one painted, pixel for pixel.
    void eersteStartSchildertEnBewaart()
    {
        QVERIFY(Bewaard().isEmpty());
        const QPixmap eerste = BewaardLogoZovaro();
        QVERIFY(!eerste.isNull());
        const QStringList bewaard = Bewaard();
        QCOMPARE(bewaard.size(), 1);
        QCOMPARE(QImage(bewaard.first(), "ppm").convertToFormat(QImage::Format_RGB32), Pixels(eerste));
        const QPixmap tweede = BewaardLogoZovaro();
        QCOMPARE(Pixels(tweede), Pixels(eerste));
        QCOMPARE(tweede.devicePixelRatio(), eerste.devicePixelRatio());
        QCOMPARE(tweede.deviceIndependentSize(), eerste.deviceIndependentSize());
        QCOMPARE(tweede.deviceIndependentSize(), LogoZovaro().deviceIndependentSize());
    }

    // A later start reads what lies there rather than painting: a picture
    // of the right size in the logo's place is what it shows.
    void latereStartLeestHetBewaarde()
    {
        const QStringList bewaard = Bewaard();
        QCOMPARE(bewaard.size(), 1);
        QImage ander(Pixels(LogoZovaro()).size(), QImage::Format_RGB32);
        ander.fill(QColor(0x12, 0x34, 0x56));
        QFile bestand(bewaard.first());
        QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(Ppm(ander));
        bestand.close();
        QCOMPARE(Pixels(BewaardLogoZovaro()), ander);
    }

    // Whatever else lies in the logo's place is painted over: the screen
    // shows the painted logo, and the next start reads that back.
    void anderBestandWordtOvergeschilderd_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        const QImage logo = Pixels(LogoZovaro());
        const QByteArray goed = Ppm(logo);
        QImage klein(logo.size() / 2, QImage::Format_RGB32);
        klein.fill(Qt::red);
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("afgebroken") << goed.left(goed.size() / 2);
        QTest::newRow("alleen de kop") << goed.left(goed.indexOf("255\n") + 4);
        QTest::newRow("andere maat") << Ppm(klein);
        QTest::newRow("geen plaatje") << QByteArray("P6\n-3 99999999999\n255\n") + QByteArray(300, '\xff');
        QTest::newRow("tekst") << QByteArray("hallo\r\n");
    }
    void anderBestandWordtOvergeschilderd()
    {
        QFETCH(QByteArray, inhoud);
        const QImage geschilderd = Pixels(LogoZovaro());
        const QStringList bewaard = Bewaard();
        QCOMPARE(bewaard.size(), 1);
        QFile bestand(bewaard.first());
        QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        bestand.close();
        QCOMPARE(Pixels(BewaardLogoZovaro()), geschilderd);
        QCOMPARE(Bewaard(), bewaard);
        QImage terug(bewaard.first(), "ppm");
        QCOMPARE(terug.convertToFormat(QImage::Format_RGB32), geschilderd);
    }
};

QTEST_MAIN(TestBewaardLogo)
#include "tst_bewaardlogo.moc"
