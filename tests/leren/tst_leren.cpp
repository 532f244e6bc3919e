// The boxes of missed words over the days, the series that brings them
// back, and the record that keeps every answer on a real SQLite file; the
// store's own cases run once on SQLite and once on a PostgreSQL cluster of
// the test's own.

#include "Fixtures.h"
#include "GescripteBerichten.h"
#include "PostgresCluster.h"
#include "common/Algemeen.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/Leitner.h"
#include "leren/frmVoortgang.h"
#include "game/frmFoutjes.h"
#include "game/frmValtekst.h"

#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QDate Maandag(2026, 12, 14);

Uitkomst LeesUitkomst(QChar letter)
{
    switch (letter.unicode()) {
    case 'g':
        return Uitkomst::Goed;
    case 'f':
        return Uitkomst::Fout;
    case 'l':
        return Uitkomst::TeLaat;
    default:
        return Uitkomst::Bijna;
    }
}

// A history written as "dag:uitkomst" steps, days counted from Monday:
// g right, f wrong, l too late, b a same-sounding answer.
Vakken Speel(const QString& geschiedenis)
{
    Vakken vakken;
    for (const QString& stap : geschiedenis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList delen = stap.split(QLatin1Char(':'));
        Leitner::Verwerk(vakken, QStringLiteral("schelp"), 1, LeesUitkomst(delen.at(1).at(0)),
                         Maandag.addDays(delen.at(0).toInt()));
    }
    return vakken;
}

// A record on a fixed day, opened in the play folder.
struct Record
{
    explicit Record(QDate dag = Maandag) : dag(dag)
    {
        record.ZetKlok([this] { return this->dag.startOfDay().addSecs(10 * 3600); });
    }
    QDate dag;
    Leerrecord record;
};

