// Every child can play the main screen: by keyboard alone (a sensible Tab
// order, Enter as "Juist ?" when the child wants it), with the letters
// spaced apart for a child who reads slowly, and with a screen reader, which
// hears a Dutch name and description for every control.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "game/Woordenlijst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace {

// With "Ruime letters" the answer box holds the longest words of the lists,
// twelve letters, at the falling word's size and spacing: it grows to the
// right, over the first columns, where no word then falls.
constexpr int AntwoordRuimBreedte = 4320;
// Room between the grown box and a word falling beside it.
constexpr int AntwoordMarge = 120;
// The field's right-hand line.
constexpr int VeldRechts = 12000;

void Benoem(QWidget* w, const QString& naam, const QString& beschrijving)
{
    if (!naam.isEmpty())
        w->setAccessibleName(naam);
    w->setAccessibleDescription(beschrijving);
}

} // namespace

void frmValtekst::MaakToegang()
{
    const QFont keuzeFont = Lettertype(QStringLiteral("Arial"), 15.75, true);
    // Below the class's row, beside "hoeveel oefeningen ?", so every other
    // frame keeps its place.
    fraInstellen13 = MaakInstelFrame(QStringLiteral("fraInstellen13"), QString(), 4800, 5820, 6855, 705);
    chkEnterJuist = new QCheckBox(QStringLiteral("Enter is Juist ?"), fraInstellen13);
    chkEnterJuist->setObjectName(QStringLiteral("chkEnterJuist"));
    chkEnterJuist->setFont(keuzeFont);
    ZetPlaats(chkEnterJuist, 240, 195, 3255, 360);
    chkEnterJuist->setChecked(EnterIsJuist());
    chkRuimeLetters = new QCheckBox(QStringLiteral("Ruime letters"), fraInstellen13);
    chkRuimeLetters->setObjectName(QStringLiteral("chkRuimeLetters"));
    chkRuimeLetters->setFont(keuzeFont);
    ZetPlaats(chkRuimeLetters, 3720, 195, 2895, 360);
    chkRuimeLetters->setChecked(RuimeLetters());

    ontwerpAntwoordvak = txtAntwoord->geometry();
    ontwerpAntwoordletter = txtAntwoord->font();
}

QFont frmValtekst::ValLetter(int pixels) const
{
    QFont letter = Woordletter();
    if (pixels > 0)
        letter.setPixelSize(pixels);
    return Ruim ? MetRuimte(letter) : letter;
}

void frmValtekst::ZetAntwoordvak()
{
    if (!Ruim) {
        txtAntwoord->setFont(ontwerpAntwoordletter);
        txtAntwoord->setGeometry(ontwerpAntwoordvak);
        return;
    }
    // As large as the falling word, never smaller: the child compares the two.
    txtAntwoord->setFont(ValLetter());
    txtAntwoord->setGeometry(ontwerpAntwoordvak.left(), ontwerpAntwoordvak.top(), Pixels(AntwoordRuimBreedte),
                             ontwerpAntwoordvak.height());
}

int frmValtekst::VrijVanaf() const
{
    return Ruim ? Left(txtAntwoord) + Breedte(txtAntwoord) + AntwoordMarge : 0;
}

int frmValtekst::KolomVoorWoord(int kolom, int breedte, int vrijVanaf)
{
    const int eigen = KolomLeft.at(std::clamp(kolom, 1, 9) - 1);
    auto past = [&](int left) { return left >= vrijVanaf && left + breedte <= VeldRechts; };
    if (past(eigen))
        return eigen;
    int beste = -1;
    for (int left : KolomLeft)
        if (past(left) && (beste < 0 || std::abs(left - eigen) < std::abs(beste - eigen)))
            beste = left;
    if (beste >= 0)
        return beste;
    return std::max(0, VeldRechts - breedte);
}

void frmValtekst::Hervat()
{
    if (!Bezig)
        return;
    tmrWoord->start();
    // Falling, the answer box has the focus, wherever the keys had gone.
    txtAntwoord->setFocus();
}

