// The words of the week on paper: every word and sentence on the first page,
// every sentence with its word left out on the page to practise on, A4 with
// margins a school printer prints, a list of 30 on two pages; from the
// window through the print preview, and from a script as a PDF, with no
// file when there is no list.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "Opdracht.h"
#include "Pdf.h"
#include "common/Bladen.h"
#include "woorden/Weeklijst.h"
#include "woorden/Werkblad.h"
#include "woorden/frmWeekwoorden.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

using Lijst = QList<Weekwoord>;

// Thirty words as a school sends them: ë and ï, an apostrophe, a capital, a
// word found only inside a longer one in its sentence, a sentence without
// its word, a word without a sentence, and the longest word and one of the
// longest sentences a list may hold.
Lijst DertigWoorden()
{
    return {{"bakker", "De bakker bakt elke ochtend vers brood."},
            {"fiets", "Wij fietsen samen naar school."},
            {"knieën", "Na het voetballen deden mijn knieën pijn."},
            {"ruïne", "Op de heuvel staat de ruïne van een oud kasteel."},
            {"cadeau", "Voor haar verjaardag kreeg Noor een mooi cadeau."},
            {"chauffeur", "De chauffeur van de bus zei ons vriendelijk goedemorgen."},
            {"politie", "De politie hielp de verdwaalde jongen weer naar huis."},
            {"vakantie", "In de vakantie gaan we kamperen aan zee."},
            {"olifant", "Een olifant heeft een lange slurf."},
            {"pinguïn", "De pinguïn waggelt over het ijs."},
            {"auto's", "In onze straat staan veel auto's geparkeerd."},
            {"zeehond", "Een zeehond ligt te zonnen op de zandbank."},
            {"spelletje", "Zullen we na het eten een spelletje doen?"},
            {"hoogte", "De vlieger vloog op grote hoogte boven het strand."},
            {"langzaam", "De slak kruipt heel langzaam over het pad."},
            {"gebeurd", "Wat is er gisteren op het schoolplein gebeurd?"},
            {"verhuizen", "Volgende maand verhuizen wij naar een groter huis."},
            {"ijsbeer", "De ijsbeer zwemt tussen de drijvende ijsschotsen."},
            {"kerstboom", "Op zaterdag versieren we samen de kerstboom."},
            {"schildpad", "De schildpad trekt zijn kop in zijn schild."},
            {"broodje", "Ik neem een broodje kaas mee naar school."},
            {"garage", "Papa zet de auto 's avonds in de garage."},
            {"ontbijt", "Het ontbijt is de belangrijkste maaltijd van de dag."},
            {"vriendelijk", "De nieuwe juf is heel vriendelijk."},
            {"tekening", "Sam tekende zijn hond met een rode stift."},
            {"zwemmen", "Op woensdag gaan we zwemmen in het zwembad."},
            {"kinderboerderijdierenverzorger",
             "Mijn tante werkt als kinderboerderijdierenverzorger en voert elke ochtend de geiten, de schapen, "
             "de kippen, de eenden en de konijnen van de wijk."},
            {"Amsterdam", "Amsterdam is de hoofdstad van Nederland."},
            {"eekhoorn", ""},
            {"appel", "Een appel per dag houdt de dokter weg."}};
}

// The first `aantal` of those, and past 30 more of their kind, each a word
// of its own in a sentence of its own.
Lijst Genummerd(int aantal)
{
    const Lijst dertig = DertigWoorden();
    Lijst lijst = dertig.mid(0, aantal);
    for (int i = static_cast<int>(lijst.size()); i < aantal; ++i) {
        const QString woord = dertig.at(i % dertig.size()).woord.left(20) + QChar(u'a' + i / 26 % 26)
                              + QChar(u'a' + i % 26);
        lijst.append({woord, QStringLiteral("Dit is zin %1, met het woord %2 erin.").arg(i + 1).arg(woord)});
    }
    return lijst;
}

// The page to practise on as a parent reads it: every sentence with its
// gap, in the list's order.
QString Oefenzin(const Weekwoord& woord)
{
    return ZinZonderWoord(woord.zin, woord.woord, QStringLiteral("________"));
}

} // namespace

