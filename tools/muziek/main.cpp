// Writes the game's background tunes into a folder, by default Geluid under
// the current one. The output is the same, byte for byte, on every run.

#include "Deuntjes.h"
#include "Midi.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const std::filesystem::path map = argc > 1 ? argv[1] : "Geluid";
    std::error_code fout;
    std::filesystem::create_directories(map, fout);
    try {
        for (const Muziek::Deuntje& deuntje : Muziek::AlleDeuntjes()) {
            const std::string pad = (map / deuntje.bestandsnaam).string();
            if (!Muziek::SchrijfMidi(pad, deuntje)) {
                std::fprintf(stderr, "muziek: cannot write %s\n", pad.c_str());
                return 1;
            }
            std::printf("%s: \"%s\", %zu instruments, %.1f s, %ju bytes\n", pad.c_str(), deuntje.titel.c_str(),
                        deuntje.sporen.size(), Muziek::Speelduur(deuntje),
                        std::uintmax_t(std::filesystem::file_size(pad)));
        }
    } catch (const std::exception& e) {
        // A slip in a written-down tune: say where, and write nothing more.
        std::fprintf(stderr, "muziek: %s\n", e.what());
        return 1;
    }
    return 0;
}
