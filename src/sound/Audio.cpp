#include "Audio.h"

#include "common/Algemeen.h"
#include "sound/Muziekbewaring.h"
#include "sound/Vertolking.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#ifndef VALTEKST_SOUNDFONT
#define VALTEKST_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2"
#endif

namespace Audio {

namespace {

// Besides its own length, a sound may take this long to come out.
constexpr Uint32 WachtMarge = 250;

// One channel is kept for the dictation's voice, so a word can be spoken
// while an effect plays, and a new word cuts off the last one there.
constexpr int Spraakkanaal = 0;

// Debian's alternatives point this link at the General MIDI soundfont of the
// highest priority installed, which is not the one the tunes were balanced
// with as soon as a larger one (FluidR3, 148 MB) comes along: every tune would
// sound and peak differently, and the game would hold some 28 MB more. So it
// is only the way out when our own soundfont is gone.
constexpr char SysteemSoundfont[] = "/usr/share/sounds/sf2/default-GM.sf2";

// The music is rendered in pieces of about a second (a whole number of the
// synthesizer's steps): the first one is ready long before the device needs
// it, even where rendering is slower than playing.
constexpr int StukFrames = 64 * 344;
// A tune played from its rendering, or one rendered as it plays, is kept
// this far ahead of the device.
constexpr qint64 VooruitFrames = 10 * Frequentie;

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

// A piece of rendered music, 16-bit stereo, in memory or in a kept file. The
// ringing after the last run is a piece of its own, so the tune counts as
// over while it still rings, as it did when the synthesizer played at the
// device's pace.
struct Stuk
{
    std::shared_ptr<const void> houder; // keeps `samples` readable
    const int16_t* samples = nullptr;
    size_t aantal = 0;
    bool naklank = false;
};
using StukPtr = std::shared_ptr<const Stuk>;

} // namespace

// What the device's thread, the music's thread and the game share of a tune,
// guarded by the device's slot.
struct Muziekstuk
{
    QByteArray midi;
    QByteArray soundfont;
    QString map; // where rendered tunes are kept; empty: nowhere
    int keer = 1;
    std::deque<StukPtr> wachtrij;
    size_t gespeeldInStuk = 0; // samples of the first piece already played
    qint64 wachtend = 0;       // frames in the queue not yet played
    bool klaar = false;        // all of it is in the queue
    bool mislukt = false;
    bool gestopt = false;
    bool wachtOpRuimte = false; // the music's thread waits for the queue to shrink
};

namespace {

// The device's state lives as long as the program. Whichever thread comes
// first opens the device, and any other waits for it to finish.
struct Apparaat
{
    std::once_flag geopend;
    std::thread voorbereiding;
    bool open = false;
    int frequentie = 0;
    // Guards the music shared with the device's thread, and what the music's
    // thread is asked to render.
    std::mutex slot;
    std::condition_variable wekker;
    Muziek muziek;     // what the device plays
    Muziek opdracht;   // what the music's thread is to render next
    bool afsluiten = false;
    std::thread muziekDraad;
    qint64 gemengd = 0;
    // What the speech channel plays, held until something else replaces it.
    std::mutex spraakSlot;
    Spraak spraak;

