#include "Scherm.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

void ZetPlaats(QWidget* w, int left, int top, int breedte, int hoogte)
{
    w->setGeometry(Pixels(left), Pixels(top), Pixels(breedte), Pixels(hoogte));
}

void ZetLeft(QWidget* w, int left)
{
    w->move(Pixels(left), w->y());
}

void ZetTop(QWidget* w, int top)
{
    w->move(w->x(), Pixels(top));
}

int Left(const QWidget* w) { return Twips(w->x()); }
int Top(const QWidget* w) { return Twips(w->y()); }
int Breedte(const QWidget* w) { return Twips(w->width()); }
int Hoogte(const QWidget* w) { return Twips(w->height()); }

QColor VbKleur(quint32 bbggrr)
{
    return QColor::fromRgb(VbKleurRgb(bbggrr));
}

QString VbKleurCss(quint32 bbggrr)
{
    return VbKleur(bbggrr).name(QColor::HexRgb);
}

QFont Lettertype(const QString& naam, double punten, bool vet)
{
    QFont font(naam);
    font.setPixelSize(static_cast<int>(std::lround(punten * 96.0 / 72.0)));
    font.setBold(vet);
    return font;
}

void RichtLabelIn(QLabel* label, const QString& naam, const QString& tekst, const QFont& font,
                  quint32 kleur)
{
    // A word from a file or a name a child typed shows exactly as it stands,
    // never as formatting.
    label->setTextFormat(Qt::PlainText);
    label->setText(tekst);
    label->setObjectName(naam);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, VbKleur(kleur));
    label->setPalette(p);
}

QLabel* MaakLabel(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font,
                  quint32 kleur)
{
    auto* label = new QLabel(ouder);
    RichtLabelIn(label, naam, tekst, font, kleur);
    return label;
}

QPixmap Uitgerekt(const QPixmap& plaatje, const QLabel* beeld)
{
    if (plaatje.isNull())
        return plaatje;
    const qreal verhouding = beeld->devicePixelRatioF();
    QPixmap uitgerekt = plaatje.scaled(beeld->contentsRect().size() * verhouding, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    uitgerekt.setDevicePixelRatio(verhouding);
    return uitgerekt;
}

QPixmap LaadUitgerekt(const QString& pad, const QLabel* beeld)
{
    return Uitgerekt(LaadPlaatje(pad, beeld->devicePixelRatioF()), beeld);
}

qreal Beeldverhouding()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage LeegPlaatje(QSize maat, QImage::Format formaat, qreal verhouding)
{
    QImage vlak(maat * verhouding, formaat);
    vlak.setDevicePixelRatio(verhouding);
    return vlak;
}

QString VeelvoudPad(const QString& pad, int keer)
{
    const qsizetype naam = std::max(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\'))) + 1;
    qsizetype punt = pad.lastIndexOf(QLatin1Char('.'));
    if (punt < naam)
        punt = pad.size();
    return QString(pad).insert(punt, QStringLiteral("@%1x").arg(keer));
}

QString DubbelPad(const QString& pad)
{
    return VeelvoudPad(pad, 2);
}

namespace {

// A JPEG cut short still decodes, its missing part grey; only its end
// marker, the file's last two bytes, tells that it is whole.
bool HeelBestand(const QString& pad, const QByteArray& formaat)
{
    if (formaat != "jpeg")
        return true;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || bestand.size() < 2 || !bestand.seek(bestand.size() - 2))
        return false;
    return bestand.read(2) == QByteArrayLiteral("\xFF\xD9");
}

} // namespace

QPixmap LaadPlaatje(const QString& pad, qreal verhouding)
{
    // The largest twin first; each only where the screen has more pixels
    // than the next smaller picture holds, so up to double size the picture
    // is the one it always was.
    for (const int keer : {4, 2}) {
        if (verhouding <= keer / 2.0)
            continue;
        // The twin must be this very picture drawn larger: a twin of another
        // size would stand in the layout at another size.
        const QSize maat = QImageReader(pad).size();
        const QString tweelingPad = VeelvoudPad(pad, keer);
        QImageReader lezer(tweelingPad);
        if (maat.isValid() && lezer.size() == maat * keer) {
            const QByteArray formaat = lezer.format();
            QImage tweeling = lezer.read();
            if (tweeling.size() == maat * keer && HeelBestand(tweelingPad, formaat)) {
                tweeling.setDevicePixelRatio(keer);
                return QPixmap::fromImage(std::move(tweeling));
            }
        }
    }
    // Read past Qt's pixmap cache, which would keep a second copy of every
    // picture loaded by name (the skyline alone is 1.8 MB) beside the one
    // shown, stretched or not.
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    return QPixmap::fromImage(lezer.read());
}

QPushButton* MaakKnop(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font,
                      quint32 kleur)
{
    auto* knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    knop->setFont(font);
    knop->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: black; border: 2px outset #d8d8d8; }"
        "QPushButton:pressed { border-style: inset; }"
        // The keyboard's place must be plain to see: a dark edge all round.
        "QPushButton:focus { border: 2px solid #101010; }")
                            .arg(VbKleurCss(kleur)));
    knop->setFocusPolicy(Qt::StrongFocus);
    return knop;
}

