// A class's logins on a PostgreSQL cluster of the test's own, whose
// superuser stands in for the school's administrator: what the pupils'
// login may do and what it is refused, checked on the server itself.

#include "Fixtures.h"
#include "PostgresCluster.h"
#include "common/Algemeen.h"
#include "leren/Klas.h"
#include "leren/Klasinstelling.h"
#include "leren/Leerboek.h"
#include "leren/Leerrecord.h"

#include <QElapsedTimer>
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

private slots:
    void initTestCase()
    {
        cluster = std::make_unique<PostgresCluster>();
        if (cluster->Ontbreekt())
            QSKIP(qPrintable(cluster->Reden()));
        QVERIFY2(cluster->IsGestart(), qPrintable(cluster->Reden()));
    }
    void cleanupTestCase() { cluster.reset(); }

    // What the game does on a classroom's computer works on the pupils'
    // login; everything else it is refused, with the server's own
    // "insufficient privilege".
    void rechtenVanDeLeerling()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas1"));
        QVERIFY(!beheerder.isEmpty());
        QString fout;
        const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
        QVERIFY2(klas, qPrintable(fout));
        QVERIFY(!klas->leerling.contains(cluster->Wachtwoord()));

        {
            Leerboek boek(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("leerling"));
            QCOMPARE(boek.Open(), Boektoestand::Goed);
            QVERIFY2(boek.Bewaar({Zeg(QStringLiteral("Anna"), QStringLiteral("schelp"), Uitkomst::Fout),
                                  Zeg(QStringLiteral("Bram"), QStringLiteral("vis"), Uitkomst::Goed)}),
                     qPrintable(boek.Foutmelding()));
            // The box the miss made, then emptied again by a right answer
            // the next day: the game's updates and deletes of boxes.
            QCOMPARE(boek.LeesVakken(QStringLiteral("Anna"))->size(), 1);
            for (int dag : {1, 2, 4}) {
                Antwoord goed = Zeg(QStringLiteral("Anna"), QStringLiteral("schelp"), Uitkomst::Goed);
                goed.moment = goed.moment.addDays(dag);
                QVERIFY2(boek.Bewaar({goed}), qPrintable(boek.Foutmelding()));
                QCOMPARE(boek.LeesVakken(QStringLiteral("Anna"))->size(), dag == 4 ? 0 : 1);
            }
            QVERIFY(boek.LeesVoortgang(QStringLiteral("Anna"), QDate(2026, 3, 6)));
            QCOMPARE(boek.Namen(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bram")}));
            // Forgetting a child removes answers: not the pupils' to do.
            QVERIFY(!boek.Vergeet(QStringLiteral("Bram")));
        }
        qint64 antwoorden = 0;
        QCOMPARE(Fout(klas->leraar, QStringLiteral("SELECT COUNT(*) FROM antwoorden"), &antwoorden), QString());
        QCOMPARE(antwoorden, 5);

        const QStringList geweigerd{
            QStringLiteral("UPDATE antwoorden SET uitkomst = 'goed'"),
            QStringLiteral("DELETE FROM antwoorden"),
            QStringLiteral("TRUNCATE antwoorden"),
            QStringLiteral("SELECT getikt FROM antwoorden"),
            QStringLiteral("SELECT duur_ms FROM antwoorden"),
            QStringLiteral("UPDATE kinderen SET naam = 'x'"),
            QStringLiteral("DELETE FROM kinderen"),
            QStringLiteral("UPDATE vakken SET kind = kind"),
            QStringLiteral("UPDATE schema_versie SET versie = 9"),
            QStringLiteral("DROP TABLE antwoorden"),
            QStringLiteral("ALTER TABLE antwoorden ADD COLUMN x INTEGER"),
            QStringLiteral("CREATE TABLE eigen (x INTEGER)"),
            QStringLiteral("CREATE TEMP TABLE eigen (x INTEGER)"),
            QStringLiteral("SELECT * FROM klas_overzicht"),
            QStringLiteral("CREATE ROLE indringer"),
            QStringLiteral("GRANT SELECT ON antwoorden TO PUBLIC"),
        };
        for (const QString& sql : geweigerd)
            QVERIFY2(Fout(klas->leerling, sql) == QStringLiteral("42501"), qPrintable(sql));
        // The class's results and its list are the teacher's alone.
        for (const QString& sql : {QStringLiteral("SELECT * FROM reeksen"), QStringLiteral("SELECT computer FROM reeksen"),
                                   QStringLiteral("INSERT INTO klaswoorden (id, inhoud, gewijzigd) VALUES (1, 'x', now())"),
                                   QStringLiteral("UPDATE klaswoorden SET inhoud = 'x'"),
                                   QStringLiteral("UPDATE kinderen SET login = 'x'")})
            QVERIFY2(Fout(klas->leerling, sql) == QStringLiteral("42501"), qPrintable(sql));
        QCOMPARE(Fout(klas->leerling, QStringLiteral("SELECT inhoud FROM klaswoorden")), QString());
        // Nor may the teacher change what the children wrote.
        QCOMPARE(Fout(klas->leraar, QStringLiteral("DELETE FROM antwoorden")), QStringLiteral("42501"));
        QCOMPARE(Fout(klas->leraar, QStringLiteral("UPDATE antwoorden SET uitkomst = 'goed'")), QStringLiteral("42501"));
        QCOMPARE(Fout(klas->leraar, QStringLiteral("DELETE FROM reeksen")), QStringLiteral("42501"));
        {
            Leerboek leerling(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("leerling"));
            QCOMPARE(leerling.Open(), Boektoestand::Goed);
            QVERIFY(!leerling.MagKlasLezen());
            QVERIFY(!leerling.ZetKlaswoorden(QStringLiteral("x"), QDateTime::currentDateTime()));
            QVERIFY(!leerling.Reeksen());
            Leerboek leraar(QUrl(klas->leraar, QUrl::StrictMode), QStringLiteral("leraar"));
            QCOMPARE(leraar.Open(), Boektoestand::Goed);
            QVERIFY(leraar.MagKlasLezen());
            QVERIFY(leraar.ZetKlaswoorden(QStringLiteral("Valtekst-woorden 1\nbakker\n"), QDateTime::currentDateTime()));
            QCOMPARE(leerling.LeesKlaswoorden(), QStringLiteral("Valtekst-woorden 1\nbakker\n"));
        }

        QCOMPARE(Fout(klas->leraar, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE getikt <> ''"),
                      &antwoorden),
                 QString());
        QCOMPARE(antwoorden, 5);
        qint64 kinderen = 0;
        QCOMPARE(Fout(klas->leraar, QStringLiteral("SELECT COUNT(*) FROM klas_overzicht"), &kinderen), QString());
        QCOMPARE(kinderen, 2);
        // Another class of the school cannot even connect to this one.
        const QUrl buurklas = NieuweDatabase(QStringLiteral("buurklas"));
        QVERIFY(!buurklas.isEmpty());
        const std::optional<Klasadressen> buren = MaakKlas(buurklas, &fout);
        QVERIFY2(buren, qPrintable(fout));
        QCOMPARE(Fout(buren->leerling, QStringLiteral("SELECT 1")), QString());
        QCOMPARE(Fout(QString(buren->leerling).replace(QStringLiteral("/buurklas?"), QStringLiteral("/klas1?")),
                      QStringLiteral("SELECT 1")),
                 QStringLiteral("geen verbinding"));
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
        QCOMPARE(Fout(eerste->leerling, QStringLiteral("SELECT COUNT(*) FROM kinderen")), QString());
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
                      QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname IN ('%1_leraar', '%1_leerling')")
                          .arg(zoek),
                      &rollen),
                 QString());
        QCOMPARE(rollen, 2);
        Leerboek boek(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("leerling"));
        QCOMPARE(boek.Open(), Boektoestand::Goed);
        QVERIFY2(boek.Bewaar({Zeg(QStringLiteral("Anna"), QStringLiteral("schelp"), Uitkomst::Fout)}),
                 qPrintable(boek.Foutmelding()));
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

    // Where the school gives each child a login of its own, a child's rows
    // are bound to it: that login sees its own child and no other, and the
    // shared login no longer sees the bound children.
    void eigenLoginVanEenKind()
    {
        const QUrl beheerder = NieuweDatabase(QStringLiteral("klas5"));
        QVERIFY(!beheerder.isEmpty());
        QString fout;
        const std::optional<Klasadressen> klas = MaakKlas(beheerder, &fout);
        QVERIFY2(klas, qPrintable(fout));
        {
            Leerboek gedeeld(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("gedeeld"));
            QCOMPARE(gedeeld.Open(), Boektoestand::Goed);
            QVERIFY(gedeeld.Bewaar({Zeg(QStringLiteral("Anna"), QStringLiteral("schelp"), Uitkomst::Fout),
                                    Zeg(QStringLiteral("Bram"), QStringLiteral("vis"), Uitkomst::Fout)}));
        }
        // As the README tells the administrator to bind a child.
        const QString beheer = beheerder.toString(QUrl::FullyEncoded);
        QCOMPARE(Fout(beheer, QStringLiteral("CREATE ROLE anna LOGIN PASSWORD 'geheim' IN ROLE klas5_leerling")), QString());
        QCOMPARE(Fout(beheer, QStringLiteral("UPDATE kinderen SET login = 'anna' WHERE sleutel = 'anna'")), QString());
        QCOMPARE(Fout(beheer, QStringLiteral("UPDATE kinderen SET login = 'bram' WHERE sleutel = 'bram'")), QString());

        QUrl annaAdres(klas->leerling, QUrl::StrictMode);
        annaAdres.setUserName(QStringLiteral("anna"));
        annaAdres.setPassword(QStringLiteral("geheim"));
        Leerboek anna(annaAdres, QStringLiteral("anna"));
        QCOMPARE(anna.Open(), Boektoestand::Goed);
        QCOMPARE(anna.Namen(), QStringList{QStringLiteral("Anna")});
        QCOMPARE(anna.LeesVakken(QStringLiteral("Anna"))->size(), 1);
        QVERIFY(anna.Bewaar({Zeg(QStringLiteral("Anna"), QStringLiteral("kikker"), Uitkomst::Fout)}));
        // Another child's rows are not there for her, whatever she asks.
        QCOMPARE(anna.LeesVakken(QStringLiteral("Bram"))->size(), 0);
        qint64 rijen = -1;
        QCOMPARE(Fout(annaAdres.toString(QUrl::FullyEncoded), QStringLiteral("SELECT COUNT(*) FROM antwoorden"), &rijen),
                 QString());
        QCOMPARE(rijen, 2);
        QCOMPARE(Fout(annaAdres.toString(QUrl::FullyEncoded),
                      QStringLiteral("INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms) "
                                     "SELECT 'x', id, 'vis', 1, '', 'goed', now(), current_date, 1 FROM kinderen WHERE sleutel = 'bram'")),
                 QString());
        QCOMPARE(Fout(klas->leraar, QStringLiteral("SELECT COUNT(*) FROM antwoorden WHERE uid = 'x'"), &rijen), QString());
        QCOMPARE(rijen, 0);

        Leerboek gedeeld(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("gedeeld"));
        QCOMPARE(gedeeld.Open(), Boektoestand::Goed);
        QCOMPARE(gedeeld.Namen(), QStringList());
        QCOMPARE(Fout(klas->leraar, QStringLiteral("SELECT COUNT(*) FROM antwoorden"), &rijen), QString());
        QCOMPARE(rijen, 3);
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
            Leerboek boek(QUrl(klas->leerling, QUrl::StrictMode), QStringLiteral("leerling"));
            QCOMPARE(boek.Open(), Boektoestand::Goed);
            Reeksuitslag reeks{QString(), QStringLiteral("Anna"), QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 2, 10, 80,
                               8, {QStringLiteral("bakker"), QStringLiteral("schelp")}, QStringLiteral("lokaal-12")};
            QVERIFY2(boek.BewaarReeksen({reeks}), qPrintable(boek.Foutmelding()));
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
        QVERIFY(regels.at(1).contains("\"Anna\";\"8\";10;80;8;\"bakker schelp\";\"lokaal-12\""));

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
    // the server once, when it is back; a child's boxes follow it to the
    // other computer.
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

        // Anna plays on another computer the next day: her missed words are
        // due there, though that computer never saw them.
        ZetToepassingsMap(computer2.path());
        nu = nu.addDays(1);
        Leerrecord ander;
        ander.ZetKlok([&nu] { return nu; });
        ander.ZetKlas(leerling);
        QVERIFY(ander.Open(nullptr));
        ander.KiesKind(QStringLiteral("Anna"));
        QTRY_COMPARE_WITH_TIMEOUT(ander.AanDeBeurt(1).size(), 4, 10000);
        QVERIFY(ander.AanDeBeurt(1).contains(QStringLiteral("schelp")));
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
    }
    void adresGelezen()
    {
        QFETCH(QString, adres);
        QFETCH(bool, goed);
        QString fout;
        QCOMPARE(LeesKlasAdres(adres, &fout).has_value(), goed);
        QCOMPARE(fout.isEmpty(), goed);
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

        QVERIFY(!ZetKlasAdres(QStringLiteral("http://server/klas"), &fout));
        QCOMPARE(KlasAdres()->host(), QStringLiteral("server"));
        QVERIFY(ZetKlasAdres(QStringLiteral("geen"), &fout));
        QVERIFY(!KlasAdres());
        QVERIFY(!QFileInfo::exists(KlasWachtwoordPad()));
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
