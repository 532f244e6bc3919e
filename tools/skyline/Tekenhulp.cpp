/*
 * Draws the pieces of the skyline pictures with QPainter: sky, sun and weather, street details,
 * animals and whole canal-house facades, plus a water reflection worked out directly on image
 * pixels. Most painters take the painter, an anchor point and a size, build a QPainterPath, merge
 * overlapping parts through Samen and fill and outline them through VulVorm. Most painters wrap
 * their work in save and restore, so the caller's pen, brush and clip come back unchanged.
 * Randomised painters draw from one Toeval passed by reference, so the order and number of calls
 * decide every later random value. TekenGrachtenpand combines Gevelpad and TekenRaam into one
 * house. TekenWeerspiegeling reads a copy of the finished image, so only what was painted before
 * it shows in the water.
 */
#include "Tekenhulp.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Skyline {

namespace {

// Taken from the standard library so degree conversions use the exact double value of pi.
constexpr double Pi = std::numbers::pi;

// Returns the point at the given angle in degrees on a circle around midden. Because screen y
// grows downward, positive angles turn clockwise on screen; for example, 90 gives the point
// straight below the centre and 270 the point straight above.
QPointF OpCirkel(QPointF midden, double straal, double graden)
{
    const double hoek = graden * Pi / 180.0;
    return midden + QPointF(std::cos(hoek) * straal, std::sin(hoek) * straal);
}

// Builds a pen with round caps and joins, so short strokes and sharp path corners end softly and
// don't form spikes at small sizes.
QPen Pen(const QColor& kleur, double dikte)
{
    QPen pen(kleur, dikte);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

// Each call moves the state forward by a fixed odd step and scrambles the result. The whole
// sequence therefore follows from the starting value of toestand, and the same seed with the same
// call order repeats a picture exactly.
std::uint64_t Toeval::Volgende()
{
    // splitmix64
    std::uint64_t z = (toestand += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits of a random value and divides by 2^53, which gives a fraction in [0, 1)
// that fills a double's mantissa exactly. That fraction is then scaled onto [a, b), so b itself is
// never returned.
double Toeval::Tussen(double a, double b)
{
    return a + (b - a) * double(Volgende() >> 11) * (1.0 / 9007199254740992.0);
}

// Both ends are included: Geheel(1, 6) reduces the random value modulo 6 and adds 1, giving 1
// through 6.
int Toeval::Geheel(int a, int b)
{
    return a + int(Volgende() % std::uint64_t(b - a + 1));
}

// Interpolates each channel, alpha included, in floating point. t is clamped first, so values
// outside [0, 1] give a or b and never overshoot; t = 0.25 moves a quarter of the way from a
// toward b.
QColor Meng(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Randkleur(const QColor& vulling)
{
    // A slate grey, mixed in: dark enough to draw a line, light enough
    // (luminance about 0.24) to leave a dark blue word readable on it.
    return Meng(vulling, QColor(0x7C, 0x88, 0x9E), 0.62);
}

// With winding fill, overlapping subpaths such as a cloud's puffs count as one area. simplified()
// then rewrites them as a single outline, so a stroke traces only the outer edge and not the
// circles hidden inside.
QPainterPath Samen(QPainterPath vorm)
{
    vorm.setFillRule(Qt::WindingFill);
    return vorm.simplified();
}

// A randdikte of zero or less turns the pen off, so the shape is filled with no outline and rand
// is ignored. Painter state is not saved here: the brush and pen stay set for whatever is drawn
// next.
void VulVorm(QPainter& p, const QPainterPath& vorm, const QBrush& vulling, const QColor& rand, double randdikte)
{
    p.setBrush(vulling);
    if (randdikte > 0)
        p.setPen(Pen(rand, randdikte));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(vorm);
}

// The gradient runs from the top edge to the bottom edge of vlak, so stop 0 colours the top of the
// sky and stop 1 its horizon.
void TekenLucht(QPainter& p, const QRectF& vlak, const QGradientStops& kleuren)
{
    QLinearGradient verloop(vlak.topLeft(), vlak.bottomLeft());
    verloop.setStops(kleuren);
    p.fillRect(vlak, verloop);
}

// Paints back to front: a fading halo, the rays, the shaded disc, then the face. Each layer must
// come after the one it covers. All sizes scale with straal, so the halo reaches 2.8 × straal.
void TekenZon(QPainter& p, QPointF midden, double straal, bool zonnebril)
{
    p.save();
    p.setPen(Qt::NoPen);

    // The halo's alpha falls to 0 at its rim, so it blends into any sky with no visible edge.
    QRadialGradient gloed(midden, straal * 2.8);
    gloed.setColorAt(0.0, QColor(255, 246, 180, 210));
    gloed.setColorAt(0.45, QColor(255, 242, 170, 90));
    gloed.setColorAt(1.0, QColor(255, 242, 170, 0));
    p.setBrush(gloed);
    p.drawEllipse(midden, straal * 2.8, straal * 2.8);

    // Rays, long and short in turn, slightly rounded at the tip.
    for (int i = 0; i < 14; ++i) {
        // Fourteen rays spaced 360/14 ≈ 25.7° apart, turned back 8° so none points straight along
        // an axis. Even rays reach 1.72 × straal and odd ones 1.42 × straal.
        const double hoek = i * 360.0 / 14 - 8;
        const double lengte = straal * (i % 2 ? 1.42 : 1.72);
        QPainterPath straalvorm;
        // Each ray starts and ends on the disc 9° either side of its angle and bulges out through
        // a quadratic control point; ray 0 spans −17° to 1°.
        straalvorm.moveTo(OpCirkel(midden, straal * 0.95, hoek - 9));
        straalvorm.quadTo(OpCirkel(midden, lengte * 1.02, hoek), OpCirkel(midden, straal * 0.95, hoek + 9));
        straalvorm.closeSubpath();
        p.setBrush(i % 2 ? QColor(0xFF, 0xE6, 0x7A) : QColor(0xFF, 0xD8, 0x5C));
        p.drawPath(straalvorm);
    }

    // The gradient centre sits up and to the left of the disc's centre, which lights the disc from
    // the upper left.
    QRadialGradient schijf(midden - QPointF(straal * 0.35, straal * 0.4), straal * 1.45);
    schijf.setColorAt(0.0, QColor(0xFF, 0xFB, 0xD6));
    schijf.setColorAt(0.55, QColor(0xFF, 0xE0, 0x5E));
    schijf.setColorAt(1.0, QColor(0xFF, 0xC6, 0x3A));
    p.setBrush(schijf);
    p.setPen(Pen(QColor(0xF5, 0xB8, 0x3A), 1.5));
    p.drawEllipse(midden, straal, straal);

    // A friendly face: rosy cheeks and a smile.
    p.setPen(Qt::NoPen);
    // The cheeks are drawn without a pen and with semi-transparent pink, so they tint the disc
    // instead of covering it.
    p.setBrush(QColor(255, 150, 120, 110));
    p.drawEllipse(midden + QPointF(-straal * 0.52, straal * 0.2), straal * 0.17, straal * 0.12);
    p.drawEllipse(midden + QPointF(straal * 0.52, straal * 0.2), straal * 0.17, straal * 0.12);

    const QColor gezicht(0xC8, 0x74, 0x1E);
    // With sunglasses, two dark rounded lenses with a white glint and a bridge replace the eyes.
    if (zonnebril) {
        for (int kant : {-1, 1}) {
            QPainterPath glas;
            glas.addRoundedRect(QRectF(midden.x() + kant * straal * 0.42 - straal * 0.3, midden.y() - straal * 0.38,
                                       straal * 0.6, straal * 0.4),
                                straal * 0.16, straal * 0.16);
            VulVorm(p, glas, QColor(0x3E, 0x4C, 0x70), QColor(0x2E, 0x38, 0x55), 1.4);
            p.setPen(Pen(QColor(255, 255, 255, 200), 1.6));
            p.drawLine(QPointF(midden.x() + kant * straal * 0.42 - straal * 0.16, midden.y() - straal * 0.28),
                       QPointF(midden.x() + kant * straal * 0.42 - straal * 0.03, midden.y() - straal * 0.28));
        }
        p.setPen(Pen(QColor(0x2E, 0x38, 0x55), 2.0));
        p.drawLine(midden + QPointF(-straal * 0.13, -straal * 0.28), midden + QPointF(straal * 0.13, -straal * 0.28));
    } else {
        p.setPen(Pen(gezicht, std::max(1.6, straal * 0.06)));
        p.setBrush(Qt::NoBrush);
        for (int kant : {-1, 1}) {
            const QRectF oog(midden.x() + kant * straal * 0.34 - straal * 0.14, midden.y() - straal * 0.32,
                             straal * 0.28, straal * 0.24);
            // Qt arc angles are in sixteenths of a degree and run counter-clockwise from 3
            // o'clock. Starting at 20° and spanning 140° draws the upper part of each ellipse,
            // which gives closed, smiling eyes.
            p.drawArc(oog, 20 * 16, 140 * 16);
        }
    }
    p.setPen(Pen(gezicht, std::max(1.8, straal * 0.065)));
    p.setBrush(Qt::NoBrush);
    // A negative span runs clockwise, from −25° through the bottom at −90° to −155°, which is the
    // lower curve of a smile.
    p.drawArc(QRectF(midden.x() - straal * 0.42, midden.y() - straal * 0.22, straal * 0.84, straal * 0.72),
              -25 * 16, -130 * 16);
    p.restore();
}

void TekenWolk(QPainter& p, QPointF midden, double breedte, Toeval& toeval, const QColor& licht,
               const QColor& schaduw)
{
    QPainterPath wolk;
    // Sizes come from the width alone. At breedte 120, h is 31.2 and the flat base is 120 wide and
    // 23.4 tall.
    const double h = breedte * 0.26;
    wolk.addRoundedRect(QRectF(midden.x() - breedte / 2, midden.y() - h * 0.15, breedte, h * 0.75), h * 0.37,
                        h * 0.37);
    // Wide clouds get four puffs. Puff i sits at fraction (i+0.5)/n of the inner 76% of the width,
    // and middle puffs are larger: at n=4 the outer puffs get midfactor 0.59 and the inner ones
    // 0.86.
    const int bollen = breedte > 110 ? 4 : 3;
    for (int i = 0; i < bollen; ++i) {
        const double deel = (i + 0.5) / bollen;
        const double x = midden.x() - breedte / 2 + breedte * (0.12 + 0.76 * deel);
        const double midfactor = 1.0 - std::abs(deel - 0.5) * 1.1;
        // Each puff uses two random values, so one cloud uses 2 × bollen values from toeval and
        // moves every later draw along.
        const double r = breedte * toeval.Tussen(0.13, 0.17) * (0.75 + 0.55 * midfactor);
        wolk.addEllipse(QPointF(x, midden.y() - r * 0.35 + toeval.Tussen(-2, 2)), r, r);
    }
    wolk = Samen(wolk);

    // The shading gradient follows the merged cloud's real bounds, so it stays light down to 55%
    // of the height and then fades to the shadow colour.
    const QRectF grens = wolk.boundingRect();
    QLinearGradient verloop(grens.topLeft(), grens.bottomLeft());
    verloop.setColorAt(0.0, licht);
    verloop.setColorAt(0.55, licht);
    verloop.setColorAt(1.0, schaduw);
    p.save();
    VulVorm(p, wolk, verloop, Meng(schaduw, licht, 0.35), 1.0);
    // A soft gleam on the sunny side.
    p.setClipPath(wolk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(grens.left() + grens.width() * 0.36, grens.top() + grens.height() * 0.32),
                  grens.width() * 0.16, grens.height() * 0.16);
    p.restore();
}

void TekenVogel(QPainter& p, QPointF plek, double grootte, const QColor& kleur)
{
    // Two quadratic curves meet at plek and rise to a peak on each side. That makes the simple
    // M-shaped wing stroke, drawn as an unfilled line.
    QPainterPath vleugels;
    vleugels.moveTo(plek + QPointF(-grootte, -grootte * 0.1));
    vleugels.quadTo(plek + QPointF(-grootte * 0.45, -grootte * 0.62), plek);
    vleugels.quadTo(plek + QPointF(grootte * 0.45, -grootte * 0.62), plek + QPointF(grootte, -grootte * 0.1));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kleur, std::max(1.4, grootte * 0.2)));
    p.drawPath(vleugels);
    p.restore();
}

void TekenLuchtballon(QPainter& p, QPointF c, double r, const QColor& a, const QColor& b)
{
    QPainterPath ballon;
    // The envelope starts at the neck below the centre, curves out to the left side at centre
    // height, and follows the top half-circle clockwise from 180° to 0°. It then curves back down
    // to the neck.
    ballon.moveTo(c.x() - r * 0.3, c.y() + r * 1.18);
    ballon.cubicTo(c.x() - r * 0.85, c.y() + r * 0.78, c.x() - r * 1.04, c.y() + r * 0.32, c.x() - r, c.y());
    ballon.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    ballon.cubicTo(c.x() + r * 1.04, c.y() + r * 0.32, c.x() + r * 0.85, c.y() + r * 0.78, c.x() + r * 0.3,
                   c.y() + r * 1.18);
    ballon.closeSubpath();

    p.save();
    const QColor lijn = Randkleur(a);
    // Ropes and basket first, so the envelope overlaps their tops.
    const QRectF mand(c.x() - r * 0.22, c.y() + r * 1.5, r * 0.44, r * 0.32);
    p.setPen(Pen(Meng(lijn, QColor(0xFF, 0xFF, 0xFF), 0.2), std::max(1.0, r * 0.04)));
    p.drawLine(QPointF(c.x() - r * 0.28, c.y() + r * 1.15), mand.topLeft());
    p.drawLine(QPointF(c.x() + r * 0.28, c.y() + r * 1.15), mand.topRight());
    QPainterPath mandvorm;
    mandvorm.addRoundedRect(mand, r * 0.06, r * 0.06);
    VulVorm(p, mandvorm, QColor(0xD8, 0xAE, 0x7E), QColor(0xB0, 0x86, 0x5E), 1.0);

    // The envelope is filled with colour a first. The gore ellipses are then clipped to it, so
    // they can never spill outside the balloon.
    VulVorm(p, ballon, a, lijn, 1.2);
    p.setClipPath(ballon);
    p.setPen(Qt::NoPen);
    // Gores: nested ellipses in turn give the curved stripes of a balloon.
    for (int k = 0; k < 3; ++k) {
        // Widths of 1.35r, 0.9r and 0.45r are filled b, a, b in turn. Because the ellipses are
        // taller than the balloon, only their curved sides show, as stripes.
        const double w = r * (1.35 - k * 0.45);
        p.setBrush(k % 2 == 0 ? b : a);
        p.drawEllipse(QRectF(c.x() - w / 2, c.y() - r * 1.3, w, r * 3.0));
    }
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(c.x() - r * 0.42, c.y() - r * 0.35), r * 0.22, r * 0.38);
    // The clip is turned off so the outline can be redrawn over the stripes; inside the clip, half
    // of the stroke would be cut away.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(lijn, 1.2));
    p.drawPath(ballon);
    p.restore();
}

// Draws a window as a white frame, a gradient pane, a glint when unlit and glazing bars. When lit,
// a warm glow is added behind it. boog gives the window a round top.
void TekenRaam(QPainter& p, const QRectF& vlak, const QColor& glas, bool boog, bool licht)
{
    p.save();
    const QColor kozijn(0xFF, 0xFF, 0xFF);
    const QColor rand = licht ? QColor(0xB9, 0x8C, 0x8C) : QColor(0x9A, 0xAC, 0xC0);

    // For an arched window, the top is a half-circle whose diameter is the window width, so the
    // straight sides end at width/2 below the top edge.
    auto Vorm = [boog](const QRectF& r) {
        QPainterPath pad;
        if (boog) {
            pad.moveTo(r.bottomLeft());
            pad.lineTo(r.left(), r.top() + r.width() / 2);
            pad.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
            pad.lineTo(r.bottomRight());
            pad.closeSubpath();
        } else {
            pad.addRect(r);
        }
        return pad;
    };

    // The glow is drawn before the frame, so the frame and pane cover its centre and only the halo
    // around the window shows.
    if (licht) {
        // Warm light spilling out on a summer evening.
        QRadialGradient schijn(vlak.center(), std::max(vlak.width(), vlak.height()) * 1.1);
        schijn.setColorAt(0.0, QColor(255, 226, 140, 110));
        schijn.setColorAt(1.0, QColor(255, 226, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(schijn);
        p.drawEllipse(vlak.center(), vlak.width() * 1.1, vlak.height() * 0.9);
    }

    VulVorm(p, Vorm(vlak), kozijn, rand, 1.0);
    // The frame width follows the window width but stays between 1.6 and 3.0. A 10-wide window
    // gets 1.6 instead of 1.2, and a 30-wide one gets 3.0 instead of 3.6.
    const double d = std::clamp(vlak.width() * 0.12, 1.6, 3.0);
    const QRectF ruit = vlak.adjusted(d, d, -d, -d);
    QLinearGradient verloop(ruit.topLeft(), ruit.bottomRight());
    if (licht) {
        verloop.setColorAt(0.0, QColor(0xFF, 0xF1, 0xB8));
        verloop.setColorAt(1.0, glas);
    } else {
        verloop.setColorAt(0.0, Meng(glas, QColor(0xFF, 0xFF, 0xFF), 0.45));
        verloop.setColorAt(1.0, glas);
    }
    const QPainterPath ruitvorm = Vorm(ruit);
    // An invalid colour with zero thickness means the pane is filled with no outline.
    VulVorm(p, ruitvorm, verloop, QColor(), 0);

    // This clip to the pane holds for the glint and for both glazing bars; the final restore lifts
    // it.
    p.setClipPath(ruitvorm);
    // The glint: one bright diagonal band across the pane.
    if (!licht) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        QPainterPath glans;
        const double b = ruit.width() * 0.22;
        glans.moveTo(ruit.left() + ruit.width() * 0.15, ruit.bottom());
        glans.lineTo(ruit.left() + ruit.width() * 0.15 + b, ruit.bottom());
        glans.lineTo(ruit.right() + b * 0.2, ruit.top() + ruit.height() * 0.05);
        glans.lineTo(ruit.right() - b * 0.8, ruit.top() + ruit.height() * 0.05);
        glans.closeSubpath();
        p.drawPath(glans);
    }
    // Glazing bars.
    p.setPen(Pen(kozijn, std::max(1.0, vlak.width() * 0.07)));
    p.drawLine(QPointF(ruit.center().x(), ruit.top()), QPointF(ruit.center().x(), ruit.bottom()));
    // Only windows taller than 14 get a crossbar. In an arched window it sits lower, at 55%, so it
    // stays below the curve.
    if (vlak.height() > 14) {
        const double y = ruit.top() + ruit.height() * (boog ? 0.55 : 0.45);
        p.drawLine(QPointF(ruit.left(), y), QPointF(ruit.right(), y));
    }
    p.restore();
}

void TekenBoom(QPainter& p, QPointF voet, double hoogte, Toeval& toeval, const QColor& blad, const QColor& stam)
{
    p.save();
    // The crown's radius is a third of the height, and its centre is placed so the top puffs reach
    // close to voet.y − hoogte. At hoogte 100 the centre is 65.35 above the foot.
    const double kruinstraal = hoogte * 0.33;
    const QPointF kruin(voet.x(), voet.y() - hoogte + kruinstraal * 1.05);

    QPainterPath stamvorm;
    const double sb = hoogte * 0.055;
    // One outline traces the trunk and its two forks up into the crown. The crown is drawn later
    // and covers the fork tips.
    stamvorm.moveTo(voet.x() - sb * 1.5, voet.y());
    stamvorm.quadTo(voet.x() - sb * 0.8, voet.y() - hoogte * 0.1, voet.x() - sb * 0.7, voet.y() - hoogte * 0.35);
    stamvorm.lineTo(voet.x() - sb * 1.8, kruin.y() + kruinstraal * 0.1);
    stamvorm.lineTo(voet.x() - sb * 0.9, kruin.y() + kruinstraal * 0.05);
    stamvorm.lineTo(voet.x(), voet.y() - hoogte * 0.45);
    stamvorm.lineTo(voet.x() + sb * 1.6, kruin.y() + kruinstraal * 0.0);
    stamvorm.lineTo(voet.x() + sb * 2.3, kruin.y() + kruinstraal * 0.12);
    stamvorm.lineTo(voet.x() + sb * 0.7, voet.y() - hoogte * 0.32);
    stamvorm.quadTo(voet.x() + sb * 0.8, voet.y() - hoogte * 0.1, voet.x() + sb * 1.5, voet.y());
    stamvorm.closeSubpath();
    VulVorm(p, stamvorm, stam, Randkleur(stam), 1.0);

    // The crown: a dark layer of leaves, the leaves, then the sunlit tufts.
    const QColor donker = Meng(blad, QColor(0x5E, 0x9E, 0x5A), 0.55);
    const QColor lichtblad = Meng(blad, QColor(0xF2, 0xFF, 0xC8), 0.45);
    struct Bol
    {
        QPointF plek;
        double r;
    };
    std::vector<Bol> bollen;
    bollen.push_back({kruin, kruinstraal * 0.72});
    // A centre puff and nine puffs spread about every 40° with ±12° jitter, squashed to 85%
    // vertically. Each ring puff uses three random values, so one tree takes 27 from toeval.
    for (int i = 0; i < 9; ++i) {
        const double hoek = i * 40.0 + toeval.Tussen(-12, 12);
        const double afstand = kruinstraal * toeval.Tussen(0.42, 0.55);
        QPointF plek = OpCirkel(kruin, afstand, hoek);
        plek.setY(kruin.y() + (plek.y() - kruin.y()) * 0.85);
        bollen.push_back({plek, kruinstraal * toeval.Tussen(0.42, 0.52)});
    }
    QPainterPath kruinvorm;
    for (const Bol& b : bollen)
        kruinvorm.addEllipse(b.plek, b.r, b.r);
    // The merged crown is filled in the darkest green first and outlined. That outline stays the
    // only edge the tree shows.
    kruinvorm = Samen(kruinvorm);
    VulVorm(p, kruinvorm, donker, Randkleur(donker), 1.0);

    // The lighter layers are clipped to the merged crown and shifted up and to the left, so a dark
    // rim stays visible at the lower right.
    p.setClipPath(kruinvorm);
    p.setPen(Qt::NoPen);
    p.setBrush(blad);
    for (const Bol& b : bollen)
        p.drawEllipse(b.plek + QPointF(-b.r * 0.16, -b.r * 0.2), b.r * 0.86, b.r * 0.84);
    p.setBrush(lichtblad);
    for (const Bol& b : bollen) {
        // Highlights go only on puffs in the upper-left part of the crown, the side facing the
        // light.
        if (b.plek.y() < kruin.y() + kruinstraal * 0.15 && b.plek.x() < kruin.x() + kruinstraal * 0.3)
            p.drawEllipse(b.plek + QPointF(-b.r * 0.3, -b.r * 0.35), b.r * 0.42, b.r * 0.36);
    }
    p.restore();
}

void TekenLantaarn(QPainter& p, QPointF voet, double hoogte, const QColor& paal, bool brandt)
{
    p.save();
    // All measurements scale with hoogte: w is the shaft half-unit and kop is the top of the
    // lantern.
    const double w = hoogte * 0.05;
    const QColor rand = Meng(paal, QColor(0, 0, 0), 0.25);
    const double kop = voet.y() - hoogte;

    // The glow is painted first, so the pole and lantern draw over it.
    if (brandt) {
        QRadialGradient schijn(QPointF(voet.x(), kop + hoogte * 0.08), hoogte * 0.45);
        schijn.setColorAt(0.0, QColor(255, 236, 160, 170));
        schijn.setColorAt(1.0, QColor(255, 236, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(schijn);
        p.drawEllipse(QPointF(voet.x(), kop + hoogte * 0.08), hoogte * 0.45, hoogte * 0.45);
    }

    QPainterPath voetstuk;
    voetstuk.moveTo(voet.x() - w * 2.2, voet.y());
    voetstuk.lineTo(voet.x() - w * 1.4, voet.y() - hoogte * 0.16);
    voetstuk.lineTo(voet.x() + w * 1.4, voet.y() - hoogte * 0.16);
    voetstuk.lineTo(voet.x() + w * 2.2, voet.y());
    voetstuk.closeSubpath();
    // The shaft runs from 0.18 × hoogte below the top to 0.12 × hoogte above the foot, so it
    // overlaps the base trapezoid, which is 0.16 × hoogte tall. Samen can then merge base, shaft
    // and collar into one outline.
    voetstuk.addRect(QRectF(voet.x() - w * 0.55, kop + hoogte * 0.18, w * 1.1, hoogte * 0.7));
    voetstuk.addEllipse(QPointF(voet.x(), voet.y() - hoogte * 0.5), w * 1.0, w * 0.6);
    VulVorm(p, Samen(voetstuk), paal, rand, 1.0);

    // The lantern: a glass cage under a little roof, with a knob on top.
    QPainterPath kooi;
    kooi.moveTo(voet.x() - w * 1.6, kop + hoogte * 0.05);
    kooi.lineTo(voet.x() + w * 1.6, kop + hoogte * 0.05);
    kooi.lineTo(voet.x() + w * 1.0, kop + hoogte * 0.18);
    kooi.lineTo(voet.x() - w * 1.0, kop + hoogte * 0.18);
    kooi.closeSubpath();
    VulVorm(p, kooi, brandt ? QColor(0xFF, 0xF0, 0xA8) : QColor(0xF4, 0xF6, 0xE8), rand, 1.0);
    QPainterPath dakje;
    dakje.moveTo(voet.x() - w * 2.0, kop + hoogte * 0.055);
    dakje.lineTo(voet.x(), kop - hoogte * 0.02);
    dakje.lineTo(voet.x() + w * 2.0, kop + hoogte * 0.055);
    dakje.closeSubpath();
    // The knob overlaps the little roof's peak, so the merged shape gets one continuous outline.
    dakje.addEllipse(QPointF(voet.x(), kop - hoogte * 0.03), w * 0.5, w * 0.5);
    VulVorm(p, Samen(dakje), paal, rand, 1.0);
    p.restore();
}

void TekenBestrating(QPainter& p, const QRectF& vlak, const QColor& steen, const QColor& voeg, double sb, double sh,
                     Toeval& toeval)
{
    p.save();
    // The clip is intersected with any clip already set, so paving never spills outside vlak or
    // outside the caller's clip.
    p.setClipRect(vlak, Qt::IntersectClip);
    // The whole area is first filled in the joint colour. Each stone is then inset 0.6 on every
    // side, so the joints show between them.
    p.fillRect(vlak, voeg);
    p.setPen(Qt::NoPen);
    int rij = 0;
    for (double y = vlak.top(); y < vlak.bottom(); y += sh, ++rij) {
        // Every other row is shifted half a stone to give a running bond. The shifted rows start
        // left of vlak so the gap at the edge is covered, and the clip trims the overhang.
        const double verschuiving = (rij % 2) ? sb / 2 : 0;
        for (double x = vlak.left() - verschuiving; x < vlak.right(); x += sb) {
            // One random value per stone. A negative tint mixes toward the joint colour by up to
            // 18%, a positive one toward white by up to 12%.
            const double tint = toeval.Tussen(-0.06, 0.06);
            const QColor kleur = tint < 0 ? Meng(steen, voeg, -tint * 3) : Meng(steen, QColor(255, 255, 255), tint * 2);
            p.setBrush(kleur);
            p.drawRoundedRect(QRectF(x + 0.6, y + 0.6, sb - 1.2, sh - 1.2), 1.2, 1.2);
        }
    }
    p.restore();
}

void TekenFiets(QPainter& p, QPointF voet, double g, const QColor& frame)
{
    p.save();
    // Wheel radius is 0.36 × g and the wheel centres sit 1.1 × g apart, so the wheels just miss
    // each other.
    const double r = g * 0.36;
    const QPointF achter(voet.x() - g * 0.55, voet.y() - r);
    const QPointF voor(voet.x() + g * 0.55, voet.y() - r);
    const QColor band(0x6F, 0x7C, 0x8C);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(band, std::max(1.6, g * 0.07)));
    p.drawEllipse(achter, r, r);
    p.drawEllipse(voor, r, r);
    p.setPen(Pen(QColor(0xB5, 0xBE, 0xC8), 0.8));
    // Six lines through each hub at 30° steps give twelve spokes per wheel.
    for (int i = 0; i < 6; ++i) {
        p.drawLine(OpCirkel(achter, r * 0.9, i * 30), OpCirkel(achter, r * 0.9, i * 30 + 180));
        p.drawLine(OpCirkel(voor, r * 0.9, i * 30), OpCirkel(voor, r * 0.9, i * 30 + 180));
    }
    // Frame joints, all placed relative to the hubs: bottom bracket, seat post top and stem top.
    // The tubes below connect them into a triangle with a fork.
    const QPointF trapas(voet.x() - g * 0.05, voet.y() - r);
    const QPointF zadelpen(voet.x() - g * 0.22, voet.y() - r - g * 0.5);
    const QPointF stuurpen(voet.x() + g * 0.42, voet.y() - r - g * 0.55);
    p.setPen(Pen(frame, std::max(1.6, g * 0.07)));
    p.drawLine(achter, trapas);
    p.drawLine(achter, zadelpen);
    p.drawLine(trapas, zadelpen);
    p.drawLine(trapas, stuurpen);
    p.drawLine(stuurpen, voor);
    // A low step-through bar, as on a Dutch granny bike.
    p.drawLine(QPointF(zadelpen.x() + g * 0.02, zadelpen.y() + g * 0.12), stuurpen + QPointF(-g * 0.02, g * 0.1));
    p.setPen(Pen(band, std::max(1.6, g * 0.07)));
    p.drawLine(stuurpen, stuurpen + QPointF(-g * 0.14, -g * 0.06));
    p.setPen(Pen(QColor(0x8C, 0x6A, 0x52), std::max(2.2, g * 0.1)));
    p.drawLine(zadelpen + QPointF(-g * 0.09, -g * 0.03), zadelpen + QPointF(g * 0.08, -g * 0.03));
    // A basket with flowers on the front.
    const QRectF mand(stuurpen.x() - g * 0.02, stuurpen.y() + g * 0.02, g * 0.24, g * 0.16);
    p.setPen(Pen(QColor(0xB0, 0x86, 0x5E), 1.0));
    p.setBrush(QColor(0xE2, 0xBC, 0x8A));
    p.drawRect(mand);
    p.setPen(Qt::NoPen);
    const QColor bloemen[] = {QColor(0xF2, 0x6B, 0x7A), QColor(0xFF, 0xD3, 0x4E), QColor(0xF6, 0x9A, 0xC8)};
    // Three flowers spaced 0.3 of the basket width apart along its top edge.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bloemen[i]);
        p.drawEllipse(QPointF(mand.left() + mand.width() * (0.2 + 0.3 * i), mand.top() - g * 0.03), g * 0.055,
                      g * 0.055);
    }
    p.restore();
}

void TekenEend(QPainter& p, QPointF plek, double g, bool kuiken)
{
    p.save();
    const QColor veren = kuiken ? QColor(0xFF, 0xE0, 0x5A) : QColor(0xF6, 0xF1, 0xE6);
    const QColor rand = kuiken ? QColor(0xD9, 0xA8, 0x2A) : QColor(0xA8, 0xA0, 0x92);
    QPainterPath lijf;
    // The body is a closed curve of three quadratics. The head ellipse overlaps it, and Samen
    // joins them so only one outline is drawn.
    lijf.moveTo(plek.x() - g, plek.y() - g * 0.35);
    lijf.quadTo(plek.x() - g * 0.9, plek.y() + g * 0.35, plek.x(), plek.y() + g * 0.3);
    lijf.quadTo(plek.x() + g * 0.85, plek.y() + g * 0.3, plek.x() + g * 0.7, plek.y() - g * 0.2);
    lijf.quadTo(plek.x(), plek.y() - g * 0.45, plek.x() - g, plek.y() - g * 0.35);
    lijf.addEllipse(QPointF(plek.x() + g * 0.55, plek.y() - g * 0.62), g * 0.32, g * 0.3);
    VulVorm(p, Samen(lijf), veren, rand, 1.0);
    QPainterPath snavel;
    snavel.moveTo(plek.x() + g * 0.82, plek.y() - g * 0.66);
    snavel.quadTo(plek.x() + g * 1.22, plek.y() - g * 0.6, plek.x() + g * 0.84, plek.y() - g * 0.48);
    snavel.closeSubpath();
    VulVorm(p, snavel, QColor(0xFF, 0x9A, 0x3C), QColor(0xE0, 0x7A, 0x2A), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3A, 0x48));
    p.drawEllipse(QPointF(plek.x() + g * 0.62, plek.y() - g * 0.7), g * 0.06, g * 0.06);
    // A wing.
    p.setBrush(Meng(veren, rand, 0.3));
    p.drawEllipse(QPointF(plek.x() - g * 0.1, plek.y() - g * 0.05), g * 0.42, g * 0.18);
    // A ripple around the body.
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(255, 255, 255, 170), 1.2));
    // Starts at 200° and spans 140° to 340°, the lower curve of an ellipse under the body, which
    // reads as a ripple on the water.
    p.drawArc(QRectF(plek.x() - g * 1.3, plek.y() + g * 0.12, g * 2.6, g * 0.4), 200 * 16, 140 * 16);
    p.restore();
}

