/*
 * Shows the class map: a table with a row per child and a column per spelling category. Each cell
 * marks whether, on the given day, the child has not yet practised, is still practising, or has
 * mastered that category. Toon rebuilds every row from each child's Beheersing::Kaart, taking the
 * colour and wording of each stand from frmSpellingkaart. It counts per category how many children
 * still practise it, writes the most practised categories on the line under the map, and brings
 * the window to the front.
 */
#include "frmKlaskaart.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "leren/frmSpellingkaart.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Arial = QStringLiteral("Arial");

// The categories the line under the map names.
constexpr int MeesteCategorieen = 3;

} // namespace

// The legend is built from these same strings, so it always matches the cells; a value outside the
// three stands gives an empty string.
QString frmKlaskaart::CelTekst(Beheersing::Stand stand)
{
    switch (stand) {
    case Beheersing::Stand::NietGezien:
        return QStringLiteral("\u00B7");
    case Beheersing::Stand::Oefenen:
        return QStringLiteral("oef");
    case Beheersing::Stand::Beheerst:
        return QStringLiteral("\u2713");
    }
    return QString();
}

frmKlaskaart::frmKlaskaart(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowMinMaxButtonsHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmKlaskaart"));
    setWindowTitle(QStringLiteral("Klaskaart"));
    ZetAchtergrond(this, Lichtgeel);

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Klaskaart"), Lettertype(Arial, 20.25, true),
                         Vraagkleur);
    lblLegenda = MaakLabel(this, QStringLiteral("lblLegenda"),
                           QStringLiteral("%1 grijs: nog niet geoefend   oef geel: oefent nog   %2 groen: kan het")
                               .arg(CelTekst(Beheersing::Stand::NietGezien), CelTekst(Beheersing::Stand::Beheerst)),
                           Lettertype(Arial, 10.5), Woordkleur);
    lblLegenda->setWordWrap(true);

    tblKaart = new QTableWidget(0, AantalCategorieen, this);
    tblKaart->setObjectName(QStringLiteral("tblKaart"));
    tblKaart->setAccessibleName(QStringLiteral("kinderen en categorieën"));
    QStringList koppen;
    for (const Categorie categorie : AlleCategorieen())
        koppen.append(CategorieCode(categorie));
    tblKaart->setHorizontalHeaderLabels(koppen);
    // Header items are looked up by each category's integer value, so a category's column is its
    // number.
    for (const Categorie categorie : AlleCategorieen())
        tblKaart->horizontalHeaderItem(static_cast<int>(categorie))->setToolTip(CategorieNaam(categorie));
    tblKaart->setFont(Lettertype(Arial, 10.5));
    tblKaart->horizontalHeader()->setFont(Lettertype(Arial, 9, true));
    // Columns fit their short codes, which keeps every category in view at once.
    tblKaart->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblKaart->verticalHeader()->setFont(Lettertype(Arial, 10.5, true));
    tblKaart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKaart->setSelectionMode(QAbstractItemView::SingleSelection);
    tblKaart->setTabKeyNavigation(false);

    lblUitleggen = MaakLabel(this, QStringLiteral("lblUitleggen"), QString(), Lettertype(Arial, 12, true), Woordkleur);
    lblUitleggen->setWordWrap(true);
    lblUitleggen->setAccessibleName(QStringLiteral("wat de klas nog oefent"));

    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), Lettertype(Arial, 12), Groen);
    cmdSluiten->setMinimumSize(Pixels(1500), Pixels(480));
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* onder = new QHBoxLayout;
    onder->addWidget(lblUitleggen, 1);
    onder->addWidget(cmdSluiten, 0, Qt::AlignBottom);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(Pixels(240), Pixels(120), Pixels(240), Pixels(180));
    geheel->setSpacing(Pixels(105));
    geheel->addWidget(lblTitel);
    geheel->addWidget(lblLegenda);
    geheel->addWidget(tblKaart, 1);
    geheel->addLayout(onder);
    setTabOrder(tblKaart, cmdSluiten);
    resize(Pixels(13500), Pixels(7800));
    setMinimumSize(Pixels(9000), Pixels(5400));
}

void frmKlaskaart::Toon(const QString& klas, const QList<std::pair<QString, Beheersing::Kaart>>& kinderen,
                        QDate vandaag)
{
    // Without a class name the title is plain Klaskaart.
    lblTitel->setText(klas.isEmpty() ? QStringLiteral("Klaskaart") : QStringLiteral("Klaskaart %1").arg(klas));
    tblKaart->clearContents();
    tblKaart->setRowCount(int(kinderen.size()));
    // One counter per category, appended in AlleCategorieen order and indexed below by the
    // category's integer value, so that order and those values have to agree.
    QList<std::pair<Categorie, int>> oefenen;
    for (const Categorie categorie : AlleCategorieen())
        oefenen.append({categorie, 0});
    QStringList namen;
    for (int rij = 0; rij < kinderen.size(); ++rij) {
        const auto& [naam, kaart] = kinderen.at(rij);
        namen.append(naam);
        for (const Categorie categorie : AlleCategorieen()) {
            // The stand depends on vandaag, so the same card can show differently on another day.
            const Beheersing::Stand stand = Beheersing::StandVan(kaart.Van(categorie), vandaag);
            auto* cel = new QTableWidgetItem(CelTekst(stand));
            cel->setTextAlignment(Qt::AlignCenter);
            cel->setBackground(QColor(VbKleurCss(frmSpellingkaart::StandKleur(stand))));
            cel->setForeground(Qt::black);
            cel->setToolTip(QStringLiteral("%1, %2: %3")
                                .arg(naam, CategorieNaam(categorie), frmSpellingkaart::StandTekst(stand)));
            tblKaart->setItem(rij, static_cast<int>(categorie), cel);
            if (stand == Beheersing::Stand::Oefenen)
                ++oefenen[static_cast<int>(categorie)].second;
        }
    }
    tblKaart->setVerticalHeaderLabels(namen);
    // A stable sort with the most practised first, so categories with equal counts keep their
    // AlleCategorieen order. For example, counts 3, 1, 3 and 0 for the first four categories name
    // the first, then the third, then the second; a category at zero is never named.
    std::stable_sort(oefenen.begin(), oefenen.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList meeste;
    for (const auto& [categorie, aantal] : std::as_const(oefenen))
        if (aantal > 0 && meeste.size() < MeesteCategorieen)
            meeste.append(QStringLiteral("%1 (%2)").arg(CategorieNaam(categorie)).arg(aantal));
    lblUitleggen->setText(meeste.isEmpty()
                              ? QStringLiteral("Nog geen kind oefent een categorie.")
                              : QStringLiteral("De meeste kinderen oefenen nog: ") + meeste.join(QStringLiteral(", "))
                                    + QLatin1Char('.'));
    // Unlike frmKlas, which shows only when hidden, every call raises and activates the window and
    // puts focus on the map.
    show();
    raise();
    activateWindow();
    tblKaart->setFocus();
}
