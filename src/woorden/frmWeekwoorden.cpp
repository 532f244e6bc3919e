#include "frmWeekwoorden.h"

#include "common/Kleuren.h"
#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "common/Venstertoetsen.h"
#include "sound/Audio.h"
#include "sound/Spraak.h"
#include "sound/WavKeuring.h"
#include "woorden/Opname.h"
#include "woorden/Weeklijst.h"
#include "woorden/Weekvenster.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

// An unknown word is a question, not an error: orange, never red.
constexpr quint32 Oranje = 0x0080C8FF;
constexpr quint32 Goedkleur = 0x0043A02E;
// A typed word that was not taken stands out until it is mended.
constexpr quint32 Geweigerdkleur = 0x00C8C8FF;
constexpr quint32 Fout = 0x002020B0;

const QString Arial = QStringLiteral("Arial");
const QString OpnameMap = QStringLiteral("Geluid/woorden");

// The dictionary's guesses shown at most: the likeliest few are the useful ones.

QString AantalWoorden(int aantal)
{
    return aantal == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(aantal);
}

QString Opnamen(int aantal)
{
    return aantal == 1 ? QStringLiteral("1 opname") : QStringLiteral("%1 opnamen").arg(aantal);
}

// "a, b of c", as a sentence lists choices.
QString Opsomming(const QStringList& delen)
{
    if (delen.size() < 2)
        return delen.value(0);
    return delen.mid(0, delen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" of ") + delen.last();
}

