// Measures the learning record as it stands after months of play in a
// classroom: 200 000 answers of 30 children over some 120 days. What a child
// waits for (the words of a series, an answer kept while the next word
// falls, "Mijn voortgang" opening), what a start costs, and how large the
// file grows. It reports; it never fails on a time.

#include "Fixtures.h"
#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "game/Woordenlijst.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/Leitner.h"
#include "leren/Beheersing.h"
#include "leren/frmSpellingkaart.h"
#include "leren/frmVoortgang.h"
#include "woorden/Categoriezoeker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTime>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Kinderen = 30;
constexpr int Antwoorden = 200000;
constexpr int Dagen = 120;
constexpr int Niveaus = 4;
// kans runs from 0 to 999. Below 140 the answer is wrong (70 % of the misses). From 140 to 199 it
// is too late. From 200 to 209 it is nearly right. Everything else is right. That gives 14 %
// wrong, 6 % too late, 1 % nearly and 79 % right.
constexpr double KansGemist = 0.20;
// Large enough that the fill is quick, as one import would be.
constexpr int Partij = 5000;

// One list for each level: index n holds level n + 1. The same file names also find each level's
// category file in section 6.
const std::array<const char*, Niveaus> Lijsten = {"woord7.dat", "woord8.dat", "woord9.dat",
                                                  "woord10-12.dat"};

// Answers every box, so nothing here waits for a person; a box means the
// record met a problem, and the report says so.
class StilleBerichten : public Berichten
{
public:
    // The number of boxes asked. When it is above zero, main adds a note under the report.
    int gezegd = 0;
    Knop MsgBox(QWidget*, const QString& tekst, Knoppen, Pictogram, const QString& titel, const QString&) override
    {
        ++gezegd;
        std::printf("message box: %s: %s\n", qPrintable(titel), qPrintable(tekst));
        return Knop::OK;
    }
    // Gives an empty text rather than no answer, as if a person had confirmed an empty field.
    std::optional<QString> InputBox(QWidget*, const QString&, const QString&, const QStringList&, int) override
    {
        return QString();
    }
};

// One measurement in the unit Meet was given: the median, the 99th percentile and the slowest.
struct Maat
{
    double mediaan = 0;
    double p99 = 0;
    double hoogste = 0;
};

// From nanoseconds to `deler` (1e3 for µs, 1e6 for ms).
Maat Meet(std::vector<qint64> tijden, double deler)
{
    // An empty vector gives all zeros. The median averages the two middle values when the count is
    // even. The p99 is at index ceil(0.99 n) − 1, and never below index 0. For 20 times that is
    // ceil(19.8) − 1 = 19, the slowest. For 1500 times it is index 1484.
    Maat maat;
    if (tijden.empty())
        return maat;
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    maat.mediaan = (n % 2 ? tijden[n / 2] : (tijden[n / 2 - 1] + tijden[n / 2]) / 2) / deler;
    maat.p99 = tijden[std::max<size_t>(1, size_t(std::ceil(0.99 * n))) - 1] / deler;
    maat.hoogste = tijden.back() / deler;
    return maat;
}

qint64 Duur(const std::function<void()>& stap)
{
    QElapsedTimer klok;
    klok.start();
    stap();
    return klok.nsecsElapsed();
}

std::vector<qint64> Herhaal(int keer, const std::function<void()>& stap)
{
    std::vector<qint64> tijden;
    tijden.reserve(keer);
    for (int i = 0; i < keer; ++i)
        tijden.push_back(Duur(stap));
    return tijden;
}

// The report's five parts, printed in their order at the end whatever order
// they were measured in: the file's size is taken right after the fill.
std::array<QString, 7> verslag;

// Appends printf-style text to one part of the report. Part 0 is the introduction, and parts 1 to
// 6 are printed under their headings at the end.
template <typename... Waarden>
void Zeg(int deel, const char* vorm, Waarden... waarden)
{
    verslag[deel] += QString::asprintf(vorm, waarden...);
}

