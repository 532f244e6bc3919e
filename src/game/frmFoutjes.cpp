#include "frmFoutjes.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

const QString Arial = QStringLiteral("Arial");

// The right spelling at the falling word's own size, so a child knows it at
// a glance; what the child typed smaller beside it, still easy to read.
QFont Woordfont() { return Lettertype(Arial, 21.75, true); }
QFont Getiktfont() { return Lettertype(Arial, 15.75); }
// The rule under a word: small, as a hint beside the word itself.
QFont Regelfont() { return Lettertype(Arial, 11.25); }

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
    // ten at the words' size without scrolling, and a word of twelve letters
    // beside what was typed.
    setFixedSize(Pixels(9600), Pixels(7650));

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Deze woorden waren lastig"),
                         Titelfont(), Vraagkleur);
    ZetPlaats(lblTitel, 240, 90, 9120, 540);

    scrLijst = new QScrollArea(this);
    scrLijst->setObjectName(QStringLiteral("scrLijst"));
    scrLijst->setWidgetResizable(true);
    scrLijst->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid #808080; }"
                                           "QScrollArea:focus { border: 2px solid #101010; }"));
    scrLijst->setAccessibleName(QStringLiteral("lastige woorden"));
    scrLijst->setAccessibleDescription(QStringLiteral("De pijltjes schuiven door de lijst."));
    ZetPlaats(scrLijst, 240, 690, 9120, 6030);
    lblLijst = new QLabel(scrLijst);
    lblLijst->setObjectName(QStringLiteral("lblLijst"));
    lblLijst->setAccessibleName(QStringLiteral("lastige woorden"));
    // Only our own markup: every typed or listed character is escaped.
    lblLijst->setTextFormat(Qt::RichText);
    lblLijst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLijst->setMargin(6);
    // A category's rule is a sentence: it wraps at the window's width.
    lblLijst->setWordWrap(true);
    lblLijst->setFont(Getiktfont());
    ZetAchtergrond(lblLijst, Wit);
    scrLijst->setWidget(lblLijst);

    const QFont knopFont = Lettertype(Arial, 15.75);
    cmdOefenen = MaakKnop(this, QStringLiteral("cmdOefenen"), QStringLiteral("Oefen deze woorden"),
                          knopFont, Geel);
    ZetPlaats(cmdOefenen, 240, 6840, 3600, 570);
    cmdVoortgang = MaakKnop(this, QStringLiteral("cmdVoortgang"), QStringLiteral("Mijn voortgang"),
                            knopFont, Groen);
    ZetPlaats(cmdVoortgang, 4080, 6840, 3240, 570);
    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), knopFont, Groen);
    ZetPlaats(cmdSluiten, 7560, 6840, 1800, 570);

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
    SluitMetEscape(this, [this] { close(); });
    // The keys start at the choice the window is for.
    setTabOrder(cmdOefenen, cmdVoortgang);
    setTabOrder(cmdVoortgang, cmdSluiten);
    setTabOrder(cmdSluiten, scrLijst);
}

void frmFoutjes::Toon(const Foutjeslijst& lijst, const Categoriezoeker& zoeker, bool ruim)
{
    oefenWoorden = lijst.Woorden();
    lblTitel->setFont(ruim ? MetRuimte(Titelfont()) : Titelfont());
    const QString woordStijl = Stijl(Woordfont(), Woordkleur, ruim);
    const QString getiktStijl = Stijl(Getiktfont(), Vraagkleur, ruim);
    const QString regelStijl = Stijl(Regelfont(), Woordkleur, ruim);
    // What a screen reader reads of the list: each word, and what was typed.
    QStringList gelezen;
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    for (const Foutje& foutje : lijst.foutjes) {
        // The letters the child left out or changed stand out in the word too.
        const QList<bool> gemist = foutje.teLaat ? QList<bool>() : OntbrekendeLetters(foutje.woord, foutje.getikt);
        // A gap after the word, so a long word never runs into what was typed.
        html += QStringLiteral("<tr><td valign='middle' style='padding-right:24px'><span style='")
                + woordStijl + QStringLiteral("'>") + GemarkeerdeHtml(foutje.woord, gemist)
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
        const CategorieSet categorieen = zoeker ? zoeker(foutje.woord) : CategorieSet();
        for (const Categorie categorie : categorieen.Lijst())
            html += QStringLiteral("<tr><td colspan='2' style='padding-left:18px;") + regelStijl
                    + QStringLiteral("'><b>") + CategorieNaam(categorie).toHtmlEscaped()
                    + QStringLiteral("</b>: ") + CategorieRegel(categorie).toHtmlEscaped()
                    + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    lblLijst->setText(html);
    lblLijst->setAccessibleDescription(gelezen.join(QLatin1Char(' ')));
    cmdOefenen->setFocus();
}