// A small microphone for the rows that have a recording, drawn here so it
// looks alike whatever fonts the desktop has.
QIcon MicrofoonIcoon()
{
    const qreal verhouding = Beeldverhouding();
    QImage beeld = LeegPlaatje(QSize(20, 20), QImage::Format_ARGB32_Premultiplied, verhouding);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor donker = VbKleur(Woordkleur);
    p.setPen(QPen(donker, 1));
    p.setBrush(VbKleur(Vraagkleur));
    p.drawRoundedRect(QRectF(7, 1.5, 6, 10.5), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(donker, 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath boog;
    boog.moveTo(4.5, 8);
    boog.cubicTo(4.5, 15.5, 15.5, 15.5, 15.5, 8);
    p.drawPath(boog);
    p.drawLine(QPointF(10, 14.2), QPointF(10, 17.5));
    p.drawLine(QPointF(6.5, 18), QPointF(13.5, 18));
    p.end();
    return QIcon(QPixmap::fromImage(beeld));
}

// A button in the screens' style that looks unavailable when it is: a
// parent must see at once that a recording cannot start here.
QPushButton* WeekKnop(QWidget* ouder, const QString& naam, const QString& tekst, const QFont& font, quint32 kleur)
{
    QPushButton* knop = MaakKnop(ouder, naam, tekst, font, kleur);
    knop->setStyleSheet(knop->styleSheet()
                        + QStringLiteral("QPushButton:disabled { background-color: #ececec; color: #a0a0a0;"
                                         " border-color: #e0e0e0; }"));
    return knop;
}

// A row of one line; a wrapped one is higher.
constexpr int RijHoogte = 30;

// The window's size: the field's height, and the screen's width up to what a
// list of words and sentences can use.
constexpr int VensterHoogte = 8100;
// The column of buttons and the recording on the right.
constexpr int Kolombreedte = 2520;
constexpr int MinBreedte = 11700;
constexpr int MaxBreedte = 15000;
// What the window keeps free beside it, for its frame.
constexpr int Schermrand = 24;

int Vensterbreedte()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int vrij = scherm ? scherm->availableGeometry().width() - Schermrand : Pixels(MinBreedte);
    return std::clamp(vrij, std::min(Pixels(MinBreedte), vrij), Pixels(MaxBreedte));
}

QTableWidgetItem* Merk()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

QString Weekvenster::Aanhalen(const QString& tekst) { return QStringLiteral("\u201C%1\u201D").arg(tekst); }

QString Weekvenster::OpnamePad(const QString& woord)
{
    return EigenPad(OpnameMap, woord + QStringLiteral(".wav"));
}

bool Weekvenster::SchrijfHeel(const QString& pad, const QByteArray& inhoud)
{
    QSaveFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size() && bestand.commit();
}

using namespace Weekvenster;

frmWeekwoorden::frmWeekwoorden(QWidget* ouder, const QString& woordenboek)
    : QWidget(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , woordenboekPad(woordenboek)
    , opnameBeletsel(Opname::Beletsel())
{
    Registreer(this);
    setObjectName(QStringLiteral("frmWeekwoorden"));
    setWindowTitle(Titel);
    // Filled in between games: the game waits.
    setWindowModality(Qt::ApplicationModal);
    ZetAchtergrond(this, Lichtgeel);
    // As wide as the screen leaves room for, so a sentence and a word's
    // categories get the room there is; as high as the field.
    const int breedte = Vensterbreedte();
    setFixedSize(breedte, Pixels(VensterHoogte));
    // The right-hand column keeps to the right edge; the table and the
    // lines under it take the rest.
    const int rechts = Twips(breedte) - Kolombreedte - 240;
    const int tabelBreedte = rechts - 480;

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), Titel, Lettertype(Arial, 20.25, true), Vraagkleur);
    ZetPlaats(lblTitel, 240, 105, 8400, 540);
    lblUitleg = MaakLabel(this, QStringLiteral("lblUitleg"), QString(), Lettertype(Arial, 11.25), Woordkleur);
    lblUitleg->setWordWrap(true);
    lblUitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(lblUitleg, 240, 660, Twips(breedte) - 480, 600);

    tblWoorden = new QTableWidget(0, AantalKolommen, this);
    tblWoorden->setObjectName(QStringLiteral("tblWoorden"));
    tblWoorden->setAccessibleName(QStringLiteral("woorden van de week"));
    tblWoorden->setFont(Lettertype(Arial, 12));
    tblWoorden->setHorizontalHeaderLabels({QStringLiteral("Woord"), QStringLiteral("Zin (hoeft niet)"),
                                           QStringLiteral("Spelling"), QStringLiteral("Opname"),
                                           QStringLiteral("Categorie")});
    tblWoorden->horizontalHeader()->setFont(Lettertype(Arial, 10.5, true));
    tblWoorden->horizontalHeader()->setHighlightSections(false);
    tblWoorden->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The sentence and the categories share what the word and the two marks
    // leave; each mark's column as narrow as its heading.
    tblWoorden->horizontalHeader()->setSectionResizeMode(KolZin, QHeaderView::Stretch);
    for (const int kolom : {KolSpelling, KolOpname})
        tblWoorden->setColumnWidth(kolom, tblWoorden->horizontalHeader()->sectionSizeHint(kolom));
    tblWoorden->horizontalHeaderItem(KolSpelling)
        ->setToolTip(
            QStringLiteral("Een ? betekent: het woordenboek kent dit woord niet. Het blijft gewoon in de lijst."));
    tblWoorden->horizontalHeaderItem(KolOpname)->setToolTip(
        QStringLiteral("Woorden met een eigen opname zegt het spel met jouw stem."));
    tblWoorden->verticalHeader()->setFont(Lettertype(Arial, 9.75));
    tblWoorden->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblWoorden->verticalHeader()->setDefaultSectionSize(RijHoogte);
    tblWoorden->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblWoorden->setSelectionMode(QAbstractItemView::SingleSelection);
    tblWoorden->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A long sentence or a word's several categories go onto a second line
    // of a taller row rather than being cut.
    tblWoorden->setWordWrap(true);
    tblWoorden->setTextElideMode(Qt::ElideNone);
    tblWoorden->setStyleSheet(QStringLiteral("QTableWidget { background: white; border: 1px solid #808080; }"));
    tblWoorden->installEventFilter(this);
    tblWoorden->viewport()->installEventFilter(this);
    ZetPlaats(tblWoorden, 240, 1320, tabelBreedte, 4860);
    MaakCategoriekolom();

    scrGeweigerd = new QScrollArea(this);
    scrGeweigerd->setObjectName(QStringLiteral("scrGeweigerd"));
    scrGeweigerd->setWidgetResizable(true);
    scrGeweigerd->setFrameShape(QFrame::NoFrame);
    scrGeweigerd->setAccessibleName(QStringLiteral("niet opgenomen"));
    scrGeweigerd->setAccessibleDescription(QStringLiteral("De woorden die niet in de lijst kwamen, met de reden."));
    ZetPlaats(scrGeweigerd, 240, 6270, tabelBreedte, 960);
    lblGeweigerd =
        MaakLabel(scrGeweigerd, QStringLiteral("lblGeweigerd"), QString(), Lettertype(Arial, 10.5), Fout);
    lblGeweigerd->setAccessibleName(QStringLiteral("niet opgenomen"));
    lblGeweigerd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGeweigerd->setWordWrap(true);
    scrGeweigerd->setWidget(lblGeweigerd);
    ZetAchtergrond(scrGeweigerd->viewport(), Lichtgeel);
    scrGeweigerd->hide();
    lblTip = MaakLabel(this, QStringLiteral("lblTip"),
                       QStringLiteral("Tip: een lijst uit een mail of document zet je er in één keer in met "
                                      "Plakken (Ctrl+V): één woord per regel, of met komma's ertussen. "
                                      "Een zin zet je achter het woord, na een tab."),
                       Lettertype(Arial, 10.5), Grijs);
    lblTip->setWordWrap(true);
    lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(lblTip, 240, 6270, tabelBreedte, 960);

    const QFont knopFont = Lettertype(Arial, 12);
    cmdPlakken = WeekKnop(this, QStringLiteral("cmdPlakken"), QStringLiteral("Plakken"), knopFont, Geel);
    cmdPlakken->setToolTip(QStringLiteral("Zet de woorden die je gekopieerd hebt in de lijst (Ctrl+V)"));
    ZetPlaats(cmdPlakken, rechts, 1320, Kolombreedte, 540);
    cmdWisWoord = WeekKnop(this, QStringLiteral("cmdWisWoord"), QStringLiteral("Wis woord"), knopFont, Lichtgrijs);
    cmdWisWoord->setToolTip(QStringLiteral("Haalt het gekozen woord uit de lijst (Delete)"));
    ZetPlaats(cmdWisWoord, rechts, 1950, Kolombreedte, 540);

    lblSuggestie = MaakLabel(this, QStringLiteral("lblSuggestie"), QString(), Lettertype(Arial, 10.5), Woordkleur);
    // Only our own markup: every word in it is escaped.
    lblSuggestie->setTextFormat(Qt::RichText);
    lblSuggestie->setWordWrap(true);
    lblSuggestie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(lblSuggestie, rechts, 2580, Kolombreedte, 975);

    fraOpname = MaakFrame(this, QStringLiteral("fraOpname"), QStringLiteral("Jouw stem"),
                          Lettertype(Arial, 10.5, true), Vraagkleur, Woordkleur, Lichtgeel);
    ZetPlaats(fraOpname, rechts, 3600, Kolombreedte, 3630);
    lblOpnameWoord =
        MaakLabel(fraOpname, QStringLiteral("lblOpnameWoord"), QString(), Lettertype(Arial, 12, true), Woordkleur);
    ZetPlaats(lblOpnameWoord, 150, 300, Kolombreedte - 300, 360);
    cmdOpnemen = WeekKnop(fraOpname, QStringLiteral("cmdOpnemen"), QStringLiteral("Opnemen"), knopFont, Geel);
    ZetPlaats(cmdOpnemen, 150, 690, Kolombreedte - 300, 540);
    pgbNiveau = new QProgressBar(fraOpname);
    pgbNiveau->setObjectName(QStringLiteral("pgbNiveau"));
    pgbNiveau->setAccessibleName(QStringLiteral("geluidsniveau"));
    pgbNiveau->setRange(0, 100);
    pgbNiveau->setValue(0);
    pgbNiveau->setTextVisible(false);
    pgbNiveau->setEnabled(false);
    ZetPlaats(pgbNiveau, 150, 1290, Kolombreedte - 300, 225);
    cmdAfspelen = WeekKnop(fraOpname, QStringLiteral("cmdAfspelen"), QStringLiteral("Afspelen"), knopFont, Groen);
    ZetPlaats(cmdAfspelen, 150, 1590, Kolombreedte - 300, 540);
    cmdWisOpname =
        WeekKnop(fraOpname, QStringLiteral("cmdWisOpname"), QStringLiteral("Wis opname"), knopFont, Lichtgrijs);
    ZetPlaats(cmdWisOpname, 150, 2205, Kolombreedte - 300, 540);
    lblOpnameUitleg =
        MaakLabel(fraOpname, QStringLiteral("lblOpnameUitleg"), QString(), Lettertype(Arial, 9.75), Grijs);
    lblOpnameUitleg->setWordWrap(true);
    lblOpnameUitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(lblOpnameUitleg, 150, 2820, Kolombreedte - 300, 750);

    cmdOpen = WeekKnop(this, QStringLiteral("cmdOpen"), QStringLiteral("Open ..."), knopFont, Lichtgrijs);
    cmdOpen->setToolTip(QStringLiteral("Een lijst openen die je van iemand kreeg (.valtekst)"));
    ZetPlaats(cmdOpen, 240, 7380, 2100, 540);
    cmdBewaarAls =
        WeekKnop(this, QStringLiteral("cmdBewaarAls"), QStringLiteral("Bewaar als ..."), knopFont, Lichtgrijs);
    cmdBewaarAls->setToolTip(QStringLiteral("De lijst, met de opnamen, als bestand om te delen"));
    ZetPlaats(cmdBewaarAls, 2520, 7380, 2400, 540);
    cmdAfdrukken =
        WeekKnop(this, QStringLiteral("cmdAfdrukken"), QStringLiteral("Afdrukken"), knopFont, Lichtgrijs);
    cmdAfdrukken->setToolTip(QStringLiteral("Een werkblad: elk woord met zijn zin, en een blad om te oefenen"));
    ZetPlaats(cmdAfdrukken, 5100, 7380, 2100, 540);
    cmdOvernemen = WeekKnop(this, QStringLiteral("cmdOvernemen"), QStringLiteral("Overnemen"), knopFont, Groen);
    ZetPlaats(cmdOvernemen, 240, 7380, 2400, 540);
    cmdNietOvernemen =
        WeekKnop(this, QStringLiteral("cmdNietOvernemen"), QStringLiteral("Niet overnemen"), knopFont, Lichtgrijs);
    ZetPlaats(cmdNietOvernemen, 2820, 7380, 2700, 540);
    cmdOvernemen->hide();
    cmdNietOvernemen->hide();
    cmdSluiten =
        WeekKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdSluiten, rechts + Kolombreedte - 1800, 7350, 1800, 600);
    // Escape closes as "Sluiten" does, once a cell being typed in has taken
    // its own Escape; Enter belongs to the table, or to the button that has
    // the focus.
    ZetVenstertoetsen(this, cmdSluiten);

    connect(tblWoorden, &QTableWidget::itemChanged, this, &frmWeekwoorden::CelGewijzigd);
    // A row as high as its wrapped sentence or categories need, whenever one
    // changes or the columns get their width.
    connect(tblWoorden->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& van, const QModelIndex& tot) {
                if (heleTabel)
                    return;
                if (van.column() <= KolWoord)
                    VerdeelKolommen();
                for (int rij = van.row(); rij <= tot.row(); ++rij)
                    PasRijAan(rij);
            });
    connect(tblWoorden->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolom) {
        if (kolom == KolZin || kolom == KolCategorie)
            for (int rij = 0; rij < tblWoorden->rowCount(); ++rij)
                PasRijAan(rij);
    });
    connect(tblWoorden, &QTableWidget::currentCellChanged, this, [this] {
        // A recording belongs to the word it was started for.
        if (!opnameWoord.isEmpty())
            StopOpname();
        ToonHuidige();
    });
    connect(cmdPlakken, &QPushButton::clicked, this, [this] { Plak(QApplication::clipboard()->text()); });
    connect(cmdWisWoord, &QPushButton::clicked, this, [this] { WisWoord(HuidigWoord()); });
    connect(lblSuggestie, &QLabel::linkActivated, this, &frmWeekwoorden::KiesSuggestie);
    connect(cmdOpnemen, &QPushButton::clicked, this, &frmWeekwoorden::cmdOpnemen_Click);
    connect(cmdAfspelen, &QPushButton::clicked, this, &frmWeekwoorden::cmdAfspelen_Click);
    connect(cmdWisOpname, &QPushButton::clicked, this, &frmWeekwoorden::cmdWisOpname_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmWeekwoorden::cmdOpen_Click);
    connect(cmdBewaarAls, &QPushButton::clicked, this, &frmWeekwoorden::cmdBewaarAls_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmWeekwoorden::cmdAfdrukken_Click);
    connect(cmdOvernemen, &QPushButton::clicked, this, &frmWeekwoorden::Overnemen);
    connect(cmdNietOvernemen, &QPushButton::clicked, this, &frmWeekwoorden::NaarEditor);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    // What a screen reader says of each control beside its name.
    tblWoorden->setAccessibleDescription(QStringLiteral("Een woord in elke rij, met een zin voor het dictee als je "
                                                        "wilt. Tab gaat naar de volgende cel."));
    cmdOpnemen->setAccessibleDescription(QStringLiteral("Neemt het gekozen woord op met de microfoon."));
    cmdAfspelen->setAccessibleDescription(QStringLiteral("Speelt de opname van het gekozen woord af."));
    cmdWisOpname->setAccessibleDescription(QStringLiteral("Wist de opname van het gekozen woord."));
    cmdOvernemen->setAccessibleDescription(QStringLiteral("Maakt deze woorden de woorden van de week."));
    cmdNietOvernemen->setAccessibleDescription(QStringLiteral("Laat de woorden van de week zoals ze waren."));
    cmdSluiten->setAccessibleDescription(QStringLiteral("Sluit het venster. Escape doet dat ook."));

    woorden = LeesWeeklijst();
    categorieen = LeesWeekcategorieen(woorden);
    NaarEditor();
}

