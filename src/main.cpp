#include "game/frmValtekst.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmValtekst scherm;
    scherm.showMaximized();
    return app.exec();
}
