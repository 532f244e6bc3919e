// The game choosing what a child practises: the rule that tells a category
// mastered, the series drawn from the weakest categories, "Slim oefenen" in
// the game, the child's map and the class's map.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "PostgresCluster.h"
#include "common/Scherm.h"
#include "game/frmValtekst.h"
#include "leren/Beheersing.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/frmKlaskaart.h"
#include "leren/frmSpellingkaart.h"

#include <QComboBox>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using Beheersing::Stand;

namespace {

const QDate Maandag(2026, 3, 2);

// A small level: four words of each of four categories, and two with none.
const QList<std::pair<QString, Categorie>> Woorden = {
    {QStringLiteral("hond"), Categorie::Langermaak},   {QStringLiteral("bed"), Categorie::Langermaak},
    {QStringLiteral("kwab"), Categorie::Langermaak},   {QStringLiteral("paard"), Categorie::Langermaak},
    {QStringLiteral("ijs"), Categorie::EiIj},          {QStringLiteral("trein"), Categorie::EiIj},
    {QStringLiteral("wijn"), Categorie::EiIj},         {QStringLiteral("klein"), Categorie::EiIj},
    {QStringLiteral("zing"), Categorie::Zing},         {QStringLiteral("bang"), Categorie::Zing},
    {QStringLiteral("ding"), Categorie::Zing},         {QStringLiteral("lang"), Categorie::Zing},
    {QStringLiteral("koud"), Categorie::AuOu},         {QStringLiteral("blauw"), Categorie::AuOu},
    {QStringLiteral("oud"), Categorie::AuOu},          {QStringLiteral("pauw"), Categorie::AuOu},
};
const QStringList Zonder = {QStringLiteral("kat"), QStringLiteral("vis")};

CategorieSet CategorieenVanWoord(const QString& woord)
{
    for (const auto& [w, categorie] : Woorden)
        if (w == woord)
            return {categorie};
    return {};
}

Categorieniveau Niveau(const QList<Categorie>& zonderWoorden = {})
{
    Categorieniveau niveau;
    niveau.bestand.bruikbaar = true;
    for (const auto& [woord, categorie] : Woorden) {
        if (zonderWoorden.contains(categorie))
            continue;
        niveau.woorden.append(woord);
        niveau.bestand.perWoord.insert(woord, {categorie});
    }
    niveau.woorden << Zonder;
    return niveau;
}

// One answer: a word, right or not, on a day counted from Monday.
struct Stap
{
    QString woord;
    bool goed;
    int dag;
};

Beheersing::Kaart KaartVan(const QList<Stap>& stappen)
{
    QList<Kortantwoord> antwoorden;
    for (const Stap& stap : stappen)
        antwoorden.append({stap.woord, stap.goed ? Uitkomst::Goed : Uitkomst::Fout, Maandag.addDays(stap.dag)});
    return Beheersing::KaartVan(antwoorden, &CategorieenVanWoord);
}

// `aantal` right answers of langermaak words on day `dag`.
QList<Stap> Goed(const QString& woord, int aantal, int dag)
{
    return QList<Stap>(aantal, Stap{woord, true, dag});
}

// A child weak in ei-ij (many misses) and langermaak (some), who has
// mastered the ng-words; the au-ou words never met.
QList<Stap> ZwakInEiIjEnLangermaak()
{
    QList<Stap> stappen;
    stappen << Stap{QStringLiteral("ijs"), false, 0} << Stap{QStringLiteral("trein"), false, 0}
            << Stap{QStringLiteral("wijn"), false, 1} << Stap{QStringLiteral("klein"), true, 1}
            << Stap{QStringLiteral("hond"), false, 0} << Stap{QStringLiteral("bed"), true, 1}
            << Goed(QStringLiteral("zing"), 3, 0) << Goed(QStringLiteral("bang"), 3, 1);
    return stappen;
}

int Tel(const QStringList& reeks, const QList<Categorie>& categorieen)
{
    int aantal = 0;
    for (const QString& woord : reeks)
        for (const Categorie categorie : categorieen)
            if (CategorieenVanWoord(woord).Bevat(categorie)) {
                ++aantal;
                break;
            }
    return aantal;
}

PostgresCluster& Cluster()
{
    static PostgresCluster cluster;
    return cluster;
}

} // namespace

Q_DECLARE_METATYPE(Stap)
Q_DECLARE_METATYPE(Stand)