frmWeekwoorden::~frmWeekwoorden()
{
    // The controls outlive this class's members by a moment: an editor that
    // commits as it goes, or the recorder as it stops, must not reach them.
    tblWoorden->blockSignals(true);
    tblWoorden->removeEventFilter(this);
    tblWoorden->viewport()->removeEventFilter(this);
    // The table's model and header tell of their end too, after this part
    // of the window is gone: the rows' heights are nothing to mind then.
    tblWoorden->model()->disconnect(this);
    tblWoorden->horizontalHeader()->disconnect(this);
    if (opname)
        opname->disconnect();
    // Joined here, while the window still is one: a result it sends
    // meanwhile is dropped with the window.
    controleur.reset();
    voorsteller.reset();
}

void frmWeekwoorden::NaarEditor()
{
    if (voorstel) {
        woorden = eigenWoorden;
        eigenWoorden.clear();
        voorstelOpnamen.clear();
    }
    voorstel = false;
    lblUitleg->setFont(Lettertype(Arial, 11.25));
    lblUitleg->setText(QStringLiteral("Typ elk woord op een eigen regel; een zin erbij mag, en helpt bij het "
                                      "dictee. Alles wordt meteen bewaard."));
    for (QWidget* knop :
         {static_cast<QWidget*>(cmdPlakken), static_cast<QWidget*>(cmdWisWoord), static_cast<QWidget*>(fraOpname),
          static_cast<QWidget*>(cmdOpen), static_cast<QWidget*>(cmdBewaarAls),
          static_cast<QWidget*>(cmdAfdrukken)})
        knop->show();
    cmdOvernemen->hide();
    cmdNietOvernemen->hide();
    ToonGeweigerd({});
    VulTabel();
    tblWoorden->setCurrentCell(woorden.size(), KolWoord);
}

