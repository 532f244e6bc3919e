#pragma once

#include <QByteArrayView>
#include <QString>

// One input through the readers of the words of the week, its first byte
// choosing which: 0 a paste (the rest as UTF-8 text), 1 a shared list, 2 an
// archive, 3 an archive whose header checksums are made right first, so that
// the fuzzer gets past them to the paths and sizes behind. The readers'
// promises are checked: no more than the list holds, every word kept obeys
// the rules, a bounded number of refusals, and what is written reads back as
// the same words and recordings. The fuzzer and the replay of its kept
// corpus both run this.
enum class WeekwoordenSoort { Geplakt, Valtekst, Archief, HersteldArchief };

struct WeekwoordenProefUitslag
{
    // Empty when every promise held; otherwise the first that broke.
    QString fout;
    WeekwoordenSoort soort = WeekwoordenSoort::Geplakt;
    int woorden = 0;
    int geweigerd = 0;
    // An archive that was taken, and how many recordings it gave.
    bool aanvaard = false;
    int opnamen = 0;
};

WeekwoordenProefUitslag ProefWeekwoorden(QByteArrayView invoer);