    ~Apparaat()
    {
        // A program ended during the splash still lets the preparation
        // finish before the device goes from under it.
        if (voorbereiding.joinable())
            voorbereiding.join();
        {
            std::lock_guard<std::mutex> wacht(slot);
            afsluiten = true;
            if (muziek)
                muziek->gestopt = true;
        }
        wekker.notify_all();
        // The music's thread ends within one piece of rendering.
        if (muziekDraad.joinable())
            muziekDraad.join();
        if (open) {
            Mix_HaltChannel(-1);
            spraak.reset();
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
};

// Before the device's state, so it outlives it.
std::mutex sdlSlot;

std::mutex mapSlot;
std::optional<QString> muziekmap;

Apparaat apparaat;

// On the device's thread, every block: copies what is rendered, and never
// waits for what is not. A tune whose rendering falls behind pauses in
// silence and goes on where it was.
void Meng(void*, Uint8* stroom, int lengte)
{
    auto* uit = reinterpret_cast<int16_t*>(stroom);
    size_t nodig = static_cast<size_t>(lengte) / sizeof(int16_t);
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    apparaat.gemengd += lengte / 4;
    Muziekstuk* stuk = apparaat.muziek.get();
    while (stuk && nodig > 0 && !stuk->wachtrij.empty()) {
        const Stuk& deel = *stuk->wachtrij.front();
        const size_t aantal = std::min(nodig, deel.aantal - stuk->gespeeldInStuk);
        std::memcpy(uit, deel.samples + stuk->gespeeldInStuk, aantal * sizeof(int16_t));
        uit += aantal;
        nodig -= aantal;
        stuk->gespeeldInStuk += aantal;
        stuk->wachtend -= static_cast<qint64>(aantal / 2);
        if (stuk->gespeeldInStuk == deel.aantal) {
            stuk->wachtrij.pop_front();
            stuk->gespeeldInStuk = 0;
        }
    }
    std::memset(uit, 0, nodig * sizeof(int16_t));
    if (stuk && stuk->wachtOpRuimte && stuk->wachtend < VooruitFrames) {
        stuk->wachtOpRuimte = false;
        apparaat.wekker.notify_one();
    }
}

std::atomic<qint64> eersteKlank{-1};

// After all mixing, every block: notes where the first sound of the run lies.
void NaMengen(void*, Uint8* stroom, int lengte)
{
    if (eersteKlank.load(std::memory_order_relaxed) >= 0)
        return;
    const auto* samples = reinterpret_cast<const int16_t*>(stroom);
    const int aantal = lengte / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < aantal; ++i) {
        if (samples[i] != 0) {
            std::lock_guard<std::mutex> wacht(apparaat.slot);
            // Meng has counted this block already.
            eersteKlank = apparaat.gemengd - lengte / 4 + i / 2;
            return;
        }
    }
}

void OpenApparaat()
{
    {
        std::lock_guard<std::mutex> sdl(sdlSlot);
        if (!StartSdlAudio())
            return;
        // Hooked before the device starts, so GemengdeFrames counts its
        // very first block too.
        Mix_HookMusic(&Meng, nullptr);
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
    // Hooked again, should opening have put back the mixer's own music.
    Mix_HookMusic(&Meng, nullptr);
    Mix_SetPostMix(&NaMengen, nullptr);
}

bool Open()
{
    std::call_once(apparaat.geopend, &OpenApparaat);
    return apparaat.open;
}

// Holding the slot: false once the tune is no longer wanted.
bool Gewenst(const Muziekstuk& stuk)
{
    return !stuk.gestopt && !apparaat.afsluiten;
}

// Queues a piece; false when the tune is no longer wanted.
bool VoegToe(Muziekstuk& stuk, StukPtr deel)
{
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    if (!Gewenst(stuk))
        return false;
    stuk.wachtend += static_cast<qint64>(deel->aantal / 2);
    stuk.wachtrij.push_back(std::move(deel));
    return true;
}

// Waits until the device has played the queue down to VooruitFrames; false
// when the tune is no longer wanted.
bool WachtOpRuimte(Muziekstuk& stuk)
{
    std::unique_lock<std::mutex> wacht(apparaat.slot);
    while (Gewenst(stuk) && stuk.wachtend >= VooruitFrames) {
        stuk.wachtOpRuimte = true;
        apparaat.wekker.wait(wacht);
    }
    return Gewenst(stuk);
}

StukPtr MaakStuk(std::vector<int16_t> samples, bool naklank = false)
{
    auto deel = std::make_shared<Stuk>();
    // A run's last piece is shorter than the room made for it.
    samples.shrink_to_fit();
    auto houder = std::make_shared<const std::vector<int16_t>>(std::move(samples));
    deel->samples = houder->data();
    deel->aantal = houder->size();
    deel->houder = std::move(houder);
    deel->naklank = naklank;
    return deel;
}

// `aantal` samples of a kept file from `begin` on.
StukPtr MaakStuk(const Muziekbewaring::KaartPtr& kaart, size_t begin, size_t aantal, bool naklank = false)
{
    auto deel = std::make_shared<Stuk>();
    deel->samples = kaart->samples + begin;
    deel->aantal = aantal;
    deel->houder = kaart;
    deel->naklank = naklank;
    return deel;
}

// On the music's thread: plays a kept rendering, run after run, a piece at
// a time as the device makes room. False when the tune was stopped.
bool SpeelOpname(Muziekstuk& stuk, const Muziekbewaring::Opname& opname)
{
    const size_t stap = static_cast<size_t>(StukFrames) * 2;
    for (int run = 0; stuk.keer < 0 || run < std::max(stuk.keer, 1); ++run) {
        for (size_t begin = 0; begin < opname.runSamples; begin += stap) {
            if (!WachtOpRuimte(stuk)
                || !VoegToe(stuk, MaakStuk(opname.kaart, begin, std::min(stap, opname.runSamples - begin))))
                return false;
        }
    }
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    if (opname.naklankSamples > 0)
        stuk.wachtrij.push_back(MaakStuk(opname.kaart, opname.runSamples, opname.naklankSamples, true));
    stuk.klaar = true;
    return true;
}

// On the music's thread: renders `stuk` into its queue, run after run. A
// tune that was rendered before plays from its kept file. Otherwise the
// first run goes to a new file piece by piece and plays from there; once it
// is whole, the synthesizer goes and the other runs are that file again. A
// tune longer than MaxBewaardeSeconden, or one that cannot be written, is
// held in memory for its first run, or rendered as it plays.
void Vertolk(Muziekstuk& stuk)
{
    {
        // The game starts, stops and starts a tune in one go at times.
        std::lock_guard<std::mutex> wacht(apparaat.slot);
        if (!Gewenst(stuk))
            return;
    }
    const qint64 maxBewaard = static_cast<qint64>(MaxBewaardeSeconden) * apparaat.frequentie;
    const QByteArray sleutel = stuk.map.isEmpty() ? QByteArray()
                                                  : Muziekbewaring::Sleutel(stuk.midi, stuk.soundfont,
                                                                            apparaat.frequentie, Vertolkingsversie);
    if (const std::optional<Muziekbewaring::Opname> opname =
            Muziekbewaring::Zoek(stuk.map, sleutel, apparaat.frequentie, static_cast<uint64_t>(maxBewaard))) {
        SpeelOpname(stuk, *opname);
        return;
    }
    std::unique_ptr<Vertolking> vertolking = Vertolking::Open(stuk.midi, stuk.soundfont, apparaat.frequentie);
    std::unique_ptr<Muziekbewaring::Schrijver> schrijver =
        vertolking ? Muziekbewaring::Schrijver::Begin(stuk.map, sleutel, apparaat.frequentie) : nullptr;
    std::vector<StukPtr> bewaard;
    bool bewaren = true;
    qint64 eersteRun = 0;
    StukPtr naklank;
    // Played from the file where it took the piece, from memory where not.
    auto legVast = [&schrijver](std::vector<int16_t> samples, bool ringt) {
        if (schrijver) {
            if (Muziekbewaring::KaartPtr kaart = schrijver->Voeg(samples))
                return MaakStuk(kaart, 0, kaart->aantal, ringt);
            schrijver.reset();
        }
        return MaakStuk(std::move(samples), ringt);
    };
    for (int run = 0; vertolking || bewaren; ++run) {
        if (stuk.keer >= 0 && run >= std::max(stuk.keer, 1))
            break;
        if (run > 0) {
            if (!WachtOpRuimte(stuk))
                return;
            if (bewaren) {
                for (const StukPtr& deel : bewaard)
                    if (!WachtOpRuimte(stuk) || !VoegToe(stuk, deel))
                        return;
                continue;
            }
            if (!vertolking->Opnieuw())
                break;
        }
        while (vertolking && !vertolking->Klaar()) {
            if (!bewaren && !WachtOpRuimte(stuk))
                return;
            std::vector<int16_t> samples = vertolking->Speel(StukFrames);
            if (samples.empty())
                break;
            if (run == 0)
                eersteRun += static_cast<qint64>(samples.size() / 2);
            // Too long to hold: rendered as it plays from here on.
            if (bewaren && eersteRun > maxBewaard) {
                bewaren = false;
                bewaard.clear();
                bewaard.shrink_to_fit();
                schrijver.reset();
            }
            StukPtr deel = bewaren ? legVast(std::move(samples), false) : MaakStuk(std::move(samples));
            if (bewaren)
                bewaard.push_back(deel);
            if (!VoegToe(stuk, std::move(deel)))
                return;
        }
        // A file the synthesizer could open but not play gives no sound at all.
        if (run == 0 && eersteRun == 0)
            break;
        if (run == 0 && bewaren && vertolking) {
            std::vector<int16_t> ring = vertolking->Naklank();
            const uint64_t ringFrames = ring.size() / 2;
            naklank = ring.empty() ? nullptr : legVast(std::move(ring), true);
            // A file that could not be closed is left unkept; the tune plays
            // on from its pieces either way.
            if (schrijver)
                schrijver->Sluit(ringFrames);
            schrijver.reset();
            vertolking.reset();
            // The soundfont's samples go back to the system, not only to the heap.
            GeefGeheugenTerug();
        }
    }
    if (vertolking)
        naklank = MaakStuk(vertolking->Naklank(), true);
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    if (eersteRun == 0)
        stuk.mislukt = true;
    if (naklank && naklank->aantal > 0)
        stuk.wachtrij.push_back(std::move(naklank));
    stuk.klaar = true;
}

void Muziekdraad()
{
#if defined(__linux__)
    // Behind the game's own thread: the tune is rendered in the time the game
    // leaves over, and a second ahead is plenty.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
#endif
    for (;;) {
        Muziek stuk;
        {
            std::unique_lock<std::mutex> wacht(apparaat.slot);
            apparaat.wekker.wait(wacht, [] { return apparaat.afsluiten || apparaat.opdracht; });
            if (apparaat.afsluiten)
                return;
            stuk = std::move(apparaat.opdracht);
        }
        Vertolk(*stuk);
        {
            std::lock_guard<std::mutex> wacht(apparaat.slot);
            if (stuk->gestopt)
                stuk->wachtrij.clear();
        }
        stuk.reset();
        GeefGeheugenTerug();
    }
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
        Open();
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

QString Muziekmap()
{
    std::lock_guard<std::mutex> wacht(mapSlot);
    if (!muziekmap)
        muziekmap = Muziekbewaring::StandaardMap();
    return *muziekmap;
}

void ZetMuziekmap(const QString& map)
{
    std::lock_guard<std::mutex> wacht(mapSlot);
    muziekmap = map;
}

Muziek SpeelMuziek(const QString& pad, int keer)
{
    if (pad.isEmpty() || !Open())
        return nullptr;
    const QString soundfont = Soundfont();
    // Without any soundfont the music stays silent, and the effects sound.
    if (soundfont.isEmpty())
        return nullptr;
    auto stuk = std::make_shared<Muziekstuk>();
    stuk->midi = QFile::encodeName(pad);
    // Only the header is read here; the rest on the music's thread.
    if (!fluid_is_midifile(stuk->midi.constData()))
        return nullptr;
    stuk->soundfont = QFile::encodeName(soundfont);
    stuk->map = Muziekmap();
    stuk->keer = keer;
    {
        std::lock_guard<std::mutex> wacht(apparaat.slot);
        if (apparaat.muziek)
            apparaat.muziek->gestopt = true;
        apparaat.muziek = stuk;
        apparaat.opdracht = stuk;
        if (!apparaat.muziekDraad.joinable())
            apparaat.muziekDraad = std::thread(&Muziekdraad);
    }
    apparaat.wekker.notify_all();
    return stuk;
}

void StopMuziek(const Muziek& muziek)
{
    if (!muziek)
        return;
    // Let go outside the slot, so the device's thread never waits for it.
    Muziek weg;
    std::deque<StukPtr> gespeeld;
    {
        std::lock_guard<std::mutex> wacht(apparaat.slot);
        muziek->gestopt = true;
        gespeeld.swap(muziek->wachtrij);
        if (apparaat.muziek == muziek)
            weg = std::move(apparaat.muziek);
        if (apparaat.opdracht == muziek)
            apparaat.opdracht.reset();
    }
    apparaat.wekker.notify_all();
}

bool Speelt(const Muziek& muziek)
{
    if (!muziek)
        return false;
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    if (muziek->gestopt || muziek->mislukt)
        return false;
    return !muziek->klaar || (!muziek->wachtrij.empty() && !muziek->wachtrij.front()->naklank);
}

qint64 GemengdeFrames()
{
    std::lock_guard<std::mutex> wacht(apparaat.slot);
    return apparaat.gemengd;
}

qint64 EersteKlankFrame()
{
    return eersteKlank.load();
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
