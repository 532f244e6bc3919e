#pragma once

#include <QLabel>
#include <QList>
#include <QString>

// One picture of a control array: it takes the size of the picture it shows,
// and carries a `Tag` text for whoever fills it.
class BeeldReeks;

class BeeldElement : public QLabel
{
    Q_OBJECT
public:
    explicit BeeldElement(QWidget* ouder = nullptr);

    QString Tag;

    // Shows `plaatje` at its own size in the layout (its device pixels over
    // its device pixel ratio); the element's top-left stays put.
    void ZetPlaatje(const QPixmap& plaatje);

private:
    friend class BeeldReeks;
    // The array the element belongs to, so the array finds its own among
    // the screen's controls without searching itself.
    const BeeldReeks* reeks = nullptr;
};

// A control array of pictures: element 0 exists from the start, further
// elements are loaded and unloaded at run time. A loaded element starts
// invisible, at element 0's place and size, just in front of element 0; it
// can be brought in front of the other elements, but never rises above the
// controls that lay above the array.
class BeeldReeks
{
public:
    BeeldReeks() = default;
    BeeldReeks(const BeeldReeks&) = delete;
    BeeldReeks& operator=(const BeeldReeks&) = delete;

    // The element that exists from the start, made by the screen.
    void ZetEerste(BeeldElement* element0);

    // One more than the highest loaded index.
    int Aantal() const { return static_cast<int>(elementen.size()); }
    BeeldElement* operator[](int index) const { return elementen.at(index); }

    // Loads element `index`, which must not be loaded yet; the indices below
    // it must be.
    BeeldElement* Laad(int index);
    // Unloads an element other than 0; unloading leaves the indices of the
    // others as they are.
    void Ontlaad(int index);
    // Puts the element in front of every other element of the array.
    void BrengNaarVoren(int index);

private:
    QList<BeeldElement*> elementen;
};
