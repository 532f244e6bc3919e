#pragma once

#include <QString>

// The background music, played by the hidden host frmMuziek. The tunes are
// found in Geluid under the folder the game runs in.

// The path of tune 1 to 8 (8 is the start-up tune).
QString MuziekPad(int nummer);

// Starts the start-up tune.
void StartMuziek();
// Stops the music when it plays, starts it again when it is stopped.
void WisselMuziek();
// Plays the tune whose number the host holds, 20 times in a row.
void KiesMuziek();
