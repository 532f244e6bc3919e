#pragma once

#include "common/EenScherm.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

// The splash screen: the title, the version and a thanks line for three
// seconds; then the start-up sequence opens the main screen and asks the name.
class frmIntro : public QWidget, public EenScherm<frmIntro>
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget* ouder = nullptr);

    QFrame* FrameIntro = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro2 = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblDank = nullptr;
    QTimer* Timer1 = nullptr;

    // A shared list of words of the week the game was started with, shown
    // to take over once the child has given its name.
    QString Weekbestand;

public slots:
    // The start-up sequence (see screens/Opstart.h): the music, the main
    // screen, the name.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    bool gestart = false;
    bool getekend = false;
};
