#include "Woordenlijst.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Tekst1252.h"

#include <QByteArray>
#include <QDir>

#include <algorithm>
#include <utility>


Woordenlijst::Woordenlijst(QString bestand_, QString ontbreektTekst_, QString padTekst_,
                           int capaciteit)
    : bestand(std::move(bestand_))
    , ontbreektTekst(std::move(ontbreektTekst_))
    , padTekst(std::move(padTekst_))
    , woorden(capaciteit + 1)
{
}

WoordLezer::WoordLezer(Woordenlijst& lijst_)
    : lijst(lijst_)
{
    lijst.aantal = 0;
}

void WoordLezer::VeldKlaar()
{
    // A word cut at MaxWoordLengte may end in the first half of a character
    // outside the Basic Multilingual Plane; half a character is no letter.
    if (!veld.isEmpty() && veld.back().isHighSurrogate())
        veld.chop(1);
    lijst.aantal += 1;
    lijst.woorden[lijst.aantal] = std::exchange(veld, QString());
}

void WoordLezer::Teken(QChar c)
{
    const bool einde = c == u',' || c == u'\r' || c == u'\n';
    switch (toestand) {
    case Toestand::NaCr:
        // CR LF is one line break.
        toestand = Toestand::VeldBegin;
        if (c == u'\n')
            return;
        [[fallthrough]];
    case Toestand::VeldBegin:
        if (c == u'"') {
            toestand = Toestand::Aangehaald;
            return;
        }
        toestand = Toestand::Gewoon;
        [[fallthrough]];
    case Toestand::Gewoon:
    case Toestand::NaAanhaling:
        if (einde) {
            VeldKlaar();
            toestand = c == u'\r' ? Toestand::NaCr : Toestand::VeldBegin;
        } else if (toestand == Toestand::Gewoon && veld.size() < MaxWoordLengte) {
            veld += c;
        }
        return;
    case Toestand::Aangehaald:
        if (c == u'"')
            toestand = Toestand::NaAanhaling;
        else if (veld.size() < MaxWoordLengte)
            veld += c;
        return;
    }
}

bool WoordLezer::Voeg(QByteArrayView blok)
{
    return Verwerk(decoder.Decodeer(blok));
}

bool WoordLezer::Verwerk(QStringView rest)
{
    qsizetype i = 0;
    while (i < rest.size()) {
        if (lijst.aantal >= lijst.Capaciteit())
            return false;
        // The letters of a word are taken as one run rather than one by one;
        // only what ends the run goes through the rules.
        if (toestand == Toestand::Gewoon || toestand == Toestand::Aangehaald) {
            qsizetype j = i;
            if (toestand == Toestand::Gewoon)
                while (j < rest.size() && rest[j] != u',' && rest[j] != u'\r' && rest[j] != u'\n')
                    ++j;
            else
                while (j < rest.size() && rest[j] != u'"')
                    ++j;
            veld += rest.sliced(i, j - i).first(std::min(j - i, MaxWoordLengte - veld.size()));
            i = j;
            if (i == rest.size())
                break;
        }
        Teken(rest[i]);
        ++i;
    }
    return lijst.aantal < lijst.Capaciteit();
}

void WoordLezer::Einde()
{
    Verwerk(decoder.Einde());
    const bool bezig = toestand == Toestand::Gewoon || toestand == Toestand::Aangehaald
                       || toestand == Toestand::NaAanhaling;
    if (bezig && lijst.aantal < lijst.Capaciteit())
        VeldKlaar();
    toestand = Toestand::VeldBegin;
}

void WoordLezer::Afgebroken()
{
    veld.clear();
    toestand = Toestand::VeldBegin;
}

void LeesRecords(QByteArrayView bytes, Woordenlijst& lijst)
{
    WoordLezer lezer(lijst);
    lezer.Voeg(bytes);
    lezer.Einde();
}

void LeesWoorden(Woordenlijst& lijst, QWidget* ouder)
{
    // Read afresh at every word, so only as far as the list holds: a huge
    // file must not stall the game each time a word falls.
    WoordLezer lezer(lijst);
    const QString pad = ToepassingsPad(QStringLiteral("Data"), lijst.bestand);
    const int fout = LeesBestandInBlokken(pad, [&](QByteArrayView blok) { return lezer.Voeg(blok); });
    // A file that fails halfway still gives the words read whole before the
    // failure, and the message comes once, after them. Its text is the
    // game's own; where the file was looked for is in its details.
    if (fout != 0) {
        lezer.Afgebroken();
        MsgBox(ouder, QString::number(fout) + lijst.ontbreektTekst + CrLf + lijst.padTekst,
               Knoppen::OK, Pictogram::Kritiek, QString(), QDir::toNativeSeparators(pad));
        return;
    }
    lezer.Einde();
}

QString KiesWoord(const Woordenlijst& lijst)
{
    const int index = WillekeurigGetal(std::max(lijst.aantal, 1));
    return lijst.woorden.value(index);
}
