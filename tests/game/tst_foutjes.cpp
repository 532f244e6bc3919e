// The missed words of a series, the red letters that show a child where a
// word went wrong, the window that lists them, and the line the teacher's
// results file gets.

#include "Fixtures.h"
#include "common/Algemeen.h"
#include "game/Foutjes.h"
#include "game/frmFoutjes.h"
#include "game/frmValtekst.h"
#include "leren/Klasoverzicht.h"
#include "woorden/Categoriezoeker.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimeZone>
#include <QtTest>

#include <ctime>

namespace {

// Marks written as the text they cover: '^' under a marked character, '.'
// under one that matches.
QString Streepjes(const QList<bool>& anders)
{
    QString uit;
    for (bool a : anders)
        uit += a ? u'^' : u'.';
    return uit;
}

// A CSV line as a spreadsheet reads it, quotes and doubled quotes included.
QStringList LeesCsvRegel(const QString& regel)
{
    QStringList velden;
    QString veld;
    bool inAanhalingstekens = false;
    for (qsizetype i = 0; i < regel.size(); ++i) {
        const QChar c = regel.at(i);
        if (inAanhalingstekens) {
            if (c == u'"' && i + 1 < regel.size() && regel.at(i + 1) == u'"') {
                veld += u'"';
                ++i;
            } else if (c == u'"') {
                inAanhalingstekens = false;
            } else {
                veld += c;
            }
        } else if (c == u'"') {
            inAanhalingstekens = true;
        } else if (c == u';') {
            velden << veld;
            veld.clear();
        } else {
            veld += c;
        }
    }
    velden << veld;
    return velden;
}

QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<onleesbaar>");
}

const QByteArray Bom = "\xEF\xBB\xBF";

// One cell of the missed-words list as the child sees it: its text, the
// smallest and largest letters in it, and where its text begins and ends on
// the row.
struct Cel
{
    QString tekst;
    int kleinste = 0;
    int grootste = 0;
    qreal links = 0;
    qreal rechts = 0;
};

Cel LeesCel(const QTextDocument& doc, const QTextTableCell& cel)
{
    Cel uit;
    const QTextBlock blok = cel.firstCursorPosition().block();
    for (auto stuk = blok.begin(); !stuk.atEnd(); ++stuk) {
        uit.tekst += stuk.fragment().text();
        const int grootte = stuk.fragment().charFormat().font().resolve(doc.defaultFont()).pixelSize();
        uit.kleinste = uit.kleinste == 0 ? grootte : std::min(uit.kleinste, grootte);
        uit.grootste = std::max(uit.grootste, grootte);
    }
    const QRectF plek = doc.documentLayout()->blockBoundingRect(blok);
    uit.links = plek.left();
    uit.rechts = plek.left() + blok.layout()->lineAt(0).naturalTextWidth();
    return uit;
}

// The list's rows, laid out as the label lays out its text: its markup in
// its font, without wrapping.
QList<std::pair<Cel, Cel>> LeesRijen(const QLabel* lijst)
{
    QTextDocument doc;
    doc.setDefaultFont(lijst->font());
    doc.setHtml(lijst->text());
    doc.size();
    QList<std::pair<Cel, Cel>> rijen;
    const auto* tabel = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    if (!tabel || tabel->columns() != 2)
        return rijen;
    for (int r = 0; r < tabel->rows(); ++r)
        rijen.append({LeesCel(doc, tabel->cellAt(r, 0)), LeesCel(doc, tabel->cellAt(r, 1))});
    return rijen;
}

} // namespace

