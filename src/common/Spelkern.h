#pragma once

#include <QStringList>

#include <functional>

class QTextStream;
class frmIntro;

// The program starts with what its splash needs and nothing more: Qt's
// widgets, the scale, the splash. Everything else (sound, the learning record,
// the charts, the class, the dictionary, every other screen) is the game's
// kern, with the seventy-odd libraries behind it. The program loads the kern
// as a module of its own while the splash shows; tests and tools have it
// linked in. Either way the kern gives itself here as it starts, and the
// first part reaches it only through this table.
struct Spelkern
{
    // While the splash shows: the sound device and the soundfont.
    void (*BereidVoor)();
    // Once the splash's time is over: the music, the main screen, the name.
    void (*NaSplash)(frmIntro& intro);
    // A text answer on the command line; returns the exit code.
    int (*Opdrachtregel)(const QStringList& argumenten, QTextStream& uit);
    // `valtekst --leraar`: the class's overview alone; returns the exit code.
    int (*Klasoverzicht)();
};

// Called by the kern as it starts (a static initializer): linked in, before
// main; as a module, while it loads.
void ZetSpelkern(const Spelkern* kern);

// Starts loading the kern on a thread of its own, once; `klaar` then runs on
// the program's own thread. When the kern is there already, `klaar` just
// runs, from the event loop.
void LaadSpelkern(std::function<void()> klaar);

// The kern, loaded first where it is not there yet (waiting for a load under
// way). Where it cannot be loaded, says so and ends the program.
const Spelkern& Spel();

// Where the program looks for its module: beside itself, as in the build
// folder, or installed in its own folder of libraries.
QString SpelmodulePad();
