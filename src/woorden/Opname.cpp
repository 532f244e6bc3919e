#include "woorden/Opname.h"

#include "sound/Audio.h"
#include "sound/WavKeuring.h"

#include <QTimer>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr int Frequentie = 22050;
constexpr size_t MaxSamples = static_cast<size_t>(Opname::MaxSeconden) * Frequentie;
// 23 ms a block: every tick of the meter sees at least one.
constexpr Uint16 Blokgrootte = 512;
constexpr int MeetInterval = 50;

// Why the last Start could not open the microphone, while that still holds;
// Beletsel tries again before it tells it. Guarded by Audio::SdlSlot.
QString mislukteStart;

QString GeenGeluid()
{
    return QStringLiteral("Het geluid van deze computer kan niet opnemen: ") + QString::fromUtf8(SDL_GetError());
}

// SDL's dummy driver, asked for where a machine is to make no sound at all,
// offers a capture device that gives silence for ever: a parent would record
// nothing and not know why. Called with SDL's audio started.
bool MicrofoonAanwezig()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0)
        return false;
    // -1: the driver cannot list its devices, and only opening tells.
    return SDL_GetNumAudioDevices(1) != 0;
}

SDL_AudioSpec GewensteVorm(SDL_AudioCallback terugroep, void* gebruiker)
{
    SDL_AudioSpec vorm{};
    vorm.freq = Frequentie;
    vorm.format = AUDIO_S16SYS;
    vorm.channels = 1;
    vorm.samples = Blokgrootte;
    vorm.callback = terugroep;
    vorm.userdata = gebruiker;
    return vorm;
}

void Negeer(void*, Uint8*, int) {}

} // namespace

struct Opname::Staat
{
    // Open while recording; only the game's thread opens and closes it.
    SDL_AudioDeviceID apparaat = 0;
    QTimer tmrNiveau;
    // The samples; SDL's thread appends to them while the device is open.
    // Room for MaxSeconden is taken at the start, so no block ever waits
    // for memory.
    std::mutex slot;
    std::vector<qint16> samples;
    // The game's thread's own: how far the meter has looked.
    size_t gemeten = 0;

    static void Ontvang(void* gebruiker, Uint8* stroom, int lengte);
    void Sluit();
};

// On SDL's audio thread, every block.
void Opname::Staat::Ontvang(void* gebruiker, Uint8* stroom, int lengte)
{
    auto* staat = static_cast<Staat*>(gebruiker);
    // Once the microphone is gone, SDL goes on calling with silence.
    if (SDL_GetAudioDeviceStatus(staat->apparaat) != SDL_AUDIO_PLAYING)
        return;
    std::lock_guard<std::mutex> slot(staat->slot);
    const size_t ruimte = MaxSamples - staat->samples.size();
    const size_t aantal = std::min(ruimte, static_cast<size_t>(lengte) / sizeof(qint16));
    const size_t begin = staat->samples.size();
    staat->samples.resize(begin + aantal);
    std::memcpy(staat->samples.data() + begin, stroom, aantal * sizeof(qint16));
}

void Opname::Staat::Sluit()
{
    if (!apparaat)
        return;
    tmrNiveau.stop();
    // Waits for SDL's thread to end, at most one block.
    std::lock_guard<std::mutex> sdl(Audio::SdlSlot());
    SDL_CloseAudioDevice(apparaat);
    apparaat = 0;
    Audio::StopSdlAudio();
}

Opname::Opname(QObject* ouder) : QObject(ouder), staat(std::make_unique<Staat>())
{
    staat->tmrNiveau.setInterval(MeetInterval);
    connect(&staat->tmrNiveau, &QTimer::timeout, this, [this] {
        Staat& s = *staat;
        int piek = -1;
        bool vol = false;
        bool weg = false;
        {
            std::lock_guard<std::mutex> slot(s.slot);
            for (size_t i = s.gemeten; i < s.samples.size(); ++i)
                piek = std::max(piek, std::abs(static_cast<int>(s.samples[i])));
            s.gemeten = s.samples.size();
            vol = s.samples.size() >= MaxSamples;
        }
        weg = !vol && SDL_GetAudioDeviceStatus(s.apparaat) != SDL_AUDIO_PLAYING;
        if (vol || weg)
            s.Sluit();
        // A tick that falls between two blocks has nothing new to tell.
        if (piek >= 0)
            emit Niveau(piek / 32768.0);
        if (vol)
            emit Vol();
        else if (weg)
            emit Onderbroken();
    });
}

Opname::~Opname()
{
    staat->Sluit();
}

QString Opname::Beletsel()
{
    std::lock_guard<std::mutex> sdl(Audio::SdlSlot());
    if (!Audio::StartSdlAudio())
        return GeenGeluid();
    QString beletsel;
    if (!MicrofoonAanwezig()) {
        beletsel = QStringLiteral("Er is geen microfoon gevonden.");
    } else if (!mislukteStart.isEmpty()) {
        // Opened paused and closed at once: no block is read.
        const SDL_AudioSpec gewenst = GewensteVorm(&Negeer, nullptr);
        const SDL_AudioDeviceID proef = SDL_OpenAudioDevice(nullptr, 1, &gewenst, nullptr, 0);
        if (proef) {
            SDL_CloseAudioDevice(proef);
            mislukteStart.clear();
        } else {
            mislukteStart = GeenGeluid();
        }
        beletsel = mislukteStart;
    }
    Audio::StopSdlAudio();
    return beletsel;
}

bool Opname::Start()
{
    if (Bezig())
        return true;
    std::lock_guard<std::mutex> sdl(Audio::SdlSlot());
    // Beletsel finds these two reasons again by itself.
    if (!Audio::StartSdlAudio())
        return false;
    if (!MicrofoonAanwezig()) {
        Audio::StopSdlAudio();
        return false;
    }
    // No changes allowed: SDL converts whatever the microphone gives to the
    // game's own form.
    const SDL_AudioSpec gewenst = GewensteVorm(&Staat::Ontvang, staat.get());
    staat->apparaat = SDL_OpenAudioDevice(nullptr, 1, &gewenst, nullptr, 0);
    if (!staat->apparaat) {
        mislukteStart = GeenGeluid();
        Audio::StopSdlAudio();
        return false;
    }
    mislukteStart.clear();
    // SDL's thread calls nothing before the device is unpaused.
    staat->samples.clear();
    staat->samples.reserve(MaxSamples);
    staat->gemeten = 0;
    SDL_PauseAudioDevice(staat->apparaat, 0);
    staat->tmrNiveau.start();
    return true;
}

QByteArray Opname::Stop()
{
    staat->Sluit();
    // SDL's thread has ended: the samples are the game's thread's alone.
    std::vector<qint16> samples;
    samples.swap(staat->samples);
    staat->gemeten = 0;
    if (samples.empty())
        return {};
    return WavBeeld(QList<qint16>(samples.begin(), samples.end()), Frequentie);
}

bool Opname::Bezig() const
{
    return staat->apparaat != 0;
}
