/*
 * Builds printed progress reports: one page for a child, or a class overview page followed by a
 * page per child. Each section function turns a Voortgang into a list of Blok entries, a height
 * plus a painting lambda, at the scale `maat`; Kinddeel runs all sections inside
 * Bladzetter::OpMaat, which supplies that scale, and Zet lays the resulting Deel list onto the
 * device. LeesKlasrapport reads the class overview and every child's progress from the Leerboek,
 * and RapportOpdracht checks the book and the name before writing one child's PDF. The painting
 * lambdas capture the Bladzetter by reference, so blocks must be drawn while the zetter that made
 * them still lives, as both drawing entry points do with one local zetter.
 */
#include "leren/Rapport.h"

#include "common/Bladen.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/frmKlas.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A green and a red that a grey printer still tells apart: the green dark
// and whole, the red light and hatched.
const QColor Goedinkt(0x2E, 0x7D, 0x32);
// Missed parts are filled with this light red and then hatched with Arceerinkt, so they stay
// distinct from the dark green even in grey.
const QColor Gemistinkt(0xF4, 0xA6, 0xA6);
const QColor Arceerinkt(0xB0, 0x30, 0x30);
const QColor Vlakinkt(0xF2, 0xF2, 0xF2);

// A date label every week, counted back from the last day, so the last bar
// always has one.
constexpr int DagenTussenLabels = 7;
// The most lines the chart's scale gets.
constexpr int MaxLijnen = 5;
// The trickiest words shown, in two columns.
constexpr int Kolommen = 2;

QString Woorden(int aantal)
{
    // Singular for exactly one, so the text reads "1 woord" but "0 woorden" and "5 woorden".
    return aantal == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(aantal);
}

QString KeerGemist(int keer)
{
    return QStringLiteral("%1 keer gemist").arg(keer);
}

QString KorteDag(QDate dag)
{
    // dag.month() runs from 1 to 12, so the index runs from 0 to 11; 3 May gives "3 mei".
    static const char* const maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                          "jul", "aug", "sep", "okt", "nov", "dec"};
    return QStringLiteral("%1 %2").arg(dag.day()).arg(QLatin1String(maanden[dag.month() - 1]));
}

// "3 mei t/m 1 juni 2025", with the first year only when it differs.
QString Periode(const Voortgang& voortgang)
{
    // With no days there is no period, and the footer built in Kinddeel then ends in its
    // separator.
    if (voortgang.dagen.isEmpty())
        return QString();
    const QDate van = voortgang.dagen.first().dag;
    const QDate tot = voortgang.dagen.last().dag;
    // The first date drops its year only when both dates share a year, so a span crossing New Year
    // shows both years.
    const QString begin = van.year() == tot.year()
                              ? QLocale(QLocale::Dutch, QLocale::Netherlands).toString(van, QStringLiteral("d MMMM"))
                              : Datumtekst(van);
    return begin + QStringLiteral(" t/m ") + Datumtekst(tot);
}

// A step of 1, 2 or 5 times a power of ten that climbs past `hoogste` in at
// most MaxLijnen steps: every line of the scale a whole number of words.
int RondeStap(int hoogste)
{
    // Worked through: hoogste 37 gives ruw 7.4 and macht 1; 1, 2 and 5 fall short, so the step is
    // 10 and the scale runs 0 to 40 in four steps. hoogste 120 gives ruw 24 and macht 10, so the
    // step is 50. Anything up to 5 gives ruw 1 and step 1.
    const double ruw = std::max(1.0, static_cast<double>(hoogste) / MaxLijnen);
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    for (const double keer : {1.0, 2.0, 5.0, 10.0}) {
        if (keer * macht >= ruw)
            return static_cast<int>(keer * macht);
    }
    // Reached only if floating rounding keeps 10 × macht just below ruw; it returns the largest
    // candidate.
    return static_cast<int>(10 * macht);
}

Blok Kopje(const Bladzetter& zetter, const QString& tekst, qreal maat)
{
    // A bold 14-point heading scaled by maat, with 1.5 mm of space scaled the same way.
    return Tekstblok(zetter, Drukletter(14 * maat, true), tekst, Inkt, zetter.Mm(1.5 * maat), true);
}

Blok Ruimte(qreal hoogte)
{
    // A block that paints nothing and only takes up vertical room.
    return {hoogte, [](QPainter&, const QRectF&) {}};
}

// A box a little darker than the paper, under a block of text.
void TekenVlak(QPainter& p, const Bladzetter& zetter, const QRectF& vak)
{
    p.setPen(QPen(Lijninkt, zetter.Mm(0.25)));
    p.setBrush(Vlakinkt);
    p.drawRoundedRect(vak, zetter.Mm(2), zetter.Mm(2));
    // The brush is cleared so that later outlines drawn with this painter are not filled grey.
    p.setBrush(Qt::NoBrush);
}

