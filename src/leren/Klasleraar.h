#pragma once

#include <QObject>
#include <QPointer>

class Klasband;
class QWidget;

// The teacher's side of a class, over the link to its server: the overview
// window and what its buttons do. Every read and write goes through the
// link's own thread; the window shows the answer when it comes, so a slow
// server never freezes the teacher's screen (nor a game played beside it).
class Klasleraar : public QObject
{
    Q_OBJECT
public:
    explicit Klasleraar(Klasband* band, QObject* ouder = nullptr);

    // Opens (or raises) the overview and reads the class.
    void Toon(QWidget* boven = nullptr);

    // The class's name as the window shows it: the database's.
    QString Klasnaam() const;

private:
    void Vernieuw();
    void ToonKind(const QString& naam);
    void Exporteer();
    // The class's map of categories, a row per child.
    void Klaskaart();
    // Reads the class and each child's progress, then shows the pages.
    void Afdrukken();
    void Weekwoorden();
    // Puts the list of the teacher's editor on the server.
    void StuurWeekwoorden();

    QPointer<Klasband> band;
};
