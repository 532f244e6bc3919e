/*
 * Paints three skyline pictures, a canal morning, a modern city and a summer evening, each into a
 * fresh white image whose pixels are scaled by the given ratio. Each TekenSkyline function seeds
 * its own Toeval with a constant and draws back to front: sky, distant town, main buildings,
 * trees, street, then water and foreground, so later calls cover earlier ones. The small drawing
 * routines in the anonymous namespaces take their position and size as arguments and lay out every
 * part relative to them; most save and restore the painter state they change. Skylines 1 and 3
 * close their painter before TekenWeerspiegeling works on the image itself, then open a new
 * painter for what lies on the water.
 */
#include "Skylines.h"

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

constexpr double Pi = std::numbers::pi;
// Pure white: the fill of every new image, and the colour of cornices, stripes and the flag's
// middle band.
const QColor Wit(0xFF, 0xFF, 0xFF);

// A pen with round caps and joins, so short strokes and the corners of outlines end rounded
// instead of square.
QPen Pen(const QColor& kleur, double dikte)
{
    QPen pen(kleur, dikte);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Everything is drawn in the picture's own coordinates at any ratio: the
// device pixel ratio makes the painter lay every shape that many times as big.
QImage NieuwBeeld(int verhouding)
{
    // Format_RGB32 has no alpha channel, so whatever is painted over the white fill ends up
    // opaque.
    QImage beeld(Breedte * verhouding, Hoogte * verhouding, QImage::Format_RGB32);
    // The image holds Breedte by Hoogte times verhouding pixels; with ratio 2 every coordinate
    // used below covers twice as many pixels in each direction.
    beeld.setDevicePixelRatio(verhouding);
    beeld.fill(Wit);
    return beeld;
}

// A pale row of houses and towers far behind, for depth.
void TekenVerreRij(QPainter& p, Toeval& t, double van, double tot, double grond, double laag, double hoog,
                   const QColor& kleur, const QColor& raam)
{
    // Houses are laid left to right from van until one would start at or past tot. Each gets a
    // width drawn from 26 to 50 and a height between laag and hoog above grond.
    p.save();
    for (double x = van; x < tot;) {
        const double w = t.Tussen(26, 50);
        const double top = grond - t.Tussen(laag, hoog);
        QPainterPath pad;
        pad.moveTo(x, grond);
        pad.lineTo(x, top);
        // The roof is chosen by t: 0 gives a pointed gable half the width high, 1 a stepped gable
        // that rises in steps of 0.15 width, and 2 a rounded top. Any other value leaves the roof
        // flat.
        switch (t.Geheel(0, 3)) {
        case 0:
            pad.lineTo(x + w / 2, top - w * 0.5);
            break;
        case 1:
            pad.lineTo(x, top - w * 0.15);
            pad.lineTo(x + w * 0.2, top - w * 0.15);
            pad.lineTo(x + w * 0.2, top - w * 0.3);
            pad.lineTo(x + w * 0.4, top - w * 0.3);
            pad.lineTo(x + w * 0.4, top - w * 0.45);
            pad.lineTo(x + w * 0.6, top - w * 0.45);
            pad.lineTo(x + w * 0.6, top - w * 0.3);
            pad.lineTo(x + w * 0.8, top - w * 0.3);
            pad.lineTo(x + w * 0.8, top - w * 0.15);
            pad.lineTo(x + w, top - w * 0.15);
            break;
        case 2:
            pad.quadTo(x + w / 2, top - w * 0.55, x + w, top);
            break;
        default:
            break;
        }
        // Every roof ends back at the right wall's top, and the path closes down to grond, so each
        // roof only has to be drawn from the left top corner.
        pad.lineTo(x + w, top);
        pad.lineTo(x + w, grond);
        pad.closeSubpath();
        VulVorm(p, pad, kleur, Meng(kleur, QColor(0x9A, 0xAA, 0xC0), 0.25), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(raam);
        // Window rows start 7 below the roof line and repeat every 13, stopping 8 above grond;
        // columns repeat every 10 from 6 in and stay 8 clear of the right wall. A 26-wide house
        // thus gets two columns, at 6 and 16.
        for (double y = top + 7; y < grond - 8; y += 13)
            for (double rx = x + 6; rx < x + w - 8; rx += 10)
                p.drawRect(QRectF(rx, y, 4, 6));
        // Each house starts half a unit before the previous one ends, so their antialiased edges
        // overlap and no light seam shows between them.
        x += w - 0.5;
    }
    p.restore();
}

// A mill standing on voet with overall height h; every part is placed as a fraction of h. details
// adds a door, a window, the gallery and slats on the sails, and thickens the lines, for a mill
// drawn large.
void TekenMolen(QPainter& p, QPointF voet, double h, double hoek, const QColor& romp, const QColor& kap,
                const QColor& wiek, bool details)
{
    p.save();
    const QColor rand = Randkleur(romp);
    QPainterPath lijf;
    lijf.moveTo(voet.x() - h * 0.24, voet.y());
    lijf.lineTo(voet.x() - h * 0.15, voet.y() - h * 0.72);
    lijf.lineTo(voet.x() + h * 0.15, voet.y() - h * 0.72);
    lijf.lineTo(voet.x() + h * 0.24, voet.y());
    lijf.closeSubpath();
    VulVorm(p, lijf, romp, rand, details ? 1.2 : 0.8);
    QPainterPath kapvorm;
    kapvorm.moveTo(voet.x() - h * 0.18, voet.y() - h * 0.71);
    kapvorm.quadTo(voet.x() - h * 0.16, voet.y() - h * 0.86, voet.x(), voet.y() - h * 0.87);
    kapvorm.quadTo(voet.x() + h * 0.16, voet.y() - h * 0.86, voet.x() + h * 0.18, voet.y() - h * 0.71);
    kapvorm.closeSubpath();
    VulVorm(p, kapvorm, kap, Randkleur(kap), details ? 1.2 : 0.8);
    if (details) {
        // A door, a little window and the gallery round the body.
        const QRectF deur(voet.x() - h * 0.05, voet.y() - h * 0.14, h * 0.1, h * 0.14);
        QPainterPath deurvorm;
        deurvorm.moveTo(deur.bottomLeft());
        // The door's sides rise to half its width below the top, and a half circle from 180
        // degrees back to 0 closes it into an arch.
        deurvorm.lineTo(deur.left(), deur.top() + deur.width() / 2);
        deurvorm.arcTo(QRectF(deur.left(), deur.top(), deur.width(), deur.width()), 180, -180);
        deurvorm.lineTo(deur.bottomRight());
        deurvorm.closeSubpath();
        VulVorm(p, deurvorm, QColor(0xE8, 0x9A, 0x6A), Randkleur(QColor(0xE8, 0x9A, 0x6A)), 1.0);
        TekenRaam(p, QRectF(voet.x() - h * 0.04, voet.y() - h * 0.52, h * 0.08, h * 0.1), QColor(0xFF, 0xD8, 0x78),
                  false, true);
        p.setPen(Pen(rand, 1.4));
        p.drawLine(QPointF(voet.x() - h * 0.3, voet.y() - h * 0.36), QPointF(voet.x() + h * 0.3, voet.y() - h * 0.36));
        p.setPen(Pen(rand, 0.9));
        // Gallery posts every 0.07 h from -0.28 to 0.28; the 0.29 bound lets the last post through
        // despite rounding in the repeated additions.
        for (double x = -0.28; x <= 0.29; x += 0.07)
            p.drawLine(QPointF(voet.x() + h * x, voet.y() - h * 0.36), QPointF(voet.x() + h * x, voet.y() - h * 0.31));
    }

    // The sails turn about an axle at 0.76 h, below the cap's top at 0.87 h.
    const QPointF as(voet.x(), voet.y() - h * 0.76);
    const double lengte = h * 0.66;
    // Four sails a quarter turn apart. Each is drawn in a rotated frame with its arm along
    // negative y, and the save and restore around it keep the rotations from adding up.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(as);
        p.rotate(hoek + i * 90);
        p.setPen(Pen(Randkleur(wiek), details ? 2.2 : 1.4));
        p.drawLine(QPointF(0, 0), QPointF(0, -lengte));
        // The sail cloth starts at the arm's tip, covers 80 percent of its length and lies on one
        // side of it.
        const QRectF vlak(0, -lengte, h * 0.12, lengte * 0.8);
        p.setPen(Pen(Randkleur(wiek), details ? 0.9 : 0.7));
        p.setBrush(wiek);
        p.drawRect(vlak);
        if (details) {
            // Slats across the cloth at sevenths of its height; the -1 keeps a slat off the bottom
            // edge.
            for (double y = vlak.top() + vlak.height() / 7; y < vlak.bottom() - 1; y += vlak.height() / 7)
                p.drawLine(QPointF(vlak.left(), y), QPointF(vlak.right(), y));
            p.drawLine(QPointF(vlak.center().x(), vlak.top()), QPointF(vlak.center().x(), vlak.bottom()));
        }
        p.restore();
    }
    p.setPen(Pen(Randkleur(kap), 1.0));
    p.setBrush(kap);
    // The hub is drawn last, over the inner ends of all four arms.
    p.drawEllipse(as, h * 0.035, h * 0.035);
    p.restore();
}

// The quay edge between the street and the canal: a stone band with a light top.
void TekenKade(QPainter& p, double boven, double onder, const QColor& steen)
{
    // The band spans the full width from boven to onder. The light top and the joint lines are
    // drawn over it.
    p.fillRect(QRectF(0, boven, Breedte, onder - boven), steen);
    p.fillRect(QRectF(0, boven, Breedte, 2.5), Meng(steen, Wit, 0.6));
    p.setPen(QPen(Meng(steen, QColor(0x80, 0x80, 0x90), 0.3), 0.8));
    // Joints every 36 from x 12; they start 3 below boven, under the 2.5-high light top.
    for (double x = 12; x < Breedte; x += 36)
        p.drawLine(QPointF(x, boven + 3), QPointF(x, onder));
}

void TekenRimpels(QPainter& p, Toeval& t, double boven, double onder, int aantal, const QColor& kleur)
{
    p.save();
    for (int i = 0; i < aantal; ++i) {
        // Each ripple gets a random height within the band and a start that may lie up to 10 left
        // of the picture, so ripples also cross the left edge.
        const double y = t.Tussen(boven + 3, onder - 2);
        const double x = t.Tussen(-10, Breedte);
        // Ripples lengthen with depth: the factor runs from 0.6 at boven to 1.6 at onder, so a
        // base length of 20 becomes 12 near the quay and 32 at the bottom.
        const double l = t.Tussen(10, 34) * (0.6 + (y - boven) / (onder - boven));
        p.setPen(Pen(kleur, 1.2));
        p.drawLine(QPointF(x, y), QPointF(x + l, y));
    }
    p.restore();
}

// A canal boat around plek, with g as half the hull's length. Every measure scales with g except
// the flower pots, their blooms and the stroke widths, which keep a fixed size.
void TekenBootje(QPainter& p, QPointF plek, double g)
{
    p.save();
    // The hull, with a white stripe and a little flag at the stern.
    QPainterPath romp;
    romp.moveTo(plek.x() - g, plek.y() - g * 0.18);
    romp.lineTo(plek.x() + g * 1.05, plek.y() - g * 0.18);
    romp.quadTo(plek.x() + g * 0.95, plek.y() + g * 0.14, plek.x() + g * 0.7, plek.y() + g * 0.16);
    romp.lineTo(plek.x() - g * 0.85, plek.y() + g * 0.16);
    romp.quadTo(plek.x() - g * 0.98, plek.y() + g * 0.05, plek.x() - g, plek.y() - g * 0.18);
    VulVorm(p, romp, QColor(0x6C, 0xB8, 0x8E), QColor(0x4E, 0x8E, 0x6C), 1.1);
    p.setPen(Pen(Wit, 1.6));
    p.drawLine(QPointF(plek.x() - g * 0.95, plek.y() - g * 0.06), QPointF(plek.x() + g * 0.95, plek.y() - g * 0.06));
    // Benches and flower pots aboard.
    p.setPen(Pen(QColor(0xB0, 0x86, 0x5E), 1.0));
    p.setBrush(QColor(0xE2, 0xBC, 0x8A));
    p.drawRect(QRectF(plek.x() - g * 0.6, plek.y() - g * 0.3, g * 0.5, g * 0.12));
    p.drawRect(QRectF(plek.x() + g * 0.2, plek.y() - g * 0.3, g * 0.5, g * 0.12));
    const QColor bloemen[] = {QColor(0xF2, 0x6B, 0x7A), QColor(0xFF, 0xD3, 0x4E), QColor(0xF6, 0x9A, 0xC8)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0xD9, 0x8A, 0x62));
        // Three pots 4.5 apart around the boat's middle, each with a bloom centred 1.5 above it.
        p.drawRect(QRectF(plek.x() - g * 0.05 + i * 4.5 - 4.5, plek.y() - g * 0.3, 3.5, 3.5));
        p.setBrush(bloemen[i]);
        p.drawEllipse(QPointF(plek.x() - g * 0.05 + i * 4.5 - 2.75, plek.y() - g * 0.3 - 1.5), 2.2, 2.2);
    }
    // The skipper, waving.
    const QPointF schipper(plek.x() + g * 0.62, plek.y() - g * 0.3);
    // The raised arm is drawn first, so the body, the head and the cap cover its shoulder end.
    p.setPen(Pen(QColor(0xF8, 0xD0, 0xB0), g * 0.05));
    p.drawLine(schipper + QPointF(g * 0.05, -g * 0.16), schipper + QPointF(g * 0.18, -g * 0.36));
    p.setPen(Pen(QColor(0xF4, 0x8C, 0xB4), g * 0.12));
    p.drawLine(schipper, schipper + QPointF(0, -g * 0.16));
    p.setPen(Pen(QColor(0xD8, 0xA0, 0x80), 0.8));
    p.setBrush(QColor(0xF8, 0xD0, 0xB0));
    p.drawEllipse(schipper + QPointF(0, -g * 0.27), g * 0.075, g * 0.075);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5E, 0x8E, 0xD8));
    // drawChord takes angles in sixteenths of a degree: 0 to 180 * 16 is the upper half of the
    // ellipse, which makes a cap over the head.
    p.drawChord(QRectF(schipper.x() - g * 0.085, schipper.y() - g * 0.37, g * 0.17, g * 0.14), 0, 180 * 16);
    p.setPen(Pen(QColor(0x8C, 0x8C, 0x9A), 1.2));
    // The flagpole rises at the stern, and the flag's three bands, each 0.06 g high, hang from its
    // top.
    p.drawLine(QPointF(plek.x() - g * 0.92, plek.y() - g * 0.18), QPointF(plek.x() - g * 0.92, plek.y() - g * 0.62));
    // The Dutch tricolour.
    const double vx = plek.x() - g * 0.92;
    const double vy = plek.y() - g * 0.62;
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(vx, vy, g * 0.26, g * 0.06), QColor(0xE8, 0x4A, 0x5A));
    p.fillRect(QRectF(vx, vy + g * 0.06, g * 0.26, g * 0.06), Wit);
    p.fillRect(QRectF(vx, vy + g * 0.12, g * 0.26, g * 0.06), QColor(0x3E, 0x6E, 0xC8));
    p.restore();
}

