#pragma once

#include <QImage>

namespace Skyline {

// Each picture is Breedte x Hoogte pixels; at `verhouding` 2 the same drawing
// with twice the pixels each way, for screens the game shows at double size.

// A morning on the canal: gabled houses, trees and a church tower.
QImage TekenSkyline1(int verhouding = 1);
// A sunny modern city: towers, a bridge, cube houses and balloons.
QImage TekenSkyline2(int verhouding = 1);
// A summer evening with a windmill, for saying goodbye.
QImage TekenSkyline3(int verhouding = 1);

} // namespace Skyline
