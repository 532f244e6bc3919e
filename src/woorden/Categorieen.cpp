#include "woorden/Categorieen.h"

#include "common/Algemeen.h"
#include "sound/Spraak.h"

#include <QFile>
#include <QStringEncoder>

#include <hyphen.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The vowel letters of Dutch words, loans included.
bool IsKlinker(QChar c)
{
    return QStringView(u"aeiouyáéíóúàèìòùâêîôûäëïöü").contains(c);
}

// A vowel with a trema starts a new syllable: ideeën, ruïne.
bool HeeftTrema(QChar c)
{
    return QStringView(u"äëïöü").contains(c);
}

// The letter groups that are one vowel sound, the longest first.
constexpr const char16_t* Klinkergroepen[] = {
    u"eeu", u"ieu", u"aai", u"ooi", u"oei", u"eau",
    u"aa", u"ee", u"oo", u"uu", u"ie", u"oe", u"eu", u"ui", u"ei", u"ij", u"au", u"ou",
};

struct Groep
{
    qsizetype begin = 0;
    qsizetype lengte = 0;
};

// The vowel groups of `tekst`, left to right.
QList<Groep> GroepenVan(QStringView tekst)
{
    QList<Groep> groepen;
    qsizetype i = 0;
    while (i < tekst.size()) {
        const QChar c = tekst[i];
        // The u of qu is said as a w: aquarium.
        const bool klinker = (IsKlinker(c) && !(c == u'u' && i > 0 && tekst[i - 1] == u'q'))
                             || (c == u'i' && i + 1 < tekst.size() && tekst[i + 1] == u'j');
        if (!klinker) {
            ++i;
            continue;
        }
        qsizetype lengte = 1;
        if (!HeeftTrema(c)) {
            for (const char16_t* groep : Klinkergroepen) {
                const QStringView g(groep);
                if (tekst.sliced(i).startsWith(g) && !HeeftTrema(tekst.sliced(i)[g.size() - 1])) {
                    lengte = g.size();
                    break;
                }
            }
        }
        groepen.append({i, lengte});
        i += lengte;
    }
    return groepen;
}

// Splits a part that still holds several vowel groups as a Dutch class does:
// one consonant goes to the next syllable (o-li), of more the last one does
// (kan-to), ch stays whole (la-chen), and two vowels part (pi-a-no).
QStringList SplitsDeel(const QString& deel)
{
    const QList<Groep> groepen = GroepenVan(deel);
    if (groepen.size() < 2)
        return {deel};
    QStringList delen;
    qsizetype begin = 0;
    for (qsizetype g = 0; g + 1 < groepen.size(); ++g) {
        const qsizetype eind = groepen[g].begin + groepen[g].lengte;
        const qsizetype volgende = groepen[g + 1].begin;
        const qsizetype medeklinkers = volgende - eind;
        qsizetype knip = volgende;
        if (medeklinkers == 1)
            knip = eind;
        else if (medeklinkers >= 2)
            knip = QStringView(deel).sliced(volgende - 2, 2) == u"ch" ? volgende - 2 : volgende - 1;
        delen.append(deel.mid(begin, knip - begin));
        begin = knip;
    }
    delen.append(deel.mid(begin));
    return delen;
}

bool IsKlinkerKlank(QStringView klank)
{
    return !klank.isEmpty() && QStringView(u"aAeEiIoOuyY@8VW2U").contains(klank.front());
}

// eSpeak's phonemes as a list of sounds, its pause marks and its modifiers
// left out; a stress mark, which eSpeak puts right before the vowel, is
// kept as the flag of the sound after it.
QStringList KlankenVan(const QString& klankschrift, QList<bool>* klemtoon)
{
    static constexpr const char16_t* Tweeklanken[] = {u"VU", u"Wy", u"EI", u"Ei", u"eU", u"iU", u"yU", u"E2"};
    QString schoon;
    QList<bool> nadruk;
    bool volgendeNadruk = false;
    for (const QChar c : klankschrift) {
        if (c == u'\'' || c == u',') {
            volgendeNadruk = true;
        } else if (!QStringView(u"_|!#;^*()%=").contains(c) && !c.isSpace()) {
            schoon += c;
            nadruk.append(volgendeNadruk);
            volgendeNadruk = false;
        }
    }
    QStringList klanken;
    klemtoon->clear();
    qsizetype i = 0;
    while (i < schoon.size()) {
        const QStringView rest = QStringView(schoon).sliced(i);
        qsizetype lengte = 1;
        for (const char16_t* tweeklank : Tweeklanken) {
            if (rest.startsWith(QStringView(tweeklank))) {
                lengte = 2;
                break;
            }
        }
        if (lengte == 1 && IsKlinkerKlank(rest) && rest.size() > 1 && rest[1] == u':')
            lengte = 2;
        else if (lengte == 2 && rest.size() > 2 && rest[2] == u':')
            lengte = 3;
        klanken.append(rest.first(lengte).toString());
        klemtoon->append(nadruk[i]);
        i += lengte;
    }
    return klanken;
}

