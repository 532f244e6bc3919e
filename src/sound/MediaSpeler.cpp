#include "MediaSpeler.h"

#include "sound/Audio.h"

#include <QFile>

#include <fluidsynth.h>

MediaSpeler::~MediaSpeler()
{
    Stop();
}

void MediaSpeler::ZetBestandsnaam(const QString& pad)
{
    bestandsnaam = pad;
    Speel();
}

void MediaSpeler::Ruim()
{
    // Under the slot: the device must not render from a player going away.
    if (!speler)
        return;
    fluid_player_stop(speler);
    delete_fluid_player(speler);
    speler = nullptr;
    if (fluid_synth_t* synth = Audio::Synthesizer())
        fluid_synth_all_sounds_off(synth, -1);
}

void MediaSpeler::Speel()
{
    fluid_synth_t* synth = Audio::Synthesizer();
    if (!synth)
        return;
    Audio::MuziekSlot slot;
    Ruim();
    // A file that is missing or no MIDI leaves the music silent.
    const QByteArray pad = QFile::encodeName(bestandsnaam);
    if (bestandsnaam.isEmpty() || !fluid_is_midifile(pad.constData()))
        return;
    fluid_synth_system_reset(synth);
    speler = new_fluid_player(synth);
    if (!speler)
        return;
    if (fluid_player_add(speler, pad.constData()) != FLUID_OK) {
        delete_fluid_player(speler);
        speler = nullptr;
        return;
    }
    fluid_player_set_loop(speler, aantalKeer);
    fluid_player_play(speler);
}

void MediaSpeler::Stop()
{
    if (!speler)
        return;
    Audio::MuziekSlot slot;
    Ruim();
}

int MediaSpeler::Speelstatus() const
{
    if (!speler)
        return Gestopt;
    Audio::MuziekSlot slot;
    return fluid_player_get_status(speler) == FLUID_PLAYER_PLAYING ? Speelt : Gestopt;
}
