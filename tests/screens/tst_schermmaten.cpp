// Every window on the screens a school or a home has: run once for each
// size (the offscreen platform given that screen, the game choosing its
// scale as at a real start), it looks for text that is cut off or covered:
// every label's text fits its rectangle, every button's caption its button,
// every table cell its cell; no window sticks out of the screen; and no
// control that shows text lies where the explosion bursts.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "common/Scherm.h"
#include "game/frmFoutjes.h"
#include "game/frmValtekst.h"
#include "leren/frmVoortgang.h"
#include "screens/Scroller.h"
#include "screens/frmHelp.h"
#include "woorden/Weeklijst.h"
#include "woorden/frmWeekwoorden.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

QByteArray Bronbestand(const QString& pad)
{
    QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/") + pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Where a label's text is larger than the room it has: empty when it fits.
QString Afgesneden(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return QString();
    const int marge = label->margin();
    const QRect binnen = label->contentsRect().adjusted(marge, marge, -marge, -marge);
    QSize nodig;
    const bool rijk = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rijk) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(binnen.width());
        nodig = QSizeF(std::ceil(document.idealWidth()), std::ceil(document.size().height())).toSize();
    } else {
        const int vlaggen = Qt::TextExpandTabs | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        nodig = QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, label->wordWrap() ? binnen.width() : 100000, 100000), vlaggen,
                                  label->text())
                    .size();
    }
    if (nodig.width() <= binnen.width() && nodig.height() <= binnen.height())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
        .arg(label->objectName(), label->text().left(60))
        .arg(nodig.width())
        .arg(nodig.height())
        .arg(binnen.width())
        .arg(binnen.height());
}

// The same for a button's caption.
QString Afgesneden(const QAbstractButton* knop)
{
    QString tekst = knop->text();
    tekst.remove(u'&');
    if (tekst.isEmpty())
        return QString();
    const QFontMetrics maat(knop->font());
    // A push button needs its border on both sides; a check box or option
    // has its text where its style puts it, right of its box.
    int nodig = maat.horizontalAdvance(tekst) + 8;
    if (!qobject_cast<const QPushButton*>(knop)) {
        QStyleOptionButton optie;
        optie.initFrom(knop);
        optie.text = knop->text();
        const QStyle::SubElement inhoud = qobject_cast<const QRadioButton*>(knop) ? QStyle::SE_RadioButtonContents
                                                                                 : QStyle::SE_CheckBoxContents;
        // To the last letter's ink: the advance past it is no letter.
        nodig = knop->style()->subElementRect(inhoud, &optie, knop).left() + maat.boundingRect(tekst).right() + 1;
    }
    // Its letters' own height: a caption is centred in its button, and
    // the design's check boxes are lower than a whole line of their letter
    // while every letter of theirs shows.
    const int hoogte = maat.tightBoundingRect(tekst).height();
    if (nodig <= knop->width() && hoogte <= knop->height())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
        .arg(knop->objectName(), tekst)
        .arg(nodig)
        .arg(hoogte)
        .arg(knop->width())
        .arg(knop->height());
}

// Every visible label and button of `venster` whose text does not fit.
QStringList AlleAfgesneden(const QWidget* venster)
{
    QStringList fouten;
    for (const QLabel* label : venster->findChildren<QLabel*>()) {
        // A label that a scroll area holds grows with its text; the area
        // itself is judged apart.
        if (label->isVisible() && !qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget()))
            if (const QString fout = Afgesneden(label); !fout.isEmpty())
                fouten << fout;
    }
    for (const QAbstractButton* knop : venster->findChildren<QAbstractButton*>()) {
        // The tables' own corner buttons have no text.
        if (knop->isVisible())
            if (const QString fout = Afgesneden(knop); !fout.isEmpty())
                fouten << fout;
    }
    return fouten;
}

