// The game fills the screen it starts on: the scale for a table of screens,
// and the real start (a probe program that starts as the game does, on the
// offscreen platform with screens of the test's making).

#include "common/Schaal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

struct Scherm
{
    int breedte;
    int hoogte;
    // The desktop's own scaling (200 % is 2), as X11 desktops say it: a
    // logical DPI above 96.
    double bureaublad = 1.0;
};

} // namespace

Q_DECLARE_METATYPE(Scherm)

namespace {

QMap<QString, QStringList> Start(const QTemporaryDir& map, const QList<Scherm>& schermen,
                                 const QStringList& omgeving)
{
    QJsonArray lijst;
    int x = 0;
    for (const Scherm& s : schermen) {
        lijst.append(QJsonObject{{"name", QStringLiteral("scherm%1").arg(lijst.size())},
                                 {"x", x}, {"y", 0}, {"width", s.breedte}, {"height", s.hoogte},
                                 {"logicalDpi", 96 * s.bureaublad}, {"logicalBaseDpi", 96}, {"dpr", 1}});
        x += s.breedte;
    }
    const QString config = map.filePath(QStringLiteral("schermen.json"));
    QFile bestand(config);
    if (!bestand.open(QIODevice::WriteOnly))
        return {};
    bestand.write(QJsonDocument(QJsonObject{{"screens", lijst}}).toJson());
    bestand.close();

    QProcess proef;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& naam : {QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("QT_SCREEN_SCALE_FACTORS"),
                                QStringLiteral("QT_ENABLE_HIGHDPI_SCALING")})
        env.remove(naam);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), map.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("SCHAALPROEF_MAP"), map.path());
    for (const QString& paar : omgeving)
        env.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
    proef.setProcessEnvironment(env);
    proef.start(QStringLiteral(SCHAALPROEF), {});
    if (!proef.waitForFinished(60000) || proef.exitCode() != 0)
        return {};
    QMap<QString, QStringList> uit;
    for (const QString& regel : QString::fromUtf8(proef.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        uit.insert(regel.section(u' ', 0, 0), regel.section(u' ', 1).split(u' '));
    return uit;
}

} // namespace

class TestSchaal : public QObject
{
    Q_OBJECT
private slots:
    // The largest scale at which 801 × 561 fits below a title bar of 32, to
    // the hundredth below; the sizes are the desktop's logical pixels.
    void schaalVoorHetScherm_data()
    {
        QTest::addColumn<QSizeF>("beschikbaar");
        QTest::addColumn<double>("factor");
        QTest::newRow("800 x 600") << QSizeF(800, 600) << 0.99;
        QTest::newRow("1024 x 600 netbook") << QSizeF(1024, 600) << 1.01;
        QTest::newRow("1366 x 768") << QSizeF(1366, 768) << 1.31;
        QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << 1.86;
        QTest::newRow("1920 x 1040 onder een paneel") << QSizeF(1920, 1040) << 1.79;
        QTest::newRow("3840 x 2160") << QSizeF(3840, 2160) << 3.79;
        QTest::newRow("320 x 240, kleiner dan 640 x 480") << QSizeF(320, 240) << 0.37;
        QTest::newRow("geen scherm") << QSizeF(0, 0) << 1.0;
        QTest::newRow("alleen een titelbalk") << QSizeF(800, 20) << 1.0;
    }
    void schaalVoorHetScherm()
    {
        QFETCH(QSizeF, beschikbaar);
        QFETCH(double, factor);
        QCOMPARE(SchaalVoor(beschikbaar, Veldmaat(), 32.0), factor);
        QCOMPARE(Veldmaat(), QSize(801, 561));
    }

