#pragma once

#include "common/EenScherm.h"
#include "woorden/Spellingcontrole.h"
#include "game/Klankgelijk.h"
#include "woorden/Categorie.h"
#include "woorden/Categorievoorstel.h"
#include "woorden/Weekwoorden.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class Opname;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTableWidgetItem;

// "Woorden van de week": the list of spelling words that school sent home,
// typed or pasted by a parent or teacher, each with an optional sentence and
// an optional recording of their own voice. Every change is saved at once.
// A list someone shared is shown first as a proposal, to take or leave.
class frmWeekwoorden : public QWidget, public EenScherm<frmWeekwoorden> {
    Q_OBJECT
public:
    // `woordenboek`: the dictionary the words are checked against, its files
    // without .aff and .dic.
    explicit frmWeekwoorden(QWidget* ouder = nullptr,
                            const QString& woordenboek = QString::fromLatin1(NederlandsWoordenboek));
    ~frmWeekwoorden() override;

    // The columns of tblWoorden. The last row is an empty one to type a new
    // word in (not while a proposal is shown).
    enum Kolom { KolWoord, KolZin, KolSpelling, KolOpname, KolCategorie, AantalKolommen };

    QLabel* lblTitel = nullptr;
    // What to do here; while a proposal is shown, what the proposal is.
    QLabel* lblUitleg = nullptr;
    QTableWidget* tblWoorden = nullptr;
    // What the last paste or typed word could not add, and why; a tip stands
    // in its place when nothing was refused.
    QScrollArea* scrGeweigerd = nullptr;
    QLabel* lblGeweigerd = nullptr;
    QLabel* lblTip = nullptr;
    QPushButton* cmdPlakken = nullptr;
    QPushButton* cmdWisWoord = nullptr;
    // The dictionary's word on the selected word; a guess is a link that
    // puts it in the word's place.
    QLabel* lblSuggestie = nullptr;
    QGroupBox* fraOpname = nullptr;
    QLabel* lblOpnameWoord = nullptr;
    // "Opnemen", "Stop" while recording, "Opnieuw opnemen" once there is one.
    QPushButton* cmdOpnemen = nullptr;
    QProgressBar* pgbNiveau = nullptr;
    QPushButton* cmdAfspelen = nullptr;
    QPushButton* cmdWisOpname = nullptr;
    QLabel* lblOpnameUitleg = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdBewaarAls = nullptr;
    // The list on paper: each word with its sentence, and a page to practise.
    QPushButton* cmdAfdrukken = nullptr;
    QPushButton* cmdOvernemen = nullptr;
    QPushButton* cmdNietOvernemen = nullptr;
    QPushButton* cmdSluiten = nullptr;
    // Opened by a click on a word's categories: one checkable entry a
    // category; a change is the teacher's and stays.
    QMenu* mnuCategorieen = nullptr;

    // The words the table holds, in order: the editor's list, or the
    // proposal while one is shown.
    QList<Weekwoord> Woorden() const { return woorden; }
    bool ToontVoorstel() const { return voorstel; }
    // A word's spelling categories as the column shows them; nothing while
    // the proposal is being made.
    std::optional<CategorieSet> Categorieen(const QString& woord) const;
    // Opens the menu of categories for the word in `rij`, under its cell.
    void KiesCategorieen(int rij);

    // Adds pasted text as LeesGeplakt reads it, saves, and shows what was
    // refused. Ctrl+V and "Plakken" paste the clipboard through it.
    void Plak(const QString& tekst);

    // The list as a file to share: the plain list, or an archive with the
    // recordings when any word has one. False (after a message) when it
    // cannot be written.
    bool BewaarAls(const QString& pad);
    // Reads a shared list, plain or archive, and shows it as a proposal.
    // False (after a message saying why) when it cannot be read or holds no
    // word.
    bool Open(const QString& pad);

    // Shows a list from someone else, read-only, with "Overnemen" and "Niet
    // overnemen". Taking it replaces the list and the recordings of its
    // words; leaving it touches nothing. Both return to the editor.
    void ToonVoorstel(const QList<Weekwoord>& woorden, const QMap<QString, QByteArray>& opnamen,
                      const QList<Weigering>& geweigerd);

signals:
    // The saved list changed: a word typed, changed, pasted, removed, or a
    // shared list taken.
    void LijstGewijzigd();
    // A proposal was taken.
    void Overgenomen();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:

    void VulTabel();
    // The categories' column as wide as the room allows them, the sentence's
    // the rest; each row as high as its wrapped text.
    void VerdeelKolommen();
    void PasRijAan(int rij);
    void ZetRij(int rij);
    void ZetSpellingMerk(int rij);
    void ZetOpnameMerk(int rij);
    void ZetCategorieMerk(int rij);
    // Asks the tagger for a word that has no categories yet.
    void StelCategorieenVoor(const QString& woord);
    void ZetCategorievoorstel(const QString& woord, CategorieSet voorstel);
    void ZetCategorie(const QString& woord, Categorie categorie, bool aan);
    bool BewaarCategorieen();
    void MaakCategoriekolom();
    void CelGewijzigd(QTableWidgetItem* item);
    void NieuwWoord(int rij);
    void WijzigWoord(int rij, int kolom, const QString& tekst);
    void WisWoord(const QString& woord);
    void Bewaar();
    void ToonGeweigerd(const QList<Weigering>& geweigerd);
    void ToonHuidige();
    // `voorrang`: the word just typed, which the parent looks at, goes first.
    void Controleer(const QString& woord, bool voorrang = false);
    void ZetSpelling(const QString& woord, const Spelling& spelling);
    void KiesSuggestie(const QString& link);
    QString HuidigWoord() const;
    bool HeeftOpname(const QString& woord) const;
    void cmdOpnemen_Click();
    void StopOpname();
    void cmdAfspelen_Click();
    void cmdWisOpname_Click();
    void cmdBewaarAls_Click();
    void cmdOpen_Click();
    void cmdAfdrukken_Click();
    void Overnemen();
    void NaarEditor();

    QList<Weekwoord> woorden;
    bool voorstel = false;
    // The proposal's recordings; empty in the editor.
    QMap<QString, QByteArray> voorstelOpnamen;
    // The editor's list while a proposal is shown.
    QList<Weekwoord> eigenWoorden;
    // A save that failed is told once, until one succeeds again.
    bool bewarenMislukt = false;
    bool vullen = false;
    // The whole table is being filled: its rows get their heights at the end.
    bool heleTabel = false;
    QHash<QString, Spelling> spellingen;
    QString woordenboekPad;
    std::unique_ptr<Spellingcontrole> controleur;
    // The categories of the words of the week, saved and proposed; a word
    // only gets a proposal when it has none, so a teacher's choice stays.
    QHash<QString, CategorieSet> categorieen;
    std::unique_ptr<Categorievoorstel> voorsteller;
    // Words asked of the tagger, and those it had no proposal for: these
    // are not written, so a teacher's empty choice stays told apart.
    QSet<QString> gevraagd;
    QSet<QString> zonderVoorstel;
    // Why this computer cannot record, read once; empty when it can.
    QString opnameBeletsel;
    Opname* opname = nullptr;
    // The word being recorded: the selection may not move meanwhile, but
    // the recording belongs to the word it was started for.
    QString opnameWoord;
};
