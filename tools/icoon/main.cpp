#include "screens/Logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// The application id the desktop file, the metainfo and the icon share.
const QString Naam = QStringLiteral("nl.zovaro.Valtekst");
// The fixed sizes of the hicolor theme a menu or software centre asks for.
// 16 and 32 are there for panels and window lists: without them the desktop
// would shrink the SVG, the detailed painting, to a blur.
constexpr int Maten[] = {16, 32, 48, 64, 128, 256};
// The SVG is drawn at this size; its view box keeps that scale.
constexpr int SvgMaat = 256;
// How far the SVG read back may stray from the PNG of the same size: the
// mean over all channels of all pixels, out of 255. Anti-aliasing alone
// differs by less than one; a lost gradient or shape costs far more.
constexpr double ToegestaneAfwijking = 2.0;

QImage Teken(int maat)
{
    QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    TekenProgrammaIcoon(p, maat);
    p.end();
    return beeld;
}

bool SchrijfSvg(const QString& pad)
{
    QSvgGenerator svg;
    svg.setFileName(pad);
    svg.setSize(QSize(SvgMaat, SvgMaat));
    svg.setViewBox(QRect(0, 0, SvgMaat, SvgMaat));
    // At 96 dots an inch the width and height the generator writes in
    // millimetres come to exactly SvgMaat CSS pixels.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Valtekst"));
    svg.setDescription(QStringLiteral("Het icoon van Valtekst: een lettertegel valt op de stad"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    TekenProgrammaIcoon(p, SvgMaat);
    return p.end();
}

QImage LeesSvg(const QString& pad, int maat)
{
    QSvgRenderer lezer(pad);
    if (!lezer.isValid())
        return {};
    QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    lezer.render(&p, QRectF(0, 0, maat, maat));
    p.end();
    return beeld;
}

double GemiddeldeAfwijking(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double som = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb* rx = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const QRgb* ry = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int k = 0; k < x.width(); ++k)
            som += std::abs(qRed(rx[k]) - qRed(ry[k])) + std::abs(qGreen(rx[k]) - qGreen(ry[k]))
                   + std::abs(qBlue(rx[k]) - qBlue(ry[k])) + std::abs(qAlpha(rx[k]) - qAlpha(ry[k]));
    }
    return som / (4.0 * x.width() * x.height());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    const QString map = argumenten.size() > 1 ? argumenten.at(1)
                                              : QDir::current().filePath(QStringLiteral("packaging/icons"));
    const QString voorbeeldMap = argumenten.size() > 2 ? argumenten.at(2) : QString();
    for (const QString& m : {map, voorbeeldMap}) {
        if (!m.isEmpty() && !QDir().mkpath(m)) {
            std::fprintf(stderr, "icoon: cannot make folder %s\n", qPrintable(m));
            return 1;
        }
    }

    int fouten = 0;
    QImage grootste;
    for (int maat : Maten) {
        const QString pad = QDir(map).filePath(QStringLiteral("%1-%2.png").arg(Naam).arg(maat));
        const QImage beeld = Teken(maat);
        if (!beeld.save(pad, "PNG")) {
            std::fprintf(stderr, "icoon: cannot write %s\n", qPrintable(pad));
            ++fouten;
            continue;
        }
        std::printf("%s: %d x %d\n", qPrintable(QDir(map).relativeFilePath(pad)), maat, maat);
        if (maat == SvgMaat)
            grootste = beeld;
    }

    const QString svgPad = QDir(map).filePath(Naam + QStringLiteral(".svg"));
    if (!SchrijfSvg(svgPad)) {
        std::fprintf(stderr, "icoon: cannot write %s\n", qPrintable(svgPad));
        return 1;
    }
    const QImage terug = LeesSvg(svgPad, SvgMaat);
    if (terug.isNull()) {
        std::fprintf(stderr, "icoon: cannot read back %s\n", qPrintable(svgPad));
        return 1;
    }
    if (!voorbeeldMap.isEmpty()) {
        const QString voorbeeld = QDir(voorbeeldMap).filePath(Naam + QStringLiteral("-svg.png"));
        if (!terug.save(voorbeeld, "PNG")) {
            std::fprintf(stderr, "icoon: cannot write %s\n", qPrintable(voorbeeld));
            ++fouten;
        }
    }
    if (!grootste.isNull()) {
        const double afwijking = GemiddeldeAfwijking(grootste, terug);
        const bool goed = afwijking <= ToegestaneAfwijking;
        std::printf("%s: read back at %d, differs from the PNG by %.2f of 255 on average%s\n",
                    qPrintable(QDir(map).relativeFilePath(svgPad)), SvgMaat, afwijking,
                    goed ? "" : "  TOO MUCH");
        if (!goed)
            ++fouten;
    }
    return fouten == 0 ? 0 : 1;
}
