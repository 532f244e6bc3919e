#include "leren/Leerboek.h"

#include "common/Algemeen.h"

#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

// The SQL files are a resource of the core library, which the linker would
// drop from a static library unless it is named once.
static void LaadSqlBron()
{
    Q_INIT_RESOURCE(leren);
}

namespace {

// How long a statement waits for another copy of the game to finish its
// write before it gives up: long enough for any commit, short enough that
// a child never waits on a file held by a program that hangs.
constexpr int WachtOpSlotMs = 3000;

QString NieuweUid()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// A moment as the engine gives it back: PostgreSQL's as a time, SQLite's
// as the text it was stored as.
QDateTime MomentVan(const QVariant& waarde)
{
    if (waarde.metaType().id() == QMetaType::QDateTime)
        return waarde.toDateTime();
    return QDateTime::fromString(waarde.toString(), Qt::ISODate);
}

QString DagTekst(QDate dag)
{
    return dag.toString(Qt::ISODate);
}

QDate DagVanTekst(const QString& tekst)
{
    return QDate::fromString(tekst, Qt::ISODate);
}

// The moment with its offset from UTC, so a record read in another season
// or on another computer still says when it happened.
QString MomentTekst(const QDateTime& moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

// The engines. Besides their SQL files, this is all that differs between
// SQLite and PostgreSQL: the Qt driver, how a connection is set up, and what
// the engine's error codes mean. Nothing else in this file asks which engine
// it has.

const QString SqliteMap = QStringLiteral("sqlite");
const QString PostgresMap = QStringLiteral("psql");

// How long a server may take to answer a new connection: a school network
// that has gone away must not hold the game for minutes.
constexpr int VerbindSeconden = 5;

QString Stuurprogramma(const QString& engine)
{
    return engine == PostgresMap ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

// A value as the server's client library reads it in its options.
QString OptieWaarde(QString waarde)
{
    waarde.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    waarde.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + waarde + QLatin1Char('\'');
}

void StelIn(QSqlDatabase& db, const QString& engine, const QString& pad, const QUrl& server)
{
    if (engine != PostgresMap) {
        db.setDatabaseName(pad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(WachtOpSlotMs));
        return;
    }
    const QUrlQuery vraag(server);
    // A Unix socket folder has no place in an address's host, so it comes
    // in the query, as the server's own tools write it.
    db.setHostName(vraag.hasQueryItem(QStringLiteral("host"))
                       ? vraag.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                       : server.host());
    db.setPort(server.port(5432));
    db.setUserName(server.userName());
    db.setPassword(server.password());
    db.setDatabaseName(server.path().mid(1));
    // The server waits on another connection's lock as long as SQLite waits
    // on another copy's file, then says so, rather than hang the game.
    QStringList opties{QStringLiteral("connect_timeout=%1").arg(VerbindSeconden),
                       QStringLiteral("options=") +
                           OptieWaarde(QStringLiteral("-c lock_timeout=%1").arg(WachtOpSlotMs))};
    for (const auto& [sleutel, waarde] : vraag.queryItems(QUrl::FullyDecoded))
        if (sleutel != QStringLiteral("host"))
            opties.append(sleutel + QLatin1Char('=') + OptieWaarde(waarde));
    db.setConnectOptions(opties.join(QLatin1Char(';')));
}

// A look through every page of the file for damage in pages the opening
// never reads (a disk's bad sector, a copy cut short). SQLite's quick check
// reads the whole file once and skips matching the indexes to their tables:
// 0.3 s for 300 000 answers (83 MB), where the full integrity check takes
// 6 s. A server looks after its own pages: none there.
QString Nakijkvraag(const QString& engine)
{
    return engine == PostgresMap ? QString() : QStringLiteral("PRAGMA quick_check(1)");
}

Boektoestand ToestandVan(const QString& engine, const QString& code)
{
    if (engine == PostgresMap) {
        // The SQLSTATE; none when the client library failed before the
        // server answered (no server, a refused login).
        if (code == QStringLiteral("53100"))
            return Boektoestand::Vol;
        if (code == QStringLiteral("40001") || code == QStringLiteral("40P01") ||
            code == QStringLiteral("55P03"))
            return Boektoestand::Bezet;
        if (code == QStringLiteral("XX001") || code == QStringLiteral("XX002"))
            return Boektoestand::Kapot;
        // Class 08 (the connection) and 28 (the login) among them.
        return Boektoestand::Onbereikbaar;
    }
    // SQLite's extended codes keep the primary one in their low byte.
    bool getal = false;
    const int primair = code.toInt(&getal) & 0xff;
    if (!getal)
        return Boektoestand::Onbereikbaar;
    if (primair == 5 || primair == 6)
        return Boektoestand::Bezet;
    if (primair == 11 || primair == 26)
        return Boektoestand::Kapot;
    if (primair == 13)
        return Boektoestand::Vol;
    return Boektoestand::Onbereikbaar;
}

} // namespace

QString UitkomstTekst(Uitkomst uitkomst)
{
    switch (uitkomst) {
    case Uitkomst::Goed:
        return QStringLiteral("goed");
    case Uitkomst::Fout:
        return QStringLiteral("fout");
    case Uitkomst::TeLaat:
        return QStringLiteral("te laat");
    case Uitkomst::Bijna:
        return QStringLiteral("bijna");
    }
    return QString();
}

std::optional<Uitkomst> UitkomstVanTekst(const QString& tekst)
{
    for (Uitkomst uitkomst : {Uitkomst::Goed, Uitkomst::Fout, Uitkomst::TeLaat, Uitkomst::Bijna})
        if (UitkomstTekst(uitkomst) == tekst)
            return uitkomst;
    return std::nullopt;
}

Leerboek::Leerboek(const QString& pad, const QString& verbinding)
    : pad(pad), verbinding(verbinding), engine(SqliteMap)
{
    LaadSqlBron();
}

Leerboek::Leerboek(const QUrl& server, const QString& verbinding)
    : pad(server.toDisplayString(QUrl::RemovePassword)),
      server(server),
      verbinding(verbinding),
      engine(PostgresMap)
{
    LaadSqlBron();
}

Leerboek::~Leerboek()
{
    {
        QSqlDatabase db = QSqlDatabase::database(verbinding, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(verbinding))
        QSqlDatabase::removeDatabase(verbinding);
}

QString Leerboek::Kindnaam(const QString& naam)
{
    return NaamOpMaat(naam.trimmed()).trimmed();
}

QString Leerboek::Sleutel(const QString& naam)
{
    return Kindnaam(naam).toCaseFolded();
}

QString Leerboek::Sql(const QString& naam) const
{
    QFile bestand(QStringLiteral(":/leren/sql/%1/%2.sql").arg(engine, naam));
    if (!bestand.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(bestand.readAll()).trimmed();
}

bool Leerboek::Mislukt(const QSqlError& fout)
{
    foutmelding = fout.text();
    toestand = ToestandVan(engine, fout.nativeErrorCode());
    return false;
}

bool Leerboek::Voer(QSqlQuery& vraag)
{
    // A statement the engine refused to prepare (a table another
    // connection holds locked) carries the engine's reason from prepare();
    // exec() would clear it and fail without one.
    if (vraag.lastError().isValid())
        return Mislukt(vraag.lastError());
    if (!vraag.exec())
        return Mislukt(vraag.lastError());
    return true;
}

bool Leerboek::VoerUit(QSqlQuery& vraag, const QString& naam,
                       const QList<std::pair<QString, QVariant>>& waarden)
{
    vraag.prepare(Sql(naam));
    for (const auto& [plaats, waarde] : waarden)
        vraag.bindValue(plaats, waarde);
    return Voer(vraag);
}

QSqlQuery Leerboek::NieuweVraag() const
{
    QSqlQuery vraag(QSqlDatabase::database(verbinding, false));
    // Read once from start to end: the driver need not keep what was read.
    vraag.setForwardOnly(true);
    return vraag;
}

QStringList SqlOpdrachten(const QString& script)
{
    QStringList opdrachten;
    QString huidige;
    const auto sluit = [&] {
        if (!huidige.trimmed().isEmpty())
            opdrachten.append(huidige.trimmed());
        huidige.clear();
    };
    qsizetype i = 0;
    const qsizetype n = script.size();
    while (i < n) {
        const QChar c = script.at(i);
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype einde = script.indexOf(u'\n', i);
            i = einde < 0 ? n : einde;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            const qsizetype einde = script.indexOf(c, i + 1);
            const qsizetype tot = einde < 0 ? n : einde + 1;
            huidige += script.mid(i, tot - i);
            i = tot;
            continue;
        }
        if (c == u'$' && script.mid(i, 2) == QStringLiteral("$$")) {
            const qsizetype einde = script.indexOf(QStringLiteral("$$"), i + 2);
            const qsizetype tot = einde < 0 ? n : einde + 2;
            huidige += script.mid(i, tot - i);
            i = tot;
            continue;
        }
        if (c == u';') {
            sluit();
            ++i;
            continue;
        }
        huidige += c;
        ++i;
    }
    sluit();
    return opdrachten;
}

bool Leerboek::VoerScript(const QString& naam)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    // One statement at a time: a driver runs only the first of several.
    for (const QString& opdracht : SqlOpdrachten(Sql(naam))) {
        QSqlQuery vraag(db);
        if (!vraag.exec(opdracht))
            return Mislukt(vraag.lastError());
    }
    return true;
}

int Leerboek::Schemaversie() const
{
    return engine == PostgresMap ? SchemaversieServer : SchemaversieBestand;
}

Boektoestand Leerboek::Open()
{
    open = false;
    toestand = Boektoestand::Goed;
    const QString stuurprogramma = Stuurprogramma(engine);
    if (!QSqlDatabase::isDriverAvailable(stuurprogramma)) {
        foutmelding = QStringLiteral("Qt's %1 driver is missing").arg(stuurprogramma);
        return toestand = Boektoestand::Onbereikbaar;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(stuurprogramma, verbinding);
        StelIn(db, engine, pad, server);
        if (!db.open()) {
            Mislukt(db.lastError());
            return toestand;
        }
    }
    if (!VoerScript(QStringLiteral("verbinding")))
        return toestand;

    const std::optional<int> versie = LeesVersie();
    if (!versie)
        return toestand;
    if (*versie > Schemaversie()) {
        foutmelding = QStringLiteral("schema version %1 is newer than this game's %2")
                          .arg(*versie)
                          .arg(Schemaversie());
        return toestand = Boektoestand::Onbereikbaar;
    }
    if (*versie < Schemaversie() && !Migreer())
        return toestand;
    open = true;
    return toestand;
}

bool Leerboek::InTransactie(const std::function<bool()>& werk)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    if (!db.transaction())
        return Mislukt(db.lastError());
    if (!werk()) {
        db.rollback();
        return false;
    }
    // COMMIT as a statement of our own, not QSqlDatabase::commit(): Qt's
    // SQLite driver drops the engine's code from a failed commit, and with
    // the journal in WAL the commit is where a full disk shows (the inserts
    // only fill the cache). Without the code a full disk would read as a
    // file that cannot be written at all.
    QSqlQuery bevestig(db);
    if (!bevestig.exec(QStringLiteral("COMMIT"))) {
        Mislukt(bevestig.lastError());
        bevestig.finish();
        // SQLite has mostly rolled back by itself then; where not, the
        // transaction must not stay open over the answers that wait.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

Boektoestand Leerboek::Nakijken()
{
    if (!open)
        return toestand = Boektoestand::Onbereikbaar;
    toestand = Boektoestand::Goed;
    const QString vraagtekst = Nakijkvraag(engine);
    if (vraagtekst.isEmpty())
        return toestand;
    QSqlQuery vraag = NieuweVraag();
    if (!vraag.exec(vraagtekst)) {
        Mislukt(vraag.lastError());
        return toestand;
    }
    // One row, "ok", for a sound file; otherwise the first fault found.
    if (vraag.next() && vraag.value(0).toString() == QStringLiteral("ok"))
        return toestand;
    foutmelding = vraag.isValid() ? vraag.value(0).toString() : QStringLiteral("the check gave no answer");
    return toestand = Boektoestand::Kapot;
}

std::optional<int> Leerboek::LeesVersie()
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    QSqlQuery vraag(db);
    vraag.prepare(Sql(QStringLiteral("heeft_schema")));
    if (!Voer(vraag) || !vraag.next()) {
        if (toestand == Boektoestand::Goed)
            toestand = Boektoestand::Onbereikbaar;
        return std::nullopt;
    }
    if (vraag.value(0).toInt() == 0)
        return 0;
    QSqlQuery versievraag(db);
    versievraag.prepare(Sql(QStringLiteral("versie")));
    if (!Voer(versievraag))
        return std::nullopt;
    if (!versievraag.next()) {
        foutmelding = QStringLiteral("the schema version is missing");
        toestand = Boektoestand::Kapot;
        return std::nullopt;
    }
    return versievraag.value(0).toInt();
}

bool Leerboek::Migreer()
{
    // Each step and its version number land together or not at all, so a
    // crash halfway leaves the file as it was before this start. The whole
    // class may start at the same moment on a new server: one game takes
    // the schema's lock and updates, the others wait for it and then find
    // the work done, which is why the version is read again under the lock.
    return InTransactie([&] {
        if (!VoerScript(QStringLiteral("migratie_slot")))
            return false;
        const std::optional<int> vanaf = LeesVersie();
        if (!vanaf)
            return false;
        for (int versie = *vanaf + 1; versie <= Schemaversie(); ++versie) {
            if (!VoerScript(QStringLiteral("versie%1").arg(versie)))
                return false;
            // The boxes came later than the answers: what the children had
            // already answered fills them, as if the boxes had always been
            // kept.
            if (versie == 2 && !VulVakkenUitAntwoorden())
                return false;
        }
        return true;
    });
}

bool Leerboek::VulVakkenUitAntwoorden()
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    QSqlQuery kinderen(db);
    kinderen.prepare(Sql(QStringLiteral("kind_ids")));
    if (!Voer(kinderen))
        return false;
    QList<qint64> ids;
    while (kinderen.next())
        ids.append(kinderen.value(0).toLongLong());
    for (qint64 kind : ids) {
        QSqlQuery antwoorden(db);
        antwoorden.prepare(Sql(QStringLiteral("antwoorden_van_kind")));
        antwoorden.bindValue(QStringLiteral(":kind"), kind);
        if (!Voer(antwoorden))
            return false;
        Vakken vakken;
        while (antwoorden.next()) {
            const std::optional<Uitkomst> uitkomst = UitkomstVanTekst(antwoorden.value(2).toString());
            const QDate dag = DagVanTekst(antwoorden.value(3).toString());
            if (uitkomst && dag.isValid())
                Leitner::Verwerk(vakken, antwoorden.value(0).toString(), antwoorden.value(1).toInt(),
                                 *uitkomst, dag);
        }
        for (const Vak& vak : std::as_const(vakken)) {
            QSqlQuery zet(db);
            zet.prepare(Sql(QStringLiteral("vak_zet")));
            zet.bindValue(QStringLiteral(":kind"), kind);
            zet.bindValue(QStringLiteral(":woord"), vak.woord);
            zet.bindValue(QStringLiteral(":niveau"), vak.niveau);
            zet.bindValue(QStringLiteral(":vak"), vak.nummer);
            zet.bindValue(QStringLiteral(":laatst_gevraagd"), DagTekst(vak.laatstGevraagd));
            if (!Voer(zet))
                return false;
        }
    }
    return true;
}

std::optional<qint64> Leerboek::KindId(const QString& naam, bool maak, QString* bekendeNaam)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    const QString sleutel = Sleutel(naam);
    if (maak) {
        // Another copy of the game may add the same child at the same
        // moment: whichever comes second finds it there.
        QSqlQuery nieuw(db);
        nieuw.prepare(Sql(QStringLiteral("kind_maak")));
        nieuw.bindValue(QStringLiteral(":naam"), Kindnaam(naam));
        nieuw.bindValue(QStringLiteral(":sleutel"), sleutel);
        if (!Voer(nieuw))
            return std::nullopt;
    }
    QSqlQuery vraag(db);
    vraag.prepare(Sql(QStringLiteral("kind_zoek")));
    vraag.bindValue(QStringLiteral(":sleutel"), sleutel);
    if (!Voer(vraag) || !vraag.next())
        return std::nullopt;
    if (bekendeNaam)
        *bekendeNaam = vraag.value(1).toString();
    return vraag.value(0).toLongLong();
}

