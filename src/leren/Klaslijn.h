#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// One connection to a class's server through the server's own client
// library, for everything a classroom's computer sends and reads.
//
// Why not Qt's driver, as the rest of the record: that driver writes the
// values of a prepared statement into the statement's text, and the server
// shows a session's text to every session of the same login. Here every
// value travels apart from the statement (the extended protocol), so the
// server, its activity view and its logs see "$1" where a child's word
// stands.
//
// What the game relies on is set when it connects, over whatever the login's
// own defaults say (a login may change its own): writable transactions, and
// timeouts so that neither a lock nor a slow server holds the game.
class Klaslijn
{
public:
    // One result: its rows as texts (a missing value is a null text), or
    // the server's refusal with its SQLSTATE.
    struct Uitslag
    {
        bool gelukt = false;
        QString code;
        QString fout;
        QList<QStringList> rijen;
    };

    Klaslijn();
    ~Klaslijn();
    Klaslijn(const Klaslijn&) = delete;
    Klaslijn& operator=(const Klaslijn&) = delete;

    // Connects to the address (as LeesKlasAdres accepts it); waits at most
    // the connection's timeout. False with the reason in Foutmelding().
    bool Verbind(const QUrl& adres);
    bool IsVerbonden() const;
    void Sluit();

    // Runs one statement with its values as parameters ($1, $2, ...).
    Uitslag Voer(const QString& sql, const QStringList& waarden = {});
    bool Begin();
    bool Bevestig();
    void Terug();

    QString Foutmelding() const { return foutmelding; }
    QString Code() const { return code; }
    // The login this connection authenticated as.
    QString Login() const;

    // A statement of the link, by its name.
    static QString Sql(const QString& naam);

    // Whether a failure came from the server refusing these values for
    // good (bad data, a broken rule), so sending them again can never work;
    // not a connection lost, a timeout, a lock or a limit reached today.
    static bool IsVoorGoedGeweigerd(const QString& sqlstate);
    // Whether the server asked for a password and none was given.
    bool MistWachtwoord() const { return mistWachtwoord; }

    // How long a statement may run, and a transaction may stand open.
    static constexpr int StatementSeconden = 20;
    static constexpr int OpenTransactieSeconden = 60;

private:
    struct Verbinding;
    std::unique_ptr<Verbinding> pg;
    QString foutmelding;
    QString code;
    bool mistWachtwoord = false;
};

// The connection keys an address's query may carry. Anything else (the
// options the game sets itself, another user or database, a password) is
// refused, so an address can never smuggle in a parameter of its own.
const QStringList& KlasAdresSleutels();
