// Spelling categories on the main screen: the choice "Welke woorden?", the
// series of one category's words, and its rule on the field while it falls.

#include "frmValtekst.h"

#include "common/Kleuren.h"
#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "leren/Beheersing.h"
#include "leren/Leerrecord.h"
#include "woorden/Weeklijst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>

#include <algorithm>

namespace {


const QString Arial = QStringLiteral("Arial");

const QString AlleWoorden = QStringLiteral("alle woorden");
const QString SlimOefenen = QStringLiteral("Slim oefenen");
// The item's data, beside the categories' numbers.
const QString SlimData = QStringLiteral("slim");

// The category's line lies in the strip between the explosion's lowest reach
// (its top at 5040 and its picture 150 pixels high) and the bottom of the
// field, right of the icon strip: no word falls there, no burst covers it.
constexpr int RegelLeft = 4800;
constexpr int RegelBreedte = 7080;
constexpr int RegelTop = 5040 + 150 * 15 + 30;
constexpr int RegelBodem = 8370;
// Its letter, and the smallest it becomes so that every line fits.
QFont Regelletter() { return Lettertype(Arial, 11.25); }
constexpr int KleinsteLetter = 11;

} // namespace

void frmValtekst::MaakCategorieKeuze()
{
    // Between the words of the week and the class, so every other frame
    // keeps its place.
    fraInstellen12 = MaakInstelFrame(QStringLiteral("fraInstellen12"), QString(), 4800, 4410, 6855, 705);
    lblWelkeWoorden = MaakLabel(fraInstellen12, QStringLiteral("lblWelkeWoorden"), QStringLiteral("Welke woorden?"),
                                Lettertype(Arial, 15.75, true), Vraagkleur);
    ZetPlaats(lblWelkeWoorden, 240, 195, 2760, 360);
    cboCategorie = new QComboBox(fraInstellen12);
    cboCategorie->setObjectName(QStringLiteral("cboCategorie"));
    cboCategorie->setAccessibleName(QStringLiteral("Welke woorden?"));
    cboCategorie->setFont(Lettertype(Arial, 12, true));
    cboCategorie->addItem(SlimOefenen, SlimData);
    cboCategorie->setItemData(0, QStringLiteral("Valtekst kiest de regels die je nog lastig vindt."), Qt::ToolTipRole);
    cboCategorie->addItem(AlleWoorden);
    cboCategorie->setCurrentIndex(1);
    connect(cboCategorie, &QComboBox::activated, this, [this] { CategorieKeuzeGemaakt = true; });
    for (const Categorie categorie : AlleCategorieen()) {
        cboCategorie->addItem(CategorieNaam(categorie), static_cast<int>(categorie));
        cboCategorie->setItemData(cboCategorie->count() - 1, CategorieRegel(categorie), Qt::ToolTipRole);
    }
    cboCategorie->setMaxVisibleItems(cboCategorie->count());
    ZetPlaats(cboCategorie, 3060, 150, 3555, 435);

    lblCategorie = MaakLabel(this, QStringLiteral("lblCategorie"), QString(), Regelletter(), Woordkleur);
    lblCategorie->setAccessibleName(QStringLiteral("categorie"));
    lblCategorie->setWordWrap(true);
    lblCategorie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCategorie->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 210); }"));
    // As margins, not as the style's padding: the label then counts them
    // when it tells how high its wrapped text is.
    lblCategorie->setContentsMargins(6, 2, 6, 2);
    ZetPlaats(lblCategorie, RegelLeft, RegelTop, RegelBreedte, RegelBodem - RegelTop);
    lblCategorie->hide();

    // The level decides whether its file can be used, so the choice follows
    // the letters chosen beside it.
    for (QRadioButton* knop : {opt7, opt8, opt9, opt10})
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                ToonCategorieKeuze();
        });
}

void frmValtekst::LaadCategorieen()
{
    Categorieniveaus = LeesCategorieniveaus();
    // A teacher's categories for the week's words win over a level's.
    Leren->ZetCategoriezoeker(MaakCategoriezoeker(Categorieniveaus, LeesWeekcategorieen(LeesWeeklijst())));
    ToonCategorieKeuze();
}

void frmValtekst::ToonCategorieKeuze()
{
    const int niveau = opt10->isChecked() ? 4 : opt9->isChecked() ? 3 : opt8->isChecked() ? 2 : 1;
    if (niveau > Categorieniveaus.size())
        return;
    const Categoriebestand& bestand = Categorieniveaus.at(niveau - 1).bestand;
    cboCategorie->setEnabled(bestand.bruikbaar);
    cboCategorie->setToolTip(bestand.bruikbaar ? QStringLiteral("Oefen alleen de woorden van één categorie.")
                                               : bestand.reden);
    if (!bestand.bruikbaar)
        cboCategorie->setCurrentIndex(cboCategorie->findText(AlleWoorden));
}

void frmValtekst::KiesStandaardWoorden()
{
    if (CategorieKeuzeGemaakt || !cboCategorie->isEnabled())
        return;
    // Switched off, the record is neither read nor used to choose.
    const Beheersing::Kaart* kaart = chkFoutjes->isChecked() ? Leren->Kaart() : nullptr;
    const bool slim = kaart && kaart->antwoorden >= Beheersing::AntwoordenVoorSlim;
    cboCategorie->setCurrentIndex(slim ? cboCategorie->findData(SlimData) : cboCategorie->findText(AlleWoorden));
}

