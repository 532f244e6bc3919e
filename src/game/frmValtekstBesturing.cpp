// The main screen's controls, made and placed as the screen lays them out:
// the field with its skyline and falling word, the panel on the left, the
// icon strip, the settings' frames and the controls the screen keeps hidden.

#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "common/Kleuren.h"
#include "common/Schaal.h"
#include "game/Pictogrammen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The one font family of every control made here; Lettertype pairs it with a point size and, where
// given, bold.
const QString Arial = QStringLiteral("Arial");
// The falling word's label; with the fall's step and ground line (in the
// screen's own file) a word lands at the 222nd tick.
constexpr int WoordHoogte = 510;
// The colour the score and exercise numbers are drawn in, passed to MaakLabel beside the named
// colours of the other labels.
constexpr quint32 Scorekleur = 0x000000C0;

} // namespace

// Builds the playing field in Qt's stacking order: siblings made later lie over those made
// earlier, so the question, the class line, the falling word and the explosion, made after the
// skyline, show on top of it.
void frmValtekst::MaakSpeelveld()
{
    // The ground line, white and 2 wide, straight across at 8400 from 0 to 12000: the height where
    // a falling word lands.
    Line1 = new Lijn(this, 0, 8400, 12000, 8400, 2, VbKleur(Wit));
    Line1->setObjectName(QStringLiteral("Line1"));
    // The desktop's menu colour.
    Line2 = new Lijn(this, 12000, 8400, 12000, 0, 2, palette().color(QPalette::Button));
    // The field's right-hand line, upright at 12000 from the ground to the top; KolomVoorWoord
    // keeps every word left of it.
    Line2->setObjectName(QStringLiteral("Line2"));

    img1 = new KlikBeeld(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setAccessibleName(QStringLiteral("skyline"));
    img1->setFrameStyle(QFrame::Box | QFrame::Plain);
    img1->setLineWidth(1);
    // 11985 wide and 8415 high, so the skyline's box stops 15 short of the right-hand line at
    // 12000 and reaches 15 past the ground line at 8400.
    ZetPlaats(img1, 0, 0, 11985, 8415);

    lblVraag1 = MaakLabel(this, QStringLiteral("lblVraag1"),
                          QStringLiteral("Tik het woord in voordat het de grond raakt !"),
                          Lettertype(Arial, 20.25, true), Vraagkleur);
    ZetPlaats(lblVraag1, 240, 240, 8820, 480);
    // adjustSize keeps the left and top just set but fits width and height to the text, so 8820
    // and 480 only hold until here.
    lblVraag1->adjustSize();

    // Small, in the field's lower right corner, beside the icon strip,
    // below where words fall and bursts reach.
    lblKlas = MaakLabel(this, QStringLiteral("lblKlas"), QString(), Lettertype(Arial, 9.75, true), Woordkleur);
    // Alpha 210 of 255 leaves the skyline faintly visible behind the line while its letters stay
    // readable.
    lblKlas->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 210); }"));
    // As margins, so the label counts them when it measures its text.
    lblKlas->setContentsMargins(6, 1, 6, 1);
    lblKlas->setAccessibleName(QStringLiteral("klas"));
    // A starting place from 5040 to 11865 across and 8040 to 8340 down: right of the icon strip,
    // which ends at 240 + 4455 = 4695, and just above the ground at 8400; PlaatsKlasregel may move
    // it later.
    ZetPlaats(lblKlas, 5040, 8040, 6825, 300);
    lblKlas->hide();

    lblWoord = new ValWoord(this);
    RichtLabelIn(lblWoord, QStringLiteral("lblWoord"), QStringLiteral("woord"),
                 Woordletter(), Woordkleur);
    // Only a start; the word's left edge is later chosen per column, and its height WoordHoogte
    // fixes with the fall's step the tick on which it lands.
    ZetPlaats(lblWoord, 4800, 840, 1320, WoordHoogte);
    lblWoord->hide();

    auto* explosie = new BeeldElement(this);
    explosie->setObjectName(QStringLiteral("imgAnimGif"));
    explosie->setAccessibleName(QStringLiteral("explosie"));
    // The explosion's first element; how far right of the word it later stands comes from
    // ExplosieVerschuiving for the level.
    ZetPlaats(explosie, 4560, 5040, 615, 1050);
    // This becomes the element of frame 1; LaadAnimGif adds one element for each further frame of
    // the animation it cuts.
    imgAnimGif.ZetEerste(explosie);
}

