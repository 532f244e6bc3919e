// The words of the week on the main screen: a series drawn from the list a
// parent or teacher typed in, each word where it fits, with its sentence in a
// dictation.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "leren/Leerrecord.h"
#include "sound/Spraak.h"
#include "woorden/Weeklijst.h"
#include "woorden/frmWeekwoorden.h"

#include <QCheckBox>
#include <QRandomGenerator>

#include <algorithm>

bool frmValtekst::PlanWeekreeks()
{
    // A class's list, when the teacher made one, is every child's.
    QList<Weekwoord> lijst = LeesValtekst(Leren->Klaswoorden().toUtf8()).woorden;
    if (lijst.isEmpty())
        lijst = LeesWeeklijst();
    if (lijst.isEmpty()) {
        // The list was emptied since the switch was set: the series is the
        // letters level's, as it says.
        Weekwoorden = false;
        chkWeekwoorden->setChecked(false);
        ToonMelding(QStringLiteral("Er staan nog geen woorden van de week in de lijst.") + CrLf + CrLf
                        + QStringLiteral("Klik bij de instellingen op 'Lijst maken' om ze in te "
                                         "tikken. Nu komen de woorden van het gekozen aantal letters."),
                    Pictogram::Informatie, QStringLiteral("WOORDEN VAN DE WEEK"));
        return false;
    }
    WeekZinnen.clear();
    for (const Weekwoord& woord : lijst)
        WeekZinnen.insert(woord.woord, woord.zin);
    // Every word once before any comes again; a short list is drawn anew
    // as often as the series needs.
    OefenLijst.clear();
    while (OefenLijst.size() < AantalOefeningen) {
        QStringList ronde;
        for (const Weekwoord& woord : lijst)
            ronde.append(woord.woord);
        std::shuffle(ronde.begin(), ronde.end(), *QRandomGenerator::global());
        // Never the same word twice in a row where one round meets the next.
        if (!OefenLijst.isEmpty() && ronde.size() > 1 && ronde.first() == OefenLijst.last())
            std::swap(ronde.first(), ronde.last());
        OefenLijst.append(ronde);
    }
    OefenLijst.resize(AantalOefeningen);
    return true;
}

int frmValtekst::WeekPunten(const QString& woord)
{
    const int letters = Letters(woord);
    return letters <= 7 ? 1 : letters == 8 ? 2 : letters == 9 ? 3 : 4;
}

void frmValtekst::ZetWeekwoordNeer()
{
    // The field ends at the right-hand line; a word of up to 30 letters may
    // not fit in every column, and none may stick out of the field. One too
    // wide for the field itself (thirty capital W's) is written smaller
    // rather than cut.
    const int rechts = 12000;
    int pixels = Woordletter().pixelSize();
    lblWoord->setFont(ValLetter(pixels));
    lblWoord->resize(lblWoord->sizeHint().width(), lblWoord->height());
    while (Breedte(lblWoord) > rechts && pixels > 6) {
        --pixels;
        lblWoord->setFont(ValLetter(pixels));
        lblWoord->resize(lblWoord->sizeHint().width(), lblWoord->height());
    }
    // With "Ruime letters" no word falls behind the grown answer box.
    QList<int> passend;
    for (int left : KolomLeft)
        if (left + Breedte(lblWoord) <= rechts && left >= VrijVanaf())
            passend.append(left);
    const int left = passend.isEmpty() ? std::max(0, rechts - Breedte(lblWoord))
                                       : passend.at(WillekeurigGetal(int(passend.size())) - 1);
    ZetLeft(lblWoord, left);
    ZetLeft(imgAnimGif[0], left + ExplosieVerschuiving[WeekPunten(lblWoord->text()) - 1]);
}

void frmValtekst::ZegWoord()
{
    HuidigeSpreker().SpreekMetZin(lblWoord->text(),
                                  Weekwoorden ? WeekZinnen.value(lblWoord->text()) : QString());
}

void frmValtekst::cmdWeekwoorden_Click()
{
    frmWeekwoorden& venster = frmWeekwoorden::Laad();
    connect(&venster, &frmWeekwoorden::Overgenomen, this, &frmValtekst::NeemWeeklijstOver,
            Qt::UniqueConnection);
    ToonOverHetVeld(venster);
}

void frmValtekst::OpenWeekbestand(const QString& pad)
{
    frmWeekwoorden& venster = frmWeekwoorden::Laad();
    connect(&venster, &frmWeekwoorden::Overgenomen, this, &frmValtekst::NeemWeeklijstOver,
            Qt::UniqueConnection);
    if (!venster.Open(pad))
        return;
    ToonOverHetVeld(venster);
}

void frmValtekst::NeemWeeklijstOver()
{
    chkWeekwoorden->setChecked(true);
    // The switch counts from the next reset, as every setting does; a game
    // waiting for its first series takes it at once.
    if (!Bezig && OefeningNr == 0)
        Weekwoorden = true;
}
