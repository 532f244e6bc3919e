#include "leren/Leitner.h"

#include <QRandomGenerator>

#include <algorithm>

namespace Leitner {

std::optional<Vak> Verwerk(const std::optional<Vak>& voor, const QString& woord, int niveau,
                           Uitkomst uitkomst, QDate dag)
{
    switch (uitkomst) {
    case Uitkomst::Bijna:
        return voor;
    case Uitkomst::Fout:
    case Uitkomst::TeLaat:
        return Vak{woord, niveau, 1, dag};
    case Uitkomst::Goed:
        break;
    }
    if (!voor)
        return std::nullopt;
    Vak na = *voor;
    // Only a later day counts as remembering: right again within the day
    // the word was asked shows that it was just seen, and on an earlier day
    // the clock has been set back, so what the child knew cannot be told.
    if (dag > voor->laatstGevraagd) {
        if (voor->nummer >= HoogsteVak)
            return std::nullopt;
        na.nummer = voor->nummer + 1;
    }
    na.laatstGevraagd = dag;
    return na;
}

void Verwerk(Vakken& vakken, const QString& woord, int niveau, Uitkomst uitkomst, QDate dag)
{
    const auto plek = vakken.constFind(woord);
    const std::optional<Vak> voor =
        plek == vakken.constEnd() ? std::nullopt : std::optional<Vak>(*plek);
    const std::optional<Vak> na = Verwerk(voor, woord, niveau, uitkomst, dag);
    if (na)
        vakken.insert(woord, *na);
    else
        vakken.remove(woord);
}

bool IsAanDeBeurt(const Vak& vak, QDate vandaag)
{
    return vak.laatstGevraagd != vandaag;
}

QStringList AanDeBeurt(const Vakken& vakken, int niveau, QDate vandaag)
{
    QList<const Vak*> klaar;
    for (const Vak& vak : vakken)
        if (vak.niveau == niveau && IsAanDeBeurt(vak, vandaag))
            klaar.append(&vak);
    // A word's place in the hash is no order at all: the same history must
    // give the same series.
    std::sort(klaar.begin(), klaar.end(), [](const Vak* a, const Vak* b) {
        if (a->laatstGevraagd != b->laatstGevraagd)
            return a->laatstGevraagd < b->laatstGevraagd;
        return a->woord < b->woord;
    });
    QStringList woorden;
    woorden.reserve(klaar.size());
    for (const Vak* vak : klaar)
        woorden.append(vak->woord);
    return woorden;
}

int HoeveelHerhalen(int lengte, int aanDeBeurt)
{
    if (lengte <= 0 || aanDeBeurt <= 0)
        return 0;
    return std::min({aanDeBeurt, std::max(1, lengte * 3 / 10), lengte});
}

namespace {

// Puts `woorden` at distinct random places of `reeks`, which holds empty
// entries wherever a word may go.
void ZetOpWillekeurigePlaatsen(QStringList& reeks, const QStringList& woorden,
                               QRandomGenerator& toeval)
{
    QList<qsizetype> plaatsen;
    for (qsizetype i = 0; i < reeks.size(); ++i)
        if (reeks.at(i).isEmpty())
            plaatsen.append(i);
    std::shuffle(plaatsen.begin(), plaatsen.end(), toeval);
    for (qsizetype i = 0; i < woorden.size() && i < plaatsen.size(); ++i)
        reeks[plaatsen.at(i)] = woorden.at(i);
}

} // namespace

QStringList MengReeks(int lengte, const QStringList& herhaal, QRandomGenerator& toeval)
{
    QStringList reeks(std::max(lengte, 0));
    ZetOpWillekeurigePlaatsen(reeks, herhaal.first(HoeveelHerhalen(lengte, int(herhaal.size()))),
                              toeval);
    return reeks;
}

QStringList MengOefening(const QStringList& oefenwoorden, const QStringList& herhaal,
                         QRandomGenerator& toeval)
{
    QStringList extra;
    for (const QString& woord : herhaal)
        if (!oefenwoorden.contains(woord))
            extra.append(woord);
    extra = extra.first(HoeveelHerhalen(int(oefenwoorden.size()), int(extra.size())));

    QStringList oefening = oefenwoorden;
    std::shuffle(oefening.begin(), oefening.end(), toeval);
    QStringList reeks(oefening.size() + extra.size());
    ZetOpWillekeurigePlaatsen(reeks, extra, toeval);
    qsizetype volgende = 0;
    for (QString& plaats : reeks)
        if (plaats.isEmpty())
            plaats = oefening.at(volgende++);
    return reeks;
}

} // namespace Leitner
