/*
 * Looks up each category's code, name, rule and examples in one table indexed by the enum, and
 * keeps a word's categories as bits in a CategorieSet. A category file is decoded and parsed line
 * by line against the list's words into a Categoriebestand, which reports why it is unusable when
 * it is. TrekCategoriereeks then draws a random series of words for one category from a level,
 * falling back to all levels when the level alone has too few.
 */
#include "woorden/Categorie.h"

#include "common/Algemeen.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// The strings point to the table's static literals and are read through QString::fromUtf16 on
// every call.
struct Beschrijving
{
    const char16_t* code;
    const char16_t* naam;
    const char16_t* regel;
    // The rule's own examples, as they stand in it without the hyphens of a
    // split: words of the game's lists that carry the category.
    const char16_t* voorbeelden;
};

// In the order of the enum: the codes are the files' own and never change.
// Each rule holds for every word of its category in the lists, says what a
// child hears before it says what to write, and fits two lines on the field
// beside the category's name.
constexpr std::array<Beschrijving, AantalCategorieen> Beschrijvingen = {{
    {u"hak", u"hakwoorden",
     u"Hak het woord in klanken en schrijf elke klank met de letters die erbij horen: boomhut, trompet.",
     u"boomhut trompet"},
    {u"zing", u"zingwoorden",
     u"Hoor je de klank ng, zoals in zingen? Dan schrijf je ng: tweeling, koningin.",
     u"tweeling koningin"},
    {u"plank", u"plankwoorden",
     u"Hoor je 'ngk', zoals in plank? Dan schrijf je nk, zonder g: planken, drinken.",
     u"planken drinken"},
    {u"lucht", u"luchtwoorden",
     u"Hoor je na een korte klank 'gt'? Dan schrijf je cht, met ch en geen g: vannacht, zonlicht.",
     u"vannacht zonlicht"},
    {u"eer-oor-eur-eel", u"eer-oor-eur-eelwoorden",
     u"Voor r klinken ee, oo en eu anders, en ee voor l. Je schrijft ze toch zo: wasbeer, kantoor, monteur, kasteel.",
     u"wasbeer kantoor monteur kasteel"},
    {u"aai-ooi-oei", u"aai-ooi-oeiwoorden",
     u"Hoor je aai, ooi of oei? Schrijf het eind met een i, niet met een j: ooievaar, roeiboot.",
     u"ooievaar roeiboot"},
    {u"eeuw-ieuw-uw", u"eeuw-ieuw-uw-woorden",
     u"Hoor je eeuw, ieuw of uw? Zet er een w achter, en bij uw maar één u: leeuwin, opnieuw, schaduw.",
     u"leeuwin opnieuw schaduw"},
    {u"langermaak", u"langermaakwoorden",
     u"Hoor je aan het eind een t of p? Maak het woord(deel) langer: hoor je d of b, schrijf die: zeehond, spinnenweb.",
     u"zeehond spinnenweb"},
    {u"klankgroep", u"klankgroepwoorden",
     u"Lange klank aan het eind van een klankgroep: één letter, pla-neet. Korte klank: dubbele medeklinker, mam-moet.",
     u"planeet mammoet"},
    {u"verklein", u"verkleinwoorden",
     u"Maak je iets klein? Dan komt er je, tje, pje of etje achter: huisjes, stoeltje, boompje, kippetje.",
     u"huisjes stoeltje boompje kippetje"},
    {u"ei-ij", u"ei-ijwoorden",
     u"Ei en ij klinken hetzelfde. Onthoud welke het woord heeft: de korte ei van fontein of de lange ij van dolfijn.",
     u"fontein dolfijn"},
    {u"au-ou", u"au-ouwoorden",
     u"Au en ou klinken hetzelfde. Onthoud welke het woord heeft: de au van kauwgom of de ou van houtblok.",
     u"kauwgom houtblok"},
    {u"ig-lijk", u"ig-lijkwoorden",
     u"Hoor je 'ug' of 'luk'? Dan schrijf je ig of lijk, ook midden in een woord: twintig, vrolijk, reiziger.",
     u"twintig vrolijk reiziger"},
    {u"cent", u"centwoorden",
     u"Hoor je een s (of sj) voor een e, i of ij? Soms schrijf je dan een c: centrum, citroen, speciaal.",
     u"centrum citroen speciaal"},
    {u"cola", u"colawoorden",
     u"Hoor je een k, en komt er geen e of i na? Soms schrijf je dan een c: tractor, perfect.",
     u"tractor perfect"},
    {u"kilo", u"kilowoorden",
     u"Hoor je ie aan het eind van een klankgroep, of aa, oo, uu aan het eind van een woord? Eén letter: di-plo-ma, pa-ra-plu.",
     u"diploma paraplu"},
    {u"voorvoegsel", u"woorden met een voorvoegsel",
     u"Be-, ge-, ver-, te- en ont- schrijf je altijd zo, ook als je 'bu' of 'vur' hoort: bewolkt, gebruik, ontwerp.",
     u"bewolkt gebruik ontwerp"},
    {u"schwa", u"woorden met de stomme e",
     u"Hoor je 'ul', 'un' of 'ur', waar ook in het woord? Dan schrijf je el, en of er: sleutel, vlinder, tekenblok.",
     u"sleutel vlinder tekenblok"},
    {u"tie", u"tiewoorden",
     u"Hoor je 'tsie' of 'sie'? Vaak schrijf je dan tie: vakantie, politie. Maar niet altijd: televisie.",
     u"vakantie politie"},
    {u"leenwoord", u"leenwoorden",
     u"Dit woord komt uit een andere taal en schrijf je zoals daar. Leer het uit je hoofd: weekend, souvenir.",
     u"weekend souvenir"},
}};

