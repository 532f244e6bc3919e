#include "screens/Handcursor.h"

#include "common/Penseel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

QPixmap HandBeeld()
{
    QImage beeld(32, 32, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    // A white glove: the raised index finger, whose tip is the hot spot,
    // three folded fingers beside it, the thumb at the left and the palm.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(HandHotspotX - 2.5, HandHotspotY - 1.5, 5.5, 17), 2.7, 2.7);
    hand.addRoundedRect(QRectF(HandHotspotX + 2.5, 12.5, 4.5, 10), 2.2, 2.2);
    hand.addRoundedRect(QRectF(HandHotspotX + 6.5, 13.5, 4.5, 9.5), 2.2, 2.2);
    hand.addRoundedRect(QRectF(HandHotspotX + 10.5, 15, 4, 8), 2, 2);
    QPainterPath duim;
    duim.moveTo(HandHotspotX - 2, 17);
    duim.cubicTo(HandHotspotX - 6, 14, HandHotspotX - 9.5, 15.5, HandHotspotX - 8, 19);
    duim.lineTo(HandHotspotX - 3, 26);
    duim.lineTo(HandHotspotX - 1, 25);
    duim.closeSubpath();
    hand.addPath(duim);
    hand.addRoundedRect(QRectF(HandHotspotX - 3, 17, 17.5, 12.5), 4, 4);
    hand = hand.simplified();

    p.setPen(rand(Qt::black, 1.4));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // The cuff, so the glove reads as a hand at a glance.
    p.setBrush(QColor(0x30, 0x60, 0xD0));
    p.drawRoundedRect(QRectF(HandHotspotX - 1.5, 27.5, 15, 4), 1.2, 1.2);
    // Folds between the fingers.
    p.setPen(rand(QColor(0x50, 0x50, 0x50), 1.0));
    for (double x : {HandHotspotX + 6.5, HandHotspotX + 10.5})
        p.drawLine(QPointF(x, 15.5), QPointF(x, 20));
    p.end();
    return QPixmap::fromImage(beeld);
}
