#include "MuziekkopProef.h"

#include "sound/Muziekbewaring.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr int Frequentie = 22050;
constexpr uint64_t MaxRunFrames = 90ULL * Frequentie;
constexpr uint64_t MaxNaklankFrames = 3ULL * Frequentie;
// The part of the page that says what the file holds: mark, version, rate,
// the two lengths and the key. The rest of the page is free.
constexpr qsizetype Kopdeel = 64;

QByteArray Sleutel()
{
    QByteArray sleutel(32, '\0');
    for (int i = 0; i < sleutel.size(); ++i)
        sleutel[i] = static_cast<char>(0x5a ^ (i * 37));
    return sleutel;
}

std::optional<Muziekbewaring::Kop> Lees(const QByteArray& kop, int64_t grootte, const QByteArray& sleutel,
                                        int frequentie = Frequentie)
{
    return Muziekbewaring::LeesKop(kop.constData(), static_cast<size_t>(kop.size()), grootte, sleutel, frequentie,
                                   MaxRunFrames);
}

int64_t Grootte(const Muziekbewaring::Kop& inhoud)
{
    return static_cast<int64_t>(Muziekbewaring::KopGrootte + (inhoud.runFrames + inhoud.naklankFrames) * 4);
}

bool Gelijk(const std::optional<Muziekbewaring::Kop>& a, const Muziekbewaring::Kop& b)
{
    return a && a->runFrames == b.runFrames && a->naklankFrames == b.naklankFrames;
}

// A page made for `inhoud` is accepted at its own size and no other, and
// only for its own key and rate.
QString ProefGemaakt(const Muziekbewaring::Kop& inhoud, const QByteArray& sleutel)
{
    const QByteArray kop = Muziekbewaring::MaakKop(sleutel, Frequentie, inhoud);
    if (kop.size() != static_cast<qsizetype>(Muziekbewaring::KopGrootte))
        return QStringLiteral("a made page is not a page long");
    const int64_t grootte = Grootte(inhoud);
    if (!Gelijk(Lees(kop, grootte, sleutel), inhoud))
        return QStringLiteral("a made page is not read back as made");
    if (Lees(kop, grootte - 1, sleutel) || Lees(kop, grootte + 1, sleutel))
        return QStringLiteral("a made page is accepted at another size");
    // Keys that differ in their first byte or their last.
    for (const qsizetype waar : {qsizetype(0), sleutel.size() - 1}) {
        QByteArray andere = sleutel;
        andere[waar] = static_cast<char>(andere[waar] ^ 1);
        if (Lees(kop, grootte, andere))
            return QStringLiteral("a made page is accepted for another key");
    }
    if (Lees(kop, grootte, sleutel, Frequentie + 1) || Lees(kop, grootte, sleutel, Frequentie / 2))
        return QStringLiteral("a made page is accepted at another rate");
    return {};
}

} // namespace

MuziekkopProefUitslag ProefMuziekkop(QByteArrayView invoer)
{
    MuziekkopProefUitslag uitslag;
    const QByteArray sleutel = Sleutel();
    // Bytes the input does not have count as zero.
    char grootteBytes[8] = {};
    if (!invoer.isEmpty())
        std::memcpy(grootteBytes, invoer.data(), static_cast<size_t>(std::min<qsizetype>(invoer.size(), 8)));
    const int64_t grootte = qFromLittleEndian<int64_t>(grootteBytes);
    // The page is read where the input holds it, not from a copy: under the
    // fuzzer the input ends exactly at its last byte, so AddressSanitizer
    // sees any read past the length the check was told.
    const QByteArrayView kop = invoer.size() > 8 ? invoer.sliced(8) : QByteArrayView();
    const std::optional<Muziekbewaring::Kop> gelezen = Muziekbewaring::LeesKop(
        kop.data(), static_cast<size_t>(kop.size()), grootte, sleutel, Frequentie, MaxRunFrames);
    uitslag.aanvaard = gelezen.has_value();

    if (gelezen) {
        if (gelezen->runFrames == 0 || gelezen->runFrames > MaxRunFrames)
            return uitslag.fout = QStringLiteral("a run of no frames or past the bound"), uitslag;
        if (gelezen->naklankFrames > MaxNaklankFrames)
            return uitslag.fout = QStringLiteral("ringing past three seconds"), uitslag;
        if (grootte != Grootte(*gelezen))
            return uitslag.fout = QStringLiteral("a size other than the page and its frames"), uitslag;
        const QByteArray gemaakt = Muziekbewaring::MaakKop(sleutel, Frequentie, *gelezen);
        if (kop.size() < Kopdeel || QByteArrayView(gemaakt).first(Kopdeel) != kop.first(Kopdeel))
            return uitslag.fout = QStringLiteral("the page made for what was read says something else"), uitslag;
        if (!Gelijk(Lees(gemaakt, grootte, sleutel), *gelezen))
            return uitslag.fout = QStringLiteral("the page made for what was read is not read back the same"), uitslag;
    }

    // Pages made for the lengths the input's page claims, brought within what
    // a kept file may hold, and for the bounds themselves.
    uint64_t run = 1;
    uint64_t naklank = 0;
    if (kop.size() >= 32) {
        run = qFromLittleEndian<uint64_t>(kop.data() + 16) % MaxRunFrames + 1;
        naklank = qFromLittleEndian<uint64_t>(kop.data() + 24) % (MaxNaklankFrames + 1);
    }
    for (const Muziekbewaring::Kop inhoud : {Muziekbewaring::Kop{run, naklank}, Muziekbewaring::Kop{1, 0},
                                             Muziekbewaring::Kop{MaxRunFrames, MaxNaklankFrames}}) {
        const QString fout = ProefGemaakt(inhoud, sleutel);
        if (!fout.isEmpty())
            return uitslag.fout = fout, uitslag;
    }
    // Past the bounds, a page is refused even at the size it claims; lengths
    // whose bytes wrap round to a small size above all.
    constexpr uint64_t Rond = (1ULL << 62) + 1;
    for (const Muziekbewaring::Kop inhoud :
         {Muziekbewaring::Kop{0, naklank}, Muziekbewaring::Kop{MaxRunFrames + 1, 0},
          Muziekbewaring::Kop{run, MaxNaklankFrames + 1}, Muziekbewaring::Kop{Rond, 0},
          Muziekbewaring::Kop{1, Rond - 1}}) {
        if (Lees(Muziekbewaring::MaakKop(sleutel, Frequentie, inhoud), Grootte(inhoud), sleutel))
            return uitslag.fout = QStringLiteral("a page past the bounds is accepted"), uitslag;
    }
    return uitslag;
}
