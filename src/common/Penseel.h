#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPen>

// Shared strokes of the pictures the game paints itself.

// A round-jointed outline: at icon sizes a thin dark rim is what keeps a
// shape readable.
inline QPen rand(const QColor& kleur, qreal dikte = 1.0)
{
    QPen pen(kleur, dikte);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A two-colour shading from `licht` at `van` to `donker` at `naar`.
inline QLinearGradient verloop(QPointF van, QPointF naar, const QColor& licht, const QColor& donker)
{
    QLinearGradient g(van, naar);
    g.setColorAt(0.0, licht);
    g.setColorAt(1.0, donker);
    return g;
}