// The cells of a column whose text does not fit the cell: laid out as an
// item view lays out a cell's text, wrapped when the table wraps.
QStringList AfgesnedenCellen(const QTableWidget* tabel, int kolom)
{
    QStringList fouten;
    // The room a view's style leaves on either side of a cell's text, and
    // the grid line.
    const int marge = tabel->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabel) + 1;
    const int ruimte = tabel->columnWidth(kolom) - 2 * marge - 1;
    for (int rij = 0; rij < tabel->rowCount(); ++rij) {
        const QTableWidgetItem* item = tabel->item(rij, kolom);
        if (!item || item->text().isEmpty())
            continue;
        QTextLayout opmaak(item->text(), item->data(Qt::FontRole).isValid() ? item->font() : tabel->font());
        QTextOption optie;
        optie.setWrapMode(tabel->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        opmaak.setTextOption(optie);
        qreal hoogte = 0;
        qreal breedte = 0;
        opmaak.beginLayout();
        for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
            regel.setLineWidth(ruimte);
            hoogte += regel.height();
            breedte = std::max(breedte, regel.naturalTextWidth());
        }
        opmaak.endLayout();
        if (breedte > ruimte || hoogte > tabel->rowHeight(rij) - 1)
            fouten << QStringLiteral("row %1 \"%2\" needs %3 x %4 in %5 x %6")
                          .arg(rij)
                          .arg(item->text())
                          .arg(std::ceil(breedte))
                          .arg(std::ceil(hoogte))
                          .arg(ruimte)
                          .arg(tabel->rowHeight(rij) - 1);
    }
    return fouten;
}

// Whether a window, with the title bar a window manager gives it (about 24
// of the screen's own pixels), stands whole on its screen.
QString Uitstekend(const QWidget* venster)
{
    const QRect vrij = venster->screen()->availableGeometry();
    const int titel = static_cast<int>(std::ceil(24 / venster->devicePixelRatioF()));
    const QRect geheel = venster->geometry().adjusted(0, -titel, 0, 0);
    if (vrij.contains(geheel))
        return QString();
    return QStringLiteral("%1 at %2,%3 %4 x %5 (title %6) on %7 x %8")
        .arg(venster->objectName())
        .arg(geheel.x())
        .arg(geheel.y())
        .arg(geheel.width())
        .arg(geheel.height())
        .arg(titel)
        .arg(vrij.width())
        .arg(vrij.height());
}

// Ten missed words of the longest kind, each with categories.
Foutjeslijst TienLastigeWoorden()
{
    Foutjeslijst lijst;
    const QStringList woorden{"woordenschat", "broodtrommel", "snoepgoed",    "kampvuren",   "ijsbergsla",
                              "verkeerslamp", "handschoenen", "paddenstoel", "boterhammen", "wandelschoen"};
    const QStringList getikt{"woordenshat", "brotromel",   "snupgut",     "", "ysbergsla",
                             "verkeerslam", "hanschoenen", "padestoel", "boterhamen", ""};
    for (int i = 0; i < woorden.size(); ++i) {
        if (i == 3 || i == 9)
            lijst.TeLaat(woorden.at(i));
        else
            lijst.Fout(woorden.at(i), getikt.at(i));
    }
    return lijst;
}

// The screen of this run, in its own pixels.
QSize Schermmaat;

// Four categories a word, spread so that the ten words together hold many,
// each of whose rules must show once.
CategorieSet VierCategorieen(const QString& woord)
{
    CategorieSet set;
    const QList<Categorie>& alle = AlleCategorieen();
    const int begin = int(qHash(woord) % alle.size());
    for (int i = 0; i < 4; ++i)
        set.Voeg(alle.at((begin + i * 5) % alle.size()));
    return set;
}

// Fails, naming each, when `fouten` holds any.
#define Geen(fouten)                                                                                              \
    do {                                                                                                           \
        const QStringList lijst = (fouten);                                                                        \
        QVERIFY2(lijst.isEmpty(), qPrintable(lijst.join(QStringLiteral("; "))));                                  \
    } while (false)

// With VALTEKST_SCHERMBEELDEN naming a folder, each window the test shows is
// kept there as a picture, for a person to look at what the checks passed.
void BewaarBeeld(QWidget* venster, const QString& naam)
{
    const QString map = qEnvironmentVariable("VALTEKST_SCHERMBEELDEN");
    if (map.isEmpty())
        return;
    const QString pad = QStringLiteral("%1/%2-%3x%4.png")
                            .arg(map, naam)
                            .arg(Schermmaat.width())
                            .arg(Schermmaat.height());
    if (!venster->grab().save(pad))
        qWarning("could not keep %s", qPrintable(pad));
}

} // namespace

