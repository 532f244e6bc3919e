#pragma once

#include "common/Tekst1252.h"

#include <QByteArrayView>
#include <QString>
#include <QVector>

class QWidget;

// The words of one letters level. The list has entries 0 to `capaciteit`;
// entry 0 is never used, a read fills entries 1 to `aantal`, and entries
// above `aantal` keep what an earlier, longer read left there.
struct Woordenlijst
{
    Woordenlijst(QString bestand, QString ontbreektTekst, QString padTekst, int capaciteit);

    QString bestand;        // the file name in Data
    QString ontbreektTekst; // the failure message, up to its line break
    QString padTekst;       // the failure message, after its line break
    QVector<QString> woorden;
    int aantal = 0;

    int Capaciteit() const { return static_cast<int>(woorden.size()) - 1; }
};

// No word in a list is longer than this many characters; the rest of a longer
// record is skipped. A stray huge line must not freeze the screen that
// measures and shows the word.
constexpr qsizetype MaxWoordLengte = 100;

// Takes a word file's bytes as they come, block by block, and puts its
// fields, one word each, into entries 1, 2, ... of the list. It holds no more
// of the file than the word it is reading, and of that no more than
// MaxWoordLengte characters. A field ends at a comma or a line break (CR LF,
// or a lone CR or LF); one that starts with a double quote runs to the next
// double quote, and what follows that quote up to the field's end is dropped.
// The file is Windows-1252, as the game's own lists, or UTF-8, as a teacher's
// editor saves it; TekstDecoder tells which from the file's first bytes.
class WoordLezer
{
public:
    explicit WoordLezer(Woordenlijst& lijst);

    // False once the list is full: the rest of the file is not needed.
    bool Voeg(QByteArrayView blok);
    // The file has ended: a last word without its line break counts.
    void Einde();
    // The file failed: a word the failure cut off is dropped.
    void Afgebroken();

private:
    enum class Toestand { VeldBegin, Gewoon, Aangehaald, NaAanhaling, NaCr };
    bool Verwerk(QStringView tekst);
    void VeldKlaar();
    void Teken(QChar c);

    Woordenlijst& lijst;
    // One decoder for the whole file: it decides the encoding once, and
    // carries a character cut by a block's end over to the next block.
    TekstDecoder decoder;
    QString veld;
    Toestand toestand = Toestand::VeldBegin;
};

// Reads the fields of a word file's bytes, one word each, into entries 1, 2, ...
// of the list, setting the list's count; stops at the end of the bytes or at
// the list's capacity.
void LeesRecords(QByteArrayView bytes, Woordenlijst& lijst);

// Reads the level's file afresh. When the file cannot be opened or read, one
// critical message names it, and the words read up to then are kept.
void LeesWoorden(Woordenlijst& lijst, QWidget* ouder);

// A random word of entries 1 to the count; entry 1 when the count is 0.
QString KiesWoord(const Woordenlijst& lijst);