class TestWerkblad : public QObject
{
    Q_OBJECT
private slots:
    // The gap stands where the word stands, in any case; inside a longer
    // word only that part goes; a sentence without the word stays whole.
    void zinZonderWoord_data()
    {
        QTest::addColumn<QString>("zin");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("los woord") << "De bakker bakt brood." << "bakker" << "De _ bakt brood.";
        QTest::newRow("hoofdletter") << "Bakker Jan bakt brood." << "bakker" << "_ Jan bakt brood.";
        QTest::newRow("twee keer") << "Appel na appel." << "appel" << "_ na _.";
        QTest::newRow("trema") << "Mijn knieën doen pijn." << "knieën" << "Mijn _ doen pijn.";
        QTest::newRow("apostrof") << "Veel auto's hier." << "auto's" << "Veel _ hier.";
        QTest::newRow("liever los dan in een woord") << "De fietsenmaker maakt mijn fiets." << "fiets"
                                                      << "De fietsenmaker maakt mijn _.";
        QTest::newRow("alleen in een langer woord") << "Wij fietsen naar school." << "fiets"
                                                     << "Wij _en naar school.";
        QTest::newRow("niet in de zin") << "Sam tekende een hond." << "tekening" << "Sam tekende een hond.";
        QTest::newRow("geen zin") << "" << "eekhoorn" << "";
        QTest::newRow("tekens van een patroon") << "Een axb en een a.b." << "a.b" << "Een axb en een _.";
    }
    void zinZonderWoord()
    {
        QFETCH(QString, zin);
        QFETCH(QString, woord);
        QFETCH(QString, verwacht);
        QCOMPARE(ZinZonderWoord(zin, woord, QStringLiteral("_")), verwacht);
    }

