#include "Deuntjes.h"

#include "Begeleiding.h"
#include "Notenschrift.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Muziek {

namespace {

// General MIDI instruments, counted from zero.
namespace Instrument {
constexpr int Vleugel = 0;
constexpr int Celesta = 8;
constexpr int Klokkenspel = 9;
constexpr int Speeldoos = 10;
constexpr int Marimba = 12;
constexpr int Accordeon = 21;
constexpr int NylonGitaar = 24;
constexpr int StaalGitaar = 25;
constexpr int Viool = 40;
constexpr int Cello = 42;
constexpr int Pizzicato = 45;
constexpr int Strijkers = 48;
constexpr int Tuba = 58;
constexpr int Klarinet = 71;
constexpr int Fluit = 73;
constexpr int Tinwhistle = 78;
constexpr int Doedelzak = 109;
constexpr int Fiddle = 110;
} // namespace Instrument

// General MIDI drum sounds.
constexpr int Maraca = 70;

Spoor MaakSpoor(const std::string& naam, int kanaal, int programma, std::vector<Noot> noten, int volume = 100,
                int pan = 64, int galm = 40)
{
    Spoor spoor;
    spoor.naam = naam;
    spoor.kanaal = kanaal;
    spoor.programma = programma;
    spoor.noten = std::move(noten);
    spoor.volume = volume;
    spoor.pan = pan;
    spoor.galm = galm;
    return spoor;
}

std::string Herhaal(const std::string& tekst, int keer)
{
    std::string uit;
    for (int i = 0; i < keer; ++i)
        uit += tekst;
    return uit;
}

// Slows down evenly over [van, tot) from one tempo to another, as players
// do on the last bars.
void Vertraag(Deuntje& deuntje, long van, long tot, double vanTempo, double naarTempo, int stappen)
{
    for (int i = 0; i < stappen; ++i) {
        const double deel = double(i + 1) / stappen;
        deuntje.tempi.push_back({van + (tot - van) * i / stappen, vanTempo + (naarTempo - vanTempo) * deel});
    }
}

// The last chord of a tune, held, so the music comes to rest instead of
// stopping short.
Begeleiding Slotakkoord(const std::string& akkoord, long begin, long duur)
{
    Begeleiding slot = Begeleid(LeesAkkoorden(akkoord), duur, Stijl::Aanhouden, begin);
    ZetSterkte(slot.bas, -15);
    ZetSterkte(slot.akkoorden, -20);
    return slot;
}

// A small generator of our own, for the rain drops: the standard
// distributions differ between standard libraries.
class Toeval
{
public:
    explicit Toeval(std::uint64_t zaad) : toestand(zaad) {}
    std::uint64_t Volgende()
    {
        toestand ^= toestand << 13;
        toestand ^= toestand >> 7;
        toestand ^= toestand << 17;
        return toestand;
    }
    int Onder(int n) { return int(Volgende() % std::uint64_t(n)); }

private:
    std::uint64_t toestand;
};

// ---------------------------------------------------------------------------
// Cooley's Reel: Irish, traditional; it carries the name of the fiddler Joe
// Cooley, who made it known in the 1950s, and is played at every session.

Deuntje Cooleys()
{
    Deuntje d;
    d.bestandsnaam = "cooleys.mid";
    d.titel = "Cooley's Reel";
    const long maat = 8 * Achtste;
    const double tempo = 176;
    d.tempi = {{0, tempo}};

    // E dorian: the signature of D major.
    const std::string a = "EBBA B2 EB|B2 AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2 EB|B2 AB defg|afec dBAF|DEFD E2";
    const std::string b = "eB B2 efge|eB B2 gedB|A2 FA DAFA|A2 FA defg|eB B2 eBgB|eB B2 defg|afec dBAF|DEFD E2";
    const std::string wijs = "z6 D2|" + a + " D2|" + a + " gf|" + b + " gf|" + b + " B,2|E6 z2|";
    std::vector<Noot> melodie = LeesNoten(wijs, Achtste, 2, maat);
    Benadruk(melodie, maat, 2 * Kwart, 72, 10, 6, 11);
    Articuleer(melodie, 0.92);

    // The flute joins for the last time through the second part.
    std::vector<Noot> fluit = Deel(melodie, 25 * maat - 2 * Achtste, 34 * maat);
    ZetSterkte(fluit, -14);

    const std::string akkA = "Em|Em|D|D|Em|Em D|D|D Em|";
    const std::string akkB = "Em|Em|D|D|Em|Em D|D|D Em|";
    Begeleiding gitaar = Begeleid(LeesAkkoorden("Em|" + akkA + akkA + akkB + akkB), maat, Stijl::Reel);
    Benadruk(gitaar.bas, maat, 2 * Kwart, 62, 6, 0, 12);
    Benadruk(gitaar.akkoorden, maat, Kwart, 50, 0, 2, 13);
    Articuleer(gitaar.bas, 0.8);
    Articuleer(gitaar.akkoorden, 0.6);
    const Begeleiding slot = Slotakkoord("Em", 33 * maat, maat);
    Voeg(gitaar.bas, slot.bas);
    Voeg(gitaar.akkoorden, slot.akkoorden);
    Tokkel(gitaar.akkoorden, 12);
    std::vector<Noot> snaren = gitaar.bas;
    Voeg(snaren, gitaar.akkoorden);

    Vertraag(d, 32 * maat, 34 * maat, tempo, 140, 8);
    d.sporen.push_back(MaakSpoor("Fiddle", 0, Instrument::Fiddle, melodie, 100, 56, 45));
    d.sporen.push_back(MaakSpoor("Fluit", 1, Instrument::Fluit, fluit, 90, 80, 50));
    d.sporen.push_back(MaakSpoor("Gitaar", 2, Instrument::NylonGitaar, snaren, 95, 40, 35));
    return d;
}

// ---------------------------------------------------------------------------
// The Irish Washerwoman: a jig, traditional, in print since the eighteenth
// century.

Deuntje Wasvrouw()
{
    Deuntje d;
    d.bestandsnaam = "wilucome.mid";
    d.titel = "The Irish Washerwoman";
    const long maat = 6 * Achtste;
    const long tel = 3 * Achtste;
    const double tempo = 104 * 1.5; // 104 dotted quarters a minute, counted in quarters
    d.tempi = {{0, tempo}};
    d.maatTeller = 6;
    d.maatNoemer = 8;

    const std::string a = "BGG DGG|BGB dcB|cAA EAA|cBc edc|BGG DGG|BGB dcB|cBc Adc|BGG G";
    const std::string b = "bgg dgg|bgg bag|aff dff|aff agf|egg dgg|cgg Bgg|cBc Adc|BGG G";
    const std::string ronde = a + " dc|" + a + " ga|" + b + " ga|" + b;
    const std::string wijs = "z4 dc|" + ronde + " dc|" + ronde + "3|";
    std::vector<Noot> melodie = LeesNoten(wijs, Achtste, 1, maat);
    Benadruk(melodie, maat, tel, 70, 10, 6, 21);
    Articuleer(melodie, 0.9);

    // A tin whistle sounds an octave above the written tune. The second time
    // round a flute takes the tune and the whistle plays along, softer.
    const long keer = 33 * maat - 2 * Achtste;
    std::vector<Noot> fluitje = Deel(melodie, 0, keer);
    std::vector<Noot> meefluitje = Deel(melodie, keer, 66 * maat);
    ZetSterkte(meefluitje, -18);
    Voeg(fluitje, meefluitje);
    Transponeer(fluitje, 12);
    ZetSterkte(fluitje, -4);
    const std::vector<Noot> fluit = Deel(melodie, keer, 66 * maat);

    const std::string akkA = "G|G|Am|D|G|G|C D|G|";
    const std::string akkB = "G|G|D|D|C G|C G|C D|G|";
    const std::string akkRonde = akkA + akkA + akkB + akkB;
    Begeleiding gitaar = Begeleid(LeesAkkoorden("G|" + akkRonde + akkRonde), maat, Stijl::Jig);
    gitaar.bas = Deel(gitaar.bas, 0, 64 * maat);
    gitaar.akkoorden = Deel(gitaar.akkoorden, 0, 64 * maat);
    Benadruk(gitaar.bas, maat, tel, 60, 6, 0, 22);
    Benadruk(gitaar.akkoorden, maat, tel, 48, 0, 0, 23);
    Articuleer(gitaar.bas, 0.85);
    Articuleer(gitaar.akkoorden, 0.7);
    const Begeleiding slot = Slotakkoord("G", 64 * maat, maat);
    Voeg(gitaar.bas, slot.bas);
    Voeg(gitaar.akkoorden, slot.akkoorden);
    Tokkel(gitaar.akkoorden, 10);
    std::vector<Noot> snaren = gitaar.bas;
    Voeg(snaren, gitaar.akkoorden);

    Vertraag(d, 63 * maat, 65 * maat, tempo, tempo * 0.8, 8);
    d.sporen.push_back(MaakSpoor("Tin whistle", 0, Instrument::Tinwhistle, fluitje, 76, 70, 50));
    d.sporen.push_back(MaakSpoor("Fluit", 1, Instrument::Fluit, fluit, 100, 58, 50));
    d.sporen.push_back(MaakSpoor("Gitaar", 2, Instrument::StaalGitaar, snaren, 92, 45, 35));
    return d;
}

// ---------------------------------------------------------------------------
// The Minstrel Boy: the old Irish air "The Moreen", which Thomas Moore gave
// his words early in the nineteenth century; pipers play it as a slow march.
// In A, on the chanter's own scale (its G is natural), over the drones.

Deuntje Doedelzak()
{
    Deuntje d;
    d.bestandsnaam = "pipeswed.mid";
    d.titel = "The Minstrel Boy (pipes)";
    const long maat = 8 * Achtste;
    const double tempo = 100;
    d.tempi = {{0, tempo}};

    // Two strains alike but for their ending, a higher third one, and the
    // second again to close. The verse stops short of its last bar: the
    // first time round that bar carries the pick-up back to the start.
    const std::string helft = "A3B c2BA|c2d2 e2fe|";
    const std::string vers = helft + "c2A2 B2AF|E6 E2|" + helft + "c2A2 B2AG|A6 e2|" +
                             "e3f e2ce|f2a2 a2gf|e2c2 B2AF|E6 E2|" + helft + "c2A2 B2AG|";
    const std::string wijs = "z6 E2|" + vers + "A6 E2|" + vers + "A8|";
    std::vector<Noot> melodie = LeesNoten(wijs, Achtste, 2, maat);
    // The pipes know no loud and soft: every note the same strength.
    Benadruk(melodie, maat, Kwart, 82, 0, 0, 31);
    melodie = MetVersiering(melodie, Kwart, 79, 36); // a high G grace note
    Articuleer(melodie, 0.97);

    const long eind = 33 * maat;
    // Two tenor drones and a bass drone an octave below them, on A; they
    // sound a few beats on their own before the chanter comes in, as when a
    // piper strikes up.
    std::vector<Noot> bromtonen = {{0, eind, 45, 52}, {0, eind, 57, 46}};

    // The second time round a quiet bed of strings lies under the pipes. The
    // chords keep to the chanter's scale: G, not E major, leads home to A.
    const std::string akkHelft = "A|A|";
    const std::string akkoorden = akkHelft + "A Bm|Em|" + akkHelft + "A G|A|" + "A|D|A Bm|Em|" + akkHelft + "A G|A|";
    Begeleiding strijkers = Begeleid(LeesAkkoorden(akkoorden), maat, Stijl::Aanhouden, 17 * maat, 57);
    std::vector<Noot> bed = strijkers.akkoorden;
    ZetSterkte(bed, -30);
    Articuleer(bed, 0.98);

    Vertraag(d, 31 * maat, 33 * maat, tempo, 68, 8);
    d.sporen.push_back(MaakSpoor("Doedelzak", 0, Instrument::Doedelzak, melodie, 92, 64, 55));
    d.sporen.push_back(MaakSpoor("Bromtonen", 1, Instrument::Doedelzak, bromtonen, 70, 64, 55));
    d.sporen.push_back(MaakSpoor("Strijkers", 2, Instrument::Strijkers, bed, 80, 64, 60));
    return d;
}

// ---------------------------------------------------------------------------
// Drowsy Maggie: an Irish reel, traditional, of the nineteenth century.

Deuntje DrowsyMaggie()
{
    Deuntje d;
    d.bestandsnaam = "highreel.mid";
    d.titel = "Drowsy Maggie";
    const long maat = 8 * Achtste;
    const double tempo = 172;
    d.tempi = {{0, tempo}};

    const std::string a = "E2BE dEBE|E2BE AFDF|E2BE dEBE|BABc dAFD|";
    const std::string b = "d2fd c2ec|defg afge|d2fd c2ec|BABc dAFA|";
    const std::string ronde = a + a + b + b;
    const std::string wijs = "z8|" + Herhaal(ronde, 3) + "E6 z2|";
    std::vector<Noot> melodie = LeesNoten(wijs, Achtste, 2, maat);
    Benadruk(melodie, maat, 2 * Kwart, 72, 10, 6, 41);
    Articuleer(melodie, 0.9);

    // Flute the first time round, fiddle the second, both the third.
    std::vector<Noot> fluit = Deel(melodie, 0, 17 * maat);
    Voeg(fluit, Deel(melodie, 33 * maat, 50 * maat));
    std::vector<Noot> fiddle = Deel(melodie, 17 * maat, 33 * maat);
    std::vector<Noot> meespelen = Deel(melodie, 33 * maat, 50 * maat);
    ZetSterkte(meespelen, -12);
    Voeg(fiddle, meespelen);

    const std::string akkA = "Em|Em D|Em|G D|";
    const std::string akkB = "D A|D A7|D A|G D|";
    const std::string akkRonde = akkA + akkA + akkB + akkB;
    Begeleiding piano = Begeleid(LeesAkkoorden("Em|" + Herhaal(akkRonde, 3)), maat, Stijl::Reel);
    Benadruk(piano.bas, maat, 2 * Kwart, 60, 6, 0, 42);
    Benadruk(piano.akkoorden, maat, Kwart, 48, 0, 2, 43);
    Articuleer(piano.bas, 0.85);
    Articuleer(piano.akkoorden, 0.55);
    const Begeleiding slot = Slotakkoord("Em", 49 * maat, maat);
    Voeg(piano.bas, slot.bas);
    Voeg(piano.akkoorden, slot.akkoorden);
    std::vector<Noot> toetsen = piano.bas;
    Voeg(toetsen, piano.akkoorden);

    Vertraag(d, 48 * maat, 50 * maat, tempo, 140, 8);
    d.sporen.push_back(MaakSpoor("Fluit", 0, Instrument::Fluit, fluit, 100, 72, 50));
    d.sporen.push_back(MaakSpoor("Fiddle", 1, Instrument::Fiddle, fiddle, 100, 54, 45));
    d.sporen.push_back(MaakSpoor("Piano", 2, Instrument::Vleugel, toetsen, 92, 64, 40));
    return d;
}

// ---------------------------------------------------------------------------
// The Minuet in G from the notebook of Anna Magdalena Bach (1725), by
// Christian Petzold, for a small orchestra: plucked strings the first time,
// bowed ones and a flute after.

Deuntje Menuet()
{
    Deuntje d;
    d.bestandsnaam = "ballet.mid";
    d.titel = "Menuet in G";
    const long maat = 3 * Kwart;
    const double tempo = 126;
    d.tempi = {{0, tempo}};
    d.maatTeller = 3;
    d.maatNoemer = 4;

    const std::string a = "d2 GABc|d2 G2 G2|e2 cdef|g2 G2 G2|c2 dcBA|B2 cBAG|F2 GABG|A6|"
                          "d2 GABc|d2 G2 G2|e2 cdef|g2 G2 G2|c2 dcBA|B2 cBAG|A2 BAGF|G6|";
    const std::string b = "b2 gabg|a2 defd|g2 efgd|^c2 B^cA2|AB^cdef|g2 f2 e2|f2 A2 ^c2|d6|"
                          "d2 GFG2|e2 GFG2|d2 c2 B2|AGFGA2|DEFGAB|c2 B2 A2|Bd G2 F2|G6|";
    std::vector<Noot> melodie = LeesNoten(a + b + a, Achtste, 1, maat);
    Benadruk(melodie, maat, Kwart, 72, 8, 0, 51);
    Articuleer(melodie, 0.9);

    // The flute joins the violins in the second half, and rises an octave
    // above them for the return.
    std::vector<Noot> fluit = Deel(melodie, 16 * maat, 32 * maat);
    std::vector<Noot> hoog = Deel(melodie, 32 * maat, 48 * maat);
    Transponeer(hoog, 12);
    Voeg(fluit, hoog);
    ZetSterkte(fluit, -16);

    const std::string akkA = "G|G|C|G|Am|G|D|D|G|G|C|G|Am|G|D7|G|";
    const std::string akkB = "G|D|Em|A7|D|A7|D D A7|D|G|C|G|D|G|Am|G G D7|G|";
    Begeleiding begeleiding = Begeleid(LeesAkkoorden(akkA + akkB + akkA), maat, Stijl::Wals);
    Benadruk(begeleiding.bas, maat, Kwart, 62, 6, 0, 52);
    Benadruk(begeleiding.akkoorden, maat, Kwart, 46, 0, 0, 53);

    std::vector<Noot> pizzicato = Deel(begeleiding.bas, 0, 16 * maat);
    Voeg(pizzicato, Deel(begeleiding.akkoorden, 0, 16 * maat));
    std::vector<Noot> cello = Deel(begeleiding.bas, 16 * maat, 48 * maat);
    Articuleer(cello, 1.9); // the bass holds on through the bar
    std::vector<Noot> strijkers = Deel(begeleiding.akkoorden, 16 * maat, 48 * maat);
    Articuleer(strijkers, 0.7);
    ZetSterkte(strijkers, -4);

    Vertraag(d, 46 * maat, 48 * maat, tempo, 96, 8);
    d.sporen.push_back(MaakSpoor("Viool", 0, Instrument::Viool, melodie, 100, 50, 55));
    d.sporen.push_back(MaakSpoor("Fluit", 1, Instrument::Fluit, fluit, 90, 78, 55));
    d.sporen.push_back(MaakSpoor("Pizzicato", 2, Instrument::Pizzicato, pizzicato, 100, 70, 50));
    d.sporen.push_back(MaakSpoor("Strijkers", 3, Instrument::Strijkers, strijkers, 90, 72, 55));
    d.sporen.push_back(MaakSpoor("Cello", 4, Instrument::Cello, cello, 95, 84, 55));
    return d;
}

// ---------------------------------------------------------------------------
// Für Elise, Beethoven, 1810: the main theme and its middle strain, each
// with its repeat, as the piece opens.

// The pedal a pianist holds through the broken chords: the left hand rings
// to the end of its bar, and so does the right where its notes belong to one
// chord; where they rub (E against D sharp) they stay clean.
void Pedaal(std::vector<Noot>& rechts, std::vector<Noot>& links, long maat)
{
    for (Noot& n : links)
        n.duur = (n.begin / maat + 1) * maat - n.begin;
    const long maten = Einde(rechts) / maat + 1;
    for (long m = 0; m < maten; ++m) {
        bool linksSpeelt = false;
        for (const Noot& n : links)
            linksSpeelt = linksSpeelt || n.begin / maat == m;
        if (!linksSpeelt)
            continue;
        bool wrijft = false;
        for (const Noot& p : rechts)
            for (const Noot& q : rechts)
                if (p.begin / maat == m && q.begin / maat == m) {
                    const int afstand = (p.toon - q.toon + 120) % 12;
                    wrijft = wrijft || afstand == 1 || afstand == 2 || afstand == 10 || afstand == 11;
                }
        if (wrijft)
            continue;
        for (Noot& n : rechts)
            if (n.begin / maat == m)
                n.duur = (m + 1) * maat - n.begin;
    }
}

Deuntje FurElise()
{
    Deuntje d;
    d.bestandsnaam = "furelise2.mid";
    d.titel = "Für Elise";
    const long maat = 6 * Zestiende;
    const double tempo = 70;
    d.tempi = {{0, tempo}};
    d.maatTeller = 3;
    d.maatNoemer = 8;

    const std::string thema = "e^de B=dc|A2 zCEA|B2 zE^GB|c2 zEe^d|e^de B=dc|A2 zCEA|B2 zEcB|";
    const std::string midden = "e3Gfe|d3Fed|c3Edc|B2 zEez|ze e'z z^d|e z z^d e^d|" + thema;
    const std::string rechts =
        "z4 e^d|" + thema + "A2 z2 e^d|" + thema + "A2 zBcd|" + midden + "A2 zBcd|" + midden + "A6|";

    const std::string themaLinks = "z6|A,,E,A, z3|E,,E,^G, z3|A,,E,A, z3|z6|A,,E,A, z3|E,,E,^G, z3|";
    const std::string middenLinks = "C,G,C z3|G,,G,B, z3|A,,E,A, z3|E,,E,E z3|z6|z6|" + themaLinks;
    const std::string links = "z6|" + themaLinks + "A,,E,A, z3|" + themaLinks + "A,,E,A, z3|" + middenLinks +
                              "A,,E,A, z3|" + middenLinks + "A,,E,A, z3|";

    std::vector<Noot> rh = LeesNoten(rechts, Zestiende, 0, maat);
    std::vector<Noot> lh = LeesNoten(links, Zestiende, 0, maat);
    Benadruk(rh, maat, maat, 72, 8, 0, 61);
    Benadruk(lh, maat, maat, 56, 6, 0, 62);
    Pedaal(rh, lh, maat);
    // The last A and its chord ring on for two bars.
    const long slot = (Einde(rh) - 1) / maat * maat;
    for (Noot& n : rh)
        if (n.begin >= slot)
            n.duur = 2 * maat;
    for (Noot& n : lh)
        if (n.begin >= slot)
            n.duur = 2 * maat - (n.begin - slot);

    Vertraag(d, slot - 2 * maat, slot, tempo, 54, 6);
    d.sporen.push_back(MaakSpoor("Rechterhand", 0, Instrument::Vleugel, rh, 100, 68, 45));
    d.sporen.push_back(MaakSpoor("Linkerhand", 1, Instrument::Vleugel, lh, 100, 60, 45));
    return d;
}

// ---------------------------------------------------------------------------
// Ach du lieber Augustin: a Viennese folk song from about 1800, danced as a
// waltz. The accordion plays the tune over a tuba's "oom" and its own
// "pah-pah"; a clarinet sings along a third below the second time.

Deuntje Augustin()
{
    Deuntje d;
    d.bestandsnaam = "duits.mid";
    d.titel = "Ach du lieber Augustin";
    const long maat = 12 * Zestiende;
    const double tempo = 152;
    d.tempi = {{0, tempo}};
    d.maatTeller = 3;
    d.maatNoemer = 4;

    const std::string vers = "d3e d4 c4|B4 G4 G4|A4 D4 D4|B4 G4 G4|d3e d4 c4|B4 G4 G4|A4 D4 D4|G12|"
                             "A4 D4 D4|B4 G4 G4|A4 D4 D4|B4 G4 G4|d3e d4 c4|B4 G4 G4|A4 D4 D4|G12|";
    std::vector<Noot> melodie = LeesNoten("z12|z12|" + Herhaal(vers, 3), Zestiende, 1, maat);
    Benadruk(melodie, maat, Kwart, 70, 10, 0, 71);
    Articuleer(melodie, 0.88);


    std::vector<Noot> klokjes = Deel(melodie, 34 * maat, 50 * maat);
    Transponeer(klokjes, 12);
    ZetSterkte(klokjes, -14);

    // "Ach du lie-ber": the C on the third beat is the seventh of D7.
    const std::string akkVers = "G G D7|G|D7|G|G G D7|G|D7|G|D7|G|D7|G|G G D7|G|D7|G|";
    const std::vector<Maat> akkoorden = LeesAkkoorden("G|D7|" + Herhaal(akkVers, 3));
    std::vector<Noot> klarinet = TweedeStem(Deel(melodie, 18 * maat, 50 * maat), akkoorden, maat, 1);
    ZetSterkte(klarinet, -18);
    Begeleiding hoempa = Begeleid(akkoorden, maat, Stijl::Wals);
    hoempa.bas = Deel(hoempa.bas, 0, 49 * maat);
    hoempa.akkoorden = Deel(hoempa.akkoorden, 0, 49 * maat);
    Benadruk(hoempa.bas, maat, Kwart, 66, 0, 0, 72);
    Benadruk(hoempa.akkoorden, maat, Kwart, 50, 0, 0, 73);
    Articuleer(hoempa.bas, 0.6);
    Articuleer(hoempa.akkoorden, 0.45);
    const Begeleiding slot = Slotakkoord("G", 49 * maat, maat);
    Voeg(hoempa.bas, slot.bas);
    Voeg(hoempa.akkoorden, slot.akkoorden);

    Vertraag(d, 47 * maat, 49 * maat, tempo, 118, 6);
    d.sporen.push_back(MaakSpoor("Accordeon", 0, Instrument::Accordeon, melodie, 96, 64, 40));
    d.sporen.push_back(MaakSpoor("Klarinet", 1, Instrument::Klarinet, klarinet, 80, 84, 45));
    d.sporen.push_back(MaakSpoor("Klokkenspel", 2, Instrument::Klokkenspel, klokjes, 80, 44, 50));
    d.sporen.push_back(MaakSpoor("Tuba", 3, Instrument::Tuba, hoempa.bas, 92, 60, 35));
    d.sporen.push_back(MaakSpoor("Accordeonbassen", 4, Instrument::Accordeon, hoempa.akkoorden, 80, 70, 35));
    return d;
}

// ---------------------------------------------------------------------------
// Regendansje: our own little tune. Drops that fall by twos ("drip, drop")
// in the first strain, puddles to jump in the second; a music box sprinkles
// drops of the chord above it all and a shaker keeps the rain going.

Deuntje Regendans()
{
    Deuntje d;
    d.bestandsnaam = "singingrain.mid";
    d.titel = "Regendansje";
    const long maat = 8 * Achtste;
    const double tempo = 112;
    d.tempi = {{0, tempo}};

    const std::string a = "g2e2 g2e2|agab c'2g2|f2d2 f2d2|gfed e2c2|g2e2 g2e2|agab c'2e'2|d'c'ba gabd'|c'2g2 c'2z2|";
    const std::string b =
        "a2c'2 e'2c'2|f2a2 c'2a2|g2b2 d'2b2|c'2e'2 g'2z2|abc'a fgaf|gabg efge|fedc BcdB|c2G2 c2z2|";
    const std::string coda = "e'2c'2 g2e2|c6 z2|";
    std::vector<Noot> melodie = LeesNoten("z8|z8|" + a + b + a + coda, Achtste, 0, maat);
    Benadruk(melodie, maat, Kwart, 70, 8, 3, 81);
    Articuleer(melodie, 0.8);

    std::vector<Noot> celesta = Deel(melodie, 0, 10 * maat);
    Voeg(celesta, Deel(melodie, 18 * maat, 28 * maat));
    std::vector<Noot> marimba = Deel(melodie, 10 * maat, 18 * maat);
    std::vector<Noot> klokjes = Deel(melodie, 18 * maat, 26 * maat);
    ZetSterkte(klokjes, -14);

    const std::string akkA = "C|F C|G7|G7 C|C|F C|G|C|";
    const std::string akkB = "Am|F|G|C|Am F|G C|Dm G7|C|";
    const std::vector<Maat> akkoorden = LeesAkkoorden("C|G7|" + akkA + akkB + akkA + "C|C|");
    Begeleiding pizz = Begeleid(std::vector<Maat>(akkoorden.begin() + 2, akkoorden.end() - 1), maat, Stijl::Reel,
                                2 * maat);
    Benadruk(pizz.bas, maat, 2 * Kwart, 56, 6, 0, 82);
    Benadruk(pizz.akkoorden, maat, Kwart, 40, 0, 0, 83);
    std::vector<Noot> plukken = pizz.bas;
    Voeg(plukken, pizz.akkoorden);
    Voeg(plukken, {{27 * maat, Kwart, 48, 60}, {27 * maat, Kwart, 55, 50}, {27 * maat, Kwart, 64, 50}});
    Articuleer(plukken, 0.5);

    // Rain drops: now and then a note of the chord high up, on a sixteenth.
    // A few more during the two bars before the tune starts, fewer at the
    // end, as a shower does.
    std::vector<Noot> druppels;
    Toeval toeval(0x7261696e64726f70ULL);
    for (std::size_t m = 0; m + 1 < akkoorden.size(); ++m) {
        const Maat& maatAkkoorden = akkoorden[m];
        const int kans = m < 2 ? 45 : m >= 26 ? 15 : 28;
        for (long z = 0; z < 16; ++z) {
            if (toeval.Onder(100) >= kans)
                continue;
            const Akkoord& akk = maatAkkoorden[std::size_t(z * long(maatAkkoorden.size()) / 16)];
            const int interval = akk.intervallen[std::size_t(toeval.Onder(int(akk.intervallen.size())))];
            const int toon = 84 + (akk.grondtoon + interval) % 12 + 12 * toeval.Onder(2);
            const int sterkte = (m < 2 ? 54 : 40) + toeval.Onder(12);
            druppels.push_back({long(m) * maat + z * Zestiende, 2 * Zestiende, toon, sterkte});
        }
    }

    std::vector<Noot> schudden;
    for (long t = 2 * maat; t < 26 * maat; t += Achtste)
        schudden.push_back({t, Achtste / 2, Maraca, t % Kwart == 0 ? 72 : 54});

    Vertraag(d, 26 * maat, 28 * maat, tempo, 88, 8);
    d.sporen.push_back(MaakSpoor("Celesta", 0, Instrument::Celesta, celesta, 100, 64, 55));
    d.sporen.push_back(MaakSpoor("Marimba", 1, Instrument::Marimba, marimba, 100, 64, 50));
    d.sporen.push_back(MaakSpoor("Klokkenspel", 2, Instrument::Klokkenspel, klokjes, 80, 76, 55));
    d.sporen.push_back(MaakSpoor("Pizzicato", 3, Instrument::Pizzicato, plukken, 96, 52, 45));
    d.sporen.push_back(MaakSpoor("Druppels", 4, Instrument::Speeldoos, druppels, 82, 88, 70));
    d.sporen.push_back(MaakSpoor("Regen", Slagwerkkanaal, 0, schudden, 80, 40, 40));
    return d;
}

} // namespace

std::vector<Deuntje> AlleDeuntjes()
{
    return {Cooleys(), Wasvrouw(), Doedelzak(), DrowsyMaggie(), Menuet(), FurElise(), Augustin(), Regendans()};
}

} // namespace Muziek
