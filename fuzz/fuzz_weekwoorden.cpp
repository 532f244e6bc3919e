// libFuzzer target: any bytes at all as a paste of the words of the week, a
// shared list or an archive with recordings.

#include "WeekwoordenProef.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WeekwoordenProefUitslag uitslag =
        ProefWeekwoorden(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_weekwoorden: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
