#pragma once

#include "common/EenScherm.h"
#include "game/Foutjes.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

// After a series with mistakes: the words that went wrong or came too late,
// each with its spelling and what the child typed, the wrong letters of
// what was typed in red and the ones to learn underlined in the right
// spelling; the child may practise just these words at once.
class frmFoutjes : public QWidget, public EenScherm<frmFoutjes>
{
    Q_OBJECT
public:
    explicit frmFoutjes(QWidget* ouder = nullptr);

    QLabel* lblTitel = nullptr;
    QScrollArea* scrLijst = nullptr;
    QLabel* lblLijst = nullptr;
    // Beside the words: each of their spelling categories once, with its
    // rule and the missed words it holds; hidden when none has one.
    QScrollArea* scrRegels = nullptr;
    QLabel* lblRegels = nullptr;
    QPushButton* cmdOefenen = nullptr;
    QPushButton* cmdVoortgang = nullptr;
    QPushButton* cmdSluiten = nullptr;

    // Fills the list; the words to practise are the missed ones, each once.
    // Beside the list the spelling categories of those words by `zoeker`,
    // each once with the rule a child reads and the words it holds.
    // With `ruim` ("Ruime letters") every letter stands further apart.
    void Toon(const Foutjeslijst& lijst, const Categoriezoeker& zoeker = {}, bool ruim = false);
    QStringList OefenWoorden() const { return oefenWoorden; }

signals:
    void Oefenen(const QStringList& woorden);
    void ToonVoortgang();

private:
    QStringList oefenWoorden;
};
