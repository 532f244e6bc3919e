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

    QFrame* FrameIntro;
    QLabel* imgLogo;
    QLabel* Label1;
    QLabel* lblVersion;
    QLabel* lblIntro2;
    QLabel* lblIntro3;
    QLabel* lblDank;
    QTimer* Timer1;

public slots:
    // The start-up sequence.
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    bool gestart = false;
};
