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

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    const QString map = argumenten.size() > 1 ? argumenten.at(1) : QDir::current().filePath(QStringLiteral("Beeld"));
    if (!QDir().mkpath(map)) {
        std::fprintf(stderr, "explosie: cannot make folder %s\n", qPrintable(map));
        return 1;
    }
    const QString pad = QDir(map).filePath(QStringLiteral("explosie4.gif"));

    using namespace Explosie;
    const std::vector<QImage> beelden = TekenBeelden();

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
            frames.push_back({NaarPalet(beelden[k], palet), Vertragingen[k]});
        if (!SchrijfGif(Breedte, Hoogte, palet, frames, gif, fout)) {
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
    if (!Controleer(gif, Breedte, Hoogte, palet, frames, gezien, fout)) {
        std::fprintf(stderr, "explosie: %s; nothing written\n", qPrintable(fout));
        return 1;
    }

    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(gif.bytes) != gif.bytes.size() || !bestand.commit()) {
        std::fprintf(stderr, "explosie: cannot write %s\n", qPrintable(pad));
        return 1;
    }
    int duur = 0;
    std::printf("%s: %dx%d, %zu frames, %zu colours, %lld bytes\n", qPrintable(pad), Breedte, Hoogte,
                frames.size(), palet.kleuren.size() - 1, static_cast<long long>(gif.bytes.size()));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QRect& r = frames[k].beeld.rechthoek;
        std::printf("  frame %2zu: %3d ms at (%d, %d) %dx%d\n", k + 1, frames[k].vertraging * 10, r.left(), r.top(),
                    r.width(), r.height());
        if (k + 1 < frames.size())
            duur += frames[k].vertraging * 10;
    }
    std::printf("  the animation takes %d ms before its last frame\n", duur);

    if (argumenten.size() > 2 && !SchrijfVoorbeelden(argumenten.at(2), map, gezien, frames))
        return 1;
    return 0;
}
