// The game fills the screen it starts on: the scale for a table of screens,
// and the real start (a probe program that starts as the game does, on the
// offscreen platform with screens of the test's making, or on an X server of
// the test's own).

#include "XvfbScherm.h"
#include "common/Schaal.h"
#include "common/SchermOpX.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// One screen for the offscreen platform's configuration, with its size in device pixels and the
// desktop scale that Start turns into a logical DPI.
struct Scherm
{
    // Start places the screens left to right, so each width also shifts the next screen's x.
    int breedte;
    int hoogte;
    // The desktop's own scaling (200 % is 2), as X11 desktops say it: a
    // logical DPI above 96.
    double bureaublad = 1.0;
};

} // namespace

// QTest data columns accept only types known to the meta-type system, hence these four
// declarations.
Q_DECLARE_METATYPE(Scherm)
Q_DECLARE_METATYPE(XScherm)
Q_DECLARE_METATYPE(QList<XvfbScherm::Monitor>)
Q_DECLARE_METATYPE(QList<XInstelling>)

namespace {

// Runs the probe once on the given screens and returns its output as key to values: the line "knop
// 48 104" becomes "knop" → {"48", "104"}. Returns an empty map when the configuration cannot be
// written, the probe runs past a minute or it exits with a code other than 0; callers check for
// that first.
QMap<QString, QStringList> Start(const QTemporaryDir& map, const QList<Scherm>& schermen,
                                 const QStringList& omgeving)
{
    // Screens from x = 0 onwards: {1366, 768} then {3840, 2160} puts the second at x = 1366. A
    // desktop scale of 2.0 becomes logicalDpi 192 against a base of 96, with device pixel ratio 1.
    QJsonArray lijst;
    int x = 0;
    for (const Scherm& s : schermen) {
        lijst.append(QJsonObject{{"name", QStringLiteral("scherm%1").arg(lijst.size())},
                                 {"x", x}, {"y", 0}, {"width", s.breedte}, {"height", s.hoogte},
                                 {"logicalDpi", 96 * s.bureaublad}, {"logicalBaseDpi", 96}, {"dpr", 1}});
        x += s.breedte;
    }
    // The configuration lives in the case's temporary folder and reaches the probe by its path
    // inside QT_QPA_PLATFORM.
    const QString config = map.filePath(QStringLiteral("schermen.json"));
    QFile bestand(config);
    if (!bestand.open(QIODevice::WriteOnly))
        return {};
    bestand.write(QJsonDocument(QJsonObject{{"screens", lijst}}).toJson());
    bestand.close();

    QProcess proef;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Scaling variables of the machine running the tests would change what the probe decides, so
    // they are removed; XDG_SESSION_TYPE also decides whether the probe reads X itself.
    for (const char* naam : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DPI_ADJUSTMENT_POLICY",
                             "QT_RELY_ON_NET_WORKAREA_ATOM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(naam));
    // offscreen with this configuration is the default; a case's own QT_QPA_PLATFORM in omgeving
    // replaces it.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    // Settings are read from the temporary folder, so the user's own settings never reach the
    // probe; wareGrootteGeeftHetOntwerp writes its setting there.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), map.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("SCHAALPROEF_MAP"), map.path());
    // Each pair splits at its first '=', and everything after it is the value, so
    // "QT_QPA_PLATFORM=" sets an empty value and does not remove the variable.
    for (const QString& paar : omgeving)
        env.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
    proef.setProcessEnvironment(env);
    proef.start(QStringLiteral(SCHAALPROEF), {});
    // Output is read only after a clean exit within 60 seconds.
    if (!proef.waitForFinished(60000) || proef.exitCode() != 0)
        return {};
    QMap<QString, QStringList> uit;
    // Each line is a key followed by its space-separated values; empty lines are dropped.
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
        // For 1920 x 1080 the height gives (1080 − 32) / 561 ≈ 1.868 and the width 1920 / 801 ≈
        // 2.397; the smaller, cut to hundredths, is 1.86. For 800 x 600 the width decides: 800 /
        // 801 gives 0.99.
        QTest::newRow("800 x 600") << QSizeF(800, 600) << 0.99;
        QTest::newRow("1024 x 600 netbook") << QSizeF(1024, 600) << 1.01;
        QTest::newRow("1366 x 768") << QSizeF(1366, 768) << 1.31;
        QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << 1.86;
        QTest::newRow("1920 x 1040 onder een paneel") << QSizeF(1920, 1040) << 1.79;
        QTest::newRow("3840 x 2160") << QSizeF(3840, 2160) << 3.79;
        QTest::newRow("320 x 240, kleiner dan 640 x 480") << QSizeF(320, 240) << 0.37;
        // With no room at all, or less height than the title bar, the factor stays 1.0 instead of
        // dropping to zero or below.
        QTest::newRow("geen scherm") << QSizeF(0, 0) << 1.0;
        QTest::newRow("alleen een titelbalk") << QSizeF(800, 20) << 1.0;
    }
    void schaalVoorHetScherm()
    {
        QFETCH(QSizeF, beschikbaar);
        QFETCH(double, factor);
        QCOMPARE(SchaalVoor(beschikbaar, Veldmaat(), 32.0), factor);
        // The field's size is pinned as well, since every factor above is derived from it.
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
        // 3840 x 2160 at 200 % is 1920 x 1080 logical, so the factor is 1.86 as for that screen
        // and the device pixel ratio 2 × 1.86 = 3.72.
        QTest::newRow("3840 x 2160 op 200 %") << QList<Scherm>{{3840, 2160, 2.0}} << QStringList() << 1.86 << true;
        // Only the first screen counts: 1366 x 768 gives 1.31, whatever the second.
        QTest::newRow("twee schermen") << QList<Scherm>{{1366, 768}, {3840, 2160}} << QStringList() << 1.31
                                      << true;
        // A user's own QT_SCALE_FACTOR is left alone: the game chooses 1.0 and Qt applies the
        // user's 1.5.
        QTest::newRow("QT_SCALE_FACTOR van de gebruiker")
            << QList<Scherm>{{1920, 1080}} << QStringList{"QT_SCALE_FACTOR=1.5"} << 1.0 << true;
        // With Qt's scaling switched off, the game does not scale either.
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
        // After the start only the user's own QT_SCALE_FACTOR may remain; the game's own factor
        // must be gone, shown as "-".
        QCOMPARE(uit.value("nadien").value(0), omgeving.value(0).startsWith("QT_SCALE_FACTOR=")
                                                   ? omgeving.value(0).section(u'=', 1)
                                                   : QStringLiteral("-"));
        // The expected ratio is the desktop scale times the factor in force, the user's if one is
        // given: 1920 x 1080 with QT_SCALE_FACTOR=1.5 expects 1.0 × 1.5.
        const double dpr = uit.value("dpr").value(0).toDouble();
        const QString eigen = omgeving.value(0).startsWith("QT_SCALE_FACTOR=") ? omgeving.value(0).section(u'=', 1)
                                                                               : QString::number(factor);
        QVERIFY2(std::abs(dpr - schermen.first().bureaublad * eigen.toDouble()) < 0.001,
                 qPrintable(uit.value("dpr").join(' ')));
        // The field, whole on the first screen in its own pixels, in the
        // middle of the maximised window.
        const QStringList veld = uit.value("veld");
        const QStringList venster = uit.value("venster");
        // The field keeps its logical 801 × 561; times the ratio it must fit the first screen,
        // with half a pixel for rounding: 801 × 3.72 ≈ 2980 ≤ 3840.
        QCOMPARE(veld.value(2).toInt(), 801);
        QCOMPARE(veld.value(3).toInt(), 561);
        QVERIFY2(801 * dpr <= schermen.first().breedte + 0.5, qPrintable(uit.value("dpr").join(' ')));
        QVERIFY2(561 * dpr <= schermen.first().hoogte + 0.5, qPrintable(uit.value("dpr").join(' ')));
        // Centred to within a pixel: in a window 1032 wide the leftover 231 cannot split evenly,
        // so x = 115 gives 115 × 2 + 801 = 1031, one off.
        QVERIFY(std::abs(veld.value(0).toInt() * 2 + 801 - venster.value(0).toInt()) <= 1);
        QVERIFY(std::abs(veld.value(1).toInt() * 2 + 561 - venster.value(1).toInt()) <= 1);
        // Every control keeps its place in the field.
        QCOMPARE(uit.value("knop"), (QStringList{"48", "104"}));
    }

    // Qt's X11 platform reads the desktop's DPI from the X resource
    // Xft.dpi: only a line with a tab after the colon, a fraction rounded,
    // the last valid line counting.
    void xftDpiUitBronnen_data()
    {
        // A fraction is rounded (96.6 gives 97) and spaces around the number are ignored, but a
        // space instead of the tab makes the line not count; 0 means nothing was found.
        QTest::addColumn<QByteArray>("bronnen");
        QTest::addColumn<int>("dpi");
        QTest::newRow("geen") << QByteArray() << 0;
        QTest::newRow("192") << QByteArray("Xft.antialias:\t1\nXft.dpi:\t192\nXft.rgba:\trgb\n") << 192;
        QTest::newRow("met een breuk") << QByteArray("Xft.dpi:\t96.6\n") << 97;
        QTest::newRow("spaties om het getal") << QByteArray("Xft.dpi:\t 144 \n") << 144;
        QTest::newRow("spatie in plaats van tab") << QByteArray("Xft.dpi: 192\n") << 0;
        // Of two valid lines the last one wins; a later line that does not parse is skipped, so
        // the earlier 144 stays.
        QTest::newRow("de laatste telt") << QByteArray("Xft.dpi:\t144\nXft.dpi:\t192\n") << 192;
        QTest::newRow("onzin daarna telt niet") << QByteArray("Xft.dpi:\t144\nXft.dpi:\tveel\n") << 144;
        QTest::newRow("zonder regeleinde") << QByteArray("Xft.dpi:\t120") << 120;
        // The key must be Xft.dpi itself, not a longer resource name that ends in it.
        QTest::newRow("een ander programma") << QByteArray("Xterm.Xft.dpi:\t192\n") << 0;
    }
    void xftDpiUitBronnen()
    {
        QFETCH(QByteArray, bronnen);
        QFETCH(int, dpi);
        QCOMPARE(XftDpiUitBronnen(bronnen), dpi);
    }

    // A desktop's settings daemon publishes Xft/DPI in 1024ths, in either
    // byte order; damaged data counts up to the damage.
    void xftDpiUitInstellingen_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("dpi");   // -1: none given
        // A setting is built as name, type, integer, string, serial; 192 × 1024 is 192 DPI in the
        // daemon's 1024ths.
        const XInstelling dpi192{"Xft/DPI", XInstelling::Getal, 192 * 1024};
        const XInstelling thema{"Net/ThemeName", XInstelling::Tekst, 0, "Adwaita"};
        const XInstelling kleur{"Gtk/Kleur", XInstelling::Kleur};
        QTest::newRow("geen instellingen") << QByteArray() << -1;
        QTest::newRow("zonder Xft/DPI") << XInstellingen({thema, kleur}) << -1;
        QTest::newRow("192, LSB") << XInstellingen({thema, dpi192, kleur}) << 192;
        QTest::newRow("192, MSB") << XInstellingen({kleur, thema, dpi192}, true) << 192;
        // 150000 / 1024 ≈ 146.5, which gives 146.
        QTest::newRow("niet deelbaar door 1024") << XInstellingen({{"Xft/DPI", XInstelling::Getal, 150000}}) << 146;
        QTest::newRow("nul") << XInstellingen({{"Xft/DPI", XInstelling::Getal, 0}}) << 0;
        // A string value is read as well: 98304 / 1024 = 96.
        QTest::newRow("als tekst") << XInstellingen({{"Xft/DPI", XInstelling::Tekst, 0, "98304"}}) << 96;
        // A colour carries no DPI, so nothing is found.
        QTest::newRow("als kleur") << XInstellingen({{"Xft/DPI", XInstelling::Kleur}}) << -1;
        // Of two Xft/DPI entries the one with the higher serial wins, whatever its place: 5 beats
        // 3 in both rows.
        QTest::newRow("later met een lagere serie")
            << XInstellingen({{"Xft/DPI", XInstelling::Getal, 192 * 1024, {}, 5},
                              {"Xft/DPI", XInstelling::Getal, 96 * 1024, {}, 3}})
            << 192;
        QTest::newRow("later met een hogere serie")
            << XInstellingen({{"Xft/DPI", XInstelling::Getal, 192 * 1024, {}, 3},
                              {"Xft/DPI", XInstelling::Getal, 96 * 1024, {}, 5}})
            << 96;
        // The offsets follow the XSETTINGS layout: byte order at 0, serial at 4, setting count at
        // 8, then each setting with its type in its first byte and its name length in its third
        // and fourth. Cutting 6 bytes off the setting after the DPI leaves the DPI whole, so 192
        // is kept.
        QByteArray afgebroken = XInstellingen({dpi192, thema});
        afgebroken.chop(6);
        QTest::newRow("afgebroken na de DPI") << afgebroken << 192;
        // Cutting 2 bytes off the last setting damages the DPI value itself.
        QByteArray middenin = XInstellingen({thema, dpi192});
        middenin.chop(2);
        QTest::newRow("afgebroken in de DPI") << middenin << -1;
        // Byte 12 is the first setting's type; an unknown type 7 stops parsing before the DPI is
        // reached.
        QByteArray onbekend = XInstellingen({thema, dpi192});
        onbekend[12] = 7;
        QTest::newRow("onbekende soort ervoor") << onbekend << -1;
        QByteArray volgorde = XInstellingen({dpi192});
        // Byte 0 is the byte order, and 2 is neither LSB (0) nor MSB (1).
        volgorde[0] = 2;
        QTest::newRow("geen bytevolgorde") << volgorde << -1;
        QByteArray teVeel = XInstellingen({dpi192});
        // Bytes 8 and 9 raise the little-endian count from 1 to 65535 while only one setting
        // follows; the setting that is present still counts.
        teVeel[8] = char(0xff);
        teVeel[9] = char(0xff);
        QTest::newRow("meer instellingen gemeld dan er zijn") << teVeel << 192;
        QByteArray langeNaam = XInstellingen({dpi192});
        // Bytes 14 and 15 make the name 65535 bytes long, past the end of the data.
        langeNaam[14] = char(0xff);
        langeNaam[15] = char(0xff);
        QTest::newRow("naam langer dan de data") << langeNaam << -1;
        QByteArray langeTekst = XInstellingen({{"Xft/DPI", XInstelling::Tekst, 0, "98304"}});
        // After the 8-byte padded name and the 4-byte serial, bytes 28 to 31 hold the string's
        // length; 0xff and 0x7f turn 5 into 0x7f0000ff, far beyond the data.
        langeTekst[28] = char(0xff);
        langeTekst[31] = char(0x7f);
        QTest::newRow("tekst langer dan de data") << langeTekst << -1;
    }
    void xftDpiUitInstellingen()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, dpi);
        // value_or maps "no DPI found" to the −1 the rows use.
        QCOMPARE(XftDpiUitInstellingen(data).value_or(-1), dpi);
    }

    // The free area in Qt's logical pixels, as Qt itself made it of the
    // same screens on an X server: the monitor within the work area, each
    // side divided by the desktop's scale and rounded; no scale below 1.
    void logischVrij_data()
    {
        // Each XScherm gives the monitor rectangle, the work area (null for none) and the DPI,
        // where 0 means none was found; vrij is the expected free size in logical pixels.
        QTest::addColumn<XScherm>("scherm");
        QTest::addColumn<bool>("werkgebiedVertrouwen");
        QTest::addColumn<QSize>("vrij");
        QTest::newRow("1920 x 1080") << XScherm{{0, 0, 1920, 1080}, 1, {}, 0} << false << QSize(1920, 1080);
        QTest::newRow("op 200 %") << XScherm{{0, 0, 3840, 2160}, 1, {}, 192} << false << QSize(1920, 1080);
        // 100 DPI is a scale of 100 / 96 ≈ 1.042: 1920 / 1.042 ≈ 1843.2 gives 1843 and 1080 /
        // 1.042 ≈ 1036.8 gives 1037.
        QTest::newRow("op 104 %") << XScherm{{0, 0, 1920, 1080}, 1, {}, 100} << false << QSize(1843, 1037);
        // 72 DPI would make the screen larger; a scale below 1 is raised to 1.
        QTest::newRow("onder 96 DPI") << XScherm{{0, 0, 1920, 1080}, 1, {}, 72} << false << QSize(1920, 1080);
        // The work area cut to the monitor is 1900 × 1000; at 200 / 96 ≈ 2.083 that is 912 × 480.
        QTest::newRow("paneel op 208 %")
            << XScherm{{0, 0, 1920, 1080}, 1, QRect(0, 30, 1900, 1000), 200} << false << QSize(912, 480);
        // Untrusted, a work area spanning both monitors is ignored and the whole monitor counts;
        // trusted, it cuts the monitor to 554 × 1040.
        QTest::newRow("paneel op twee schermen")
            << XScherm{{1366, 0, 554, 1080}, 3, QRect(0, 0, 1920, 1040), 0} << false << QSize(554, 1080);
        QTest::newRow("paneel op twee schermen, vertrouwd")
            << XScherm{{1366, 0, 554, 1080}, 3, QRect(0, 0, 1920, 1040), 0} << true << QSize(554, 1040);
        // A work area that misses the monitor leaves nothing free.
        QTest::newRow("werkgebied naast het scherm")
            << XScherm{{0, 0, 800, 600}, 1, QRect(900, 0, 100, 100), 0} << false << QSize(0, 0);
    }
    void logischVrij()
    {
        QFETCH(XScherm, scherm);
        QFETCH(bool, werkgebiedVertrouwen);
        QFETCH(QSize, vrij);
        QCOMPARE(LogischVrij(scherm, werkgebiedVertrouwen), vrij);
    }

    // The scale read from the X server is the one Qt's own measuring gives
    // (a whole application started for it, as the game did before), at
    // every size the screen tests use and with what desktops set: a
    // scale of their own, a settings daemon, a panel, two monitors.
    void schaalOpXZoalsQt_data()
    {
        QTest::addColumn<QSize>("wortel");
        QTest::addColumn<QList<XvfbScherm::Monitor>>("monitoren");
        QTest::addColumn<QRect>("werkgebied");
        QTest::addColumn<QByteArray>("bronnen");
        QTest::addColumn<QList<XInstelling>>("instellingen");
        QTest::addColumn<double>("bureaublad");
        QTest::addColumn<double>("factor");
        const QList<XvfbScherm::Monitor> geen;
        const QList<XInstelling> niets;
        const QList<XInstelling> daemon200{{"Xft/DPI", XInstelling::Getal, 192 * 1024}};
        const QList<XInstelling> daemon100{{"Xft/DPI", XInstelling::Getal, 96 * 1024}};
        const QList<XvfbScherm::Monitor> twee{{{0, 0, 1366, 768}, true}, {{1366, 0, 3840, 2160}, false}};
        const QList<XvfbScherm::Monitor> tweeZonderPrimair{{{0, 0, 3840, 2160}, false}, {{3840, 0, 1366, 768}, false}};
        // Plain screens must give the same factors as the offscreen cases above.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << geen << QRect() << QByteArray() << niets << 1.0 << 1.86;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << geen << QRect() << QByteArray() << niets << 1.0 << 1.01;
        QTest::newRow("800 x 600") << QSize(800, 600) << geen << QRect() << QByteArray() << niets << 1.0 << 0.99;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << geen << QRect() << QByteArray() << niets << 1.0 << 3.79;
        QTest::newRow("3840 x 2160 op 200 %, Xft.dpi")
            << QSize(3840, 2160) << geen << QRect() << QByteArray("Xft.dpi:\t192\n") << niets << 2.0 << 1.86;
        QTest::newRow("3840 x 2160 op 200 %, instellingen")
            << QSize(3840, 2160) << geen << QRect() << QByteArray() << daemon200 << 2.0 << 1.86;
        // A daemon's Xft/DPI of 96 wins over the resource's 192, so the full 3840 x 2160 counts at
        // scale 1.
        QTest::newRow("instellingen gaan voor Xft.dpi")
            << QSize(3840, 2160) << geen << QRect() << QByteArray("Xft.dpi:\t192\n") << daemon100 << 1.0 << 3.79;
        // 120 DPI is 125 %: 1920 x 1080 becomes 1536 × 864 logical, (864 − 32) / 561 ≈ 1.483 gives
        // 1.48, and the ratio is 1.25 × 1.48 = 1.85.
        QTest::newRow("1920 x 1080 op 125 %")
            << QSize(1920, 1080) << geen << QRect() << QByteArray("Xft.dpi:\t120\n") << niets << 1.25 << 1.48;
        QTest::newRow("1920 x 1080 onder een paneel")
            << QSize(1920, 1080) << geen << QRect(0, 0, 1920, 1040) << QByteArray() << niets << 1.0 << 1.79;
        // The root spans both monitors side by side, and the primary 1366 × 768 decides, giving
        // 1.31.
        QTest::newRow("twee schermen") << QSize(5206, 2160) << twee << QRect() << QByteArray() << niets << 1.0 << 1.31;
        // Without a primary monitor the first one, 3840 × 2160, decides.
        QTest::newRow("twee schermen, geen primair")
            << QSize(5206, 2160) << tweeZonderPrimair << QRect() << QByteArray() << niets << 1.0 << 3.79;
        // A 700-high work area across both monitors is not trusted and changes nothing: 1.31
        // stays, not the (700 − 32) / 561 ≈ 1.19 it would give.
        QTest::newRow("twee schermen onder een paneel")
            << QSize(5206, 2160) << twee << QRect(0, 0, 5206, 700) << QByteArray() << niets << 1.0 << 1.31;
    }
    void schaalOpXZoalsQt()
    {
        QFETCH(QSize, wortel);
        QFETCH(QList<XvfbScherm::Monitor>, monitoren);
        QFETCH(QRect, werkgebied);
        QFETCH(QByteArray, bronnen);
        QFETCH(QList<XInstelling>, instellingen);
        QFETCH(double, bureaublad);
        QFETCH(double, factor);
        XvfbScherm x(wortel);
        QVERIFY2(!x.Naam().isEmpty(), "Xvfb did not start");
        // Everything a desktop sets is in place before the probe starts, as it would be before the
        // game.
        if (!monitoren.isEmpty())
            QVERIFY(x.ZetMonitoren(monitoren));
        if (!werkgebied.isNull())
            QVERIFY(x.ZetWerkgebied(werkgebied));
        if (!bronnen.isEmpty())
            QVERIFY(x.ZetBronnen(bronnen));
        if (!instellingen.isEmpty())
            QVERIFY(x.ZetInstellingen(XInstellingen(instellingen)));
        QTemporaryDir map;
        // No offscreen screens are written; the probe runs on xcb against this server instead.
        const auto uit = Start(map, {}, {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + x.Naam()});
        QVERIFY(!uit.isEmpty());
        const QStringList opX = uit.value("vrij_x");
        const QStringList volgensQt = uit.value("vrij_qt");
        // The size read straight from X must equal the one Qt measures itself, and through
        // SchaalVoor both must give the expected factor.
        QCOMPARE(opX, volgensQt);
        const QSizeF vrij(volgensQt.value(0).toDouble(), volgensQt.value(1).toDouble());
        QCOMPARE(SchaalVoor(vrij, Veldmaat(), 32.0), factor);
        QCOMPARE(uit.value("factor").value(0).toDouble(), factor);
        QCOMPARE(uit.value("gecentreerd").value(0).toInt(), 1);
        const double dpr = uit.value("dpr").value(0).toDouble();
        QVERIFY2(std::abs(dpr - bureaublad * factor) < 0.001, qPrintable(uit.value("dpr").join(' ')));
    }

    // The screen is read from X only where Qt will run on X and measure it
    // as read here; everywhere else Qt measures (a Wayland session, another
    // platform or display asked for, Qt's own ways of counting DPI, no X
    // server at all).
    void vrijOpXAlleenWaarQtOpXMeet_data()
    {
        QTest::addColumn<QStringList>("omgeving");
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<bool>("gelezen");
        QTest::newRow("xcb") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList() << true;
        // An empty QT_QPA_PLATFORM counts as nothing asked for, so X is read unless the session
        // says Wayland.
        QTest::newRow("niets gevraagd") << QStringList{"QT_QPA_PLATFORM="} << QStringList() << true;
        QTest::newRow("X11-sessie") << QStringList{"QT_QPA_PLATFORM=", "XDG_SESSION_TYPE=x11"} << QStringList() << true;
        QTest::newRow("Wayland-sessie")
            << QStringList{"QT_QPA_PLATFORM=", "XDG_SESSION_TYPE=wayland"} << QStringList() << false;
        QTest::newRow("wayland gevraagd") << QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList() << false;
        QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << false;
        QTest::newRow("-platform") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-platform", "offscreen"}
                                   << false;
        // -display names another server than the one read here.
        QTest::newRow("-display") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-display", ":0"} << false;
        QTest::newRow("QT_FONT_DPI") << QStringList{"QT_QPA_PLATFORM=xcb", "QT_FONT_DPI=144"} << QStringList() << false;
        QTest::newRow("QT_USE_PHYSICAL_DPI")
            << QStringList{"QT_QPA_PLATFORM=xcb", "QT_USE_PHYSICAL_DPI=1"} << QStringList() << false;
        QTest::newRow("afronding") << QStringList{"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR_ROUNDING_POLICY=Round"}
                                   << QStringList() << false;
        // Display :9999 has no server, so nothing can be read.
        QTest::newRow("geen X-server") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:9999"} << QStringList()
                                       << false;
    }
    void vrijOpXAlleenWaarQtOpXMeet()
    {
        QFETCH(QStringList, omgeving);
        QFETCH(QStringList, argumenten);
        QFETCH(bool, gelezen);
        XvfbScherm x(QSize(1024, 600));
        QVERIFY2(!x.Naam().isEmpty(), "Xvfb did not start");
        // This process's own environment, as the game's is at its start;
        // put back as it was afterwards.
        QStringList namen{"DISPLAY", "XDG_SESSION_TYPE", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DPI_ADJUSTMENT_POLICY", "QT_QPA_PLATFORM"};
        // Keeps each old value, or nullopt when the variable was unset, so that unset ones are
        // unset again instead of left empty.
        QMap<QString, std::optional<QByteArray>> bewaard;
        for (const QString& naam : std::as_const(namen)) {
            const QByteArray sleutel = naam.toLatin1();
            bewaard.insert(naam, qEnvironmentVariableIsSet(sleutel) ? std::optional(qgetenv(sleutel)) : std::nullopt);
            qunsetenv(sleutel);
        }
        // The guard restores the environment on every way out, including the early return of a
        // failed check.
        const auto terug = qScopeGuard([&] {
            for (auto i = bewaard.cbegin(); i != bewaard.cend(); ++i)
                i.value() ? qputenv(i.key().toLatin1(), *i.value()) : qunsetenv(i.key().toLatin1());
        });
        qputenv("DISPLAY", x.Naam().toLatin1());
        for (const QString& paar : std::as_const(omgeving))
            qputenv(paar.section(u'=', 0, 0).toLatin1(), paar.section(u'=', 1).toLatin1());
        // argv points into these byte arrays, so they must not change afterwards; argv[0] is the
        // program name, as in a real start.
        QList<QByteArray> woorden{"valtekst"};
        for (const QString& argument : std::as_const(argumenten))
            woorden << argument.toLocal8Bit();
        QList<char*> argv;
        for (QByteArray& woord : woorden)
            argv << woord.data();
        const std::optional<QSize> vrij = VrijOpX(int(argv.size()), argv.data());
        QCOMPARE(vrij.has_value(), gelezen);
        // Xvfb's 1024 x 600 root with no desktop scale is read as it is.
        if (gelezen)
            QCOMPARE(*vrij, QSize(1024, 600));
    }

    // "Ware grootte": the design's size and place, whatever the screen.
    void wareGrootteGeeftHetOntwerp()
    {
        QTemporaryDir map;
        {
            // The path matches Start's XDG_CONFIG_HOME plus the organisation and application
            // folders; the block closes so QSettings writes the file before the probe starts.
            QSettings instellingen(map.filePath(QStringLiteral("config/ZOVARO/Valtekst.conf")),
                                   QSettings::IniFormat);
            instellingen.setValue(QStringLiteral("scherm/ware_grootte"), true);
        }
        // With the setting on, the game keeps factor 1, does not centre, sets no QT_SCALE_FACTOR
        // and puts the field at the window's top-left corner.
        const auto uit = Start(map, {{1920, 1080}}, {});
        QVERIFY(!uit.isEmpty());
        QCOMPARE(uit.value("factor").value(0).toDouble(), 1.0);
        QCOMPARE(uit.value("gecentreerd").value(0).toInt(), 0);
        QCOMPARE(uit.value("omgeving").value(0), QStringLiteral("-"));
        QCOMPARE(uit.value("dpr").value(0).toDouble(), 1.0);
        QCOMPARE(uit.value("veld").mid(0, 2), (QStringList{"0", "0"}));
    }
};

// The test process itself opens no window: every GUI start happens in the probe, and Xvfb is
// reached through XvfbScherm.
QTEST_GUILESS_MAIN(TestSchaal)
#include "tst_schaal.moc"
