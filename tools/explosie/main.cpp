#include "Controle.h"
#include "GifSchrijver.h"
#include "Palet.h"
#include "Tekening.h"
#include "Voorbeeld.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// The rectangle of each frame of the double-size file: what it covers and at
// least twice the ordinary frame's rectangle (the sharper outline's
// antialiasing reaches a device pixel or two further), widened to even
// pixels, so that at half its offset and size every frame stands on whole
// pixels of the game's layout, just where the ordinary frame stands.
std::vector<QRect> DubbeleVakken(const std::vector<QImage>& enkel, const std::vector<QImage>& dubbel)
{
    std::vector<QRect> vakken;
    for (std::size_t k = 0; k < enkel.size(); ++k) {
        QRect vak = Explosie::Dekking(enkel[k]);
        if (vak.isEmpty())
            vak = QRect(0, 0, 1, 1);
        vak = QRect(vak.topLeft() * 2, vak.size() * 2) | Explosie::Dekking(dubbel[k]);
        const QPoint begin(vak.left() & ~1, vak.top() & ~1);
        const QPoint einde((vak.right() + 2) & ~1, (vak.bottom() + 2) & ~1);
        vakken.emplace_back(begin, QSize(einde.x() - begin.x(), einde.y() - begin.y()));
    }
    return vakken;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList argumenten = app.arguments();
    // --2x writes explosie4@2x.gif instead: the same animation with twice the
    // pixels each way, which the game shows on a screen that it scales up.
    const bool dubbel = argumenten.removeAll(QStringLiteral("--2x")) > 0;
    const int verhouding = dubbel ? 2 : 1;
    const QString map = argumenten.size() > 1 ? argumenten.at(1) : QDir::current().filePath(QStringLiteral("Beeld"));
    if (!QDir().mkpath(map)) {
        std::fprintf(stderr, "explosie: cannot make folder %s\n", qPrintable(map));
        return 1;
    }
    const QString pad = QDir(map).filePath(dubbel ? QStringLiteral("explosie4@2x.gif") : QStringLiteral("explosie4.gif"));

    using namespace Explosie;
    const std::vector<QImage> beelden = TekenBeelden(verhouding);
    const std::vector<QRect> vakken = dubbel ? DubbeleVakken(TekenBeelden(1), beelden) : std::vector<QRect>();
    const int breedte = Breedte * verhouding;
    const int hoogte = Hoogte * verhouding;

    // The splitter would cut the file wherever 00 21 F9 stands, so a file
    // that holds it by chance is written once more with the palette turned.
    Palet palet;
    std::vector<GifFrame> frames;
    GifBestand gif;
    QString fout;
    bool schoon = false;
    for (int poging = 0; poging < 32 && !schoon; ++poging) {
        palet = MaakPalet(beelden, poging * 7);
        frames.clear();
        for (std::size_t k = 0; k < beelden.size(); ++k)
            frames.push_back({dubbel ? NaarPalet(beelden[k], palet, vakken[k]) : NaarPalet(beelden[k], palet),
                              Vertragingen[k]});
        if (!SchrijfGif(breedte, hoogte, palet, frames, gif, fout)) {
            std::fprintf(stderr, "explosie: %s\n", qPrintable(fout));
            return 1;
        }
        schoon = VreemdeMarkers(gif) == 0;
    }
    if (!schoon) {
        std::fprintf(stderr, "explosie: every palette order leaves a stray 00 21 F9 in the file\n");
        return 1;
    }

    std::vector<QImage> gezien;
    if (!Controleer(gif, breedte, hoogte, palet, frames, gezien, fout)) {
        std::fprintf(stderr, "explosie: %s; nothing written\n", qPrintable(fout));
        return 1;
    }

    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(gif.bytes) != gif.bytes.size() || !bestand.commit()) {
        std::fprintf(stderr, "explosie: cannot write %s\n", qPrintable(pad));
        return 1;
    }
    int duur = 0;
    std::printf("%s: %dx%d, %zu frames, %zu colours, %lld bytes\n", qPrintable(pad), breedte, hoogte,
                frames.size(), palet.kleuren.size() - 1, static_cast<long long>(gif.bytes.size()));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QRect& r = frames[k].beeld.rechthoek;
        std::printf("  frame %2zu: %3d ms at (%d, %d) %dx%d\n", k + 1, frames[k].vertraging * 10, r.left(), r.top(),
                    r.width(), r.height());
        if (k + 1 < frames.size())
            duur += frames[k].vertraging * 10;
    }
    std::printf("  the animation takes %d ms before its last frame\n", duur);

    // The previews are laid out for the ordinary size.
    if (!dubbel && argumenten.size() > 2 && !SchrijfVoorbeelden(argumenten.at(2), map, gezien, frames))
        return 1;
    return 0;
}
