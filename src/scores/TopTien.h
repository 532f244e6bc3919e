#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The ten highest scores. Entries 1 to 10 are ranks 1 to 10; entry 0 is
// never used. Rank order is array order, whatever the scores say.
struct TopTabel
{
    std::array<QString, 11> TopNaam;
    std::array<double, 11> TopScore{};
    std::array<double, 11> TopNiveau{};
    // Set after a save failed: the table then holds entries the score file
    // lacks, and reading the file into it would lose them.
    bool NietBewaard = false;
};

// Names read from the file are cut to this length, so a damaged file cannot
// make a list line the list box chokes on.
constexpr qsizetype MaxNaamLengte = 100;

// Reads the records of a score file, `"name",score,level` a line, into
// entries 1, 2, ... of the table, at most ten; entries past the file's last
// record keep their values. Blank lines are skipped; a missing or non-numeric
// number reads as 0.
void LeesTopTien(QByteArrayView bytes, TopTabel& tabel);

// The ten records, Windows-1252 with CR LF. A double quote in a name becomes
// an apostrophe and a line break a space, so each record reads back as one
// name and two numbers.
QByteArray SchrijfTopTien(const TopTabel& tabel);

// The list line of rank i, 1 to 10: the names all start at the fourth
// character, and names up to 25 characters keep the scores in one column.
QString LijstRegel(const TopTabel& tabel, int i);

// Offers a running score to the table: it enters only when it beats the
// tenth, below every entry with the same score; the tenth drops out. The
// name enters cut to MaxNaamTekens characters.
void VoegInTabel(TopTabel& tabel, const QString& naam, double score, double niveau);

// A number as the file and the list write it: a whole number below 1e15 as
// its digits alone, any other in the shortest form that reads back the same.
QString GetalTekst(double getal);

// Reads Data/scores1.dat beside the program into the table. A missing or
// unreadable file leaves the table as it was.
void LeesScoreBestand(TopTabel& tabel);

// Writes the table to Data/scores1.dat, making the folder when needed. The
// file is replaced whole or not at all: on any failure the old table stays
// on disk and false is returned. Only a writable file in a folder where no
// new file can be made is written in place, and a failure there can leave it
// short.
bool BewaarScoreBestand(const TopTabel& tabel);
