/*
 * Keeps rendered tunes on disk, one file per key, and hands their samples back as read-only memory
 * mappings. A Schrijver creates a uniquely named temporary file and writes each block of samples
 * after the 4096-byte first page, mapping each block back as it goes. On Sluit it writes the first
 * page, syncs the file, renames it to the key's name and trims the folder. Zoek opens a named
 * file, checks its first page and size against the key, rate and run limit, maps all frames at
 * once and touches the file's times. Keys are SHA-256 sums over the version, the rate, the
 * soundfont's identity and the MIDI bytes.
 */
#include "Muziekbewaring.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Muziekbewaring {

namespace {

// Bytes 0–7 of the first page; a file whose first bytes differ is never read.
constexpr char Merk[8] = {'V', 'T', 'K', 'M', 'U', 'Z', 'I', 'K'};
// Stored at bytes 8–11; LeesKop rejects any other value, so raising it makes every kept file
// render afresh.
constexpr uint32_t Bestandsversie = 1;
constexpr int SleutelGrootte = 32; // SHA-256
constexpr char Achtervoegsel[] = ".pcm";
// Two bytes a sample, two samples a frame.
constexpr uint64_t FrameBytes = 4;
// The ringing lasts at most two seconds (see Vertolking), with a step spare.
constexpr uint64_t MaxNaklankSeconden = 3;
// A name of its own that a crash left behind is cleared after this long.
constexpr qint64 OudTijdelijkSeconden = 24 * 60 * 60;

size_t Paginagrootte()
{
    // Worked out once; a reported size below 4096, or -1 on error, falls back to 4096.
    static const size_t pagina = static_cast<size_t>(std::max(sysconf(_SC_PAGESIZE), 4096L));
    return pagina;
}

// Maps `aantal` samples at `begin` bytes into the open file; the mapping
// must start on a page, so it starts on the page they begin in.
KaartPtr MaakKaart(int bestand, uint64_t begin, size_t aantal)
{
    // Example: with 4096-byte pages and begin 4100, pagina is 4096, lengte is 4 plus twice aantal,
    // and samples start 4 bytes into the mapping.
    const uint64_t pagina = begin - begin % Paginagrootte();
    const size_t lengte = static_cast<size_t>(begin - pagina) + aantal * sizeof(int16_t);
    void* adres = mmap(nullptr, lengte, PROT_READ, MAP_SHARED, bestand, static_cast<off_t>(pagina));
    if (adres == MAP_FAILED)
        return nullptr;
    const auto* samples = reinterpret_cast<const int16_t*>(static_cast<const char*>(adres) + (begin - pagina));
    return std::make_shared<const Kaart>(adres, lengte, samples, aantal);
}

// Retries when interrupted and goes on after short writes; a write of zero bytes or an error
// returns false.
bool SchrijfAlles(int bestand, const char* data, size_t lengte, uint64_t waar)
{
    while (lengte > 0) {
        const ssize_t gedaan = pwrite(bestand, data, lengte, static_cast<off_t>(waar));
        if (gedaan < 0 && errno == EINTR)
            continue;
        if (gedaan <= 0)
            return false;
        data += gedaan;
        lengte -= static_cast<size_t>(gedaan);
        waar += static_cast<uint64_t>(gedaan);
    }
    return true;
}

QString Bestandsnaam(const QString& map, const QByteArray& sleutel)
{
    // Lowercase hex of the key, so a 32-byte key gives a 64-character name.
    return map + QLatin1Char('/') + QString::fromLatin1(sleutel.toHex()) + QLatin1String(Achtervoegsel);
}

// The folder back under MaxMapBytes, the tunes used longest ago going first,
// and what a crash left half written gone.
void Snoei(const QString& map, const QString& behouden)
{
    QDir folder(map);
    const QFileInfoList bestanden =
        folder.entryInfoList({QStringLiteral("*.pcm"), QStringLiteral("*.tmp")}, QDir::Files, QDir::Time);
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    qint64 totaal = 0;
    for (const QFileInfo& info : bestanden) {
        if (info.fileName().endsWith(QLatin1String(".tmp"))) {
            // Temporaries younger than a day are left alone, as another game may still be writing
            // them, and they never count toward the total.
            if (info.lastModified().secsTo(nu) > OudTijdelijkSeconden)
                QFile::remove(info.filePath());
            continue;
        }
        totaal += info.size();
        // Newest first: the rest is older than what was kept so far.
        if (totaal > MaxMapBytes && info.filePath() != behouden)
            QFile::remove(info.filePath());
    }
}

} // namespace