class TestBeheersing : public QObject
{
    Q_OBJECT
private slots:
    // The rule as the README tells it: right on two different days and the
    // last five answers in the category right.
    void beheerstNaTweeDagenEnVijfGoed_data()
    {
        QTest::addColumn<QList<Stap>>("stappen");
        QTest::addColumn<int>("vandaag");
        QTest::addColumn<Stand>("stand");
        QTest::newRow("nooit gezien") << QList<Stap>{} << 5 << Stand::NietGezien;
        QTest::newRow("vijf goed op een dag") << Goed(QStringLiteral("hond"), 5, 0) << 5 << Stand::Oefenen;
        QTest::newRow("vijf goed op twee dagen")
            << (Goed(QStringLiteral("hond"), 3, 0) + Goed(QStringLiteral("bed"), 2, 1)) << 5 << Stand::Beheerst;
        QTest::newRow("vier goed op twee dagen")
            << (Goed(QStringLiteral("hond"), 2, 0) + Goed(QStringLiteral("bed"), 2, 1)) << 5 << Stand::Oefenen;
        QTest::newRow("daarna een fout")
            << (Goed(QStringLiteral("hond"), 3, 0) + Goed(QStringLiteral("bed"), 2, 1)
                + QList<Stap>{{QStringLiteral("paard"), false, 2}})
            << 5 << Stand::Oefenen;
        QTest::newRow("een fout, dan vijf goed op twee dagen")
            << (QList<Stap>{{QStringLiteral("paard"), false, 0}} + Goed(QStringLiteral("hond"), 3, 1)
                + Goed(QStringLiteral("paard"), 2, 2))
            << 5 << Stand::Beheerst;
        QTest::newRow("tweede dag na vandaag (klok terug)")
            << (Goed(QStringLiteral("hond"), 3, 0) + Goed(QStringLiteral("bed"), 2, 9)) << 5 << Stand::Oefenen;
        QTest::newRow("alleen fout") << QList<Stap>{{QStringLiteral("hond"), false, 0}} << 5 << Stand::Oefenen;
        QTest::newRow("woord zonder categorie telt niet") << Goed(QStringLiteral("kat"), 9, 0) << 5
                                                           << Stand::NietGezien;
    }
    void beheerstNaTweeDagenEnVijfGoed()
    {
        QFETCH(QList<Stap>, stappen);
        QFETCH(int, vandaag);
        QFETCH(Stand, stand);
        const Beheersing::Kaart kaart = KaartVan(stappen);
        QCOMPARE(Beheersing::StandVan(kaart.Van(Categorie::Langermaak), Maandag.addDays(vandaag)), stand);
        QCOMPARE(kaart.antwoorden, stappen.size());
        // A same-sounding answer of a dictation is neither: nothing changes.
        Beheersing::Kaart metBijna = kaart;
        Beheersing::Verwerk(metBijna, QStringLiteral("hond"), {Categorie::Langermaak}, Uitkomst::Bijna,
                            Maandag.addDays(3));
        QCOMPARE(Beheersing::StandVan(metBijna.Van(Categorie::Langermaak), Maandag.addDays(vandaag)), stand);
    }

    // The weakest first: the most misses among the last answers, then the
    // fewest right of all; neither mastered nor unmet categories.
    void zwaksteEerst()
    {
        const Beheersing::Kaart kaart = KaartVan(ZwakInEiIjEnLangermaak());
        QCOMPARE(Beheersing::Zwakste(kaart, Maandag.addDays(2)), (QList<Categorie>{Categorie::EiIj, Categorie::Langermaak}));
        QCOMPARE(Beheersing::StandVan(kaart.Van(Categorie::Zing), Maandag.addDays(2)), Stand::Beheerst);
        QCOMPARE(Beheersing::Lastigste(kaart.Van(Categorie::EiIj), 5),
                 (QStringList{QStringLiteral("ijs"), QStringLiteral("trein"), QStringLiteral("wijn")}));
    }

