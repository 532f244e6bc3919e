#include "common/Algemeen.h"
#include "common/Opdrachtregel.h"
#include "common/Schaal.h"
#include "common/Berichten.h"
#include "common/Signalen.h"
#include "leren/Klasband.h"
#include "leren/Klasinstelling.h"
#include "leren/Klasleraar.h"
#include "leren/Leerrecord.h"
#include "leren/frmKlas.h"
#include "screens/Logo.h"
#include "screens/frmIntro.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <memory>

// `valtekst --leraar`: the class's overview alone, on the teacher's computer.
static int ToonKlasoverzicht()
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

int main(int argc, char* argv[])
{
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    // A text answer needs no window, so it works without a display too.
    if (VraagtTekst(argumenten)) {
        // A page is drawn with fonts, which a GUI application finds; it is
        // drawn on no screen, so a script without a display writes it too.
        if (VraagtBladen(argumenten) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        std::unique_ptr<QCoreApplication> app(VraagtBladen(argumenten) ? new QGuiApplication(argc, argv)
                                                                       : new QCoreApplication(argc, argv));
        ZetProgrammaNamen();
        QTextStream uit(stdout);
        return BeantwoordOpdrachtregel(argumenten, uit);
    }

    // On X11 the screen changes in small pieces many times a second (the
    // falling word, the help text). Through shared memory every piece comes
    // back as a completion event that wakes two of the program's threads;
    // sending the few kilobytes over the display connection costs a school's
    // old laptop less than half as much. Whoever sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The game fills the screen it starts on: Qt's scale factor for the
    // whole program, decided from that screen before the program's own
    // application is made (see Schaal.h).
    ZetProgrammaNamen();
    KiesSchaal(argc, argv);
    QApplication app(argc, argv);
    RuimSchaalOp();
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.zovaro.Valtekst"));
    // Installed, the user's own top ten starts as a copy of the shipped one;
    // when that cannot be made, the game plays on and its saves fail.
    BereidEigenMapVoor();
    VangStopsignalen();
    // The boxes' own buttons speak Dutch too: "Ja", "Nee", "Annuleren".
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTeksten);
    QApplication::setWindowIcon(ProgrammaIcoon());
    // The goodbye screen or a stop signal ends the program, and nothing else
    // does: the top-ten window is a tool window, and Qt would otherwise take
    // the main screen's closing for the last window gone and close the top
    // ten with it.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argumenten.contains(QStringLiteral("--leraar")))
        return ToonKlasoverzicht();
    frmIntro& intro = frmIntro::Laad();
    intro.Weekbestand = WeekbestandOpOpdrachtregel(argumenten);
    intro.show();
    return app.exec();
}