// I:, O: and Y: are ee, oo and eu before an r (kamperen, wereld).
bool IsLang(const QString& klank)
{
    return klank == u"a:" || klank == u"e:" || klank == u"o:" || klank == u"y" || klank == u"y:"
           || klank == u"a" || klank == u"e" || klank == u"o" || klank == u"I:" || klank == u"O:"
           || klank == u"Y:";
}

bool IsKort(const QString& klank)
{
    return klank == u"A" || klank == u"E" || klank == u"I" || klank == u"O" || klank == u"8"
           || klank == u"Y" || klank == u"E2";
}

bool IsMedeklinker(QChar c)
{
    return c.isLetter() && !IsKlinker(c);
}

// The vowel group of a syllable; a syllable has one once split.
Groep GroepIn(QStringView lettergreep)
{
    const QList<Groep> groepen = GroepenVan(lettergreep);
    return groepen.isEmpty() ? Groep{-1, 0} : groepen.front();
}

} // namespace

Categoriseerder::Categoriseerder(const QString& afbreekpatronen, const QString& woordenlijst,
                                 QString stemData_)
    : stemData(std::move(stemData_))
{
    patronen = hnj_hyphen_load(QFile::encodeName(afbreekpatronen).constData());
    if (!patronen)
        beletsel = QStringLiteral("De Nederlandse afbreekpatronen (pakket hyphen-nl) ontbreken.");
    if (LeesHeelBestand(woordenlijst, woordenlijstBytes) != 0 || woordenlijstBytes.isEmpty()) {
        woordenlijstBytes.clear();
        beletsel = QStringLiteral("De Nederlandse woordenlijst (pakket wdutch) ontbreekt.");
    }
    // The list is sorted for people, not for bytes: sort its view once, so a
    // look-up is a binary search on the file's own bytes.
    const std::string_view alles(woordenlijstBytes.constData(), static_cast<size_t>(woordenlijstBytes.size()));
    size_t begin = 0;
    while (begin < alles.size()) {
        size_t eind = alles.find('\n', begin);
        if (eind == std::string_view::npos)
            eind = alles.size();
        std::string_view regel = alles.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r')
            regel.remove_suffix(1);
        if (!regel.empty())
            woorden.push_back(regel);
        begin = eind + 1;
    }
    std::sort(woorden.begin(), woorden.end());
    if (beletsel.isEmpty() && Klankschrift(QStringLiteral("a"), stemData).isEmpty())
        beletsel = QStringLiteral("De Nederlandse stem (pakket espeak-ng-data) ontbreekt.");
}

Categoriseerder::~Categoriseerder()
{
    if (patronen)
        hnj_hyphen_free(patronen);
}

bool Categoriseerder::Kent(const QString& woord) const
{
    const QByteArray utf8 = woord.toUtf8();
    return std::binary_search(woorden.begin(), woorden.end(),
                              std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QStringList Categoriseerder::Lettergrepen(const QString& woord) const
{
    if (!patronen || woord.isEmpty())
        return {};
    // The patterns are written in Latin-1; a word outside it is not Dutch.
    QStringEncoder latijn1(QStringEncoder::Latin1);
    const QByteArray bytes = latijn1.encode(woord);
    if (latijn1.hasError())
        return {};
    QByteArray streepjes(bytes.size() + 5, '\0');
    char** vervanging = nullptr;
    int* plaats = nullptr;
    int* knip = nullptr;
    if (hnj_hyphen_hyphenate2(patronen, bytes.constData(), static_cast<int>(bytes.size()), streepjes.data(),
                              nullptr, &vervanging, &plaats, &knip) != 0)
        return {};
    if (vervanging) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            std::free(vervanging[i]);
        std::free(vervanging);
        std::free(plaats);
        std::free(knip);
    }
    QStringList lettergrepen;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if ((streepjes[i] & 1) && i + 1 < bytes.size()) {
            lettergrepen += SplitsDeel(woord.mid(begin, i + 1 - begin));
            begin = i + 1;
        }
    }
    lettergrepen += SplitsDeel(woord.mid(begin));
    return lettergrepen;
}

