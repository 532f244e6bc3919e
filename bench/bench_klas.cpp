// Measures a class on its server, against a throwaway PostgreSQL cluster of
// the benchmark's own: thirty children sending a series' answers at the same
// moment, the teacher's overview of a class that played for months, and a
// computer catching up on answers that waited while the server was away.
// It reports; it never fails on a time.

#include "PostgresCluster.h"
#include "common/Algemeen.h"
#include "leren/Klas.h"
#include "leren/Klasband.h"
#include "leren/Klaslijn.h"
#include "leren/Leerboek.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Thirty children, one computer each: it is the number of logins and threads in DertigTegelijk,
// and in VulKlas both the number of child rows and the modulus that spreads the answers over them.
constexpr int Kinderen = 30;
constexpr int PerReeks = 10;
constexpr int Antwoorden = 200000;
// The generated answers span this many days: answer g gets the moment now minus (Antwoorden − g) ×
// Dagen / Antwoorden days, so g = Antwoorden is now and g = 100 000 lies 60 days back.
constexpr int Dagen = 120;
// The number of answers HaalIn stores in the computer's own file, one minute apart, before the
// link is started.
constexpr int Wachtend = 1000;

const QStringList Woorden = {QStringLiteral("bakker"), QStringLiteral("schelp"), QStringLiteral("kikker"),
                             QStringLiteral("olifant"), QStringLiteral("zeeleeuw"), QStringLiteral("vriendelijk"),
                             QStringLiteral("fietsenstalling"), QStringLiteral("lepel"), QStringLiteral("honden"),
                             QStringLiteral("gevaar"), QStringLiteral("politie"), QStringLiteral("garage")};

// bounded(100) gives 0 to 99, so the values 20 to 99 make an answer right 80 times in 100; a wrong
// one is typed as the word plus "x". The level is 1 + bounded(4), so 1 to 4, and the computer is
// lokaal-0 to lokaal-29. The generator is Qt's global one, which every thread of DertigTegelijk
// shares.
Antwoord Willekeurig(const QString& kind, QDateTime moment)
{
    QRandomGenerator* toeval = QRandomGenerator::global();
    const QString woord = Woorden.at(toeval->bounded(int(Woorden.size())));
    const bool goed = toeval->bounded(100) >= 20;
    return Antwoord{kind, woord, 1 + toeval->bounded(4), goed ? woord : woord + QStringLiteral("x"),
                    goed ? Uitkomst::Goed : Uitkomst::Fout, moment, 2500, QString(),
                    QStringLiteral("lokaal-%1").arg(toeval->bounded(30))};
}

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The vector is taken by value, so sorting leaves the caller's order alone. With an even count it
// takes the upper middle: four times give index 2, the third smallest. An empty vector gives 0.
double Mediaan(std::vector<qint64> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    return tijden.empty() ? 0 : Ms(tijden[tijden.size() / 2]);
}

// The values of an answer as the link sends them.
QStringList Waarden(const Antwoord& antwoord)
{
    // Each call makes a fresh UUID, so the same answer sent twice still goes as two. The moment is
    // written as ISO text with its own UTC offset kept, and its date is written again on its own.
    const QDateTime& moment = antwoord.moment;
    return {QUuid::createUuid().toString(QUuid::Id128), antwoord.naam, Leerboek::Sleutel(antwoord.naam),
            antwoord.woord, QString::number(antwoord.niveau), antwoord.getikt, UitkomstTekst(antwoord.uitkomst),
            moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate),
            moment.date().toString(Qt::ISODate), QString::number(antwoord.duurMs), antwoord.computer};
}

