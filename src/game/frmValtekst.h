#pragma once

#include "common/Berichten.h"
#include "common/EenScherm.h"
#include "common/Scherm.h"
#include "game/BeeldReeks.h"
#include "game/ValWoord.h"
#include "game/Foutjes.h"
#include "game/Woordenlijst.h"
#include "leren/Leitner.h"
#include "scores/TopTien.h"
#include "woorden/Categorie.h"
#include "woorden/Categoriezoeker.h"

#include <QByteArray>
#include <QHash>
#include <QElapsedTimer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <array>
#include <optional>

struct AnimGifDelen;
class Leerrecord;
class Klasleraar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where a word falls: the left edge of the word per column. Columns 1 to 5 go
// left to right, 6 to 9 come back in the gaps between them.
inline constexpr std::array<int, 9> KolomLeft = {3120, 4440, 5760, 7080, 8400, 7800, 6480, 5160, 3840};

// How far right of the word the explosion stands, per level: longer words
// have their middle further right.
inline constexpr std::array<int, 4> ExplosieVerschuiving = {450, 550, 700, 800};

// The letters level written for a series of the words of the week.
inline constexpr qint16 WeekNiveau = 0;

// The main screen: the skyline down which the words fall, the answer box and
// buttons, the score labels, the icon strip and the settings panel.
//
// A series runs through these states, held in `Bezig`, `tmrWoord` and which
// controls are shown: ready (only "Starten"), falling, paused (a panel covers
// the field), exploding (the word hit the ground) and waiting (judged; only
// "Volgende"). `Form_Load` is both the screen's load and the reset that brings
// it back to ready.
class frmValtekst : public QWidget, public EenScherm<frmValtekst>
{
    Q_OBJECT
public:
    explicit frmValtekst(QWidget* ouder = nullptr);

    // The field that holds every control below, kept in the middle of the
    // screen when the game is scaled to fill it.
    QWidget* veld = nullptr;

    // Controls of the playing field, bottom to top.
    Lijn* Line1 = nullptr;
    Lijn* Line2 = nullptr;
    KlikBeeld* img1 = nullptr;
    QLabel* lblVraag1 = nullptr;
    ValWoord* lblWoord = nullptr;
    // The explosion: element k shows frame k + 1.
    BeeldReeks imgAnimGif;

    // The left panel.
    QLineEdit* txtAntwoord = nullptr;
    QPushButton* cmdStarten = nullptr;
    QPushButton* cmdControleer = nullptr;
    QPushButton* cmdVolgende = nullptr;
    QLabel* imgControle = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lblMaxScore = nullptr;

    // The icon strip.
    QWidget* shp1 = nullptr;
    KlikBeeld* imgInfo = nullptr;
    KlikBeeld* imgMuziek = nullptr;
    KlikBeeld* imgMuziek2 = nullptr;
    KlikBeeld* imgHelp = nullptr;
    KlikBeeld* imgInstellen = nullptr;
    KlikBeeld* imgSluiten = nullptr;

