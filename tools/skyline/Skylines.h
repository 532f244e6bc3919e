#pragma once

#include <QImage>

namespace Skyline {

// A morning on the canal: gabled houses, trees and a church tower.
QImage TekenSkyline1();
// A sunny modern city: towers, a bridge, cube houses and balloons.
QImage TekenSkyline2();
// A summer evening with a windmill, for saying goodbye.
QImage TekenSkyline3();

} // namespace Skyline