// Thirty computers, each joined with a login of its own and holding its own
// connection, each storing a series of ten answers one at a time, as a
// child answers, all at once.
void DertigTegelijk(const QUrl& leerling)
{
    // One address per computer: the pupil's address with the user name and password that
    // lijn_aanmelden returned for it.
    QList<QUrl> logins;
    {
        // This connection only hands out the logins, and it goes out of scope at the end of the
        // block, before any of the threads start.
        Klaslijn aanmelding;
        if (!aanmelding.Verbind(leerling)) {
            std::printf("  the computers cannot join: %s\n", qPrintable(aanmelding.Foutmelding()));
            return;
        }
        for (int i = 0; i < Kinderen; ++i) {
            // Each computer asks under its own name, lokaal-0 to lokaal-29. The first row's first
            // two columns are taken as the user name and the password.
            const Klaslijn::Uitslag login = aanmelding.Voer(Klaslijn::Sql(QStringLiteral("lijn_aanmelden")),
                                                            {QStringLiteral("lokaal-%1").arg(i)});
            // One failed login ends the whole measurement before any thread is made, so the report
            // never mixes computers that joined with ones that did not.
            if (!login.gelukt || login.rijen.isEmpty()) {
                std::printf("  computer %d cannot join: %s\n", i + 1, qPrintable(login.fout));
                return;
            }
            QUrl adres = leerling;
            adres.setUserName(login.rijen.first().value(0));
            adres.setPassword(login.rijen.first().value(1));
            logins.append(adres);
        }
    }
    std::vector<std::unique_ptr<QThread>> draden;
    // Each thread writes only its own vector, tijden[i], so the times need no lock. They are
    // merged only after every thread has been waited for.
    std::vector<std::vector<qint64>> tijden(Kinderen);
    // klaar and mislukt count the threads that connected or gave up. start holds the connected
    // ones back until all are ready, so the connecting falls outside the measured time.
    std::atomic<int> klaar{0};
    std::atomic<int> mislukt{0};
    std::atomic<bool> start{false};
    const QString sql = Klaslijn::Sql(QStringLiteral("lijn_antwoord"));
    for (int i = 0; i < Kinderen; ++i) {
        // The lambda takes i by value and everything else by reference. That holds because all
        // these locals outlive the threads, which are waited for below before the function
        // returns.
        draden.emplace_back(QThread::create([&, i] {
            Klaslijn lijn;
            // A thread that cannot connect counts itself as failed and never waits for start.
            // Without this the loop that waits for klaar + mislukt to reach Kinderen would never
            // end.
            if (!lijn.Verbind(logins.at(i))) {
                ++mislukt;
                return;
            }
            ++klaar;
            while (!start)
                QThread::yieldCurrentThread();
            const QString kind = QStringLiteral("Kind %1").arg(i + 1);
            for (int n = 0; n < PerReeks; ++n) {
                QElapsedTimer klok;
                klok.start();
                // Each answer is its own transaction. Because of the short-circuit, a failed Begin
                // skips Voer and Bevestig. The time is pushed whether or not the store succeeded,
                // so failed attempts are counted among the times too.
                if (!lijn.Begin() || !lijn.Voer(sql, Waarden(Willekeurig(kind, QDateTime::currentDateTime()))).gelukt
                    || !lijn.Bevestig())
                    ++mislukt;
                tijden[i].push_back(klok.nsecsElapsed());
            }
        }));
        draden.back()->start();
    }
    // The main thread polls every 5 ms until every thread has either connected or given up. Only
    // then does the clock start.
    while (klaar + mislukt < Kinderen)
        QThread::msleep(5);
    QElapsedTimer totaal;
    totaal.start();
    start = true;
    for (auto& draad : draden)
        draad->wait();
    // The elapsed time runs from the release to the moment the last thread ends. The rate is then
    // the number of times over those seconds: 300 in 1500 ms gives 200 a second.
    const qint64 verstreken = totaal.nsecsElapsed();
    std::vector<qint64> alle;
    for (const auto& t : tijden)
        alle.insert(alle.end(), t.begin(), t.end());
    std::printf("30 children store a series at once (30 logins, 10 answers each, one transaction each)\n"
                "  answers stored: %zu in %.0f ms = %.0f answers/s; median store %.2f ms, slowest %.2f ms; "
                "failed %d\n",
                alle.size(), Ms(verstreken), double(alle.size()) / (double(verstreken) / 1e9), Mediaan(alle),
                Ms(alle.empty() ? 0 : *std::max_element(alle.begin(), alle.end())), mislukt.load());
}

