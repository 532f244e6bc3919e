#include "Bladen.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// The sizes a part is tried at, the largest first; below the last, text
// would be too small for a child to read.
constexpr qreal Maten[] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7};
// The foot: a line of small grey text under the blocks.
constexpr qreal VoetMm = 8;
constexpr qreal VoetPunten = 8;
// No text is made smaller than this to fit a word in; no word of a list or
// a name a child may type comes near it.
constexpr qreal KleinstePunten = 5;

} // namespace

void RichtBladIn(QPagedPaintDevice& blad)
{
    blad.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(BladMargeMm, BladMargeMm, BladMargeMm, BladMargeMm),
                                   QPageLayout::Millimeter));
}

bool SchrijfPdf(const QString& pad, const QString& titel, const Tekenaar& teken, QString* reden)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        if (reden)
            *reden = bestand.errorString();
        return false;
    }
    {
        // The writer finishes the file as its painter ends, inside `teken`.
        QPdfWriter pdf(&bestand);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Valtekst"));
        RichtBladIn(pdf);
        teken(pdf);
    }
    if (bestand.size() == 0 || bestand.error() != QFileDevice::NoError) {
        if (reden)
            *reden = bestand.size() == 0 ? QStringLiteral("Er was niets om te schrijven.") : bestand.errorString();
        bestand.cancelWriting();
        return false;
    }
    if (!bestand.commit()) {
        if (reden)
            *reden = bestand.errorString();
        return false;
    }
    return true;
}

void DrukAf(QWidget* ouder, const QString& titel, const Tekenaar& teken)
{
    QPrinter printer(QPrinter::HighResolution);
    RichtBladIn(printer);
    printer.setDocName(titel);
    printer.setCreator(QStringLiteral("Valtekst"));
    QPrintPreviewDialog voorbeeld(&printer, ouder);
    voorbeeld.setObjectName(QStringLiteral("dlgAfdrukvoorbeeld"));
    voorbeeld.setWindowTitle(titel);
    voorbeeld.setAccessibleName(QStringLiteral("afdrukvoorbeeld"));
    QObject::connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, &voorbeeld,
                     [&teken](QPrinter* doel) { teken(*doel); });
    // A whole page in view, on a 1024 x 600 netbook too: the dialog's own
    // size is made for a larger screen.
    const QScreen* scherm = ouder ? ouder->screen() : QGuiApplication::primaryScreen();
    if (scherm) {
        const QRect ruimte = scherm->availableGeometry();
        voorbeeld.resize(std::min(ruimte.width() - 40, ruimte.height() * 5 / 4), ruimte.height() - 60);
        voorbeeld.move(ruimte.center() - voorbeeld.rect().center());
    }
    voorbeeld.exec();
}

QFont Drukletter(qreal punten, bool vet)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(punten);
    font.setBold(vet);
    // Unhinted, a text is as wide in the preview as on the printer, so it
    // breaks at the same words.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString Datumtekst(QDate dag)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(dag, QStringLiteral("d MMMM yyyy"));
}

Bladzetter::Bladzetter(QPagedPaintDevice& blad) : blad(blad) {}

qreal Bladzetter::Mm(qreal mm) const { return mm * blad.logicalDpiY() / 25.4; }

qreal Bladzetter::Breedte() const { return blad.width(); }

qreal Bladzetter::Hoogte() const { return blad.height() - Mm(VoetMm); }

QFontMetricsF Bladzetter::Maat(const QFont& font) const { return QFontMetricsF(font, &blad); }

QFont Bladzetter::PassendeLetter(const QFont& font, const QString& tekst, qreal breedte) const
{
    static const QRegularExpression wit(QStringLiteral("\\s+"));
    QFont passend = font;
    for (int poging = 0; poging < 8; ++poging) {
        const QFontMetricsF maat = Maat(passend);
        qreal breedste = 0;
        for (const QString& woord : tekst.split(wit, Qt::SkipEmptyParts))
            breedste = std::max(breedste, maat.horizontalAdvance(woord));
        if (breedste <= breedte || passend.pointSizeF() <= KleinstePunten)
            break;
        passend.setPointSizeF(std::max(KleinstePunten, passend.pointSizeF() * breedte / breedste * 0.98));
    }
    return passend;
}

qreal Bladzetter::Teksthoogte(const QFont& font, const QString& tekst, qreal breedte) const
{
    if (tekst.isEmpty())
        return Maat(font).height();
    return Maat(font)
        .boundingRect(QRectF(0, 0, breedte, 1e9), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, tekst)
        .height();
}

