#pragma once

#include <string>
#include <vector>

namespace Muziek {

// Ticks per quarter note.
constexpr long Tikken = 480;
constexpr long Kwart = Tikken;
constexpr long Achtste = Tikken / 2;
constexpr long Zestiende = Tikken / 4;

// The drum channel of General MIDI, counted from zero.
constexpr int Slagwerkkanaal = 9;

struct Noot
{
    long begin = 0;
    long duur = 0;
    int toon = 60; // MIDI note number, 60 = middle C
    int sterkte = 80;
};

// A controller change, such as the sustain pedal.
struct Regelaar
{
    long tijd = 0;
    int nummer = 0;
    int waarde = 0;
};

struct Spoor
{
    std::string naam;
    int kanaal = 0;
    int programma = 0; // General MIDI, counted from zero; ignored on the drum channel
    int volume = 100;
    int pan = 64;
    int galm = 40;
    std::vector<Noot> noten;
    std::vector<Regelaar> regelaars;
};

struct Tempowissel
{
    long tijd = 0;
    double kwartenPerMinuut = 120.0;
};

struct Deuntje
{
    std::string bestandsnaam;
    std::string titel;
    int maatTeller = 4;
    int maatNoemer = 4;
    std::vector<Tempowissel> tempi;
    std::vector<Spoor> sporen;
};

// Writes a format 1 Standard MIDI File: a first track with the title, the
// time signature and the tempo changes, then one track per instrument.
// Returns false when the file cannot be written.
bool SchrijfMidi(const std::string& pad, const Deuntje& deuntje);

// How long the tune plays, in seconds, up to the end of its last note.
double Speelduur(const Deuntje& deuntje);

} // namespace Muziek