void frmValtekst::HoudFocus()
{
    if (QWidget* focus = focusWidget(); focus && veld->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
}

bool frmValtekst::PaneelOpen() const
{
    return fraInstellen1->isVisible() || fraMuziek->isVisible();
}

void frmValtekst::BeschrijfStand()
{
    cmdVolgende->setAccessibleDescription(QStringLiteral("Het volgende woord. Je hebt %1 %2, na oefening %3 van %4.")
                                              .arg(Punten)
                                              .arg(Punten == 1 ? QStringLiteral("punt") : QStringLiteral("punten"))
                                              .arg(OefeningNr)
                                              .arg(AantalOefeningen));
}

void frmValtekst::BenoemBesturing()
{
    // The caption runs as a marquee; a screen reader hears the game's name.
    setAccessibleName(QStringLiteral("Valtekst"));
    Benoem(txtAntwoord, QStringLiteral("antwoord"), QStringLiteral("Typ hier het woord dat valt."));
    Benoem(cmdStarten, QString(), QStringLiteral("Begint een reeks woorden."));
    Benoem(cmdControleer, QString(), QStringLiteral("Kijkt of je het woord juist getypt hebt."));
    Benoem(cmdVolgende, QString(), QStringLiteral("Het volgende woord."));
    Benoem(imgControle, QString(), QStringLiteral("Een lachend gezicht is goed, een droevig gezicht is fout."));
    Benoem(lblScore, QString(), QStringLiteral("je punten"));
    Benoem(lblMaxScore, QString(), QStringLiteral("oefening"));
    Benoem(lblWoord, QString(), QStringLiteral("het woord dat valt"));

    Benoem(imgInfo, QString(), QStringLiteral("Over het spel, met de gebruiksovereenkomst."));
    Benoem(imgMuziek, QString(), QStringLiteral("Zet de achtergrondmuziek aan of uit."));
    Benoem(imgMuziek2, QString(), QStringLiteral("Kies een liedje voor de achtergrondmuziek."));
    Benoem(imgHelp, QString(), QStringLiteral("Uitleg bij het spel. Dat kan ook met F1."));
    Benoem(imgInstellen, QString(), QStringLiteral("Kies hoe je wilt spelen."));
    Benoem(imgSluiten, QString(), QStringLiteral("Stoppen met spelen."));
    for (KlikBeeld* icoon : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten})
        icoon->BedienMetToetsen();

    Benoem(opt7, QStringLiteral("7 letters"), QStringLiteral("Woorden van 7 letters: 1 punt per woord."));
    Benoem(opt8, QStringLiteral("8 letters"), QStringLiteral("Woorden van 8 letters: 2 punten per woord."));
    Benoem(opt9, QStringLiteral("9 letters"), QStringLiteral("Woorden van 9 letters: 3 punten per woord."));
    Benoem(opt10, QStringLiteral("van 10 tot 12 letters"),
           QStringLiteral("Woorden van 10 tot 12 letters: 4 punten per woord."));
    Benoem(chkGeluid, QStringLiteral("geluiden aan / uit"), QStringLiteral("Geluiden bij goed, fout en te laat."));
    Benoem(chkSnelheid, QStringLiteral("sneller laten vallen"), QStringLiteral("De woorden vallen twee keer zo snel."));
    Benoem(chkFoutjes, QString(),
           QStringLiteral("Na de reeks zie je de woorden die nog lastig waren, en ze komen later terug."));
    Benoem(chkDictee, QString(),
           QStringLiteral("Je hoort het woord en ziet alleen bolletjes. F5 zegt het woord nog eens."));
    Benoem(chkRustig, QString(), QStringLiteral("De woorden vallen twee keer zo langzaam."));
    Benoem(chkWareGrootte, QString(), chkWareGrootte->toolTip());
    Benoem(cmdVoortgang, QString(), QStringLiteral("Wat je goed had en welke woorden je nog oefent."));
    Benoem(chkWeekwoorden, QString(), QStringLiteral("Elke reeks neemt de woorden van de week uit de lijst."));
    Benoem(cmdWeekwoorden, QString(), QStringLiteral("Tik of plak de woorden van de week."));
    Benoem(cboCategorie, QString(), QStringLiteral("Alle woorden, of alleen de woorden van één spellingcategorie."));
    Benoem(lblKlasnaam, QStringLiteral("klas"), QString());
    Benoem(cmdKlas, QString(), QStringLiteral("Het overzicht van de klas, voor de juf of de meester."));
    Benoem(chkEnterJuist, QString(), QStringLiteral("Enter drukt op Juist ?, en daarna op Volgende."));
    Benoem(chkRuimeLetters, QString(),
           QStringLiteral("De letters staan verder uit elkaar. Dat leest makkelijker."));
    Benoem(opt1, QStringLiteral("10 oefeningen"), QStringLiteral("Een reeks van 10 woorden."));
    Benoem(opt2, QStringLiteral("20 oefeningen"), QStringLiteral("Een reeks van 20 woorden."));
    Benoem(opt3, QStringLiteral("30 oefeningen"), QStringLiteral("Een reeks van 30 woorden."));
    Benoem(cmdInstellen, QString(), QStringLiteral("Sluit de instellingen en begint een nieuwe reeks."));
    for (QRadioButton* optie : std::as_const(optMuziek))
        Benoem(optie, QString(), QStringLiteral("Een liedje voor de achtergrondmuziek."));
    Benoem(cmdMuziekKeuze, QString(), QStringLiteral("Speelt het gekozen liedje."));
    // Never shown: they hold values that other parts of the game read.
    Benoem(txtNiveau, QStringLiteral("niveau"), QStringLiteral("Het aantal letters, voor de top tien."));
    Benoem(txtAnimGif, QStringLiteral("explosie"), QStringLiteral("Het bestand van de ontploffing."));

    // Top to bottom, left to right, as a child sees them: the answer and its
    // buttons, the settings row by row, the music chooser, the icon strip.
    const QList<QWidget*> volgorde = {
        txtAntwoord, cmdStarten, cmdControleer, cmdVolgende, chkFoutjes, chkDictee, chkRustig, opt7, opt8, opt9,
        opt10, chkWareGrootte, cmdVoortgang, chkWeekwoorden, cmdWeekwoorden, chkGeluid, cboCategorie,
        chkSnelheid, cmdKlas, chkEnterJuist, chkRuimeLetters, opt1, opt2, opt3, cmdInstellen};
    QList<QWidget*> keten = volgorde;
    for (QRadioButton* optie : std::as_const(optMuziek))
        keten << optie;
    keten << cmdMuziekKeuze << imgInfo << imgMuziek << imgMuziek2 << imgHelp << imgInstellen << imgSluiten;
    for (qsizetype i = 1; i < keten.size(); ++i)
        setTabOrder(keten.at(i - 1), keten.at(i));
}
