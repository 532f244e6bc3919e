#pragma once

#include "leren/Voortgang.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One series a child finished, as the teacher's results file has it, and
// where it was played.
struct Reeksuitslag
{
    // Unique over every computer of a class, so a series sent twice lands
    // once.
    QString uid;
    QString naam;
    QDateTime moment;
    // The letters level, 0 for the words of the week.
    int niveau = 1;
    int aantal = 0;
    int punten = 0;
    int goed = 0;
    QStringList gemist;
    // The computer's name, as the network knows it.
    QString computer;
};

// One row of the teacher's overview of a class.
struct Kindoverzicht
{
    QString naam;
    // Counted from Monday of this week.
    int reeksenDezeWeek = 0;
    int goedDezeWeek = 0;
    int gemistDezeWeek = 0;
    // Invalid when the child never played.
    QDateTime laatstGespeeld;
    // The child's ten trickiest words, the most missed first.
    QList<Voortgang::MoeilijkWoord> moeilijkst;
    // The words missed this week, each once, and their spelling categories
    // (filled by whoever has the lookup; the store knows only words).
    QStringList woordenGemistDezeWeek;
    CategorieSet categorieenDezeWeek;
};

// An answer or series the class's server refused for good.
struct Klasweigering
{
    // The login that sent it, on a server.
    QString login;
    QDateTime moment;
    // "antwoord" or "reeks".
    QString soort;
    QString uid;
    QString reden;
    QString computer;
};