void frmWeekwoorden::ToonVoorstel(const QList<Weekwoord>& nieuw, const QMap<QString, QByteArray>& opnamen,
                                  const QList<Weigering>& geweigerd)
{
    if (!opnameWoord.isEmpty())
        StopOpname();
    if (!voorstel)
        eigenWoorden = woorden;
    voorstel = true;
    woorden = nieuw;
    voorstelOpnamen = opnamen;
    QString uitleg = QStringLiteral("Je kreeg een lijst van %1").arg(AantalWoorden(nieuw.size()));
    if (!opnamen.isEmpty())
        uitleg += QStringLiteral(", met ") + Opnamen(opnamen.size());
    uitleg += QStringLiteral(". Wil je deze woorden oefenen?");
    if (!eigenWoorden.isEmpty())
        uitleg += QStringLiteral(" Ze komen dan in de plaats van je lijst van nu (%1).")
                      .arg(AantalWoorden(eigenWoorden.size()));
    lblUitleg->setText(uitleg);
    lblUitleg->setFont(Lettertype(Arial, 11.25, true));
    for (QWidget* knop :
         {static_cast<QWidget*>(cmdPlakken), static_cast<QWidget*>(cmdWisWoord), static_cast<QWidget*>(fraOpname),
          static_cast<QWidget*>(cmdOpen), static_cast<QWidget*>(cmdBewaarAls),
          static_cast<QWidget*>(cmdAfdrukken)})
        knop->hide();
    cmdOvernemen->show();
    cmdNietOvernemen->show();
    ToonGeweigerd(geweigerd);
    VulTabel();
    tblWoorden->setCurrentCell(0, KolWoord);
}

