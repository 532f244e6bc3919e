/*
 * Builds and fills the teacher's class window: a sortable table with a row per child, which a
 * stacked layout swaps for an empty-class message or an error message, with a line of refused
 * uploads and a row of buttons below. Toon refills the table from a list of Kindoverzicht. It
 * reads the selected child's name first and selects that child again afterwards, so a refresh
 * keeps the teacher's place. ToonFout changes only the stack, and ToonGeweigerd changes only the
 * refused line. Every cell is a Cel that carries a sort key, so each column sorts by numbers,
 * moments or class-list order rather than by its shown text. A click on a row, or Enter in the
 * table, emits ToonKind with that row's name; Sluiten and Escape close the window, and the other
 * buttons re-emit their click as the signal of the same name.
 */
#include "frmKlas.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"

#include <QCollator>
#include <QHash>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// A message in place of the table: a dark red.
constexpr quint32 Foutkleur = 0x000000A0;

const QString Arial = QStringLiteral("Arial");

// A name typed very long must not push the other columns out of sight.
constexpr int MaxNaamBreedte = 3600;
// The missed categories give way to the trickiest words beside them; every
// name is in the cell's tooltip.
constexpr int MaxCategorieBreedte = 3000;

// The sort key of a cell, beside what it shows: a number for the figures
// and the moments, the text itself for names and words.
constexpr int SorteerRol = Qt::UserRole;

// A read-only table cell that sorts by the value stored under SorteerRol, not by its text; every
// cell Toon puts in the table is one, so every column sorts this way.
class Cel : public QTableWidgetItem
{
public:
    Cel(const QString& tekst, const QVariant& sleutel) : QTableWidgetItem(tekst)
    {
        // Leaving out ItemIsEditable keeps the cell read-only even if the table's edit triggers
        // were changed.
        setData(SorteerRol, sleutel);
        // What the teacher reads, not what a name holds: a name like
        // "<b>x</b>" is shown as typed, since table cells are plain text.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Two 64-bit keys compare as numbers, so 9 sorts before 10 and the never-played minimum sorts
    // before any real moment. Any other pair compares as text in class-list order. When the
    // collator calls two texts equal, such as anna and Anna with case ignored, the plain QString
    // comparison breaks the tie, so the order stays the same from one sort to the next.
    bool operator<(const QTableWidgetItem& ander) const override
    {
        const QVariant a = data(SorteerRol);
        const QVariant b = ander.data(SorteerRol);
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong)
            return a.toLongLong() < b.toLongLong();
        const int verschil = Klaslijst().compare(a.toString(), b.toString());
        return verschil != 0 ? verschil < 0 : a.toString() < b.toString();
    }

private:
    // As a class list goes: Anna, bas, Émile, Eva, Kind 2, Kind 10.
    static const QCollator& Klaslijst()
    {
        // Built once on first use and shared by every cell: Dutch collation, case ignored, and
        // runs of digits compared by their value.
        static const QCollator volgorde = [] {
            QCollator c(QLocale(QLocale::Dutch, QLocale::Netherlands));
            c.setCaseSensitivity(Qt::CaseInsensitive);
            c.setNumericMode(true);
            return c;
        }();
        return volgorde;
    }
};

// The sort key is stored as qlonglong because operator< only compares numerically when both keys
// have that type; an int key would be compared as text instead.
Cel* Getal(int getal)
{
    auto* cel = new Cel(QString::number(getal), QVariant::fromValue<qlonglong>(getal));
    cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cel;
}

// A tooltip reads markup wherever it finds some; this one never does.
QString TipVan(const QString& tekst)
{
    // The text is escaped, so a name holding markup shows as typed. The white-space:pre paragraph
    // keeps the line breaks of lists joined with a newline, so each item stays on its own line.
    return QStringLiteral("<p style='white-space:pre'>") + tekst.toHtmlEscaped() + QStringLiteral("</p>");
}

// A word missed 4 times reads as the word followed by (4).
QString MetAantal(const Voortgang::MoeilijkWoord& woord)
{
    return QStringLiteral("%1 (%2)").arg(woord.woord).arg(woord.gemist);
}

} // namespace

