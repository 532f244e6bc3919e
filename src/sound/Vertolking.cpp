#include "Vertolking.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace {

// At FluidSynth's usual gain (0.2) our tunes peak some 20 dB under the
// effects, and on a laptop they are hardly heard. At this gain they peak
// between -14 dBFS (furelise2.mid, a piano alone) and -8 dBFS (ballet.mid),
// and the loudest effect mixed over the loudest tune stays clear of full
// scale (see Audio::Effectvolume).
constexpr double Muziekversterking = 1.3;
// The synthesizer works in steps of this many frames and the player moves on
// between them, so a run's end is found to the step.
constexpr int Stap = 64;
// The ringing after the last note is over once a step stays under half the
// smallest 16-bit step; it never takes longer than this.
constexpr float Stilte = 0.5f / 32768.0f;
constexpr int MaxNaklankSeconden = 2;

void StilleLog(int, const char*, void*) {}

} // namespace

std::unique_ptr<Vertolking> Vertolking::Open(const QByteArray& midi, const QByteArray& soundfont,
                                             int frequentie)
{
    if (midi.isEmpty() || soundfont.isEmpty() || frequentie <= 0 || !fluid_is_midifile(midi.constData()))
        return nullptr;
    // FluidSynth speaks up about every soundfont detail; the game has no log.
    for (int niveau : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(niveau, &StilleLog, nullptr);
    std::unique_ptr<Vertolking> v(new Vertolking);
    v->midi = midi;
    v->frequentie = frequentie;
    v->instellingen = new_fluid_settings();
    if (!v->instellingen)
        return nullptr;
    fluid_settings_setnum(v->instellingen, "synth.sample-rate", frequentie);
    // Background music needs no hall or chorus, and few voices at a time;
    // loading samples as they are needed reads only the instruments the tune
    // uses.
    fluid_settings_setint(v->instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(v->instellingen, "synth.chorus.active", 0);
    fluid_settings_setint(v->instellingen, "synth.polyphony", 48);
    fluid_settings_setint(v->instellingen, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(v->instellingen, "synth.cpu-cores", 1);
    fluid_settings_setnum(v->instellingen, "synth.gain", Muziekversterking);
    // The tune advances with the samples rendered, not with a clock: it is
    // rendered far faster than it plays.
    fluid_settings_setstr(v->instellingen, "player.timing-source", "sample");
    v->synth = new_fluid_synth(v->instellingen);
    if (!v->synth || fluid_synth_sfload(v->synth, soundfont.constData(), 1) == FLUID_FAILED)
        return nullptr;
    // Linear interpolation: at this sample rate the finer kinds cost more
    // than a child can hear.
    fluid_synth_set_interp_method(v->synth, -1, FLUID_INTERP_LINEAR);
    if (!v->StartSpeler())
        return nullptr;
    return v;
}

Vertolking::~Vertolking()
{
    if (speler) {
        fluid_player_stop(speler);
        delete_fluid_player(speler);
    }
    if (synth)
        delete_fluid_synth(synth);
    if (instellingen)
        delete_fluid_settings(instellingen);
}

bool Vertolking::StartSpeler()
{
    if (speler) {
        fluid_player_stop(speler);
        delete_fluid_player(speler);
        speler = nullptr;
    }
    fluid_synth_system_reset(synth);
    speler = new_fluid_player(synth);
    if (!speler)
        return false;
    if (fluid_player_add(speler, midi.constData()) != FLUID_OK || fluid_player_play(speler) != FLUID_OK) {
        delete_fluid_player(speler);
        speler = nullptr;
        return false;
    }
    return true;
}

bool Vertolking::Klaar() const
{
    return !speler || fluid_player_get_status(speler) != FLUID_PLAYER_PLAYING;
}

std::vector<int16_t> Vertolking::Speel(int frames)
{
    std::vector<int16_t> uit;
    uit.reserve(static_cast<size_t>(std::max(frames, 0)) * 2);
    buffer.resize(Stap * 2);
    // Rendered as floats and rounded here: the synthesizer's own 16-bit
    // output adds dither noise, so even a silent tune would never be silent.
    for (int gedaan = 0; gedaan + Stap <= frames && !Klaar(); gedaan += Stap) {
        fluid_synth_write_float(synth, Stap, buffer.data(), 0, 2, buffer.data(), 1, 2);
        for (float waarde : buffer)
            uit.push_back(static_cast<int16_t>(std::lrint(std::clamp(waarde, -1.0f, 1.0f) * 32767.0f)));
    }
    return uit;
}

std::vector<int16_t> Vertolking::Naklank()
{
    std::vector<int16_t> uit;
    buffer.resize(Stap * 2);
    const int maxStappen = MaxNaklankSeconden * frequentie / Stap;
    for (int stap = 0; stap < maxStappen; ++stap) {
        fluid_synth_write_float(synth, Stap, buffer.data(), 0, 2, buffer.data(), 1, 2);
        float piek = 0;
        for (float waarde : buffer)
            piek = std::max(piek, std::fabs(waarde));
        if (piek < Stilte)
            break;
        for (float waarde : buffer)
            uit.push_back(static_cast<int16_t>(std::lrint(std::clamp(waarde, -1.0f, 1.0f) * 32767.0f)));
    }
    return uit;
}

bool Vertolking::Opnieuw()
{
    return StartSpeler();
}