QStringList Leerboek::Namen()
{
    QStringList namen;
    if (!open)
        return namen;
    QSqlQuery vraag(QSqlDatabase::database(verbinding, false));
    vraag.prepare(Sql(QStringLiteral("namen")));
    if (!Voer(vraag))
        return namen;
    while (vraag.next())
        namen.append(vraag.value(0).toString());
    return namen;
}

std::optional<Vakken> Leerboek::LeesVakken(const QString& naam)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    const std::optional<qint64> kind = KindId(naam, false);
    if (!kind)
        return toestand == Boektoestand::Goed ? std::optional<Vakken>(Vakken()) : std::nullopt;
    QSqlQuery vraag(QSqlDatabase::database(verbinding, false));
    vraag.prepare(Sql(QStringLiteral("vakken_van_kind")));
    vraag.bindValue(QStringLiteral(":kind"), *kind);
    if (!Voer(vraag))
        return std::nullopt;
    Vakken vakken;
    while (vraag.next()) {
        Vak vak{vraag.value(0).toString(), vraag.value(1).toInt(), vraag.value(2).toInt(),
                DagVanTekst(vraag.value(3).toString())};
        vakken.insert(vak.woord, vak);
    }
    return vakken;
}

bool Leerboek::Bewaar(const QList<Antwoord>& antwoorden, bool verzonden)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    return InTransactie([&] { return SchrijfAntwoorden(antwoorden, verzonden); });
}

