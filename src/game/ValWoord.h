#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// The falling word. To the rest of the game it is a label like any other: a
// name, a place, a size, a text, shown or hidden. But it moves 25 or 50 times
// a second, and a label that moves has the toolkit work out afresh what every
// control of the screen must repaint, and wake the program a second time to
// paint it. So the word leaves the screen's own bookkeeping, repaints at once
// just the strip it left and the place it entered, and copies a picture of its
// text drawn once, by the label's own painting, whenever its look changed
// (text, font, colour, size, the screen's scale, or the dots of a dictation).
class ValWoord : public QLabel
{
    Q_OBJECT
public:
    explicit ValWoord(QWidget* ouder = nullptr);

    // How often the text was drawn into the picture; the fall itself must
    // not add to it.
    int Tekeningen() const { return tekeningen; }
    // How many of its steps went straight into the window (see HerschilderNu).
    int RechtstreekseStappen() const { return rechtstreeks; }

    // In a dictation the word falls as one dot per letter, so the child knows
    // its length but spells it from hearing it; its text stays the word, for
    // judging and for the messages that show it.
    void ZetMasker(bool aan);
    bool Gemaskerd() const { return masker; }
    // What the child sees fall.
    QString Getoond() const;
    QSize sizeHint() const override;

signals:
    // A click on the dots of a dictation word.
    void Geklikt();

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void moveEvent(QMoveEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    struct Uiterlijk
    {
        QString tekst;
        QFont font;
        QColor kleur;
        QSize maat;
        qreal schaal = 0;
        bool ingeschakeld = true;
        Qt::Alignment uitlijning;
        bool masker = false;

        bool operator==(const Uiterlijk&) const = default;
    };

    Uiterlijk HuidigUiterlijk() const;
    // Draws the dots as the label draws its text.
    void TekenStippen(QPainter& schilder) const;
    // Repaints `plek` (in the screen's coordinates) now, with whatever lies
    // beneath and above it.
    void HerschilderNu(const QRect& plek);
    // The still picture beneath all of `plek` (the skyline), when nothing
    // else of the window lies there and it can be drawn as it stands.
    const QLabel* AchtergrondOnder(const QRect& plek) const;
    // Paints `plek` straight into the window's backing store, the piece of
    // `achtergrond` and the word over it, and hands it to the display.
    bool TekenRechtstreeks(const QRect& plek, const QLabel& achtergrond);

    QPixmap beeld;
    Uiterlijk getekend;
    bool eigenTekening = false;
    int tekeningen = 0;
    int rechtstreeks = 0;
    bool masker = false;
    bool ingedrukt = false;
};
