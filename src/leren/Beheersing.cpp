/*
 * Keeps a child's record of spelling answers per category and uses it to choose a practice series.
 * Verwerk folds one answer into a Kaart, and KaartVan replays a whole answer list through it.
 * StandVan turns one category's counts into a stand for a given day, and Zwakste, BeheerstPerNaam
 * and KiesSlimmeReeks are built on those stands. KiesSlimmeReeks starts from the series
 * Leitner::MengReeks lays out and fills only its empty places. The caller passes in the day and
 * the random generator, and nothing here keeps state between calls.
 */
#include "leren/Beheersing.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace Beheersing {

namespace {

// Enough different right days to tell two apart below any day a clock set
// back may bring.
constexpr int BewaardeDagen = 4;

// Counts the wrong answers among the recent ones kept in laatste, which Verwerk trims to at most
// LaatsteAntwoorden.
int MissersOnderLaatste(const Categoriestand& stand)
{
    return int(std::count(stand.laatste.cbegin(), stand.laatste.cend(), false));
}

// The level's words per category, each once, in the list's order: one walk
// over the list, however many categories are asked.
std::array<QStringList, AantalCategorieen> WoordenPerCategorie(const Categorieniveau& niveau)
{
    std::array<QStringList, AantalCategorieen> perCategorie;
    QSet<QString> gezien;
    for (const QString& woord : niveau.woorden) {
        if (gezien.contains(woord))
            continue;
        gezien.insert(woord);
        // A word in several categories is appended to each of them, while the set skips a word the
        // level lists twice.
        for (const Categorie categorie : niveau.bestand.perWoord.value(woord).Lijst())
            perCategorie[static_cast<size_t>(categorie)].append(woord);
    }
    return perCategorie;
}

} // namespace

void Verwerk(Kaart& kaart, const QString& woord, CategorieSet categorieen, Uitkomst uitkomst, QDate dag)
{
    // The function returns before anything is counted, so a Bijna answer does not even raise
    // kaart.antwoorden.
    if (uitkomst == Uitkomst::Bijna)
        return;
    // This total rises once per answer, even when categorieen is empty.
    ++kaart.antwoorden;
    const bool goed = uitkomst == Uitkomst::Goed;
    for (const Categorie categorie : categorieen.Lijst()) {
        Categoriestand& stand = kaart.perCategorie[static_cast<size_t>(categorie)];
        ++stand.antwoorden;
        stand.laatste.append(goed);
        // Dropping the oldest entry keeps a sliding window of the latest LaatsteAntwoorden
        // answers.
        if (stand.laatste.size() > LaatsteAntwoorden)
            stand.laatste.removeFirst();
        if (!goed) {
            ++stand.gemistPerWoord[woord];
            continue;
        }
        ++stand.goed;
        // A second right answer on the same day adds nothing. The sort keeps the days in order
        // when one arrives late: with days 3, 5, 7 and 9 kept, a late 1 sorts to the front and is
        // the one dropped.
        if (dag.isValid() && !stand.goedeDagen.contains(dag)) {
            stand.goedeDagen.append(dag);
            std::sort(stand.goedeDagen.begin(), stand.goedeDagen.end());
            if (stand.goedeDagen.size() > BewaardeDagen)
                stand.goedeDagen.removeFirst();
        }
    }
}

Kaart KaartVan(const QList<Kortantwoord>& antwoorden, const Categoriezoeker& zoeker)
{
    Kaart kaart;
    // A word comes back often: its categories are looked up once.
    QHash<QString, CategorieSet> gezocht;
    for (const Kortantwoord& antwoord : antwoorden) {
        auto plek = gezocht.find(antwoord.woord);
        // Each distinct word is looked up once and its set is reused. A null zoeker gives an empty
        // set, so only the total counts the answer.
        if (plek == gezocht.end())
            plek = gezocht.insert(antwoord.woord, zoeker ? zoeker(antwoord.woord) : CategorieSet());
        Verwerk(kaart, antwoord.woord, *plek, antwoord.uitkomst, antwoord.dag);
    }
    return kaart;
}

