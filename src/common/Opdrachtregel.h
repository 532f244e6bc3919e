#pragma once

#include <QStringList>
#include <QTextStream>

// What the game answers on its command line, as command-line programs do.
// Only these options are the game's; everything else is left to Qt.

// True when the arguments ask for a text answer rather than the game.
bool VraagtTekst(const QStringList& argumenten);

// The options that ask the class on its server for something.
extern const QStringList KlasOpties;

// Writes the answer the arguments ask for and returns the exit code. Part of
// the game's kern (see Spelkern.h), with the class and the sound it answers
// about.
int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit);

// A shared list of words of the week named on the command line (as a
// double-click on it starts the game): the first argument that is no option
// and ends in .valtekst. Empty when there is none.
QString WeekbestandOpOpdrachtregel(const QStringList& argumenten);

// The names under which the user's own folder and the windows are known.
void ZetProgrammaNamen();
