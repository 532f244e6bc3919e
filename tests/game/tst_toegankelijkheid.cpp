#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "LuisterendeSpreker.h"
#include "common/Algemeen.h"
#include "common/Toegankelijk.h"
#include "game/Foutjes.h"
#include "game/Pictogrammen.h"
#include "game/frmFoutjes.h"
#include "game/frmValtekst.h"
#include "leren/frmKlas.h"
#include "leren/frmVoortgang.h"
#include "scores/frmScores1.h"
#include "screens/frmEinde.h"
#include "screens/frmGebruik.h"
#include "screens/frmHelp.h"
#include "screens/frmIntro.h"
#include "sound/Spraak.h"
#include "sound/frmMuziek.h"
#include "woorden/frmWeekwoorden.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <deque>
#include <memory>

namespace {

const QString Explosiebestand = QStringLiteral("Beeld/explosie4.gif");
const QList<GifPlaatje> Explosieplaatjes = {{5, 0, 0, 40, 70, 0}, {7, 4, 10, 20, 30, 1}};

// The columns of pixels that hold ink of `kleur` in `beeld`, left to right.
QList<int> Inktkolommen(const QImage& beeld, QRgb kleur)
{
    QList<int> kolommen;
    for (int x = 0; x < beeld.width(); ++x)
        for (int y = 0; y < beeld.height(); ++y)
            if (qRed(beeld.pixel(x, y)) == qRed(kleur) && qGreen(beeld.pixel(x, y)) == qGreen(kleur)
                && qBlue(beeld.pixel(x, y)) == qBlue(kleur) && qAlpha(beeld.pixel(x, y)) > 0) {
                kolommen << x;
                break;
            }
    return kolommen;
}

// From the first to the last column of ink.
int Inktbreedte(const QList<int>& kolommen)
{
    return kolommen.isEmpty() ? 0 : kolommen.last() - kolommen.first() + 1;
}

// The widest stretch without ink between the first and the last column.
int GrootsteGat(const QList<int>& kolommen)
{
    int gat = 0;
    for (qsizetype i = 1; i < kolommen.size(); ++i)
        gat = std::max(gat, kolommen.at(i) - kolommen.at(i - 1) - 1);
    return gat;
}

// How a child with a colour vision deficiency sees a colour: the matrices of
// Machado, Oliveira and Fernandes (2009) at full severity, applied in linear
// light; and without any colour, by luminance alone.
enum class Zicht { Gewoon, Protanopie, Deuteranopie, Tritanopie, Kleurloos };

double Lineair(int waarde)
{
    const double c = waarde / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Scherm(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(s * 255));
}

QRgb Zie(QRgb kleur, Zicht zicht)
{
    static const double protanopie[9] = {0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                                         0.099216, -0.003882, -0.048116, 1.051998};
    static const double deuteranopie[9] = {0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                                           0.047413, -0.011820, 0.042940, 0.968881};
    static const double tritanopie[9] = {1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                                         0.147602, 0.004733, 0.691367, 0.303900};
    const double r = Lineair(qRed(kleur)), g = Lineair(qGreen(kleur)), b = Lineair(qBlue(kleur));
    const double* m = nullptr;
    switch (zicht) {
    case Zicht::Gewoon: return kleur;
    case Zicht::Protanopie: m = protanopie; break;
    case Zicht::Deuteranopie: m = deuteranopie; break;
    case Zicht::Tritanopie: m = tritanopie; break;
    case Zicht::Kleurloos: {
        const int y = Scherm(0.2126 * r + 0.7152 * g + 0.0722 * b);
        return qRgb(y, y, y);
    }
    }
    return qRgb(Scherm(m[0] * r + m[1] * g + m[2] * b), Scherm(m[3] * r + m[4] * g + m[5] * b),
                Scherm(m[6] * r + m[7] * g + m[8] * b));
}

QImage ZieBeeld(const QImage& beeld, Zicht zicht)
{
    QImage gezien = beeld.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < gezien.height(); ++y)
        for (int x = 0; x < gezien.width(); ++x)
            gezien.setPixel(x, y, Zie(gezien.pixel(x, y), zicht));
    return gezien;
}

// Two colours a child tells apart: a clear step in their seen colour.
bool Onderscheiden(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >= 90;
}

// Ink against a white ground, whatever its colour.
QImage Inkt(const QImage& beeld)
{
    QImage inkt(beeld.size(), QImage::Format_Mono);
    inkt.fill(0);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qGray(beeld.pixel(x, y)) < 200)
                inkt.setPixel(x, y, 1);
    return inkt;
}

QString ToegangsNaam(QWidget* w)
{
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
    return toegang ? toegang->text(QAccessible::Name).trimmed() : QString();
}

QString Beschrijving(QWidget* w)
{
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
    return toegang ? toegang->text(QAccessible::Description).trimmed() : QString();
}

// The controls of a window as a screen reader meets them: what takes the
// keyboard, every button, and every label or picture that shows something.
// Parts the toolkit makes inside its own controls (a table's scroll bars,
// a list's viewport) belong to that control.
QList<QWidget*> Besturing(QWidget* venster)
{
    QList<QWidget*> lijst;
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->text().isEmpty() && label->pixmap().isNull())
            continue;
        if (w->focusPolicy() != Qt::NoFocus || label || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QProgressBar*>(w) || !w->accessibleName().isEmpty())
            lijst << w;
    }
    return lijst;
}

