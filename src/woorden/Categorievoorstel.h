#pragma once

#include "woorden/Categorie.h"

#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

class Categoriseerder;

// Proposes the categories of words of the week off the editor's thread:
// the tagger takes a moment to read what it rests on, and a word a few
// milliseconds, which a parent typing the next word must not wait for. The
// tagger is made by the first word asked and used on one thread, the words
// in the order they were asked.
class Categorievoorstel
{
public:
    // `antwoord` is called on the proposing thread with each word's
    // proposal (empty when the word cannot be tagged).
    using Antwoord = std::function<void(const QString& woord, CategorieSet voorstel)>;

    explicit Categorievoorstel(Antwoord antwoord);
    // Waits for the word in hand; words not begun are dropped.
    ~Categorievoorstel();
    Categorievoorstel(const Categorievoorstel&) = delete;
    Categorievoorstel& operator=(const Categorievoorstel&) = delete;

    void Vraag(const QString& woord);

private:
    Antwoord antwoord;
    std::unique_ptr<Categoriseerder> tagger;
    // Last, so it stops before the tagger it uses goes.
    QThreadPool draad;
};