    // The series as a child weak in ei-ij and langermaak gets it: at least
    // six of ten from them, about one in five from what it mastered, due
    // words as ever, and a weak category without words here passed over.
    void slimmeReeks_data()
    {
        QTest::addColumn<QStringList>("herhaal");
        QTest::addColumn<QList<Categorie>>("zonderWoorden");
        QTest::addColumn<QList<Categorie>>("geoefend");
        QTest::addColumn<int>("beheerst");
        QTest::newRow("zonder herhaalwoorden") << QStringList{} << QList<Categorie>{}
                                               << QList<Categorie>{Categorie::EiIj, Categorie::Langermaak} << 2;
        QTest::newRow("drie herhaalwoorden")
            << QStringList{QStringLiteral("kat"), QStringLiteral("vis"), QStringLiteral("wijn")} << QList<Categorie>{}
            << QList<Categorie>{Categorie::EiIj, Categorie::Langermaak} << 1;
        QTest::newRow("ei-ij zonder woorden hier") << QStringList{} << QList<Categorie>{Categorie::EiIj}
                                                   << QList<Categorie>{Categorie::Langermaak} << 2;
        QTest::newRow("niets beheerst hier") << QStringList{} << QList<Categorie>{Categorie::Zing}
                                             << QList<Categorie>{Categorie::EiIj, Categorie::Langermaak} << 0;
    }
    void slimmeReeks()
    {
        QFETCH(QStringList, herhaal);
        QFETCH(QList<Categorie>, zonderWoorden);
        QFETCH(QList<Categorie>, geoefend);
        QFETCH(int, beheerst);
        const Beheersing::Kaart kaart = KaartVan(ZwakInEiIjEnLangermaak());
        for (quint32 zaad = 1; zaad <= 20; ++zaad) {
            QRandomGenerator toeval(zaad);
            const Beheersing::SlimmeReeks reeks =
                Beheersing::KiesSlimmeReeks(kaart, Maandag.addDays(2), Niveau(zonderWoorden), 10, herhaal, toeval);
            QCOMPARE(reeks.geoefend, geoefend);
            QCOMPARE(reeks.woorden.size(), 10);
            QVERIFY(!reeks.woorden.contains(QString()));
            for (const QString& woord : herhaal)
                QVERIFY(reeks.woorden.contains(woord));
            const int zwak = Tel(reeks.woorden, geoefend) - Tel(herhaal, geoefend);
            QVERIFY2(zwak >= 6, qPrintable(reeks.woorden.join(u' ')));
            QCOMPARE(Tel(reeks.woorden, {Categorie::Zing}), beheerst);
            QCOMPARE(Tel(reeks.woorden, {Categorie::AuOu}), 0);
        }
    }

    // Nothing weak to practise (a new child, or all mastered): no series of
    // the game's choice, and the game draws as it always did.
    void nietsZwakIsGeenKeuze()
    {
        QRandomGenerator toeval(7);
        for (const QList<Stap>& stappen : {QList<Stap>{}, Goed(QStringLiteral("zing"), 3, 0) + Goed(QStringLiteral("bang"), 3, 1)}) {
            const Beheersing::SlimmeReeks reeks =
                Beheersing::KiesSlimmeReeks(KaartVan(stappen), Maandag.addDays(2), Niveau(), 10, {}, toeval);
            QVERIFY(reeks.woorden.isEmpty());
            QVERIFY(reeks.geoefend.isEmpty());
        }
    }