QList<Bladzetter::Plaatsing> Bladzetter::Verdeel(const Deel& deel) const
{
    QList<Plaatsing> bladen;
    Plaatsing huidig;
    qreal y = 0;
    // Only the repeated head stands on the page so far: a block that does
    // not fit goes here all the same, or no page would ever take it.
    bool inhoud = false;
    const auto plaats = [&](const Blok& blok) {
        huidig.append({&blok, y});
        y += blok.hoogte;
    };
    for (qsizetype i = 0; i < deel.blokken.size(); ++i) {
        // A heading needs room for itself and what it heads.
        qreal nodig = deel.blokken.at(i).hoogte;
        for (qsizetype j = i; j + 1 < deel.blokken.size() && deel.blokken.at(j).metVolgende; ++j)
            nodig += deel.blokken.at(j + 1).hoogte;
        if (inhoud && y + nodig > Hoogte()) {
            bladen.append(huidig);
            huidig.clear();
            y = 0;
            inhoud = false;
            for (const Blok& kop : deel.herhaal)
                plaats(kop);
        }
        plaats(deel.blokken.at(i));
        inhoud = true;
    }
    bladen.append(huidig);
    return bladen;
}

int Bladzetter::Bladen(const Deel& deel) const { return static_cast<int>(Verdeel(deel).size()); }

Deel Bladzetter::OpMaat(const std::function<Deel(qreal maat)>& bouw) const
{
    QList<std::pair<Deel, int>> pogingen;
    int minste = std::numeric_limits<int>::max();
    for (const qreal maat : Maten) {
        Deel deel = bouw(maat);
        const int bladen = Bladen(deel);
        minste = std::min(minste, bladen);
        pogingen.append({std::move(deel), bladen});
        if (bladen == 1)
            break;
    }
    for (auto& [deel, bladen] : pogingen) {
        if (bladen == minste)
            return std::move(deel);
    }
    return {};
}

int Bladzetter::Zet(const QList<Deel>& delen)
{
    QList<std::pair<const Deel*, Plaatsing>> bladen;
    for (const Deel& deel : delen)
        for (const Plaatsing& plaatsing : Verdeel(deel))
            bladen.append({&deel, plaatsing});
    QPainter p;
    if (bladen.isEmpty() || !p.begin(&blad))
        return 0;
    p.setRenderHint(QPainter::Antialiasing);
    const QFont voetletter = Drukletter(VoetPunten);
    const qreal voetBoven = Hoogte() + Mm(VoetMm) - Maat(voetletter).height();
    const QRectF voet(0, voetBoven, Breedte(), Maat(voetletter).height());
    const int aantal = static_cast<int>(bladen.size());
    for (int nummer = 0; nummer < aantal; ++nummer) {
        if (nummer > 0)
            blad.newPage();
        for (const auto& [blok, y] : bladen.at(nummer).second) {
            p.save();
            blok->teken(p, QRectF(0, y, Breedte(), blok->hoogte));
            p.restore();
        }
        const QString bladnummer = QStringLiteral("blad %1 van %2").arg(nummer + 1).arg(aantal);
        const qreal nummerBreedte = Maat(voetletter).horizontalAdvance(bladnummer) + Mm(1);
        TekenTekst(p, voet, voetletter, bladnummer, Grijsinkt, Qt::AlignRight | Qt::AlignBottom);
        const QRectF links = voet.adjusted(0, 0, -nummerBreedte - Mm(4), 0);
        TekenTekst(p, links, PassendeLetter(voetletter, bladen.at(nummer).first->voet, links.width()),
                   bladen.at(nummer).first->voet, Grijsinkt, Qt::AlignLeft | Qt::AlignBottom);
    }
    p.end();
    return aantal;
}

void TekenTekst(QPainter& p, const QRectF& vak, const QFont& font, const QString& tekst, const QColor& kleur,
                int uitlijning)
{
    p.setFont(font);
    p.setPen(kleur);
    // Never clipped: the preview draws with the screen's measures, a hair
    // wider than the printer's, and would cut off a word's first letter.
    p.drawText(vak, Qt::TextWordWrap | Qt::TextDontClip | uitlijning, tekst);
}

Blok Tekstblok(const Bladzetter& zetter, const QFont& font, const QString& tekst, const QColor& kleur,
               qreal ruimteNa, bool metVolgende)
{
    const QFont passend = zetter.PassendeLetter(font, tekst, zetter.Breedte());
    const qreal hoogte = zetter.Teksthoogte(passend, tekst, zetter.Breedte());
    return {hoogte + ruimteNa,
            [passend, tekst, kleur, hoogte](QPainter& p, const QRectF& vak) {
                TekenTekst(p, QRectF(vak.topLeft(), QSizeF(vak.width(), hoogte)), passend, tekst, kleur);
            },
            metVolgende};
}
