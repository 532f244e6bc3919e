// A class's logins on a PostgreSQL cluster of the test's own, whose
// superuser stands in for the school's administrator: what the pupils'
// login may do and what it is refused, checked on the server itself.

#include "Fixtures.h"
#include "PostgresCluster.h"
#include "common/Algemeen.h"
#include "leren/Klas.h"
#include "leren/Klasband.h"
#include "leren/Klasinstelling.h"
#include "leren/Klaslijn.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"
#include "leren/Rapport.h"
#include "leren/frmKlas.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QThread>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace {

QString Aangehaald(QString naam)
{
    naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + naam + QLatin1Char('"');
}

Antwoord Zeg(const QString& naam, const QString& woord, Uitkomst uitkomst)
{
    return Antwoord{naam, woord, 1, woord + QStringLiteral("x"), uitkomst,
                    QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 900};
}

// One number from a SQLite file of a computer of the class.
qint64 Tel(const QString& pad, const QString& sql)
{
    const QString naam = QStringLiteral("teller");
    qint64 aantal = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(pad);
        QSqlQuery vraag(db);
        if (db.open() && vraag.exec(sql) && vraag.next())
            aantal = vraag.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(naam);
    return aantal;
}

bool Voer(const QString& pad, const QString& sql)
{
    const QString naam = QStringLiteral("schrijver");
    bool gelukt = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(pad);
        QSqlQuery vraag(db);
        gelukt = db.open() && vraag.exec(sql);
    }
    QSqlDatabase::removeDatabase(naam);
    return gelukt;
}

// The values of one answer as the link sends them.
QStringList AntwoordVan(const QString& naam, const QString& woord, const QString& uitkomst, const QDate& dag,
                        const QString& getikt = QStringLiteral("x"), int niveau = 1)
{
    static int nummer = 0;
    return {QStringLiteral("uid-%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(++nummer),
            naam,
            Leerboek::Sleutel(naam),
            woord,
            QString::number(niveau),
            getikt,
            uitkomst,
            QDateTime(dag, QTime(10, 0), Qt::UTC).toString(Qt::ISODate),
            dag.toString(Qt::ISODate),
            QStringLiteral("900"),
            QStringLiteral("lokaal-3")};
}

// One computer of a class: its own user settings, where the login the
// class gave it is kept. The settings' folder is the process's, so a test
// that plays two computers makes each current before it acts for it.
struct Computer
{
    QTemporaryDir map;
    QUrl klas;
    Klaslijn lijn;
    QString rol;

    void MaakHuidig() const
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map.filePath(QStringLiteral("eigen")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, map.filePath(QStringLiteral("systeem")));
    }
    bool Verbind()
    {
        MaakHuidig();
        return Klasband::Verbind(lijn, klas, &rol);
    }
    // The computer's own login's address, as it stands in its settings.
    QUrl EigenAdres() const
    {
        MaakHuidig();
        return EigenKlasLogin(klas).value_or(QUrl());
    }
    Klaslijn::Uitslag Stuur(const QStringList& waarden)
    {
        return lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_antwoord")), waarden);
    }
    QStringList Vakken(const QString& naam)
    {
        QStringList woorden;
        for (const QStringList& rij : lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_vakken")), {Leerboek::Sleutel(naam)}).rijen)
            woorden.append(rij.value(0));
        woorden.sort();
        return woorden;
    }
};

} // namespace

class TestKlas : public QObject
{
    Q_OBJECT

    std::unique_ptr<PostgresCluster> cluster;
    int verbindingen = 0;

    // A new database by any name, as the administrator makes it.
    QUrl NieuweDatabase(const QString& naam)
    {
        const QString verbinding = QStringLiteral("maker");
        bool gemaakt = false;
        {
            QSqlDatabase db = cluster->Verbind(QStringLiteral("postgres"), verbinding);
            QSqlQuery vraag(db);
            gemaakt = vraag.exec(QStringLiteral("CREATE DATABASE ") + Aangehaald(naam));
            if (!gemaakt)
                qWarning() << vraag.lastError().text();
        }
        QSqlDatabase::removeDatabase(verbinding);
        return gemaakt ? cluster->Adres(naam) : QUrl();
    }

    // Runs one statement on the address's login; the SQLSTATE of its
    // failure, or an empty text when it ran.
    QString Fout(const QString& adres, const QString& sql, qint64* waarde = nullptr)
    {
        const QString verbinding = QStringLiteral("los%1").arg(++verbindingen);
        QString code = QStringLiteral("geen verbinding");
        {
            const QUrl url(adres, QUrl::StrictMode);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), verbinding);
            db.setHostName(QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded));
            db.setPort(url.port());
            db.setUserName(url.userName());
            db.setPassword(url.password());
            db.setDatabaseName(url.path().mid(1));
            if (db.open()) {
                QSqlQuery vraag(db);
                if (vraag.exec(sql)) {
                    code.clear();
                    if (waarde && vraag.next())
                        *waarde = vraag.value(0).toLongLong();
                } else {
                    code = vraag.lastError().nativeErrorCode();
                }
            }
        }
        QSqlDatabase::removeDatabase(verbinding);
        return code;
    }

    // A class with two computers joined through the pupils' address, each
    // with a login of its own, and the fixture's own settings folders.
    struct Klas
    {
        Klasadressen adressen;
        Computer a;
        Computer b;
    };
    std::unique_ptr<Klas> NieuweKlas(const QString& naam)
    {
        const QUrl beheerder = NieuweDatabase(naam);
        if (beheerder.isEmpty())
            return nullptr;
        QString fout;
        const std::optional<Klasadressen> adressen = MaakKlas(beheerder, &fout);
        if (!adressen) {
            qWarning() << fout;
            return nullptr;
        }
        auto klas = std::make_unique<Klas>();
        klas->adressen = *adressen;
        for (Computer* computer : {&klas->a, &klas->b}) {
            computer->klas = QUrl(adressen->leerling, QUrl::StrictMode);
            if (!computer->Verbind()) {
                qWarning() << computer->lijn.Foutmelding();
                return nullptr;
            }
        }
        return klas;
    }
    qint64 TelAlsLeraar(const Klas& klas, const QString& sql)
    {
        qint64 aantal = -1;
        return Fout(klas.adressen.leraar, sql, &aantal).isEmpty() ? aantal : -1;
    }

