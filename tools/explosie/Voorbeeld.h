#pragma once

#include "GifSchrijver.h"

#include <QImage>
#include <QString>

#include <vector>

namespace Explosie {

// PNG previews to judge the animation by eye, from the frames as the game
// decodes them: each frame piled on all before it, three times enlarged, on
// sky and pavement; a sheet of the whole sequence; and, when the folder of
// the pictures holds the first skyline, the burst where the game shows it.
// False when a file cannot be written.
bool SchrijfVoorbeelden(const QString& map, const QString& beeldmap, const std::vector<QImage>& gezien,
                        const std::vector<GifFrame>& frames);

} // namespace Explosie