    // Each list as a script writes it: every word and sentence on the list's
    // pages, every sentence with its gap and every number on the pages to
    // practise on, A4 pages in the game's two faces, nothing in the margin or
    // over something else. 30 words take one page each.
    void werkbladAlsPdf_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("bladen");
        QTest::newRow("één woord") << 1 << 2;
        QTest::newRow("dertig woorden") << 30 << 2;
        QTest::newRow("honderd woorden") << 100 << 6;
    }
    void werkbladAlsPdf()
    {
        QFETCH(int, aantal);
        QFETCH(int, bladen);
        SpeelMap map;
        const Lijst lijst = Genummerd(aantal);
        QVERIFY(BewaarWeeklijst(lijst));
        QFile bestand(WeeklijstPad());
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        QVERIFY(bestand.setFileTime(QDateTime(QDate(2025, 6, 2), QTime(19, 30)), QFileDevice::FileModificationTime));
        bestand.close();

        const QString pad = map.filePath(QStringLiteral("werkblad.pdf"));
        const Opdrachtantwoord antwoord = Vraag({"valtekst", "--werkblad", pad});
        QCOMPARE(antwoord.code, 0);
        QCOMPARE(antwoord.uit, QStringLiteral("Het werkblad staat in %1.\n").arg(pad));
        QVERIFY2(antwoord.fout.isEmpty(), qPrintable(antwoord.fout));
        KijkBladenNa(pad, bladen);

        // The list's pages first, then the ones to practise on.
        const QString alles = PdfTekst(pad);
        const qsizetype oefenen = alles.indexOf(QStringLiteral("Oefenen: schrijf het woord"));
        QVERIFY(oefenen > 0);
        const QString woordenDeel = alles.left(oefenen);
        const QString oefenDeel = alles.mid(oefenen);
        QVERIFY(woordenDeel.startsWith(QStringLiteral("Woorden van de week")));
        QVERIFY2(woordenDeel.contains(QStringLiteral("week 23 \u00B7 2 juni 2025")), qPrintable(woordenDeel.left(200)));
        QVERIFY(woordenDeel.contains(QStringLiteral("Naam:")) && oefenDeel.contains(QStringLiteral("Naam:")));
        for (int i = 0; i < lijst.size(); ++i) {
            const Weekwoord& woord = lijst.at(i);
            const QString nummer = QStringLiteral("%1.").arg(i + 1);
            QVERIFY2(woordenDeel.contains(woord.woord), qPrintable(woord.woord));
            QVERIFY2(woordenDeel.contains(woord.zin), qPrintable(woord.zin));
            QVERIFY2(woordenDeel.contains(nummer) && oefenDeel.contains(nummer), qPrintable(nummer));
            QVERIFY2(oefenDeel.contains(Oefenzin(woord)), qPrintable(Oefenzin(woord)));
        }
        // The words the sentences hold as words of their own are left out.
        for (const char* weg : {"De bakker bakt", "De politie hielp", "ruïne van", "auto's geparkeerd"})
            QVERIFY2(!oefenDeel.contains(QLatin1String(weg)), weg);
        if (aantal > 1)
            QVERIFY(oefenDeel.contains(QStringLiteral("Wij ________en samen naar school.")));
        const QString laatste = PdfTekst(pad, bladen, bladen);
        QVERIFY2(laatste.contains(QStringLiteral("blad %1 van %1").arg(bladen)), qPrintable(laatste.right(200)));
    }

    // Nothing to print is said, and no file is written, nor one that was
    // there spoiled.
    void zonderLijstGeenBestand()
    {
        SpeelMap map;
        const QString pad = map.filePath(QStringLiteral("werkblad.pdf"));
        Opdrachtantwoord antwoord = Vraag({"valtekst", "--werkblad", pad});
        QCOMPARE(antwoord.code, 1);
        QVERIFY2(antwoord.fout.startsWith(QStringLiteral("Er is nog geen lijst met woorden van de week, dus er is "
                                                         "geen werkblad gemaakt.")),
                 qPrintable(antwoord.fout));
        QVERIFY(!QFile::exists(pad));

        QVERIFY(SchrijfBestand(pad, "van de juf"));
        QVERIFY(BewaarWeeklijst({}));
        QCOMPARE(Vraag({"valtekst", "--werkblad", pad}).code, 1);
        QFile oud(pad);
        QVERIFY(oud.open(QIODevice::ReadOnly));
        QCOMPARE(oud.readAll(), QByteArray("van de juf"));

        // A file that cannot be written leaves nothing behind either.
        QVERIFY(BewaarWeeklijst(DertigWoorden()));
        const QString nergens = map.filePath(QStringLiteral("geen-map/werkblad.pdf"));
        antwoord = Vraag({"valtekst", "--werkblad", nergens});
        QCOMPARE(antwoord.code, 1);
        QVERIFY2(antwoord.fout.startsWith(QStringLiteral("Het werkblad is niet geschreven naar ")),
                 qPrintable(antwoord.fout));
        QVERIFY(!QFile::exists(nergens));
    }

    // "Afdrukken" shows the pages in the preview, whose printer prints what
    // the window shows; an empty list is said instead.
    void afdrukkenUitHetVenster()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        QVERIFY(BewaarWeeklijst(DertigWoorden()));
        frmWeekwoorden venster;
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(venster.cmdAfdrukken->text(), QStringLiteral("Afdrukken"));
        QVERIFY(venster.cmdAfdrukken->isVisible() && venster.cmdAfdrukken->isEnabled());

        const QString pad = map.filePath(QStringLiteral("afgedrukt.pdf"));
        int bladen = 0;
        QObject wacht;
        BijAfdrukvoorbeeld(&wacht, [&](QPrintPreviewDialog& voorbeeld) {
            auto* blad = voorbeeld.findChild<QPrintPreviewWidget*>();
            bladen = blad ? blad->pageCount() : -1;
            voorbeeld.printer()->setOutputFileName(pad);
            if (blad)
                blad->print();
        });
        QTest::mouseClick(venster.cmdAfdrukken, Qt::LeftButton);
        QCOMPARE(bladen, 2);
        QVERIFY(berichten.berichten.isEmpty());
        const QString tekst = PdfTekst(pad);
        for (const Weekwoord& woord : DertigWoorden())
            QVERIFY2(tekst.contains(woord.woord) && tekst.contains(woord.zin), qPrintable(woord.woord));
        QCOMPARE(LeesPdfInfo(pad).bladen, 2);

        // The button stands clear of the others on the window's bottom row.
        for (QPushButton* ander : {venster.cmdOpen, venster.cmdBewaarAls, venster.cmdSluiten})
            QVERIFY2(!venster.cmdAfdrukken->geometry().intersects(ander->geometry()), qPrintable(ander->objectName()));

        // A list someone shared is not this computer's list yet.
        venster.ToonVoorstel({{"olifant", ""}}, {}, {});
        QVERIFY(!venster.cmdAfdrukken->isVisible());
    }

    void legeLijstZegtHet()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        frmWeekwoorden venster;
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        bool getoond = false;
        QObject wacht;
        BijAfdrukvoorbeeld(&wacht, [&getoond](QPrintPreviewDialog&) { getoond = true; });
        QTest::mouseClick(venster.cmdAfdrukken, Qt::LeftButton);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.first().tekst,
                 QStringLiteral("Er staan nog geen woorden in de lijst, dus er is nog niets om af te drukken."));
        QCoreApplication::processEvents();
        QVERIFY(!getoond);
    }
};

QTEST_MAIN(TestWerkblad)
#include "tst_werkblad.moc"
