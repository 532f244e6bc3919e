#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <QStringList>

// The rules of the help scroller, apart from any surface: where a line
// stands, the colour it takes there, the bands of the background and the
// lines of the help file.

// Lines lie this many pixels apart: the buffer's font size in points (12)
// taken as pixels, plus 6.
constexpr int HelpRegelafstand = 18;
// Above this line top a line is printed in colour, at or below it in white.
constexpr int HelpWitVanaf = 245;
// At or above this line top a line is printed in the full sunny colour.
constexpr int HelpGeelTot = 30;
// The offset when the help opens: the text already stands from the top of
// the surface down, so a child reads at once how to get back to the game
// instead of watching an empty gradient. Each restart lets it rise from the
// bottom again.
constexpr int HelpBeginVerschuiving = 0;
// When the last line's top has passed this, the text starts again.
constexpr int HelpHerstartBoven = -25;
// The help file holds at most this many lines; the rest is not read.
constexpr int MaxHelpRegels = 3000;

// Line i's top (i from 1), in pixels from the top of the work buffer.
constexpr int HelpRegelTop(int i, int verschuiving)
{
    return HelpRegelafstand * i + verschuiving;
}

// The left edge of a line of `tekstbreedte` pixels centred in `breedte`; a
// line wider than the buffer starts left of it.
constexpr double HelpRegelLeft(int breedte, double tekstbreedte)
{
    return breedte / 2.0 - tekstbreedte / 2.0;
}

// The colour of a line whose top is at `y`: white as it enters at the
// bottom over the dark end of the gradient, turning a sunny yellow as it
// rises over the bright blue, fully so in the top 30 pixels. Light on every
// blue of the gradient, so a line stays readable wherever it stands.
QRgb HelpTekstkleur(int y);
// The yellow a line takes at the top.
inline constexpr QRgb HelpTopkleur = 0xFFFFE65Au;

// Rounds to the nearest whole number, halves to the even one.
int RondHalfEven(double waarde);

// One band of the background gradient: the band covers (-1, y - 1) to
// (the surface's width, y + 5), in twips, in this blue.
struct HelpBand
{
    int y = 0;
    int blauw = 0;
    bool operator==(const HelpBand&) const = default;
};

// The bands of a surface `hoogte` twips high, from the top: every 5 twips,
// from blue 255 falling evenly to about 0 at the bottom.
QList<HelpBand> HelpBanden(int hoogte);

// The lines of the help file's bytes (Windows-1252): a line ends at CR LF,
// or at a lone CR or LF; a last line without its end counts too. At most
// MaxHelpRegels lines.
QStringList LeesHelpRegels(QByteArrayView bytes);
