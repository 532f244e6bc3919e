#include "screens/Logo.h"

#include "common/Penseel.h"
#include "common/Scherm.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int logoBreedte = 360;
constexpr int logoHoogte = 204;

// The start-up screen is this grey; the corners outside the rounded panel take
// it, so the panel seems to lie on the screen itself.
const QColor schermGrijs(0xE0, 0xE0, 0xE0);

QFont vetLettertype(int pixels)
{
    QFont letter(QStringLiteral("DejaVu Sans"));
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(pixels);
    letter.setBold(true);
    letter.setStyleStrategy(QFont::PreferAntialias);
    return letter;
}

// The outline of a text as a path, with its middle on the origin, so it can be
// turned and placed like any other shape.
QPainterPath tekstVorm(const QString& tekst, const QFont& letter)
{
    QPainterPath vorm;
    vorm.addText(0, 0, letter, tekst);
    const QPointF midden = vorm.boundingRect().center();
    return vorm.translated(-midden);
}

// ---------------------------------------------------------------- decoration

QPainterPath sterVorm(QPointF midden, qreal straal, qreal draai)
{
    // Fat inner points make a friendly, cartoon star rather than a sharp one.
    const qreal binnen = straal * 0.5;
    QPainterPath ster;
    for (int i = 0; i < 10; ++i) {
        const qreal hoek = (draai - 90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        const qreal r = (i % 2 == 0) ? straal : binnen;
        const QPointF punt = midden + QPointF(r * std::cos(hoek), r * std::sin(hoek));
        if (i == 0)
            ster.moveTo(punt);
        else
            ster.lineTo(punt);
    }
    ster.closeSubpath();
    return ster;
}

void tekenSter(QPainter& p, QPointF midden, qreal straal, qreal draai, const QColor& kleur,
               const QColor& randKleur)
{
    const QPainterPath ster = sterVorm(midden, straal, draai);
    p.setPen(rand(randKleur, std::max<qreal>(1.0, straal / 7.0)));
    p.setBrush(verloop(midden - QPointF(0, straal), midden + QPointF(0, straal),
                       kleur.lighter(140), kleur));
    p.drawPath(ster);
}

// A little sparkle: a four-pointed twinkle, for the spots where a star would crowd.
void tekenTwinkel(QPainter& p, QPointF midden, qreal straal, const QColor& kleur)
{
    QPainterPath twinkel;
    const qreal smal = straal * 0.22;
    twinkel.moveTo(midden + QPointF(0, -straal));
    twinkel.quadTo(midden + QPointF(smal, -smal), midden + QPointF(straal, 0));
    twinkel.quadTo(midden + QPointF(smal, smal), midden + QPointF(0, straal));
    twinkel.quadTo(midden + QPointF(-smal, smal), midden + QPointF(-straal, 0));
    twinkel.quadTo(midden + QPointF(-smal, -smal), midden + QPointF(0, -straal));
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawPath(twinkel);
}

// A wooden toy block with a letter on it, as children build words with.
void tekenBlokje(QPainter& p, QPointF midden, qreal maat, qreal draai, const QColor& kleur,
                 const QString& letter)
{
    p.save();
    p.translate(midden);
    p.rotate(draai);

    const qreal h = maat / 2.0;
    const qreal hoek = maat * 0.18;

    // A soft shadow under the block lifts it off the paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(-h + 2.5, -h + 3.5, maat, maat), hoek, hoek);

    const QColor donker = kleur.darker(190);
    p.setPen(rand(donker, 2.0));
    p.setBrush(verloop({0, -h}, {0, h}, kleur.lighter(135), kleur));
    p.drawRoundedRect(QRectF(-h, -h, maat, maat), hoek, hoek);

    // The raised face inside the rim.
    const qreal rim = maat * 0.12;
    p.setPen(rand(QColor(255, 255, 255, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-h + rim, -h + rim, maat - 2 * rim, maat - 2 * rim), hoek * 0.6,
                      hoek * 0.6);

    const QPainterPath teken = tekstVorm(letter, vetLettertype(qRound(maat * 0.62)));
    p.setPen(rand(donker.darker(130), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(teken);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(teken);

    p.restore();
}

// A yellow school pencil, its point at `punt`, lying at `hoek` degrees.
void tekenPotlood(QPainter& p, QPointF punt, qreal lengte, qreal dikte, qreal hoek)
{
    p.save();
    p.translate(punt);
    p.rotate(hoek);
    // The pencil lies along the positive x axis, point at the origin.
    const qreal h = dikte / 2.0;
    const qreal puntLengte = dikte * 1.5;
    const qreal gumLengte = dikte * 0.9;
    const qreal hulsLengte = dikte * 0.7;
    const qreal lijfEind = lengte - gumLengte - hulsLengte;
    const QColor randKleur(0x4A, 0x32, 0x10);

    // Shadow first.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    QPainterPath schaduw;
    schaduw.moveTo(0, 0);
    schaduw.lineTo(puntLengte, -h);
    schaduw.lineTo(lengte - 2, -h);
    schaduw.quadTo(lengte + 2, 0, lengte - 2, h);
    schaduw.lineTo(puntLengte, h);
    schaduw.closeSubpath();
    p.drawPath(schaduw.translated(2.5, 3.5));

    // The eraser, rounded at its end.
    QPainterPath gum;
    gum.moveTo(lijfEind + hulsLengte, -h);
    gum.lineTo(lengte - 3, -h);
    gum.quadTo(lengte + 1.5, -h, lengte + 1.5, 0);
    gum.quadTo(lengte + 1.5, h, lengte - 3, h);
    gum.lineTo(lijfEind + hulsLengte, h);
    gum.closeSubpath();
    p.setPen(rand(QColor(0x8A, 0x2A, 0x40), 1.6));
    p.setBrush(verloop({0, -h}, {0, h}, QColor(0xFF, 0xB0, 0xC4), QColor(0xE8, 0x60, 0x88)));
    p.drawPath(gum);

    // The body with its three faces: light on top, darker below.
    QLinearGradient lijfVerloop({0, -h}, {0, h});
    lijfVerloop.setColorAt(0.00, QColor(0xFF, 0xE8, 0x70));
    lijfVerloop.setColorAt(0.32, QColor(0xFF, 0xE0, 0x50));
    lijfVerloop.setColorAt(0.34, QColor(0xFF, 0xC2, 0x1A));
    lijfVerloop.setColorAt(0.66, QColor(0xFF, 0xB8, 0x10));
    lijfVerloop.setColorAt(0.68, QColor(0xE8, 0x96, 0x00));
    lijfVerloop.setColorAt(1.00, QColor(0xD8, 0x88, 0x00));
    p.setPen(rand(randKleur, 1.6));
    p.setBrush(lijfVerloop);
    p.drawRect(QRectF(puntLengte, -h, lijfEind - puntLengte, dikte));

    // The metal ferrule with two ridges.
    p.setBrush(verloop({0, -h}, {0, h}, QColor(0xF0, 0xF0, 0xF4), QColor(0x90, 0x94, 0xA0)));
    p.setPen(rand(QColor(0x50, 0x50, 0x58), 1.4));
    p.drawRect(QRectF(lijfEind, -h - 0.8, hulsLengte, dikte + 1.6));
    p.drawLine(QPointF(lijfEind + hulsLengte * 0.35, -h), QPointF(lijfEind + hulsLengte * 0.35, h));
    p.drawLine(QPointF(lijfEind + hulsLengte * 0.7, -h), QPointF(lijfEind + hulsLengte * 0.7, h));

    // The sharpened wood and the graphite point.
    QPolygonF hout;
    hout << QPointF(0, 0) << QPointF(puntLengte, -h) << QPointF(puntLengte, h);
    p.setPen(rand(randKleur, 1.6));
    p.setBrush(verloop({0, -h}, {0, h}, QColor(0xFF, 0xE0, 0xB8), QColor(0xE0, 0xAC, 0x70)));
    p.drawPolygon(hout);
    QPolygonF stift;
    const qreal s = puntLengte * 0.38;
    stift << QPointF(0, 0) << QPointF(s, -h * s / puntLengte) << QPointF(s, h * s / puntLengte);
    p.setPen(rand(QColor(0x30, 0x30, 0x38), 1.2));
    p.setBrush(QColor(0x40, 0x40, 0x48));
    p.drawPolygon(stift);

    p.restore();
}

// ---------------------------------------------------------------- the name

struct LetterKleur
{
    QColor licht;
    QColor vol;
    QColor rand;
};

// Six letters, six colours of the rainbow: the name alone is already cheerful.
const std::array<LetterKleur, 6> naamKleuren{{
    {QColor(0xFF, 0x7A, 0x70), QColor(0xE5, 0x2E, 0x2E), QColor(0x86, 0x14, 0x14)},
    {QColor(0xFF, 0xC0, 0x5A), QColor(0xF7, 0x7B, 0x00), QColor(0x8A, 0x3C, 0x00)},
    {QColor(0xFF, 0xF2, 0x80), QColor(0xF9, 0xC0, 0x10), QColor(0x86, 0x5C, 0x00)},
    {QColor(0x8C, 0xE0, 0x7C), QColor(0x3B, 0xAA, 0x3B), QColor(0x16, 0x5A, 0x1A)},
    {QColor(0x74, 0xC4, 0xFF), QColor(0x1E, 0x80, 0xE8), QColor(0x0C, 0x3A, 0x7A)},
    {QColor(0xD0, 0x8A, 0xF0), QColor(0x9A, 0x34, 0xC8), QColor(0x4A, 0x12, 0x78)},
}};

void tekenNaam(QPainter& p, QPointF midden, int pixels)
{
    const QString naam = QStringLiteral("ZOVARO");
    const QFont letter = vetLettertype(pixels);
    const QFontMetricsF maten(letter);

    // The letters dance a little: each its own tilt and height, as if they had
    // just tumbled into place.
    const std::array<qreal, 6> kanteling{-7.0, 4.0, -3.0, 6.0, -5.0, 5.0};
    const std::array<qreal, 6> sprong{2.0, -4.0, 3.0, -3.0, 3.0, -2.0};
    // Letters overlap a touch, so the name holds together as one sticker.
    const qreal inschuiven = pixels * 0.06;

    qreal breedte = 0;
    for (QChar c : naam)
        breedte += maten.horizontalAdvance(c) - inschuiven;
    breedte += inschuiven;

    std::array<QPainterPath, 6> vormen;
    qreal x = midden.x() - breedte / 2.0;
    for (int i = 0; i < naam.size(); ++i) {
        const qreal voortgang = maten.horizontalAdvance(naam[i]);
        const QPainterPath vorm = tekstVorm(QString(naam[i]), letter);
        const QTransform plaats = QTransform()
                                      .translate(x + voortgang / 2.0, midden.y() + sprong[i])
                                      .rotate(kanteling[i]);
        vormen[i] = plaats.map(vorm);
        x += voortgang - inschuiven;
    }

    const qreal randDikte = pixels * 0.075;
    const qreal stickerDikte = randDikte + pixels * 0.13;

    // A soft shadow below the whole name.
    for (const QPainterPath& vorm : vormen) {
        p.setPen(rand(QColor(0x20, 0x30, 0x60, 50), stickerDikte));
        p.setBrush(QColor(0x20, 0x30, 0x60, 50));
        p.drawPath(vorm.translated(3.0, 5.0));
    }
    // One white sticker edge around all letters together.
    for (const QPainterPath& vorm : vormen) {
        p.setPen(rand(Qt::white, stickerDikte));
        p.setBrush(Qt::white);
        p.drawPath(vorm);
    }
    for (int i = 0; i < naam.size(); ++i) {
        const QPainterPath& vorm = vormen[i];
        const LetterKleur& kleur = naamKleuren[i];
        const QRectF vak = vorm.boundingRect();

        p.setPen(rand(kleur.rand, randDikte));
        p.setBrush(kleur.rand);
        p.drawPath(vorm);

        p.setPen(Qt::NoPen);
        p.setBrush(verloop(vak.topLeft(), vak.bottomLeft(), kleur.licht, kleur.vol));
        p.drawPath(vorm);

        // A glossy band over the top of each letter, as on a shiny sticker.
        QPainterPath glans;
        glans.addRect(QRectF(vak.left() - 10, vak.top() - 10, vak.width() + 20,
                             vak.height() * 0.42 + 10));
        p.setBrush(QColor(255, 255, 255, 85));
        p.drawPath(vorm.intersected(glans));
    }
}

// ---------------------------------------------------------------- the icon

// The icon is painted on a 32-unit grid and scaled; `klein` leaves out the
// fine detail that would only blur at 16 pixels.
void tekenIcoon(QPainter& p, qreal zijde, bool klein)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(zijde / 32.0, zijde / 32.0);

    // Evening sky over the city.
    const QRectF lucht(0.5, 0.5, 31.0, 31.0);
    p.setPen(rand(QColor(0x0C, 0x2A, 0x60), 1.0));
    p.setBrush(verloop(lucht.topLeft(), lucht.bottomLeft(), QColor(0x58, 0xB4, 0xF8),
                       QColor(0x1C, 0x62, 0xC8)));
    p.drawRoundedRect(lucht, 6.0, 6.0);

    // The skyline along the bottom, where the word must not land.
    p.save();
    QPainterPath binnen;
    binnen.addRoundedRect(lucht.adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
    p.setClipPath(binnen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x24, 0x50));
    const std::array<QRectF, 7> gebouwen{{
        QRectF(0, 23, 5, 9), QRectF(4, 19, 5, 13), QRectF(9, 25, 5, 7), QRectF(13, 26, 6, 6),
        QRectF(18, 24, 5, 8), QRectF(23, 18, 5, 14), QRectF(27, 22, 5, 10)}};
    for (const QRectF& g : gebouwen)
        p.drawRect(g);
    // Lit windows, only where there is room for them to read as windows.
    p.setBrush(QColor(0xFF, 0xDC, 0x50));
    if (klein) {
        p.drawRect(QRectF(5, 26, 2, 2));
        p.drawRect(QRectF(25, 26, 2, 2));
    } else {
        // Whole pixels, so each window stays one sharp dot at 32.
        for (QPointF raam : {QPointF(5, 21), QPointF(7, 21), QPointF(5, 24), QPointF(7, 27),
                             QPointF(24, 21), QPointF(26, 21), QPointF(24, 24), QPointF(26, 27),
                             QPointF(29, 25), QPointF(1, 26), QPointF(20, 27)})
            p.drawRect(QRectF(raam, QSizeF(1, 1)));
    }
    p.restore();

    // Motion lines above the tile: it is falling.
    p.setPen(rand(QColor(255, 255, 255, 230), 2.0));
    if (klein) {
        p.drawLine(QPointF(12, 2.5), QPointF(12, 5));
        p.drawLine(QPointF(20, 2.5), QPointF(20, 5));
    } else {
        p.drawLine(QPointF(11, 3.5), QPointF(11, 5.0));
        p.drawLine(QPointF(16, 2.0), QPointF(16, 5.0));
        p.drawLine(QPointF(21, 3.5), QPointF(21, 5.0));
    }

    // The letter tile with its V.
    const QRectF tegel(7.5, 7.0, 17.0, 17.0);
    p.setPen(rand(QColor(0x5A, 0x2E, 0x00), 1.3));
    p.setBrush(verloop(tegel.topLeft(), tegel.bottomLeft(), QColor(0xFF, 0xEC, 0x78),
                       QColor(0xFF, 0xB0, 0x10)));
    p.drawRoundedRect(tegel, 3.2, 3.2);

    QPainterPath v;
    v.moveTo(11.0, 10.2);
    v.lineTo(16.0, 20.8);
    v.lineTo(21.0, 10.2);
    p.setPen(rand(QColor(0xD0, 0x18, 0x28), klein ? 3.8 : 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);

    p.restore();
}

// The same icon for a menu or a software centre, where it is shown at 128
// pixels and more and the flat 32-pixel painting looks bare. Same grid, same
// skyline, same tile; the extra is depth: a far row of buildings, shading,
// a block with a thickness and a shine. No clipping and no pen gradients, so
// it holds in SVG as well.
void tekenGrootIcoon(QPainter& p, qreal zijde)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(zijde / 32.0, zijde / 32.0);

    const qreal randDikte = 0.6;
    const QRectF lucht(randDikte / 2, randDikte / 2, 32.0 - randDikte, 32.0 - randDikte);
    QPainterPath luchtVorm;
    luchtVorm.addRoundedRect(lucht, 6.2, 6.2);
    QPainterPath binnen;
    binnen.addRoundedRect(lucht.adjusted(0.3, 0.3, -0.3, -0.3), 5.9, 5.9);

    // Evening sky, lightest high up, with a glow where the tile falls.
    QLinearGradient luchtVerloop(0, 0, 0, 32);
    luchtVerloop.setColorAt(0.0, QColor(0x7C, 0xCE, 0xFF));
    luchtVerloop.setColorAt(0.55, QColor(0x3A, 0x90, 0xEA));
    luchtVerloop.setColorAt(1.0, QColor(0x1A, 0x52, 0xBC));
    p.setPen(Qt::NoPen);
    p.setBrush(luchtVerloop);
    p.drawPath(luchtVorm);
    QRadialGradient gloed(QPointF(16, 14), 13);
    gloed.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloed.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloed);
    p.drawPath(binnen);
    // A thin light line inside the frame, as on glass; the city hides it
    // below.
    p.setBrush(Qt::NoBrush);
    p.setPen(rand(QColor(255, 255, 255, 110), 0.3));
    p.drawRoundedRect(lucht.adjusted(0.55, 0.55, -0.55, -0.55), 5.6, 5.6);
    p.setPen(Qt::NoPen);

    tekenTwinkel(p, QPointF(5.2, 6.4), 1.5, QColor(255, 255, 255, 235));
    tekenTwinkel(p, QPointF(27.0, 5.6), 1.15, QColor(255, 255, 255, 235));
    tekenTwinkel(p, QPointF(28.4, 11.6), 0.7, QColor(255, 255, 255, 200));
    tekenTwinkel(p, QPointF(3.6, 12.6), 0.6, QColor(255, 255, 255, 200));

    // The far row: paler, so the near skyline stands in front of it.
    QPainterPath ver;
    for (const QRectF& g : {QRectF(1.5, 17.0, 4.0, 15.0), QRectF(9.5, 20.5, 4.0, 12.0),
                            QRectF(14.5, 22.0, 4.0, 10.0), QRectF(19.5, 19.5, 4.5, 13.0),
                            QRectF(27.5, 15.5, 3.5, 17.0)})
        ver.addRect(g);
    ver = ver.intersected(binnen);
    p.setBrush(verloop({0, 15}, {0, 32}, QColor(0x4A, 0x7C, 0xC8), QColor(0x2C, 0x58, 0xA4)));
    p.drawPath(ver);
    QPainterPath verRamen;
    for (QPointF raam : {QPointF(2.5, 18.6), QPointF(4.0, 21.0), QPointF(2.5, 23.4), QPointF(28.4, 17.2),
                         QPointF(29.9, 19.6), QPointF(28.4, 21.0), QPointF(20.6, 21.2), QPointF(22.4, 22.6)})
        verRamen.addRect(QRectF(raam, QSizeF(0.7, 0.9)));
    p.setBrush(QColor(0xFF, 0xEC, 0xA8, 150));
    p.drawPath(verRamen);

    // The near skyline, the same blocks as on the small icon, now with roofs.
    const std::array<QRectF, 7> gebouwen{{
        QRectF(0, 23, 5, 9), QRectF(4, 19, 5, 13), QRectF(9, 25, 5, 7), QRectF(13, 26, 6, 6),
        QRectF(18, 24, 5, 8), QRectF(23, 18, 5, 14), QRectF(27, 22, 5, 10)}};
    QPainterPath stad;
    stad.setFillRule(Qt::WindingFill); // where blocks overlap they are one building, not a hole
    for (const QRectF& g : gebouwen)
        stad.addRect(g);
    stad.addRect(QRectF(5.0, 17.6, 3.0, 1.6));                                // a roof storey
    stad.addRect(QRectF(25.2, 14.6, 0.5, 3.6));                               // the mast
    stad.addPolygon(QPolygonF({QPointF(26.8, 22.2), QPointF(29.6, 20.0), QPointF(32.4, 22.2)}));
    stad.addRect(QRectF(0.8, 22.2, 3.4, 1.0));                                // a ledge
    stad = stad.simplified().intersected(binnen);
    p.setBrush(verloop({0, 15}, {0, 32}, QColor(0x1C, 0x36, 0x6E), QColor(0x0C, 0x1C, 0x42)));
    p.drawPath(stad);
    // The red light on top of the mast, for aeroplanes.
    p.setBrush(QColor(0xFF, 0x50, 0x50));
    p.drawEllipse(QPointF(25.45, 14.5), 0.55, 0.55);

    // Windows in rows; some lit, some dark, in a fixed pattern so every
    // rendering is the same.
    QPainterPath aan;
    QPainterPath uit;
    int teller = 0;
    for (const QRectF& g : gebouwen) {
        for (qreal y = g.top() + 1.2; y + 1.1 <= 31.0; y += 2.0) {
            for (qreal x = g.left() + 0.8; x + 0.9 <= g.right() - 0.6; x += 1.6) {
                QPainterPath raam;
                raam.addRoundedRect(QRectF(x, y, 0.9, 1.1), 0.15, 0.15);
                ((teller * 7 + 3) % 5 < 3 ? aan : uit).addPath(raam);
                ++teller;
            }
        }
    }
    aan = aan.intersected(binnen);
    uit = uit.intersected(binnen);
    p.setBrush(QColor(0x2A, 0x4C, 0x8C));
    p.drawPath(uit);
    p.setBrush(verloop({0, 17}, {0, 31}, QColor(0xFF, 0xF0, 0x90), QColor(0xFF, 0xC4, 0x30)));
    p.drawPath(aan);

    // The frame last of the background, so it hides the city's cut edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(rand(QColor(0x0C, 0x2A, 0x60), randDikte));
    p.drawPath(luchtVorm);
    p.setPen(Qt::NoPen);

    // Motion lines above the tile, fading out upwards: it is falling.
    for (const QRectF& streep : {QRectF(10.2, 3.0, 1.6, 2.9), QRectF(15.2, 1.4, 1.6, 4.5),
                                 QRectF(20.2, 3.0, 1.6, 2.9)}) {
        p.setBrush(verloop(streep.topLeft(), streep.bottomLeft(), QColor(255, 255, 255, 40),
                           QColor(255, 255, 255, 245)));
        p.drawRoundedRect(streep, 0.8, 0.8);
    }

    // The letter tile: a soft shadow on the sky, then the block's side, then
    // its face.
    const QRectF tegel(7.5, 7.0, 17.0, 17.0);
    for (int i = 0; i < 4; ++i) {
        const qreal rek = 1.2 - 0.35 * i;
        p.setBrush(QColor(0x06, 0x16, 0x40, 26));
        p.drawRoundedRect(tegel.translated(0.4, 1.9).adjusted(-rek, -rek, rek, rek), 3.2 + rek, 3.2 + rek);
    }
    const QColor tegelRand(0x5A, 0x2E, 0x00);
    p.setPen(rand(tegelRand, 0.7));
    p.setBrush(verloop({0, 8}, {0, 25}, QColor(0xE8, 0x9A, 0x10), QColor(0xB0, 0x62, 0x00)));
    p.drawRoundedRect(tegel.translated(0, 1.1), 3.2, 3.2);

    QLinearGradient vlak(tegel.topLeft(), tegel.bottomLeft());
    vlak.setColorAt(0.0, QColor(0xFF, 0xF4, 0xA8));
    vlak.setColorAt(0.55, QColor(0xFF, 0xCE, 0x40));
    vlak.setColorAt(1.0, QColor(0xFF, 0xAC, 0x10));
    p.setBrush(vlak);
    p.drawRoundedRect(tegel, 3.2, 3.2);

    // The raised face inside the rim, and the shine over its top.
    p.setBrush(Qt::NoBrush);
    p.setPen(rand(QColor(255, 255, 255, 130), 0.45));
    p.drawRoundedRect(tegel.adjusted(1.1, 1.1, -1.1, -1.1), 2.2, 2.2);
    QPainterPath vlakVorm;
    vlakVorm.addRoundedRect(tegel.adjusted(0.6, 0.6, -0.6, -0.6), 2.7, 2.7);
    QPainterPath bovenkant;
    bovenkant.addEllipse(QRectF(tegel.left() - 6, tegel.top() - 14, tegel.width() + 12, 21.5));
    p.setPen(Qt::NoPen);
    p.setBrush(verloop(tegel.topLeft(), {tegel.left(), tegel.top() + 7.5}, QColor(255, 255, 255, 120),
                       QColor(255, 255, 255, 30)));
    p.drawPath(vlakVorm.intersected(bovenkant));

    // The V, as a shape of its own so it can have a rim, a shading and a
    // shadow pressed into the tile.
    QPainterPath v;
    v.moveTo(11.0, 10.2);
    v.lineTo(16.0, 20.8);
    v.lineTo(21.0, 10.2);
    QPainterPathStroker lijn;
    lijn.setWidth(3.4);
    lijn.setJoinStyle(Qt::RoundJoin);
    lijn.setCapStyle(Qt::RoundCap);
    const QPainterPath vVorm = lijn.createStroke(v).simplified();
    p.setBrush(QColor(0x8A, 0x3A, 0x00, 90));
    p.drawPath(vVorm.translated(0.25, 0.45));
    p.setPen(rand(QColor(0x7A, 0x08, 0x14), 0.5));
    p.setBrush(verloop({0, 8.5}, {0, 22.5}, QColor(0xFF, 0x55, 0x5C), QColor(0xC4, 0x0C, 0x1C)));
    p.drawPath(vVorm);
    // The light from the upper left catches the left arm and the right tip.
    p.setPen(rand(QColor(255, 255, 255, 150), 0.55));
    p.drawLine(QPointF(10.7, 10.0), QPointF(13.9, 16.8));
    p.drawLine(QPointF(19.9, 9.6), QPointF(20.6, 9.6));

    p.restore();
}

QPixmap icoonOpMaat(int maat, bool klein)
{
    QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    tekenIcoon(p, maat, klein);
    p.end();
    return QPixmap::fromImage(beeld);
}

} // namespace

namespace {

QImage SchilderLogo()
{
    QImage beeld = LeegPlaatje(QSize(logoBreedte, logoHoogte), QImage::Format_RGB32);
    beeld.fill(schermGrijs);

    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The panel: a sheet of paper from a school exercise book, rounded.
    const QRectF paneel(4.5, 4.5, logoBreedte - 9.0, logoHoogte - 9.0);
    const qreal paneelHoek = 22.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x70, 0x80, 60));
    p.drawRoundedRect(paneel.translated(1.5, 2.5), paneelHoek, paneelHoek);

    QPainterPath paneelVorm;
    paneelVorm.addRoundedRect(paneel, paneelHoek, paneelHoek);
    p.setBrush(verloop(paneel.topLeft(), paneel.bottomLeft(), QColor(0xFF, 0xFF, 0xFF),
                       QColor(0xE4, 0xF2, 0xFF)));
    p.drawPath(paneelVorm);

    p.save();
    p.setClipPath(paneelVorm);
    // Faint ruled lines, as in a writing book.
    p.setPen(QPen(QColor(0x9C, 0xC8, 0xF0, 90), 1.0));
    for (int y = 30; y < logoHoogte; y += 22)
        p.drawLine(QPointF(0, y + 0.5), QPointF(logoBreedte, y + 0.5));
    p.restore();

    p.setPen(rand(QColor(0x2A, 0x6E, 0xC8), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(paneelVorm);

    // Letter blocks in the corners, the way they lie on a classroom table.
    tekenBlokje(p, QPointF(40, 38), 38, -14, QColor(0x2E, 0xA8, 0xE8), QStringLiteral("a"));
    tekenBlokje(p, QPointF(322, 40), 34, 11, QColor(0xF0, 0x4E, 0x8A), QStringLiteral("b"));

    // Stars and twinkles.
    tekenSter(p, QPointF(100, 24), 9, 8, QColor(0xFF, 0xCC, 0x10), QColor(0xA0, 0x6A, 0x00));
    tekenSter(p, QPointF(270, 22), 7, -12, QColor(0xFF, 0xCC, 0x10), QColor(0xA0, 0x6A, 0x00));
    tekenTwinkel(p, QPointF(184, 18), 6, QColor(0x6C, 0xB8, 0xF8));
    tekenTwinkel(p, QPointF(86, 182), 5, QColor(0xF8, 0x9C, 0xC0));
    tekenBlokje(p, QPointF(36, 167), 28, 9, QColor(0x4C, 0xB8, 0x3C), QStringLiteral("c"));

    tekenNaam(p, QPointF(180, 92), 70);

    // The line under the name, on a ribbon so it stays readable when small.
    const QFont klein = vetLettertype(17);
    const QString ondertitel = QStringLiteral("educatieve software");
    const QFontMetricsF maten(klein);
    const qreal lintBreedte = maten.horizontalAdvance(ondertitel) + 28;
    const QRectF lint(180 - lintBreedte / 2.0, 146, lintBreedte, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x70, 45));
    p.drawRoundedRect(lint.translated(1.5, 2.5), 13, 13);
    p.setPen(rand(QColor(0x0E, 0x3A, 0x7A), 1.5));
    p.setBrush(verloop(lint.topLeft(), lint.bottomLeft(), QColor(0x3C, 0x8A, 0xE8),
                       QColor(0x1A, 0x56, 0xB0)));
    p.drawRoundedRect(lint, 13, 13);
    p.setPen(Qt::white);
    p.setFont(klein);
    p.drawText(lint, Qt::AlignCenter, ondertitel);

    tekenPotlood(p, QPointF(290, 180), 60, 13, -28);

    p.end();
    return beeld;
}

// Raise this when the drawing changes, so that pictures kept by an earlier
// drawing of the same version are painted afresh.
constexpr int LogoTekening = 1;

QString BewaardLogoPad(qreal verhouding)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return QString();
    // The pixels and a few bytes before them, so reading them back costs next
    // to nothing.
    return cache
           + QStringLiteral("/beeld/logo-" VALTEKST_VERSIE "-%1-%2.ppm").arg(LogoTekening).arg(verhouding, 0, 'f', 4);
}

