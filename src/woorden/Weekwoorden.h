#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The words of the week that a parent or teacher typed in: each word exactly
// as typed, with an optional sentence for the dictation. Pure: bytes and text
// in, values out, so every reader of outside text is tested and fuzzed alone.

struct Weekwoord
{
    QString woord;
    // Empty when the word has none.
    QString zin;

    bool operator==(const Weekwoord&) const = default;
};

// What could not be taken, as the window shows it: the text (shortened when
// long) and why, in words a parent understands.
struct Weigering
{
    QString tekst;
    QString reden;

    bool operator==(const Weigering&) const = default;
};

// The outcome of reading: the words kept, in order, and what was refused.
struct Inlezing
{
    QList<Weekwoord> woorden;
    QList<Weigering> geweigerd;
};

inline constexpr int MaxWeekwoorden = 500;
inline constexpr int MinWeekLetters = 2;
inline constexpr int MaxWeekLetters = 30;
// A sentence longer than this is cut to it, as no dictation needs more.
inline constexpr int MaxZinLengte = 200;
// One reading lists no more than this many refusals, then one line that
// counts the others, so a pasted file of junk never becomes a list of
// 100 000 refusals; the reading itself goes on until the list is full.
inline constexpr int MaxWeigeringen = 100;
// The first line of a shared list.
inline constexpr char ValtekstKop[] = "Valtekst-woorden 1";

// Letters of a word as the length rules count them: every character but
// spaces, hyphens and apostrophes; a character outside the basic plane
// counts once.
int Letters(const QString& woord);

// Adds words to `lijst`: each candidate is trimmed of surrounding spaces,
// refused when it has control characters or markup (<, >), fewer than
// MinWeekLetters or more than MaxWeekLetters letters, when it is already in
// the list (compared exactly), or once the list holds MaxWeekwoorden. Kept
// words are kept exactly as written otherwise (ë, ï, é, apostrophes,
// hyphens, spaces inside, capital IJ).
void VoegToe(Inlezing& lijst, const Weekwoord& kandidaat);

// Pasted or typed text: a line with a tab is a word and its sentence; any
// other line is split at commas, semicolons and white space into words.
// A list mark at a line's start ("1.", "2)", "3 -", a bullet) and the
// punctuation around a word (a full stop, a comma, quotes, brackets) are
// left out; hyphens and apostrophes that belong to a word stay.
// Reading stops early once the list is full, so a paste of 100 000 lines
// costs no more than one of 500 words. The words in `al` are the list so far:
// the result's words start with them, followed by the new ones.
Inlezing LeesGeplakt(const QString& tekst, const QList<Weekwoord>& al = {});

// A shared list: UTF-8 (a byte order mark is allowed; UTF-16 with its byte
// order mark and Windows-1252 are read too), the first line exactly
// ValtekstKop, then one word a line, optionally a tab and its sentence.
// A file without that first line is refused whole: nothing in `woorden`,
// one refusal saying why.
Inlezing LeesValtekst(const QByteArray& inhoud);

// The list as a shared file: UTF-8 without a byte order mark, LF line ends.
QByteArray SchrijfValtekst(const QList<Weekwoord>& woorden);

// A shared list with its recordings in one file: an uncompressed POSIX tar
// (ustar) archive, which any archive tool opens, holding "woorden.valtekst"
// and one "opnamen/<word>.wav" for each recording.
inline constexpr char ArchiefLijst[] = "woorden.valtekst";
inline constexpr char ArchiefOpnamen[] = "opnamen/";
// Larger archives, or archives whose contents unpack to more, are refused.
inline constexpr qint64 MaxArchief = 50 * 1024 * 1024;

struct Archief
{
    Inlezing lijst;
    // The recordings by word, each as its WAV file's bytes.
    QMap<QString, QByteArray> opnamen;
};

// Whether the bytes start as a tar archive does (so "Open ..." can tell the
// two kinds of shared file apart).
bool IsArchief(const QByteArray& inhoud);

// SchrijfArchief leaves out what LeesArchief would not take back: a
// recording of a word that cannot name one (KanOpnameNoemen), one larger
// than MaxOpname, and one whose name would not fit a plain tar header (its
// word longer than ArchiefNaamRuimte bytes in UTF-8; no Dutch word comes
// near it).
inline constexpr int ArchiefNaamRuimte = 96;

// Reads an archive. Refused whole (std::nullopt, with the reason in
// `reden`) when it is damaged, holds a path that is absolute, climbs out
// with "..", or is anything but the list and its recordings, or unpacks to
// more than MaxArchief. A recording of a word not in the list is left out.
std::optional<Archief> LeesArchief(const QByteArray& inhoud, QString* reden = nullptr);

QByteArray SchrijfArchief(const QList<Weekwoord>& woorden, const QMap<QString, QByteArray>& opnamen);
