/*
 * Turns a line of the folk-tune notation described in the header into timed notes, then offers
 * small list operations that shape those notes for playback. A Lezer walks the text once, left to
 * right, and keeps the current time in ticks and the accidentals of the bar. It also keeps flags
 * that one symbol sets and the next note or rest consumes: a triplet count, a broken-rhythm
 * halving or lengthening, and a pending tie. The free functions after it each take or return a
 * plain vector of Noot and can be chained in any order. None of them sorts, so notes stay in the
 * order they were added.
 */
#include "Notenschrift.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace Muziek {

namespace {

// Semitones above C of the natural notes C D E F G A B.
constexpr int Stamtoon[7] = {0, 2, 4, 5, 7, 9, 11};

// Index of a natural letter in Stamtoon, case ignored: C gives 0 through B gives 6. Any other
// character gives -1, which LeesNoot reports as not a note.
int Letterplaats(char c)
{
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C': return 0;
    case 'D': return 1;
    case 'E': return 2;
    case 'F': return 3;
    case 'G': return 4;
    case 'A': return 5;
    case 'B': return 6;
    }
    return -1;
}

// The alteration the key signature gives a letter.
int Voortekening(int plaats, int kruizen)
{
    // Letter indices in the order sharps are added (F C G D A E B) and the reverse order for
    // flats. With kruizen 2 the loop sees F (3) and C (0), so those two letters get +1; with
    // kruizen -1 only B (6) gets -1.
    static const int Kruisvolgorde[7] = {3, 0, 4, 1, 5, 2, 6}; // F C G D A E B
    static const int Molvolgorde[7] = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F
    for (int i = 0; i < std::abs(kruizen) && i < 7; ++i)
        if ((kruizen > 0 ? Kruisvolgorde : Molvolgorde)[i] == plaats)
            return kruizen > 0 ? 1 : -1;
    return 0;
}

// State for one reading: it is built, Lees is called once, and the notes come back. plaats only
// moves forward; tijd only moves forward except where a '<' pulls it back.
class Lezer
{
public:
    // tijd starts at begin, so notes are placed from that tick, and the bar check in Lees measures
    // from begin rather than from zero.
    Lezer(std::string_view tekst, long eenheid, int kruizen, long maat, long begin)
        : tekst(tekst), eenheid(eenheid), kruizen(kruizen), maat(maat), begin(begin), tijd(begin)
    {
    }

    std::vector<Noot> Lees()
    {
        // Every branch advances plaats, itself or through LeesNoot and Lengte, so the loop ends.
        // Any character no other branch claims is read as a note, and one that is not a note
        // throws.
        while (plaats < tekst.size()) {
            const char c = tekst[plaats];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++plaats;
            } else if (c == '|' || c == ':') {
                // With maat 480 and begin 0, a bar line at tijd 1440 passes and one at 1200
                // throws. A ':' never checks the length. Both signs clear the accidentals of the
                // bar.
                if (c == '|' && maat > 0 && (tijd - begin) % maat != 0)
                    Fout("a bar of the wrong length before");
                tekens.clear();
                ++plaats;
            } else if (c == '-') {
                binden = true;
                ++plaats;
            } else if (c == '(') {
                ++plaats;
                // Only '(3' is accepted. triool then counts down over the next three lengths that
                // Lengte reads, notes and rests alike.
                if (plaats >= tekst.size() || tekst[plaats] != '3')
                    Fout("only triplets are known");
                ++plaats;
                triool = 3;
            } else if (c == '>' || c == '<') {
                Gebroken(c == '>');
                ++plaats;
            } else if (c == '[') {
                ++plaats;
                LeesSamenklank();
            } else if (c == 'z') {
                ++plaats;
                tijd += Lengte();
                // A rest breaks the link to the previous note: a tie after it starts a new note,
                // and a '>' right after it throws.
                vorige = -1;
            } else {
                const Noot noot = LeesNoot();
                Plaats(noot);
                tijd += noot.duur;
            }
        }
        return noten;
    }

