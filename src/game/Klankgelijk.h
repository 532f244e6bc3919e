#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// In a dictation the child only hears the word. A word that sounds exactly
// like another Dutch word written otherwise ("gebeurd" and "gebeurt") cannot
// be told from it by ear, so writing the other one is no mistake of spelling.
// Sounds are compared as the dictation's voice says them: eSpeak NG's Dutch
// phonemes; words are looked up in Hunspell's Dutch dictionary.

// Where Debian's hunspell-nl lays the dictionary: this name with .aff and .dic.
inline constexpr char NederlandsWoordenboek[] = "/usr/share/hunspell/nl";

// How the dictation's voice says `woord`: eSpeak NG's Dutch phonemes, stress
// included. Empty when there is no Dutch voice.
QString Klank(const QString& woord, const QString& stemData = QString());

// Whether `getikt` is written as a different word than `woord` could be: not
// the word itself, not the word with only other capitals (the game counts
// capitals as it always does), and one whole word of letters (hyphens and
// apostrophes inside) with its capitals where the asked word has them: all
// small, a capital first, or all capitals. Hunspell takes "Gebeurt" and
// "GEBEURT" for "gebeurt", as at the start of a sentence or in a title; a
// child who capitalises a word of small letters made a mistake all the same.
bool KanAnderWoordZijn(const QString& woord, const QString& getikt);

// A Hunspell dictionary, read at the first question and kept: the Dutch one
// takes a moment and some megabytes to load, so a game that never needs it
// never pays for it. Not for use from two threads at once.
class Woordenboek
{
public:
    // `pad`: the dictionary's files without their .aff and .dic.
    explicit Woordenboek(QString pad = QString::fromLatin1(NederlandsWoordenboek));
    ~Woordenboek();
    Woordenboek(const Woordenboek&) = delete;
    Woordenboek& operator=(const Woordenboek&) = delete;

    // Whether the dictionary holds `woord` as written. False for every word
    // when the dictionary is missing or cannot be read.
    bool Kent(const QString& woord);
    // The dictionary's guesses at what a word it does not know was meant to
    // be, its likeliest first; empty when it has none or is missing.
    QStringList Suggesties(const QString& woord);
    // Whether a word can be looked up: the dictionary is there and was read.
    bool Beschikbaar();

private:
    void Laad();

    QString pad;
    bool geprobeerd = false;
    std::unique_ptr<Hunspell> hunspell;
    // The dictionary's own encoding, as its .aff names it.
    QString codering;
};

// Whether `getikt` is another word of `boek` that the voice says exactly as
// `woord`. False whenever the voice or the dictionary is missing, so the
// game then judges as it always does.
bool KlinktAlsAnderWoord(const QString& woord, const QString& getikt, Woordenboek& boek,
                         const QString& stemData = QString());

// The same with the game's Dutch dictionary, read the first time a typed
// word sounds like the asked one and kept for the rest of the program.
bool KlinktAlsAnderWoord(const QString& woord, const QString& getikt);
