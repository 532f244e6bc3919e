#include "screens/Logo.h"
#include "screens/frmIntro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The boxes' own buttons speak Dutch too: "Ja", "Nee", "Annuleren".
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTeksten);
    QApplication::setWindowIcon(ProgrammaIcoon());
    // The goodbye screen ends the program, and nothing else does: the top-ten
    // window is a tool window, and Qt would otherwise take the main screen's
    // closing for the last window gone and close the top ten with it.
    QApplication::setQuitOnLastWindowClosed(false);
    frmIntro::Laad().show();
    return app.exec();
}
