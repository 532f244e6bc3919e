#pragma once

// The maker's logo and the program's icon, painted at run time so they need no
// image files. They use QPixmap, so a QGuiApplication must already exist when
// they are called. Every call paints afresh, but for the kept logo of the
// start-up screen.

#include <QIcon>
#include <QPixmap>

class QPainter;

// The maker's logo on the start-up screen: 360 x 204 layout pixels, painted
// at the screen's device pixel ratio.
QPixmap LogoZovaro();
// The same logo for the start-up screen, where every millisecond before the
// first window counts: painted once for each version of the game and scale
// of the screen, kept in the user's cache folder (beeld/ there, written on a
// thread of its own) and read back at every later start. Anything else in
// its place (cut short, another size, not a picture) is painted over.
QPixmap BewaardLogoZovaro();
// The program's icon, 32 x 32 pixels, also every window's icon.
QPixmap ProgrammaIcoonBeeld();
QIcon ProgrammaIcoon();   // holds ProgrammaIcoonBeeld(), with a 16 x 16 and a 64 x 64 painting beside it
// The program's icon painted into the square from (0, 0) to (zijde, zijde) of
// `p`, at any size and on any paint device, for the menu and the software
// centre; above 64 pixels it gains the detail a large icon needs.
void TekenProgrammaIcoon(QPainter& p, qreal zijde);
