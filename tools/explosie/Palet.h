#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace Explosie {

// One palette for all frames. Entry 0 is the transparent one; the others are
// the colours the frames need, at most 255 of them.
struct Palet
{
    std::vector<QRgb> kleuren;
};

// A frame in palette indices, cut to the pixels it covers.
struct Indexbeeld
{
    QRect rechthoek; // on the animation's screen
    std::vector<std::uint8_t> indices; // row by row, rechthoek.width() per row
};

// Median cut over the opaque pixels of all frames: a flat cartoon has few
// colours that cover many pixels, and those come out (nearly) exact.
// `volgorde` only turns the order of the entries, which changes every byte of
// the coded pictures without changing how they look.
Palet MaakPalet(const std::vector<QImage>& beelden, int volgorde);

// The smallest rectangle that holds every pixel of alpha 128 or more; empty
// when there is none.
QRect Dekking(const QImage& beeld);

// Every pixel to the nearest palette colour in RGB; alpha below 128 becomes
// transparent, as a GIF knows no half measures. The frame is cut to its
// opaque pixels; an empty frame keeps one transparent pixel.
Indexbeeld NaarPalet(const QImage& beeld, const Palet& palet);
// The same, cut to `vak` (inside the picture) instead: what lies outside it
// is left out.
Indexbeeld NaarPalet(const QImage& beeld, const Palet& palet, const QRect& vak);

} // namespace Explosie
