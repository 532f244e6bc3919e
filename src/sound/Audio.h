#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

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

// Opens the device on a thread of its own, so the game's screens go on while
// the sound system is slow. Every call below waits for the device to be open.
// Only the first call does anything.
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

// The background music: a MIDI tune rendered into samples on the music's own
// thread and played from there. A tune that fits MaxBewaardeSeconden is
// rendered whole as soon as it is chosen, the synthesizer and soundfont are
// let go, and its runs are played from those samples; a longer one is
// rendered a few seconds ahead of the device, run after run. Either way the
// music starts with its first second rendered, and nothing waits for it.
struct Muziekstuk;
using Muziek = std::shared_ptr<Muziekstuk>;
// Our longest tune runs 85 s (7.5 MB of samples, about what the synthesizer
// and its soundfont would hold), and a tune the game does not know is held
// no longer than this.
constexpr int MaxBewaardeSeconden = 90;

// Where rendered tunes are kept, so a tune is rendered only the first time it
// plays (see Muziekbewaring.h): the user's cache folder unless set here. With
// an empty folder no tune is kept and each is held in memory.
QString Muziekmap();
void ZetMuziekmap(const QString& map);

// Starts the MIDI file `pad`, `keer` times in a row (below 0: without end),
// in place of whatever music played, and returns at once. Nothing (a null
// pointer) without a device or a soundfont, or for a file that is no MIDI.
Muziek SpeelMuziek(const QString& pad, int keer);
// Stops `muziek` when it is what plays.
void StopMuziek(const Muziek& muziek);
// From SpeelMuziek until its last run has sounded; false once stopped or
// replaced, and for a file the synthesizer turned out unable to play.
bool Speelt(const Muziek& muziek);

// 22050 Hz is plenty for background tunes and short effects, and halves what
// rendering a tune costs.
constexpr int Frequentie = 22050;
// Frames per block the device asks of the mixer. A sound starts with the
// next block and a sound card holds about one more, so at 22050 Hz an effect
// is heard at most two blocks (29 ms) after its cause. Every block wakes the
// device's thread, which costs more than the block's own work now that the
// music is only copied: 256 frames would cost a third more of the processor
// for 6 ms less.
constexpr int Blokgrootte = 320;
// The frames the device has taken from the mixer since it opened: a sound
// started now is heard from the block after these.
qint64 GemengdeFrames();
// While it starts, before the mixer is first asked, a device may put out
// blocks of silence of its own (SDL does while the device is still paused),
// so its output can run ahead of GemengdeFrames by whole blocks. The frame,
// counted as GemengdeFrames counts, of the first sound the device was handed
// (an effect, a word or music): found again in the device's output, it tells
// by how much. -1 until there was a sound.
qint64 EersteKlankFrame();

// The first of `kandidaten` that is a readable file; empty when none is.
QString KiesSoundfont(const QStringList& kandidaten);

// The soundfont the music is played with: the one the tunes were balanced
// with (the build's VALTEKST_SOUNDFONT, by default Debian's TimGM6mb), or,
// when that file is missing, the system's default General MIDI soundfont,
// whichever that is. Empty when neither is there, and then the music is
// silent while the effects and the voice still sound.
QString Soundfont();

} // namespace Audio
