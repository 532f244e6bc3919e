#pragma once

#include <QImage>
#include <QPointF>

#include <array>
#include <vector>

namespace Explosie {

// The animation's screen. The game lays its top-left corner a little right of
// the fallen word's left edge, 336 px from the top of the skyline, so the
// burst's middle lands on the street where the word hit; at its biggest the
// burst reaches the screen's edges.
constexpr int Breedte = 130;
constexpr int Hoogte = 150;
inline constexpr QPointF Midden(55, 95);

constexpr int AantalBeelden = 12;

// Per frame, in hundredths of a second. The game waits each frame's delay
// after revealing it, and the frame that ends the animation is the last one,
// so the last delay is never waited: it holds the bang while it sounds, or is
// not seen at all when the sounds are off.
inline constexpr std::array<int, AantalBeelden> Vertragingen = {6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 12, 20};

// The frames, each Breedte x Hoogte in QImage::Format_ARGB32. The game never
// clears between frames: each one is drawn over all before it, so a frame
// need only hold what is new, and whatever it leaves transparent shows the
// frames underneath. At `verhouding` 2 the same drawing comes out with twice the
// pixels each way, for screens that show the game at double size.
std::vector<QImage> TekenBeelden(int verhouding = 1);

} // namespace Explosie
