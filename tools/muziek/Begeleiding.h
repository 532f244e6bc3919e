#pragma once

#include "Midi.h"

#include <string_view>
#include <vector>

namespace Muziek {

struct Akkoord
{
    int grondtoon = 0; // pitch class, 0 = C
    int bastoon = 0;   // the same unless written as G/B
    std::vector<int> intervallen; // above the root, the root itself included
};

// A bar of chords: they share the bar equally.
using Maat = std::vector<Akkoord>;

// Chord symbols, bars separated by |, chords within a bar by spaces: "Em |
// D A | G". Known kinds: major (G), minor (Em), seventh (D7), minor seventh
// (Am7), diminished (Bdim), and a bass note after a slash (C/E).
std::vector<Maat> LeesAkkoorden(std::string_view tekst);

enum class Stijl
{
    Reel,     // 4/4: bass on one and three, a chord on two and four
    Jig,      // 6/8: bass on each dotted beat, a chord on its last eighth
    Wals,     // 3/4: bass on one, a chord on two and three
    Aanhouden // the chord held, for pads and drones
};

struct Begeleiding
{
    std::vector<Noot> bas;
    std::vector<Noot> akkoorden;
};

// Bass notes between E2 and E3, chords voiced close between G3 and F#4 unless
// laagsteAkkoordtoon says otherwise.
Begeleiding Begeleid(const std::vector<Maat>& maten, long maatlengte, Stijl stijl, long begin = 0,
                     int laagsteAkkoordtoon = 55);

// A second voice under a melody, as a second singer finds it: on a note of
// the chord a third (or, failing that, a sixth) below on another note of the
// chord, and a third lower in the key on notes that only pass by.
std::vector<Noot> TweedeStem(const std::vector<Noot>& melodie, const std::vector<Maat>& maten, long maatlengte,
                             int kruizen, long begin = 0);

// A guitarist's strum: the notes of a chord start one after the other, low
// to high, a few ticks apart.
void Tokkel(std::vector<Noot>& noten, long spreiding);

} // namespace Muziek