// Builds the left panel as it stands when ready: only the answer box and "Starten" are visible,
// the rest waits hidden for a series.
void frmValtekst::MaakLinkerPaneel()
{
    txtAntwoord = new QLineEdit(QStringLiteral("antwoord"), this);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setAccessibleName(QStringLiteral("antwoord"));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setFont(Lettertype(Arial, 20.25, true));
    txtAntwoord->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: %2; }")
                                   .arg(VbKleurCss(Vraagkleur), VbKleurCss(Lichtgeel)));
    // The answer box's design place; ZetAntwoordvak may grow it over the first columns for "Ruime
    // letters".
    ZetPlaats(txtAntwoord, 600, 840, 2175, 555);

    cmdStarten = MaakKnop(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"),
                          Lettertype(Arial, 21.75), Geel);
    ZetPlaats(cmdStarten, 720, 1560, 1935, 735);
    cmdControleer = MaakKnop(this, QStringLiteral("cmdControleer"), QStringLiteral("Juist ?"),
                             Lettertype(Arial, 21.75), Geel);
    // "Juist ?" and "Volgende" (below) share the top 3120, so they take one place and the screen
    // shows at most one of them at a time.
    ZetPlaats(cmdControleer, 840, 3120, 1695, 735);
    cmdControleer->hide();
    // Hidden and disabled both, so neither a click nor a key can judge an answer before a word
    // falls.
    cmdControleer->setEnabled(false);
    cmdVolgende = MaakKnop(this, QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"),
                           Lettertype(Arial, 21.75), Groen);
    ZetPlaats(cmdVolgende, 600, 3120, 2175, 735);
    cmdVolgende->hide();
    cmdVolgende->setEnabled(false);

    imgControle = new QLabel(this);
    imgControle->setObjectName(QStringLiteral("imgControle"));
    // Named "goed" or "fout" with the mark it shows.
    imgControle->setAccessibleName(QStringLiteral("goed of fout"));
    // The mark's picture is stretched to the 615 square, whatever the size of the face it is
    // given.
    imgControle->setScaledContents(true);
    ZetPlaats(imgControle, 1320, 3960, 615, 615);
    imgControle->hide();

    const QFont klein = Lettertype(Arial, 15.75, true);
    const QFont groot = Lettertype(Arial, 27.75, true);
    lbl1 = MaakLabel(this, QStringLiteral("lbl1"), QStringLiteral("je punten :"), klein, Woordkleur);
    lbl1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label ends at 240 + 1695 = 1935 and is right-aligned, so its text stands just left of
    // the number at 2160.
    ZetPlaats(lbl1, 240, 4920, 1695, 375);
    lblScore = MaakLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), groot, Scorekleur);
    ZetPlaats(lblScore, 2160, 4680, 615, 615);
    lbl2 = MaakLabel(this, QStringLiteral("lbl2"), QStringLiteral("oefening :"), klein, Woordkleur);
    lbl2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ZetPlaats(lbl2, 240, 5520, 1545, 360);
    lbl2->adjustSize();
    lblMaxScore = MaakLabel(this, QStringLiteral("lblMaxScore"), QStringLiteral("0"), groot,
                            Scorekleur);
    ZetPlaats(lblMaxScore, 2160, 5280, 735, 615);
    // The score labels start hidden with the rest of the series' controls.
    for (QWidget* w : QList<QWidget*>{lbl1, lblScore, lbl2, lblMaxScore})
        w->hide();
}

// Makes one icon of the strip: every icon is a 630 square at top 7560, and the tooltip doubles as
// the screen reader's name.
KlikBeeld* frmValtekst::MaakPictogram(const QString& naam, int left, const QPixmap& beeld,
                                      const QString& tooltip)
{
    auto* icoon = new KlikBeeld(this);
    icoon->setObjectName(naam);
    icoon->setPixmap(beeld);
    icoon->setAlignment(Qt::AlignCenter);
    icoon->setToolTip(tooltip);
    icoon->setAccessibleName(tooltip);
    icoon->setCursor(Qt::PointingHandCursor);
    // Top 7560 and bottom 8190 lie inside the strip's 7440 to 8295, leaving 120 above and 105
    // below.
    ZetPlaats(icoon, left, 7560, 630, 630);
    return icoon;
}

