// Learning from mistakes: what the main screen does with the words a child
// missed once a series is over, and the practice series of just those words.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "game/frmFoutjes.h"

#include <QCheckBox>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

void frmValtekst::LeerVanDeReeks(const Foutjeslijst& reeks, qint16 niveau, int aantal, qint16 punten)
{
    // Switched off, the game is exactly as it was: no record, no window.
    if (!chkFoutjes->isChecked())
        return;
    // A record that cannot be written costs the teacher a line, never the
    // child the game.
    VoegResultaatToe(ResultaatRegel(QDateTime::currentDateTime(), Naam, niveau, aantal, punten,
                                    reeks.goed, reeks.Woorden()));
    if (reeks.foutjes.isEmpty())
        return;
    frmFoutjes& venster = frmFoutjes::Laad();
    connect(&venster, &frmFoutjes::Oefenen, this, &frmValtekst::OefenWoorden, Qt::UniqueConnection);
    venster.Toon(reeks);
    // Over the middle of the field, wherever the field stands on the screen.
    venster.move(veld->mapToGlobal(veld->rect().center()) - venster.rect().center());
    venster.show();
    venster.raise();
    venster.activateWindow();
}

void frmValtekst::OefenWoorden(const QStringList& woorden)
{
    if (woorden.isEmpty())
        return;
    // The window came after the series' reset, so the screen is ready: the
    // practice is a series like any other, of its own words.
    OefenLijst = woorden;
    std::shuffle(OefenLijst.begin(), OefenLijst.end(), *QRandomGenerator::global());
    AantalOefeningen = static_cast<qint16>(OefenLijst.size());
    cmdStarten_Click();
}
