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
    disconnect(&venster, &frmFoutjes::Oefenen, this, nullptr);
    connect(&venster, &frmFoutjes::Oefenen, this, &frmValtekst::OefenWoorden);
    venster.Toon(reeks);
    venster.show();
    venster.raise();
    venster.activateWindow();
}

void frmValtekst::OefenWoorden(const QStringList& woorden)
{
    if (woorden.isEmpty())
        return;
    // A fresh series from the ready state, counted as any other.
    Form_Load();
    OefenLijst = woorden;
    std::shuffle(OefenLijst.begin(), OefenLijst.end(), *QRandomGenerator::global());
    AantalOefeningen = static_cast<qint16>(OefenLijst.size());
    cmdStarten_Click();
}