// The header a kept logo of `pixels` starts with: a plain PPM, which any
// picture viewer opens.
QByteArray PpmKop(QSize pixels)
{
    return "P6\n" + QByteArray::number(pixels.width()) + ' ' + QByteArray::number(pixels.height()) + "\n255\n";
}

// The kept logo when there is one of the right size, taken as it lies: a
// general picture reader took longer than a third of the painting it saves.
// Anything else in its place (cut short, another size, not a picture) is
// painted over.
QImage BewaardLogo(const QString& pad, QSize pixels)
{
    if (pad.isEmpty())
        return QImage();
    const QByteArray kop = PpmKop(pixels);
    const qint64 lengte = kop.size() + qint64(pixels.width()) * pixels.height() * 3;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || bestand.size() != lengte)
        return QImage();
    const QByteArray inhoud = bestand.readAll();
    if (inhoud.size() != lengte || !inhoud.startsWith(kop))
        return QImage();
    const QImage rgb(reinterpret_cast<const uchar*>(inhoud.constData()) + kop.size(), pixels.width(),
                     pixels.height(), pixels.width() * 3, QImage::Format_RGB888);
    // A copy of its own, so the bytes read may go.
    return rgb.convertToFormat(QImage::Format_RGB32);
}

void BewaarLogo(const QImage& beeld, const QString& pad)
{
    if (pad.isEmpty())
        return;
    // Written beside the game's own thread, which has the splash to show;
    // whole or not at all, so a program ended meanwhile leaves no half
    // picture to be read back.
    QThreadPool::globalInstance()->start([beeld, pad] {
        const QImage rgb = beeld.convertToFormat(QImage::Format_RGB888);
        QByteArray inhoud = PpmKop(rgb.size());
        for (int y = 0; y < rgb.height(); ++y)
            inhoud.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        if (!QDir().mkpath(QFileInfo(pad).path()))
            return;
        QSaveFile bestand(pad);
        if (bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size())
            bestand.commit();
    });
}

} // namespace

