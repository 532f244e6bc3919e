#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A tune rendered once is kept on disk, in the user's cache folder, and
// played from there at every later start: no synthesizer and no soundfont to
// load, and its samples lie in the system's file cache, which the system can
// drop under pressure and read back, instead of in the program's own memory.
// Even while a tune is first rendered, each piece goes to the file at once and
// is played from it.
//
// A kept tune is one file, `<key>.pcm`: a first page that says what it holds,
// then the first run's frames and the ringing after the last run, 16-bit
// stereo. The key covers the MIDI file's bytes, the soundfont (path, size and
// time), the rate and the way of rendering, so any change renders afresh.
// The folder is the game's own; it is trimmed to MaxMapBytes, oldest used
// first. Anything wrong with it (missing, full, read-only, a file cut short
// or written by something else) only means the tune is rendered again and
// held in memory as before.
namespace Muziekbewaring {

// Samples of a file, kept readable as long as anyone holds this.
struct Kaart
{
    Kaart(void* adres, size_t lengte, const int16_t* samples, size_t aantal);
    ~Kaart();
    Kaart(const Kaart&) = delete;
    Kaart& operator=(const Kaart&) = delete;

    const int16_t* samples; // left and right interleaved
    size_t aantal;          // samples, not frames

private:
    void* adres;
    size_t lengte;
};
using KaartPtr = std::shared_ptr<const Kaart>;

// Size of the first page, and where the frames begin.
constexpr size_t KopGrootte = 4096;
// The folder is trimmed to this, the newest tunes kept: all our tunes fit.
constexpr qint64 MaxMapBytes = 64LL * 1024 * 1024;

// What a kept file says of itself, once checked against what is wanted.
struct Kop
{
    uint64_t runFrames = 0;
    uint64_t naklankFrames = 0;
};

// The key of `midi` rendered with `soundfont` at `frequentie` Hz, as `versie`
// renders; empty when the MIDI file cannot be read.
QByteArray Sleutel(const QByteArray& midi, const QByteArray& soundfont, int frequentie, uint32_t versie);

// Checks a file's first page (`kop`, `lengte` bytes of it) and its size in
// bytes against the key and rate wanted; nothing when it is not exactly such
// a file, with at most `maxRunFrames` frames in its run.
std::optional<Kop> LeesKop(const char* kop, size_t lengte, int64_t bestandsgrootte, const QByteArray& sleutel,
                           int frequentie, uint64_t maxRunFrames);

// The first page for a file of that content.
QByteArray MaakKop(const QByteArray& sleutel, int frequentie, const Kop& inhoud);

// A kept rendering: the run, then the ringing, in one mapping.
struct Opname
{
    KaartPtr kaart;
    size_t runSamples = 0;
    size_t naklankSamples = 0;
};

// The kept rendering of `sleutel` in `map`, when there is a sound one.
std::optional<Opname> Zoek(const QString& map, const QByteArray& sleutel, int frequentie, uint64_t maxRunFrames);

// Writes a new rendering piece by piece, under a name of its own until it is
// whole, so another game rendering the same tune, or one that reads it, never
// sees half a file.
class Schrijver
{
public:
    // Nothing when the folder cannot be made or written.
    static std::unique_ptr<Schrijver> Begin(const QString& map, const QByteArray& sleutel, int frequentie);
    ~Schrijver();
    Schrijver(const Schrijver&) = delete;
    Schrijver& operator=(const Schrijver&) = delete;

    // Adds `samples` and hands them back as read from the file; nothing when
    // the disk refuses them, after which nothing more is written.
    KaartPtr Voeg(const std::vector<int16_t>& samples);
    // Makes the file whole, with `naklank` of the `samples` added counting as
    // the ringing; false when it could not be kept.
    bool Sluit(uint64_t naklankFrames);

private:
    Schrijver() = default;

    QString map;
    QByteArray sleutel;
    int frequentie = 0;
    int bestand = -1;
    QByteArray tijdelijk; // the file's name until it is whole
    uint64_t frames = 0;
    bool mislukt = false;
};

// The folder the game keeps its tunes in, or empty when there is none.
QString StandaardMap();

} // namespace Muziekbewaring