// Builds the widgets, stacks the table and the two message labels in one place, and connects the
// buttons. Nothing is shown until Toon or ToonFout fills the window and shows it.
frmKlas::frmKlas(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowMinMaxButtonsHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmKlas"));
    setWindowTitle(QStringLiteral("Klasoverzicht"));
    ZetAchtergrond(this, Lichtgeel);
    // Room for the six columns, and with its title bar on a 1024 x 600
    // school laptop; the teacher may make it larger, the table grows along.
    resize(Pixels(13500), Pixels(7800));
    setMinimumSize(Pixels(9000), Pixels(5400));

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Klasoverzicht"),
                         Lettertype(Arial, 20.25, true), Vraagkleur);
    lblKlas = MaakLabel(this, QStringLiteral("lblKlas"), QString(), Lettertype(Arial, 13.5, true), Woordkleur);
    // A long class name gives way to the table, not the other way round.
    lblKlas->setMinimumWidth(1);
    lblKlas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    tblKinderen = new QTableWidget(0, AantalKolommen, this);
    tblKinderen->setObjectName(QStringLiteral("tblKinderen"));
    tblKinderen->setAccessibleName(QStringLiteral("kinderen van de klas"));
    tblKinderen->setAccessibleDescription(QStringLiteral("Een rij per kind; Enter toont de lastige woorden van het kind."));
    tblKinderen->setHorizontalHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Reeksen deze week"),
                                            QStringLiteral("Goed"), QStringLiteral("Gemist"),
                                            QStringLiteral("Laatst gespeeld"), QStringLiteral("Gemist in categorie"),
                                            QStringLiteral("Moeilijkste woorden")});
    tblKinderen->setFont(Lettertype(Arial, 11.25));
    tblKinderen->horizontalHeader()->setFont(Lettertype(Arial, 10.5, true));
    tblKinderen->horizontalHeader()->setStretchLastSection(true);
    // Sorted by name at first; Toon never resets the indicator, so the column the teacher picks
    // afterwards stays in force across refreshes.
    tblKinderen->horizontalHeader()->setSortIndicator(KolNaam, Qt::AscendingOrder);
    tblKinderen->verticalHeader()->hide();
    tblKinderen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKinderen->setSelectionMode(QAbstractItemView::SingleSelection);
    tblKinderen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKinderen->setWordWrap(false);
    tblKinderen->setTextElideMode(Qt::ElideRight);
    tblKinderen->setAlternatingRowColors(true);
    tblKinderen->setSortingEnabled(true);
    // Tab leaves the table for the buttons instead of moving from cell to cell.
    tblKinderen->setTabKeyNavigation(false);
    // Lets eventFilter see Enter before the table handles it.
    tblKinderen->installEventFilter(this);

    const QFont regelFont = Lettertype(Arial, 13.5);
    lblLeeg = MaakLabel(this, QStringLiteral("lblLeeg"),
                        QStringLiteral("Nog geen kind heeft in deze klas gespeeld.\n\n"
                                       "Zodra een kind een reeks speelt, staat het hier. "
                                       "Druk op Vernieuwen om opnieuw te kijken."),
                        regelFont, Woordkleur);
    lblFout = MaakLabel(this, QStringLiteral("lblFout"), QString(), regelFont, Foutkleur);
    // Both message labels look the same: centred, wrapped and boxed, standing where the table
    // would be.
    for (QLabel* regel : {lblLeeg, lblFout}) {
        regel->setAlignment(Qt::AlignCenter);
        regel->setWordWrap(true);
        regel->setMargin(24);
        regel->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: white; }"));
    }
    lblFout->setAccessibleName(QStringLiteral("melding"));
    lblGeweigerd = MaakLabel(this, QStringLiteral("lblGeweigerd"), QString(), Lettertype(Arial, 11.25), Foutkleur);
    lblGeweigerd->setWordWrap(true);
    lblGeweigerd->setAccessibleName(QStringLiteral("niet bewaard"));
    // Stays hidden until ToonGeweigerd has something to report.
    lblGeweigerd->hide();

    const QFont knopFont = Lettertype(Arial, 12);
    cmdWeekwoorden = MaakKnop(this, QStringLiteral("cmdWeekwoorden"), QStringLiteral("Woorden van de week"),
                              knopFont, Lichtgrijs);
    cmdExporteer = MaakKnop(this, QStringLiteral("cmdExporteer"), QStringLiteral("Exporteer"), knopFont,
                            Lichtgrijs);
    cmdAfdrukken = MaakKnop(this, QStringLiteral("cmdAfdrukken"), QStringLiteral("Afdrukken"), knopFont,
                            Lichtgrijs);
    cmdKlaskaart = MaakKnop(this, QStringLiteral("cmdKlaskaart"), QStringLiteral("Klaskaart"), knopFont,
                            Lichtgrijs);
    cmdKlaskaart->setToolTip(QStringLiteral("Welke spellingregels oefent de klas nog?"));
    cmdVernieuw = MaakKnop(this, QStringLiteral("cmdVernieuw"), QStringLiteral("Vernieuwen"), knopFont,
                           Lichtgrijs);
    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), knopFont, Groen);
    cmdVernieuw->setToolTip(QStringLiteral("Haal de cijfers opnieuw op (F5)"));
    cmdWeekwoorden->setAccessibleDescription(QStringLiteral("De woorden van de week voor de hele klas."));
    cmdSluiten->setAccessibleDescription(QStringLiteral("Sluit het overzicht. Escape doet dat ook."));
    cmdExporteer->setToolTip(QStringLiteral("Bewaar alle reeksen van de klas als een bestand voor een rekenblad"));
    cmdAfdrukken->setToolTip(QStringLiteral("Een blad voor de klas, en een blad per kind"));
    for (QPushButton* knop : {cmdWeekwoorden, cmdExporteer, cmdAfdrukken, cmdKlaskaart, cmdVernieuw, cmdSluiten}) {
        // Enter belongs to the table: it opens the child.
        knop->setAutoDefault(false);
        knop->setDefault(false);
        knop->setMinimumHeight(Pixels(540));
        // Each button gets at least the base width, or wider when its label needs it, with 24
        // pixels of room beside the text.
        knop->setMinimumWidth(std::max(Pixels(1500), QFontMetrics(knopFont).horizontalAdvance(knop->text()) + 24));
    }

    auto* kop = new QHBoxLayout;
    kop->addWidget(lblTitel);
    kop->addSpacing(Pixels(240));
    kop->addWidget(lblKlas, 1, Qt::AlignBottom);

    // Holds the table, lblLeeg and lblFout in that order; callers switch between them with
    // setCurrentWidget, never by index.
    midden = new QStackedLayout;
    midden->addWidget(tblKinderen);
    midden->addWidget(lblLeeg);
    midden->addWidget(lblFout);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdWeekwoorden);
    knoppen->addWidget(cmdExporteer);
    knoppen->addWidget(cmdAfdrukken);
    knoppen->addWidget(cmdKlaskaart);
    knoppen->addWidget(cmdVernieuw);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(Pixels(240), Pixels(120), Pixels(240), Pixels(180));
    geheel->setSpacing(Pixels(120));
    geheel->addLayout(kop);
    geheel->addLayout(midden, 1);
    geheel->addWidget(lblGeweigerd);
    geheel->addLayout(knoppen);

    setTabOrder(tblKinderen, cmdWeekwoorden);
    setTabOrder(cmdWeekwoorden, cmdExporteer);
    setTabOrder(cmdExporteer, cmdAfdrukken);
    setTabOrder(cmdAfdrukken, cmdKlaskaart);
    setTabOrder(cmdKlaskaart, cmdVernieuw);
    setTabOrder(cmdVernieuw, cmdSluiten);
    // Focus given to the window goes on to the table, so the arrow keys and Enter work at once.
    setFocusProxy(tblKinderen);

    // A single click opens the child: the release after a double click is
    // not a second click, so a double click opens it once too.
    connect(tblKinderen, &QTableWidget::cellClicked, this, [this](int rij, int) { ToonKindVanRij(rij); });
    connect(cmdWeekwoorden, &QPushButton::clicked, this, &frmKlas::Weekwoorden);
    connect(cmdExporteer, &QPushButton::clicked, this, &frmKlas::Exporteer);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmKlas::Afdrukken);
    connect(cmdKlaskaart, &QPushButton::clicked, this, &frmKlas::Klaskaart);
    connect(cmdVernieuw, &QPushButton::clicked, this, &frmKlas::Vernieuw);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    // The platform's refresh key clicks Vernieuwen, so it does exactly what the button does,
    // including emitting Vernieuw.
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, cmdVernieuw, &QPushButton::click);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

