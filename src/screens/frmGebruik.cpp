#include "frmGebruik.h"

#include "common/Kleuren.h"
#include "common/Algemeen.h"
#include "common/Schaal.h"
#include "common/Scherm.h"
#include "common/Toegankelijk.h"
#include "common/Tekst1252.h"
#include "game/frmValtekst.h"
#include "screens/Handcursor.h"
#include "screens/Logo.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

// The agreement is a resource of the core library, which the linker would
// drop from a static library unless it is named once.
static void LaadOvereenkomstBron()
{
    Q_INIT_RESOURCE(schermen);
}

namespace {

constexpr quint32 Schermkleur = 0x00E0E0E0;
constexpr quint32 Blauw = 0x00FF0000;

const QString Onderwerp = QStringLiteral("Een bedenking, een vraagje, ... voor ZOVARO.");

QFont Onderstreept(QFont font)
{
    font.setUnderline(true);
    return font;
}

// The agreement travels inside the program, in the game's own code page.
QString Overeenkomst()
{
    static const bool bronGeladen = (LaadOvereenkomstBron(), true);
    Q_UNUSED(bronGeladen);
    QFile bestand(QStringLiteral(":/Gebruiksovereenkomst.txt"));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return Van1252(bestand.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

frmGebruik::frmGebruik(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Registreer(this);
    setObjectName(QStringLiteral("frmGebruik"));
    setWindowTitle(QStringLiteral("   ZOVARO - Uw partner in educatieve software"));
    ZetAchtergrond(this, Schermkleur);
    resize(Pixels(16020), Pixels(10110));

    imgZovaro = new QLabel(this);
    imgZovaro->setObjectName(QStringLiteral("imgZovaro"));
    imgZovaro->setAccessibleName(QStringLiteral("ZOVARO"));
    imgZovaro->setScaledContents(true);
    imgZovaro->setPixmap(LogoZovaro());
    ZetPlaats(imgZovaro, 360, 240, 3240, 2220);

    const QFont vet = Lettertype(QStringLiteral("Arial"), 12, true);
    lblEmail = MaakLabel(this, QStringLiteral("lblEmail"), QStringLiteral("E-mail : "), vet, Blauw);
    ZetPlaats(lblEmail, 3840, 240, 1095, 375);
    // A link: underlined, and growing to the right to show a longer address whole.
    auto maakLink = [&](const QString& naam, const QString& tekst, int top, int breedte) {
        auto* link = new KlikBeeld(this);
        link->setObjectName(naam);
        link->setText(tekst);
        link->setFont(Onderstreept(vet));
        link->setStyleSheet(QStringLiteral("color: %1;").arg(VbKleurCss(Blauw)));
        ZetPlaats(link, 5760, top, breedte, 375);
        link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
        return link;
    };
    lblMail = maakLink(QStringLiteral("lblMail"), MakerEmail + QLatin1Char(' '), 240, 3255);
    lblWebsite = MaakLabel(this, QStringLiteral("lblWebsite"), QStringLiteral("Website : "), vet, Blauw);
    ZetPlaats(lblWebsite, 3840, 1680, 1455, 375);
    lblURL = maakLink(QStringLiteral("lblURL"), MakerWebsite, 1680, 2655);
    // Links a child reaches with Tab and opens with Space or Enter.
    lblMail->BedienMetToetsen();
    lblMail->setAccessibleDescription(QStringLiteral("Schrijf een e-mail aan ZOVARO."));
    lblURL->BedienMetToetsen();
    lblURL->setAccessibleDescription(QStringLiteral("Opent de website van ZOVARO."));

    lblGebruik = MaakLabel(this, QStringLiteral("lblGebruik"), QStringLiteral("GEBRUIKSOVEREENKOMST"),
                           Onderstreept(Lettertype(QStringLiteral("Arial"), 14.25, true)), Rood);
    ZetPlaats(lblGebruik, 360, 2760, 4455, 495);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("gebruiksovereenkomst"));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont klein = Lettertype(QStringLiteral("MS Sans Serif"), 8.25);
    klein.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    Text2->setFont(klein);
    QPalette palet = Text2->palette();
    palet.setColor(QPalette::Base, VbKleur(Lichtgeel));
    Text2->setPalette(palet);
    Text2->setPlainText(Overeenkomst());
    // Read with the arrow keys too, and by a screen reader line by line.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setAccessibleDescription(QStringLiteral("Lees de overeenkomst met de pijltjes of Page Down."));
    ZetPlaats(Text2, 360, 3360, 11535, 3735);

    cmdSluit = new OmbrekendeKnop(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    cmdSluit->setFont(Lettertype(QStringLiteral("Arial"), 9.75, true));
    ZetPlaats(cmdSluit, 4680, 7440, 3375, 615);
    cmdSluit->setAccessibleDescription(QStringLiteral("Terug naar het spel. Escape doet dat ook."));
    SluitMetEscape(this, [this] { cmdSluit_Click(); });

    curHand = new QLabel(this);
    curHand->setObjectName(QStringLiteral("curHand"));
    curHand->setScaledContents(true);
    curHand->setPixmap(HandBeeld());
    curHand->setAccessibleName(QStringLiteral("hand"));
    ZetPlaats(curHand, 2400, 8640, 465, 480);
    curHand->hide();
    // In the middle of a screen the game fills, as the main screen's field.
    LegInVeld(this, Veldmaat());

    connect(lblMail, &KlikBeeld::Click, this, &frmGebruik::lblMail_Click);
    connect(lblURL, &KlikBeeld::Click, this, &frmGebruik::lblURL_Click);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    Form_Load();
}

void frmGebruik::Form_Load()
{
    const QCursor hand(curHand->pixmap(), HandHotspotX, HandHotspotY);
    lblMail->setCursor(hand);
    lblURL->setCursor(hand);
}

QString frmGebruik::MailAdres()
{
    // A mail program reads the subject percent-encoded; encoded, it arrives
    // exactly as written, blanks, commas and dots included.
    // Blanks become %20 (a "+" would show as a plus); commas may stand as
    // they are.
    return QStringLiteral("mailto:") + MakerEmail + QStringLiteral("?subject=")
           + QString::fromLatin1(QUrl::toPercentEncoding(Onderwerp, ","));
}

QString frmGebruik::WebAdres()
{
    return MakerWebsite + QLatin1Char('/');
}

void frmGebruik::lblMail_Click()
{
    QDesktopServices::openUrl(QUrl(MailAdres(), QUrl::StrictMode));
}

void frmGebruik::lblURL_Click()
{
    // The desktop's browser opens it in a window of its own.
    QDesktopServices::openUrl(QUrl(WebAdres()));
}

void frmGebruik::cmdSluit_Click()
{
    close();
}

void frmGebruik::closeEvent(QCloseEvent* gebeurtenis)
{
    // However this screen closes, the main screen comes back as it was: a
    // close from the desktop must not leave the game running unseen.
    if (frmValtekst* hoofdscherm = frmValtekst::Geladen()) {
        hoofdscherm->Hervat();
        hoofdscherm->show();
    }
    QWidget::closeEvent(gebeurtenis);
}
