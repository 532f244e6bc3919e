#include "Venstertoetsen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

// Sees the keys that no control of the window took: Qt hands a key the
// focused control leaves alone on to its parents, up to the window.
class Toetsen : public QObject
{
public:
    Toetsen(QWidget* venster, QAbstractButton* sluiten, QAbstractButton* standaard)
        : QObject(venster)
        , venster(venster)
        , sluiten(sluiten)
        , standaard(standaard)
    {
        venster->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (object != venster || gebeurtenis->type() != QEvent::KeyPress)
            return false;
        const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if (toets->modifiers() & ~Qt::KeypadModifier)
            return false;
        // Enter held on from the box before this window would otherwise
        // press its button the moment it opens.
        if (toets->isAutoRepeat())
            return toets->key() == Qt::Key_Escape || toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
        QAbstractButton* knop = nullptr;
        if (toets->key() == Qt::Key_Escape) {
            knop = sluiten;
        } else if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
            knop = qobject_cast<QPushButton*>(venster->focusWidget());
            if (!knop)
                knop = standaard;
        }
        if (!knop || !knop->isVisible() || !knop->isEnabled())
            return false;
        knop->click();
        return true;
    }

private:
    QWidget* venster;
    QPointer<QAbstractButton> sluiten;
    QPointer<QAbstractButton> standaard;
};

} // namespace

void ZetVenstertoetsen(QWidget* venster, QAbstractButton* sluiten, QAbstractButton* standaard)
{
    new Toetsen(venster, sluiten, standaard);
}
