#pragma once

#include "common/EenScherm.h"

#include <QTimer>
#include <QWidget>

class KlikBeeld;
class QLabel;

// The goodbye screen: thanks the player by name over a skyline, and ends the
// program three and a half seconds after it loads.
class frmEinde : public QWidget, public EenScherm<frmEinde>
{
    Q_OBJECT
public:
    explicit frmEinde(QWidget* ouder = nullptr);

    QLabel* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
};
