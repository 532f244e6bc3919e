#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QPrintPreviewDialog;

// A PDF the game wrote, read back with poppler's own tools (pdftotext,
// pdfinfo, pdffonts), as any reader of the file would see it.

// The text of pages `eerste` to `laatste` (all pages with 0), white space
// folded into single spaces, so a sentence broken over two lines reads as
// one.
QString PdfTekst(const QString& pad, int eerste = 0, int laatste = 0);

struct PdfInfo
{
    int bladen = 0;
    // pdfinfo's line for each page's size, "595.276 x 841.89 pts (A4)".
    QStringList maten;
};
PdfInfo LeesPdfInfo(const QString& pad);

// One word on a page, in points from the page's top left corner.
struct PdfWoord
{
    int blad = 0;
    QString tekst;
    QRectF vak;
};
struct PdfBlad
{
    QSizeF maat;
    QList<PdfWoord> woorden;
};
QList<PdfBlad> PdfWoorden(const QString& pad);

// The names of the fonts the file uses, as pdffonts lists them, without the
// subset's prefix ("LiberationSans-Bold").
QStringList PdfLettertypen(const QString& pad);

// Points to a millimetre.
inline constexpr double PuntenPerMm = 72.0 / 25.4;

// Checks the file has `bladen` pages, each A4, with no word within 10 mm of
// the paper's edge nor over another, in the game's two faces only.
void KijkBladenNa(const QString& pad, int bladen);

// What is wrong with the pages as a school's printer would print them: a
// page that is not A4, a word closer to the paper's edge than `margeMm`,
// two words over each other. Empty when nothing is.
QStringList Bladfouten(const QList<PdfBlad>& bladen, double margeMm);

// Runs `doe` on the print preview once it shows, from inside its own loop,
// then closes it; while `wacht` lives. It is looked for again a few times,
// so a preview that never comes fails the test's own checks.
void BijAfdrukvoorbeeld(QObject* wacht, const std::function<void(QPrintPreviewDialog&)>& doe, int poging = 0);
