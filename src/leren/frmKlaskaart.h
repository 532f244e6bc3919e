#pragma once

#include "common/EenScherm.h"
#include "leren/Beheersing.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class QLabel;
class QPushButton;
class QTableWidget;

// The class's map for the teacher: a row per child, a column per spelling
// category, each cell coloured as the child's own map colours it, with the
// number of children still practising each category under it, so the
// teacher sees which rule to explain to the whole class tomorrow.
class frmKlaskaart : public QWidget, public EenScherm<frmKlaskaart>
{
    Q_OBJECT
public:
    explicit frmKlaskaart(QWidget* ouder = nullptr);

    QLabel* lblTitel = nullptr;
    QLabel* lblLegenda = nullptr;
    QTableWidget* tblKaart = nullptr;
    // The categories most children still practise.
    QLabel* lblUitleggen = nullptr;
    QPushButton* cmdSluiten = nullptr;

    void Toon(const QString& klas, const QList<std::pair<QString, Beheersing::Kaart>>& kinderen, QDate vandaag);

    // The text in a cell for each stand: a mark as well as a colour.
    static QString CelTekst(Beheersing::Stand stand);
};
