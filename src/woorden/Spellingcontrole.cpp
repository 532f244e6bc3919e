/*
 * Checks words on a single worker thread fed by the deque `wachtrij`, which `slot` guards and
 * `wekker` wakes. Vraag queues a word without guesses, at the front when `voorrang` is set, and
 * the worker always takes from the front. When the word is answered unknown, the worker queues it
 * once more at the back with `raden` set, so its guesses come only after the words already
 * waiting. The destructor sets `stoppen` under the lock, wakes the worker and joins it.
 */
#include "woorden/Spellingcontrole.h"

#include "game/Klankgelijk.h"

Spellingcontrole::Spellingcontrole(QString woordenboek, Antwoord antwoord)
{
    draad = std::thread([this, pad = std::move(woordenboek), antwoord = std::move(antwoord)] {
        Woordenboek boek(pad);
        for (;;) {
            Vraagstuk vraag;
            {
                std::unique_lock<std::mutex> wacht(slot);
                // The predicate covers spurious wakeups; `stoppen` is checked before the queue, so
                // words still waiting are dropped at shutdown.
                wekker.wait(wacht, [this] { return stoppen || !wachtrij.empty(); });
                if (stoppen)
                    return;
                vraag = wachtrij.front();
                wachtrij.pop_front();
            }
            const Spelling spelling = Keur(boek, vraag.woord, vraag.raden);
            antwoord(vraag.woord, spelling);
            // Only a first pass re-queues, so a word is answered at most twice; an unreadable
            // dictionary gives no second pass.
            if (!vraag.raden && spelling.beschikbaar && !spelling.bekend) {
                std::lock_guard<std::mutex> wacht(slot);
                wachtrij.push_back({vraag.woord, true});
            }
        }
    });
}

Spellingcontrole::~Spellingcontrole()
{
    {
        std::lock_guard<std::mutex> wacht(slot);
        stoppen = true;
    }
    wekker.notify_one();
    draad.join();
}

void Spellingcontrole::Vraag(const QString& woord, bool voorrang)
{
    {
        std::lock_guard<std::mutex> wacht(slot);
        if (voorrang)
            wachtrij.push_front({woord, false});
        else
            wachtrij.push_back({woord, false});
    }
    wekker.notify_one();
}

Spelling Spellingcontrole::Keur(Woordenboek& boek, const QString& woord, bool raden)
{
    Spelling spelling;
    spelling.beschikbaar = boek.Beschikbaar();
    if (!spelling.beschikbaar)
        return spelling;
    const QStringList delen = woord.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < delen.size(); ++i) {
        if (boek.Kent(delen[i]))
            continue;
        if (!raden)
            return spelling;
        for (const QString& gok : boek.Suggesties(delen[i])) {
            QStringList geheel = delen;
            geheel[i] = gok;
            const QString suggestie = geheel.join(QLatin1Char(' '));
            if (!spelling.suggesties.contains(suggestie))
                spelling.suggesties.append(suggestie);
            // Checked after each append, so the list stops at exactly MaxSuggesties even across
            // duplicate guesses.
            if (spelling.suggesties.size() == MaxSuggesties)
                break;
        }
        return spelling;
    }
    // A word of only spaces has no parts: "  " gives `beschikbaar` true but `bekend` false.
    spelling.bekend = !delen.isEmpty();
    return spelling;
}
