// libFuzzer target: any bytes at all as a sound effect's file, through the
// check the game loads it with, and what passes through SDL's WAV loader.

#include "WavProef.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// SDL is not instrumented, so the fuzzer sees nothing of its loader. These
// counters make an input worth keeping when it gets through the check, and
// again when SDL loads it in a format not seen before.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t voortgang[8];

std::size_t Vak(const WavProefUitslag& uitslag)
{
    if (!uitslag.aanvaard)
        return 0;
    if (!uitslag.geladen)
        return 1;
    switch (uitslag.formaat) {
    case AUDIO_U8:
        return 2;
    case AUDIO_S16LSB:
        return 3;
    case AUDIO_S32LSB:
        return 4;
    case AUDIO_F32LSB:
        return 5;
    default:
        return 6;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WavProefUitslag uitslag = ProefWav(QByteArrayView(data, static_cast<qsizetype>(size)));
    voortgang[Vak(uitslag)] = 1;
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_wav: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
