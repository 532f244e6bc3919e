#include "screens/Logo.h"
#include "screens/frmIntro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ProgrammaIcoon());
    frmIntro::Laad().show();
    return app.exec();
}