// Indexes the table by the enum's value, so `categorie` must be one of the enum's members.
const Beschrijving& BeschrijvingVan(Categorie categorie)
{
    return Beschrijvingen[static_cast<size_t>(categorie)];
}

} // namespace

const QList<Categorie>& AlleCategorieen()
{
    // Built once on the first call, as the enum values 0 to AantalCategorieen - 1 in order.
    static const QList<Categorie> alle = [] {
        QList<Categorie> lijst;
        for (int i = 0; i < AantalCategorieen; ++i)
            lijst.append(static_cast<Categorie>(i));
        return lijst;
    }();
    return alle;
}

QString CategorieCode(Categorie categorie)
{
    return QString::fromUtf16(BeschrijvingVan(categorie).code);
}

// A linear, case-sensitive comparison with every code: "Langermaak" gives nullopt, "langermaak"
// gives Categorie::Langermaak.
std::optional<Categorie> CategorieVanCode(QStringView code)
{
    for (int i = 0; i < AantalCategorieen; ++i) {
        if (code == QStringView(Beschrijvingen[static_cast<size_t>(i)].code))
            return static_cast<Categorie>(i);
    }
    return std::nullopt;
}

QString CategorieNaam(Categorie categorie)
{
    return QString::fromUtf16(BeschrijvingVan(categorie).naam);
}

QString CategorieRegel(Categorie categorie)
{
    return QString::fromUtf16(BeschrijvingVan(categorie).regel);
}

QStringList CategorieVoorbeelden(Categorie categorie)
{
    // The examples are separated by single spaces, so "zeehond spinnenweb" gives two entries.
    return QString::fromUtf16(BeschrijvingVan(categorie).voorbeelden).split(QLatin1Char(' '));
}

// A category listed twice only sets its bit again.
CategorieSet::CategorieSet(std::initializer_list<Categorie> lijst)
{
    for (const Categorie categorie : lijst)
        Voeg(categorie);
}

// The order is that of the enum, not that of insertion: {Lucht, Hak} lists Hak first.
QList<Categorie> CategorieSet::Lijst() const
{
    QList<Categorie> lijst;
    for (const Categorie categorie : AlleCategorieen()) {
        if (Bevat(categorie))
            lijst.append(categorie);
    }
    return lijst;
}

// An empty set gives an empty string.
QString CategorieSet::Codes() const
{
    QStringList codes;
    for (const Categorie categorie : Lijst())
        codes.append(CategorieCode(categorie));
    return codes.join(QLatin1Char(','));
}

CategorieSet CategorieSet::VanCodes(QStringView codes, int* onbekend)
{
    CategorieSet set;
    int vreemd = 0;
    // Empty parts are skipped and the rest trimmed, so "hak, zing,,foo" gives Hak and Zing with
    // one unknown code.
    for (const QStringView deel : codes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const auto categorie = CategorieVanCode(deel.trimmed()))
            set.Voeg(*categorie);
        else
            ++vreemd;
    }
    if (onbekend)
        *onbekend = vreemd;
    return set;
}

// Only the last dot counts: "woord7.dat" becomes "woord7.cat", and a name without a dot gets
// ".cat" appended.
QString CategorieBestandsnaam(const QString& lijstBestand)
{
    const qsizetype punt = lijstBestand.lastIndexOf(QLatin1Char('.'));
    return (punt < 0 ? lijstBestand : lijstBestand.left(punt)) + QStringLiteral(".cat");
}

