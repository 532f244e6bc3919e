// The column of spelling categories in the editor of the words of the week:
// proposed by the tagger as a word comes in, changed by the teacher in a
// small menu, kept beside the list in Data/weekwoorden.cat.

#include "frmWeekwoorden.h"

#include "common/Kleuren.h"
#include "common/Scherm.h"
#include "woorden/Weeklijst.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

namespace {


} // namespace

void frmWeekwoorden::MaakCategoriekolom()
{
    tblWoorden->horizontalHeaderItem(KolCategorie)
        ->setToolTip(QStringLiteral("De spellingcategorieën van het woord. Het spel stelt ze voor; klik om ze te "
                                    "veranderen."));
    mnuCategorieen = new QMenu(this);
    mnuCategorieen->setObjectName(QStringLiteral("mnuCategorieen"));
    mnuCategorieen->setToolTipsVisible(true);
    for (const Categorie categorie : AlleCategorieen()) {
        QAction* keuze = mnuCategorieen->addAction(CategorieNaam(categorie));
        keuze->setObjectName(CategorieCode(categorie));
        keuze->setCheckable(true);
        keuze->setToolTip(CategorieRegel(categorie));
        connect(keuze, &QAction::triggered, this, [this, categorie](bool aan) {
            ZetCategorie(mnuCategorieen->property("woord").toString(), categorie, aan);
        });
    }
    connect(tblWoorden, &QTableWidget::cellClicked, this, [this](int rij, int kolom) {
        if (kolom == KolCategorie)
            KiesCategorieen(rij);
    });
}

std::optional<CategorieSet> frmWeekwoorden::Categorieen(const QString& woord) const
{
    const auto gevonden = categorieen.constFind(woord);
    if (gevonden != categorieen.constEnd())
        return *gevonden;
    if (zonderVoorstel.contains(woord))
        return CategorieSet();
    return std::nullopt;
}

void frmWeekwoorden::ZetCategorieMerk(int rij)
{
    QTableWidgetItem* merk = tblWoorden->item(rij, KolCategorie);
    if (!merk || rij >= woorden.size())
        return;
    const bool oud = vullen;
    vullen = true;
    const std::optional<CategorieSet> set = Categorieen(woorden[rij].woord);
    // By name, as every other window shows a category.
    QStringList namen;
    for (const Categorie categorie : set.value_or(CategorieSet()).Lijst())
        namen.append(CategorieNaam(categorie));
    merk->setText(!set ? QStringLiteral("\u2026") : namen.join(QStringLiteral(", ")));
    merk->setForeground(VbKleur(set ? Woordkleur : Grijs));
    merk->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    merk->setToolTip(!set          ? QStringLiteral("Het spel zoekt de categorieën van dit woord ...")
                     : namen.isEmpty() ? QStringLiteral("Geen categorie. Klik om er een te kiezen.")
                                       : namen.join(QStringLiteral(", ")) + QStringLiteral(". Klik om te veranderen."));
    vullen = oud;
}

void frmWeekwoorden::KiesCategorieen(int rij)
{
    // A proposal from someone else is only looked at; taken, it is this
    // computer's to change.
    if (voorstel || rij < 0 || rij >= woorden.size())
        return;
    const QString woord = woorden[rij].woord;
    const CategorieSet set = Categorieen(woord).value_or(CategorieSet());
    mnuCategorieen->setProperty("woord", woord);
    for (QAction* keuze : mnuCategorieen->actions()) {
        if (const std::optional<Categorie> categorie = CategorieVanCode(keuze->objectName()))
            keuze->setChecked(set.Bevat(*categorie));
    }
    const QRect cel = tblWoorden->visualItemRect(tblWoorden->item(rij, KolCategorie));
    mnuCategorieen->popup(tblWoorden->viewport()->mapToGlobal(cel.bottomLeft()));
}

void frmWeekwoorden::StelCategorieenVoor(const QString& woord)
{
    if (categorieen.contains(woord) || gevraagd.contains(woord))
        return;
    gevraagd.insert(woord);
    if (!voorsteller)
        // Delivered on the window's thread, and dropped with the window when
        // it is gone before.
        voorsteller = std::make_unique<Categorievoorstel>([this](const QString& woord, CategorieSet voorstel) {
            QMetaObject::invokeMethod(this, [this, woord, voorstel] { ZetCategorievoorstel(woord, voorstel); },
                                      Qt::QueuedConnection);
        });
    voorsteller->Vraag(woord);
}

void frmWeekwoorden::ZetCategorievoorstel(const QString& woord, CategorieSet voorstel)
{
    // The teacher chose while the tagger worked: the choice stays.
    if (categorieen.contains(woord))
        return;
    if (voorstel.Leeg())
        zonderVoorstel.insert(woord);
    else
        categorieen.insert(woord, voorstel);
    bool inLijst = false;
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord == woord) {
            inLijst = true;
            ZetCategorieMerk(rij);
        }
    }
    // A proposal for a shared list is written once the list is taken.
    if (inLijst && !voorstel.Leeg() && !this->voorstel)
        BewaarCategorieen();
}

void frmWeekwoorden::ZetCategorie(const QString& woord, Categorie categorie, bool aan)
{
    if (voorstel)
        return;
    CategorieSet set = Categorieen(woord).value_or(CategorieSet());
    if (aan)
        set.Voeg(categorie);
    else
        set.Haal(categorie);
    categorieen.insert(woord, set);
    zonderVoorstel.remove(woord);
    for (int rij = 0; rij < woorden.size(); ++rij) {
        if (woorden[rij].woord == woord)
            ZetCategorieMerk(rij);
    }
    Bewaar();
}

bool frmWeekwoorden::BewaarCategorieen()
{
    // Only what this computer's list holds; a proposal's words wait for
    // "Overnemen".
    return BewaarWeekcategorieen(voorstel ? eigenWoorden : woorden, categorieen);
}
