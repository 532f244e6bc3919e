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

    QLabel* imgEinde;
    QLabel* Label2;
    QLabel* lblNaam;
    QLabel* Label1;
    QTimer* Timer1;

public slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
};
