#pragma once

#include "leren/Klasoverzicht.h"
#include "leren/Leitner.h"
#include "leren/Voortgang.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlError;
class QSqlQuery;

// One answer of a child, as the record keeps it.
struct Antwoord
{
    QString naam;
    QString woord;
    int niveau = 1;
    QString getikt;
    Uitkomst uitkomst = Uitkomst::Goed;
    QDateTime moment;
    qint64 duurMs = 0;
    // Unique over every computer of a class, so an answer sent twice to
    // the class's server lands once; the store gives one when it is empty.
    QString uid;
    // The computer it was given on, as the network knows it.
    QString computer;
};

// How the record fared.
enum class Boektoestand {
    Goed,
    // Not a database, or a damaged one.
    Kapot,
    // Cannot be opened, read or written (rights, a folder in its place, a
    // server that is away or refuses the login).
    Onbereikbaar,
    // Held by another copy of the game for longer than the wait.
    Bezet,
    // The disk is full.
    Vol,
};

// The learning record on one database connection, used from one thread:
// every child's answers and boxes, in a SQLite file or on a PostgreSQL
// server. Speaks Qt SQL only; what an engine says differently stands in the
// SQL files of that engine, named by the query, and in the one place of
// Leerboek.cpp that knows the engines' drivers and error codes.
class Leerboek
{
public:
    // The schema this code reads and writes: in a computer's own file, and
    // on a class's server, which also holds what its logins may call.
    static constexpr int SchemaversieBestand = 3;
    static constexpr int SchemaversieServer = 4;

    // `verbinding` names the connection, unique per open record.
    Leerboek(const QString& pad, const QString& verbinding);
    // A record on a PostgreSQL server, given as
    // postgresql://user:password@host:port/database; a Unix socket folder
    // stands in the query (?host=/run/postgresql), and the query's other
    // parameters (sslmode=require) go to the server's client library as
    // they stand.
    Leerboek(const QUrl& server, const QString& verbinding);
    ~Leerboek();
    Leerboek(const Leerboek&) = delete;
    Leerboek& operator=(const Leerboek&) = delete;

    // Opens the file or the server's database, making the file or the
    // schema when it is missing, and brings its schema
    // up to date. A newer schema than this code knows is left as it is and
    // reported as unreachable, so an older game never spoils it.
    Boektoestand Open();
    bool IsOpen() const { return open; }
    // Looks through the whole file for damage that the opening, which reads
    // only the schema, does not meet: Kapot when there is some.
    Boektoestand Nakijken();
    // The database's own words for the last failure, for a log.
    QString Foutmelding() const { return foutmelding; }
    Boektoestand LaatsteToestand() const { return toestand; }
    // The file, or the server's address without its password.
    QString Pad() const { return pad; }

    // A name as the record keeps it: without surrounding spaces, and no
    // longer than a name may be (MaxNaamTekens), whoever hands it in.
    static QString Kindnaam(const QString& naam);
    // A name as the record knows a child: its Kindnaam without case.
    static QString Sleutel(const QString& naam);

    QStringList Namen();
    // The child's boxes; empty for a child the record does not know.
    std::optional<Vakken> LeesVakken(const QString& naam);
    // Stores answers in one transaction, each with its box's new state;
    // all or none. An answer whose uid the store holds already is passed
    // over, box and all, so a batch sent again changes nothing. `verzonden`
    // marks them as already on the class's server (the server itself).
    bool Bewaar(const QList<Antwoord>& antwoorden, bool verzonden = false);
    // Stores finished series; one whose uid is there already is passed over.
    bool BewaarReeksen(const QList<Reeksuitslag>& reeksen, bool verzonden = false);

