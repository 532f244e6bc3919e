/*
 * Turns chord symbols into bars of chords and those into accompaniment notes, with times in ticks
 * and pitches as MIDI numbers. LeesAkkoorden splits the text at | and whitespace and reads each
 * symbol through LeesAkkoord and Toonklasse. Begeleid lays the bars out as bass and chord notes in
 * a style, TweedeStem uses the same bars to pick a harmony under a melody, and Tokkel staggers
 * notes that start together. Symbols that cannot be read throw std::runtime_error.
 */
#include "Begeleiding.h"

#include "Notenschrift.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace Muziek {

namespace {

int Toonklasse(std::string_view naam, std::size_t& plaats)
{
    // Indexed by the letter minus 'A'.
    static const int Stam[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (plaats >= naam.size() || naam[plaats] < 'A' || naam[plaats] > 'G')
        throw std::runtime_error("not a chord: " + std::string(naam));
    int klasse = Stam[naam[plaats++] - 'A'];
    if (plaats < naam.size() && (naam[plaats] == '#' || naam[plaats] == 'b')) {
        klasse += naam[plaats] == '#' ? 1 : -1;
        ++plaats;
    }
    // Wraps flats below C: Cb gives 0 - 1 = -1, which becomes 11.
    return (klasse + 12) % 12;
}

Akkoord LeesAkkoord(std::string_view naam)
{
    std::size_t plaats = 0;
    Akkoord a;
    a.grondtoon = Toonklasse(naam, plaats);
    const std::size_t streep = naam.find('/');
    // The text between the root and the slash or the end: "Am7/G" gives "m7".
    const std::string_view soort = naam.substr(plaats, streep == std::string_view::npos ? naam.npos : streep - plaats);
    if (soort == "")
        a.intervallen = {0, 4, 7};
    else if (soort == "m")
        a.intervallen = {0, 3, 7};
    else if (soort == "7")
        a.intervallen = {0, 4, 7, 10};
    else if (soort == "m7")
        a.intervallen = {0, 3, 7, 10};
    else if (soort == "dim")
        a.intervallen = {0, 3, 6};
    else
        throw std::runtime_error("unknown chord: " + std::string(naam));
    a.bastoon = a.grondtoon;
    if (streep != std::string_view::npos) {
        std::size_t p = streep + 1;
        a.bastoon = Toonklasse(naam, p);
    }
    return a;
}

// The lowest pitch of this class at or above onder.
int Vanaf(int klasse, int onder)
{
    // The double modulo gives a class in 0..11 even for a negative onder. Example: class 7 from 40
    // steps up to 43.
    int toon = onder;
    while ((toon % 12 + 12) % 12 != klasse)
        ++toon;
    return toon;
}

std::vector<int> Ligging(const Akkoord& a, int laagste)
{
    std::vector<int> tonen;
    // Every chord tone goes to its lowest pitch at or above laagste, so the voicing fits in one
    // octave. Example: G from 55 gives 55, 59, 62.
    for (int i : a.intervallen)
        tonen.push_back(Vanaf((a.grondtoon + i) % 12, laagste));
    std::sort(tonen.begin(), tonen.end());
    return tonen;
}

} // namespace

std::vector<Maat> LeesAkkoorden(std::string_view tekst)
{
    // Starts with one bar and opens another at each |. Empty bars between two bars stay, but a
    // trailing one is dropped, so "Em|" and "" give one bar and none.
    std::vector<Maat> maten(1);
    std::size_t i = 0;
    while (i < tekst.size()) {
        const char c = tekst[i];
        if (c == '|') {
            maten.emplace_back();
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            std::size_t j = i;
            while (j < tekst.size() && tekst[j] != '|' && !std::isspace(static_cast<unsigned char>(tekst[j])))
                ++j;
            maten.back().push_back(LeesAkkoord(tekst.substr(i, j - i)));
            i = j;
        }
    }
    if (maten.back().empty())
        maten.pop_back();
    return maten;
}

Begeleiding Begeleid(const std::vector<Maat>& maten, long maatlengte, Stijl stijl, long begin, int laagsteAkkoordtoon)
{
    Begeleiding uit;
    // Jig counts in dotted quarters, all others in quarters.
    const long tel = stijl == Stijl::Jig ? 3 * Achtste : Kwart;
    // A bass that walks between root and fifth while a chord lasts, as a
    // player on a bass or the bass buttons of an accordion does.
    bool kwint = false;
    // The bass alternation carries on while the same chord repeats, even across bars and past
    // empty bars, and restarts on the root at a new chord.
    const Akkoord* vorig = nullptr;
    for (std::size_t m = 0; m < maten.size(); ++m) {
        const Maat& maat = maten[m];
        if (maat.empty())
            continue;
        // Integer division: ticks left over at the end of a bar stay silent.
        const long stuk = maatlengte / long(maat.size());
        for (std::size_t k = 0; k < maat.size(); ++k) {
            const Akkoord& a = maat[k];
            const long start = begin + long(m) * maatlengte + long(k) * stuk;
            if (vorig == nullptr || vorig->grondtoon != a.grondtoon || vorig->bastoon != a.bastoon ||
                vorig->intervallen != a.intervallen)
                kwint = false;
            vorig = &a;
            const std::vector<int> ligging = Ligging(a, laagsteAkkoordtoon);
            // Bass between 40 and 51, the lowest pitch of the bass class.
            const int grond = Vanaf(a.bastoon, 40);
            auto basnoot = [&](long t, long duur) {
                int toon = grond;
                // The fifth is used only without a slash bass, and folded down an octave above 52:
                // B at 47 gives 54, played as 42.
                if (kwint && a.bastoon == a.grondtoon) {
                    toon = grond + 7;
                    if (toon > 52)
                        toon -= 12;
                }
                // Toggles on every bass note, even when a slash bass keeps it on the root.
                kwint = !kwint;
                uit.bas.push_back({t, duur, toon, 80});
            };
            auto akkoord = [&](long t, long duur) {
                for (int toon : ligging)
                    uit.akkoorden.push_back({t, duur, toon, 80});
            };

            // Held style gives one bass and one chord per chord span and leaves the alternation
            // alone.
            if (stijl == Stijl::Aanhouden) {
                uit.bas.push_back({start, stuk, grond, 80});
                akkoord(start, stuk);
                continue;
            }
            // The last step can run past the chord's span when it is not a whole number of counts.
            for (long t = start; t < start + stuk; t += tel) {
                const long inMaat = t - begin - long(m) * maatlengte;
                // Counted from the start of the bar, not the chord: in Reel a chord that starts on
                // the second beat begins with a chord, not a bass note.
                const long telNummer = inMaat / tel;
                switch (stijl) {
                case Stijl::Reel:
                    if (telNummer % 2 == 0)
                        basnoot(t, tel);
                    else
                        akkoord(t, tel);
                    break;
                case Stijl::Jig:
                    // Bass for two eighths, then the chord on the third eighth of each dotted
                    // beat.
                    basnoot(t, 2 * Achtste);
                    akkoord(t + 2 * Achtste, Achtste);
                    break;
                case Stijl::Wals:
                    if (telNummer == 0)
                        basnoot(t, tel);
                    else
                        akkoord(t, tel);
                    break;
                case Stijl::Aanhouden:
                    break;
                }
            }
        }
    }
    return uit;
}

std::vector<Noot> TweedeStem(const std::vector<Noot>& melodie, const std::vector<Maat>& maten, long maatlengte,
                             int kruizen, long begin)
{
    // The fallback for every note, in the same order as melodie.
    const std::vector<Noot> terts = TertsEronder(melodie, kruizen);
    std::vector<Noot> uit;
    for (std::size_t i = 0; i < melodie.size(); ++i) {
        const Noot& n = melodie[i];
        const long plek = n.begin - begin;
        const long m = plek / maatlengte;
        // Notes before begin, past the last bar or in an empty bar keep the third below.
        if (plek < 0 || m >= long(maten.size()) || maten[std::size_t(m)].empty()) {
            uit.push_back(terts[i]);
            continue;
        }
        const Maat& maat = maten[std::size_t(m)];
        // Picks the chord by the note's place in the bar: two chords in a bar of 768, note at 400
        // gives 400 * 2 / 768 = 1.
        const Akkoord& a = maat[std::size_t((plek % maatlengte) * long(maat.size()) / maatlengte)];
        auto inAkkoord = [&](int toon) {
            for (int interval : a.intervallen)
                if ((a.grondtoon + interval) % 12 == (toon % 12 + 12) % 12)
                    return true;
            return false;
        };
        Noot stem = terts[i];
        if (inAkkoord(n.toon)) {
            // A minor third first, then a major third, minor sixth, major sixth and fourth below;
            // the first chord tone wins. Over C, E (64) gets C (60), and C (60) gets E (52). If
            // none fits, the third below stays.
            for (int afstand : {3, 4, 8, 9, 5})
                if (inAkkoord(n.toon - afstand)) {
                    stem.toon = n.toon - afstand;
                    break;
                }
        }
        uit.push_back(stem);
    }
    return uit;
}

void Tokkel(std::vector<Noot>& noten, long spreiding)
{
    // Groups only notes with exactly the same start.
    std::map<long, std::vector<Noot*>> opTijd;
    for (Noot& n : noten)
        opTijd[n.begin].push_back(&n);
    for (auto& [tijd, groep] : opTijd) {
        std::sort(groep.begin(), groep.end(), [](const Noot* a, const Noot* b) { return a->toon < b->toon; });
        for (std::size_t i = 0; i < groep.size(); ++i) {
            // The i-th note from the bottom starts i steps later and ends as before, but lasts at
            // least spreiding. Example: 12 ticks, three notes of 100 last 100, 88 and 76.
            groep[i]->begin += long(i) * spreiding;
            groep[i]->duur = std::max(spreiding, groep[i]->duur - long(i) * spreiding);
        }
    }
}

} // namespace Muziek