void frmWeekwoorden::VerdeelKolommen()
{
    // Half of what the word and its marks leave goes to the categories: at
    // least their longest word, which cannot wrap, and no more than their
    // longest name, which then needs no second line; the sentence takes
    // the rest.
    const QFontMetrics maat(tblWoorden->font());
    const int marge = 2 * (tblWoorden->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    int langsteWoord = 0;
    int langsteNaam = 0;
    for (const Categorie categorie : AlleCategorieen()) {
        const QString naam = CategorieNaam(categorie);
        langsteNaam = std::max(langsteNaam, maat.horizontalAdvance(naam));
        for (const QString& woord : naam.split(u' '))
            langsteWoord = std::max(langsteWoord, maat.horizontalAdvance(woord + QLatin1Char(',')));
    }
    // The words' column as wide as the longest word, within bounds.
    int langsteInLijst = 0;
    for (const Weekwoord& woord : std::as_const(woorden))
        langsteInLijst = std::max(langsteInLijst, maat.horizontalAdvance(woord.woord));
    tblWoorden->setColumnWidth(KolWoord, std::clamp(langsteInLijst + marge, Pixels(1500), Pixels(2700)));
    const int vrij = tblWoorden->viewport()->width() - tblWoorden->columnWidth(KolWoord)
                     - tblWoorden->columnWidth(KolSpelling) - tblWoorden->columnWidth(KolOpname);
    tblWoorden->setColumnWidth(KolCategorie, std::clamp(vrij / 2, langsteWoord + marge, langsteNaam + marge));
}

void frmWeekwoorden::PasRijAan(int rij)
{
    tblWoorden->resizeRowToContents(rij);
    if (tblWoorden->rowHeight(rij) < RijHoogte)
        tblWoorden->setRowHeight(rij, RijHoogte);
}

void frmWeekwoorden::VulTabel()
{
    vullen = true;
    heleTabel = true;
    tblWoorden->clearContents();
    tblWoorden->setRowCount(woorden.size() + (voorstel ? 0 : 1));
    tblWoorden->setEditTriggers(voorstel
                                    ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                          | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    for (int rij = 0; rij < tblWoorden->rowCount(); ++rij) {
        tblWoorden->setItem(rij, KolWoord, new QTableWidgetItem);
        tblWoorden->setItem(rij, KolZin, new QTableWidgetItem);
        tblWoorden->setItem(rij, KolSpelling, Merk());
        tblWoorden->setItem(rij, KolOpname, Merk());
        tblWoorden->setItem(rij, KolCategorie, Merk());
        ZetRij(rij);
    }
    heleTabel = false;
    VerdeelKolommen();
    for (int rij = 0; rij < tblWoorden->rowCount(); ++rij)
        PasRijAan(rij);
    vullen = false;
    for (const Weekwoord& woord : woorden)
        Controleer(woord.woord);
}

// One row as the list holds it; the last, empty row keeps what is typed in it.
void frmWeekwoorden::ZetRij(int rij)
{
    const bool oud = vullen;
    vullen = true;
    auto* kop = new QTableWidgetItem(rij < woorden.size() ? QString::number(rij + 1) : QStringLiteral("+"));
    if (rij >= woorden.size())
        kop->setToolTip(QStringLiteral("Typ hier een nieuw woord"));
    tblWoorden->setVerticalHeaderItem(rij, kop);
    if (rij < woorden.size()) {
        QTableWidgetItem* woord = tblWoorden->item(rij, KolWoord);
        woord->setText(woorden[rij].woord);
        woord->setForeground(VbKleur(Woordkleur));
        woord->setBackground(QBrush());
        tblWoorden->item(rij, KolZin)->setText(woorden[rij].zin);
        ZetSpellingMerk(rij);
        ZetOpnameMerk(rij);
        ZetCategorieMerk(rij);
    }
    vullen = oud;
}

void frmWeekwoorden::ZetSpellingMerk(int rij)
{
    QTableWidgetItem* merk = tblWoorden->item(rij, KolSpelling);
    QTableWidgetItem* woordItem = tblWoorden->item(rij, KolWoord);
    if (!merk || !woordItem || rij >= woorden.size())
        return;
    const bool oud = vullen;
    vullen = true;
    const QString woord = woorden[rij].woord;
    const auto gevonden = spellingen.constFind(woord);
    QString tekst;
    QString uitleg;
    QBrush grond;
    if (gevonden == spellingen.constEnd()) {
        uitleg = QStringLiteral("Het woordenboek kijkt nog ...");
    } else if (!gevonden->beschikbaar) {
        uitleg = QStringLiteral("De spellingcontrole is niet beschikbaar: het Nederlandse woordenboek "
                                "(hunspell-nl) ontbreekt op deze computer.");
    } else if (gevonden->bekend) {
        tekst = QStringLiteral("\u2713");
        uitleg = QStringLiteral("Het woordenboek kent %1.").arg(Aanhalen(woord));
        merk->setForeground(VbKleur(Goedkleur));
    } else {
        tekst = QStringLiteral("?");
        grond = VbKleur(Oranje);
        uitleg = QStringLiteral("Het woordenboek kent %1 niet.").arg(Aanhalen(woord));
        if (!gevonden->suggesties.isEmpty())
            uitleg += QStringLiteral(" Bedoel je: %1?").arg(Opsomming(gevonden->suggesties));
        uitleg += QStringLiteral(" Klopt het toch, laat het dan gewoon staan.");
        merk->setForeground(VbKleur(Woordkleur));
    }
    merk->setText(tekst);
    merk->setBackground(grond);
    merk->setToolTip(uitleg);
    woordItem->setToolTip(uitleg);
    vullen = oud;
}

void frmWeekwoorden::ZetOpnameMerk(int rij)
{
    QTableWidgetItem* merk = tblWoorden->item(rij, KolOpname);
    if (!merk || rij >= woorden.size())
        return;
    const bool oud = vullen;
    vullen = true;
    const QString woord = woorden[rij].woord;
    const bool heeft = voorstel ? voorstelOpnamen.contains(woord) : HeeftOpname(woord);
    merk->setIcon(heeft ? MicrofoonIcoon() : QIcon());
    merk->setData(Qt::AccessibleTextRole, heeft ? QStringLiteral("opname") : QString());
    merk->setToolTip(heeft ? QStringLiteral("Het spel zegt dit woord met de eigen opname.")
                           : QStringLiteral("Geen opname: het spel zegt dit woord met de computerstem."));
    vullen = oud;
}

QString frmWeekwoorden::HuidigWoord() const
{
    const int rij = tblWoorden->currentRow();
    return rij >= 0 && rij < woorden.size() ? woorden[rij].woord : QString();
}

bool frmWeekwoorden::HeeftOpname(const QString& woord) const
{
    return KanOpnameNoemen(woord) && QFileInfo(ToepassingsPad(OpnameMap, woord + QStringLiteral(".wav"))).isFile();
}

void frmWeekwoorden::CelGewijzigd(QTableWidgetItem* item)
{
    if (vullen || voorstel || (item->column() != KolWoord && item->column() != KolZin))
        return;
    if (item->row() >= woorden.size()) {
        if (item->column() == KolWoord)
            NieuwWoord(item->row());
        // A sentence typed before its word waits for it.
        return;
    }
    WijzigWoord(item->row(), item->column(), item->text());
}

void frmWeekwoorden::NieuwWoord(int rij)
{
    QTableWidgetItem* woordItem = tblWoorden->item(rij, KolWoord);
    const QString tekst = woordItem->text();
    if (tekst.trimmed().isEmpty()) {
        woordItem->setBackground(QBrush());
        woordItem->setToolTip(QString());
        return;
    }
    // Several words typed at once are read as a paste would be; one word
    // with spaces inside it ("een beetje") stays one.
    const bool meer =
        tekst.contains(QLatin1Char(',')) || tekst.contains(QLatin1Char(';')) || tekst.contains(QLatin1Char('\t'));
    // Both read on from the list as it is, so they hold it first.
    Inlezing lijst;
    if (meer) {
        lijst = LeesGeplakt(tekst, woorden);
    } else {
        lijst.woorden = woorden;
        VoegToe(lijst, {tekst, tblWoorden->item(rij, KolZin)->text()});
    }
    lijst.woorden = lijst.woorden.mid(woorden.size());
    ToonGeweigerd(lijst.geweigerd);
    if (lijst.woorden.isEmpty()) {
        // Kept where it was typed, marked, so the parent can mend it.
        const bool oud = vullen;
        vullen = true;
        woordItem->setBackground(VbKleur(Geweigerdkleur));
        woordItem->setToolTip(lijst.geweigerd.isEmpty() ? QString() : lijst.geweigerd.first().reden);
        vullen = oud;
        return;
    }
    woorden += lijst.woorden;
    const bool oud = vullen;
    vullen = true;
    // The row typed in keeps its items (one is being written this moment);
    // the rows after it are new, the last of them the empty one.
    tblWoorden->setRowCount(woorden.size() + 1);
    for (int r = rij; r <= woorden.size(); ++r) {
        for (int kolom = 0; r > rij && kolom < AantalKolommen; ++kolom)
            tblWoorden->setItem(r, kolom, kolom == KolWoord || kolom == KolZin ? new QTableWidgetItem : Merk());
        ZetRij(r);
    }
    vullen = oud;
    Bewaar();
    for (const Weekwoord& woord : lijst.woorden)
        Controleer(woord.woord, true);
    ToonHuidige();
    // After Enter the next word goes in the new empty row; after Tab the
    // sentence's cell is where the parent wanted to go.
    QTimer::singleShot(0, this, [this, rij] {
        if (!voorstel && tblWoorden->currentRow() == rij && tblWoorden->currentColumn() == KolWoord)
            tblWoorden->setCurrentCell(woorden.size(), KolWoord);
    });
}

void frmWeekwoorden::WijzigWoord(int rij, int kolom, const QString& tekst)
{
    const Weekwoord oud = woorden[rij];
    if (kolom == KolWoord && tekst.trimmed().isEmpty()) {
        // An emptied word is a word taken out; its row goes once the editor
        // that emptied it has closed.
        QTimer::singleShot(0, this, [this, woord = oud.woord] { WisWoord(woord); });
        return;
    }
    Weekwoord nieuw = oud;
    (kolom == KolWoord ? nieuw.woord : nieuw.zin) = tekst;
    // Checked against the others by the rules every added word meets.
    Inlezing lijst;
    lijst.woorden = woorden;
    lijst.woorden.removeAt(rij);
    VoegToe(lijst, nieuw);
    ToonGeweigerd(lijst.geweigerd);
    if (lijst.woorden.size() == woorden.size()) {
        woorden[rij] = lijst.woorden.takeLast();
        if (woorden[rij] == oud) {
            ZetRij(rij);
            return;
        }
        Bewaar();
        Controleer(woorden[rij].woord, true);
    }
    ZetRij(rij);
    ToonHuidige();
}

void frmWeekwoorden::WisWoord(const QString& woord)
{
    if (voorstel)
        return;
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord != woord)
            continue;
        woorden.removeAt(rij);
        vullen = true;
        tblWoorden->removeRow(rij);
        for (int r = rij; r < tblWoorden->rowCount(); ++r)
            ZetRij(r);
        vullen = false;
        Bewaar();
        ToonHuidige();
        return;
    }
}

