#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reading back what SDL's disk driver wrote: 16-bit samples, left and right
// interleaved, from the first block the device ever wrote.

QList<qint16> AlsSamples(const QByteArray& bytes);

// Everything the device has written to `bestand` so far.
QList<qint16> Geschreven(const QString& bestand);

bool StilVanaf(const QList<qint16>& samples, qsizetype vanaf);

// True once the device has written a tenth of a second of silence after
// whatever played before.
bool StilAanHetEind(const QString& bestand);

// Whether `stuk` appears from `vanaf` on, each sample within `speling` steps
// (the mixer's rounding).
bool Bevat(const QList<qint16>& samples, qsizetype vanaf, const QList<qint16>& stuk, int speling = 0);

// The index of the first sample that is not silence, from `vanaf` on; -1 when
// there is none.
qsizetype EersteKlank(const QList<qint16>& samples, qsizetype vanaf = 0);

// By how many frames the device's output runs ahead of
// Audio::GemengdeFrames(): the blocks of silence it may write while it
// starts, before the mixer is first asked. Found from the run's first sound,
// so only once something has played; -1 before. Reads no further than that
// sound.
qint64 Voorsprong(const QString& bestand);