    // The settings panel.
    QGroupBox* fraInstellen1 = nullptr;
    QRadioButton* opt7 = nullptr;
    QRadioButton* opt8 = nullptr;
    QRadioButton* opt9 = nullptr;
    QRadioButton* opt10 = nullptr;
    QGroupBox* fraInstellen2 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QRadioButton* opt3 = nullptr;
    QPushButton* cmdInstellen = nullptr;
    QGroupBox* fraInstellen3 = nullptr;
    QCheckBox* chkSnelheid = nullptr;
    QGroupBox* fraInstellen4 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    // Whether the words a child missed are shown after a series.
    QGroupBox* fraInstellen5 = nullptr;
    QCheckBox* chkFoutjes = nullptr;
    // Whether each word is spoken and falls as dots, to be spelled from
    // hearing it. Disabled, with the reason as its tooltip, where nothing
    // can be spoken.
    QGroupBox* fraInstellen6 = nullptr;
    QCheckBox* chkDictee = nullptr;
    // Whether the word falls at half speed; it and chkSnelheid exclude each
    // other.
    QGroupBox* fraInstellen7 = nullptr;
    QCheckBox* chkRustig = nullptr;
    // Whether the next start shows the game at its design size, top left,
    // instead of scaled to fill the screen.
    QGroupBox* fraInstellen8 = nullptr;
    QCheckBox* chkWareGrootte = nullptr;
    // Beside the switches: the current child's progress.
    QGroupBox* fraInstellen9 = nullptr;
    QPushButton* cmdVoortgang = nullptr;
    // Whether every series draws this week's words, and their editor.
    QGroupBox* fraInstellen10 = nullptr;
    QCheckBox* chkWeekwoorden = nullptr;
    QPushButton* cmdWeekwoorden = nullptr;
    // The class the computer plays in, and for the teacher its overview;
    // shown only when a class is set.
    QGroupBox* fraInstellen11 = nullptr;
    QLabel* lblKlasnaam = nullptr;
    QPushButton* cmdKlas = nullptr;
    // One small line on the field while the class's server is away; it
    // never stops the game.
    QLabel* lblKlas = nullptr;
    // Which words a series draws: all of the letters level's, or those of
    // one spelling category. Only "alle woorden", disabled with the reason
    // as its tooltip, when the level's category file cannot be used.
    QGroupBox* fraInstellen12 = nullptr;
    QLabel* lblWelkeWoorden = nullptr;
    QComboBox* cboCategorie = nullptr;
    // For a child who plays by keyboard alone, and one who reads slowly:
    // Enter presses "Juist ?" and then "Volgende", and the letters of the
    // falling word, the answer box and the missed words stand further
    // apart. Both kept between runs.
    QGroupBox* fraInstellen13 = nullptr;
    QCheckBox* chkEnterJuist = nullptr;
    QCheckBox* chkRuimeLetters = nullptr;
    // While a series of one category falls: its name and rule, and whether
    // its words came from all levels; between the ground and the icon
    // strip, where no falling word comes.
    QLabel* lblCategorie = nullptr;

    // The music chooser.
    QGroupBox* fraMuziek = nullptr;
    QVector<QRadioButton*> optMuziek;
    QPushButton* cmdMuziekKeuze = nullptr;

    // Hidden controls whose contents other procedures read.
    QLineEdit* txtNiveau = nullptr;
    QLineEdit* txtAnimGif = nullptr;
    QLabel* imgGoed = nullptr;
    QLabel* imgFout = nullptr;

    QTimer* tmrWoord = nullptr;
    QTimer* tmrTitel = nullptr;
    QTimer* tmrAnimGif = nullptr;

    // State of the screen while it is loaded.
    QString TitelTekst;
    qint16 Niveau = 1;
    qint16 AantalOefeningen = 10;
    qint16 AchtergrondNr = 1;
    int OefeningNr = 0;
    qint16 Punten = 0;
    int Kolom = 1;
    // The dictation switch as it stood when the settings were closed.
    bool Dictee = false;
    // The same for the words of the week, and the sentences of this
    // series' words.
    bool Weekwoorden = false;
    QHash<QString, QString> WeekZinnen;
    // The category chosen when the settings were closed; none for all words.
    std::optional<Categorie> GekozenCategorie;
    // The two switches above as they stood when the settings were closed.
    bool EnterJuist = false;
    bool Ruim = false;
    // This series' category words came partly from other levels.
    bool CategorieUitAlleNiveaus = false;
    // The weak categories this series practises when the game chose its
    // words ("Slim oefenen"); empty otherwise.
    QList<Categorie> SlimGeoefend;
    // The child (or a parent) picked "Welke woorden?" themselves: the game's
    // default no longer changes it.
    bool CategorieKeuzeGemaakt = false;
    // The four levels' words with their categories, read when the settings
    // open, so a file a teacher mended counts from then on.
    QList<Categorieniveau> Categorieniveaus;
    QByteArray GeluidExplosie;
    QByteArray GeluidGoed;
    QByteArray GeluidFout;
    Knop GekozenKnop = Knop::OK;
    // The explosion's frame shown last, and its last frame.
    int HuidigBeeld = 0;
    int LaatsteBeeld = 0;

    Woordenlijst Woorden7;
    Woordenlijst Woorden8;
    Woordenlijst Woorden9;
    Woordenlijst Woorden10tot12;

    // The screen's copy of the top-ten table.
    TopTabel TopTien;

