#include "common/Algemeen.h"
#include "common/Opdrachtregel.h"
#include "common/Schaal.h"
#include "common/Signalen.h"
#include "common/Spelkern.h"
#include "common/Starttijd.h"
#include "screens/Logo.h"
#include "screens/frmIntro.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <memory>

// The boxes' own buttons speak Dutch too: "Ja", "Nee", "Annuleren"; and every
// window but the splash shows the game's icon. Neither is needed for the
// splash.
static void BereidVenstersVoor()
{
    auto* qtTeksten = new QTranslator(qApp);
    if (qtTeksten->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTeksten);
    QApplication::setWindowIcon(ProgrammaIcoon());
}

int main(int argc, char* argv[])
{
    Starttijd("main");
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
        return Spel().Opdrachtregel(argumenten, uit);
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
    Starttijd("schaal gekozen");
    QApplication app(argc, argv);
    Starttijd("QApplication");
    RuimSchaalOp();
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.zovaro.Valtekst"));
    // Installed, the user's own top ten starts as a copy of the shipped one;
    // when that cannot be made, the game plays on and its saves fail.
    BereidEigenMapVoor();
    VangStopsignalen();
    // The goodbye screen or a stop signal ends the program, and nothing else
    // does: the top-ten window is a tool window, and Qt would otherwise take
    // the main screen's closing for the last window gone and close the top
    // ten with it.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argumenten.contains(QStringLiteral("--leraar"))) {
        BereidVenstersVoor();
        return Spel().Klasoverzicht();
    }
    frmIntro& intro = frmIntro::Laad();
    intro.Weekbestand = WeekbestandOpOpdrachtregel(argumenten);
    Starttijd("splash gemaakt");
    intro.show();
    // The rest of the game loads once the splash is drawn (see frmIntro).
    QTimer::singleShot(0, &app, &BereidVenstersVoor);
    return app.exec();
}