void Arceer(QPainter& p, const Bladzetter& zetter, const QRectF& vak)
{
    // Solid light red first, then the hatch lines over it.
    p.fillRect(vak, Gemistinkt);
    p.save();
    // The clip keeps the diagonals inside the box; save and restore undo both the clip and the pen
    // afterwards.
    p.setClipRect(vak);
    p.setPen(QPen(Arceerinkt, zetter.Mm(0.2)));
    const qreal stap = zetter.Mm(1.2);
    // Each line rises by the box height over the same width, so starting one height left of the
    // box means the first line already crosses the bottom-left corner and the box is hatched edge
    // to edge.
    for (qreal x = vak.left() - vak.height(); x < vak.right(); x += stap)
        p.drawLine(QPointF(x, vak.bottom()), QPointF(x + vak.height(), vak.top()));
    p.restore();
}

// The words of each day as stacked bars: right below, missed above.
void TekenGrafiek(QPainter& p, const Bladzetter& zetter, const QRectF& vak, const QList<Voortgang::Dag>& dagen,
                  qreal maat)
{
    const QFont asletter = Drukletter(9 * maat);
    const QFontMetricsF asmaat = zetter.Maat(asletter);
    const QFont legendeletter = Drukletter(10 * maat);
    const QFontMetricsF legendemaat = zetter.Maat(legendeletter);

    // The legend, top right.
    const qreal vakje = legendemaat.ascent() * 0.8;
    // The legend is laid out right to left: "gemist" goes at the right edge with its swatch before
    // it, then "goed" further left, so it reads "goed … gemist".
    qreal x = vak.right();
    for (const bool goed : {false, true}) {
        const QString tekst = goed ? QStringLiteral("goed") : QStringLiteral("gemist");
        x -= legendemaat.horizontalAdvance(tekst);
        TekenTekst(p, QRectF(x, vak.top(), legendemaat.horizontalAdvance(tekst) + 1, legendemaat.height()),
                   legendeletter, tekst, Inkt);
        x -= vakje + zetter.Mm(1.5);
        // The swatch's bottom sits on the text baseline, because its top is the ascent minus its
        // own size.
        const QRectF staal(x, vak.top() + legendemaat.ascent() - vakje, vakje, vakje);
        if (goed)
            p.fillRect(staal, Goedinkt);
        else
            Arceer(p, zetter, staal);
        x -= zetter.Mm(5);
    }

    // Starting at 1 keeps top at least 1, so the divisions by top below never divide by zero, even
    // when every day is empty.
    int hoogste = 1;
    for (const Voortgang::Dag& dag : dagen)
        hoogste = std::max(hoogste, dag.goed + dag.gemist);
    const int stap = RondeStap(hoogste);
    // Rounds up to a whole step: hoogste 37 with step 10 gives top 40.
    const int top = (hoogste + stap - 1) / stap * stap;
    // The top value is the widest scale label, so its width plus 2 mm sizes the label column.
    const qreal labelBreedte = asmaat.horizontalAdvance(QString::number(top)) + zetter.Mm(2);
    // Room on the right for the last day's label, centred under its bar.
    const QRectF veld(vak.left() + labelBreedte, vak.top() + legendemaat.height() + zetter.Mm(2),
                      vak.width() - labelBreedte - zetter.Mm(6),
                      vak.height() - legendemaat.height() - zetter.Mm(2) - asmaat.height() - zetter.Mm(1.5));

    for (int waarde = 0; waarde <= top; waarde += stap) {
        // Maps 0 to the bottom of the field and top to its top; 20 on a 0–40 scale sits halfway.
        const qreal y = veld.bottom() - veld.height() * waarde / top;
        // The zero line is darker and thicker than the other scale lines.
        p.setPen(QPen(waarde == 0 ? Grijsinkt : Lijninkt, zetter.Mm(waarde == 0 ? 0.3 : 0.15)));
        p.drawLine(QPointF(veld.left(), y), QPointF(veld.right(), y));
        TekenTekst(p, QRectF(vak.left(), y - asmaat.height() / 2, labelBreedte - zetter.Mm(1.5), asmaat.height()),
                   asletter, QString::number(waarde), Grijsinkt, Qt::AlignRight | Qt::AlignVCenter);
    }

    const int aantal = static_cast<int>(dagen.size());
    // Each day gets an equal slot; max(aantal, 1) keeps the width finite for an empty list.
    const qreal vak1 = veld.width() / std::max(aantal, 1);
    // The bar fills 70% of its slot and is centred, leaving 15% of the slot on either side.
    const qreal staaf = vak1 * 0.7;
    for (int i = 0; i < aantal; ++i) {
        const Voortgang::Dag& dag = dagen.at(i);
        const qreal links = veld.left() + vak1 * i + (vak1 - staaf) / 2;
        // Right answers stand on the baseline, and the missed part is stacked directly on top of
        // them.
        const qreal goed = veld.height() * dag.goed / top;
        const qreal gemist = veld.height() * dag.gemist / top;
        if (dag.goed > 0)
            p.fillRect(QRectF(links, veld.bottom() - goed, staaf, goed), Goedinkt);
        if (dag.gemist > 0)
            Arceer(p, zetter, QRectF(links, veld.bottom() - goed - gemist, staaf, gemist));
    }
    // Labels go back from the last day every seven days: with 30 days they fall on indexes 29, 22,
    // 15, 8 and 1.
    for (int i = aantal - 1; i >= 0; i -= DagenTussenLabels) {
        const QString label = KorteDag(dagen.at(i).dag);
        const qreal breedte = asmaat.horizontalAdvance(label) + zetter.Mm(1);
        const qreal midden = veld.left() + vak1 * (i + 0.5);
        // The label is centred under its bar but clamped inside the whole area; the 6 mm kept free
        // at the right of the field gives the last label room.
        const qreal links = std::clamp(midden - breedte / 2, vak.left(), vak.right() - breedte);
        TekenTekst(p, QRectF(links, veld.bottom() + zetter.Mm(1.5), breedte, asmaat.height()), asletter, label,
                   Grijsinkt, Qt::AlignHCenter | Qt::AlignTop);
    }
}

