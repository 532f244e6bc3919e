/*
 * The child's spelling map window. The constructor lays out a grid of tiles, one per category,
 * placed by the category's number, with an explanation label under them. Toon stores the child's
 * map and the categories practised now, works out each category's stand for the given day into
 * standen (read back by StandVan), and rewrites every tile's text, style and accessible name.
 * KiesTegel runs on a tile click and at the end of Toon, and fills the explanation from the stored
 * map. StandTekst and StandKleur turn a stand into the tile's word and colour.
 */
#include "frmSpellingkaart.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString Arial = QStringLiteral("Arial");

// Light enough for dark letters on each, and apart in lightness as well as
// hue, for eyes that mix up red and green.
constexpr quint32 NietGezienKleur = 0x00E4E4E4;
constexpr quint32 OefenenKleur = 0x0080D8FF;
constexpr quint32 BeheerstKleur = 0x0098E0A0;

// Tiles per row: category number 5 lands in row 5 / 4 = 1, column 5 % 4 = 1.
constexpr int Kolommen = 4;

// A category's name on as many lines as the tile's width asks: a name like
// "woorden met een voorvoegsel" is longer than a tile is wide.
QString Gebroken(const QString& naam, const QFontMetrics& maat, int breedte)
{
    QStringList regels;
    QString regel;
    for (const QString& woord : naam.split(u' ')) {
        const QString langer = regel.isEmpty() ? woord : regel + u' ' + woord;
        // The check on an empty line puts a single word wider than breedte on a line of its own,
        // never after an empty line.
        if (!regel.isEmpty() && maat.horizontalAdvance(langer) > breedte) {
            regels.append(regel);
            regel = woord;
        } else {
            regel = langer;
        }
    }
    // The last line is always appended, so an empty name gives an empty string rather than an
    // empty list.
    regels.append(regel);
    return regels.join(u'\n');
}
// The trickiest words a tile tells.
constexpr int LastigeWoorden = 5;

} // namespace

QString frmSpellingkaart::StandTekst(Beheersing::Stand stand)
{
    switch (stand) {
    case Beheersing::Stand::NietGezien:
        return QStringLiteral("nog niet");
    case Beheersing::Stand::Oefenen:
        return QStringLiteral("oefenen");
    case Beheersing::Stand::Beheerst:
        return QStringLiteral("kan ik!");
    }
    // Reached only for a value outside the three named stands.
    return QString();
}

quint32 frmSpellingkaart::StandKleur(Beheersing::Stand stand)
{
    switch (stand) {
    case Beheersing::Stand::NietGezien:
        return NietGezienKleur;
    case Beheersing::Stand::Oefenen:
        return OefenenKleur;
    case Beheersing::Stand::Beheerst:
        return BeheerstKleur;
    }
    // Such a value is shown grey, like a category not met yet.
    return NietGezienKleur;
}

frmSpellingkaart::frmSpellingkaart(QWidget* ouder)
    : QWidget(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmSpellingkaart"));
    setWindowTitle(QStringLiteral("Mijn spellingkaart"));
    setWindowModality(Qt::ApplicationModal);
    ZetAchtergrond(this, Lichtgeel);

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Mijn spellingkaart"),
                         Lettertype(Arial, 20.25, true), Vraagkleur);
    lblNaam = MaakLabel(this, QStringLiteral("lblNaam"), QString(), Lettertype(Arial, 15.75, true), Woordkleur);
    lblLegenda = MaakLabel(this, QStringLiteral("lblLegenda"),
                           QStringLiteral("Grijs: nog niet geoefend.  Geel: aan het oefenen.  Groen: kan ik!  "
                                          "\u2605 nu: daar oefen je nu mee."),
                           Lettertype(Arial, 10.5), Woordkleur);
    lblLegenda->setWordWrap(true);

    auto* tegels = new QGridLayout;
    tegels->setSpacing(Pixels(90));
    const QFont tegelFont = Lettertype(Arial, 10.5, true);
    for (const Categorie categorie : AlleCategorieen()) {
        const int nummer = static_cast<int>(categorie);
        auto* tegel = new QPushButton(this);
        tegel->setObjectName(QStringLiteral("cmdTegel_%1").arg(CategorieCode(categorie)));
        tegel->setFont(tegelFont);
        tegel->setAutoDefault(false);
        // Room for a name on two lines and the word of its stand.
        tegel->setMinimumSize(Pixels(2550), QFontMetrics(tegelFont).lineSpacing() * 3 + 10);
        tegel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The category is captured by value, so each tile's click picks its own category.
        connect(tegel, &QPushButton::clicked, this, [this, categorie] { KiesTegel(categorie); });
        tegels->addWidget(tegel, nummer / Kolommen, nummer % Kolommen);
        // The array index is the category's number, so every number that AlleCategorieen gives
        // must be below AantalCategorieen.
        cmdTegels[static_cast<size_t>(nummer)] = tegel;
    }

    lblUitleg = MaakLabel(this, QStringLiteral("lblUitleg"), QString(), Lettertype(Arial, 11.25), Woordkleur);
    // Only our own markup: the words are escaped.
    lblUitleg->setTextFormat(Qt::RichText);
    lblUitleg->setWordWrap(true);
    lblUitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUitleg->setMinimumHeight(Pixels(900));
    lblUitleg->setAccessibleName(QStringLiteral("uitleg bij de categorie"));
    lblUitleg->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: white; padding: 4px; }"));

    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), Lettertype(Arial, 12),
                          Groen);
    cmdSluiten->setMinimumSize(Pixels(1500), Pixels(480));
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* kop = new QHBoxLayout;
    kop->addWidget(lblTitel);
    kop->addSpacing(Pixels(240));
    kop->addWidget(lblNaam, 1, Qt::AlignBottom);
    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    onder->addWidget(cmdSluiten);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(Pixels(240), Pixels(120), Pixels(240), Pixels(180));
    geheel->setSpacing(Pixels(105));
    geheel->addLayout(kop);
    geheel->addWidget(lblLegenda);
    geheel->addLayout(tegels, 1);
    geheel->addWidget(lblUitleg);
    geheel->addLayout(onder);
    // Over the game's field, title bar included, on a 1024 x 600 laptop.
    resize(Pixels(11700), Pixels(7800));
}

