/*
 * Builds one palette for all frames by median cut and turns each frame into palette indices.
 * MaakPalet counts every opaque colour of every frame, splits boxes of the colour cube until there
 * are 255 or none can split, and puts the averages behind a black entry 0 that stands for
 * transparent. NaarPalet cuts a frame to the rectangle Dekking finds, or to a given one, and gives
 * each opaque pixel its nearest entry from 1 up, while pixels of alpha below 128 get 0.
 */
#include "Palet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>

namespace Explosie {

namespace {

// One opaque colour and how many pixels of all frames have it.
struct Telling
{
    QRgb kleur;
    long aantal;
};

// Channel 0 is red, 1 green, any other value blue.
int Kanaal(QRgb kleur, int k)
{
    return k == 0 ? qRed(kleur) : k == 1 ? qGreen(kleur) : qBlue(kleur);
}

// A box of the colour cube with the colours that fall in it.
struct Doos
{
    std::vector<Telling> kleuren;

    long Gewicht() const
    {
        return std::accumulate(kleuren.begin(), kleuren.end(), 0L,
                               [](long s, const Telling& t) { return s + t.aantal; });
    }

    // The widest channel and its width.
    std::pair<int, int> Breedste() const
    {
        // The width starts at -1 so that a channel of width 0 still wins; on equal widths the
        // lower channel stays, as the test is strict.
        int beste = 0, breedte = -1;
        for (int k = 0; k < 3; ++k) {
            int laag = 255, hoog = 0;
            for (const Telling& t : kleuren) {
                laag = std::min(laag, Kanaal(t.kleur, k));
                hoog = std::max(hoog, Kanaal(t.kleur, k));
            }
            if (hoog - laag > breedte) {
                breedte = hoog - laag;
                beste = k;
            }
        }
        return {beste, breedte};
    }

    QRgb Gemiddelde() const
    {
        double som[3] = {0, 0, 0};
        double totaal = 0;
        for (const Telling& t : kleuren) {
            for (int k = 0; k < 3; ++k)
                som[k] += double(Kanaal(t.kleur, k)) * t.aantal;
            totaal += t.aantal;
        }
        // Rounds to the nearest: three pixels of red 10 and one of red 13 give 43 / 4 = 10.75, so
        // 11.
        auto kanaal = [&](int k) { return std::clamp(int(som[k] / totaal + 0.5), 0, 255); };
        return qRgb(kanaal(0), kanaal(1), kanaal(2));
    }
};

int Afstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

int Dichtstbij(const Palet& palet, QRgb kleur)
{
    // Starts at 1 so the transparent entry 0 is never picked for an opaque pixel.
    int beste = 1, afstand = -1;
    for (int i = 1; i < int(palet.kleuren.size()); ++i) {
        const int a = Afstand(palet.kleuren[i], kleur);
        if (afstand < 0 || a < afstand) {
            afstand = a;
            beste = i;
        }
    }
    return beste;
}

} // namespace

Palet MaakPalet(const std::vector<QImage>& beelden, int volgorde)
{
    // An ordered map, so the colours come out in the same order on every run and so does the
    // palette.
    std::map<QRgb, long> histogram;
    for (const QImage& beeld : beelden) {
        const QImage argb = beeld.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* rij = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(rij[x]) >= 128)
                    ++histogram[rij[x] | 0xFF000000u];
        }
    }

    // 255 colours plus the transparent entry fill exactly the 256 values of a uint8 index.
    constexpr int Plaatsen = 255;
    std::vector<Doos> dozen(1);
    for (const auto& [kleur, aantal] : histogram)
        dozen[0].kleuren.push_back({kleur, aantal});
    // With no opaque pixel there is no box, and the palette holds only entry 0.
    if (dozen[0].kleuren.empty())
        dozen.clear();
    // Split the box whose widest channel, weighted by the pixels in it, is the
    // worst, at the weighted median of that channel.
    while (int(dozen.size()) < Plaatsen) {
        int keuze = -1;
        double slechtst = 0;
        for (int i = 0; i < int(dozen.size()); ++i) {
            // A box of one colour cannot be split.
            if (dozen[i].kleuren.size() < 2)
                continue;
            // A wide box of few pixels can lose to a narrower box of many: width 40 and weight 100
            // score 400, width 10 and weight 10000 score 1000.
            const double maat = double(dozen[i].Breedste().second) * std::sqrt(double(dozen[i].Gewicht()));
            if (maat > slechtst) {
                slechtst = maat;
                keuze = i;
            }
        }
        // Every box holds one colour, so the palette ends with fewer than 255 entries.
        if (keuze < 0)
            break;
        Doos& doos = dozen[keuze];
        const int k = doos.Breedste().first;
        // Equal channel values are ordered by the whole colour, so the order and the cut never
        // depend on the sort's handling of ties.
        std::sort(doos.kleuren.begin(), doos.kleuren.end(), [k](const Telling& a, const Telling& b) {
            return Kanaal(a.kleur, k) != Kanaal(b.kleur, k) ? Kanaal(a.kleur, k) < Kanaal(b.kleur, k)
                                                             : a.kleur < b.kleur;
        });
        const long helft = doos.Gewicht() / 2;
        long som = 0;
        std::size_t snede = 1;
        // The last colour is never added, so both halves keep at least one colour: counts 5, 1, 4
        // give half 5, the sum reaches 5 at the first, and the boxes become {5} and {1, 4}.
        for (std::size_t i = 0; i + 1 < doos.kleuren.size(); ++i) {
            som += doos.kleuren[i].aantal;
            snede = i + 1;
            if (som >= helft)
                break;
        }
        Doos tweede;
        tweede.kleuren.assign(doos.kleuren.begin() + std::ptrdiff_t(snede), doos.kleuren.end());
        doos.kleuren.resize(snede);
        dozen.push_back(std::move(tweede));
    }

    std::vector<QRgb> kleuren;
    for (const Doos& doos : dozen)
        kleuren.push_back(doos.Gemiddelde());
    std::sort(kleuren.begin(), kleuren.end());
    // Two boxes can average to the same colour, so the palette may hold fewer colours than there
    // were boxes.
    kleuren.erase(std::unique(kleuren.begin(), kleuren.end()), kleuren.end());
    // With 10 colours and volgorde 14 the palette starts at the fifth colour.
    if (!kleuren.empty())
        std::rotate(kleuren.begin(), kleuren.begin() + std::ptrdiff_t(volgorde % int(kleuren.size())),
                    kleuren.end());

    Palet palet;
    palet.kleuren.push_back(qRgb(0, 0, 0));
    palet.kleuren.insert(palet.kleuren.end(), kleuren.begin(), kleuren.end());
    return palet;
}

