#pragma once

#include "common/EenScherm.h"
#include "leren/Klasoverzicht.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;
class QTableWidget;

// "Klasoverzicht": how each child of a class is doing this week, for the
// teacher. A row per child; a click on a child opens that child's progress.
// The teacher may keep it open beside the game, so it never blocks another
// window.
class frmKlas : public QWidget, public EenScherm<frmKlas>
{
    Q_OBJECT
public:
    explicit frmKlas(QWidget* ouder = nullptr);

    // The columns of tblKinderen, left to right.
    // KolCategorieen: the spelling categories of the words missed this week.
    enum Kolom { KolNaam, KolReeksen, KolGoed, KolGemist, KolLaatst, KolCategorieen, KolMoeilijk, AantalKolommen };

    QLabel* lblTitel = nullptr;
    QLabel* lblKlas = nullptr;
    QTableWidget* tblKinderen = nullptr;
    // Stands where the table would, for a class in which no child played.
    QLabel* lblLeeg = nullptr;
    // Stands where the table would, when the figures could not be read.
    QLabel* lblFout = nullptr;
    // Under the table: what the server refused for good, which waits on
    // the computers it came from; hidden when nothing was.
    QLabel* lblGeweigerd = nullptr;
    QPushButton* cmdWeekwoorden = nullptr;
    QPushButton* cmdExporteer = nullptr;
    // The class's map: which categories the children still practise.
    QPushButton* cmdKlaskaart = nullptr;
    // The class on paper: a page for the class, then one per child.
    QPushButton* cmdAfdrukken = nullptr;
    QPushButton* cmdVernieuw = nullptr;
    QPushButton* cmdSluiten = nullptr;

    // Shows the class's figures, and the window when it was hidden; called
    // again, it shows the new figures in the order the teacher sorted them,
    // with the same child selected while that child is still in the class.
    void Toon(const QString& klas, const QList<Kindoverzicht>& kinderen);
    // Shows `tekst` in place of the table (the server is away, say) until
    // the next Toon.
    void ToonFout(const QString& tekst);

    // Tells what the server refused, per computer; hides the line when
    // nothing was.
    void ToonGeweigerd(const QList<Klasweigering>& geweigerd);

    // The name of the child selected; empty when none is.
    QString GekozenKind() const;

    // "ma 14 dec 10:32" in local time, with the year when it is not this
    // year's; "nooit" for an invalid moment.
    static QString LaatstGespeeldTekst(const QDateTime& moment);

signals:
    void ToonKind(const QString& naam);
    void Weekwoorden();
    void Exporteer();
    void Klaskaart();
    void Afdrukken();
    void Vernieuw();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void KiesKind(int rij);
    void ToonKindVanRij(int rij);

    // The table, lblLeeg or lblFout, one at a time in the same place.
    QStackedLayout* midden = nullptr;
};