void frmWeekwoorden::Bewaar()
{
    if (BewaarWeeklijst(woorden) && BewaarCategorieen()) {
        bewarenMislukt = false;
        emit LijstGewijzigd();
        return;
    }
    if (bewarenMislukt)
        return;
    bewarenMislukt = true;
    // Told after the editor that caused it has closed, so the box never
    // opens in the middle of a cell being written.
    QTimer::singleShot(0, this, [this] {
        MsgBox(this,
               QStringLiteral("De woorden konden niet bewaard worden (is de schijf vol, of mag er niet "
                              "geschreven worden?).")
                   + CrLf
                   + QStringLiteral("Ze blijven in dit venster staan; de lijst van daarvoor is niet veranderd."),
               Knoppen::OK, Pictogram::Uitroep, Titel);
    });
}

void frmWeekwoorden::ToonGeweigerd(const QList<Weigering>& geweigerd)
{
    scrGeweigerd->setVisible(!geweigerd.isEmpty());
    lblTip->setVisible(geweigerd.isEmpty());
    if (geweigerd.isEmpty()) {
        lblGeweigerd->clear();
        return;
    }
    QStringList regels;
    regels.append(geweigerd.size() == 1
                      ? QStringLiteral("Dit kon niet in de lijst:")
                      : QStringLiteral("Deze %1 konden niet in de lijst:").arg(geweigerd.size()));
    for (const Weigering& weigering : geweigerd)
        regels.append(QStringLiteral("%1: %2").arg(Aanhalen(weigering.tekst), weigering.reden));
    lblGeweigerd->setText(regels.join(QLatin1Char('\n')));
}

