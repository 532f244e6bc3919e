#pragma once

#include "leren/Klasoverzicht.h"
#include "leren/Voortgang.h"
#include "woorden/Categoriezoeker.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Leerboek;
class QPagedPaintDevice;
class QTextStream;

// A child's progress on paper, for a parents' evening or a report talk: one
// A4 page with the child's name and the 30 days it covers, the words right
// and missed on each day (a friendly line in its place when the child did
// not play), the words in the boxes, the trickiest words with how often
// each was missed, and the spelling categories. A section is one function
// in Rapport.cpp's list RapportDelen, so a new one is a line there.

// The page of one child.
void TekenRapport(QPagedPaintDevice& blad, const Voortgang& voortgang);

// What the teacher prints: the class, and the progress of each child.
struct Klasrapport
{
    QString klas;
    QDate dag;
    // As a class list goes: Anna, bas, Émile, Kind 2, Kind 10.
    QList<Kindoverzicht> kinderen;
    // Each child's progress, in the same order.
    QList<Voortgang> voortgang;
};

// Reads the class and each child's progress from `boek`, on the thread that
// holds it; `zoeker` tells the categories of the words. None when the store
// could not be read.
std::optional<Klasrapport> LeesKlasrapport(Leerboek& boek, const QString& klas, QDate vandaag,
                                           const Categoriezoeker& zoeker);

// A first page for the class, with a row per child; then a page per child.
void TekenKlasrapport(QPagedPaintDevice& blad, const Klasrapport& rapport);

// The title a child's page goes by: "Voortgang van Anna".
QString RapportTitel(const QString& naam);

// `valtekst --rapport NAAM BESTAND.pdf`: the page of a child of this
// computer's record as a PDF. 1 and no file, with a message on `fout`, when
// the record has no child of that name or the file cannot be written.
int RapportOpdracht(const QString& naam, const QString& pad, QTextStream& uit, QTextStream& fout);
