#include "frmEinde.h"

#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "common/Scherm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Tekstkleur = 0x00C00000;
constexpr quint32 Naamkleur = 0x000000C0;

const QString Dankwoord = QStringLiteral("Vond je het de moeite waard ?") + QString(18, u' ')
                          + QStringLiteral("Fijn zo !") + QString(16, u' ')
                          + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, u' ')
                          + QStringLiteral("tot een volgende keer !");

QLabel* MaakTekst(QWidget* ouder, const QString& naam, const QString& tekst, double punten,
                  quint32 kleur)
{
    return MaakLabel(ouder, naam, tekst, Lettertype(QStringLiteral("Arial"), punten, true), kleur);
}

} // namespace

frmEinde::frmEinde(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Timer1(new QTimer(this))
{
    Registreer(this);
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  VALTEKST"));
    ZetAchtergrond(this, Schermkleur);
    resize(Pixels(15630), Pixels(10905));

    imgEinde = new QLabel(this);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    imgEinde->setAccessibleName(QStringLiteral("skyline"));
    imgEinde->setFrameStyle(QFrame::Box | QFrame::Plain);
    ZetPlaats(imgEinde, 0, 0, 12015, 8415);

    Label2 = MaakTekst(this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"), 20.25, Tekstkleur);
    ZetPlaats(Label2, 4080, 2760, 1815, 495);
    lblNaam = MaakTekst(this, QStringLiteral("lblNaam"), QStringLiteral("vriendje"), 20.25, Naamkleur);
    ZetPlaats(lblNaam, 6000, 2760, 1590, 480);
    Label1 = MaakTekst(this, QStringLiteral("Label1"), Dankwoord, 15.75, Tekstkleur);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(Label1, 4080, 3360, 4815, 1455);
    // In the middle of a screen the game fills, as the main screen's field.
    LegInVeld(this, Veldmaat());

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);

    Form_Load();
    Timer1->start();
}

void frmEinde::Form_Load()
{
    lblNaam->setText(Naam.isEmpty() ? QStringLiteral("vriendje") : Naam);
    // The label grows to the right to hold a long name.
    lblNaam->resize(lblNaam->sizeHint().width(), lblNaam->height());
    // Nothing here takes the keys: a screen reader hears the goodbye as the
    // window's name when it opens.
    setAccessibleName(Label2->text() + u' ' + lblNaam->text() + QStringLiteral(". ") + Dankwoord.simplified());
    // Without the picture the thanks still show on the plain screen.
    imgEinde->setPixmap(
        LaadUitgerekt(ToepassingsPad(QStringLiteral("Beeld"), QStringLiteral("skyline3.jpg")), imgEinde));
}

void frmEinde::Timer1_Timer()
{
    // The end: every screen goes with the program, and none is asked first.
    Timer1->stop();
    QCoreApplication::exit(0);
}

void frmEinde::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closing the goodbye screen only ends the program a little sooner.
    Timer1_Timer();
    QWidget::closeEvent(gebeurtenis);
}
