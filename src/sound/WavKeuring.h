#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Whether a sound image holds together as a RIFF WAVE file: the RIFF chunk
// inside the image, every chunk inside the RIFF chunk (each padded to an even
// length), and a format chunk, whose blocks hold a sample of every channel,
// before a data chunk. SDL reserves whatever a chunk claims before it reads
// it, so an image that claims more bytes than it holds must never reach it.
// Whether SDL can play the format is left to SDL.
bool WavKlopt(QByteArrayView beeld);

// A WAV image of 16-bit mono samples at `frequentie` per second.
QByteArray WavBeeld(const QList<qint16>& samples, int frequentie = 22050);
