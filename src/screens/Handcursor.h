#pragma once

#include <QPixmap>

// The pointing hand shown over the information screen's links: our own
// 32 x 32 picture, the tip of its finger at the hot spot.
constexpr int HandHotspotX = 13;
constexpr int HandHotspotY = 5;

QPixmap HandBeeld();
