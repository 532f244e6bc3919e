#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// The explosion's frame splitter. It does not parse the GIF's blocks: it cuts
// the file at every 00 21 F9 (a block terminator followed by the introducer
// of a graphic control extension) and gives each frame the file's header in
// front. In a file where every image sits behind a four-byte graphic control
// extension that follows a 00 byte, that yields one frame per image; any other
// file is cut by the same rule all the same, so nothing here ever trusts what
// it finds.

// One frame as cut from the file.
struct AnimGifBeeld
{
    // The frame part: from the F9 of its marker up to and including the 00 21
    // of the next marker, or for the last frame up to the file's third-last
    // byte. Counted from 0.
    qsizetype begin = 0;
    qsizetype lengte = 0;
    // Part bytes 4 and 5: the delay in hundredths of a second. Missing when
    // the part is too short to hold them.
    std::optional<int> vertraging;
    // Part bytes 9 to 12: where the frame's image stands on the animation's
    // screen, in pixels.
    std::optional<QPoint> verschuiving;
    // Part bytes 9 to 16: the image's own rectangle, when the part holds it.
    std::optional<QRect> rechthoek;
};

struct AnimGifDelen
{
    // The header that every frame file starts with: everything before the
    // first marker plus that marker's 00 21; one byte when there is no marker.
    qsizetype kopLengte = 0;
    QList<AnimGifBeeld> beelden;
    // The file's pixels to a pixel of the game's layout: 2 for the
    // double-size twin of an animation, whose offsets and pictures then
    // count half. Not read from the file: the loader sets it.
    int verhouding = 1;
};

inline const QByteArray AnimGifMarker = QByteArrayLiteral("\x00\x21\xF9");

AnimGifDelen SplitsAnimGif(QByteArrayView gif);

// Whether `dubbel` can stand in for the animation `enkel` drawn at twice the
// pixels each way: a screen exactly twice as wide and as high, as many
// frames with the same delays, and every offset and image rectangle in even
// pixels, and it ends as a whole GIF ends. Its frames, shown at half their
// size and offset, then stand on whole pixels of the layout, where the
// ordinary ones would; a twin that is stale, cut short or of another
// animation is refused. (A frame of the twin
// may be a pixel or two larger than its ordinary frame: a sharper outline
// reaches further.)
bool IsDubbeleAnimGif(QByteArrayView enkel, QByteArrayView dubbel);

// The frame file of frame k (from 0): the header, then the frame part. At most
// one is built at a time, so a file of many frames never costs its size twice.
QByteArray AnimGifBeeldBestand(QByteArrayView gif, const AnimGifDelen& delen, qsizetype k);

// All frames of one explosion together may take this much memory once
// decoded, so that a file of thousands of frames or of giant frames can never
// take a school laptop's memory: over ten times what our own explosion needs
// at double size, seventy times what it needs at its own.
constexpr qint64 MaxAnimGifGeheugen = 64 * 1024 * 1024;

// Decodes one frame file as a GIF, from memory. `budget` is the number of
// bytes of decoded picture still allowed; what the frame takes is subtracted.
// A null image when the frame cannot be decoded or does not fit. With
// `alleenBeeld`, the picture is cut to the frame's own image rectangle, so
// it holds that image alone; otherwise it is the animation's whole screen.
QImage DecodeerAnimGifBeeld(const QByteArray& bestand, const AnimGifBeeld& beeld, bool alleenBeeld,
                            qint64& budget);
