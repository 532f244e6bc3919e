#include "Scherm.h"

#include <QGroupBox>
#include <QMouseEvent>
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
    return plaatje.scaled(beeld->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
        "QPushButton:focus { border-color: #606060; }")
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
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #808080;"
                       " margin-top: 10px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                       " color: %2; background-color: %1; }"
                       "QRadioButton, QCheckBox { color: %3; background-color: %1; }"
                       // A choice that cannot be made looks it, not only its box.
                       "QRadioButton:disabled, QCheckBox:disabled { color: #808080; }")
            .arg(VbKleurCss(grondkleur), VbKleurCss(titelkleur), VbKleurCss(keuzekleur)));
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
