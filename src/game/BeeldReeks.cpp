#include "BeeldReeks.h"

#include <QPixmap>

BeeldElement::BeeldElement(QWidget* ouder)
    : QLabel(ouder)
{
}

void BeeldElement::ZetPlaatje(const QPixmap& plaatje)
{
    setPixmap(plaatje);
    // Its size in the layout: a picture drawn for a scaled screen holds more
    // device pixels than that.
    resize(plaatje.deviceIndependentSize().toSize());
}

void BeeldReeks::ZetEerste(BeeldElement* element0)
{
    elementen = {element0};
    element0->reeks = this;
}

BeeldElement* BeeldReeks::Laad(int index)
{
    Q_ASSERT(index == Aantal() || (index < Aantal() && !elementen.at(index)));
    BeeldElement* eerste = elementen.first();
    auto* element = new BeeldElement(eerste->parentWidget());
    element->reeks = this;
    element->setObjectName(eerste->objectName());
    element->setAccessibleName(eerste->accessibleName());
    element->setGeometry(eerste->geometry());
    element->hide();
    if (index == Aantal())
        elementen.append(element);
    else
        elementen[index] = element;
    // Into the array's own layer, just above element 0, rather than above
    // every control of the screen as a new widget would be.
    element->stackUnder(eerste);
    eerste->stackUnder(element);
    return element;
}

void BeeldReeks::Ontlaad(int index)
{
    if (index <= 0 || index >= Aantal() || !elementen.at(index))
        return;
    delete elementen.at(index);
    elementen[index] = nullptr;
    while (elementen.size() > 1 && !elementen.last())
        elementen.removeLast();
}

void BeeldReeks::BrengNaarVoren(int index)
{
    // In front of the topmost other element, which is still behind every
    // control that lay above the array. Those few controls are all the
    // search passes, however many elements there are.
    BeeldElement* element = elementen.at(index);
    const QObjectList& kinderen = element->parentWidget()->children();
    for (qsizetype i = kinderen.size() - 1; i >= 0; --i) {
        auto* ander = qobject_cast<BeeldElement*>(kinderen.at(i));
        if (!ander || ander == element || ander->reeks != this)
            continue;
        element->stackUnder(ander);
        ander->stackUnder(element);
        return;
    }
}