QPixmap LogoZovaro()
{
    return QPixmap::fromImage(SchilderLogo());
}

QPixmap BewaardLogoZovaro()
{
    const qreal verhouding = Beeldverhouding();
    const QString pad = BewaardLogoPad(verhouding);
    QImage kopie = BewaardLogo(pad, QSize(logoBreedte, logoHoogte) * verhouding);
    if (!kopie.isNull()) {
        kopie.setDevicePixelRatio(verhouding);
        return QPixmap::fromImage(kopie);
    }
    const QImage beeld = SchilderLogo();
    BewaarLogo(beeld, pad);
    return QPixmap::fromImage(beeld);
}

QPixmap ProgrammaIcoonBeeld()
{
    return icoonOpMaat(32, false);
}

QIcon ProgrammaIcoon()
{
    QIcon icoon;
    icoon.addPixmap(icoonOpMaat(16, true));
    icoon.addPixmap(ProgrammaIcoonBeeld());
    icoon.addPixmap(icoonOpMaat(64, false));
    return icoon;
}

void TekenProgrammaIcoon(QPainter& p, qreal zijde)
{
    // Up to 64 pixels the menu shows what the window shows.
    if (zijde > 64)
        tekenGrootIcoon(p, zijde);
    else
        tekenIcoon(p, zijde, zijde < 24);
}