void frmWeekwoorden::ToonHuidige()
{
    const int rij = tblWoorden->currentRow();
    const bool isWoord = rij >= 0 && rij < woorden.size();
    const QString woord = isWoord ? woorden[rij].woord : QString();
    const bool bezig = !opnameWoord.isEmpty();
    cmdWisWoord->setEnabled(isWoord && !bezig);

    QString suggestie;
    const auto gevonden = spellingen.constFind(woord);
    if (isWoord && gevonden != spellingen.constEnd() && gevonden->beschikbaar && !gevonden->bekend) {
        suggestie = QStringLiteral("<b>%1</b> staat niet in het woordenboek.").arg(woord.toHtmlEscaped());
        QStringList links;
        for (int i = 0; i < gevonden->suggesties.size(); ++i)
            links.append(
                QStringLiteral("<a href='%1'>%2</a>").arg(i).arg(gevonden->suggesties[i].toHtmlEscaped()));
        if (!links.isEmpty())
            suggestie += QStringLiteral(" Bedoel je: ") + Opsomming(links) + QStringLiteral("?");
    }
    lblSuggestie->setText(suggestie);

    if (bezig)
        return;
    const bool heeft = isWoord && HeeftOpname(woord);
    lblOpnameWoord->setText(
        isWoord ? QFontMetrics(lblOpnameWoord->font()).elidedText(woord, Qt::ElideRight, lblOpnameWoord->width())
                : QString());
    QString beletsel = opnameBeletsel;
    if (beletsel.isEmpty() && !isWoord)
        beletsel = QStringLiteral("Kies eerst een woord in de lijst.");
    else if (beletsel.isEmpty() && !KanOpnameNoemen(woord))
        beletsel = QStringLiteral("Dit woord kan geen opname krijgen: alleen woorden van letters, "
                                  "koppeltekens, apostrofs en spaties.");
    cmdOpnemen->setText(heeft ? QStringLiteral("Opnieuw opnemen") : QStringLiteral("Opnemen"));
    cmdOpnemen->setEnabled(beletsel.isEmpty());
    cmdOpnemen->setToolTip(beletsel.isEmpty() ? QStringLiteral("Neem het woord op met je eigen stem") : beletsel);
    cmdAfspelen->setEnabled(heeft);
    cmdWisOpname->setEnabled(heeft);
    if (!opnameBeletsel.isEmpty())
        lblOpnameUitleg->setText(opnameBeletsel);
    else if (isWoord)
        lblOpnameUitleg->setText(QStringLiteral("Zeg het woord, dan de zin, dan nog eens het woord."));
    else
        lblOpnameUitleg->setText(QStringLiteral("Kies een woord om het met je eigen stem op te nemen."));
}

void frmWeekwoorden::Controleer(const QString& woord, bool voorrang)
{
    StelCategorieenVoor(woord);
    if (spellingen.contains(woord))
        return;
    if (!controleur)
        // Delivered on the window's thread, and dropped with the window when
        // it is gone before.
        controleur = std::make_unique<Spellingcontrole>(woordenboekPad, [this](const QString& woord,
                                                                               const Spelling& spelling) {
            QMetaObject::invokeMethod(this, [this, woord, spelling] { ZetSpelling(woord, spelling); },
                                      Qt::QueuedConnection);
        });
    controleur->Vraag(woord, voorrang);
}

void frmWeekwoorden::ZetSpelling(const QString& woord, const Spelling& spelling)
{
    // A word that was changed or taken out meanwhile has no row to mark.
    bool gevonden = false;
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord != woord)
            continue;
        if (!gevonden)
            spellingen.insert(woord, spelling);
        gevonden = true;
        ZetSpellingMerk(rij);
    }
    if (gevonden && woord == HuidigWoord())
        ToonHuidige();
}

void frmWeekwoorden::KiesSuggestie(const QString& link)
{
    const int rij = tblWoorden->currentRow();
    const auto gevonden = spellingen.constFind(HuidigWoord());
    if (voorstel || gevonden == spellingen.constEnd())
        return;
    bool getal = false;
    const int keuze = link.toInt(&getal);
    if (!getal || keuze < 0 || keuze >= gevonden->suggesties.size())
        return;
    WijzigWoord(rij, KolWoord, gevonden->suggesties[keuze]);
}

void frmWeekwoorden::Plak(const QString& tekst)
{
    if (voorstel || tekst.trimmed().isEmpty())
        return;
    // Read on from the list as it is: it comes back with the new words after it.
    const Inlezing lijst = LeesGeplakt(tekst, woorden);
    ToonGeweigerd(lijst.geweigerd);
    if (lijst.woorden.size() == woorden.size())
        return;
    woorden = lijst.woorden;
    VulTabel();
    tblWoorden->setCurrentCell(woorden.size(), KolWoord);
    Bewaar();
}

bool frmWeekwoorden::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // While a cell is being written its editor has the keys, and Ctrl+V and
    // Delete are the editor's own.
    if (object == tblWoorden && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if (toets->matches(QKeySequence::Paste) && !voorstel) {
            Plak(QApplication::clipboard()->text());
            return true;
        }
        if (toets->key() == Qt::Key_Delete && toets->modifiers() == Qt::NoModifier && !HuidigWoord().isEmpty()
            && cmdWisWoord->isEnabled()) {
            WisWoord(HuidigWoord());
            return true;
        }
    }
    if (object == tblWoorden->viewport() && gebeurtenis->type() == QEvent::Resize)
        VerdeelKolommen();
    return QWidget::eventFilter(object, gebeurtenis);
}

