#pragma once

#include "Midi.h"

#include <string_view>
#include <vector>

namespace Muziek {

// Tunes are written down in a small part of the notation folk musicians
// trade tunes in:
//   C D E F G A B    the octave from middle C; c d e f g a b the one above;
//                    ' raises a note an octave, , lowers it
//   ^ _ =            sharp, flat, natural, for the rest of the bar
//   2 3 /2 3/2 /     the length, in units given to the reader
//   z                a rest, with a length like a note
//   -                ties a note to the next one of the same pitch
//   (3               the next three notes in the time of two
//   > <              the note before is dotted and the next one halved, or
//                    the other way round
//   [CEG]            notes that sound together; the first one's length
//                    moves time on
//   | :              bar lines and repeat signs: they reset the accidentals,
//                    and are otherwise only there to help the reader
// Spaces are ignored. kruizen is the key signature: sharps when positive,
// flats when negative. Given a bar length, every bar line must fall on a
// bar: a note miscounted while writing a tune down is caught here rather
// than heard as a stumble.
std::vector<Noot> LeesNoten(std::string_view tekst, long eenheid, int kruizen, long maat = 0, long begin = 0);

// Where the written notes end: the start of the first unwritten moment.
long Einde(const std::vector<Noot>& noten);

// Velocities: a base, with an accent on the first beat of a bar and a
// smaller one on the other beats, and a touch of unevenness, the same every
// run, so it sounds played rather than typed.
void Benadruk(std::vector<Noot>& noten, long maat, long tel, int basis, int opEen, int opTel, unsigned zaad = 1,
              long maatBegin = 0);

// Notes sound for this part of their written length: below one for a
// detached or plucked touch.
void Articuleer(std::vector<Noot>& noten, double deel, long minimum = 30);

// The notes that start in [van, tot).
std::vector<Noot> Deel(const std::vector<Noot>& noten, long van, long tot);

void Verschuif(std::vector<Noot>& noten, long tikken);
void Transponeer(std::vector<Noot>& noten, int halveTonen);
void Voeg(std::vector<Noot>& naar, const std::vector<Noot>& van);
void ZetSterkte(std::vector<Noot>& noten, int delta);

// The same melody a third lower within the major key with this signature,
// as a second voice sings it.
std::vector<Noot> TertsEronder(const std::vector<Noot>& noten, int kruizen);

// A piper never plays two notes of the same pitch without a grace note
// between them; a short one before each longer note on a beat gives the
// pipes their sound.
std::vector<Noot> MetVersiering(const std::vector<Noot>& noten, long tel, int versiering, long lengte);

} // namespace Muziek
