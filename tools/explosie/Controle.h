#pragma once

#include "GifSchrijver.h"

#include <QImage>
#include <QString>

#include <vector>

namespace Explosie {

// Counts the places where the splitter's marker 00 21 F9 stands anywhere but
// right before a graphic control extension. A coded picture or the palette
// can hold it by chance; the cure is to write the file once more with the
// palette in another order.
int VreemdeMarkers(const GifBestand& gif);

// Reads the written file back the way the game does, with its own frame
// splitter and decoder, and holds every frame against what was written:
// its delay, its place, its size and every one of its pixels. The decoded
// frames, as the game gets them, go to `gezien`. False, with `fout` set, at
// the first thing that is wrong.
bool Controleer(const GifBestand& gif, int breedte, int hoogte, const Palet& palet,
                const std::vector<GifFrame>& frames, std::vector<QImage>& gezien, QString& fout);

} // namespace Explosie
