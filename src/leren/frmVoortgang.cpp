#include "frmVoortgang.h"

#include "common/Kleuren.h"
#include "common/Berichten.h"
#include "common/Bladen.h"
#include "common/Scherm.h"
#include "leren/Rapport.h"
#include "common/Toegankelijk.h"
#include "common/Venstertoetsen.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGraphicsLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// A green and a red that stay apart for most eyes that mix the two up:
// they differ in lightness as well as in hue.
constexpr quint32 Goedkleur = 0x0043A02E;
constexpr quint32 Gemistkleur = 0x003535DC;
// Each box a shade warmer the further a word still has to go.
constexpr quint32 Vak1kleur = 0x00DCDCFF;
constexpr quint32 Vak2kleur = 0x00C8ECFF;
constexpr quint32 Vak3kleur = 0x00D4F0D4;

const QString Arial = QStringLiteral("Arial");

// A day label every week, counted back from today, so the labels never
// crowd and "vandaag" always stands under the last bar.
constexpr int DagenTussenLabels = 7;
// The most lines the y axis gets: enough to read a bar's height, few enough
// to stay calm.
constexpr int MaxLijnen = 5;
// The chart shows at least a week: a child who began a few days ago sees
// those days spread over the chart, not crowded into its right edge.
constexpr int MinDagen = 7;

// The chart and the boxes on the left, the hardest words and the categories
// on the right, wide enough for the longest category's name.
constexpr int LinksBreedte = 6240;
constexpr int RechtsLeft = 6720;
constexpr int RechtsBreedte = 4740;
constexpr int VakBreedte = 1800;
constexpr int VakStap = 2220;

QString Woorden(int aantal)
{
    return aantal == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(aantal);
}

QString DagLabel(QDate dag)
{
    static const char* const maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                          "jul", "aug", "sep", "okt", "nov", "dec"};
    if (!dag.isValid())
        return QString();
    return QStringLiteral("%1 %2").arg(dag.day()).arg(QLatin1String(maanden[dag.month() - 1]));
}

// A step of 1, 2 or 5 times a power of ten, so every line of the y axis is
// a whole number of words.
int Stap(int hoogste)
{
    for (int macht = 1;; macht *= 10) {
        for (int keer : {1, 2, 5}) {
            if (hoogste <= keer * macht * MaxLijnen)
                return keer * macht;
        }
    }
}

QString Stijl(const QFont& font, quint32 kleur)
{
    return QStringLiteral("font-size:%1px;%2color:%3")
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral("font-weight:bold;") : QString())
        .arg(VbKleurCss(kleur));
}

// A name as wide as `breedte` pixels at most; a name typed too long for the
// window loses its end, not the sentence around it.
QString Ingekort(const QString& tekst, const QFont& font, int breedte)
{
    return QFontMetrics(font).elidedText(tekst, Qt::ElideRight, breedte);
}

} // namespace

