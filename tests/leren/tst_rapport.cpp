// A child's progress on paper: one A4 page with the name, the 30 days, the
// chart (or a friendly line for a child who did not play), the trickiest
// words with how often, and the categories; from "Mijn voortgang" through
// the print preview, from a script as a PDF with no file for a child the
// record does not know; and the teacher's pages, the class first.

#include "Fixtures.h"
#include "Opdracht.h"
#include "Pdf.h"
#include "common/Algemeen.h"
#include "common/Bladen.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/Rapport.h"
#include "leren/frmVoortgang.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

const QDate Eind(2025, 6, 1);

// 30 days up to `Eind` with a day's figures by its place (a few days
// without play), words in each box, the ten trickiest words and
// `categorieen` categories with answers.
Voortgang MaakVoortgang(const QString& naam, int categorieen, const QString& woordbegin = QString())
{
    Voortgang voortgang;
    voortgang.naam = naam;
    for (int i = 0; i < VoortgangDagen; ++i)
        voortgang.dagen.append({Eind.addDays(i - (VoortgangDagen - 1)), i % 5 == 3 ? 0 : (i * 7) % 23,
                                i % 5 == 3 ? 0 : i % 6});
    voortgang.perVak = {5, 2, 1};
    const QStringList woorden{"olifant", "giraffe", "pinguïn", "knieën", "auto's",
                              "chauffeur", "politie", "cadeau", "ruïne", "vakantie"};
    for (int i = 0; i < woorden.size(); ++i)
        voortgang.moeilijkst.append({woordbegin + woorden.at(i), 10 - i, i % 3 + 1});
    for (int i = 0; i < categorieen; ++i)
        voortgang.perCategorie.append({AlleCategorieen().at(i), 20 - i, i % 4});
    return voortgang;
}

QString Pdf(const QString& pad, const Tekenaar& teken)
{
    QString reden;
    if (!SchrijfPdf(pad, QStringLiteral("proef"), teken, &reden))
        qWarning("%s", qPrintable(reden));
    return pad;
}

// An answer of a child on a day, at ten in the morning.
Antwoord Zeg(const QString& naam, const QString& woord, Uitkomst uitkomst, QDate dag)
{
    return Antwoord{naam, woord, 1, uitkomst == Uitkomst::Goed ? woord : QStringLiteral("x"), uitkomst,
                    dag.startOfDay().addSecs(10 * 3600), 1000};
}

} // namespace

