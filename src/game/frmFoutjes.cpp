#include "frmFoutjes.h"

#include "common/Scherm.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Woordkleur = 0x00800000;
constexpr quint32 Geel = 0x0000FFFF;
constexpr quint32 Groen = 0x0000FF00;

} // namespace

frmFoutjes::frmFoutjes(QWidget* ouder)
    : QWidget(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmFoutjes"));
    setWindowTitle(QStringLiteral("Deze woorden waren lastig"));
    // The series waits for the child's choice: practise or close first.
    setWindowModality(Qt::ApplicationModal);
    ZetAchtergrond(this, Schermkleur);
    setFixedSize(Pixels(7200), Pixels(5400));

    lblTitel = MaakLabel(this, QStringLiteral("lblTitel"), QStringLiteral("Deze woorden waren lastig"),
                         Lettertype(QStringLiteral("Arial"), 15.75, true), Woordkleur);
    ZetPlaats(lblTitel, 240, 120, 6720, 480);

    scrLijst = new QScrollArea(this);
    scrLijst->setObjectName(QStringLiteral("scrLijst"));
    scrLijst->setWidgetResizable(true);
    ZetPlaats(scrLijst, 240, 660, 6720, 3660);
    lblLijst = new QLabel(scrLijst);
    lblLijst->setObjectName(QStringLiteral("lblLijst"));
    lblLijst->setAccessibleName(QStringLiteral("lastige woorden"));
    // Only our own markup: every typed or listed character is escaped.
    lblLijst->setTextFormat(Qt::RichText);
    lblLijst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLijst->setMargin(6);
    lblLijst->setFont(Lettertype(QStringLiteral("Arial"), 12));
    lblLijst->setStyleSheet(QStringLiteral("background-color: white;"));
    scrLijst->setWidget(lblLijst);

    cmdOefenen = MaakKnop(this, QStringLiteral("cmdOefenen"), QStringLiteral("Oefen deze woorden"),
                          Lettertype(QStringLiteral("Arial"), 12, true), Groen);
    ZetPlaats(cmdOefenen, 240, 4500, 3600, 600);
    cmdSluiten = MaakKnop(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                          Lettertype(QStringLiteral("Arial"), 12, true), Geel);
    ZetPlaats(cmdSluiten, 4560, 4500, 2400, 600);

    connect(cmdOefenen, &QPushButton::clicked, this, [this] {
        const QStringList woorden = oefenWoorden;
        close();
        emit Oefenen(woorden);
    });
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
}

void frmFoutjes::Toon(const Foutjeslijst& lijst)
{
    oefenWoorden = lijst.Woorden();
    QString html = QStringLiteral("<table cellspacing='4'>");
    for (const Foutje& foutje : lijst.foutjes) {
        // The letters the child left out or changed stand out in the word too.
        const QList<bool> gemist = foutje.teLaat ? QList<bool>() : OntbrekendeLetters(foutje.woord, foutje.getikt);
        html += QStringLiteral("<tr><td><b>") + GemarkeerdeHtml(foutje.woord, gemist)
                + QStringLiteral("</b></td><td>");
        if (foutje.teLaat)
            html += QStringLiteral("te laat");
        else if (foutje.getikt.isEmpty())
            html += QStringLiteral("je typte niets");
        else
            html += QStringLiteral("je typte: ")
                    + GemarkeerdeHtml(foutje.getikt, VerschillendeLetters(foutje.getikt, foutje.woord));
        html += QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    lblLijst->setText(html);
}
