#include "leren/Klaslijn.h"

#include <QFile>
#include <QUrlQuery>

#include <libpq-fe.h>

#include <vector>

// The statements are a resource of the core library, as the record's own.
static void LaadLijnSql()
{
    Q_INIT_RESOURCE(leren);
}

namespace {

// A school network that has gone away must not hold the link for minutes.
constexpr int VerbindSeconden = 5;
// As long as SQLite waits for another copy's file.
constexpr int SlotSeconden = 3;

} // namespace

const QStringList& KlasAdresSleutels()
{
    static const QStringList sleutels{
        QStringLiteral("host"),           QStringLiteral("hostaddr"),
        QStringLiteral("port"),           QStringLiteral("sslmode"),
        QStringLiteral("sslrootcert"),    QStringLiteral("sslcert"),
        QStringLiteral("sslkey"),         QStringLiteral("sslcrl"),
        QStringLiteral("channel_binding"), QStringLiteral("gssencmode"),
        QStringLiteral("target_session_attrs"), QStringLiteral("keepalives"),
        QStringLiteral("keepalives_idle"), QStringLiteral("keepalives_interval"),
        QStringLiteral("keepalives_count"), QStringLiteral("tcp_user_timeout"),
        QStringLiteral("passfile"),
    };
    return sleutels;
}

struct Klaslijn::Verbinding
{
    PGconn* conn = nullptr;
    ~Verbinding()
    {
        if (conn)
            PQfinish(conn);
    }
};

Klaslijn::Klaslijn()
{
    LaadLijnSql();
}