// Answers the game's message and input boxes from the keyboard, each as it
// opens: types what the plan says into the box's field, then presses Enter.
class Toetsenbordhulp : public QObject
{
public:
    struct Stap
    {
        QString titel;
        QString typen;
    };
    std::deque<Stap> plan;
    QStringList gezien;
    QStringList fouten;

    Toetsenbordhulp() { qApp->installEventFilter(this); }
    ~Toetsenbordhulp() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        auto* box = qobject_cast<QDialog*>(object);
        if (box && box->isWindow() && gebeurtenis->type() == QEvent::Show) {
            terug = QApplication::activeWindow();
            QTimer::singleShot(0, box, [this, box] { Beantwoord(box, 0); });
        }
        // As a window manager does, the window under the box gets the keys
        // back as the box goes.
        if (box && box->isWindow() && gebeurtenis->type() == QEvent::Hide && terug) {
            terug->activateWindow();
            QApplication::setActiveWindow(terug);
        }
        return QObject::eventFilter(object, gebeurtenis);
    }
    QPointer<QWidget> terug;

    void Beantwoord(QDialog* box, int poging)
    {
        // The box's own window becomes the active one as it shows; the keys
        // go where the keyboard's focus then is.
        QWidget* focus = QApplication::focusWidget();
        if ((!focus || focus->window() != box) && poging < 20) {
            QTimer::singleShot(0, box, [this, box, poging] { Beantwoord(box, poging + 1); });
            return;
        }
        if (!focus || focus->window() != box)
            focus = box->focusWidget() ? box->focusWidget() : box;
        gezien << box->windowTitle();
        if (plan.empty()) {
            fouten << QStringLiteral("onverwacht: ") + box->windowTitle();
            QTest::keyClick(focus, Qt::Key_Escape);
            return;
        }
        const Stap stap = plan.front();
        plan.pop_front();
        if (stap.titel != box->windowTitle())
            fouten << QStringLiteral("%1 in plaats van %2").arg(box->windowTitle(), stap.titel);
        if (!stap.typen.isEmpty())
            QTest::keyClicks(focus, stap.typen);
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

} // namespace

