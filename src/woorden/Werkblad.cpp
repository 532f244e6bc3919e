/*
 * Lays out a printed worksheet for the words of the week in two parts: a numbered list of each
 * word with its sentence, then a practice page where each sentence shows a fixed gap instead of
 * its word, next to a line to write on. Each part is a Deel of Blok entries. Each Blok has a
 * height worked out up front and a drawing lambda that the builders never call; zetter.Zet draws
 * them. The lambdas hold the Bladzetter by reference, so it must outlive Zet. Every size in a part
 * is scaled by the factor `maat` that OpMaat hands its builder. WerkbladOpdracht is the
 * command-line route from the saved list to a PDF.
 */
#include "woorden/Werkblad.h"

#include "common/Bladen.h"
#include "woorden/Weeklijst.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

const QString Titel = QStringLiteral("Woorden van de week");
// Where the word was, on the page to practise on: as long for every word,
// so the gap does not give a word's length away.
const QString Gat = QStringLiteral("________");

// A child's handwriting takes about this much of a line a letter; the line
// to write on is made for the longest word, within limits.
constexpr qreal HandletterMm = 3.5;
// The line's width is the longest word's letters times HandletterMm, clamped to these bounds: 10
// letters gives 35 mm, raised to 45; 20 gives 70; 30 gives 105, cut to 90.
constexpr qreal KortsteSchrijflijnMm = 45;
constexpr qreal LangsteSchrijflijnMm = 90;
// The height of a line to write on, at full size.
constexpr qreal SchrijfregelMm = 9;

// QDate::weekNumber is the ISO 8601 week, so a date in early January can fall in week 52 or 53.
QString Weektekst(const Werkblad& werkblad)
{
    return QStringLiteral("week %1 \u00B7 %2").arg(werkblad.datum.weekNumber()).arg(Datumtekst(werkblad.datum));
}

// Singular only for exactly one; zero and every other count take "woorden".
QString Aantal(qsizetype woorden)
{
    return woorden == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(woorden);
}

// The page's title on the left, and on the right a line for the child's
// name, as on every worksheet that is handed in.
Blok Kop(const Bladzetter& zetter, const QString& titel, qreal maat)
{
    const QFont naamletter = Drukletter(12 * maat);
    const QString naam = QStringLiteral("Naam:");
    // The name field's width is the label, a 2 mm gap and the 55 mm line; the title gets the rest
    // of the width, less a further 6 mm so the two never touch.
    const qreal naamBreedte = zetter.Maat(naamletter).horizontalAdvance(naam) + zetter.Mm(2) + zetter.Mm(55);
    const qreal titelBreedte = zetter.Breedte() - naamBreedte - zetter.Mm(6);
    const QFont titelletter = zetter.PassendeLetter(Drukletter(22 * maat, true), titel, titelBreedte);
    const qreal hoogte = zetter.Teksthoogte(titelletter, titel, titelBreedte);
    // The block's height follows the title alone; the name label is assumed to fit inside the
    // title's height.
    return {hoogte + zetter.Mm(1),
            [=, &zetter](QPainter& p, const QRectF& vak) {
                TekenTekst(p, QRectF(vak.left(), vak.top(), titelBreedte, hoogte), titelletter, titel, Inkt);
                // The name's line on the title's last baseline.
                const qreal basis = vak.top() + hoogte - zetter.Maat(titelletter).descent();
                const qreal links = vak.right() - naamBreedte;
                p.setFont(naamletter);
                p.setPen(Inkt);
                p.drawText(QPointF(links, basis), naam);
                p.setPen(QPen(Inkt, zetter.Mm(0.25)));
                // The line to write the name on starts 55 mm from the right edge, past the label,
                // and lies 0.5 mm below the shared baseline.
                p.drawLine(QPointF(vak.right() - zetter.Mm(55), basis + zetter.Mm(0.5)),
                           QPointF(vak.right(), basis + zetter.Mm(0.5)));
            }};
}

