#pragma once

#include "woorden/Weekwoorden.h"

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QTextStream;

// The words of the week on paper, as a school sends them home: a page with
// each word and its sentence, then a page to practise on, where each
// sentence stands with its word left out and a line beside it to write the
// word on, numbered as on the first page, so a parent can read the
// dictation aloud from the one while the child writes on the other.
struct Werkblad
{
    // The day the list was last changed.
    QDate datum;
    QList<Weekwoord> woorden;
};

// The day the saved list was last changed; today when there is none.
QDate WeeklijstDatum();
// The list as saved, with that date; without words when there is none.
Werkblad HuidigWerkblad();

// `zin` with `gat` wherever `woord` stands in it as a word of its own, any
// case; where it only stands inside a longer word ("fiets" in "fietsen"),
// that part of the word is left out. A sentence without the word stays as
// it is.
QString ZinZonderWoord(const QString& zin, const QString& woord, const QString& gat);

// The worksheet's two parts, each from a page of its own; a list of 30
// words takes a page each.
void TekenWerkblad(QPagedPaintDevice& blad, const Werkblad& werkblad);

// `valtekst --werkblad BESTAND.pdf`: the current list's worksheet as a PDF.
// 1 and no file, with a message on `fout`, when there is no list or the
// file cannot be written.
int WerkbladOpdracht(const QString& pad, QTextStream& uit, QTextStream& fout);
