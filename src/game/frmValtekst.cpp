#include "frmValtekst.h"

#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "common/Toegankelijk.h"
#include "game/Klankgelijk.h"
#include "leren/Leerrecord.h"
#include "scores/frmScores1.h"
#include "screens/frmEinde.h"
#include "screens/frmGebruik.h"
#include "screens/frmHelp.h"
#include "sound/Audio.h"
#include "sound/Geluid.h"
#include "sound/Spraak.h"
#include "woorden/Weekwoorden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Ontwerptitel = QStringLiteral("  VALTEKST");
constexpr int TitelSpaties = 30;

// The fall: 30 twips a tick; the ground is passed when the word's top is
// beyond this line. The word's label, 510 twips high, thus lands at the 222nd
// tick.
constexpr int ValStap = 30;
constexpr int Grondlijn = 6120;
constexpr int TikNormaal = 40;
constexpr int TikSnel = 20;
// "Rustig": the same steps at half the normal pace, so the word takes twice
// as long to land but passes the same places.
constexpr int TikRustig = 80;

// The screen's colour, as the design writes it.
constexpr quint32 Schermkleur = 0x00E0E0E0;

const QString Arial = QStringLiteral("Arial");

void ToonEnSchakel(QWidget* w, bool aan)
{
    w->setVisible(aan);
    w->setEnabled(aan);
}

} // namespace

frmValtekst::frmValtekst(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , tmrWoord(new QTimer(this))
    , tmrTitel(new QTimer(this))
    , tmrAnimGif(new QTimer(this))
    , Woorden7(QStringLiteral("woord7.dat"),
               QStringLiteral("Het bestand woord7.dat ontbreekt ! Controleer het in "),
               QStringLiteral("Program Files\\Puzzelpad\\Data\\woord7.dat"), 2884)
    , Woorden8(QStringLiteral("woord8.dat"),
               QStringLiteral("Het bestand woord8.dat ontbreekt ! Controleer het in "),
               QStringLiteral("Program Files\\Puzzelpad\\Data\\woord8.dat"), 980)
    , Woorden9(QStringLiteral("woord9.dat"),
               QStringLiteral("Het bestand woord9.dat ontbreekt ! Controleer het in "),
               QStringLiteral("Program Files\\Puzzelpad\\Data\\woord9.dat"), 880)
    , Woorden10tot12(QStringLiteral("woord10-12.dat"),
                     QStringLiteral("Het bestand woord10-12.dat ontbreekt ! Controleer het in "),
                     QStringLiteral("Program Files\\Puzzelpad\\Data\\woord10-12.dat"), 438)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmValtekst"));
    setWindowTitle(Ontwerptitel);
    ZetAchtergrond(this, Schermkleur);
    resize(Pixels(19080), Pixels(13740));
    Leren = new Leerrecord(this);
    connect(Leren, &Leerrecord::KlasGewijzigd, this, &frmValtekst::ToonKlas);

    MaakSpeelveld();
    MaakLinkerPaneel();
    MaakPictogrammen();
    MaakInstellingen();
    MaakVerborgenBesturing();
    MaakMuziekKeuze();
    MaakCategorieKeuze();
    MaakToegang();

    // Layering, bottom to top: the skyline lies beneath everything, the icon
    // strip's rectangle beneath its icons, the lines about the class and the
    // category beneath the falling word, the explosion above it, and every
    // box, button and frame above every picture and label.
    const QList<QWidget*> lagen = {
        Line1, Line2, img1, shp1, imgSluiten, imgInstellen, imgHelp, imgMuziek2, imgMuziek,
        imgInfo, imgGoed, imgFout, imgControle, lbl1, lblMaxScore, lblScore, lbl2, lblVraag1,
        lblKlas, lblCategorie, lblWoord, imgAnimGif[0], fraInstellen1, fraInstellen2, fraInstellen4, fraInstellen5,
        fraInstellen6, fraInstellen7, fraInstellen8, fraInstellen9, fraInstellen10,
        fraInstellen11, fraInstellen12, fraInstellen13, txtNiveau,
        txtAnimGif, cmdVolgende, cmdStarten, txtAntwoord, cmdControleer, fraInstellen3, fraMuziek};
    for (QWidget* laag : lagen)
        laag->raise();
    // Everything above lies on the field, which the screen keeps in its
    // middle when the game fills a screen larger than the design's.
    veld = LegInVeld(this, Veldmaat());
    RegistreerVeld(veld);
    BenoemBesturing();

    tmrWoord->setObjectName(QStringLiteral("tmrWoord"));
    tmrWoord->setTimerType(Qt::PreciseTimer);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setInterval(600);
    tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
    tmrAnimGif->setTimerType(Qt::PreciseTimer);
    tmrAnimGif->setInterval(1000);

    connect(tmrWoord, &QTimer::timeout, this, &frmValtekst::tmrWoord_Timer);
    connect(tmrTitel, &QTimer::timeout, this, &frmValtekst::tmrTitel_Timer);
    connect(tmrAnimGif, &QTimer::timeout, this, &frmValtekst::tmrAnimGif_Timer);
    connect(img1, &KlikBeeld::Click, this, &frmValtekst::img1_Click);
    connect(imgInstellen, &KlikBeeld::Click, this, &frmValtekst::imgInstellen_Click);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmValtekst::cmdInstellen_Click);
    connect(cmdStarten, &QPushButton::clicked, this, &frmValtekst::cmdStarten_Click);
    connect(cmdControleer, &QPushButton::clicked, this, &frmValtekst::cmdControleer_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmValtekst::cmdVolgende_Click);
    connect(imgSluiten, &KlikBeeld::Click, this, &frmValtekst::imgSluiten_Click);
    connect(imgHelp, &KlikBeeld::Click, this, &frmValtekst::imgHelp_Click);
    connect(imgInfo, &KlikBeeld::Click, this, &frmValtekst::imgInfo_Click);
    connect(imgMuziek, &KlikBeeld::Click, this, &frmValtekst::imgMuziek_Click);
    connect(imgMuziek2, &KlikBeeld::Click, this, &frmValtekst::imgMuziek2_Click);
    connect(lblWoord, &ValWoord::Geklikt, this, &frmValtekst::HerhaalWoord);

    tmrTitel->start();
    Form_Load();
}

