#include "AnimGifProef.h"

#include "game/AnimGif.h"

#include <QImage>

namespace {

AnimGifProefUitslag Mis(AnimGifProefUitslag uitslag, const QString& fout)
{
    uitslag.fout = fout;
    return uitslag;
}

} // namespace

AnimGifProefUitslag ProefAnimGif(QByteArrayView gif)
{
    AnimGifProefUitslag uitslag;
    const qsizetype L = gif.size();
    // The check of a double-size twin reads two outside files at once; the
    // input's halves stand in for them, so it too is fuzzed for reads out
    // of bounds.
    uitslag.tweeling = IsDubbeleAnimGif(gif.first(L / 2), gif.sliced(L / 2));
    const AnimGifDelen delen = SplitsAnimGif(gif);
    uitslag.beelden = delen.beelden.size();

    // Everything below slices the input by these numbers, so they are checked
    // before anything is built from them.
    if (delen.kopLengte < 0 || delen.kopLengte > L)
        return Mis(uitslag, QStringLiteral("header of %1 bytes in %2 bytes").arg(delen.kopLengte).arg(L));
    qsizetype vorigEinde = delen.kopLengte;
    for (qsizetype k = 0; k < delen.beelden.size(); ++k) {
        const AnimGifBeeld& beeld = delen.beelden.at(k);
        if (beeld.begin < vorigEinde || beeld.lengte < 0 || beeld.lengte > L - beeld.begin)
            return Mis(uitslag, QStringLiteral("frame %1 at %2 of %3 bytes, after %4, in %5 bytes")
                                    .arg(k).arg(beeld.begin).arg(beeld.lengte).arg(vorigEinde).arg(L));
        if (beeld.vertraging.has_value() != (beeld.lengte >= 5)
            || beeld.verschuiving.has_value() != (beeld.lengte >= 12)
            || beeld.rechthoek.has_value() != (beeld.lengte >= 16))
            return Mis(uitslag, QStringLiteral("frame %1 of %2 bytes has the wrong fields")
                                    .arg(k).arg(beeld.lengte));
        vorigEinde = beeld.begin + beeld.lengte;
    }

    // As the game loads: one budget for all frames, and the first frame it
    // cannot use ends the loading.
    qint64 budget = MaxAnimGifGeheugen;
    for (qsizetype k = 0; k < delen.beelden.size(); ++k) {
        const AnimGifBeeld& beeld = delen.beelden.at(k);
        if (!beeld.vertraging || (k > 0 && !beeld.verschuiving))
            break;
        const QByteArray bestand = AnimGifBeeldBestand(gif, delen, k);
        const QByteArrayView b(bestand);
        if (b.size() != delen.kopLengte + beeld.lengte || b.first(delen.kopLengte) != gif.first(delen.kopLengte)
            || b.sliced(delen.kopLengte) != gif.sliced(beeld.begin, beeld.lengte))
            return Mis(uitslag, QStringLiteral("frame file %1 is not the header plus the frame part").arg(k));

        const qint64 voor = budget;
        const QImage plaatje = DecodeerAnimGifBeeld(bestand, beeld, k > 0, budget);
        if (plaatje.isNull()) {
            if (budget != voor)
                return Mis(uitslag, QStringLiteral("failed frame %1 still cost %2 bytes").arg(k).arg(voor - budget));
            break;
        }
        if (budget < 0 || voor - budget < plaatje.sizeInBytes())
            return Mis(uitslag, QStringLiteral("frame %1 of %2 bytes cost %3 of a budget of %4")
                                    .arg(k).arg(plaatje.sizeInBytes()).arg(voor - budget).arg(voor));
        ++uitslag.gedecodeerd;
    }
    return uitslag;
}