// The sections of a child's page, top to bottom.
using Rapportdeel = QList<Blok> (*)(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat);

bool HeeftGespeeld(const Voortgang& voortgang)
{
    // A child counts as having played if any day holds an answer, right or missed.
    return std::any_of(voortgang.dagen.cbegin(), voortgang.dagen.cend(),
                       [](const Voortgang::Dag& dag) { return dag.goed + dag.gemist > 0; });
}

QList<Blok> Kopdeel(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat)
{
    // A large bold title with the child's name, then the period in grey.
    QList<Blok> blokken{
        Tekstblok(zetter, Drukletter(22 * maat, true), RapportTitel(voortgang.naam), Inkt, zetter.Mm(1)),
        Tekstblok(zetter, Drukletter(12 * maat), Periode(voortgang), Grijsinkt, zetter.Mm(1.5))};
    // The summary line appears only when something was played, for example "Op 12 van de 30 dagen
    // gespeeld: 85 woorden, waarvan 70 goed en 15 gemist."
    if (HeeftGespeeld(voortgang)) {
        int goed = 0;
        int gemist = 0;
        for (const Voortgang::Dag& dag : voortgang.dagen) {
            goed += dag.goed;
            gemist += dag.gemist;
        }
        // Counts only the days with at least one answer, the same test HeeftGespeeld uses.
        const int dagen = static_cast<int>(std::count_if(voortgang.dagen.cbegin(), voortgang.dagen.cend(),
                                                         [](const Voortgang::Dag& dag) { return dag.goed + dag.gemist > 0; }));
        blokken.append(Tekstblok(zetter, Drukletter(12 * maat),
                                 QStringLiteral("Op %1 van de %2 dagen gespeeld: %3, waarvan %4 goed en %5 gemist.")
                                     .arg(dagen)
                                     .arg(voortgang.dagen.size())
                                     .arg(Woorden(goed + gemist))
                                     .arg(goed)
                                     .arg(gemist),
                                 Inkt, zetter.Mm(1)));
    }
    blokken.append(Ruimte(zetter.Mm(4 * maat)));
    return blokken;
}

QList<Blok> Dagendeel(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat)
{
    QList<Blok> blokken{Kopje(zetter, QStringLiteral("Woorden per dag"), maat)};
    if (HeeftGespeeld(voortgang)) {
        // The days are copied into the painter by value, so drawing does not depend on voortgang
        // outliving the block.
        const QList<Voortgang::Dag> dagen = voortgang.dagen;
        // The chart block is 68 mm tall at scale 1.
        blokken.append({zetter.Mm(68 * maat), [&zetter, dagen, maat](QPainter& p, const QRectF& vak) {
                            TekenGrafiek(p, zetter, vak, dagen, maat);
                        }});
    } else {
        // In place of an empty chart: what to do to fill it.
        const QString tekst =
            QStringLiteral("%1 heeft de laatste %2 dagen nog geen woorden gespeeld.\n"
                           "Speel een rondje! Dan staat hier de volgende keer voor elke dag hoeveel "
                           "woorden goed waren en hoeveel gemist.")
                .arg(voortgang.naam)
                .arg(voortgang.dagen.size());
        // Fitted to the page width less 12 mm, which leaves 6 mm of padding on each side for the
        // text inside the box.
        const QFont letter = zetter.PassendeLetter(Drukletter(13 * maat), tekst, zetter.Breedte() - zetter.Mm(12));
        const qreal hoogte = zetter.Teksthoogte(letter, tekst, zetter.Breedte() - zetter.Mm(12));
        blokken.append({hoogte + zetter.Mm(12), [&zetter, letter, tekst](QPainter& p, const QRectF& vak) {
                            TekenVlak(p, zetter, vak.adjusted(0, 0, 0, -zetter.Mm(2)));
                            TekenTekst(p, vak.adjusted(zetter.Mm(6), zetter.Mm(5), -zetter.Mm(6), -zetter.Mm(5)),
                                       letter, tekst, Inkt);
                        }});
    }
    blokken.append(Ruimte(zetter.Mm(4 * maat)));
    return blokken;
}