void TekenTulpen(QPainter& p, const QRectF& strook, Toeval& toeval)
{
    p.save();
    const QColor kleuren[] = {QColor(0xF2, 0x5C, 0x6A), QColor(0xFF, 0xC9, 0x3C), QColor(0xF5, 0x8F, 0xC0),
                              QColor(0xFF, 0x9A, 0x4A), QColor(0xFF, 0xFF, 0xFF), QColor(0xC9, 0x8A, 0xE8)};
    int vak = 0;
    // The gap to the next tulip is a random 9 to 14, drawn after the tulip is painted. Each tulip
    // uses three random values in total.
    for (double x = strook.left() + 6; x < strook.right(); x += toeval.Tussen(9, 14)) {
        // Colours change every four tulips and repeat after six: tulips 0–3 get the first colour,
        // 4–7 the second, and tulip 24 starts over.
        const QColor kleur = kleuren[(vak++ / 4) % 6];
        const double top = strook.top() + toeval.Tussen(0.15, 0.35) * strook.height();
        p.setPen(Pen(QColor(0x5E, 0xA8, 0x4A), 1.3));
        p.drawLine(QPointF(x, strook.bottom()), QPointF(x, top + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x74, 0xBE, 0x58));
        p.drawEllipse(QPointF(x + 2.5, strook.bottom() - strook.height() * 0.3), 1.8, 4.0);
        QPainterPath kelk;
        kelk.moveTo(x - 3.2, top - 2.5);
        kelk.lineTo(x - 1.6, top - 0.8);
        kelk.lineTo(x, top - 3.2);
        kelk.lineTo(x + 1.6, top - 0.8);
        kelk.lineTo(x + 3.2, top - 2.5);
        kelk.quadTo(x + 3.4, top + 3.8, x, top + 3.8);
        kelk.quadTo(x - 3.4, top + 3.8, x - 3.2, top - 2.5);
        VulVorm(p, kelk, kleur, Randkleur(kleur), 0.8);
    }
    p.restore();
}