    // The series' missed words, and the words of a series in the order they
    // come: empty for a series drawn wholly from the level's list, and an
    // empty entry for each word to be drawn from it.
    Foutjeslijst Foutjes;
    QStringList OefenLijst;

    // What the game knows of the child at the keyboard: the words it missed
    // on earlier days and every answer. Opened at the start; with "Foutjes
    // tonen" off it is neither asked nor told anything.
    Leerrecord* Leren = nullptr;
    Klasleraar* Leraar = nullptr;

    // The falling word's letter.
    static QFont Woordletter();
    // The falling word's letter as the switch "Ruime letters" has it, at
    // `pixels` (the design's size when 0).
    QFont ValLetter(int pixels = 0) const;
    // Where a word `breedte` twips wide falls when column `kolom` (1 to 9)
    // was drawn, with all of it right of `vrijVanaf` and left of the field's
    // right-hand line: the column's own left edge when the word fits there,
    // else the nearest column's where it does; where none does, against the
    // line.
    static int KolomVoorWoord(int kolom, int breedte, int vrijVanaf);
    // Where a word may start with "Ruime letters": right of the answer box,
    // which has grown over the first columns.
    int VrijVanaf() const;
    // A paused word falls on, and the child types on in the answer box.
    void Hervat();

    // The list of a letters level, 1 to 4.
    Woordenlijst& WoordenVanNiveau(int niveau);

    // Shows a window of the game's own over the middle of the field,
    // wherever the field stands on the screen, and whole on the screen.
    void ToonOverHetVeld(QWidget& venster);

    // Cuts the animation at `pad` (relative to the working folder, with
    // backslashes as folder separators) into its frames, one element of
    // `beelden` each, and starts the frame player.
    void LaadAnimGif(const QString& pad, BeeldReeks& beelden);

public slots:
    // The reset.
    void Form_Load();
    void Form_Click();
    void img1_Click();
    void tmrTitel_Timer();
    void imgInstellen_Click();
    void cmdInstellen_Click();

    void cmdStarten_Click();
    void NieuweOefening();
    void tmrWoord_Timer();
    void cmdControleer_Click();
    void ControleerAntwoord();
    void tmrAnimGif_Timer();
    void TeLaat();
    void ReeksEinde();
    void cmdVolgende_Click();
    // A new series of just these words, in a new random order.
    void OefenWoorden(const QStringList& woorden);
    // "Mijn voortgang" for the current child.
    void cmdVoortgang_Click();
    // "Mijn spellingkaart" for the current child, from "Mijn voortgang".
    void ToonSpellingkaart();
    // "Slim oefenen" is the default for a child the record knows well
    // enough, "alle woorden" for anyone else; a choice the child made stays.
    void KiesStandaardWoorden();
    // The editor of the words of the week.
    void cmdWeekwoorden_Click();
    // The class's overview, on the teacher's computer.
    void cmdKlas_Click();
    // The line about the class's server, and the teacher's button.
    void ToonKlas();
    // The chosen category's name and rule on the field, every line of it.
    void ToonCategorieRegel();
    // Shows a shared list of words of the week to take over; taken over,
    // the next series draws from it.
    void OpenWeekbestand(const QString& pad);
    void NeemWeeklijstOver();

    void LeesScores();
    void VoegScoreIn();
    void BewaarScores();

    // The close question, then the top ten or the goodbye screen.
    void imgSluiten_Click();

    void imgHelp_Click();
    void imgInfo_Click();
    // Says the falling word of a dictation again (a click on its dots, F5).
    void HerhaalWoord();