frmVoortgang::frmVoortgang(QWidget* ouder)
    : QWidget(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(QStringLiteral("Mijn voortgang"));
    // Looked at between games, not beside one: the game waits.
    setWindowModality(Qt::ApplicationModal);
    ZetAchtergrond(this, Lichtgeel);
    // Over the game's field, title bar included, on any desktop.
    setFixedSize(Pixels(11700), Pixels(7800));

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Mijn voortgang"),
                         Lettertype(Arial, 20.25, true), Vraagkleur);
    ZetPlaats(lblTitel, 240, 120, 6600, 540);
    lblNaam = MaakLabel(this, QStringLiteral("lblNaam"), QString(), Lettertype(Arial, 15.75, true),
                        Woordkleur);
    ZetPlaats(lblNaam, 240, 660, 11220, 420);

    const QFont kopFont = Lettertype(Arial, 13.5, true);
    const QFont uitlegFont = Lettertype(Arial, 10.5);

    lblDagen = MaakLabel(this, QStringLiteral("lblDagen"), QStringLiteral("Woorden per dag"), kopFont,
                         Vraagkleur);
    ZetPlaats(lblDagen, 240, 1170, LinksBreedte, 330);
    chtDagen = new QChartView(this);
    chtDagen->setObjectName(QStringLiteral("chtDagen"));
    chtDagen->setAccessibleName(QStringLiteral("woorden goed en gemist per dag"));
    chtDagen->setRenderHint(QPainter::Antialiasing);
    chtDagen->setStyleSheet(QStringLiteral("QChartView { border: 1px solid #808080; background: white; }"));
    ZetPlaats(chtDagen, 240, 1500, LinksBreedte, 3150);

    lblLeeg = MaakLabel(this, QStringLiteral("lblLeeg"), QString(), Lettertype(Arial, 13.5), Woordkleur);
    lblLeeg->setAlignment(Qt::AlignCenter);
    lblLeeg->setWordWrap(true);
    lblLeeg->setMargin(24);
    lblLeeg->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: white; }"));
    ZetPlaats(lblLeeg, 240, 1500, LinksBreedte, 3150);
    lblLeeg->hide();

    lblVakken = MaakLabel(this, QStringLiteral("lblVakken"), QStringLiteral("Woorden die je nog oefent"),
                          kopFont, Vraagkleur);
    ZetPlaats(lblVakken, 240, 4770, LinksBreedte, 330);

    // Three boxes side by side with an arrow from each to the next: the way
    // a word goes as the child learns it.
    const QFont vakFont = Lettertype(Arial, 11.25, true);
    const QFont aantalFont = Lettertype(Arial, 15.75, true);
    const quint32 vakKleuren[] = {Vak1kleur, Vak2kleur, Vak3kleur};
    QFrame** vakken[] = {&fraVak1, &fraVak2, &fraVak3};
    QLabel** aantallen[] = {&lblVak1, &lblVak2, &lblVak3};
    for (int i = 0; i < Leitner::HoogsteVak; ++i) {
        const QString nummer = QString::number(i + 1);
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("fraVak") + nummer);
        frame->setStyleSheet(QStringLiteral("QFrame#fraVak%1 { background: %2; border: 1px solid #808080; }")
                                 .arg(nummer, VbKleurCss(vakKleuren[i])));
        ZetPlaats(frame, 240 + i * VakStap, 5130, VakBreedte, 900);
        QLabel* kop = MaakLabel(frame, QStringLiteral("lblVakKop") + nummer, QStringLiteral("Vak ") + nummer,
                                vakFont, Grijs);
        kop->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ZetPlaats(kop, 0, 75, VakBreedte, 300);
        QLabel* aantal = MaakLabel(frame, QStringLiteral("lblVak") + nummer, QString(), aantalFont, Woordkleur);
        aantal->setAlignment(Qt::AlignCenter);
        ZetPlaats(aantal, 0, 390, VakBreedte, 420);
        *vakken[i] = frame;
        *aantallen[i] = aantal;
        if (i + 1 < Leitner::HoogsteVak) {
            QLabel* pijl = MaakLabel(this, QStringLiteral("lblPijl") + nummer, QStringLiteral("\u2192"),
                                     Lettertype(Arial, 20.25, true), Grijs);
            pijl->setAlignment(Qt::AlignCenter);
            ZetPlaats(pijl, 240 + VakBreedte + i * VakStap, 5130, VakStap - VakBreedte, 900);
        }
    }
    lblUitleg = MaakLabel(this, QStringLiteral("lblUitleg"),
                          QStringLiteral("Mis je een woord, dan gaat het naar vak 1. Typ je het op een "
                                         "latere dag goed, dan schuift het een vak verder. Goed in vak 3? "
                                         "Dan ken je het, en gaat het uit de vakken!"),
                          uitlegFont, Woordkleur);
    lblUitleg->setWordWrap(true);
    lblUitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetPlaats(lblUitleg, 240, 6090, LinksBreedte, 900);

    lblMoeilijkTitel = MaakLabel(this, QStringLiteral("lblMoeilijkTitel"), QStringLiteral("Nog lastig"),
                                 kopFont, Vraagkleur);
    ZetPlaats(lblMoeilijkTitel, RechtsLeft, 1170, RechtsBreedte, 330);
    lblMoeilijk = new QLabel(this);
    lblMoeilijk->setObjectName(QStringLiteral("lblMoeilijk"));
    lblMoeilijk->setAccessibleName(QStringLiteral("lastigste woorden"));
    // Only our own markup: every word is escaped.
    lblMoeilijk->setTextFormat(Qt::RichText);
    // Wrapping lays the list out at the label's width, so the counts line
    // up on its right edge.
    lblMoeilijk->setWordWrap(true);
    lblMoeilijk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMoeilijk->setMargin(6);
    lblMoeilijk->setFont(Lettertype(Arial, 10.5));
    lblMoeilijk->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: white; }"));
    // Ten rows of the words' letter and the label's margins, whatever the
    // scale does to a line's height.
    ZetPlaats(lblMoeilijk, RechtsLeft, 1500, RechtsBreedte, 2880);

    lblCategorieTitel = MaakLabel(this, QStringLiteral("lblCategorieTitel"), QStringLiteral("Per categorie"),
                                  kopFont, Vraagkleur);
    ZetPlaats(lblCategorieTitel, RechtsLeft, 4470, RechtsBreedte, 330);
    tblCategorieen = new QTableWidget(0, 3, this);
    tblCategorieen->setObjectName(QStringLiteral("tblCategorieen"));
    tblCategorieen->setAccessibleName(QStringLiteral("goed en gemist per categorie"));
    tblCategorieen->setHorizontalHeaderLabels(
        {QStringLiteral("Categorie"), QStringLiteral("Goed"), QStringLiteral("Gemist")});
    tblCategorieen->setFont(Lettertype(Arial, 10.5));
    tblCategorieen->horizontalHeader()->setFont(Lettertype(Arial, 9.75, true));
    tblCategorieen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblCategorieen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblCategorieen->setColumnWidth(1, 48);
    tblCategorieen->setColumnWidth(2, 56);
    tblCategorieen->verticalHeader()->hide();
    tblCategorieen->verticalHeader()->setDefaultSectionSize(22);
    tblCategorieen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCategorieen->setSelectionMode(QAbstractItemView::NoSelection);
    tblCategorieen->setFocusPolicy(Qt::NoFocus);
    tblCategorieen->setWordWrap(false);
    tblCategorieen->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #808080; background: white; }"));
    ZetPlaats(tblCategorieen, RechtsLeft, 4800, RechtsBreedte, 2190);

    const QFont knopFont = Lettertype(Arial, 12);
    // Grey, not inviting: this one is for the parent.
    cmdVergeet = MaakKnop(this, QStringLiteral("cmdVergeet"), QStringLiteral("Vergeet ..."), knopFont,
                          Lichtgrijs);
    ZetPlaats(cmdVergeet, 240, 7110, 3000, 540);
    cmdVergeet->setEnabled(false);
    cmdSpellingkaart = MaakKnop(this, QStringLiteral("cmdSpellingkaart"), QStringLiteral("Mijn spellingkaart"),
                                knopFont, Lichtgrijs);
    ZetPlaats(cmdSpellingkaart, 5160, 7110, 2400, 540);
    cmdSpellingkaart->setAccessibleDescription(
        QStringLiteral("Toont welke spellingregels je al kunt en welke je nog oefent."));
    cmdSpellingkaart->hide();
    connect(cmdSpellingkaart, &QPushButton::clicked, this, &frmVoortgang::ToonSpellingkaart);
    cmdAfdrukken = MaakKnop(this, QStringLiteral("cmdAfdrukken"), QStringLiteral("Afdrukken"), knopFont, Lichtgrijs);
    cmdAfdrukken->setToolTip(QStringLiteral("Deze voortgang op een blad, voor een gesprek op school of thuis"));
    ZetPlaats(cmdAfdrukken, 7680, 7110, 1860, 540);
    cmdAfdrukken->setEnabled(false);
    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                          Lettertype(Arial, 15.75), Groen);
    ZetPlaats(cmdSluiten, 9660, 7050, 1800, 600);
    cmdSluiten->setDefault(true);

    // Escape closes, and so does Enter unless "Vergeet ..." has the focus.
    ZetVenstertoetsen(this, cmdSluiten, cmdSluiten);

    connect(cmdVergeet, &QPushButton::clicked, this, &frmVoortgang::cmdVergeet_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmVoortgang::cmdAfdrukken_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    chtDagen->setAccessibleDescription(QStringLiteral("Per dag van de laatste 30 dagen: de woorden goed en gemist."));
    tblCategorieen->setAccessibleDescription(QStringLiteral("Goed en gemist per spellingcategorie, de lastigste eerst."));
    cmdVergeet->setAccessibleDescription(QStringLiteral("Vergeet dit kind en alles wat het spel ervan bewaarde."));
    cmdSluiten->setAccessibleDescription(QStringLiteral("Sluit het venster. Escape doet dat ook."));
}

