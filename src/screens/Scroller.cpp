#include "Scroller.h"

#include "common/Tekst1252.h"

#include <algorithm>
#include <cmath>

int RondHalfEven(double waarde)
{
    const double beneden = std::floor(waarde);
    const double rest = waarde - beneden;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(beneden, 2.0) != 0.0))
        return static_cast<int>(beneden) + 1;
    return static_cast<int>(beneden);
}

QRgb HelpTekstkleur(int y)
{
    // Dark blue and black on the bright top of the gradient could not be
    // read there; light colours stand out on every blue of it.
    if (y >= HelpWitVanaf)
        return qRgb(255, 255, 255);
    if (y <= HelpGeelTot)
        return HelpTopkleur;
    const double wit = double(y - HelpGeelTot) / double(HelpWitVanaf - HelpGeelTot);
    const auto meng = [wit](int kanaal) { return RondHalfEven(kanaal + (255 - kanaal) * wit); };
    return qRgb(meng(qRed(HelpTopkleur)), meng(qGreen(HelpTopkleur)), meng(qBlue(HelpTopkleur)));
}

QList<HelpBand> HelpBanden(int hoogte)
{
    QList<HelpBand> banden;
    if (hoogte <= 0)
        return banden;
    // Single precision, added up band by band: the small error that piles up
    // is part of the gradient's look.
    float blauw = 255.0f;
    const float stap = -1275.0f / static_cast<float>(hoogte);
    for (int y = 0; y <= hoogte; y += 5) {
        banden.append({y, std::clamp(RondHalfEven(blauw), 0, 255)});
        blauw += stap;
    }
    return banden;
}

QStringList LeesHelpRegels(QByteArrayView bytes)
{
    const QString tekst = Van1252(bytes);
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype lengte = tekst.size();
    while (begin < lengte && regels.size() < MaxHelpRegels) {
        qsizetype einde = begin;
        while (einde < lengte && tekst[einde] != u'\r' && tekst[einde] != u'\n')
            ++einde;
        regels.append(tekst.sliced(begin, einde - begin));
        begin = einde;
        if (begin < lengte && tekst[begin] == u'\r')
            ++begin;
        if (begin < lengte && tekst[begin] == u'\n')
            ++begin;
    }
    return regels;
}