namespace {

// Traces a facade outline clockwise: up the left wall from the ground to yT, the gable of the
// given kind reaching h above yT, then down the right wall. The same path is used for the fill,
// the shade clip and the outline.
QPainterPath Gevelpad(Gevel soort, double x, double w, double yT, double h, double grond)
{
    QPainterPath pad;
    const double r = x + w;
    const double m = x + w / 2;
    pad.moveTo(x, grond);
    pad.lineTo(x, yT);
    switch (soort) {
    case Gevel::Trap: {
        // Step gables get four steps above width 58. The steps share 80% of the gable height, and
        // the flat top takes the remaining 20% and 22% of the width. At w 60 each step is 5.85
        // wide.
        const int n = w > 58 ? 4 : 3;
        const double kroon = w * 0.22;
        const double s = (w - kroon) / (2 * n);
        const double th = h * 0.8 / n;
        for (int i = 1; i <= n; ++i) {
            pad.lineTo(x + (i - 1) * s, yT - i * th);
            pad.lineTo(x + i * s, yT - i * th);
        }
        pad.lineTo(x + n * s, yT - h);
        pad.lineTo(r - n * s, yT - h);
        for (int i = n; i >= 1; --i) {
            pad.lineTo(r - i * s, yT - i * th);
            pad.lineTo(r - (i - 1) * s, yT - i * th);
        }
        break;
    }
    // A bell gable: S-shaped shoulders rise to straight sides and a rounded crown. The crown's
    // cubic peaks at 0.955 × h, the midpoint value (0.7 + 3·1.04 + 3·1.04 + 0.7) / 8.
    case Gevel::Klok: {
        const double a = w * 0.24;
        pad.cubicTo(x, yT - h * 0.3, x + a, yT - h * 0.26, x + a, yT - h * 0.52);
        pad.lineTo(x + a, yT - h * 0.7);
        pad.cubicTo(x + a, yT - h * 1.04, r - a, yT - h * 1.04, r - a, yT - h * 0.7);
        pad.lineTo(r - a, yT - h * 0.52);
        pad.cubicTo(r - a, yT - h * 0.26, r, yT - h * 0.3, r, yT);
        break;
    }
    // Each neck side: a small curved shoulder at 40–56% of h, a straight neck up to 80%, a 3-wide
    // ledge, then a slope to the peak at the centre.
    case Gevel::Hals: {
        const double a = w * 0.26;
        pad.lineTo(x, yT - h * 0.4);
        pad.quadTo(x + a * 0.15, yT - h * 0.56, x + a, yT - h * 0.56);
        pad.lineTo(x + a, yT - h * 0.8);
        pad.lineTo(x + a - 3, yT - h * 0.8);
        pad.lineTo(m, yT - h);
        pad.lineTo(r - a + 3, yT - h * 0.8);
        pad.lineTo(r - a, yT - h * 0.8);
        pad.lineTo(r - a, yT - h * 0.56);
        pad.quadTo(r - a * 0.15, yT - h * 0.56, r, yT - h * 0.4);
        break;
    }
    // The walls run straight from yT up to a narrow block 0.14 × w wide, whose top is the gable's
    // highest point.
    case Gevel::Tuit:
        pad.lineTo(m - w * 0.07, yT - h * 0.9);
        pad.lineTo(m - w * 0.07, yT - h);
        pad.lineTo(m + w * 0.07, yT - h);
        pad.lineTo(m + w * 0.07, yT - h * 0.9);
        break;
    case Gevel::Lijst:
        // Shoulders at 32% of h on both sides, and a central arch 0.48 × w wide rising to h.
        pad.lineTo(x, yT - h * 0.32);
        pad.lineTo(m - w * 0.24, yT - h * 0.32);
        pad.quadTo(m - w * 0.24, yT - h, m, yT - h);
        pad.quadTo(m + w * 0.24, yT - h, m + w * 0.24, yT - h * 0.32);
        pad.lineTo(r, yT - h * 0.32);
        break;
    }
    pad.lineTo(r, yT);
    pad.lineTo(r, grond);
    pad.closeSubpath();
    return pad;
}

} // namespace

