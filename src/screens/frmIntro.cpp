#include "frmIntro.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "common/Spelkern.h"
#include "common/Starttijd.h"
#include "screens/Logo.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Blauw = 0x00FF0000;

QLabel* MaakTekst(QWidget* ouder, const QString& naam, const QString& tekst, double punten,
                  quint32 kleur, int left, int top, int breedte, int hoogte)
{
    QLabel* label = MaakLabel(ouder, naam, tekst, Lettertype(QStringLiteral("Arial"), punten, true), kleur);
    ZetPlaats(label, left, top, breedte, hoogte);
    return label;
}

} // namespace

frmIntro::frmIntro(QWidget* ouder)
    : QWidget(ouder, Qt::SplashScreen | Qt::FramelessWindowHint)
    , Timer1(new QTimer(this))
{
    Registreer(this);
    setObjectName(QStringLiteral("frmIntro"));
    ZetAchtergrond(this, Schermkleur);
    setFixedSize(Pixels(8430), Pixels(5385));

    // No title bar, so the window draws its own raised edge.
    auto* rand = new QFrame(this);
    rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rand->setLineWidth(2);
    rand->setGeometry(rect());

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ZetPlaats(FrameIntro, 240, 120, 7920, 5010);

    imgLogo = new QLabel(FrameIntro);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAccessibleName(QStringLiteral("ZOVARO"));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(BewaardLogoZovaro());
    ZetPlaats(imgLogo, 120, 240, 3255, 2175);

    Label1 = MaakTekst(FrameIntro, QStringLiteral("Label1"), QStringLiteral("Valtekst"), 32.25, Rood,
                       3600, 240, 4050, 765);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->adjustSize();
    lblVersion = MaakTekst(FrameIntro, QStringLiteral("lblVersion"), QStringLiteral("Versie 1.0"), 12,
                           Blauw, 5040, 2160, 1125, 285);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->adjustSize();
    lblIntro2 = MaakTekst(FrameIntro, QStringLiteral("lblIntro2"),
                          QStringLiteral(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)."), 9.75, Blauw,
                          1920, 3000, 4455, 255);
    lblIntro3 = MaakTekst(FrameIntro, QStringLiteral("lblIntro3"),
                          QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "
                                         "\"INFO ZOVARO\" VOOR MEER UITLEG."),
                          9.75, Blauw, 1560, 3480, 5055, 615);
    lblIntro3->setWordWrap(true);
    lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDank = MaakTekst(FrameIntro, QStringLiteral("lblDank"),
                        QStringLiteral("Met dank aan : All Internet Community - ..."), 9.75, Rood,
                        2040, 4200, 4215, 375);

    if (QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());


    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may be 150 ms late on three seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

void frmIntro::showEvent(QShowEvent* gebeurtenis)
{
    // The three seconds count from the splash on the screen, not from the
    // making of its window, fonts and logo.
    if (!gestart && !Timer1->isActive())
        Timer1->start();
    QWidget::showEvent(gebeurtenis);
}

void frmIntro::paintEvent(QPaintEvent* gebeurtenis)
{
    QWidget::paintEvent(gebeurtenis);
    if (getekend)
        return;
    getekend = true;
    Starttijd("splash getekend");
    // The rest of the game loads while the splash shows, and only once its
    // first picture is made, so nothing holds that up. Then the sound device
    // and the soundfont take their time, still under the splash rather than
    // on the way to the main screen.
    QTimer::singleShot(0, this, [] { LaadSpelkern([] { Spel().BereidVoor(); }); });
}

void frmIntro::Timer1_Timer()
{
    // The name prompt waits for the child while this timer could fire again:
    // the sequence runs once.
    if (gestart)
        return;
    gestart = true;
    Timer1->stop();
    Spel().NaSplash(*this);
}

void frmIntro::closeEvent(QCloseEvent* gebeurtenis)
{
    // The splash goes by itself; closing it from the desktop before the main
    // screen is there would leave the program without a window.
    if (!gestart) {
        gebeurtenis->ignore();
        return;
    }
    QWidget::closeEvent(gebeurtenis);
}
