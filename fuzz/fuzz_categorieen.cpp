// libFuzzer target: any bytes at all as the category file of a word list.

#include "CategorieenProef.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CategorieenProefUitslag uitslag =
        ProefCategorieen(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_categorieen: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
