/*
 * Runs the game's command-line handling in this process, catching the exit code and both streams
 * as strings.
 */
#include "Opdracht.h"

#include "common/Opdrachtregel.h"

#include <QTextStream>

Opdrachtantwoord Vraag(const QStringList& argumenten)
{
    Opdrachtantwoord antwoord;
    QTextStream uit(&antwoord.uit);
    QTextStream fout(&antwoord.fout);
    antwoord.code = BeantwoordOpdrachtregel(argumenten, uit, fout);
    uit.flush();
    fout.flush();
    return antwoord;
}
