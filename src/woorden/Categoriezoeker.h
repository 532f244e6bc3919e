#pragma once

#include "woorden/Categorie.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct Woordenlijst;

// The categories of any word the game may have asked: the levels' files and
// the words of the week. Empty for a word none of them names.
using Categoriezoeker = std::function<CategorieSet(const QString& woord)>;

// A level's list and its category file, read without a message: a list that
// cannot be read gives no words, and a file that cannot be used says why in
// `bestand.reden`.
Categorieniveau LeesCategorieniveau(const Woordenlijst& lijst);

// The four letters levels, read as the game reads them.
QList<Categorieniveau> LeesCategorieniveaus();

// A lookup over copies of the levels' categories and `week` (which wins, as
// a teacher chose it), so it may be called on any thread and outlives what
// it was built from.
Categoriezoeker MaakCategoriezoeker(const QList<Categorieniveau>& niveaus,
                                    const QHash<QString, CategorieSet>& week = {});

// The shipped levels and this computer's words of the week: for a screen
// that runs without the main screen (the teacher's overview).
Categoriezoeker StandaardCategoriezoeker();

// The categories of `woorden` together, each once.
CategorieSet CategorieenVan(const QStringList& woorden, const Categoriezoeker& zoeker);

// Codes split by spaces, for the teacher's spreadsheet: "langermaak schwa".
QString CategorieCodes(CategorieSet set);

// Right and missed answers of one word, or of one category.
struct Woordcijfer
{
    QString woord;
    int goed = 0;
    int gemist = 0;
};
struct Categoriecijfer
{
    Categorie categorie = Categorie::Hak;
    int goed = 0;
    int gemist = 0;
};

// Adds each word's answers to every category it has; only categories with
// answers, the largest share missed first (more missed first at an equal
// share, then in the order of the codes).
QList<Categoriecijfer> TelPerCategorie(const QList<Woordcijfer>& woorden, const Categoriezoeker& zoeker);