// The strip is made first so the icons, made after it, lie over it; their lefts step by 720 from
// 360 to 3960, the last ending at 4590, inside the strip's right edge at 4695.
void frmValtekst::MaakPictogrammen()
{
    auto* strook = new QFrame(this);
    strook->setFrameStyle(QFrame::Box | QFrame::Plain);
    strook->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid black; }")
                              .arg(VbKleurCss(Lichtgeel)));
    shp1 = strook;
    shp1->setObjectName(QStringLiteral("shp1"));
    // A drawn shape: a click between the icons is a click on the field.
    shp1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ZetPlaats(shp1, 240, 7440, 4455, 855);

    imgInfo = MaakPictogram(QStringLiteral("imgInfo"), 360, PictogramInfo(),
                            QStringLiteral("Over ZOVARO"));
    imgMuziek = MaakPictogram(QStringLiteral("imgMuziek"), 1080, PictogramMuziek(),
                              QStringLiteral("MUZIEK : aan / uit"));
    imgMuziek2 = MaakPictogram(QStringLiteral("imgMuziek2"), 1800, PictogramMuziek2(),
                               QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    imgHelp = MaakPictogram(QStringLiteral("imgHelp"), 2520, PictogramHelp(),
                            QStringLiteral("HELP : Uitleg"));
    imgInstellen = MaakPictogram(QStringLiteral("imgInstellen"), 3240, PictogramInstellen(),
                                 QStringLiteral("INSTELLINGEN"));
    imgSluiten = MaakPictogram(QStringLiteral("imgSluiten"), 3960, PictogramSluiten(),
                               QStringLiteral("AFSLUITEN"));
}

// Every settings frame starts hidden, so the panel is closed when the screen loads and opening it
// means showing its frames.
QGroupBox* frmValtekst::MaakInstelFrame(const QString& naam, const QString& titel, int left,
                                        int top, int breedte, int hoogte)
{
    QGroupBox* frame = MaakFrame(this, naam, titel, Lettertype(Arial, 14.25), Vraagkleur, Rood,
                                 Lichtgeel);
    ZetPlaats(frame, left, top, breedte, hoogte);
    frame->hide();
    return frame;
}