QList<Blok> Vakkendeel(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat)
{
    QStringList vakken;
    // One entry per box from 1 to HoogsteVak, read from perVak at 0 to 2, giving for example "vak
    // 1: 4 woorden · vak 2: 1 woord · vak 3: 0 woorden".
    for (int i = 0; i < Leitner::HoogsteVak; ++i)
        vakken.append(QStringLiteral("vak %1: %2").arg(i + 1).arg(Woorden(voortgang.perVak[i])));
    return {Kopje(zetter, QStringLiteral("Woorden die nog geoefend worden"), maat),
            Tekstblok(zetter, Drukletter(12 * maat), vakken.join(QStringLiteral("   \u00B7   ")), Inkt,
                      zetter.Mm(1)),
            Tekstblok(zetter, Drukletter(10 * maat),
                      QStringLiteral("Een gemist woord gaat naar vak 1. Goed op een latere dag, dan schuift het "
                                     "een vak verder; goed in vak 3, dan is het geleerd."),
                      Grijsinkt, zetter.Mm(5 * maat))};
}

QList<Blok> Lastigdeel(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat)
{
    QList<Blok> blokken{Kopje(zetter, QStringLiteral("Nog lastig"), maat)};
    const QList<Voortgang::MoeilijkWoord> woorden = voortgang.moeilijkst;
    if (woorden.isEmpty()) {
        blokken.append(Tekstblok(zetter, Drukletter(12 * maat), QStringLiteral("Geen lastige woorden!"), Inkt,
                                 zetter.Mm(5 * maat)));
        return blokken;
    }
    // Down the first column, then the second: the most missed first.
    const QFont woordletter = Drukletter(12 * maat, true);
    const QFont telletter = Drukletter(10 * maat);
    // Two equal columns with an 8 mm gutter between them.
    const qreal kolom = (zetter.Breedte() - zetter.Mm(8)) / Kolommen;
    // The row count is rounded up, so an odd count leaves the last row with one word.
    const int rijen = static_cast<int>((woorden.size() + Kolommen - 1) / Kolommen);
    const qreal marge = zetter.Mm(1.2 * maat);
    for (int rij = 0; rij < rijen; ++rij) {
        QList<Voortgang::MoeilijkWoord> opRij;
        // Filled column by column: with 5 words there are 3 rows, row 0 holds words 0 and 3, row 1
        // holds words 1 and 4, and row 2 holds only word 2.
        for (int k = 0; k < Kolommen && rij + k * rijen < woorden.size(); ++k)
            opRij.append(woorden.at(rij + k * rijen));
        qreal hoogte = 0;
        QList<std::pair<QFont, qreal>> maten;
        for (const Voortgang::MoeilijkWoord& woord : opRij) {
            // The miss count keeps its own width plus 3 mm, and the word's font is shrunk to fit
            // what remains of the column.
            const qreal telBreedte = zetter.Maat(telletter).horizontalAdvance(KeerGemist(woord.gemist)) + zetter.Mm(3);
            const QFont letter = zetter.PassendeLetter(woordletter, woord.woord, kolom - telBreedte);
            maten.append({letter, telBreedte});
            // The row is as tall as its tallest word cell.
            hoogte = std::max(hoogte, zetter.Teksthoogte(letter, woord.woord, kolom - telBreedte));
        }
        blokken.append({hoogte + 2 * marge, [&zetter, opRij, maten, kolom, marge, telletter](QPainter& p,
                                                                                             const QRectF& vak) {
                            for (int k = 0; k < opRij.size(); ++k) {
                                // The second column starts one column width plus the 8 mm gutter
                                // to the right.
                                const QRectF cel(vak.left() + k * (kolom + zetter.Mm(8)), vak.top() + marge, kolom,
                                                 vak.height() - 2 * marge);
                                const auto& [letter, telBreedte] = maten.at(k);
                                TekenTekst(p, cel.adjusted(0, 0, -telBreedte, 0), letter, opRij.at(k).woord, Inkt);
                                // The count is aligned on the word's first baseline, even though
                                // the two use different fonts.
                                const qreal basis = cel.top() + zetter.Maat(letter).ascent();
                                TekenTekst(p,
                                           QRectF(cel.right() - telBreedte, basis - zetter.Maat(telletter).ascent(),
                                                  telBreedte, zetter.Maat(telletter).height()),
                                           telletter, KeerGemist(opRij.at(k).gemist), Grijsinkt, Qt::AlignRight);
                                p.setPen(QPen(Lijninkt, zetter.Mm(0.15)));
                                // Each cell gets its own underline, so the rule breaks at the
                                // gutter.
                                p.drawLine(QPointF(cel.left(), vak.bottom()), QPointF(cel.right(), vak.bottom()));
                            }
                        }});
    }
    blokken.append(Ruimte(zetter.Mm(5 * maat)));
    return blokken;
}

