#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;

// Screens are laid out in twips, as they were designed: 1440 to the inch and
// 15 to a screen pixel. Every position goes through these helpers so the code
// can show the design's own numbers.
constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    // Rounded to the nearest pixel, halves away from zero, for negative
    // positions (a word above the screen) as for positive ones.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int Twips(int pixels) { return pixels * TwipsPerPixel; }

void ZetPlaats(QWidget* w, int left, int top, int breedte, int hoogte);
void ZetLeft(QWidget* w, int left);
void ZetTop(QWidget* w, int top);
int Left(const QWidget* w);
int Top(const QWidget* w);
int Breedte(const QWidget* w);
int Hoogte(const QWidget* w);

// Colours as written in the screen definitions: &H00BBGGRR&, blue in the high byte.
constexpr QRgb VbKleurRgb(quint32 bbggrr)
{
    return qRgb(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}
QColor VbKleur(quint32 bbggrr);
// The colour as a style sheet value, #RRGGBB.
QString VbKleurCss(quint32 bbggrr);

// A font given in points for a 96-dpi screen, as the design gives it, sized in
// pixels so the layout in twips holds whatever dpi the desktop reports.
QFont Lettertype(const QString& naam, double punten, bool vet = false);

class QGroupBox;

// A label in the screens' style: transparent, its text in `kleur`
// (&H00BBGGRR&) and always plain, named so tests and screen readers find it.
QLabel* MaakLabel(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font,
                  quint32 kleur);
// The same style for a label of a kind of its own.
void RichtLabelIn(QLabel* label, const QString& naam, const QString& tekst, const QFont& font,
                  quint32 kleur);

// A push button drawn in its back colour `kleur` (&H00BBGGRR&), with a raised
// edge that sinks while it is pressed.
QPushButton* MaakKnop(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font,
                      quint32 kleur);

// Fills a window with its design's back colour.
void ZetAchtergrond(QWidget* scherm, quint32 kleur);

// A frame with a caption on its edge, in the screen's colours: the caption in
// `titelkleur`, the option buttons and check boxes inside in `keuzekleur`,
// all on `grondkleur` (colours as &H00BBGGRR&).
QGroupBox* MaakFrame(QWidget* ouder, const QString& naam, const QString& titel, const QFont& font,
                     quint32 titelkleur, quint32 keuzekleur, quint32 grondkleur);

// A picture stretched once to fill the inside of `beeld`'s frame, with as
// many device pixels as the screen shows there, so it is never stretched a
// second time at paint. Stretching at load rather than at every paint keeps
// one copy of a large picture in memory instead of three.
QPixmap Uitgerekt(const QPixmap& plaatje, const QLabel* beeld);
// The picture file at `pad` (its double-size twin where the screen has use
// for it, see LaadPlaatje), stretched the same way; null when it is missing.
QPixmap LaadUitgerekt(const QString& pad, const QLabel* beeld);

// Pictures stay sharp on a screen the game is scaled up for (Qt's scale
// factor) by holding more device pixels than layout pixels: a device pixel
// ratio. Their size in the layout stays what it is at ratio 1.

// The device pixels to a layout pixel on the game's screens: 1 at design
// size, 2 where Qt's scale factor doubles everything.
qreal Beeldverhouding();

// An empty picture of `maat` layout pixels holding `verhouding` times the
// device pixels each way, with that ratio: a painter draws on it in layout
// pixels, as it would at ratio 1.
QImage LeegPlaatje(QSize maat, QImage::Format formaat, qreal verhouding = Beeldverhouding());

// The twin of a picture file drawn at `keer` times its pixels each way:
// "Beeld/skyline1.jpg" and 4 give "Beeld/skyline1@4x.jpg", in the same folder.
QString VeelvoudPad(const QString& pad, int keer);
// The double-size twin: "Beeld/skyline1@2x.jpg".
QString DubbelPad(const QString& pad);

// The picture at `pad` for a screen of device pixel ratio `verhouding`.
// Above 2 its quadruple twin (@4x), with device pixel ratio 4; above 1, or
// when that is missing, its double-size twin, with device pixel ratio 2;
// each only when it holds exactly that many times the pixels each way and
// decodes whole. Otherwise, and whenever the twins are missing or broken,
// the file itself. Null when that is missing too.
QPixmap LaadPlaatje(const QString& pad, qreal verhouding);

// A picture control that reports a click, as the icons and the skyline do.
// A click is a press and a release of the left button on the same control.
class KlikBeeld : public QLabel
{
    Q_OBJECT
public:
    explicit KlikBeeld(QWidget* ouder = nullptr);

    // Makes the picture a button for the keyboard and for a screen reader:
    // Tab reaches it, a dark frame shows that it has the focus, Space or
    // Enter clicks it, and assistive technology sees a button it can press.
    // A mouse click never takes the focus, so a child who clicks an icon
    // types on in the answer box as before.
    void BedienMetToetsen();
    bool IsKnop() const { return knop; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void focusInEvent(QFocusEvent* gebeurtenis) override;
    void focusOutEvent(QFocusEvent* gebeurtenis) override;

private:
    bool ingedrukt = false;
    bool knop = false;
};

// The frame that shows which control has the keyboard's focus, drawn inside
// `plek`: dark and two pixels wide, so it stands out on any of the game's
// colours.
void TekenFocus(QPainter& schilder, const QRect& plek);

// A push button whose caption breaks onto more lines when it is wider than
// the button, as the screens were designed with; its text and access key
// stay those of the caption as written.
class OmbrekendeKnop : public QPushButton
{
    Q_OBJECT
public:
    OmbrekendeKnop(const QString& tekst, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
};

// A straight line, drawn as a filled strip of its width.
class Lijn : public QWidget
{
    Q_OBJECT
public:
    // From (x1, y1) to (x2, y2) in twips; the line must be horizontal or vertical.
    Lijn(QWidget* ouder, int x1, int y1, int x2, int y2, int dikte, const QColor& kleur);
};