// Paints one house from its outline outward: gradient fill, shade and brick courses, white gable
// trim, outline, ornaments, windows per floor, gable window and beam, then door and shop window.
// Each step covers parts of the one before.
void TekenGrachtenpand(QPainter& p, const Grachtenpand& pand, double grond, Toeval& toeval)
{
    p.save();
    const double x = pand.x;
    const double w = pand.breedte;
    // yT is where the rectangular body ends and the gable begins, romphoogte above the ground.
    const double yT = grond - pand.romphoogte;
    const double h = pand.gevelhoogte;
    const double m = x + w / 2;
    const QColor rand = Randkleur(pand.kleur);
    const QColor glas = pand.avond ? QColor(0xFF, 0xD8, 0x78) : QColor(0xB4, 0xDE, 0xF4);

    const QPainterPath gevel = Gevelpad(pand.gevel, x, w, yT, h, grond);
    QLinearGradient verloop(QPointF(0, yT - h), QPointF(0, grond));
    verloop.setColorAt(0.0, Meng(pand.kleur, QColor(0xFF, 0xFF, 0xFF), 0.25));
    verloop.setColorAt(1.0, pand.kleur);
    // Filled without an outline here, so the shade and courses clipped below can't cover the edge;
    // the outline is stroked afterwards.
    VulVorm(p, gevel, verloop, rand, 0);

    // Shade on the side turned from the sun gives the row some depth.
    p.setClipPath(gevel);
    p.fillRect(QRectF(x + w * 0.9, yT - h - 2, w * 0.1 + 1, pand.romphoogte + h + 4), QColor(90, 100, 140, 28));
    // Faint brick courses.
    p.setPen(QPen(Meng(pand.kleur, rand, 0.16), 0.7));
    for (double y = grond - 6; y > yT - h; y -= 6)
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    p.setClipping(false);

    // The white-trimmed edge of the gable, then the outline over everything.
    p.save();
    // The white trim is clipped to a band from just above the gable to 0.5 below yT. The thick
    // white stroke therefore edges only the gable and not the walls.
    p.setClipRect(QRectF(x - 4, yT - h - 4, w + 8, h + 4.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(0xFF, 0xFF, 0xFF), 3.4));
    p.drawPath(gevel);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(rand, 1.1));
    p.drawPath(gevel);

    if (pand.gevel == Gevel::Trap) {
        // Little stone caps on every step.
        const int n = w > 58 ? 4 : 3;
        const double s = (w - w * 0.22) / (2 * n);
        const double th = h * 0.8 / n;
        p.setPen(Pen(rand, 0.8));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        for (int i = 1; i <= n; ++i) {
            p.drawRect(QRectF(x + (i - 1) * s - 1.5, yT - i * th - 2, s + 1.5, 2.6));
            p.drawRect(QRectF(x + w - i * s, yT - i * th - 2, s + 1.5, 2.6));
        }
        p.drawRect(QRectF(x + n * s - 1.5, yT - h - 2.4, w - 2 * n * s + 3, 3.0));
    } else {
        // A white cornice where the gable begins.
        p.setPen(Pen(rand, 0.8));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawRect(QRectF(x - 1.5, yT - 2.2, w + 3, 3.2));
    }

    // A finial on the top of the bell, neck and spout gables.
    if (pand.gevel == Gevel::Klok || pand.gevel == Gevel::Hals || pand.gevel == Gevel::Lijst) {
        p.setPen(Pen(rand, 0.8));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        // A bell gable peaks at 0.955 × h, below h, so its finial is lowered to sit on the real
        // top.
        const double top = pand.gevel == Gevel::Klok ? yT - h * 0.955 : yT - h;
        p.drawEllipse(QPointF(m, top - 3.5), 2.8, 2.8);
    }

    // Floors: a taller ground floor with the door, then rows of windows.
    const double benedenHoogte = std::min(54.0, pand.romphoogte * 0.34);
    const int verdiepingen = std::max(1, int(std::lround((pand.romphoogte - benedenHoogte) / 38.0)));
    const double vh = (pand.romphoogte - benedenHoogte) / verdiepingen;
    const int kolommen = w >= 58 ? 3 : 2;
    const double rw = w * (kolommen == 3 ? 0.2 : 0.25);
    for (int v = 0; v < verdiepingen; ++v) {
        const double vloer = grond - benedenHoogte - v * vh;
        // Windows take 64% of a floor's height, but only 56% on the top floor, which leaves room
        // below the cornice.
        const double rh = vh * (v == verdiepingen - 1 ? 0.56 : 0.64);
        for (int k = 0; k < kolommen; ++k) {
            const double cx = x + w * (k + 0.5) / kolommen;
            const QRectF raam(cx - rw / 2, vloer - vh * 0.2 - rh, rw, rh);
            // Because && short-circuits, toeval is drawn from only for evening houses. A daytime
            // house uses no random values for its windows, and in the evening about 70% of windows
            // are lit.
            TekenRaam(p, raam, glas, false, pand.avond && toeval.Tussen(0, 1) < 0.7);
            // Stone sill.
            p.setPen(Pen(rand, 0.7));
            p.setBrush(QColor(0xF4, 0xF1, 0xEA));
            p.drawRect(QRectF(raam.left() - 1.5, raam.bottom(), raam.width() + 3, 2.2));
            // Flower boxes only under the lowest row of upper windows.
            if (pand.bloembakken && v == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x9C, 0xC8, 0x72));
                p.drawRoundedRect(QRectF(raam.left() - 1, raam.bottom() - 3.5, raam.width() + 2, 3.5), 1.5, 1.5);
                const QColor bloem = (k % 2) ? QColor(0xF4, 0x6A, 0x78) : QColor(0xFF, 0xB3, 0xC8);
                p.setBrush(bloem);
                // Stepping by a third of the width gives four flowers, at both edges and at the
                // thirds. The 0.1 margin keeps the last one from being lost to rounding.
                for (double bx = raam.left(); bx <= raam.right() + 0.1; bx += raam.width() / 3)
                    p.drawEllipse(QPointF(bx, raam.bottom() - 3.5), 1.9, 1.9);
                p.setBrush(QColor(0xC8, 0x7A, 0x9E));
                p.drawRect(QRectF(raam.left() - 1, raam.bottom() + 2.2, raam.width() + 2, 3));
            }
        }
    }

    // Windows in the gable, and the hoisting beam canal houses are known for.
    if (pand.gevel != Gevel::Lijst && h >= 30) {
        if (pand.gevel == Gevel::Tuit) {
            const QPointF c(m, yT - h * 0.42);
            p.setPen(Pen(rand, 0.9));
            p.setBrush(QColor(0xFF, 0xFF, 0xFF));
            p.drawEllipse(c, h * 0.13 + 2, h * 0.13 + 2);
            p.setBrush(pand.avond ? QColor(0xFF, 0xE6, 0x9A) : QColor(0xCC, 0xEA, 0xF8));
            p.drawEllipse(c, h * 0.13, h * 0.13);
        } else {
            const double gw = w * 0.2;
            const double gh = h * 0.34;
            TekenRaam(p, QRectF(m - gw / 2, yT - h * 0.5 - gh / 2 + 2, gw, gh), glas, true,
                      pand.avond && toeval.Tussen(0, 1) < 0.5);
        }
        // The hoisting beam sits higher on step gables, at 86% of h instead of 80%.
        const double balkY = pand.gevel == Gevel::Trap ? yT - h * 0.86 : yT - h * 0.8;
        p.setPen(Pen(QColor(0x9A, 0x7C, 0x64), 0.8));
        p.setBrush(QColor(0xC2, 0x9E, 0x7E));
        p.drawRect(QRectF(m - 1.6, balkY - 2, 3.2, 4.5));
        p.setPen(Pen(QColor(0xA6, 0x98, 0x8C), 0.9));
        p.drawLine(QPointF(m, balkY + 2.5), QPointF(m, balkY + 7));
    } else if (pand.gevel == Gevel::Lijst) {
        // The round window is kept to 20% of the gable height and 9% of the width, whichever is
        // smaller.
        const double r = std::min(h * 0.2, w * 0.09);
        const QPointF c(m, yT - h * 0.48);
        p.setPen(Pen(rand, 0.9));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawEllipse(c, r + 1.8, r + 1.8);
        p.setBrush(pand.avond ? QColor(0xFF, 0xE6, 0x9A) : QColor(0xCC, 0xEA, 0xF8));
        p.drawEllipse(c, r, r);
    }

    // Ground floor: a door with a fanlight and a stoop, and a wide window.
    const double dw = std::max(13.0, w * 0.27);
    const double dh = benedenHoogte * 0.72;
    const double dx = pand.deurLinks ? x + w * 0.1 : x + w * 0.9 - dw;
    // The fanlight is a half-circle with the door's width as its diameter, sitting on top of the
    // door. The white box drawn next frames door and fanlight together.
    const QRectF bovenlicht(dx, grond - 4 - dh - dw * 0.5, dw, dw * 0.5);
    QPainterPath licht;
    licht.moveTo(bovenlicht.bottomLeft());
    licht.arcTo(QRectF(bovenlicht.left(), bovenlicht.top(), dw, dw), 180, -180);
    licht.closeSubpath();
    p.setPen(Pen(rand, 0.9));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(QRectF(dx - 2, grond - 4 - dh - dw * 0.5 - 1, dw + 4, dh + dw * 0.5 + 1));
    VulVorm(p, licht, pand.avond ? QColor(0xFF, 0xE0, 0x8A) : QColor(0xCC, 0xEA, 0xF8), rand, 0.9);
    p.setPen(Pen(QColor(0xFF, 0xFF, 0xFF), 1.0));
    // Lines at 225°, 270° and 315° from the bottom middle point upward, because y grows downward,
    // and divide the fanlight into four segments.
    for (int i = 1; i < 4; ++i) {
        const QPointF onder(bovenlicht.center().x(), bovenlicht.bottom());
        p.drawLine(onder, OpCirkel(onder, dw * 0.5, 180 + i * 45));
    }
    const QRectF deur(dx, grond - 4 - dh, dw, dh);
    QLinearGradient deurverloop(deur.topLeft(), deur.topRight());
    deurverloop.setColorAt(0.0, Meng(pand.deur, QColor(0xFF, 0xFF, 0xFF), 0.2));
    deurverloop.setColorAt(1.0, pand.deur);
    p.setPen(Pen(Randkleur(pand.deur), 1.0));
    p.setBrush(deurverloop);
    p.drawRect(deur);
    p.setPen(Pen(Meng(pand.deur, QColor(0xFF, 0xFF, 0xFF), 0.35), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(deur.adjusted(dw * 0.2, dh * 0.1, -dw * 0.2, -dh * 0.55));
    p.drawRect(deur.adjusted(dw * 0.2, dh * 0.52, -dw * 0.2, -dh * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xC8, 0x4A));
    // The knob goes on the side away from the nearer wall.
    p.drawEllipse(QPointF(pand.deurLinks ? deur.right() - 3 : deur.left() + 3, deur.center().y()), 1.5, 1.5);
    // The stoop: two stone steps.
    p.setPen(Pen(Randkleur(QColor(0xEE, 0xEA, 0xE2)), 0.8));
    p.setBrush(QColor(0xEE, 0xEA, 0xE2));
    p.drawRect(QRectF(dx - 4, grond - 4, dw + 8, 4));
    p.drawRect(QRectF(dx - 2, grond - 7, dw + 4, 3));

    const double vx = pand.deurLinks ? dx + dw + w * 0.1 : x + w * 0.1;
    // The shop window fills what remains of 75% of the width after the door. At w 60 with dw 16.2
    // it is 28.8 wide, and it is left out when 10 or less.
    const double vw = w * 0.8 - dw - w * 0.05;
    if (vw > 10) {
        const QRectF etalage(vx, grond - 6 - dh * 0.92, vw, dh * 0.72);
        TekenRaam(p, etalage, glas, false, pand.avond);
        // Shutters beside the window, in a cheerful colour.
        const QColor luik = pand.deur;
        p.setPen(Pen(Randkleur(luik), 0.8));
        p.setBrush(Meng(luik, QColor(0xFF, 0xFF, 0xFF), 0.25));
        // Shutters get a fifth of the leftover wall, capped at 5.5, and are skipped under 2.5. At
        // w 60 that is 3 and they are drawn; at w 44 it is 2.2 and they are not.
        const double lb = std::min(5.5, (w - vw - dw) * 0.2);
        if (lb > 2.5) {
            p.drawRect(QRectF(etalage.left() - lb - 0.5, etalage.top(), lb, etalage.height()));
            p.drawRect(QRectF(etalage.right() + 0.5, etalage.top(), lb, etalage.height()));
        }
        p.setPen(Pen(rand, 0.7));
        p.setBrush(QColor(0xF4, 0xF1, 0xEA));
        p.drawRect(QRectF(etalage.left() - 1.5, etalage.bottom(), etalage.width() + 3, 2.4));
    }
    p.restore();
}

// Fills rows boven to onder with a mirrored copy of the image above spiegellijn, shifted sideways
// by waves and blended toward the water colour. Every pixel written is opaque.
void TekenWeerspiegeling(QImage& beeld, int boven, int onder, int spiegellijn, const QColor& water, double menging,
                         double golf)
{
    // Reading from a copy keeps the rows being written from feeding back into later samples.
    const QImage bron = beeld.copy();
    // The rows are given in the picture's own coordinates; the work is done
    // per device pixel, with the ripples laid out as at ratio 1.
    const int r = qRound(beeld.devicePixelRatio());
    const int hoogte = onder - boven;
    // Samples channel kanaal (0 red, 1 green, 2 blue) at a fractional x by blending the two
    // neighbouring pixels. x and y are clamped to the image, so shifted samples past an edge
    // repeat the edge pixel.
    auto Monster = [&](int y, double x, int kanaal) {
        // Linear between two neighbours, so the ripples bend smoothly.
        const int x0 = std::clamp(int(std::floor(x)), 0, bron.width() - 1);
        const int x1 = std::min(x0 + 1, bron.width() - 1);
        const double f = std::clamp(x - std::floor(x), 0.0, 1.0);
        const QRgb* rij = reinterpret_cast<const QRgb*>(bron.constScanLine(std::clamp(y, 0, bron.height() - 1)));
        // Channel 0 shifts by 16, 1 by 8 and 2 by 0, which picks red, green and blue out of a
        // 0xAARRGGBB value.
        const int shift = 16 - 8 * kanaal;
        const double a = (rij[x0] >> shift) & 0xFF;
        const double b = (rij[x1] >> shift) & 0xFF;
        return a + (b - a) * f;
    };
    for (int y = boven * r; y < onder * r; ++y) {
        const int dr = y - boven * r;
        const double d = double(dr) / r;
        const double diepte = d / hoogte;
        // The reflection is squashed a little and sways more further from the quay.
        const double bronY = spiegellijn * r - 1 - dr * 1.25;
        const int y0 = int(std::floor(bronY));
        // Two sines of different frequency give an irregular sway. The first grows from 0.5 × golf
        // at the top of the water to 1.5 × golf at its bottom, and the total is scaled by r so the
        // waves look the same at every ratio.
        const double verschuiving =
            r * (golf * (0.5 + diepte) * std::sin(d * 0.42) + golf * 0.4 * std::sin(d * 0.17 + 1));
        // The water colour takes over more with depth: menging at the top, plus up to 0.25 at the
        // bottom, capped at 1.
        const double t = std::min(1.0, menging + diepte * 0.25);
        const double water3[3] = {double(water.red()), double(water.green()), double(water.blue())};
        QRgb* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            int kanalen[3];
            for (int k = 0; k < 3; ++k) {
                // Averaging the source row with the one r rows higher softens the reflection
                // vertically.
                const double c = (Monster(y0, x + verschuiving, k) + Monster(y0 - r, x + verschuiving, k)) / 2;
                kanalen[k] = int(std::lround(c + (water3[k] - c) * t));
            }
            rij[x] = qRgb(kanalen[0], kanalen[1], kanalen[2]);
        }
    }
}

} // namespace Skyline