Woordontleding Categoriseerder::Ontleed(const QString& woord) const
{
    Woordontleding ontleding;
    ontleding.woord = woord.toLower();
    for (const QChar c : std::as_const(ontleding.woord)) {
        if (!c.isLetter())
            return ontleding;
    }
    ontleding.lettergrepen = Lettergrepen(ontleding.woord);
    ontleding.klanken = KlankenVan(Klankschrift(ontleding.woord, stemData), &ontleding.klemtoon);
    QList<qsizetype> kernen;
    for (qsizetype i = 0; i < ontleding.klanken.size(); ++i) {
        if (IsKlinkerKlank(ontleding.klanken[i]))
            kernen.append(i);
    }
    if (kernen.size() == ontleding.lettergrepen.size())
        ontleding.kernen = kernen;
    return ontleding;
}

CategorieSet Categoriseerder::Stel(const QString& woord) const
{
    return Stel(Ontleed(woord));
}

bool Categoriseerder::IsSamenstelling(const QString& links, const QString& rechts) const
{
    return links.size() >= 3 && rechts.size() >= 3 && Kent(links) && Kent(rechts);
}

bool Categoriseerder::HeeftLangereVorm(const QString& stam) const
{
    if (stam.size() < 2)
        return false;
    const QChar laatste = stam.back();
    QStringList vormen = {stam + QStringLiteral("en"), stam + QStringLiteral("e"), stam + QStringLiteral("eren"), stam + QStringLiteral("er"),
                          stam + laatste + QStringLiteral("en"), stam + laatste + QStringLiteral("e")};
    if (stam.endsWith(u"heid"))
        vormen.append(stam.chopped(3) + QStringLiteral("eden"));
    // A long vowel written double loses a letter in the longer form: brood, broden.
    const QList<Groep> groepen = GroepenVan(stam);
    if (!groepen.isEmpty()) {
        const Groep g = groepen.back();
        const QStringView klinker = QStringView(stam).sliced(g.begin, g.lengte);
        if (g.lengte == 2 && klinker[0] == klinker[1])
            vormen.append(stam.left(g.begin + 1) + stam.mid(g.begin + 2) + QStringLiteral("en"));
    }
    for (const QString& vorm : std::as_const(vormen)) {
        if (Kent(vorm))
            return true;
    }
    // The last part of a compound: speelgoed, goede.
    for (qsizetype k = 1; k + 3 <= stam.size(); ++k) {
        const QString deel = stam.mid(k);
        if (Kent(stam.left(k)) && Kent(deel))
            return HeeftLangereVorm(deel);
    }
    return false;
}

bool Categoriseerder::IsWerkwoordsvorm(const QString& vorm) const
{
    if (vorm.size() < 5 || !vorm.endsWith(u'd'))
        return false;
    // A present participle, alone or after a part: lachend, uitstekend.
    if (vorm.endsWith(u"end")) {
        for (qsizetype k = 0; k + 7 <= vorm.size(); ++k) {
            if (Kent(vorm.mid(k).chopped(1)))
                return true;
        }
    }
    // A participle with a superlative is an adjective too: gezondste.
    if (Kent(vorm + QStringLiteral("ste")))
        return false;
    // A past participle, maybe after a particle or on-: gehuild, omgekeerd,
    // onbekend. Its verb is known by its past tense (huilde); a be-, ver- or
    // ont- participle's past tense is written as the participle with an e.
    QList<qsizetype> begin = {0};
    for (qsizetype k = 2; k + 5 <= vorm.size(); ++k) {
        if (QStringView(vorm).first(k) == u"on" || Kent(vorm.left(k)))
            begin.append(k);
    }
    for (const qsizetype b : std::as_const(begin)) {
        const QString rest = vorm.mid(b);
        if (rest.startsWith(u"ge") && rest.size() >= 5 && Kent(rest.mid(2).chopped(1) + QStringLiteral("de")))
            return true;
        for (const QStringView v : {QStringView(u"be"), QStringView(u"ver"), QStringView(u"ont")}) {
            if (rest.startsWith(v) && rest.size() >= v.size() + 3 && Kent(rest + u'e'))
                return true;
        }
    }
    return false;
}