// Tallies refusals per computer, falling back to the login when a refusal names no computer. A
// soort of "reeks" counts as a series and any other soort counts as an answer. For example, two
// answers and one reeks from pc1 give "2 antwoorden en 1 reeks van pc1". An empty list clears the
// text and hides the line.
void frmKlas::ToonGeweigerd(const QList<Klasweigering>& geweigerd)
{
    // Per computer, in the order they were first refused.
    QStringList computers;
    QHash<QString, std::pair<int, int>> aantallen;
    QStringList redenen;
    for (const Klasweigering& weigering : geweigerd) {
        const QString computer = weigering.computer.isEmpty() ? weigering.login : weigering.computer;
        if (!aantallen.contains(computer))
            computers.append(computer);
        // The contains check above records the first-seen order before operator[] inserts a zeroed
        // pair for a new computer.
        auto& [antwoorden, reeksen] = aantallen[computer];
        (weigering.soort == QStringLiteral("reeks") ? reeksen : antwoorden) += 1;
        redenen.append(QStringLiteral("%1, %2: %3").arg(computer, weigering.soort, weigering.reden));
    }
    QStringList delen;
    for (const QString& computer : std::as_const(computers)) {
        const auto [antwoorden, reeksen] = aantallen.value(computer);
        QStringList wat;
        if (antwoorden > 0)
            wat.append(antwoorden == 1 ? QStringLiteral("1 antwoord") : QStringLiteral("%1 antwoorden").arg(antwoorden));
        if (reeksen > 0)
            wat.append(reeksen == 1 ? QStringLiteral("1 reeks") : QStringLiteral("%1 reeksen").arg(reeksen));
        delen.append(QStringLiteral("%1 van %2").arg(wat.join(QStringLiteral(" en ")), computer));
    }
    lblGeweigerd->setText(delen.isEmpty() ? QString()
                                          : QStringLiteral("Niet op de server bewaard (ze staan nog op die computer): ")
                                                + delen.join(QStringLiteral("; ")) + QLatin1Char('.'));
    // The tooltip holds at most the first 20 reasons, one per line, escaped by TipVan.
    lblGeweigerd->setToolTip(redenen.isEmpty() ? QString() : TipVan(redenen.mid(0, 20).join(u'\n')));
    lblGeweigerd->setAccessibleDescription(lblGeweigerd->text());
    lblGeweigerd->setVisible(!delen.isEmpty());
}

