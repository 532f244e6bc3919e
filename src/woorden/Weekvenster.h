#pragma once

#include <QByteArray>
#include <QString>

// What the files of the "Woorden van de week" window share among
// themselves: its title on every message, how it quotes a word, and where and
// how a recording is written.
namespace Weekvenster {

inline const QString Titel = QStringLiteral("Woorden van de week");

// A word or file name as a sentence quotes it.
QString Aanhalen(const QString& tekst);

// Where the recording of `woord` is kept, beside the game.
QString OpnamePad(const QString& woord);

// Written whole or not at all: a full disk never leaves half a file in the
// place of a good one.
bool SchrijfHeel(const QString& pad, const QByteArray& inhoud);

} // namespace Weekvenster
