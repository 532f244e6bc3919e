#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <optional>

// The free area of the screen the game starts on, read from the X server
// itself before any application exists, and turned into the logical pixels
// Qt's X11 platform will give it: so the game's scale is decided in a few
// round trips instead of a whole platform start. Where the program would not
// run on X11, or the server says something Qt reads in a way not repeated
// here, the answer is "unknown" and Qt measures the screen itself.

// What the server says of the screen, in its own pixels.
struct XScherm
{
    // The primary monitor, or the first when none is marked primary.
    QRect monitor;
    // How many monitors the X screen has: on more than one Qt takes each
    // monitor whole as its free area.
    int monitoren = 0;
    // The desktop's work area (_NET_WORKAREA's first four numbers), when set.
    std::optional<QRect> werkgebied;
    // The desktop's logical DPI as Qt takes it (the XSETTINGS value before
    // the X resource), or 0 when neither sets one.
    int dpi = 0;
};

// The Xft.dpi of an X resource string (RESOURCE_MANAGER), 0 when it sets
// none. The last valid line counts, as for Qt.
int XftDpiUitBronnen(const QByteArray& bronnen);

// The DPI an XSETTINGS property (_XSETTINGS_SETTINGS) gives in Xft/DPI, in
// 1024ths as published; nothing when it has none. Reads any bytes safely:
// what stands before damage counts, what follows it does not.
std::optional<int> XftDpiUitInstellingen(const QByteArray& instellingen);

// The free area in Qt's logical pixels: the monitor, within the work area
// on a single monitor (or on more with QT_RELY_ON_NET_WORKAREA_ATOM), at
// the desktop's scale. Pure.
QSize LogischVrij(const XScherm& scherm, bool werkgebiedVertrouwen);

// Reads the screen from the X server named by DISPLAY; nothing when there is
// no server, no RandR 1.5 or no monitor.
std::optional<XScherm> LeesXScherm();

// The free area of the screen Qt will start on, in its logical pixels, when
// it can be read from X as Qt reads it: the program would run on X11 (no
// other platform asked for, no Wayland session) and no variable of Qt's
// changes how Qt measures the screen. Nothing otherwise.
std::optional<QSize> VrijOpX(int argc, char** argv);