class TestFoutjes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Central European time without relying on the machine's zone files,
        // so the local offset is known: +01:00 in winter, +02:00 in summer.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    // A practice series draws a word again; the list to practise names it once,
    // in the order the child first missed it, too-late words included.
    void eenWoordDatTweeKeerMisgingStaatEenKeerInDeLijst()
    {
        Foutjeslijst lijst;
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("olifnt"));
        lijst.Goed();
        lijst.TeLaat(QStringLiteral("giraffe"));
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("Olifant"));
        lijst.Goed();
        lijst.Fout(QStringLiteral("pinguïn"), QStringLiteral("pinguin"));

        QCOMPARE(lijst.goed, 2);
        QCOMPARE(lijst.foutjes.size(), 4);
        QCOMPARE(lijst.Woorden(), (QStringList{"olifant", "giraffe", "pinguïn"}));
        QVERIFY(lijst.foutjes.at(1).teLaat);
        QVERIFY(lijst.foutjes.at(1).getikt.isEmpty());
        QCOMPARE(lijst.foutjes.at(2).getikt, QStringLiteral("Olifant"));

        lijst.Wis();
        QCOMPARE(lijst.goed, 0);
        QVERIFY(lijst.Woorden().isEmpty());
    }

    void verschilMarkeertPreciesDeFouteLetters_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<QString>("getiktAnders");
        QTest::addColumn<QString>("woordOntbreekt");
        QTest::addColumn<QString>("html");

        QTest::newRow("letter vergeten") << "olifant" << "olifnt" << "......" << "....^.."
                                         << "olifnt";
        QTest::newRow("letter te veel") << "olifant" << "olifaant" << ".....^.." << "......."
                                        << "olifa<span style=\"color:#ff0000;text-decoration:underline\">a</span>nt";
        QTest::newRow("twee verwisseld") << "olifant" << "oilfant" << ".^....." << "..^...."
                                         << "o<span style=\"color:#ff0000;text-decoration:underline\">i</span>lfant";
        QTest::newRow("hoofdletter telt") << "olifant" << "Olifant" << "^......" << "^......"
                                          << "<span style=\"color:#ff0000;text-decoration:underline\">O</span>lifant";
        QTest::newRow("niets getikt") << "olifant" << "" << "" << "^^^^^^^" << "";
        QTest::newRow("precies goed") << "olifant" << "olifant" << "......." << "......."
                                      << "olifant";
        QTest::newRow("opmaak getikt") << "x" << "<b>x" << "^^^." << "."
                                       << "<span style=\"color:#ff0000;text-decoration:underline\">&lt;b&gt;</span>x";
        QTest::newRow("spaties blijven staan") << "ijsbeer" << "ijs  beer" << "...^^...."
                                               << "......."
                                               << "ijs<span style=\"color:#ff0000;text-decoration:underline\">&nbsp;&nbsp;</span>beer";
        // Two characters outside the basic plane that share their first half:
        // the whole character is marked, never half of it.
        QTest::newRow("emoji heel gemarkeerd") << QString::fromUtf8("a😁") << QString::fromUtf8("a😀")
                                               << ".^^" << ".^^"
                                               << QString::fromUtf8("a<span style=\"color:#ff0000;text-decoration:underline\">😀</span>");
    }

    void verschilMarkeertPreciesDeFouteLetters()
    {
        QFETCH(QString, woord);
        QFETCH(QString, getikt);
        QFETCH(QString, getiktAnders);
        QFETCH(QString, woordOntbreekt);
        QFETCH(QString, html);

        const QList<bool> anders = VerschillendeLetters(getikt, woord);
        QCOMPARE(Streepjes(anders), getiktAnders);
        QCOMPARE(Streepjes(OntbrekendeLetters(woord, getikt)), woordOntbreekt);
        QCOMPARE(GemarkeerdeHtml(getikt, anders), html);
    }

    // A pasted page must not freeze the screen: past the limit every typed
    // character is simply different.
    void eenEindelozeInvoerKostGeenTijd()
    {
        const QString woord = QStringLiteral("olifant");
        const QString getikt = woord + QString(100000, u'x') + woord;
        const QList<bool> anders = VerschillendeLetters(getikt, woord);
        QCOMPARE(anders.size(), getikt.size());
        QCOMPARE(Streepjes(anders.first(7)), QStringLiteral("......."));
        QVERIFY(std::all_of(anders.begin() + 7, anders.end(), [](bool a) { return a; }));
        QCOMPARE(Streepjes(OntbrekendeLetters(woord, getikt)), QStringLiteral("......."));
    }

    // The window of missed words: each row the right spelling first, at
    // least as large as the falling word, what was typed smaller beside it
    // with room between; every row fits the list's width and can be scrolled
    // to, however many words a series of 30 missed.
    void lastigeWoordenStaanGrootEnLeesbaar_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<bool>("teLaat");
        QTest::addColumn<QString>("ernaast");
        QTest::newRow("drie") << 3 << "olifant" << "olifnt" << false << "je typte: olifnt";
        QTest::newRow("tien, te laat") << 10 << "giraffe" << "" << true << "te laat";
        QTest::newRow("niets getikt") << 1 << "pinguïn" << "" << false << "je typte niets";
        // Twelve letters of the widest kind, and a typo that makes it longer.
        QTest::newRow("dertig lange") << 30 << "woordenschat" << "woordenschhatt" << false
                                      << "je typte: woordenschhatt";
    }
    void lastigeWoordenStaanGrootEnLeesbaar()
    {
        QFETCH(int, aantal);
        QFETCH(QString, woord);
        QFETCH(QString, getikt);
        QFETCH(bool, teLaat);
        QFETCH(QString, ernaast);

        SpeelMap map;
        const frmValtekst scherm;
        const int valwoord = scherm.lblWoord->font().pixelSize();
        QVERIFY(valwoord > 0);

        Foutjeslijst lijst;
        for (int i = 0; i < aantal; ++i) {
            if (teLaat)
                lijst.TeLaat(woord);
            else
                lijst.Fout(woord, getikt);
        }
        frmFoutjes venster;
        venster.Toon(lijst);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::sendPostedEvents();

        const QList<std::pair<Cel, Cel>> rijen = LeesRijen(venster.lblLijst);
        QCOMPARE(rijen.size(), aantal);
        for (const auto& [links, rechts] : rijen) {
            QCOMPARE(links.tekst, woord);
            QCOMPARE(rechts.tekst, ernaast);
            QVERIFY2(links.kleinste >= valwoord, qPrintable(QString::number(links.kleinste)));
            QVERIFY(links.kleinste > rechts.grootste);
            // At least a letter's width between the word and what was typed.
            QVERIFY2(rechts.links - links.rechts >= rechts.grootste / 2,
                     qPrintable(QStringLiteral("%1 tot %2").arg(links.rechts).arg(rechts.links)));
        }
        // A whole row is seen without scrolling sideways, and scrolling down
        // reaches the last.
        const QWidget* beeld = venster.scrLijst->viewport();
        QVERIFY2(venster.lblLijst->sizeHint().width() <= beeld->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(venster.lblLijst->sizeHint().width()).arg(beeld->width())));
        QVERIFY(venster.lblLijst->height() >= venster.lblLijst->sizeHint().height());
        QCOMPARE(venster.scrLijst->verticalScrollBar()->maximum(),
                 std::max(0, venster.lblLijst->height() - beeld->height()));
        // It stands over the field without sticking out.
        QVERIFY(venster.frameGeometry().width() <= Pixels(12015));
        QVERIFY(venster.frameGeometry().height() <= Pixels(8415));
    }

    void regelGeeftAlleKolommen()
    {
        const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone(3600));
        QCOMPARE(ResultaatRegel(moment, QStringLiteral("Anna"), 2, 10, 37, 8,
                                {QStringLiteral("olifant"), QStringLiteral("giraffe")}),
                 QByteArray("2024-03-05T09:07:03+01:00;\"Anna\";\"8\";10;37;8;\"olifant giraffe\";\"\"\r\n"));
        // The categories last, by their codes, in the codes' order.
        QCOMPARE(ResultaatRegel(moment, QStringLiteral("Anna"), 2, 10, 37, 8, {QStringLiteral("hond")},
                                {Categorie::Schwa, Categorie::Langermaak}),
                 QByteArray("2024-03-05T09:07:03+01:00;\"Anna\";\"8\";10;37;8;\"hond\";\"langermaak schwa\"\r\n"));
        // The local clock is written with its offset, so winter and summer
        // lessons read right on any machine.
        QCOMPARE(ResultaatRegel(QDateTime(QDate(2024, 7, 1), QTime(13, 0)), QStringLiteral("Bo"), 4, 20,
                                0, 0, {}),
                 QByteArray("2024-07-01T13:00:00+02:00;\"Bo\";\"10 tot 12\";20;0;0;\"\";\"\"\r\n"));
        QCOMPARE(ResultaatRegel(QDateTime(QDate(2024, 1, 2), QTime(8, 30)), QStringLiteral("Bo"), 1, 5,
                                0, 0, {}).left(25),
                 QByteArray("2024-01-02T08:30:00+01:00"));
        QCOMPARE(ResultaatKop, "datum;naam;letters;oefeningen;punten;goed;gemist;categorieen\r\n");
    }

    void naamLeestTerugAlsEenCel_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("cel");

        QTest::newRow("gewoon") << "Sanne" << "Sanne";
        QTest::newRow("aanhalingsteken") << "Jan \"de Snelle\"" << "Jan \"de Snelle\"";
        QTest::newRow("puntkomma") << "Piet;Joris" << "Piet;Joris";
        QTest::newRow("komma") << "de Vries, Eva" << "de Vries, Eva";
        QTest::newRow("regeleinde") << "Ans\r\nBep" << "Ans  Bep";
        QTest::newRow("los LF") << "Ans\nBep" << "Ans Bep";
        QTest::newRow("buiten 1252") << QString::fromUtf8("Łukasz 😀") << QString::fromUtf8("Łukasz 😀");
        QTest::newRow("leeg") << "" << "";
        // A spreadsheet would run these as formulas.
        QTest::newRow("formule") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+31 612" << "'+31 612";
        QTest::newRow("apenstaart") << "@Lotte" << "'@Lotte";
    }

    void naamLeestTerugAlsEenCel()
    {
        QFETCH(QString, naam);
        QFETCH(QString, cel);

        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0), QTimeZone(3600)),
                                                naam, 3, 10, 12, 4, {QStringLiteral("olifant")});
        QVERIFY(regel.endsWith("\r\n"));
        const QByteArray zonderEinde = regel.chopped(2);
        QVERIFY(!zonderEinde.contains('\r') && !zonderEinde.contains('\n'));

        const QStringList velden = LeesCsvRegel(QString::fromUtf8(zonderEinde));
        QCOMPARE(velden, (QStringList{"2024-03-05T09:00:00+01:00", cel, "9", "10", "12", "4", "olifant", ""}));
    }

    void nieuwBestandKrijgtBomEnKop()
    {
        SpeelMap map;
        const QByteArray regel1 = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                 QStringLiteral("Anna"), 1, 10, 30, 9, {});
        const QByteArray regel2 = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 5)),
                                                 QStringLiteral("Bo"), 2, 10, 20, 7, {});
        QVERIFY(VoegResultaatToe(regel1));
        QVERIFY(VoegResultaatToe(regel2));
        QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv")),
                 Bom + ResultaatKop + regel1 + regel2);
    }

    // An empty file, as a teacher may lay ready, still gets the head; a file
    // with lines keeps every old byte in front.
    void bestaandBestandWordtAlleenAangevuld_data()
    {
        QTest::addColumn<QByteArray>("oud");
        QTest::addColumn<QByteArray>("voorDeRegel");

        QTest::newRow("leeg") << QByteArray() << Bom + ResultaatKop;
        const QByteArray oud = Bom + ResultaatKop + "2024-01-01T10:00:00+01:00;\"Eva\";\"7\";10;5;2;\"\";\"\"\r\n";
        QTest::newRow("met regels") << oud << oud;
        // Begun before the categories' column: its header stays as it was.
        const QByteArray ouder = Bom + "datum;naam;letters;oefeningen;punten;goed;gemist\r\n"
                                 "2024-01-01T10:00:00+01:00;\"Eva\";\"7\";10;5;2;\"\"\r\n";
        QTest::newRow("oude kop") << ouder << ouder;
        QTest::newRow("zonder bom of kop") << QByteArray("eigen notities\r\n")
                                           << QByteArray("eigen notities\r\n");
    }

    void bestaandBestandWordtAlleenAangevuld()
    {
        QFETCH(QByteArray, oud);
        QFETCH(QByteArray, voorDeRegel);

        SpeelMap map;
        QVERIFY(SchrijfBestand(map.filePath("Data/resultaten.csv"), oud));
        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                QStringLiteral("Anna"), 1, 10, 30, 9, {});
        QVERIFY(VoegResultaatToe(regel));
        QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv")), voorDeRegel + regel);
    }

    // Whatever stands in the way stays exactly as it was.
    void eenMapOfBestandInDeWegGeeftFalse()
    {
        const QByteArray regel = ResultaatRegel(QDateTime(QDate(2024, 3, 5), QTime(9, 0)),
                                                QStringLiteral("Anna"), 1, 10, 30, 9, {});
        {
            SpeelMap map;
            QVERIFY(QDir(map.path()).mkpath("Data/resultaten.csv"));
            QVERIFY(SchrijfBestand(map.filePath("Data/resultaten.csv/andermans.txt"), "van een ander"));
            QVERIFY(!VoegResultaatToe(regel));
            QCOMPARE(QDir(map.filePath("Data/resultaten.csv")).entryList(QDir::Files),
                     QStringList{"andermans.txt"});
            QCOMPARE(LeesBestand(map.filePath("Data/resultaten.csv/andermans.txt")),
                     QByteArray("van een ander"));
        }
        {
            SpeelMap map;
            QVERIFY(QDir(map.path()).rmdir("Data"));
            QVERIFY(SchrijfBestand(map.filePath("Data"), "geen map"));
            QVERIFY(!VoegResultaatToe(regel));
            QCOMPARE(LeesBestand(map.filePath("Data")), QByteArray("geen map"));
        }
    }

    // Beside the words each of their categories once, with its rule and the
    // missed words it holds, as plain text; no rule repeats under the words,
    // and a word no list names is in no rule.
    void elkeRegelEenKeerNaastDeWoorden()
    {
        Foutjeslijst lijst;
        lijst.Fout(QStringLiteral("hond"), QStringLiteral("hont"));
        lijst.TeLaat(QStringLiteral("<b>vreemd</b>"));
        lijst.Fout(QStringLiteral("kam"), QStringLiteral("kan"));
        lijst.Fout(QStringLiteral("bed"), QStringLiteral("bet"));
        lijst.Fout(QStringLiteral("hond"), QStringLiteral("hondt"));
        const Categoriezoeker zoeker = [](const QString& woord) {
            if (woord == QLatin1String("hond") || woord == QLatin1String("bed"))
                return CategorieSet{Categorie::Langermaak};
            return woord == QLatin1String("kam") ? CategorieSet{Categorie::Hak} : CategorieSet();
        };
        frmFoutjes venster;
        venster.Toon(lijst, zoeker);
        QVERIFY(!venster.scrRegels->isHidden());
        QTextDocument document;
        document.setHtml(venster.lblRegels->text());
        const QString regels = document.toPlainText();
        QCOMPARE(regels.count(CategorieRegel(Categorie::Langermaak)), 1);
        QCOMPARE(regels.count(CategorieRegel(Categorie::Hak)), 1);
        QVERIFY(regels.contains(QStringLiteral("langermaakwoorden\n") + CategorieRegel(Categorie::Langermaak)
                                + QStringLiteral("\nhond, bed")));
        QVERIFY(regels.contains(QStringLiteral("hakwoorden\n") + CategorieRegel(Categorie::Hak)
                                + QStringLiteral("\nkam")));
        QVERIFY(!regels.contains(QStringLiteral("vreemd")));
        // The list holds the words and what was typed, and no rule.
        document.setHtml(venster.lblLijst->text());
        const QString woorden = document.toPlainText();
        QVERIFY(woorden.contains(QStringLiteral("<b>vreemd</b>")));
        QVERIFY(!woorden.contains(CategorieRegel(Categorie::Langermaak)));
        QCOMPARE(LeesRijen(venster.lblLijst).size(), 5);

        // Without a category the words take the whole width.
        const int smal = venster.scrLijst->width();
        venster.Toon(lijst);
        QVERIFY(venster.scrRegels->isHidden());
        QVERIFY(venster.scrLijst->width() > smal);
    }

    // An answer that shares few letters with the word: the right spelling
    // keeps the colour of a right word, the letters to learn underlined
    // and never red; what was typed shows its wrong letters, if any, in red.
    void goedeSpellingBlijftGoedBijWeinigGelijkeLetters_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("getikt");
        QTest::newRow("snoepgoed") << "snoepgoed" << "snupgut";
        QTest::newRow("broodtrommel") << "broodtrommel" << "brotromel";
        QTest::newRow("een letter") << "olifant" << "olifnt";
    }
    void goedeSpellingBlijftGoedBijWeinigGelijkeLetters()
    {
        QFETCH(QString, woord);
        QFETCH(QString, getikt);
        Foutjeslijst lijst;
        lijst.Fout(woord, getikt);
        frmFoutjes venster;
        venster.Toon(lijst);
        QTextDocument doc;
        doc.setDefaultFont(venster.lblLijst->font());
        doc.setHtml(venster.lblLijst->text());
        const auto* tabel = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
        QVERIFY(tabel);
        // The letters underlined in the word are exactly the ones the
        // answer left out or changed.
        QString onderstreept;
        bool rood = false;
        const QTextBlock blok = tabel->cellAt(0, 0).firstCursorPosition().block();
        for (auto stuk = blok.begin(); !stuk.atEnd(); ++stuk) {
            const QTextCharFormat vorm = stuk.fragment().charFormat();
            rood = rood || vorm.foreground().color() == QColor(Qt::red);
            onderstreept += QString(stuk.fragment().text().size(), vorm.fontUnderline() ? u'^' : u'.');
        }
        QVERIFY(!rood);
        QCOMPARE(onderstreept, Streepjes(OntbrekendeLetters(woord, getikt)));
        QVERIFY(onderstreept.contains(u'^'));
        const QTextBlock getiktBlok = tabel->cellAt(0, 1).firstCursorPosition().block();
        bool getiktRood = false;
        for (auto stuk = getiktBlok.begin(); !stuk.atEnd(); ++stuk)
            getiktRood = getiktRood || stuk.fragment().charFormat().foreground().color() == QColor(Qt::red);
        // Red in what was typed exactly where a letter there is wrong.
        QCOMPARE(getiktRood, VerschillendeLetters(getikt, woord).contains(true));
    }

    // Escape closes as "Sluiten" does; Enter practises the words, unless
    // another button has the focus, which Enter then presses.
    void escapeSluitEnEnterOefent()
    {
        Foutjeslijst lijst;
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("olifnt"));
        frmFoutjes venster;
        QSignalSpy oefenen(&venster, &frmFoutjes::Oefenen);
        venster.Toon(lijst);
        venster.show();
        QTest::keyClick(venster.scrLijst, Qt::Key_Escape);
        QVERIFY(!venster.isVisible());
        QCOMPARE(oefenen.size(), 0);

        venster.show();
        venster.cmdSluiten->setFocus();
        QTest::keyClick(venster.cmdSluiten, Qt::Key_Return);
        QVERIFY(!venster.isVisible());
        QCOMPARE(oefenen.size(), 0);

        venster.show();
        venster.scrLijst->setFocus();
        // Held on from the box before, the key does not press.
        QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(venster.scrLijst, &herhaald);
        QVERIFY(venster.isVisible());
        QCOMPARE(oefenen.size(), 0);
        QTest::keyClick(venster.scrLijst, Qt::Key_Return);
        QCOMPARE(oefenen.size(), 1);
        QVERIFY(!venster.isVisible());
        QCOMPARE(oefenen.first().first().toStringList(), QStringList{QStringLiteral("olifant")});
    }

    // The class's file names each series' missed words' categories once,
    // after the computer.
    void klasuitvoerGeeftDeCategorieenLaatst()
    {
        Reeksuitslag reeks;
        reeks.naam = QStringLiteral("Anna");
        reeks.moment = QDateTime(QDate(2024, 3, 5), QTime(9, 0), QTimeZone(3600));
        reeks.gemist = {QStringLiteral("hond"), QStringLiteral("bed"), QStringLiteral("zzz")};
        reeks.computer = QStringLiteral("pc1");
        const Categoriezoeker zoeker = [](const QString& woord) {
            if (woord == QLatin1String("hond"))
                return CategorieSet{Categorie::Langermaak, Categorie::Hak};
            return woord == QLatin1String("bed") ? CategorieSet{Categorie::Langermaak} : CategorieSet();
        };
        const QByteArray csv = KlasuitvoerCsv({reeks}, zoeker, [](const QString& naam) {
            return naam == QLatin1String("Anna") ? QStringLiteral("zing ei-ij") : QString();
        });
        QVERIFY(csv.contains("datum;naam;letters;oefeningen;punten;goed;gemist;computer;categorieen;beheerst\r\n"));
        // The child's mastered categories last.
        QVERIFY2(csv.endsWith(";\"pc1\";\"hak langermaak\";\"zing ei-ij\"\r\n"), csv.constData());
    }
};

QTEST_MAIN(TestFoutjes)
#include "tst_foutjes.moc"