Categoriebestand LeesCategorieen(QByteArrayView bytes, const QStringList& woorden)
{
    Categoriebestand uit;
    // Checked before decoding, so an oversized file is never turned into a string.
    if (bytes.size() > MaxCategorieBestand) {
        uit.reden = QStringLiteral("Het bestand met de categorieën is te groot; je kunt alleen alle woorden oefenen.");
        return uit;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(bytes);
    // A NUL byte is never in a text file; invalid UTF-8 is a file of another
    // kind or a damaged one, and guessing its words would give wrong ones.
    if (utf8.hasError() || tekst.contains(QChar(0))) {
        uit.reden = QStringLiteral("Het bestand met de categorieën is beschadigd; je kunt alleen alle woorden oefenen.");
        return uit;
    }
    // A hash set, so each line's word is looked up without scanning the list; the match is exact
    // and case-sensitive.
    const QSet<QString> inLijst(woorden.cbegin(), woorden.cend());
    QStringView rest(tekst);
    // A byte order mark is dropped only at the very start of the text.
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.sliced(1);
    // Splitting on LF and chopping one trailing CR reads both LF and CR LF files; a trailing empty
    // line has no tab and is skipped.
    for (QStringView regel : rest.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        const qsizetype tab = regel.indexOf(QLatin1Char('\t'));
        // No tab, or a tab in the first place (an empty word), skips the line without counting it
        // anywhere.
        if (tab <= 0)
            continue;
        const QString woord = regel.left(tab).toString();
        if (!inLijst.contains(woord)) {
            ++uit.vreemdeWoorden;
            continue;
        }
        int onbekend = 0;
        const CategorieSet set = CategorieSet::VanCodes(regel.sliced(tab + 1), &onbekend);
        // A line whose codes give no category is counted as unknown only when at least one code
        // was unknown; a word followed only by a tab is skipped silently.
        if (set.Leeg()) {
            if (onbekend > 0)
                ++uit.onbekendeCodes;
            continue;
        }
        // For a word named on several lines, the last line replaces the earlier ones.
        uit.perWoord.insert(woord, set);
    }
    // Usable only when at least one word of the list got a category; the counts of skipped lines
    // are returned either way.
    if (uit.perWoord.isEmpty()) {
        uit.reden = QStringLiteral("Het bestand met de categorieën hoort niet bij deze woorden; je kunt alleen alle woorden oefenen.");
        return uit;
    }
    uit.bruikbaar = true;
    return uit;
}

Categoriebestand LeesCategoriebestand(const QString& lijstBestand, const QStringList& woorden)
{
    const QString naam = CategorieBestandsnaam(lijstBestand);
    QByteArray inhoud;
    const QString pad = ToepassingsPad(QStringLiteral("Data"), naam);
    // Size first: a huge file is refused without reading it in.
    if (QFileInfo(pad).size() > MaxCategorieBestand)
        return LeesCategorieen(QByteArray(MaxCategorieBestand + 1, ' '), woorden);
    // A nonzero result means the file could not be read; the reason names the expected file.
    if (LeesHeelBestand(pad, inhoud) != 0) {
        Categoriebestand uit;
        uit.reden = QStringLiteral("Bij deze woorden hoort geen bestand met categorieën (%1); je kunt alleen alle woorden oefenen.")
                        .arg(naam);
        return uit;
    }
    return LeesCategorieen(inhoud, woorden);
}

int TelCategorie(const Categorieniveau& niveau, Categorie categorie)
{
    int aantal = 0;
    for (const QString& woord : niveau.woorden)
        aantal += niveau.bestand.perWoord.value(woord).Bevat(categorie) ? 1 : 0;
    return aantal;
}

namespace {

// `gezien` keeps each word once across calls, so a word in several levels, or the level itself
// listed again in `alle`, is added only the first time, in the order of the levels and then of
// their words.
void VoegToe(const Categorieniveau& niveau, Categorie categorie, QStringList& pot, QSet<QString>& gezien)
{
    for (const QString& woord : niveau.woorden) {
        if (niveau.bestand.perWoord.value(woord).Bevat(categorie) && !gezien.contains(woord)) {
            gezien.insert(woord);
            pot.append(woord);
        }
    }
}

} // namespace

Categoriereeks TrekCategoriereeks(const Categorieniveau& niveau, const QList<Categorieniveau>& alle,
                                  Categorie categorie, int lengte, QRandomGenerator* toeval)
{
    Categoriereeks reeks;
    // Returns an empty series without touching the generator.
    if (lengte <= 0)
        return reeks;
    QStringList pot;
    QSet<QString> gezien;
    VoegToe(niveau, categorie, pot, gezien);
    // The level's own words stay in the pot before the others, but the shuffle draws from the
    // whole pot, so they are not preferred.
    if (pot.size() < lengte) {
        reeks.uitAlleNiveaus = true;
        for (const Categorieniveau& ander : alle)
            VoegToe(ander, categorie, pot, gezien);
    }
    // A given generator makes the draw repeatable; otherwise the shared global one is used.
    QRandomGenerator* bron = toeval ? toeval : QRandomGenerator::global();
    // A partial shuffle: the first `lengte` places are a uniform draw.
    const qsizetype aantal = std::min<qsizetype>(lengte, pot.size());
    // Each step swaps place i with a random place from i to the end: with 5 words and lengte 3, j
    // is drawn from 0..4, then 1..4, then 2..4.
    for (qsizetype i = 0; i < aantal; ++i) {
        const qsizetype j = i + static_cast<qsizetype>(bron->bounded(static_cast<quint32>(pot.size() - i)));
        pot.swapItemsAt(i, j);
    }
    // Cuts the pot to the drawn words; when the pot was smaller than `lengte`, all of it is kept,
    // in shuffled order.
    pot.resize(aantal);
    reeks.woorden = pot;
    return reeks;
}