bool Categoriseerder::IsVerkleinwoord(const QString& woord, QString* stam) const
{
    QString w = woord;
    if (w.endsWith(u"jes"))
        w.chop(1);
    if (!w.endsWith(u"je") || w.size() < 5)
        return false;
    struct Uitgang
    {
        const char16_t* uitgang;
        const char16_t* terug;
    };
    static constexpr Uitgang Uitgangen[] = {{u"etje", u""}, {u"kje", u"g"}, {u"tje", u""}, {u"pje", u""}, {u"je", u""}};
    const auto bekend = [this](const QString& basis) {
        if (basis.size() < 2)
            return false;
        if (Kent(basis))
            return true;
        // A compound's diminutive: ijsklontje, from klont.
        for (qsizetype k = 1; k + 4 <= basis.size(); ++k) {
            if (Kent(basis.mid(k)) && Kent(basis.left(k)))
                return true;
        }
        return false;
    };
    for (const Uitgang& u : Uitgangen) {
        const QStringView uitgang(u.uitgang);
        if (!w.endsWith(uitgang))
            continue;
        QString basis = w.chopped(uitgang.size()) + QString::fromUtf16(u.terug);
        // balletje: bal
        if (uitgang == u"etje" && basis.size() >= 2 && basis.back() == basis[basis.size() - 2])
            basis.chop(1);
        // A word that ends in a long a, o or u writes it double before -tje:
        // caviaatje, autootje.
        if (uitgang == u"tje" && basis.size() >= 3 && QStringView(u"aou").contains(basis.back())
            && basis.back() == basis[basis.size() - 2] && !Kent(basis))
            basis.chop(1);
        if (bekend(basis)) {
            if (stam)
                *stam = basis;
            return true;
        }
    }
    return false;
}

