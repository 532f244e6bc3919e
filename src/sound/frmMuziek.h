#pragma once
#include "common/EenScherm.h"
class frmMuziek : public QWidget, public EenScherm<frmMuziek>
{
    Q_OBJECT
public:
    explicit frmMuziek(QWidget* ouder = nullptr) : QWidget(ouder) { Registreer(this); }
};
