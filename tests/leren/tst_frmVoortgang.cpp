// "Mijn voortgang": the figures a parent and child see of the last 30 days,
// the boxes and the hardest words, and forgetting a child only when the
// parent says yes.

#include "GescripteBerichten.h"
#include "leren/frmVoortgang.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextTable>
#include <QValueAxis>
#include <QtTest>

#include <cmath>

namespace {

// 30 days ending on `vandaag`, the oldest first, each day's figures from
// `goed` and `gemist` by its place.
Voortgang MaakVoortgang(const QString& naam, QDate vandaag, const std::function<int(int)>& goed,
                        const std::function<int(int)>& gemist)
{
    Voortgang voortgang;
    voortgang.naam = naam;
    for (int i = 0; i < VoortgangDagen; ++i)
        voortgang.dagen.append({vandaag.addDays(i - (VoortgangDagen - 1)), goed(i), gemist(i)});
    return voortgang;
}

QStackedBarSeries* Reeks(const frmVoortgang& venster)
{
    const QList<QAbstractSeries*> reeksen = venster.chtDagen->chart()->series();
    return reeksen.size() == 1 ? qobject_cast<QStackedBarSeries*>(reeksen.first()) : nullptr;
}

QBarSet* Staven(QStackedBarSeries* reeks, const QString& label)
{
    for (QBarSet* set : reeks->barSets()) {
        if (set->label() == label)
            return set;
    }
    return nullptr;
}

QList<qreal> Waarden(const QBarSet* set)
{
    QList<qreal> waarden;
    for (int i = 0; i < set->count(); ++i)
        waarden.append(set->at(i));
    return waarden;
}

// The hard words as the label shows them: each row its cells' text.
QList<QStringList> LeesLijst(const QLabel* lijst)
{
    QTextDocument doc;
    doc.setHtml(lijst->text());
    QList<QStringList> rijen;
    const auto* tabel = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    if (!tabel) {
        rijen.append({doc.toPlainText()});
        return rijen;
    }
    for (int r = 0; r < tabel->rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->columns(); ++k) {
            QTextCursor cursor = tabel->cellAt(r, k).firstCursorPosition();
            cursor.setPosition(tabel->cellAt(r, k).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cellen.append(cursor.selectedText().replace(QChar::Nbsp, u' '));
        }
        rijen.append(cellen);
    }
    return rijen;
}

} // namespace

class TestFrmVoortgang : public QObject
{
    Q_OBJECT
private slots:
    // A child who began a few days ago sees those days spread over the
    // chart, a week long with a label every other day, not crowded into its
    // right edge beside weeks of nothing.
    void weinigDagenSpreidenOverDeGrafiek()
    {
        const Voortgang bo = MaakVoortgang(QStringLiteral("Bo"), QDate(2024, 3, 10),
                                           [](int i) { return i >= 27 ? 5 : 0; }, [](int i) { return i == 28 ? 2 : 0; });
        frmVoortgang venster;
        venster.Toon(bo);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QStackedBarSeries* reeks = Reeks(venster);
        QVERIFY(reeks);
        QCOMPARE(Waarden(Staven(reeks, QStringLiteral("goed"))), (QList<qreal>{0, 0, 0, 0, 5, 5, 5}));
        QCOMPARE(Waarden(Staven(reeks, QStringLiteral("gemist"))), (QList<qreal>{0, 0, 0, 0, 0, 2, 0}));
        auto* xAs = qobject_cast<QCategoryAxis*>(venster.chtDagen->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(xAs);
        QCOMPARE(xAs->categoriesLabels(),
                 (QStringList{"4 mrt", "6 mrt", "8 mrt", "vandaag"}));
        // The three days played take well over a third of the chart's width.
        QChart* grafiek = venster.chtDagen->chart();
        const QRectF vlak = grafiek->plotArea();
        const qreal begin = grafiek->mapToPosition(QPointF(3.5, 0), reeks).x();
        QVERIFY2(vlak.right() - begin > vlak.width() / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(vlak.right() - begin).arg(vlak.width())));
    }