class TestSchermmaten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The game chose its scale from the screen of this run: the field
        // fills it below a title bar.
        const qreal factor = qApp->devicePixelRatio();
        QCOMPARE(factor, SchaalVoor(QSizeF(Schermmaat), Veldmaat(), 32.0));
        QVERIFY(801 * factor <= Schermmaat.width() && 561 * factor + 32 <= Schermmaat.height());
    }
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/Help.txt")), Bronbestand("Data/Help.txt")));
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Beeld/explosie4.gif")),
                               Bronbestand("Beeld/explosie4.gif")));
        berichten = std::make_unique<GescripteBerichten>();
        scherm = std::make_unique<frmValtekst>();
        ToonGemaximaliseerd(scherm.get());
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
    }
    void cleanup()
    {
        delete frmFoutjes::Geladen();
        delete frmVoortgang::Geladen();
        delete frmWeekwoorden::Geladen();
        delete frmHelp::Geladen();
        scherm.reset();
        berichten.reset();
        map.reset();
        Bezig = false;
    }

    // The main screen, its settings and its music chooser: every text whole.
    void hoofdschermHeel()
    {
        Geen(AlleAfgesneden(scherm.get()));
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        Geen(AlleAfgesneden(scherm.get()));
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm->imgMuziek2, Qt::LeftButton);
        QVERIFY(scherm->fraMuziek->isVisible());
        Geen(AlleAfgesneden(scherm.get()));
        BewaarBeeld(scherm.get(), QStringLiteral("hoofdscherm"));
    }

    // A category's name, rule and note stand whole below the explosion's
    // reach, whatever the column and level of the word that bursts, beside
    // the icons and above the class's line when that shows.
    void categorieregelHeelEnNietOnderDeExplosie_data()
    {
        QTest::addColumn<Categorie>("categorie");
        QTest::addColumn<int>("noot");  // 0 none, 1 from all levels, 2 no word at all
        QTest::addColumn<bool>("klas");
        for (const Categorie categorie : AlleCategorieen()) {
            const QByteArray code = CategorieCode(categorie).toUtf8();
            QTest::newRow(code) << categorie << 0 << false;
            QTest::newRow(code + " uit alle niveaus") << categorie << 1 << false;
            QTest::newRow(code + " geen woord") << categorie << 2 << false;
            QTest::newRow(code + " uit alle niveaus, klas") << categorie << 1 << true;
        }
    }
    void categorieregelHeelEnNietOnderDeExplosie()
    {
        QFETCH(Categorie, categorie);
        QFETCH(int, noot);
        QFETCH(bool, klas);
        frmValtekst& s = *scherm;
        s.LaadAnimGif(s.txtAnimGif->text(), s.imgAnimGif);
        s.tmrAnimGif->stop();
        QVERIFY(s.imgAnimGif.Aantal() > 1);
        // The burst's reach, from the first element's place.
        QRect bereik;
        for (int k = 0; k < s.imgAnimGif.Aantal(); ++k)
            bereik |= s.imgAnimGif[k]->geometry().translated(-s.imgAnimGif[0]->pos());

        if (klas) {
            s.lblKlas->setText(QStringLiteral("Klas niet bereikbaar: je antwoorden wachten op deze computer (120)"));
            s.lblKlas->show();
        }
        s.GekozenCategorie = categorie;
        s.CategorieUitAlleNiveaus = noot == 1;
        s.Categorieniveaus.clear();
        if (noot != 2) {
            Categorieniveau niveau;
            niveau.woorden = {QStringLiteral("woord")};
            niveau.bestand.bruikbaar = true;
            niveau.bestand.perWoord.insert(QStringLiteral("woord"), CategorieSet{categorie});
            s.Categorieniveaus = {niveau};
        }
        s.ToonCategorieRegel();
        QVERIFY(s.lblCategorie->isVisible());
        QVERIFY(s.lblCategorie->text().contains(CategorieRegel(categorie)));
        QCOMPARE(s.lblCategorie->text().count(u'\n'), noot == 0 ? 0 : 1);

        const QString fout = Afgesneden(s.lblCategorie);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        const QRect regel = s.lblCategorie->geometry();
        QVERIFY(s.veld->rect().contains(regel));
        QVERIFY(regel.bottom() < s.Line1->y());
        for (const QWidget* ander : {static_cast<QWidget*>(s.shp1), static_cast<QWidget*>(s.imgSluiten)})
            QVERIFY(!regel.intersects(ander->geometry()));
        if (klas) {
            // The class's line makes room: whole, clear of the answer box
            // and left of where the words fall.
            const QRect klasregel = s.lblKlas->geometry();
            const QString fout = Afgesneden(s.lblKlas);
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            QVERIFY(!regel.intersects(klasregel));
            QVERIFY(!klasregel.intersects(s.txtAntwoord->geometry()));
            QVERIFY(klasregel.right() < Pixels(*std::min_element(KolomLeft.cbegin(), KolomLeft.cend())));
        }
        for (int niveau = 0; niveau < int(ExplosieVerschuiving.size()); ++niveau)
            for (const int kolom : KolomLeft) {
                const QRect hier = bereik.translated(Pixels(kolom + ExplosieVerschuiving[niveau]), s.imgAnimGif[0]->y());
                QVERIFY2(!regel.intersects(hier),
                         qPrintable(QStringLiteral("level %1, column at %2").arg(niveau + 1).arg(kolom)));
            }
    }

    // A word that reaches the ground bursts where no control shows text:
    // the score, the answer box and the category's line stay readable.
    void explosieBedektGeenTekst()
    {
        frmValtekst& s = *scherm;
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.cat")), "appel\tklankgroep\r\n"));
        QTest::mouseClick(s.imgInstellen, Qt::LeftButton);
        s.cboCategorie->setCurrentIndex(s.cboCategorie->findData(static_cast<int>(Categorie::Klankgroep)));
        QTest::mouseClick(s.cmdInstellen, Qt::LeftButton);
        QTest::mouseClick(s.cmdStarten, Qt::LeftButton);
        QVERIFY(s.lblCategorie->isVisible());
        s.tmrWoord->stop();
        while (s.lblWoord->isVisible())
            s.tmrWoord_Timer();
        s.tmrAnimGif->stop();
        QVERIFY(s.imgAnimGif.Aantal() > 1);
        QStringList bedekt;
        for (const QWidget* w : s.veld->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(w);
            const auto* knop = qobject_cast<const QAbstractButton*>(w);
            const auto* regel = qobject_cast<const QLineEdit*>(w);
            const bool tekst = (label && !label->text().isEmpty()) || (knop && !knop->text().isEmpty()) || regel;
            if (!tekst || !w->isVisible())
                continue;
            const QRect plek(w->mapTo(s.veld, QPoint(0, 0)), w->size());
            for (int k = 0; k < s.imgAnimGif.Aantal(); ++k)
                if (plek.intersects(s.imgAnimGif[k]->geometry()))
                    bedekt << QStringLiteral("%1 under frame %2").arg(w->objectName()).arg(k + 1);
        }
        Geen(bedekt);
    }

    // "Deze woorden waren lastig": ten long words at once, without
    // scrolling, each rule once beside them, and the window on the screen.
    void lastigeWoordenHeelOpHetScherm()
    {
        frmFoutjes& venster = frmFoutjes::Laad();
        venster.Toon(TienLastigeWoorden(), &VierCategorieen);
        scherm->ToonOverHetVeld(venster);
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Uitstekend(&venster), QString());
        Geen(AlleAfgesneden(&venster));
        QCOMPARE(venster.scrLijst->verticalScrollBar()->maximum(), 0);
        QCOMPARE(venster.scrLijst->horizontalScrollBar()->maximum(), 0);
        QVERIFY(venster.scrRegels->isVisible());
        BewaarBeeld(&venster, QStringLiteral("lastig"));
        QCOMPARE(venster.scrRegels->horizontalScrollBar()->maximum(), 0);
    }

    // "Mijn voortgang": the tenth hardest word whole, every category's name
    // whole, and the window on the screen.
    void voortgangHeelOpHetScherm()
    {
        Voortgang voortgang;
        voortgang.naam = QStringLiteral("Annemarie");
        const QDate vandaag(2024, 3, 10);
        for (int i = 0; i < VoortgangDagen; ++i)
            voortgang.dagen.append({vandaag.addDays(i - VoortgangDagen + 1), i % 9, i % 4});
        voortgang.perVak = {12, 5, 3};
        for (int i = 0; i < VoortgangWoorden; ++i)
            voortgang.moeilijkst.append({QStringLiteral("wandelschoen%1").arg(i), 12 - i, 1});
        for (const Categorie categorie : AlleCategorieen())
            voortgang.perCategorie.append({categorie, 120, 35});
        frmVoortgang& venster = frmVoortgang::Laad();
        venster.Toon(voortgang);
        scherm->ToonOverHetVeld(venster);
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Uitstekend(&venster), QString());
        Geen(AlleAfgesneden(&venster));
        Geen(AfgesnedenCellen(venster.tblCategorieen, 0));
        BewaarBeeld(&venster, QStringLiteral("voortgang"));
    }

    // The words of the week: a sentence and a word's categories whole in
    // their cells, every text whole, the window on the screen.
    void weekwoordenHeelOpHetScherm()
    {
        QList<Weekwoord> lijst;
        const QStringList zinnen{QStringLiteral("De olifant heeft een lange slurf en grote oren."),
                                 QStringLiteral("Mijn broer fietst elke dag naar school."),
                                 QStringLiteral("We eten boterhammen met hagelslag.")};
        for (int i = 0; i < 12; ++i)
            lijst.append({QStringLiteral("woord%1").arg(i), zinnen.at(i % zinnen.size())});
        QVERIFY(BewaarWeeklijst(lijst));
        QHash<QString, CategorieSet> categorieen;
        for (const Weekwoord& woord : std::as_const(lijst))
            categorieen.insert(woord.woord, CategorieSet{Categorie::Klankgroep, Categorie::Schwa,
                                                         Categorie::Voorvoegsel});
        QVERIFY(BewaarWeekcategorieen(lijst, categorieen));
        frmWeekwoorden& venster = frmWeekwoorden::Laad();
        scherm->ToonOverHetVeld(venster);
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Uitstekend(&venster), QString());
        Geen(AlleAfgesneden(&venster));
        Geen(AfgesnedenCellen(venster.tblWoorden, frmWeekwoorden::KolZin));
        Geen(AfgesnedenCellen(venster.tblWoorden, frmWeekwoorden::KolCategorie));
        QVERIFY(venster.tblWoorden->item(0, frmWeekwoorden::KolCategorie)->text().contains(
            CategorieNaam(Categorie::Klankgroep)));
        BewaarBeeld(&venster, QStringLiteral("weekwoorden"));
    }

    // The help: its text there at once, "Klik op de stad" among the lines
    // the first frame shows, and the window on the screen.
    void hulpToontMeteenHoeJeTerugGaat()
    {
        QTest::mouseClick(scherm->imgHelp, Qt::LeftButton);
        frmHelp* help = frmHelp::Geladen();
        QVERIFY(help && help->isVisible());
        QCOMPARE(Uitstekend(help), QString());
        Geen(AlleAfgesneden(help));
        const int regel = int(help->Regels.indexOf(QRegularExpression(QStringLiteral("Klik op de stad.*")))) + 1;
        QVERIFY(regel > 0);
        // The first frame was drawn with the opening's offset.
        const int top = HelpRegelTop(regel, HelpBeginVerschuiving);
        QVERIFY2(top >= 0 && top + HelpRegelafstand <= help->picEinde->Binnenmaat().height(),
                 qPrintable(QString::number(top)));
    }