// The day and month names come from fixed Dutch tables, not from the locale. They are indexed by
// dayOfWeek (1 to 7) and month (1 to 12) minus one. The year goes between the month and the time
// only when it differs from the current year.
QString frmKlas::LaatstGespeeldTekst(const QDateTime& moment)
{
    static const char* const dagen[] = {"ma", "di", "wo", "do", "vr", "za", "zo"};
    static const char* const maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                          "jul", "aug", "sep", "okt", "nov", "dec"};
    if (!moment.isValid())
        return QStringLiteral("nooit");
    const QDateTime lokaal = moment.toLocalTime();
    const QDate dag = lokaal.date();
    QString tekst = QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(dagen[dag.dayOfWeek() - 1]))
                        .arg(dag.day())
                        .arg(QLatin1String(maanden[dag.month() - 1]));
    // The year is compared with today's date, so a moment from last December shows its year once
    // January has begun.
    if (dag.year() != QDate::currentDate().year())
        tekst += QStringLiteral(" %1").arg(dag.year());
    return tekst + lokaal.toString(QStringLiteral(" HH:mm"));
}

// The selected name is read before clearContents, because row numbers change with the new data and
// with the re-sort.
void frmKlas::Toon(const QString& klas, const QList<Kindoverzicht>& kinderen)
{
    const QString gekozen = GekozenKind();

    lblKlas->setText(klas);
    lblKlas->setToolTip(klas.isEmpty() ? QString() : TipVan(klas));

    // Filled unsorted, then sorted once by the column the teacher chose:
    // sorting while filling would move rows under the loop.
    tblKinderen->setSortingEnabled(false);
    // clearContents deletes the old cells; setRowCount then sizes the table to the new list, down
    // to zero rows for an empty class.
    tblKinderen->clearContents();
    tblKinderen->setRowCount(static_cast<int>(kinderen.size()));
    for (int rij = 0; rij < kinderen.size(); ++rij) {
        const Kindoverzicht& kind = kinderen.at(rij);
        tblKinderen->setItem(rij, KolNaam, new Cel(kind.naam, kind.naam));
        tblKinderen->setItem(rij, KolReeksen, Getal(kind.reeksenDezeWeek));
        tblKinderen->setItem(rij, KolGoed, Getal(kind.goedDezeWeek));
        tblKinderen->setItem(rij, KolGemist, Getal(kind.gemistDezeWeek));
        // A child who never played sorts before every moment, as the longest ago.
        const qlonglong wanneer = kind.laatstGespeeld.isValid() ? kind.laatstGespeeld.toMSecsSinceEpoch()
                                                                : std::numeric_limits<qlonglong>::min();
        tblKinderen->setItem(rij, KolLaatst, new Cel(LaatstGespeeldTekst(kind.laatstGespeeld),
                                                     QVariant::fromValue(wanneer)));

        QStringList codes;
        QStringList namen;
        // The cell and its sort key show the short codes; the full names go one per line into the
        // tooltip.
        for (const Categorie categorie : kind.categorieenDezeWeek.Lijst()) {
            codes.append(CategorieCode(categorie));
            namen.append(CategorieNaam(categorie));
        }
        auto* categorieen = new Cel(codes.join(QStringLiteral(", ")), codes.join(QStringLiteral(", ")));
        if (!namen.isEmpty())
            categorieen->setToolTip(TipVan(namen.join(u'\n')));
        tblKinderen->setItem(rij, KolCategorieen, categorieen);

        QStringList getoond;
        QStringList allemaal;
        // Every word goes into the tooltip, and only the first VoortgangWoorden (10) go into the
        // cell.
        for (const Voortgang::MoeilijkWoord& woord : kind.moeilijkst) {
            if (getoond.size() < VoortgangWoorden)
                getoond.append(MetAantal(woord));
            allemaal.append(MetAantal(woord));
        }
        const QString woorden = getoond.join(QStringLiteral(", "));
        auto* moeilijk = new Cel(woorden, woorden);
        // A tooltip takes markup it finds; every word in it is escaped.
        if (!allemaal.isEmpty())
            moeilijk->setToolTip(TipVan(allemaal.join(u'\n')));
        tblKinderen->setItem(rij, KolMoeilijk, moeilijk);
    }
    // Turning sorting back on sorts once by the header's current column and order.
    tblKinderen->setSortingEnabled(true);

    // Every column except the last is sized to its contents; the last one stretches over whatever
    // room remains.
    for (int kolom = KolNaam; kolom < KolMoeilijk; ++kolom)
        tblKinderen->resizeColumnToContents(kolom);
    // The name and category columns are capped afterwards, so one long entry cannot crowd out the
    // figures.
    for (const auto& [kolom, grootste] : {std::pair{KolNaam, MaxNaamBreedte}, {KolCategorieen, MaxCategorieBreedte}})
        if (tblKinderen->columnWidth(kolom) > Pixels(grootste))
            tblKinderen->setColumnWidth(kolom, Pixels(grootste));

    // Looks up the remembered name in the sorted rows. With two children of the same name the
    // first row wins. A name that is gone, or an empty selection, leaves -1, which clears the
    // selection.
    int rij = -1;
    for (int r = 0; r < tblKinderen->rowCount() && !gekozen.isEmpty(); ++r) {
        if (tblKinderen->item(r, KolNaam)->text() == gekozen) {
            rij = r;
            break;
        }
    }
    KiesKind(rij);

    // An empty class shows lblLeeg; a non-empty one brings the table back, which also replaces an
    // error left by ToonFout.
    midden->setCurrentWidget(kinderen.isEmpty() ? static_cast<QWidget*>(lblLeeg) : tblKinderen);
    // Focus moves to the table only when the window is first shown, so a refresh does not pull
    // focus away from a button.
    if (!isVisible()) {
        show();
        tblKinderen->setFocus();
    }
}

