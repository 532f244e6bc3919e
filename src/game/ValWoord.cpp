#include "ValWoord.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWindow>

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
    // to paint what the step changed. Over the skyline alone the two
    // pictures go straight into the window: the toolkit's own repaint would
    // first work out, for every control of the screen, what it covers, and
    // costs more than the painting. Anywhere else the screen is repainted,
    // not the skyline: the word lies above it. (The skyline must therefore
    // never be marked opaque, or the screen would leave the place to it
    // alone.)
    if (const QLabel* achtergrond = AchtergrondOnder(plek); achtergrond && TekenRechtstreeks(plek, *achtergrond))
        return;
    scherm->repaint(plek);
}

const QLabel* ValWoord::AchtergrondOnder(const QRect& plek) const
{
    const QLabel* achtergrond = nullptr;
    QRect hier = plek;
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* ouder = w->parentWidget();
        bool boven = false;
        for (const QObject* object : ouder->children()) {
            const auto* ander = qobject_cast<const QWidget*>(object);
            if (ander == w) {
                boven = true;
                continue;
            }
            if (!ander || ander->isWindow() || !ander->isVisible() || !ander->geometry().intersects(hier))
                continue;
            // Beneath the word, in its own screen, only the picture; above
            // the word and its screens, nothing.
            if (boven || w != this || achtergrond)
                return nullptr;
            achtergrond = qobject_cast<const QLabel*>(ander);
            if (!achtergrond)
                return nullptr;
        }
        hier.translate(ouder == window() ? QPoint() : ouder->pos());
    }
    if (!achtergrond || achtergrond->graphicsEffect() || !achtergrond->text().isEmpty()
        || achtergrond->hasScaledContents() || !achtergrond->isEnabled())
        return nullptr;
    for (const QObject* object : achtergrond->children()) {
        const auto* kind = qobject_cast<const QWidget*>(object);
        if (kind && !kind->isWindow() && kind->isVisible())
            return nullptr;
    }
    // An opaque picture that covers the place inside its frame, drawn at the
    // frame's top left, as the label draws one of its own size.
    const QPixmap plaatje = achtergrond->pixmap();
    const QRect binnen = achtergrond->contentsRect().translated(achtergrond->pos());
    if (plaatje.isNull() || plaatje.hasAlphaChannel() || !binnen.contains(plek)
        || plaatje.deviceIndependentSize().toSize() != binnen.size() || achtergrond->margin() != 0)
        return nullptr;
    return achtergrond;
}

bool ValWoord::TekenRechtstreeks(const QRect& plek, const QLabel& achtergrond)
{
    QWidget* venster = window();
    QWindow* raam = venster->windowHandle();
    QBackingStore* opslag = venster->backingStore();
    if (!raam || !raam->isExposed() || !opslag || venster->testAttribute(Qt::WA_TranslucentBackground)
        || venster->graphicsEffect() || graphicsEffect())
        return false;
    const QPoint verschuiving = parentWidget()->mapTo(venster, QPoint());
    const QRect inVenster = plek.translated(verschuiving);
    const QRegion gebied(inVenster);
    opslag->beginPaint(gebied);
    {
        QPainter schilder(opslag->paintDevice());
        schilder.setClipRect(inVenster);
        // Drawn whole at its corner and clipped, as the label draws it, so
        // it lands on the very same device pixels at any scale.
        schilder.drawPixmap(achtergrond.contentsRect().topLeft() + achtergrond.pos() + verschuiving,
                            achtergrond.pixmap());
        // Hidden, the word leaves the skyline alone.
        if (isVisible())
            schilder.drawPixmap(pos() + verschuiving, beeld);
    }
    opslag->endPaint();
    opslag->flush(gebied, raam);
    ++rechtstreeks;
    return true;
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