void frmVoortgang::Toon(const Voortgang& voortgang)
{
    naam = voortgang.naam;
    getoond = voortgang;
    cmdAfdrukken->setEnabled(true);

    // Plain text labels: a name shows as it was typed, whatever it holds.
    const QString vanNaam = QStringLiteral("van ") + naam;
    lblNaam->setText(Ingekort(vanNaam, lblNaam->font(), lblNaam->width()));
    lblNaam->setToolTip(vanNaam);

    // The button as wide as its text, up to half the window.
    const QFontMetrics knopMaat(cmdVergeet->font());
    const int ruimte = knopMaat.horizontalAdvance(QStringLiteral("Vergeet  ...")) + 32;
    const int maxBreedte = Pixels(7200) / 2 + Pixels(1200);
    const QString knopNaam = Ingekort(naam, cmdVergeet->font(), maxBreedte - ruimte);
    cmdVergeet->setText(QStringLiteral("Vergeet ") + knopNaam + QStringLiteral(" ..."));
    cmdVergeet->setAccessibleName(QStringLiteral("Vergeet ") + naam);
    cmdVergeet->resize(std::clamp(knopMaat.horizontalAdvance(cmdVergeet->text()) + 32, Pixels(2400), maxBreedte),
                       cmdVergeet->height());
    cmdVergeet->setEnabled(true);

    MaakGrafiek(voortgang.dagen);
    VulCategorieen(voortgang.perCategorie);

    QLabel* aantallen[] = {lblVak1, lblVak2, lblVak3};
    for (int i = 0; i < Leitner::HoogsteVak; ++i)
        aantallen[i]->setText(Woorden(voortgang.perVak[i]));

    if (voortgang.moeilijkst.isEmpty()) {
        lblMoeilijk->setText(QStringLiteral("<p style='%1'>Geen lastige woorden!</p>")
                                 .arg(Stijl(Lettertype(Arial, 12), Woordkleur)));
    } else {
        // Ten words fit above the categories.
        const QString woordStijl = Stijl(Lettertype(Arial, 10.5, true), Woordkleur);
        const QString telStijl = Stijl(Lettertype(Arial, 9), Gemistkleur);
        QString html = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='0'>");
        for (const Voortgang::MoeilijkWoord& woord : voortgang.moeilijkst) {
            html += QStringLiteral("<tr><td valign='middle' style='") + woordStijl + QStringLiteral("'>")
                    + woord.woord.toHtmlEscaped()
                    + QStringLiteral("</td><td valign='middle' align='right' style='") + telStijl
                    + QStringLiteral("'>")
                    + (woord.gemist == 1 ? QStringLiteral("1&nbsp;keer&nbsp;gemist")
                                         : QStringLiteral("%1&nbsp;keer&nbsp;gemist").arg(woord.gemist))
                    + QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
        lblMoeilijk->setText(html);
    }
}

void frmVoortgang::MaakGrafiek(const QList<Voortgang::Dag>& alleDagen)
{
    // From the first day played on, and at least a week.
    qsizetype eerste = 0;
    while (eerste < alleDagen.size() && alleDagen.at(eerste).goed + alleDagen.at(eerste).gemist == 0)
        ++eerste;
    const QList<Voortgang::Dag> dagen = alleDagen.mid(std::min(eerste, std::max<qsizetype>(alleDagen.size() - MinDagen, 0)));
    int hoogste = 0;
    for (const Voortgang::Dag& dag : dagen)
        hoogste = std::max(hoogste, dag.goed + dag.gemist);
    const bool leeg = hoogste == 0;
    chtDagen->setVisible(!leeg);
    lblLeeg->setVisible(leeg);
    if (leeg) {
        lblLeeg->setText(QStringLiteral("De laatste 30 dagen zijn er nog geen woorden gespeeld.\n\n"
                                        "Speel een rondje! Dan zie je hier elke dag hoeveel woorden "
                                        "je goed had en hoeveel je miste."));
    }

    auto* goed = new QBarSet(QStringLiteral("goed"));
    auto* gemist = new QBarSet(QStringLiteral("gemist"));
    goed->setColor(VbKleur(Goedkleur));
    gemist->setColor(VbKleur(Gemistkleur));
    goed->setBorderColor(VbKleur(Goedkleur));
    gemist->setBorderColor(VbKleur(Gemistkleur));
    for (const Voortgang::Dag& dag : dagen) {
        goed->append(dag.goed);
        gemist->append(dag.gemist);
    }
    // Stacked: each bar is all the words of a day, the right ones below, so
    // a child sees at once how much was played and how much went right.
    auto* reeks = new QStackedBarSeries;
    reeks->append(goed);
    reeks->append(gemist);
    reeks->setBarWidth(0.7);

    auto* grafiek = new QChart;
    grafiek->setAnimationOptions(QChart::NoAnimation);
    grafiek->setBackgroundRoundness(0);
    // Room on the right for "vandaag", centred under the last bar.
    grafiek->setMargins(QMargins(4, 0, 26, 2));
    grafiek->layout()->setContentsMargins(0, 0, 0, 0);
    grafiek->addSeries(reeks);

    const QFont asFont = Lettertype(Arial, 9.75);
    const QColor asKleur = VbKleur(Woordkleur);

    // Bars stand at 0, 1, 2, ...; a value axis with labels of our own
    // places a label under a chosen bar, where a category axis would want
    // one under every bar.
    auto* xAs = new QCategoryAxis;
    xAs->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int aantal = static_cast<int>(dagen.size());
    xAs->setRange(-0.5, std::max(aantal, 1) - 0.5);
    xAs->setStartValue(-0.5);
    // A label under every other day of a chart of up to two weeks (under
    // every day they would not fit), every week of a longer one.
    const int tussen = aantal <= 2 * MinDagen ? 2 : DagenTussenLabels;
    for (int i = (aantal - 1) % tussen; i < aantal; i += tussen)
        xAs->append(i == aantal - 1 ? QStringLiteral("vandaag") : DagLabel(dagen.at(i).dag), i);
    xAs->setGridLineVisible(false);
    xAs->setLabelsFont(asFont);
    xAs->setLabelsColor(asKleur);
    grafiek->addAxis(xAs, Qt::AlignBottom);
    reeks->attachAxis(xAs);

    const int stap = Stap(std::max(hoogste, 1));
    auto* yAs = new QValueAxis;
    yAs->setRange(0, (std::max(hoogste, 1) + stap - 1) / stap * stap);
    yAs->setTickType(QValueAxis::TicksDynamic);
    yAs->setTickAnchor(0);
    yAs->setTickInterval(stap);
    yAs->setLabelFormat(QStringLiteral("%d"));
    yAs->setMinorTickCount(0);
    yAs->setLabelsFont(asFont);
    yAs->setLabelsColor(asKleur);
    grafiek->addAxis(yAs, Qt::AlignLeft);
    reeks->attachAxis(yAs);

    grafiek->legend()->setAlignment(Qt::AlignTop);
    grafiek->legend()->setFont(Lettertype(Arial, 10.5, true));
    grafiek->legend()->setLabelColor(asKleur);

    // The view hands back the chart it showed; it is this window's to drop.
    QChart* oud = chtDagen->chart();
    chtDagen->setChart(grafiek);
    delete oud;
}

void frmVoortgang::cmdVergeet_Click()
{
    // The name asked about is the one forgotten, whatever the window shows
    // by the time the box is answered.
    const QString teVergeten = naam;
    const QString tekst =
        QStringLiteral("Wil je echt dat Valtekst %1 vergeet?").arg(teVergeten) + CrLf + CrLf
        + QStringLiteral("Alle antwoorden en vakken van %1 op deze computer worden gewist. "
                         "Ze kunnen niet meer worden teruggehaald.")
              .arg(teVergeten);
    if (MsgBox(this, tekst, Knoppen::JaNeeVeilig, Pictogram::Uitroep, QStringLiteral("Vergeet ") + teVergeten)
        != Knop::Ja)
        return;
    close();
    emit Vergeet(teVergeten);
}

void frmVoortgang::cmdAfdrukken_Click()
{
    const Voortgang voortgang = getoond;
    DrukAf(this, RapportTitel(voortgang.naam),
           [&voortgang](QPagedPaintDevice& blad) { TekenRapport(blad, voortgang); });
}

void frmVoortgang::VulCategorieen(const QList<Categoriecijfer>& cijfers)
{
    tblCategorieen->clearSpans();
    tblCategorieen->clearContents();
    if (cijfers.isEmpty()) {
        tblCategorieen->setRowCount(1);
        auto* leeg = new QTableWidgetItem(QStringLiteral("Nog geen woorden gespeeld."));
        leeg->setForeground(VbKleur(Woordkleur));
        tblCategorieen->setItem(0, 0, leeg);
        tblCategorieen->setSpan(0, 0, 1, 3);
        return;
    }
    tblCategorieen->setRowCount(static_cast<int>(cijfers.size()));
    for (int rij = 0; rij < cijfers.size(); ++rij) {
        const Categoriecijfer& cijfer = cijfers.at(rij);
        auto* naam = new QTableWidgetItem(CategorieNaam(cijfer.categorie));
        naam->setToolTip(CategorieRegel(cijfer.categorie));
        naam->setForeground(VbKleur(Woordkleur));
        tblCategorieen->setItem(rij, 0, naam);
        auto* goed = new QTableWidgetItem(QString::number(cijfer.goed));
        goed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblCategorieen->setItem(rij, 1, goed);
        auto* gemist = new QTableWidgetItem(QString::number(cijfer.gemist));
        gemist->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gemist->setForeground(VbKleur(cijfer.gemist > 0 ? Gemistkleur : Woordkleur));
        tblCategorieen->setItem(rij, 2, gemist);
    }
}