// Builds the settings frames; the defaults set here are 7 letters, sounds on, faster off, "Foutjes
// tonen" on and 10 exercises.
void frmValtekst::MaakInstellingen()
{
    const QFont keuzeFont = Lettertype(Arial, 15.75, true);
    // Qt makes radio buttons with the same parent exclude each other, so the four letter choices
    // form one group and the three counts in fraInstellen2 another.
    auto keuze = [&](QGroupBox* frame, const QString& naam, const QString& tekst, int left,
                     int top, int breedte, int hoogte) {
        auto* knop = new QRadioButton(tekst, frame);
        knop->setObjectName(naam);
        knop->setFont(keuzeFont);
        ZetPlaats(knop, left, top, breedte, hoogte);
        return knop;
    };
    auto vinkje = [&](QGroupBox* frame, const QString& naam) {
        auto* vak = new QCheckBox(QStringLiteral("aan / uit"), frame);
        vak->setObjectName(naam);
        vak->setFont(keuzeFont);
        // Each on/off box stands at the same place inside its own frame, below the frame's title.
        ZetPlaats(vak, 240, 480, 2535, 255);
        return vak;
    };

    fraInstellen1 = MaakInstelFrame(QStringLiteral("fraInstellen1"),
                                    QStringLiteral("aantal letters ? "), 1560, 3000, 3135, 1215);
    opt7 = keuze(fraInstellen1, QStringLiteral("opt7"), QStringLiteral("7"), 240, 360, 615, 390);
    opt8 = keuze(fraInstellen1, QStringLiteral("opt8"), QStringLiteral("8"), 1320, 360, 615, 390);
    opt9 = keuze(fraInstellen1, QStringLiteral("opt9"), QStringLiteral("9"), 2400, 360, 615, 390);
    opt10 = keuze(fraInstellen1, QStringLiteral("opt10"), QStringLiteral("van 10 tot 12"), 240, 720,
                  2655, 390);
    // Seven letters is ticked by default, which matches the "1" in txtNiveau and the screen's
    // starting level 1.
    opt7->setChecked(true);

    fraInstellen4 = MaakInstelFrame(QStringLiteral("fraInstellen4"), QStringLiteral("geluiden ?"),
                                    1560, 4200, 3135, 855);
    chkGeluid = vinkje(fraInstellen4, QStringLiteral("chkGeluid"));
    chkGeluid->setChecked(true);

    fraInstellen3 = MaakInstelFrame(QStringLiteral("fraInstellen3"),
                                    QStringLiteral("sneller laten vallen ?"), 1560, 5040, 3135, 855);
    chkSnelheid = vinkje(fraInstellen3, QStringLiteral("chkSnelheid"));

    // Between "Starten" and the first frame, so the other frames keep their
    // places.
    fraInstellen5 = MaakInstelFrame(QStringLiteral("fraInstellen5"), QString(), 1560, 2295, 3135, 705);
    chkFoutjes = new QCheckBox(QStringLiteral("Foutjes tonen"), fraInstellen5);
    chkFoutjes->setObjectName(QStringLiteral("chkFoutjes"));
    chkFoutjes->setFont(keuzeFont);
    ZetPlaats(chkFoutjes, 240, 195, 2535, 360);
    chkFoutjes->setChecked(true);

    // Beside it, over the field, so every other frame keeps its place.
    fraInstellen6 = MaakInstelFrame(QStringLiteral("fraInstellen6"), QString(), 4800, 2295, 2055, 705);
    chkDictee = new QCheckBox(QStringLiteral("Dictee"), fraInstellen6);
    chkDictee->setObjectName(QStringLiteral("chkDictee"));
    chkDictee->setFont(keuzeFont);
    ZetPlaats(chkDictee, 240, 195, 1575, 360);

    // Further along the same row.
    fraInstellen7 = MaakInstelFrame(QStringLiteral("fraInstellen7"), QString(), 6960, 2295, 2055, 705);
    chkRustig = new QCheckBox(QStringLiteral("Rustig"), fraInstellen7);
    chkRustig->setObjectName(QStringLiteral("chkRustig"));
    chkRustig->setFont(keuzeFont);
    ZetPlaats(chkRustig, 240, 195, 1575, 360);
    // Slower and faster at once means nothing: choosing one drops the other.
    connect(chkRustig, &QCheckBox::toggled, this, [this](bool aan) {
        // Unticking the other box emits its toggled(false); the other lambda acts only on true, so
        // the pair never loops.
        if (aan)
            chkSnelheid->setChecked(false);
    });
    connect(chkSnelheid, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan)
            chkRustig->setChecked(false);
    });

    // Below "Dictee", beside the letters: the scale is decided before any
    // window exists, so this switch can only count from the next start.
    fraInstellen8 = MaakInstelFrame(QStringLiteral("fraInstellen8"), QString(), 4800, 3000, 3135, 705);
    chkWareGrootte = new QCheckBox(QStringLiteral("Ware grootte"), fraInstellen8);
    chkWareGrootte->setObjectName(QStringLiteral("chkWareGrootte"));
    chkWareGrootte->setFont(keuzeFont);
    chkWareGrootte->setToolTip(QStringLiteral("Het spel op zijn eigen grootte, linksboven; geldt vanaf "
                                              "de volgende keer dat je het spel start."));
    ZetPlaats(chkWareGrootte, 240, 195, 2655, 360);
    // Ticked as WareGrootte() reports the stored choice, so the box shows what the current start
    // used.
    chkWareGrootte->setChecked(WareGrootte());

    // Beside "Ware grootte", for a parent to look at with the child.
    fraInstellen9 = MaakInstelFrame(QStringLiteral("fraInstellen9"), QString(), 8040, 3000, 2895, 705);
    cmdVoortgang = MaakKnop(fraInstellen9, QStringLiteral("cmdVoortgang"), QStringLiteral("Mijn voortgang"),
                            Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdVoortgang, 120, 135, 2655, 495);
    connect(cmdVoortgang, &QPushButton::clicked, this, &frmValtekst::cmdVoortgang_Click);

    // Below them: this week's school words instead of the letters levels.
    fraInstellen10 = MaakInstelFrame(QStringLiteral("fraInstellen10"), QString(), 4800, 3705, 6855, 705);
    chkWeekwoorden = new QCheckBox(QStringLiteral("woorden van de week"), fraInstellen10);
    chkWeekwoorden->setObjectName(QStringLiteral("chkWeekwoorden"));
    chkWeekwoorden->setFont(keuzeFont);
    ZetPlaats(chkWeekwoorden, 240, 195, 4230, 360);
    cmdWeekwoorden = MaakKnop(fraInstellen10, QStringLiteral("cmdWeekwoorden"), QStringLiteral("Lijst maken"),
                             Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdWeekwoorden, 4560, 135, 2175, 495);
    connect(cmdWeekwoorden, &QPushButton::clicked, this, &frmValtekst::cmdWeekwoorden_Click);

    // Below those, only on a computer of a class.
    fraInstellen11 = MaakInstelFrame(QStringLiteral("fraInstellen11"), QString(), 4800, 5115, 6855, 705);
    lblKlasnaam = MaakLabel(fraInstellen11, QStringLiteral("lblKlasnaam"), QString(), keuzeFont, Vraagkleur);
    ZetPlaats(lblKlasnaam, 240, 195, 4230, 360);
    cmdKlas = MaakKnop(fraInstellen11, QStringLiteral("cmdKlas"), QStringLiteral("Klasoverzicht"),
                       Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdKlas, 4560, 135, 2175, 495);
    connect(cmdKlas, &QPushButton::clicked, this, &frmValtekst::cmdKlas_Click);

    // From 5880 to 7335 down, ending just above the icon strip at 7440; it also holds "Sluiten",
    // the panel's close button.
    fraInstellen2 = MaakInstelFrame(QStringLiteral("fraInstellen2"),
                                    QStringLiteral("hoeveel oefeningen ? "), 1560, 5880, 3135, 1455);
    // Three choices side by side at the same top; "10" is ticked by default, matching
    // AantalOefeningen.
    opt1 = keuze(fraInstellen2, QStringLiteral("opt1"), QStringLiteral("10"), 120, 360, 735, 390);
    opt2 = keuze(fraInstellen2, QStringLiteral("opt2"), QStringLiteral("20"), 1320, 360, 735, 390);
    opt3 = keuze(fraInstellen2, QStringLiteral("opt3"), QStringLiteral("30"), 2280, 360, 735, 390);
    opt1->setChecked(true);
    cmdInstellen = MaakKnop(fraInstellen2, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"),
                            Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdInstellen, 1080, 840, 1095, 495);
}