// Divides by 1024 × 1024, so one MB here is 1 048 576 bytes.
double Mb(qint64 bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// A missing file counts as 0 bytes. So the -wal and -shm files add nothing once SQLite has removed
// them.
qint64 Grootte(const QString& pad)
{
    return QFileInfo::exists(pad) ? QFileInfo(pad).size() : 0;
}

// The record in SQLite's WAL mode is the main file plus its -wal and -shm files beside it. All
// three are shown, and their sum.
void ToonGrootte(const char* wanneer, const QString& pad)
{
    const qint64 boek = Grootte(pad);
    const qint64 wal = Grootte(pad + QStringLiteral("-wal"));
    const qint64 shm = Grootte(pad + QStringLiteral("-shm"));
    Zeg(4, "  %-46s file %6.2f MB + wal %6.2f MB + shm %5.3f MB = %6.2f MB\n", wanneer, Mb(boek), Mb(wal),
        Mb(shm), Mb(boek + wal + shm));
}

// Drops the file's pages from the page cache, so the next read comes from
// the disk as at the first start after switching the computer on. Only this
// file's clean pages go; nothing else on the machine is touched.
void VergeetUitCache(const QString& pad)
{
    // If the file cannot be opened, nothing is dropped and the next read may still come from
    // memory. fdatasync writes the dirty pages first, because POSIX_FADV_DONTNEED drops only clean
    // ones. An offset and length of 0 cover the whole file.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The game's own lists, from the source tree or beside the build.
QStringList LeesLijst(const char* bestand)
{
    // The source tree is tried first, then ../Data beside the program. The first file that opens
    // and yields at least one word wins. Slots 1 to aantal are read (slot 0 is left out), and
    // empty ones are skipped. If no list is found, the program stops.
    for (const QString& map : {QStringLiteral(VALTEKST_BRONMAP "/Data/"),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/../Data/")}) {
        QFile lijstBestand(map + QLatin1String(bestand));
        if (!lijstBestand.open(QIODevice::ReadOnly))
            continue;
        Woordenlijst lijst(QLatin1String(bestand), QString(), QString(), 5000);
        LeesRecords(lijstBestand.readAll(), lijst);
        QStringList woorden;
        for (int i = 1; i <= lijst.aantal; ++i)
            if (!lijst.woorden[i].isEmpty())
                woorden.append(lijst.woorden[i]);
        if (!woorden.isEmpty())
            return woorden;
    }
    qFatal("cannot find the word list %s", bestand);
}

QString Kindnaam(int kind)
{
    static const char* const namen[] = {"Emma", "Noah", "Julia", "Liam", "Mila", "Luca", "Tess",
                                        "Lucas", "Sophie", "Finn", "Zoë", "Sem", "Nora", "Daan",
                                        "Saar", "Levi", "Yara", "Milan", "Fenna", "Bram", "Lotte",
                                        "Mees", "Evi", "Thijs", "Lieke", "Jens", "Roos", "Gijs",
                                        "Fleur", "Jesse"};
    // The index wraps with the size of the table, which holds 30 names, so each of the 30 children
    // gets a name of its own. The names are read as UTF-8 because one of them holds "ë".
    return QString::fromUtf8(namen[kind % std::size(namen)]);
}

// What a child typed for a word it missed: one letter wrong.
QString Tikfout(const QString& woord, QRandomGenerator& toeval)
{
    QString getikt = woord;
    if (getikt.isEmpty())
        return getikt;
    // A random position gets a random lowercase letter. If that happens to be the same letter, an
    // "e" is appended, so a missed word never equals the word. "lepel" with its "e" drawn again
    // becomes "lepele".
    const int plek = toeval.bounded(int(getikt.size()));
    getikt[plek] = QChar(u'a' + toeval.bounded(26));
    return getikt == woord ? getikt + QLatin1Char('e') : getikt;
}

struct Kind
{
    QString naam;
    int niveau = 1;
    // The child's boxes, kept in memory alongside the record. Section 1 later shows how many words
    // they hold.
    Vakken vakken;
    int antwoorden = 0;
};

// The classroom's months: on each day most children play a few series at
// their letters level, in which their due words come back as in the game,
// and a fifth of the words is missed. Written day by day, so every child's
// answers stand in the order they were given.
qint64 VulBoek(Leerboek& boek, std::vector<Kind>& kinderen, const std::array<QStringList, Niveaus>& lijsten,
               QDate vandaag)
{
    // A fixed seed, so every run writes the same record. The starting levels are 1 + k % 4, so
    // they cycle 1, 2, 3, 4 over the children.
    QRandomGenerator toeval(20240901);
    for (int k = 0; k < Kinderen; ++k) {
        kinderen[k].naam = Kindnaam(k);
        kinderen[k].niveau = 1 + k % Niveaus;
    }
    // First who plays on which day and how many series; then the counts are
    // evened out to exactly the answers asked for.
    struct Beurt
    {
        int dag;
        int kind;
        int aantal;
    };
    std::vector<Beurt> beurten;
    // On each day, each child plays with a chance of 70 in 100, and answers 10 to 100 words in
    // steps of ten. That is about 2520 turns of 55 on average, some 138 600 answers. The loop
    // below then evens this out to the exact count.
    for (int dag = 0; dag < Dagen; ++dag)
        for (int k = 0; k < Kinderen; ++k)
            if (toeval.bounded(100) < 70)
                beurten.push_back({dag, k, 10 * (1 + toeval.bounded(10))});
    qint64 totaal = 0;
    for (const Beurt& beurt : beurten)
        totaal += beurt.aantal;
    // Each pass moves the total one step toward Antwoorden on a random turn, so the loop ends. A
    // turn is never taken below 1, which only blocks steps down. After this the counts are no
    // longer multiples of ten.
    while (totaal != Antwoorden) {
        Beurt& beurt = beurten[toeval.bounded(int(beurten.size()))];
        const int stap = totaal < Antwoorden ? 1 : -1;
        if (beurt.aantal + stap < 1)
            continue;
        beurt.aantal += stap;
        totaal += stap;
    }

    QList<Antwoord> partij;
    partij.reserve(Partij);
    // Writes the batch if it is not empty and stops the program on a failed write. The batch is
    // emptied either way, so the final call after the loop writes only what is left.
    auto schrijf = [&] {
        if (!partij.isEmpty() && !boek.Bewaar(partij))
            qFatal("cannot write: %s", qPrintable(boek.Foutmelding()));
        partij.clear();
    };
    QElapsedTimer klok;
    klok.start();
    for (const Beurt& beurt : beurten) {
        Kind& kind = kinderen[beurt.kind];
        // Halfway through the months some children move up a level.
        if (beurt.dag == Dagen / 2 && kind.niveau < Niveaus && beurt.kind % 3 == 0)
            ++kind.niveau;
        // Turn day 0 falls 120 days before today, and day 119 falls yesterday.
        const QDate dag = vandaag.addDays(beurt.dag - Dagen);
        const QStringList& lijst = lijsten[kind.niveau - 1];
        // Each child starts at 15:00 plus one minute per index. Every answer lands 4 to 11 seconds
        // after the previous one, so the answers stay in the order they were given.
        QDateTime moment(dag, QTime(15, 0).addSecs(60 * beurt.kind));
        int over = beurt.aantal;
        while (over > 0) {
            // A turn is cut into series of at most ten: 37 answers become 10, 10, 10 and 7.
            const int lengte = std::min(over, 10);
            over -= lengte;
            const QStringList reeks =
                Leitner::MengReeks(lengte, Leitner::AanDeBeurt(kind.vakken, kind.niveau, dag), toeval);
            for (QString woord : reeks) {
                // An empty slot in the mixed series is filled with a random word from the child's
                // current level list.
                if (woord.isEmpty())
                    woord = lijst[toeval.bounded(int(lijst.size()))];
                const int kans = toeval.bounded(1000);
                Uitkomst uitkomst = Uitkomst::Goed;
                QString getikt = woord;
                if (kans < KansGemist * 1000 * 0.7) {
                    uitkomst = Uitkomst::Fout;
                    getikt = Tikfout(woord, toeval);
                } else if (kans < KansGemist * 1000) {
                    uitkomst = Uitkomst::TeLaat;
                    getikt.clear();
                } else if (kans < KansGemist * 1000 + 10) {
                    uitkomst = Uitkomst::Bijna;
                }
                moment = moment.addSecs(4 + toeval.bounded(8));
                partij.append(Antwoord{kind.naam, woord, kind.niveau, getikt, uitkomst, moment,
                                       2000 + toeval.bounded(7000)});
                // The outcome moves the word between the in-memory boxes, so the next series' due
                // words follow from this answer, as in the game.
                Leitner::Verwerk(kind.vakken, woord, kind.niveau, uitkomst, dag);
                ++kind.antwoorden;
                if (partij.size() >= Partij)
                    schrijf();
            }
        }
    }
    schrijf();
    return klok.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    // The progress window is measured as drawn, on no screen at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SpeelMap map;
    StilleBerichten berichten;
    // Every box the record asks goes to the silent one. This is undone at the end, before
    // berichten goes out of scope.
    ZetBerichten(&berichten);

    std::array<QStringList, Niveaus> lijsten;
    for (int n = 0; n < Niveaus; ++n)
        lijsten[n] = LeesLijst(Lijsten[n]);

    const QString pad = Leerrecord::BoekPad();
    const QDate vandaag = QDate::currentDate();
    std::vector<Kind> kinderen(Kinderen);
    {
        Leerboek boek(pad, QStringLiteral("bench-vul"));
        if (boek.Open() != Boektoestand::Goed)
            qFatal("cannot open %s: %s", qPrintable(pad), qPrintable(boek.Foutmelding()));
        const qint64 vulMs = VulBoek(boek, kinderen, lijsten, vandaag);
        Zeg(0, "The record: %d answers of %d children over the %d days before today, %.0f %% missed, words from\n"
               "the game's four lists; written through Leerboek::Bewaar in batches of %d in %.1f s (%.0f answers/s).\n",
            Antwoorden, Kinderen, Dagen, 100 * KansGemist, Partij, vulMs / 1000.0, Antwoorden / (vulMs / 1000.0));

        // Measured while the fill's connection is open: on the close of the
        // last one SQLite folds the journal in and removes it.
        ToonGrootte("after the fill, its connection open:", pad);
        // A second connection to the same file while the fill's is still open. The TRUNCATE
        // checkpoint folds the journal into the main file and empties the -wal file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-punt"));
        db.setDatabaseName(pad);
        if (db.open()) {
            // This QSqlQuery constructor runs the statement at once, so the checkpoint has
            // happened before the sizes are taken.
            QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), db);
            ToonGrootte("after PRAGMA wal_checkpoint(TRUNCATE):", pad);
            db.close();
        }
    }
    // Removed only after the block, once the handle that used the connection is gone.
    QSqlDatabase::removeDatabase(QStringLiteral("bench-punt"));
    ToonGrootte("with no connection open:", pad);
    // The main file's size over the answers written. A 40 MB file, for instance, gives about 210
    // bytes an answer.
    Zeg(4, "  %.0f bytes a stored answer, indexes included\n", double(Grootte(pad)) / Antwoorden);

    {
        // Only Open is timed, not the making of the Leerboek. Each open gets a connection name of
        // its own: bench-open-koud, then bench-open-1 to bench-open-20.
        auto openBoek = [&](const QString& naam) {
            Leerboek boek(pad, naam);
            return Duur([&] {
                if (boek.Open() != Boektoestand::Goed)
                    qFatal("cannot open: %s", qPrintable(boek.Foutmelding()));
            });
        };
        VergeetUitCache(pad);
        const double koud = openBoek(QStringLiteral("bench-open-koud")) / 1e6;
        int keer = 0;
        const Maat warm =
            Meet(Herhaal(20, [&] { openBoek(QStringLiteral("bench-open-%1").arg(++keer)); }), 1e6);
        Zeg(5, "  Leerboek::Open:                            first (file not cached) %7.2f ms; then median %7.2f ms"
               "  p99 %7.2f ms\n",
            koud, warm.mediaan, warm.p99);

        // What the splash does before it asks the name, and after.
        auto start = [&] {
            // A fresh record each time. The first known name is chosen; value(0) gives an empty
            // name when there is none.
            Leerrecord record;
            return Duur([&] {
                record.Open(nullptr);
                record.KiesKind(record.BekendeNamen().value(0));
            });
        };
        VergeetUitCache(pad);
        const double startKoud = start() / 1e6;
        const Maat startWarm = Meet(Herhaal(20, [&] { start(); }), 1e6);
        Zeg(5, "  Leerrecord Open + BekendeNamen + KiesKind: first (file not cached) %7.2f ms; then median %7.2f ms\n",
            startKoud, startWarm.mediaan);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-keur"));
        db.setDatabaseName(pad);
        auto keur = [&](const QString& pragma) {
            QString uitslag;
            const qint64 ns = Duur([&] {
                QSqlQuery vraag(db);
                if (!vraag.exec(pragma))
                    qFatal("%s failed", qPrintable(pragma));
                while (vraag.next())
                    uitslag += vraag.value(0).toString();
            });
            return std::make_pair(ns, uitslag);
        };
        VergeetUitCache(pad);
        if (!db.open())
            qFatal("cannot open for the check");
        // The first check follows the cache drop, so it reads from the disk. Seven more give the
        // warm median. integrity_check runs three times only for comparison.
        const auto [koudNs, koudUitslag] = keur(QStringLiteral("PRAGMA quick_check"));
        std::vector<qint64> snel;
        for (int i = 0; i < 7; ++i)
            snel.push_back(keur(QStringLiteral("PRAGMA quick_check")).first);
        const Maat snelMaat = Meet(snel, 1e6);
        Zeg(5, "  PRAGMA quick_check:                        first (file not cached) %7.2f ms; then median %7.2f ms"
               "  (it says \"%s\")\n",
            koudNs / 1e6, snelMaat.mediaan, qPrintable(koudUitslag));
        std::vector<qint64> heel;
        for (int i = 0; i < 3; ++i)
            heel.push_back(keur(QStringLiteral("PRAGMA integrity_check")).first);
        Zeg(5, "  PRAGMA integrity_check, for comparison:                                median %7.2f ms\n",
            Meet(heel, 1e6).mediaan);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-keur"));

    // This record stays open for sections 1, 2, 3 and 6.
    Leerrecord record;
    if (!record.Open(nullptr))
        qFatal("the record does not open");

    {
        int k = 0;
        // Three hundred choices cycle through the 30 children, ten each, so every child's boxes
        // are read more than once.
        const Maat kies = Meet(Herhaal(300, [&] { record.KiesKind(kinderen[k++ % Kinderen].naam); }), 1e6);
        std::vector<int> inVak;
        std::vector<int> aanDeBeurt;
        std::vector<qint64> alleenBeurt;
        std::vector<qint64> kort;
        std::vector<qint64> lang;
        QRandomGenerator toeval(7);
        for (const Kind& kind : kinderen) {
            record.KiesKind(kind.naam);
            aanDeBeurt.push_back(int(record.AanDeBeurt(kind.niveau).size()));
            inVak.push_back(int(kind.vakken.size()));
            // For each child, 50 timings each of the due words alone and of the due words mixed
            // into series of 10 and of 30.
            for (int i = 0; i < 50; ++i) {
                alleenBeurt.push_back(Duur([&] { record.AanDeBeurt(kind.niveau); }));
                kort.push_back(Duur([&] { Leitner::MengReeks(10, record.AanDeBeurt(kind.niveau), toeval); }));
                lang.push_back(Duur([&] { Leitner::MengReeks(30, record.AanDeBeurt(kind.niveau), toeval); }));
            }
        }
        // Sorted so the upper middle value serves as the median, with the first and last values as
        // the range.
        std::sort(inVak.begin(), inVak.end());
        std::sort(aanDeBeurt.begin(), aanDeBeurt.end());
        // Dividing by 1e3 gives microseconds, which is why these lines print "us".
        const Maat beurt = Meet(alleenBeurt, 1e3);
        const Maat tien = Meet(kort, 1e3);
        const Maat dertig = Meet(lang, 1e3);
        Zeg(1, "  a child's boxes hold median %d words (%d to %d); due today at its level median %d (%d to %d)\n",
            inVak[inVak.size() / 2], inVak.front(), inVak.back(), aanDeBeurt[aanDeBeurt.size() / 2],
            aanDeBeurt.front(), aanDeBeurt.back());
        Zeg(1, "  KiesKind (the boxes read on the record's thread, once a game):\n"
               "                               median %8.3f ms  p99 %8.3f ms  (goal < 5 ms)\n",
            kies.mediaan, kies.p99);
        Zeg(1, "  AanDeBeurt alone:            median %8.1f us  p99 %8.1f us\n", beurt.mediaan, beurt.p99);
        Zeg(1, "  AanDeBeurt + MengReeks(10):  median %8.1f us  p99 %8.1f us  (goal < 5 ms)\n", tien.mediaan,
            tien.p99);
        Zeg(1, "  AanDeBeurt + MengReeks(30):  median %8.1f us  p99 %8.1f us  (goal < 5 ms)\n", dertig.mediaan,
            dertig.p99);
    }

    {
        const Kind& kind = kinderen[0];
        record.KiesKind(kind.naam);
        const QStringList& lijst = lijsten[kind.niveau - 1];
        QRandomGenerator toeval(11);
        auto antwoord = [&] {
            const QString woord = lijst[toeval.bounded(int(lijst.size()))];
            // One word in five is missed, on average.
            const bool gemist = toeval.bounded(5) == 0;
            record.Bewaar(woord, kind.niveau, gemist ? Tikfout(woord, toeval) : woord,
                          gemist ? Uitkomst::Fout : Uitkomst::Goed, 3000);
        };
        std::vector<qint64> tussenpozen;
        // With 5 ms between answers the writer can keep up. The time measured is what the calling
        // thread waits, and WachtOpSchrijven then shows how long the writing ran on after the last
        // answer, with up to 60 s allowed.
        for (int i = 0; i < 2000; ++i) {
            tussenpozen.push_back(Duur(antwoord));
            QThread::msleep(5);
        }
        QElapsedTimer klok;
        klok.start();
        const bool allesTussen = record.WachtOpSchrijven(60000);
        const double naloopTussen = klok.nsecsElapsed() / 1e6;
        // The same answers with no pause, to see the queue fill up. Up to 120 s are allowed for it
        // to drain.
        const std::vector<qint64> achterElkaar = Herhaal(2000, antwoord);
        klok.start();
        const bool alles = record.WachtOpSchrijven(120000);
        const double naloop = klok.nsecsElapsed() / 1e6;
        const Maat a = Meet(tussenpozen, 1e3);
        const Maat b = Meet(achterElkaar, 1e3);
        Zeg(2, "  2000 answers 5 ms apart:     median %6.1f us  p99 %6.1f us  max %8.1f us  (goal < 1 ms, p99 < 5 ms)\n"
               "                               all written %.1f ms after the last%s\n",
            a.mediaan, a.p99, a.hoogste, naloopTussen, allesTussen ? "" : " (NOT all written)");
        Zeg(2, "  2000 answers back to back:   median %6.1f us  p99 %6.1f us  max %8.1f us\n"
               "                               all written %.0f ms after the last%s\n",
            b.mediaan, b.p99, b.hoogste, naloop, alles ? "" : " (NOT all written)");

        // The same commit straight on a connection of this thread: what the
        // game would wait for without the writer's thread.
        Leerboek boek(pad, QStringLiteral("bench-commit"));
        // A Leerboek on this thread, so each Bewaar of a single answer pays a full commit on the
        // calling thread.
        if (boek.Open() != Boektoestand::Goed)
            qFatal("cannot open for the commits");
        std::vector<qint64> commits;
        for (int i = 0; i < 2000; ++i) {
            const QString woord = lijst[toeval.bounded(int(lijst.size()))];
            const bool gemist = toeval.bounded(5) == 0;
            const Antwoord een{kind.naam, woord, kind.niveau, woord, gemist ? Uitkomst::Fout : Uitkomst::Goed,
                               QDateTime::currentDateTime(), 3000};
            commits.push_back(Duur([&] {
                if (!boek.Bewaar({een}))
                    qFatal("commit failed: %s", qPrintable(boek.Foutmelding()));
            }));
        }
        const Maat c = Meet(commits, 1e3);
        Zeg(2, "  one commit on the writer's side (Leerboek::Bewaar of one answer, 2000 times):\n"
               "                               median %6.1f us  p99 %6.1f us  max %8.1f us\n",
            c.mediaan, c.p99, c.hoogste);
    }

    {
        // Chooses the child outside the timed part. The read is timed inside the whole and handed
        // back through lezen when it is given. grab makes the window draw itself, so the time
        // includes the drawing.
        auto openVenster = [&](const Kind& kind, qint64* lezen) {
            record.KiesKind(kind.naam);
            return Duur([&] {
                std::optional<Voortgang> voortgang;
                const qint64 lees = Duur([&] { voortgang = record.LeesVoortgang(); });
                if (lezen)
                    *lezen = lees;
                if (!voortgang)
                    qFatal("no progress for %s", qPrintable(kind.naam));
                frmVoortgang& venster = frmVoortgang::Laad();
                venster.Toon(*voortgang);
                venster.show();
                QCoreApplication::processEvents();
                venster.grab();
            });
        };
        auto sluit = [] {
            // Sluiten closes it, and the window goes: the next time the game
            // builds it anew.
            if (frmVoortgang* venster = frmVoortgang::Geladen())
                venster->close();
            // Runs the window's deferred delete now. Without it the next open could find the old
            // window still loaded, and would measure a reshow rather than a new window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        };
        qint64 leesKoud = 0;
        // Child 1 is the first opening in this program. The next 20 openings use children 2 to 21,
        // and each is closed again after it.
        const double koud = openVenster(kinderen[1], &leesKoud) / 1e6;
        sluit();
        std::vector<qint64> anew;
        std::vector<qint64> lezen;
        for (int i = 0; i < 20; ++i) {
            qint64 lees = 0;
            anew.push_back(openVenster(kinderen[(i + 2) % Kinderen], &lees));
            lezen.push_back(lees);
            sluit();
        }
        // Shown again while it is still open, as from the missed words'
        // window after a practice series.
        std::vector<qint64> weer;
        // Child 0's window stays open. The 20 openings after it, for children 5 to 24, then show
        // the open window again rather than making it anew.
        openVenster(kinderen[0], nullptr);
        for (int i = 0; i < 20; ++i)
            weer.push_back(openVenster(kinderen[(i + 5) % Kinderen], nullptr));
        sluit();
        const Maat nieuw = Meet(anew, 1e6);
        const Maat lees = Meet(lezen, 1e6);
        const Maat nogmaals = Meet(weer, 1e6);
        Zeg(3, "  first time in the program:   %7.2f ms, of which LeesVoortgang %6.2f ms  (goal < 150 ms)\n", koud,
            leesKoud / 1e6);
        Zeg(3, "  again, the window made anew: median %7.2f ms  p99 %7.2f ms  (goal < 150 ms)\n", nieuw.mediaan,
            nieuw.p99);
        Zeg(3, "    of which LeesVoortgang:    median %7.2f ms  p99 %7.2f ms\n", lees.mediaan, lees.p99);
        Zeg(3, "  shown again while open:      median %7.2f ms  p99 %7.2f ms\n", nogmaals.mediaan, nogmaals.p99);
    }

    // Section 2 added three runs of 2000 answers: two through the record and one of single
    // commits.
    ToonGrootte("after 6000 more answers, one a commit:", pad);

    {
        // The categories of the game's own lists, as the game reads them.
        QList<Categorieniveau> niveaus;
        // Each level gets its words. It also gets its parsed categories when the category file
        // opens; otherwise the level keeps an empty default.
        for (int n = 0; n < Niveaus; ++n) {
            Categorieniveau niveau;
            niveau.woorden = lijsten[n];
            QFile bestand(QStringLiteral(VALTEKST_BRONMAP "/Data/") + CategorieBestandsnaam(QLatin1String(Lijsten[n])));
            if (bestand.open(QIODevice::ReadOnly))
                niveau.bestand = LeesCategorieen(bestand.readAll(), lijsten[n]);
            niveaus.append(niveau);
        }
        // The finder is given to the record before any map is read, since Kaart is called after
        // it.
        record.ZetCategoriezoeker(MaakCategoriezoeker(niveaus));
        std::vector<qint64> lezen, tien, dertig, tonen;
        std::vector<int> antwoorden, geoefend;
        QRandomGenerator toeval(13);
        frmSpellingkaart venster;
        for (const Kind& kind : kinderen) {
            record.KiesKind(kind.naam);
            lezen.push_back(Duur([&] { record.Kaart(); }));
            const Beheersing::Kaart* kaart = record.Kaart();
            // A child without a map is skipped, and so adds no timings.
            if (!kaart)
                continue;
            antwoorden.push_back(kaart->antwoorden);
            const Categorieniveau& niveau = niveaus.at(kind.niveau - 1);
            // Notes how many weak categories each chosen series practises. The zeros are counted
            // in the report.
            const auto kies = [&](int lengte) {
                const auto reeks = Beheersing::KiesSlimmeReeks(*kaart, vandaag, niveau, lengte,
                                                               record.AanDeBeurt(kind.niveau), toeval);
                geoefend.push_back(int(reeks.geoefend.size()));
            };
            for (int i = 0; i < 50; ++i) {
                tien.push_back(Duur([&] { kies(10); }));
                dertig.push_back(Duur([&] { kies(30); }));
            }
            tonen.push_back(Duur([&] {
                venster.Toon(kind.naam, *record.Kaart(), vandaag, Beheersing::Zwakste(*record.Kaart(), vandaag));
                venster.grab();
            }));
        }
        std::sort(antwoorden.begin(), antwoorden.end());
        const Maat l = Meet(lezen, 1e6);
        const Maat a = Meet(tien, 1e3);
        const Maat b = Meet(dertig, 1e3);
        const Maat t = Meet(tonen, 1e6);
        // The guards keep an empty list of answer counts (no child with a map) from being indexed.
        Zeg(6, "  a child's answers: median %d (%d to %d); series practising no weak category: %lld of %zu\n",
            antwoorden.empty() ? 0 : antwoorden[antwoorden.size() / 2], antwoorden.empty() ? 0 : antwoorden.front(),
            antwoorden.empty() ? 0 : antwoorden.back(),
            qlonglong(std::count(geoefend.begin(), geoefend.end(), 0)), geoefend.size());
        Zeg(6, "  the map read (Leerrecord::Kaart, once a child): median %7.2f ms  p99 %7.2f ms\n", l.mediaan, l.p99);
        Zeg(6, "  KiesSlimmeReeks(10):         median %8.1f us  p99 %8.1f us  (goal < 5 ms)\n", a.mediaan, a.p99);
        Zeg(6, "  KiesSlimmeReeks(30):         median %8.1f us  p99 %8.1f us  (goal < 5 ms)\n", b.mediaan, b.p99);
        Zeg(6, "  \"Mijn spellingkaart\" shown and drawn from the map: median %7.2f ms  p99 %7.2f ms  (goal < 50 ms)\n",
            t.mediaan, t.p99);
    }

    // Slot 0 is left empty because part 0, the introduction, is printed without a heading.
    const char* koppen[] = {
        nullptr,
        "1. Choosing a series' words (Leerrecord::KiesKind, then AanDeBeurt + Leitner::MengReeks in memory)",
        "2. Keeping an answer as the child plays (Leerrecord::Bewaar, the time on the calling thread)",
        "3. Opening \"Mijn voortgang\" (LeesVoortgang + frmVoortgang::Toon + show, offscreen, until drawn once)",
        "4. The record's file",
        "5. A start (medians over 20 opens; \"not cached\": the file's pages dropped from the page cache first)",
        "6. Choosing by what the child knows least (\"Slim oefenen\" and \"Mijn spellingkaart\")",
    };
    // The parts are printed in the order 0 to 6, whatever order they were filled in. Part 4 has
    // lines from right after the fill and from after section 3.
    std::printf("%s\n", qPrintable(verslag[0]));
    for (int deel = 1; deel <= 6; ++deel)
        std::printf("%s\n%s\n", koppen[deel], qPrintable(verslag[deel]));
    if (berichten.gezegd > 0)
        std::printf("note: the record said %d message boxes; the figures above may not be of a working record\n",
                    berichten.gezegd);
    // The silent boxes are unhooked before berichten is destroyed at the end of main.
    ZetBerichten(nullptr);
    return 0;
}
