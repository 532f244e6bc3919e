#pragma once

void StartMuziek();
void WisselMuziek();
void KiesMuziek();
