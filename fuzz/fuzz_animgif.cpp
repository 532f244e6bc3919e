// libFuzzer target: any bytes at all as the explosion's GIF file, through the
// splitter and Qt's GIF reader, as a teacher's replaced file would go.

#include "AnimGifProef.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt is not instrumented, so the fuzzer sees no coverage inside the GIF
// reader at all. These counters, read by libFuzzer beside its own, make an
// input that gets through more frames, or cuts into a new number of them,
// worth keeping.
constexpr std::size_t Treden = 16;
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t voortgang[2 * Treden];

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The GIF reader is a plugin, found through the application's library
    // paths. Never deleted: libFuzzer ends in exit(), where it would be torn
    // down in no known order with Qt's own statics and plugins.
    static int argc = 1;
    static char naam[] = "fuzz_animgif";
    static char* argv[] = {naam, nullptr};
    new QCoreApplication(argc, argv);
    // Every rejected giant screen would print a warning; at thousands of
    // inputs a second that is all the log would hold.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Without the plugin every frame fails to decode and only the splitter
    // would be fuzzed, quietly.
    if (!QImageReader::supportedImageFormats().contains("gif")) {
        std::fprintf(stderr, "fuzz_animgif: Qt has no GIF reader (imageformats/libqgif.so)\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AnimGifProefUitslag uitslag = ProefAnimGif(QByteArrayView(data, static_cast<qsizetype>(size)));
    voortgang[std::min<std::size_t>(uitslag.gedecodeerd, Treden - 1)] = 1;
    voortgang[Treden + std::min<std::size_t>(uitslag.beelden, Treden - 1)] = 1;
    if (!uitslag.fout.isEmpty()) {
        std::fprintf(stderr, "fuzz_animgif: %s\n", qPrintable(uitslag.fout));
        std::abort();
    }
    return 0;
}
