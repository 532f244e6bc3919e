#include "Schaal.h"

#include "common/Scherm.h"
#include "common/SchermOpX.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Room kept for the title bar of the maximised main screen: the window does
// not exist yet when the scale is decided, so its frame cannot be measured.
constexpr double Titelbalk = 32.0;

const QString WareGrootteSleutel = QStringLiteral("scherm/ware_grootte");

Schaalbesluit besluit;
QPointer<QWidget> veld;
bool eigenFactor = false;

QSettings Instellingen()
{
    return QSettings(QStringLiteral("ZOVARO"), QStringLiteral("Valtekst"));
}

} // namespace

QSize Veldmaat()
{
    return QSize(Pixels(12015), Pixels(8415));
}

double SchaalVoor(QSizeF beschikbaar, QSizeF veld_, double titelbalk)
{
    const double breedte = beschikbaar.width();
    const double hoogte = beschikbaar.height() - titelbalk;
    if (!(breedte > 0) || !(hoogte > 0) || !(veld_.width() > 0) || !(veld_.height() > 0))
        return 1.0;
    const double factor = std::min(breedte / veld_.width(), hoogte / veld_.height());
    // Down to whole hundredths: the field must fit, and a short factor keeps
    // the pixels of neighbouring controls from meeting in a seam.
    return std::max(std::floor(factor * 100.0) / 100.0, 0.01);
}

QSizeF VrijVolgensQt(int& argc, char** argv)
{
    // Qt takes its scale factor only when the application is made, and
    // the screen is known only once there is one: a short-lived one
    // measures it. Its sizes are the desktop's logical pixels, so a
    // desktop at 200 % counts as half its pixels.
    QGuiApplication meten(argc, argv);
    if (QScreen* scherm = QGuiApplication::primaryScreen())
        return scherm->availableGeometry().size();
    return {};
}

Schaalbesluit KiesSchaal(int& argc, char** argv)
{
    if (WareGrootte())
        return besluit = Schaalbesluit{};
    Schaalbesluit nieuw;
    nieuw.gecentreerd = true;
    // A desktop or user that set Qt's own scaling has decided: the game
    // then only lays its field in the middle.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")
        || qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0"))
        return besluit = nieuw;
    // Read from the X server as Qt will see it, in a few milliseconds; where
    // that cannot be done, Qt itself measures.
    const std::optional<QSize> opX = VrijOpX(argc, argv);
    const QSizeF beschikbaar = opX ? QSizeF(*opX) : VrijVolgensQt(argc, argv);
    nieuw.factor = SchaalVoor(beschikbaar, Veldmaat(), Titelbalk);
    if (nieuw.factor != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(nieuw.factor, 'f', 2));
        eigenFactor = true;
    }
    return besluit = nieuw;
}

void RuimSchaalOp()
{
    if (eigenFactor)
        qunsetenv("QT_SCALE_FACTOR");
    eigenFactor = false;
}

bool WareGrootte()
{
    return Instellingen().value(WareGrootteSleutel, false).toBool();
}

void ZetWareGrootte(bool aan)
{
    QSettings instellingen = Instellingen();
    instellingen.setValue(WareGrootteSleutel, aan);
    instellingen.sync();
}

void RegistreerVeld(QWidget* nieuw)
{
    veld = nieuw;
}

QPoint OpVeld(QPoint ontwerpplek)
{
    if (!veld || !besluit.gecentreerd)
        return ontwerpplek;
    // The design's main screen filled the screen from its top left corner,
    // so its places on the screen were places relative to that window; now
    // the field stands in the middle of it, and they move with the field.
    const QWidget* scherm = veld->window();
    return scherm->frameGeometry().topLeft() + veld->mapTo(scherm, QPoint(0, 0)) + ontwerpplek;
}

void HoudOpScherm(QWidget* venster)
{
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    const QRect vrij = scherm->availableGeometry();
    // A window's position is its frame's; not framed yet, it gets the title
    // bar the window manager will add below that position, in this
    // program's pixels.
    QSize kader = venster->frameGeometry().size();
    if (kader == venster->size())
        kader.rheight() += static_cast<int>(std::ceil(Titelbalk / venster->devicePixelRatioF()));
    const QPoint plek = venster->pos();
    const QPoint binnen(std::max(vrij.left(), std::min(plek.x(), vrij.right() + 1 - kader.width())),
                        std::max(vrij.top(), std::min(plek.y(), vrij.bottom() + 1 - kader.height())));
    if (binnen != plek)
        venster->move(binnen);
}

namespace {

// Keeps a field in the middle of its screen as the screen is resized.
class Centreerder : public QObject
{
public:
    Centreerder(QWidget* scherm, QWidget* veld)
        : QObject(scherm)
        , veld(veld)
    {
        scherm->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::Show) {
            const auto* scherm = static_cast<QWidget*>(object);
            const QSize vrij = scherm->size() - veld->size();
            veld->move(std::max(vrij.width() / 2, 0), std::max(vrij.height() / 2, 0));
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    QWidget* veld;
};

} // namespace

QWidget* LegInVeld(QWidget* scherm, QSize maat)
{
    QList<QWidget*> kinderen;
    for (QObject* kind : scherm->children())
        if (kind->isWidgetType())
            kinderen << static_cast<QWidget*>(kind);
    auto* nieuw = new QWidget(scherm);
    nieuw->setObjectName(QStringLiteral("veld"));
    nieuw->setGeometry(QRect(QPoint(0, 0), maat));
    // In the order they were stacked: each one moved goes on top of those
    // moved before it.
    for (QWidget* kind : std::as_const(kinderen)) {
        const bool verborgen = kind->isHidden();
        kind->setParent(nieuw);
        if (!verborgen)
            kind->show();
    }
    if (besluit.gecentreerd)
        new Centreerder(scherm, nieuw);
    return nieuw;
}

void ToonGemaximaliseerd(QWidget* scherm)
{
    if (besluit.gecentreerd)
        if (QScreen* plek = QGuiApplication::primaryScreen())
            scherm->setGeometry(plek->availableGeometry());
    scherm->showMaximized();
}
