/*
 * Builds a lookup from a word to its spelling categories out of the game's four level lists, each
 * with its category file, plus the words of the week, and uses any such lookup to gather a list's
 * categories or tally answers per category. LeesCategorieniveaus reads each level through
 * LeesCategorieniveau; MaakCategoriezoeker merges those levels and the week into one shared table;
 * StandaardCategoriezoeker chains both with this computer's week list. An empty lookup makes
 * CategorieenVan and TelPerCategorie count nothing.
 */
#include "woorden/Categoriezoeker.h"

#include "common/Algemeen.h"
#include "game/Woordenlijst.h"
#include "woorden/Weeklijst.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct Niveaubestand
{
    const char* naam;
    int capaciteit;
};

// The game's own four lists, with the room frmValtekst gives each.
constexpr std::array<Niveaubestand, 4> Niveaubestanden = {{
    {"woord7.dat", 2884}, {"woord8.dat", 980}, {"woord9.dat", 880}, {"woord10-12.dat", 438}}};

} // namespace

Categorieniveau LeesCategorieniveau(const Woordenlijst& lijst)
{
    Categorieniveau niveau;
    // The records are read into a copy, so the caller's list is left as it was.
    Woordenlijst kopie = lijst;
    QByteArray inhoud;
    // Records are parsed only when the read returns 0; otherwise the copy keeps the words it was
    // given.
    if (LeesHeelBestand(ToepassingsPad(QStringLiteral("Data"), kopie.bestand), inhoud) == 0)
        LeesRecords(inhoud, kopie);
    // Entries 1 through aantal are taken, never entry 0, and the size check stops at the entries
    // actually present.
    for (int i = 1; i <= kopie.aantal && i < kopie.woorden.size(); ++i)
        niveau.woorden.append(kopie.woorden[i]);
    niveau.bestand = LeesCategoriebestand(kopie.bestand, niveau.woorden);
    return niveau;
}

QList<Categorieniveau> LeesCategorieniveaus()
{
    QList<Categorieniveau> niveaus;
    for (const Niveaubestand& bestand : Niveaubestanden)
        niveaus.append(LeesCategorieniveau(
            Woordenlijst(QString::fromLatin1(bestand.naam), QString(), QString(), bestand.capaciteit)));
    return niveaus;
}

Categoriezoeker MaakCategoriezoeker(const QList<Categorieniveau>& niveaus, const QHash<QString, CategorieSet>& week)
{
    // One shared, read-only table: copies of the lookup cost nothing and
    // may be called from several threads at once.
    auto tabel = std::make_shared<QHash<QString, CategorieSet>>();
    // Levels are inserted in order, so a word in two levels keeps the later level's categories;
    // the week goes in last and overrides both.
    for (const Categorieniveau& niveau : niveaus) {
        for (auto it = niveau.bestand.perWoord.cbegin(); it != niveau.bestand.perWoord.cend(); ++it)
            tabel->insert(it.key(), it.value());
    }
    for (auto it = week.cbegin(); it != week.cend(); ++it)
        tabel->insert(it.key(), it.value());
    // The lambda holds a pointer to const, so no copy of the lookup can change the shared table.
    return [tabel = std::shared_ptr<const QHash<QString, CategorieSet>>(tabel)](const QString& woord) {
        return tabel->value(woord);
    };
}

Categoriezoeker StandaardCategoriezoeker()
{
    const QList<Weekwoord> week = LeesWeeklijst();
    return MaakCategoriezoeker(LeesCategorieniveaus(), LeesWeekcategorieen(week));
}

CategorieSet CategorieenVan(const QStringList& woorden, const Categoriezoeker& zoeker)
{
    CategorieSet samen;
    if (!zoeker)
        return samen;
    for (const QString& woord : woorden) {
        for (const Categorie categorie : zoeker(woord).Lijst())
            samen.Voeg(categorie);
    }
    return samen;
}

QString CategorieCodes(CategorieSet set)
{
    QStringList codes;
    for (const Categorie categorie : set.Lijst())
        codes.append(CategorieCode(categorie));
    return codes.join(QLatin1Char(' '));
}

QList<Categoriecijfer> TelPerCategorie(const QList<Woordcijfer>& woorden, const Categoriezoeker& zoeker)
{
    // Each counter sits at its category's own index, starting from zero answers.
    std::array<Categoriecijfer, AantalCategorieen> tellers{};
    for (int i = 0; i < AantalCategorieen; ++i)
        tellers[size_t(i)].categorie = static_cast<Categorie>(i);
    if (zoeker) {
        for (const Woordcijfer& woord : woorden) {
            for (const Categorie categorie : zoeker(woord.woord).Lijst()) {
                tellers[size_t(categorie)].goed += woord.goed;
                tellers[size_t(categorie)].gemist += woord.gemist;
            }
        }
    }
    QList<Categoriecijfer> uit;
    for (const Categoriecijfer& teller : tellers) {
        // Only categories with at least one answer are kept.
        if (teller.goed + teller.gemist > 0)
            uit.append(teller);
    }
    // Compared as cross products: no rounding decides which comes first.
    std::stable_sort(uit.begin(), uit.end(), [](const Categoriecijfer& a, const Categoriecijfer& b) {
        // Compares a.gemist/a.total with b.gemist/b.total without dividing: a with 1 missed of 3
        // and b with 2 of 5 give 1*5=5 against 2*3=6, so b comes first.
        const qint64 links = qint64(a.gemist) * (b.goed + b.gemist);
        const qint64 rechts = qint64(b.gemist) * (a.goed + a.gemist);
        if (links != rechts)
            return links > rechts;
        // At an equal share, more missed goes first; on a full tie stable_sort keeps the order of
        // the codes.
        return a.gemist > b.gemist;
    });
    return uit;
}