    // Escape closes the window as "Sluiten" does, and so does Enter; with
    // "Vergeet ..." in focus Enter asks, and the safe answer keeps all.
    void escapeEnEnterSluiten()
    {
        GescripteBerichten berichten;
        berichten.knopAntwoorden.push_back(Knop::Nee);
        frmVoortgang venster;
        QSignalSpy vergeet(&venster, &frmVoortgang::Vergeet);
        venster.Toon(MaakVoortgang(QStringLiteral("Mo"), QDate(2024, 3, 10), [](int) { return 1; },
                                   [](int) { return 0; }));
        venster.show();
        QTest::keyClick(venster.chtDagen, Qt::Key_Escape);
        QVERIFY(!venster.isVisible());

        venster.show();
        venster.cmdVergeet->setFocus();
        QTest::keyClick(venster.cmdVergeet, Qt::Key_Return);
        QCOMPARE(berichten.berichten.size(), 1);
        QVERIFY(venster.isVisible());
        QCOMPARE(vergeet.size(), 0);

        venster.chtDagen->setFocus();
        QTest::keyClick(venster.chtDagen, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!venster.isVisible());
        QCOMPARE(vergeet.size(), 0);
    }

    // Each bar is that day's words, under a label of its own day; a second
    // Toon shows the new child's figures, not both children's.
    void figurenZijnDieVanHetKind()
    {
        Voortgang anna = MaakVoortgang(QStringLiteral("Anna"), QDate(2024, 3, 10),
                                       [](int i) { return (i * 7) % 13; }, [](int i) { return i % 4; });
        anna.perVak = {5, 1, 0};
        anna.moeilijkst = {{QStringLiteral("olifant"), 7, 1},
                           {QStringLiteral("giraffe"), 3, 2},
                           {QStringLiteral("pinguïn"), 1, 3}};

        frmVoortgang venster;
        venster.Toon(anna);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));

        QStackedBarSeries* reeks = Reeks(venster);
        QVERIFY(reeks);
        QCOMPARE(reeks->barSets().size(), 2);
        QBarSet* goed = Staven(reeks, QStringLiteral("goed"));
        QBarSet* gemist = Staven(reeks, QStringLiteral("gemist"));
        QVERIFY(goed && gemist);
        // From the first day played on: the first of the 30 had no answer.
        QList<qreal> verwachtGoed;
        QList<qreal> verwachtGemist;
        int hoogste = 0;
        for (const Voortgang::Dag& dag : anna.dagen.mid(1)) {
            verwachtGoed.append(dag.goed);
            verwachtGemist.append(dag.gemist);
            hoogste = std::max(hoogste, dag.goed + dag.gemist);
        }
        QCOMPARE(Waarden(goed), verwachtGoed);
        QCOMPARE(Waarden(gemist), verwachtGemist);
        QVERIFY(venster.chtDagen->isVisible());
        QVERIFY(!venster.lblLeeg->isVisible());

        // A label a week apart, counted back from today, each under its day.
        auto* xAs = qobject_cast<QCategoryAxis*>(venster.chtDagen->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(xAs);
        QCOMPARE(xAs->categoriesLabels(),
                 (QStringList{"11 feb", "18 feb", "25 feb", "3 mrt", "vandaag"}));
        QCOMPARE(xAs->endValue(QStringLiteral("11 feb")), 0.0);
        QCOMPARE(xAs->endValue(QStringLiteral("vandaag")), 28.0);
        // Whole words on the y axis, and room for the highest bar.
        const auto* yAs = qobject_cast<QValueAxis*>(venster.chtDagen->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(yAs);
        QCOMPARE(yAs->min(), 0.0);
        QVERIFY(yAs->max() >= hoogste);
        QVERIFY(yAs->tickInterval() >= 1 && std::floor(yAs->tickInterval()) == yAs->tickInterval());
        QCOMPARE(yAs->labelFormat(), QStringLiteral("%d"));

        QCOMPARE(venster.lblVak1->text(), QStringLiteral("5 woorden"));
        QCOMPARE(venster.lblVak2->text(), QStringLiteral("1 woord"));
        QCOMPARE(venster.lblVak3->text(), QStringLiteral("0 woorden"));
        QCOMPARE(LeesLijst(venster.lblMoeilijk),
                 (QList<QStringList>{{"olifant", "7 keer gemist"},
                                     {"giraffe", "3 keer gemist"},
                                     {"pinguïn", "1 keer gemist"}}));
        QCOMPARE(venster.lblNaam->text(), QStringLiteral("van Anna"));
        QCOMPARE(venster.cmdVergeet->text(), QStringLiteral("Vergeet Anna ..."));

        // It stands over the field without sticking out.
        QVERIFY(venster.frameGeometry().width() <= 800);
        QVERIFY(venster.frameGeometry().height() <= 560);

        Voortgang bo = MaakVoortgang(QStringLiteral("Bo"), QDate(2024, 3, 11), [](int i) { return i == 29 ? 40 : 0; },
                                     [](int) { return 0; });
        bo.perVak = {0, 0, 2};
        venster.Toon(bo);
        reeks = Reeks(venster);
        QVERIFY(reeks);
        // Played today alone: the chart is the last week, today's bar last.
        QCOMPARE(Waarden(Staven(reeks, QStringLiteral("goed"))), (QList<qreal>{0, 0, 0, 0, 0, 0, 40}));
        QCOMPARE(Waarden(Staven(reeks, QStringLiteral("gemist"))), QList<qreal>(7, 0.0));
        QVERIFY(qobject_cast<QValueAxis*>(venster.chtDagen->chart()->axes(Qt::Vertical).value(0))->max() >= 40);
        QCOMPARE(venster.lblVak3->text(), QStringLiteral("2 woorden"));
        QCOMPARE(LeesLijst(venster.lblMoeilijk), (QList<QStringList>{{"Geen lastige woorden!"}}));
        QCOMPARE(venster.lblNaam->text(), QStringLiteral("van Bo"));
    }

    // A name or word is shown as typed, never read as markup or a placeholder.
    void naamEnWoordStaanErZoalsGetypt_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("woord");
        QTest::newRow("opmaak") << "<b>Ann'); DROP TABLE x;--" << "<i>kat</i>";
        QTest::newRow("entiteit") << "Jan &amp; \"Piet\"" << "a&nbsp;b &lt;";
        QTest::newRow("plaatshouder") << "%1 %2" << "%1";
    }
    void naamEnWoordStaanErZoalsGetypt()
    {
        QFETCH(QString, naam);
        QFETCH(QString, woord);

        Voortgang voortgang = MaakVoortgang(naam, QDate(2024, 3, 10), [](int) { return 1; }, [](int) { return 1; });
        voortgang.perVak = {1, 0, 0};
        voortgang.moeilijkst = {{woord, 2, 1}};
        frmVoortgang venster;
        venster.Toon(voortgang);

        QCOMPARE(venster.lblNaam->text(), QStringLiteral("van ") + naam);
        QCOMPARE(venster.lblNaam->textFormat(), Qt::PlainText);
        QCOMPARE(venster.cmdVergeet->text(), QStringLiteral("Vergeet ") + naam + QStringLiteral(" ..."));
        QCOMPARE(LeesLijst(venster.lblMoeilijk), (QList<QStringList>{{woord, "2 keer gemist"}}));

        GescripteBerichten berichten;
        berichten.knopAntwoorden = {Knop::Nee};
        venster.cmdVergeet->click();
        QCOMPARE(berichten.berichten.size(), 1);
        QVERIFY2(berichten.berichten.first().tekst.contains(QStringLiteral("Valtekst ") + naam + QStringLiteral(" vergeet")),
                 qPrintable(berichten.berichten.first().tekst));
    }

    // No answers in 30 days: a friendly line where the chart would stand,
    // and a later Toon with answers brings the chart back.
    void zonderAntwoordenEenVriendelijkeRegel_data()
    {
        QTest::addColumn<int>("dagen");
        QTest::newRow("dertig lege dagen") << 30;
        QTest::newRow("geen dagen") << 0;
    }
    void zonderAntwoordenEenVriendelijkeRegel()
    {
        QFETCH(int, dagen);

        Voortgang leeg = MaakVoortgang(QStringLiteral("Mo"), QDate(2024, 3, 10), [](int) { return 0; },
                                       [](int) { return 0; });
        leeg.dagen.resize(dagen);
        frmVoortgang venster;
        venster.Toon(leeg);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));

        QVERIFY(!venster.chtDagen->isVisible());
        QVERIFY(venster.lblLeeg->isVisible());
        QVERIFY(venster.lblLeeg->text().contains(QStringLiteral("Speel een rondje")));
        QCOMPARE(venster.lblVak1->text(), QStringLiteral("0 woorden"));
        QCOMPARE(LeesLijst(venster.lblMoeilijk), (QList<QStringList>{{"Geen lastige woorden!"}}));
        QCOMPARE(venster.lblNaam->text(), QStringLiteral("van Mo"));
        QVERIFY(venster.cmdVergeet->isEnabled());

        venster.Toon(MaakVoortgang(QStringLiteral("Mo"), QDate(2024, 3, 11), [](int i) { return i == 29 ? 3 : 0; },
                                   [](int) { return 0; }));
        QVERIFY(venster.chtDagen->isVisible());
        QVERIFY(!venster.lblLeeg->isVisible());
    }

    // Forgetting a child cannot be undone: only a yes to a box that names the
    // child and says so forgets it, once.
    void vergetenAlleenNaJa_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("ja") << true;
        QTest::newRow("nee") << false;
    }
    void vergetenAlleenNaJa()
    {
        QFETCH(bool, ja);

        frmVoortgang venster;
        QVERIFY(!venster.cmdVergeet->isEnabled());
        Voortgang voortgang = MaakVoortgang(QStringLiteral("Sanne"), QDate(2024, 3, 10), [](int) { return 2; },
                                            [](int) { return 1; });
        venster.Toon(voortgang);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QSignalSpy vergeet(&venster, &frmVoortgang::Vergeet);

        GescripteBerichten berichten;
        berichten.knopAntwoorden = {ja ? Knop::Ja : Knop::Nee};
        QTest::mouseClick(venster.cmdVergeet, Qt::LeftButton);

        QCOMPARE(berichten.berichten.size(), 1);
        const GescripteBerichten::Bericht& vraag = berichten.berichten.first();
        QCOMPARE(vraag.knoppen, Knoppen::JaNeeVeilig);
        QCOMPARE(vraag.pictogram, Pictogram::Uitroep);
        QVERIFY(vraag.titel.contains(QStringLiteral("Sanne")));
        QVERIFY(vraag.tekst.contains(QStringLiteral("Alle antwoorden en vakken van Sanne op deze computer")));
        QVERIFY(vraag.tekst.contains(QStringLiteral("niet meer worden teruggehaald")));

        QCOMPARE(vergeet.size(), ja ? 1 : 0);
        if (ja)
            QCOMPARE(vergeet.first().first().toString(), QStringLiteral("Sanne"));
        QCOMPARE(venster.isVisible(), !ja);
    }

    // Each word's answers count for each of its categories; the categories
    // with the largest share missed come first, a tie by more missed and
    // then by code, and those without answers are not shown.
    void perCategorieHetSlechtsteEerst()
    {
        Voortgang voortgang = MaakVoortgang(QStringLiteral("Sanne"), QDate(2024, 3, 5),
                                            [](int) { return 0; }, [](int) { return 0; });
        voortgang.perWoord = {{QStringLiteral("hond"), 3, 1}, {QStringLiteral("bed"), 0, 2},
                              {QStringLiteral("kam"), 5, 0},  {QStringLiteral("fiets"), 1, 1},
                              {QStringLiteral("tafel"), 1, 3}, {QStringLiteral("xyz"), 2, 2}};
        const Categoriezoeker zoeker = [](const QString& woord) {
            if (woord == QLatin1String("hond") || woord == QLatin1String("bed"))
                return CategorieSet{Categorie::Langermaak};
            if (woord == QLatin1String("kam") || woord == QLatin1String("fiets"))
                return CategorieSet{Categorie::Hak};
            if (woord == QLatin1String("tafel"))
                return CategorieSet{Categorie::Schwa, Categorie::Klankgroep};
            return CategorieSet();
        };
        voortgang.perCategorie = TelPerCategorie(voortgang.perWoord, zoeker);

        frmVoortgang venster;
        venster.Toon(voortgang);
        QList<QStringList> rijen;
        for (int r = 0; r < venster.tblCategorieen->rowCount(); ++r)
            rijen.append({venster.tblCategorieen->item(r, 0)->text(), venster.tblCategorieen->item(r, 1)->text(),
                          venster.tblCategorieen->item(r, 2)->text()});
        QCOMPARE(rijen, (QList<QStringList>{{"klankgroepwoorden", "1", "3"},
                                            {"woorden met de stomme e", "1", "3"},
                                            {"langermaakwoorden", "3", "3"},
                                            {"hakwoorden", "6", "1"}}));
        QCOMPARE(venster.tblCategorieen->item(2, 0)->toolTip(), CategorieRegel(Categorie::Langermaak));

        // A child without answers: one friendly row, not an empty table.
        venster.Toon(MaakVoortgang(QStringLiteral("Bo"), QDate(2024, 3, 5), [](int) { return 0; },
                                   [](int) { return 0; }));
        QCOMPARE(venster.tblCategorieen->rowCount(), 1);
        QCOMPARE(venster.tblCategorieen->item(0, 0)->text(), QStringLiteral("Nog geen woorden gespeeld."));
    }
};

QTEST_MAIN(TestFrmVoortgang)
#include "tst_frmVoortgang.moc"
