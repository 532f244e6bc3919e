#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

struct _fluid_synth_t;

// The one audio device of the run, opened at the first sound (or ahead of it,
// see BereidVoor) and shared by the effects and the music: SDL_mixer mixes
// the effects over the music, which a FluidSynth synthesizer renders into the
// mixer's music stream.
// Without a usable device (no sound card, no sound server) the game is
// silent and nothing waits.
namespace Audio {

// SDL guards neither the start and stop of its audio nor the opening and
// closing of a device against another thread doing the same at once; the
// game's device opens on a thread of its own while a recording may start on
// the game's thread. Both do these steps holding this lock.
std::mutex& SdlSlot();

// Starts SDL's audio for one more user, leaving SIGTERM and SIGINT to the
// game. SDL counts its users: each start that succeeded is ended by its own
// StopSdlAudio. False when it cannot, with SDL_GetError() telling why.
// Called holding SdlSlot.
bool StartSdlAudio();
// Ends one start that succeeded; the last one ends SDL's audio and closes
// whatever device is still open. Called holding SdlSlot.
void StopSdlAudio();

// Opens the device and loads the soundfont on a thread of their own, so the
// game's screens go on while the disk and the sound system are slow. Every
// call below waits for what it needs of that work to be done. Only the first
// call does anything.
void BereidVoor();

// Opens the device when it is not open yet; false when there is none.
bool Beschikbaar();

// The sample rate the device runs at, 0 without a device.
int Samplefrequentie();

// The effects' level, out of SDL_mixer's 128: our effects peak at -3 dBFS,
// and over music that peaks at -8 dBFS they would clip at full level.
constexpr int Effectvolume = 104;

// Plays a whole WAV file held in memory and returns when it has ended. An
// empty image, an image that is no WAV and a missing device return at once;
// the wait never exceeds the sound's own length by more than a small margin.
void SpeelGeluidsbeeld(const QByteArray& beeld);

// A spoken word, decoded and converted to the device's format, ready to play.
struct Spraakgeluid;
using Spraak = std::shared_ptr<const Spraakgeluid>;

// Prepares a WAV image for speaking; any thread may call it. Nothing (a null
// pointer) without a device, or for an image that holds no sound at all:
// broken, empty, or in a form the device cannot convert.
Spraak MaakSpraak(const QByteArray& beeld);

// Speaks on the channel kept for speech, cutting off what was still being
// said, and returns at once: the word falls on while it is spoken. The
// effects never take that channel, and the music plays on beneath it.
void SpeelSpraak(Spraak spraak);

// The synthesizer that renders the music, with its soundfont loaded; nullptr
// without a device or a soundfont. Calls on it from the game's thread must
// hold MuziekSlot, as the device renders from its own thread.
_fluid_synth_t* Synthesizer();

// Held while the music's player is changed, so the device never renders
// from a player that is being replaced.
class MuziekSlot
{
public:
    MuziekSlot();
    ~MuziekSlot();
    MuziekSlot(const MuziekSlot&) = delete;
    MuziekSlot& operator=(const MuziekSlot&) = delete;
};

// The first of `kandidaten` that is a readable file; empty when none is.
QString KiesSoundfont(const QStringList& kandidaten);

// The soundfont the music is played with: the one the tunes were balanced
// with (the build's VALTEKST_SOUNDFONT, by default Debian's TimGM6mb), or,
// when that file is missing, the system's default General MIDI soundfont,
// whichever that is. Empty when neither is there, and then the music is
// silent while the effects and the voice still sound.
QString Soundfont();

} // namespace Audio
