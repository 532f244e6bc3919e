#include "frmHelp.h"

#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "game/frmValtekst.h"
#include "screens/Scroller.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

#include <cstring>

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Cyaan = 0x00FFFF00;
constexpr int Tik = 100;

} // namespace

Tekenvlak::Tekenvlak(QWidget* ouder)
    : QFrame(ouder)
{
    // It paints every pixel itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tekenvlak::ZetBeeld(const QImage& nieuw)
{
    // Only what differs from the picture shown is repainted and sent to the
    // display: between the lines the gradient stays as it is, and a line is
    // seldom as wide as the field. Rows that change together make one band,
    // so the display gets a few rectangles, not one per row.
    QRegion anders;
    if (nieuw.size() != beeld.size() || nieuw.format() != beeld.format() || nieuw.depth() != 32
        || nieuw.devicePixelRatio() != beeld.devicePixelRatio()) {
        anders = QRegion(contentsRect());
    } else {
        const int breedte = nieuw.width();
        QRect band;
        for (int y = 0; y < nieuw.height(); ++y) {
            const auto* oud = reinterpret_cast<const quint32*>(beeld.constScanLine(y));
            const auto* nu = reinterpret_cast<const quint32*>(nieuw.constScanLine(y));
            if (std::memcmp(oud, nu, static_cast<size_t>(breedte) * 4) == 0) {
                if (!band.isNull())
                    anders += band;
                band = QRect();
                continue;
            }
            int links = 0;
            while (oud[links] == nu[links])
                ++links;
            int rechts = breedte - 1;
            while (oud[rechts] == nu[rechts])
                --rechts;
            band |= QRect(links, y, rechts - links + 1, 1);
        }
        if (!band.isNull())
            anders += band;
        // The rows are the picture's device pixels; the widget counts in
        // layout pixels. Rounded outwards, so no changed pixel is left out.
        const qreal verhouding = nieuw.devicePixelRatio();
        if (verhouding != 1.0) {
            QRegion omgerekend;
            for (const QRect& r : anders)
                omgerekend += QRectF(r.x() / verhouding, r.y() / verhouding, r.width() / verhouding,
                                     r.height() / verhouding)
                                  .toAlignedRect();
            anders = omgerekend;
        }
        anders.translate(contentsRect().topLeft());
    }
    beeld = nieuw;
    if (!anders.isEmpty())
        update(anders);
}

void Tekenvlak::paintEvent(QPaintEvent* gebeurtenis)
{
    QPainter schilder(this);
    schilder.fillRect(contentsRect(), Qt::black);
    schilder.drawImage(contentsRect().topLeft(), beeld);
    schilder.end();
    QFrame::paintEvent(gebeurtenis);
}

frmHelp::frmHelp(QWidget* ouder)
    : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , tmrVeld(new QTimer(this))
    , bufferFont(Lettertype(QStringLiteral("Arial"), 12, true))
{
    Registreer(this);
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("   UITLEG  BIJ  VALTEKST"));
    ZetAchtergrond(this, Schermkleur);
    setFixedSize(Pixels(8415), Pixels(4920));

    picEinde = new Tekenvlak(this);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    picEinde->setAccessibleName(QStringLiteral("uitleg"));
    // The window's one place for the keys: a screen reader reads the whole
    // text from it as the help opens.
    picEinde->setFocusPolicy(Qt::TabFocus);
    picEinde->setFocus();
    picEinde->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picEinde->setLineWidth(2);
    ZetPlaats(picEinde, 0, 0, 8415, 4215);
    const QSize binnen = picEinde->Binnenmaat();
    // At the screen's device pixel ratio, so the font engine draws the text
    // at the game's scale instead of a picture being stretched to it.
    picBackBuffer = LeegPlaatje(binnen, QImage::Format_RGB32);
    picBackBuffer.fill(VbKleur(0x00C0C0C0));
    picBuffer = picBackBuffer;

    cmdEinde = MaakKnop(this, QStringLiteral("cmdEinde"), QStringLiteral("Sluiten"),
                        Lettertype(QStringLiteral("Arial"), 15.75), Cyaan);
    ZetPlaats(cmdEinde, 3720, 4320, 1215, 495);
    cmdEinde->setAccessibleDescription(QStringLiteral("Sluit de uitleg. Escape doet dat ook."));
    // At any time, as the window's own close button would.
    SluitMetEscape(this, [this] { close(); });

    tmrVeld->setObjectName(QStringLiteral("tmrVeld"));
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    Form_Load();
    // Opened, the text stands from the top at once, in its first frame.
    Verschuiving = HelpBeginVerschuiving;
    tmrVeld_Timer();
}