// Bollards every stap from van up to tot. y is their foot; each one is 13 high and has an elliptic
// top.
void TekenPaaltjes(QPainter& p, double y, double van, double tot, double stap, const QColor& kleur)
{
    p.save();
    p.setPen(Pen(Meng(kleur, QColor(0x40, 0x30, 0x38), 0.3), 0.9));
    p.setBrush(kleur);
    for (double x = van; x < tot; x += stap) {
        QPainterPath paal;
        paal.addRoundedRect(QRectF(x - 2.4, y - 13, 4.8, 13), 1.5, 1.5);
        p.drawPath(paal);
        p.drawEllipse(QPointF(x, y - 13), 2.8, 1.6);
    }
    p.restore();
}

// --- Skyline 1: a morning on the canal ------------------------------------

// A ginger cat sitting on the quay, tail curled up.
void TekenPoes(QPainter& p, QPointF voet, double g, const QColor& vacht)
{
    // voet is the middle of the cat's base and g its size; the head centre sits 0.74 g above voet.
    p.save();
    const QColor rand = Meng(vacht, QColor(0x8A, 0x5A, 0x3A), 0.55);
    // The tail goes first so the body covers its root. It is stroked twice, a wide pen in the edge
    // colour and then a narrower one in the fur colour, which gives an outlined tail without a
    // filled shape.
    QPainterPath staart;
    staart.moveTo(voet.x() + g * 0.2, voet.y() - g * 0.06);
    staart.cubicTo(voet.x() + g * 0.7, voet.y(), voet.x() + g * 0.72, voet.y() - g * 0.42, voet.x() + g * 0.52,
                   voet.y() - g * 0.56);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(rand, g * 0.16));
    p.drawPath(staart);
    p.setPen(Pen(vacht, g * 0.1));
    p.drawPath(staart);

    QPainterPath lijf;
    lijf.moveTo(voet.x() - g * 0.3, voet.y());
    lijf.cubicTo(voet.x() - g * 0.36, voet.y() - g * 0.4, voet.x() - g * 0.2, voet.y() - g * 0.62, voet.x(),
                 voet.y() - g * 0.62);
    lijf.cubicTo(voet.x() + g * 0.2, voet.y() - g * 0.62, voet.x() + g * 0.36, voet.y() - g * 0.4, voet.x() + g * 0.3,
                 voet.y());
    lijf.closeSubpath();
    // Head and ears are added to the body's path, so one VulVorm call fills and outlines the whole
    // cat.
    const QPointF hoofd(voet.x() - g * 0.02, voet.y() - g * 0.74);
    const double r = g * 0.22;
    lijf.addEllipse(hoofd, r, r * 0.92);
    for (int kant : {-1, 1}) {
        QPainterPath oor;
        oor.moveTo(hoofd + QPointF(kant * r * 0.95, -r * 0.1));
        oor.lineTo(hoofd + QPointF(kant * r * 0.85, -r * 1.3));
        oor.lineTo(hoofd + QPointF(kant * r * 0.2, -r * 0.8));
        oor.closeSubpath();
        lijf.addPath(oor);
    }
    VulVorm(p, Samen(lijf), vacht, rand, 1.0);
    // A white bib and tabby stripes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF6, 0xEA));
    p.drawEllipse(QPointF(voet.x(), voet.y() - g * 0.3), g * 0.13, g * 0.22);
    p.setPen(Pen(rand, 1.0));
    // Three forehead stripes that fan out slightly toward the top of the head.
    for (int i = 0; i < 3; ++i)
        p.drawLine(hoofd + QPointF(-r * 0.25 + i * r * 0.25, -r * 0.88), hoofd + QPointF(-r * 0.2 + i * r * 0.2, -r * 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x44, 0x50));
    p.drawEllipse(hoofd + QPointF(-r * 0.38, -r * 0.05), r * 0.12, r * 0.16);
    p.drawEllipse(hoofd + QPointF(r * 0.38, -r * 0.05), r * 0.12, r * 0.16);
    p.setBrush(QColor(0xF2, 0x8A, 0x9A));
    p.drawEllipse(hoofd + QPointF(0, r * 0.25), r * 0.12, r * 0.09);
    p.setPen(Pen(QColor(255, 255, 255, 220), 0.7));
    // Two whiskers on each side, drawn last in translucent white over the face.
    for (int kant : {-1, 1})
        for (double dy : {0.25, 0.45})
            p.drawLine(hoofd + QPointF(kant * r * 0.3, r * dy), hoofd + QPointF(kant * r * 1.25, r * (dy - 0.1 + dy * 0.4)));
    p.restore();
}