private:
    [[noreturn]] void Fout(const char* wat) const
    {
        throw std::runtime_error(std::string(wat) + " at \"" + std::string(tekst.substr(plaats, 20)) + "\"");
    }

    // Reads an optional whole multiplier and an optional divisor; a bare '/' means /2. The unit is
    // multiplied first, then scaled by 2/3 in a triplet, then by a pending broken rhythm, and only
    // then divided. With eenheid 120, '3/2' gives 360 / 2 = 180 ticks, and '2' in a triplet gives
    // 240 * 2 / 3 = 160.
    long Lengte()
    {
        long teller = 1;
        long noemer = 1;
        if (plaats < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[plaats]))) {
            teller = 0;
            while (plaats < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[plaats])))
                teller = teller * 10 + (tekst[plaats++] - '0');
        }
        if (plaats < tekst.size() && tekst[plaats] == '/') {
            ++plaats;
            noemer = 2;
            if (plaats < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[plaats]))) {
                noemer = 0;
                while (plaats < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[plaats])))
                    noemer = noemer * 10 + (tekst[plaats++] - '0');
            }
        }
        long duur = eenheid * teller;
        if (triool > 0) {
            duur = duur * 2 / 3;
            --triool;
        }
        if (halveren) {
            duur /= 2;
            halveren = false;
        } else if (verlengen) {
            duur = duur * 3 / 2;
            verlengen = false;
        }
        // Lengths must be whole ticks: with eenheid 120, '/7' leaves 120 % 7 = 1 and throws rather
        // than rounding.
        if (duur % noemer != 0)
            Fout("a length that is no whole number of ticks");
        return duur / noemer;
    }

    Noot LeesNoot()
    {
        // Signs add up: '^^' gives +2. '=' counts as explicit with 0, so it overrides both the key
        // signature and an earlier sign in the bar.
        int teken = 0;
        bool expliciet = false;
        while (plaats < tekst.size() && (tekst[plaats] == '^' || tekst[plaats] == '_' || tekst[plaats] == '=')) {
            expliciet = true;
            teken += tekst[plaats] == '^' ? 1 : tekst[plaats] == '_' ? -1 : 0;
            ++plaats;
        }
        if (plaats >= tekst.size())
            Fout("a sign without a note");
        const char letter = tekst[plaats];
        const int p = Letterplaats(letter);
        if (p < 0)
            Fout("not a note");
        ++plaats;
        // Upper case starts at octave 4 and lower case at 5; each apostrophe adds an octave and
        // each comma takes one away. With the formula below, C is 12 * 5 + 0 = 60, c is 72, c' is
        // 84 and C, is 48.
        int octaaf = std::islower(static_cast<unsigned char>(letter)) ? 5 : 4;
        while (plaats < tekst.size() && (tekst[plaats] == '\'' || tekst[plaats] == ',')) {
            octaaf += tekst[plaats] == '\'' ? 1 : -1;
            ++plaats;
        }
        const int stam = 12 * (octaaf + 1) + Stamtoon[p];
        // Accidentals are stored per pitch, octave included, so '^F' raises later F's in that
        // octave until the next bar line, but not f.
        if (expliciet)
            tekens[stam] = teken;
        const auto gevonden = tekens.find(stam);
        // Without a sign in this bar the key signature decides: with kruizen 1, F becomes 65 + 1 =
        // 66.
        const int wijziging = gevonden != tekens.end() ? gevonden->second : Voortekening(p, kruizen);
        Noot noot;
        noot.begin = tijd;
        noot.toon = stam + wijziging;
        noot.duur = Lengte();
        return noot;
    }

    void Plaats(const Noot& noot)
    {
        // A tie merges only when the previous note has the same pitch and ends exactly where this
        // one begins. Otherwise the tie is dropped and the note is added as usual; either way the
        // flag is cleared.
        if (binden) {
            binden = false;
            if (vorige >= 0 && noten[std::size_t(vorige)].toon == noot.toon &&
                noten[std::size_t(vorige)].begin + noten[std::size_t(vorige)].duur == noot.begin) {
                noten[std::size_t(vorige)].duur += noot.duur;
                return;
            }
        }
        vorige = long(noten.size());
        noten.push_back(noot);
    }

    // '>' makes the previous note half as long again and halves the next one; '<' does the
    // reverse. With 120-tick notes, 'A>B' gives A 180 and B 60, and 'A<B' gives A 60 and B 180, so
    // the pair still spans 240.
    void Gebroken(bool eersteLang)
    {
        if (vorige < 0)
            Fout("a broken rhythm after no note");
        Noot& noot = noten[std::size_t(vorige)];
        const long half = noot.duur / 2;
        if (eersteLang) {
            noot.duur += half;
            tijd += half;
            halveren = true;
        } else {
            noot.duur -= half;
            tijd -= half;
            verlengen = true;
        }
    }

    // Each note between the brackets is read with tijd reset to the chord's start, so all of them
    // begin together. They are pushed directly, not through Plaats, so no tie merges inside a
    // chord. Time then moves on by the first note's length; an empty '[]' leaves time where it
    // was.
    void LeesSamenklank()
    {
        const long start = tijd;
        long stap = -1;
        while (plaats < tekst.size() && tekst[plaats] != ']') {
            if (std::isspace(static_cast<unsigned char>(tekst[plaats]))) {
                ++plaats;
                continue;
            }
            tijd = start;
            const Noot noot = LeesNoot();
            if (stap < 0)
                stap = noot.duur;
            noten.push_back(noot);
        }
        if (plaats >= tekst.size())
            Fout("a chord without its ]");
        ++plaats;
        // A following tie or broken rhythm applies to the last note written inside the brackets.
        vorige = long(noten.size()) - 1;
        tijd = start + std::max(stap, 0L);
    }

    std::string_view tekst;
    std::size_t plaats = 0;
    long eenheid;
    int kruizen;
    long maat;
    long begin;
    long tijd;
    std::map<int, int> tekens;
    std::vector<Noot> noten;
    long vorige = -1;
    bool binden = false;
    int triool = 0;
    bool halveren = false;
    bool verlengen = false;
};

