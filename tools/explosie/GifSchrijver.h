#pragma once

#include "Palet.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Explosie {

struct GifFrame
{
    Indexbeeld beeld;
    int vertraging = 0; // hundredths of a second
};

struct GifBestand
{
    QByteArray bytes;
    // Where each frame's graphic control extension starts (its 21 byte).
    std::vector<qsizetype> besturing;
};

// Writes the animation with giflib into memory, in the form the game's frame
// splitter needs: GIF89a, one global palette, a comment in front of the first
// graphic control extension so that one too follows a 00 byte, and every
// image right behind its own graphic control extension. Frames are not
// disposed of and index 0 is transparent, so ordinary viewers pile them up
// as the game does. False, with `fout` set, when giflib refuses.
bool SchrijfGif(int breedte, int hoogte, const Palet& palet, const std::vector<GifFrame>& frames,
                GifBestand& uit, QString& fout);

} // namespace Explosie
