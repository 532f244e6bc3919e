#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A PostgreSQL cluster of a test's own, made with Debian's binaries of the
// highest version installed: initdb into a temporary folder, listening only
// on a Unix socket in that folder, stopped when the object goes, also after
// a failed test. It never touches the machine's own cluster. The server
// refuses to run as root, so a test running as root (as CI does) runs it as
// nobody.
class PostgresCluster
{
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool IsGestart() const { return gestart; }
    // The server's binaries or Qt's driver are not installed: a test skips.
    bool Ontbreekt() const { return ontbreekt; }
    // Why it did not start: the binaries missing, or what they said.
    QString Reden() const { return reden; }

    // A new empty database; an empty address when it could not be made.
    QUrl NieuweDatabase(const QString& naam);
    // The address of a database, with the cluster's login and socket.
    QUrl Adres(const QString& database) const;
    // A connection of the test's own, opened, for setting up and counting.
    QSqlDatabase Verbind(const QString& database, const QString& verbinding) const;

    // Stops the server at once, as a power cut or a crash would, and
    // starts it again: a test of the game with its server away.
    bool Stop();
    bool Start();

    QString Socketmap() const { return map.path(); }
    QString Gebruiker() const { return QStringLiteral("valtekst"); }
    QString Wachtwoord() const { return wachtwoord; }

    // It listens only on its socket, so its port only names the socket; yet
    // the server also keys its shared memory by the port, and two test
    // programs' clusters with one port may trip over each other when one
    // restarts. So each program's cluster has a port of its own.
    int Poort() const { return poort; }

private:
    // Runs one of the cluster's binaries as its owner; false with the
    // output in `reden` when it fails.
    bool Draai(const QString& programma, const QStringList& argumenten);

    QTemporaryDir map;
    QString bin;
    QString wachtwoord;
    // Root runs the binaries through setpriv as nobody.
    QStringList alsEigenaar;
    int poort = 0;
    bool gestart = false;
    bool ontbreekt = false;
    QString reden;
};
