#include "common/Algemeen.h"
#include "common/Scherm.h"
#include "game/Woordenlijst.h"
#include "woorden/Categorie.h"
#include "woorden/Categorieen.h"

#include <QDir>
#include <QFile>
#include <QTextLayout>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

QStringList WoordenVanLijst(const QString& pad)
{
    QByteArray inhoud;
    if (LeesHeelBestand(pad, inhoud) != 0)
        return {};
    Woordenlijst lijst(QString(), QString(), QString(), 5000);
    LeesRecords(inhoud, lijst);
    return QStringList(lijst.woorden.begin() + 1, lijst.woorden.begin() + 1 + lijst.aantal);
}

const QString Bronmap = QStringLiteral(VALTEKST_BRONMAP "/Data/");

constexpr const char* Lijsten[] = {"woord7.dat", "woord8.dat", "woord9.dat", "woord10-12.dat"};

} // namespace

class TestCategorieen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tagger = std::make_unique<Categoriseerder>();
        // The packages the scripts install; without them no proposal is made.
        QVERIFY2(tagger->Beletsel().isEmpty(), qPrintable(tagger->Beletsel()));
    }

    void cleanup()
    {
        ZetToepassingsMap(QString());
    }

    // A Dutch teacher's categories for each word. Where the rules cannot get
    // a word of the lists right, the shipped file carries the correction,
    // and that is what the game reads: then the file is checked, not the
    // tagger.
    void woordKrijgtDeCategorieenVanDeLeraar_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("lijst");
        const auto rij = [](const char* woord, const char* codes, const char* lijst = "") {
            QTest::newRow(woord) << QString::fromUtf8(woord) << QString::fromUtf8(codes) << QString::fromUtf8(lijst);
        };
        // The hard cases.
        rij("bed", "langermaak");
        rij("kind", "langermaak");
        rij("ezel", "klankgroep,schwa");
        rij("olifant", "klankgroep,kilo");
        rij("vriendelijk", "ig-lijk");
        rij("gevaar", "voorvoegsel");
        rij("beter", "klankgroep,schwa");
        rij("route", "leenwoord");
        rij("goud", "langermaak,au-ou");
        rij("politie", "klankgroep,kilo,tie");
        rij("garage", "klankgroep,leenwoord");
        rij("chef", "leenwoord");
        rij("zeeleeuw", "eeuw-ieuw-uw");
        rij("aangaan", "hak");
        // Several of each category.
        rij("kam", "hak");
        rij("wolk", "hak");
        rij("boot", "hak");
        rij("ring", "zing");
        rij("zingen", "zing,schwa");
        rij("koning", "zing,klankgroep");
        rij("plank", "plank");
        rij("bank", "plank");
        rij("drinken", "plank,schwa");
        rij("lucht", "lucht");
        rij("nacht", "lucht");
        rij("licht", "lucht");
        rij("beer", "eer-oor-eur-eel");
        rij("deur", "eer-oor-eur-eel");
        rij("door", "eer-oor-eur-eel");
        rij("heel", "eer-oor-eur-eel");
        rij("haai", "aai-ooi-oei");
        rij("mooi", "aai-ooi-oei");
        rij("boei", "aai-ooi-oei");
        rij("leeuw", "eeuw-ieuw-uw");
        rij("nieuw", "eeuw-ieuw-uw");
        rij("duwen", "eeuw-ieuw-uw,klankgroep,schwa");
        rij("hond", "langermaak");
        rij("web", "langermaak");
        rij("maken", "klankgroep,schwa");
        rij("bakker", "klankgroep,schwa");
        rij("tafel", "klankgroep,schwa");
        rij("huisje", "verklein");
        rij("stoeltje", "verklein");
        rij("boompje", "verklein");
        rij("trein", "ei-ij");
        rij("ijs", "ei-ij");
        rij("zout", "au-ou");
        rij("auto", "au-ou,kilo");
        rij("twintig", "ig-lijk");
        rij("vrolijk", "klankgroep,ig-lijk");
        rij("cent", "cent");
        rij("cola", "klankgroep,cola,kilo");
        rij("cactus", "cola");
        rij("kilo", "kilo");
        rij("menu", "kilo");
        rij("bedoelen", "voorvoegsel,schwa");
        rij("ontbijt", "ei-ij,voorvoegsel");
        rij("tevreden", "klankgroep,voorvoegsel,schwa");
        rij("vakantie", "klankgroep,tie");
        // What a teacher's review found the rules getting wrong. The dull e
        // of -end, -eld and -erd, of a compound's part the voice says with a
        // full e, and before an ending:
        rij("ochtend", "lucht,langermaak,schwa");
        rij("duizend", "langermaak,schwa");
        rij("honderd", "langermaak,schwa");
        rij("getekend", "klankgroep,voorvoegsel,schwa");
        rij("wandelpad", "langermaak,schwa");
        rij("spinnenweb", "langermaak,klankgroep,schwa");
        rij("kiezelsteen", "schwa");
        rij("heldere", "schwa");
        rij("lekkerste", "klankgroep,schwa");
        rij("wandelaar", "schwa");
        rij("kunstenaar", "schwa");
        rij("tekenblok", "klankgroep,schwa");
        // but not in a word of its own that a compound ends with.
        rij("vliegveld", "langermaak");
        // A verb form's d comes from the rules of verbs: no langermaakwoord.
        // An adjective keeps it, however it was made (gezonde).
        rij("geprobeerd", "eer-oor-eur-eel,klankgroep,voorvoegsel");
        rij("slapend", "klankgroep,schwa");
        rij("lachend", "schwa");
        rij("gezond", "langermaak,voorvoegsel");
        rij("verkleedkist", "langermaak,voorvoegsel");
        // The written syllable makes a klankgroep, not the voice's vowel;
        // ch is never doubled, so a short vowel before it makes none.
        rij("schoenveter", "klankgroep,schwa");
        rij("tuinbonen", "klankgroep,schwa");
        rij("kamperen", "klankgroep,schwa");
        rij("wereldbol", "langermaak,klankgroep,schwa");
        rij("gelachen", "voorvoegsel,schwa");
        rij("kachels", "schwa");
        // A closed part of a compound is no klankgroep: bad-eend, dop-erwten.
        rij("badeend", "langermaak");
        rij("doperwten", "schwa");
        // sj is how Dutch writes the sound; -aatje keeps its base's a.
        rij("sjaaltje", "verklein");
        rij("sjoelen", "schwa");
        rij("sjoelbak", "hak");
        rij("caviaatje", "klankgroep,verklein,cola,kilo");
        // Corrected by hand in the shipped files.
        rij("krabben", "klankgroep,schwa", "woord7.dat");
        rij("fietsje", "verklein", "woord7.dat");
        rij("lichaam", "hak", "woord7.dat");
        rij("citroen", "cent,kilo", "woord7.dat");
        rij("tweeling", "zing", "woord8.dat");
        rij("bijenkorf", "ei-ij,schwa", "woord9.dat");
        rij("kleinkind", "langermaak,ei-ij", "woord9.dat");
        rij("restaurant", "leenwoord", "woord10-12.dat");
        rij("gehuild", "voorvoegsel", "woord7.dat");
        rij("tegelijk", "ei-ij,voorvoegsel", "woord8.dat");
        rij("medaille", "leenwoord", "woord8.dat");
        rij("meester", "schwa", "woord7.dat");
        rij("verband", "langermaak,voorvoegsel", "woord7.dat");
        // No longer form lets their d be heard, and no other rule explains
        // them: they come only with "alle woorden".
        rij("luiaard", "", "woord7.dat");
        rij("boodschap", "", "woord9.dat");
    }

    void woordKrijgtDeCategorieenVanDeLeraar()
    {
        QFETCH(QString, woord);
        QFETCH(QString, codes);
        QFETCH(QString, lijst);
        const CategorieSet verwacht = CategorieSet::VanCodes(codes);
        if (lijst.isEmpty()) {
            QCOMPARE(tagger->Stel(woord).Codes(), verwacht.Codes());
            return;
        }
        ZetToepassingsMap(QStringLiteral(VALTEKST_BRONMAP));
        const QStringList woorden = WoordenVanLijst(Bronmap + lijst);
        QVERIFY(woorden.contains(woord));
        const Categoriebestand bestand = LeesCategoriebestand(lijst, woorden);
        QVERIFY2(bestand.bruikbaar, qPrintable(bestand.reden));
        QCOMPARE(bestand.perWoord.value(woord).Codes(), verwacht.Codes());
    }

    // The patterns never split off a first single vowel; a class does.
    void lettergrepenAlsInDeKlas_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("grepen");
        QTest::newRow("olifant") << "olifant" << "o-li-fant";
        QTest::newRow("ezel") << "ezel" << "e-zel";
        QTest::newRow("avond") << "avond" << "a-vond";
        QTest::newRow("mooie") << "mooie" << "mooi-e";
        QTest::newRow("radio") << "radio" << "ra-di-o";
        QTest::newRow("bakker") << "bakker" << "bak-ker";
    }

    void lettergrepenAlsInDeKlas()
    {
        QFETCH(QString, woord);
        QFETCH(QString, grepen);
        QCOMPARE(tagger->Lettergrepen(woord).join(QLatin1Char('-')), grepen);
    }

    // Rather no category than a wrong one.
    void woordZonderKlankOfLettersKrijgtNiets_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::newRow("leeg") << "";
        QTest::newRow("cijfers") << "1234";
        QTest::newRow("twee woorden") << "een beetje";
        QTest::newRow("buiten Latijn") << QStringLiteral("кошка");
    }

    void woordZonderKlankOfLettersKrijgtNiets()
    {
        QFETCH(QString, woord);
        QVERIFY(tagger->Stel(woord).Leeg());
    }

    // The game tags a teacher's list off its screen's thread; several at once
    // must give what one alone gives.
    void taggenOpVierDradenGeeftHetzelfde()
    {
        const QStringList woorden = WoordenVanLijst(Bronmap + QStringLiteral("woord8.dat")).mid(0, 200);
        QVERIFY(woorden.size() == 200);
        QStringList alleen;
        for (const QString& woord : woorden)
            alleen.append(tagger->Stel(woord).Codes());
        std::vector<QStringList> uitkomst(4);
        std::vector<std::thread> draden;
        for (int d = 0; d < 4; ++d) {
            draden.emplace_back([&, d] {
                for (const QString& woord : woorden)
                    uitkomst[static_cast<size_t>(d)].append(tagger->Stel(woord).Codes());
            });
        }
        for (std::thread& draad : draden)
            draad.join();
        for (const QStringList& lijst : uitkomst)
            QCOMPARE(lijst, alleen);
    }

    // Every word of every shipped list has its line, with known codes only;
    // a line without codes is a word the review found no rule for.
    void elkeLijstHeeftZijnCategorieen_data()
    {
        QTest::addColumn<QString>("lijst");
        for (const char* lijst : Lijsten)
            QTest::newRow(lijst) << QString::fromLatin1(lijst);
    }

    void elkeLijstHeeftZijnCategorieen()
    {
        QFETCH(QString, lijst);
        const QStringList woorden = WoordenVanLijst(Bronmap + lijst);
        QVERIFY(woorden.size() > 400);
        QByteArray inhoud;
        QCOMPARE(LeesHeelBestand(Bronmap + CategorieBestandsnaam(lijst), inhoud), 0);
        const Categoriebestand bestand = LeesCategorieen(inhoud, woorden);
        QVERIFY(bestand.bruikbaar);
        QCOMPARE(bestand.vreemdeWoorden, 0);
        QCOMPARE(bestand.onbekendeCodes, 0);
        QByteArray correcties;
        QCOMPARE(LeesHeelBestand(QStringLiteral(VALTEKST_BRONMAP "/tools/categorieen/correcties.tsv"), correcties), 0);
        QSet<QString> metRegel;
        // Unknown codes in a line would be dropped silently: none in ours.
        for (const QByteArray& regel : inhoud.split('\n')) {
            if (regel.isEmpty())
                continue;
            const QString woord = QString::fromUtf8(regel.left(regel.indexOf('\t')));
            metRegel.insert(woord);
            int onbekend = -1;
            const CategorieSet set = CategorieSet::VanCodes(QString::fromUtf8(regel.mid(regel.indexOf('\t') + 1)), &onbekend);
            QVERIFY2(onbekend == 0, regel.constData());
            if (set.Leeg())
                QVERIFY2(correcties.split('\n').contains(woord.toUtf8() + '\t'), regel.constData());
        }
        QCOMPARE(metRegel, QSet<QString>(woorden.cbegin(), woorden.cend()));
        // A hakwoord has none of the others.
        for (const CategorieSet set : bestand.perWoord)
            QVERIFY(!set.Bevat(Categorie::Hak) || set == CategorieSet{Categorie::Hak});
    }

    // What the game reads from a file beside the list, and what it makes of
    // a missing, damaged or foreign one.
    void bestandNaastDeLijst_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("bruikbaar");
        QTest::addColumn<QString>("hond");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("vreemd");
        QTest::addColumn<int>("onbekend");
        QTest::newRow("gewoon") << QByteArray("hond\tlangermaak\nkat\thak\n") << true << "langermaak" << "hak" << 0 << 0;
        QTest::newRow("CR LF en BOM") << QByteArray("\xEF\xBB\xBFhond\tlangermaak\r\nkat\thak\r\n") << true
                                      << "langermaak" << "hak" << 0 << 0;
        QTest::newRow("woorden van een andere lijst")
            << QByteArray("hond\tlangermaak\nolifant\tkilo\nvis\thak\n") << true << "langermaak" << "" << 2 << 0;
        QTest::newRow("onbekende code naast bekende")
            << QByteArray("hond\tlangermaak,wolkwoord\nkat\tmiauw\n") << true << "langermaak" << "" << 0 << 1;
        QTest::newRow("geen woord van de lijst") << QByteArray("olifant\tkilo\n") << false << "" << "" << 1 << 0;
        QTest::newRow("geen tekst") << QByteArray("hond\tlangermaak\n\xFF\xFE\x00kat\n", 22) << false << "" << "" << 0 << 0;
        QTest::newRow("ongeldige UTF-8") << QByteArray("hond\tlangermaak\nk\xC3t\thak\n") << false << "" << "" << 0 << 0;
        QTest::newRow("leeg") << QByteArray() << false << "" << "" << 0 << 0;
        QTest::newRow("te groot") << QByteArray("hond\tlangermaak\n").repeated(MaxCategorieBestand / 16 + 1)
                                  << false << "" << "" << 0 << 0;
    }

    void bestandNaastDeLijst()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, bruikbaar);
        QFETCH(QString, hond);
        QFETCH(QString, kat);
        QFETCH(int, vreemd);
        QFETCH(int, onbekend);
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Data")));
        QFile bestand(map.filePath(QStringLiteral("Data/woord7.cat")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        QCOMPARE(bestand.write(inhoud), inhoud.size());
        bestand.close();
        ZetToepassingsMap(map.path());
        const Categoriebestand gelezen =
            LeesCategoriebestand(QStringLiteral("woord7.dat"), {QStringLiteral("hond"), QStringLiteral("kat")});
        QCOMPARE(gelezen.bruikbaar, bruikbaar);
        QCOMPARE(gelezen.reden.isEmpty(), bruikbaar);
        QCOMPARE(gelezen.perWoord.value(QStringLiteral("hond")).Codes(), hond);
        QCOMPARE(gelezen.perWoord.value(QStringLiteral("kat")).Codes(), kat);
        if (bruikbaar) {
            QCOMPARE(gelezen.vreemdeWoorden, vreemd);
            QCOMPARE(gelezen.onbekendeCodes, onbekend);
        }
    }

    void ontbrekendBestandGeeftAlleenAlleWoorden()
    {
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Data")));
        ZetToepassingsMap(map.path());
        const Categoriebestand gelezen = LeesCategoriebestand(QStringLiteral("woord9.dat"), {QStringLiteral("hond")});
        QVERIFY(!gelezen.bruikbaar);
        QVERIFY(gelezen.perWoord.isEmpty());
        QVERIFY2(gelezen.reden.contains(QStringLiteral("woord9.cat")), qPrintable(gelezen.reden));
    }

    // A series comes from the level while it has enough words of the
    // category, else from all levels, and the screen is told.
    void reeksUitHetNiveauOfUitAlleNiveaus_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("verwacht");
        QTest::addColumn<bool>("uitAlle");
        QTest::newRow("genoeg in het niveau") << 3 << 3 << false;
        QTest::newRow("precies genoeg") << 4 << 4 << false;
        QTest::newRow("aangevuld uit alle") << 6 << 6 << true;
        QTest::newRow("alle samen te weinig") << 10 << 7 << true;
        QTest::newRow("lengte nul") << 0 << 0 << false;
    }

    void reeksUitHetNiveauOfUitAlleNiveaus()
    {
        QFETCH(int, lengte);
        QFETCH(int, verwacht);
        QFETCH(bool, uitAlle);
        const auto niveau = [](const QStringList& woorden, const QStringList& langermaak) {
            Categorieniveau n;
            n.woorden = woorden;
            for (const QString& woord : woorden)
                n.bestand.perWoord.insert(woord, langermaak.contains(woord) ? CategorieSet{Categorie::Langermaak}
                                                                           : CategorieSet{Categorie::Hak});
            n.bestand.bruikbaar = true;
            return n;
        };
        const Categorieniveau zeven = niveau({"hond", "kind", "bed", "web", "kam", "vis"}, {"hond", "kind", "bed", "web"});
        const Categorieniveau acht = niveau({"handdoek", "zandbak", "zwembad", "boomtak"}, {"handdoek", "zandbak", "zwembad"});
        QRandomGenerator toeval(7);
        const Categoriereeks reeks = TrekCategoriereeks(zeven, {zeven, acht}, Categorie::Langermaak, lengte, &toeval);
        QCOMPARE(reeks.woorden.size(), verwacht);
        QCOMPARE(reeks.uitAlleNiveaus, uitAlle);
        QCOMPARE(QSet<QString>(reeks.woorden.cbegin(), reeks.woorden.cend()).size(), reeks.woorden.size());
        for (const QString& woord : reeks.woorden)
            QVERIFY2(woord != u"kam" && woord != u"vis" && woord != u"boomtak", qPrintable(woord));
        if (!uitAlle)
            for (const QString& woord : reeks.woorden)
                QVERIFY(zeven.woorden.contains(woord));
        if (verwacht == 7)
            QVERIFY(reeks.woorden.contains(QStringLiteral("zwembad")));
    }

    // The rule a child reads while the words fall and after a miss. Its
    // examples are words of the game that carry the category, a hakwoord's
    // none besides, and the rule names them. With the category's name it
    // takes at most the two lines the field shows: the category line there
    // is 7080 twips wide less 6 pixels of padding each side, in Arial of
    // 11.25 points; a twentieth of the width is kept free for the letters
    // a scaled screen rounds wider.
    void regelKloptVoorZijnVoorbeeldenEnPastOpHetVeld_data()
    {
        QTest::addColumn<int>("nummer");
        for (const Categorie categorie : AlleCategorieen())
            QTest::newRow(qPrintable(CategorieCode(categorie))) << static_cast<int>(categorie);
    }

    void regelKloptVoorZijnVoorbeeldenEnPastOpHetVeld()
    {
        QFETCH(int, nummer);
        const auto categorie = static_cast<Categorie>(nummer);
        const QString regel = CategorieRegel(categorie);
        QMultiHash<QString, CategorieSet> inDeLijsten;
        for (const char* lijst : Lijsten) {
            const QString naam = QString::fromLatin1(lijst);
            QByteArray inhoud;
            QCOMPARE(LeesHeelBestand(Bronmap + CategorieBestandsnaam(naam), inhoud), 0);
            const Categoriebestand bestand = LeesCategorieen(inhoud, WoordenVanLijst(Bronmap + naam));
            for (auto it = bestand.perWoord.cbegin(); it != bestand.perWoord.cend(); ++it)
                inDeLijsten.insert(it.key(), it.value());
        }
        const QStringList voorbeelden = CategorieVoorbeelden(categorie);
        QVERIFY(voorbeelden.size() >= 2);
        // ki-lo-gram stands in the rule split in its klankgroepen.
        const QString zonderStreepjes = QString(regel).remove(QLatin1Char('-'));
        for (const QString& voorbeeld : voorbeelden) {
            QVERIFY2(zonderStreepjes.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(voorbeeld))),
                     qPrintable(voorbeeld));
            const QList<CategorieSet> sets = inDeLijsten.values(voorbeeld);
            QVERIFY2(!sets.isEmpty(), qPrintable(voorbeeld + QStringLiteral(" is in no list")));
            for (const CategorieSet set : sets) {
                QVERIFY2(set.Bevat(categorie), qPrintable(voorbeeld + QLatin1Char(' ') + set.Codes()));
                if (categorie == Categorie::Hak)
                    QCOMPARE(set.Codes(), QStringLiteral("hak"));
            }
        }
        const QString tekst = CategorieNaam(categorie) + QStringLiteral(": ") + regel;
        QTextLayout opmaak(tekst, Lettertype(QStringLiteral("Arial"), 11.25));
        QTextOption afbreken;
        afbreken.setWrapMode(QTextOption::WordWrap);
        opmaak.setTextOption(afbreken);
        opmaak.beginLayout();
        int regels = 0;
        for (QTextLine lijn = opmaak.createLine(); lijn.isValid(); lijn = opmaak.createLine()) {
            lijn.setLineWidth((Pixels(7080) - 2 * 6) * 19 / 20);
            ++regels;
        }
        opmaak.endLayout();
        QVERIFY2(regels <= 2, qPrintable(QStringLiteral("%1 lines: %2").arg(regels).arg(tekst)));
    }

    // Each category has its own code, name and rule for the screens.
    void elkeCategorieHeeftEigenCodeNaamEnRegel()
    {
        QSet<QString> codes;
        QSet<QString> namen;
        QSet<QString> regels;
        for (const Categorie categorie : AlleCategorieen()) {
            QCOMPARE(CategorieVanCode(CategorieCode(categorie)), std::optional<Categorie>(categorie));
            codes.insert(CategorieCode(categorie));
            namen.insert(CategorieNaam(categorie));
            regels.insert(CategorieRegel(categorie));
        }
        QCOMPARE(codes.size(), AantalCategorieen);
        QCOMPARE(namen.size(), AantalCategorieen);
        QCOMPARE(regels.size(), AantalCategorieen);
        QVERIFY(!CategorieVanCode(u"Langermaak"));
    }

private:
    std::unique_ptr<Categoriseerder> tagger;
};

// Measuring text needs fonts, so not without a GUI application.
QTEST_MAIN(TestCategorieen)
#include "tst_categorieen.moc"
