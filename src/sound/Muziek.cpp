#include "Muziek.h"

#include "common/Algemeen.h"
#include "sound/frmMuziek.h"

#include <QDir>
#include <QLineEdit>

#include <array>

namespace {

const std::array<QString, 8> Deuntjes = {
    QStringLiteral("wilucome.mid"),  QStringLiteral("ballet.mid"),     QStringLiteral("highreel.mid"),
    QStringLiteral("furelise2.mid"), QStringLiteral("duits.mid"),      QStringLiteral("singingrain.mid"),
    QStringLiteral("pipeswed.mid"),  QStringLiteral("cooleys.mid")};

constexpr int StartDeuntje = 8;

MediaSpeler& Speler()
{
    return frmMuziek::Laad().MediaPlayer1;
}

} // namespace

QString MuziekPad(int nummer)
{
    // The working folder is read anew each time, as the game never changes it;
    // from the menu it is the home folder, where the shipped tunes stand in.
    return WerkmapPad(QStringLiteral("Geluid\\") + Deuntjes.at(nummer - 1));
}

void StartMuziek()
{
    MediaSpeler& speler = Speler();
    speler.ZetBestandsnaam(MuziekPad(StartDeuntje));
    speler.Speel();
}

void WisselMuziek()
{
    MediaSpeler& speler = Speler();
    if (speler.Speelstatus() == MediaSpeler::Speelt) {
        speler.Stop();
        return;
    }
    if (speler.Speelstatus() == MediaSpeler::Gestopt)
        speler.Speel();
}

void KiesMuziek()
{
    frmMuziek& host = frmMuziek::Laad();
    MediaSpeler& speler = host.MediaPlayer1;
    speler.Stop();
    bool ok = false;
    const int nummer = host.txtMuziek->text().toInt(&ok);
    // A number outside the table leaves the last tune to play again.
    if (ok && nummer >= 1 && nummer <= 8)
        speler.ZetBestandsnaam(MuziekPad(nummer));
    speler.ZetAantalKeer(20);
    speler.Speel();
}
