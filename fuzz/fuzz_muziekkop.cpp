// libFuzzer target: any bytes at all as a kept tune's size and first page.

#include "MuziekkopProef.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MuziekkopProefUitslag uitslag = ProefMuziekkop(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_muziekkop: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