// A church centred on cx and standing on grond. Every height is measured up from grond, reaching
// about 409 at the weathercock. The parts are drawn bottom up: nave, tower shaft, clock stage,
// bell stage and crown, with a white band marking the top of each stage.
void TekenKerk(QPainter& p, double cx, double grond)
{
    p.save();
    const QColor muur(0xF5, 0xE6, 0xCC);
    const QColor baksteen(0xEE, 0xB8, 0x9E);
    const QColor dak(0xE8, 0xA0, 0x86);
    const QColor koper(0x98, 0xD4, 0xC4);
    const QColor goud(0xF4, 0xC8, 0x4A);

    // The nave behind the tower.
    QPainterPath schip;
    // The nave is 140 wide and 96 high. Its roof slopes more steeply on the left than on the
    // right.
    schip.addRect(QRectF(cx - 70, grond - 96, 140, 96));
    VulVorm(p, schip, muur, Randkleur(muur), 1.1);
    QPainterPath schipdak;
    schipdak.moveTo(cx - 74, grond - 94);
    schipdak.lineTo(cx - 44, grond - 140);
    schipdak.lineTo(cx + 60, grond - 140);
    schipdak.lineTo(cx + 74, grond - 94);
    schipdak.closeSubpath();
    VulVorm(p, schipdak, dak, Randkleur(dak), 1.1);
    for (double x : {cx - 58, cx + 42})
        TekenRaam(p, QRectF(x, grond - 84, 16, 44), QColor(0xB4, 0xDE, 0xF4), true);

    // The tower, stage by stage.
    QPainterPath schacht;
    schacht.addRect(QRectF(cx - 28, grond - 190, 56, 190));
    VulVorm(p, schacht, baksteen, Randkleur(baksteen), 1.2);
    p.setPen(QPen(Meng(baksteen, Randkleur(baksteen), 0.2), 0.7));
    // Mortar lines every 6 up the 190-high shaft.
    for (double y = grond - 6; y > grond - 190; y -= 6)
        p.drawLine(QPointF(cx - 28, y), QPointF(cx + 28, y));
    // White corner stones.
    p.setPen(Pen(Randkleur(Wit), 0.7));
    p.setBrush(Wit);
    // Sixteen corner stones 11.5 apart, alternately 11 and 7 wide, on both edges of the shaft. The
    // right-hand stones are moved in by their width so that they end on the edge.
    for (int i = 0; i < 16; ++i) {
        const double y = grond - 12 - i * 11.5;
        const double b = (i % 2) ? 7 : 11;
        p.drawRect(QRectF(cx - 28, y, b, 5));
        p.drawRect(QRectF(cx + 28 - b, y, b, 5));
    }
    TekenRaam(p, QRectF(cx - 9, grond - 150, 18, 50), QColor(0xB4, 0xDE, 0xF4), true);
    // An arched door.
    QPainterPath deur;
    deur.moveTo(cx - 11, grond);
    deur.lineTo(cx - 11, grond - 26);
    deur.arcTo(QRectF(cx - 11, grond - 37, 22, 22), 180, -180);
    deur.lineTo(cx + 11, grond);
    deur.closeSubpath();
    VulVorm(p, deur, QColor(0x6E, 0xB0, 0xA0), Randkleur(QColor(0x6E, 0xB0, 0xA0)), 1.1);
    p.setPen(Pen(QColor(0xA8, 0xD8, 0xCC), 0.9));
    p.drawLine(QPointF(cx, grond - 34), QPointF(cx, grond));
    p.fillRect(QRectF(cx - 32, grond - 194, 64, 5), Wit);

    // The clock stage.
    QPainterPath klokvak;
    klokvak.addRect(QRectF(cx - 23, grond - 250, 46, 56));
    VulVorm(p, klokvak, muur, Randkleur(muur), 1.2);
    const QPointF klok(cx, grond - 222);
    p.setPen(Pen(goud, 2.0));
    p.setBrush(Wit);
    p.drawEllipse(klok, 16, 16);
    p.setPen(Pen(QColor(0x90, 0x9C, 0xB4), 1.2));
    // Twelve hour ticks 30 degrees apart, each running from radius 12.5 to 14.5.
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        p.drawLine(klok + QPointF(std::cos(a) * 12.5, std::sin(a) * 12.5),
                   klok + QPointF(std::cos(a) * 14.5, std::sin(a) * 14.5));
    }
    // Ten past ten: the hands smile.
    p.setPen(Pen(QColor(0x5A, 0x66, 0x88), 2.0));
    // With y pointing down, -90 degrees points to twelve. The short hand at -90 - 60 degrees
    // points to ten, and the long hand at -90 + 60 points to two.
    p.drawLine(klok, klok + QPointF(std::cos(-Pi * 0.5 - Pi / 3) * 8, std::sin(-Pi * 0.5 - Pi / 3) * 8));
    p.setPen(Pen(QColor(0x5A, 0x66, 0x88), 1.5));
    p.drawLine(klok, klok + QPointF(std::cos(-Pi * 0.5 + Pi / 3) * 12, std::sin(-Pi * 0.5 + Pi / 3) * 12));
    p.fillRect(QRectF(cx - 27, grond - 254, 54, 5), Wit);

    // The open bell stage with its arches and a bell.
    QPainterPath klokkenvak;
    klokkenvak.addRect(QRectF(cx - 19, grond - 294, 38, 40));
    VulVorm(p, klokkenvak, muur, Randkleur(muur), 1.2);
    // Two openings, at cx - 14.5 and cx + 2.5, each 12 wide with a half-circle top, leaving a pier
    // in the middle.
    for (double x : {cx - 14.5, cx + 2.5}) {
        QPainterPath boog;
        boog.moveTo(x, grond - 258);
        boog.lineTo(x, grond - 280);
        boog.arcTo(QRectF(x, grond - 286, 12, 12), 180, -180);
        boog.lineTo(x + 12, grond - 258);
        boog.closeSubpath();
        VulVorm(p, boog, QColor(0xCD, 0xEA, 0xF7), Randkleur(muur), 0.9);
    }
    p.setPen(Pen(Randkleur(goud), 0.8));
    p.setBrush(goud);
    QPainterPath bel;
    bel.moveTo(cx - 9, grond - 262);
    bel.quadTo(cx - 7, grond - 276, cx - 3.5, grond - 276);
    bel.quadTo(cx - 1, grond - 268, cx - 2, grond - 262);
    bel.closeSubpath();
    p.drawPath(bel);
    p.fillRect(QRectF(cx - 23, grond - 298, 46, 5), Wit);

    // The crown: a copper-green onion, a little lantern, the spire and a weathercock.
    QPainterPath ui;
    ui.moveTo(cx - 19, grond - 298);
    ui.cubicTo(cx - 26, grond - 320, cx - 6, grond - 326, cx - 4, grond - 342);
    ui.lineTo(cx + 4, grond - 342);
    ui.cubicTo(cx + 6, grond - 326, cx + 26, grond - 320, cx + 19, grond - 298);
    ui.closeSubpath();
    // The gradient runs across the onion, light at its left and full copper at its right.
    QLinearGradient uiverloop(QPointF(cx - 20, 0), QPointF(cx + 20, 0));
    uiverloop.setColorAt(0.0, Meng(koper, Wit, 0.45));
    uiverloop.setColorAt(1.0, koper);
    VulVorm(p, ui, uiverloop, Randkleur(koper), 1.2);
    p.setPen(Pen(goud, 1.2));
    p.drawLine(QPointF(cx, grond - 298), QPointF(cx, grond - 342));
    p.drawLine(QPointF(cx - 19, grond - 300), QPointF(cx + 19, grond - 300));
    QPainterPath lantaarn;
    lantaarn.addRect(QRectF(cx - 5, grond - 356, 10, 14));
    VulVorm(p, lantaarn, muur, Randkleur(muur), 0.9);
    p.fillRect(QRectF(cx - 2, grond - 353, 4, 9), QColor(0xCD, 0xEA, 0xF7));
    QPainterPath spits;
    spits.moveTo(cx - 6, grond - 356);
    spits.lineTo(cx, grond - 384);
    spits.lineTo(cx + 6, grond - 356);
    spits.closeSubpath();
    VulVorm(p, spits, koper, Randkleur(koper), 1.0);
    p.setPen(Pen(Randkleur(goud), 0.8));
    p.setBrush(goud);
    p.drawEllipse(QPointF(cx, grond - 386), 3, 3);
    p.setPen(Pen(Meng(goud, Randkleur(goud), 0.3), 1.2));
    p.drawLine(QPointF(cx, grond - 388), QPointF(cx, grond - 402));
    QPainterPath haan;
    haan.moveTo(cx - 8, grond - 398);
    haan.quadTo(cx - 4, grond - 404, cx + 2, grond - 402);
    haan.lineTo(cx + 4, grond - 409);
    haan.lineTo(cx + 7, grond - 405);
    haan.quadTo(cx + 9, grond - 399, cx + 3, grond - 396);
    haan.quadTo(cx - 3, grond - 394, cx - 8, grond - 398);
    VulVorm(p, haan, goud, Randkleur(goud), 0.8);
    p.restore();
}

} // namespace

