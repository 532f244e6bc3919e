/*
 * Reads one input as a category file for a fixed list of six words and copies the reader's counts
 * into the result. It then checks the reader's promises in a fixed order and returns at the first
 * broken one, with its text in fout. Once the reading holds, it draws a series of at most four
 * words for every category from what was read. Each series must have the right length, no repeated
 * word and only words of its category.
 */
#include "CategorieenProef.h"

#include "woorden/Categorie.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>

CategorieenProefUitslag ProefCategorieen(QByteArrayView invoer)
{
    CategorieenProefUitslag uitslag;
    const QStringList lijst = {QStringLiteral("hond"), QStringLiteral("olifant"), QStringLiteral("zeeleeuw"),
                               QStringLiteral("vriendelijk"), QStringLiteral("ijsbeer"), QStringLiteral("kat")};
    const Categoriebestand bestand = LeesCategorieen(invoer, lijst);
    uitslag.bruikbaar = bestand.bruikbaar;
    uitslag.woorden = static_cast<int>(bestand.perWoord.size());
    uitslag.vreemdeWoorden = bestand.vreemdeWoorden;
    uitslag.onbekendeCodes = bestand.onbekendeCodes;
    // Both tests compare two booleans, so equality means a pair is crossed: a usable file must
    // have words, and an unusable one none; a usable file has no reason, and an unusable one has a
    // reason.
    if (bestand.bruikbaar == bestand.perWoord.isEmpty())
        return uitslag.fout = QStringLiteral("usable without words, or words without use"), uitslag;
    if (bestand.bruikbaar == !bestand.reden.isEmpty())
        return uitslag.fout = QStringLiteral("a reason for a usable file, or none for an unusable one"), uitslag;
    for (auto it = bestand.perWoord.cbegin(); it != bestand.perWoord.cend(); ++it) {
        if (!lijst.contains(it.key()))
            return uitslag.fout = QStringLiteral("a word not in the list: ") + it.key(), uitslag;
        if (it.value().Leeg())
            return uitslag.fout = QStringLiteral("an empty set for ") + it.key(), uitslag;
        int onbekend = 0;
        // Writing the set out as codes and reading them back must give the same set, with no code
        // left unknown.
        if (CategorieSet::VanCodes(it.value().Codes(), &onbekend) != it.value() || onbekend != 0)
            return uitslag.fout = QStringLiteral("codes do not read back for ") + it.key(), uitslag;
    }
    // The draw on what was read, with a fixed seed so a replay draws the same.
    QRandomGenerator toeval(1);
    const Categorieniveau niveau{lijst, bestand};
    for (const Categorie categorie : AlleCategorieen()) {
        const Categoriereeks reeks = TrekCategoriereeks(niveau, {niveau}, categorie, 4, &toeval);
        // A series holds four words unless the category has fewer, and then it holds all of them;
        // a category counted at two words must give a series of two.
        if (reeks.woorden.size() > 4 || reeks.woorden.size() != std::min(4, TelCategorie(niveau, categorie)))
            return uitslag.fout = QStringLiteral("a series of the wrong length"), uitslag;
        if (QSet<QString>(reeks.woorden.cbegin(), reeks.woorden.cend()).size() != reeks.woorden.size())
            return uitslag.fout = QStringLiteral("a word twice in a series"), uitslag;
        for (const QString& woord : reeks.woorden) {
            if (!bestand.perWoord.value(woord).Bevat(categorie))
                return uitslag.fout = QStringLiteral("a word of another category in a series"), uitslag;
        }
    }
    return uitslag;
}
