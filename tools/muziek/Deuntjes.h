#pragma once

#include "Midi.h"

#include <vector>

namespace Muziek {

// Every tune the game plays, ready to be written.
std::vector<Deuntje> AlleDeuntjes();

} // namespace Muziek
