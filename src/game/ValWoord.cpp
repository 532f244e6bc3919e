#include "ValWoord.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTextBoundaryFinder>

namespace {

// One dot per letter as the child counts letters: an ë is one, however the
// word's file wrote it.
QString Stippen(const QString& woord)
{
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, woord);
    QStringList stippen;
    while (grenzen.toNextBoundary() > 0)
        stippen << QStringLiteral("\u2022");
    return stippen.join(QLatin1Char(' '));
}

} // namespace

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
            isEnabled(), alignment(), masker};
}

void ValWoord::ZetMasker(bool aan)
{
    if (masker == aan)
        return;
    masker = aan;
    updateGeometry();
    if (isVisible())
        HerschilderNu(geometry());
}

QString ValWoord::Getoond() const
{
    return masker ? Stippen(text()) : text();
}

QSize ValWoord::sizeHint() const
{
    QSize maat = QLabel::sizeHint();
    if (masker) {
        const QFontMetrics maten = fontMetrics();
        maat.rwidth() += maten.horizontalAdvance(Getoond()) - maten.horizontalAdvance(text());
    }
    return maat;
}

void ValWoord::TekenStippen(QPainter& schilder) const
{
    schilder.setFont(font());
    style()->drawItemText(&schilder, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          Getoond(), foregroundRole());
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
        if (masker) {
            QPainter schilder(&beeld);
            TekenStippen(schilder);
        } else {
            eigenTekening = true;
            render(&beeld, QPoint(), QRegion(), RenderFlags());
            eigenTekening = false;
        }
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
        // Never the word itself while it is to be heard, not even for a moment.
        if (masker) {
            QPainter schilder(this);
            TekenStippen(schilder);
        } else {
            QLabel::paintEvent(gebeurtenis);
        }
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

void ValWoord::mousePressEvent(QMouseEvent* gebeurtenis)
{
    // Only the dots answer a click; the word itself lets it pass, as a label does.
    if (!masker) {
        QLabel::mousePressEvent(gebeurtenis);
        return;
    }
    ingedrukt = gebeurtenis->button() == Qt::LeftButton;
    gebeurtenis->accept();
}

void ValWoord::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    if (!masker) {
        QLabel::mouseReleaseEvent(gebeurtenis);
        return;
    }
    const bool klik = ingedrukt && gebeurtenis->button() == Qt::LeftButton
                      && rect().contains(gebeurtenis->position().toPoint());
    ingedrukt = false;
    gebeurtenis->accept();
    if (klik)
        emit Geklikt();
}
