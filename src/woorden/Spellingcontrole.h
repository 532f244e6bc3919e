#pragma once

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class Woordenboek;

// The dictionary's answer on one word of the week.
struct Spelling
{
    // Whether the dictionary could be read at all.
    bool beschikbaar = false;
    bool bekend = false;
    // At most MaxSuggesties guesses at what was meant.
    QStringList suggesties;
};

inline constexpr int MaxSuggesties = 4;

// Checks words against the dictionary on a thread of its own: loading it
// takes half a second and a guess at a misspelling tens of milliseconds,
// which the parent typing the next word must not wait for. The dictionary
// is made on that thread and used only there, as Hunspell is not safe to
// share. The newest word typed goes first; a pasted list waits its turn.
// Each word is answered twice when the dictionary does not know it: first
// at once, without guesses (a list of 500 words is marked in a moment),
// and again with its guesses once every waiting word has its mark.
class Spellingcontrole
{
public:
    // `antwoord` is called on the checking thread with each word's answer.
    using Antwoord = std::function<void(const QString& woord, const Spelling& spelling)>;

    Spellingcontrole(QString woordenboek, Antwoord antwoord);
    // Stops after the word in hand; answers not given yet are dropped.
    ~Spellingcontrole();
    Spellingcontrole(const Spellingcontrole&) = delete;
    Spellingcontrole& operator=(const Spellingcontrole&) = delete;

    void Vraag(const QString& woord, bool voorrang);

    // One word: a word of several parts ("een beetje") is known when each
    // part is; the guesses, when asked for, are for the first part that is
    // not, in the whole.
    static Spelling Keur(Woordenboek& boek, const QString& woord, bool raden = true);

private:
    struct Vraagstuk
    {
        QString woord;
        bool raden = false;
    };
    std::mutex slot;
    std::condition_variable wekker;
    std::deque<Vraagstuk> wachtrij;
    bool stoppen = false;
    std::thread draad;
};
