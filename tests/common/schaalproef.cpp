// Starts as the game starts, up to its main screen, on the screens the test
// describes (the offscreen platform's configuration file), and prints what it
// decided and what came of it, one "key value" a line.

#include "common/Algemeen.h"
#include "common/Opdrachtregel.h"
#include "common/Schaal.h"
#include "common/SchermOpX.h"
#include "game/frmValtekst.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[])
{
    ZetProgrammaNamen();
    // The screen's free area both ways: read from the X server, and as Qt
    // itself measures it.
    const std::optional<QSize> opX = VrijOpX(argc, argv);
    const QSizeF volgensQt = VrijVolgensQt(argc, argv);
    const Schaalbesluit besluit = KiesSchaal(argc, argv);
    const QByteArray metFactor = qgetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    RuimSchaalOp();
    // The folder the test made: no word list or picture is needed to lay out.
    ZetToepassingsMap(QString::fromLocal8Bit(qgetenv("SCHAALPROEF_MAP")));

    QScreen* scherm = QGuiApplication::primaryScreen();
    frmValtekst hoofd;
    ToonGemaximaliseerd(&hoofd);
    QCoreApplication::processEvents();

    QTextStream uit(stdout);
    const QRect veld(hoofd.veld->mapTo(&hoofd, QPoint(0, 0)), hoofd.veld->size());
    const qreal dpr = hoofd.devicePixelRatioF();
    uit << "vrij_x " << (opX ? QStringLiteral("%1 %2").arg(opX->width()).arg(opX->height()) : QStringLiteral("-"))
        << '\n'
        << "vrij_qt " << volgensQt.width() << ' ' << volgensQt.height() << '\n'
        << "factor " << besluit.factor << '\n'
        << "gecentreerd " << int(besluit.gecentreerd) << '\n'
        << "omgeving " << (metFactor.isEmpty() ? QByteArray("-") : metFactor) << '\n'
        << "nadien " << (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR") : QByteArray("-"))
        << '\n'
        << "dpr " << dpr << '\n'
        << "scherm " << scherm->geometry().width() << ' ' << scherm->geometry().height() << '\n'
        << "venster " << hoofd.width() << ' ' << hoofd.height() << '\n'
        << "veld " << veld.x() << ' ' << veld.y() << ' ' << veld.width() << ' ' << veld.height() << '\n'
        << "knop " << hoofd.cmdStarten->x() << ' ' << hoofd.cmdStarten->y() << '\n';
    return 0;
}
