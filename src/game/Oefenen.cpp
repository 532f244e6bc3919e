// Learning from mistakes: what the main screen does with the words a child
// missed once a series is over, and the practice series of just those words.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "game/frmFoutjes.h"
#include "leren/Klasband.h"
#include "leren/Klasleraar.h"
#include "leren/Leerrecord.h"
#include "leren/frmSpellingkaart.h"
#include "leren/frmVoortgang.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QDateTime>
#include <QLabel>
#include <QUrl>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// The line about the class: at the foot of the field, its right edge at the
// field's; while a category's line stands there, in the top left corner.
constexpr int KlasRechts = 11865;
constexpr int KlasTop = 8040;
constexpr int KlasHoekLeft = 120;
constexpr int KlasHoekTop = 60;
constexpr int KlasHoekBreedte = 2880;

} // namespace

void frmValtekst::LeerVanDeReeks(const Foutjeslijst& reeks, qint16 niveau, int aantal, qint16 punten)
{
    // Switched off, the game is exactly as it was: no record, no window.
    if (!chkFoutjes->isChecked())
        return;
    // A record that cannot be written costs the teacher a line, never the
    // child the game.
    VoegResultaatToe(ResultaatRegel(QDateTime::currentDateTime(), Naam, niveau, aantal, punten,
                                    reeks.goed, reeks.Woorden(),
                                    CategorieenVan(reeks.Woorden(), Leren->CategorieZoeker())));
    // The same line for the class's results, when the computer is in a class.
    Leren->BewaarReeks(niveau, aantal, punten, reeks.goed, reeks.Woorden());
    Leren->ToonMelding(this);
    if (reeks.foutjes.isEmpty())
        return;
    frmFoutjes& venster = frmFoutjes::Laad();
    connect(&venster, &frmFoutjes::Oefenen, this, &frmValtekst::OefenWoorden, Qt::UniqueConnection);
    connect(&venster, &frmFoutjes::ToonVoortgang, this, &frmValtekst::cmdVoortgang_Click,
            Qt::UniqueConnection);
    venster.Toon(reeks, Leren->CategorieZoeker(), Ruim);
    venster.cmdVoortgang->setVisible(Leren->IsOpen());
    ToonOverHetVeld(venster);
}

void frmValtekst::OefenWoorden(const QStringList& woorden)
{
    if (woorden.isEmpty())
        return;
    // The window came after the series' reset, so the screen is ready: the
    // practice is a series like any other, of its own words.
    // Words missed on earlier days come along, but none of the ones just
    // missed is left out for them.
    const QStringList herhaal = chkFoutjes->isChecked() ? Herhaalwoorden() : QStringList();
    OefenLijst = Leitner::MengOefening(woorden, herhaal, *QRandomGenerator::global());
    AantalOefeningen = static_cast<qint16>(OefenLijst.size());
    cmdStarten_Click();
}

void frmValtekst::PlanReeks()
{
    if (OefenLijst.isEmpty() && Weekwoorden && PlanWeekreeks())
        return;
    // The week's list wins over a category: the switch says which list.
    if (OefenLijst.isEmpty() && GekozenCategorie && !Weekwoorden && PlanCategoriereeks())
        return;
    if (OefenLijst.isEmpty() && !GekozenCategorie && !Weekwoorden && PlanSlimmeReeks())
        return;
    // A practice series has been mixed already; switched off, every word is
    // drawn as it always was.
    if (!OefenLijst.isEmpty() || !chkFoutjes->isChecked())
        return;
    const QStringList herhaal = Herhaalwoorden();
    if (!herhaal.isEmpty())
        OefenLijst = Leitner::MengReeks(AantalOefeningen, herhaal, *QRandomGenerator::global());
}