    // The class's server is fed from this store: what has not gone there
    // yet, the oldest first, and the marks once it has.
    std::optional<QList<Antwoord>> OnverzondenAntwoorden(int hoeveel);
    std::optional<QList<Reeksuitslag>> OnverzondenReeksen(int hoeveel);
    bool MarkeerVerzonden(const QStringList& antwoorden, const QStringList& reeksen);
    // Answers and series not yet on the server.
    std::optional<int> OnverzondenAantal();

    // Every finished series of every child, the oldest first.
    std::optional<QList<Reeksuitslag>> Reeksen();
    // A row per child: this week's series and words, the last time played
    // and the trickiest words. The week begins on the Monday of `vandaag`.
    std::optional<QList<Kindoverzicht>> LeesKlasoverzicht(QDate vandaag);
    // Whether this login may read the class's results and change its list
    // of words: the teacher's may, a pupil's may not.
    bool MagKlasLezen();
    // The class's shared list of words of the week, as its file holds it;
    // empty when the class has none.
    std::optional<QString> LeesKlaswoorden();
    bool ZetKlaswoorden(const QString& inhoud, const QDateTime& moment);
    // What the class's server refused for good: on a server, every
    // computer's notes; in a computer's own file, what it kept back.
    std::optional<QList<Klasweigering>> Geweigerd();
    // Marks answers and series that the class's server refused for good:
    // they stay in the file, and are never sent again.
    bool MarkeerGeweigerd(const QStringList& antwoorden, const QStringList& reeksen);
    std::optional<Voortgang> LeesVoortgang(const QString& naam, QDate vandaag);
    // The child's answers, the oldest first; empty for a child the record
    // does not know.
    std::optional<QList<Kortantwoord>> Antwoordgeschiedenis(const QString& naam);
    // Every child's answers, the oldest first, a list per child as the
    // class knows it (by name, on whichever computers it played), in the
    // order of the names; for the class's map of categories.
    std::optional<QList<std::pair<QString, QList<Kortantwoord>>>> KlasAntwoorden();
    // Removes the child and everything the record holds of it.
    bool Vergeet(const QString& naam);

private:
    // The SQL of a query for this connection's engine.
    QString Sql(const QString& naam) const;
    bool Voer(QSqlQuery& vraag);
    // Prepares this engine's query `naam` on `vraag`, binds `waarden` to
    // its places and runs it.
    bool VoerUit(QSqlQuery& vraag, const QString& naam,
                 const QList<std::pair<QString, QVariant>>& waarden = {});
    // A query on this record's connection.
    QSqlQuery NieuweVraag() const;
    bool VoerScript(const QString& naam);
    bool Mislukt(const QSqlError& fout);
    // Runs `werk` in one transaction: all of it lands, or none.
    bool InTransactie(const std::function<bool()>& werk);
    int Schemaversie() const;
    // The schema's version, 0 for an empty database.
    std::optional<int> LeesVersie();
    bool Migreer();
    bool SchrijfAntwoorden(const QList<Antwoord>& antwoorden, bool verzonden);
    std::optional<QList<Voortgang::MoeilijkWoord>> Moeilijkst(qint64 kind);
    // The marks of `naam`'s query for each uid.
    bool Markeer(const QString& naam, const QStringList& uids);
    bool VulVakkenUitAntwoorden();
    // The child's id; `bekendeNaam` gets the name as the child first typed it.
    std::optional<qint64> KindId(const QString& naam, bool maak, QString* bekendeNaam = nullptr);

    QString pad;
    QUrl server;
    QString verbinding;
    // The folder of this engine's SQL files: sqlite or psql.
    QString engine;
    bool open = false;
    QString foutmelding;
    Boektoestand toestand = Boektoestand::Goed;
};

// The statements of an SQL script, split at the semicolons that end them,
// not at those inside quotes, comments or a function's $$ body.
QStringList SqlOpdrachten(const QString& script);

// The outcome as the record writes it, and back.
QString UitkomstTekst(Uitkomst uitkomst);
std::optional<Uitkomst> UitkomstVanTekst(const QString& tekst);
