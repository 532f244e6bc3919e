#pragma once

#include "Wav.h"

namespace Geluiden {

// A right answer: a quick rising major arpeggio on a bell-like marimba.
Klank MaakGoed();

// A wrong or late answer: a soft, friendly "uh-oh" falling a minor third.
Klank MaakFout();

// A word hitting the street: a round cartoon boom with a rumbling tail.
Klank MaakExplosie();

} // namespace Geluiden