QRect Dekking(const QImage& beeld)
{
    const QImage argb = beeld.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first opaque pixel sets all four; rechts stays -1 when
    // there is none.
    int links = argb.width(), rechts = -1, boven = argb.height(), onder = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* rij = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(rij[x]) >= 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    }
    // Built from two corners, so the rectangle includes both: width is rechts - links + 1.
    return rechts < 0 ? QRect() : QRect(QPoint(links, boven), QPoint(rechts, onder));
}

Indexbeeld NaarPalet(const QImage& beeld, const Palet& palet)
{
    const QRect dekking = Dekking(beeld);
    // With no opaque pixel the frame keeps only the top-left pixel, which is then transparent and
    // becomes index 0.
    return NaarPalet(beeld, palet, dekking.isEmpty() ? QRect(0, 0, 1, 1) : dekking);
}

Indexbeeld NaarPalet(const QImage& beeld, const Palet& palet, const QRect& vak)
{
    const QImage argb = beeld.convertToFormat(QImage::Format_ARGB32);
    Indexbeeld uit;
    uit.rechthoek = vak;
    uit.indices.reserve(std::size_t(vak.width()) * std::size_t(vak.height()));
    // Each distinct colour is matched against the palette once; later pixels of that colour use
    // the stored index.
    std::unordered_map<QRgb, std::uint8_t> gevonden;
    for (int y = vak.top(); y <= vak.bottom(); ++y) {
        const QRgb* rij = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = vak.left(); x <= vak.right(); ++x) {
            if (qAlpha(rij[x]) < 128) {
                uit.indices.push_back(0);
                continue;
            }
            const QRgb kleur = rij[x] | 0xFF000000u;
            auto plek = gevonden.find(kleur);
            if (plek == gevonden.end())
                plek = gevonden.emplace(kleur, std::uint8_t(Dichtstbij(palet, kleur))).first;
            uit.indices.push_back(plek->second);
        }
    }
    return uit;
}

} // namespace Explosie
