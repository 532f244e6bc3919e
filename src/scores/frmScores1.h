#pragma once

#include "common/EenScherm.h"
#include "scores/TopTien.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The list's font: the bold 12-point `naam`, or any fixed-pitch font when
// that family is missing, each character advancing a whole 10 pixels.
QFont LijstLettertype(const QString& naam);

// The top-ten window: the table as the score file holds it, and "Sluiten",
// which goes on to the goodbye screen.
class frmScores1 : public QWidget, public EenScherm<frmScores1>
{
    Q_OBJECT
public:
    explicit frmScores1(QWidget* ouder = nullptr);

    QWidget* picDisabled = nullptr;
    QListWidget* lstScores = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdSluiten = nullptr;

    // The window's own copy of the table.
    TopTabel TopTien;

    // Empties the list and writes the ten lines of `tabel` into it.
    void VulLijst(const TopTabel& tabel);
    // Closes the window without going on to the goodbye screen, for the
    // close question that already went there.
    void SluitStil();

public slots:
    void Form_Load();
    void ToonScores();
    void cmdSluiten_Click();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    // Set when the game itself closes the window, by "Sluiten" or the close
    // question; any other close goes on as "Sluiten" does.
    bool eigenSluiting = false;
};
