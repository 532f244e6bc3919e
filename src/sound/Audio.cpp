#include "Audio.h"

#include "common/Algemeen.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#ifndef VALTEKST_SOUNDFONT
#define VALTEKST_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2"
#endif

namespace Audio {

namespace {

// 22050 Hz is plenty for background tunes and short effects, and halves what
// the synthesizer costs a child's machine while it plays.
constexpr int Frequentie = 22050;
// Each block wakes the device's thread once. 512 frames (23 ms) keep a sound
// within about 50 ms of its cause, while the thread wakes half as often as
// with 256 and the music costs a third less of the processor.
constexpr int Blokgrootte = 512;
// Besides its own length, a sound may take this long to come out.
constexpr Uint32 WachtMarge = 250;
// At FluidSynth's usual gain (0.2) our tunes peak some 20 dB under the
// effects, and on a laptop they are hardly heard. At this gain they peak
// between -14 dBFS (furelise2.mid, a piano alone) and -8 dBFS (ballet.mid),
// and the loudest effect mixed over the loudest tune stays clear of full
// scale (see Effectvolume).
constexpr double Muziekversterking = 1.3;

// One channel is kept for the dictation's voice, so a word can be spoken
// while an effect plays, and a new word cuts off the last one there.
constexpr int Spraakkanaal = 0;

// Debian's alternatives point this link at the General MIDI soundfont of the
// highest priority installed, which is not the one the tunes were balanced
// with as soon as a larger one (FluidR3, 148 MB) comes along: every tune would
// sound and peak differently, and the game would hold some 28 MB more. So it
// is only the way out when our own soundfont is gone.
constexpr char SysteemSoundfont[] = "/usr/share/sounds/sf2/default-GM.sf2";

} // namespace

struct Spraakgeluid
{
    Mix_Chunk* geluid = nullptr;
    ~Spraakgeluid()
    {
        if (geluid)
            Mix_FreeChunk(geluid);
    }
};

namespace {

// The device's state lives as long as the program. The device and the
// synthesizer are made together; the soundfont is loaded for the first tune,
// or ahead of it while the splash shows. Whichever thread comes first does
// each step, and any other waits for it to finish.
struct Apparaat
{
    std::once_flag geopend;
    std::once_flag soundfontGeprobeerd;
    std::thread voorbereiding;
    bool open = false;
    int frequentie = 0;
    fluid_settings_t* instellingen = nullptr;
    fluid_synth_t* synth = nullptr;
    bool soundfontGeladen = false;
    std::mutex slot;
    std::vector<float> buffer;
    // What the speech channel plays, held until something else replaces it.
    std::mutex spraakSlot;
    Spraak spraak;