Stand StandVan(const Categoriestand& stand, QDate vandaag)
{
    if (stand.antwoorden == 0)
        return Stand::NietGezien;
    // Right days after vandaag are ignored, while an invalid vandaag counts every day.
    const auto dagen = std::count_if(stand.goedeDagen.cbegin(), stand.goedeDagen.cend(),
                                     [&](QDate dag) { return !vandaag.isValid() || dag <= vandaag; });
    // The window must be full. A category with two right days but only four answers, all right,
    // still stays Oefenen.
    const bool laatsteGoed = stand.laatste.size() >= LaatsteAntwoorden && MissersOnderLaatste(stand) == 0;
    return dagen >= GoedeDagen && laatsteGoed ? Stand::Beheerst : Stand::Oefenen;
}

QList<Categorie> Zwakste(const Kaart& kaart, QDate vandaag)
{
    QList<Categorie> oefenen;
    for (const Categorie categorie : AlleCategorieen())
        if (StandVan(kaart.Van(categorie), vandaag) == Stand::Oefenen)
            oefenen.append(categorie);
    // The stable sort keeps the AlleCategorieen order for full ties.
    std::stable_sort(oefenen.begin(), oefenen.end(), [&](Categorie a, Categorie b) {
        const Categoriestand& x = kaart.Van(a);
        const Categoriestand& y = kaart.Van(b);
        const int missersX = MissersOnderLaatste(x);
        const int missersY = MissersOnderLaatste(y);
        if (missersX != missersY)
            return missersX > missersY;
        // Fewest right of all, as a share, without floating point.
        const qint64 links = qint64(x.goed) * y.antwoorden;
        const qint64 rechts = qint64(y.goed) * x.antwoorden;
        if (links != rechts)
            return links < rechts;
        // On an equal share, the category with more answers comes first.
        return x.antwoorden > y.antwoorden;
    });
    return oefenen;
}