private:
    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<frmValtekst> scherm;
};

int main(int argc, char** argv)
{
    // The screen of this run, "1024x600", as CTest gives it: the offscreen
    // platform gets a screen of that size, and the game chooses its scale
    // for it as it does at every start.
    const QByteArray maat = qgetenv("VALTEKST_TESTSCHERM");
    const int x = maat.indexOf('x');
    const int breedte = maat.left(x).toInt();
    const int hoogte = maat.mid(x + 1).toInt();
    if (x < 0 || breedte <= 0 || hoogte <= 0) {
        std::fprintf(stderr, "VALTEKST_TESTSCHERM must say the screen's size, as 1024x600\n");
        return 2;
    }
    Schermmaat = QSize(breedte, hoogte);
    QTemporaryDir plek;
    const QString config = plek.filePath(QStringLiteral("scherm.json"));
    {
        QFile bestand(config);
        if (!bestand.open(QIODevice::WriteOnly))
            return 2;
        const QJsonObject scherm{{"name", "scherm"}, {"x", 0},          {"y", 0},
                                 {"width", breedte}, {"height", hoogte}, {"logicalDpi", 96},
                                 {"logicalBaseDpi", 96}, {"dpr", 1}};
        bestand.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{scherm}}}).toJson());
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    // The user's own "Ware grootte" must not decide for the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(plek.filePath(QStringLiteral("config"))));
    KiesSchaal(argc, argv);
    QApplication app(argc, argv);
    RuimSchaalOp();
    TestSchermmaten test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schermmaten.moc"