Woordenlijst& frmValtekst::WoordenVanNiveau(int niveau)
{
    switch (niveau) {
    case 1: return Woorden7;
    case 2: return Woorden8;
    case 3: return Woorden9;
    default: return Woorden10tot12;
    }
}

void frmValtekst::ToonOverHetVeld(QWidget& venster)
{
    venster.move(veld->mapToGlobal(veld->rect().center()) - venster.rect().center());
    HoudOpScherm(&venster);
    venster.show();
    venster.raise();
    venster.activateWindow();
}

QFont frmValtekst::Woordletter()
{
    return Lettertype(Arial, 21.75, true);
}

void frmValtekst::Form_Load()
{
    // Always the same length, so the marquee's blank stretch never changes.
    TitelTekst = QString(TitelSpaties, QLatin1Char(' ')) + Ontwerptitel;

    AchtergrondNr = static_cast<qint16>(WillekeurigGetal(8));
    const QString skyline = AchtergrondNr % 2 == 0 ? QStringLiteral("skyline1.jpg")
                                                    : QStringLiteral("skyline2.jpg");
    // A missing picture leaves the field blank; the game needs none of it.
    img1->setPixmap(LaadUitgerekt(ToepassingsPad(QStringLiteral("Beeld"), skyline), img1));

    img1->show();
    imgControle->hide();
    txtAnimGif->setText(QStringLiteral("Beeld\\explosie4.gif"));
    lblVraag1->show();
    lbl1->hide();
    lbl2->hide();
    lblScore->hide();
    lblMaxScore->hide();

    if (opt1->isChecked())
        AantalOefeningen = 10;
    if (opt2->isChecked())
        AantalOefeningen = 20;
    if (opt3->isChecked())
        AantalOefeningen = 30;

    if (opt7->isChecked())
        Niveau = 1;
    if (opt8->isChecked())
        Niveau = 2;
    if (opt9->isChecked())
        Niveau = 3;
    if (opt10->isChecked())
        Niveau = 4;

    tmrWoord->setInterval(chkRustig->isChecked()     ? TikRustig
                          : chkSnelheid->isChecked() ? TikSnel
                                                     : TikNormaal);
    txtNiveau->setText(QString::number(Niveau));
    Dictee = chkDictee->isChecked() && chkDictee->isEnabled();
    Weekwoorden = chkWeekwoorden->isChecked();
    // Read at each reset, as the level's words are for each word: a list
    // of the week changed in its editor has its categories from the next
    // series on.
    LaadCategorieen();
    GekozenCategorie.reset();
    // "alle woorden" and "Slim oefenen" are no category of their own.
    if (cboCategorie->isEnabled() && cboCategorie->currentData().typeId() == QMetaType::Int)
        GekozenCategorie = static_cast<Categorie>(cboCategorie->currentData().toInt());
    SlimGeoefend.clear();
    CategorieUitAlleNiveaus = false;
    lblCategorie->hide();
    Ruim = chkRuimeLetters->isChecked();
    EnterJuist = chkEnterJuist->isChecked();
    PlaatsKlasregel();
    // A very long word of the week may have been written smaller.
    lblWoord->setFont(ValLetter());
    ZetAntwoordvak();

    Bezig = false;
    tmrWoord->stop();
    lblWoord->hide();

    OefeningNr = 0;
    Foutjes.Wis();
    OefenLijst.clear();
    lblMaxScore->setText(QStringLiteral("0"));
    Punten = 0;
    lblScore->setText(QStringLiteral("0"));

    txtAntwoord->clear();
    txtAntwoord->hide();
    txtAntwoord->setEnabled(false);

    GeluidExplosie = LaadGeluid(QStringLiteral("explosie.wav"));
    GeluidGoed = LaadGeluid(QStringLiteral("goed.wav"));
    GeluidFout = LaadGeluid(QStringLiteral("fout.wav"));

    ToonEnSchakel(cmdStarten, true);
    ToonEnSchakel(cmdVolgende, false);
    ToonEnSchakel(cmdControleer, false);
    // Ready: Space starts the next series.
    cmdStarten->setFocus();
}

