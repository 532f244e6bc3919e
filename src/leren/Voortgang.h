#pragma once

#include "leren/Leitner.h"
#include "woorden/Categoriezoeker.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// One answer as the map of categories needs it.
struct Kortantwoord
{
    QString woord;
    Uitkomst uitkomst = Uitkomst::Goed;
    QDate dag;
};

// What "Mijn voortgang" shows of one child, read from the record in one go.
struct Voortgang
{
    struct Dag
    {
        QDate dag;
        int goed = 0;
        int gemist = 0;
    };
    struct MoeilijkWoord
    {
        QString woord;
        int gemist = 0;
        int vak = 1;
    };

    QString naam;
    // The last 30 days, the oldest first, today last; days without play
    // count zero.
    QList<Dag> dagen;
    // Words in box 1, 2 and 3.
    std::array<int, Leitner::HoogsteVak> perVak{};
    // The words missed most that are still in a box, the most missed first,
    // at most ten.
    QList<MoeilijkWoord> moeilijkst;
    // Each word answered in the last 30 days, with its answers right and
    // missed; the store knows words, not categories.
    QList<Woordcijfer> perWoord;
    // The same counted per spelling category by the game's lookup, only
    // categories with answers, the worst first; empty without a lookup.
    QList<Categoriecijfer> perCategorie;
};

inline constexpr int VoortgangDagen = 30;
inline constexpr int VoortgangWoorden = 10;