bool frmValtekst::PlanSlimmeReeks()
{
    SlimGeoefend.clear();
    KiesStandaardWoorden();
    if (!chkFoutjes->isChecked() || !cboCategorie->isEnabled() || cboCategorie->currentData() != SlimData
        || Niveau < 1 || Niveau > Categorieniveaus.size())
        return false;
    const Beheersing::Kaart* kaart = Leren->Kaart();
    if (!kaart)
        return false;
    const Beheersing::SlimmeReeks reeks =
        Beheersing::KiesSlimmeReeks(*kaart, Leren->Nu().date(), Categorieniveaus.at(Niveau - 1), AantalOefeningen,
                                    Herhaalwoorden(), *QRandomGenerator::global());
    if (reeks.woorden.isEmpty())
        return false;
    OefenLijst = reeks.woorden;
    SlimGeoefend = reeks.geoefend;
    return true;
}

QStringList frmValtekst::Herhaalwoorden() const
{
    QStringList herhaal = Leren->AanDeBeurt(Niveau);
    if (!GekozenCategorie || Weekwoorden)
        return herhaal;
    const Categoriezoeker& zoeker = Leren->CategorieZoeker();
    herhaal.removeIf([&](const QString& woord) { return !zoeker || !zoeker(woord).Bevat(*GekozenCategorie); });
    return herhaal;
}

bool frmValtekst::PlanCategoriereeks()
{
    if (Niveau < 1 || Niveau > Categorieniveaus.size())
        return false;
    const Categoriereeks reeks = TrekCategoriereeks(Categorieniveaus.at(Niveau - 1), Categorieniveaus,
                                                    *GekozenCategorie, AantalOefeningen);
    if (reeks.woorden.isEmpty())
        return false;
    CategorieUitAlleNiveaus = reeks.uitAlleNiveaus;
    QRandomGenerator& toeval = *QRandomGenerator::global();
    OefenLijst = chkFoutjes->isChecked() ? Leitner::MengReeks(AantalOefeningen, Herhaalwoorden(), toeval)
                                         : QStringList(AantalOefeningen);
    // The drawn words fill the places left; when even all levels have fewer
    // than the series asks, they come again in a new order.
    QStringList ronde = reeks.woorden;
    qsizetype volgende = 0;
    for (QString& plaats : OefenLijst) {
        if (!plaats.isEmpty())
            continue;
        if (volgende == ronde.size()) {
            std::shuffle(ronde.begin(), ronde.end(), toeval);
            volgende = 0;
        }
        plaats = ronde.at(volgende++);
    }
    return true;
}

void frmValtekst::ToonCategorieRegel()
{
    if (!SlimGeoefend.isEmpty() && !Weekwoorden) {
        // The rule of the weakest comes first: the one practised most.
        QStringList namen;
        for (const Categorie categorie : std::as_const(SlimGeoefend))
            namen.append(CategorieNaam(categorie));
        lblCategorie->setText(QStringLiteral("Je oefent %1.\n%2: %3")
                                  .arg(namen.join(QStringLiteral(" en ")), CategorieNaam(SlimGeoefend.first()),
                                       CategorieRegel(SlimGeoefend.first())));
        lblCategorie->show();
        return;
    }
    const bool toon = GekozenCategorie && !Weekwoorden;
    lblCategorie->setVisible(toon);
    if (!toon) {
        PlaatsKlasregel();
        return;
    }
    QString tekst = CategorieNaam(*GekozenCategorie) + QStringLiteral(": ") + CategorieRegel(*GekozenCategorie);
    const bool ergens = std::any_of(Categorieniveaus.cbegin(), Categorieniveaus.cend(), [this](const Categorieniveau& n) {
        return TelCategorie(n, *GekozenCategorie) > 0;
    });
    if (!ergens)
        tekst += QStringLiteral("\nGeen enkel woord is een van de %1, dus je oefent alle woorden.")
                     .arg(CategorieNaam(*GekozenCategorie));
    else if (CategorieUitAlleNiveaus)
        tekst += QStringLiteral("\nBij dit aantal letters zijn er te weinig %1, dus ze komen uit alle niveaus.")
                     .arg(CategorieNaam(*GekozenCategorie));
    lblCategorie->setText(tekst);
    PlaatsCategorieRegel();
    PlaatsKlasregel();
}

void frmValtekst::PlaatsCategorieRegel()
{
    // The class's line moves out of the strip meanwhile.
    const int bodem = Pixels(RegelBodem);
    const int top = Pixels(RegelTop);
    const int breedte = Pixels(RegelBreedte);
    // The largest letter at which all its lines fit the strip; a rule too
    // long even at the smallest grows upwards rather than lose a line.
    QFont letter = Regelletter();
    lblCategorie->setFont(letter);
    while (lblCategorie->heightForWidth(breedte) > bodem - top && letter.pixelSize() > KleinsteLetter) {
        letter.setPixelSize(letter.pixelSize() - 1);
        lblCategorie->setFont(letter);
    }
    const int hoogte = lblCategorie->heightForWidth(breedte);
    lblCategorie->setGeometry(Pixels(RegelLeft), std::min(top, bodem - hoogte), breedte, hoogte);
}
