/*
 * Reads a written animation back as the game does and holds it against the frames it was written
 * from. Markers finds every place of the splitter's marker, and VreemdeMarkers counts those with
 * no graphic control extension right after them. Controleer goes in a fixed order: the GIF89a
 * header, each marker and extension byte by byte, the splitter's frame count, then per frame its
 * place, delay, decoded size and every pixel, and last the total duration. It stops at the first
 * mismatch, and gezien collects the decoded frames as they pass.
 */
#include "Controle.h"

#include "game/AnimGif.h"

#include <algorithm>

namespace Explosie {

namespace {

// The animation takes the delays of all frames but the last: the last one
// ends it. Shorter and a child misses it; longer and the game stalls.
constexpr int KortsteDuur = 600;
constexpr int LangsteDuur = 1500;

// The search goes on from p + 1, so overlapping markers are each found; the places come out in
// rising order, which Controleer pairs with the frames in turn.
std::vector<qsizetype> Markers(const QByteArray& bytes)
{
    std::vector<qsizetype> plekken;
    for (qsizetype p = bytes.indexOf(AnimGifMarker); p >= 0; p = bytes.indexOf(AnimGifMarker, p + 1))
        plekken.push_back(p);
    return plekken;
}

// -1 past the end never equals a byte the checks want, so a file cut short fails them instead of
// being read out of range.
int Byte(const QByteArray& bytes, qsizetype plek)
{
    return plek < bytes.size() ? static_cast<quint8>(bytes.at(plek)) : -1;
}

// The pixel the game should see at (x, y) of the frame's own picture.
QRgb Verwacht(const Indexbeeld& beeld, const Palet& palet, int x, int y)
{
    // The indices are stored row by row with the frame's own width; index 0 is the transparent
    // one, as the writer sets it.
    const std::uint8_t index = beeld.indices[std::size_t(y) * std::size_t(beeld.rechthoek.width()) + std::size_t(x)];
    return index == 0 ? qRgba(0, 0, 0, 0) : palet.kleuren[index];
}

// A pixel meant to be transparent only has to be transparent, whatever its colour; any other must
// be fully opaque with the same red, green and blue.
bool ZelfdePixel(QRgb gezien, QRgb verwacht)
{
    if (qAlpha(verwacht) == 0)
        return qAlpha(gezien) == 0;
    return qAlpha(gezien) == 255 && (gezien & 0xFFFFFFu) == (verwacht & 0xFFFFFFu);
}

} // namespace

// A marker at p belongs to an extension at p + 1, its 00 standing just before the extension's 21.
int VreemdeMarkers(const GifBestand& gif)
{
    int vreemd = 0;
    for (qsizetype plek : Markers(gif.bytes))
        if (std::find(gif.besturing.begin(), gif.besturing.end(), plek + 1) == gif.besturing.end())
            ++vreemd;
    return vreemd;
}

bool Controleer(const GifBestand& gif, int breedte, int hoogte, const Palet& palet,
                const std::vector<GifFrame>& frames, std::vector<QImage>& gezien, QString& fout)
{
    // Cleared first, so after a failure it holds only the frames that passed.
    gezien.clear();
    const QByteArray& bytes = gif.bytes;
    const qsizetype n = qsizetype(frames.size());
    if (!bytes.startsWith("GIF89a")) {
        fout = QStringLiteral("the file does not start with GIF89a");
        return false;
    }

    // Every marker must stand right before a graphic control extension of
    // block size 4 that says: do not dispose, transparent index 0, and is
    // followed straight away by its image descriptor.
    const std::vector<qsizetype> markers = Markers(bytes);
    if (qsizetype(markers.size()) != n || gif.besturing.size() != frames.size()) {
        fout = QStringLiteral("%1 markers 00 21 F9 for %2 frames").arg(markers.size()).arg(n);
        return false;
    }
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype b = gif.besturing[std::size_t(k)];
        // b is where the 21 byte stands; the marker's 00 must be the byte just before it.
        if (markers[std::size_t(k)] != b - 1) {
            fout = QStringLiteral("frame %1: a marker at byte %2, its graphic control extension at %3")
                       .arg(k + 1).arg(markers[std::size_t(k)]).arg(b);
            return false;
        }
        // From b: 21, the label, block size 4 at b + 2, the flags at b + 3, the delay, the
        // transparent index at b + 6, the terminator 0 at b + 7 and the image separator 2C at b +
        // 8. The flags need disposal 1 in bits 2 to 4 and the transparency bit set: 05 passes, 09
        // does not.
        const int vlaggen = Byte(bytes, b + 3);
        if (Byte(bytes, b + 2) != 4 || (vlaggen & 0x1C) != (1 << 2) || (vlaggen & 1) != 1 ||
            Byte(bytes, b + 6) != 0 || Byte(bytes, b + 7) != 0 || Byte(bytes, b + 8) != 0x2C) {
            fout = QStringLiteral("frame %1: the graphic control extension at byte %2 is not the one we need")
                       .arg(k + 1).arg(b);
            return false;
        }
    }

