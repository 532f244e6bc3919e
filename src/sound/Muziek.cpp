#include "Muziek.h"
void StartMuziek() {}
void WisselMuziek() {}
void KiesMuziek() {}