// The rows stay as they were and only the stack changes, so the next Toon brings the table back.
void frmKlas::ToonFout(const QString& tekst)
{
    lblFout->setText(tekst);
    midden->setCurrentWidget(lblFout);
    if (!isVisible())
        show();
}

// With single row selection at most one name cell is selected; an empty selection returns an empty
// string.
QString frmKlas::GekozenKind() const
{
    const QList<QTableWidgetItem*> gekozen = tblKinderen->selectedItems();
    for (const QTableWidgetItem* cel : gekozen) {
        if (cel->column() == KolNaam)
            return cel->text();
    }
    return QString();
}

// A negative row clears both the selection and the current item, so no row looks chosen. Otherwise
// the whole row is selected with its name cell current, and the row is scrolled into view.
void frmKlas::KiesKind(int rij)
{
    if (rij < 0) {
        tblKinderen->clearSelection();
        tblKinderen->setCurrentItem(nullptr);
        return;
    }
    tblKinderen->setCurrentCell(rij, KolNaam, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tblKinderen->scrollToItem(tblKinderen->item(rij, KolNaam));
}

// A row outside the table, or one with no name cell, gives null and emits nothing.
void frmKlas::ToonKindVanRij(int rij)
{
    const QTableWidgetItem* naam = tblKinderen->item(rij, KolNaam);
    if (naam)
        emit ToonKind(naam->text());
}

// Return and keypad Enter in the table are always consumed, with or without a current row, so the
// table never acts on them itself. Every other event goes on as usual.
bool frmKlas::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == tblKinderen && gebeurtenis->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (tblKinderen->currentRow() >= 0)
                ToonKindVanRij(tblKinderen->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}
