#pragma once

#include "common/EenScherm.h"
#include "sound/MediaSpeler.h"

#include <QWidget>

class QLineEdit;

// The hidden host of the background music: the player, and the number of the
// tune chosen last. Loaded at start-up, never shown, kept until the end.
class frmMuziek : public QWidget, public EenScherm<frmMuziek>
{
    Q_OBJECT
public:
    explicit frmMuziek(QWidget* ouder = nullptr);
    ~frmMuziek() override;

    MediaSpeler MediaPlayer1;
    QLineEdit* txtMuziek = nullptr;

public slots:
    void Form_Load();
};