bool Leerboek::SchrijfAntwoorden(const QList<Antwoord>& antwoorden, bool verzonden)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    for (const Antwoord& antwoord : antwoorden) {
        const std::optional<qint64> kind = KindId(antwoord.naam, true);
        if (!kind)
            return false;
        const QDate dag = antwoord.moment.date();
        QSqlQuery voegToe(db);
        voegToe.prepare(Sql(QStringLiteral("antwoord_voeg_toe")));
        voegToe.bindValue(QStringLiteral(":uid"), antwoord.uid.isEmpty() ? NieuweUid() : antwoord.uid);
        voegToe.bindValue(QStringLiteral(":computer"), antwoord.computer.isNull() ? QStringLiteral("") : antwoord.computer);
        voegToe.bindValue(QStringLiteral(":verzonden"), verzonden ? 1 : 0);
        voegToe.bindValue(QStringLiteral(":kind"), *kind);
        voegToe.bindValue(QStringLiteral(":woord"), antwoord.woord);
        voegToe.bindValue(QStringLiteral(":niveau"), antwoord.niveau);
        // Nothing typed is an empty text, not a missing one.
        voegToe.bindValue(QStringLiteral(":getikt"),
                          antwoord.getikt.isNull() ? QStringLiteral("") : antwoord.getikt);
        voegToe.bindValue(QStringLiteral(":uitkomst"), UitkomstTekst(antwoord.uitkomst));
        voegToe.bindValue(QStringLiteral(":moment"), MomentTekst(antwoord.moment));
        voegToe.bindValue(QStringLiteral(":dag"), DagTekst(dag));
        voegToe.bindValue(QStringLiteral(":duur_ms"), antwoord.duurMs);
        if (!Voer(voegToe))
            return false;
        // Sent before, from this computer or another: its box has moved
        // for it already.
        if (!voegToe.next())
            continue;
        voegToe.finish();

        // The box as it stands in the file, not as this copy of the game
        // remembers it: another copy may have played the same child.
        QSqlQuery lees(db);
        lees.prepare(Sql(QStringLiteral("vak_lees")));
        lees.bindValue(QStringLiteral(":kind"), *kind);
        lees.bindValue(QStringLiteral(":woord"), antwoord.woord);
        if (!Voer(lees))
            return false;
        std::optional<Vak> voor;
        if (lees.next())
            voor = Vak{antwoord.woord, lees.value(0).toInt(), lees.value(1).toInt(),
                       DagVanTekst(lees.value(2).toString())};
        lees.finish();
        const std::optional<Vak> na =
            Leitner::Verwerk(voor, antwoord.woord, antwoord.niveau, antwoord.uitkomst, dag);
        if (na == voor)
            continue;
        QSqlQuery schrijf(db);
        if (na) {
            schrijf.prepare(Sql(QStringLiteral("vak_zet")));
            schrijf.bindValue(QStringLiteral(":kind"), *kind);
            schrijf.bindValue(QStringLiteral(":woord"), na->woord);
            schrijf.bindValue(QStringLiteral(":niveau"), na->niveau);
            schrijf.bindValue(QStringLiteral(":vak"), na->nummer);
            schrijf.bindValue(QStringLiteral(":laatst_gevraagd"), DagTekst(na->laatstGevraagd));
        } else {
            schrijf.prepare(Sql(QStringLiteral("vak_wis")));
            schrijf.bindValue(QStringLiteral(":kind"), *kind);
            schrijf.bindValue(QStringLiteral(":woord"), antwoord.woord);
        }
        if (!Voer(schrijf))
            return false;
    }
    return true;
}