// The canal morning. Everything above the water is painted in the first block. TekenWeerspiegeling
// then works on the image itself, so that painter has to be finished and destroyed first.
QImage TekenSkyline1(int verhouding)
{
    QImage beeld = NieuwBeeld(verhouding);
    // t is seeded with a constant and supplies every random choice below, in call order.
    Toeval t(0x6772616368740001ull);
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);

        TekenLucht(p, QRectF(0, 0, Breedte, Straatlijn + 4),
                   {{0.0, QColor(0xA6, 0xDA, 0xF4)}, {0.5, QColor(0xD4, 0xEE, 0xFA)}, {1.0, QColor(0xF6, 0xFB, 0xF4)}});
        TekenZon(p, QPointF(96, 88), 38, false);
        TekenWolk(p, QPointF(330, 70), 150, t);
        TekenWolk(p, QPointF(590, 124), 118, t);
        TekenWolk(p, QPointF(238, 182), 78, t);
        TekenWolk(p, QPointF(668, 40), 80, t);
        for (const QPointF& vogel : {QPointF(452, 104), QPointF(472, 94), QPointF(488, 110)})
            TekenVogel(p, vogel, 6, QColor(0x84, 0x94, 0xB0));

        // Far behind: a pale town.
        TekenVerreRij(p, t, -20, 820, Straatlijn, 130, 175, QColor(0xDA, 0xE6, 0xF1), QColor(0xEE, 0xF5, 0xFB));

        // The church is drawn before the houses, so the row, which runs to x 700, covers the left
        // end of its nave, which starts at 680.
        TekenKerk(p, 750, Straatlijn);

        // The canal houses, each different in colour and gable.
        const QColor kleuren[] = {QColor(0xF8, 0xCB, 0xA8), QColor(0xFA, 0xE3, 0x9C), QColor(0xBE, 0xE5, 0xC8),
                                  QColor(0xF6, 0xBC, 0xC6), QColor(0xD2, 0xC4, 0xEE), QColor(0xEC, 0xB4, 0x9A),
                                  QColor(0xBC, 0xDB, 0xF2), QColor(0xF3, 0xD8, 0xB8)};
        const QColor deuren[] = {QColor(0x5E, 0xB0, 0x9E), QColor(0xE2, 0x6E, 0x76), QColor(0x6E, 0x9E, 0xD8),
                                 QColor(0xE8, 0x9A, 0x4E), QColor(0x9A, 0x7E, 0xD0)};
        const Gevel gevels[] = {Gevel::Trap, Gevel::Klok, Gevel::Hals, Gevel::Tuit, Gevel::Trap,
                                Gevel::Lijst, Gevel::Klok, Gevel::Hals, Gevel::Trap, Gevel::Tuit,
                                Gevel::Klok, Gevel::Lijst, Gevel::Trap};
        int nummer = 0;
        // Houses fill x from -10 up to 700. A gap of 70 or less becomes one last house, and a gap
        // under 112 is split into two equal houses, so neither is narrower than 35. With x at 610
        // the gap of 90 gives a house of 45 and then, at 655, a last one of 45; with x at 650 the
        // gap of 50 gives one house of 50.
        for (double x = -10; x < 690; ++nummer) {
            Grachtenpand pand;
            pand.x = x;
            // The row ends just before the church; the last two houses share what is left.
            const double rest = 700 - x;
            pand.breedte = rest <= 70 ? rest : rest < 112 ? rest / 2 : double(t.Geheel(50, 64));
            pand.romphoogte = t.Tussen(112, 168);
            pand.gevelhoogte = t.Tussen(40, 60);
            pand.gevel = gevels[nummer % 13];
            // Colours step by 3 through eight entries. Because 3 and 8 share no factor, all eight
            // appear before any repeats: 0, 3, 6, 1, 4, 7, 2, 5.
            pand.kleur = kleuren[(nummer * 3) % 8];
            pand.deur = deuren[nummer % 5];
            pand.deurLinks = t.Geheel(0, 1) == 0;
            pand.bloembakken = nummer % 3 != 1;
            TekenGrachtenpand(p, pand, Straatlijn, t);
            x += pand.breedte;
        }

        // Trees are drawn after the houses, so they stand in front of the façades.
        TekenBoom(p, QPointF(248, Straatlijn + 2), 156, t, QColor(0x9C, 0xD6, 0x7E));
        TekenBoom(p, QPointF(566, Straatlijn + 2), 148, t, QColor(0xA6, 0xD8, 0x7A));
        TekenBoom(p, QPointF(26, Straatlijn + 2), 132, t, QColor(0x94, 0xD0, 0x82));

        // The street: a brick pavement where the words land, the quay, the canal.
        TekenBestrating(p, QRectF(0, Straatlijn, Breedte, 34), QColor(0xEC, 0xE2, 0xD2), QColor(0xD8, 0xCC, 0xBA),
                        22, 8.5, t);
        // A soft shadow along the foot of the façades: five units fading from translucent violet
        // to nothing.
        QLinearGradient schaduw(QPointF(0, Straatlijn), QPointF(0, Straatlijn + 5));
        schaduw.setColorAt(0.0, QColor(150, 140, 170, 70));
        schaduw.setColorAt(1.0, QColor(150, 140, 170, 0));
        p.fillRect(QRectF(0, Straatlijn, Breedte, 5), schaduw);
        TekenKade(p, Straatlijn + 34, Straatlijn + 44, QColor(0xD6, 0xD0, 0xC6));
    }

    // The water begins at Straatlijn + 44, the lower edge of the quay drawn just above.
    TekenWeerspiegeling(beeld, Straatlijn + 44, Hoogte, Straatlijn - 2, QColor(0x8C, 0xCA, 0xE4), 0.5, 2.2);

    {
        // A second painter for what floats on the water or stands in front of it, painted after
        // the reflection and over it.
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        TekenRimpels(p, t, Straatlijn + 46, Hoogte, 70, QColor(255, 255, 255, 120));
        TekenBootje(p, QPointF(372, 526), 54);
        TekenEend(p, QPointF(604, 540), 10, false);
        for (int i = 0; i < 3; ++i)
            TekenEend(p, QPointF(628 + i * 16, 544 + (i % 2) * 3), 5.5, true);

        // Bollards along the quay every 80 from x 60, with their feet 32 below Straatlijn.
        TekenPaaltjes(p, Straatlijn + 32, 60, 800, 80, QColor(0xC0, 0x6A, 0x7A));
        TekenLantaarn(p, QPointF(190, Straatlijn + 30), 104, QColor(0x4E, 0x86, 0x72), false);
        TekenLantaarn(p, QPointF(716, Straatlijn + 30), 104, QColor(0x4E, 0x86, 0x72), false);
        TekenFiets(p, QPointF(150, Straatlijn + 29), 34, QColor(0xE8, 0x74, 0x92));
        TekenPoes(p, QPointF(296, Straatlijn + 30), 24, QColor(0xF6, 0xB0, 0x62));
    }
    return beeld;
}

// --- Skyline 2: a sunny modern city ---------------------------------------

namespace {

// Fills vlak with glass, adds slanted light bands, then draws mullions every kolom and transoms
// every rij. IntersectClip keeps any clip the caller has set, such as a tower's outline, and
// narrows it to this rectangle.
void TekenRaster(QPainter& p, const QRectF& vlak, double kolom, double rij, const QColor& glas, const QColor& stijl)
{
    p.save();
    p.setClipRect(vlak, Qt::IntersectClip);
    p.fillRect(vlak, glas);
    // Sky reflected in the glass: broad light bands running down at a slant.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 95));
    // The bands start 0.3 of the height left of the panel, so the first band's top meets the left
    // edge and the slanted bands cover the panel from side to side. Each band is 12 wide, and they
    // repeat every 46.
    for (double x = vlak.left() - vlak.height() * 0.3; x < vlak.right(); x += 46) {
        QPainterPath band;
        band.moveTo(x, vlak.bottom());
        band.lineTo(x + 12, vlak.bottom());
        band.lineTo(x + 12 + vlak.height() * 0.3, vlak.top());
        band.lineTo(x + vlak.height() * 0.3, vlak.top());
        band.closeSubpath();
        p.drawPath(band);
    }
    p.setPen(QPen(stijl, 1.2));
    // Lines start one step in from the edge and stop half a unit short of the far side, so none
    // lies on the panel's border.
    for (double x = vlak.left() + kolom; x < vlak.right() - 0.5; x += kolom)
        p.drawLine(QPointF(x, vlak.top()), QPointF(x, vlak.bottom()));
    for (double y = vlak.top() + rij; y < vlak.bottom() - 0.5; y += rij)
        p.drawLine(QPointF(vlak.left(), y), QPointF(vlak.right(), y));
    p.restore();
}

// Rows of rw by rh windows every dx across and dy down, starting at vlak's top left corner. Only
// windows that fit inside vlak are drawn, with 0.1 of slack on the right for rounding in the
// repeated sum. Each window gets a white highlight 30 percent of its width.
void TekenRamenRijen(QPainter& p, const QRectF& vlak, double rw, double rh, double dx, double dy, const QColor& glas)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (double y = vlak.top(); y + rh <= vlak.bottom(); y += dy) {
        for (double x = vlak.left(); x + rw <= vlak.right() + 0.1; x += dx) {
            p.setBrush(glas);
            p.drawRoundedRect(QRectF(x, y, rw, rh), 1.2, 1.2);
            p.setBrush(QColor(255, 255, 255, 190));
            p.drawRect(QRectF(x + 1, y + 1, rw * 0.3, rh - 2));
        }
    }
    p.restore();
}

void TekenKubus(QPainter& p, QPointF c, double r)
{
    // The six corners of a hexagon around c at radius r, starting straight up (-90 degrees with y
    // down) and going clockwise in 60-degree steps; a cube seen from a corner has this outline.
    QPointF hoek[6];
    for (int i = 0; i < 6; ++i)
        hoek[i] = c + QPointF(std::cos((-90 + 60 * i) * Pi / 180) * r, std::sin((-90 + 60 * i) * Pi / 180) * r);
    auto Vlak = [&](QPointF a, QPointF b, QPointF d, QPointF e) {
        QPainterPath pad;
        pad.moveTo(a);
        pad.lineTo(b);
        pad.lineTo(d);
        pad.lineTo(e);
        pad.closeSubpath();
        return pad;
    };
    const QColor geel(0xFF, 0xDA, 0x5E);
    const QColor rand = Randkleur(geel);
    // Top, right and left face, as the cube stands tilted on one corner.
    VulVorm(p, Vlak(hoek[5], hoek[0], hoek[1], c), QColor(0xFF, 0xF3, 0xB8), rand, 1.0);
    VulVorm(p, Vlak(c, hoek[1], hoek[2], hoek[3]), QColor(0xFF, 0xE6, 0x8A), rand, 1.0);
    VulVorm(p, Vlak(hoek[5], c, hoek[3], hoek[4]), geel, rand, 1.0);
    // Windows: little diamonds in each face.
    auto Ruit = [&](QPointF a, QPointF b, QPointF d, QPointF e) {
        // Each window is its face shrunk toward the face's centre to 0.38 of its size, so it keeps
        // the face's slant.
        const QPointF m = (a + b + d + e) / 4;
        auto Naar = [&](QPointF q) { return m + (q - m) * 0.38; };
        VulVorm(p, Vlak(Naar(a), Naar(b), Naar(d), Naar(e)), QColor(0xBF, 0xE4, 0xF6), rand, 0.8);
    };
    Ruit(hoek[5], hoek[0], hoek[1], c);
    Ruit(c, hoek[1], hoek[2], hoek[3]);
    Ruit(hoek[5], c, hoek[3], hoek[4]);
}

