/*
 * Sets up the hidden host of the music player with the tune number "7" in its text field, runs
 * Form_Load once on construction, and stops the player on destruction if it is still playing.
 */
#include "frmMuziek.h"

#include "sound/Muziek.h"

#include <QLineEdit>

frmMuziek::frmMuziek(QWidget* ouder)
    : QWidget(ouder)
    , txtMuziek(new QLineEdit(QStringLiteral("7"), this))
{
    Registreer(this);
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    txtMuziek->setObjectName(QStringLiteral("txtMuziek"));
    Form_Load();
}

frmMuziek::~frmMuziek()
{
    if (MediaPlayer1.Speelstatus() == MediaSpeler::Speelt)
        MediaPlayer1.Stop();
}

void frmMuziek::Form_Load()
{
    StartMuziek();
    WisselMuziek();
    WisselMuziek();
}
