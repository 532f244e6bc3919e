// The teacher's overview of a class: a row per child that reads and sorts
// as the teacher expects, a click that opens a child, the lines that stand
// in for an empty class or an absent server; and the class's results as one
// file for a spreadsheet.

#include "Fixtures.h"
#include "game/Foutjes.h"
#include "leren/frmKlas.h"
#include "woorden/Categoriezoeker.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QtTest>

#include <ctime>

Q_DECLARE_METATYPE(Reeksuitslag)

namespace {

const QByteArray Bom = "\xEF\xBB\xBF";

QDateTime Utc(int jaar, int maand, int dag, int uur, int minuut)
{
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), Qt::UTC);
}

Kindoverzicht Kind(const QString& naam, int reeksen, int goed, int gemist, const QDateTime& laatst,
                   const QList<Voortgang::MoeilijkWoord>& moeilijkst = {})
{
    return {naam, reeksen, goed, gemist, laatst, moeilijkst};
}

// Three children: one with words, one whose name looks like markup, one who
// never played.
QList<Kindoverzicht> DrieKinderen()
{
    return {Kind(QStringLiteral("Anna"), 3, 25, 9, Utc(2020, 12, 14, 9, 32),
                 {{QStringLiteral("bakker"), 3, 1}, {QStringLiteral("<i>kat</i>"), 1, 2}}),
            Kind(QStringLiteral("<b>Bo</b> &amp; Co"), 12, 100, 100, Utc(2021, 2, 6, 8, 5)),
            Kind(QStringLiteral("Cor"), 0, 0, 10, QDateTime())};
}

// The rows as the teacher sees them, top to bottom, each its cells' text.
QList<QStringList> Rijen(const frmKlas& venster)
{
    QList<QStringList> rijen;
    for (int r = 0; r < venster.tblKinderen->rowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < venster.tblKinderen->columnCount(); ++k)
            cellen.append(venster.tblKinderen->item(r, k)->text());
        rijen.append(cellen);
    }
    return rijen;
}

QStringList Namen(const frmKlas& venster)
{
    QStringList namen;
    for (const QStringList& rij : Rijen(venster))
        namen.append(rij.first());
    return namen;
}

int RijVan(const frmKlas& venster, const QString& naam)
{
    return static_cast<int>(Namen(venster).indexOf(naam));
}

// A tooltip as it shows on screen, read the way Qt reads a tooltip.
QString ToonbareTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

void KlikKop(frmKlas& venster, int kolom)
{
    QHeaderView* kop = venster.tblKinderen->horizontalHeader();
    const int x = kop->sectionViewportPosition(kolom) + kop->sectionSize(kolom) / 2;
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(x, kop->height() / 2));
}

QPoint MiddenVan(const frmKlas& venster, int rij)
{
    return venster.tblKinderen->visualItemRect(venster.tblKinderen->item(rij, frmKlas::KolGoed)).center();
}

// A CSV line as a spreadsheet reads it, quotes and doubled quotes included.
QStringList LeesCsvRegel(const QString& regel)
{
    QStringList velden;
    QString veld;
    bool binnen = false;
    for (qsizetype i = 0; i < regel.size(); ++i) {
        const QChar c = regel.at(i);
        if (binnen && c == u'"' && regel.mid(i + 1, 1) == u"\"") {
            veld += u'"';
            ++i;
        } else if (c == u'"') {
            binnen = !binnen;
        } else if (c == u';' && !binnen) {
            velden << veld;
            veld.clear();
        } else {
            veld += c;
        }
    }
    return velden << veld;
}

QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<onleesbaar>");
}

Reeksuitslag Reeks(const QString& naam, int niveau, const QString& computer)
{
    Reeksuitslag reeks;
    reeks.uid = QStringLiteral("uid-") + naam;
    reeks.naam = naam;
    reeks.moment = Utc(2024, 3, 5, 8, 7);
    reeks.niveau = niveau;
    reeks.aantal = 10;
    reeks.punten = 37;
    reeks.goed = 8;
    reeks.gemist = {QStringLiteral("olifant"), QStringLiteral("giraffe")};
    reeks.computer = computer;
    return reeks;
}

} // namespace

