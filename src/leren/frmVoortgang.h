#pragma once

#include "common/EenScherm.h"
#include "leren/Voortgang.h"

#include <QString>
#include <QWidget>

class QChartView;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// "Mijn voortgang": what a child has learned, for a parent and child to look
// at together. The words right and missed on each of the last 30 days, how
// many words wait in each of the three boxes, and the words that are still
// the hardest. A parent may make the game forget the child here.
class frmVoortgang : public QWidget, public EenScherm<frmVoortgang>
{
    Q_OBJECT
public:
    explicit frmVoortgang(QWidget* ouder = nullptr);

    QLabel* lblTitel = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* lblDagen = nullptr;
    QChartView* chtDagen = nullptr;
    // Stands where the chart would, when the last 30 days hold no answer.
    QLabel* lblLeeg = nullptr;
    QLabel* lblVakken = nullptr;
    QFrame* fraVak1 = nullptr;
    QFrame* fraVak2 = nullptr;
    QFrame* fraVak3 = nullptr;
    // The number of words in each box, "3 woorden".
    QLabel* lblVak1 = nullptr;
    QLabel* lblVak2 = nullptr;
    QLabel* lblVak3 = nullptr;
    QLabel* lblUitleg = nullptr;
    QLabel* lblMoeilijkTitel = nullptr;
    QLabel* lblMoeilijk = nullptr;
    // Right and missed per spelling category over the 30 days, the worst
    // first; only categories with answers.
    QLabel* lblCategorieTitel = nullptr;
    QTableWidget* tblCategorieen = nullptr;
    QPushButton* cmdVergeet = nullptr;
    // Opens "Mijn spellingkaart"; shown where the child's map can be read.
    QPushButton* cmdSpellingkaart = nullptr;
    // The page shown here on paper, for a parents' evening.
    QPushButton* cmdAfdrukken = nullptr;
    QPushButton* cmdSluiten = nullptr;

    // Shows one child's progress; called again, it shows the new figures.
    void Toon(const Voortgang& voortgang);
    QString GetoondeNaam() const { return naam; }

signals:
    // The parent has confirmed: every answer and box of this child goes.
    void Vergeet(const QString& naam);
    void ToonSpellingkaart();

private:
    void cmdVergeet_Click();
    void cmdAfdrukken_Click();
    void MaakGrafiek(const QList<Voortgang::Dag>& dagen);
    void VulCategorieen(const QList<Categoriecijfer>& cijfers);

    QString naam;
    Voortgang getoond;
};
