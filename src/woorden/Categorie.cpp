#include "woorden/Categorie.h"

#include "common/Algemeen.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

struct Beschrijving
{
    const char16_t* code;
    const char16_t* naam;
    const char16_t* regel;
};

// In the order of the enum: the codes are the files' own and never change.
constexpr std::array<Beschrijving, AantalCategorieen> Beschrijvingen = {{
    {u"hak", u"hakwoorden",
     u"Schrijf wat je hoort: hak het woord in klanken en schrijf elke klank op: kam, wolk, lepel."},
    {u"zing", u"zingwoorden",
     u"Hoor je de klank van zingen, ng? Dan schrijf je ng: ring, koning."},
    {u"plank", u"plankwoorden",
     u"Hoor je aan het eind ngk, zoals in plank? Dan schrijf je nk: bank, drinken."},
    {u"lucht", u"luchtwoorden",
     u"Hoor je een korte klank en dan cht? Dan schrijf je cht met ch: lucht, nacht, licht."},
    {u"eer-oor-eur-eel", u"eer-oor-eur-eelwoorden",
     u"Klinkt de ee, oo of eu anders voor een r of l? Je schrijft toch ee, oo of eu: beer, door, deur, heel."},
    {u"aai-ooi-oei", u"aai-ooi-oeiwoorden",
     u"Hoor je aai, ooi of oei? Dan schrijf je er een i achter: haai, mooi, boei."},
    {u"eeuw-ieuw-uw", u"eeuw-ieuw-uwwoorden",
     u"Hoor je eeuw, ieuw of uw? Dan schrijf je er een w achter: leeuw, nieuw, duwen."},
    {u"langermaak", u"langermaakwoorden",
     u"Hoor je aan het eind een t, maar schrijf je een d? Maak het woord langer: honden, dus hond."},
    {u"klankgroep", u"klankgroepwoorden",
     u"Hak het woord in klankgroepen. Lange klank aan het eind? Eén letter: ma-ken. Korte klank? Dubbele medeklinker: bak-ker."},
    {u"verklein", u"verkleinwoorden",
     u"Maak je iets klein? Zet er je, tje of pje achter: huis, huisje; stoel, stoeltje; boom, boompje."},
    {u"ei-ij", u"ei-ijwoorden",
     u"Ei en ij klinken hetzelfde: onthoud welke het woord heeft, de korte ei van trein of de lange ij van ijs."},
    {u"au-ou", u"au-ouwoorden",
     u"Au en ou klinken hetzelfde: onthoud welke het woord heeft, de au van auto of de ou van goud."},
    {u"ig-lijk", u"ig-lijkwoorden",
     u"Hoor je aan het eind 'ech' of 'luk'? Dan schrijf je ig of lijk: twintig, vrolijk."},
    {u"cent", u"centwoorden",
     u"Hoor je een s, en komt er een e of i na? Soms schrijf je dan een c: cent, citroen."},
    {u"cola", u"colawoorden",
     u"Hoor je een k, en komt er een a, o, u of medeklinker na? Soms schrijf je dan een c: cola, cactus."},
    {u"kilo", u"kilowoorden",
     u"Hoor je ie aan het eind van een klankgroep, of a, o, u aan het eind van het woord? Schrijf één letter: ki-lo, me-nu."},
    {u"voorvoegsel", u"woorden met een voorvoegsel",
     u"Be-, ge-, ver-, te- en ont- schrijf je altijd zo, ook als je 'bu' of 'gu' hoort: bedoelen, gevaar, ontbijt."},
    {u"schwa", u"woorden met de stomme e",
     u"Hoor je aan het eind 'ul', 'un' of 'ur'? Dan schrijf je el, en of er: tafel, lopen, bakker."},
    {u"tie", u"tiewoorden",
     u"Hoor je aan het eind 'tsie' of 'sie'? Dan schrijf je tie: politie, vakantie."},
    {u"leenwoord", u"leenwoorden",
     u"Dit woord komt uit een andere taal en schrijf je zoals daar: chef, garage, route. Leer het uit je hoofd."},
}};

const Beschrijving& BeschrijvingVan(Categorie categorie)
{
    return Beschrijvingen[static_cast<size_t>(categorie)];
}

} // namespace

const QList<Categorie>& AlleCategorieen()
{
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

CategorieSet::CategorieSet(std::initializer_list<Categorie> lijst)
{
    for (const Categorie categorie : lijst)
        Voeg(categorie);
}

QList<Categorie> CategorieSet::Lijst() const
{
    QList<Categorie> lijst;
    for (const Categorie categorie : AlleCategorieen()) {
        if (Bevat(categorie))
            lijst.append(categorie);
    }
    return lijst;
}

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

QString CategorieBestandsnaam(const QString& lijstBestand)
{
    const qsizetype punt = lijstBestand.lastIndexOf(QLatin1Char('.'));
    return (punt < 0 ? lijstBestand : lijstBestand.left(punt)) + QStringLiteral(".cat");
}

Categoriebestand LeesCategorieen(QByteArrayView bytes, const QStringList& woorden)
{
    Categoriebestand uit;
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
    const QSet<QString> inLijst(woorden.cbegin(), woorden.cend());
    QStringView rest(tekst);
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.sliced(1);
    for (QStringView regel : rest.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        const qsizetype tab = regel.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const QString woord = regel.left(tab).toString();
        if (!inLijst.contains(woord)) {
            ++uit.vreemdeWoorden;
            continue;
        }
        int onbekend = 0;
        const CategorieSet set = CategorieSet::VanCodes(regel.sliced(tab + 1), &onbekend);
        if (set.Leeg()) {
            if (onbekend > 0)
                ++uit.onbekendeCodes;
            continue;
        }
        uit.perWoord.insert(woord, set);
    }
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
    if (lengte <= 0)
        return reeks;
    QStringList pot;
    QSet<QString> gezien;
    VoegToe(niveau, categorie, pot, gezien);
    if (pot.size() < lengte) {
        reeks.uitAlleNiveaus = true;
        for (const Categorieniveau& ander : alle)
            VoegToe(ander, categorie, pot, gezien);
    }
    QRandomGenerator* bron = toeval ? toeval : QRandomGenerator::global();
    // A partial shuffle: the first `lengte` places are a uniform draw.
    const qsizetype aantal = std::min<qsizetype>(lengte, pot.size());
    for (qsizetype i = 0; i < aantal; ++i) {
        const qsizetype j = i + static_cast<qsizetype>(bron->bounded(static_cast<quint32>(pot.size() - i)));
        pot.swapItemsAt(i, j);
    }
    pot.resize(aantal);
    reeks.woorden = pot;
    return reeks;
}
