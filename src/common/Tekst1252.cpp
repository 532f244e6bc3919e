#include "Tekst1252.h"

#include <QStringEncoder>

#include <array>
#include <utility>

QString Van1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {

// The bytes of `tekst` when Windows-1252 holds every character of it.
std::optional<QByteArray> Precies1252(QStringView tekst)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(tekst);
    if (encoder.hasError() || Van1252(bytes) != tekst)
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray Naar1252(const QString& tekst)
{
    if (auto bytes = Precies1252(tekst))
        return *bytes;
    // Go character by character so that an unmappable one becomes exactly one
    // '?', whatever the converter would make of it on its own.
    QByteArray uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype lengte = (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size()
                                  && tekst.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const auto teken = Precies1252(QStringView(tekst).mid(i, lengte));
        uit += teken && teken->size() == 1 ? *teken : QByteArrayLiteral("?");
        i += lengte;
    }
    return uit;
}

namespace {

constexpr std::array<uchar, 3> Bom = {0xEF, 0xBB, 0xBF};

// The UTF-8 sequence at the start of `bytes`: its length with its code point
// in `teken`, 0 when it is no valid sequence (a stray continuation byte, an
// overlong form, a surrogate, past U+10FFFF), -1 when the bytes end before
// the sequence does while all of it so far is valid.
int LeesUtf8(QByteArrayView bytes, char32_t& teken)
{
    const auto lead = static_cast<uchar>(bytes[0]);
    int lengte = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        lengte = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        lengte = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        lengte = 4;
    else
        return 0;
    // The second byte's range rules out the overlong forms, the surrogates
    // and what lies past U+10FFFF.
    uchar laag = 0x80;
    uchar hoog = 0xBF;
    if (lead == 0xE0)
        laag = 0xA0;
    else if (lead == 0xED)
        hoog = 0x9F;
    else if (lead == 0xF0)
        laag = 0x90;
    else if (lead == 0xF4)
        hoog = 0x8F;
    char32_t waarde = lead & (0xFF >> (lengte + 1));
    for (int i = 1; i < lengte; ++i) {
        if (i >= bytes.size())
            return -1;
        const auto b = static_cast<uchar>(bytes[i]);
        if (b < (i == 1 ? laag : 0x80) || b > (i == 1 ? hoog : 0xBF))
            return 0;
        waarde = (waarde << 6) | (b & 0x3F);
    }
    teken = waarde;
    return lengte;
}

qsizetype AsciiTot(QByteArrayView bytes, qsizetype vanaf)
{
    while (vanaf < bytes.size() && static_cast<uchar>(bytes[vanaf]) < 0x80)
        ++vanaf;
    return vanaf;
}

} // namespace

QString TekstDecoder::AlsUtf8(QByteArrayView bytes)
{
    QString uit;
    uit.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype ascii = AsciiTot(bytes, i);
        uit += QLatin1StringView(bytes.sliced(i, ascii - i));
        i = ascii;
        if (i == bytes.size())
            break;
        char32_t teken = 0;
        const int lengte = LeesUtf8(bytes.sliced(i), teken);
        if (lengte < 0) {
            vast = bytes.sliced(i).toByteArray();
            break;
        }
        if (lengte == 0) {
            uit += decoder1252.decode(bytes.sliced(i, 1));
            ++i;
            continue;
        }
        uit += QStringView(QChar::fromUcs4(teken));
        i += lengte;
    }
    return uit;
}

QString TekstDecoder::Decodeer(QByteArrayView blok)
{
    // What the last block left unfinished goes first. Only a sequence cut by
    // the block's end is held, so the copy is rare.
    QByteArray samen;
    QByteArrayView bytes = blok;
    if (!vast.isEmpty()) {
        samen = std::exchange(vast, QByteArray());
        samen.append(blok);
        bytes = samen;
    }
    if (begin) {
        qsizetype gelijk = 0;
        while (gelijk < bytes.size() && gelijk < qsizetype(Bom.size())
               && static_cast<uchar>(bytes[gelijk]) == Bom[gelijk])
            ++gelijk;
        if (gelijk == qsizetype(Bom.size())) {
            begin = false;
            codering = Codering::Utf8;
            bytes = bytes.sliced(gelijk);
        } else if (gelijk == bytes.size()) {
            // All that came may still be the start of the mark.
            vast = bytes.toByteArray();
            return {};
        } else {
            begin = false;
        }
    }
    QString uit;
    if (codering == Codering::Onbeslist) {
        const qsizetype ascii = AsciiTot(bytes, 0);
        uit = QString::fromLatin1(bytes.first(ascii));
        bytes = bytes.sliced(ascii);
        if (bytes.isEmpty())
            return uit;
        char32_t teken = 0;
        const int lengte = LeesUtf8(bytes, teken);
        if (lengte < 0) {
            vast = bytes.toByteArray();
            return uit;
        }
        codering = lengte > 0 ? Codering::Utf8 : Codering::Windows1252;
    }
    if (codering == Codering::Utf8)
        uit += AlsUtf8(bytes);
    else
        uit += decoder1252.decode(bytes);
    return uit;
}

QString TekstDecoder::Einde()
{
    begin = false;
    // A sequence the file cut off is no valid UTF-8.
    if (codering == Codering::Onbeslist && !vast.isEmpty())
        codering = Codering::Windows1252;
    return decoder1252.decode(std::exchange(vast, QByteArray()));
}