Blok Scheidslijn(const Bladzetter& zetter, qreal ruimte)
{
    // The rule runs through the middle of the block's height, so `ruimte` gives equal space above
    // and below it.
    return {ruimte, [&zetter](QPainter& p, const QRectF& vak) {
                p.setPen(QPen(Lijninkt, zetter.Mm(0.3)));
                p.drawLine(QPointF(vak.left(), vak.center().y()), QPointF(vak.right(), vak.center().y()));
            }};
}

// The number of a row, in its own narrow column.
void TekenNummer(QPainter& p, const Bladzetter& zetter, const QRectF& kolom, const QFont& letter, int nummer,
                 int uitlijning)
{
    // The number ends 2.5 mm short of its column's edge and gets a full stop, as in "3.".
    TekenTekst(p, kolom.adjusted(0, 0, -zetter.Mm(2.5), 0), letter, QStringLiteral("%1.").arg(nummer), Grijsinkt,
               Qt::AlignRight | uitlijning);
}

// Each word with its sentence, numbered, a thin line between the rows.
Deel Lijstdeel(const Bladzetter& zetter, const Werkblad& werkblad, qreal maat)
{
    Deel deel;
    // `voet` carries the title and week; `herhaal` holds a smaller "(vervolg)" heading, apart from
    // the full heading in `blokken`.
    deel.voet = Titel + QStringLiteral(" \u00B7 ") + Weektekst(werkblad);
    deel.blokken.append(Kop(zetter, Titel, maat));
    deel.blokken.append(Tekstblok(zetter, Drukletter(12 * maat), Weektekst(werkblad) + QStringLiteral(" \u00B7 ")
                                                                     + Aantal(werkblad.woorden.size()),
                                  Grijsinkt, zetter.Mm(2)));
    deel.blokken.append(Scheidslijn(zetter, zetter.Mm(3)));
    deel.herhaal.append(Tekstblok(zetter, Drukletter(10 * maat), Titel + QStringLiteral(" (vervolg)"), Grijsinkt,
                                  zetter.Mm(2)));

    const QFont nummerletter = Drukletter(11 * maat);
    const QFont woordletter = Drukletter(14 * maat, true);
    const QFont zinletter = Drukletter(12 * maat);
    const qreal nummerBreedte = zetter.Mm(11);
    qreal breedste = 0;
    for (const Weekwoord& woord : werkblad.woorden)
        breedste = std::max(breedste, zetter.Maat(woordletter).horizontalAdvance(woord.woord));
    // The word column fits the widest word plus 5 mm but never takes more than 45% of the width; a
    // word wider than that relies on PassendeLetter below.
    const qreal woordBreedte = std::min(breedste + zetter.Mm(5), zetter.Breedte() * 0.45);
    const qreal zinLinks = nummerBreedte + woordBreedte;
    const qreal zinBreedte = zetter.Breedte() - zinLinks;
    const qreal marge = zetter.Mm(1.6 * maat);

    int nummer = 0;
    for (const Weekwoord& woord : werkblad.woorden) {
        ++nummer;
        // The word is fitted to 3 mm less than its column, which keeps a gap before the sentence.
        const QFont eigenWoordletter = zetter.PassendeLetter(woordletter, woord.woord, woordBreedte - zetter.Mm(3));
        const QFont eigenZinletter = zetter.PassendeLetter(zinletter, woord.zin, zinBreedte);
        // A row is as tall as the taller of its word and sentence, plus `marge` above and below.
        const qreal hoogte = std::max(zetter.Teksthoogte(eigenWoordletter, woord.woord, woordBreedte),
                                      zetter.Teksthoogte(eigenZinletter, woord.zin, zinBreedte));
        // Each lambda copies the fonts, heights and number it needs, so a row still draws its own
        // values after the loop moves on.
        deel.blokken.append({hoogte + 2 * marge, [=, &zetter](QPainter& p, const QRectF& vak) {
                                 const qreal boven = vak.top() + marge;
                                 // Numbers, words and sentences share their first baseline.
                                 const qreal basis = boven + zetter.Maat(eigenWoordletter).ascent();
                                 TekenNummer(p, zetter,
                                             QRectF(vak.left(), basis - zetter.Maat(nummerletter).ascent(),
                                                    nummerBreedte, hoogte),
                                             nummerletter, nummer, Qt::AlignTop);
                                 TekenTekst(p, QRectF(vak.left() + nummerBreedte, boven, woordBreedte, hoogte),
                                            eigenWoordletter, woord.woord, Inkt);
                                 TekenTekst(p,
                                            QRectF(vak.left() + zinLinks, basis - zetter.Maat(eigenZinletter).ascent(),
                                                   zinBreedte, hoogte),
                                            eigenZinletter, woord.zin, Inkt);
                                 p.setPen(QPen(Lijninkt, zetter.Mm(0.15)));
                                 p.drawLine(QPointF(vak.left(), vak.bottom()), QPointF(vak.right(), vak.bottom()));
                             }});
    }
    return deel;
}