// A small fixed hash: the same unevenness every run and on every machine.
int Schommel(unsigned zaad, std::size_t i)
{
    // Mixes seed and index with fixed multipliers and shifts; the final x % 7 - 3 gives a value
    // from -3 to 3.
    std::uint32_t x = zaad * 0x9e3779b9u + std::uint32_t(i) * 0x85ebca6bu;
    x ^= x >> 15;
    x *= 0x2c1b3c6du;
    x ^= x >> 12;
    return int(x % 7) - 3;
}

} // namespace

// Each call reads with fresh state, so accidentals, ties and flags never carry over from one tune
// to the next.
std::vector<Noot> LeesNoten(std::string_view tekst, long eenheid, int kruizen, long maat, long begin)
{
    return Lezer(tekst, eenheid, kruizen, maat, begin).Lees();
}

long Einde(const std::vector<Noot>& noten)
{
    long eind = 0;
    for (const Noot& n : noten)
        eind = std::max(eind, n.begin + n.duur);
    return eind;
}

void Benadruk(std::vector<Noot>& noten, long maat, long tel, int basis, int opEen, int opTel, unsigned zaad,
              long maatBegin)
{
    for (std::size_t i = 0; i < noten.size(); ++i) {
        // Position in the bar is counted from maatBegin. With maat 480, tel 160 and maatBegin 0, a
        // note at 960 gets opEen, one at 1120 gets opTel, and one at 1040 gets neither.
        const long plek = noten[i].begin - maatBegin;
        // The unevenness is keyed on the note's index, so the same notes in the same order always
        // get the same offsets.
        int sterkte = basis + Schommel(zaad, i);
        if (plek % maat == 0)
            sterkte += opEen;
        else if (plek % tel == 0)
            sterkte += opTel;
        noten[i].sterkte = std::clamp(sterkte, 1, 127);
    }
}

void Articuleer(std::vector<Noot>& noten, double deel, long minimum)
{
    for (Noot& n : noten)
        n.duur = std::max(std::min(minimum, n.duur), long(n.duur * deel));
}

std::vector<Noot> Deel(const std::vector<Noot>& noten, long van, long tot)
{
    std::vector<Noot> uit;
    for (const Noot& n : noten)
        if (n.begin >= van && n.begin < tot)
            uit.push_back(n);
    return uit;
}

void Verschuif(std::vector<Noot>& noten, long tikken)
{
    for (Noot& n : noten)
        n.begin += tikken;
}

void Transponeer(std::vector<Noot>& noten, int halveTonen)
{
    for (Noot& n : noten)
        n.toon += halveTonen;
}

void Voeg(std::vector<Noot>& naar, const std::vector<Noot>& van)
{
    naar.insert(naar.end(), van.begin(), van.end());
}

void ZetSterkte(std::vector<Noot>& noten, int delta)
{
    for (Noot& n : noten)
        n.sterkte = std::clamp(n.sterkte + delta, 1, 127);
}

std::vector<Noot> TertsEronder(const std::vector<Noot>& noten, int kruizen)
{
    bool inToonladder[12] = {};
    // Marks the seven pitch classes of the major scale with this signature; the +12 keeps a
    // flattened C from going negative.
    for (int p = 0; p < 7; ++p)
        inToonladder[(Stamtoon[p] + Voortekening(p, kruizen) + 12) % 12] = true;
    std::vector<Noot> uit = noten;
    for (Noot& n : uit) {
        if (!inToonladder[n.toon % 12]) {
            n.toon -= 3;
            continue;
        }
        int stappen = 0;
        int toon = n.toon;
        // A scale note steps down one semitone at a time until it has passed two scale notes. In C
        // major, E (64) passes D (62) and then C (60), a major third; D (62) passes C (60) and
        // then B (59), a minor third.
        while (stappen < 2) {
            --toon;
            if (inToonladder[(toon % 12 + 12) % 12])
                ++stappen;
        }
        n.toon = toon;
    }
    return uit;
}

std::vector<Noot> MetVersiering(const std::vector<Noot>& noten, long tel, int versiering, long lengte)
{
    std::vector<Noot> uit;
    for (const Noot& n : noten) {
        // With tel 240 and lengte 30, a note at 480 lasting 240 becomes a grace note from 480 to
        // 510 followed by the note from 510 to 720, so the beat keeps its total length. The grace
        // note is six velocity steps softer, never below 1.
        if (n.begin % tel == 0 && n.duur >= tel && n.toon < versiering) {
            Noot voorslag = n;
            voorslag.toon = versiering;
            voorslag.duur = lengte;
            voorslag.sterkte = std::max(1, n.sterkte - 6);
            uit.push_back(voorslag);
            Noot rest = n;
            rest.begin += lengte;
            rest.duur -= lengte;
            uit.push_back(rest);
        } else {
            uit.push_back(n);
        }
    }
    return uit;
}

} // namespace Muziek
