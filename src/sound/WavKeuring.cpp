#include "WavKeuring.h"

#include <QtEndian>

namespace {

constexpr qint64 KopLengte = 8; // a chunk's four-letter id and its 32-bit length

bool Is(QByteArrayView beeld, qint64 plaats, QByteArrayView id)
{
    return beeld.sliced(plaats, 4) == id;
}

qint64 Lengte(QByteArrayView beeld, qint64 plaats)
{
    return qFromLittleEndian<quint32>(beeld.data() + plaats + 4);
}

// SDL counts a sound's frames by the block size the format states, but
// sizes what it decodes them to by the channels and bits: a block smaller
// than one sample of every channel would make it reserve up to a thousand
// times the data.
bool FormaatKlopt(QByteArrayView formaat)
{
    if (formaat.size() < 16)
        return false;
    const qint64 kanalen = qFromLittleEndian<quint16>(formaat.data() + 2);
    const qint64 blok = qFromLittleEndian<quint16>(formaat.data() + 12);
    const qint64 bits = qFromLittleEndian<quint16>(formaat.data() + 14);
    return blok * 8 >= kanalen * bits;
}

} // namespace

bool WavKlopt(QByteArrayView beeld)
{
    if (beeld.size() < 12 || !Is(beeld, 0, "RIFF") || !Is(beeld, 8, "WAVE"))
        return false;
    // Counted in 64 bits: a length near 4 GB added to a position must not wrap.
    const qint64 riffEinde = KopLengte + Lengte(beeld, 0);
    if (riffEinde > beeld.size())
        return false;

    bool formaat = false;
    bool data = false;
    qint64 plaats = 12;
    while (plaats < riffEinde) {
        if (riffEinde - plaats < KopLengte)
            return false;
        const qint64 lengte = Lengte(beeld, plaats);
        const qint64 inhoud = plaats + KopLengte;
        if (lengte > riffEinde - inhoud)
            return false;
        if (Is(beeld, plaats, "fmt ")) {
            if (!FormaatKlopt(beeld.sliced(inhoud, lengte)))
                return false;
            formaat = true;
        } else if (Is(beeld, plaats, "data")) {
            // SDL refuses a sound whose format comes after it.
            if (!formaat)
                return false;
            data = true;
        }
        // The pad byte of an odd last chunk is often left out; the RIFF
        // length then ends right behind the chunk, and so does this walk.
        plaats = inhoud + lengte + (lengte & 1);
    }
    return data;
}

QByteArray WavBeeld(const QList<qint16>& samples, int frequentie)
{
    const auto voeg = [](QByteArray& b, quint32 waarde, int bytes) {
        char d[4];
        qToLittleEndian(waarde, d);
        b.append(d, bytes);
    };
    const auto data = static_cast<quint32>(samples.size() * 2);
    QByteArray beeld("RIFF");
    beeld.reserve(44 + static_cast<qsizetype>(data));
    voeg(beeld, 36 + data, 4);
    beeld += "WAVEfmt ";
    voeg(beeld, 16, 4);
    voeg(beeld, 1, 2); // PCM
    voeg(beeld, 1, 2); // mono
    voeg(beeld, static_cast<quint32>(frequentie), 4);
    voeg(beeld, static_cast<quint32>(frequentie) * 2, 4);
    voeg(beeld, 2, 2);
    voeg(beeld, 16, 2);
    beeld += "data";
    voeg(beeld, data, 4);
    for (qint16 sample : samples)
        voeg(beeld, static_cast<quint16>(sample), 2);
    return beeld;
}