// A table: a head row, then a row per category. Left out when the 30 days
// hold no answer of a known category.
QList<Blok> Categoriedeel(const Bladzetter& zetter, const Voortgang& voortgang, qreal maat)
{
    // With no category figures the whole section is left out, heading included.
    if (voortgang.perCategorie.isEmpty())
        return {};
    const QFont naamletter = Drukletter(11 * maat, true);
    const QFont getalletter = Drukletter(11 * maat);
    const QFont regelletter = Drukletter(9.5 * maat);
    const QFont kopletter = Drukletter(9 * maat, true);
    // The name column is at least as wide as its header and as the widest category name.
    qreal naamBreedte = zetter.Maat(kopletter).horizontalAdvance(QStringLiteral("Categorie"));
    for (const Categoriecijfer& cijfer : voortgang.perCategorie)
        naamBreedte = std::max(naamBreedte, zetter.Maat(naamletter).horizontalAdvance(CategorieNaam(cijfer.categorie)));
    naamBreedte = std::min(naamBreedte + zetter.Mm(4), zetter.Breedte() * 0.4);
    const qreal getal = zetter.Mm(17);
    // The rule column starts after the name column and two 17 mm number columns, plus 4 mm.
    const qreal regelLinks = naamBreedte + 2 * getal + zetter.Mm(4);
    const qreal regelBreedte = zetter.Breedte() - regelLinks;
    const qreal marge = zetter.Mm(1 * maat);

    // Columns: the name, right, missed (their numbers flush right) and the rule.
    const auto tekenRij = [&zetter, naamBreedte, getal, regelLinks, regelBreedte, marge](
                              QPainter& p, const QRectF& vak, const QStringList& cellen, const QList<QFont>& letters,
                              const QList<QColor>& kleuren) {
        const qreal boven = vak.top() + marge;
        // The name cell's font sets the baseline; opBasis moves each other cell up by its own
        // ascent, so all four cells share one baseline despite their different fonts.
        const qreal basis = boven + zetter.Maat(letters.at(0)).ascent();
        const auto opBasis = [&](int i) { return basis - zetter.Maat(letters.at(i)).ascent(); };
        TekenTekst(p, QRectF(vak.left(), boven, naamBreedte - zetter.Mm(2), vak.height()), letters.at(0),
                   cellen.at(0), kleuren.at(0));
        // Numbers are right-aligned within their column, 3 mm short of its edge.
        TekenTekst(p, QRectF(vak.left() + naamBreedte, opBasis(1), getal - zetter.Mm(3), vak.height()),
                   letters.at(1), cellen.at(1), kleuren.at(1), Qt::AlignRight | Qt::AlignTop);
        TekenTekst(p, QRectF(vak.left() + naamBreedte + getal, opBasis(2), getal - zetter.Mm(3), vak.height()),
                   letters.at(2), cellen.at(2), kleuren.at(2), Qt::AlignRight | Qt::AlignTop);
        TekenTekst(p, QRectF(vak.left() + regelLinks, opBasis(3), regelBreedte, vak.height()), letters.at(3),
                   cellen.at(3), kleuren.at(3));
        p.setPen(QPen(Lijninkt, zetter.Mm(0.15)));
        p.drawLine(QPointF(vak.left(), vak.bottom()), QPointF(vak.right(), vak.bottom()));
    };

    QList<Blok> blokken{Kopje(zetter, QStringLiteral("Per categorie"), maat)};
    const QStringList kop{QStringLiteral("Categorie"), QStringLiteral("Goed"), QStringLiteral("Gemist"),
                          QStringLiteral("Zo spel je het")};
    // The head row uses the same column layout as the data rows, in small bold grey.
    blokken.append({zetter.Maat(kopletter).height() + 2 * marge, [tekenRij, kop, kopletter](QPainter& p,
                                                                                              const QRectF& vak) {
                        tekenRij(p, vak, kop, {kopletter, kopletter, kopletter, kopletter},
                                 {Grijsinkt, Grijsinkt, Grijsinkt, Grijsinkt});
                    },
                    true});
    for (const Categoriecijfer& cijfer : voortgang.perCategorie) {
        const QStringList cellen{CategorieNaam(cijfer.categorie), QString::number(cijfer.goed),
                                 QString::number(cijfer.gemist), CategorieRegel(cijfer.categorie)};
        const QList<QFont> letters{zetter.PassendeLetter(naamletter, cellen.at(0), naamBreedte - zetter.Mm(2)),
                                   getalletter, getalletter,
                                   zetter.PassendeLetter(regelletter, cellen.at(3), regelBreedte)};
        // The row height comes from the name and the rule only, since a number always fits on one
        // line.
        const qreal hoogte = std::max(zetter.Teksthoogte(letters.at(0), cellen.at(0), naamBreedte - zetter.Mm(2)),
                                      zetter.Teksthoogte(letters.at(3), cellen.at(3), regelBreedte));
        // The missed count is drawn in the hatch red only when it is above zero.
        const QList<QColor> kleuren{Inkt, Goedinkt, cijfer.gemist > 0 ? Arceerinkt : Inkt, Grijsinkt};
        blokken.append({hoogte + 2 * marge, [tekenRij, cellen, letters, kleuren](QPainter& p, const QRectF& vak) {
                            tekenRij(p, vak, cellen, letters, kleuren);
                        }});
    }
    return blokken;
}

