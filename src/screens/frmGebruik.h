#pragma once

#include "common/EenScherm.h"

#include <QString>
#include <QWidget>

class KlikBeeld;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The maker's addresses. The reserved example domain keeps a child's mail
// from ever reaching a stranger; a maker who ships the game puts its own here.
inline const QString MakerEmail = QStringLiteral("info@zovaro.example");
inline const QString MakerWebsite = QStringLiteral("http://www.zovaro.example");

// The information screen: the usage agreement and the maker's addresses. It
// stands in for the main screen while it is open and is made afresh at each
// opening, so the agreement always starts at its top.
class frmGebruik : public QWidget, public EenScherm<frmGebruik>
{
    Q_OBJECT
public:
    explicit frmGebruik(QWidget* ouder = nullptr);

    QLabel* imgZovaro = nullptr;
    QLabel* lblEmail = nullptr;
    KlikBeeld* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    KlikBeeld* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    QLabel* curHand = nullptr;

    // The addresses the links hand to the desktop.
    static QString MailAdres();
    static QString WebAdres();

public slots:
    void Form_Load();
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
};
