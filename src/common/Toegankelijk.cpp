/*
 * Keeps the two accessibility switches in the user's settings, turns the spacing shares into
 * pixels and fonts, and closes a window on a plain Escape through an event filter that the window
 * owns. Each read opens the settings anew and each write syncs at once, so the next read sees a
 * switch as soon as it is set.
 */
#include "Toegankelijk.h"

#include <QSettings>
#include <QKeyEvent>
#include <QWidget>

namespace {

const QString EnterSleutel = QStringLiteral("toetsenbord/enter_is_juist");
const QString RuimSleutel = QStringLiteral("lezen/ruime_letters");

QSettings Instellingen()
{
    return QSettings(QStringLiteral("ZOVARO"), QStringLiteral("Valtekst"));
}

void Bewaar(const QString& sleutel, bool aan)
{
    QSettings instellingen = Instellingen();
    instellingen.setValue(sleutel, aan);
    instellingen.sync();
}

} // namespace

bool EnterIsJuist()
{
    return Instellingen().value(EnterSleutel, false).toBool();
}

void ZetEnterIsJuist(bool aan)
{
    Bewaar(EnterSleutel, aan);
}

bool RuimeLetters()
{
    return Instellingen().value(RuimSleutel, false).toBool();
}

void ZetRuimeLetters(bool aan)
{
    Bewaar(RuimSleutel, aan);
}

double LetterRuimtePixels(int pixels)
{
    return pixels * LetterRuimte;
}

double WoordRuimtePixels(int pixels)
{
    return pixels * WoordRuimte;
}

QFont MetRuimte(QFont font)
{
    // A font sized in points is taken at 96 DPI: 12 points gives 16 pixels, so 3.2 pixels go
    // between letters and 4.8 more into a space.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, LetterRuimtePixels(pixels));
    font.setWordSpacing(WoordRuimtePixels(pixels));
    return font;
}

namespace {

// Sees Escape once every control of the window has let it pass: a cell being
// edited, a list that drops down or a box with a choice open keeps its own
// Escape, as anywhere on a desktop.
class Escapesluiter : public QObject
{
public:
    // Parented to the window, so the filter and its callback go when the window does.
    Escapesluiter(QWidget* venster, std::function<void()> sluit)
        : QObject(venster)
        , sluit(std::move(sluit))
    {
        setObjectName(QStringLiteral("Escapesluiter"));
        venster->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::KeyPress) {
            const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
            // Only a fresh Escape with no modifier closes the window; a held key or Shift+Escape
            // passes on.
            if (toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier && !toets->isAutoRepeat()) {
                sluit();
                return true;
            }
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    std::function<void()> sluit;
};

} // namespace

void SluitMetEscape(QWidget* venster, const std::function<void()>& sluit)
{
    new Escapesluiter(venster, sluit);
}