std::optional<Voortgang> Leerboek::LeesVoortgang(const QString& naam, QDate vandaag)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    Voortgang voortgang;
    voortgang.naam = naam.trimmed();
    const QDate van = vandaag.addDays(1 - VoortgangDagen);
    for (int i = 0; i < VoortgangDagen; ++i)
        voortgang.dagen.append(Voortgang::Dag{van.addDays(i), 0, 0});

    // Shown as the child first typed its name.
    const std::optional<qint64> kind = KindId(naam, false, &voortgang.naam);
    if (!kind)
        return toestand == Boektoestand::Goed ? std::optional<Voortgang>(voortgang) : std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    // The child's answers of the 30 days, as the query `naam` counts them.
    const auto overDeDagen = [&](QSqlQuery& vraag, const QString& naam) {
        vraag.prepare(Sql(naam));
        vraag.bindValue(QStringLiteral(":kind"), *kind);
        vraag.bindValue(QStringLiteral(":van"), DagTekst(van));
        vraag.bindValue(QStringLiteral(":tot"), DagTekst(vandaag));
        return Voer(vraag);
    };
    QSqlQuery dagen(db);
    if (!overDeDagen(dagen, QStringLiteral("voortgang_dagen")))
        return std::nullopt;
    while (dagen.next()) {
        const qint64 index = van.daysTo(DagVanTekst(dagen.value(0).toString()));
        if (index >= 0 && index < VoortgangDagen) {
            voortgang.dagen[index].goed = dagen.value(1).toInt();
            voortgang.dagen[index].gemist = dagen.value(2).toInt();
        }
    }

    QSqlQuery perVak(db);
    perVak.prepare(Sql(QStringLiteral("voortgang_per_vak")));
    perVak.bindValue(QStringLiteral(":kind"), *kind);
    if (!Voer(perVak))
        return std::nullopt;
    while (perVak.next()) {
        const int vak = perVak.value(0).toInt();
        if (vak >= 1 && vak <= Leitner::HoogsteVak)
            voortgang.perVak[vak - 1] = perVak.value(1).toInt();
    }

    const std::optional<QList<Voortgang::MoeilijkWoord>> moeilijkst = Moeilijkst(*kind);
    if (!moeilijkst)
        return std::nullopt;
    voortgang.moeilijkst = *moeilijkst;

    QSqlQuery woorden(db);
    if (!overDeDagen(woorden, QStringLiteral("voortgang_woorden")))
        return std::nullopt;
    while (woorden.next())
        voortgang.perWoord.append(
            Woordcijfer{woorden.value(0).toString(), woorden.value(1).toInt(), woorden.value(2).toInt()});
    return voortgang;
}

