/*
 * Finishes sounds and writes them as 16-bit mono PCM WAVE files. Afwerken fades both edges with
 * raised-cosine ramps, scales the peak to a level in dB and zeroes the last 16 samples. SchrijfWav
 * writes the 44-byte little-endian header and then each sample clamped to [-1, 1] and scaled by
 * 32767, so a sound should go through Afwerken first or any overshoot is cut off flat.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace Geluiden {

namespace {

void Schrijf16(std::ofstream& uit, std::uint16_t waarde)
{
    // Low byte first, the little-endian order RIFF uses.
    const char bytes[2] = {char(waarde & 0xff), char(waarde >> 8)};
    uit.write(bytes, 2);
}

void Schrijf32(std::ofstream& uit, std::uint32_t waarde)
{
    const char bytes[4] = {char(waarde & 0xff), char((waarde >> 8) & 0xff), char((waarde >> 16) & 0xff),
                           char(waarde >> 24)};
    uit.write(bytes, 4);
}

// A raised-cosine ramp: it starts and ends with zero slope, so neither end of
// the fade is heard as a tick.
double Helling(double x)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

} // namespace

void Afwerken(Klank& klank, double piekDb, double inkomSeconden, double uitklinkSeconden)
{
    const std::size_t n = klank.size();
    // Truncated to whole samples; zero gives no fade-in, since i < 0 never holds.
    const std::size_t inkom = std::size_t(inkomSeconden * Samplefrequentie);
    const std::size_t uitklink = std::size_t(uitklinkSeconden * Samplefrequentie);
    for (std::size_t i = 0; i < n; ++i) {
        double factor = 1.0;
        if (i < inkom)
            factor *= Helling(double(i) / inkom);
        // The last uitklink samples fade out; at i = n - 1 the ramp reaches zero.
        if (i + uitklink >= n)
            factor *= Helling(double(n - 1 - i) / uitklink);
        klank[i] *= factor;
    }

    double piek = 0.0;
    for (double s : klank)
        piek = std::max(piek, std::abs(s));
    // A silent sound is left as is rather than divided by zero. Example: piekDb -3 gives doel =
    // 10^-0.15, about 0.708.
    if (piek > 0.0) {
        const double doel = std::pow(10.0, piekDb / 20.0);
        for (double& s : klank)
            s *= doel / piek;
    }
    // A few samples of true silence at the end.
    for (std::size_t i = n > 16 ? n - 16 : 0; i < n; ++i)
        klank[i] = 0.0;
}

bool SchrijfWav(const std::string& pad, const Klank& klank)
{
    std::ofstream uit(pad, std::ios::binary);
    if (!uit)
        return false;
    const std::uint32_t dataBytes = std::uint32_t(klank.size() * 2);
    uit.write("RIFF", 4);
    // The RIFF size counts everything after its own eight bytes: 36 header bytes plus the data.
    Schrijf32(uit, 36 + dataBytes);
    uit.write("WAVE", 4);
    uit.write("fmt ", 4);
    Schrijf32(uit, 16);
    Schrijf16(uit, 1); // PCM
    Schrijf16(uit, 1); // mono
    Schrijf32(uit, Samplefrequentie);
    Schrijf32(uit, Samplefrequentie * 2);
    Schrijf16(uit, 2);
    Schrijf16(uit, 16);
    uit.write("data", 4);
    Schrijf32(uit, dataBytes);
    for (double s : klank) {
        // Full scale maps to ±32767, so -32768 is never written.
        const long waarde = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        // Through int16_t to uint16_t, so negative values keep their two's-complement bits.
        Schrijf16(uit, std::uint16_t(std::int16_t(waarde)));
    }
    // Checked once at the end: a failed write anywhere leaves the stream failed.
    return bool(uit);
}

} // namespace Geluiden
