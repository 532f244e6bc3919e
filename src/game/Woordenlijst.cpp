#include "Woordenlijst.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Tekst1252.h"

#include <QByteArray>


Woordenlijst::Woordenlijst(QString bestand_, QString ontbreektTekst_, QString padTekst_,
                           int capaciteit)
    : bestand(std::move(bestand_))
    , ontbreektTekst(std::move(ontbreektTekst_))
    , padTekst(std::move(padTekst_))
    , woorden(capaciteit + 1)
{
}

namespace {

bool IsRegeleinde(QChar c) { return c == u'\r' || c == u'\n'; }

// Consumes the line break at `i`: CR LF counts as one, as does a lone CR or LF.
qsizetype NaRegeleinde(QStringView tekst, qsizetype i)
{
    if (tekst[i] == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

// Index just past the comma or line break that ends the field at `i`, or the
// end of the text.
qsizetype NaVeldeinde(QStringView tekst, qsizetype i)
{
    while (i < tekst.size()) {
        if (tekst[i] == u',')
            return i + 1;
        if (IsRegeleinde(tekst[i]))
            return NaRegeleinde(tekst, i);
        ++i;
    }
    return i;
}

} // namespace

void LeesRecords(QByteArrayView bytes, Woordenlijst& lijst)
{
    lijst.aantal = 0;
    const int capaciteit = lijst.Capaciteit();
    // The file is decoded in one go: a single-byte code page maps byte for
    // byte, and one decoder call costs less than one per word.
    const QString tekst = Van1252(bytes);
    qsizetype i = 0;
    while (i < tekst.size() && lijst.aantal < capaciteit) {
        qsizetype begin = i;
        qsizetype eind;
        if (tekst[i] == u'"') {
            begin = i + 1;
            eind = begin;
            while (eind < tekst.size() && tekst[eind] != u'"')
                ++eind;
            // Whatever stands between the closing quote and the field's end
            // is not part of the word.
            i = eind < tekst.size() ? NaVeldeinde(tekst, eind + 1) : eind;
        } else {
            eind = begin;
            while (eind < tekst.size() && tekst[eind] != u',' && !IsRegeleinde(tekst[eind]))
                ++eind;
            i = NaVeldeinde(tekst, eind);
        }
        lijst.aantal += 1;
        lijst.woorden[lijst.aantal] = tekst.mid(begin, std::min(eind - begin, MaxWoordLengte));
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