// A new section of the child's page is one more entry here.
const Rapportdeel RapportDelen[] = {Kopdeel, Dagendeel, Vakkendeel, Lastigdeel, Categoriedeel};

Deel Kinddeel(const Bladzetter& zetter, const Voortgang& voortgang, const QString& voetBegin)
{
    // The whole page is built at the scale OpMaat passes in.
    return zetter.OpMaat([&](qreal maat) {
        Deel deel;
        // Footer: the given prefix, the title and the period; in a class report the prefix is
        // "Klas … · ".
        deel.voet = voetBegin + RapportTitel(voortgang.naam) + QStringLiteral(" \u00B7 ") + Periode(voortgang);
        for (const Rapportdeel stuk : RapportDelen)
            deel.blokken.append(stuk(zetter, voortgang, maat));
        return deel;
    });
}

// The class's first page: a row per child with this week's figures.
Deel Klasdeel(const Bladzetter& zetter, const Klasrapport& rapport, qreal maat)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Thursday, which is 4, steps back 3 days
    // to the Monday.
    const QDate maandag = rapport.dag.addDays(1 - rapport.dag.dayOfWeek());
    Deel deel;
    deel.voet = QStringLiteral("Klasoverzicht %1 \u00B7 %2").arg(rapport.klas, Datumtekst(rapport.dag));
    deel.blokken.append(Tekstblok(zetter, Drukletter(22 * maat, true), QStringLiteral("Klasoverzicht"), Inkt,
                                  zetter.Mm(1)));
    deel.blokken.append(Tekstblok(zetter, Drukletter(13 * maat, true), QStringLiteral("Klas ") + rapport.klas, Inkt,
                                  zetter.Mm(1)));
    deel.blokken.append(Tekstblok(zetter, Drukletter(11 * maat),
                                  QStringLiteral("Week %1, vanaf maandag %2 \u00B7 %3 kinderen \u00B7 afgedrukt op %4. "
                                                 "Na deze bladzijde volgt een blad per kind.")
                                      .arg(maandag.weekNumber())
                                      .arg(Datumtekst(maandag))
                                      .arg(rapport.kinderen.size())
                                      .arg(Datumtekst(rapport.dag)),
                                  Grijsinkt, zetter.Mm(4 * maat)));

    // Shares of the width, left to right; the words may break over lines.
    const qreal delen[] = {0.17, 0.09, 0.07, 0.08, 0.16, 0.20, 0.23};
    const QStringList kop{QStringLiteral("Naam"),
                          QStringLiteral("Reeksen"),
                          QStringLiteral("Goed"),
                          QStringLiteral("Gemist"),
                          QStringLiteral("Laatst gespeeld"),
                          QStringLiteral("Gemist in categorie"),
                          QStringLiteral("Moeilijkste woorden")};
    // The column count follows the header list, which has seven entries to match the seven width
    // shares, and those shares add up to exactly 1.
    const int kolommen = static_cast<int>(kop.size());
    // The figures, flush right, keep some room from the text after them.
    const auto getal = [](int kolom) { return kolom >= 1 && kolom <= 3; };
    QList<qreal> breedtes;
    QList<qreal> ruimtes;
    for (int k = 0; k < kolommen; ++k) {
        breedtes.append(zetter.Breedte() * delen[k]);
        // Number columns keep 4 mm clear of the next column and the others keep 2 mm.
        ruimtes.append(breedtes.last() - zetter.Mm(getal(k) ? 4 : 2));
    }
    const qreal marge = zetter.Mm(1.2 * maat);
    const QFont kopletter = Drukletter(9 * maat, true);
    const QFont celletter = Drukletter(10 * maat);
    const QFont naamletter = Drukletter(10 * maat, true);

    // A row of cells, each in the font made to fit its column.
    const auto rij = [&](const QStringList& cellen, const QList<QFont>& basis, const QColor& kleur, bool gestreept) {
        QList<QFont> letters;
        qreal hoogte = 0;
        for (int k = 0; k < kolommen; ++k) {
            // Each cell gets the font fitted to its own column, and the row takes the height of
            // its tallest cell.
            letters.append(zetter.PassendeLetter(basis.at(k), cellen.at(k), ruimtes.at(k)));
            hoogte = std::max(hoogte, zetter.Teksthoogte(letters.at(k), cellen.at(k), ruimtes.at(k)));
        }
        // Widths, fonts and cells are captured by value, since these locals are gone by the time
        // the block is painted; only the zetter is captured by reference.
        return Blok{hoogte + 2 * marge, [&zetter, cellen, letters, kleur, gestreept, breedtes, ruimtes, marge, getal,
                                         kolommen](QPainter& p, const QRectF& vak) {
                        // Clear of the line above, which the row before drew.
                        if (gestreept)
                            p.fillRect(vak.adjusted(0, zetter.Mm(0.2), 0, 0), Vlakinkt);
                        qreal x = vak.left();
                        for (int k = 0; k < kolommen; ++k) {
                            TekenTekst(p, QRectF(x, vak.top() + marge, ruimtes.at(k), vak.height()), letters.at(k),
                                       cellen.at(k), kleur, (getal(k) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
                            x += breedtes.at(k);
                        }
                        p.setPen(QPen(Lijninkt, zetter.Mm(0.15)));
                        p.drawLine(QPointF(vak.left(), vak.bottom()), QPointF(vak.right(), vak.bottom()));
                    }};
    };
    // The header row is appended to the blocks and also to herhaal.
    const Blok koprij = rij(kop, QList<QFont>(kolommen, kopletter), Grijsinkt, false);
    deel.blokken.append(koprij);
    deel.herhaal.append(koprij);
    QList<QFont> rijletters(kolommen, celletter);
    // The name column alone is set in bold.
    rijletters[0] = naamletter;

    for (int i = 0; i < rapport.kinderen.size(); ++i) {
        const Kindoverzicht& kind = rapport.kinderen.at(i);
        QStringList categorieen;
        for (const Categorie categorie : kind.categorieenDezeWeek.Lijst())
            categorieen.append(CategorieNaam(categorie));
        QStringList moeilijk;
        // At most the first five words, each with its miss count, for example "huis (3), fiets
        // (2)".
        for (const Voortgang::MoeilijkWoord& woord : kind.moeilijkst.mid(0, 5))
            moeilijk.append(QStringLiteral("%1 (%2)").arg(woord.woord).arg(woord.gemist));
        const QStringList cellen{kind.naam,
                                 QString::number(kind.reeksenDezeWeek),
                                 QString::number(kind.goedDezeWeek),
                                 QString::number(kind.gemistDezeWeek),
                                 frmKlas::LaatstGespeeldTekst(kind.laatstGespeeld),
                                 categorieen.join(QStringLiteral(", ")),
                                 moeilijk.join(QStringLiteral(", "))};
        // Every second row, the odd indexes, gets a grey band.
        deel.blokken.append(rij(cellen, rijletters, Inkt, i % 2 == 1));
    }
    return deel;
}

} // namespace