void frmValtekst::tmrTitel_Timer()
{
    TitelTekst = TitelTekst.mid(1) + TitelTekst.left(1);
    setWindowTitle(TitelTekst);
}

void frmValtekst::Form_Click()
{
    if (frmHelp* help = frmHelp::Geladen())
        help->close();
    Hervat();
}

void frmValtekst::imgHelp_Click()
{
    if (Bezig)
        tmrWoord->stop();
    // Open already: only to the front, its text going on where it was.
    frmHelp& help = frmHelp::Laad();
    help.show();
    help.raise();
    help.activateWindow();
}

void frmValtekst::imgInfo_Click()
{
    if (Bezig)
        tmrWoord->stop();
    ToonGemaximaliseerd(&frmGebruik::Laad());
    hide();
}

void frmValtekst::img1_Click()
{
    Form_Click();
}

bool frmValtekst::OpKaleGrond(QPoint plek) const
{
    // The field itself is no control: around its controls it is the
    // screen's background, as the margins beside it are.
    QWidget* kind = childAt(plek);
    return kind == nullptr || kind == veld;
}

void frmValtekst::mousePressEvent(QMouseEvent* gebeurtenis)
{
    // Only a press on the bare screen counts; a label that lets the press
    // through to us is not the screen's background.
    formIngedrukt = gebeurtenis->button() == Qt::LeftButton && OpKaleGrond(gebeurtenis->position().toPoint());
    QWidget::mousePressEvent(gebeurtenis);
}