// A class after months: 200 000 answers over some 2500 words, the boxes they
// left and the series they came in. Filled by the server itself, as
// sending them one by one would take minutes and measure nothing asked.
void VulKlas(const QUrl& beheerder)
{
    // A named connection, so the default connection is left alone. It is removed after the block
    // that holds its handle.
    const QString verbinding = QStringLiteral("vuller");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), verbinding);
        // The host comes from the address's query item "host". Port, user and password come from
        // the address itself, and the database name is the path without its leading slash, so
        // "/klas" gives "klas".
        db.setHostName(QUrlQuery(beheerder).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded));
        db.setPort(beheerder.port());
        db.setUserName(beheerder.userName());
        db.setPassword(beheerder.password());
        db.setDatabaseName(beheerder.path().mid(1));
        if (!db.open()) {
            std::printf("  the class cannot be filled: %s\n", qPrintable(db.lastError().text()));
            return;
        }
        // The order matters. The answers join on the children, so the children come first. The
        // boxes and the series are derived from the answers, so they follow. ANALYZE comes last,
        // so the planner's statistics describe the filled tables. In the answers, (g × 7919) %
        // 2500 spreads the rows over up to 2500 word names, and g % 30 + 1 picks the child. The
        // boxes hold each child's missed words in box 1, with the last day they were missed. One
        // series is made for each answer whose id is a multiple of ten.
        const QStringList opdrachten = {
            QStringLiteral("INSERT INTO kinderen (naam, sleutel) SELECT 'Kind ' || g, 'kind ' || g "
                           "FROM generate_series(1, %1) g ON CONFLICT DO NOTHING").arg(Kinderen),
            QStringLiteral("INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms, "
                           "computer, verzonden) "
                           "SELECT md5('a' || g), k.id, 'woord' || ((g * 7919) % 2500), 1 + g % 4, '', "
                           "CASE WHEN random() < 0.2 THEN 'fout' ELSE 'goed' END, "
                           "now() - make_interval(secs => (%1 - g) * %2.0 * 86400 / %1), "
                           "(now() - make_interval(secs => (%1 - g) * %2.0 * 86400 / %1))::date, 2500, "
                           "'lokaal-' || (g % 30), 1 "
                           "FROM generate_series(1, %1) g JOIN kinderen k ON k.sleutel = 'kind ' || (g % %3 + 1) AND k.login IS NULL")
                .arg(Antwoorden).arg(Dagen).arg(Kinderen),
            QStringLiteral("INSERT INTO vakken (kind, woord, niveau, vak, laatst_gevraagd) "
                           "SELECT DISTINCT ON (kind, woord) kind, woord, niveau, 1, dag FROM antwoorden "
                           "WHERE uitkomst = 'fout' ORDER BY kind, woord, dag DESC ON CONFLICT DO NOTHING"),
            QStringLiteral("INSERT INTO reeksen (uid, kind, moment, dag, niveau, aantal, punten, goed, gemist, computer, "
                           "verzonden) "
                           "SELECT 'r' || a.uid, a.kind, a.moment, a.dag, a.niveau, 10, 14, 8, 'woord1 woord2', "
                           "a.computer, 1 FROM antwoorden a WHERE a.id % 10 = 0"),
            QStringLiteral("ANALYZE"),
        };
        // A failed statement is only printed, and the next one still runs.
        for (const QString& opdracht : opdrachten) {
            QSqlQuery vraag(db);
            if (!vraag.exec(opdracht))
                std::printf("  filling failed: %s\n", qPrintable(vraag.lastError().text()));
        }
    }
    // This comes after the block on purpose: the QSqlDatabase handle must be gone before its
    // connection is removed.
    QSqlDatabase::removeDatabase(verbinding);
}

void Overzicht(const QUrl& leraar)
{
    Leerboek boek(leraar, QStringLiteral("leraar"));
    if (boek.Open() != Boektoestand::Goed) {
        std::printf("  the teacher cannot connect: %s\n", qPrintable(boek.Foutmelding()));
        return;
    }
    std::vector<qint64> tijden;
    int rijen = 0;
    // Seven reads of today's overview. The first is reported on its own as the cold one, and the
    // other six give the median, which is the upper middle one (index 3 after sorting).
    for (int keer = 0; keer < 7; ++keer) {
        QElapsedTimer klok;
        klok.start();
        const auto overzicht = boek.LeesKlasoverzicht(QDate::currentDate());
        tijden.push_back(klok.nsecsElapsed());
        // The row count comes from the last read; -1 means the read gave nothing.
        rijen = overzicht ? int(overzicht->size()) : -1;
    }
    QElapsedTimer klok;
    klok.start();
    const auto reeksen = boek.Reeksen();
    const qint64 uitvoer = klok.nsecsElapsed();
    std::printf("the teacher's overview, 30 children, %d answers (goal < 300 ms)\n"
                "  first %.1f ms, median of the next six %.1f ms (%d rows); all %lld series for the export %.1f ms\n",
                Antwoorden, Ms(tijden.front()), Mediaan(std::vector<qint64>(tijden.begin() + 1, tijden.end())),
                rijen, qlonglong(reeksen ? reeksen->size() : -1), Ms(uitvoer));
}

