#include "Opstart.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Opdrachtregel.h"
#include "common/Schaal.h"
#include "common/Spelkern.h"
#include "game/frmValtekst.h"
#include "leren/Klasband.h"
#include "leren/Klasinstelling.h"
#include "leren/Klasleraar.h"
#include "leren/Leerrecord.h"
#include "leren/frmKlas.h"
#include "screens/frmIntro.h"
#include "sound/Audio.h"
#include "sound/Muziek.h"
#include "sound/frmMuziek.h"

#include <QApplication>
#include <QTimer>

namespace {

const QString NaamVraag = QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + CrLf + CrLf
                          + QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + CrLf
                          + QStringLiteral("voor iets meer uitleg bij dit programma.");

// `valtekst --leraar`: the class's overview alone, on the teacher's computer.
int ToonKlasoverzicht()
{
    const std::optional<QUrl> adres = KlasAdres();
    if (!adres) {
        MsgBox(nullptr,
               QStringLiteral("Deze computer is niet in een klas.") + CrLf + CrLf
                   + QStringLiteral("Zet hem in de klas met het adres van de leraar: valtekst --klas ADRES"),
               Knoppen::OK, Pictogram::Uitroep, QStringLiteral("KLASOVERZICHT"));
        return 1;
    }
    Klasband band(Leerrecord::BoekPad(), *adres);
    Klasleraar leraar(&band);
    leraar.Toon();
    QObject::connect(frmKlas::Geladen(), &QObject::destroyed, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

} // namespace

void Opstartvolgorde(frmIntro& intro)
{
    // The music host starts the start-up tune as it loads; the sequence then
    // starts it afresh, so it plays from its beginning as the game opens.
    frmMuziek::Laad();
    StartMuziek();
    WisselMuziek();
    WisselMuziek();

    frmValtekst& hoofdscherm = frmValtekst::Laad();
    ToonGemaximaliseerd(&hoofdscherm);

    // The record is opened before the name is asked, so the names it knows
    // can be offered; a problem with it is said first.
    hoofdscherm.Leren->Open(&hoofdscherm);
    // The box stops taking letters at the limit; a name that came in longer
    // all the same (pasted past the box) is cut, so the greeting, the top
    // ten and the record all show the same name.
    Naam = NaamOpMaat(InputBox(&hoofdscherm, NaamVraag, QStringLiteral("JE NAAM IS ..."),
                               hoofdscherm.Leren->BekendeNamen(), MaxNaamTekens)
                          .value_or(QString()));
    if (Naam.isEmpty())
        Naam = QStringLiteral("vriendje");
    hoofdscherm.Leren->KiesKind(Naam);
    if (!intro.Weekbestand.isEmpty())
        hoofdscherm.OpenWeekbestand(intro.Weekbestand);

    intro.close();
    // Once the splash is gone, what it and the start-up needed is free.
    QTimer::singleShot(1000, qApp, &GeefGeheugenTerug);
}

// The kern's table, under a name of its own in C so the linker can be told
// to take it (see src/CMakeLists.txt), given to the first part as the kern
// starts.
extern "C" const Spelkern ValtekstSpelkern = {&Audio::BereidVoor, &Opstartvolgorde, &BeantwoordOpdrachtregel,
                                              &ToonKlasoverzicht};

namespace {
[[maybe_unused]] const bool gegeven = (ZetSpelkern(&ValtekstSpelkern), true);
}