void ZetAchtergrond(QWidget* scherm, quint32 kleur)
{
    QPalette p = scherm->palette();
    p.setColor(QPalette::Window, VbKleur(kleur));
    scherm->setPalette(p);
    scherm->setAutoFillBackground(true);
}

QGroupBox* MaakFrame(QWidget* ouder, const QString& naam, const QString& titel, const QFont& font,
                     quint32 titelkleur, quint32 keuzekleur, quint32 grondkleur)
{
    auto* frame = new QGroupBox(titel, ouder);
    frame->setObjectName(naam);
    frame->setFont(font);
    // The whole rectangle takes the back colour, the title's band above the
    // border too: frames stacked edge to edge then show no strip of what lies
    // behind them beside their titles. A frame without a title needs no band:
    // its border is its edge.
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: %1; background-clip: margin;"
                       " border: 1px solid #808080; margin-top: %4; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                       " color: %2; background-color: %1; }"
                       "QRadioButton, QCheckBox { color: %3; background-color: %1; }"
                       // A choice that cannot be made looks it, not only its box.
                       "QRadioButton:disabled, QCheckBox:disabled { color: #808080; }"
                       // The choice the keyboard is on lights up white, plain
                       // to see beside the style's thin focus line.
                       "QRadioButton:focus, QCheckBox:focus { background-color: #ffffff; }")
            .arg(VbKleurCss(grondkleur), VbKleurCss(titelkleur), VbKleurCss(keuzekleur),
                 titel.isEmpty() ? QStringLiteral("0px") : QStringLiteral("10px")));
    return frame;
}

OmbrekendeKnop::OmbrekendeKnop(const QString& tekst, QWidget* ouder)
    : QPushButton(tekst, ouder)
{
}