void frmSpellingkaart::Toon(const QString& naamKind, const Beheersing::Kaart& nieuweKaart, QDate vandaag,
                            const QList<Categorie>& geoefend)
{
    // A copy is kept because KiesTegel reads it on later clicks, after the caller's map may be
    // gone.
    kaart = nieuweKaart;
    nu = geoefend;
    lblNaam->setText(naamKind);
    for (const Categorie categorie : AlleCategorieen()) {
        const auto plek = static_cast<size_t>(categorie);
        // The stand depends on vandaag, so the same map can colour a tile differently on another
        // day.
        const Beheersing::Stand stand = Beheersing::StandVan(kaart.Van(categorie), vandaag);
        standen[plek] = stand;
        QPushButton* tegel = cmdTegels[plek];
        const bool nuGeoefend = nu.contains(categorie);
        // Lines are measured with the tile's own font, so the wrap matches what the tile draws.
        tegel->setText(Gebroken(CategorieNaam(categorie), tegel->fontMetrics(), Pixels(2550) - 16) + QLatin1Char('\n')
                       + StandTekst(stand)
                       + (nuGeoefend ? QStringLiteral("  \u2605 nu") : QString()));
        // A tile practised now gets a 3px border in another colour instead of the 1px grey one.
        // The focus rule follows and sets its own border when the tile has focus.
        tegel->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: %2px solid %3; "
                                            "border-radius: 6px; padding: 1px 4px; }"
                                            "QPushButton:focus { border: 3px solid #0000C0; }")
                                 .arg(VbKleurCss(StandKleur(stand)))
                                 .arg(nuGeoefend ? 3 : 1)
                                 .arg(nuGeoefend ? QStringLiteral("#C04000") : QStringLiteral("#808080")));
        // Screen readers get the name, the stand word and whether it is practised now, so colour
        // is never the only cue.
        tegel->setAccessibleName(QStringLiteral("%1: %2%3").arg(CategorieNaam(categorie), StandTekst(stand),
                                                               nuGeoefend ? QStringLiteral(", nu aan de beurt")
                                                                          : QString()));
        tegel->setAccessibleDescription(CategorieRegel(categorie));
    }
    // The first category practised now is chosen and focused, or the first of all when the game
    // practises none. Both lines must pick the same tile.
    KiesTegel(nu.isEmpty() ? AlleCategorieen().first() : nu.first());
    cmdTegels[static_cast<size_t>(nu.isEmpty() ? AlleCategorieen().first() : nu.first())]->setFocus();
    show();
    raise();
    activateWindow();
}

void frmSpellingkaart::KiesTegel(Categorie categorie)
{
    const Beheersing::Categoriestand& stand = kaart.Van(categorie);
    // At most LastigeWoorden words come back from Beheersing::Lastigste.
    const QStringList lastig = Beheersing::Lastigste(stand, LastigeWoorden);
    // Names and rules are escaped because the label shows rich text.
    QString tekst = QStringLiteral("<b>%1</b>: %2").arg(CategorieNaam(categorie).toHtmlEscaped(),
                                                         CategorieRegel(categorie).toHtmlEscaped());
    // There are three cases. Tricky words are listed. Answers with no tricky words mean none were
    // wrong. No answers at all mean the category was not practised yet.
    if (!lastig.isEmpty()) {
        QStringList woorden;
        for (const QString& woord : lastig)
            woorden.append(woord.toHtmlEscaped());
        tekst += QStringLiteral("<br>Lastig voor jou: ") + woorden.join(QStringLiteral(", "));
    } else if (stand.antwoorden > 0) {
        tekst += QStringLiteral("<br>Je hebt hier nog geen woord fout gedaan.");
    } else {
        tekst += QStringLiteral("<br>Hier heb je nog niet mee geoefend.");
    }
    lblUitleg->setText(tekst);
    lblUitleg->setAccessibleDescription(lblUitleg->text());
}
