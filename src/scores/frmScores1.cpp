#include "frmScores1.h"

#include "common/Kleuren.h"
#include "common/Schaal.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "screens/frmEinde.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Lijstgrond = 0x00C0FFFF;
constexpr quint32 Lijsttekst = 0x00C00000;
constexpr quint32 Kopkleur = 0x00800000;
constexpr quint32 Lichtcyaan = 0x00FFFFC0;

QLabel* MaakKop(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font,
                quint32 kleur, int left, int top, int breedte, int hoogte)
{
    QLabel* label = MaakLabel(ouder, naam, tekst, font, kleur);
    ZetPlaats(label, left, top, breedte, hoogte);
    return label;
}

} // namespace

QFont LijstLettertype(const QString& naam)
{
    QFont font = Lettertype(naam, 12, true);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Unhinted, a 16-pixel Courier advances 9.6 pixels and the columns drift
    // a pixel left every few characters, away from their headers; full
    // hinting rounds the advance to the whole 10 the headers are placed for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

frmScores1::frmScores1(QWidget* ouder)
    : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmScores1"));
    setWindowTitle(QStringLiteral("  VALTEKST  -  DE  TOP  10"));
    ZetAchtergrond(this, Schermkleur);
    setFixedSize(Pixels(6435), Pixels(4305));

    const QFont kop = [] {
        QFont f = Lettertype(QStringLiteral("Arial"), 15.75);
        f.setUnderline(true);
        return f;
    }();
    Label3 = MaakKop(this, QStringLiteral("Label3"), QStringLiteral("Gebruikers :"), kop, Kopkleur,
                       600, 120, 1935, 375);
    Label5 = MaakKop(this, QStringLiteral("Label5"), QStringLiteral("S"), kop, Kopkleur, 4800, 120,
                       255, 375);
    Label6 = MaakKop(this, QStringLiteral("Label6"), QStringLiteral("N"), kop, Kopkleur, 5520, 120,
                       255, 375);

    // The list only shows: it sits in a disabled box so it takes no clicks
    // or keys, yet keeps its colours.
    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    ZetPlaats(picDisabled, 240, 600, 5895, 2775);
    picDisabled->setEnabled(false);
    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setAccessibleName(QStringLiteral("de tien hoogste scores"));
    ZetPlaats(lstScores, 0, 0, 5895, 2760);
    lstScores->setFont(LijstLettertype(QStringLiteral("Courier New")));
    // Always exactly ten lines, each a tenth of the box, so none hides
    // behind a scroll bar.
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setUniformItemSizes(true);
    QPalette lijst = lstScores->palette();
    for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        lijst.setColor(groep, QPalette::Base, VbKleur(Lijstgrond));
        lijst.setColor(groep, QPalette::Text, VbKleur(Lijsttekst));
    }
    lstScores->setPalette(lijst);

    const QFont uitleg = Lettertype(QStringLiteral("Arial"), 12, true);
    Label2 = MaakKop(this, QStringLiteral("Label2"), QStringLiteral("S = Score"), uitleg, Zwart,
                       360, 3480, 2055, 375);
    Label4 = MaakKop(this, QStringLiteral("Label4"), QStringLiteral("N = Niveau Oefeningen"), uitleg,
                       Zwart, 360, 3840, 2775, 375);

    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                          Lettertype(QStringLiteral("Arial"), 18), Lichtcyaan);
    ZetPlaats(cmdSluiten, 3240, 3600, 1455, 585);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);
    SluitMetEscape(this, [this] { cmdSluiten_Click(); });

    if (QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());

    Form_Load();
}

void frmScores1::Form_Load()
{
    ToonScores();
}

void frmScores1::VulLijst(const TopTabel& tabel)
{
    lstScores->clear();
    const int regelhoogte = (lstScores->height() - 2 * lstScores->frameWidth()) / 10;
    for (int i = 1; i <= 10; ++i) {
        auto* regel = new QListWidgetItem(LijstRegel(tabel, i), lstScores);
        regel->setSizeHint(QSize(0, regelhoogte));
    }
    // The list takes no focus; "Sluiten", which does, tells a screen reader
    // the ten scores, each as a sentence rather than columns of figures.
    QStringList zinnen;
    for (int i = 1; i <= 10; ++i) {
        const QString naam = tabel.TopNaam[i].trimmed();
        if (!naam.isEmpty())
            zinnen << QStringLiteral("%1: %2, %3 punten, niveau %4.")
                          .arg(i)
                          .arg(naam, GetalTekst(tabel.TopScore[i]), GetalTekst(tabel.TopNiveau[i]));
    }
    const QString scores = zinnen.isEmpty() ? QStringLiteral("Er staan nog geen scores in de top tien.")
                                            : QStringLiteral("De top tien. ") + zinnen.join(QLatin1Char(' '));
    lstScores->setAccessibleDescription(scores);
    cmdSluiten->setAccessibleDescription(scores + QStringLiteral(" Sluiten zegt je gedag."));
}

void frmScores1::ToonScores()
{
    LeesScoreBestand(TopTien);
    VulLijst(TopTien);
}

void frmScores1::cmdSluiten_Click()
{
    // The goodbye screen shows before this one closes, so there is always a
    // window and the program does not end early.
    ToonGemaximaliseerd(&frmEinde::Laad());
    eigenSluiting = true;
    close();
}

void frmScores1::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from elsewhere (Alt+F4, the window manager): go on to the
    // goodbye screen as "Sluiten" does, rather than leave no window at all.
    // The close question closes this window too when the player said No; that
    // close is the game's own.
    if (!eigenSluiting) {
        gebeurtenis->ignore();
        QTimer::singleShot(0, this, &frmScores1::cmdSluiten_Click);
        return;
    }
    QWidget::closeEvent(gebeurtenis);
}

void frmScores1::keyPressEvent(QKeyEvent* gebeurtenis)
{
    // "Sluiten" is the default button: Enter presses it.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void frmScores1::SluitStil()
{
    eigenSluiting = true;
    close();
}