// A cable-stayed bridge at the left, with the deck's top at y 370 and the pylon's top at (104,
// 150).
void TekenBrug(QPainter& p)
{
    p.save();
    const QColor staal(0xE4, 0xEE, 0xF8);
    const QColor rand(0x9C, 0xB2, 0xCA);
    const double dek = 370;
    const QPointF top(104, 150);
    // Cables first, so the pylon and deck cover their ends.
    p.setPen(Pen(QColor(0xB0, 0xC4, 0xD8), 1.0));
    // Nine pairs of cables leave the pylon 6 apart, starting 12 below its top. The right-hand
    // cables land every 19 from x 150, and the left-hand ones every 10 back from x 80, so the
    // right fan is the wider one.
    for (int i = 0; i < 9; ++i) {
        const double y = top.y() + 12 + i * 6;
        p.drawLine(QPointF(top.x() + 2 + i * 0.4, y), QPointF(150 + i * 19, dek));
        p.drawLine(QPointF(top.x() - 2 + i * 0.4, y), QPointF(80 - i * 10, dek));
    }
    // The bent pylon: two legs that meet and lean back, like a swan's neck.
    QPainterPath pyloon;
    // One outline covers both legs: up the left leg's outer edge to the top, down the right leg,
    // then back up the inner edges to the fork at y 290. The gap between the legs therefore stays
    // open.
    pyloon.moveTo(88, dek + 22);
    pyloon.lineTo(112, 250);
    pyloon.lineTo(top.x() - 5, top.y());
    pyloon.lineTo(top.x() + 5, top.y() - 2);
    pyloon.lineTo(124, 250);
    pyloon.lineTo(146, dek + 22);
    pyloon.lineTo(136, dek + 22);
    pyloon.lineTo(118, 290);
    pyloon.lineTo(98, dek + 22);
    pyloon.closeSubpath();
    VulVorm(p, pyloon, staal, rand, 1.2);
    // The deck with its railing.
    QPainterPath wegdek;
    wegdek.addRect(QRectF(-10, dek, 330, 9));
    VulVorm(p, wegdek, QColor(0xD4, 0xE0, 0xEC), rand, 1.1);
    p.setPen(Pen(Wit, 1.4));
    p.drawLine(QPointF(-10, dek - 4), QPointF(320, dek - 4));
    p.setPen(Pen(rand, 0.8));
    // Railing posts every 7 between the white handrail and the deck.
    for (double x = -6; x < 320; x += 7)
        p.drawLine(QPointF(x, dek - 4), QPointF(x, dek));
    // A pier down to the river behind the buildings.
    QPainterPath pijler;
    // The pier stands under the deck at x 226 and reaches 70 below it.
    pijler.addRect(QRectF(226, dek + 9, 16, 70));
    VulVorm(p, pijler, QColor(0xDE, 0xE6, 0xEE), rand, 1.0);
    p.restore();
}

// A three-bladed turbine: a mast of height h tapering from 0.04 h to 0.02 h wide, and blades 120
// degrees apart, turned by hoek, each reaching 0.58 h from the hub.
void TekenWindmolen(QPainter& p, QPointF voet, double h, double hoek)
{
    p.save();
    const QColor kleur(0xF4, 0xF8, 0xFC);
    const QColor rand(0xB4, 0xC4, 0xD6);
    QPainterPath mast;
    mast.moveTo(voet.x() - h * 0.02, voet.y());
    mast.lineTo(voet.x() - h * 0.01, voet.y() - h);
    mast.lineTo(voet.x() + h * 0.01, voet.y() - h);
    mast.lineTo(voet.x() + h * 0.02, voet.y());
    mast.closeSubpath();
    VulVorm(p, mast, kleur, rand, 0.8);
    const QPointF naaf(voet.x(), voet.y() - h);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(naaf);
        p.rotate(hoek + i * 120);
        QPainterPath blad;
        blad.moveTo(0, 0);
        blad.quadTo(h * 0.06, -h * 0.2, h * 0.01, -h * 0.58);
        blad.lineTo(-h * 0.015, -h * 0.1);
        blad.closeSubpath();
        VulVorm(p, blad, kleur, rand, 0.8);
        p.restore();
    }
    p.setPen(Pen(rand, 0.8));
    p.setBrush(kleur);
    p.drawEllipse(naaf, h * 0.03, h * 0.03);
    p.restore();
}

// A tram of the given length with its roof at boven and its body 44 high. x is its back end, and
// the rounded front is at x + lengte.
void TekenTram(QPainter& p, double x, double boven, double lengte)
{
    p.save();
    const QColor rand(0x8C, 0x9A, 0xAE);
    const double h = 44;
    // The overhead wire and the pantograph reaching up to it.
    p.setPen(Pen(QColor(0x9A, 0xA6, 0xB6), 1.0));
    // The overhead wire runs 14 above the roof across the whole picture, 5 past each edge, and the
    // pantograph at 45 percent of the length reaches up to it.
    p.drawLine(QPointF(-5, boven - 14), QPointF(Breedte + 5, boven - 14));
    p.setPen(Pen(QColor(0x7E, 0x8A, 0x9C), 1.4));
    const double px = x + lengte * 0.45;
    p.drawLine(QPointF(px - 10, boven), QPointF(px, boven - 8));
    p.drawLine(QPointF(px, boven - 8), QPointF(px - 6, boven - 14));
    p.drawLine(QPointF(px - 12, boven - 14), QPointF(px + 2, boven - 14));

    QPainterPath lijf;
    lijf.moveTo(x, boven + h);
    lijf.lineTo(x, boven + 6);
    lijf.quadTo(x, boven, x + 8, boven);
    lijf.lineTo(x + lengte - 22, boven);
    lijf.quadTo(x + lengte, boven + 2, x + lengte, boven + h * 0.55);
    lijf.lineTo(x + lengte, boven + h);
    lijf.closeSubpath();
    p.setPen(Pen(QColor(0x8C, 0x96, 0xA6), 1.0));
    p.setBrush(QColor(0xA8, 0xB0, 0xBE));
    // Two bogies, at 18 and 82 percent of the length, each with two wheels. They are drawn before
    // the body so the body covers their upper halves.
    for (double wx : {x + lengte * 0.18, x + lengte * 0.82}) {
        p.drawEllipse(QPointF(wx - 9, boven + h + 2), 5, 5);
        p.drawEllipse(QPointF(wx + 9, boven + h + 2), 5, 5);
    }
    VulVorm(p, lijf, QColor(0xFB, 0xFB, 0xF8), rand, 1.3);
    // Clipping to the body keeps the yellow band and the blue line inside its rounded front.
    // Clipping is turned off again before the windows.
    p.setClipPath(lijf);
    p.fillRect(QRectF(x, boven + h - 12, lengte, 12), QColor(0xFF, 0xD3, 0x4E));
    p.fillRect(QRectF(x, boven + h - 15, lengte, 3), QColor(0x7E, 0xC8, 0xF0));
    p.setClipping(false);
    // Windows, doors and a front window.
    for (double wx = x + 8; wx < x + lengte - 40; wx += 26) {
        const bool deur = std::fmod(wx - x - 8, 104) < 1;
        if (deur) {
            p.setPen(Pen(rand, 1.0));
            p.setBrush(QColor(0xE6, 0xEC, 0xF2));
            p.drawRect(QRectF(wx, boven + 6, 20, h - 7));
            p.setBrush(QColor(0xBF, 0xE4, 0xF6));
            p.drawRect(QRectF(wx + 2, boven + 9, 7, 18));
            p.drawRect(QRectF(wx + 11, boven + 9, 7, 18));
        } else {
            TekenRaam(p, QRectF(wx, boven + 7, 20, 18), QColor(0xB4, 0xDE, 0xF4));
        }
    }
    QPainterPath voorruit;
    voorruit.moveTo(x + lengte - 30, boven + 6);
    voorruit.lineTo(x + lengte - 16, boven + 6);
    voorruit.quadTo(x + lengte - 4, boven + 10, x + lengte - 3, boven + 24);
    voorruit.lineTo(x + lengte - 30, boven + 24);
    voorruit.closeSubpath();
    VulVorm(p, voorruit, QColor(0xBF, 0xE4, 0xF6), rand, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF4, 0xB0));
    p.drawEllipse(QPointF(x + lengte - 5, boven + h - 8), 3, 2.5);
    p.restore();
}