bool Leerboek::Vergeet(const QString& naam)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    const std::optional<qint64> kind = KindId(naam, false);
    if (!kind)
        return toestand == Boektoestand::Goed;
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    return InTransactie([&] {
        for (const char* stap : {"vergeet_vakken", "vergeet_antwoorden", "vergeet_reeksen", "vergeet_kind"}) {
            QSqlQuery vraag(db);
            vraag.prepare(Sql(QString::fromLatin1(stap)));
            vraag.bindValue(QStringLiteral(":kind"), *kind);
            if (!Voer(vraag))
                return false;
        }
        return true;
    });
}

std::optional<QList<Voortgang::MoeilijkWoord>> Leerboek::Moeilijkst(qint64 kind)
{
    QSqlQuery moeilijk = NieuweVraag();
    if (!VoerUit(moeilijk, QStringLiteral("voortgang_moeilijkst"), {{QStringLiteral(":kind"), kind}}))
        return std::nullopt;
    QList<Voortgang::MoeilijkWoord> woorden;
    while (moeilijk.next())
        woorden.append(Voortgang::MoeilijkWoord{moeilijk.value(0).toString(), moeilijk.value(2).toInt(),
                                                moeilijk.value(1).toInt()});
    return woorden;
}

bool Leerboek::BewaarReeksen(const QList<Reeksuitslag>& reeksen, bool verzonden)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    return InTransactie([&] {
        for (const Reeksuitslag& reeks : reeksen) {
            const std::optional<qint64> kind = KindId(reeks.naam, true);
            if (!kind)
                return false;
            QSqlQuery vraag(db);
            vraag.prepare(Sql(QStringLiteral("reeks_voeg_toe")));
            vraag.bindValue(QStringLiteral(":uid"), reeks.uid.isEmpty() ? NieuweUid() : reeks.uid);
            vraag.bindValue(QStringLiteral(":kind"), *kind);
            vraag.bindValue(QStringLiteral(":moment"), MomentTekst(reeks.moment));
            vraag.bindValue(QStringLiteral(":dag"), DagTekst(reeks.moment.date()));
            vraag.bindValue(QStringLiteral(":niveau"), reeks.niveau);
            vraag.bindValue(QStringLiteral(":aantal"), reeks.aantal);
            vraag.bindValue(QStringLiteral(":punten"), reeks.punten);
            vraag.bindValue(QStringLiteral(":goed"), reeks.goed);
            // Words never hold a space, so the missed ones are one text.
            vraag.bindValue(QStringLiteral(":gemist"), reeks.gemist.join(QLatin1Char(' ')));
            vraag.bindValue(QStringLiteral(":computer"), reeks.computer.isNull() ? QStringLiteral("") : reeks.computer);
            vraag.bindValue(QStringLiteral(":verzonden"), verzonden ? 1 : 0);
            if (!Voer(vraag))
                return false;
        }
        return true;
    });
}

