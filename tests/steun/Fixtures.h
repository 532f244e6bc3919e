#pragma once

#include "sound/WavKeuring.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Byte-exact sound fixtures, made by the tests themselves so each case shows
// what it plays.

// A WAV file of given samples: the game's own WavBeeld, 16-bit mono PCM at
// 22050 Hz unless told otherwise.

// `aantal` samples of a sine tone.
QList<qint16> Sinus(int aantal, double hertz, int hoogte);

// A one-note MIDI file: a piano C4 for a quarter second, then a second of rest.
QByteArray KorteMidi();

// One image of an animated GIF fixture: a rectangle of one colour of the
// fixture palette (0 red, 1 green, 2 blue, 3 black), behind a graphic
// control extension with its delay in hundredths of a second.
struct GifPlaatje
{
    int vertraging = 10;
    int left = 0;
    int top = 0;
    int breedte = 1;
    int hoogte = 1;
    int kleur = 0;
    // How many pixels its data holds, where that is not the whole rectangle:
    // a frame that claims more than it carries, as a damaged or hostile file
    // does. A rectangle of more than MaxGifPixels must say it, since its
    // data could not be written out.
    std::optional<qint64> pixels;
};
inline constexpr qint64 MaxGifPixels = 16 * 1024 * 1024;

// An animated GIF89a, byte for byte, of the form the game splits well: every
// image directly behind a four-byte graphic control extension, each of which
// follows a 00 byte (for the first, the black palette entry's last byte).
// It is the head, then one piece per image, then the trailer 3B.
QByteArray AnimGifBestand(int breedte, int hoogte, const QList<GifPlaatje>& plaatjes);
// The head: signature, screen of breedte × hoogte pixels, the palette.
QByteArray GifKop(int breedte, int hoogte);
// One image's piece: its graphic control extension, image descriptor and
// data, the data's block terminator 00 last.
QByteArray GifStuk(const GifPlaatje& plaatje);

// Writes bytes to a file, making its folder; false when it cannot.
bool SchrijfBestand(const QString& pad, const QByteArray& inhoud);

// A temporary folder the game takes for its own folder and its working
// folder while it lives, as when the game is started from its own folder, so
// a test lays its Data, Beeld and Geluid there byte for byte.
class SpeelMap
{
public:
    SpeelMap();
    ~SpeelMap();
    SpeelMap(const SpeelMap&) = delete;
    SpeelMap& operator=(const SpeelMap&) = delete;

    QString path() const { return map.path(); }
    QString filePath(const QString& relatief) const { return map.filePath(relatief); }

private:
    QTemporaryDir map;
    QString vorigeWerkmap;
};