QString Klaslijn::Sql(const QString& naam)
{
    QFile bestand(QStringLiteral(":/leren/sql/psql/%1.sql").arg(naam));
    if (!bestand.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(bestand.readAll()).trimmed();
}
Klaslijn::~Klaslijn() = default;

bool Klaslijn::Verbind(const QUrl& adres)
{
    Sluit();
    mistWachtwoord = false;
    code.clear();
    const QUrlQuery vraag(adres);
    QList<std::pair<QByteArray, QByteArray>> paren;
    const auto zet = [&](const char* sleutel, const QString& waarde) {
        paren.append({QByteArray(sleutel), waarde.toUtf8()});
    };
    zet("host", vraag.hasQueryItem(QStringLiteral("host"))
                    ? vraag.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                    : adres.host());
    zet("port", QString::number(adres.port(5432)));
    zet("user", adres.userName(QUrl::FullyDecoded));
    if (!adres.password().isEmpty())
        zet("password", adres.password(QUrl::FullyDecoded));
    zet("dbname", adres.path(QUrl::FullyDecoded).mid(1));
    zet("connect_timeout", QString::number(VerbindSeconden));
    zet("application_name", QStringLiteral("valtekst"));
    zet("client_encoding", QStringLiteral("UTF8"));
    // Over the login's own defaults, which the login itself may have
    // changed: a read-only default or a timeout of a millisecond would
    // otherwise stop this computer's sending.
    zet("options", QStringLiteral("-c default_transaction_read_only=off -c statement_timeout=%1s "
                                  "-c lock_timeout=%2s -c idle_in_transaction_session_timeout=%3s")
                       .arg(StatementSeconden)
                       .arg(SlotSeconden)
                       .arg(OpenTransactieSeconden));
    for (const auto& [sleutel, waarde] : vraag.queryItems(QUrl::FullyDecoded)) {
        if (sleutel == QStringLiteral("host"))
            continue;
        if (!KlasAdresSleutels().contains(sleutel)) {
            foutmelding = QStringLiteral("unknown connection key %1").arg(sleutel);
            return false;
        }
        // A later port in the query wins over the address's own.
        if (sleutel == QStringLiteral("port"))
            paren.removeIf([](const auto& paar) { return paar.first == "port"; });
        paren.append({sleutel.toUtf8(), waarde.toUtf8()});
    }
    std::vector<const char*> sleutels;
    std::vector<const char*> waarden;
    for (const auto& [sleutel, waarde] : paren) {
        sleutels.push_back(sleutel.constData());
        waarden.push_back(waarde.constData());
    }
    sleutels.push_back(nullptr);
    waarden.push_back(nullptr);
    pg = std::make_unique<Verbinding>();
    // Never expand the database's name as a connection string of its own.
    pg->conn = PQconnectdbParams(sleutels.data(), waarden.data(), 0);
    if (!pg->conn || PQstatus(pg->conn) != CONNECTION_OK) {
        foutmelding = pg->conn ? QString::fromUtf8(PQerrorMessage(pg->conn)).trimmed()
                               : QStringLiteral("out of memory");
        mistWachtwoord = pg->conn && PQconnectionNeedsPassword(pg->conn);
        pg.reset();
        return false;
    }
    return true;
}

bool Klaslijn::IsVerbonden() const
{
    return pg && PQstatus(pg->conn) == CONNECTION_OK;
}

void Klaslijn::Sluit()
{
    pg.reset();
}

QString Klaslijn::Login() const
{
    return pg ? QString::fromUtf8(PQuser(pg->conn)) : QString();
}

Klaslijn::Uitslag Klaslijn::Voer(const QString& sql, const QStringList& waarden)
{
    Uitslag uitslag;
    if (!pg) {
        uitslag.fout = foutmelding = QStringLiteral("not connected");
        code.clear();
        return uitslag;
    }
    QList<QByteArray> teksten;
    std::vector<const char*> parameters;
    for (const QString& waarde : waarden)
        teksten.append(waarde.isNull() ? QByteArray() : waarde.toUtf8());
    for (qsizetype i = 0; i < waarden.size(); ++i)
        parameters.push_back(waarden.at(i).isNull() ? nullptr : teksten.at(i).constData());
    const QByteArray opdracht = sql.toUtf8();
    PGresult* resultaat = PQexecParams(pg->conn, opdracht.constData(), int(parameters.size()), nullptr,
                                       parameters.data(), nullptr, nullptr, 0);
    const ExecStatusType status = resultaat ? PQresultStatus(resultaat) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        uitslag.gelukt = true;
        const int kolommen = PQnfields(resultaat);
        for (int rij = 0; rij < PQntuples(resultaat); ++rij) {
            QStringList velden;
            for (int kolom = 0; kolom < kolommen; ++kolom)
                velden.append(PQgetisnull(resultaat, rij, kolom)
                                  ? QString()
                                  : QString::fromUtf8(PQgetvalue(resultaat, rij, kolom),
                                                      PQgetlength(resultaat, rij, kolom)));
            uitslag.rijen.append(velden);
        }
        code.clear();
    } else {
        const char* sqlstate = resultaat ? PQresultErrorField(resultaat, PG_DIAG_SQLSTATE) : nullptr;
        uitslag.code = code = sqlstate ? QString::fromLatin1(sqlstate) : QString();
        uitslag.fout = foutmelding = resultaat ? QString::fromUtf8(PQresultErrorMessage(resultaat)).trimmed()
                                               : QString::fromUtf8(PQerrorMessage(pg->conn)).trimmed();
        // A connection the server closed (restarted, or an idle session
        // cut) is made anew at the next try.
        if (PQstatus(pg->conn) != CONNECTION_OK)
            pg.reset();
    }
    PQclear(resultaat);
    return uitslag;
}

bool Klaslijn::Begin()
{
    return Voer(QStringLiteral("BEGIN")).gelukt;
}

bool Klaslijn::Bevestig()
{
    return Voer(QStringLiteral("COMMIT")).gelukt;
}

void Klaslijn::Terug()
{
    if (pg)
        Voer(QStringLiteral("ROLLBACK"));
}

bool Klaslijn::IsVoorGoedGeweigerd(const QString& sqlstate)
{
    // Class 22 (a value the server cannot take) and 23 (a rule of the
    // tables broken). A missing right (42501) or function (42883) is the
    // server's setup, mended by its administrator: the answer waits.
    return sqlstate.startsWith(QLatin1String("22")) || sqlstate.startsWith(QLatin1String("23"));
}