// Makes controls that are never shown: each stands at top 8880 or lower, below the ground at 8400,
// and starts hidden; other procedures only read or copy what they hold.
void frmValtekst::MaakVerborgenBesturing()
{
    // Holds the letters level as text, starting at "1" like Niveau.
    txtNiveau = new QLineEdit(QStringLiteral("1"), this);
    txtNiveau->setObjectName(QStringLiteral("txtNiveau"));
    ZetPlaats(txtNiveau, 6480, 8880, 255, 285);
    txtNiveau->hide();

    txtAnimGif = new QLineEdit(this);
    txtAnimGif->setObjectName(QStringLiteral("txtAnimGif"));
    ZetPlaats(txtAnimGif, 9240, 8880, 1980, 330);
    txtAnimGif->hide();

    imgGoed = new QLabel(this);
    imgGoed->setObjectName(QStringLiteral("imgGoed"));
    imgGoed->setAccessibleName(QStringLiteral("goed"));
    // The faces for right and wrong; ToonControle receives one of these two labels as the mark
    // that imgControle is to show.
    imgGoed->setPixmap(GezichtGoed());
    ZetPlaats(imgGoed, 4680, 9000, 480, 480);
    imgGoed->hide();

    imgFout = new QLabel(this);
    imgFout->setObjectName(QStringLiteral("imgFout"));
    imgFout->setAccessibleName(QStringLiteral("fout"));
    imgFout->setPixmap(GezichtFout());
    ZetPlaats(imgFout, 4080, 9000, 480, 480);
    imgFout->hide();
}
