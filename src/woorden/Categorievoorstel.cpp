#include "woorden/Categorievoorstel.h"

#include "woorden/Categorieen.h"

Categorievoorstel::Categorievoorstel(Antwoord antwoord) : antwoord(std::move(antwoord))
{
    // One thread: the tagger is made and used there only, in turn.
    draad.setMaxThreadCount(1);
}

Categorievoorstel::~Categorievoorstel()
{
    draad.clear();
    draad.waitForDone();
}

void Categorievoorstel::Vraag(const QString& woord)
{
    draad.start([this, woord] {
        if (!tagger)
            tagger = std::make_unique<Categoriseerder>();
        antwoord(woord, tagger->Stel(woord));
    });
}