    // The real start: the factor lands in Qt, the field in the middle of
    // the maximised screen and whole on it, the controls at their places in
    // the field; the factor does not outlive the start, so a browser the
    // game opens is not scaled. A desktop at 200 % is not doubled again.
    void startOpHetScherm_data()
    {
        QTest::addColumn<QList<Scherm>>("schermen");
        QTest::addColumn<QStringList>("omgeving");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("gecentreerd");
        QTest::newRow("1920 x 1080") << QList<Scherm>{{1920, 1080}} << QStringList() << 1.86 << true;
        QTest::newRow("1024 x 600") << QList<Scherm>{{1024, 600}} << QStringList() << 1.01 << true;
        QTest::newRow("800 x 600") << QList<Scherm>{{800, 600}} << QStringList() << 0.99 << true;
        QTest::newRow("3840 x 2160") << QList<Scherm>{{3840, 2160}} << QStringList() << 3.79 << true;
        QTest::newRow("3840 x 2160 op 200 %") << QList<Scherm>{{3840, 2160, 2.0}} << QStringList() << 1.86 << true;
        QTest::newRow("twee schermen") << QList<Scherm>{{1366, 768}, {3840, 2160}} << QStringList() << 1.31
                                      << true;
        QTest::newRow("QT_SCALE_FACTOR van de gebruiker")
            << QList<Scherm>{{1920, 1080}} << QStringList{"QT_SCALE_FACTOR=1.5"} << 1.0 << true;
        QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0")
            << QList<Scherm>{{1920, 1080}} << QStringList{"QT_ENABLE_HIGHDPI_SCALING=0"} << 1.0 << true;
    }
    void startOpHetScherm()
    {
        QFETCH(QList<Scherm>, schermen);
        QFETCH(QStringList, omgeving);
        QFETCH(double, factor);
        QFETCH(bool, gecentreerd);
        QTemporaryDir map;
        const auto uit = Start(map, schermen, omgeving);
        QVERIFY(!uit.isEmpty());
        QCOMPARE(uit.value("factor").value(0).toDouble(), factor);
        QCOMPARE(uit.value("gecentreerd").value(0).toInt(), int(gecentreerd));
        QCOMPARE(uit.value("nadien").value(0), omgeving.value(0).startsWith("QT_SCALE_FACTOR=")
                                                   ? omgeving.value(0).section(u'=', 1)
                                                   : QStringLiteral("-"));
        const double dpr = uit.value("dpr").value(0).toDouble();
        const QString eigen = omgeving.value(0).startsWith("QT_SCALE_FACTOR=") ? omgeving.value(0).section(u'=', 1)
                                                                               : QString::number(factor);
        QVERIFY2(std::abs(dpr - schermen.first().bureaublad * eigen.toDouble()) < 0.001,
                 qPrintable(uit.value("dpr").join(' ')));
        // The field, whole on the first screen in its own pixels, in the
        // middle of the maximised window.
        const QStringList veld = uit.value("veld");
        const QStringList venster = uit.value("venster");
        QCOMPARE(veld.value(2).toInt(), 801);
        QCOMPARE(veld.value(3).toInt(), 561);
        QVERIFY2(801 * dpr <= schermen.first().breedte + 0.5, qPrintable(uit.value("dpr").join(' ')));
        QVERIFY2(561 * dpr <= schermen.first().hoogte + 0.5, qPrintable(uit.value("dpr").join(' ')));
        QVERIFY(std::abs(veld.value(0).toInt() * 2 + 801 - venster.value(0).toInt()) <= 1);
        QVERIFY(std::abs(veld.value(1).toInt() * 2 + 561 - venster.value(1).toInt()) <= 1);
        // Every control keeps its place in the field.
        QCOMPARE(uit.value("knop"), (QStringList{"48", "104"}));
    }

    // "Ware grootte": the design's size and place, whatever the screen.
    void wareGrootteGeeftHetOntwerp()
    {
        QTemporaryDir map;
        {
            QSettings instellingen(map.filePath(QStringLiteral("config/ZOVARO/Valtekst.conf")),
                                   QSettings::IniFormat);
            instellingen.setValue(QStringLiteral("scherm/ware_grootte"), true);
        }
        const auto uit = Start(map, {{1920, 1080}}, {});
        QVERIFY(!uit.isEmpty());
        QCOMPARE(uit.value("factor").value(0).toDouble(), 1.0);
        QCOMPARE(uit.value("gecentreerd").value(0).toInt(), 0);
        QCOMPARE(uit.value("omgeving").value(0), QStringLiteral("-"));
        QCOMPARE(uit.value("dpr").value(0).toDouble(), 1.0);
        QCOMPARE(uit.value("veld").mid(0, 2), (QStringList{"0", "0"}));
    }
};

QTEST_GUILESS_MAIN(TestSchaal)
#include "tst_schaal.moc"
