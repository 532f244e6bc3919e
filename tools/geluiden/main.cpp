// Writes the game's sound effects into a folder, by default Geluid under the
// current one. The output is the same, byte for byte, on every run.

#include "Klanken.h"
#include "Wav.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const std::filesystem::path map = argc > 1 ? argv[1] : "Geluid";
    std::error_code fout;
    std::filesystem::create_directories(map, fout);

    struct Effect
    {
        const char* naam;
        Geluiden::Klank (*maak)();
    };
    const Effect effecten[] = {
        {"goed.wav", Geluiden::MaakGoed},
        {"fout.wav", Geluiden::MaakFout},
        {"explosie.wav", Geluiden::MaakExplosie},
    };
    for (const Effect& effect : effecten) {
        const Geluiden::Klank klank = effect.maak();
        const std::string pad = (map / effect.naam).string();
        if (!Geluiden::SchrijfWav(pad, klank)) {
            std::fprintf(stderr, "geluiden: cannot write %s\n", pad.c_str());
            return 1;
        }
        std::printf("%s: %.2f s, %zu bytes\n", pad.c_str(), double(klank.size()) / Geluiden::Samplefrequentie,
                    44 + klank.size() * 2);
    }
    return 0;
}
