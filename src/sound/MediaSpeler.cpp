#include "MediaSpeler.h"

MediaSpeler::~MediaSpeler()
{
    Stop();
}

void MediaSpeler::ZetBestandsnaam(const QString& pad)
{
    bestandsnaam = pad;
    Speel();
}

void MediaSpeler::Speel()
{
    Stop();
    // A file that is missing or no MIDI leaves the music silent. The tune is
    // rendered on the music's own thread: this returns at once.
    muziek = Audio::SpeelMuziek(bestandsnaam, aantalKeer);
}

void MediaSpeler::Stop()
{
    Audio::StopMuziek(muziek);
    muziek.reset();
}

int MediaSpeler::Speelstatus() const
{
    return Audio::Speelt(muziek) ? Speelt : Gestopt;
}