// Each sentence with its word left out and a line to write the word on.
Deel Oefendeel(const Bladzetter& zetter, const Werkblad& werkblad, qreal maat)
{
    Deel deel;
    deel.voet = Titel + QStringLiteral(" \u00B7 ") + Weektekst(werkblad) + QStringLiteral(" \u00B7 oefenen");
    deel.blokken.append(Kop(zetter, QStringLiteral("Oefenen: schrijf het woord"), maat));
    deel.blokken.append(Tekstblok(zetter, Drukletter(11 * maat),
                                  QStringLiteral("Iemand leest elke zin voor, met het woord erin. "
                                                 "Schrijf het woord op de lijn ernaast."),
                                  Grijsinkt, zetter.Mm(2)));
    deel.blokken.append(Scheidslijn(zetter, zetter.Mm(3)));
    deel.herhaal.append(Tekstblok(zetter, Drukletter(10 * maat), QStringLiteral("Oefenen (vervolg)"), Grijsinkt,
                                  zetter.Mm(2)));

    const QFont nummerletter = Drukletter(12 * maat);
    const QFont zinletter = Drukletter(12 * maat);
    // Letters skips spaces, hyphens and apostrophes, so the writing line follows only the letters
    // a child writes.
    int langste = 0;
    for (const Weekwoord& woord : werkblad.woorden)
        langste = std::max(langste, Letters(woord.woord));
    const qreal lijnBreedte =
        zetter.Mm(std::clamp(langste * HandletterMm, KortsteSchrijflijnMm, LangsteSchrijflijnMm));
    const qreal nummerBreedte = zetter.Mm(11);
    // The sentence takes what the number column, the writing line and a 6 mm gap leave over.
    const qreal zinBreedte = zetter.Breedte() - nummerBreedte - lijnBreedte - zetter.Mm(6);
    const qreal onder = zetter.Mm(1.5);

    int nummer = 0;
    for (const Weekwoord& woord : werkblad.woorden) {
        ++nummer;
        const QString zin = ZinZonderWoord(woord.zin, woord.woord, Gat);
        const QFont letter = zetter.PassendeLetter(zinletter, zin, zinBreedte);
        // An empty sentence takes no height, which leaves just the line to write on.
        const qreal tekst = zin.isEmpty() ? 0 : zetter.Teksthoogte(letter, zin, zinBreedte);
        // A row is never lower than one writing line (9 mm at full size), even when the sentence
        // is empty or short.
        const qreal hoogte = std::max(tekst + zetter.Mm(3 * maat) + onder, zetter.Mm(SchrijfregelMm * maat));
        deel.blokken.append({hoogte, [=, &zetter](QPainter& p, const QRectF& vak) {
                                 // The sentence's last line stands on the line to write on.
                                 const qreal lijn = vak.bottom() - onder;
                                 const qreal daal = zetter.Maat(letter).descent();
                                 // The text box's bottom is the line plus the font's descent, so
                                 // the sentence's last baseline sits exactly on the writing line.
                                 const QRectF tekstvak(vak.left() + nummerBreedte, lijn + daal - tekst, zinBreedte,
                                                       tekst);
                                 // The number on the sentence's first line, where reading starts.
                                 const qreal eersteBasis = zin.isEmpty()
                                                               ? lijn
                                                               : tekstvak.top() + zetter.Maat(letter).ascent();
                                 TekenNummer(p, zetter,
                                             QRectF(vak.left(), eersteBasis - zetter.Maat(nummerletter).ascent(),
                                                    nummerBreedte, zetter.Maat(nummerletter).height()),
                                             nummerletter, nummer, Qt::AlignTop);
                                 if (!zin.isEmpty())
                                     TekenTekst(p, tekstvak, letter, zin, Inkt);
                                 p.setPen(QPen(Inkt, zetter.Mm(0.25)));
                                 p.drawLine(QPointF(vak.right() - lijnBreedte, lijn), QPointF(vak.right(), lijn));
                             }});
    }
    return deel;
}

} // namespace