Kaart::Kaart(void* adres, size_t lengte, const int16_t* samples, size_t aantal)
    : samples(samples)
    , aantal(aantal)
    , adres(adres)
    , lengte(lengte)
{
}

Kaart::~Kaart()
{
    // The samples stay readable as long as any KaartPtr holds this object, even after the
    // descriptor is closed.
    munmap(adres, lengte);
}

QByteArray Sleutel(const QByteArray& midi, const QByteArray& soundfont, int frequentie, uint32_t versie)
{
    QFile bestand(QFile::decodeName(midi));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash som(QCryptographicHash::Sha256);
    const QFileInfo font(QFile::decodeName(soundfont));
    // A change to the version, the rate, or the soundfont's absolute path, size or modification
    // time gives a different key; the soundfont's bytes are not hashed.
    som.addData(QByteArrayLiteral("valtekst-muziek\n"));
    som.addData(QByteArray::number(versie) + '\n' + QByteArray::number(frequentie) + '\n');
    som.addData(QFile::encodeName(font.absoluteFilePath()) + '\n' + QByteArray::number(font.size()) + '\n'
                + QByteArray::number(font.lastModified().toMSecsSinceEpoch()) + '\n');
    // Reads the whole MIDI file through the open device; a failed read gives an empty key.
    if (!som.addData(&bestand))
        return {};
    return som.result();
}

std::optional<Kop> LeesKop(const char* kop, size_t lengte, int64_t bestandsgrootte, const QByteArray& sleutel,
                           int frequentie, uint64_t maxRunFrames)
{
    // At least 64 bytes, so the key at bytes 32–63 can be compared.
    if (!kop || lengte < 32 + SleutelGrootte || sleutel.size() != SleutelGrootte || frequentie <= 0)
        return std::nullopt;
    if (std::memcmp(kop, Merk, sizeof Merk) != 0 || qFromLittleEndian<uint32_t>(kop + 8) != Bestandsversie
        || qFromLittleEndian<uint32_t>(kop + 12) != static_cast<uint32_t>(frequentie)
        || std::memcmp(kop + 32, sleutel.constData(), SleutelGrootte) != 0)
        return std::nullopt;
    Kop uit;
    uit.runFrames = qFromLittleEndian<uint64_t>(kop + 16);
    uit.naklankFrames = qFromLittleEndian<uint64_t>(kop + 24);
    // Both bounded before they are added, so the size below cannot overflow.
    if (uit.runFrames == 0 || uit.runFrames > maxRunFrames
        || uit.naklankFrames > MaxNaklankSeconden * static_cast<uint64_t>(frequentie))
        return std::nullopt;
    // Example: a run of 1000 frames and 500 of ringing needs exactly 4096 + 1500 × 4 = 10096
    // bytes; any other size rejects the file.
    if (bestandsgrootte < 0
        || static_cast<uint64_t>(bestandsgrootte) != KopGrootte + (uit.runFrames + uit.naklankFrames) * FrameBytes)
        return std::nullopt;
    return uit;
}

QByteArray MaakKop(const QByteArray& sleutel, int frequentie, const Kop& inhoud)
{
    QByteArray kop(KopGrootte, '\0');
    char* p = kop.data();
    std::memcpy(p, Merk, sizeof Merk);
    qToLittleEndian<uint32_t>(Bestandsversie, p + 8);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(frequentie), p + 12);
    qToLittleEndian<uint64_t>(inhoud.runFrames, p + 16);
    qToLittleEndian<uint64_t>(inhoud.naklankFrames, p + 24);
    // A shorter key leaves the remaining bytes zero, and a longer one is cut at 32.
    std::memcpy(p + 32, sleutel.constData(), std::min<qsizetype>(sleutel.size(), SleutelGrootte));
    return kop;
}