void frmValtekst::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    const bool klik = formIngedrukt && gebeurtenis->button() == Qt::LeftButton
                      && OpKaleGrond(gebeurtenis->position().toPoint())
                      && rect().contains(gebeurtenis->position().toPoint());
    formIngedrukt = false;
    QWidget::mouseReleaseEvent(gebeurtenis);
    if (klik)
        Form_Click();
}

void frmValtekst::HerhaalWoord()
{
    if (Dictee && Bezig)
        ZegWoord();
}

void frmValtekst::keyPressEvent(QKeyEvent* gebeurtenis)
{
    // The answer box lets F5, F1, Escape and Enter through to the screen, so
    // the keys work while the child types.
    const int toets = gebeurtenis->key();
    const bool kaal = gebeurtenis->modifiers() == Qt::NoModifier || gebeurtenis->modifiers() == Qt::KeypadModifier;
    if (toets == Qt::Key_F5 && kaal) {
        HerhaalWoord();
        gebeurtenis->accept();
        return;
    }
    // As in every desktop program.
    if (toets == Qt::Key_F1 && kaal) {
        imgHelp_Click();
        gebeurtenis->accept();
        return;
    }
    // A panel closes as its own button closes it.
    if (toets == Qt::Key_Escape && kaal && PaneelOpen()) {
        if (fraMuziek->isVisible())
            cmdMuziekKeuze_Click();
        else
            cmdInstellen_Click();
        gebeurtenis->accept();
        return;
    }
    // A key held down repeats: one press is one answer, never the message
    // after it and the next word too.
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) && kaal && EnterJuist && !gebeurtenis->isAutoRepeat()) {
        if (focusWidget() == txtAntwoord && cmdControleer->isVisible() && cmdControleer->isEnabled()) {
            gebeurtenis->accept();
            cmdControleer->click();
            return;
        }
        if (!PaneelOpen() && cmdVolgende->isVisible() && cmdVolgende->isEnabled()) {
            gebeurtenis->accept();
            cmdVolgende->click();
            return;
        }
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void frmValtekst::imgInstellen_Click()
{
    if (Bezig)
        tmrWoord->stop();
    // Opened from the keyboard, the keys go on in the panel.
    const bool metToetsen = imgInstellen->hasFocus();
    fraInstellen1->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
    fraInstellen5->show();
    // Asked each time the panel opens: a sound device may have come or gone,
    // and the voice is only loaded when someone may want it.
    const QString beletsel = HuidigeSpreker().Beletsel();
    chkDictee->setEnabled(beletsel.isEmpty());
    chkDictee->setToolTip(beletsel);
    if (!beletsel.isEmpty())
        chkDictee->setChecked(false);
    fraInstellen6->show();
    fraInstellen7->show();
    fraInstellen8->show();
    fraInstellen10->show();
    LaadCategorieen();
    fraInstellen12->show();
    cmdVoortgang->setEnabled(Leren->IsOpen());
    cmdVoortgang->setToolTip(Leren->IsOpen() ? QString()
                                             : QStringLiteral("Valtekst kon het leerboek bij de start "
                                                              "niet openen: er is geen voortgang."));
    fraInstellen9->show();
    ToonKlas();
    fraInstellen11->setVisible(Leren->Klas() != nullptr);
    fraInstellen13->show();
    if (metToetsen)
        chkFoutjes->setFocus(Qt::TabFocusReason);
}

void frmValtekst::cmdInstellen_Click()
{
    HoudFocus();
    fraInstellen1->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    fraInstellen5->hide();
    fraInstellen6->hide();
    fraInstellen7->hide();
    fraInstellen8->hide();
    fraInstellen9->hide();
    fraInstellen10->hide();
    fraInstellen11->hide();
    fraInstellen12->hide();
    fraInstellen13->hide();
    // Written only when changed: closing the panel is no reason to touch the
    // user's settings file.
    if (chkWareGrootte->isChecked() != WareGrootte())
        ZetWareGrootte(chkWareGrootte->isChecked());
    if (chkEnterJuist->isChecked() != EnterIsJuist())
        ZetEnterIsJuist(chkEnterJuist->isChecked());
    if (chkRuimeLetters->isChecked() != RuimeLetters())
        ZetRuimeLetters(chkRuimeLetters->isChecked());
    Form_Load();
}

void frmValtekst::cmdStarten_Click()
{
    HoudFocus();
    ToonEnSchakel(cmdStarten, false);
    lblVraag1->hide();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    // A problem with the record met while the last series was played is
    // said now, before the next word falls.
    Leren->ToonMelding(this);
    // A class's server that was away is tried again, off this thread.
    if (chkFoutjes->isChecked())
        Leren->NieuweReeks();
    PlanReeks();
    ToonCategorieRegel();
    NieuweOefening();
}

void frmValtekst::NieuweOefening()
{
    Bezig = true;
    ToonEnSchakel(cmdControleer, true);
    imgControle->hide();

    OefeningNr += 1;
    lblMaxScore->setText(QString::number(OefeningNr));

    ZetTop(lblWoord, -Hoogte(lblWoord));
    lblWoord->ZetMasker(Dictee);
    lblWoord->show();

    Kolom = WillekeurigGetal(9);
    ZetLeft(lblWoord, KolomLeft[Kolom - 1]);

    if (Niveau >= 1 && Niveau <= 4) {
        const QString gepland = OefenLijst.value(OefeningNr - 1);
        if (gepland.isEmpty()) {
            Woordenlijst& lijst = WoordenVanNiveau(Niveau);
            LeesWoorden(lijst, this);
            lblWoord->setText(KiesWoord(lijst));
        } else {
            lblWoord->setText(gepland);
        }
        // The label fits the word; its height stays that of the font.
        lblWoord->resize(lblWoord->sizeHint().width(), lblWoord->height());
        ZetLeft(imgAnimGif[0], Left(lblWoord) + ExplosieVerschuiving[Niveau - 1]);
        // A word of another level may be longer than the columns allow.
        if (Weekwoorden || CategorieUitAlleNiveaus) {
            ZetWeekwoordNeer();
        } else if (Ruim) {
            // Spaced, a long word may no longer fit its column.
            ZetLeft(lblWoord, KolomVoorWoord(Kolom, Breedte(lblWoord), VrijVanaf()));
            ZetLeft(imgAnimGif[0], Left(lblWoord) + ExplosieVerschuiving[Niveau - 1]);
        }
    }
    // A screen reader must not give away the word of a dictation.
    lblWoord->setAccessibleName(Dictee ? QStringLiteral("dictee: een woord van %1 letters, F5 zegt het nog eens")
                                             .arg(Letters(lblWoord->text()))
                                       : QString());

    tmrWoord->start();
    woordKlok.start();
    valDuur = -1;
    // Spoken as it starts to fall; the voice is prepared on a thread of its
    // own, so the fall never waits for it.
    if (Dictee)
        ZegWoord();

    ToonEnSchakel(txtAntwoord, true);
    txtAntwoord->clear();
    txtAntwoord->setFocus();
}

void frmValtekst::tmrWoord_Timer()
{
    ZetTop(lblWoord, Top(lblWoord) + ValStap);
    if (Top(lblWoord) <= Grondlijn)
        return;

    Bezig = false;
    valDuur = woordKlok.elapsed();
    lblWoord->hide();
    tmrWoord->stop();
    HoudFocus();
    txtAntwoord->setEnabled(false);
    ToonEnSchakel(cmdControleer, false);

    LaadAnimGif(txtAnimGif->text(), imgAnimGif);
}

void frmValtekst::cmdControleer_Click()
{
    ControleerAntwoord();
}

QString frmValtekst::WoordMelding() const
{
    return QStringLiteral("Helaas ! Niet op tijd opgelost ! !") + CrLf + CrLf
           + QStringLiteral("Het woord was ' ") + lblWoord->text() + QStringLiteral(" '.") + CrLf
           + CrLf + QStringLiteral("Dat moet je toch beter kunnen.") + CrLf + CrLf
           + QStringLiteral("Probeer de volgende oefening eens.");
}

void frmValtekst::ToonMelding(const QString& tekst, Pictogram pictogram, const QString& titel)
{
    GekozenKnop = MsgBox(this, tekst, Knoppen::OK, pictogram, titel);
}

void frmValtekst::SpeelGeluid(const QByteArray& beeld)
{
    // The switch counts at the moment of the sound, not at the reset.
    if (chkGeluid->isChecked())
        Audio::SpeelGeluidsbeeld(beeld);
}

void frmValtekst::ToonControle(const QLabel* merk)
{
    imgControle->setPixmap(merk->pixmap());
    imgControle->setAccessibleName(merk->accessibleName());
    imgControle->show();
}

void frmValtekst::ControleerAntwoord()
{
    HoudFocus();
    ToonEnSchakel(cmdControleer, false);
    tmrWoord->stop();
    txtAntwoord->setEnabled(false);
    Bezig = false;

    // Exact: a capital or a trailing space makes a different word.
    if (txtAntwoord->text() == lblWoord->text()) {
        Foutjes.Goed();
        Onthoud(Uitkomst::Goed);
        SpeelGeluid(GeluidGoed);
        ToonControle(imgGoed);
        Punten = static_cast<qint16>(Punten + (Weekwoorden ? WeekPunten(lblWoord->text()) : Niveau));
        lblScore->setText(QString::number(Punten));
        ToonMelding(QStringLiteral("Je hebt het woord juist ingetikt.") + CrLf + CrLf
                        + QStringLiteral("Het woord was ' ") + lblWoord->text()
                        + QStringLiteral(" '.") + CrLf + CrLf
                        + QStringLiteral("Probeer de volgende oefening eens."),
                    Pictogram::Informatie, QStringLiteral("PRIMA ZO !"));
        // A list of short words would make the top ten meaningless.
        if (!Weekwoorden) {
            LeesScores();
            VoegScoreIn();
            BewaarScores();
            LeesScores();
        }
    } else if (Dictee && KlinktAlsAnderWoord(lblWoord->text(), txtAntwoord->text())) {
        // Heard alone, the word could have been this other one: no points,
        // but no miss either, no mark and no sound that says wrong.
        Onthoud(Uitkomst::Bijna);
        lblScore->setText(QString::number(Punten));
        ToonMelding(QStringLiteral("Dat klinkt precies hetzelfde, maar je schreef een ander woord.")
                        + CrLf + CrLf + QStringLiteral("Het woord was ' ") + lblWoord->text()
                        + QStringLiteral(" '.") + CrLf + CrLf
                        + QStringLiteral("Probeer de volgende oefening eens."),
                    Pictogram::Informatie, QStringLiteral("BIJNA !"));
    } else {
        Foutjes.Fout(lblWoord->text(), txtAntwoord->text());
        Onthoud(Uitkomst::Fout);
        SpeelGeluid(GeluidFout);
        ToonControle(imgFout);
        lblScore->setText(QString::number(Punten));
        ToonMelding(WoordMelding(), Pictogram::Uitroep, QStringLiteral("OEPS !"));
    }
    ReeksEinde();
}

void frmValtekst::TeLaat()
{
    Foutjes.TeLaat(lblWoord->text());
    Onthoud(Uitkomst::TeLaat);
    ToonEnSchakel(cmdControleer, false);
    ToonControle(imgFout);
    lblScore->setText(QString::number(Punten));
    ToonMelding(WoordMelding(), Pictogram::Uitroep, QStringLiteral("OEPS !"));
}

void frmValtekst::ReeksEinde()
{
    if (OefeningNr >= AantalOefeningen) {
        ToonMelding(QStringLiteral("Deze oefeningenreeks is ten einde.") + CrLf
                        + QStringLiteral("Je hebt ") + QString::number(AantalOefeningen)
                        + QStringLiteral(" oefeningen gemaakt.") + CrLf + CrLf
                        + QStringLiteral("Klik op 'Starten' als je nog eens wil oefenen."),
                    Pictogram::Informatie, QStringLiteral("EINDE !"));
        const Foutjeslijst reeks = Foutjes;
        const qint16 niveau = Weekwoorden ? WeekNiveau : Niveau;
        const int aantal = AantalOefeningen;
        const qint16 punten = Punten;
        Form_Load();
        LeerVanDeReeks(reeks, niveau, aantal, punten);
        return;
    }
    ToonEnSchakel(cmdVolgende, true);
    // Waiting: Space (or with the switch Enter) gives the next word.
    BeschrijfStand();
    cmdVolgende->setFocus();
}

void frmValtekst::cmdVolgende_Click()
{
    Bezig = true;
    HoudFocus();
    ToonEnSchakel(cmdVolgende, false);
    txtAntwoord->setEnabled(true);
    NieuweOefening();
}

void frmValtekst::LeesScores()
{
    // The first read loads the top-ten window, hidden; from then on it shows
    // what this read wrote into it.
    frmScores1& scores = frmScores1::Laad();
    // After a failed save the file lacks this run's new entries: the table
    // held here is the one to show until a save succeeds.
    if (!TopTien.NietBewaard)
        LeesScoreBestand(TopTien);
    scores.VulLijst(TopTien);
}

void frmValtekst::VoegScoreIn()
{
    VoegInTabel(TopTien, Naam, lblScore->text().toDouble(), txtNiveau->text().toDouble());
}

void frmValtekst::BewaarScores()
{
    // A table that cannot be written stays as it was on disk; the game goes on.
    TopTien.NietBewaard = !BewaarScoreBestand(TopTien);
}

void frmValtekst::imgSluiten_Click()
{
    // One question at a time, however many close requests came in.
    if (sluitvraagOpen)
        return;
    sluitvraagOpen = true;
    GekozenKnop = MsgBox(this, QStringLiteral("Wil je de 10 hoogste scores zien ?"), Knoppen::JaNee,
                         Pictogram::Informatie, QStringLiteral("EINDE VAN 'VALTEKST'."));
    if (GekozenKnop == Knop::Ja) {
        frmScores1& scores = frmScores1::Laad();
        scores.show();
        // Enter presses its "Sluiten" at once.
        scores.activateWindow();
    } else {
        ToonGemaximaliseerd(&frmEinde::Laad());
        if (frmScores1* scores = frmScores1::Geladen())
            scores->SluitStil();
    }
    if (frmHelp* help = frmHelp::Geladen())
        help->close();
    sluitenGevraagd = true;
    sluitvraagOpen = false;
    close();
}

void frmValtekst::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from elsewhere (Alt+F4, the window manager): ask as the close
    // icon does, so the program never runs on without a window. The question
    // waits until this close is over, as a close cannot start inside another.
    if (!sluitenGevraagd) {
        gebeurtenis->ignore();
        if (!sluitvraagOpen && !sluitvraagGepland) {
            sluitvraagGepland = true;
            QTimer::singleShot(0, this, [this] {
                sluitvraagGepland = false;
                imgSluiten_Click();
            });
        }
        return;
    }
    // A falling word stops with the screen; nothing is stored.
    tmrWoord->stop();
    tmrTitel->stop();
    tmrAnimGif->stop();
    ++animGifLading;
    Bezig = false;
    QWidget::closeEvent(gebeurtenis);
}
