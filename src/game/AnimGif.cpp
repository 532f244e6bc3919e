#include "AnimGif.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Little-endian 16-bit field at a 1-based byte position of a frame part.
int Veld16(QByteArrayView deel, qsizetype positie)
{
    return static_cast<quint8>(deel[positie - 1]) + 256 * static_cast<quint8>(deel[positie]);
}

AnimGifBeeld Beeld(QByteArrayView gif, qsizetype begin, qsizetype lengte)
{
    AnimGifBeeld beeld;
    beeld.begin = begin;
    beeld.lengte = lengte;
    const QByteArrayView deel = gif.sliced(begin, lengte);
    if (lengte >= 5)
        beeld.vertraging = Veld16(deel, 4);
    if (lengte >= 12)
        beeld.verschuiving = QPoint(Veld16(deel, 9), Veld16(deel, 11));
    if (lengte >= 16)
        beeld.rechthoek = QRect(Veld16(deel, 9), Veld16(deel, 11), Veld16(deel, 13), Veld16(deel, 15));
    return beeld;
}

} // namespace

AnimGifDelen SplitsAnimGif(QByteArrayView gif)
{
    // The arithmetic keeps the 1-based positions of the rule it follows, so
    // each line can be held against it: p and q are positions of a marker's
    // 00 byte, 0 for none; s is the position just after the last marker's F9.
    const qsizetype L = gif.size();
    AnimGifDelen delen;
    const qsizetype p1 = gif.indexOf(AnimGifMarker) + 1;
    delen.kopLengte = std::min(p1 + 1, L);
    qsizetype s = p1 + 3;
    for (;;) {
        const qsizetype q = gif.indexOf(AnimGifMarker, s - 1) + 1;
        const qsizetype e = q + 3;
        if (e == 3)
            break;
        delen.beelden.append(Beeld(gif, s - 2, e - s));
        s = e;
    }
    // The last frame stops two bytes short of the end: in a GIF those are the
    // last block terminator and the trailer, which no frame needs.
    if (s < L)
        delen.beelden.append(Beeld(gif, s - 2, L - s));
    return delen;
}

namespace {

// The animation's screen, from the header's logical screen descriptor.
std::optional<QSize> Schermmaat(QByteArrayView gif)
{
    if (gif.size() < 10)
        return std::nullopt;
    // Bytes 7 to 10, counted from 1 as the fields of a frame part are.
    return QSize(Veld16(gif, 7), Veld16(gif, 9));
}

bool Even(int getal)
{
    return getal % 2 == 0;
}

} // namespace

bool IsDubbeleAnimGif(QByteArrayView enkel, QByteArrayView dubbel)
{
    const std::optional<QSize> scherm = Schermmaat(enkel);
    if (!scherm || Schermmaat(dubbel) != *scherm * 2)
        return false;
    // A GIF cut short decodes all the same, its last frame in part: only its
    // last block terminator and trailer show that it is whole.
    if (!dubbel.endsWith(QByteArrayView("\x00\x3B", 2)))
        return false;
    const AnimGifDelen een = SplitsAnimGif(enkel);
    const AnimGifDelen twee = SplitsAnimGif(dubbel);
    if (een.beelden.size() != twee.beelden.size())
        return false;
    for (qsizetype k = 0; k < een.beelden.size(); ++k) {
        const AnimGifBeeld& a = een.beelden.at(k);
        const AnimGifBeeld& b = twee.beelden.at(k);
        if (a.vertraging != b.vertraging || a.verschuiving.has_value() != b.verschuiving.has_value()
            || a.rechthoek.has_value() != b.rechthoek.has_value())
            return false;
        if (b.verschuiving && !(Even(b.verschuiving->x()) && Even(b.verschuiving->y())))
            return false;
        if (b.rechthoek && !(Even(b.rechthoek->width()) && Even(b.rechthoek->height())))
            return false;
    }
    return true;
}

QByteArray AnimGifBeeldBestand(QByteArrayView gif, const AnimGifDelen& delen, qsizetype k)
{
    const AnimGifBeeld& beeld = delen.beelden.at(k);
    QByteArray bestand;
    bestand.reserve(delen.kopLengte + beeld.lengte);
    bestand.append(gif.first(delen.kopLengte));
    bestand.append(gif.sliced(beeld.begin, beeld.lengte));
    return bestand;
}

QImage DecodeerAnimGifBeeld(const QByteArray& bestand, const AnimGifBeeld& beeld, bool alleenBeeld,
                            qint64& budget)
{
    constexpr qint64 MB = 1024 * 1024;
    // The reader's own limit is checked before it allocates, so a frame that
    // claims a giant screen costs nothing. A limit of 0 would mean none.
    const qint64 limiet = budget / MB;
    if (limiet < 1)
        return {};
    QByteArray kopie = bestand;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    // Only the GIF decoder: whatever else the bytes may look like, no other
    // picture format gets to read them.
    QImageReader lezer(&buffer, QByteArrayLiteral("gif"));
    lezer.setAutoDetectImageFormat(false);
    // The limit is the whole program's, not this reader's: it goes back to
    // what it was, or the game's own skylines would fail to load after it.
    const int vorigeLimiet = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(limiet, 1024)));
    QImage plaatje = lezer.read();
    QImageReader::setAllocationLimit(vorigeLimiet);
    if (plaatje.isNull())
        return {};
    budget -= plaatje.sizeInBytes();
    // An image rectangle wholly off the screen keeps the screen: copy() would
    // take an empty rectangle for the whole picture anyway.
    if (alleenBeeld && beeld.rechthoek) {
        const QRect eigen = *beeld.rechthoek & plaatje.rect();
        if (!eigen.isEmpty())
            plaatje = plaatje.copy(eigen);
    }
    return plaatje;
}