    void imgMuziek_Click();
    void imgMuziek2_Click();
    // Ticks the option of the tune the music host holds.
    void ToonGespeeldeMuziek();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    // Whether a press at `plek` of the screen hits no control.
    bool OpKaleGrond(QPoint plek) const;
    void MaakSpeelveld();
    void MaakLinkerPaneel();
    void MaakPictogrammen();
    void MaakInstellingen();
    void MaakVerborgenBesturing();
    void MaakMuziekKeuze();
    // Plays a sound effect and waits for its end, when sounds are switched on.
    void SpeelGeluid(const QByteArray& beeld);
    QGroupBox* MaakInstelFrame(const QString& naam, const QString& titel, int left, int top,
                               int breedte, int hoogte);
    KlikBeeld* MaakPictogram(const QString& naam, int left, const QPixmap& beeld,
                             const QString& tooltip);
    void ToonMelding(const QString& tekst, Pictogram pictogram, const QString& titel);
    QString WoordMelding() const;
    // Shows the right or wrong mark.
    void ToonControle(const QLabel* merk);
    // Builds frame k of a split animation into its element; false when the
    // frame cannot be read.
    bool BouwAnimGifBeeld(const QByteArray& gif, const AnimGifDelen& delen, qsizetype k,
                          BeeldReeks& beelden, qint64& budget);
    // An animation that cannot be shown still ends the exercise, as the
    // explosion's end would, so the child is never left without a button.
    void AnimGifMislukt(BeeldReeks& beelden);
    void VerbergAnimGif(BeeldReeks& beelden);
    // After the series-end message and the reset: the teacher's record line
    // and, when words went wrong, the window that lists them.
    void LeerVanDeReeks(const Foutjeslijst& reeks, qint16 niveau, int aantal, qint16 punten);
    // Before a series' first word: the child's due words at random places.
    void PlanReeks();
    // A series of the words of the week: the list in a new random order,
    // again as often as the series needs. False when the list is empty.
    bool PlanWeekreeks();
    // Puts a word of the week in a column where the whole of it fits, its
    // explosion as for a word of its length.
    void ZetWeekwoordNeer();
    // The settings' row "Welke woorden?".
    void MaakCategorieKeuze();
    // Reads the levels' category files anew and gives the record the lookup
    // of every word's categories, the words of the week's included.
    void LaadCategorieen();
    // Whether the letters level chosen in the panel can be played by
    // category; if not, only "alle woorden", with the reason.
    void ToonCategorieKeuze();
    // A series of the chosen category's words, with its due words of that
    // category at random places. False when no level has a word of it.
    bool PlanCategoriereeks();
    // A series the game chose by what the child knows least; false when
    // "Slim oefenen" is not chosen or the record knows of no weak category
    // with words at this level, and the series is drawn as always.
    bool PlanSlimmeReeks();
    // The categories the next series would practise, for the child's map.
    QList<Categorie> SlimAanDeBeurt();
    // The child's due words of the level; of the chosen category only,
    // when one is chosen.
    QStringList Herhaalwoorden() const;
    // Points for a word of the week: as the letters level of its length.
    static int WeekPunten(const QString& woord);
    // The answer box as the design has it, or grown for "Ruime letters".
    void ZetAntwoordvak();
    // The switches of the keyboard and of reading.
    void MaakToegang();
    // Dutch names and descriptions for a screen reader, for every control.
    void BenoemBesturing();
    // Tells a screen reader on "Volgende" how the series stands.
    void BeschrijfStand();
    // When the control with the focus goes away (a button that hides as it
    // is pressed, the answer box as the word is judged or lands, a panel
    // that closes), the screen keeps the focus rather than handing it on to
    // an icon, where a key meant for the answer would open a window and a
    // screen reader would name the icon in passing.
    void HoudFocus();
    // Whether the settings panel or the music chooser is open.
    bool PaneelOpen() const;
    // Places the category's line in its strip, at the letter size at which
    // its whole text fits.
    void PlaatsCategorieRegel();
    // Places the class's line where the category's line leaves room for it.
    void PlaatsKlasregel();
    // Says the falling word, with its sentence when it has one.
    void ZegWoord();
    // The answer box as the design made it.
    QRect ontwerpAntwoordvak;
    QFont ontwerpAntwoordletter;
    // Tells the record how the falling word's turn ended.
    void Onthoud(Uitkomst uitkomst);
    // Since the falling word appeared, and how long it fell when it hit
    // the ground (-1 while it falls).
    QElapsedTimer woordKlok;
    qint64 valDuur = -1;

    // Counts the explosions loaded, so a load that lets events run can tell
    // when a newer one or the screen's close has taken over.
    quint64 animGifLading = 0;

    bool formIngedrukt = false;
    // Set by the close question once it has been answered.
    bool sluitenGevraagd = false;
    // The close question is open, or waits to open after a close request.
    bool sluitvraagOpen = false;
    bool sluitvraagGepland = false;
};