QDate WeeklijstDatum()
{
    const QFileInfo bestand(WeeklijstPad());
    // The date is that of the saved list's last change, so a worksheet printed later still names
    // the week the list was made; with no file it is today.
    return bestand.exists() ? bestand.lastModified().date() : QDate::currentDate();
}

Werkblad HuidigWerkblad()
{
    return {WeeklijstDatum(), LeesWeeklijst()};
}

QString ZinZonderWoord(const QString& zin, const QString& woord, const QString& gat)
{
    // An empty word would match at every position and put a gap between every character, so the
    // sentence is returned unchanged.
    if (woord.isEmpty())
        return zin;
    const QString gezocht = QRegularExpression::escape(woord);
    const auto opties = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    // Whole-word match first: the word may not have a letter or digit on either side, compared
    // without regard to case. For "De boom bij de boomhut" and "Boom" this gives "De ________ bij
    // de boomhut".
    const QRegularExpression los(QStringLiteral("(?<![\\p{L}\\p{N}])") + gezocht + QStringLiteral("(?![\\p{L}\\p{N}])"),
                                 opties);
    QString uit = zin;
    if (los.match(zin).hasMatch())
        return uit.replace(los, gat);
    // Only when the word never stands alone is it cut out of longer words too: "boom" in "Wij
    // zitten in de boomhut" gives "Wij zitten in de ________hut".
    return uit.replace(QRegularExpression(gezocht, opties), gat);
}

void TekenWerkblad(QPagedPaintDevice& blad, const Werkblad& werkblad)
{
    // `zetter` stays in scope until Zet returns, which the blocks' references to it need.
    Bladzetter zetter(blad);
    zetter.Zet({zetter.OpMaat([&](qreal maat) { return Lijstdeel(zetter, werkblad, maat); }),
                zetter.OpMaat([&](qreal maat) { return Oefendeel(zetter, werkblad, maat); })});
}

int WerkbladOpdracht(const QString& pad, QTextStream& uit, QTextStream& fout)
{
    const Werkblad werkblad = HuidigWerkblad();
    // An empty list produces no PDF and exits with 1, telling the parent where in the game to make
    // one.
    if (werkblad.woorden.isEmpty()) {
        fout << "Er is nog geen lijst met woorden van de week, dus er is geen werkblad gemaakt.\n"
                "Maak de lijst in het spel: bij de instellingen, met \"Lijst maken\".\n";
        return 1;
    }
    QString reden;
    // SchrijfPdf reports its failure through `reden`, which goes straight into the message.
    if (!SchrijfPdf(pad, Titel, [&](QPagedPaintDevice& blad) { TekenWerkblad(blad, werkblad); }, &reden)) {
        fout << "Het werkblad is niet geschreven naar " << pad << ": " << reden << '\n';
        return 1;
    }
    uit << "Het werkblad staat in " << pad << ".\n";
    // Exit status 0 means the PDF was written; 1 means no list or a failed write, each with its
    // message on `fout`.
    return 0;
}
