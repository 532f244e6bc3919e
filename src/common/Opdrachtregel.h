#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

// What the game answers on its command line, as command-line programs do.
// Qt's own options are left to Qt; any other option is refused.

// True when the arguments ask for a text answer rather than the game: an
// option that answers and stops, or one the game does not know.
bool VraagtTekst(const QStringList& argumenten);

// True when the answer is a page to write (--werkblad, --rapport), which is
// drawn with fonts: it needs a GUI application, though no display.
bool VraagtBladen(const QStringList& argumenten);

// The first argument that looks like an option and is neither one of the
// game's nor one of Qt's own (-platform, -style, ...); the values of a
// known option are skipped, and after "--" nothing is an option.
std::optional<QString> OnbekendeOptie(const QStringList& argumenten);

// The options that ask the class on its server for something.
extern const QStringList KlasOpties;

// Writes the answer the arguments ask for and returns the exit code: 2 and
// the usage on `fout` for an unknown option or a missing value. Part of the
// game's kern (see Spelkern.h), with the class, the sound and the pages it
// answers about.
int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit, QTextStream& fout);
// The same with its messages on standard error.
int BeantwoordOpdrachtregel(const QStringList& argumenten, QTextStream& uit);

// A shared list of words of the week named on the command line (as a
// double-click on it starts the game): the first argument that is no option
// and ends in .valtekst. Empty when there is none.
QString WeekbestandOpOpdrachtregel(const QStringList& argumenten);

// The names under which the user's own folder and the windows are known.
void ZetProgrammaNamen();
