#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// Changes whenever the same MIDI file would render to other samples (gain,
// settings, rounding), so tunes kept on disk are rendered afresh.
constexpr uint32_t Vertolkingsversie = 1;

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

// One MIDI file played by a FluidSynth synthesizer of its own into 16-bit
// stereo samples, as fast as the processor goes rather than at the pace of
// the sound card. The music renders a tune with it ahead of playback and lets
// it go, soundfont and all, as soon as the tune is in samples.
class Vertolking
{
public:
    // The synthesizer with `soundfont` loaded and `midi` ready to play from
    // its beginning; nullptr when either file cannot be read.
    static std::unique_ptr<Vertolking> Open(const QByteArray& midi, const QByteArray& soundfont,
                                            int frequentie);
    ~Vertolking();
    Vertolking(const Vertolking&) = delete;
    Vertolking& operator=(const Vertolking&) = delete;

    // Up to `frames` frames of the tune, left and right interleaved; fewer
    // where the run ends, after which Klaar() is true.
    std::vector<int16_t> Speel(int frames);
    bool Klaar() const;
    // The sound that still rings after the run ended, until it is silent (at
    // most two seconds). Our tunes end with every note released, so this is
    // mostly nothing.
    std::vector<int16_t> Naklank();
    // Back to the beginning for another run; false when the file cannot be
    // read again.
    bool Opnieuw();

private:
    Vertolking() = default;
    bool StartSpeler();

    QByteArray midi;
    int frequentie = 0;
    _fluid_hashtable_t* instellingen = nullptr; // FluidSynth's settings
    _fluid_synth_t* synth = nullptr;
    _fluid_player_t* speler = nullptr;
    std::vector<float> buffer;
};