void frmWeekwoorden::cmdOpnemen_Click()
{
    if (!opnameWoord.isEmpty()) {
        StopOpname();
        return;
    }
    const QString woord = HuidigWoord();
    if (woord.isEmpty() || !KanOpnameNoemen(woord))
        return;
    if (!opname) {
        opname = new Opname(this);
        connect(opname, &Opname::Niveau, pgbNiveau,
                [this](double niveau) { pgbNiveau->setValue(qRound(qBound(0.0, niveau, 1.0) * 100)); });
        connect(opname, &Opname::Vol, this, &frmWeekwoorden::StopOpname);
        connect(opname, &Opname::Onderbroken, this, [this] {
            StopOpname();
            MsgBox(this, QStringLiteral("De microfoon viel weg. Wat tot dan was opgenomen, is bewaard."),
                   Knoppen::OK, Pictogram::Uitroep, Titel);
        });
    }
    if (!opname->Start()) {
        // Only opening tells whether a listed microphone works; from now on
        // the button says why it does not.
        opnameBeletsel = Opname::Beletsel();
        ToonHuidige();
        MsgBox(this,
               QStringLiteral("De opname kon niet beginnen.")
                   + (opnameBeletsel.isEmpty() ? QString() : CrLf + opnameBeletsel),
               Knoppen::OK, Pictogram::Uitroep, Titel);
        return;
    }
    opnameWoord = woord;
    cmdOpnemen->setText(QStringLiteral("Stop"));
    cmdOpnemen->setToolTip(QStringLiteral("Stop de opname en bewaar hem"));
    pgbNiveau->setEnabled(true);
    for (QWidget* ander : {static_cast<QWidget*>(cmdAfspelen), static_cast<QWidget*>(cmdWisOpname),
                           static_cast<QWidget*>(cmdWisWoord), static_cast<QWidget*>(cmdPlakken),
                           static_cast<QWidget*>(cmdOpen), static_cast<QWidget*>(cmdBewaarAls),
                           static_cast<QWidget*>(cmdAfdrukken)})
        ander->setEnabled(false);
    const auto rij =
        std::find_if(woorden.cbegin(), woorden.cend(), [&woord](const Weekwoord& w) { return w.woord == woord; });
    QString zeg = QStringLiteral("Zeg nu: %1").arg(woord);
    if (rij != woorden.cend() && !rij->zin.isEmpty())
        zeg += QStringLiteral(" \u2013 %1 \u2013 %2").arg(rij->zin, woord);
    lblOpnameUitleg->setText(zeg);
}

void frmWeekwoorden::StopOpname()
{
    // Asked of the window, not of the recorder: one that stopped by itself
    // still holds what it took.
    if (!opname || opnameWoord.isEmpty())
        return;
    const QByteArray beeld = opname->Stop();
    const QString woord = opnameWoord;
    opnameWoord.clear();
    pgbNiveau->setValue(0);
    pgbNiveau->setEnabled(false);
    cmdPlakken->setEnabled(true);
    cmdOpen->setEnabled(true);
    cmdBewaarAls->setEnabled(true);
    cmdAfdrukken->setEnabled(true);
    if (beeld.isEmpty()) {
        ToonHuidige();
        MsgBox(this, QStringLiteral("Er is niets opgenomen. Staat de microfoon aan?"), Knoppen::OK,
               Pictogram::Uitroep, Titel);
        return;
    }
    const bool gelukt = SchrijfHeel(OpnamePad(woord), beeld);
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord == woord)
            ZetOpnameMerk(rij);
    }
    ToonHuidige();
    if (!gelukt)
        MsgBox(this, QStringLiteral("De opname van %1 kon niet bewaard worden.").arg(Aanhalen(woord)), Knoppen::OK,
               Pictogram::Uitroep, Titel);
}

void frmWeekwoorden::cmdAfspelen_Click()
{
    // Played on the speech channel and not waited for: the window stays
    // usable, and a second press starts it over.
    Audio::Spraak spraak = Audio::MaakSpraak(LeraarsOpname(HuidigWoord()));
    if (!spraak) {
        MsgBox(this,
               QStringLiteral("Deze opname kan niet worden afgespeeld (geen geluid, of de opname is kapot)."),
               Knoppen::OK, Pictogram::Uitroep, Titel);
        return;
    }
    Audio::SpeelSpraak(std::move(spraak));
}

void frmWeekwoorden::cmdWisOpname_Click()
{
    const QString woord = HuidigWoord();
    if (!HeeftOpname(woord))
        return;
    if (MsgBox(this, QStringLiteral("De opname van %1 wissen?").arg(Aanhalen(woord)), Knoppen::JaNeeVeilig,
               Pictogram::Uitroep, Titel)
        != Knop::Ja)
        return;
    if (!QFile::remove(OpnamePad(woord)) && HeeftOpname(woord))
        MsgBox(this, QStringLiteral("De opname van %1 kon niet gewist worden.").arg(Aanhalen(woord)), Knoppen::OK,
               Pictogram::Uitroep, Titel);
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord == woord)
            ZetOpnameMerk(rij);
    }
    ToonHuidige();
}

void frmWeekwoorden::closeEvent(QCloseEvent* gebeurtenis)
{
    // A word still being typed is taken as if its cell was left, and what
    // was recorded is kept: a parent may well close the window to finish.
    tblWoorden->setCurrentCell(-1, -1);
    StopOpname();
    QWidget::closeEvent(gebeurtenis);
}