void OmbrekendeKnop::paintEvent(QPaintEvent*)
{
    QStylePainter schilder(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    const QString tekst = optie.text;
    // The bevel without its caption, then the caption wrapped inside it.
    optie.text.clear();
    schilder.drawControl(QStyle::CE_PushButton, optie);
    const QRect binnen = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
    const int vlaggen = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    schilder.drawItemText(binnen.adjusted(2, 0, -2, 0), vlaggen, palette(), isEnabled(), tekst,
                          QPalette::ButtonText);
}

KlikBeeld::KlikBeeld(QWidget* ouder)
    : QLabel(ouder)
{
}

namespace {

// What a screen reader sees of a picture that is a button: a button, named
// as its tooltip says, that it can press.
class KlikBeeldToegang : public QAccessibleWidget
{
public:
    explicit KlikBeeldToegang(KlikBeeld* beeld)
        : QAccessibleWidget(beeld, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text soort) const override
    {
        QString tekst = QAccessibleWidget::text(soort);
        // A link shows its address as its text: that is its name.
        if (tekst.isEmpty() && soort == QAccessible::Name)
            tekst = static_cast<const KlikBeeld*>(widget())->text();
        return tekst;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actie) override
    {
        if (actie == pressAction()) {
            if (widget()->isEnabled())
                emit static_cast<KlikBeeld*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(actie);
    }
};

QAccessibleInterface* KlikBeeldFabriek(const QString& klasse, QObject* object)
{
    auto* beeld = qobject_cast<KlikBeeld*>(object);
    if (klasse == QLatin1String("KlikBeeld") && beeld && beeld->IsKnop())
        return new KlikBeeldToegang(beeld);
    return nullptr;
}

} // namespace

void TekenFocus(QPainter& schilder, const QRect& plek)
{
    schilder.save();
    schilder.setBrush(Qt::NoBrush);
    QPen pen(QColor(0x10, 0x10, 0x10));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    schilder.setPen(pen);
    schilder.drawRect(QRectF(plek).adjusted(1, 1, -1, -1));
    schilder.restore();
}

void KlikBeeld::BedienMetToetsen()
{
    static const bool fabriek = (QAccessible::installFactory(&KlikBeeldFabriek), true);
    Q_UNUSED(fabriek);
    knop = true;
    setFocusPolicy(Qt::TabFocus);
    // A label's own face, made before it was a button (by a tooltip or a
    // name being set), gives way to the button's.
    if (QAccessibleInterface* oud = QAccessible::queryAccessibleInterface(this); oud && oud->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(oud));
}

void KlikBeeld::keyPressEvent(QKeyEvent* gebeurtenis)
{
    const int toets = gebeurtenis->key();
    if (knop && gebeurtenis->modifiers() == Qt::NoModifier && !gebeurtenis->isAutoRepeat()
        && (toets == Qt::Key_Space || toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
        gebeurtenis->accept();
        emit Click();
        return;
    }
    QLabel::keyPressEvent(gebeurtenis);
}

void KlikBeeld::focusInEvent(QFocusEvent* gebeurtenis)
{
    QLabel::focusInEvent(gebeurtenis);
    update();
}

void KlikBeeld::focusOutEvent(QFocusEvent* gebeurtenis)
{
    QLabel::focusOutEvent(gebeurtenis);
    update();
}

void KlikBeeld::paintEvent(QPaintEvent* gebeurtenis)
{
    if (knop && hasFocus()) {
        QLabel::paintEvent(gebeurtenis);
        QPainter schilder(this);
        TekenFocus(schilder, rect());
        return;
    }
    // The falling word has the skyline repaint a small piece of itself 25
    // times a second. The label would draw its one-pixel frame whole every
    // time, clipped to that piece, at more cost than the piece of picture:
    // a piece inside the frame gets the picture alone.
    const QRect binnen = contentsRect();
    const QPixmap plaatje = pixmap();
    if (frameWidth() > 0 && binnen.contains(gebeurtenis->rect()) && !plaatje.isNull() && text().isEmpty()
        && !hasScaledContents() && margin() == 0 && isEnabled()) {
        QPainter schilder(this);
        style()->drawItemPixmap(&schilder, binnen, QStyle::visualAlignment(layoutDirection(), alignment()),
                                plaatje);
        return;
    }
    QLabel::paintEvent(gebeurtenis);
}

void KlikBeeld::mousePressEvent(QMouseEvent* gebeurtenis)
{
    ingedrukt = gebeurtenis->button() == Qt::LeftButton;
    gebeurtenis->accept();
}

void KlikBeeld::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    const bool klik = ingedrukt && gebeurtenis->button() == Qt::LeftButton
                      && rect().contains(gebeurtenis->position().toPoint());
    ingedrukt = false;
    gebeurtenis->accept();
    if (klik)
        emit Click();
}

Lijn::Lijn(QWidget* ouder, int x1, int y1, int x2, int y2, int dikte, const QColor& kleur)
    : QWidget(ouder)
{
    const int links = Pixels(std::min(x1, x2));
    const int boven = Pixels(std::min(y1, y2));
    const int breedte = std::max(Pixels(std::abs(x2 - x1)), dikte);
    const int hoogte = std::max(Pixels(std::abs(y2 - y1)), dikte);
    setGeometry(links, boven, breedte, hoogte);
    QPalette p = palette();
    p.setColor(QPalette::Window, kleur);
    setPalette(p);
    setAutoFillBackground(true);
    // A line is drawn, not clicked: clicks on it belong to the screen below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
