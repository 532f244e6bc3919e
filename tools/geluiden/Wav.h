#pragma once

#include <string>
#include <vector>

namespace Geluiden {

// Small effects need no more: the game plays them through a laptop speaker.
constexpr int Samplefrequentie = 22050;

// A sound under construction: samples in [-1, 1] at Samplefrequentie.
using Klank = std::vector<double>;

// Scales the sound so its loudest sample sits at piekDb below full scale,
// after a gentle fade in and out; the last samples are made exactly zero so
// the file ends in silence and a player stopping there cannot click.
void Afwerken(Klank& klank, double piekDb, double inkomSeconden, double uitklinkSeconden);

// Writes a RIFF WAVE file: PCM, 16 bit, mono. Returns false when the file
// cannot be written.
bool SchrijfWav(const std::string& pad, const Klank& klank);

} // namespace Geluiden
