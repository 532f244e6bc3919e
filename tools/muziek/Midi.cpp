/*
 * Turns a Deuntje into a format 1 Standard MIDI File and works out how long it plays. Each track
 * starts as a list of events at absolute ticks, each with a tie-break key. MaakSpoor sorts that
 * list, encodes it with delta times and wraps it in an MTrk chunk. SchrijfMidi builds the
 * conductor track first and then one track per Spoor, and writes the MThd header before all
 * chunks. LaatsteTik supplies the end tick used both by the conductor track's final event and by
 * Speelduur.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Muziek {

namespace {

using Bytes = std::vector<std::uint8_t>;

// One MIDI event at an absolute tick; at equal ticks volgorde orders setup (-1), then note-offs
// and tempo (0), controllers (1), note-ons (2) and the end marker (3).
struct Gebeurtenis
{
    long tijd;
    // At one moment a note ends before the next one starts, and controllers
    // sit between the two, so a pedal lifted "now" does not catch the new
    // note.
    int volgorde;
    Bytes bytes;
};

// Writes a variable-length quantity, 7 bits per byte, most significant group first, with the high
// bit set on every byte but the last; 200 becomes 0x81 0x48, and a 32-bit value needs at most five
// bytes.
void VoegLengteToe(Bytes& uit, std::uint32_t waarde)
{
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = waarde & 0x7f;
    while (waarde >>= 7)
        buffer[n++] = 0x80 | (waarde & 0x7f);
    while (n > 0)
        uit.push_back(buffer[--n]);
}

// Meta event FF, type, length, text, placed at tick 0 in the setup group.
void VoegTekstToe(std::vector<Gebeurtenis>& lijst, int soort, const std::string& tekst)
{
    Bytes b{0xff, std::uint8_t(soort)};
    VoegLengteToe(b, std::uint32_t(tekst.size()));
    b.insert(b.end(), tekst.begin(), tekst.end());
    lijst.push_back({0, -1, b});
}

// MIDI data bytes only hold 0..127.
std::uint8_t Klem(int waarde)
{
    return std::uint8_t(std::clamp(waarde, 0, 127));
}

// A note that starts again before its previous sounding has ended would have
// that earlier note-off cut it short; end the earlier one where the next one
// begins.
std::vector<Noot> ZonderOverlap(std::vector<Noot> noten)
{
    // Sorting by start and then pitch puts every same-pitch note that starts before this one ends
    // after it, which the forward scan below relies on.
    std::stable_sort(noten.begin(), noten.end(), [](const Noot& a, const Noot& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.toon < b.toon;
    });
    std::vector<Noot> uit;
    for (std::size_t i = 0; i < noten.size(); ++i) {
        Noot noot = noten[i];
        bool dubbel = false;
        // Only the first later note of the same pitch matters: a same-start copy drops this one, a
        // later start shortens it, so 0+480 followed by 240 becomes 0+240; notes of zero or
        // negative length are dropped.
        for (std::size_t j = i + 1; j < noten.size() && noten[j].begin < noot.begin + noot.duur; ++j) {
            if (noten[j].toon != noot.toon)
                continue;
            if (noten[j].begin == noot.begin)
                dubbel = true;
            else
                noot.duur = noten[j].begin - noot.begin;
            break;
        }
        if (!dubbel && noot.duur > 0)
            uit.push_back(noot);
    }
    return uit;
}

Bytes MaakSpoor(std::vector<Gebeurtenis> lijst)
{
    // Stable, so events with equal tick and volgorde keep their insertion order.
    std::stable_sort(lijst.begin(), lijst.end(), [](const Gebeurtenis& a, const Gebeurtenis& b) {
        return a.tijd != b.tijd ? a.tijd < b.tijd : a.volgorde < b.volgorde;
    });
    Bytes data;
    long vorige = 0;
    for (const Gebeurtenis& g : lijst) {
        VoegLengteToe(data, std::uint32_t(g.tijd - vorige));
        vorige = g.tijd;
        data.insert(data.end(), g.bytes.begin(), g.bytes.end());
    }
    // End of track.
    data.insert(data.end(), {0x00, 0xff, 0x2f, 0x00});
    // The chunk length counts the event data only, not the 8-byte header, and is written
    // big-endian.
    const std::uint32_t n = std::uint32_t(data.size());
    Bytes spoor;
    spoor.reserve(8 + data.size());
    for (std::uint8_t b : {std::uint8_t('M'), std::uint8_t('T'), std::uint8_t('r'), std::uint8_t('k'),
                           std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)})
        spoor.push_back(b);
    for (std::uint8_t b : data)
        spoor.push_back(b);
    return spoor;
}

// Returns 0 when no track has notes.
long LaatsteTik(const Deuntje& deuntje)
{
    long eind = 0;
    for (const Spoor& spoor : deuntje.sporen)
        for (const Noot& noot : spoor.noten)
            eind = std::max(eind, noot.begin + noot.duur);
    return eind;
}

} // namespace

bool SchrijfMidi(const std::string& pad, const Deuntje& deuntje)
{
    const long eind = LaatsteTik(deuntje);
    std::vector<Bytes> sporen;

    {
        std::vector<Gebeurtenis> lijst;
        VoegTekstToe(lijst, 0x03, deuntje.titel);
        // The time signature stores the denominator as a power of two, so 8 gives 3.
        int macht = 0;
        while ((1 << macht) < deuntje.maatNoemer)
            ++macht;
        // The metronome clicks once a beat: a dotted quarter in 6/8.
        const int klikken = deuntje.maatNoemer == 8 && deuntje.maatTeller % 3 == 0 ? 36 : 96 / deuntje.maatNoemer;
        // The click count is in MIDI clocks, 24 per quarter: 96/4 gives 24, and 6/8 gives 36; the
        // final 8 means eight 32nds per quarter.
        lijst.push_back({0, -1, {0xff, 0x58, 0x04, std::uint8_t(deuntje.maatTeller), std::uint8_t(macht),
                                 std::uint8_t(klikken), 0x08}});
        for (const Tempowissel& t : deuntje.tempi) {
            // Tempo is stored as microseconds per quarter in three bytes: 120 per minute gives
            // 500000.
            const std::uint32_t micro = std::uint32_t(std::lround(60000000.0 / t.kwartenPerMinuut));
            lijst.push_back({t.tijd, 0, {0xff, 0x51, 0x03, std::uint8_t(micro >> 16), std::uint8_t(micro >> 8),
                                         std::uint8_t(micro)}});
        }
        lijst.push_back({eind, 3, {0xff, 0x01, 0x00}}); // keeps the conductor track as long as the music
        sporen.push_back(MaakSpoor(lijst));
    }

    for (const Spoor& spoor : deuntje.sporen) {
        std::vector<Gebeurtenis> lijst;
        VoegTekstToe(lijst, 0x03, spoor.naam);
        // The channel fills the low nibble of each status byte.
        const std::uint8_t k = std::uint8_t(spoor.kanaal & 0x0f);
        if (spoor.kanaal != Slagwerkkanaal)
            lijst.push_back({0, -1, {std::uint8_t(0xc0 | k), Klem(spoor.programma)}});
        // Controllers 7, 10, 91 and 93 set volume, pan, reverb and chorus before any note.
        lijst.push_back({0, -1, {std::uint8_t(0xb0 | k), 7, Klem(spoor.volume)}});
        lijst.push_back({0, -1, {std::uint8_t(0xb0 | k), 10, Klem(spoor.pan)}});
        lijst.push_back({0, -1, {std::uint8_t(0xb0 | k), 91, Klem(spoor.galm)}});
        lijst.push_back({0, -1, {std::uint8_t(0xb0 | k), 93, 0}});
        for (const Regelaar& r : spoor.regelaars)
            lijst.push_back({r.tijd, 1, {std::uint8_t(0xb0 | k), Klem(r.nummer), Klem(r.waarde)}});
        for (const Noot& noot : ZonderOverlap(spoor.noten)) {
            // Velocity is at least 1, since a note-on with velocity 0 counts as a note-off.
            lijst.push_back({noot.begin, 2, {std::uint8_t(0x90 | k), Klem(noot.toon), Klem(std::max(1, noot.sterkte))}});
            lijst.push_back({noot.begin + noot.duur, 0, {std::uint8_t(0x80 | k), Klem(noot.toon), 0x40}});
        }
        sporen.push_back(MaakSpoor(lijst));
    }

    std::ofstream uit(pad, std::ios::binary);
    if (!uit)
        return false;
    const std::uint16_t aantal = std::uint16_t(sporen.size());
    // Header length 6, format 1, track count, then ticks per quarter.
    const char kop[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, char(aantal >> 8), char(aantal & 0xff),
                          char(Tikken >> 8), char(Tikken & 0xff)};
    uit.write(kop, sizeof kop);
    for (const Bytes& spoor : sporen)
        uit.write(reinterpret_cast<const char*>(spoor.data()), std::streamsize(spoor.size()));
    return bool(uit);
}

// Adds up each stretch at the tempo in force, starting at 120; for example, with the end at 1920
// and a change to 60 at 960, the result is 1 s plus 2 s, which gives 3 s. Changes at or after the
// end are ignored.
double Speelduur(const Deuntje& deuntje)
{
    const long eind = LaatsteTik(deuntje);
    std::vector<Tempowissel> tempi = deuntje.tempi;
    std::stable_sort(tempi.begin(), tempi.end(),
                     [](const Tempowissel& a, const Tempowissel& b) { return a.tijd < b.tijd; });
    double seconden = 0.0;
    long tijd = 0;
    double kpm = 120.0;
    for (const Tempowissel& t : tempi) {
        if (t.tijd >= eind)
            break;
        seconden += double(t.tijd - tijd) / Tikken * 60.0 / kpm;
        tijd = t.tijd;
        kpm = t.kwartenPerMinuut;
    }
    return seconden + double(eind - tijd) / Tikken * 60.0 / kpm;
}

} // namespace Muziek