    ~Apparaat()
    {
        // A program ended during the splash still lets the preparation
        // finish before the device goes from under it.
        if (voorbereiding.joinable())
            voorbereiding.join();
        if (open) {
            Mix_HaltChannel(-1);
            spraak.reset();
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (synth)
            delete_fluid_synth(synth);
        if (instellingen)
            delete_fluid_settings(instellingen);
    }
};

// Before the device's state, so it outlives it.
std::mutex sdlSlot;

Apparaat apparaat;

void Meng(void*, Uint8* stroom, int lengte)
{
    std::lock_guard<std::mutex> slot(apparaat.slot);
    // Until the first tune the synthesizer has nothing to say.
    if (!apparaat.soundfontGeladen) {
        std::memset(stroom, 0, static_cast<size_t>(lengte));
        return;
    }
    // Rendered as floats and rounded here: the synthesizer's own 16-bit
    // output adds dither noise, so even a silent tune would never be silent.
    const int frames = lengte / 4;
    apparaat.buffer.resize(static_cast<size_t>(frames) * 2);
    fluid_synth_write_float(apparaat.synth, frames, apparaat.buffer.data(), 0, 2,
                            apparaat.buffer.data(), 1, 2);
    auto* uit = reinterpret_cast<Sint16*>(stroom);
    for (size_t i = 0; i < apparaat.buffer.size(); ++i) {
        const float waarde = std::clamp(apparaat.buffer[i], -1.0f, 1.0f) * 32767.0f;
        uit[i] = static_cast<Sint16>(std::lrint(waarde));
    }
}

void StilleLog(int, const char*, void*) {}

void OpenApparaat()
{
    {
        std::lock_guard<std::mutex> sdl(sdlSlot);
        if (!StartSdlAudio())
            return;
        if (Mix_OpenAudio(Frequentie, AUDIO_S16SYS, 2, Blokgrootte) != 0) {
            StopSdlAudio();
            return;
        }
    }
    int frequentie = 0;
    Uint16 formaat = 0;
    int kanalen = 0;
    Mix_QuerySpec(&frequentie, &formaat, &kanalen);
    apparaat.frequentie = frequentie;
    apparaat.open = true;
    Mix_ReserveChannels(Spraakkanaal + 1);

    // FluidSynth speaks up about every soundfont detail; the game has no log.
    for (int niveau : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(niveau, &StilleLog, nullptr);
    apparaat.instellingen = new_fluid_settings();
    fluid_settings_setnum(apparaat.instellingen, "synth.sample-rate", frequentie);
    // Background music needs no hall or chorus, and few voices at a time;
    // loading samples as they are needed keeps most of the soundfont on disk.
    fluid_settings_setint(apparaat.instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(apparaat.instellingen, "synth.chorus.active", 0);
    fluid_settings_setint(apparaat.instellingen, "synth.polyphony", 48);
    fluid_settings_setint(apparaat.instellingen, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(apparaat.instellingen, "synth.cpu-cores", 1);
    fluid_settings_setnum(apparaat.instellingen, "synth.gain", Muziekversterking);
    // The tune advances with the samples rendered, not with a timer thread.
    fluid_settings_setstr(apparaat.instellingen, "player.timing-source", "sample");
    apparaat.synth = new_fluid_synth(apparaat.instellingen);
    if (apparaat.synth) {
        // Linear interpolation: at this sample rate the finer kinds cost more
        // than a child can hear.
        fluid_synth_set_interp_method(apparaat.synth, -1, FLUID_INTERP_LINEAR);
        Mix_HookMusic(&Meng, nullptr);
    }
}

bool Open()
{
    std::call_once(apparaat.geopend, &OpenApparaat);
    return apparaat.open;
}

void LaadSoundfont()
{
    if (!apparaat.synth)
        return;
    const QString soundfont = Soundfont();
    // Without any soundfont the music stays silent, and the effects sound.
    if (soundfont.isEmpty())
        return;
    const QByteArray pad = QFile::encodeName(soundfont);
    // Loaded outside the slot: the device's thread renders nothing before
    // the flag is set, and would otherwise wait through the whole load.
    const bool geladen = fluid_synth_sfload(apparaat.synth, pad.constData(), 1) != FLUID_FAILED;
    std::lock_guard<std::mutex> slot(apparaat.slot);
    apparaat.soundfontGeladen = geladen;
}

} // namespace

std::mutex& SdlSlot()
{
    return sdlSlot;
}

bool StartSdlAudio()
{
    // The game catches SIGTERM and SIGINT itself. SDL's own handlers would
    // only queue a quit event that nobody reads, and the game would ignore
    // a logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StopSdlAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void BereidVoor()
{
    if (apparaat.voorbereiding.joinable())
        return;
    apparaat.voorbereiding = std::thread([] {
        if (Open())
            std::call_once(apparaat.soundfontGeprobeerd, &LaadSoundfont);
        // Reading the soundfont leaves megabytes of scratch behind.
        GeefGeheugenTerug();
        // SDL keeps an error text for every thread that calls it, and frees
        // it by itself only in threads it started.
        SDL_TLSCleanup();
    });
}

bool Beschikbaar()
{
    return Open();
}

int Samplefrequentie()
{
    return Open() ? apparaat.frequentie : 0;
}

QString KiesSoundfont(const QStringList& kandidaten)
{
    for (const QString& pad : kandidaten) {
        // isFile() follows links: a link left pointing nowhere, when the
        // last soundfont of its kind was removed, counts as missing.
        const QFileInfo info(pad);
        if (!pad.isEmpty() && info.isFile() && info.isReadable())
            return pad;
    }
    return {};
}

QString Soundfont()
{
    return KiesSoundfont({QStringLiteral(VALTEKST_SOUNDFONT), QString::fromLatin1(SysteemSoundfont)});
}

fluid_synth_t* Synthesizer()
{
    if (!Open())
        return nullptr;
    std::call_once(apparaat.soundfontGeprobeerd, &LaadSoundfont);
    return apparaat.soundfontGeladen ? apparaat.synth : nullptr;
}

MuziekSlot::MuziekSlot()
{
    apparaat.slot.lock();
}

MuziekSlot::~MuziekSlot()
{
    apparaat.slot.unlock();
}

void SpeelGeluidsbeeld(const QByteArray& beeld)
{
    if (beeld.isEmpty() || !Open())
        return;
    SDL_RWops* bron = SDL_RWFromConstMem(beeld.constData(), static_cast<int>(beeld.size()));
    Mix_Chunk* geluid = bron ? Mix_LoadWAV_RW(bron, 1) : nullptr;
    if (!geluid)
        return;
    Mix_VolumeChunk(geluid, Effectvolume);
    const int kanaal = Mix_PlayChannel(-1, geluid, 0);
    if (kanaal >= 0) {
        // Two bytes a sample, two channels: the chunk is in the device's format.
        const Uint32 lengte = static_cast<Uint32>(
            static_cast<Uint64>(geluid->alen) * 1000 / (static_cast<Uint64>(apparaat.frequentie) * 4));
        const Uint32 einde = SDL_GetTicks() + lengte + WachtMarge;
        while (Mix_Playing(kanaal) && SDL_GetTicks() < einde)
            SDL_Delay(2);
        Mix_HaltChannel(kanaal);
    }
    Mix_FreeChunk(geluid);
}

Spraak MaakSpraak(const QByteArray& beeld)
{
    if (beeld.isEmpty() || !Open())
        return nullptr;
    SDL_RWops* bron = SDL_RWFromConstMem(beeld.constData(), static_cast<int>(beeld.size()));
    Mix_Chunk* geluid = bron ? Mix_LoadWAV_RW(bron, 1) : nullptr;
    if (!geluid)
        return nullptr;
    auto spraak = std::make_shared<Spraakgeluid>();
    spraak->geluid = geluid;
    // An image with no samples is no word (the chunk goes with `spraak`).
    if (geluid->alen == 0)
        return nullptr;
    Mix_VolumeChunk(geluid, MIX_MAX_VOLUME);
    return spraak;
}

void SpeelSpraak(Spraak spraak)
{
    if (!spraak || !Open())
        return;
    std::lock_guard<std::mutex> slot(apparaat.spraakSlot);
    // Halted first, so the word still sounding is let go only once the device
    // no longer reads it.
    Mix_HaltChannel(Spraakkanaal);
    apparaat.spraak = std::move(spraak);
    Mix_PlayChannel(Spraakkanaal, apparaat.spraak->geluid, 0);
}

} // namespace Audio
