#include "Woordenlijst.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Tekst1252.h"
#include "common/Velden.h"

#include <QByteArray>


Woordenlijst::Woordenlijst(QString bestand_, QString ontbreektTekst_, QString padTekst_,
                           int capaciteit)
    : bestand(std::move(bestand_))
    , ontbreektTekst(std::move(ontbreektTekst_))
    , padTekst(std::move(padTekst_))
    , woorden(capaciteit + 1)
{
}

void LeesRecords(QByteArrayView bytes, Woordenlijst& lijst)
{
    lijst.aantal = 0;
    const int capaciteit = lijst.Capaciteit();
    // The file is decoded in one go: a single-byte code page maps byte for
    // byte, and one decoder call costs less than one per word.
    const QString tekst = Van1252(bytes);
    VeldLezer lezer(tekst);
    while (!lezer.Einde() && lijst.aantal < capaciteit) {
        lijst.aantal += 1;
        lijst.woorden[lijst.aantal] = lezer.VolgendVeld().left(MaxWoordLengte).toString();
    }
}

void LeesWoorden(Woordenlijst& lijst, QWidget* ouder)
{
    lijst.aantal = 0;
    QByteArray inhoud;
    const int fout = LeesHeelBestand(ToepassingsPad(QStringLiteral("Data"), lijst.bestand), inhoud);
    // A file that fails halfway still gives the words before the failure, and
    // the message comes once, after them.
    LeesRecords(inhoud, lijst);
    if (fout != 0)
        MsgBox(ouder, QString::number(fout) + lijst.ontbreektTekst + CrLf + lijst.padTekst,
               Knoppen::OK, Pictogram::Kritiek);
}

QString KiesWoord(const Woordenlijst& lijst)
{
    const int index = WillekeurigGetal(std::max(lijst.aantal, 1));
    return lijst.woorden.value(index);
}
