#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Byte-exact sound fixtures, made by the tests themselves so each case shows
// what it plays.

// A WAV file: 16-bit mono PCM at 22050 Hz holding the given samples.
QByteArray WavBeeld(const QList<qint16>& samples);

// `aantal` samples of a sine tone.
QList<qint16> Sinus(int aantal, double hertz, int hoogte);

// A one-note MIDI file: a piano C4 for a quarter second, then a second of rest.
QByteArray KorteMidi();

// Writes bytes to a file, making its folder; false when it cannot.
bool SchrijfBestand(const QString& pad, const QByteArray& inhoud);

// A temporary folder the game takes for its own folder while it lives, so a
// test lays its Data, Beeld and Geluid there byte for byte.
class SpeelMap
{
public:
    SpeelMap();
    ~SpeelMap();
    SpeelMap(const SpeelMap&) = delete;
    SpeelMap& operator=(const SpeelMap&) = delete;

    QString path() const { return map.path(); }
    QString filePath(const QString& relatief) const { return map.filePath(relatief); }

private:
    QTemporaryDir map;
};