QStringList Lastigste(const Categoriestand& stand, int hoeveel)
{
    QList<std::pair<QString, int>> woorden;
    for (auto plek = stand.gemistPerWoord.cbegin(); plek != stand.gemistPerWoord.cend(); ++plek)
        woorden.append({plek.key(), plek.value()});
    std::sort(woorden.begin(), woorden.end(), [](const auto& a, const auto& b) {
        // Ties go alphabetically, so the same record always gives the same list. A hoeveel of zero
        // or less gives an empty list.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList lijst;
    for (qsizetype i = 0; i < woorden.size() && i < hoeveel; ++i)
        lijst.append(woorden.at(i).first);
    return lijst;
}

QHash<QString, QString> BeheerstPerNaam(const QList<std::pair<QString, QList<Kortantwoord>>>& perKind,
                                        const Categoriezoeker& zoeker, QDate vandaag)
{
    QHash<QString, QString> beheerst;
    for (const auto& [naam, antwoorden] : perKind) {
        const Kaart kaart = KaartVan(antwoorden, zoeker);
        CategorieSet set;
        for (const Categorie categorie : AlleCategorieen())
            if (StandVan(kaart.Van(categorie), vandaag) == Stand::Beheerst)
                set.Voeg(categorie);
        // The key is the trimmed, case-folded name, so a later child with the same key overwrites
        // an earlier one.
        beheerst.insert(naam.trimmed().toCaseFolded(), CategorieCodes(set));
    }
    return beheerst;
}

SlimmeReeks KiesSlimmeReeks(const Kaart& kaart, QDate vandaag, const Categorieniveau& niveau, int lengte,
                            const QStringList& herhaal, QRandomGenerator& toeval)
{
    SlimmeReeks reeks;
    // The function returns an empty reeks, with no words and no categories, when lengte is zero or
    // less or no weak category has words here.
    if (lengte <= 0)
        return reeks;
    const std::array<QStringList, AantalCategorieen> perCategorie = WoordenPerCategorie(niveau);
    QList<QStringList> zwak;
    for (const Categorie categorie : Zwakste(kaart, vandaag)) {
        const QStringList& woorden = perCategorie[static_cast<size_t>(categorie)];
        if (woorden.isEmpty())
            continue;
        reeks.geoefend.append(categorie);
        zwak.append(woorden);
        // At most the two weakest categories that have words at this level are practised.
        if (zwak.size() == 2)
            break;
    }
    if (zwak.isEmpty())
        return reeks;

    QStringList plaatsen = Leitner::MengReeks(lengte, herhaal, toeval);
    // Empty strings in plaatsen mark the free places, and only these get filled.
    const qsizetype vrij = std::count(plaatsen.cbegin(), plaatsen.cend(), QString());
    QSet<QString> gekozen;
    for (const QString& woord : std::as_const(plaatsen))
        if (!woord.isEmpty())
            gekozen.insert(woord);

    // What the child has mastered, to keep it: words of the level in any
    // mastered category that the weak ones do not already bring.
    QStringList onderhoud;
    QSet<QString> inOnderhoud;
    for (const Categorie categorie : AlleCategorieen())
        if (StandVan(kaart.Van(categorie), vandaag) == Stand::Beheerst)
            for (const QString& woord : perCategorie[static_cast<size_t>(categorie)])
                if (!inOnderhoud.contains(woord)) {
                    inOnderhoud.insert(woord);
                    onderhoud.append(woord);
                }
    // One in five free places goes to upkeep, rounded to nearest. With 12 free places that gives 2
    // (2.4), and with 13 it gives 3 (2.6).
    const qsizetype beheerst = onderhoud.isEmpty() ? 0 : qsizetype(std::lround(double(vrij) / 5.0));

    QStringList nieuw;
    std::shuffle(onderhoud.begin(), onderhoud.end(), toeval);
    for (const QString& woord : std::as_const(onderhoud)) {
        // Upkeep can end up short when its words are already in the series, and the weak
        // categories fill the rest.
        if (nieuw.size() >= beheerst)
            break;
        if (!gekozen.contains(woord)) {
            gekozen.insert(woord);
            nieuw.append(woord);
        }
    }
    // The weak categories take turns; a category with fewer words than its
    // turns brings them again in a new order.
    QList<QStringList> stapels = zwak;
    for (QStringList& stapel : stapels)
        std::shuffle(stapel.begin(), stapel.end(), toeval);
    QList<qsizetype> volgende(stapels.size(), 0);
    // The loop alternates between the weak categories until nieuw holds exactly vrij words. No
    // stapel is empty, because empty categories were skipped above.
    for (qsizetype beurt = 0; nieuw.size() < vrij; ++beurt) {
        const qsizetype welke = beurt % stapels.size();
        QStringList& stapel = stapels[welke];
        qsizetype& plek = volgende[welke];
        // Past the words not yet in the series, then again from the start.
        while (plek < stapel.size() && gekozen.contains(stapel.at(plek)))
            ++plek;
        // When every word in a category is already chosen, it reshuffles and starts over, so a
        // word can then appear twice.
        if (plek == stapel.size()) {
            std::shuffle(stapel.begin(), stapel.end(), toeval);
            plek = 0;
        }
        gekozen.insert(stapel.at(plek));
        nieuw.append(stapel.at(plek++));
    }
    // The final shuffle spreads the upkeep words over the free places instead of putting them
    // first.
    std::shuffle(nieuw.begin(), nieuw.end(), toeval);
    qsizetype n = 0;
    for (QString& plaats : plaatsen)
        if (plaats.isEmpty())
            plaats = nieuw.at(n++);
    reeks.woorden = plaatsen;
    return reeks;
}

} // namespace Beheersing
