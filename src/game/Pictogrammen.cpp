#include "game/Pictogrammen.h"

#include "common/Penseel.h"
#include "common/Scherm.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <utility>

namespace {

constexpr int knopMaat = 42;
constexpr int gezichtMaat = 32;

// The classic raised button of the icon strip: grey face, light edges top and
// left, dark edges bottom and right, two pixels deep. The bevel is laid pixel
// by pixel without antialiasing so its lines stay razor sharp; on a scaled
// screen each of its pixels covers whole device pixels.
QImage grijzeKnop()
{
    QImage beeld = LeegPlaatje(QSize(knopMaat, knopMaat), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(QColor(0xC0, 0xC0, 0xC0));

    QPainter p(&beeld);
    const int m = knopMaat - 1;
    p.fillRect(0, 0, knopMaat, 1, Qt::white);
    p.fillRect(0, 0, 1, knopMaat, Qt::white);
    p.fillRect(1, 1, knopMaat - 2, 1, QColor(0xE8, 0xE8, 0xE8));
    p.fillRect(1, 1, 1, knopMaat - 2, QColor(0xE8, 0xE8, 0xE8));
    p.fillRect(0, m, knopMaat, 1, QColor(0x20, 0x20, 0x20));
    p.fillRect(m, 0, 1, knopMaat, QColor(0x20, 0x20, 0x20));
    p.fillRect(1, m - 1, knopMaat - 2, 1, QColor(0x80, 0x80, 0x80));
    p.fillRect(m - 1, 1, 1, knopMaat - 2, QColor(0x80, 0x80, 0x80));
    return beeld;
}

template <typename Teken>
QPixmap knopMet(Teken&& teken)
{
    QImage beeld = grijzeKnop();
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture may never spill over the bevel.
        p.setClipRect(2, 2, knopMaat - 4, knopMaat - 4);
        std::forward<Teken>(teken)(p);
    }
    return QPixmap::fromImage(beeld);
}

// ---------------------------------------------------------------- Info

void tekenSleutel(QPainter& p)
{
    const QColor goud(0xF6, 0xC8, 0x22);
    const QColor goudLicht(0xFF, 0xEE, 0x90);
    const QColor goudRand(0x7A, 0x52, 0x00);

    // The paper label first, so the string runs over it to the key.
    {
        p.save();
        p.translate(28.5, 12.5);
        p.rotate(-25);
        QPainterPath kaartje;
        kaartje.moveTo(-6.5, -4.5);
        kaartje.lineTo(7.0, -4.5);
        kaartje.lineTo(7.0, 4.5);
        kaartje.lineTo(-6.5, 4.5);
        kaartje.lineTo(-10.0, 0.0);
        kaartje.closeSubpath();
        p.setPen(rand(QColor(0x6A, 0x5A, 0x40)));
        p.setBrush(verloop({0, -5}, {0, 5}, QColor(0xFF, 0xFF, 0xF4), QColor(0xF0, 0xE2, 0xB8)));
        p.drawPath(kaartje);
        // A few lines of "writing", so it reads as a label with something on it.
        p.setPen(rand(QColor(0x20, 0x50, 0xD0), 1.2));
        p.drawLine(QPointF(-4.0, -1.8), QPointF(4.8, -1.8));
        p.drawLine(QPointF(-4.0, 1.4), QPointF(3.0, 1.4));
        // The reinforced hole.
        p.setPen(rand(QColor(0x6A, 0x5A, 0x40), 0.8));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawEllipse(QPointF(-7.3, 0.0), 1.2, 1.2);
        p.restore();
    }

    // The key itself, laid along the diagonal from top left to bottom right.
    p.save();
    p.translate(12.0, 13.0);
    p.rotate(45);

    QPainterPath sleutel;
    sleutel.addEllipse(QPointF(0, 0), 6.2, 6.2);
    QPainterPath schacht;
    schacht.addRect(QRectF(4.5, -1.9, 21.0, 3.8));
    // The bit: two teeth of different sizes, as on a real house key.
    schacht.addRect(QRectF(16.0, 1.5, 3.0, 4.3));
    schacht.addRect(QRectF(21.0, 1.5, 4.5, 5.6));
    sleutel = sleutel.united(schacht);
    QPainterPath gat;
    gat.addEllipse(QPointF(-0.8, 0), 2.6, 2.6);
    sleutel = sleutel.subtracted(gat);

    p.setPen(rand(goudRand));
    p.setBrush(verloop({0, -6}, {0, 6}, goudLicht, goud));
    p.drawPath(sleutel);
    p.restore();

    // The string from the ring to the label.
    const QPointF ring(15.4, 9.2);
    const QTransform kaart = QTransform().translate(28.5, 12.5).rotate(-25);
    const QPointF hol = kaart.map(QPointF(-7.3, 0.0));
    QPainterPath touw;
    touw.moveTo(ring);
    touw.cubicTo(ring + QPointF(2.5, -3.0), hol + QPointF(-3.0, -2.0), hol);
    p.setPen(rand(QColor(0xD0, 0x20, 0x20), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(touw);
}

// ---------------------------------------------------------------- Muziek

void tekenLuidspreker(QPainter& p)
{
    const QColor randKleur(0x20, 0x20, 0x28);

    // The cone, opening to the right where the sound goes.
    QPolygonF trechter;
    trechter << QPointF(12.5, 16.5) << QPointF(21.0, 8.5) << QPointF(21.0, 33.5) << QPointF(12.5, 25.5);
    p.setPen(rand(randKleur));
    p.setBrush(verloop({12, 0}, {21, 0}, QColor(0x70, 0x78, 0x88), QColor(0xC8, 0xD0, 0xE0)));
    p.drawPolygon(trechter);

    // The magnet box behind it.
    p.setBrush(verloop({0, 16}, {0, 26}, QColor(0x60, 0x60, 0x70), QColor(0x28, 0x28, 0x30)));
    p.drawRoundedRect(QRectF(6.5, 15.5, 6.5, 11.0), 1.2, 1.2);

    // The rim of the cone.
    p.setPen(rand(randKleur, 1.0));
    p.setBrush(QColor(0x40, 0x44, 0x50));
    p.drawRoundedRect(QRectF(20.0, 8.0, 2.5, 26.0), 1.0, 1.0);

    // Three waves, each a little bigger, in a cheerful blue.
    const QPointF midden(21.0, 21.0);
    QPen golf(QColor(0x10, 0x60, 0xF0), 2.2);
    golf.setCapStyle(Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    for (qreal straal : {5.5, 10.0, 14.5}) {
        QRectF boog(midden.x() - straal, midden.y() - straal, 2 * straal, 2 * straal);
        p.setPen(golf);
        p.drawArc(boog, -40 * 16, 80 * 16);
    }
}

// ---------------------------------------------------------------- Muziek2

void tekenNoten(QPainter& p)
{
    // A sheet of music paper behind the staff, so the lines show up on the grey.
    p.setPen(rand(QColor(0x80, 0x78, 0x68)));
    p.setBrush(verloop({0, 5}, {0, 37}, QColor(0xFF, 0xFF, 0xF8), QColor(0xF2, 0xEC, 0xD8)));
    p.drawRoundedRect(QRectF(4.5, 6.5, 33.0, 29.0), 1.5, 1.5);

    // Five lines, pixel aligned so they stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x30, 0x30, 0x30));
    for (int i = 0; i < 5; ++i) {
        const int y = 13 + 4 * i;
        p.drawLine(6, y, 35, y);
    }
    p.setRenderHint(QPainter::Antialiasing, true);

    // Two eighth notes joined by a beam, and one single note beside them.
    const QColor noot(0xD0, 0x18, 0x30);
    const QColor notenBlauw(0x18, 0x38, 0xC8);

    auto kop = [&p](QPointF plek, const QColor& kleur) {
        p.save();
        p.translate(plek);
        p.rotate(-22);
        p.setPen(rand(kleur.darker(160), 0.8));
        p.setBrush(kleur);
        p.drawEllipse(QPointF(0, 0), 3.3, 2.4);
        p.restore();
    };
    auto steel = [&p](QPointF kopPlek, qreal top, const QColor& kleur) {
        p.setPen(QPen(kleur, 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kopPlek.x() + 2.7, kopPlek.y() - 0.8), QPointF(kopPlek.x() + 2.7, top));
    };

    const QPointF eerste(11.0, 27.0);
    const QPointF tweede(20.0, 23.0);
    steel(eerste, 9.0, noot);
    steel(tweede, 7.0, noot);
    QPolygonF balk;
    balk << QPointF(12.9, 9.8) << QPointF(23.5, 7.2) << QPointF(23.5, 10.7) << QPointF(12.9, 13.3);
    p.setPen(Qt::NoPen);
    p.setBrush(noot);
    p.drawPolygon(balk);
    kop(eerste, noot);
    kop(tweede, noot);

    // The single note with its little flag.
    const QPointF derde(30.0, 25.0);
    steel(derde, 8.5, notenBlauw);
    QPainterPath vlag;
    vlag.moveTo(32.0, 8.0);
    vlag.cubicTo(33.0, 11.5, 37.8, 12.0, 35.8, 18.5);
    vlag.cubicTo(35.8, 15.0, 33.8, 14.2, 32.0, 13.8);
    vlag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(notenBlauw);
    p.drawPath(vlag);
    kop(derde, notenBlauw);
}

// ---------------------------------------------------------------- Help

void tekenBoek(QPainter& p)
{
    const QColor paars(0x8A, 0x34, 0xC8);
    const QColor paarsDonker(0x4A, 0x10, 0x78);

    // Back cover peeking out under the pages.
    p.setPen(rand(paarsDonker));
    p.setBrush(paarsDonker.lighter(120));
    p.drawRoundedRect(QRectF(10.5, 8.5, 24.0, 29.0), 1.5, 1.5);

    // The block of pages, with its fine lines along the edges.
    p.setPen(rand(QColor(0x80, 0x80, 0x80), 0.8));
    p.setBrush(QColor(0xFC, 0xFC, 0xF4));
    p.drawRect(QRectF(9.5, 6.5, 24.0, 28.5));
    p.setPen(QPen(QColor(0xB8, 0xB8, 0xB0), 0.6));
    for (qreal d = 1.5; d < 3.6; d += 1.0) {
        p.drawLine(QPointF(9.5 + 24.0 - d, 7.5), QPointF(9.5 + 24.0 - d, 34.0));
        p.drawLine(QPointF(10.5, 35.0 - d), QPointF(33.0, 35.0 - d));
    }

    // The front cover.
    QRectF kaft(6.5, 4.5, 24.0, 28.0);
    p.setPen(rand(paarsDonker));
    p.setBrush(verloop(kaft.topLeft(), kaft.bottomRight(), paars.lighter(125), paars));
    p.drawRoundedRect(kaft, 1.5, 1.5);
    // The spine, a shade darker.
    p.setPen(Qt::NoPen);
    p.setBrush(paarsDonker.lighter(130));
    p.drawRect(QRectF(7.0, 5.0, 3.2, 27.0));
    p.setPen(QPen(paarsDonker, 0.8));
    p.drawLine(QPointF(10.4, 5.0), QPointF(10.4, 32.0));

    // The question mark: a thick yellow stroke laid over a darker one, which
    // gives it an outline that stays clean at any angle.
    QPainterPath vraag;
    vraag.moveTo(15.0, 14.0);
    vraag.cubicTo(15.0, 8.6, 25.6, 8.6, 25.6, 13.6);
    vraag.cubicTo(25.6, 17.6, 20.6, 17.4, 20.6, 21.6);
    vraag.lineTo(20.6, 22.6);
    const QPointF punt(20.6, 27.6);

    QPen omtrek(QColor(0x50, 0x30, 0x00), 5.6);
    omtrek.setCapStyle(Qt::RoundCap);
    omtrek.setJoinStyle(Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(omtrek);
    p.drawPath(vraag);
    p.setPen(rand(QColor(0x50, 0x30, 0x00), 1.0));
    p.setBrush(QColor(0x50, 0x30, 0x00));
    p.drawEllipse(punt, 2.8, 2.8);

    QPen geel(QColor(0xFF, 0xE0, 0x20), 3.4);
    geel.setCapStyle(Qt::RoundCap);
    geel.setJoinStyle(Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(geel);
    p.drawPath(vraag);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x20));
    p.drawEllipse(punt, 1.8, 1.8);
}

// ---------------------------------------------------------------- Instellen

void tekenSleutelGereedschap(QPainter& p)
{
    const QColor staalRand(0x30, 0x34, 0x40);

    // The wrench, from bottom right up to its open jaw at top left.
    p.save();
    p.translate(21.0, 21.5);
    p.rotate(-45);
    QPainterPath steek;
    steek.addRoundedRect(QRectF(-2.3, -9.0, 4.6, 22.0), 1.5, 1.5);
    steek.addEllipse(QPointF(0, -11.5), 6.0, 6.0);
    steek.addEllipse(QPointF(0, 14.0), 3.9, 3.9);
    QPainterPath bek;
    bek.addRect(QRectF(-2.3, -19.0, 4.6, 9.5));
    bek.addEllipse(QPointF(0, -9.8), 2.3, 2.3);
    QPainterPath oog;
    oog.addEllipse(QPointF(0, 14.0), 1.7, 1.7);
    steek = steek.subtracted(bek).subtracted(oog);
    p.setPen(rand(staalRand));
    p.setBrush(verloop({-5, 0}, {5, 0}, QColor(0xF0, 0xF2, 0xF8), QColor(0x88, 0x8C, 0x9C)));
    p.drawPath(steek);
    p.restore();

    // The hammer on top: a wooden handle from bottom left, the head top right.
    p.save();
    p.translate(21.0, 21.5);
    p.rotate(45);
    QRectF steel(-2.0, -8.0, 4.0, 23.0);
    p.setPen(rand(QColor(0x58, 0x30, 0x0C)));
    p.setBrush(verloop({-2, 0}, {2, 0}, QColor(0xE8, 0xA8, 0x60), QColor(0xA8, 0x60, 0x24)));
    p.drawRoundedRect(steel, 1.6, 1.6);
    // A red grip at the end, where a hand would hold it.
    p.setBrush(verloop({-2, 0}, {2, 0}, QColor(0xF0, 0x50, 0x40), QColor(0xA8, 0x14, 0x14)));
    p.setPen(rand(QColor(0x60, 0x08, 0x08)));
    p.drawRoundedRect(QRectF(-2.4, 6.0, 4.8, 10.0), 1.8, 1.8);

    QPainterPath kop;
    kop.moveTo(-9.5, -15.0);
    kop.lineTo(6.5, -15.0);
    kop.lineTo(9.5, -13.5);
    kop.lineTo(9.5, -9.0);
    kop.lineTo(6.5, -7.5);
    kop.lineTo(-9.5, -7.5);
    kop.closeSubpath();
    p.setPen(rand(staalRand));
    p.setBrush(verloop({0, -15}, {0, -7.5}, QColor(0xA0, 0xA4, 0xB4), QColor(0x40, 0x44, 0x54)));
    p.drawPath(kop);
    // The striking face, polished.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xDC, 0xE8, 200));
    p.drawRect(QRectF(-9.0, -14.2, 2.0, 6.0));
    p.restore();
}

// ---------------------------------------------------------------- Sluiten

void tekenDeur(QPainter& p)
{
    const QColor houtRand(0x4A, 0x26, 0x08);

    // The frame and the dark room behind the open door.
    p.setPen(rand(houtRand, 1.0));
    p.setBrush(QColor(0x8A, 0x52, 0x20));
    p.drawRect(QRectF(13.5, 4.5, 17.0, 33.0));
    p.setBrush(verloop({0, 6}, {0, 37}, QColor(0x18, 0x18, 0x30), QColor(0x30, 0x30, 0x48)));
    p.drawRect(QRectF(16.0, 7.0, 12.0, 30.5));

    // The door, swung open towards us on its hinges at the right.
    QPolygonF deur;
    deur << QPointF(28.0, 7.0) << QPointF(36.5, 3.5) << QPointF(36.5, 39.5) << QPointF(28.0, 37.5);
    p.setPen(rand(houtRand));
    p.setBrush(verloop({28, 0}, {37, 0}, QColor(0xB0, 0x68, 0x28), QColor(0xE0, 0x98, 0x48)));
    p.drawPolygon(deur);
    // Two panels on the door.
    p.setPen(rand(houtRand.lighter(140), 0.8));
    p.setBrush(Qt::NoBrush);
    QPolygonF paneel1;
    paneel1 << QPointF(30.0, 10.0) << QPointF(34.8, 8.3) << QPointF(34.8, 20.0) << QPointF(30.0, 20.6);
    QPolygonF paneel2;
    paneel2 << QPointF(30.0, 24.0) << QPointF(34.8, 23.6) << QPointF(34.8, 36.0) << QPointF(30.0, 35.0);
    p.drawPolygon(paneel1);
    p.drawPolygon(paneel2);
    // The knob.
    p.setPen(rand(QColor(0x70, 0x50, 0x00), 0.8));
    p.setBrush(QColor(0xFF, 0xD8, 0x30));
    p.drawEllipse(QPointF(34.0, 22.0), 1.4, 1.4);

    // The red arrow, on its way in.
    QPolygonF pijl;
    pijl << QPointF(3.5, 19.0) << QPointF(13.5, 19.0) << QPointF(13.5, 13.5)
         << QPointF(24.0, 22.0) << QPointF(13.5, 30.5) << QPointF(13.5, 25.0) << QPointF(3.5, 25.0);
    p.setPen(rand(QColor(0x70, 0x00, 0x00), 1.2));
    p.setBrush(verloop({0, 13}, {0, 31}, QColor(0xFF, 0x60, 0x50), QColor(0xD0, 0x10, 0x10)));
    p.drawPolygon(pijl);
}

// ---------------------------------------------------------------- Gezichten

template <typename Mond>
QPixmap gezicht(Mond&& mond)
{
    QImage beeld = LeegPlaatje(QSize(gezichtMaat, gezichtMaat), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(QColor(0x10, 0x40, 0xD0));
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);

        const QPointF midden(16.0, 16.0);
        QRadialGradient zon(QPointF(12.5, 11.0), 16.0);
        zon.setColorAt(0.0, QColor(0xFF, 0xFA, 0x90));
        zon.setColorAt(0.55, QColor(0xFF, 0xE0, 0x20));
        zon.setColorAt(1.0, QColor(0xF0, 0xB0, 0x00));
        p.setPen(rand(Qt::black, 1.3));
        p.setBrush(zon);
        p.drawEllipse(midden, 14.0, 14.0);

        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(11.5, 11.5), 2.0, 3.0);
        p.drawEllipse(QPointF(20.5, 11.5), 2.0, 3.0);
        // A spark in each eye keeps the face alive.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12.1, 10.4), 0.75, 0.75);
        p.drawEllipse(QPointF(21.1, 10.4), 0.75, 0.75);

        std::forward<Mond>(mond)(p);
    }
    return QPixmap::fromImage(beeld);
}

} // namespace

QPixmap PictogramInfo() { return knopMet(tekenSleutel); }
QPixmap PictogramMuziek() { return knopMet(tekenLuidspreker); }
QPixmap PictogramMuziek2() { return knopMet(tekenNoten); }
QPixmap PictogramHelp() { return knopMet(tekenBoek); }
QPixmap PictogramInstellen() { return knopMet(tekenSleutelGereedschap); }
QPixmap PictogramSluiten() { return knopMet(tekenDeur); }

QPixmap GezichtGoed()
{
    return gezicht([](QPainter& p) {
        // A wide open laughing mouth with a red tongue.
        QPainterPath mond;
        mond.moveTo(8.0, 17.5);
        mond.cubicTo(12.0, 19.0, 20.0, 19.0, 24.0, 17.5);
        mond.cubicTo(23.0, 27.5, 9.0, 27.5, 8.0, 17.5);
        mond.closeSubpath();
        p.setPen(rand(Qt::black, 1.2));
        p.setBrush(Qt::black);
        p.drawPath(mond);

        p.save();
        p.setClipPath(mond);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x40, 0x50));
        p.drawEllipse(QPointF(16.0, 26.5), 5.0, 3.6);
        p.restore();
    });
}

QPixmap GezichtFout()
{
    return gezicht([](QPainter& p) {
        QPainterPath mond;
        mond.moveTo(9.5, 25.0);
        mond.cubicTo(12.0, 18.5, 20.0, 18.5, 22.5, 25.0);
        QPen pen(Qt::black, 2.2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(mond);

        // Eyebrows that droop at the sides make the sadness unmistakable.
        QPen wenk(Qt::black, 1.3);
        wenk.setCapStyle(Qt::RoundCap);
        p.setPen(wenk);
        p.drawLine(QPointF(8.5, 7.8), QPointF(13.0, 6.0));
        p.drawLine(QPointF(23.5, 7.8), QPointF(19.0, 6.0));
    });
}