class TestRapport : public QObject
{
    Q_OBJECT
private slots:
    // Everything a parent reads of the child on one page, however full: all
    // twenty categories, ten words of thirty letters, a name of thirty.
    void kindOpEenBlad_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("categorieen");
        QTest::addColumn<QString>("woordbegin");
        QTest::newRow("gewoon") << "Anna" << 6 << "";
        QTest::newRow("alles vol") << QString(MaxNaamTekens, u'W') << AantalCategorieen
                                   << "superlangewoordenreeks";
    }
    void kindOpEenBlad()
    {
        QFETCH(QString, naam);
        QFETCH(int, categorieen);
        QFETCH(QString, woordbegin);
        QTemporaryDir map;
        const Voortgang voortgang = MaakVoortgang(naam, categorieen, woordbegin);
        const QString pad = Pdf(map.filePath(QStringLiteral("kind.pdf")),
                                [&](QPagedPaintDevice& blad) { TekenRapport(blad, voortgang); });
        KijkBladenNa(pad, 1);

        const QString tekst = PdfTekst(pad);
        QVERIFY2(tekst.startsWith(QStringLiteral("Voortgang van ") + naam), qPrintable(tekst.left(100)));
        QVERIFY(tekst.contains(QStringLiteral("3 mei t/m 1 juni 2025")));
        QVERIFY(tekst.contains(QStringLiteral("Woorden per dag")));
        // The chart's legend and a label a week, the last day's last.
        for (const char* deel : {"goed", "gemist", "4 mei", "25 mei"})
            QVERIFY2(tekst.contains(QLatin1String(deel)), deel);
        QVERIFY(tekst.contains(QRegularExpression(QStringLiteral("\\b1 jun\\b"))));
        QVERIFY(tekst.contains(QStringLiteral("vak 1: 5 woorden")));
        for (const Voortgang::MoeilijkWoord& woord : voortgang.moeilijkst)
            QVERIFY2(tekst.contains(QStringLiteral("%1 %2 keer gemist").arg(woord.woord).arg(woord.gemist)),
                     qPrintable(woord.woord));
        for (const Categoriecijfer& cijfer : voortgang.perCategorie)
            QVERIFY2(tekst.contains(CategorieNaam(cijfer.categorie)), qPrintable(CategorieNaam(cijfer.categorie)));
    }

    // In place of an empty chart, a line that says what to do.
    void kindZonderAntwoordenKrijgtEenVriendelijkeRegel()
    {
        QTemporaryDir map;
        Voortgang voortgang;
        voortgang.naam = QStringLiteral("Bo");
        for (int i = 0; i < VoortgangDagen; ++i)
            voortgang.dagen.append({Eind.addDays(i - (VoortgangDagen - 1)), 0, 0});
        const QString pad = Pdf(map.filePath(QStringLiteral("bo.pdf")),
                                [&](QPagedPaintDevice& blad) { TekenRapport(blad, voortgang); });
        KijkBladenNa(pad, 1);
        const QString tekst = PdfTekst(pad);
        QVERIFY2(tekst.contains(QStringLiteral("Bo heeft de laatste 30 dagen nog geen woorden gespeeld. Speel een "
                                               "rondje! Dan staat hier de volgende keer voor elke dag hoeveel "
                                               "woorden goed waren en hoeveel gemist.")),
                 qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Geen lastige woorden!")));
        // No chart: neither its legend's days nor a count of days played.
        QVERIFY(!tekst.contains(QStringLiteral("25 mei")));
        QVERIFY(!tekst.contains(QStringLiteral("dagen gespeeld")));
        QVERIFY(!tekst.contains(QStringLiteral("Per categorie")));
    }

    // From a script: the child of this computer's record, any case; a child
    // who only played long ago gets the friendly line; a name the record
    // does not know, or a computer where nobody played, gets a message and
    // no file, and no record is made for the question.
    void rapportVanDeOpdrachtregel()
    {
        SpeelMap map;
        const QString nergens = map.filePath(QStringLiteral("niemand.pdf"));
        Opdrachtantwoord antwoord = Vraag({"valtekst", "--rapport", "Anna", nergens});
        QCOMPARE(antwoord.code, 1);
        QCOMPARE(antwoord.fout,
                 QStringLiteral("Op deze computer is nog niet gespeeld, dus er is geen blad gemaakt.\n"));
        QVERIFY(!QFile::exists(nergens));
        QVERIFY(!QFile::exists(Leerrecord::BoekPad()));

        const QDate vandaag = QDate::currentDate();
        {
            Leerboek boek(Leerrecord::BoekPad(), QStringLiteral("proef"));
            QCOMPARE(boek.Open(), Boektoestand::Goed);
            QVERIFY2(boek.Bewaar({Zeg("Anna", "olifant", Uitkomst::Fout, vandaag.addDays(-2)),
                                  Zeg("Anna", "olifant", Uitkomst::Goed, vandaag.addDays(-1)),
                                  Zeg("Anna", "giraffe", Uitkomst::TeLaat, vandaag),
                                  Zeg("Bo", "kasteel", Uitkomst::Goed, vandaag.addDays(-40))}),
                     qPrintable(boek.Foutmelding()));
        }
        const QString anna = map.filePath(QStringLiteral("anna.pdf"));
        antwoord = Vraag({"valtekst", "--rapport", "anna", anna});
        QCOMPARE(antwoord.code, 0);
        QCOMPARE(antwoord.uit, QStringLiteral("Het blad van Anna staat in %1.\n").arg(anna));
        KijkBladenNa(anna, 1);
        const QString annaTekst = PdfTekst(anna);
        QVERIFY(annaTekst.startsWith(QStringLiteral("Voortgang van Anna")));
        QVERIFY2(annaTekst.contains(QStringLiteral("Op 3 van de 30 dagen gespeeld: 3 woorden, waarvan 1 goed en 2 "
                                                   "gemist.")),
                 qPrintable(annaTekst));
        QVERIFY(annaTekst.contains(QStringLiteral("giraffe 1 keer gemist")));

        const QString bo = map.filePath(QStringLiteral("bo.pdf"));
        QCOMPARE(Vraag({"valtekst", "--rapport", "Bo", bo}).code, 0);
        QVERIFY(PdfTekst(bo).contains(QStringLiteral("Bo heeft de laatste 30 dagen nog geen woorden gespeeld.")));

        const QString cor = map.filePath(QStringLiteral("cor.pdf"));
        antwoord = Vraag({"valtekst", "--rapport", "Cor", cor});
        QCOMPARE(antwoord.code, 1);
        QVERIFY2(antwoord.fout.startsWith(QStringLiteral("Valtekst kent op deze computer geen kind dat Cor heet, dus "
                                                         "er is geen blad gemaakt.\nWel bekend: ")),
                 qPrintable(antwoord.fout));
        QVERIFY(antwoord.fout.contains(QStringLiteral("Anna")) && antwoord.fout.contains(QStringLiteral("Bo")));
        QVERIFY(!QFile::exists(cor));

        antwoord = Vraag({"valtekst", "--rapport", "Anna"});
        QCOMPARE(antwoord.code, 2);
        QCOMPARE(antwoord.fout, QStringLiteral("Gebruik: valtekst --rapport NAAM BESTAND.pdf\n"));
    }

    // The class's page lists every child as a class list goes, its table's
    // head again on each further page; then a page for each child, in the
    // same order.
    void klasEerstDanElkKind_data()
    {
        QTest::addColumn<int>("kinderen");
        QTest::addColumn<int>("klasbladen");
        QTest::newRow("vier") << 4 << 1;
        QTest::newRow("vijfendertig") << 35 << 1;
        QTest::newRow("meer dan een blad") << 70 << 2;
    }
    void klasEerstDanElkKind()
    {
        QFETCH(int, kinderen);
        QFETCH(int, klasbladen);
        QTemporaryDir map;
        // A Wednesday; the week began on Monday the 2nd.
        const QDate vandaag(2025, 6, 4);
        QStringList namen{"bas", "Kind 10", "Anna", "Kind 2"};
        for (int i = static_cast<int>(namen.size()); i < kinderen; ++i)
            namen.append(QStringLiteral("Leerling %1").arg(i));
        QStringList klaslijst{"Anna", "bas", "Kind 2", "Kind 10"};
        for (int i = 4; i < kinderen; ++i)
            klaslijst.append(QStringLiteral("Leerling %1").arg(i));
        std::sort(klaslijst.begin() + 4, klaslijst.end(), [](const QString& a, const QString& b) {
            return a.mid(9).toInt() < b.mid(9).toInt();
        });

        Leerboek boek(map.filePath(QStringLiteral("klas.sqlite")), QStringLiteral("klasproef"));
        QCOMPARE(boek.Open(), Boektoestand::Goed);
        QList<Antwoord> antwoorden;
        for (const QString& naam : namen) {
            antwoorden.append(Zeg(naam, "bakker", Uitkomst::Fout, vandaag.addDays(-1)));
            antwoorden.append(Zeg(naam, "hond", Uitkomst::Goed, vandaag));
        }
        QVERIFY2(boek.Bewaar(antwoorden), qPrintable(boek.Foutmelding()));
        const Categoriezoeker zoeker = [](const QString& woord) {
            return woord == QStringLiteral("bakker") ? CategorieSet{Categorie::Klankgroep} : CategorieSet{};
        };
        const std::optional<Klasrapport> rapport = LeesKlasrapport(boek, QStringLiteral("5b"), vandaag, zoeker);
        QVERIFY(rapport);
        QCOMPARE(rapport->kinderen.size(), qsizetype(kinderen));
        QCOMPARE(rapport->voortgang.size(), qsizetype(kinderen));
        QStringList volgorde;
        for (const Kindoverzicht& kind : rapport->kinderen)
            volgorde.append(kind.naam);
        QCOMPARE(volgorde, klaslijst);

        const QString pad = Pdf(map.filePath(QStringLiteral("klas.pdf")),
                                [&](QPagedPaintDevice& blad) { TekenKlasrapport(blad, *rapport); });
        KijkBladenNa(pad, klasbladen + kinderen);
        const QString klas = PdfTekst(pad, 1, klasbladen);
        QVERIFY(klas.startsWith(QStringLiteral("Klasoverzicht Klas 5b Week 23, vanaf maandag 2 juni 2025")));
        qsizetype waar = 0;
        for (const QString& naam : klaslijst) {
            const qsizetype hier = klas.indexOf(naam + QLatin1Char(' '), waar);
            QVERIFY2(hier > waar, qPrintable(naam));
            waar = hier;
        }
        QVERIFY(klas.contains(QStringLiteral("bakker (1)")));
        QVERIFY(klas.contains(CategorieNaam(Categorie::Klankgroep)));
        for (int blad = 1; blad <= klasbladen; ++blad) {
            const QString tekst = PdfTekst(pad, blad, blad);
            for (const char* kop : {"Naam", "Reeksen", "Laatst gespeeld", "Gemist in categorie", "Moeilijkste woorden"})
                QVERIFY2(tekst.contains(QLatin1String(kop)), qPrintable(QStringLiteral("%1: %2").arg(blad).arg(kop)));
        }
        for (int i = 0; i < kinderen; ++i) {
            const QString blad = PdfTekst(pad, klasbladen + 1 + i, klasbladen + 1 + i);
            QVERIFY2(blad.startsWith(RapportTitel(klaslijst.at(i))), qPrintable(blad.left(80)));
            QVERIFY(blad.contains(QStringLiteral("Klas 5b")));
        }
    }

    // "Afdrukken" in "Mijn voortgang" shows the child's page in the preview,
    // and its printer prints it.
    void afdrukkenUitMijnVoortgang()
    {
        QTemporaryDir map;
        frmVoortgang venster;
        QVERIFY(!venster.cmdAfdrukken->isEnabled());
        venster.Toon(MaakVoortgang(QStringLiteral("Anna"), 4));
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QVERIFY(venster.cmdAfdrukken->isEnabled());
        QCOMPARE(venster.cmdAfdrukken->text(), QStringLiteral("Afdrukken"));
        for (QPushButton* ander : {venster.cmdVergeet, venster.cmdSluiten})
            QVERIFY2(!venster.cmdAfdrukken->geometry().intersects(ander->geometry()), qPrintable(ander->objectName()));

        const QString pad = map.filePath(QStringLiteral("voortgang.pdf"));
        int bladen = 0;
        QString titel;
        QObject wacht;
        BijAfdrukvoorbeeld(&wacht, [&](QPrintPreviewDialog& voorbeeld) {
            titel = voorbeeld.windowTitle();
            auto* blad = voorbeeld.findChild<QPrintPreviewWidget*>();
            bladen = blad ? blad->pageCount() : -1;
            voorbeeld.printer()->setOutputFileName(pad);
            if (blad)
                blad->print();
        });
        QTest::mouseClick(venster.cmdAfdrukken, Qt::LeftButton);
        QCOMPARE(bladen, 1);
        QCOMPARE(titel, QStringLiteral("Voortgang van Anna"));
        KijkBladenNa(pad, 1);
        QVERIFY(PdfTekst(pad).startsWith(QStringLiteral("Voortgang van Anna")));
    }
};

QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
