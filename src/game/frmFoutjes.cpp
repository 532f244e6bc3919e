#include "frmFoutjes.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "common/Venstertoetsen.h"

#include <QHash>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

const QString Arial = QStringLiteral("Arial");

// The right spelling at the falling word's own size, so a child knows it at
// a glance; what the child typed smaller beside it, still easy to read.
QFont Woordfont() { return Lettertype(Arial, 21.75, true); }
QFont Getiktfont() { return Lettertype(Arial, 15.75); }
// The rules beside the words: small, as a hint beside the words themselves.
QFont Regelfont() { return Lettertype(Arial, 11.25); }

// The window as wide as the field on every screen the game scales for, the
// words' list on the left, the rules in the rest.
constexpr int VensterBreedte = 11850;
constexpr int LijstBreedte = 7200;

QString Stijl(const QFont& font, quint32 kleur, bool ruim)
{
    const QString ruimte = ruim ? QStringLiteral("letter-spacing:%1px;word-spacing:%2px;")
                                      .arg(LetterRuimtePixels(font.pixelSize()))
                                      .arg(WoordRuimtePixels(font.pixelSize()))
                                : QString();
    return QStringLiteral("font-size:%1px;%2%3color:%4")
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral("font-weight:bold;") : QString(), ruimte, VbKleurCss(kleur));
}

QFont Titelfont() { return Lettertype(Arial, 20.25, true); }

// A framed area that scrolls a list.
QScrollArea* MaakLijstvak(QWidget* ouder, const QString& naam, const QString& toegankelijk)
{
    auto* vak = new QScrollArea(ouder);
    vak->setObjectName(naam);
    vak->setAccessibleName(toegankelijk);
    vak->setWidgetResizable(true);
    // The keys scroll a list that has the focus; the darker frame shows which.
    vak->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid #808080; }"
                                      "QScrollArea:focus { border: 2px solid #101010; }"));
    vak->setAccessibleDescription(QStringLiteral("De pijltjes schuiven door de lijst."));
    return vak;
}

// The list inside it, on white. Only our own markup: every typed or listed
// character is escaped. A very long answer or rule wraps rather than
// pushing the list sideways.
QLabel* MaakLijst(QScrollArea* vak, const QString& naam, const QString& toegankelijk, const QFont& font)
{
    auto* lijst = new QLabel(vak);
    lijst->setObjectName(naam);
    lijst->setAccessibleName(toegankelijk);
    lijst->setTextFormat(Qt::RichText);
    lijst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lijst->setMargin(6);
    lijst->setWordWrap(true);
    lijst->setFont(font);
    ZetAchtergrond(lijst, Wit);
    vak->setWidget(lijst);
    return lijst;
}

} // namespace

frmFoutjes::frmFoutjes(QWidget* ouder)
    : QWidget(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmFoutjes"));
    setWindowTitle(QStringLiteral("Deze woorden waren lastig"));
    // The series waits for the child's choice: practise or close first.
    setWindowModality(Qt::ApplicationModal);
    ZetAchtergrond(this, Lichtgeel);
    // As large as the field allows with room for a title bar: a series of
    // ten at the words' size without scrolling, a word of twelve letters
    // beside what was typed, and the words' rules beside them.
    setFixedSize(Pixels(VensterBreedte), Pixels(8100));

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Deze woorden waren lastig"),
                         Titelfont(), Vraagkleur);
    ZetPlaats(lblTitel, 240, 90, VensterBreedte - 480, 540);

    scrLijst = MaakLijstvak(this, QStringLiteral("scrLijst"), QStringLiteral("lastige woorden"));
    ZetPlaats(scrLijst, 240, 690, VensterBreedte - 480, 6360);
    lblLijst = MaakLijst(scrLijst, QStringLiteral("lblLijst"), QStringLiteral("lastige woorden"), Getiktfont());
    // The rules wrap at the width they have, and never need scrolling
    // sideways.
    scrRegels = MaakLijstvak(this, QStringLiteral("scrRegels"), QStringLiteral("spellingregels"));
    scrRegels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZetPlaats(scrRegels, LijstBreedte + 480, 690, VensterBreedte - LijstBreedte - 720, 6360);
    lblRegels = MaakLijst(scrRegels, QStringLiteral("lblRegels"), QStringLiteral("spellingregels"), Regelfont());
    scrRegels->hide();

    const QFont knopFont = Lettertype(Arial, 15.75);
    cmdOefenen = MaakKnop(this, QStringLiteral("cmdOefenen"), QStringLiteral("Oefen deze woorden"),
                          knopFont, Geel);
    ZetPlaats(cmdOefenen, 240, 7290, 3600, 570);
    cmdVoortgang = MaakKnop(this, QStringLiteral("cmdVoortgang"), QStringLiteral("Mijn voortgang"),
                            knopFont, Groen);
    ZetPlaats(cmdVoortgang, 4080, 7290, 3240, 570);
    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), knopFont, Groen);
    ZetPlaats(cmdSluiten, VensterBreedte - 2040, 7290, 1800, 570);
    // Escape closes as "Sluiten" does; Enter practises, the window's reason
    // to be, unless another button has the focus.
    ZetVenstertoetsen(this, cmdSluiten, cmdOefenen);

    connect(cmdOefenen, &QPushButton::clicked, this, [this] {
        const QStringList woorden = oefenWoorden;
        close();
        emit Oefenen(woorden);
    });
    // The list stays open beside the progress, so the child can compare.
    connect(cmdVoortgang, &QPushButton::clicked, this, &frmFoutjes::ToonVoortgang);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    cmdOefenen->setAccessibleDescription(QStringLiteral("Een reeks van alleen deze woorden."));
    cmdVoortgang->setAccessibleDescription(QStringLiteral("Wat je goed had en welke woorden je nog oefent."));
    cmdSluiten->setAccessibleDescription(QStringLiteral("Sluit de lijst. Escape doet dat ook."));
    // The keys start at the choice the window is for.
    setTabOrder(cmdOefenen, cmdVoortgang);
    setTabOrder(cmdVoortgang, cmdSluiten);
    setTabOrder(cmdSluiten, scrLijst);
    setTabOrder(scrLijst, scrRegels);
}

