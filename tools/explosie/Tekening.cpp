#include "Tekening.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace Explosie {

namespace {

constexpr double Pi = std::numbers::pi;

// A small generator of our own: the standard distributions differ between
// standard libraries, and the committed picture must come out the same on
// every machine.
class Toeval
{
public:
    explicit Toeval(std::uint64_t zaad) : toestand(zaad) {}
    double Tussen(double a, double b)
    {
        // splitmix64
        std::uint64_t z = (toestand += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return a + (b - a) * double(z >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::uint64_t toestand;
};

const QColor Omtrek(0x4A, 0x0E, 0x06);
const QColor Rood(0xE8, 0x2A, 0x1A);
const QColor Oranje(0xFF, 0x84, 0x14);
const QColor Geel(0xFF, 0xD8, 0x2A);
const QColor Lichtgeel(0xFF, 0xF6, 0xA8);
const QColor Wit(0xFF, 0xFF, 0xFF);

QColor Meng(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QPointF Richting(double hoek)
{
    return {std::cos(hoek), std::sin(hoek)};
}

// How far the burst may reach in a direction at its biggest: an egg that is
// taller upwards, as a blast throws itself up off the street, and that stays
// inside the screen with room for the outline.
double Reikwijdte(double hoek)
{
    const QPointF r = Richting(hoek);
    const double rx = r.x() >= 0 ? 69.0 : 51.0;
    const double ry = r.y() < 0 ? 86.0 : 50.0;
    const double ei = 1.0 / std::sqrt((r.x() / rx) * (r.x() / rx) + (r.y() / ry) * (r.y() / ry));
    constexpr double Marge = 3.0;
    double rand = ei;
    if (r.x() > 1e-9)
        rand = std::min(rand, (Breedte - Marge - Midden.x()) / r.x());
    if (r.x() < -1e-9)
        rand = std::min(rand, (Midden.x() - Marge) / -r.x());
    if (r.y() > 1e-9)
        rand = std::min(rand, (Hoogte - Marge - Midden.y()) / r.y());
    if (r.y() < -1e-9)
        rand = std::min(rand, (Midden.y() - Marge) / -r.y());
    return std::min(ei, rand);
}

// One point of the star and the notch after it, as fractions of the reach.
struct Punt
{
    double hoek;
    double punt;
    double dal;
};

std::vector<Punt> MaakPunten()
{
    Toeval toeval(0x0B0E4D);
    constexpr int Aantal = 13;
    std::vector<Punt> punten;
    for (int i = 0; i < Aantal; ++i) {
        const double stap = 2 * Pi / Aantal;
        Punt p;
        p.hoek = -Pi / 2 + i * stap + toeval.Tussen(-0.22, 0.22) * stap;
        // Long and short points by turns, so it reads as a burst and not a gear.
        p.punt = (i % 2 == 0) ? toeval.Tussen(0.90, 1.0) : toeval.Tussen(0.68, 0.80);
        p.dal = toeval.Tussen(0.50, 0.60);
        punten.push_back(p);
    }
    return punten;
}

// The star at `schaal` of its biggest size. `vol` lifts the notches towards
// the points: inner layers are rounder, like a flame's hot heart.
QPainterPath Ster(const std::vector<Punt>& punten, double schaal, double vol)
{
    QPolygonF veelhoek;
    const int n = int(punten.size());
    for (int i = 0; i < n; ++i) {
        const Punt& p = punten[i];
        const Punt& q = punten[(i + 1) % n];
        double volgende = q.hoek;
        if (volgende < p.hoek)
            volgende += 2 * Pi;
        const double dalhoek = (p.hoek + volgende) / 2;
        const double dal = p.dal + (std::min(p.punt, q.punt) - p.dal) * vol;
        veelhoek << Midden + Richting(p.hoek) * (Reikwijdte(p.hoek) * p.punt * schaal);
        veelhoek << Midden + Richting(dalhoek) * (Reikwijdte(dalhoek) * dal * schaal);
    }
    veelhoek << veelhoek.first();
    QPainterPath pad;
    pad.addPolygon(veelhoek);
    pad.closeSubpath();
    return pad;
}

QPen Lijn(const QBrush& kleur, double dikte, Qt::PenJoinStyle hoek = Qt::MiterJoin)
{
    QPen pen(kleur, dikte);
    pen.setJoinStyle(hoek);
    pen.setMiterLimit(3);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The burst of one frame: `schaal` its size, `hitte` from 1 (a white flash)
// to 0 (the full fire with its red rim).
void TekenVuurbal(QPainter& p, const std::vector<Punt>& punten, double schaal, double hitte)
{
    const QPainterPath buiten = Ster(punten, schaal, 0.0);
    const double omtrek = 1.4 + 1.4 * std::min(1.0, schaal / 0.6);
    p.setPen(Lijn(Omtrek, omtrek));
    p.setBrush(Meng(Rood, Oranje, hitte));
    p.drawPath(buiten);

    p.setPen(Qt::NoPen);
    p.setBrush(Meng(Oranje, Geel, hitte * 0.6));
    p.drawPath(Ster(punten, schaal * (0.80 + 0.06 * hitte), 0.15));

    p.setBrush(Geel);
    p.drawPath(Ster(punten, schaal * (0.60 + 0.12 * hitte), 0.35));

    const double kern = schaal * (0.36 + 0.14 * hitte);
    QRadialGradient gloed(Midden, Reikwijdte(-Pi / 2) * kern * 0.8);
    gloed.setColorAt(0.0, Wit);
    gloed.setColorAt(0.55, Wit);
    gloed.setColorAt(1.0, Lichtgeel);
    p.setBrush(gloed);
    p.drawPath(Ster(punten, kern, 0.7));
}

// A four-pointed twinkle, the comic sign for a spark: light, with a thin
// orange edge, as a dark edge would swallow so small a thing.
void TekenTwinkel(QPainter& p, QPointF plek, double grootte)
{
    QPolygonF ster;
    for (int i = 0; i < 8; ++i) {
        const double r = (i % 2 == 0) ? grootte : grootte * 0.3;
        ster << plek + Richting(-Pi / 2 + i * Pi / 4) * r;
    }
    p.setPen(Lijn(QColor(0xD8, 0x50, 0x08), 1.2));
    p.setBrush(Lichtgeel);
    p.drawPolygon(ster);
    p.setPen(Qt::NoPen);
    p.setBrush(Wit);
    p.drawEllipse(plek, grootte * 0.22, grootte * 0.22);
}

void TekenBrokje(QPainter& p, QPointF plek, double grootte)
{
    p.setPen(Lijn(Omtrek, 1.0));
    p.setBrush(Oranje);
    p.drawEllipse(plek, grootte, grootte);
}

// The middle of the notch after each point: where there is room to see what
// flies out.
std::vector<double> Tussenhoeken(const std::vector<Punt>& punten)
{
    std::vector<double> hoeken;
    const int n = int(punten.size());
    for (int i = 0; i < n; ++i) {
        double volgende = punten[(i + 1) % n].hoek;
        if (volgende < punten[i].hoek)
            volgende += 2 * Pi;
        hoeken.push_back((punten[i].hoek + volgende) / 2);
    }
    return hoeken;
}

// Bits of burning debris: one dot a frame, further out each time, so the
// dots that stay behind draw the trail they flew.
struct Brokje
{
    int inkeping; // which notch it flies out of
    int vanaf;    // its first frame, from 0
    double begin; // fraction of the reach
    double stap;  // fraction of the reach a frame
};

// Twinkles pop up one at a time in the notches, each further out than the
// one before, and stay: the sky around the fire fills with sparkle.
struct Twinkel
{
    int inkeping;    // which notch it stands in
    int beeld;       // the frame it pops up in, from 0
    double afstand;  // fraction of the reach
    double grootte;  // pixels from the middle to a point
};

QFont Letterfont(double pixels)
{
    for (const char* familie : {"DejaVu Sans", "Liberation Sans"}) {
        QFont font(QString::fromLatin1(familie));
        font.setBold(true);
        font.setPixelSize(int(pixels));
        font.setHintingPreference(QFont::PreferNoHinting);
        if (QFontInfo(font).family() == QString::fromLatin1(familie))
            return font;
    }
    std::fprintf(stderr, "explosie: neither DejaVu Sans nor Liberation Sans found; BOEM! looks different\n");
    QFont font;
    font.setBold(true);
    font.setPixelSize(int(pixels));
    return font;
}

// "BOEM!" as comics letter it: each letter tipped and bounced on its own,
// the whole word tilted, centred on `midden`.
QPainterPath BoemPad(QPointF midden)
{
    const QFont font = Letterfont(30);
    const QFontMetricsF maten(font);
    const QString woord = QStringLiteral("BOEM!");
    const double kanteling[] = {-9, -3, 3, 7, 12};
    const double sprong[] = {1.5, -1.5, 1, -2, 0.5};
    const double groei[] = {1.0, 1.06, 1.0, 1.08, 1.12};
    QPainterPath pad;
    double x = 0;
    for (int i = 0; i < woord.size(); ++i) {
        QPainterPath letter;
        letter.addText(x, 0, font, woord.mid(i, 1));
        const QPointF m = letter.boundingRect().center();
        QTransform t;
        t.translate(m.x(), m.y() + sprong[i]);
        t.rotate(kanteling[i]);
        t.scale(groei[i], groei[i]);
        t.translate(-m.x(), -m.y());
        pad.addPath(t.map(letter));
        x += maten.horizontalAdvance(woord.at(i)) - 1.0;
    }
    pad.setFillRule(Qt::WindingFill);
    QTransform plaats;
    plaats.translate(midden.x(), midden.y());
    plaats.rotate(-8);
    plaats.translate(-pad.boundingRect().center().x(), -pad.boundingRect().center().y());
    return plaats.map(pad);
}

void TekenBoem(QPainter& p, QPointF midden)
{
    const QPainterPath pad = BoemPad(midden);
    // The shadow and the fat dark edge first, so the letters stand out on
    // the fire's yellow as well as on the sky.
    p.setPen(Lijn(Omtrek, 6.5, Qt::RoundJoin));
    p.setBrush(Omtrek);
    p.drawPath(pad.translated(1.2, 1.8));
    p.drawPath(pad);

    const QRectF vak = pad.boundingRect();
    QLinearGradient vulling(vak.topLeft(), vak.bottomLeft());
    vulling.setColorAt(0.0, Wit);
    vulling.setColorAt(0.4, QColor(0xFF, 0xF0, 0x50));
    vulling.setColorAt(1.0, QColor(0xFF, 0xB0, 0x10));
    // A thin stroke in the fill's own colours makes the letters fatter.
    p.setPen(Lijn(vulling, 1.2, Qt::RoundJoin));
    p.setBrush(vulling);
    p.drawPath(pad);
}

bool BinnenScherm(QPointF plek, double marge)
{
    return plek.x() >= marge && plek.y() >= marge && plek.x() <= Breedte - marge && plek.y() <= Hoogte - marge;
}

const Brokje Brokjes[] = {
    {1, 4, 0.62, 0.075},
    {4, 5, 0.60, 0.07},
    {7, 3, 0.62, 0.07},
    {10, 4, 0.60, 0.075},
};

const Twinkel Twinkels[] = {
    {0, 2, 0.70, 4.5},  {6, 3, 0.72, 5.0},  {3, 4, 0.76, 5.0}, {9, 5, 0.80, 5.5},
    {12, 6, 0.82, 5.5}, {2, 7, 0.86, 6.0},  {5, 8, 0.88, 6.0}, {8, 9, 0.90, 6.5},
    {11, 10, 0.92, 6.5}, {0, 11, 0.95, 7.0}, {6, 11, 0.95, 7.0},
};

// Painted in the screen's own coordinates whatever the ratio: the picture's
// device pixel ratio makes the painter draw every shape that many times as big.
QImage LeegBeeld(int verhouding)
{
    QImage beeld(Breedte * verhouding, Hoogte * verhouding, QImage::Format_ARGB32_Premultiplied);
    beeld.setDevicePixelRatio(verhouding);
    beeld.fill(Qt::transparent);
    return beeld;
}

} // namespace

std::vector<QImage> TekenBeelden(int verhouding)
{
    // The size of the fire per frame: fast at first, then slowing down, full
    // in the last frame but one so a game without sound ends on a whole burst.
    constexpr std::array<double, AantalBeelden> Schaal = {0.24, 0.36, 0.47, 0.57, 0.66, 0.74,
                                                         0.81, 0.87, 0.92, 0.96, 0.985, 1.0};
    const std::vector<Punt> punten = MaakPunten();
    const std::vector<double> tussen = Tussenhoeken(punten);

    std::vector<QImage> beelden;
    for (int k = 0; k < AantalBeelden; ++k) {
        QImage beeld = LeegBeeld(verhouding);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        const double hitte = std::clamp(1.0 - k / 5.0, 0.0, 1.0);
        TekenVuurbal(p, punten, Schaal[k], hitte);

        for (const Brokje& b : Brokjes) {
            if (k < b.vanaf)
                continue;
            const double hoek = tussen[std::size_t(b.inkeping)];
            const QPointF plek = Midden + Richting(hoek) * (Reikwijdte(hoek) * (b.begin + b.stap * (k - b.vanaf)));
            const double grootte = 1.3 + 0.2 * (k - b.vanaf);
            if (BinnenScherm(plek, grootte + 1))
                TekenBrokje(p, plek, grootte);
        }
        for (const Twinkel& t : Twinkels) {
            if (t.beeld != k)
                continue;
            const double hoek = tussen[std::size_t(t.inkeping)];
            const QPointF plek = Midden + Richting(hoek) * (Reikwijdte(hoek) * t.afstand);
            if (BinnenScherm(plek, t.grootte + 1))
                TekenTwinkel(p, plek, t.grootte);
        }

        if (k == AantalBeelden - 1)
            TekenBoem(p, QPointF(63, 80));
        p.end();
        beelden.push_back(beeld.convertToFormat(QImage::Format_ARGB32));
    }
    return beelden;
}

} // namespace Explosie