QString RapportTitel(const QString& naam) { return QStringLiteral("Voortgang van ") + naam; }

void TekenRapport(QPagedPaintDevice& blad, const Voortgang& voortgang)
{
    Bladzetter zetter(blad);
    // A single child's report is one part whose footer has no prefix.
    zetter.Zet({Kinddeel(zetter, voortgang, QString())});
}

std::optional<Klasrapport> LeesKlasrapport(Leerboek& boek, const QString& klas, QDate vandaag,
                                           const Categoriezoeker& zoeker)
{
    // If the class overview cannot be read, there is no report at all.
    std::optional<QList<Kindoverzicht>> kinderen = boek.LeesKlasoverzicht(vandaag);
    if (!kinderen)
        return std::nullopt;
    QCollator klaslijst(QLocale(QLocale::Dutch, QLocale::Netherlands));
    klaslijst.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode sorts "Kind 2" before "Kind 10"; case is ignored. The stable sort keeps
    // children with equal names in the order they were read.
    klaslijst.setNumericMode(true);
    std::stable_sort(kinderen->begin(), kinderen->end(), [&](const Kindoverzicht& a, const Kindoverzicht& b) {
        return klaslijst.compare(a.naam, b.naam) < 0;
    });
    // Progress is appended in the same sorted order, so voortgang at index i belongs to kinderen
    // at index i.
    Klasrapport rapport{klas, vandaag, *kinderen, {}};
    for (Kindoverzicht& kind : rapport.kinderen) {
        kind.categorieenDezeWeek = CategorieenVan(kind.woordenGemistDezeWeek, zoeker);
        std::optional<Voortgang> voortgang = boek.LeesVoortgang(kind.naam, vandaag);
        // Failing to read any one child fails the whole class report.
        if (!voortgang)
            return std::nullopt;
        // The category figures are counted here from the per-word figures with the caller's
        // zoeker.
        voortgang->perCategorie = TelPerCategorie(voortgang->perWoord, zoeker);
        rapport.voortgang.append(*voortgang);
    }
    return rapport;
}