namespace {

Reeksuitslag ReeksVan(const QSqlQuery& vraag)
{
    Reeksuitslag reeks;
    reeks.uid = vraag.value(0).toString();
    reeks.naam = vraag.value(1).toString();
    reeks.moment = MomentVan(vraag.value(2));
    reeks.niveau = vraag.value(3).toInt();
    reeks.aantal = vraag.value(4).toInt();
    reeks.punten = vraag.value(5).toInt();
    reeks.goed = vraag.value(6).toInt();
    reeks.gemist = vraag.value(7).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    reeks.computer = vraag.value(8).toString();
    return reeks;
}

} // namespace

std::optional<QList<Antwoord>> Leerboek::OnverzondenAntwoorden(int hoeveel)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("antwoorden_onverzonden"), {{QStringLiteral(":hoeveel"), hoeveel}}))
        return std::nullopt;
    QList<Antwoord> antwoorden;
    while (vraag.next()) {
        Antwoord antwoord;
        antwoord.uid = vraag.value(0).toString();
        antwoord.naam = vraag.value(1).toString();
        antwoord.woord = vraag.value(2).toString();
        antwoord.niveau = vraag.value(3).toInt();
        antwoord.getikt = vraag.value(4).toString();
        antwoord.uitkomst = UitkomstVanTekst(vraag.value(5).toString()).value_or(Uitkomst::Fout);
        antwoord.moment = MomentVan(vraag.value(6));
        antwoord.duurMs = vraag.value(7).toLongLong();
        antwoord.computer = vraag.value(8).toString();
        antwoorden.append(antwoord);
    }
    return antwoorden;
}

