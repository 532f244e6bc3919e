#pragma once

class frmIntro;

// The game's start-up once the splash's time is over: the music host and the
// start-up tune, the main screen, the learning record and the name prompt,
// then the splash goes. The kern's entry for it (see common/Spelkern.h).
void Opstartvolgorde(frmIntro& intro);
