#pragma once

#include "leren/Leitner.h"
#include "leren/Voortgang.h"
#include "woorden/Categorie.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QRandomGenerator;

// What a child knows of each spelling category, from its own answers, and
// the series that practises what it knows least. Pure, like the boxes: the
// caller brings the answers and the day, so a test runs months in a table.
//
// The rule, as a parent reads it: a category is mastered when the child
// spelled its words right on at least two different days and its last five
// answers in it were all right. A category with answers that is not
// mastered is being practised; one the child never met stays neutral. A
// miss later on (a mastered category comes back now and then to keep it)
// makes it a category to practise again.
namespace Beheersing {

inline constexpr int LaatsteAntwoorden = 5;
inline constexpr int GoedeDagen = 2;
// "Slim oefenen" becomes the default once the record knows this many of
// the child's answers: before that it knows too little to choose.
inline constexpr int AntwoordenVoorSlim = 30;

enum class Stand { NietGezien, Oefenen, Beheerst };

// One category's answers of one child, kept small: what the rule needs and
// the words missed most.
struct Categoriestand
{
    int antwoorden = 0;
    int goed = 0;
    // The most recent different days with a right answer, the latest last;
    // a few are enough to tell two days apart, whatever the clock did.
    QList<QDate> goedeDagen;
    // The last answers, the latest last: true for right.
    QList<bool> laatste;
    QHash<QString, int> gemistPerWoord;
};

struct Kaart
{
    std::array<Categoriestand, AantalCategorieen> perCategorie{};
    // Every answer counted, whether its word has a category or not.
    int antwoorden = 0;

    const Categoriestand& Van(Categorie categorie) const { return perCategorie[static_cast<size_t>(categorie)]; }
};

// Counts one answer of a word with categories `categorieen`. A same-sounding
// answer of a dictation is neither right nor wrong and is not counted.
void Verwerk(Kaart& kaart, const QString& woord, CategorieSet categorieen, Uitkomst uitkomst, QDate dag);

// The map of a child's answers, the oldest first, with each word's
// categories as `zoeker` tells them.
Kaart KaartVan(const QList<Kortantwoord>& antwoorden, const Categoriezoeker& zoeker);

// The category's stand on `vandaag`: days after it (a clock set back) do not
// count towards mastery.
Stand StandVan(const Categoriestand& stand, QDate vandaag);

// The categories being practised, the weakest first: the most misses among
// the last answers, then the fewest right of all.
QList<Categorie> Zwakste(const Kaart& kaart, QDate vandaag);

// The category's words the child missed most, the most missed first.
QStringList Lastigste(const Categoriestand& stand, int hoeveel);

// The codes of the categories each child has mastered ("langermaak ei-ij"),
// by its name without case and surrounding spaces, for the class's export.
QHash<QString, QString> BeheerstPerNaam(const QList<std::pair<QString, QList<Kortantwoord>>>& perKind,
                                        const Categoriezoeker& zoeker, QDate vandaag);

// A series chosen by what the child knows least.
struct SlimmeReeks
{
    QStringList woorden;
    // The weak categories the series practises; empty when there is none
    // with words at this level, and the game draws as it always did.
    QList<Categorie> geoefend;
};

// Draws a series of `lengte` words at `niveau`: the due words of the boxes
// at random places (as every series gets them), then about four of every
// five other places from the one or two weakest categories that have words
// at this level, and the rest from categories the child has mastered, to
// keep them. A category without words at the level is passed over.
SlimmeReeks KiesSlimmeReeks(const Kaart& kaart, QDate vandaag, const Categorieniveau& niveau, int lengte,
                            const QStringList& herhaal, QRandomGenerator& toeval);

} // namespace Beheersing
