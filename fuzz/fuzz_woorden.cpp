// libFuzzer target: any bytes at all as a teacher's word list, through the
// reader that takes it block by block and tells UTF-8 from Windows-1252.

#include "WoordenProef.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WoordenProefUitslag uitslag = ProefWoorden(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_woorden: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
