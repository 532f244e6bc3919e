#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QRandomGenerator;

// How a word's turn ended.
enum class Uitkomst { Goed, Fout, TeLaat, Bijna };

// One word a child missed and has not yet learned: which of the three boxes
// it is in and the day it was last asked.
struct Vak
{
    QString woord;
    int niveau = 1;
    int nummer = 1;
    QDate laatstGevraagd;

    bool operator==(const Vak&) const = default;
};

// A child's boxes, keyed by the word.
using Vakken = QHash<QString, Vak>;

// The boxes of missed words and their schedule. Pure: the caller brings the
// child's boxes and the day, so a test can run weeks in a table and a clock
// set wrong cannot surprise it.
//
// A miss puts a word in box 1; right on a later day moves it one box up, and
// right in the last box lets it go. A word is due on any day other than the
// one it was last asked: a day later as a rule, and at once when the clock
// has gone back past that day, so a wrong clock can delay a word by a day
// but never lose it.
namespace Leitner {

inline constexpr int HoogsteVak = 3;

// The word's box after one answer, or nothing when it is in no box (never
// missed, or learned). A same-sounding answer of a dictation is neither
// right nor wrong and leaves the box as it was.
std::optional<Vak> Verwerk(const std::optional<Vak>& voor, const QString& woord, int niveau,
                           Uitkomst uitkomst, QDate dag);

// Applies one answer to a child's boxes.
void Verwerk(Vakken& vakken, const QString& woord, int niveau, Uitkomst uitkomst, QDate dag);

bool IsAanDeBeurt(const Vak& vak, QDate vandaag);

// The due words of a letters level, the longest waiting first.
QStringList AanDeBeurt(const Vakken& vakken, int niveau, QDate vandaag);

// How many of a series of `lengte` words are due words: up to 3 of every 10,
// rounded down, yet one when any is due.
int HoeveelHerhalen(int lengte, int aanDeBeurt);

// A series of `lengte` words in which the first HoeveelHerhalen of `herhaal`
// stand at random places; an empty entry is a word drawn as usual.
QStringList MengReeks(int lengte, const QStringList& herhaal, QRandomGenerator& toeval);

// A practice series: the practice words in a new random order, with due
// words added at random places (up to 3 of every 10 of the practice words,
// yet one when any is due). No practice word is dropped for them.
QStringList MengOefening(const QStringList& oefenwoorden, const QStringList& herhaal,
                         QRandomGenerator& toeval);

} // namespace Leitner