void TekenFietser(QPainter& p, QPointF voet, double g, const QColor& fiets, const QColor& shirt)
{
    p.save();
    // The rider sits on the bike drawn at the same foot point and size. Saddle, shoulder and
    // handlebar are placed from g, and the limbs and body are strokes between them.
    TekenFiets(p, voet, g, fiets);
    const QPointF zadel(voet.x() - g * 0.22, voet.y() - g * 0.36 - g * 0.54);
    const QPointF schouder(zadel.x() + g * 0.14, zadel.y() - g * 0.52);
    const QPointF stuur(voet.x() + g * 0.34, voet.y() - g * 0.36 - g * 0.6);
    // Leg on the pedal, arms to the handlebar, then body and head.
    p.setPen(Pen(QColor(0x6E, 0x8E, 0xC8), g * 0.13));
    // The leg runs from the saddle to a knee and then down toward the pedal; it is drawn before
    // the body, so the shirt covers its top.
    p.drawLine(zadel, QPointF(voet.x() + g * 0.05, voet.y() - g * 0.62));
    p.drawLine(QPointF(voet.x() + g * 0.05, voet.y() - g * 0.62), QPointF(voet.x() + g * 0.02, voet.y() - g * 0.3));
    p.setPen(Pen(shirt, g * 0.2));
    p.drawLine(zadel, schouder);
    p.setPen(Pen(shirt, g * 0.1));
    p.drawLine(schouder, stuur);
    const QPointF hoofd = schouder + QPointF(g * 0.06, -g * 0.2);
    p.setPen(Pen(QColor(0xD8, 0xA0, 0x80), 0.8));
    p.setBrush(QColor(0xF8, 0xD0, 0xB0));
    p.drawEllipse(hoofd, g * 0.13, g * 0.13);
    // A helmet.
    p.setPen(Pen(QColor(0xD0, 0x9A, 0x2A), 0.8));
    p.setBrush(QColor(0xFF, 0xC9, 0x3C));
    // The helmet is the upper half of an ellipse over the head, angles again in sixteenths of a
    // degree.
    p.drawChord(QRectF(hoofd.x() - g * 0.15, hoofd.y() - g * 0.17, g * 0.3, g * 0.26), 0, 180 * 16);
    p.restore();
}

} // namespace

// The modern city, drawn with a single painter that is ended before the image is returned, so all
// painting is complete in the returned image.
QImage TekenSkyline2(int verhouding)
{
    QImage beeld = NieuwBeeld(verhouding);
    Toeval t(0x7374616473746164ull);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    TekenLucht(p, QRectF(0, 0, Breedte, Straatlijn + 4),
               {{0.0, QColor(0x9C, 0xDC, 0xF4)}, {0.55, QColor(0xD8, 0xF2, 0xFB)}, {1.0, QColor(0xF4, 0xFC, 0xFA)}});
    TekenZon(p, QPointF(150, 66), 40, true);
    TekenWolk(p, QPointF(292, 52), 104, t);
    TekenWolk(p, QPointF(530, 96), 132, t);
    TekenWolk(p, QPointF(190, 236), 70, t);
    for (const QPointF& vogel : {QPointF(420, 150), QPointF(438, 140), QPointF(452, 156), QPointF(600, 44)})
        TekenVogel(p, vogel, 5.5, QColor(0x80, 0x92, 0xB2));

    // Wind turbines far off, a pale city behind, then the bridge.
    TekenWindmolen(p, QPointF(664, 322), 110, 20);
    TekenWindmolen(p, QPointF(714, 326), 88, 70);
    TekenVerreRij(p, t, -20, 820, Straatlijn, 80, 210, QColor(0xDC, 0xE9, 0xF3), QColor(0xF0, 0xF7, 0xFC));
    TekenBrug(p);

    const QColor lichtglas(0xC4, 0xE6, 0xF8);
    // A glass tower with a rounded top.
    {
        QPainterPath toren;
        toren.moveTo(214, Straatlijn);
        toren.lineTo(214, 132);
        toren.cubicTo(214, 96, 276, 96, 276, 132);
        toren.lineTo(276, Straatlijn);
        toren.closeSubpath();
        // The tower is first filled with width 0. The raster is then clipped to its rounded
        // outline, and finally the outline is drawn again with no brush, so the grid lines end
        // under it.
        VulVorm(p, toren, lichtglas, QColor(0x8E, 0xA8, 0xC4), 0);
        p.save();
        p.setClipPath(toren);
        TekenRaster(p, QRectF(214, 96, 62, Straatlijn - 96), 10.5, 9, lichtglas, QColor(0xF4, 0xFA, 0xFF));
        p.restore();
        VulVorm(p, toren, Qt::NoBrush, QColor(0x8E, 0xA8, 0xC4), 1.3);
        p.setPen(Pen(QColor(0x8E, 0xA8, 0xC4), 1.2));
        p.drawLine(QPointF(245, 105), QPointF(245, 84));
        p.setBrush(QColor(0xF2, 0x8A, 0x8A));
        p.drawEllipse(QPointF(245, 82), 2.5, 2.5);
    }
    // A peach tower that steps back as it rises.
    {
        const QColor perzik(0xF9, 0xD4, 0xBA);
        // Three stacked blocks, each narrower and centred over the last: 62, 46 and 28 wide.
        const QRectF delen[] = {QRectF(282, 248, 62, Straatlijn - 248), QRectF(290, 204, 46, 44),
                                QRectF(299, 178, 28, 26)};
        for (const QRectF& deel : delen) {
            QPainterPath vorm;
            vorm.addRect(deel);
            VulVorm(p, vorm, perzik, Randkleur(perzik), 1.2);
            TekenRamenRijen(p, deel.adjusted(5, 6, -3, -4), 7, 9, 10.4, 14, QColor(0xB4, 0xDE, 0xF4));
            // A white cornice along the top of each block, 2 wider than the block on each side.
            p.fillRect(QRectF(deel.left() - 2, deel.top() - 2, deel.width() + 4, 4), Wit);
        }
        // A roof garden on the steps.
        for (double x : {287.0, 339.0, 295.0, 331.0})
            TekenBoom(p, QPointF(x, x < 292 || x > 336 ? 248.0 : 204.0), 16, t, QColor(0x9C, 0xD6, 0x7E));
    }
    // The tallest tower: lilac, with ribbon windows and an antenna.
    {
        const QColor lila(0xDA, 0xCE, 0xF2);
        QPainterPath toren;
        toren.addRect(QRectF(350, 96, 62, Straatlijn - 96));
        VulVorm(p, toren, lila, Randkleur(lila), 1.2);
        p.setPen(Qt::NoPen);
        // Ribbon windows every 13 from y 106, each with a short highlight at its left.
        for (double y = 106; y < Straatlijn - 8; y += 13) {
            p.setBrush(QColor(0xB4, 0xDE, 0xF4));
            p.drawRoundedRect(QRectF(355, y, 52, 7), 2, 2);
            p.setBrush(QColor(255, 255, 255, 180));
            p.drawRect(QRectF(357, y + 1.5, 14, 2));
        }
        p.fillRect(QRectF(346, 92, 70, 5), Wit);
        p.setPen(Pen(Randkleur(lila), 1.6));
        p.drawLine(QPointF(381, 92), QPointF(381, 58));
        p.drawLine(QPointF(375, 72), QPointF(387, 72));
        p.setPen(Pen(QColor(0xD8, 0x7A, 0x7A), 0.8));
        p.setBrush(QColor(0xF4, 0x8C, 0x8C));
        p.drawEllipse(QPointF(381, 56), 3, 3);
    }
    // A mint tower with a slanted roof.
    {
        const QColor munt(0xC4, 0xEC, 0xD8);
        QPainterPath toren;
        toren.moveTo(418, Straatlijn);
        toren.lineTo(418, 196);
        toren.lineTo(470, 162);
        toren.lineTo(470, Straatlijn);
        toren.closeSubpath();
        VulVorm(p, toren, munt, Randkleur(munt), 0);
        p.save();
        p.setClipPath(toren);
        // As with the glass tower: flat fill, grid clipped to the slanted shape, then the outline
        // on top.
        TekenRaster(p, QRectF(418, 160, 52, Straatlijn - 160), 13, 12, QColor(0xCC, 0xEE, 0xE2), Wit);
        p.restore();
        VulVorm(p, toren, Qt::NoBrush, Randkleur(munt), 1.2);
    }
    // The pencil: a slim tower with a pointed roof.
    {
        const QColor romp(0xF1, 0xF2, 0xF6);
        const QColor dak(0xB4, 0xC8, 0xE0);
        QPainterPath toren;
        toren.addRect(QRectF(478, 292, 38, Straatlijn - 292));
        VulVorm(p, toren, romp, Randkleur(romp), 1.2);
        TekenRamenRijen(p, QRectF(483, 300, 30, Straatlijn - 310), 6, 8, 8.3, 13, QColor(0xB4, 0xDE, 0xF4));
        QPainterPath punt;
        punt.moveTo(474, 294);
        punt.lineTo(497, 214);
        punt.lineTo(520, 294);
        punt.closeSubpath();
        // The stops at 0.5 and 0.501 make a hard edge down the middle: the left half of the roof
        // is light and the right half dark.
        QLinearGradient verloop(QPointF(474, 0), QPointF(520, 0));
        verloop.setColorAt(0.0, Meng(dak, Wit, 0.4));
        verloop.setColorAt(0.5, Meng(dak, Wit, 0.4));
        verloop.setColorAt(0.501, dak);
        verloop.setColorAt(1.0, dak);
        VulVorm(p, punt, verloop, Randkleur(dak), 1.2);
    }
    // Cube houses on their poles.
    {
        const double r = 24;
        // Four cubes 42 apart, every other one 6 lower. Each pole runs from just inside the cube's
        // bottom corner down to Straatlijn and is drawn first, so the cube covers its top.
        for (int i = 0; i < 4; ++i) {
            const QPointF c(546 + i * 42, 382 + (i % 2) * 6);
            QPainterPath paal;
            paal.addRect(QRectF(c.x() - 6, c.y() + r - 2, 12, Straatlijn - c.y() - r + 2));
            VulVorm(p, paal, QColor(0xF2, 0xF2, 0xF0), Randkleur(QColor(0xF2, 0xF2, 0xF0)), 1.0);
            TekenRaam(p, QRectF(c.x() - 3.5, c.y() + r + 8, 7, 12), QColor(0xB4, 0xDE, 0xF4));
            TekenKubus(p, c, r);
        }
    }
    // The tall tower with the look-out on the right.
    {
        const QColor wit(0xF6, 0xF6, 0xF2);
        const QColor rand(0xA4, 0xB0, 0xC2);
        QPainterPath schacht;
        // A slim shaft carries the coral look-out, which has a glass band, and above it a mast in
        // two widths.
        schacht.addRect(QRectF(766, 190, 16, Straatlijn - 190));
        VulVorm(p, schacht, wit, rand, 1.2);
        QPainterPath uitkijk;
        uitkijk.addRoundedRect(QRectF(752, 168, 44, 24), 8, 8);
        VulVorm(p, uitkijk, QColor(0xF4, 0x9A, 0x8C), Randkleur(QColor(0xF4, 0x9A, 0x8C)), 1.2);
        p.fillRect(QRectF(755, 174, 38, 8), QColor(0xC4, 0xE6, 0xF8));
        QPainterPath spits;
        spits.addRect(QRectF(770, 110, 8, 58));
        spits.addRect(QRectF(772.5, 80, 3, 30));
        VulVorm(p, Samen(spits), wit, rand, 1.0);
        p.fillRect(QRectF(764, 130, 20, 10), QColor(0xC4, 0xE6, 0xF8));
        p.setPen(Pen(rand, 1.0));
        p.setBrush(QColor(0xF4, 0x9A, 0x8C));
        p.drawEllipse(QPointF(774, 78), 3, 3);
        // Its neighbours.
        const QColor roze(0xF7, 0xC6, 0xD2);
        QPainterPath blok;
        // Two lower blocks to the tower's left; their window grids stop 8 above Straatlijn.
        blok.addRect(QRectF(702, 330, 40, Straatlijn - 330));
        VulVorm(p, blok, roze, Randkleur(roze), 1.2);
        TekenRamenRijen(p, QRectF(707, 338, 32, Straatlijn - 346), 7, 9, 10.5, 15, QColor(0xB4, 0xDE, 0xF4));
        const QColor zand(0xF6, 0xE2, 0xB0);
        QPainterPath blok2;
        blok2.addRect(QRectF(742, 304, 38, Straatlijn - 304));
        VulVorm(p, blok2, zand, Randkleur(zand), 1.2);
        TekenRamenRijen(p, QRectF(747, 312, 30, Straatlijn - 320), 7, 9, 10.5, 15, QColor(0xB4, 0xDE, 0xF4));
    }
    // Low buildings along the river at the left, under the bridge.
    {
        const QColor geel(0xFB, 0xE6, 0xA6);
        QPainterPath paviljoen;
        paviljoen.addRoundedRect(QRectF(16, 392, 150, 48), 6, 6);
        VulVorm(p, paviljoen, geel, Randkleur(geel), 1.2);
        for (double x = 26; x < 150; x += 26)
            TekenRaam(p, QRectF(x, 404, 18, 22), QColor(0xB4, 0xDE, 0xF4));
        // A striped awning.
        p.save();
        // The awning is a trapezoid over the pavilion's roof. Red and white stripes, each 6 wide,
        // are clipped to it, and its outline is drawn after the clip is restored.
        QPainterPath luifel;
        luifel.moveTo(10, 392);
        luifel.lineTo(172, 392);
        luifel.lineTo(166, 380);
        luifel.lineTo(16, 380);
        luifel.closeSubpath();
        p.setClipPath(luifel);
        for (double x = 4; x < 175; x += 12) {
            p.fillRect(QRectF(x, 378, 6, 16), QColor(0xF4, 0x8C, 0x8C));
            p.fillRect(QRectF(x + 6, 378, 6, 16), Wit);
        }
        p.restore();
        VulVorm(p, luifel, Qt::NoBrush, Randkleur(QColor(0xF4, 0x8C, 0x8C)), 1.0);
    }

    // Balloons: one close by, two drifting further off.
    TekenLuchtballon(p, QPointF(680, 92), 28, QColor(0xFF, 0x8E, 0x8E), QColor(0xFF, 0xE0, 0x6A));
    TekenLuchtballon(p, QPointF(566, 176), 16, QColor(0x9E, 0xD8, 0xF8), QColor(0xFF, 0xFF, 0xFF));
    TekenLuchtballon(p, QPointF(318, 150), 11, QColor(0xC8, 0xA8, 0xF0), QColor(0xB8, 0xEE, 0xC8));

    // Street trees along the pavement, all the same height.
    for (double x : {196.0, 300.0, 470.0, 690.0})
        TekenBoom(p, QPointF(x, Straatlijn + 2), 62, t, QColor(0x9C, 0xD6, 0x7E));

    // The street: pavement, a red cycle path, tulips, the tram.
    TekenBestrating(p, QRectF(0, Straatlijn, Breedte, 16), QColor(0xEC, 0xE9, 0xE3), QColor(0xD6, 0xD2, 0xCB), 16,
                    8, t);
    // The street's bands stack down from Straatlijn: pavement from 0 to 16, a light kerb to 20,
    // the cycle path to 37 with its dashed middle at 28.5, grass to 54, and then the road to the
    // bottom.
    p.fillRect(QRectF(0, Straatlijn + 16, Breedte, 4), QColor(0xF6, 0xF4, 0xF0));
    p.fillRect(QRectF(0, Straatlijn + 20, Breedte, 17), QColor(0xE0, 0x94, 0x8A));
    p.setPen(QPen(Wit, 1.4, Qt::DashLine));
    p.drawLine(QPointF(0, Straatlijn + 28.5), QPointF(Breedte, Straatlijn + 28.5));
    TekenFietser(p, QPointF(118, Straatlijn + 35), 30, QColor(0x6E, 0x9E, 0xD8), QColor(0xF4, 0x8C, 0xB4));
    TekenFietser(p, QPointF(560, Straatlijn + 35), 28, QColor(0xE8, 0x74, 0x92), QColor(0x8C, 0xD0, 0x9A));
    QLinearGradient gras(QPointF(0, Straatlijn + 37), QPointF(0, Straatlijn + 54));
    gras.setColorAt(0.0, QColor(0xB4, 0xE2, 0x8C));
    gras.setColorAt(1.0, QColor(0x98, 0xD2, 0x78));
    p.fillRect(QRectF(0, Straatlijn + 37, Breedte, 17), gras);
    TekenTulpen(p, QRectF(0, Straatlijn + 37, Breedte, 16), t);
    p.fillRect(QRectF(0, Straatlijn + 54, Breedte, Hoogte - Straatlijn - 54), QColor(0xC4, 0xC8, 0xD0));
    p.fillRect(QRectF(0, Straatlijn + 54, Breedte, 3), QColor(0xE6, 0xE8, 0xEC));
    // The tram's roof is 66 below Straatlijn, which puts its wheel centres at 112, on the first of
    // the two rail lines drawn next.
    TekenTram(p, 390, Straatlijn + 66, 300);
    p.setPen(Pen(QColor(0x9C, 0xA2, 0xAE), 2.0));
    p.drawLine(QPointF(0, Straatlijn + 112), QPointF(Breedte, Straatlijn + 112));
    p.drawLine(QPointF(0, Straatlijn + 117), QPointF(Breedte, Straatlijn + 117));
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xF0), 2, Qt::DashLine));
    p.drawLine(QPointF(0, Hoogte - 4), QPointF(Breedte, Hoogte - 4));
    TekenLantaarn(p, QPointF(186, Straatlijn + 16), 92, QColor(0x8A, 0x9C, 0xB6), false);
    p.end();
    return beeld;
}