CategorieSet Categoriseerder::Stel(const Woordontleding& o) const
{
    CategorieSet c;
    if (!beletsel.isEmpty() || o.lettergrepen.isEmpty() || o.kernen.isEmpty())
        return c;
    const QString& w = o.woord;
    const QStringList& grepen = o.lettergrepen;
    const qsizetype n = grepen.size();
    const auto klank = [&](qsizetype i) { return o.klanken[o.kernen[i]]; };

    // Where each syllable starts in the word.
    QList<qsizetype> begin;
    qsizetype plek = 0;
    for (const QString& greep : grepen) {
        begin.append(plek);
        plek += greep.size();
    }

    qsizetype voorvoegsel = 0;
    for (const QStringView v : {QStringView(u"be"), QStringView(u"ge"), QStringView(u"te"), QStringView(u"ver")}) {
        if (n > 1 && grepen[0] == v && klank(0) == u"@")
            voorvoegsel = 1;
    }
    if (n > 1 && grepen[0] == u"ont" && Kent(w.mid(3)))
        voorvoegsel = 1;
    if (voorvoegsel)
        c.Voeg(Categorie::Voorvoegsel);

    for (qsizetype i = 0; i < n; ++i) {
        const QString& s = grepen[i];
        const Groep g = GroepIn(s);
        if (g.begin < 0)
            continue;
        const QString groep = s.mid(g.begin, g.lengte);
        const qsizetype eindGroep = begin[i] + g.begin + g.lengte; // in w
        const QChar na = eindGroep < w.size() ? w[eindGroep] : QChar();
        const bool open = g.begin + g.lengte == s.size();
        const bool laatste = i == n - 1;
        const QString k = klank(i);
        const qsizetype eindGreep = begin[i] + s.size();
        const bool samenstellingNa = !laatste && IsSamenstelling(w.left(eindGreep), w.mid(eindGreep));
        // The syllable starts a word of its own inside a compound: schoen-veter, vlieg-veld.
        const bool deelBegin = i > 0 && IsSamenstelling(w.left(begin[i]), w.mid(begin[i]));
        const bool beklemtoond = o.klemtoon.value(o.kernen[i]);
        // be, ge or te before a word is a prefix with its dull e: klas-ge-noot, weer-be-richt.
        const bool voorvoegselAchtig =
            (s == u"be" || s == u"ge" || s == u"te") && !beklemtoond && Kent(w.mid(begin[i] + 2));
        // A dull e, or an e the voice says full but in passing, where a child
        // hears the dull one: wan-del-pad, bui-zerd, and its I:, the ee it
        // says for any e before an r (ie-de-reen). Its E2 is such an e only
        // before -tje or a second part (emmer-tje, ko-ren-veld), and a full
        // one elsewhere (mo-der-ne).
        const bool inHetVoorbijgaan = i > 0 && !deelBegin && !beklemtoond;
        const bool stom = k == u"@" || ((k == u"E" || k == u"I:") && inHetVoorbijgaan)
                          || (k == u"E2" && inHetVoorbijgaan
                              && (samenstellingNa || QStringView(w).sliced(eindGreep).startsWith(u"tje")));

        if ((groep == u"ei" || groep == u"ij") && (k == u"EI" || k == u"Ei"))
            c.Voeg(Categorie::EiIj);
        if (groep == u"au" || groep == u"ou")
            c.Voeg(k == u"VU" ? Categorie::AuOu : Categorie::Leenwoord);
        if (groep == u"eau" || std::any_of(groep.cbegin(), groep.cend(), [](QChar l) {
                                   return QStringView(u"áéíóúàèìòùâêîôû").contains(l);
                               }))
            c.Voeg(Categorie::Leenwoord);
        if ((groep == u"ee" || groep == u"oo" || groep == u"eu")
            && (na == u'r' || (groep == u"ee" && na == u'l')) && !(open && samenstellingNa))
            c.Voeg(Categorie::EerOorEurEel);
        if (groep == u"aai" || groep == u"ooi" || groep == u"oei")
            c.Voeg(Categorie::AaiOoiOei);
        if ((groep == u"eeu" || groep == u"ieu" || groep == u"u") && na == u'w')
            c.Voeg(Categorie::EeuwIeuwUw);
        if (groep == u"i" && na == u'g' && k == u"@")
            c.Voeg(Categorie::IgLijk);
        if (groep == u"ij" && na == u'k' && eindGroep >= 3 && w[eindGroep - 3] == u'l' && k == u"@")
            c.Voeg(Categorie::IgLijk);
        if (g.lengte == 1 && IsKort(k) && QStringView(w).sliced(eindGroep).startsWith(u"cht"))
            c.Voeg(Categorie::Lucht);
        // tie said as tsie or sie: politie, vakantie.
        if (groep == u"ie" && g.begin > 0 && s[g.begin - 1] == u't' && o.kernen[i] > 0
            && o.klanken[o.kernen[i] - 1] == u"s")
            c.Voeg(Categorie::Tie);

        if (open && g.lengte == 1 && i >= voorvoegsel) {
            const QChar klinker = groep[0];
            // A word of its own that starts with an open e says it long,
            // whatever the voice makes of it: schoen-ve-ter, drink-be-ker.
            // Not a verb's -eren or -elen, which a short left part only
            // seems to split off (wan-delen, luis-teren).
            const bool eBegintDeel = deelBegin && !voorvoegselAchtig && begin[i] >= 4
                                     && !QStringView(w).sliced(begin[i]).endsWith(u"en");
            // The voice says every e before an r as its long ee (I:), the
            // prefix's dull one too (weer-be-richt); only a stressed one is
            // surely long. A lone e after a vowel is dull: ei-e-ren.
            const bool voorR = k == u"I:" || k == u"O:" || k == u"Y:";
            const bool lang = IsLang(k) && !(voorR && !beklemtoond) && !(s == u"e" && i > 0);
            if (klinker == u'i' && (k == u"i" || k == u"i:"))
                c.Voeg(Categorie::Kilo);
            else if (laatste && QStringView(u"aou").contains(klinker) && k != u"@")
                c.Voeg(Categorie::Kilo);
            else if (!laatste && samenstellingNa && klank(i + 1) != u"@" && QStringView(u"aou").contains(klinker)
                     && IsLang(k))
                c.Voeg(Categorie::Kilo); // the end of a part: auto-weg
            // The written syllable decides, not how long the voice makes the
            // vowel (tuin-bo-nen); an e is long where it starts a word of its
            // own (schoen-ve-ter) and else the voice tells it from the dull
            // one. Ch is never doubled, so la-chen is no klankgroepwoord.
            else if (!laatste && QStringView(u"aeou").contains(klinker)
                     && !(grepen[i + 1].startsWith(u"ch") && IsKort(k))
                     && (lang || (klinker == u'e' ? eBegintDeel : k != u"@")))
                c.Voeg(Categorie::Klankgroep);
        }
        if (!open && !laatste && g.lengte == 1 && k != u"@") {
            const QChar eind = s.back();
            const QString& volgende = grepen[i + 1];
            // bak-kers is no compound of bak and kers: a dull e follows.
            if (IsMedeklinker(eind) && volgende.startsWith(eind) && (!samenstellingNa || klank(i + 1) == u"@"))
                c.Voeg(Categorie::Klankgroep);
        }
        // The dull e of el, en and er: tafel, lopen, bakker, bakkers, also
        // inside a compound (tekenblok) or before an ending (lekkerste), and
        // with a d or t after it (ochtend, wereld, honderd, wandelt).
        if (i >= voorvoegsel && groep == u"e" && stom) {
            const QStringView rest = QStringView(s).sliced(g.begin + 1);
            const QString totHier = w.left(eindGreep);
            const bool eindVanDeel = laatste || samenstellingNa || QStringView(w).sliced(eindGreep).startsWith(u"tje")
                                     || (totHier.size() >= 4 && Kent(totHier));
            const bool uitgang = rest == u"l" || rest == u"n" || rest == u"r" || rest == u"ls" || rest == u"ns"
                                 || rest == u"rs";
            const bool uitgangMetD = rest.size() == 2 && QStringView(u"lnr").contains(rest[0])
                                     && QStringView(u"dt").contains(rest[1]);
            // An open syllable whose l, n or r the next one took: hel-de-re
            // from helder, wan-de-laar from wandel.
            const bool voorUitgang = rest.isEmpty() && !laatste && !voorvoegselAchtig
                                     && QStringView(u"lnr").contains(grepen[i + 1].front())
                                     && totHier.size() >= 3 && Kent(totHier + grepen[i + 1].front());
            // A word of its own ends so too: vlieg-veld, zak-geld.
            const bool eigenWoord = deelBegin && w.size() - begin[i] >= 4;
            if ((eindVanDeel && uitgang) || (eindVanDeel && uitgangMetD && i >= 1 && !eigenWoord) || voorUitgang)
                c.Voeg(Categorie::Schwa);
        }
        // The voice sometimes stresses the ending (e-zel said as e-zél); a
        // plural in -s tells the dull e all the same: ezels, tafels.
        if (laatste && i >= 1 && groep == u"e" && k != u"@" && QStringView(u"lnr").contains(na)
            && eindGroep + 1 == w.size() && !IsSamenstelling(w.left(begin[i]), s) && Kent(w + u's'))
            c.Voeg(Categorie::Schwa);
        // A d or b at the end of a syllable that a consonant or the word's end
        // follows is said as t or p: hond, handschoen, hondje.
        const QChar eind = s.back();
        if ((eind == u'd' || eind == u'b') && !open) {
            const bool verdubbeld = !laatste && grepen[i + 1].startsWith(eind);
            const bool medeklinkerNa = laatste || IsMedeklinker(grepen[i + 1].front());
            if (medeklinkerNa && eindGreep >= 3 && (!verdubbeld || samenstellingNa)
                && HeeftLangereVorm(w.left(eindGreep)) && !(laatste && IsWerkwoordsvorm(w)))
                c.Voeg(Categorie::Langermaak);
        }
    }

    for (qsizetype i = 0; i + 1 < o.klanken.size(); ++i) {
        if (o.klanken[i] == u"N")
            c.Voeg(o.klanken[i + 1] == u"k" ? Categorie::Plank : Categorie::Zing);
    }
    if (o.klanken.size() && o.klanken.back() == u"N")
        c.Voeg(Categorie::Zing);
    if (c.Bevat(Categorie::Zing) && !w.contains(u"ng"))
        c.Haal(Categorie::Zing);
    if (c.Bevat(Categorie::Plank) && !w.contains(u"nk"))
        c.Haal(Categorie::Plank);
    // A sh or zh sound is a loan's, unless it is written sj, as Dutch
    // writes it: sjaal, sjoelen, huisje.
    if (o.klanken.count(QStringLiteral("S")) + o.klanken.count(QStringLiteral("Z")) > w.count(u"sj"))
        c.Voeg(Categorie::Leenwoord);

    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i] != u'c')
            continue;
        const QChar na = i + 1 < w.size() ? w[i + 1] : QChar();
        if (na == u'h')
            continue;
        if (QStringView(u"eiyéèêëï").contains(na)) {
            if (o.klanken.contains(QStringLiteral("s")))
                c.Voeg(Categorie::Cent);
        } else if (o.klanken.contains(QStringLiteral("k"))) {
            c.Voeg(Categorie::Cola);
        }
    }

    QString stam;
    if (IsVerkleinwoord(w, &stam)) {
        c.Voeg(Categorie::Verklein);
        if ((stam.endsWith(u'd') || stam.endsWith(u'b')) && HeeftLangereVorm(stam))
            c.Voeg(Categorie::Langermaak);
    }

    if (c.Leeg())
        c.Voeg(Categorie::Hak);
    return c;
}