std::optional<QList<Reeksuitslag>> Leerboek::OnverzondenReeksen(int hoeveel)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("reeksen_onverzonden"), {{QStringLiteral(":hoeveel"), hoeveel}}))
        return std::nullopt;
    QList<Reeksuitslag> reeksen;
    while (vraag.next())
        reeksen.append(ReeksVan(vraag));
    return reeksen;
}

bool Leerboek::Markeer(const QString& naam, const QStringList& uids)
{
    for (const QString& uid : uids) {
        QSqlQuery vraag = NieuweVraag();
        if (!VoerUit(vraag, naam, {{QStringLiteral(":uid"), uid}}))
            return false;
    }
    return true;
}

bool Leerboek::MarkeerVerzonden(const QStringList& antwoorden, const QStringList& reeksen)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    return InTransactie([&] {
        return Markeer(QStringLiteral("antwoord_verzonden"), antwoorden)
               && Markeer(QStringLiteral("reeks_verzonden"), reeksen);
    });
}

std::optional<int> Leerboek::OnverzondenAantal()
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("onverzonden_aantal")) || !vraag.next())
        return std::nullopt;
    return vraag.value(0).toInt();
}

std::optional<QList<Reeksuitslag>> Leerboek::Reeksen()
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("reeksen_alle")))
        return std::nullopt;
    QList<Reeksuitslag> reeksen;
    while (vraag.next())
        reeksen.append(ReeksVan(vraag));
    return reeksen;
}

std::optional<QList<Kindoverzicht>> Leerboek::LeesKlasoverzicht(QDate vandaag)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    const QString weekbegin = DagTekst(vandaag.addDays(1 - vandaag.dayOfWeek()));
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("overzicht_kinderen"), {{QStringLiteral(":weekbegin"), weekbegin}}))
        return std::nullopt;
    // A child is a name in the class, on whichever of its logins it played.
    QList<std::pair<QString, Kindoverzicht>> rijen;
    while (vraag.next()) {
        Kindoverzicht kind;
        kind.naam = vraag.value(1).toString();
        kind.reeksenDezeWeek = vraag.value(2).toInt();
        kind.goedDezeWeek = vraag.value(3).toInt();
        kind.gemistDezeWeek = vraag.value(4).toInt();
        if (!vraag.value(5).isNull())
            kind.laatstGespeeld = MomentVan(vraag.value(5));
        rijen.append({vraag.value(0).toString(), kind});
    }
    vraag.finish();
    // Every child's trickiest words in one query, not one a child: a class
    // of thirty would wait thirty times for the server.
    QSqlQuery moeilijk = NieuweVraag();
    if (!VoerUit(moeilijk, QStringLiteral("overzicht_moeilijkst")))
        return std::nullopt;
    QHash<QString, QList<Voortgang::MoeilijkWoord>> perKind;
    while (moeilijk.next())
        perKind[moeilijk.value(0).toString()].append(Voortgang::MoeilijkWoord{
            moeilijk.value(1).toString(), moeilijk.value(3).toInt(), moeilijk.value(2).toInt()});
    moeilijk.finish();
    // This week's missed words, for their categories, in one query too.
    QSqlQuery gemist = NieuweVraag();
    if (!VoerUit(gemist, QStringLiteral("overzicht_gemist"), {{QStringLiteral(":weekbegin"), weekbegin}}))
        return std::nullopt;
    QHash<QString, QStringList> gemistPerKind;
    while (gemist.next())
        gemistPerKind[gemist.value(0).toString()].append(gemist.value(1).toString());
    gemist.finish();
    QList<Kindoverzicht> overzicht;
    for (auto& [id, kind] : rijen) {
        kind.moeilijkst = perKind.value(id);
        kind.woordenGemistDezeWeek = gemistPerKind.value(id);
        overzicht.append(kind);
    }
    return overzicht;
}