    const AnimGifDelen delen = SplitsAnimGif(bytes);
    if (delen.beelden.size() != n) {
        fout = QStringLiteral("the splitter finds %1 frames, %2 were written").arg(delen.beelden.size()).arg(n);
        return false;
    }

    int duur = 0;
    // One budget, starting at MaxAnimGifGeheugen, is handed to the decode of every frame in turn.
    qint64 budget = MaxAnimGifGeheugen;
    for (qsizetype k = 0; k < n; ++k) {
        const GifFrame& frame = frames[std::size_t(k)];
        const AnimGifBeeld& deel = delen.beelden.at(k);
        const QRect& r = frame.beeld.rechthoek;
        const QString naam = QStringLiteral("frame %1").arg(k + 1);
        // Checked before decoding, so a frame off the screen never reaches the pixel loop.
        if (!QRect(0, 0, breedte, hoogte).contains(r)) {
            fout = naam + QStringLiteral(" does not fit the screen");
            return false;
        }
        if (deel.vertraging != frame.vertraging) {
            fout = naam + QStringLiteral(": the splitter reads another delay");
            return false;
        }
        if (deel.verschuiving != r.topLeft() || deel.rechthoek != r) {
            fout = naam + QStringLiteral(": the splitter reads another place or size");
            return false;
        }
        // Delays are in hundredths, so three frames of 20, 30 and 40 give (20 + 30) * 10 = 500 ms
        // and fail the 600 ms floor; a single frame gives 0 ms and fails too.
        if (k < n - 1)
            duur += frame.vertraging * 10;

        // The game shows frame 1 as the whole screen, the others as their
        // own image at its offset.
        const bool eerste = k == 0;
        const QImage plaatje =
            DecodeerAnimGifBeeld(AnimGifBeeldBestand(bytes, delen, k), deel, !eerste, budget);
        if (plaatje.isNull()) {
            fout = naam + QStringLiteral(": Qt cannot decode it");
            return false;
        }
        const QSize maat = eerste ? QSize(breedte, hoogte) : r.size();
        if (plaatje.size() != maat) {
            fout = naam + QStringLiteral(": decoded %1x%2, expected %3x%4")
                              .arg(plaatje.width()).arg(plaatje.height()).arg(maat.width()).arg(maat.height());
            return false;
        }
        const QImage argb = plaatje.convertToFormat(QImage::Format_ARGB32);
        const QPoint oorsprong = eerste ? QPoint(0, 0) : r.topLeft();
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const QPoint opScherm = oorsprong + QPoint(x, y);
                // Frame 1 decodes as the whole screen: on a 100x80 screen with the frame at (10,
                // 10) and 20x20, pixel (5, 5) must be transparent and pixel (15, 12) must match
                // the frame's index at (5, 2). Other frames cover only their own rectangle, so
                // every pixel falls inside it.
                const QRgb verwacht = r.contains(opScherm)
                                          ? Verwacht(frame.beeld, palet, opScherm.x() - r.left(), opScherm.y() - r.top())
                                          : qRgba(0, 0, 0, 0);
                if (!ZelfdePixel(argb.pixel(x, y), verwacht)) {
                    fout = naam + QStringLiteral(": decoded pixel (%1, %2) is #%3, expected #%4")
                                      .arg(opScherm.x()).arg(opScherm.y())
                                      .arg(argb.pixel(x, y), 8, 16, QLatin1Char('0'))
                                      .arg(verwacht, 8, 16, QLatin1Char('0'));
                    return false;
                }
            }
        gezien.push_back(argb);
    }
    // Checked only after every frame decoded right, so a wrong duration is the last thing
    // reported.
    if (duur < KortsteDuur || duur > LangsteDuur) {
        fout = QStringLiteral("the animation takes %1 ms, not %2..%3").arg(duur).arg(KortsteDuur).arg(LangsteDuur);
        return false;
    }
    return true;
}

} // namespace Explosie