void frmValtekst::Onthoud(Uitkomst uitkomst)
{
    if (!chkFoutjes->isChecked())
        return;
    // A word too late took as long as its fall, not the explosion after it.
    const qint64 duur = uitkomst == Uitkomst::TeLaat && valDuur >= 0 ? valDuur : woordKlok.elapsed();
    Leren->Bewaar(lblWoord->text(), Weekwoorden ? WeekNiveau : Niveau, uitkomst == Uitkomst::TeLaat ? QString() : txtAntwoord->text(),
                  uitkomst, duur);
}

void frmValtekst::cmdVoortgang_Click()
{
    // The button is there only with a record; a child never sees an empty
    // window for a file that could not be read.
    if (!Leren->IsOpen() || Leren->Kind().isEmpty())
        return;
    frmVoortgang& venster = frmVoortgang::Laad();
    connect(&venster, &frmVoortgang::Vergeet, Leren, &Leerrecord::Vergeet, Qt::UniqueConnection);
    connect(&venster, &frmVoortgang::ToonSpellingkaart, this, &frmValtekst::ToonSpellingkaart, Qt::UniqueConnection);
    const std::optional<Voortgang> voortgang = Leren->LeesVoortgang();
    if (!voortgang)
        return;
    venster.Toon(*voortgang);
    // The map is read from the record only with "Foutjes tonen" on.
    venster.cmdSpellingkaart->setVisible(chkFoutjes->isChecked());
    ToonOverHetVeld(venster);
}

QList<Categorie> frmValtekst::SlimAanDeBeurt()
{
    QList<Categorie> beurt;
    const Beheersing::Kaart* kaart = Leren->Kaart();
    if (!kaart || Niveau < 1 || Niveau > Categorieniveaus.size())
        return beurt;
    // As the next series would choose them: the weakest with words here.
    for (const Categorie categorie : Beheersing::Zwakste(*kaart, Leren->Nu().date()))
        if (beurt.size() < 2 && TelCategorie(Categorieniveaus.at(Niveau - 1), categorie) > 0)
            beurt.append(categorie);
    return beurt;
}

void frmValtekst::ToonSpellingkaart()
{
    const Beheersing::Kaart* kaart = chkFoutjes->isChecked() ? Leren->Kaart() : nullptr;
    if (!kaart)
        return;
    frmSpellingkaart& venster = frmSpellingkaart::Laad();
    venster.Toon(Leren->Kind(), *kaart, Leren->Nu().date(), SlimAanDeBeurt());
    ToonOverHetVeld(venster);
}

void frmValtekst::ToonKlas()
{
    const QString regel = Leren->KlasRegel();
    lblKlas->setText(regel);
    PlaatsKlasregel();
    lblKlas->setToolTip(Leren->Klas() ? Leren->Klas()->Foutmelding().trimmed() : QString());
    lblKlas->setVisible(!regel.isEmpty());
    Klasband* klas = Leren->Klas();
    if (!klas)
        return;
    lblKlasnaam->setText(QStringLiteral("klas: ") + QUrl(klas->Adres()).path(QUrl::FullyDecoded).mid(1));
    cmdKlas->setVisible(klas->IsLeraar());
}

void frmValtekst::PlaatsKlasregel()
{
    if (lblCategorie->isHidden()) {
        // Its right edge stays at the field's, however long the line.
        lblKlas->setWordWrap(false);
        lblKlas->adjustSize();
        lblKlas->move(Pixels(KlasRechts) - lblKlas->width(), Pixels(KlasTop));
        return;
    }
    // The category's line takes the strip at the foot of the field: the
    // class's line waits in the top left corner meanwhile, left of where
    // the words fall and above the answer box.
    lblKlas->setWordWrap(true);
    const int breedte = Pixels(KlasHoekBreedte);
    lblKlas->setGeometry(Pixels(KlasHoekLeft), Pixels(KlasHoekTop), breedte, lblKlas->heightForWidth(breedte));
}

void frmValtekst::cmdKlas_Click()
{
    if (!Leren->Klas())
        return;
    if (!Leraar)
        Leraar = new Klasleraar(Leren->Klas(), this);
    Leraar->Toon(this);
}
