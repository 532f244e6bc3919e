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
    frmIntro::Laad().show();
    return app.exec();
}