class TestFrmKlas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Central European time without relying on the machine's zone files.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    // Every figure in its column, a name or word shown as typed however much
    // it looks like markup, "nooit" for a child who never played, and the
    // window's title and class.
    void elkKindEenRijZoalsGetypt()
    {
        QList<Kindoverzicht> kinderen = DrieKinderen();
        // More words than the cell holds: ten in the cell, all in the tip.
        for (int i = 0; i < 12; ++i)
            kinderen[2].moeilijkst.append({QStringLiteral("woord%1").arg(i), 14 - i, 1});
        kinderen[0].categorieenDezeWeek = {Categorie::Schwa, Categorie::Langermaak};

        frmKlas venster;
        venster.Toon(QStringLiteral("groep 5 & 6"), kinderen);
        QVERIFY(QTest::qWaitForWindowExposed(&venster));

        QCOMPARE(venster.windowTitle(), QStringLiteral("Klasoverzicht"));
        QCOMPARE(venster.lblTitel->text(), QStringLiteral("Klasoverzicht"));
        QCOMPARE(venster.lblKlas->text(), QStringLiteral("groep 5 & 6"));
        QCOMPARE(venster.lblKlas->textFormat(), Qt::PlainText);
        QStringList koppen;
        for (int k = 0; k < venster.tblKinderen->columnCount(); ++k)
            koppen.append(venster.tblKinderen->horizontalHeaderItem(k)->text());
        QCOMPARE(koppen, (QStringList{"Naam", "Reeksen deze week", "Goed", "Gemist", "Laatst gespeeld",
                                      "Gemist in categorie", "Moeilijkste woorden"}));

        QStringList tienWoorden;
        for (int i = 0; i < 10; ++i)
            tienWoorden.append(QStringLiteral("woord%1 (%2)").arg(i).arg(14 - i));
        QCOMPARE(Rijen(venster),
                 (QList<QStringList>{
                     {"<b>Bo</b> &amp; Co", "12", "100", "100", "za 6 feb 2021 09:05", "", ""},
                     {"Anna", "3", "25", "9", "ma 14 dec 2020 10:32", "langermaak, schwa",
                      "bakker (3), <i>kat</i> (1)"},
                     {"Cor", "0", "0", "10", "nooit", "", tienWoorden.join(", ")},
                 }));
        // Not editable: a figure from the server is not the teacher's to change.
        QCOMPARE(venster.tblKinderen->item(0, frmKlas::KolNaam)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
        QCOMPARE(ToonbareTip(venster.tblKinderen->item(1, frmKlas::KolMoeilijk)->toolTip()),
                 QStringLiteral("bakker (3)\n<i>kat</i> (1)"));
        const QString tip = ToonbareTip(venster.tblKinderen->item(2, frmKlas::KolMoeilijk)->toolTip());
        QCOMPARE(tip.split(u'\n').size(), 12);
        QVERIFY(tip.endsWith(QStringLiteral("woord11 (3)")));
        QCOMPARE(ToonbareTip(venster.tblKinderen->item(1, frmKlas::KolCategorieen)->toolTip()),
                 QStringLiteral("langermaakwoorden\nwoorden met de stomme e"));
        QCOMPARE(ToonbareTip(venster.lblKlas->toolTip()), QStringLiteral("groep 5 & 6"));
        QVERIFY(venster.tblKinderen->isVisible());
    }

    // The teacher reads the last time in the school's clock, the year only
    // when it is not this one.
    void laatstGespeeldInDeKlokVanDeSchool_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("winter") << Utc(2020, 12, 14, 9, 32) << "ma 14 dec 2020 10:32";
        QTest::newRow("zomer") << Utc(2021, 7, 4, 12, 5) << "zo 4 jul 2021 14:05";
        QTest::newRow("middernacht over") << Utc(2022, 3, 5, 23, 30) << "zo 6 mrt 2022 00:30";
        QTest::newRow("nooit") << QDateTime() << "nooit";
    }
    void laatstGespeeldInDeKlokVanDeSchool()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, tekst);
        QCOMPARE(frmKlas::LaatstGespeeldTekst(moment), tekst);
    }

    void ditJaarZonderJaartal()
    {
        const QDateTime nu = QDateTime::currentDateTime();
        const QString tekst = frmKlas::LaatstGespeeldTekst(nu);
        QVERIFY2(!tekst.contains(QString::number(nu.date().year())), qPrintable(tekst));
        QVERIFY2(tekst.endsWith(nu.toString(QStringLiteral(" HH:mm"))), qPrintable(tekst));
    }

    // A click on a header sorts by what the cells mean: 9 before 10 before
    // 100, "nooit" before every moment; a second click turns the order round,
    // and a new Toon keeps the teacher's order.
    void sorterenOpWaardeNietOpTekst_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QStringList>("oplopend");
        QTest::newRow("Gemist") << int(frmKlas::KolGemist) << QStringList{"Anna", "Cor", "<b>Bo</b> &amp; Co"};
        QTest::newRow("Reeksen") << int(frmKlas::KolReeksen) << QStringList{"Cor", "Anna", "<b>Bo</b> &amp; Co"};
        QTest::newRow("Laatst gespeeld")
            << int(frmKlas::KolLaatst) << QStringList{"Cor", "Anna", "<b>Bo</b> &amp; Co"};
    }
    void sorterenOpWaardeNietOpTekst()
    {
        QFETCH(int, kolom);
        QFETCH(QStringList, oplopend);

        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(QTest::qWaitForWindowExposed(&venster));

        KlikKop(venster, kolom);
        const QStringList eerste = Namen(venster);
        KlikKop(venster, kolom);
        const QStringList tweede = Namen(venster);
        // Which way round the first click goes is the style's choice; that
        // the two are each other's reverse and one of them is the values'
        // order is what counts.
        QStringList omgekeerd(oplopend.rbegin(), oplopend.rend());
        QVERIFY2((eerste == oplopend && tweede == omgekeerd) || (eerste == omgekeerd && tweede == oplopend),
                 qPrintable(eerste.join('|') + " / " + tweede.join('|')));

        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QCOMPARE(Namen(venster), tweede);
    }

    // Names stand as on a class list, accents and numbers included, before
    // the teacher sorts anything.
    void namenAlsOpEenKlaslijst()
    {
        QList<Kindoverzicht> kinderen;
        for (const char* naam : {"Kind 10", "Eva", "kind 2", "Émile", "Kind 1", "anna"})
            kinderen.append(Kind(QString::fromUtf8(naam), 1, 1, 1, QDateTime()));
        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), kinderen);
        QCOMPARE(Namen(venster), (QStringList{"anna", "Émile", "Eva", "Kind 1", "kind 2", "Kind 10"}));
    }

    // The teacher's choice of child stays while the figures change under it,
    // wherever its row goes; a child who left the class leaves no selection.
    void gekozenKindBlijftGekozen()
    {
        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QTest::mouseClick(venster.tblKinderen->viewport(), Qt::LeftButton, {},
                          MiddenVan(venster, RijVan(venster, QStringLiteral("Cor"))));
        QCOMPARE(venster.GekozenKind(), QStringLiteral("Cor"));

        QList<Kindoverzicht> later = DrieKinderen();
        later.prepend(Kind(QStringLiteral("Aad"), 1, 1, 1, Utc(2021, 1, 1, 10, 0)));
        later[3].reeksenDezeWeek = 2;
        venster.Toon(QStringLiteral("5b"), later);
        QCOMPARE(Namen(venster).indexOf(QStringLiteral("Cor")), 3);
        QCOMPARE(venster.GekozenKind(), QStringLiteral("Cor"));
        QCOMPARE(venster.tblKinderen->currentRow(), 3);
        QCOMPARE(venster.tblKinderen->selectedItems().size(), int(frmKlas::AantalKolommen));
        QCOMPARE(venster.tblKinderen->item(3, frmKlas::KolReeksen)->text(), QStringLiteral("2"));

        later.removeLast();
        venster.Toon(QStringLiteral("5b"), later);
        QCOMPARE(venster.GekozenKind(), QString());
        QVERIFY(venster.tblKinderen->selectedItems().isEmpty());
    }

    // A click, a double click or Enter opens the child, once, by its name as
    // typed.
    void kindOpenenMetMuisOfToets_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("klik") << "klik";
        QTest::newRow("dubbelklik") << "dubbelklik";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Return") << "Return";
    }
    void kindOpenenMetMuisOfToets()
    {
        QFETCH(QString, hoe);

        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QSignalSpy toonKind(&venster, &frmKlas::ToonKind);
        const QString naam = QStringLiteral("<b>Bo</b> &amp; Co");
        const QPoint plek = MiddenVan(venster, RijVan(venster, naam));

        if (hoe == u"klik") {
            QTest::mouseClick(venster.tblKinderen->viewport(), Qt::LeftButton, {}, plek);
        } else if (hoe == u"dubbelklik") {
            // Through the window, as a real double click comes: press,
            // release, and a second press that the platform makes a double
            // click, then its release.
            const QPoint inVenster = venster.tblKinderen->viewport()->mapTo(&venster, plek);
            QTest::mouseDClick(venster.windowHandle(), Qt::LeftButton, {}, inVenster);
        } else {
            // Before a child is chosen, Enter opens nothing.
            QTest::keyClick(venster.tblKinderen, Qt::Key_Enter);
            QCOMPARE(toonKind.size(), 0);
            venster.tblKinderen->setCurrentCell(RijVan(venster, naam), frmKlas::KolNaam);
            QTest::keyClick(venster.tblKinderen, hoe == u"Enter" ? Qt::Key_Enter : Qt::Key_Return);
        }
        QCOMPARE(toonKind.size(), 1);
        QCOMPARE(toonKind.first().first().toString(), naam);
    }

    // An empty class and an absent server each get a line of their own
    // where the table stands; the next Toon with children brings the table
    // back.
    void legeKlasEnFoutStaanInPlaatsVanDeTabel()
    {
        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), {});
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QVERIFY(!venster.tblKinderen->isVisible());
        QVERIFY(venster.lblLeeg->isVisible());
        QVERIFY(!venster.lblFout->isVisible());
        QVERIFY(venster.lblLeeg->text().startsWith(QStringLiteral("Nog geen kind heeft in deze klas gespeeld.")));

        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(venster.tblKinderen->isVisible());
        QVERIFY(!venster.lblLeeg->isVisible());

        const QString melding = QStringLiteral("De server van de klas <antwoordt> niet.");
        venster.ToonFout(melding);
        QVERIFY(!venster.tblKinderen->isVisible());
        QVERIFY(!venster.lblLeeg->isVisible());
        QVERIFY(venster.lblFout->isVisible());
        QCOMPARE(venster.lblFout->text(), melding);
        QCOMPARE(venster.lblFout->textFormat(), Qt::PlainText);

        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(venster.tblKinderen->isVisible());
        QVERIFY(!venster.lblFout->isVisible());
        QCOMPARE(venster.tblKinderen->rowCount(), 3);
    }

    // Each button says what the teacher wants to the game; none of them
    // takes Enter from the table, and Tab walks from the table along them.
    void knoppen()
    {
        frmKlas venster;
        venster.Toon(QStringLiteral("5b"), DrieKinderen());
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QSignalSpy weekwoorden(&venster, &frmKlas::Weekwoorden);
        QSignalSpy exporteer(&venster, &frmKlas::Exporteer);
        QSignalSpy vernieuw(&venster, &frmKlas::Vernieuw);
        QSignalSpy afdrukken(&venster, &frmKlas::Afdrukken);
        QSignalSpy klaskaart(&venster, &frmKlas::Klaskaart);

        QTest::mouseClick(venster.cmdWeekwoorden, Qt::LeftButton);
        QTest::mouseClick(venster.cmdExporteer, Qt::LeftButton);
        QTest::mouseClick(venster.cmdVernieuw, Qt::LeftButton);
        QTest::mouseClick(venster.cmdAfdrukken, Qt::LeftButton);
        QTest::mouseClick(venster.cmdKlaskaart, Qt::LeftButton);
        QCOMPARE(weekwoorden.size(), 1);
        QCOMPARE(exporteer.size(), 1);
        QCOMPARE(vernieuw.size(), 1);
        QCOMPARE(afdrukken.size(), 1);
        QCOMPARE(klaskaart.size(), 1);
        QCOMPARE(venster.cmdWeekwoorden->text(), QStringLiteral("Woorden van de week"));
        QCOMPARE(venster.cmdExporteer->text(), QStringLiteral("Exporteer"));
        QCOMPARE(venster.cmdVernieuw->text(), QStringLiteral("Vernieuwen"));
        QCOMPARE(venster.cmdAfdrukken->text(), QStringLiteral("Afdrukken"));

        QWidget* naar = venster.tblKinderen;
        QStringList volgorde;
        for (int i = 0; i < 7; ++i) {
            volgorde.append(naar->objectName());
            naar = naar->nextInFocusChain();
            while (!(naar->focusPolicy() & Qt::TabFocus) || !naar->isVisible())
                naar = naar->nextInFocusChain();
        }
        QCOMPARE(volgorde, (QStringList{"tblKinderen", "cmdWeekwoorden", "cmdExporteer", "cmdAfdrukken", "cmdKlaskaart",
                                        "cmdVernieuw", "cmdSluiten"}));
        for (QPushButton* knop : venster.findChildren<QPushButton*>())
            QVERIFY2(!knop->isDefault() && !knop->autoDefault(), qPrintable(knop->objectName()));

        // The window lets the game go on: the teacher may keep it open.
        QCOMPARE(venster.windowModality(), Qt::NonModal);
        QTest::mouseClick(venster.cmdSluiten, Qt::LeftButton);
        QVERIFY(!venster.isVisible());
    }

    // On a 1024 x 600 school laptop it stands whole, title bar included,
    // however long a name or the class's name is.
    void pastOpEenKleinScherm()
    {
        QList<Kindoverzicht> kinderen = DrieKinderen();
        kinderen.append(Kind(QString(300, u'W'), 1, 1, 1, Utc(2021, 1, 1, 10, 0),
                             {{QString(200, u'w'), 99, 1}}));
        frmKlas venster;
        venster.Toon(QString(300, u'K'), kinderen);
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::processEvents();

        // Room left for a title bar, which the offscreen platform draws none of.
        QVERIFY2(venster.frameGeometry().width() <= 1024, qPrintable(QString::number(venster.width())));
        QVERIFY2(venster.frameGeometry().height() <= 560, qPrintable(QString::number(venster.height())));
        QVERIFY(venster.minimumSizeHint().width() <= 1024 && venster.minimumSizeHint().height() <= 560);
        // The buttons stay inside the window.
        QVERIFY(venster.rect().contains(venster.cmdSluiten->geometry()));
        QVERIFY(venster.tblKinderen->columnWidth(frmKlas::KolNaam) < venster.width() / 2);

        // Made larger, the table grows along.
        const int hoogte = venster.tblKinderen->height();
        venster.resize(venster.width() + 100, venster.height() + 100);
        QCoreApplication::processEvents();
        QCOMPARE(venster.tblKinderen->height(), hoogte + 100);
    }

    // A line per series, each cell read back as the results file writes it,
    // and the computer last.
    void klasuitvoerEenRegelPerReeks_data()
    {
        QTest::addColumn<Reeksuitslag>("reeks");
        QTest::addColumn<QStringList>("cellen");

        const QStringList rest{"10", "37", "8", "olifant giraffe"};
        QTest::newRow("gewoon") << Reeks("Anna", 2, "LOKAAL-07")
                                << QStringList{"2024-03-05T09:07:00+01:00", "Anna", "8"} + rest
                                       + QStringList{"LOKAAL-07"};
        QTest::newRow("woorden van de week")
            << Reeks("Bo", 0, "pc1")
            << QStringList{"2024-03-05T09:07:00+01:00", "Bo", "woorden van de week"} + rest + QStringList{"pc1"};
        // A spreadsheet would run these as formulas.
        QTest::newRow("formule") << Reeks("=HYPERLINK(\"x\")", 4, "@pc")
                                 << QStringList{"2024-03-05T09:07:00+01:00", "'=HYPERLINK(\"x\")", "10 tot 12"}
                                        + rest + QStringList{"'@pc"};
        QTest::newRow("aanhalingsteken en regeleinde")
            << Reeks("Jan \"de\"\r\nSnelle;", 1, "pc\n2")
            << QStringList{"2024-03-05T09:07:00+01:00", "Jan \"de\"  Snelle;", "7"} + rest + QStringList{"pc 2"};
    }
    void klasuitvoerEenRegelPerReeks()
    {
        QFETCH(Reeksuitslag, reeks);
        QFETCH(QStringList, cellen);

        const QByteArray csv = KlasuitvoerCsv({reeks});
        QVERIFY(csv.startsWith(Bom + KlasuitvoerKop));
        const QByteArray regel = csv.mid(Bom.size() + qstrlen(KlasuitvoerKop));
        QVERIFY(regel.endsWith("\r\n"));
        QVERIFY(!regel.chopped(2).contains('\r') && !regel.chopped(2).contains('\n'));
        // No lookup: no categories.
        QCOMPARE(LeesCsvRegel(QString::fromUtf8(regel.chopped(2))), cellen + QStringList(2, QString()));
        // The same columns, written the same way, as every computer's own
        // results file, so a teacher's sheet takes both; the computer before
        // the categories.
        QCOMPARE(QByteArray(KlasuitvoerKop),
                 QByteArray(ResultaatKop).replace(";categorieen", ";computer;categorieen;beheerst"));
        QVERIFY(regel.startsWith(ResultaatRegel(reeks.moment.toLocalTime(), reeks.naam, reeks.niveau, reeks.aantal,
                                                reeks.punten, reeks.goed, reeks.gemist)
                                     .chopped(5)
                                 + ';'));
    }

    void legeKlasuitvoerIsAlleenDeKop()
    {
        QCOMPARE(KlasuitvoerCsv({}), Bom + KlasuitvoerKop);
    }

    // A written file holds exactly the export, in place of what stood there.
    void klasuitvoerWordtGeschreven()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("klas 5b.csv"));
        QVERIFY(SchrijfBestand(pad, "oud en veel langer dan wat er komt te staan, oud en lang\r\n"));
        const QList<Reeksuitslag> reeksen{Reeks("Anna", 1, "pc1"), Reeks("Bo", 0, "pc2")};
        QString fout;
        QVERIFY(SchrijfKlasuitvoer(pad, reeksen, &fout));
        QCOMPARE(LeesBestand(pad), KlasuitvoerCsv(reeksen, StandaardCategoriezoeker()));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"klas 5b.csv"});
    }

    // Where it cannot be written: false, a sentence for the teacher that
    // names the file, and nothing left behind or changed.
    void klasuitvoerDieNietKanGeeftFalseEnGeenBestand_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("map bestaat niet") << "map bestaat niet";
        QTest::newRow("bestand in de weg") << "bestand in de weg";
        QTest::newRow("pad is een map") << "pad is een map";
        QTest::newRow("alleen lezen") << "alleen lezen";
    }
    void klasuitvoerDieNietKanGeeftFalseEnGeenBestand()
    {
        QFETCH(QString, hoe);

        QTemporaryDir map;
        QDir(map.path()).mkdir(QStringLiteral("klas"));
        QString pad = map.filePath(QStringLiteral("klas/uitvoer.csv"));
        if (hoe == u"map bestaat niet") {
            pad = map.filePath(QStringLiteral("weg/uitvoer.csv"));
        } else if (hoe == u"bestand in de weg") {
            QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("klas/blok")), "van een ander"));
            pad = map.filePath(QStringLiteral("klas/blok/uitvoer.csv"));
        } else if (hoe == u"pad is een map") {
            QVERIFY(QDir(map.path()).mkpath(QStringLiteral("klas/uitvoer.csv")));
        } else {
            QFile::setPermissions(map.filePath(QStringLiteral("klas")),
                                  QFile::ReadOwner | QFile::ExeOwner);
            QFile proef(map.filePath(QStringLiteral("klas/proef")));
            if (proef.open(QIODevice::WriteOnly)) {
                proef.remove();
                QFile::setPermissions(map.filePath(QStringLiteral("klas")), QFile::ReadOwner | QFile::WriteOwner
                                                                              | QFile::ExeOwner);
                QSKIP("this user may write in any folder");
            }
        }
        const QStringList ervoor = QDir(map.filePath(QStringLiteral("klas"))).entryList(QDir::AllEntries | QDir::Hidden);

        QString fout;
        const bool gelukt = SchrijfKlasuitvoer(pad, {Reeks("Anna", 1, "pc1")}, &fout);
        QFile::setPermissions(map.filePath(QStringLiteral("klas")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!gelukt);
        QVERIFY2(fout.contains(QStringLiteral("uitvoer.csv")), qPrintable(fout));
        // By its name, not its whole path, which tells a teacher little.
        QVERIFY2(!fout.contains(map.path()), qPrintable(fout));
        QCOMPARE(QDir(map.filePath(QStringLiteral("klas"))).entryList(QDir::AllEntries | QDir::Hidden), ervoor);
        QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("weg"))));
        if (hoe == u"bestand in de weg")
            QCOMPARE(LeesBestand(map.filePath(QStringLiteral("klas/blok"))), QByteArray("van een ander"));
    }
};

QTEST_MAIN(TestFrmKlas)
#include "tst_frmKlas.moc"