    // In the game: a child the record knows with 30 answers gets "Slim
    // oefenen" by default, the field names what it practises, and a series
    // is drawn from its weak categories; with "Foutjes tonen" off the game
    // draws as designed and "alle woorden" stays.
    void slimOefenenInHetSpel_data()
    {
        QTest::addColumn<bool>("foutjes");
        QTest::addColumn<int>("antwoorden");
        QTest::newRow("bekend kind") << true << 30;
        QTest::newRow("nieuw kind") << true << 29;
        QTest::newRow("foutjes uit") << false << 30;
    }
    void slimOefenenInHetSpel()
    {
        QFETCH(bool, foutjes);
        QFETCH(int, antwoorden);
        SpeelMap map;
        GescripteBerichten berichten;
        QByteArray lijst;
        QByteArray categorieen;
        for (const auto& [woord, categorie] : Woorden) {
            lijst += woord.toUtf8() + "\r\n";
            categorieen += woord.toUtf8() + '\t' + CategorieCode(categorie).toUtf8() + "\r\n";
        }
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Data/woord7.dat")), lijst));
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Data/woord7.cat")), categorieen));
        QDate dag = Maandag;
        frmValtekst scherm;
        scherm.Leren->ZetKlok([&dag] { return dag.startOfDay().addSecs(9 * 3600); });
        QVERIFY(scherm.Leren->Open(&scherm));
        scherm.Leren->KiesKind(QStringLiteral("Lotte"));
        // Days of play: misses in ei-ij, the rest right.
        for (int i = 0; i < antwoorden; ++i) {
            dag = Maandag.addDays(i % 3);
            const bool mis = i % 3 == 0;
            scherm.Leren->Bewaar(mis ? QStringLiteral("trein") : QStringLiteral("zing"), 1, QStringLiteral("x"),
                                 mis ? Uitkomst::Fout : Uitkomst::Goed, 2000);
        }
        QVERIFY(scherm.Leren->WachtOpSchrijven(5000));
        dag = Maandag.addDays(3);
        scherm.Leren->KiesKind(QStringLiteral("Lotte"));
        if (!foutjes) {
            scherm.imgInstellen_Click();
            scherm.chkFoutjes->setChecked(false);
            scherm.cmdInstellen_Click();
        }
        scherm.show();
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        const bool slim = foutjes && antwoorden >= Beheersing::AntwoordenVoorSlim;
        QCOMPARE(scherm.cboCategorie->currentText(), slim ? QStringLiteral("Slim oefenen") : QStringLiteral("alle woorden"));
        QCOMPARE(scherm.cboCategorie->itemText(0), QStringLiteral("Slim oefenen"));
        QCOMPARE(scherm.lblCategorie->isVisible(), slim);
        if (slim) {
            QVERIFY2(scherm.lblCategorie->text().startsWith(QStringLiteral("Je oefent ") + CategorieNaam(Categorie::EiIj)),
                     qPrintable(scherm.lblCategorie->text()));
            QVERIFY(Tel(scherm.OefenLijst, {Categorie::EiIj}) >= 6);
        }
        // Chosen by the child, the choice stays: no default overrules it.
        scherm.imgInstellen_Click();
        scherm.cboCategorie->setCurrentIndex(scherm.cboCategorie->findText(QStringLiteral("alle woorden")));
        emit scherm.cboCategorie->activated(scherm.cboCategorie->currentIndex());
        scherm.cmdInstellen_Click();
        scherm.KiesStandaardWoorden();
        QCOMPARE(scherm.cboCategorie->currentText(), QStringLiteral("alle woorden"));
    }

    // "Mijn spellingkaart" from a seeded record: each tile's colour and word
    // say its stand, the practised ones are marked, and a tile shows its
    // rule and the child's trickiest words in it.
    void spellingkaartKleurtNaarDeStand()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        Record r;
        QVERIFY(r.record.Open(nullptr));
        r.record.ZetCategoriezoeker(&CategorieenVanWoord);
        r.record.KiesKind(QStringLiteral("Lotte"));
        for (const Stap& stap : ZwakInEiIjEnLangermaak()) {
            r.dag = Maandag.addDays(stap.dag);
            r.record.Bewaar(stap.woord, 1, QStringLiteral("x"), stap.goed ? Uitkomst::Goed : Uitkomst::Fout, 100);
        }
        QVERIFY(r.record.WachtOpSchrijven(5000));
        r.dag = Maandag.addDays(2);
        // Read anew from the file, as after a start.
        r.record.KiesKind(QStringLiteral("Lotte"));
        const Beheersing::Kaart* kaart = r.record.Kaart();
        QVERIFY(kaart);
        QCOMPARE(kaart->antwoorden, ZwakInEiIjEnLangermaak().size());
        // Kept up to date with the next answer, without a read.
        r.record.Bewaar(QStringLiteral("koud"), 1, QStringLiteral("kout"), Uitkomst::Fout, 100);