bool Leerboek::MagKlasLezen()
{
    if (!open)
        return false;
    QSqlQuery vraag = NieuweVraag();
    return VoerUit(vraag, QStringLiteral("mag_klas_lezen")) && vraag.next() && vraag.value(0).toBool();
}

std::optional<QString> Leerboek::LeesKlaswoorden()
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("klaswoorden_lees")))
        return std::nullopt;
    return vraag.next() ? vraag.value(0).toString() : QString();
}

bool Leerboek::ZetKlaswoorden(const QString& inhoud, const QDateTime& moment)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    return VoerUit(vraag, QStringLiteral("klaswoorden_zet"),
                   {{QStringLiteral(":inhoud"), inhoud}, {QStringLiteral(":gewijzigd"), MomentTekst(moment)}});
}

std::optional<QList<Klasweigering>> Leerboek::Geweigerd()
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("geweigerd")))
        return std::nullopt;
    QList<Klasweigering> weigeringen;
    while (vraag.next())
        weigeringen.append(Klasweigering{vraag.value(0).toString(), MomentVan(vraag.value(1)), vraag.value(2).toString(),
                                     vraag.value(3).toString(), vraag.value(4).toString(),
                                     vraag.value(5).toString()});
    return weigeringen;
}

bool Leerboek::MarkeerGeweigerd(const QStringList& antwoorden, const QStringList& reeksen)
{
    if (!open)
        return false;
    toestand = Boektoestand::Goed;
    return InTransactie([&] {
        return Markeer(QStringLiteral("antwoord_geweigerd"), antwoorden)
               && Markeer(QStringLiteral("reeks_geweigerd"), reeksen);
    });
}

namespace {

std::optional<Kortantwoord> KortantwoordVan(const QVariant& woord, const QVariant& uitkomst, const QVariant& dag)
{
    const std::optional<Uitkomst> gelezen = UitkomstVanTekst(uitkomst.toString());
    const QDate datum = DagVanTekst(dag.toString());
    if (!gelezen || !datum.isValid())
        return std::nullopt;
    return Kortantwoord{woord.toString(), *gelezen, datum};
}

} // namespace

std::optional<QList<Kortantwoord>> Leerboek::Antwoordgeschiedenis(const QString& naam)
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    const std::optional<qint64> kind = KindId(naam, false);
    if (!kind)
        return toestand == Boektoestand::Goed ? std::optional<QList<Kortantwoord>>(QList<Kortantwoord>()) : std::nullopt;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("antwoorden_van_kind"), {{QStringLiteral(":kind"), *kind}}))
        return std::nullopt;
    QList<Kortantwoord> antwoorden;
    while (vraag.next())
        if (const std::optional<Kortantwoord> antwoord = KortantwoordVan(vraag.value(0), vraag.value(2), vraag.value(3)))
            antwoorden.append(*antwoord);
    return antwoorden;
}

std::optional<QList<std::pair<QString, QList<Kortantwoord>>>> Leerboek::KlasAntwoorden()
{
    if (!open)
        return std::nullopt;
    toestand = Boektoestand::Goed;
    QSqlQuery vraag = NieuweVraag();
    if (!VoerUit(vraag, QStringLiteral("klas_antwoorden")))
        return std::nullopt;
    QList<std::pair<QString, QList<Kortantwoord>>> perKind;
    QString sleutel;
    while (vraag.next()) {
        if (perKind.isEmpty() || vraag.value(0).toString() != sleutel) {
            sleutel = vraag.value(0).toString();
            // Shown as the child first typed its name.
            perKind.append({vraag.value(1).toString(), {}});
        }
        if (const std::optional<Kortantwoord> antwoord = KortantwoordVan(vraag.value(2), vraag.value(3), vraag.value(4)))
            perKind.last().second.append(*antwoord);
    }
    return perKind;
}
