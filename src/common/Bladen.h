#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <utility>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// Pages on paper: the worksheet of the week's words and the reports of a
// child's progress. Each is drawn by one function onto whatever pages it is
// handed (a printer, the print preview, a PDF file), so the preview shows
// exactly what prints and what a script writes.

// A school's printer cannot print the outer 4 or 5 mm of a sheet; the pages
// keep well clear of that.
inline constexpr qreal BladMargeMm = 12;

// Draws a document onto `blad`, page after page.
using Tekenaar = std::function<void(QPagedPaintDevice& blad)>;

// A4 upright, with the margins.
void RichtBladIn(QPagedPaintDevice& blad);

// Writes the document as a PDF file at `pad`: whole, or not at all (false,
// with the reason in `reden`), so a failure never leaves half a file nor
// spoils the one that was there.
bool SchrijfPdf(const QString& pad, const QString& titel, const Tekenaar& teken, QString* reden = nullptr);

// Shows the document in Qt's print preview; its print button opens the print
// dialog, which sends the pages to a printer or, as "print to file", into a
// PDF.
void DrukAf(QWidget* ouder, const QString& titel, const Tekenaar& teken);

// The pages' face: Liberation Sans, or DejaVu Sans where that is missing;
// the game's package brings both.
QFont Drukletter(qreal punten, bool vet = false);

// The colours of paper: black for what is read, grey for what helps.
inline const QColor Inkt(0, 0, 0);
inline const QColor Grijsinkt(0x55, 0x55, 0x55);
inline const QColor Lijninkt(0x99, 0x99, 0x99);

// A piece of a page that is never split over two: a heading, a row of a
// table, a chart.
struct Blok
{
    // In the device's pixels.
    qreal hoogte = 0;
    // Draws the block into `vak`: the page's width, the block's height.
    std::function<void(QPainter& p, const QRectF& vak)> teken;
    // A heading stays on the page of the block after it.
    bool metVolgende = false;
};

// A run of blocks that begins on a page of its own.
struct Deel
{
    QList<Blok> blokken;
    // Stands again at the top of every further page the part runs onto: the
    // head of a table.
    QList<Blok> herhaal;
    // The foot of its pages, on the left; the page's number is on the right.
    QString voet;
};

// Lays blocks out on the pages of one device, in its pixels: measures text
// as that device will draw it, and breaks pages between blocks only.
class Bladzetter
{
public:
    explicit Bladzetter(QPagedPaintDevice& blad);

    qreal Mm(qreal mm) const;
    // Inside the margins: the width, and the height left for blocks above
    // the foot.
    qreal Breedte() const;
    qreal Hoogte() const;
    QFontMetricsF Maat(const QFont& font) const;
    // `font`, smaller where the longest word of `tekst` is wider than
    // `breedte`: text breaks between words, never inside one.
    QFont PassendeLetter(const QFont& font, const QString& tekst, qreal breedte) const;
    // The height of `tekst` broken between words at `breedte`.
    qreal Teksthoogte(const QFont& font, const QString& tekst, qreal breedte) const;

    // The part `bouw` makes at the largest of a few sizes (1 is full size)
    // at which it takes the fewest pages: a list of 30 words shrinks a
    // little to stay on one page, a short one stays large.
    Deel OpMaat(const std::function<Deel(qreal maat)>& bouw) const;
    int Bladen(const Deel& deel) const;

    // Draws the parts, each from a page of its own, every page with its foot
    // and "blad 1 van 3". Returns the number of pages.
    int Zet(const QList<Deel>& delen);

private:
    using Plaatsing = QList<std::pair<const Blok*, qreal>>;
    QList<Plaatsing> Verdeel(const Deel& deel) const;

    QPagedPaintDevice& blad;
};

// Draws `tekst` into `vak`, broken between words.
void TekenTekst(QPainter& p, const QRectF& vak, const QFont& font, const QString& tekst, const QColor& kleur,
                int uitlijning = Qt::AlignLeft | Qt::AlignTop);

// A paragraph as wide as the page, with `ruimteNa` below it.
Blok Tekstblok(const Bladzetter& zetter, const QFont& font, const QString& tekst, const QColor& kleur,
               qreal ruimteNa, bool metVolgende = false);

// "2 juni 2025"
QString Datumtekst(QDate dag);
