#include "Contrast.h"
#include "Skylines.h"
#include "Tekenhulp.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The falling word is dark blue; the part of the picture it falls over must
// leave it readable.
constexpr double Minimum = 3.0;
constexpr double VereistAandeel = 99.0;

struct Leesbaarheid
{
    double aandeel = 0; // percentage of the fall area on which the word stays readable
    double laagste = 21; // the worst contrast found there
};

Leesbaarheid MeetLeesbaarheid(const QImage& beeld)
{
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB32);
    Leesbaarheid uitkomst;
    long goed = 0;
    for (int y = Valgebied.top(); y <= Valgebied.bottom(); ++y) {
        const QRgb* rij = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = Valgebied.left(); x <= Valgebied.right(); ++x) {
            const double verhouding = Contrastverhouding(rij[x], Woordkleur);
            goed += verhouding >= Minimum;
            uitkomst.laagste = std::min(uitkomst.laagste, verhouding);
        }
    }
    uitkomst.aandeel = 100.0 * goed / (double(Valgebied.width()) * Valgebied.height());
    return uitkomst;
}

struct Plaat
{
    const char* naam;
    QImage (*teken)();
    bool achterWoorden; // the goodbye picture shows no falling words
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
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
        const QString pad = QDir(map).filePath(QString::fromLatin1(plaat.naam));
        const QImage beeld = plaat.teken();
        if (beeld.size() != QSize(Skyline::Breedte, Skyline::Hoogte) || !beeld.save(pad, "JPG", 92)) {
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
        const Leesbaarheid meting = MeetLeesbaarheid(terug);
        const bool goed = !plaat.achterWoorden || meting.aandeel >= VereistAandeel;
        std::printf("%s: %dx%d, %.2f %% of the fall area gives dark blue 3:1 or more (lowest %.2f:1)%s\n",
                    plaat.naam, terug.width(), terug.height(), meting.aandeel, meting.laagste,
                    plaat.achterWoorden ? (goed ? "" : "  TOO LITTLE") : ", no words fall on it");
        if (!goed)
            ++fouten;
    }
    return fouten == 0 ? 0 : 1;
}