// --- Skyline 3: a summer evening ---------------------------------------------

QImage TekenSkyline3(int verhouding)
{
    // As in the canal morning, the first painter is closed before TekenWeerspiegeling reworks the
    // image, and what lies on the water is painted afterwards.
    QImage beeld = NieuwBeeld(verhouding);
    Toeval t(0x61766f6e64000003ull);
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);

        TekenLucht(p, QRectF(0, 0, Breedte, Straatlijn + 4),
                   {{0.0, QColor(0xB0, 0xA2, 0xDE)},
                    {0.32, QColor(0xE0, 0xAE, 0xD4)},
                    {0.62, QColor(0xFA, 0xBE, 0xAE)},
                    {0.86, QColor(0xFF, 0xD8, 0x9E)},
                    {1.0, QColor(0xFF, 0xE8, 0xB6)}});

        // Stars peeping out and a crescent moon.
        p.setPen(Qt::NoPen);
        // 26 stars at random places in the upper sky. Each four-pointed sparkle is four quadratic
        // curves bent through its centre, with points reaching 1.8 g out.
        for (int i = 0; i < 26; ++i) {
            const QPointF ster(t.Tussen(10, 790), t.Tussen(8, 130));
            const double g = t.Tussen(1.2, 3.2);
            p.setBrush(QColor(255, 252, 230, 230));
            QPainterPath vonk;
            vonk.moveTo(ster + QPointF(0, -g * 1.8));
            vonk.quadTo(ster, ster + QPointF(g * 1.8, 0));
            vonk.quadTo(ster, ster + QPointF(0, g * 1.8));
            vonk.quadTo(ster, ster + QPointF(-g * 1.8, 0));
            vonk.quadTo(ster, ster + QPointF(0, -g * 1.8));
            p.drawPath(vonk);
        }
        // The crescent is the moon disc minus a slightly smaller disc offset up and to the right.
        // The soft glow is painted first, underneath it.
        QPainterPath maan;
        maan.addEllipse(QPointF(700, 66), 24, 24);
        QPainterPath hap;
        hap.addEllipse(QPointF(712, 58), 21, 21);
        QRadialGradient maangloed(QPointF(700, 66), 60);
        maangloed.setColorAt(0.0, QColor(255, 250, 220, 120));
        maangloed.setColorAt(1.0, QColor(255, 250, 220, 0));
        p.setBrush(maangloed);
        p.drawEllipse(QPointF(700, 66), 60, 60);
        VulVorm(p, maan.subtracted(hap), QColor(0xFF, 0xF6, 0xC8), QColor(0xF0, 0xD8, 0x90), 1.0);

        // The setting sun, big and soft, behind the town.
        p.setPen(Qt::NoPen);
        // The sun at (440, 338) with a glow of radius 220 and a disc of 66, whose gradient centre
        // is shifted up and to the left.
        const QPointF zon(440, 338);
        QRadialGradient gloed(zon, 220);
        gloed.setColorAt(0.0, QColor(255, 236, 160, 220));
        gloed.setColorAt(0.35, QColor(255, 214, 150, 120));
        gloed.setColorAt(1.0, QColor(255, 200, 150, 0));
        p.setBrush(gloed);
        p.drawEllipse(zon, 220, 220);
        QRadialGradient schijf(zon + QPointF(-16, -20), 84);
        schijf.setColorAt(0.0, QColor(0xFF, 0xF6, 0xC2));
        schijf.setColorAt(0.6, QColor(0xFF, 0xD2, 0x6A));
        schijf.setColorAt(1.0, QColor(0xFF, 0xA8, 0x58));
        p.setBrush(schijf);
        p.drawEllipse(zon, 66, 66);

        // Long evening clouds, lit from below.
        for (const QPointF& wolk : {QPointF(200, 210), QPointF(560, 250), QPointF(330, 150), QPointF(690, 190)}) {
            // Each cloud is a long rounded bar 120 to 180 wide with a shorter bar on top, shaded
            // from pink above to orange below.
            const double b = t.Tussen(120, 180);
            QPainterPath streep;
            streep.addRoundedRect(QRectF(wolk.x() - b / 2, wolk.y(), b, 11), 5.5, 5.5);
            streep.addRoundedRect(QRectF(wolk.x() - b * 0.3, wolk.y() - 7, b * 0.5, 11), 5.5, 5.5);
            QLinearGradient verloop(QPointF(0, wolk.y() - 7), QPointF(0, wolk.y() + 11));
            verloop.setColorAt(0.0, QColor(0xFF, 0xD6, 0xDA));
            verloop.setColorAt(1.0, QColor(0xFF, 0xBE, 0x9A));
            VulVorm(p, Samen(streep), verloop, QColor(), 0);
        }
        TekenLuchtballon(p, QPointF(596, 118), 20, QColor(0xFF, 0xA8, 0x9A), QColor(0xFF, 0xE2, 0x9A));
        for (const QPointF& vogel :
             {QPointF(300, 260), QPointF(318, 250), QPointF(332, 264), QPointF(350, 254), QPointF(520, 200)})
            TekenVogel(p, vogel, 6, QColor(0x9A, 0x7E, 0xA8));

        // Far behind: a soft lilac town.
        TekenVerreRij(p, t, -20, 820, Straatlijn, 60, 110, QColor(0xE6, 0xC2, 0xD2), QColor(0xFF, 0xE8, 0xA8));

        // The windmill on its dike at the left.
        QPainterPath dijk;
        // The dike rises from under the left edge to y 392, where the mill stands at x 96, and
        // curves down to Straatlijn at x 230, near where the houses start at 212.
        dijk.moveTo(-10, Straatlijn);
        dijk.lineTo(-10, 392);
        dijk.quadTo(90, 378, 230, Straatlijn);
        dijk.closeSubpath();
        VulVorm(p, dijk, QColor(0xB8, 0xCC, 0x8E), QColor(0x9C, 0xB0, 0x7E), 1.0);
        TekenMolen(p, QPointF(96, 392), 190, 28, QColor(0xC8, 0x98, 0xA4), QColor(0xB0, 0x8C, 0xB4),
                   QColor(0xFF, 0xF0, 0xDA), true);

        // Houses in evening colours, lower in the middle so the sun shows.
        const QColor kleuren[] = {QColor(0xEE, 0xAE, 0xB4), QColor(0xF2, 0xC0, 0x9C), QColor(0xCC, 0xB0, 0xDC),
                                  QColor(0xEE, 0xCC, 0xA4), QColor(0xE4, 0xA2, 0xA0), QColor(0xD8, 0xBC, 0xE2)};
        const QColor deuren[] = {QColor(0x6A, 0xA8, 0xA6), QColor(0xC8, 0x6A, 0x7A), QColor(0x8A, 0x7E, 0xC8)};
        const Gevel gevels[] = {Gevel::Hals, Gevel::Trap, Gevel::Klok, Gevel::Tuit, Gevel::Lijst, Gevel::Trap,
                                Gevel::Hals};
        int nummer = 0;
        for (double x = 212; x < 800; ++nummer) {
            Grachtenpand pand;
            pand.x = x;
            pand.breedte = t.Geheel(48, 60);
            const double midden = x + pand.breedte / 2;
            // Houses whose middle lies between 360 and 520 are lower, which leaves a gap over the
            // sun at x 440.
            const bool laag = midden > 360 && midden < 520;
            pand.romphoogte = laag ? t.Tussen(70, 84) : t.Tussen(104, 146);
            pand.gevelhoogte = laag ? t.Tussen(30, 36) : t.Tussen(38, 56);
            pand.gevel = gevels[nummer % 7];
            pand.kleur = kleuren[nummer % 6];
            pand.deur = deuren[nummer % 3];
            // Door side and flower boxes alternate with nummer, so neighbouring houses differ.
            pand.deurLinks = nummer % 2 == 0;
            pand.bloembakken = nummer % 2 == 1;
            pand.avond = true;
            TekenGrachtenpand(p, pand, Straatlijn, t);
            x += pand.breedte;
        }
        TekenBoom(p, QPointF(226, Straatlijn + 2), 120, t, QColor(0xA8, 0xC2, 0x88), QColor(0xB0, 0x8A, 0x7C));
        TekenBoom(p, QPointF(640, Straatlijn + 2), 130, t, QColor(0xA2, 0xBE, 0x8A), QColor(0xB0, 0x8A, 0x7C));

        TekenBestrating(p, QRectF(0, Straatlijn, Breedte, 30), QColor(0xEC, 0xCC, 0xB8), QColor(0xD6, 0xB2, 0xA2), 22,
                        7.5, t);
        TekenKade(p, Straatlijn + 30, Straatlijn + 40, QColor(0xD8, 0xBC, 0xB0));
    }

    // The water begins at Straatlijn + 40, the lower edge of this picture's quay.
    TekenWeerspiegeling(beeld, Straatlijn + 40, Hoogte, Straatlijn - 2, QColor(0xC8, 0xA8, 0xD0), 0.45, 2.0);

    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        // The sun's golden path across the water.
        for (int i = 0; i < 26; ++i) {
            const double y = Straatlijn + 44 + i * 3.2;
            const double b = 70 - i * 1.6 + t.Tussen(-10, 10);
            p.setPen(Pen(QColor(255, 232, 150, 200), 1.6));
            p.drawLine(QPointF(440 - b / 2 + t.Tussen(-8, 8), y), QPointF(440 + b / 2 + t.Tussen(-8, 8), y));
        }
        TekenRimpels(p, t, Straatlijn + 42, Hoogte, 50, QColor(255, 240, 230, 110));
        TekenBootje(p, QPointF(640, 530), 50);
        p.setPen(Qt::NoPen);
        // A small warm glow at the boat, as from a lamp aboard.
        QRadialGradient lampje(QPointF(614, 508), 14);
        lampje.setColorAt(0.0, QColor(255, 236, 150, 230));
        lampje.setColorAt(1.0, QColor(255, 236, 150, 0));
        p.setBrush(lampje);
        p.drawEllipse(QPointF(614, 508), 14, 14);
        TekenEend(p, QPointF(178, 538), 9, false);
        TekenEend(p, QPointF(200, 542), 5, true);

        // Party lights strung from lamp to lamp.
        const double lampen[] = {176.0, 420.0, 700.0};
        const QColor lampjes[] = {QColor(0xFF, 0xE0, 0x6A), QColor(0xFF, 0x9A, 0xA8), QColor(0x9E, 0xE0, 0xB0),
                                  QColor(0xA8, 0xCC, 0xFF), QColor(0xFF, 0xB8, 0x6A)};
        int lampnummer = 0;
        // Two strings, one between each pair of neighbouring lamps, each hanging from 62 above
        // Straatlijn and sagging to 30 above it in the middle.
        for (int i = 0; i < 2; ++i) {
            const QPointF a(lampen[i], Straatlijn - 62), b(lampen[i + 1], Straatlijn - 62);
            const QPointF dip((a.x() + b.x()) / 2, Straatlijn - 30);
            QPainterPath snoer;
            snoer.moveTo(a);
            snoer.quadTo(dip, b);
            p.setBrush(Qt::NoBrush);
            p.setPen(Pen(QColor(0x9A, 0x84, 0xA8), 1.0));
            p.drawPath(snoer);
            // Thirteen lights per string, at 0.06, 0.135, ..., 0.96 of its length and hung 3 below
            // it. lampnummer runs on across both strings, so the five colours keep cycling.
            for (double f = 0.06; f < 0.97; f += 0.075) {
                const QPointF plek = snoer.pointAtPercent(f) + QPointF(0, 3);
                const QColor kleur = lampjes[lampnummer++ % 5];
                QRadialGradient gloed(plek, 7);
                gloed.setColorAt(0.0, QColor(kleur.red(), kleur.green(), kleur.blue(), 150));
                gloed.setColorAt(1.0, QColor(kleur.red(), kleur.green(), kleur.blue(), 0));
                p.setPen(Qt::NoPen);
                p.setBrush(gloed);
                p.drawEllipse(plek, 7, 7);
                p.setBrush(kleur);
                p.drawEllipse(plek, 2.4, 3.0);
            }
        }
        // The lamp posts are drawn after the strings, so they cover the strings' ends.
        for (double x : lampen)
            TekenLantaarn(p, QPointF(x, Straatlijn + 26), 96, QColor(0x7E, 0x76, 0x9E), true);
        TekenFiets(p, QPointF(470, Straatlijn + 25), 30, QColor(0x6E, 0x9E, 0xD8));
    }
    return beeld;
}

} // namespace Skyline
