#include "WavProef.h"

#include "sound/WavKeuring.h"

#include <SDL.h>

#include <algorithm>

namespace {

// The most an image may decode to: 4-bit ADPCM makes four bytes of 16-bit
// sound from every byte, its block headers less. The margin is SDL's own
// bookkeeping (its error text, the memory reader).
constexpr std::size_t Uitzetting = 4;
constexpr std::size_t Marge = 4096;

// SDL's largest single request while it loads, seen through its memory
// functions; the real ones do the work.
std::size_t grootsteVraag = 0;
SDL_malloc_func echteMalloc = nullptr;
SDL_calloc_func echteCalloc = nullptr;
SDL_realloc_func echteRealloc = nullptr;
SDL_free_func echteFree = nullptr;

void* TelMalloc(std::size_t grootte)
{
    grootsteVraag = std::max(grootsteVraag, grootte);
    return echteMalloc(grootte);
}

void* TelCalloc(std::size_t aantal, std::size_t grootte)
{
    grootsteVraag = std::max(grootsteVraag, aantal * grootte);
    return echteCalloc(aantal, grootte);
}

void* TelRealloc(void* blok, std::size_t grootte)
{
    grootsteVraag = std::max(grootsteVraag, grootte);
    return echteRealloc(blok, grootte);
}

void TelFree(void* blok)
{
    echteFree(blok);
}

} // namespace

WavProefUitslag ProefWav(QByteArrayView wav)
{
    WavProefUitslag uitslag;
    uitslag.aanvaard = WavKlopt(wav);
    // What the check refuses never reaches SDL: that is the point of it.
    if (!uitslag.aanvaard)
        return uitslag;

    SDL_GetMemoryFunctions(&echteMalloc, &echteCalloc, &echteRealloc, &echteFree);
    SDL_SetMemoryFunctions(&TelMalloc, &TelCalloc, &TelRealloc, &TelFree);
    grootsteVraag = 0;
    SDL_AudioSpec spec = {};
    Uint8* geluid = nullptr;
    Uint32 lengte = 0;
    SDL_RWops* bron = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (bron && SDL_LoadWAV_RW(bron, 1, &spec, &geluid, &lengte)) {
        uitslag.geladen = true;
        uitslag.formaat = spec.format;
        SDL_FreeWAV(geluid);
    }
    SDL_SetMemoryFunctions(echteMalloc, echteCalloc, echteRealloc, echteFree);

    const std::size_t grens = Uitzetting * static_cast<std::size_t>(wav.size()) + Marge;
    if (grootsteVraag > grens)
        uitslag.fout = QStringLiteral("SDL asked for %1 bytes for an image of %2")
                           .arg(grootsteVraag).arg(wav.size());
    return uitslag;
}
