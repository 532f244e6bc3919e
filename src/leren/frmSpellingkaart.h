#pragma once

#include "common/EenScherm.h"
#include "leren/Beheersing.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

// "Mijn spellingkaart": every spelling category as a tile with its name as
// a child reads it, coloured by what the child knows of it (not met yet,
// practising, mastered; each also said in a word on the tile, never by
// colour alone), the ones the game practises now marked. A tile chosen
// shows its rule and the child's trickiest words in it.
class frmSpellingkaart : public QWidget, public EenScherm<frmSpellingkaart>
{
    Q_OBJECT
public:
    explicit frmSpellingkaart(QWidget* ouder = nullptr);

    QLabel* lblTitel = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* lblLegenda = nullptr;
    // A tile per category, in the order of their codes.
    std::array<QPushButton*, AantalCategorieen> cmdTegels{};
    // The chosen tile's rule and trickiest words.
    QLabel* lblUitleg = nullptr;
    QPushButton* cmdSluiten = nullptr;

    // Shows one child's map; `nu` are the categories the game practises.
    void Toon(const QString& naam, const Beheersing::Kaart& kaart, QDate vandaag, const QList<Categorie>& nu);
    Beheersing::Stand StandVan(Categorie categorie) const { return standen[static_cast<size_t>(categorie)]; }

    // The word on a tile for each stand.
    static QString StandTekst(Beheersing::Stand stand);
    // The tile's colour for each stand, shared with the teacher's map.
    static quint32 StandKleur(Beheersing::Stand stand);

private:
    void KiesTegel(Categorie categorie);

    Beheersing::Kaart kaart;
    std::array<Beheersing::Stand, AantalCategorieen> standen{};
    QList<Categorie> nu;
};
