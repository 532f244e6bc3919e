// "Woorden van de week": what a parent types or pastes is saved at once and
// what cannot be taken says why; the dictionary marks without blocking; a
// shared list, with its recordings, goes out and comes back as a proposal.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "woorden/Categorieen.h"
#include "woorden/Opname.h"
#include "woorden/Weeklijst.h"
#include "woorden/frmWeekwoorden.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

using Lijst = QList<Weekwoord>;

// Types into a cell as a parent does: the cell's editor opened, the letters
// typed, and the cell left with `weg` (Enter or Tab).
void Typ(QTableWidget* tabel, int rij, int kolom, const QString& tekst, Qt::Key weg = Qt::Key_Return)
{
    // After Tab the next cell's editor is open already.
    auto* editor = tabel->viewport()->findChild<QLineEdit*>();
    if (!editor || tabel->currentRow() != rij || tabel->currentColumn() != kolom) {
        tabel->setCurrentCell(rij, kolom);
        tabel->editItem(tabel->item(rij, kolom));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editor = tabel->viewport()->findChild<QLineEdit*>();
    }
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    // Letter by letter as the keyboard gives them, ë included.
    for (const QChar teken : tekst)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(teken), Qt::NoModifier);
    QTest::keyClick(editor, weg);
    // Enter commits the cell through the event loop; and a closed editor
    // goes later: gone now, the next one found is the next one opened.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Tekst(const QTableWidget* tabel, int rij, int kolom)
{
    const QTableWidgetItem* item = tabel->item(rij, kolom);
    return item ? item->text() : QStringLiteral("<geen cel>");
}

QByteArray Geluidje() { return WavBeeld(Sinus(2205, 440, 8000)); }

QString OpnameBestand(const SpeelMap& map, const QString& woord)
{
    return map.filePath(QStringLiteral("Geluid/woorden/") + woord + QStringLiteral(".wav"));
}

QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

bool HeeftOpnameMerk(const frmWeekwoorden& venster, int rij)
{
    return venster.tblWoorden->item(rij, frmWeekwoorden::KolOpname)->data(Qt::AccessibleTextRole)
           == QStringLiteral("opname");
}

} // namespace

class TestFrmWeekwoorden : public QObject {
    Q_OBJECT
private slots:
    // A typed word and its sentence are in the file as soon as the cell is
    // left, and a new empty row waits; emptying a word or Delete takes it out.
    void getyptWoordWordtMeteenBewaard()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster;
        venster.show();
        QSignalSpy gewijzigd(&venster, &frmWeekwoorden::LijstGewijzigd);
        QTableWidget* tabel = venster.tblWoorden;
        QCOMPARE(tabel->rowCount(), 1);

        Typ(tabel, 0, frmWeekwoorden::KolWoord, QStringLiteral(" slang "), Qt::Key_Tab);
        QCOMPARE(LeesWeeklijst(), (Lijst {{QStringLiteral("slang"), QString()}}));
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(tabel->rowCount(), 2);
        QCOMPARE(Tekst(tabel, 0, frmWeekwoorden::KolWoord), QStringLiteral("slang"));

        Typ(tabel, 0, frmWeekwoorden::KolZin, QStringLiteral("De jongen had een slang als huisdier."));
        Typ(tabel, 1, frmWeekwoorden::KolWoord, QStringLiteral("knieën"));
        Typ(tabel, 2, frmWeekwoorden::KolWoord, QStringLiteral("eend"));
        const Lijst drie {{QStringLiteral("slang"), QStringLiteral("De jongen had een slang als huisdier.")},
                          {QStringLiteral("knieën"), QString()},
                          {QStringLiteral("eend"), QString()}};
        QCOMPARE(LeesWeeklijst(), drie);
        QCOMPARE(gewijzigd.count(), 4);
        // After Enter the next word goes straight into the new row.
        QTRY_COMPARE(tabel->currentRow(), 3);