class TestToegankelijkheid : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        map.emplace();
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QVERIFY(SchrijfBestand(map->filePath(Explosiebestand), AnimGifBestand(40, 70, Explosieplaatjes)));
        berichten = std::make_unique<GescripteBerichten>();
        spreker = std::make_unique<LuisterendeSpreker>();
        ZetSpreker(spreker.get());
    }
    void cleanup()
    {
        QList<QPointer<QWidget>> vensters;
        for (QWidget* venster : QApplication::topLevelWidgets())
            if (venster->testAttribute(Qt::WA_DeleteOnClose) || venster == frmValtekst::Geladen())
                vensters << venster;
        for (const QPointer<QWidget>& venster : std::as_const(vensters))
            delete venster.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZetSpreker(nullptr);
        spreker.reset();
        berichten.reset();
        map.reset();
        Naam.clear();
        Bezig = false;
    }

    // A child plays a whole run without the mouse: its name, the switch
    // "Enter is Juist ?" in the settings, a series with a right, a wrong and
    // a late word, the help on F1 and away with Escape, the missed words and
    // their practice, the top ten and the goodbye. The message boxes are
    // the real ones, answered with Enter.
    void eenHeleRondeMetHetToetsenbord()
    {
        berichten.reset();
        Toetsenbordhulp hulp;
        hulp.plan.push_back({QStringLiteral("JE NAAM IS ..."), QStringLiteral("Lotte")});
        frmIntro& intro = frmIntro::Laad();
        intro.show();
        intro.Timer1_Timer();
        QCOMPARE(Naam, QStringLiteral("Lotte"));
        frmValtekst* scherm = frmValtekst::Geladen();
        QVERIFY(scherm && scherm->isVisible());
        Activeer(scherm);
        QCOMPARE(QApplication::focusWidget(), scherm->cmdStarten);

        // The settings: Tab to the hammer, Space, the switch, Escape.
        QVERIFY(TabNaar(scherm->imgInstellen));
        Druk(Qt::Key_Space);
        QVERIFY(scherm->fraInstellen1->isVisible());
        QCOMPARE(QApplication::focusWidget(), scherm->chkFoutjes);
        QVERIFY(TabNaar(scherm->chkEnterJuist));
        Druk(Qt::Key_Space);
        QVERIFY(scherm->chkEnterJuist->isChecked());
        Druk(Qt::Key_Escape);
        QVERIFY(!scherm->fraInstellen1->isVisible());
        QVERIFY(scherm->EnterJuist);
        QCOMPARE(QApplication::focusWidget(), scherm->cmdStarten);

        // 1: right, with a look at the help on the way.
        Druk(Qt::Key_Space);
        QVERIFY(Bezig && scherm->tmrWoord->isActive());
        QCOMPARE(QApplication::focusWidget(), scherm->txtAntwoord);
        Typ(QStringLiteral("app"));
        Druk(Qt::Key_F1);
        QVERIFY(frmHelp::Geladen() && frmHelp::Geladen()->isVisible());
        QVERIFY(!scherm->tmrWoord->isActive());
        Activeer(frmHelp::Geladen());
        Druk(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmHelp::Geladen());
        QVERIFY(scherm->tmrWoord->isActive());
        Activeer(scherm);
        QCOMPARE(QApplication::focusWidget(), scherm->txtAntwoord);
        Typ(QStringLiteral("el"));
        hulp.plan.push_back({QStringLiteral("PRIMA ZO !"), {}});
        Druk(Qt::Key_Return);
        QCOMPARE(scherm->lblScore->text(), QStringLiteral("1"));
        QVERIFY(scherm->cmdVolgende->isVisible());
        QCOMPARE(QApplication::focusWidget(), scherm->cmdVolgende);
        QVERIFY(Beschrijving(scherm->cmdVolgende).contains(QStringLiteral("1 punt, na oefening 1 van 10")));

        // 2: wrong; Enter gives the next word.
        Druk(Qt::Key_Return);
        QCOMPARE(scherm->lblMaxScore->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), scherm->txtAntwoord);
        Typ(QStringLiteral("apel"));
        hulp.plan.push_back({QStringLiteral("OEPS !"), {}});
        Druk(Qt::Key_Return);
        QCOMPARE(scherm->imgControle->accessibleName(), QStringLiteral("fout"));
        QCOMPARE(QApplication::focusWidget(), scherm->cmdVolgende);
        QVERIFY(Beschrijving(scherm->cmdVolgende).contains(QStringLiteral("1 punt, na oefening 2 van 10")));

        // 3: too late; Space gives the next word as well.
        Druk(Qt::Key_Space);
        QCOMPARE(scherm->lblMaxScore->text(), QStringLiteral("3"));
        while (scherm->tmrWoord->isActive())
            scherm->tmrWoord_Timer();
        // While it bursts, no key meant for the answer lands on an icon.
        QVERIFY(!qobject_cast<KlikBeeld*>(QApplication::focusWidget()));
        hulp.plan.push_back({QStringLiteral("OEPS !"), {}});
        for (int tik = 0; tik < 100 && scherm->tmrAnimGif->isActive(); ++tik)
            scherm->tmrAnimGif_Timer();
        QCOMPARE(QApplication::focusWidget(), scherm->cmdVolgende);

        // 4 to 10: right; the last one ends the series.
        for (int oefening = 4; oefening <= 10; ++oefening) {
            Druk(Qt::Key_Return);
            Typ(QStringLiteral("appel"));
            hulp.plan.push_back({QStringLiteral("PRIMA ZO !"), {}});
            if (oefening == 10)
                hulp.plan.push_back({QStringLiteral("EINDE !"), {}});
            Druk(Qt::Key_Return);
        }
        QVERIFY2(hulp.fouten.isEmpty(), qPrintable(hulp.fouten.join(QLatin1Char('\n'))));
        QVERIFY(hulp.plan.empty());

        // The missed words: the keys start at practising them.
        frmFoutjes* lastig = frmFoutjes::Geladen();
        QVERIFY(lastig && lastig->isVisible());
        Activeer(lastig);
        QCOMPARE(QApplication::focusWidget(), lastig->cmdOefenen);
        QVERIFY(Beschrijving(lastig->lblLijst).contains(QStringLiteral("je typte apel")));
        Druk(Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmFoutjes::Geladen());
        QCOMPARE(scherm->AantalOefeningen, qint16(1));
        Activeer(scherm);
        QCOMPARE(QApplication::focusWidget(), scherm->txtAntwoord);
        Typ(QStringLiteral("appel"));
        hulp.plan.push_back({QStringLiteral("PRIMA ZO !"), {}});
        hulp.plan.push_back({QStringLiteral("EINDE !"), {}});
        Druk(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), scherm->cmdStarten);

        // The door: the question, the top ten, the goodbye.
        QVERIFY(TabNaar(scherm->imgSluiten));
        hulp.plan.push_back({QStringLiteral("EINDE VAN 'VALTEKST'."), {}});
        Druk(Qt::Key_Space);
        frmScores1* scores = frmScores1::Geladen();
        QVERIFY(scores && scores->isVisible());
        Activeer(scores);
        QCOMPARE(QApplication::focusWidget(), scores->cmdSluiten);
        QVERIFY(scores->lstScores->item(0)->text().contains(QStringLiteral("Lotte")));
        QVERIFY(Beschrijving(scores->cmdSluiten).contains(QStringLiteral("1: Lotte, 8 punten, niveau 1.")));
        Druk(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmScores1::Geladen());
        QVERIFY(frmEinde::Geladen() && frmEinde::Geladen()->isVisible());
        QCOMPARE(frmEinde::Geladen()->lblNaam->text(), QStringLiteral("Lotte"));
        QVERIFY(ToegangsNaam(frmEinde::Geladen()).startsWith(QStringLiteral("Bedankt, Lotte.")));
        QVERIFY(frmEinde::Geladen()->Timer1->isActive());
        QVERIFY2(hulp.fouten.isEmpty(), qPrintable(hulp.fouten.join(QLatin1Char('\n'))));
        QCOMPARE(hulp.gezien.size(), 15);
    }

    // Tab visits every button of the icon strip in order, each showing
    // that it has the focus, and comes round again; a mouse click on an
    // icon never takes the focus from the answer box.
    void pictogrammenMetTab()
    {
        frmValtekst& scherm = Hoofdscherm();
        const QList<KlikBeeld*> strook = {scherm.imgInfo,    scherm.imgMuziek,    scherm.imgMuziek2,
                                          scherm.imgHelp,    scherm.imgInstellen, scherm.imgSluiten};
        QVERIFY(TabNaar(scherm.imgInfo));
        for (qsizetype i = 1; i < strook.size(); ++i) {
            Druk(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), strook.at(i));
            // The frame of the focus: dark pixels all round its edge.
            const QImage beeld = strook.at(i)->grab().toImage();
            QCOMPARE(beeld.pixelColor(1, beeld.height() / 2), QColor(0x10, 0x10, 0x10));
            QCOMPARE(beeld.pixelColor(beeld.width() / 2, beeld.height() - 2), QColor(0x10, 0x10, 0x10));
        }
        Druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), scherm.cmdStarten);
        // Every icon is a button to assistive technology, pressed as a click.
        for (KlikBeeld* icoon : strook) {
            QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(icoon);
            QCOMPARE(toegang->role(), QAccessible::Button);
            QVERIFY(toegang->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QSignalSpy klik(scherm.imgMuziek, &KlikBeeld::Click);
        QAccessible::queryAccessibleInterface(scherm.imgMuziek)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(klik.size(), 1);

        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), scherm.txtAntwoord);
        QTest::mouseClick(scherm.imgMuziek, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), scherm.txtAntwoord);
    }

    // Off, as designed: Enter in the answer box and while the word waits
    // does nothing. On: it presses "Juist ?", then "Volgende".
    void enterVolgtDeSchakelaar_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::newRow("uit") << false;
        QTest::newRow("aan") << true;
    }
    void enterVolgtDeSchakelaar()
    {
        QFETCH(bool, aan);
        frmValtekst& scherm = Hoofdscherm();
        if (aan)
            KiesInstellingen(scherm, {scherm.chkEnterJuist});
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QTest::keyClicks(scherm.txtAntwoord, QStringLiteral("appel"));
        QTest::keyClick(scherm.txtAntwoord, Qt::Key_Return);
        if (!aan)
            QTest::keyClick(scherm.txtAntwoord, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(berichten->berichten.size(), aan ? 1 : 0);
        QCOMPARE(Bezig, !aan);
        if (!aan)
            QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
        QVERIFY(scherm.cmdVolgende->isVisible());
        QCOMPARE(QApplication::focusWidget(), scherm.cmdVolgende);
        QTest::keyClick(scherm.cmdVolgende, Qt::Key_Return);
        QCOMPARE(scherm.cmdVolgende->isVisible(), !aan);
        QCOMPARE(scherm.lblMaxScore->text(), aan ? QStringLiteral("2") : QStringLiteral("1"));
        // Held down, the key presses once: its repeats are not answers.
        if (aan) {
            QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(scherm.txtAntwoord, &herhaald);
            QVERIFY(Bezig);
        }
    }

    // Escape closes each window as its own close button does: the help and
    // the information screen let the word fall on, the settings are applied,
    // the top ten goes on to the goodbye, the others just close.
    void escapeSluitElkVenster_data()
    {
        QTest::addColumn<QString>("venster");
        for (const char* naam : {"uitleg", "over ZOVARO", "instellingen", "muziekkeuze", "top tien",
                                 "lastige woorden", "mijn voortgang", "woorden van de week"})
            QTest::newRow(naam) << QString::fromLatin1(naam);
    }
    void escapeSluitElkVenster()
    {
        QFETCH(QString, venster);
        frmValtekst& scherm = Hoofdscherm();
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QWidget* open = nullptr;
        if (venster == QLatin1String("uitleg")) {
            QTest::mouseClick(scherm.imgHelp, Qt::LeftButton);
            open = frmHelp::Geladen();
        } else if (venster == QLatin1String("over ZOVARO")) {
            QTest::mouseClick(scherm.imgInfo, Qt::LeftButton);
            open = frmGebruik::Geladen();
        } else if (venster == QLatin1String("instellingen")) {
            QTest::mouseClick(scherm.imgInstellen, Qt::LeftButton);
        } else if (venster == QLatin1String("muziekkeuze")) {
            QTest::mouseClick(scherm.imgMuziek2, Qt::LeftButton);
        } else if (venster == QLatin1String("top tien")) {
            open = &frmScores1::Laad();
            open->show();
        } else if (venster == QLatin1String("lastige woorden")) {
            Foutjeslijst lijst;
            lijst.Fout(QStringLiteral("appel"), QStringLiteral("apel"));
            frmFoutjes::Laad().Toon(lijst);
            open = frmFoutjes::Geladen();
            open->show();
        } else if (venster == QLatin1String("mijn voortgang")) {
            open = &frmVoortgang::Laad();
            open->show();
        } else {
            open = &frmWeekwoorden::Laad();
            open->show();
        }
        QVERIFY(!scherm.tmrWoord->isActive() || open);
        QWidget* ontvanger = open ? open : &scherm;
        QTest::keyClick(ontvanger->focusWidget() ? ontvanger->focusWidget() : ontvanger, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int ronde = 0; ronde < 3; ++ronde)
            QCoreApplication::processEvents();
        if (open)
            QVERIFY(!frmHelp::Geladen() && !frmGebruik::Geladen() && !frmScores1::Geladen()
                    && !frmFoutjes::Geladen() && !frmVoortgang::Geladen() && !frmWeekwoorden::Geladen());
        QVERIFY(!scherm.fraInstellen1->isVisible() && !scherm.fraMuziek->isVisible());
        if (venster == QLatin1String("instellingen")) {
            // Applied as "Sluiten" applies them: a new series is offered.
            QVERIFY(!Bezig && scherm.cmdStarten->isVisible());
        } else if (venster == QLatin1String("top tien")) {
            QVERIFY(frmEinde::Geladen() && frmEinde::Geladen()->isVisible());
        } else if (venster == QLatin1String("uitleg") || venster == QLatin1String("over ZOVARO")
                   || venster == QLatin1String("muziekkeuze")) {
            QVERIFY(scherm.isVisible() && Bezig && scherm.tmrWoord->isActive());
        }
    }

    // Every control of every window a child, parent or teacher meets has a
    // Dutch name for a screen reader, and every one that takes the
    // keyboard a description of what it does.
    void elkeBesturingHeeftEenNaam_data()
    {
        QTest::addColumn<QString>("venster");
        for (const char* naam : {"hoofdscherm", "instellingen", "lastige woorden", "uitleg", "over ZOVARO",
                                 "top tien", "tot ziens", "begin", "mijn voortgang", "woorden van de week",
                                 "klasoverzicht"})
            QTest::newRow(naam) << QString::fromLatin1(naam);
    }
    void elkeBesturingHeeftEenNaam()
    {
        QFETCH(QString, venster);
        QWidget* w = nullptr;
        std::unique_ptr<QWidget> eigen;
        if (venster == QLatin1String("hoofdscherm") || venster == QLatin1String("instellingen")) {
            frmValtekst& scherm = Hoofdscherm();
            if (venster == QLatin1String("instellingen"))
                QTest::mouseClick(scherm.imgInstellen, Qt::LeftButton);
            else
                QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
            w = &scherm;
        } else if (venster == QLatin1String("lastige woorden")) {
            Foutjeslijst lijst;
            lijst.Fout(QStringLiteral("appel"), QStringLiteral("apel"));
            lijst.TeLaat(QStringLiteral("olifant"));
            frmFoutjes::Laad().Toon(lijst);
            w = frmFoutjes::Geladen();
        } else if (venster == QLatin1String("uitleg")) {
            w = &frmHelp::Laad();
        } else if (venster == QLatin1String("over ZOVARO")) {
            w = &frmGebruik::Laad();
        } else if (venster == QLatin1String("top tien")) {
            w = &frmScores1::Laad();
        } else if (venster == QLatin1String("tot ziens")) {
            w = &frmEinde::Laad();
        } else if (venster == QLatin1String("begin")) {
            w = &frmIntro::Laad();
        } else if (venster == QLatin1String("mijn voortgang")) {
            w = &frmVoortgang::Laad();
        } else if (venster == QLatin1String("woorden van de week")) {
            w = &frmWeekwoorden::Laad();
        } else {
            eigen = std::make_unique<frmKlas>();
            w = eigen.get();
        }
        w->show();
        const QList<QWidget*> besturing = Besturing(w);
        QVERIFY(!besturing.isEmpty());
        QStringList zonderNaam;
        QStringList zonderBeschrijving;
        for (QWidget* b : besturing) {
            if (ToegangsNaam(b).isEmpty())
                zonderNaam << b->objectName();
            if ((b->focusPolicy() & Qt::TabFocus) && Beschrijving(b).isEmpty())
                zonderBeschrijving << b->objectName();
        }
        QVERIFY2(zonderNaam.isEmpty(), qPrintable(zonderNaam.join(QLatin1Char(' '))));
        QVERIFY2(zonderBeschrijving.isEmpty(), qPrintable(zonderBeschrijving.join(QLatin1Char(' '))));
    }

    // In a dictation the word is heard, never shown: a screen reader hears
    // how many letters it has, not the word.
    void dicteeVerraadtHetWoordNiet()
    {
        frmValtekst& scherm = Hoofdscherm();
        QTest::mouseClick(scherm.imgInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm.chkDictee, Qt::LeftButton);
        QTest::mouseClick(scherm.cmdInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QCOMPARE(spreker->gezegd, QStringList{QStringLiteral("appel")});
        QVERIFY(!ToegangsNaam(scherm.lblWoord).contains(QStringLiteral("appel")));
        QVERIFY(ToegangsNaam(scherm.lblWoord).contains(QStringLiteral("5 letters")));
        // F5 from the answer box says it again.
        QTest::keyClick(scherm.txtAntwoord, Qt::Key_F5);
        QCOMPARE(spreker->gezegd.size(), 2);
    }

    // "Ruime letters" spaces the falling word's letters by a fifth of their
    // size, and a space by half as much again: measured in the ink drawn,
    // the word grows by that much between each two letters.
    void ruimeLettersMakenHetWoordBreder_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::newRow("5 letters") << "appel";
        QTest::newRow("7 letters") << "olifant";
        QTest::newRow("12 letters") << "verjaardagen";
        QTest::newRow("met een spatie") << "ijs beer";
    }
    void ruimeLettersMakenHetWoordBreder()
    {
        QFETCH(QString, woord);
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord7.dat")), woord.toLatin1() + "\r\n"));
        frmValtekst& scherm = Hoofdscherm();
        const QRgb woordkleur = qRgb(0, 0, 0x80);
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        const QList<int> gewoon = Inktkolommen(scherm.lblWoord->grab().toImage(), woordkleur);
        KiesInstellingen(scherm, {scherm.chkRuimeLetters});
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QCOMPARE(scherm.lblWoord->text(), woord);
        const QList<int> ruim = Inktkolommen(scherm.lblWoord->grab().toImage(), woordkleur);
        const double ruimte = LetterRuimtePixels(scherm.lblWoord->font().pixelSize());
        QVERIFY(ruimte >= 5);
        const int tussen = int(woord.size()) - 1;
        const int groei = Inktbreedte(ruim) - Inktbreedte(gewoon);
        qInfo("%s: inkt %d -> %d pixels, gat %d -> %d", qPrintable(woord), Inktbreedte(gewoon), Inktbreedte(ruim),
              GrootsteGat(gewoon), GrootsteGat(ruim));
        QVERIFY2(groei >= tussen * ruimte - 3,
                 qPrintable(QStringLiteral("%1 -> %2").arg(Inktbreedte(gewoon)).arg(Inktbreedte(ruim))));
        // The label holds all of it.
        QVERIFY(Inktbreedte(ruim) <= scherm.lblWoord->width());
        if (woord.contains(u' ')) {
            // The gap between the words grows with the gaps between letters.
            const double woordruimte = WoordRuimtePixels(scherm.lblWoord->font().pixelSize());
            QVERIFY2(GrootsteGat(ruim) - GrootsteGat(gewoon) >= ruimte + woordruimte - 2,
                     qPrintable(QStringLiteral("%1 -> %2").arg(GrootsteGat(gewoon)).arg(GrootsteGat(ruim))));
        }
        // Switched off again, the word is as designed.
        KiesInstellingen(scherm, {scherm.chkRuimeLetters});
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QCOMPARE(Inktkolommen(scherm.lblWoord->grab().toImage(), woordkleur), gewoon);
        QCOMPARE(scherm.lblWoord->font(), frmValtekst::Woordletter());
    }

    // Spaced, the longest words of the lists still fall whole inside the
    // field, clear of the grown answer box, whatever column was drawn: in
    // their own column where they fit there, else in the nearest that
    // holds them.
    void woordBlijftInHetVeldBijElkeKolom_data()
    {
        QTest::addColumn<int>("kolom");
        for (int kolom = 1; kolom <= 9; ++kolom)
            QTest::newRow(qPrintable(QStringLiteral("kolom %1").arg(kolom))) << kolom;
    }
    void woordBlijftInHetVeldBijElkeKolom()
    {
        QFETCH(int, kolom);
        const QString woord = BreedsteWoord(scherm12());
        QVERIFY(SchrijfBestand(map->filePath(QStringLiteral("Data/woord10-12.dat")), woord.toLatin1() + "\r\n"));
        frmValtekst& scherm = Hoofdscherm();
        KiesInstellingen(scherm, {scherm.opt10, scherm.chkRuimeLetters});
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        const int breedte = Breedte(scherm.lblWoord);
        const int vrij = scherm.VrijVanaf();
        QCOMPARE(vrij, Left(scherm.txtAntwoord) + Breedte(scherm.txtAntwoord) + 120);
        const int left = frmValtekst::KolomVoorWoord(kolom, breedte, vrij);
        QVERIFY(std::find(KolomLeft.begin(), KolomLeft.end(), left) != KolomLeft.end());
        QVERIFY2(left >= vrij && left + breedte <= 12000, qPrintable(QString::number(left)));
        const int eigen = KolomLeft.at(kolom - 1);
        if (eigen >= vrij && eigen + breedte <= 12000)
            QCOMPARE(left, eigen);
        // And as the game places it, over many draws.
        for (int keer = 0; keer < 30; ++keer) {
            QCOMPARE(Left(scherm.lblWoord), frmValtekst::KolomVoorWoord(scherm.Kolom, breedte, vrij));
            QCOMPARE(scherm.imgAnimGif[0]->x(), Pixels(Left(scherm.lblWoord) + 800));
            scherm.Form_Load();
            QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        }
    }

    // The answer box holds the widest twelve-letter word of the lists at the
    // falling word's size and spacing, every letter inside its edges.
    void antwoordvakHoudtEenWoordVanTwaalfLetters()
    {
        frmValtekst& scherm = Hoofdscherm();
        KiesInstellingen(scherm, {scherm.chkRuimeLetters});
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QVERIFY(scherm.txtAntwoord->font().pixelSize() >= scherm.lblWoord->font().pixelSize());
        QCOMPARE(scherm.txtAntwoord->font().letterSpacing(), scherm.lblWoord->font().letterSpacing());
        const QString woord = BreedsteWoord(scherm.txtAntwoord->font());
        QCOMPARE(woord.size(), 12);
        scherm.txtAntwoord->setText(woord);
        const QList<int> inkt = Inktkolommen(scherm.txtAntwoord->grab().toImage(), qRgb(0, 0, 0xC0));
        QVERIFY(!inkt.isEmpty());
        QVERIFY2(inkt.first() >= 4 && inkt.last() <= scherm.txtAntwoord->width() - 5,
                 qPrintable(QStringLiteral("%1..%2 of %3").arg(inkt.first()).arg(inkt.last()).arg(scherm.txtAntwoord->width())));
        // Switched off, the box is the design's.
        KiesInstellingen(scherm, {scherm.chkRuimeLetters});
        QCOMPARE(Left(scherm.txtAntwoord), 600);
        QCOMPARE(Breedte(scherm.txtAntwoord), 2175);
        QCOMPARE(scherm.txtAntwoord->font().pixelSize(), 27);
        QCOMPARE(scherm.VrijVanaf(), 0);
    }

    // The missed-words window spaces its letters too.
    void lastigeWoordenRuim()
    {
        Foutjeslijst lijst;
        lijst.Fout(QStringLiteral("olifant"), QStringLiteral("olifnat"));
        frmFoutjes& venster = frmFoutjes::Laad();
        venster.Toon(lijst);
        const int gewoon = Inktbreedte(Inktkolommen(venster.lblLijst->grab().toImage(), qRgb(0, 0, 0x80)));
        venster.Toon(lijst, {}, true);
        const int ruim = Inktbreedte(Inktkolommen(venster.lblLijst->grab().toImage(), qRgb(0, 0, 0x80)));
        QVERIFY2(ruim >= gewoon + 6 * LetterRuimtePixels(29) - 3, qPrintable(QStringLiteral("%1 -> %2").arg(gewoon).arg(ruim)));
        delete &venster;
    }

    // Both switches are kept between runs, written only when changed, and
    // count from the start of the next run.
    void schakelaarsBlijvenBewaard_data()
    {
        QTest::addColumn<QString>("schakelaar");
        QTest::addColumn<QString>("sleutel");
        QTest::newRow("Enter is Juist ?") << "chkEnterJuist" << "toetsenbord/enter_is_juist";
        QTest::newRow("Ruime letters") << "chkRuimeLetters" << "lezen/ruime_letters";
    }
    void schakelaarsBlijvenBewaard()
    {
        QFETCH(QString, schakelaar);
        QFETCH(QString, sleutel);
        auto vak = [&] { return frmValtekst::Geladen()->findChild<QCheckBox*>(schakelaar); };
        auto werkt = [&] {
            frmValtekst* s = frmValtekst::Geladen();
            return schakelaar == QLatin1String("chkEnterJuist") ? s->EnterJuist : s->Ruim;
        };
        frmValtekst* scherm = &Hoofdscherm();
        QVERIFY(!vak()->isChecked() && !werkt());
        QTest::mouseClick(scherm->imgInstellen, Qt::LeftButton);
        QTest::mouseClick(scherm->cmdInstellen, Qt::LeftButton);
        QVERIFY(!QSettings(QStringLiteral("ZOVARO"), QStringLiteral("Valtekst")).contains(sleutel));
        KiesInstellingen(*scherm, {vak()});
        QVERIFY(werkt());
        QCOMPARE(QSettings(QStringLiteral("ZOVARO"), QStringLiteral("Valtekst")).value(sleutel), QVariant(true));

        delete scherm;
        scherm = &Hoofdscherm();
        QVERIFY(vak()->isChecked() && werkt());
        if (schakelaar == QLatin1String("chkRuimeLetters"))
            QVERIFY(std::abs(scherm->txtAntwoord->font().letterSpacing() - LetterRuimtePixels(29)) < 0.05);
        KiesInstellingen(*scherm, {vak()});
        QVERIFY(!werkt());
        delete scherm;
        scherm = &Hoofdscherm();
        QVERIFY(!vak()->isChecked() && !werkt());
        QCOMPARE(QSettings(QStringLiteral("ZOVARO"), QStringLiteral("Valtekst")).value(sleutel), QVariant(false));
    }

    // Right and wrong are told by the face's mouth and by a word, not by
    // colour: the two marks stay far apart for a child with any colour
    // vision deficiency and without colour at all, and so do the letters the
    // missed-words window marks, which are underlined as well as red.
    void goedEnFoutOokZonderKleur_data()
    {
        QTest::addColumn<int>("zicht");
        QTest::newRow("gewone kleuren") << int(Zicht::Gewoon);
        QTest::newRow("protanopie") << int(Zicht::Protanopie);
        QTest::newRow("deuteranopie") << int(Zicht::Deuteranopie);
        QTest::newRow("tritanopie") << int(Zicht::Tritanopie);
        QTest::newRow("zonder kleur") << int(Zicht::Kleurloos);
    }
    void goedEnFoutOokZonderKleur()
    {
        QFETCH(int, zicht);
        const QImage goed = ZieBeeld(GezichtGoed().toImage(), Zicht(zicht));
        const QImage fout = ZieBeeld(GezichtFout().toImage(), Zicht(zicht));
        QCOMPARE(goed.size(), fout.size());
        int anders = 0;
        for (int y = 0; y < goed.height(); ++y)
            for (int x = 0; x < goed.width(); ++x)
                anders += Onderscheiden(goed.pixel(x, y), fout.pixel(x, y));
        // The mouth alone: at least a few per cent of the face.
        qInfo("gezichten: %d van %d pixels duidelijk anders", anders, goed.width() * goed.height());
        QVERIFY2(anders * 100 >= goed.width() * goed.height() * 3, qPrintable(QString::number(anders)));

        // The marked letters differ from the unmarked word in ink alone,
        // whatever the colours look like.
        QLabel label;
        label.setTextFormat(Qt::RichText);
        label.setFont(frmValtekst::Woordletter());
        QPalette wit = label.palette();
        wit.setColor(QPalette::Window, Qt::white);
        wit.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        label.setPalette(wit);
        label.setAutoFillBackground(true);
        label.setText(GemarkeerdeHtml(QStringLiteral("olifant"), {false, false, false, true, true, false, false}));
        label.adjustSize();
        const QImage gemerkt = Inkt(ZieBeeld(label.grab().toImage(), Zicht(zicht)));
        label.setText(GemarkeerdeHtml(QStringLiteral("olifant"), {}));
        const QImage kaal = Inkt(ZieBeeld(label.grab().toImage(), Zicht(zicht)));
        QCOMPARE(gemerkt.size(), kaal.size());
        int verschil = 0;
        for (int y = 0; y < kaal.height(); ++y)
            for (int x = 0; x < kaal.width(); ++x)
                verschil += gemerkt.pixelIndex(x, y) != kaal.pixelIndex(x, y);
        qInfo("gemerkte letters: %d pixels inkt anders", verschil);
        QVERIFY2(verschil >= 20, qPrintable(QString::number(verschil)));
        // And a screen reader hears the mark as a word.
        frmValtekst& scherm = Hoofdscherm();
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
        QCOMPARE(ToegangsNaam(scherm.imgControle), QStringLiteral("fout"));
        QCOMPARE(berichten->berichten.last().titel, QStringLiteral("OEPS !"));
    }

private:
    frmValtekst& Hoofdscherm()
    {
        frmValtekst& scherm = frmValtekst::Laad();
        scherm.show();
        Activeer(&scherm);
        return scherm;
    }

    // The window manager hands the keyboard to a window as it comes to the
    // front; the offscreen platform is told so here.
    static void Activeer(QWidget* venster)
    {
        venster->activateWindow();
        QApplication::setActiveWindow(venster);
    }

    // A key where the keyboard's focus is, as a child presses it.
    static void Druk(Qt::Key toets)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = QApplication::activeWindow();
        QVERIFY(focus);
        QTest::keyClick(focus, toets);
    }
    static void Typ(const QString& tekst)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, tekst);
    }
    // Presses Tab until `doel` has the focus; false when it never comes.
    static bool TabNaar(QWidget* doel)
    {
        for (int keer = 0; keer < 80; ++keer) {
            if (QApplication::focusWidget() == doel)
                return true;
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                return false;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return false;
    }

    void KiesInstellingen(frmValtekst& scherm, const QList<QWidget*>& keuzes)
    {
        QTest::mouseClick(scherm.imgInstellen, Qt::LeftButton);
        for (QWidget* keuze : keuzes)
            QTest::mouseClick(keuze, Qt::LeftButton);
        QTest::mouseClick(scherm.cmdInstellen, Qt::LeftButton);
    }

    // The falling word's spaced letter, as the answer box has it.
    static QFont scherm12() { return MetRuimte(frmValtekst::Woordletter()); }

    // The widest word of twelve letters in the shipped lists, in `font`.
    static QString BreedsteWoord(const QFont& font)
    {
        QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Data/woord10-12.dat"));
        if (!bestand.open(QIODevice::ReadOnly))
            return {};
        const QFontMetrics maat(font);
        QString breedste;
        for (const QByteArray& regel : bestand.readAll().split('\n')) {
            const QString woord = QString::fromLatin1(regel.trimmed());
            if (woord.size() == 12
                && (breedste.isEmpty() || maat.horizontalAdvance(woord) > maat.horizontalAdvance(breedste)))
                breedste = woord;
        }
        return breedste;
    }

    std::optional<SpeelMap> map;
    std::unique_ptr<GescripteBerichten> berichten;
    std::unique_ptr<LuisterendeSpreker> spreker;
};

QTEST_MAIN(TestToegankelijkheid)
#include "tst_toegankelijkheid.moc"