        frmSpellingkaart venster;
        venster.Toon(QStringLiteral("Lotte"), *r.record.Kaart(), r.dag.addDays(0), {Categorie::EiIj});
        const struct
        {
            Categorie categorie;
            Stand stand;
        } verwacht[] = {{Categorie::EiIj, Stand::Oefenen}, {Categorie::Zing, Stand::Beheerst},
                        {Categorie::AuOu, Stand::Oefenen}, {Categorie::Hak, Stand::NietGezien}};
        for (const auto& [categorie, stand] : verwacht) {
            QCOMPARE(venster.StandVan(categorie), stand);
            QPushButton* tegel = venster.cmdTegels[static_cast<size_t>(categorie)];
            QVERIFY(tegel->text().contains(frmSpellingkaart::StandTekst(stand)));
            QVERIFY(tegel->styleSheet().contains(VbKleurCss(frmSpellingkaart::StandKleur(stand))));
            QVERIFY(!tegel->accessibleName().isEmpty());
        }
        QVERIFY(venster.cmdTegels[static_cast<size_t>(Categorie::EiIj)]->text().contains(QStringLiteral("nu")));
        QVERIFY(!venster.cmdTegels[static_cast<size_t>(Categorie::Zing)]->text().contains(QStringLiteral("nu")));
        QVERIFY(venster.lblUitleg->text().contains(QStringLiteral("ijs")));
        QTest::mouseClick(venster.cmdTegels[static_cast<size_t>(Categorie::Hak)], Qt::LeftButton);
        QVERIFY(venster.lblUitleg->text().contains(QStringLiteral("nog niet mee geoefend")));
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QTest::keyClick(&venster, Qt::Key_Escape);
        QVERIFY(!venster.isVisible());
    }

    // The class's map on either engine: a row per child by name, whichever
    // login it played on, coloured as the child's own map.
    void klaskaart_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }
    void klaskaart()
    {
        QFETCH(QString, motor);
        QTemporaryDir map;
        std::unique_ptr<Leerboek> boek;
        if (motor == QStringLiteral("postgresql")) {
            if (Cluster().Ontbreekt())
                QSKIP(qPrintable(Cluster().Reden()));
            QVERIFY2(Cluster().IsGestart(), qPrintable(Cluster().Reden()));
            boek = std::make_unique<Leerboek>(Cluster().NieuweDatabase(QStringLiteral("kaart")), QStringLiteral("kaart"));
        } else {
            boek = std::make_unique<Leerboek>(map.filePath(QStringLiteral("leerboek.sqlite")), QStringLiteral("kaart"));
        }
        QCOMPARE(boek->Open(), Boektoestand::Goed);
        QList<Antwoord> antwoorden;
        const auto zeg = [&](const QString& naam, const Stap& stap) {
            antwoorden.append(Antwoord{naam, stap.woord, 1, QStringLiteral("x"), stap.goed ? Uitkomst::Goed : Uitkomst::Fout,
                                       Maandag.addDays(stap.dag).startOfDay().addSecs(36000 + antwoorden.size()), 100});
        };
        for (const Stap& stap : ZwakInEiIjEnLangermaak())
            zeg(QStringLiteral("Lotte"), stap);
        for (const Stap& stap : Goed(QStringLiteral("trein"), 3, 0) + Goed(QStringLiteral("ijs"), 2, 1))
            zeg(QStringLiteral("bram"), stap);
        QVERIFY2(boek->Bewaar(antwoorden), qPrintable(boek->Foutmelding()));

        const auto perKind = boek->KlasAntwoorden();
        QVERIFY(perKind);
        QCOMPARE(perKind->size(), 2);
        QList<std::pair<QString, Beheersing::Kaart>> kaarten;
        for (const auto& [naam, lijst] : *perKind)
            kaarten.append({naam, Beheersing::KaartVan(lijst, &CategorieenVanWoord)});
        frmKlaskaart venster;
        venster.Toon(QStringLiteral("3b"), kaarten, Maandag.addDays(2));
        QCOMPARE(venster.tblKaart->rowCount(), 2);
        QCOMPARE(venster.tblKaart->verticalHeaderItem(0)->text(), QStringLiteral("bram"));
        const int eiij = static_cast<int>(Categorie::EiIj);
        QCOMPARE(venster.tblKaart->item(0, eiij)->text(), frmKlaskaart::CelTekst(Stand::Beheerst));
        QCOMPARE(venster.tblKaart->item(1, eiij)->text(), frmKlaskaart::CelTekst(Stand::Oefenen));
        QCOMPARE(venster.tblKaart->item(1, static_cast<int>(Categorie::Hak))->text(),
                 frmKlaskaart::CelTekst(Stand::NietGezien));
        QVERIFY(venster.lblUitleggen->text().contains(CategorieNaam(Categorie::EiIj)));
        // The export's last column: what each child mastered.
        const QHash<QString, QString> beheerst =
            Beheersing::BeheerstPerNaam(*perKind, &CategorieenVanWoord, Maandag.addDays(2));
        QCOMPARE(beheerst.value(QStringLiteral("bram")), QStringLiteral("ei-ij"));
        QCOMPARE(beheerst.value(QStringLiteral("lotte")), QStringLiteral("zing"));
    }

private:
    struct Record
    {
        Record() { record.ZetKlok([this] { return dag.startOfDay().addSecs(10 * 3600); }); }
        QDate dag = Maandag;
        Leerrecord record;
    };
};

QTEST_MAIN(TestBeheersing)
#include "tst_beheersing.moc"
