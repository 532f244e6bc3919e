#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

struct xcb_connection_t;

// A virtual X server of the test's own (Xvfb, on a display number it picks
// itself), with what a desktop says of its screen set by the test as a
// desktop sets it: RandR monitors, the work area, the DPI as an X resource
// and as an XSETTINGS daemon publishes it. The test's own connection stays
// open to the end, so the server keeps what was set and the settings keep
// their owner; the server is stopped with the object, even when a case fails.
class XvfbScherm
{
public:
    explicit XvfbScherm(QSize wortel);
    ~XvfbScherm();
    XvfbScherm(const XvfbScherm&) = delete;
    XvfbScherm& operator=(const XvfbScherm&) = delete;

    // Empty when the server did not start.
    QString Naam() const { return naam; }

    struct Monitor
    {
        QRect plek;
        bool primair = false;
    };
    // Monitors beside the one of the whole screen the server has itself.
    bool ZetMonitoren(const QList<Monitor>& monitoren);
    bool ZetWerkgebied(QRect gebied);
    // RESOURCE_MANAGER, as xrdb writes it.
    bool ZetBronnen(const QByteArray& bronnen);
    // _XSETTINGS_SETTINGS on a window that owns _XSETTINGS_S0.
    bool ZetInstellingen(const QByteArray& instellingen);

private:
    QProcess xvfb;
    QString naam;
    xcb_connection_t* x = nullptr;
    unsigned wortelvenster = 0;
};

// XSETTINGS data in the format the daemons publish: each setting a name with
// an integer, a string or a colour, in either byte order.
struct XInstelling
{
    QByteArray naam;
    enum Soort { Getal, Tekst, Kleur } soort = Getal;
    qint32 getal = 0;
    QByteArray tekst;
    qint32 serie = 0;
};
QByteArray XInstellingen(const QList<XInstelling>& instellingen, bool msb = false);