void frmHelp::Form_Load()
{
    move(OpVeld(QPoint(Pixels(3000), Pixels(2400))));
    picBuffer = LeegPlaatje(picEinde->Binnenmaat(), QImage::Format_RGB32);
    picBuffer.fill(Qt::black);

    QByteArray inhoud;
    const bool gelezen = LeesHeelBestand(ToepassingsPad(QStringLiteral("Data"), QStringLiteral("Help.txt")),
                                         inhoud) == 0;
    Regels = gelezen ? LeesHelpRegels(inhoud) : QStringList();
    AantalRegels = static_cast<qint16>(Regels.size());
    // The text rises as a picture: a screen reader reads it whole from here.
    picEinde->setAccessibleDescription(Regels.isEmpty() ? QStringLiteral("Er is geen uitleg gevonden.")
                                                        : Regels.join(QLatin1Char('\n')));
    const QFontMetricsF maat(bufferFont);
    regelBreedtes.clear();
    for (const QString& regel : std::as_const(Regels))
        regelBreedtes.append(maat.horizontalAdvance(regel));

    Verschuiving = picEinde->Binnenmaat().height();
    TekenAchtergrond(picBackBuffer);
    tmrVeld->setInterval(Tik);
    tmrVeld->start();
    // Without its text the screen shows the gradient alone, and the child
    // can close it at once instead of waiting for a text that never comes.
    cmdEinde->setVisible(!gelezen);
}

void frmHelp::TekenAchtergrond(QImage& vlak)
{
    // The bands are laid out in twips, a third of a pixel apart, so every
    // pixel row shows one of them.
    const QSizeF maat = vlak.deviceIndependentSize();
    const int breedte = Twips(qRound(maat.width()));
    QPainter schilder(&vlak);
    schilder.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (const HelpBand& band : HelpBanden(Twips(qRound(maat.height()))))
        schilder.fillRect(QRectF(QPointF(-1, band.y - 1), QPointF(breedte, band.y + 5)),
                          QColor(0, 0, band.blauw));
}

void frmHelp::tmrVeld_Timer()
{
    picBuffer = picBackBuffer.copy();
    const int aantal = AantalRegels;
    bool herstart = false;
    {
        QPainter schilder(&picBuffer);
        schilder.setFont(bufferFont);
        const double basislijn = QFontMetricsF(bufferFont).ascent();
        const int breedte = picEinde->Binnenmaat().width();
        const int hoogte = picEinde->Binnenmaat().height();
        for (int i = 1; i <= aantal && i <= Regels.size(); ++i) {
            const int y = HelpRegelTop(i, Verschuiving);
            if (i == aantal && y < HelpHerstartBoven)
                herstart = true;
            // Lines wholly outside the buffer would leave no pixel.
            if (y >= hoogte || y + HelpRegelafstand <= 0)
                continue;
            schilder.setPen(QColor(HelpTekstkleur(y)));
            schilder.drawText(QPointF(HelpRegelLeft(breedte, regelBreedtes.at(i - 1)), y + basislijn),
                              Regels.at(i - 1));
        }
    }
    if (herstart) {
        // The Load clears the work buffer, so the restart's frame is black.
        tmrVeld->stop();
        Form_Load();
        cmdEinde->show();
    }
    picEinde->ZetBeeld(picBuffer);
    Verschuiving -= 1;
}

void frmHelp::cmdEinde_Click()
{
    close();
}

void frmHelp::closeEvent(QCloseEvent* gebeurtenis)
{
    // However the help goes (its "Sluiten", a click on the city, the title
    // bar's close button, Alt+F4), the word falls on: a child does not know
    // that a click on the city would be needed, and thinks the game hung.
    // Not while the information screen has the main screen hidden: that
    // screen lets the word fall on when it closes itself.
    tmrVeld->stop();
    if (Bezig)
        if (frmValtekst* hoofdscherm = frmValtekst::Geladen(); hoofdscherm && hoofdscherm->isVisible())
            hoofdscherm->Hervat();
    QWidget::closeEvent(gebeurtenis);
}
