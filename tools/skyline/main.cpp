#include "Contrast.h"
#include "Skylines.h"
#include "Tekenhulp.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The falling word is dark blue; the part of the picture it falls over must
// leave it readable.
constexpr double Minimum = 3.0;
constexpr double VereistAandeel = 99.0;
// The JPEG quality of the double-size pictures, and of the quadruple ones
// for screens the game shows at three to four times the size (a 4K screen).
constexpr int DubbeleKwaliteit = 80;
constexpr int ViervoudigeKwaliteit = 70;

struct Leesbaarheid
{
    double aandeel = 0; // percentage of the fall area on which the word stays readable
    double laagste = 21; // the worst contrast found there
};

Leesbaarheid MeetLeesbaarheid(const QImage& beeld, int verhouding)
{
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB32);
    const QRect gebied(Valgebied.topLeft() * verhouding, Valgebied.size() * verhouding);
    Leesbaarheid uitkomst;
    long goed = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y) {
        const QRgb* rij = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = gebied.left(); x <= gebied.right(); ++x) {
            const double verhouding = Contrastverhouding(rij[x], Woordkleur);
            goed += verhouding >= Minimum;
            uitkomst.laagste = std::min(uitkomst.laagste, verhouding);
        }
    }
    uitkomst.aandeel = 100.0 * goed / (double(gebied.width()) * gebied.height());
    return uitkomst;
}

struct Plaat
{
    const char* naam;
    QImage (*teken)(int);
    bool achterWoorden; // the goodbye picture shows no falling words
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList argumenten = app.arguments();
    // --2x writes skyline1@2x.jpg and the others instead: the same drawings
    // with twice the pixels each way, which the game shows on a screen that
    // it scales up; --4x writes skyline1@4x.jpg and the others, with four
    // times the pixels, for a screen it scales up more than twice.
    const int verhouding = argumenten.removeAll(QStringLiteral("--4x")) > 0   ? 4
                           : argumenten.removeAll(QStringLiteral("--2x")) > 0 ? 2
                                                                              : 1;
    const bool dubbel = verhouding > 1;
    const QString map = argumenten.size() > 1 ? argumenten.at(1) : QDir::current().filePath(QStringLiteral("Beeld"));
    if (!QDir().mkpath(map)) {
        std::fprintf(stderr, "skyline: cannot make folder %s\n", qPrintable(map));
        return 1;
    }

    const Plaat platen[] = {
        {"skyline1.jpg", &Skyline::TekenSkyline1, true},
        {"skyline2.jpg", &Skyline::TekenSkyline2, true},
        {"skyline3.jpg", &Skyline::TekenSkyline3, false},
    };
    int fouten = 0;
    for (const Plaat& plaat : platen) {
        QString naam = QString::fromLatin1(plaat.naam);
        if (dubbel)
            naam.insert(naam.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(verhouding));
        const QString pad = QDir(map).filePath(naam);
        const QImage beeld = plaat.teken(verhouding);
        QImageWriter schrijver(pad, "jpeg");
        // Twice the pixels each way hide the coder's small faults at half
        // their size, so the double picture takes a lower quality and stays
        // about twice, not four times, the size of the ordinary one. Its
        // Huffman tables are fitted to the picture: smaller at no loss.
        schrijver.setQuality(verhouding == 4 ? ViervoudigeKwaliteit : dubbel ? DubbeleKwaliteit : 92);
        schrijver.setOptimizedWrite(dubbel);
        if (beeld.size() != QSize(Skyline::Breedte, Skyline::Hoogte) * verhouding || !schrijver.write(beeld)) {
            std::fprintf(stderr, "skyline: cannot write %s\n", qPrintable(pad));
            ++fouten;
            continue;
        }
        // Judge what the game will show: the decoded JPEG, noise and all.
        const QImage terug(pad);
        if (terug.isNull()) {
            std::fprintf(stderr, "skyline: cannot read back %s\n", qPrintable(pad));
            ++fouten;
            continue;
        }
        const Leesbaarheid meting = MeetLeesbaarheid(terug, verhouding);
        const bool goed = !plaat.achterWoorden || meting.aandeel >= VereistAandeel;
        std::printf("%s: %dx%d, %.2f %% of the fall area gives dark blue 3:1 or more (lowest %.2f:1)%s\n",
                    qPrintable(naam), terug.width(), terug.height(), meting.aandeel, meting.laagste,
                    plaat.achterWoorden ? (goed ? "" : "  TOO LITTLE") : ", no words fall on it");
        if (!goed)
            ++fouten;
    }
    return fouten == 0 ? 0 : 1;
}
