#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QWidget;

// What lets every child play: by keyboard alone, with letters spaced for a
// child who reads slowly, and with a screen reader.

// The switch "Enter is Juist ?": Enter in the answer box presses "Juist ?",
// and Enter while the word waits presses "Volgende". Kept between runs in
// the user's settings.
bool EnterIsJuist();
void ZetEnterIsJuist(bool aan);

// The switch "Ruime letters": the falling word, the answer box and the list
// of missed words with extra-large letter spacing and word spacing to match.
// Kept between runs in the user's settings.
bool RuimeLetters();
void ZetRuimeLetters(bool aan);

// The extra space, as a share of the letters' size. Between letters a fifth
// of the size, about what raised dyslexic children's reading speed without
// training (2.5 points added at 14 points). Spacing helps only when the
// words stay apart as clearly as before, so a space grows in the same
// proportion as the gap between two letters: its own letter spacing and
// three tenths more, about three times what it was.
inline constexpr double LetterRuimte = 0.20;
inline constexpr double WoordRuimte = 0.30;

// `font` with that spacing, in pixels of its size.
QFont MetRuimte(QFont font);
// The extra space between letters, and in a space, in pixels at `pixels`.
double LetterRuimtePixels(int pixels);
double WoordRuimtePixels(int pixels);

// Escape closes `venster` as its own close button does: `sluit` is what that
// button runs.
void SluitMetEscape(QWidget* venster, const std::function<void()>& sluit);
