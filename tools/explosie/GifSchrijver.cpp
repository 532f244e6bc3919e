/*
 * Builds the animation in memory with giflib, whose output callback appends every byte to
 * uit.bytes. The steps run in the order the file needs: the palette check, GIF89a, a 256-entry
 * global palette with the screen descriptor, the comment, then for each frame its graphic control
 * extension, image descriptor and rows, and last the close that ends the file. The offset of each
 * extension is recorded just before it is written. On an early return the handle and the palette
 * are released by their deleters.
 */
#include "GifSchrijver.h"

#include <gif_lib.h>

#include <memory>

namespace Explosie {

namespace {

// UserData is the &uit.bytes given to EGifOpen; returning the full length tells giflib every byte
// was taken.
int SchrijfNaarGeheugen(GifFileType* gif, const GifByteType* bytes, int lengte)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), lengte);
    return lengte;
}

// Closes the handle on an early return; its error code is dropped, as the first failure is already
// in fout.
struct SluitGif
{
    void operator()(GifFileType* gif) const
    {
        int fout = 0;
        EGifCloseFile(gif, &fout);
    }
};

struct VrijPalet
{
    void operator()(ColorMapObject* kaart) const { GifFreeMapObject(kaart); }
};

// A null text from GifErrorString is replaced by a fixed one.
QString Reden(const char* stap, int code)
{
    const char* tekst = GifErrorString(code);
    return QStringLiteral("giflib: %1: %2").arg(QString::fromLatin1(stap),
                                                  QString::fromLatin1(tekst ? tekst : "unknown error"));
}

} // namespace

bool SchrijfGif(int breedte, int hoogte, const Palet& palet, const std::vector<GifFrame>& frames,
                GifBestand& uit, QString& fout)
{
    // Reset first, so a failure never leaves the bytes or offsets of an earlier call.
    uit = {};
    // 1 to 256 colours: an empty palette, or one too large for a 256-entry map, is refused.
    if (palet.kleuren.empty() || palet.kleuren.size() > 256) {
        fout = QStringLiteral("a palette of %1 colours").arg(palet.kleuren.size());
        return false;
    }
    int code = 0;
    std::unique_ptr<GifFileType, SluitGif> gif(EGifOpen(&uit.bytes, &SchrijfNaarGeheugen, &code));
    if (!gif) {
        fout = Reden("open", code);
        return false;
    }
    // true asks for GIF89a, which the graphic control extensions and the comment need.
    EGifSetGifVersion(gif.get(), true);

    // Always 256 entries: then the coded pictures start with the same code
    // size whatever the palette holds. The unused ones stay black.
    std::unique_ptr<ColorMapObject, VrijPalet> kaart(GifMakeMapObject(256, nullptr));
    if (!kaart) {
        fout = QStringLiteral("giflib: no memory for the palette");
        return false;
    }
    for (int i = 0; i < 256; ++i) {
        const QRgb kleur = i < int(palet.kleuren.size()) ? palet.kleuren[std::size_t(i)] : qRgb(0, 0, 0);
        kaart->Colors[i] = {GifByteType(qRed(kleur)), GifByteType(qGreen(kleur)), GifByteType(qBlue(kleur))};
    }
    // The background is the transparent entry, so a viewer that starts by
    // clearing the screen clears it to nothing.
    if (EGifPutScreenDesc(gif.get(), breedte, hoogte, 8, 0, kaart.get()) == GIF_ERROR) {
        fout = Reden("screen", gif->Error);
        return false;
    }
    if (EGifPutComment(gif.get(), "Valtekst") == GIF_ERROR) {
        fout = Reden("comment", gif->Error);
        return false;
    }

    // One row buffer serves all rows of all frames; each row is copied from the frame's indices
    // before it goes to giflib.
    std::vector<GifPixelType> rij;
    for (const GifFrame& frame : frames) {
        GraphicsControlBlock besturing{};
        besturing.DisposalMode = DISPOSE_DO_NOT;
        besturing.UserInputFlag = false;
        besturing.DelayTime = frame.vertraging;
        besturing.TransparentColor = 0;
        GifByteType blok[4];
        const size_t lengte = EGifGCBToExtension(&besturing, blok);
        // The size before the call is the offset where this extension's 21 byte lands, since every
        // byte so far has gone through the callback; Controleer checks for the marker right before
        // it.
        uit.besturing.push_back(uit.bytes.size());
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(lengte), blok) == GIF_ERROR) {
            fout = Reden("graphic control extension", gif->Error);
            return false;
        }
        const QRect& r = frame.beeld.rechthoek;
        // Not interlaced and no local palette, so every frame uses the global one and its rows go
        // out top to bottom.
        if (EGifPutImageDesc(gif.get(), r.left(), r.top(), r.width(), r.height(), false, nullptr) == GIF_ERROR) {
            fout = Reden("image descriptor", gif->Error);
            return false;
        }
        for (int y = 0; y < r.height(); ++y) {
            // Row y of the frame starts y * width into its indices.
            const auto begin = frame.beeld.indices.begin() + std::ptrdiff_t(y) * r.width();
            rij.assign(begin, begin + r.width());
            if (EGifPutLine(gif.get(), rij.data(), r.width()) == GIF_ERROR) {
                fout = Reden("image data", gif->Error);
                return false;
            }
        }
    }
    // Released first so the deleter does not close it a second time; closing writes the end of the
    // file, and its error comes back in code.
    GifFileType* los = gif.release();
    if (EGifCloseFile(los, &code) == GIF_ERROR) {
        fout = Reden("close", code);
        return false;
    }
    return true;
}

} // namespace Explosie
