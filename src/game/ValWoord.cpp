#include "ValWoord.h"

#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

ValWoord::ValWoord(QWidget* ouder)
    : QLabel(ouder)
{
    // The toolkit still paints the word wherever the screen beneath it is
    // painted; it only no longer repaints by itself when the word moves,
    // shows or hides. The events below do that, at once.
    setAttribute(Qt::WA_DontShowOnScreen);
}

ValWoord::Uiterlijk ValWoord::HuidigUiterlijk() const
{
    return {text(),     font(),      palette().color(foregroundRole()), size(), devicePixelRatioF(),
            isEnabled(), alignment()};
}

void ValWoord::HerschilderNu(const QRect& plek)
{
    QWidget* scherm = parentWidget();
    if (!scherm || !scherm->isVisible() || plek.isEmpty())
        return;
    // The picture is made here, outside any painting: a label cannot paint
    // itself into a picture while it is being painted.
    Uiterlijk nu = HuidigUiterlijk();
    if (beeld.isNull() || nu != getekend) {
        beeld = QPixmap(size() * nu.schaal);
        beeld.setDevicePixelRatio(nu.schaal);
        beeld.fill(Qt::transparent);
        eigenTekening = true;
        render(&beeld, QPoint(), QRegion(), RenderFlags());
        eigenTekening = false;
        getekend = std::move(nu);
        ++tekeningen;
    }
    // Painted and handed to the display within this step: no second wake-up
    // to paint what the step changed. The screen is repainted, not the
    // skyline: the word lies above it. (The skyline must therefore never be
    // marked opaque, or the screen would leave the place to it alone.)
    scherm->repaint(plek);
}

void ValWoord::paintEvent(QPaintEvent* gebeurtenis)
{
    // Drawn by the label itself when the picture is being made, or when its
    // look changed since (a new text shows at once, if a little slower).
    if (eigenTekening || beeld.isNull() || HuidigUiterlijk() != getekend) {
        QLabel::paintEvent(gebeurtenis);
        return;
    }
    // Only the part being repainted is copied: the painter is clipped to it.
    QPainter(this).drawPixmap(0, 0, beeld);
}

void ValWoord::moveEvent(QMoveEvent* gebeurtenis)
{
    QLabel::moveEvent(gebeurtenis);
    if (isVisible())
        HerschilderNu(QRect(gebeurtenis->oldPos(), size()) | geometry());
}

void ValWoord::resizeEvent(QResizeEvent* gebeurtenis)
{
    QLabel::resizeEvent(gebeurtenis);
    if (isVisible())
        HerschilderNu(QRect(pos(), gebeurtenis->oldSize()) | geometry());
}

void ValWoord::showEvent(QShowEvent* gebeurtenis)
{
    QLabel::showEvent(gebeurtenis);
    HerschilderNu(geometry());
}

void ValWoord::hideEvent(QHideEvent* gebeurtenis)
{
    QLabel::hideEvent(gebeurtenis);
    HerschilderNu(geometry());
}