// A computer whose server was away for a week: 1000 answers wait in its own
// file, and go when the link starts.
void HaalIn(const QUrl& leerling, const QString& map)
{
    // The application folder and the settings point into the temporary folder, so the local file
    // and the login this computer gets land there. The folder is reset to empty at the end of
    // HaalIn.
    ZetToepassingsMap(map);
    // The login this computer gets when it joins is kept with its settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map + QStringLiteral("/instellingen"));
    const QString pad = EigenPad(QStringLiteral("Data"), QStringLiteral("leerboek.sqlite"));
    {
        // The block ends this Leerboek before Klasband is made on the same file.
        Leerboek lokaal(pad, QStringLiteral("lokaal"));
        if (lokaal.Open() != Boektoestand::Goed)
            return;
        QList<Antwoord> antwoorden;
        const QDateTime begin = QDateTime::currentDateTime().addDays(-7);
        for (int i = 0; i < Wachtend; ++i)
            antwoorden.append(Willekeurig(QStringLiteral("Kind %1").arg(i % 5 + 1), begin.addSecs(i * 60)));
        lokaal.Bewaar(antwoorden);
    }
    QElapsedTimer klok;
    klok.start();
    Klasband band(pad, leerling);
    QEventLoop lus;
    // The loop ends once any known state reports nothing waiting, or once the server is reported
    // away. Every other change keeps it running.
    QObject::connect(&band, &Klasband::StandGewijzigd, &lus, [&](Klasband::Stand stand, int wachtend, const QString&) {
        if (stand != Klasband::Stand::Onbekend && wachtend == 0)
            lus.quit();
        if (stand == Klasband::Stand::Weg)
            lus.quit();
    });
    // The handler is connected before this call, so a state change the call emits right away still
    // reaches the loop.
    band.ProbeerOpnieuw();
    lus.exec();
    // The answers are reported as "sent" only when the link ended connected. Any other state is
    // reported as the server being away, along with what still waits.
    std::printf("the queue catching up %d answers that waited on a computer\n  %.0f ms (%s, %d still waiting)\n",
                Wachtend, Ms(klok.nsecsElapsed()),
                band.HuidigeStand() == Klasband::Stand::Verbonden ? "sent" : "server away", band.Wachtend());
    ZetToepassingsMap(QString());
}

} // namespace

// Without a cluster, or when the class cannot be made, the program prints the reason and still
// returns 0. It reports, and it does not fail. The thirty computers store their answers into the
// fresh class before VulKlas fills it, so that measurement runs on a nearly empty class. The
// overview is read from the filled class, and the catching up comes last.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    PostgresCluster cluster;
    if (!cluster.IsGestart()) {
        std::printf("bench_klas: no PostgreSQL cluster: %s\n", qPrintable(cluster.Reden()));
        return 0;
    }
    // The administrator's address of a new database. MaakKlas turns it into the class and returns
    // the separate pupil and teacher addresses that the steps below use.
    const QUrl beheerder = cluster.NieuweDatabase(QStringLiteral("klas"));
    QString fout;
    const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
    if (!klas) {
        std::printf("bench_klas: the class could not be made: %s\n", qPrintable(fout));
        return 0;
    }
    const QUrl leerling(klas->leerling, QUrl::StrictMode);
    DertigTegelijk(leerling);
    VulKlas(beheerder);
    Overzicht(QUrl(klas->leraar, QUrl::StrictMode));
    // The temporary folder and everything HaalIn wrote into it are removed when main returns.
    QTemporaryDir map;
    HaalIn(leerling, map.path());
    return 0;
}