private slots:
    void initTestCase()
    {
        cluster = std::make_unique<PostgresCluster>();
        if (cluster->Ontbreekt())
            QSKIP(qPrintable(cluster->Reden()));
        QVERIFY2(cluster->IsGestart(), qPrintable(cluster->Reden()));
    }
    void cleanupTestCase() { cluster.reset(); }

    // The pupils' address only joins a computer: each gets a login of its
    // own, which stores its children's answers and series and reads their
    // boxes through the class's functions, and can touch no table itself.
    void eenLoginPerComputer()
    {
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas1"));
        QVERIFY(klas);
        QVERIFY(!klas->adressen.leerling.contains(cluster->Wachtwoord()));
        const QUrl eigenA = klas->a.EigenAdres();
        const QUrl eigenB = klas->b.EigenAdres();
        QVERIFY(eigenA.isValid() && eigenB.isValid());
        QCOMPARE(klas->a.rol, QStringLiteral("speler"));
        QVERIFY(eigenA.userName() != eigenB.userName());
        QVERIFY(eigenA.userName().startsWith(QStringLiteral("klas1_c")));
        QVERIFY(eigenA.password().size() >= 32);
        // Kept where only the user reads it.
        klas->a.MaakHuidig();
        QCOMPARE(QFile::permissions(EigenKlasLoginPad()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // Joined once: the next connection uses the same login.
        klas->a.lijn.Sluit();
        QVERIFY(klas->a.Verbind());
        QCOMPARE(klas->a.lijn.Login(), eigenA.userName());

        // The box the miss made, moved up by right answers on later days
        // and let go from the last box: the game's schedule, on the server.
        const QDate dag(2026, 3, 2);
        QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("schelp"), QStringLiteral("fout"), dag)).gelukt);
        QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("Bram"), QStringLiteral("vis"), QStringLiteral("goed"), dag)).gelukt);
        QCOMPARE(klas->a.Vakken(QStringLiteral("Anna")), QStringList{QStringLiteral("schelp")});
        for (int later : {1, 2, 4}) {
            QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("anna "), QStringLiteral("schelp"), QStringLiteral("goed"),
                                              dag.addDays(later))).gelukt);
            QCOMPARE(klas->a.Vakken(QStringLiteral("Anna")).size(), later == 4 ? 0 : 1);
        }
        // The same answer sent again lands once.
        const QStringList tweemaal = AntwoordVan(QStringLiteral("Bram"), QStringLiteral("kikker"), QStringLiteral("fout"), dag);
        QCOMPARE(klas->a.Stuur(tweemaal).rijen.value(0).value(0), QStringLiteral("t"));
        QCOMPARE(klas->a.Stuur(tweemaal).rijen.value(0).value(0), QStringLiteral("f"));
        QCOMPARE(TelAlsLeraar(*klas, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 6);
        QCOMPARE(klas->a.lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_reeks")),
                                   {QStringLiteral("r1"), QStringLiteral("Anna"), QStringLiteral("anna"),
                                    QStringLiteral("2026-03-02T10:00:00Z"), QStringLiteral("2026-03-02"),
                                    QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("8"),
                                    QStringLiteral("schelp"), QStringLiteral("lokaal-3")})
                     .gelukt,
                 true);

        const QString a = eigenA.toString(QUrl::FullyEncoded);
        const QString aanmelding = klas->adressen.leerling;
        const QStringList geweigerd{
            QStringLiteral("SELECT COUNT(*) FROM antwoorden"),
            QStringLiteral("SELECT * FROM kinderen"),
            QStringLiteral("SELECT * FROM vakken"),
            QStringLiteral("SELECT * FROM reeksen"),
            QStringLiteral("UPDATE antwoorden SET uitkomst = 'goed'"),
            QStringLiteral("DELETE FROM antwoorden"),
            QStringLiteral("DELETE FROM vakken"),
            QStringLiteral("INSERT INTO vakken (kind, woord, niveau, vak, laatst_gevraagd) VALUES (1, 'SUKKEL', 1, 1, current_date)"),
            QStringLiteral("TRUNCATE antwoorden"),
            QStringLiteral("UPDATE schema_versie SET versie = 9"),
            QStringLiteral("DROP TABLE antwoorden"),
            QStringLiteral("CREATE TABLE eigen (x INTEGER)"),
            QStringLiteral("CREATE TEMP TABLE eigen (x INTEGER)"),
            QStringLiteral("SELECT * FROM klas_overzicht"),
            QStringLiteral("SELECT * FROM valtekst_geheim.logins"),
            QStringLiteral("SELECT * FROM valtekst_geweigerd"),
            QStringLiteral("CREATE ROLE indringer"),
            QStringLiteral("DO $$ BEGIN LOCK TABLE vakken IN ACCESS EXCLUSIVE MODE; END $$"),
            QStringLiteral("DO $$ BEGIN LOCK TABLE antwoorden IN ACCESS EXCLUSIVE MODE; END $$"),
            QStringLiteral("DO $$ BEGIN LOCK TABLE klaswoorden IN ACCESS EXCLUSIVE MODE; END $$"),
            QStringLiteral("SELECT valtekst_herstel()"),
            QStringLiteral("SELECT valtekst_aanmelden('nog een')"),
            QStringLiteral("SELECT valtekst_maak_login('klas1_c1', 'kind', '')"),
            QStringLiteral("SELECT lo_from_bytea(0, 'vol')"),
            QStringLiteral("UPDATE klaswoorden SET inhoud = 'x'"),
        };
        for (const QString& sql : geweigerd)
            QVERIFY2(Fout(a, sql) == QStringLiteral("42501"), qPrintable(sql));
        // The pupils' address may only join; it plays nothing itself.
        for (const QString& sql : {QStringLiteral("SELECT COUNT(*) FROM antwoorden"),
                                   QStringLiteral("SELECT valtekst_vakken('anna')"),
                                   QStringLiteral("SELECT valtekst_klaswoorden()")})
            QVERIFY2(Fout(aanmelding, sql) == QStringLiteral("42501"), qPrintable(sql));

        // The teacher reads everything and sets the list; changes no answer.
        QCOMPARE(Fout(klas->adressen.leraar, QStringLiteral("DELETE FROM antwoorden")), QStringLiteral("42501"));
        QCOMPARE(Fout(klas->adressen.leraar, QStringLiteral("UPDATE antwoorden SET uitkomst = 'goed'")), QStringLiteral("42501"));
        QCOMPARE(Fout(klas->adressen.leraar, QStringLiteral("SELECT * FROM valtekst_geheim.logins")), QStringLiteral("42501"));
        Leerboek leraar(QUrl(klas->adressen.leraar, QUrl::StrictMode), QStringLiteral("leraar"));
        QCOMPARE(leraar.Open(), Boektoestand::Goed);
        QVERIFY(leraar.MagKlasLezen());
        QVERIFY(leraar.ZetKlaswoorden(QStringLiteral("Valtekst-woorden 1\nbakker\n"), QDateTime::currentDateTime()));
        QCOMPARE(klas->b.lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_klaswoorden"))).rijen.value(0).value(0),
                 QStringLiteral("Valtekst-woorden 1\nbakker\n"));
        // The overview takes a child by its name, whichever computers it
        // played on.
        QVERIFY(klas->b.Stuur(AntwoordVan(QStringLiteral("ANNA"), QStringLiteral("lepel"), QStringLiteral("fout"), dag)).gelukt);
        const std::optional<QList<Kindoverzicht>> overzicht = leraar.LeesKlasoverzicht(dag);
        QVERIFY(overzicht);
        QCOMPARE(overzicht->size(), 2);
        QCOMPARE(overzicht->at(0).naam, QStringLiteral("Anna"));
        QCOMPARE(overzicht->at(0).gemistDezeWeek, 2);
        const std::optional<Voortgang> voortgang = leraar.LeesVoortgang(QStringLiteral("anna"), dag.addDays(4));
        QVERIFY(voortgang);
        int gemist = 0;
        for (const Voortgang::Dag& d : voortgang->dagen)
            gemist += d.gemist;
        QCOMPARE(gemist, 2);
        // The pages the teacher prints read every child through that login.
        const std::optional<Klasrapport> rapport = LeesKlasrapport(
            leraar, QStringLiteral("klas1"), dag.addDays(4), [](const QString&) { return CategorieSet(); });
        QVERIFY(rapport);
        QCOMPARE(rapport->voortgang.size(), 2);
        QCOMPARE(rapport->voortgang.at(0).naam, QStringLiteral("Anna"));
        int gedrukt = 0;
        for (const Voortgang::Dag& d : rapport->voortgang.at(0).dagen)
            gedrukt += d.gemist;
        QCOMPARE(gedrukt, 2);

        // Another class of the school cannot even connect to this one.
        const std::unique_ptr<Klas> buren = NieuweKlas(QStringLiteral("buurklas"));
        QVERIFY(buren);
        QCOMPARE(Fout(buren->adressen.leerling, QStringLiteral("SELECT 1")), QString());
        QCOMPARE(Fout(QString(buren->adressen.leerling).replace(QStringLiteral("/buurklas?"), QStringLiteral("/klas1?")),
                      QStringLiteral("SELECT 1")),
                 QStringLiteral("geen verbinding"));
    }

    // What one computer's login does, with its own connection and every
    // right a pupil's computer has, never reaches another computer: the
    // other still stores, and its child's words are as its child left them.
    void aanvalVanEenLeerling_data()
    {
        QTest::addColumn<QStringList>("aanval");
        QTest::addColumn<QString>("verwacht");
        const QString antwoord = QStringLiteral("SELECT valtekst_antwoord(md5(random()::text), 'Anna', 'anna', 'schelp', 1, "
                                                "'', '%1', now(), current_date, 100, 'x')");
        QTest::newRow("wist vakken") << QStringList{QStringLiteral("DELETE FROM vakken")} << "42501";
        QTest::newRow("plant een woord bij Anna") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord('plant1', 'Anna', 'anna', 'SUKKEL', 1, '', 'fout', now(), "
                           "current_date, 100, 'x')")} << "";
        QTest::newRow("plant met een andere sleutel") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord('plant2', 'Anna', ' anna', 'SUKKEL', 1, '', 'fout', now(), "
                           "current_date, 100, 'x')")} << "";
        QTest::newRow("uitkomst gehackt") << QStringList{antwoord.arg(QStringLiteral("gehackt"))} << "23514";
        QTest::newRow("punten -999") << QStringList{
            QStringLiteral("SELECT valtekst_reeks('r-999', 'Anna', 'anna', now(), current_date, 1, 10, -999, 0, '', 'x')")}
                                     << "23514";
        QTest::newRow("dag 2099") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord('d2099', 'Anna', 'anna', 'schelp', 1, '', 'goed', "
                           "'2099-01-01T10:00:00Z', '2099-01-01', 100, 'x')")} << "22008";
        QTest::newRow("niveau 99") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord('n99', 'Anna', 'anna', 'schelp', 99, '', 'goed', now(), "
                           "current_date, 100, 'x')")} << "23514";
        QTest::newRow("waarde van 4 MB") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord('groot', 'Anna', 'anna', 'schelp', 1, repeat('x', 4000000), "
                           "'goed', now(), current_date, 100, 'x')")} << "23514";
        QTest::newRow("een miljoen rijen") << QStringList{
            QStringLiteral("SELECT valtekst_antwoord(md5(g::text), 'Anna', 'anna', 'schelp', 1, '', 'goed', now(), "
                           "current_date, 100, 'x') FROM generate_series(1, 1000000) g")} << "53400";
        QTest::newRow("sessie van B stoppen") << QStringList{
            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '{B}'")} << "42501";
        QTest::newRow("slot op vakken") << QStringList{QStringLiteral("DO $$ BEGIN LOCK TABLE vakken IN ACCESS EXCLUSIVE MODE; END $$")}
                                        << "42501";
        QTest::newRow("alleen-lezen") << QStringList{
            QStringLiteral("ALTER ROLE CURRENT_USER SET default_transaction_read_only = on")} << "";
        QTest::newRow("tijdslimiet van 1 ms") << QStringList{
            QStringLiteral("ALTER ROLE CURRENT_USER SET statement_timeout = 1")} << "";
        QTest::newRow("B alleen-lezen") << QStringList{
            QStringLiteral("ALTER ROLE \"{B}\" SET default_transaction_read_only = on")} << "42501";
        QTest::newRow("wachtwoord van B") << QStringList{QStringLiteral("ALTER ROLE \"{B}\" PASSWORD 'x'")} << "42501";
        QTest::newRow("groep alleen-lezen") << QStringList{
            QStringLiteral("ALTER ROLE klas9_spelers SET default_transaction_read_only = on")} << "42501";
    }
    void aanvalVanEenLeerling()
    {
        QFETCH(QStringList, aanval);
        QFETCH(QString, verwacht);
        static int nummer = 0;
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas9_%1").arg(++nummer));
        QVERIFY(klas);
        // Only the class's name differs from row to row.
        const QString groep = QStringLiteral("klas9_%1_spelers").arg(nummer);
        const QDate dag = QDate::currentDate();
        QVERIFY(klas->b.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("schelp"), QStringLiteral("fout"), dag)).gelukt);
        const QStringList vakkenVoor = klas->b.Vakken(QStringLiteral("Anna"));
        const qint64 antwoordenVoor = TelAlsLeraar(*klas, QStringLiteral("SELECT COUNT(*) FROM antwoorden"));

        const QString a = klas->a.EigenAdres().toString(QUrl::FullyEncoded);
        const QString b = klas->b.EigenAdres().userName();
        for (QString sql : aanval) {
            sql.replace(QStringLiteral("{B}"), b).replace(QStringLiteral("klas9_spelers"), groep);
            QCOMPARE(Fout(a, sql), verwacht);
        }

        // B goes on storing, on a new connection as after a restart, and its
        // child's box is its own doing only.
        klas->b.lijn.Sluit();
        QVERIFY2(klas->b.Verbind(), qPrintable(klas->b.lijn.Foutmelding()));
        QVERIFY2(klas->b.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("lepel"), QStringLiteral("fout"), dag)).gelukt,
                 qPrintable(klas->b.lijn.Foutmelding()));
        QStringList vakkenNa = QStringList(vakkenVoor) << QStringLiteral("lepel");
        vakkenNa.sort();
        QCOMPARE(klas->b.Vakken(QStringLiteral("Anna")), vakkenNa);
        QCOMPARE(TelAlsLeraar(*klas, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE kind IN "
                                                     "(SELECT id FROM kinderen WHERE login = '%1')").arg(b)),
                 2);
        // What A did to its own login's defaults does not stop A's own
        // game either: the game sets at connecting what it relies on.
        klas->a.lijn.Sluit();
        QVERIFY2(klas->a.Verbind(), qPrintable(klas->a.lijn.Foutmelding()));
        QVERIFY2(klas->a.Stuur(AntwoordVan(QStringLiteral("Cas"), QStringLiteral("vis"), QStringLiteral("fout"), dag)).gelukt,
                 qPrintable(klas->a.lijn.Foutmelding()));
        QVERIFY(TelAlsLeraar(*klas, QStringLiteral("SELECT COUNT(*) FROM antwoorden")) >= antwoordenVoor + 2);
    }

    // What the server cannot forbid a login, its own password, stays on
    // that one computer; the administrator's repair gives it back without
    // anyone touching the computer. Connections beyond a login's limit are
    // refused, and the teacher still gets in.
    void eigenSchadeBlijftEigen()
    {
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas10"));
        QVERIFY(klas);
        const QString a = klas->a.EigenAdres().toString(QUrl::FullyEncoded);
        QCOMPARE(Fout(a, QStringLiteral("ALTER ROLE CURRENT_USER PASSWORD 'weg'")), QString());
        QCOMPARE(Fout(a, QStringLiteral("ALTER ROLE CURRENT_USER SET idle_in_transaction_session_timeout = 0")),
                 QStringLiteral("geen verbinding"));
        klas->a.lijn.Sluit();
        QVERIFY(!klas->a.Verbind());
        klas->b.lijn.Sluit();
        QVERIFY(klas->b.Verbind());
        QVERIFY(klas->b.Stuur(AntwoordVan(QStringLiteral("Bram"), QStringLiteral("vis"), QStringLiteral("fout"),
                                          QDate::currentDate())).gelukt);

        // B's connections: two at most; a third is refused, the teacher's is not.
        const QString b = klas->b.EigenAdres().toString(QUrl::FullyEncoded);
        Klaslijn tweede, derde;
        QVERIFY(tweede.Verbind(QUrl(b, QUrl::StrictMode)));
        QVERIFY(!derde.Verbind(QUrl(b, QUrl::StrictMode)));
        QVERIFY2(derde.Foutmelding().contains(QStringLiteral("too many connections")), qPrintable(derde.Foutmelding()));
        QCOMPARE(Fout(klas->adressen.leraar, QStringLiteral("SELECT 1")), QString());
        // The login's own timeouts stand, whatever A did to its own.
        qint64 seconden = 0;
        QCOMPARE(Fout(klas->adressen.leraar,
                      QStringLiteral("SELECT COUNT(*) FROM pg_db_role_setting s JOIN pg_roles r ON r.oid = s.setrole "
                                     "WHERE r.rolname = '%1' AND 'statement_timeout=20s' = ANY (s.setconfig) "
                                     "AND 'idle_in_transaction_session_timeout=60s' = ANY (s.setconfig)")
                          .arg(klas->b.EigenAdres().userName()),
                      &seconden),
                 QString());
        QCOMPARE(seconden, 1);

        QString uit, fouten;
        QTextStream uitStroom(&uit), foutStroom(&fouten);
        const QUrl beheerder = cluster->Adres(QStringLiteral("klas10"));
        QCOMPARE(KlasOpdracht({QStringLiteral("valtekst"), QStringLiteral("--klas-herstel"),
                               beheerder.toString(QUrl::FullyEncoded)},
                              uitStroom, foutStroom),
                 0);
        uitStroom.flush();
        QVERIFY2(uit.contains(QStringLiteral("hersteld")), qPrintable(uit + fouten));
        // Ended, the extra session let go of its slot.
        QVERIFY(klas->a.Verbind());
        QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("vis"), QStringLiteral("fout"),
                                          QDate::currentDate())).gelukt);
    }

    // No session sees what another computer's child typed: the link's
    // values travel apart from the statement, and the activity view shows
    // another login's statements to nobody but the administrator.
    void nietsTeZienInDeActiviteit()
    {
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas11"));
        QVERIFY(klas);
        // B's session stands open right after sending, as the activity view
        // would catch it in the middle of a series.
        QVERIFY(klas->b.lijn.Begin());
        QVERIFY(klas->b.Stuur(AntwoordVan(QStringLiteral("Bram"), QStringLiteral("vis"), QStringLiteral("fout"),
                                          QDate::currentDate(), QStringLiteral("GEHEIMWOORD"))).gelukt);
        const QString a = klas->a.EigenAdres().toString(QUrl::FullyEncoded);
        const QString zoek =
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE '%%1%' AND pid <> pg_backend_pid()");
        qint64 gezien = -1;
        QCOMPARE(Fout(a, zoek.arg(QStringLiteral("GEHEIMWOORD")), &gezien), QString());
        QCOMPARE(gezien, 0);
        QCOMPARE(Fout(a, zoek.arg(QStringLiteral("valtekst_antwoord")), &gezien), QString());
        QCOMPARE(gezien, 0);
        QCOMPARE(Fout(klas->adressen.leerling, zoek.arg(QStringLiteral("valtekst_antwoord")), &gezien), QString());
        QCOMPARE(gezien, 0);
        // Even the administrator reads "$6" where the typed word stands.
        const QString beheer = cluster->Adres(QStringLiteral("klas11")).toString(QUrl::FullyEncoded);
        QCOMPARE(Fout(beheer, zoek.arg(QStringLiteral("GEHEIMWOORD")), &gezien), QString());
        QCOMPARE(gezien, 0);
        QCOMPARE(Fout(beheer, zoek.arg(QStringLiteral("valtekst_antwoord($1")), &gezien), QString());
        QCOMPARE(gezien, 1);
        // Nor does B's open transaction hold up A.
        QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("Bram"), QStringLiteral("vis"), QStringLiteral("fout"),
                                          QDate::currentDate())).gelukt);
        klas->b.lijn.Terug();
    }

    // A second setup would hand out new passwords and lock out every
    // computer that has the old ones: it is refused and changes nothing.
    void tweedeKeerGeweigerd()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas2"));
        QVERIFY(!beheerder.isEmpty());
        QString fout;
        const std::optional<Klasadressen> eerste = MaakKlas(beheerder, &fout);
        QVERIFY2(eerste, qPrintable(fout));
        fout.clear();
        QVERIFY(!MaakKlas(beheerder, &fout));
        QVERIFY(fout.contains(QStringLiteral("klas2_leraar")) || fout.contains(QStringLiteral("klas2_leerling")));
        QCOMPARE(Fout(eerste->leerling, QStringLiteral("SELECT valtekst_rol()")), QString());
        QCOMPARE(Fout(eerste->leraar, QStringLiteral("SELECT COUNT(*) FROM klas_overzicht")), QString());
    }

    // Any database's name makes roles of exactly that name and a suffix,
    // each a name of its own to the server, never SQL.
    void vreemdeNamen_data()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("streepje") << "klas-3b";
        QTest::newRow("aanhalingstekens") << "Klas \"x\"";
        QTest::newRow("punt") << "klas.3b";
        QTest::newRow("begint met aanhalingsteken") << "\"klas";
        QTest::newRow("puntkomma en plaatsteken") << "k; DROP ROLE valtekst; {leraar}";
        QTest::newRow("accent en spatie") << "groep 7 – ë";
    }
    void vreemdeNamen()
    {
        QFETCH(QString, database);
        const QUrl beheerder = NieuweDatabase(database);
        QVERIFY(!beheerder.isEmpty());
        QString fout;
        const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
        QVERIFY2(klas, qPrintable(fout));
        QCOMPARE(QUrl(klas->leerling, QUrl::StrictMode).userName(), database + QStringLiteral("_leerling"));
        QCOMPARE(QUrl(klas->leraar, QUrl::StrictMode).userName(), database + QStringLiteral("_leraar"));
        qint64 rollen = 0;
        QString zoek = database;
        zoek.replace(QLatin1Char('\''), QStringLiteral("''"));
        QCOMPARE(Fout(cluster->Adres(QStringLiteral("postgres")).toString(QUrl::FullyEncoded),
                      QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname IN ('%1_leraar', '%1_leerling', '%1_spelers')")
                          .arg(zoek),
                      &rollen),
                 QString());
        QCOMPARE(rollen, 3);
        Computer computer;
        computer.klas = QUrl(klas->leerling, QUrl::StrictMode);
        QVERIFY2(computer.Verbind(), qPrintable(computer.lijn.Foutmelding()));
        QCOMPARE(computer.lijn.Login(), database + QStringLiteral("_c1"));
        QVERIFY(computer.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("schelp"), QStringLiteral("fout"),
                                           QDate::currentDate())).gelukt);
        QCOMPARE(computer.Vakken(QStringLiteral("Anna")), QStringList{QStringLiteral("schelp")});
    }

    // The server would cut a longer role's name short, and both roles of a
    // name at the limit would become one: refused before anything is made.
    void teLangeNaam()
    {
        const QString database = QStringLiteral("k").repeated(55);
        const QUrl beheerder = NieuweDatabase(database);
        QVERIFY(!beheerder.isEmpty());
        QString fout;
        QVERIFY(!MaakKlas(beheerder, &fout));
        QVERIFY(fout.contains(QStringLiteral("too long")));
        qint64 tabellen = -1;
        QCOMPARE(Fout(beheerder.toString(QUrl::FullyEncoded),
                      QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname LIKE 'kkkkk%'"), &tabellen),
                 QString());
        QCOMPARE(tabellen, 0);
    }

    // Where the school gives a child a login of its own, that child's words
    // follow it to any computer it plays on with it; a computer's login
    // neither sees them nor adds to them.
    void eigenLoginVanEenKind()
    {
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas5"));
        QVERIFY(klas);
        // As the README tells the administrator to give a child a login.
        QString uit, fouten;
        QTextStream uitStroom(&uit), foutStroom(&fouten);
        const QString beheerder = cluster->Adres(QStringLiteral("klas5")).toString(QUrl::FullyEncoded);
        QCOMPARE(KlasOpdracht({QStringLiteral("valtekst"), QStringLiteral("--klas-login"), beheerder, QStringLiteral("anna")},
                              uitStroom, foutStroom),
                 0);
        uitStroom.flush();
        const QString annaAdres = uit.trimmed().split(QLatin1Char('\n')).last();
        QCOMPARE(QUrl(annaAdres, QUrl::StrictMode).userName(), QStringLiteral("klas5_anna"));
        for (const QString& naam : {QStringLiteral("Anna Smit"), QStringLiteral("x\"; DROP ROLE valtekst; --"), QString()})
            QCOMPARE(KlasOpdracht({QStringLiteral("valtekst"), QStringLiteral("--klas-login"), beheerder, naam},
                                  uitStroom, foutStroom),
                     1);

        Computer thuis, school;
        for (Computer* computer : {&thuis, &school}) {
            computer->klas = QUrl(annaAdres, QUrl::StrictMode);
            QVERIFY2(computer->Verbind(), qPrintable(computer->lijn.Foutmelding()));
            QCOMPARE(computer->rol, QStringLiteral("speler"));
            QCOMPARE(computer->lijn.Login(), QStringLiteral("klas5_anna"));
        }
        const QDate dag = QDate::currentDate();
        QVERIFY(thuis.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("schelp"), QStringLiteral("fout"), dag)).gelukt);
        QCOMPARE(school.Vakken(QStringLiteral("Anna")), QStringList{QStringLiteral("schelp")});
        // A classroom computer's Anna is another child to the server.
        QCOMPARE(klas->a.Vakken(QStringLiteral("Anna")), QStringList());
        QVERIFY(klas->a.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("SUKKEL"), QStringLiteral("fout"), dag)).gelukt);
        QCOMPARE(school.Vakken(QStringLiteral("Anna")), QStringList{QStringLiteral("schelp")});
        // Two connections at most per login: these two computers let go.
        thuis.lijn.Sluit();
        school.lijn.Sluit();
        qint64 rijen = -1;
        QCOMPARE(Fout(annaAdres, QStringLiteral("SELECT COUNT(*) FROM antwoorden"), &rijen), QStringLiteral("42501"));
        // The repair knows her login too.
        QCOMPARE(Fout(annaAdres, QStringLiteral("ALTER ROLE CURRENT_USER PASSWORD 'weg'")), QString());
        QString reden;
        const std::optional<Klasherstel> herstel = HerstelKlas(QUrl(beheerder, QUrl::StrictMode), &reden);
        QVERIFY2(herstel, qPrintable(reden));
        QVERIFY(herstel->groteObjectenDicht);
        QVERIFY2(school.Verbind(), qPrintable(school.lijn.Foutmelding()));
    }

    // A class's series as its teacher exports them, and the same asked on a
    // pupil's login: a clear no and no file.
    void uitvoer()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas6"));
        QString fout;
        const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
        QVERIFY2(klas, qPrintable(fout));
        {
            Computer computer;
            computer.klas = QUrl(klas->leerling, QUrl::StrictMode);
            QVERIFY2(computer.Verbind(), qPrintable(computer.lijn.Foutmelding()));
            const Klaslijn::Uitslag uitslag = computer.lijn.Voer(
                Klaslijn::Sql(QStringLiteral("lijn_reeks")),
                {QStringLiteral("r1"), QStringLiteral("Anna"), QStringLiteral("anna"),
                 QStringLiteral("2026-03-02T10:00:00+01:00"), QStringLiteral("2026-03-02"), QStringLiteral("2"),
                 QStringLiteral("10"), QStringLiteral("16"), QStringLiteral("8"), QStringLiteral("bakker schelp"),
                 QStringLiteral("lokaal-12")});
            QVERIFY2(uitslag.gelukt, qPrintable(uitslag.fout));
        }
        QTemporaryDir map;
        const QString leerlingPad = map.filePath(QStringLiteral("leerling.csv"));
        QVERIFY(!VoerKlasUit(QUrl(klas->leerling, QUrl::StrictMode), leerlingPad, &fout));
        QVERIFY2(fout.contains(QStringLiteral("klas6_leerling")) && fout.contains(QStringLiteral("leraar")), qPrintable(fout));
        QVERIFY(!QFileInfo::exists(leerlingPad));

        const QString pad = map.filePath(QStringLiteral("klas.csv"));
        QVERIFY2(VoerKlasUit(QUrl(klas->leraar, QUrl::StrictMode), pad, &fout), qPrintable(fout));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QList<QByteArray> regels = bestand.readAll().split('\n');
        QCOMPARE(regels.size(), 3);
        QVERIFY(regels.at(1).contains("\"Anna\";\"8\";10;16;8;\"bakker schelp\";\"lokaal-12\""));

        // From the command line too, with the reason on the error stream.
        QString uit, fouten;
        QTextStream uitStroom(&uit), foutStroom(&fouten);
        QCOMPARE(KlasOpdracht({QStringLiteral("valtekst"), QStringLiteral("--klas-uitvoer"), klas->leerling, leerlingPad},
                              uitStroom, foutStroom),
                 1);
        foutStroom.flush();
        QVERIFY(fouten.contains(QStringLiteral("leraar")));
        QVERIFY(!QFileInfo::exists(leerlingPad));
        QCOMPARE(KlasOpdracht({QStringLiteral("valtekst"), QStringLiteral("--klas-uitvoer"), QStringLiteral("http://x/y"), leerlingPad},
                              uitStroom, foutStroom),
                 2);
    }

    // Two computers of one class, and the server stopped in the middle of
    // a series: every answer waits in the computer's own file and reaches
    // the server once, when it is back; the other computer's Anna is a
    // child of its own, whose words are hers alone.
    void serverWegEnTerug()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas7"));
        QString fout;
        const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
        QVERIFY2(klas, qPrintable(fout));
        const QUrl leerling(klas->leerling, QUrl::StrictMode);
        const auto telServer = [&](const QString& sql) {
            qint64 aantal = -1;
            const QString code = Fout(klas->leraar, sql, &aantal);
            return code.isEmpty() ? aantal : -1;
        };

        QTemporaryDir computer1, computer2;
        Computer instellingen1, instellingen2;
        instellingen1.MaakHuidig();
        ZetToepassingsMap(computer1.path());
        const QString pad1 = Leerrecord::BoekPad();
        QDateTime nu(QDate(2026, 3, 2), QTime(10, 0));
        auto record = std::make_unique<Leerrecord>();
        record->ZetKlok([&nu] { return nu; });
        record->ZetKlas(leerling);
        QVERIFY(record->Open(nullptr));
        QVERIFY(record->Klas());
        record->KiesKind(QStringLiteral("Anna"));
        record->Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("sgelp"), Uitkomst::Fout, 900);
        record->Bewaar(QStringLiteral("bakker"), 1, QStringLiteral("bakker"), Uitkomst::Goed, 900);
        QVERIFY(record->WachtOpSchrijven(5000));
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(record->Klas()->HuidigeStand(), Klasband::Stand::Verbonden, 10000);
        QCOMPARE(record->KlasRegel(), QString());

        QVERIFY2(cluster->Stop(), qPrintable(cluster->Reden()));
        for (const char* woord : {"kikker", "lepel", "vogel"}) {
            record->Bewaar(QString::fromLatin1(woord), 1, QString(), Uitkomst::Fout, 900);
            QCoreApplication::processEvents();
        }
        record->BewaarReeks(1, 5, 20, 1, {QStringLiteral("schelp"), QStringLiteral("kikker")});
        QVERIFY(record->WachtOpSchrijven(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!record->KlasRegel().isEmpty(), 10000);
        QCOMPARE(record->Klas()->HuidigeStand(), Klasband::Stand::Weg);
        QCOMPARE(Tel(pad1, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 5);
        QCOMPARE(Tel(pad1, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0"))
                     + Tel(pad1, QStringLiteral("SELECT COUNT(*) FROM reeksen WHERE verzonden = 0")),
                 4);

        // The game closes while the server is away, and starts again once it
        // is back: the waiting answers go at the start.
        record.reset();
        QVERIFY2(cluster->Start(), qPrintable(cluster->Reden()));
        record = std::make_unique<Leerrecord>();
        record->ZetKlok([&nu] { return nu; });
        record->ZetKlas(leerling);
        QVERIFY(record->Open(nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(record->Klas()->HuidigeStand(), Klasband::Stand::Verbonden, 10000);
        QCOMPARE(telServer(QStringLiteral("SELECT COUNT(*) FROM reeksen")), 1);
        QCOMPARE(Tel(pad1, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0")), 0);

        // The marks lost (the game stopped between the server's commit and
        // its own): sent again, nothing lands twice, no box moves twice.
        const qint64 vakVoor = telServer(QStringLiteral("SELECT SUM(vak) FROM vakken"));
        QVERIFY(Voer(pad1, QStringLiteral("UPDATE antwoorden SET verzonden = 0")));
        QVERIFY(Voer(pad1, QStringLiteral("UPDATE reeksen SET verzonden = 0")));
        record->NieuweReeks();
        QTRY_COMPARE_WITH_TIMEOUT(Tel(pad1, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0")), 0, 10000);
        QCOMPARE(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 5);
        QCOMPARE(telServer(QStringLiteral("SELECT COUNT(DISTINCT uid) FROM antwoorden")), 5);
        QCOMPARE(telServer(QStringLiteral("SELECT COUNT(*) FROM reeksen")), 1);
        QCOMPARE(telServer(QStringLiteral("SELECT SUM(vak) FROM vakken")), vakVoor);
        record.reset();

        // An Anna plays on another computer the next day: that computer's
        // login is its own, and no word of this computer's Anna falls there.
        instellingen2.MaakHuidig();
        ZetToepassingsMap(computer2.path());
        nu = nu.addDays(1);
        Leerrecord ander;
        ander.ZetKlok([&nu] { return nu; });
        ander.ZetKlas(leerling);
        QVERIFY(ander.Open(nullptr));
        ander.KiesKind(QStringLiteral("Anna"));
        ander.Bewaar(QStringLiteral("vogel"), 1, QStringLiteral("fogel"), Uitkomst::Fout, 900);
        QVERIFY(ander.WachtOpSchrijven(5000));
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 6, 10000);
        QVERIFY(ander.Klas()->WachtTotKlaar(10000));
        QCOMPARE(ander.AanDeBeurt(1), QStringList());
        QCOMPARE(telServer(QStringLiteral("SELECT COUNT(DISTINCT login) FROM kinderen WHERE sleutel = 'anna'")), 2);
        ZetToepassingsMap(QString());
    }

    // An address the game cannot use: said at once for one that is no
    // address; for a server that is not there or refuses the login, the
    // record opens at once all the same, the line comes without holding
    // the game, and the answers stay on the computer.
    void slechtAdres_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("geen server") << "geen server";
        QTest::newRow("fout wachtwoord") << "fout wachtwoord";
        QTest::newRow("geen database") << "geen database";
    }
    void slechtAdres()
    {
        QFETCH(QString, soort);
        QUrl adres = cluster->Adres(QStringLiteral("postgres"));
        if (soort == QStringLiteral("geen server"))
            adres.setQuery(QStringLiteral("host=") + QDir::tempPath() + QStringLiteral("/geen-server-hier"));
        else if (soort == QStringLiteral("fout wachtwoord"))
            adres.setPassword(QStringLiteral("fout"));
        else
            adres.setPath(QStringLiteral("/bestaat-niet"));
        QTemporaryDir computer;
        ZetToepassingsMap(computer.path());
        Leerrecord record;
        record.ZetKlas(adres);
        QElapsedTimer klok;
        klok.start();
        QVERIFY(record.Open(nullptr));
        record.KiesKind(QStringLiteral("Anna"));
        record.Bewaar(QStringLiteral("schelp"), 1, QString(), Uitkomst::Fout, 900);
        QVERIFY(record.WachtOpSchrijven(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!record.KlasRegel().isEmpty(), 7000);
        qInfo() << soort << "said after" << klok.elapsed() << "ms:" << record.Klas()->Foutmelding().trimmed();
        QVERIFY(!record.Klas()->Foutmelding().isEmpty());
        QCOMPARE(Tel(Leerrecord::BoekPad(), QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0")), 1);
        ZetToepassingsMap(QString());
    }

    void adresGelezen_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("goed");
        QTest::newRow("gewoon") << "postgresql://klas3b_leerling:ab12@school/klas3b" << true;
        QTest::newRow("socket") << "postgresql://leerling@/klas?host=/run/postgresql" << true;
        QTest::newRow("geen database") << "postgresql://leerling@school/" << false;
        QTest::newRow("geen gebruiker") << "postgresql://school/klas" << false;
        QTest::newRow("ander schema") << "http://school/klas" << false;
        QTest::newRow("onzin") << "postgresql://[::1/klas" << false;
        QTest::newRow("leeg pad diep") << "postgresql://a@school/klas/x" << false;
        QTest::newRow("sslmode") << "postgresql://a@school/klas?sslmode=require" << true;
        QTest::newRow("wachtwoord in de vraag") << "postgresql://a@school/klas?password=geheim" << true;
        QTest::newRow("eigen opties") << "postgresql://a@school/klas?options=-c%20statement_timeout%3D1" << false;
        QTest::newRow("sleutel met spatie") << "postgresql://a@school/klas?sslmode%20host=evil" << false;
        QTest::newRow("andere gebruiker") << "postgresql://a@school/klas?user=postgres" << false;
        QTest::newRow("andere database") << "postgresql://a@school/klas?dbname=postgres" << false;
        QTest::newRow("dienst") << "postgresql://a@school/klas?service=x" << false;
    }
    void adresGelezen()
    {
        QFETCH(QString, adres);
        QFETCH(bool, goed);
        QString fout;
        const std::optional<QUrl> gelezen = LeesKlasAdres(adres, &fout);
        QCOMPARE(gelezen.has_value(), goed);
        QCOMPARE(fout.isEmpty(), goed);
        // A password never stays in the query, where it would be shown and
        // kept with the address.
        if (gelezen)
            QVERIFY(!gelezen->query().contains(QStringLiteral("password")));
    }

    // The password stays out of the settings file, in a file only the user
    // may read; the user's setting wins over the system's.
    void instelling()
    {
        QTemporaryDir map;
        // As /etc/xdg and ~/.config are for the game.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, map.filePath(QStringLiteral("systeem")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map.filePath(QStringLiteral("eigen")));
        QVERIFY(!KlasAdres());
        QDir().mkpath(map.filePath(QStringLiteral("systeem/ZOVARO")));
        {
            QFile systeem(map.filePath(QStringLiteral("systeem/ZOVARO/Valtekst.conf")));
            QVERIFY(systeem.open(QIODevice::WriteOnly));
            systeem.write("[klas]\nadres=\"postgresql://school_leerling:gedeeld@school/school\"\n");
        }
        QCOMPARE(KlasAdres()->userName(), QStringLiteral("school_leerling"));
        QCOMPARE(KlasAdres()->password(), QStringLiteral("gedeeld"));

        QString fout;
        QVERIFY2(ZetKlasAdres(QStringLiteral("postgresql://klas3b_leerling:Zeer%20geheim@server/klas3b"), &fout), qPrintable(fout));
        QCOMPARE(KlasAdres()->host(), QStringLiteral("server"));
        QCOMPARE(KlasAdres()->password(), QStringLiteral("Zeer geheim"));
        QFile instellingen(map.filePath(QStringLiteral("eigen/ZOVARO/Valtekst.conf")));
        QVERIFY(instellingen.open(QIODevice::ReadOnly));
        const QByteArray tekst = instellingen.readAll();
        QVERIFY(tekst.contains("klas3b_leerling@server"));
        QVERIFY(!tekst.contains("geheim"));
        const QFileDevice::Permissions rechten = QFile::permissions(KlasWachtwoordPad());
        QVERIFY(rechten.testFlag(QFileDevice::ReadOwner));
        QCOMPARE(rechten & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                            | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        QVERIFY2(ZetKlasAdres(QStringLiteral("postgresql://klas3b_leerling@server/klas3b?password=Vraag%26geheim&sslmode=require"),
                              &fout),
                 qPrintable(fout));
        QCOMPARE(KlasAdres()->password(), QStringLiteral("Vraag&geheim"));
        QCOMPARE(KlasAdres()->query(), QStringLiteral("sslmode=require"));
        {
            QFile opnieuw(map.filePath(QStringLiteral("eigen/ZOVARO/Valtekst.conf")));
            QVERIFY(opnieuw.open(QIODevice::ReadOnly));
            QVERIFY(!opnieuw.readAll().contains("geheim"));
        }
        QVERIFY(!ZetKlasAdres(QStringLiteral("http://server/klas"), &fout));
        QCOMPARE(KlasAdres()->host(), QStringLiteral("server"));
        QVERIFY(ZetKlasAdres(QStringLiteral("geen"), &fout));
        QVERIFY(!KlasAdres());
        QVERIFY(!QFileInfo::exists(KlasWachtwoordPad()));
    }

    // An answer the server refuses for good (made by an older game, or
    // damaged) is kept back in the computer's file, told to the teacher
    // once, and every answer after it still goes.
    void weigeringHoudtNietsTegen()
    {
        const std::unique_ptr<Klas> klas = NieuweKlas(QStringLiteral("klas12"));
        QVERIFY(klas);
        const auto telServer = [&](const QString& sql) { return TelAlsLeraar(*klas, sql); };
        QTemporaryDir computer;
        klas->a.MaakHuidig();
        ZetToepassingsMap(computer.path());
        const QString pad = Leerrecord::BoekPad();
        auto record = std::make_unique<Leerrecord>();
        record->ZetKlas(klas->a.klas);
        QVERIFY(record->Open(nullptr));
        record->KiesKind(QStringLiteral("Anna"));
        record->Bewaar(QStringLiteral("schelp"), 1, QStringLiteral("sgelp"), Uitkomst::Fout, 900);
        QVERIFY(record->WachtOpSchrijven(5000));
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 1, 10000);

        // Waiting in the file, as the game left them: one the server cannot
        // take, among answers and a series it can.
        const QString voeg = QStringLiteral(
            "INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms, computer, verzonden) "
            "SELECT '%1', id, '%2', %3, '', 'fout', '%4', '%5', 900, 'lokaal-3', 0 FROM kinderen WHERE sleutel = 'anna'");
        const QDateTime nu = QDateTime::currentDateTime();
        const QString moment = nu.toOffsetFromUtc(nu.offsetFromUtc()).toString(Qt::ISODate);
        const QString dag = nu.date().toString(Qt::ISODate);
        QVERIFY(Voer(pad, voeg.arg(QStringLiteral("ok1"), QStringLiteral("lepel"), QStringLiteral("1"), moment, dag)));
        QVERIFY(Voer(pad, voeg.arg(QStringLiteral("slecht"), QStringLiteral("vogel"), QStringLiteral("99"), moment, dag)));
        QVERIFY(Voer(pad, voeg.arg(QStringLiteral("ok2"), QStringLiteral("kikker"), QStringLiteral("1"), moment, dag)));
        record->BewaarReeks(1, 4, 1, 1, {QStringLiteral("schelp")});
        QVERIFY(record->WachtOpSchrijven(5000));
        record->NieuweReeks();
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(telServer(QStringLiteral("SELECT COUNT(*) FROM reeksen")), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(record->Klas()->HuidigeStand(), Klasband::Stand::Verbonden, 10000);
        QCOMPARE(record->KlasRegel(), QString());
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 2 AND uid = 'slecht'")), 1);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0")), 0);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM antwoorden")), 4);

        // Said once, and not again at the next series.
        record->NieuweReeks();
        QVERIFY(record->Klas()->WachtTotKlaar(10000));
        Leerboek leraar(QUrl(klas->adressen.leraar, QUrl::StrictMode), QStringLiteral("leraar"));
        QCOMPARE(leraar.Open(), Boektoestand::Goed);
        const std::optional<QList<Klasweigering>> geweigerd = leraar.Geweigerd();
        QVERIFY(geweigerd);
        QCOMPARE(geweigerd->size(), 1);
        QCOMPARE(geweigerd->first().uid, QStringLiteral("slecht"));
        QCOMPARE(geweigerd->first().soort, QStringLiteral("antwoord"));
        QCOMPARE(geweigerd->first().login, klas->a.EigenAdres().userName());
        frmKlas venster;
        venster.ToonGeweigerd(*geweigerd);
        QVERIFY2(venster.lblGeweigerd->text().contains(QStringLiteral("1 antwoord van ")),
                 qPrintable(venster.lblGeweigerd->text()));
        venster.ToonGeweigerd({});
        QVERIFY(venster.lblGeweigerd->isHidden());
        record.reset();
        ZetToepassingsMap(QString());
    }

    // A class made by the game's earlier version, one shared pupils' login
    // with rights on the tables: the repair brings it up to date without
    // touching a computer. The old address now joins, the old login reads
    // no table, and what the children stored before stays the teacher's.
    void oudeKlasWordtBijgewerkt()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas13"));
        QVERIFY(!beheerder.isEmpty());
        const Klaslijn laadt; // the record's SQL files are a resource of the core library
        const QString beheer = beheerder.toString(QUrl::FullyEncoded);
        QStringList oud;
        for (int versie = 1; versie <= 3; ++versie) {
            QFile bestand(QStringLiteral(":/leren/sql/psql/versie%1.sql").arg(versie));
            QVERIFY(bestand.open(QIODevice::ReadOnly));
            oud << SqlOpdrachten(QString::fromUtf8(bestand.readAll()));
        }
        // The earlier setup, as far as a computer relied on it.
        oud << QStringLiteral("CREATE ROLE klas13_leraar LOGIN NOINHERIT PASSWORD 'leraar-oud'")
            << QStringLiteral("CREATE ROLE klas13_leerling LOGIN PASSWORD 'leerling-oud'")
            << QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO klas13_leraar")
            << QStringLiteral("GRANT SELECT, INSERT (naam, sleutel) ON kinderen TO klas13_leerling")
            << QStringLiteral("GRANT SELECT (id, uid, kind, woord, uitkomst, dag), INSERT ON antwoorden TO klas13_leerling")
            << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON vakken TO klas13_leerling")
            << QStringLiteral("ALTER TABLE vakken ENABLE ROW LEVEL SECURITY")
            << QStringLiteral("CREATE POLICY klas_leerling ON vakken TO klas13_leerling USING (true)")
            << QStringLiteral("INSERT INTO kinderen (naam, sleutel) VALUES ('Anna', 'anna')")
            << QStringLiteral("INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms) "
                              "SELECT 'oud1', id, 'schelp', 1, 'sgelp', 'fout', now(), current_date, 900 FROM kinderen");
        for (const QString& sql : std::as_const(oud))
            QVERIFY2(Fout(beheer, sql).isEmpty(), qPrintable(sql));
        QUrl leerling = beheerder;
        leerling.setUserName(QStringLiteral("klas13_leerling"));
        leerling.setPassword(QStringLiteral("leerling-oud"));
        QUrl leraarAdres = beheerder;
        leraarAdres.setUserName(QStringLiteral("klas13_leraar"));
        leraarAdres.setPassword(QStringLiteral("leraar-oud"));

        // Before the repair a new game waits: the server lacks what it calls.
        Computer computer;
        computer.klas = leerling;
        QVERIFY(!computer.Verbind());
        QCOMPARE(computer.lijn.Code(), QStringLiteral("42883"));

        QString fout;
        const std::optional<Klasherstel> herstel = HerstelKlas(beheerder, &fout);
        QVERIFY2(herstel, qPrintable(fout));
        QVERIFY(herstel->bijgewerkt);
        QVERIFY2(computer.Verbind(), qPrintable(computer.lijn.Foutmelding()));
        QCOMPARE(computer.rol, QStringLiteral("speler"));
        QCOMPARE(computer.lijn.Login(), QStringLiteral("klas13_c1"));
        QVERIFY(computer.Stuur(AntwoordVan(QStringLiteral("Anna"), QStringLiteral("lepel"), QStringLiteral("fout"),
                                           QDate::currentDate())).gelukt);
        for (const QString& sql : {QStringLiteral("SELECT COUNT(*) FROM antwoorden"), QStringLiteral("DELETE FROM vakken")})
            QCOMPARE(Fout(leerling.toString(QUrl::FullyEncoded), sql), QStringLiteral("42501"));

        Leerboek leraar(leraarAdres, QStringLiteral("leraar"));
        QCOMPARE(leraar.Open(), Boektoestand::Goed);
        const std::optional<QList<Kindoverzicht>> overzicht = leraar.LeesKlasoverzicht(QDate::currentDate());
        QVERIFY(overzicht);
        QCOMPARE(overzicht->size(), 1);
        QCOMPARE(overzicht->first().gemistDezeWeek, 2);
        // A second repair finds the class up to date.
        QVERIFY(HerstelKlas(beheerder, &fout) && !HerstelKlas(beheerder, &fout)->bijgewerkt);
    }

    // A whole class starts at once on a new server: every game opens the
    // record, none reports it unreachable, and the schema is made once.
    void samenBeginnen()
    {
        const QUrl adres = NieuweDatabase(QStringLiteral("klas8"));
        QVERIFY(!adres.isEmpty());
        constexpr int Computers = 6;
        std::vector<std::unique_ptr<QThread>> draden;
        std::atomic<int> goed{0};
        std::atomic<bool> start{false};
        QStringList fouten;
        QMutex slot;
        for (int i = 0; i < Computers; ++i) {
            draden.emplace_back(QThread::create([&, i] {
                while (!start)
                    QThread::yieldCurrentThread();
                Leerboek boek(adres, QStringLiteral("samen%1").arg(i));
                if (boek.Open() == Boektoestand::Goed) {
                    ++goed;
                } else {
                    QMutexLocker vast(&slot);
                    fouten.append(boek.Foutmelding());
                }
            }));
            draden.back()->start();
        }
        start = true;
        for (auto& draad : draden)
            draad->wait();
        QVERIFY2(goed == Computers, qPrintable(fouten.join(QLatin1Char('\n'))));
        qint64 versies = 0;
        QCOMPARE(Fout(adres.toString(QUrl::FullyEncoded), QStringLiteral("SELECT COUNT(*) FROM schema_versie"), &versies),
                 QString());
        QCOMPARE(versies, 1);
    }
};

QTEST_MAIN(TestKlas)
#include "tst_klas.moc"
