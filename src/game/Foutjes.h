#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "woorden/Categoriezoeker.h"

struct Reeksuitslag;

// One word of a series the child did not get right.
struct Foutje
{
    QString woord;
    // What the child typed; empty for a word that fell to the ground first.
    QString getikt;
    bool teLaat = false;
};

// The right answers and the misses of one series, in the order they happened.
struct Foutjeslijst
{
    QList<Foutje> foutjes;
    int goed = 0;

    void Goed();
    void Fout(const QString& woord, const QString& getikt);
    void TeLaat(const QString& woord);
    void Wis();
    // The missed words in the order of their first miss, each once: a
    // practice series may draw a word again, and the child need learn it once.
    QStringList Woorden() const;
};

// Typed text and words are compared up to this many characters; beyond it
// every character counts as different, so an endless paste costs no time.
constexpr qsizetype MaxVergelijkLengte = 200;

// For each character of `getikt`: true when it is not part of a longest
// common subsequence with `woord`, so an extra, changed or misplaced letter.
// Case counts, as capitals do in the game. The two halves of a character
// outside the basic plane are always marked alike.
QList<bool> VerschillendeLetters(const QString& getikt, const QString& woord);
// The same seen from the word: for each of its characters, true when the
// child left it out or changed it.
QList<bool> OntbrekendeLetters(const QString& woord, const QString& getikt);

// How marked letters are shown: in red where the child typed wrong; in the
// right spelling underlined in the right words' green, so the word still
// reads as right however few letters the answer shared with it.
enum class Markering { Fout, TeLeren };

// Rich text for a label or list item: `tekst` with the characters marked in
// `anders` shown as `soort` says, always underlined too, so the mark shows
// without its colour. Every character is escaped, so a typed `<b>` shows as
// typed; an entry missing from `anders` counts as not different.
QString GemarkeerdeHtml(const QString& tekst, const QList<bool>& anders, Markering soort = Markering::Fout);

// The first line of the results file, naming its columns. The file is only
// ever appended to, so one begun before the last column came keeps its old
// header, and its newer lines have one field more than it names; a
// spreadsheet shows that field without a heading.
inline constexpr char ResultaatKop[] = "datum;naam;letters;oefeningen;punten;goed;gemist;categorieen\r\n";

// One line of the results file the teacher opens in a spreadsheet: UTF-8,
// fields split by `;`, ended by CR LF. The moment is ISO 8601 with seconds
// and its offset from UTC; the letters level (1 to 4, as the game counts
// them) is written as the letters of its words ("7", "8", "9", "10 tot 12"),
// and level 0, a series of the words of the week, as "woorden van de week";
// the missed words are split by spaces, and last the missed words'
// spelling categories, their codes split by spaces, each once. Text fields
// are quoted, a double quote inside doubled, and a line break inside becomes
// a space, so a record is always one line.
QByteArray ResultaatRegel(const QDateTime& moment, const QString& naam, int niveau, int aantal,
                          int punten, int goed, const QStringList& gemist, CategorieSet categorieen = {});

// Appends a line to Data/resultaten.csv in the application folder. A missing
// or empty file is first given a UTF-8 byte order mark, so a spreadsheet
// reads the names right, and the header. The file is only ever appended to.
// Returns false when the line could not be written whole; then the file is
// as it was.
bool VoegResultaatToe(const QByteArray& regel);

// The first line of a class's results, the results file's columns and the
// computer each series was played on.
inline constexpr char KlasuitvoerKop[] =
    "datum;naam;letters;oefeningen;punten;goed;gemist;computer;categorieen;beheerst\r\n";

// Every series of a class as one file for the teacher's spreadsheet: a UTF-8
// byte order mark, the header, then a line per series in the order given,
// each written as the results file writes it, with the computer and then
// the missed words' categories (by `zoeker`) last. The moments are written
// in this computer's local time with its offset, so a teacher reads the hour
// of the lesson whatever zone the server keeps.
// `beheerst` gives a child's mastered categories' codes by its name, for the
// last column; empty without it.
using Beheerstzoeker = std::function<QString(const QString& naam)>;
QByteArray KlasuitvoerCsv(const QList<Reeksuitslag>& reeksen, const Categoriezoeker& zoeker = {},
                          const Beheerstzoeker& beheerst = {});

// Writes KlasuitvoerCsv to `pad`, whole or not at all: on failure no file
// (and no half of one) is left there, a file that stood there stays as it
// was, and `fout` (when given) says in a sentence for the teacher what went
// wrong. Without a lookup, the shipped lists' and this computer's words of
// the week's categories are used.
bool SchrijfKlasuitvoer(const QString& pad, const QList<Reeksuitslag>& reeksen, QString* fout,
                        const Categoriezoeker& zoeker = {}, const Beheerstzoeker& beheerst = {});
