#pragma once

#include "sound/Audio.h"

#include <QString>

// Plays one MIDI file at a time on the game's audio device, as the music host
// needs it: giving it a file name starts the tune by itself; it plays the
// tune a number of times in a row, and tells whether it is playing.
class MediaSpeler
{
public:
    static constexpr int Speelt = 2;
    static constexpr int Gestopt = 0;

    MediaSpeler() = default;
    ~MediaSpeler();
    MediaSpeler(const MediaSpeler&) = delete;
    MediaSpeler& operator=(const MediaSpeler&) = delete;

    // Opens the file and starts it.
    void ZetBestandsnaam(const QString& pad);
    QString Bestandsnaam() const { return bestandsnaam; }
    // Starts the current file from its beginning.
    void Speel();
    void Stop();
    // 2 while playing; 0 when stopped, when the runs are over, or when the
    // file could not be played.
    int Speelstatus() const;
    // How many times in a row the tune plays; 20 until set.
    void ZetAantalKeer(int keer) { aantalKeer = keer; }
    int AantalKeer() const { return aantalKeer; }

private:
    QString bestandsnaam;
    int aantalKeer = 20;
    Audio::Muziek muziek;
};