void TekenKlasrapport(QPagedPaintDevice& blad, const Klasrapport& rapport)
{
    Bladzetter zetter(blad);
    // The overview page comes first, then one page per child, each child's footer prefixed with
    // the class.
    QList<Deel> delen{zetter.OpMaat([&](qreal maat) { return Klasdeel(zetter, rapport, maat); })};
    const QString voet = QStringLiteral("Klas %1 \u00B7 ").arg(rapport.klas);
    for (const Voortgang& voortgang : rapport.voortgang)
        delen.append(Kinddeel(zetter, voortgang, voet));
    zetter.Zet(delen);
}

int RapportOpdracht(const QString& naam, const QString& pad, QTextStream& uit, QTextStream& fout)
{
    // Every failure below writes a message to fout and returns 1; only success writes to uit and
    // returns 0.
    const QString boekpad = Leerrecord::BoekPad();
    // Never a new record for a question: the file is there, or nobody played.
    if (!QFileInfo::exists(boekpad)) {
        fout << "Op deze computer is nog niet gespeeld, dus er is geen blad gemaakt.\n";
        return 1;
    }
    Leerboek boek(boekpad, QStringLiteral("rapport"));
    if (boek.Open() != Boektoestand::Goed) {
        fout << "Het leerboek " << boekpad << " kan niet worden gelezen, dus er is geen blad gemaakt.\n"
             << boek.Foutmelding().trimmed() << '\n';
        return 1;
    }
    const QStringList namen = boek.Namen();
    const bool bekend = std::any_of(namen.cbegin(), namen.cend(), [&](const QString& bekendeNaam) {
        // Names are compared through Leerboek::Sleutel, so two names with the same key count as
        // the same child.
        return Leerboek::Sleutel(bekendeNaam) == Leerboek::Sleutel(naam);
    });
    if (!bekend) {
        fout << "Valtekst kent op deze computer geen kind dat " << naam.trimmed()
             << " heet, dus er is geen blad gemaakt.\n";
        // Lists the known names so that a mistyped name can be corrected.
        if (!namen.isEmpty())
            fout << "Wel bekend: " << namen.join(QStringLiteral(", ")) << ".\n";
        return 1;
    }
    // The report covers the days up to today's date.
    std::optional<Voortgang> voortgang = boek.LeesVoortgang(naam, QDate::currentDate());
    if (!voortgang) {
        fout << "Het leerboek " << boekpad << " kan niet worden gelezen, dus er is geen blad gemaakt.\n"
             << boek.Foutmelding().trimmed() << '\n';
        return 1;
    }
    // Uses the standard category zoeker, because no caller supplies one here.
    voortgang->perCategorie = TelPerCategorie(voortgang->perWoord, StandaardCategoriezoeker());
    QString reden;
    // SchrijfPdf reports through `reden` why writing failed, and that reason is passed on to fout.
    if (!SchrijfPdf(pad, RapportTitel(voortgang->naam),
                    [&](QPagedPaintDevice& blad) { TekenRapport(blad, *voortgang); }, &reden)) {
        fout << "Het blad is niet geschreven naar " << pad << ": " << reden << '\n';
        return 1;
    }
    uit << "Het blad van " << voortgang->naam << " staat in " << pad << ".\n";
    return 0;
}
