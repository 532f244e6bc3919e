// The explosion of a word that reached the ground: the loader that cuts the
// animation into one picture element per frame, and the frame player that
// reveals them one by one and then ends the exercise.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "game/AnimGif.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

// A GIF frame of no delay would give the player a timer of 0 ms, and no
// child could see that frame. Viewers show such a frame for 100 ms, and so
// do we.
constexpr int NulVertraging = 100;

int TimerInterval(int milliseconden)
{
    return milliseconden == 0 ? NulVertraging : milliseconden;
}

} // namespace

void frmValtekst::LaadAnimGif(const QString& pad, BeeldReeks& beelden)
{
    const QString bestand = WerkmapPad(pad);
    if (pad.isEmpty() || !QFileInfo(bestand).isFile()) {
        ToonMelding(QStringLiteral("Bestand niet gevonden."), Pictogram::Uitroep,
                    QStringLiteral("Fout !"));
        TeLaat();
        ReeksEinde();
        return;
    }

    tmrAnimGif->stop();
    const int aantal = beelden.Aantal();
    for (int i = 1; i < aantal; ++i)
        beelden.Ontlaad(i);

    const quint64 lading = ++animGifLading;
    const QPointer<frmValtekst> zelf(this);
    enum class Lading { Klaar, Mislukt, Voorbij };
    auto bouw = [&](const QByteArray& gif, int verhouding) {
        AnimGifDelen delen = SplitsAnimGif(gif);
        delen.verhouding = verhouding;
        qint64 budget = MaxAnimGifGeheugen;
        for (qsizetype k = 0; k < delen.beelden.size(); ++k) {
            if (!BouwAnimGifBeeld(gif, delen, k, beelden, budget))
                return Lading::Mislukt;
            // The screen repaints and stays answerable while a long file loads.
            QCoreApplication::processEvents();
            // Closed meanwhile, or reset and on to a newer explosion, which
            // now owns the elements.
            if (!zelf || lading != animGifLading)
                return Lading::Voorbij;
        }
        return Lading::Klaar;
    };

    QByteArray gif;
    const bool gelezen = LeesHeelBestand(bestand, gif) == 0;
    Lading uitkomst = Lading::Mislukt;
    // On a screen scaled up the double-size twin beside the file, when it is
    // this very animation drawn double; should any of its frames fail, the
    // file itself after all. The twin is never needed: without it the
    // explosion is only less sharp.
    QByteArray dubbel;
    if (gelezen && beelden[0]->devicePixelRatioF() > 1.0 && LeesHeelBestand(DubbelPad(bestand), dubbel) == 0
        && IsDubbeleAnimGif(gif, dubbel)) {
        uitkomst = bouw(dubbel, 2);
        if (uitkomst == Lading::Mislukt)
            for (int i = 1; i < beelden.Aantal(); ++i)
                beelden.Ontlaad(i);
    }
    if (gelezen && uitkomst == Lading::Mislukt)
        uitkomst = bouw(gif, 1);
    if (uitkomst == Lading::Voorbij)
        return;
    if (uitkomst == Lading::Mislukt) {
        AnimGifMislukt(beelden);
        return;
    }

    HuidigBeeld = 0;
    LaatsteBeeld = beelden.Aantal() - 1;
    // The first wait must fit 16 bits; a longer one keeps the interval there was.
    bool getal = false;
    const int eerste = beelden[0]->Tag.toInt(&getal);
    if (getal && eerste >= 0 && eerste <= std::numeric_limits<qint16>::max())
        tmrAnimGif->setInterval(TimerInterval(eerste));
    tmrAnimGif->start();
}

bool frmValtekst::BouwAnimGifBeeld(const QByteArray& gif, const AnimGifDelen& delen, qsizetype k,
                                   BeeldReeks& beelden, qint64& budget)
{
    const AnimGifBeeld& deel = delen.beelden.at(k);
    const int element = static_cast<int>(k);
    if (!deel.vertraging || (element > 0 && !deel.verschuiving))
        return false;
    // A double-size file counts its offsets in its own pixels, two to a pixel
    // of the layout; the twin's offsets were checked to be even.
    const int verhouding = delen.verhouding;
    if (element > 0) {
        BeeldElement* nieuw = beelden.Laad(element);
        beelden.BrengNaarVoren(element);
        ZetLeft(nieuw, Left(beelden[0]) + deel.verschuiving->x() / verhouding * TwipsPerPixel);
        ZetTop(nieuw, Top(beelden[0]) + deel.verschuiving->y() / verhouding * TwipsPerPixel);
    }
    beelden[element]->Tag = QString::number(*deel.vertraging * 10);
    // Frame 1 keeps the animation's whole screen, as element 0 stands at its
    // origin; later frames hold their own image alone, as their elements
    // stand at its offset.
    QImage plaatje = DecodeerAnimGifBeeld(AnimGifBeeldBestand(gif, delen, k), deel, element > 0, budget);
    if (plaatje.isNull())
        return false;
    plaatje.setDevicePixelRatio(verhouding);
    beelden[element]->ZetPlaatje(QPixmap::fromImage(std::move(plaatje)));
    return true;
}

void frmValtekst::VerbergAnimGif(BeeldReeks& beelden)
{
    for (int i = 0; i < beelden.Aantal(); ++i)
        if (beelden[i])
            beelden[i]->hide();
}

void frmValtekst::AnimGifMislukt(BeeldReeks& beelden)
{
    ToonMelding(QStringLiteral("Bestand niet gevonden."), Pictogram::Uitroep,
                QStringLiteral("Fout !"));
    // A frame set before the failure would otherwise stand frozen on the field.
    VerbergAnimGif(beelden);
    TeLaat();
    ReeksEinde();
}

void frmValtekst::tmrAnimGif_Timer()
{
    // After a failed load LaatsteBeeld still counts the frames of the
    // explosion before; no tick may reach past the elements there are.
    const int laatste = std::min(LaatsteBeeld, imgAnimGif.Aantal() - 1);
    if (HuidigBeeld < laatste) {
        ++HuidigBeeld;
        // In front of the frames before it, which stay: the burst piles up.
        imgAnimGif[HuidigBeeld]->show();
    } else {
        HuidigBeeld = 0;
        for (int i = 1; i < imgAnimGif.Aantal(); ++i)
            imgAnimGif[i]->hide();
    }

    // A Tag the timer cannot take leaves the interval as it was.
    bool getal = false;
    const int wacht = imgAnimGif[HuidigBeeld]->Tag.toInt(&getal);
    if (getal && wacht >= 0)
        tmrAnimGif->setInterval(TimerInterval(wacht));

    if (HuidigBeeld != laatste)
        return;
    if (chkGeluid->isChecked()) {
        // The bang holds the screen until it has sounded: paint the last
        // frame first, so the child sees it while it sounds.
        imgAnimGif[HuidigBeeld]->repaint();
        SpeelGeluid(GeluidExplosie);
    }
    tmrAnimGif->stop();
    VerbergAnimGif(imgAnimGif);
    TeLaat();
    ReeksEinde();
}