        Typ(tabel, 1, frmWeekwoorden::KolWoord, QString());
        QTRY_COMPARE(LeesWeeklijst(), (Lijst {drie[0], drie[2]}));
        tabel->setCurrentCell(0, frmWeekwoorden::KolZin);
        QTest::keyClick(tabel, Qt::Key_Delete);
        QCOMPARE(LeesWeeklijst(), (Lijst {drie[2]}));
        QCOMPARE(tabel->rowCount(), 2);
        QCOMPARE(gewijzigd.count(), 6);

        // Closing the window while a word is still being typed keeps it.
        tabel->setCurrentCell(1, frmWeekwoorden::KolWoord);
        tabel->editItem(tabel->item(1, frmWeekwoorden::KolWoord));
        auto* editor = tabel->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("vis"));
        venster.close();
        QCOMPARE(LeesWeeklijst(), (Lijst {drie[2], {QStringLiteral("vis"), QString()}}));
        QVERIFY(berichten.berichten.isEmpty());
    }

    // A typed word the rules refuse is not saved, but neither lost: a new
    // one stays in its cell, marked; a changed one returns to what it was.
    // Either way the reason is shown.
    void geweigerdGetyptWoordZegtWaarom_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("reden");
        const QString lang = QStringLiteral("hottentottententententoonstelling");
        QTest::newRow("nieuw, te lang") << 1 << lang << QStringLiteral("te lang");
        QTest::newRow("nieuw, te kort") << 1 << QStringLiteral("a") << QStringLiteral("te kort");
        QTest::newRow("nieuw, dubbel") << 1 << QStringLiteral("slang") << QStringLiteral("staat er al");
        QTest::newRow("nieuw, opmaak") << 1 << QStringLiteral("<b>kat</b>") << QStringLiteral("opmaak");
        QTest::newRow("gewijzigd, te lang") << 0 << lang << QStringLiteral("te lang");
    }
    void geweigerdGetyptWoordZegtWaarom()
    {
        QFETCH(int, rij);
        QFETCH(QString, getypt);
        QFETCH(QString, reden);
        SpeelMap map;
        GescripteBerichten berichten;
        const Lijst lijst {{QStringLiteral("slang"), QStringLiteral("Sis.")}};
        QVERIFY(BewaarWeeklijst(lijst));
        frmWeekwoorden venster;
        venster.show();
        QSignalSpy gewijzigd(&venster, &frmWeekwoorden::LijstGewijzigd);
        QVERIFY(!venster.lblGeweigerd->isVisible());

        Typ(venster.tblWoorden, rij, frmWeekwoorden::KolWoord, getypt);
        QCOMPARE(LeesWeeklijst(), lijst);
        QCOMPARE(venster.Woorden(), lijst);
        QCOMPARE(gewijzigd.count(), 0);
        QCOMPARE(venster.tblWoorden->rowCount(), 2);
        QCOMPARE(Tekst(venster.tblWoorden, rij, frmWeekwoorden::KolWoord),
                 rij == 0 ? QStringLiteral("slang") : getypt);
        QVERIFY(venster.lblGeweigerd->isVisible());
        QVERIFY2(venster.lblGeweigerd->text().contains(getypt.left(20)), qPrintable(venster.lblGeweigerd->text()));
        QVERIFY2(venster.lblGeweigerd->text().contains(reden), qPrintable(venster.lblGeweigerd->text()));
        QVERIFY(berichten.berichten.isEmpty());
    }

    // Ctrl+V adds the clipboard's words after the list, one a line, split at
    // commas, a sentence after a tab, and lists each one refused with why.
    void plakkenVoegtToeEnToontWatGeweigerdIs()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        QVERIFY(BewaarWeeklijst({{QStringLiteral("kat"), QString()}}));
        frmWeekwoorden venster;
        venster.show();
        QSignalSpy gewijzigd(&venster, &frmWeekwoorden::LijstGewijzigd);
        QApplication::clipboard()->setText(QStringLiteral("hond, vis\r\nboom\tDe boom is groot.\r\nx\r\n"
                                                          "kat\r\n<i>\r\nzee-egel\r\n"));
        venster.tblWoorden->setCurrentCell(0, frmWeekwoorden::KolWoord);
        QTest::keyClick(venster.tblWoorden, Qt::Key_V, Qt::ControlModifier);

        const Lijst verwacht {{QStringLiteral("kat"), QString()},
                              {QStringLiteral("hond"), QString()},
                              {QStringLiteral("vis"), QString()},
                              {QStringLiteral("boom"), QStringLiteral("De boom is groot.")},
                              {QStringLiteral("zee-egel"), QString()}};
        QCOMPARE(LeesWeeklijst(), verwacht);
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(venster.tblWoorden->rowCount(), verwacht.size() + 1);
        QCOMPARE(Tekst(venster.tblWoorden, 3, frmWeekwoorden::KolZin), QStringLiteral("De boom is groot."));
        const QStringList regels = venster.lblGeweigerd->text().split(QLatin1Char('\n'));
        QCOMPARE(regels.size(), 4);
        QVERIFY(regels[1].contains(QStringLiteral("x")) && regels[1].contains(QStringLiteral("te kort")));
        QVERIFY(regels[2].contains(QStringLiteral("kat")) && regels[2].contains(QStringLiteral("staat er al")));
        QVERIFY(regels[3].contains(QStringLiteral("<i>")) && regels[3].contains(QStringLiteral("opmaak")));

        // A paste of nothing new changes nothing, but still says why.
        venster.Plak(QStringLiteral("hond"));
        QCOMPARE(gewijzigd.count(), 1);
        QVERIFY(venster.lblGeweigerd->text().contains(QStringLiteral("staat er al")));
    }

    // The dictionary's check runs beside the window: a known word gets a
    // tick, an unknown one a question mark with the dictionary's guesses
    // (in the dictionary's own encoding, ë included), and a guess chosen
    // replaces the word. A word changed before its answer came never shows
    // the old word's mark.
    void woordenboekMarkeertOnbekendeWoorden()
    {
        if (!QFile::exists(QStringLiteral("/usr/share/hunspell/nl.dic")))
            QSKIP("hunspell-nl is not installed");
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster;
        venster.show();
        QTableWidget* tabel = venster.tblWoorden;
        venster.Plak(QStringLiteral("kat\nknieen\nslnag"));
        // Changed at once, long before the dictionary has loaded.
        Typ(tabel, 2, frmWeekwoorden::KolWoord, QStringLiteral("vis"));
        const auto merk = [tabel](int rij) { return Tekst(tabel, rij, frmWeekwoorden::KolSpelling); };
        QTRY_COMPARE_WITH_TIMEOUT(merk(0), QStringLiteral("\u2713"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(merk(1), QStringLiteral("?"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(merk(2), QStringLiteral("\u2713"), 20000);
        // The guesses come in a second answer, once every word has its mark.
        const auto uitleg = [tabel] { return tabel->item(1, frmWeekwoorden::KolSpelling)->toolTip(); };
        QTRY_VERIFY2_WITH_TIMEOUT(uitleg().contains(QStringLiteral("Bedoel je")) && uitleg().contains(QStringLiteral("knieën")),
                                  qPrintable(uitleg()), 20000);
        QCOMPARE(LeesWeeklijst().size(), 3);

        tabel->setCurrentCell(1, frmWeekwoorden::KolWoord);
        QVERIFY(venster.lblSuggestie->text().contains(QStringLiteral("knieën")));
        const QStringList gokken = uitleg().section(QStringLiteral("Bedoel je: "), 1)
                                       .section(u'?', 0, 0)
                                       .replace(QStringLiteral(" of "), QStringLiteral(", "))
                                       .split(QStringLiteral(", "));
        const int keuze = gokken.indexOf(QStringLiteral("knieën"));
        QVERIFY(keuze >= 0);
        emit venster.lblSuggestie->linkActivated(QString::number(keuze));
        QCOMPARE(LeesWeeklijst().at(1).woord, QStringLiteral("knieën"));
        QTRY_COMPARE_WITH_TIMEOUT(merk(1), QStringLiteral("\u2713"), 20000);
    }

    // The tagger proposes each new word's categories, kept beside the list;
    // the teacher's choice in the menu wins over a proposal, even one still
    // on its way, and a word stripped of every category stays so.
    void categorieenVoorgesteldEnMetDeHandGekozen()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const CategorieSet hond = Categoriseerder().Stel(QStringLiteral("hond"));
        QVERIFY(hond.Bevat(Categorie::Langermaak));
        QTableWidget* tabel = nullptr;
        {
            frmWeekwoorden venster;
            venster.show();
            tabel = venster.tblWoorden;
            QCOMPARE(tabel->horizontalHeaderItem(frmWeekwoorden::KolCategorie)->text(), QStringLiteral("Categorie"));
            venster.Plak(QStringLiteral("hond"));
            QTRY_VERIFY_WITH_TIMEOUT(venster.Categorieen(QStringLiteral("hond")).has_value(), 20000);
            QCOMPARE(*venster.Categorieen(QStringLiteral("hond")), hond);
            // By name, as every other window names a category.
            QStringList namen;
            for (const Categorie categorie : hond.Lijst())
                namen.append(CategorieNaam(categorie));
            QCOMPARE(Tekst(tabel, 0, frmWeekwoorden::KolCategorie), namen.join(QStringLiteral(", ")));
            QCOMPARE(LeesWeekcategorieen(LeesWeeklijst()).value(QStringLiteral("hond")), hond);

            // Chosen by hand before its proposal is delivered.
            venster.Plak(QStringLiteral("chef"));
            venster.KiesCategorieen(1);
            QVERIFY(venster.mnuCategorieen->isVisible());
            venster.mnuCategorieen->findChild<QAction*>(QStringLiteral("tie"))->trigger();
            // Proposals come in the order asked: once the next word has its
            // own, the one for "chef" has been and gone.
            venster.Plak(QStringLiteral("kam"));
            QTRY_VERIFY_WITH_TIMEOUT(venster.Categorieen(QStringLiteral("kam")).has_value(), 20000);
            QCOMPARE(*venster.Categorieen(QStringLiteral("chef")), CategorieSet{Categorie::Tie});

            // Every category taken from a word, by clicks on its cell.
            for (const Categorie categorie : hond.Lijst()) {
                QTest::mouseClick(tabel->viewport(), Qt::LeftButton, {},
                                  tabel->visualItemRect(tabel->item(0, frmWeekwoorden::KolCategorie)).center());
                QTRY_VERIFY(venster.mnuCategorieen->isVisible());
                QAction* keuze = venster.mnuCategorieen->findChild<QAction*>(CategorieCode(categorie));
                QVERIFY(keuze->isChecked());
                keuze->trigger();
                venster.mnuCategorieen->hide();
            }
            QCOMPARE(*venster.Categorieen(QStringLiteral("hond")), CategorieSet());
        }
        QVERIFY(Lees(WeekcategorieenPad()).contains("hond\t\r\nchef\ttie\r\n"));
        // Opened again, neither choice is proposed over.
        frmWeekwoorden venster;
        QCOMPARE(venster.Categorieen(QStringLiteral("hond")), std::optional<CategorieSet>(CategorieSet()));
        QCOMPARE(venster.Categorieen(QStringLiteral("chef")), std::optional<CategorieSet>(CategorieSet{Categorie::Tie}));
        QCOMPARE(Tekst(venster.tblWoorden, 0, frmWeekwoorden::KolCategorie), QString());
        QVERIFY(berichten.berichten.isEmpty());
    }

    // Escape in a cell being typed in undoes the typing and leaves the
    // window open; Escape after it closes the window as "Sluiten" does.
    // Enter in the table belongs to the table: it closes nothing.
    void escapeSluitPasNaHetTypen()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster;
        venster.show();
        Typ(venster.tblWoorden, 0, frmWeekwoorden::KolWoord, QStringLiteral("kat"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        venster.tblWoorden->setFocus();
        QTest::keyClick(venster.tblWoorden, Qt::Key_Return);
        QVERIFY(venster.isVisible());

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        venster.tblWoorden->setCurrentCell(0, frmWeekwoorden::KolZin);
        venster.tblWoorden->editItem(venster.tblWoorden->item(0, frmWeekwoorden::KolZin));
        auto* editor = venster.tblWoorden->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(venster.tblWoorden->currentColumn(), int(frmWeekwoorden::KolZin));
        QTest::keyClicks(editor, QStringLiteral("De kat"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(venster.isVisible());
        QCOMPARE(Tekst(venster.tblWoorden, 0, frmWeekwoorden::KolZin), QString());

        venster.tblWoorden->setFocus();
        QTest::keyClick(venster.tblWoorden, Qt::Key_Escape);
        QVERIFY(!venster.isVisible());
        QCOMPARE(LeesWeeklijst().size(), 1);
    }

    // Without the dictionary nothing is marked, and the mark's tooltip says
    // the check is not there.
    void zonderWoordenboekGeenMerk()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster(nullptr, map.filePath(QStringLiteral("geen/nl")));
        venster.Plak(QStringLiteral("slnag"));
        QTableWidgetItem* merk = venster.tblWoorden->item(0, frmWeekwoorden::KolSpelling);
        QTRY_VERIFY(merk->toolTip().contains(QStringLiteral("niet beschikbaar")));
        QCOMPARE(merk->text(), QString());
    }

    // "Bewaar als ..." writes the plain list, or an archive when a word has
    // a recording; "Open ..." shows it as a proposal. Taken, it replaces the
    // list and brings the recordings; left, nothing changes.
    void gedeeldeLijstHeenEnTerug_data()
    {
        QTest::addColumn<bool>("metOpname");
        QTest::addColumn<bool>("overnemen");
        QTest::newRow("lijst, overnemen") << false << true;
        QTest::newRow("lijst, niet overnemen") << false << false;
        QTest::newRow("archief, overnemen") << true << true;
        QTest::newRow("archief, niet overnemen") << true << false;
    }
    void gedeeldeLijstHeenEnTerug()
    {
        QFETCH(bool, metOpname);
        QFETCH(bool, overnemen);
        SpeelMap map;
        GescripteBerichten berichten;
        const Lijst gedeeld {{QStringLiteral("kat"), QStringLiteral("De kat slaapt.")},
                             {QStringLiteral("knieën"), QString()}};
        QVERIFY(BewaarWeeklijst(gedeeld));
        if (metOpname)
            QVERIFY(SchrijfBestand(OpnameBestand(map, QStringLiteral("knieën")), Geluidje()));
        const QString pad = map.filePath(QStringLiteral("week 12.valtekst"));
        {
            frmWeekwoorden venster;
            QVERIFY(venster.BewaarAls(pad));
        }
        const QByteArray bestand = Lees(pad);
        QCOMPARE(IsArchief(bestand), metOpname);
        QVERIFY(QFile::remove(OpnameBestand(map, QStringLiteral("knieën"))) == metOpname);

        const Lijst eigen {{QStringLiteral("boom"), QString()}};
        QVERIFY(BewaarWeeklijst(eigen));
        frmWeekwoorden venster;
        QSignalSpy gewijzigd(&venster, &frmWeekwoorden::LijstGewijzigd);
        QSignalSpy overgenomen(&venster, &frmWeekwoorden::Overgenomen);
        QVERIFY(venster.Open(pad));
        QVERIFY(venster.ToontVoorstel());
        QCOMPARE(venster.Woorden(), gedeeld);
        QCOMPARE(venster.tblWoorden->rowCount(), gedeeld.size());
        QCOMPARE(venster.tblWoorden->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(HeeftOpnameMerk(venster, 1), metOpname);
        QVERIFY(!venster.cmdOvernemen->isHidden() && !venster.cmdNietOvernemen->isHidden());
        // Nothing is touched before the choice.
        QCOMPARE(LeesWeeklijst(), eigen);

        QTest::mouseClick(overnemen ? venster.cmdOvernemen : venster.cmdNietOvernemen, Qt::LeftButton);
        QVERIFY(!venster.ToontVoorstel());
        QVERIFY(venster.cmdOvernemen->isHidden());
        QCOMPARE(venster.tblWoorden->rowCount(), venster.Woorden().size() + 1);
        QCOMPARE(venster.Woorden(), overnemen ? gedeeld : eigen);
        QCOMPARE(LeesWeeklijst(), overnemen ? gedeeld : eigen);
        QCOMPARE(overgenomen.count(), overnemen ? 1 : 0);
        QCOMPARE(gewijzigd.count(), overnemen ? 1 : 0);
        QCOMPARE(Lees(OpnameBestand(map, QStringLiteral("knieën"))),
                 metOpname && overnemen ? Geluidje() : QByteArray());
        QCOMPARE(HeeftOpnameMerk(venster, 1), metOpname && overnemen);
        QVERIFY(berichten.berichten.isEmpty());
    }

    // A file that is no list, or a damaged archive, is refused with a
    // message saying why; the list stays as it was.
    void onbruikbaarBestandWordtGeweigerd_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        QTest::newRow("geen kop") << QByteArray("kat\nhond\n") << QString();
        QTest::newRow("geen woorden") << (QByteArray(ValtekstKop) + "\n") << QStringLiteral("geen woord");
        QTest::newRow("archief afgebroken")
            << SchrijfArchief({{QStringLiteral("kat"), QString()}}, {{QStringLiteral("kat"), Geluidje()}})
                   .left(1700)
            << QString();
    }
    void onbruikbaarBestandWordtGeweigerd()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        SpeelMap map;
        GescripteBerichten berichten;
        const Lijst eigen {{QStringLiteral("boom"), QString()}};
        QVERIFY(BewaarWeeklijst(eigen));
        const QString pad = map.filePath(QStringLiteral("lijst.valtekst"));
        QVERIFY(SchrijfBestand(pad, inhoud));
        frmWeekwoorden venster;
        QVERIFY(!venster.Open(pad));
        QVERIFY(!venster.ToontVoorstel());
        QCOMPARE(venster.Woorden(), eigen);
        QCOMPARE(berichten.berichten.size(), 1);
        const QString tekst = berichten.berichten.first().tekst;
        QVERIFY2(tekst.contains(QStringLiteral("lijst.valtekst")), qPrintable(tekst));
        // Each says why in a sentence of its own after the first.
        QVERIFY2(tekst.split(CrLf).value(1).size() > 5, qPrintable(tekst));
        if (!reden.isEmpty())
            QVERIFY2(tekst.contains(reden), qPrintable(tekst));
    }

    // A list that cannot be saved says so once, not at every word, keeps
    // every row typed, and is saved whole with the next word once it can be.
    void mislukteOpslagZegtHetEenKeer()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster;
        venster.show();
        QSignalSpy gewijzigd(&venster, &frmWeekwoorden::LijstGewijzigd);
        // A folder where the file belongs: no user, root neither, writes there.
        QVERIFY(QDir().mkpath(WeeklijstPad()));

        Typ(venster.tblWoorden, 0, frmWeekwoorden::KolWoord, QStringLiteral("kat"));
        QTRY_COMPARE(berichten.berichten.size(), 1);
        QVERIFY(berichten.berichten.first().tekst.contains(QStringLiteral("niet bewaard")));
        QCOMPARE(berichten.berichten.first().pictogram, Pictogram::Uitroep);
        Typ(venster.tblWoorden, 1, frmWeekwoorden::KolWoord, QStringLiteral("hond"));
        QTest::qWait(0);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(gewijzigd.count(), 0);
        QCOMPARE(venster.tblWoorden->rowCount(), 3);
        QCOMPARE(Tekst(venster.tblWoorden, 1, frmWeekwoorden::KolWoord), QStringLiteral("hond"));

        QVERIFY(QDir(WeeklijstPad()).removeRecursively());
        Typ(venster.tblWoorden, 2, frmWeekwoorden::KolWoord, QStringLiteral("vis"));
        QCOMPARE(LeesWeeklijst(), (Lijst {{QStringLiteral("kat"), QString()},
                                          {QStringLiteral("hond"), QString()},
                                          {QStringLiteral("vis"), QString()}}));
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(berichten.berichten.size(), 1);
    }

    // Where nothing can be recorded, the button says why; otherwise a word
    // is recorded with its level on the meter, kept as Geluid/woorden/<word>.wav
    // and marked, and wiped only after a yes. A word that cannot name a
    // file cannot be recorded.
    void opnemenBewaartDeOpnameVanHetWoord()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        {
            // The tests' own driver has no microphone.
            frmWeekwoorden venster;
            QVERIFY(!Opname::Beletsel().isEmpty());
            QVERIFY(!venster.cmdOpnemen->isEnabled());
            QCOMPARE(venster.cmdOpnemen->toolTip(), Opname::Beletsel());
        }

        // SDL's disk driver gives a microphone that plays a file.
        const QByteArray vorigeDriver = qgetenv("SDL_AUDIODRIVER");
        const QString invoer = map.filePath(QStringLiteral("microfoon.raw"));
        QList<qint16> toon = Sinus(22050, 441, 12000);
        const QByteArray ruw(reinterpret_cast<const char*>(toon.constData()), toon.size() * 2);
        QVERIFY(SchrijfBestand(invoer, ruw));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(invoer));
        const auto terug = qScopeGuard([&] {
            qputenv("SDL_AUDIODRIVER", vorigeDriver);
            qunsetenv("SDL_DISKAUDIOFILEIN");
        });
        frmWeekwoorden venster;
        venster.Plak(QStringLiteral("kat\tDe kat slaapt.\nkat/hond"));
        venster.tblWoorden->setCurrentCell(1, frmWeekwoorden::KolWoord);
        QVERIFY(!venster.cmdOpnemen->isEnabled());
        QVERIFY(venster.cmdOpnemen->toolTip().contains(QStringLiteral("geen opname")));

        venster.tblWoorden->setCurrentCell(0, frmWeekwoorden::KolWoord);
        QVERIFY(venster.cmdOpnemen->isEnabled());
        QVERIFY(!venster.cmdAfspelen->isEnabled());
        QVERIFY(!HeeftOpnameMerk(venster, 0));
        QTest::mouseClick(venster.cmdOpnemen, Qt::LeftButton);
        QCOMPARE(venster.cmdOpnemen->text(), QStringLiteral("Stop"));
        QVERIFY(venster.lblOpnameUitleg->text().contains(QStringLiteral("De kat slaapt.")));
        QTRY_VERIFY_WITH_TIMEOUT(venster.pgbNiveau->value() > 0, 20000);
        QTest::mouseClick(venster.cmdOpnemen, Qt::LeftButton);
        QCOMPARE(venster.pgbNiveau->value(), 0);

        const QByteArray opname = Lees(OpnameBestand(map, QStringLiteral("kat")));
        QVERIFY(WavKlopt(opname));
        QVERIFY(opname.size() > 44);
        QVERIFY(HeeftOpnameMerk(venster, 0));
        QVERIFY(venster.cmdAfspelen->isEnabled());
        QCOMPARE(venster.cmdOpnemen->text(), QStringLiteral("Opnieuw opnemen"));
        QVERIFY(berichten.berichten.isEmpty());

        berichten.knopAntwoorden = {Knop::Nee, Knop::Ja};
        QTest::mouseClick(venster.cmdWisOpname, Qt::LeftButton);
        QVERIFY(QFile::exists(OpnameBestand(map, QStringLiteral("kat"))));
        QTest::mouseClick(venster.cmdWisOpname, Qt::LeftButton);
        QVERIFY(!QFile::exists(OpnameBestand(map, QStringLiteral("kat"))));
        QCOMPARE(berichten.berichten.size(), 2);
        QCOMPARE(berichten.berichten.first().knoppen, Knoppen::JaNeeVeilig);
        QVERIFY(!HeeftOpnameMerk(venster, 0));
        QVERIFY(!venster.cmdWisOpname->isEnabled());
    }
};

QTEST_MAIN(TestFrmWeekwoorden)
#include "tst_frmWeekwoorden.moc"