void frmFoutjes::Toon(const Foutjeslijst& lijst, const Categoriezoeker& zoeker, bool ruim)
{
    oefenWoorden = lijst.Woorden();
    lblTitel->setFont(ruim ? MetRuimte(Titelfont()) : Titelfont());
    const QString woordStijl = Stijl(Woordfont(), Woordkleur, ruim);
    const QString getiktStijl = Stijl(Getiktfont(), Vraagkleur, ruim);
    // What a screen reader reads of the list: each word, and what was typed.
    QStringList gelezen;
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // Each category once, in the order its first word was missed, with the
    // missed words it holds.
    QList<Categorie> categorieen;
    QHash<Categorie, QStringList> woordenVan;
    for (const Foutje& foutje : lijst.foutjes) {
        // The letters the child left out or changed are marked in the word
        // too, but as letters to learn: the right spelling stays the right
        // one to look at.
        const QList<bool> gemist = foutje.teLaat ? QList<bool>() : OntbrekendeLetters(foutje.woord, foutje.getikt);
        // A gap after the word, so a long word never runs into what was typed.
        html += QStringLiteral("<tr><td valign='middle' style='padding-right:24px'><span style='")
                + woordStijl + QStringLiteral("'>") + GemarkeerdeHtml(foutje.woord, gemist, Markering::TeLeren)
                + QStringLiteral("</span></td><td valign='middle'><span style='") + getiktStijl
                + QStringLiteral("'>");
        if (foutje.teLaat)
            html += QStringLiteral("te laat");
        else if (foutje.getikt.isEmpty())
            html += QStringLiteral("je typte niets");
        else
            html += QStringLiteral("je typte: ")
                    + GemarkeerdeHtml(foutje.getikt, VerschillendeLetters(foutje.getikt, foutje.woord));
        gelezen << foutje.woord + QStringLiteral(": ")
                       + (foutje.teLaat              ? QStringLiteral("te laat.")
                          : foutje.getikt.isEmpty() ? QStringLiteral("je typte niets.")
                                                     : QStringLiteral("je typte ") + foutje.getikt + u'.');
        html += QStringLiteral("</span></td></tr>");
        if (!zoeker)
            continue;
        for (const Categorie categorie : zoeker(foutje.woord).Lijst()) {
            if (!categorieen.contains(categorie))
                categorieen.append(categorie);
            QStringList& woorden = woordenVan[categorie];
            if (!woorden.contains(foutje.woord))
                woorden.append(foutje.woord);
        }
    }
    html += QStringLiteral("</table>");
    lblLijst->setText(html);
    lblLijst->setAccessibleDescription(gelezen.join(QLatin1Char(' ')));

    const QString naamStijl = Stijl(Lettertype(Arial, 12, true), Vraagkleur, ruim);
    const QString woordenStijl = Stijl(Lettertype(Arial, 10.5), Grijs, ruim);
    lblRegels->setFont(ruim ? MetRuimte(Regelfont()) : Regelfont());
    QString regels;
    QStringList regelsGelezen;
    for (const Categorie categorie : std::as_const(categorieen)) {
        regelsGelezen << CategorieNaam(categorie) + QStringLiteral(": ") + CategorieRegel(categorie) + u' '
                             + woordenVan[categorie].join(QStringLiteral(", ")) + u'.';
        QStringList woorden;
        for (const QString& woord : std::as_const(woordenVan[categorie]))
            woorden.append(woord.toHtmlEscaped());
        regels += QStringLiteral("<p style='margin-top:0px;margin-bottom:10px'><span style='") + naamStijl
                  + QStringLiteral("'>") + CategorieNaam(categorie).toHtmlEscaped()
                  + QStringLiteral("</span><br>") + CategorieRegel(categorie).toHtmlEscaped()
                  + QStringLiteral("<br><span style='") + woordenStijl + QStringLiteral("'>")
                  + woorden.join(QStringLiteral(", ")) + QStringLiteral("</span></p>");
    }
    lblRegels->setText(regels);
    lblRegels->setAccessibleDescription(regelsGelezen.join(u' '));
    // Without a rule to show, the words take the whole width.
    const bool metRegels = !categorieen.isEmpty();
    scrRegels->setVisible(metRegels);
    ZetPlaats(scrLijst, 240, 690, metRegels ? LijstBreedte : VensterBreedte - 480, 6360);
    cmdOefenen->setFocus();
}
