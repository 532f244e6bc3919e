// The music icons and the chooser panel of the main screen.

#include "common/Kleuren.h"
#include "common/Algemeen.h"
#include "game/frmValtekst.h"
#include "sound/Muziek.h"
#include "sound/frmMuziek.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr quint32 Donkerblauw = 0x00800000;

struct Keuze
{
    const char* opschrift;
    const char* tag; // the tune number the option chooses
};

// Top to bottom, as the panel shows them. The last is the tune that plays
// from the start: a child who opens the panel then sees it ticked, and can
// come back to it after trying another.
constexpr std::array<Keuze, 8> Keuzes = {{{"even dansen ?", "5"},
                                          {"Iers deuntje 1", "1"},
                                          {"kleine symfonie", "2"},
                                          {"Iers deuntje 2", "7"},
                                          {"piano-muziek", "4"},
                                          {"Iers deuntje 3", "3"},
                                          {"regendansje", "6"},
                                          {"begindeuntje", "8"}}};

} // namespace

void frmValtekst::MaakMuziekKeuze()
{
    fraMuziek = MaakFrame(this, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"),
                          Lettertype(QStringLiteral("Arial"), 12, true), Donkerblauw, Donkerblauw,
                          Lichtgeel);
    // A row higher than seven options needed, so the eighth fits and the
    // panel still ends above the icon strip.
    ZetPlaats(fraMuziek, 960, 3480, 2295, 3855);
    fraMuziek->hide();

    // The panel was laid out for MS Sans Serif; where that is missing, the
    // Arial-wide Liberation Sans keeps "Iers deuntje 1" whole in its place
    // rather than a wider fallback that cuts off the number.
    QFont font = Lettertype(QStringLiteral("MS Sans Serif"), 12);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    for (int index = 0; index < static_cast<int>(Keuzes.size()); ++index) {
        auto* optie = new QRadioButton(QString::fromUtf8(Keuzes[index].opschrift), fraMuziek);
        optie->setObjectName(QStringLiteral("optMuziek%1").arg(index));
        optie->setProperty("Tag", QString::fromUtf8(Keuzes[index].tag));
        optie->setFont(font);
        // As wide as the panel inside its border: "kleine symfonie" needs
        // all of it in the letter there is.
        ZetPlaats(optie, 120, 360 + 360 * index, 2115, 345);
        connect(optie, &QRadioButton::clicked, this, [this, index] { optMuziek_Click(index); });
        optMuziek.append(optie);
    }

    cmdMuziekKeuze = new QPushButton(QStringLiteral("O.K."), fraMuziek);
    cmdMuziekKeuze->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    cmdMuziekKeuze->setFont(font);
    ZetPlaats(cmdMuziekKeuze, 720, 3360, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmValtekst::cmdMuziekKeuze_Click);
}

void frmValtekst::imgMuziek_Click()
{
    // Music on or off leaves the falling word alone.
    WisselMuziek();
}

void frmValtekst::imgMuziek2_Click()
{
    if (Bezig)
        tmrWoord->stop();
    // Opened from the keyboard, the keys go on in the panel, at the tune
    // chosen last.
    const bool metToetsen = imgMuziek2->hasFocus();
    HoudFocus();
    // Disabled while open, so the panel cannot open twice.
    imgMuziek2->setEnabled(false);
    ToonGespeeldeMuziek();
    fraMuziek->show();
    if (metToetsen) {
        QRadioButton* gekozen = optMuziek.first();
        for (QRadioButton* optie : std::as_const(optMuziek))
            if (optie->isChecked())
                gekozen = optie;
        gekozen->setFocus(Qt::TabFocusReason);
    }
}

void frmValtekst::ToonGespeeldeMuziek()
{
    // The tune the player holds is ticked, playing or switched off, and is
    // what "O.K." plays when no other is clicked.
    const QString bestand = frmMuziek::Laad().MediaPlayer1.Bestandsnaam();
    for (int index = 0; index < optMuziek.size(); ++index) {
        if (!bestand.isEmpty() && bestand == MuziekPad(optMuziek[index]->property("Tag").toInt())) {
            optMuziek_Click(index);
            return;
        }
    }
    // A tune of no option (none yet): no tick, as a group of options cannot
    // show otherwise while it is exclusive.
    for (QRadioButton* optie : std::as_const(optMuziek)) {
        optie->setAutoExclusive(false);
        optie->setChecked(false);
        optie->setAutoExclusive(true);
    }
}

void frmValtekst::optMuziek_Click(int index)
{
    optMuziek[index]->setChecked(true);
    frmMuziek::Laad().txtMuziek->setText(optMuziek[index]->property("Tag").toString());
}

void frmValtekst::cmdMuziekKeuze_Click()
{
    const bool metToetsen = fraMuziek->isAncestorOf(focusWidget());
    HoudFocus();
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    KiesMuziek();
    if (Bezig)
        Hervat();
    else if (metToetsen)
        imgMuziek2->setFocus(Qt::TabFocusReason);
}