qint64 Tel(const QString& pad, const QString& sql)
{
    const QString naam = QStringLiteral("teller");
    qint64 aantal = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(pad);
        if (db.open()) {
            QSqlQuery vraag(db);
            if (vraag.exec(sql) && vraag.next())
                aantal = vraag.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(naam);
    return aantal;
}

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// The store a case runs on: a SQLite file in a folder of its own, or a new
// database in the test's PostgreSQL cluster.
struct Opslag
{
    explicit Opslag(const QString& motor) : motor(motor) {}

    bool IsPostgres() const { return motor == QStringLiteral("postgresql"); }
    // The folder of the engine's SQL files.
    QString SqlMap() const { return IsPostgres() ? QStringLiteral("psql") : QStringLiteral("sqlite"); }

    std::unique_ptr<Leerboek> Boek(const QString& verbinding) const
    {
        if (IsPostgres())
            return std::make_unique<Leerboek>(adres, verbinding);
        return std::make_unique<Leerboek>(map.filePath(QStringLiteral("leerboek.sqlite")), verbinding);
    }

    // A connection of the test's own, to set up or count what the store holds.
    QSqlDatabase Verbind(const QString& verbinding) const
    {
        if (IsPostgres())
            return cluster->Verbind(database, verbinding);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(map.filePath(QStringLiteral("leerboek.sqlite")));
        db.open();
        return db;
    }

    qint64 Tel(const QString& sql) const
    {
        const QString naam = QStringLiteral("teller");
        qint64 aantal = -1;
        {
            QSqlDatabase db = Verbind(naam);
            QSqlQuery vraag(db);
            if (vraag.exec(sql) && vraag.next())
                aantal = vraag.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(naam);
        return aantal;
    }

    QString motor;
    QTemporaryDir map;
    PostgresCluster* cluster = nullptr;
    QString database;
    QUrl adres;
};

// The row's store, in a new variable `opslag`. A PostgreSQL row on a machine
// without the server's binaries or Qt's driver is skipped, saying which.
#define OPSLAG(opslag)                                                                             \
    QFETCH(QString, motor);                                                                        \
    Opslag opslag(motor);                                                                          \
    QVERIFY(opslag.map.isValid());                                                                 \
    if (opslag.IsPostgres()) {                                                                     \
        if (Cluster().Ontbreekt())                                                                 \
            QSKIP(qPrintable(Cluster().Reden()));                                                  \
        QVERIFY2(Cluster().IsGestart(), qPrintable(Cluster().Reden()));                            \
        opslag.cluster = &Cluster();                                                               \
        opslag.database = QStringLiteral("boek%1").arg(++databases);                               \
        opslag.adres = Cluster().NieuweDatabase(opslag.database);                                  \
        QVERIFY2(!opslag.adres.isEmpty(), qPrintable(Cluster().Reden()));                          \
    }

void Motoren()
{
    QTest::addColumn<QString>("motor");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgresql") << "postgresql";
}

Antwoord Zeg(const QString& naam, const QString& woord, int niveau, const QString& getikt,
             Uitkomst uitkomst, int dag, qint64 duurMs = 1000)
{
    return Antwoord{naam, woord, niveau, getikt, uitkomst,
                    Maandag.addDays(dag).startOfDay().addSecs(10 * 3600), duurMs};
}

// A small tmpfs mounted on a folder for as long as it lives, unmounted when
// it goes, also after a failed check. Mounting needs root, and a machine may
// forbid it even then (a container without the right): `reden` says why
// there is none.
struct KleineSchijf
{
    KleineSchijf(const QString& map, int kilobytes) : map(map)
    {
        if (!QDir().mkpath(map)) {
            reden = QStringLiteral("cannot make %1").arg(map);
            return;
        }
        const QByteArray opties = QByteArrayLiteral("size=") + QByteArray::number(kilobytes) + 'k';
        gemount = ::mount("valtekst-test", QFile::encodeName(map).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          opties.constData()) == 0;
        if (!gemount)
            reden = QStringLiteral("mounting a %1 KiB tmpfs is not allowed here (%2): it needs root "
                                   "and the right to mount")
                        .arg(kilobytes)
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~KleineSchijf()
    {
        // Lazily, so a file some connection still holds does not keep it.
        if (gemount)
            ::umount2(QFile::encodeName(map).constData(), MNT_DETACH);
    }
    KleineSchijf(const KleineSchijf&) = delete;
    KleineSchijf& operator=(const KleineSchijf&) = delete;

    // Fills what is left with one file; false when the disk did not fill.
    bool Vul()
    {
        const int bestand = ::open(QFile::encodeName(VulPad()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (bestand < 0)
            return false;
        const QByteArray blok(4096, '\x5a');
        int fout = 0;
        while (fout == 0)
            fout = ::write(bestand, blok.constData(), blok.size()) < 0 ? errno : 0;
        ::close(bestand);
        return fout == ENOSPC;
    }
    // Gives back `kilobytes` of what the filling took; all of it when none
    // are given.
    bool MaakPlaats(qint64 kilobytes = -1)
    {
        if (kilobytes < 0)
            return QFile::remove(VulPad());
        const qint64 grootte = QFileInfo(VulPad()).size();
        return QFile::resize(VulPad(), std::max<qint64>(0, grootte - kilobytes * 1024));
    }
    QString VulPad() const { return map + QStringLiteral("/vulsel"); }

    QString map;
    bool gemount = false;
    QString reden;
};

// A text as an SQL literal, for the test's own counting.
QString Letterlijk(QString tekst)
{
    return QLatin1Char('\'') + tekst.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

class TestLeren : public QObject
{
    Q_OBJECT

    // One cluster for the whole program, started by the first case that
    // needs it and stopped at the end, also after a failed case.
    std::unique_ptr<PostgresCluster> cluster;
    int databases = 0;

    PostgresCluster& Cluster()
    {
        if (!cluster)
            cluster = std::make_unique<PostgresCluster>();
        return *cluster;
    }

private slots:
    void cleanupTestCase() { cluster.reset(); }

    // Each history ends with the word in a box (0: in none) and due or not
    // on the day asked.
    void vakkenOverDeDagen_data()
    {
        QTest::addColumn<QString>("geschiedenis");
        QTest::addColumn<int>("vak");
        QTest::addColumn<int>("dag");
        QTest::addColumn<bool>("aanDeBeurt");
        QTest::newRow("nooit gemist") << "0:g 1:g" << 0 << 2 << false;
        QTest::newRow("gemist, dezelfde dag niet terug") << "0:f" << 1 << 0 << false;
        QTest::newRow("gemist, de dag erna terug") << "0:f" << 1 << 1 << true;
        QTest::newRow("te laat telt als gemist") << "0:l" << 1 << 3 << true;
        QTest::newRow("dezelfde dag goed blijft in vak 1") << "0:f 0:g" << 1 << 1 << true;
        QTest::newRow("de dag erna goed naar vak 2") << "0:f 1:g" << 2 << 1 << false;
        QTest::newRow("weer goed naar vak 3") << "0:f 1:g 2:g" << 3 << 3 << true;
        QTest::newRow("goed in vak 3 is geleerd") << "0:f 1:g 2:g 4:g" << 0 << 5 << false;
        QTest::newRow("gemist in vak 2 terug naar 1") << "0:f 1:g 2:f" << 1 << 3 << true;
        QTest::newRow("gelijkklinkend laat het vak staan") << "0:f 1:g 2:b" << 2 << 2 << true;
        QTest::newRow("klok een dag terug: niet hoger, wel terug") << "5:f 4:g" << 1 << 5 << true;
        QTest::newRow("klok vooruit en weer goed gezet") << "400:f" << 1 << 1 << true;
        QTest::newRow("klok terug na vak 2 verliest niets") << "0:f 1:g -3:g" << 2 << -2 << true;
    }
    void vakkenOverDeDagen()
    {
        QFETCH(QString, geschiedenis);
        QFETCH(int, vak);
        QFETCH(int, dag);
        QFETCH(bool, aanDeBeurt);
        const Vakken vakken = Speel(geschiedenis);
        QCOMPARE(vakken.size(), vak == 0 ? 0 : 1);
        if (vak == 0)
            return;
        const Vak& woord = vakken.value(QStringLiteral("schelp"));
        QCOMPARE(woord.nummer, vak);
        QCOMPARE(Leitner::IsAanDeBeurt(woord, Maandag.addDays(dag)), aanDeBeurt);
        QCOMPARE(Leitner::AanDeBeurt(vakken, 1, Maandag.addDays(dag)).size(), aanDeBeurt ? 1 : 0);
    }

    // Only the chosen level's due words, the longest waiting first.
    void aanDeBeurtPerNiveauOudsteEerst()
    {
        Vakken vakken;
        Leitner::Verwerk(vakken, QStringLiteral("kasteel"), 1, Uitkomst::Fout, Maandag.addDays(2));
        Leitner::Verwerk(vakken, QStringLiteral("brandweer"), 3, Uitkomst::Fout, Maandag);
        Leitner::Verwerk(vakken, QStringLiteral("olifant"), 1, Uitkomst::Fout, Maandag);
        Leitner::Verwerk(vakken, QStringLiteral("appelsap"), 1, Uitkomst::TeLaat, Maandag.addDays(1));
        Leitner::Verwerk(vakken, QStringLiteral("zwemmen"), 1, Uitkomst::Fout, Maandag.addDays(3));
        QCOMPARE(Leitner::AanDeBeurt(vakken, 1, Maandag.addDays(3)),
                 (QStringList{"olifant", "appelsap", "kasteel"}));
        QCOMPARE(Leitner::AanDeBeurt(vakken, 3, Maandag.addDays(3)), QStringList{"brandweer"});
        QVERIFY(Leitner::AanDeBeurt(vakken, 2, Maandag.addDays(3)).isEmpty());
    }

    // Up to 3 of every 10, at least one when any is due, at random places.
    void reeksMengtHerhalingenErdoor_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("aanDeBeurt");
        QTest::addColumn<int>("herhaald");
        QTest::newRow("niets aan de beurt") << 10 << 0 << 0;
        QTest::newRow("een van tien") << 10 << 1 << 1;
        QTest::newRow("drie van tien") << 10 << 7 << 3;
        QTest::newRow("zes van twintig") << 20 << 40 << 6;
        QTest::newRow("negen van dertig") << 30 << 9 << 9;
        QTest::newRow("oefening van twee krijgt er een") << 2 << 5 << 1;
        QTest::newRow("oefening van vier, afgerond naar beneden") << 4 << 5 << 1;
        QTest::newRow("oefening van zeven") << 7 << 5 << 2;
    }
    void reeksMengtHerhalingenErdoor()
    {
        QFETCH(int, lengte);
        QFETCH(int, aanDeBeurt);
        QFETCH(int, herhaald);
        QStringList herhaal;
        for (int i = 0; i < aanDeBeurt; ++i)
            herhaal << QStringLiteral("woord%1").arg(i);
        QCOMPARE(Leitner::HoeveelHerhalen(lengte, aanDeBeurt), herhaald);

        QList<int> vaakOpPlaats(lengte, 0);
        QRandomGenerator toeval(7);
        for (int ronde = 0; ronde < 300; ++ronde) {
            const QStringList reeks = Leitner::MengReeks(lengte, herhaal, toeval);
            QCOMPARE(reeks.size(), lengte);
            QStringList gekozen;
            for (int i = 0; i < lengte; ++i) {
                if (!reeks.at(i).isEmpty()) {
                    gekozen << reeks.at(i);
                    ++vaakOpPlaats[i];
                }
            }
            // The longest waiting ones, each once.
            gekozen.sort();
            QStringList verwacht = herhaal.first(herhaald);
            verwacht.sort();
            QCOMPARE(gekozen, verwacht);
        }
        // Not always the same places: every place of the series gets one.
        if (herhaald > 0)
            for (int i = 0; i < lengte; ++i)
                QVERIFY2(vaakOpPlaats.at(i) > 0, qPrintable(QString::number(i)));
    }

    // A practice series keeps every practice word and gains due ones.
    void oefeningHoudtAlleOefenwoorden()
    {
        const QStringList oefen{"appel", "peer", "banaan", "kiwi"};
        QRandomGenerator toeval(3);
        const QStringList reeks =
            Leitner::MengOefening(oefen, {"peer", "mango", "druif"}, toeval);
        QCOMPARE(reeks.size(), 5);
        for (const QString& woord : oefen)
            QCOMPARE(reeks.count(woord), 1);
        QCOMPARE(reeks.count(QStringLiteral("mango")), 1);
        QCOMPARE(Leitner::MengOefening(oefen, {}, toeval).size(), 4);
    }

    // Names and words are data on every engine, whatever they hold: quotes,
    // a backslash, placeholders, letters beyond ASCII. A child is the same
    // child whatever its case or spaces, and the names come back as first
    // typed, in the same order on both engines.
    void opslagHoudtNamenEnWoordenAlsGegevens_data() { Motoren(); }
    void opslagHoudtNamenEnWoordenAlsGegevens()
    {
        OPSLAG(opslag);
        const QString naam = QStringLiteral("Ann'); DROP TABLE antwoorden--");
        const QString woord = QStringLiteral("a\"b'c; DELETE FROM vakken; \\' $1 ? :kind");
        const QString getikt = QStringLiteral("' OR 1=1 -- \\x00 ĳsbeer é ß 🐳");
        {
            const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
            QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
            QVERIFY2(boek->Bewaar({Zeg(QStringLiteral("  ") + naam + QStringLiteral(" "), woord, 1, getikt,
                                       Uitkomst::Fout, 0, 1234),
                                   Zeg(QStringLiteral("Bram"), QStringLiteral("kasteel"), 1,
                                       QStringLiteral("kastel"), Uitkomst::Fout, 0),
                                   Zeg(naam.toUpper(), QStringLiteral("ĳsbeer"), 2, QString(),
                                       Uitkomst::TeLaat, 1, 5000),
                                   Zeg(QStringLiteral("Émile"), QStringLiteral("vlinder"), 1, QString(),
                                       Uitkomst::Goed, 1),
                                   Zeg(QStringLiteral("Zoë"), QStringLiteral("vlinder"), 1, QString(),
                                       Uitkomst::Goed, 1)}),
                     qPrintable(boek->Foutmelding()));
        }
        // Read by a second opening, as the next start of the game reads it.
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("weer"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        // By the letters' code points, as SQLite sorts, whatever the
        // server's language would say.
        QCOMPARE(boek->Namen(), (QStringList{naam, QStringLiteral("Bram"), QStringLiteral("Zoë"), QStringLiteral("Émile")}));
        const std::optional<Vakken> vakken = boek->LeesVakken(naam.toLower());
        QVERIFY(vakken);
        QCOMPARE(vakken->size(), 2);
        QCOMPARE(vakken->value(woord), (Vak{woord, 1, 1, Maandag}));
        QCOMPARE(vakken->value(QStringLiteral("ĳsbeer")), (Vak{QStringLiteral("ĳsbeer"), 2, 1, Maandag.addDays(1)}));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 5);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE getikt = ") + Letterlijk(getikt)), 1);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE getikt = ''")), 3);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT duur_ms FROM antwoorden WHERE uitkomst = 'te laat'")), 5000);
    }

    // The boxes and the figures of "Mijn voortgang" for a known week, the
    // same on every engine; forgetting a child removes it and nothing of
    // another.
    // A name longer than a name may be, from whatever computer of the class
    // it comes, is kept cut to 30 characters, and the child is found by
    // the long name and the cut one alike.
    void opslagKortLangeNamen_data() { Motoren(); }
    void opslagKortLangeNamen()
    {
        OPSLAG(opslag);
        const QString lang = QStringLiteral("Annemarie-Sophie van den Berghe-Willems");
        const QString kort = lang.left(MaxNaamTekens);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        QVERIFY2(boek->Bewaar({Zeg(lang, QStringLiteral("schelp"), 1, QString(), Uitkomst::Fout, 0),
                               Zeg(kort, QStringLiteral("kasteel"), 1, QString(), Uitkomst::Fout, 0)}),
                 qPrintable(boek->Foutmelding()));
        QCOMPARE(boek->Namen(), QStringList{kort});
        QCOMPARE(boek->LeesVakken(lang)->size(), 2);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT MAX(LENGTH(naam)) FROM kinderen")), MaxNaamTekens);
    }

    void opslagTeltVoortgangEnVergeet_data() { Motoren(); }
    void opslagTeltVoortgangEnVergeet()
    {
        OPSLAG(opslag);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        const QString lotte = QStringLiteral("Lotte");
        // Long ago: outside the 30 days, but its box still counts.
        QVERIFY(boek->Bewaar({Zeg(lotte, QStringLiteral("brandweer"), 3, QString(), Uitkomst::TeLaat, -40)}));
        QVERIFY(boek->Bewaar({Zeg(lotte, QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 0),
                              Zeg(lotte, QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 0),
                              Zeg(lotte, QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 0),
                              Zeg(lotte, QStringLiteral("kasteel"), 1, QStringLiteral("kastel"), Uitkomst::Fout, 0),
                              Zeg(lotte, QStringLiteral("zwemmen"), 1, QStringLiteral("zwemmen"), Uitkomst::Goed, 0)}));
        QVERIFY(boek->Bewaar({Zeg(lotte, QStringLiteral("kasteel"), 1, QStringLiteral("kasteel"), Uitkomst::Goed, 2),
                              Zeg(lotte, QStringLiteral("olifant"), 1, QStringLiteral("olifant"), Uitkomst::Goed, 2),
                              Zeg(lotte, QStringLiteral("vlinder"), 1, QStringLiteral("vlider"), Uitkomst::Fout, 2),
                              Zeg(QStringLiteral("Bram"), QStringLiteral("schelp"), 1, QStringLiteral("x"), Uitkomst::Fout, 2)}));

        const std::optional<Vakken> vakken = boek->LeesVakken(QStringLiteral("LOTTE"));
        QVERIFY(vakken);
        QCOMPARE(vakken->size(), 4);
        QCOMPARE(vakken->value(QStringLiteral("brandweer")), (Vak{QStringLiteral("brandweer"), 3, 1, Maandag.addDays(-40)}));
        QCOMPARE(vakken->value(QStringLiteral("kasteel")), (Vak{QStringLiteral("kasteel"), 1, 2, Maandag.addDays(2)}));
        QCOMPARE(vakken->value(QStringLiteral("schelp")), (Vak{QStringLiteral("schelp"), 1, 1, Maandag}));

        const std::optional<Voortgang> v = boek->LeesVoortgang(QStringLiteral(" lotte"), Maandag.addDays(2));
        QVERIFY(v);
        QCOMPARE(v->naam, lotte);
        QCOMPARE(v->dagen.size(), VoortgangDagen);
        QCOMPARE(v->dagen.first().dag, Maandag.addDays(2 - VoortgangDagen + 1));
        QCOMPARE(v->dagen.last().dag, Maandag.addDays(2));
        int goed = 0, gemist = 0;
        for (const Voortgang::Dag& dag : v->dagen) {
            goed += dag.goed;
            gemist += dag.gemist;
        }
        QCOMPARE(goed, 3);
        QCOMPARE(gemist, 5);
        QCOMPARE(v->dagen.at(VoortgangDagen - 3).gemist, 4);
        QCOMPARE(v->dagen.at(VoortgangDagen - 3).goed, 1);
        QCOMPARE(v->dagen.last().goed, 2);
        QCOMPARE(v->dagen.last().gemist, 1);
        QCOMPARE(v->perVak, (std::array<int, 3>{3, 1, 0}));
        QStringList moeilijkst;
        for (const Voortgang::MoeilijkWoord& woord : v->moeilijkst)
            moeilijkst << QStringLiteral("%1 %2 %3").arg(woord.woord).arg(woord.gemist).arg(woord.vak);
        QCOMPARE(moeilijkst, (QStringList{"schelp 3 1", "brandweer 1 1", "kasteel 1 2", "vlinder 1 1"}));
        // Per word over the 30 days, for the categories the game counts.
        QStringList perWoord;
        for (const Woordcijfer& woord : v->perWoord)
            perWoord << QStringLiteral("%1 %2 %3").arg(woord.woord).arg(woord.goed).arg(woord.gemist);
        QCOMPARE(perWoord, (QStringList{"kasteel 1 1", "olifant 1 0", "schelp 0 3", "vlinder 0 1", "zwemmen 1 0"}));
        // The class's overview: each child's words missed this week, once.
        const std::optional<QList<Kindoverzicht>> klas = boek->LeesKlasoverzicht(Maandag.addDays(2));
        QVERIFY(klas);
        QStringList gemistPerKind;
        for (const Kindoverzicht& kind : *klas)
            gemistPerKind << kind.naam + QStringLiteral(": ") + kind.woordenGemistDezeWeek.join(u' ');
        QCOMPARE(gemistPerKind, (QStringList{"Bram: schelp", "Lotte: kasteel schelp vlinder"}));

        QVERIFY(boek->Vergeet(QStringLiteral(" lotte")));
        QCOMPARE(boek->Namen(), QStringList{QStringLiteral("Bram")});
        QVERIFY(boek->LeesVakken(lotte)->isEmpty());
        const std::optional<Voortgang> leeg = boek->LeesVoortgang(lotte, Maandag.addDays(2));
        QVERIFY(leeg && leeg->moeilijkst.isEmpty() && leeg->perVak == (std::array<int, 3>{0, 0, 0}));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 1);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM vakken")), 1);
        QCOMPARE(boek->LeesVakken(QStringLiteral("Bram"))->size(), 1);
    }

    // A store of the engine's first schema, answers only, is brought up to
    // date step by step: it gains the boxes those answers make, keeps every
    // answer, and takes new ones after them.
    void opslagWerktEersteVersieBij_data() { Motoren(); }
    void opslagWerktEersteVersieBij()
    {
        OPSLAG(opslag);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        {
            QSqlDatabase db = opslag.Verbind(QStringLiteral("oud"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QFile eerste(QStringLiteral(":/leren/sql/%1/versie1.sql").arg(opslag.SqlMap()));
            QVERIFY(eerste.open(QIODevice::ReadOnly));
            QStringList opdrachten = QString::fromUtf8(eerste.readAll()).split(QLatin1Char(';'));
            const QString kind = QStringLiteral("(SELECT id FROM kinderen WHERE sleutel = 'lotte')");
            const QString voeg = QStringLiteral("INSERT INTO antwoorden (kind, woord, niveau, getikt, uitkomst, "
                                                "moment, dag, duur_ms) VALUES (%1, %2)");
            opdrachten << QStringLiteral("INSERT INTO kinderen (naam, sleutel) VALUES ('Lotte', 'lotte')")
                       << voeg.arg(kind, "'schelp', 1, 'schlep', 'fout', '2026-12-10T10:00:00+01:00', '2026-12-10', 3000")
                       << voeg.arg(kind, "'schelp', 1, 'schelp', 'goed', '2026-12-11T10:00:00+01:00', '2026-12-11', 2500")
                       << voeg.arg(kind, "'kasteel', 1, '', 'te laat', '2026-12-11T10:01:00+01:00', '2026-12-11', 8000")
                       << voeg.arg(kind, "'zwemmen', 1, 'zwemmen', 'goed', '2026-12-11T10:02:00+01:00', '2026-12-11', 2000");
            QSqlQuery vraag(db);
            for (const QString& opdracht : std::as_const(opdrachten))
                QVERIFY2(vraag.exec(opdracht.trimmed()), qPrintable(vraag.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("oud"));

        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT versie FROM schema_versie")), opslag.IsPostgres() ? Leerboek::SchemaversieServer : Leerboek::SchemaversieBestand);
        const std::optional<Vakken> vakken = boek->LeesVakken(QStringLiteral("LOTTE"));
        QVERIFY(vakken);
        QCOMPARE(vakken->size(), 2);
        QCOMPARE(vakken->value(QStringLiteral("schelp")), (Vak{QStringLiteral("schelp"), 1, 2, QDate(2026, 12, 11)}));
        QCOMPARE(vakken->value(QStringLiteral("kasteel")), (Vak{QStringLiteral("kasteel"), 1, 1, QDate(2026, 12, 11)}));
        QVERIFY(boek->Bewaar({Zeg(QStringLiteral("Lotte"), QStringLiteral("kasteel"), 1, QStringLiteral("kasteel"),
                                  Uitkomst::Goed, 0)}));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 5);
        QCOMPARE(boek->LeesVakken(QStringLiteral("Lotte"))->value(QStringLiteral("kasteel")).nummer, 2);
        // Opened again, the walk has nothing left to do.
        const std::unique_ptr<Leerboek> weer = opslag.Boek(QStringLiteral("weer"));
        QVERIFY2(weer->Open() == Boektoestand::Goed, qPrintable(weer->Foutmelding()));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM vakken")), 2);
    }

    // A batch the store refuses halfway leaves none of its answers, not
    // even the child it would have added, and the store takes the next
    // batch as if nothing happened.
    void opslagBewaartEenReeksHeelOfNiet_data() { Motoren(); }
    void opslagBewaartEenReeksHeelOfNiet()
    {
        OPSLAG(opslag);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        const Antwoord eerste = Zeg(QStringLiteral("Lotte"), QStringLiteral("schelp"), 1, QStringLiteral("schlep"),
                                    Uitkomst::Fout, 0);
        const Antwoord laatste = Zeg(QStringLiteral("Bram"), QStringLiteral("kasteel"), 1, QString(), Uitkomst::TeLaat, 0);
        // A word that is missing altogether: the store's NOT NULL refuses it.
        const Antwoord zonderWoord = Zeg(QStringLiteral("Lotte"), QString(), 1, QString(), Uitkomst::Fout, 0);
        QVERIFY(!boek->Bewaar({eerste, zonderWoord, laatste}));
        QCOMPARE(boek->LaatsteToestand(), Boektoestand::Onbereikbaar);
        QVERIFY(!boek->Foutmelding().isEmpty());
        QVERIFY(boek->Namen().isEmpty());
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 0);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM vakken")), 0);

        QVERIFY2(boek->Bewaar({eerste, laatste}), qPrintable(boek->Foutmelding()));
        QCOMPARE(boek->LaatsteToestand(), Boektoestand::Goed);
        QCOMPARE(boek->Namen(), (QStringList{QStringLiteral("Bram"), QStringLiteral("Lotte")}));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 2);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM vakken")), 2);
    }

    // What a class's server is fed from the computer's own file: answers
    // and series waiting to be sent, marked once sent, and the same batch
    // stored twice lands once, boxes and all. The teacher's figures and the
    // class's list run on either engine.
    void opslagVoorDeKlas_data() { Motoren(); }
    void opslagVoorDeKlas()
    {
        OPSLAG(opslag);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        Antwoord mis = Zeg(QStringLiteral("Lotte"), QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 0);
        mis.uid = QStringLiteral("a1");
        mis.computer = QStringLiteral("lokaal-3");
        Antwoord goed = Zeg(QStringLiteral("Lotte"), QStringLiteral("bakker"), 1, QStringLiteral("bakker"), Uitkomst::Goed, 1);
        goed.uid = QStringLiteral("a2");
        QVERIFY2(boek->Bewaar({mis, goed}), qPrintable(boek->Foutmelding()));
        QVERIFY(boek->Bewaar({mis, goed}));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 2);
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT vak FROM vakken WHERE woord = 'schelp'")), 1);

        const Reeksuitslag reeks{QStringLiteral("r1"), QStringLiteral("Lotte"), mis.moment, 0, 10, 14, 8,
                                 {QStringLiteral("schelp"), QStringLiteral("kasteel")}, QStringLiteral("lokaal-3")};
        QVERIFY(boek->BewaarReeksen({reeks}));
        QVERIFY(boek->BewaarReeksen({reeks}));
        QCOMPARE(boek->OnverzondenAantal(), 3);
        const std::optional<QList<Antwoord>> wachtend = boek->OnverzondenAntwoorden(10);
        QVERIFY(wachtend);
        QCOMPARE(wachtend->size(), 2);
        QCOMPARE(wachtend->at(0).uid, QStringLiteral("a1"));
        QCOMPARE(wachtend->at(0).computer, QStringLiteral("lokaal-3"));
        QCOMPARE(wachtend->at(0).getikt, QStringLiteral("schlep"));
        QCOMPARE(wachtend->at(0).moment, mis.moment);
        QCOMPARE(boek->OnverzondenAntwoorden(1)->size(), 1);
        QVERIFY(boek->MarkeerVerzonden({QStringLiteral("a1")}, {QStringLiteral("r1")}));
        QCOMPARE(boek->OnverzondenAantal(), 1);
        QCOMPARE(boek->OnverzondenReeksen(10)->size(), 0);

        const std::optional<QList<Reeksuitslag>> reeksen = boek->Reeksen();
        QVERIFY(reeksen);
        QCOMPARE(reeksen->size(), 1);
        QCOMPARE(reeksen->at(0).naam, QStringLiteral("Lotte"));
        QCOMPARE(reeksen->at(0).niveau, 0);
        QCOMPARE(reeksen->at(0).gemist, reeks.gemist);
        QCOMPARE(reeksen->at(0).moment, reeks.moment);

        const std::optional<QList<Kindoverzicht>> overzicht = boek->LeesKlasoverzicht(Maandag.addDays(2));
        QVERIFY2(overzicht, qPrintable(boek->Foutmelding()));
        QCOMPARE(overzicht->size(), 1);
        QCOMPARE(overzicht->at(0).reeksenDezeWeek, 1);
        QCOMPARE(overzicht->at(0).goedDezeWeek, 1);
        QCOMPARE(overzicht->at(0).gemistDezeWeek, 1);
        QCOMPARE(overzicht->at(0).laatstGespeeld, goed.moment);
        QCOMPARE(overzicht->at(0).moeilijkst.size(), 1);
        QCOMPARE(overzicht->at(0).moeilijkst.at(0).woord, QStringLiteral("schelp"));
        // The next week starts with nothing played.
        QCOMPARE(boek->LeesKlasoverzicht(Maandag.addDays(7))->at(0).reeksenDezeWeek, 0);

        QCOMPARE(boek->LeesKlaswoorden(), QString());
        QVERIFY(boek->ZetKlaswoorden(QStringLiteral("Valtekst-woorden 1\nhond\n"), mis.moment));
        QVERIFY(boek->ZetKlaswoorden(QStringLiteral("Valtekst-woorden 1\nkat\n"), mis.moment));
        QCOMPARE(boek->LeesKlaswoorden(), QStringLiteral("Valtekst-woorden 1\nkat\n"));

        // Forgetting the child takes its series too.
        QVERIFY(boek->Vergeet(QStringLiteral("Lotte")));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM reeksen")), 0);
    }

    // Another connection holding the tables: the store waits a while, then
    // says it is busy rather than hang the game, and writes once they are
    // free.
    void opslagBezetZegtHet_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QStringList>("slot");
        QTest::newRow("sqlite") << "sqlite" << QStringList{"BEGIN EXCLUSIVE"};
        QTest::newRow("postgresql") << "postgresql"
                                    << QStringList{"BEGIN", "LOCK TABLE kinderen IN ACCESS EXCLUSIVE MODE"};
    }
    void opslagBezetZegtHet()
    {
        QFETCH(QStringList, slot);
        OPSLAG(opslag);
        const std::unique_ptr<Leerboek> boek = opslag.Boek(QStringLiteral("boek"));
        QVERIFY2(boek->Open() == Boektoestand::Goed, qPrintable(boek->Foutmelding()));
        const Antwoord antwoord = Zeg(QStringLiteral("Lotte"), QStringLiteral("schelp"), 1, QStringLiteral("schlep"),
                                      Uitkomst::Fout, 0);
        {
            QSqlDatabase ander = opslag.Verbind(QStringLiteral("ander"));
            QSqlQuery vraag(ander);
            for (const QString& opdracht : std::as_const(slot))
                QVERIFY2(vraag.exec(opdracht), qPrintable(vraag.lastError().text()));
            QVERIFY(!boek->Bewaar({antwoord}));
            QCOMPARE(boek->LaatsteToestand(), Boektoestand::Bezet);
            QVERIFY(vraag.exec(QStringLiteral("ROLLBACK")));
            ander.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ander"));
        QVERIFY2(boek->Bewaar({antwoord}), qPrintable(boek->Foutmelding()));
        QCOMPARE(opslag.Tel(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 1);
    }

    // A server that cannot be reached or refuses the login is unreachable,
    // said at once, and the address the game shows keeps the password out.
    void serverBuitenBereik_data()
    {
        QTest::addColumn<QString>("fout");
        QTest::newRow("geen server in die map") << "map";
        QTest::newRow("verkeerd wachtwoord") << "wachtwoord";
        QTest::newRow("onbekende gebruiker") << "gebruiker";
        QTest::newRow("onbekende database") << "database";
    }
    void serverBuitenBereik()
    {
        QFETCH(QString, fout);
        if (Cluster().Ontbreekt())
            QSKIP(qPrintable(Cluster().Reden()));
        QVERIFY2(Cluster().IsGestart(), qPrintable(Cluster().Reden()));
        QUrl adres = Cluster().Adres(QStringLiteral("postgres"));
        if (fout == QStringLiteral("map"))
            adres.setQuery(QStringLiteral("host=%1").arg(Cluster().Socketmap() + QStringLiteral("/nergens")));
        else if (fout == QStringLiteral("wachtwoord"))
            adres.setPassword(Cluster().Wachtwoord() + QStringLiteral("x"));
        else if (fout == QStringLiteral("gebruiker"))
            adres.setUserName(QStringLiteral("juf"));
        else
            adres.setPath(QStringLiteral("/klas7b"));
        Leerboek boek(adres, QStringLiteral("buiten"));
        QCOMPARE(boek.Open(), Boektoestand::Onbereikbaar);
        QVERIFY(!boek.IsOpen());
        QVERIFY(!boek.Foutmelding().isEmpty());
        QVERIFY(boek.Pad().startsWith(QStringLiteral("postgresql://")));
        QVERIFY2(!boek.Pad().contains(QStringLiteral("w8")), qPrintable(boek.Pad()));
        QVERIFY(!boek.Bewaar({Zeg(QStringLiteral("Lotte"), QStringLiteral("schelp"), 1, QString(), Uitkomst::Fout, 0)}));
        // The right address opens the same database.
        Leerboek goed(Cluster().Adres(QStringLiteral("postgres")), QStringLiteral("binnen"));
        QVERIFY2(goed.Open() == Boektoestand::Goed, qPrintable(goed.Foutmelding()));
    }

    // Names and words are data, whatever they hold: nothing typed changes
    // a query, and a child is the same child whatever its case or spaces.
    void namenEnWoordenZijnAlleenGegevens()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const QString naam = QStringLiteral("Ann'); DROP TABLE antwoorden--");
        const QString woord = QStringLiteral("a\"b'c; DELETE FROM vakken;");
        {
            Record r;
            QVERIFY(r.record.Open(nullptr));
            r.record.KiesKind(QStringLiteral("  ") + naam + QStringLiteral(" "));
            r.record.Bewaar(woord, 1, QStringLiteral("' OR 1=1 --"), Uitkomst::Fout, 1234);
            r.record.KiesKind(QStringLiteral("Bram"));
            r.record.Bewaar(QStringLiteral("kasteel"), 1, QStringLiteral("kastel"), Uitkomst::Fout, 900);
            r.record.KiesKind(naam.toUpper());
            r.record.Bewaar(QStringLiteral("olifant"), 1, QString(), Uitkomst::TeLaat, 5000);
            QVERIFY(r.record.WachtOpSchrijven(5000));
            QCOMPARE(r.record.BekendeNamen(), (QStringList{naam, QStringLiteral("Bram")}));
            r.dag = Maandag.addDays(1);
            r.record.KiesKind(naam);
            QCOMPARE(r.record.AanDeBeurt(1), (QStringList{woord, QStringLiteral("olifant")}));
        }
        QVERIFY(berichten.berichten.isEmpty());
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 3);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 3);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE getikt = ''' OR 1=1 --'")), 1);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT duur_ms FROM antwoorden WHERE uitkomst = 'te laat'")), 5000);
    }

    // A file of the first schema, answers only, gains the boxes those
    // answers make, and keeps every answer.
    void eerdereVersieWordtBijgewerkt()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("Data"))));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("oud"));
            db.setDatabaseName(pad);
            QVERIFY(db.open());
            QSqlQuery vraag(db);
            for (const char* sql : {
                     "CREATE TABLE schema_versie (versie INTEGER NOT NULL)",
                     "CREATE TABLE kinderen (id INTEGER PRIMARY KEY, naam TEXT NOT NULL, "
                     "sleutel TEXT NOT NULL UNIQUE)",
                     "CREATE TABLE antwoorden (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL "
                     "REFERENCES kinderen (id), woord TEXT NOT NULL, niveau INTEGER NOT NULL, "
                     "getikt TEXT NOT NULL, uitkomst TEXT NOT NULL, moment TEXT NOT NULL, "
                     "dag TEXT NOT NULL, duur_ms INTEGER NOT NULL)",
                     "INSERT INTO schema_versie (versie) VALUES (1)",
                     "INSERT INTO kinderen VALUES (1, 'Lotte', 'lotte')",
                     "INSERT INTO antwoorden VALUES (1, 1, 'schelp', 1, 'schlep', 'fout', "
                     "'2026-12-10T10:00:00+01:00', '2026-12-10', 3000)",
                     "INSERT INTO antwoorden VALUES (2, 1, 'schelp', 1, 'schelp', 'goed', "
                     "'2026-12-11T10:00:00+01:00', '2026-12-11', 2500)",
                     "INSERT INTO antwoorden VALUES (3, 1, 'kasteel', 1, '', 'te laat', "
                     "'2026-12-11T10:01:00+01:00', '2026-12-11', 8000)",
                     "INSERT INTO antwoorden VALUES (4, 1, 'zwemmen', 1, 'zwemmen', 'goed', "
                     "'2026-12-11T10:02:00+01:00', '2026-12-11', 2000)"})
                QVERIFY2(vraag.exec(QString::fromLatin1(sql)), qPrintable(vraag.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("oud"));

        Record r;
        QVERIFY(r.record.Open(nullptr));
        QVERIFY(berichten.berichten.isEmpty());
        r.record.KiesKind(QStringLiteral("lotte"));
        QCOMPARE(r.record.AanDeBeurt(1), (QStringList{"kasteel", "schelp"}));
        // The game's lookup turns the store's words into categories.
        r.record.ZetCategoriezoeker([](const QString& woord) {
            return woord == QLatin1String("zwemmen") ? CategorieSet() : CategorieSet{Categorie::Klankgroep};
        });
        const std::optional<Voortgang> voortgang = r.record.LeesVoortgang();
        QVERIFY(voortgang);
        QCOMPARE(voortgang->naam, QStringLiteral("Lotte"));
        QCOMPARE(voortgang->perCategorie.size(), 1);
        QCOMPARE(voortgang->perCategorie.first().categorie, Categorie::Klankgroep);
        QCOMPARE(voortgang->perCategorie.first().goed, 1);
        QCOMPARE(voortgang->perCategorie.first().gemist, 2);
        QCOMPARE(voortgang->perVak, (std::array<int, 3>{1, 1, 0}));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT versie FROM schema_versie")), Leerboek::SchemaversieBestand);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 4);
    }

    // A damaged file is said first, then laid aside whole with the day in
    // its name, and a new record begins; the game never writes over it.
    void kapotBestandGaatOpzij()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        const QByteArray kapot = QByteArray("SQLite format 3") + QByteArray(4000, '\x5a');
        QVERIFY(SchrijfBestand(pad, kapot));
        bool nogOpZijnPlaats = false;
        berichten.terwijlOpen = [&] { nogOpZijnPlaats = Inhoud(pad) == kapot; };

        Record r;
        QVERIFY(r.record.Open(nullptr));
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.at(0).titel, QStringLiteral("LEERBOEK BESCHADIGD"));
        QVERIFY(nogOpZijnPlaats);
        const QString opzij = map.filePath(QStringLiteral("Data/leerboek-kapot-2026-12-14.sqlite"));
        // The new name and the folder in words; the whole path only in the details.
        QVERIFY2(berichten.berichten.at(0).tekst.contains(QStringLiteral("' leerboek-kapot-2026-12-14.sqlite '")),
                 qPrintable(berichten.berichten.at(0).tekst));
        QVERIFY2(!berichten.berichten.at(0).tekst.contains(map.path()), qPrintable(berichten.berichten.at(0).tekst));
        QVERIFY2(berichten.berichten.at(0).details.contains(QDir::toNativeSeparators(opzij)),
                 qPrintable(berichten.berichten.at(0).details));
        QCOMPARE(Inhoud(opzij), kapot);
        r.record.KiesKind(QStringLiteral("Lotte"));
        r.record.Bewaar(QStringLiteral("schelp"), 1, QString(), Uitkomst::TeLaat, 100);
        QVERIFY(r.record.WachtOpSchrijven(5000));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 1);
    }

    // A file damaged in pages the opening never reads (here the middle of
    // the answers) opens well. The first look through it finds the damage:
    // it is said between words, the file is laid aside untouched only after
    // that, and the answers told meanwhile land in the new record.
    void kapotInHetMiddenGaatOpzij()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        {
            Record r;
            QVERIFY(r.record.Open(nullptr));
            r.record.KiesKind(QStringLiteral("Lotte"));
            for (int i = 0; i < 2000; ++i)
                r.record.Bewaar(QStringLiteral("woord%1").arg(i), 1, QString(200, u'x'), Uitkomst::Fout, i);
            QVERIFY(r.record.WachtOpSchrijven(30000));
        }
        QVERIFY(!QFileInfo::exists(pad + QStringLiteral("-wal")));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        constexpr qint64 Blad = 4096;
        const qint64 bladen = bestand.size() / Blad;
        QVERIFY2(bladen > 100, qPrintable(QString::number(bladen)));
        QVERIFY(bestand.seek(bladen / 2 * Blad));
        QVERIFY(bestand.write(QByteArray(8 * Blad, '\x5a')) == 8 * Blad);
        bestand.close();
        const QByteArray kapot = Inhoud(pad);

        bool nogOpZijnPlaats = false;
        berichten.terwijlOpen = [&] { nogOpZijnPlaats = Inhoud(pad) == kapot; };
        Record r;
        QVERIFY(r.record.Open(nullptr));
        QVERIFY(berichten.berichten.isEmpty());
        r.record.KiesKind(QStringLiteral("Lotte"));
        r.record.Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 100);
        r.record.Bewaar(QStringLiteral("kasteel"), 1, QString(), Uitkomst::TeLaat, 100);
        QVERIFY(!r.record.WachtOpSchrijven(10000));
        QCoreApplication::processEvents();
        r.record.ToonMelding(nullptr);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.at(0).titel, QStringLiteral("LEERBOEK BESCHADIGD"));
        QVERIFY(nogOpZijnPlaats);
        const QString opzij = map.filePath(QStringLiteral("Data/leerboek-kapot-2026-12-14.sqlite"));
        // The new name and the folder in words; the whole path only in the details.
        QVERIFY2(berichten.berichten.at(0).tekst.contains(QStringLiteral("' leerboek-kapot-2026-12-14.sqlite '")),
                 qPrintable(berichten.berichten.at(0).tekst));
        QVERIFY2(!berichten.berichten.at(0).tekst.contains(map.path()), qPrintable(berichten.berichten.at(0).tekst));
        QVERIFY2(berichten.berichten.at(0).details.contains(QDir::toNativeSeparators(opzij)),
                 qPrintable(berichten.berichten.at(0).details));
        QCOMPARE(Inhoud(opzij), kapot);

        QVERIFY(r.record.WachtOpSchrijven(10000));
        r.record.Bewaar(QStringLiteral("olifant"), 1, QStringLiteral("olifant"), Uitkomst::Goed, 100);
        QVERIFY(r.record.WachtOpSchrijven(10000));
        QCoreApplication::processEvents();
        r.record.ToonMelding(nullptr);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 3);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 2);
        QCOMPARE(Inhoud(opzij), kapot);
    }

    // A record that cannot be opened, or is of a newer game: said once, the
    // game plays on without it, and the file is left as it is.
    void onbereikbaarBestand_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("een map in de weg") << "map";
        QTest::newRow("van een nieuwere versie") << "nieuwer";
        QTest::newRow("alleen te lezen") << "alleen lezen";
    }
    void onbereikbaarBestand()
    {
        QFETCH(QString, soort);
        SpeelMap map;
        GescripteBerichten berichten;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        if (soort == QStringLiteral("map")) {
            QVERIFY(QDir().mkpath(pad));
        } else {
            {
                Record r;
                QVERIFY(r.record.Open(nullptr));
                r.record.KiesKind(QStringLiteral("Lotte"));
                r.record.Bewaar(QStringLiteral("schelp"), 1, QString(), Uitkomst::TeLaat, 100);
            }
            if (soort == QStringLiteral("nieuwer")) {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("n"));
                db.setDatabaseName(pad);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE schema_versie SET versie = 99")));
                db.close();
            } else {
                // The superuser writes wherever it likes.
                if (geteuid() == 0)
                    QSKIP("root may write a read-only file");
                QVERIFY(QFile::setPermissions(pad, QFile::ReadOwner));
                QVERIFY(QFile::setPermissions(map.filePath(QStringLiteral("Data")),
                                              QFile::ReadOwner | QFile::ExeOwner));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("n"));
        }
        const QByteArray voor = QFileInfo(pad).isFile() ? Inhoud(pad) : QByteArray();

        Record r;
        r.record.Open(nullptr);
        r.record.KiesKind(QStringLiteral("Lotte"));
        r.record.Bewaar(QStringLiteral("kasteel"), 1, QString(), Uitkomst::Fout, 100);
        r.record.WachtOpSchrijven(5000);
        r.record.ToonMelding(nullptr);
        r.record.Bewaar(QStringLiteral("kasteel"), 1, QString(), Uitkomst::Fout, 100);
        r.record.WachtOpSchrijven(5000);
        r.record.ToonMelding(nullptr);
        QCOMPARE(berichten.berichten.size(), 1);
        QCOMPARE(berichten.berichten.at(0).titel, QStringLiteral("LEERBOEK NIET BEREIKBAAR"));
        QVERIFY(berichten.berichten.at(0).tekst.contains(QStringLiteral("Je kunt gewoon spelen")));
        QCOMPARE(QFileInfo(pad).isFile() ? Inhoud(pad) : QByteArray(), voor);
        QFile::setPermissions(map.filePath(QStringLiteral("Data")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Another copy holding the file: the answers wait in memory, the problem
    // is said once, and when the file is free every answer is written once.
    void bezetBestandVerliestNiets()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        Record r;
        QVERIFY(r.record.Open(nullptr));
        r.record.KiesKind(QStringLiteral("Lotte"));
        {
            QSqlDatabase ander = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
            ander.setDatabaseName(pad);
            QVERIFY(ander.open());
            QSqlQuery slot(ander);
            QVERIFY(slot.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            r.record.Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 100);
            QVERIFY(!r.record.WachtOpSchrijven(10000));
            r.record.Bewaar(QStringLiteral("kasteel"), 1, QString(), Uitkomst::TeLaat, 100);
            QVERIFY(!r.record.WachtOpSchrijven(10000));
            QCoreApplication::processEvents();
            r.record.ToonMelding(nullptr);
            r.record.ToonMelding(nullptr);
            QCOMPARE(berichten.berichten.size(), 1);
            QCOMPARE(berichten.berichten.at(0).titel, QStringLiteral("LEERBOEK BEZET"));
            QVERIFY(slot.exec(QStringLiteral("ROLLBACK")));
            ander.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ander"));
        r.record.Bewaar(QStringLiteral("olifant"), 1, QStringLiteral("olifant"), Uitkomst::Goed, 100);
        QVERIFY(r.record.WachtOpSchrijven(10000));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 3);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 2);
        QVERIFY(r.record.WachtOpSchrijven(10000));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 3);
    }

    // A full disk is told apart from other failures, and the batch is kept
    // whole: all of its answers or none.
    void volleSchijf()
    {
        SpeelMap map;
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("Data"))));
        Leerboek boek(pad, QStringLiteral("vol"));
        QVERIFY2(boek.Open() == Boektoestand::Goed, qPrintable(boek.Foutmelding()));
        QSqlQuery vraag(QSqlDatabase::database(QStringLiteral("vol")));
        QVERIFY(vraag.exec(QStringLiteral("PRAGMA page_count")) && vraag.next());
        QVERIFY(vraag.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(vraag.value(0).toInt())));
        vraag.finish();
        QList<Antwoord> veel;
        for (int i = 0; i < 500; ++i)
            veel.append({QStringLiteral("Lotte"), QStringLiteral("woord%1").arg(i), 1, QString(1000, u'x'),
                         Uitkomst::Fout, Maandag.startOfDay(), 100});
        QVERIFY(!boek.Bewaar(veel));
        QCOMPARE(boek.LaatsteToestand(), Boektoestand::Vol);
        QVERIFY(boek.LeesVakken(QStringLiteral("Lotte"))->isEmpty());
    }

    // A real disk running full: the inserts go into the cache and the
    // commit is what fails. The parent is told the truth once (the answers
    // wait and are written when there is room), and at the close every
    // answer lands, whether all the room came back, just enough, or none.
    void volleSchijfVerliestNiets_data()
    {
        QTest::addColumn<qint64>("vrij");
        QTest::newRow("alles weer vrij") << qint64(-1);
        QTest::newRow("net genoeg vrij") << qint64(64);
        // Less than the journal of the waiting answers needs: the room the
        // record kept beside it is given up for them.
        QTest::newRow("bijna niets vrij") << qint64(8);
        QTest::newRow("niets vrij") << qint64(0);
    }
    void volleSchijfVerliestNiets()
    {
        QFETCH(qint64, vrij);
        SpeelMap map;
        GescripteBerichten berichten;
        KleineSchijf schijf(map.filePath(QStringLiteral("Data")), 2048);
        if (!schijf.gemount)
            QSKIP(qPrintable(schijf.reden));
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        {
            Record r;
            QVERIFY(r.record.Open(nullptr));
            r.record.KiesKind(QStringLiteral("Lotte"));
            r.record.Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 100);
            QVERIFY(r.record.WachtOpSchrijven(10000));
            QVERIFY(schijf.Vul());
            for (int i = 0; i < 40; ++i) {
                r.record.Bewaar(QStringLiteral("woord%1").arg(i), 1, QStringLiteral("x"), Uitkomst::Fout, i);
                QVERIFY(!r.record.WachtOpSchrijven(10000));
                QCoreApplication::processEvents();
                r.record.ToonMelding(nullptr);
            }
            QCOMPARE(berichten.berichten.size(), 1);
            QCOMPARE(berichten.berichten.at(0).titel, QStringLiteral("SCHIJF VOL"));
            QVERIFY2(berichten.berichten.at(0).tekst.contains(QStringLiteral("schrijft ze weg zodra er weer plaats is")),
                     qPrintable(berichten.berichten.at(0).tekst));
            QVERIFY(schijf.MaakPlaats(vrij));
        }
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 41);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 41);
    }

    // Two copies of the game for two children on one login: both keep all
    // their answers.
    void tweeSchrijversTegelijk()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        Record een;
        Record twee;
        QVERIFY(een.record.Open(nullptr) && twee.record.Open(nullptr));
        een.record.KiesKind(QStringLiteral("Lotte"));
        twee.record.KiesKind(QStringLiteral("Bram"));
        for (int i = 0; i < 300; ++i) {
            een.record.Bewaar(QStringLiteral("woord%1").arg(i), 1, QString(), Uitkomst::Fout, i);
            twee.record.Bewaar(QStringLiteral("woord%1").arg(i), 2, QStringLiteral("x"), Uitkomst::Goed, i);
        }
        QVERIFY(een.record.WachtOpSchrijven(30000) && twee.record.WachtOpSchrijven(30000));
        QCoreApplication::processEvents();
        een.record.ToonMelding(nullptr);
        QVERIFY(berichten.berichten.isEmpty());
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 600);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 300);
    }

    // The figures of "Mijn voortgang" for a known week, and forgetting a
    // child removes it and nothing of another.
    void voortgangEnVergeten()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        Record r(Maandag.addDays(-40));
        QVERIFY(r.record.Open(nullptr));
        r.record.KiesKind(QStringLiteral("Lotte"));
        // Long ago: outside the 30 days, but its box still counts.
        r.record.Bewaar(QStringLiteral("brandweer"), 3, QString(), Uitkomst::TeLaat, 1);
        r.dag = Maandag;
        for (int i = 0; i < 3; ++i)
            r.record.Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 1);
        r.record.Bewaar(QStringLiteral("kasteel"), 1, QStringLiteral("kastel"), Uitkomst::Fout, 1);
        r.record.Bewaar(QStringLiteral("zwemmen"), 1, QStringLiteral("zwemmen"), Uitkomst::Goed, 1);
        r.dag = Maandag.addDays(2);
        r.record.Bewaar(QStringLiteral("kasteel"), 1, QStringLiteral("kasteel"), Uitkomst::Goed, 1);
        r.record.Bewaar(QStringLiteral("olifant"), 1, QStringLiteral("olifant"), Uitkomst::Goed, 1);
        r.record.Bewaar(QStringLiteral("vlinder"), 1, QStringLiteral("vlider"), Uitkomst::Fout, 1);
        r.record.KiesKind(QStringLiteral("Bram"));
        r.record.Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("x"), Uitkomst::Fout, 1);
        r.record.KiesKind(QStringLiteral("LOTTE"));

        const std::optional<Voortgang> v = r.record.LeesVoortgang();
        QVERIFY(v);
        QCOMPARE(v->naam, QStringLiteral("Lotte"));
        QCOMPARE(v->dagen.size(), VoortgangDagen);
        QCOMPARE(v->dagen.last().dag, Maandag.addDays(2));
        QCOMPARE(v->dagen.first().dag, Maandag.addDays(2 - VoortgangDagen + 1));
        int goed = 0, gemist = 0;
        for (const Voortgang::Dag& dag : v->dagen) {
            goed += dag.goed;
            gemist += dag.gemist;
        }
        QCOMPARE(goed, 3);
        QCOMPARE(gemist, 5);
        QCOMPARE(v->dagen.at(VoortgangDagen - 3).gemist, 4);
        QCOMPARE(v->dagen.at(VoortgangDagen - 3).goed, 1);
        QCOMPARE(v->dagen.last().goed, 2);
        QCOMPARE(v->dagen.last().gemist, 1);
        // schelp, vlinder and brandweer in box 1; kasteel in box 2.
        QCOMPARE(v->perVak, (std::array<int, 3>{3, 1, 0}));
        QCOMPARE(v->moeilijkst.size(), 4);
        QCOMPARE(v->moeilijkst.at(0).woord, QStringLiteral("schelp"));
        QCOMPARE(v->moeilijkst.at(0).gemist, 3);
        QCOMPARE(v->moeilijkst.at(1).woord, QStringLiteral("brandweer"));
        QCOMPARE(v->moeilijkst.at(2).woord, QStringLiteral("kasteel"));
        QCOMPARE(v->moeilijkst.at(2).vak, 2);

        QVERIFY(r.record.Vergeet(QStringLiteral(" lotte")));
        QCOMPARE(r.record.BekendeNamen(), QStringList{QStringLiteral("Bram")});
        QVERIFY(r.record.AanDeBeurt(1).isEmpty());
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 1);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM vakken")), 1);
    }

    // On the next day a missed word comes back once in a series of ten, the
    // rest drawn from the list; its answer moves it up a box. With "Foutjes
    // tonen" off the series is the design's and nothing is recorded.
    void gemistWoordKomtInDeReeksTerug_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::newRow("foutjes tonen aan") << true;
        QTest::newRow("foutjes tonen uit") << false;
    }
    void gemistWoordKomtInDeReeksTerug()
    {
        QFETCH(bool, aan);
        SpeelMap map;
        GescripteBerichten berichten;
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        QDate dag = Maandag;
        frmValtekst scherm;
        scherm.Leren->ZetKlok([&dag] { return dag.startOfDay().addSecs(9 * 3600); });
        QVERIFY(scherm.Leren->Open(&scherm));
        scherm.Leren->KiesKind(QStringLiteral("Lotte"));
        scherm.Leren->Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("schlep"), Uitkomst::Fout, 4000);
        dag = Maandag.addDays(1);
        if (!aan) {
            scherm.imgInstellen_Click();
            scherm.chkFoutjes->setChecked(false);
            scherm.cmdInstellen_Click();
        }
        scherm.show();

        QStringList gevallen;
        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= 10; ++oefening) {
            if (oefening > 1)
                QTest::mouseClick(scherm.cmdVolgende, Qt::LeftButton);
            gevallen << scherm.lblWoord->text();
            QTest::keyClicks(scherm.txtAntwoord, scherm.lblWoord->text());
            QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
        }
        QCOMPARE(berichten.berichten.last().titel, QStringLiteral("EINDE !"));
        QCOMPARE(gevallen.count(QStringLiteral("schelp")), aan ? 1 : 0);
        QCOMPARE(gevallen.count(QStringLiteral("appel")), aan ? 9 : 10);
        QVERIFY(scherm.Leren->WachtOpSchrijven(5000));
        const QString pad = map.filePath(QStringLiteral("Data/leerboek.sqlite"));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), aan ? 11 : 1);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT vak FROM vakken WHERE woord = 'schelp'")), aan ? 2 : 1);
        QVERIFY(scherm.Leren->AanDeBeurt(1).isEmpty() == aan);
    }

    // "Mijn voortgang" opens from the settings panel and from the list of
    // missed words, with the child's figures; forgetting the child there
    // empties its boxes.
    void voortgangVanuitHetSpel()
    {
        SpeelMap map;
        GescripteBerichten berichten;
        QVERIFY(SchrijfBestand(map.filePath(QStringLiteral("Data/woord7.dat")), "appel\r\n"));
        frmValtekst scherm;
        scherm.Leren->ZetKlok([] { return Maandag.startOfDay().addSecs(9 * 3600); });
        QVERIFY(scherm.Leren->Open(&scherm));
        scherm.Leren->KiesKind(QStringLiteral("Lotte"));
        scherm.show();

        QTest::mouseClick(scherm.cmdStarten, Qt::LeftButton);
        for (int oefening = 1; oefening <= 10; ++oefening) {
            if (oefening > 1)
                QTest::mouseClick(scherm.cmdVolgende, Qt::LeftButton);
            QTest::keyClicks(scherm.txtAntwoord, oefening <= 2 ? QStringLiteral("apel") : QStringLiteral("appel"));
            QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
        }
        frmFoutjes* foutjes = frmFoutjes::Geladen();
        QVERIFY(foutjes && foutjes->cmdVoortgang->isVisible());
        QTest::mouseClick(foutjes->cmdVoortgang, Qt::LeftButton);
        frmVoortgang* venster = frmVoortgang::Geladen();
        QVERIFY(venster && venster->isVisible());
        QCOMPARE(venster->windowTitle(), QStringLiteral("Mijn voortgang"));
        QVERIFY(venster->lblMoeilijk->text().contains(QStringLiteral("appel")));
        delete venster;
        delete foutjes;

        scherm.imgInstellen_Click();
        QVERIFY(scherm.cmdVoortgang->isVisible() && scherm.cmdVoortgang->isEnabled());
        QTest::mouseClick(scherm.cmdVoortgang, Qt::LeftButton);
        venster = frmVoortgang::Geladen();
        QVERIFY(venster && venster->isVisible());
        berichten.knopAntwoorden.push_back(Knop::Ja);
        QTest::mouseClick(venster->cmdVergeet, Qt::LeftButton);
        QVERIFY(scherm.Leren->BekendeNamen().isEmpty());
        QVERIFY(scherm.Leren->AanDeBeurt(1).isEmpty());
        scherm.cmdInstellen_Click();
    }
};

QTEST_MAIN(TestLeren)
#include "tst_leren.moc"
