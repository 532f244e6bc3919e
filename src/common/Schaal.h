#pragma once

#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QString>

class QWidget;

// The game is laid out for a field of 801 × 561 pixels. On a larger or
// smaller screen the whole program is drawn at the largest scale at which the
// field fits the screen's free area, by Qt's own scale factor: every control
// keeps its place in twips, the font engine draws text at the scale, and
// pictures carry a device pixel ratio. The scale is decided once, before the
// first window exists, because Qt takes it only then.

// The field: the skyline with everything on it.
QSize Veldmaat();

// The factor at which `veld` fits `beschikbaar` (both in the desktop's own
// logical pixels, so a desktop that already doubles everything is not
// doubled again), with `titelbalk` pixels kept free for the window's title
// bar. Below 1 on a screen smaller than the field; 1 when there is no
// sensible area to measure.
double SchaalVoor(QSizeF beschikbaar, QSizeF veld, double titelbalk);

// The free area of the primary screen in the desktop's logical pixels, as
// Qt itself measures it: through an application of its own that lives only
// for the measuring, a whole platform start. KiesSchaal reads the screen from
// the X server instead wherever it can (see SchermOpX.h), with this result.
QSizeF VrijVolgensQt(int& argc, char** argv);

// How the scale was decided at start.
struct Schaalbesluit
{
    double factor = 1.0;
    // The game lays its fields in the middle of its screens.
    bool gecentreerd = false;
};

// Decides the scale before the QApplication is made: sets QT_SCALE_FACTOR
// for it, unless the user chose "Ware grootte" or set Qt's scaling
// variables, whose choice then stands. Call RuimSchaalOp() once the
// application exists, so programs the game starts (a browser) do not inherit
// the factor. Where KiesSchaal never ran (as in the tests) nothing is
// scaled or centred.
Schaalbesluit KiesSchaal(int& argc, char** argv);
void RuimSchaalOp();

// The switch "Ware grootte": the game at design size, top left, as designed.
// Kept between runs in the user's settings; it counts from the next start.
bool WareGrootte();
void ZetWareGrootte(bool aan);

// The main screen's field, once it is there: windows that the design places
// on the screen are placed relative to it instead, so they stand where they
// belong when the field is centred.
void RegistreerVeld(QWidget* veld);
// Where a point of the design's screen coordinates lies now.
QPoint OpVeld(QPoint ontwerpplek);

// Moves a window of the game's own so that the whole of it, title bar and
// frame included, stands on its screen's free area: a window placed over
// the middle of the field would otherwise stick out of a low screen. Before
// the window manager has framed it, room for a title bar is counted.
void HoudOpScherm(QWidget* venster);

// Moves every control of `scherm` made so far, with its place, stacking and
// visibility, into a field of `maat` at the screen's top left, and returns
// the field. When the game centres (see Schaalbesluit), the field stays in
// the middle of the screen however large the window becomes; the rest of the
// window shows the screen's own back colour. Controls keep their places in
// the field's coordinates, so a control made later belongs in the field too.
QWidget* LegInVeld(QWidget* scherm, QSize maat);

// Shows a screen maximised, as the design's screens are. When the game fills
// the screen it also gives the window the screen's free area itself, so that
// without a window manager (a kiosk, a bare X server) the field still stands
// whole in the middle rather than half off a window of the design's size.
void ToonGemaximaliseerd(QWidget* scherm);