std::optional<Opname> Zoek(const QString& map, const QByteArray& sleutel, int frequentie, uint64_t maxRunFrames)
{
    if (map.isEmpty() || sleutel.size() != SleutelGrootte)
        return std::nullopt;
    const QByteArray pad = QFile::encodeName(Bestandsnaam(map, sleutel));
    const int bestand = open(pad.constData(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0)
        return std::nullopt;
    std::optional<Opname> uit;
    struct stat status {};
    char kop[KopGrootte];
    // Only a regular file with a whole first page is checked; otherwise the result stays empty.
    if (fstat(bestand, &status) == 0 && S_ISREG(status.st_mode)
        && pread(bestand, kop, sizeof kop, 0) == static_cast<ssize_t>(sizeof kop)) {
        if (const std::optional<Kop> inhoud =
                LeesKop(kop, sizeof kop, status.st_size, sleutel, frequentie, maxRunFrames)) {
            // Two samples to a frame, since Opname counts samples.
            const size_t run = static_cast<size_t>(inhoud->runFrames * 2);
            const size_t naklank = static_cast<size_t>(inhoud->naklankFrames * 2);
            // One mapping from the first page's end holds the run and then the ringing, so the
            // ringing starts at runSamples.
            if (KaartPtr kaart = MaakKaart(bestand, KopGrootte, run + naklank)) {
                uit = Opname{std::move(kaart), run, naklank};
                // Used now: the last to go when the folder is trimmed.
                futimens(bestand, nullptr);
            }
        }
    }
    // Closing leaves the mapping in the Kaart usable.
    close(bestand);
    return uit;
}

std::unique_ptr<Schrijver> Schrijver::Begin(const QString& map, const QByteArray& sleutel, int frequentie)
{
    if (map.isEmpty() || sleutel.size() != SleutelGrootte || frequentie <= 0 || !QDir().mkpath(map))
        return nullptr;
    std::unique_ptr<Schrijver> s(new Schrijver);
    s->map = map;
    s->sleutel = sleutel;
    s->frequentie = frequentie;
    // mkostemps replaces the six X's with unique characters and keeps the last 4 characters,
    // ".tmp", which Snoei recognizes.
    s->tijdelijk = QFile::encodeName(Bestandsnaam(map, sleutel)) + ".XXXXXX.tmp";
    s->bestand = mkostemps(s->tijdelijk.data(), 4, O_CLOEXEC);
    // The file is created exclusively, so two writers of one key never share a file.
    if (s->bestand < 0)
        return nullptr;
    return s;
}

Schrijver::~Schrijver()
{
    // Still open means Sluit never ran, so the unfinished file is removed.
    if (bestand >= 0) {
        close(bestand);
        unlink(tijdelijk.constData());
    }
}

KaartPtr Schrijver::Voeg(const std::vector<int16_t>& samples)
{
    if (mislukt || bestand < 0 || samples.empty())
        return nullptr;
    // Each block goes after the last; for example, after 1000 frames the next block starts at 4096
    // + 4000 = 8096. The first page is filled only in Sluit.
    const uint64_t begin = KopGrootte + frames * FrameBytes;
    KaartPtr kaart;
    if (SchrijfAlles(bestand, reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t), begin))
        kaart = MaakKaart(bestand, begin, samples.size());
    if (!kaart) {
        mislukt = true;
        return nullptr;
    }
    frames += samples.size() / 2;
    return kaart;
}

bool Schrijver::Sluit(uint64_t naklankFrames)
{
    // At least one frame must remain for the run, since LeesKop rejects an empty run.
    if (mislukt || bestand < 0 || naklankFrames >= frames)
        return false;
    const QByteArray kop = MaakKop(sleutel, frequentie, Kop{frames - naklankFrames, naklankFrames});
    // On the disk before it takes its name: after a power cut the name never
    // stands for a file of the right size with nothing in it.
    const bool goed = SchrijfAlles(bestand, kop.constData(), static_cast<size_t>(kop.size()), 0)
                      && fdatasync(bestand) == 0;
    const QString naam = Bestandsnaam(map, sleutel);
    // rename replaces a file of the same name in one step, so a reader opens either the old whole
    // file or the new one.
    const bool bewaard = goed && rename(tijdelijk.constData(), QFile::encodeName(naam).constData()) == 0;
    close(bestand);
    bestand = -1;
    if (!bewaard) {
        unlink(tijdelijk.constData());
        return false;
    }
    // The folder is trimmed after each tune is kept, and the new file is never removed.
    Snoei(map, naam);
    return true;
}

QString StandaardMap()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Empty when Qt gives no writable cache location.
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/muziek");
}

} // namespace Muziekbewaring
