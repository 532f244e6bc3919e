/*
 * Sets up a throwaway PostgreSQL server for one test: it finds the newest installed server
 * binaries, makes a data folder in a temporary directory with a random password, and starts the
 * server on a Unix socket in that folder only. A failing step leaves its message in reden and ends
 * the setup, while ontbreekt is set only when software is missing. Draai runs every server tool,
 * as nobody when the test runs as root. NieuweDatabase needs a started server, and the destructor
 * stops whatever was started.
 */
#include "PostgresCluster.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrlQuery>

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Debian keeps each major version's server binaries in a folder of its own.
QString HoogsteBinMap()
{
    QStringList versies = QDir(QStringLiteral("/usr/lib/postgresql"))
                              .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Numeric collation puts "9" before "16", so the reverse walk tries the highest major version
    // first.
    QCollator volgorde;
    volgorde.setNumericMode(true);
    std::sort(versies.begin(), versies.end(), volgorde);
    for (auto versie = versies.crbegin(); versie != versies.crend(); ++versie) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*versie);
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable() &&
            QFileInfo(bin + QStringLiteral("/pg_ctl")).isExecutable())
            return bin;
    }
    return QString();
}

} // namespace

// The process id gives a port from 40000 to 59999, so test processes running side by side seldom
// pick the same one.
PostgresCluster::PostgresCluster() : poort(40000 + int(getpid() % 20000))
{
    bin = HoogsteBinMap();
    if (bin.isEmpty()) {
        ontbreekt = true;
        reden = QStringLiteral("PostgreSQL's server binaries are missing "
                               "(/usr/lib/postgresql/*/bin/initdb; Debian package postgresql)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        ontbreekt = true;
        reden = QStringLiteral("Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql)");
        return;
    }
    // Unlike the two checks above, this failure leaves ontbreekt false.
    if (!map.isValid()) {
        reden = QStringLiteral("no temporary folder: %1").arg(map.errorString());
        return;
    }
    // Characters an address must escape, so the test sees them come through.
    wachtwoord = QStringLiteral("w8 w:@/%") + QString::number(QRandomGenerator::global()->generate(), 16);
    const QString wachtwoordBestand = map.filePath(QStringLiteral("wachtwoord"));
    {
        QFile bestand(wachtwoordBestand);
        // initdb reads the password from this file's first line.
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(wachtwoord.toUtf8() + '\n') < 0) {
            reden = QStringLiteral("cannot write %1").arg(wachtwoordBestand);
            return;
        }
    }
    // As root, the folder and password file are handed to nobody and every tool is run as nobody
    // through setpriv, since PostgreSQL will not run as root.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty()) {
            reden = QStringLiteral("running as root, and nobody or setpriv is missing");
            return;
        }
        for (const QString& pad : {map.path(), wachtwoordBestand})
            if (chown(QFile::encodeName(pad).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                reden = QStringLiteral("cannot give %1 to nobody").arg(pad);
                return;
            }
        // Draai puts this before each tool's path, so the tool runs with nobody's user and group
        // ids and no extra groups.
        alsEigenaar = {setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                       QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                       QStringLiteral("--")};
    }

    const QString data = map.filePath(QStringLiteral("data"));
    // Sorting as a Dutch school's server sorts, so a query that leaves its
    // order to the server's language shows it. No fsync: the cluster lives
    // as long as the test, and a stopped server's files stay in the
    // machine's memory. But every commit reaches the log before it is
    // reported: a test that stops the server at once, as a crash would,
    // must find all that was committed when it starts again.
    if (!Draai(QStringLiteral("initdb"),
               {QStringLiteral("--pgdata=") + data, QStringLiteral("--username=") + Gebruiker(),
                QStringLiteral("--pwfile=") + wachtwoordBestand, QStringLiteral("--auth=scram-sha-256"),
                QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C"),
                QStringLiteral("--locale-provider=icu"), QStringLiteral("--icu-locale=nl-NL"),
                QStringLiteral("--no-sync")}))
        return;
    // In the configuration file rather than on pg_ctl's command line, which
    // a shell would read: a socket folder may hold any character.
    QString socketmap = map.path();
    // Doubling single quotes keeps the path a valid quoted string in postgresql.conf.
    socketmap.replace(QLatin1Char('\''), QStringLiteral("''"));
    {
        QFile instellingen(data + QStringLiteral("/postgresql.conf"));
        if (!instellingen.open(QIODevice::Append)) {
            reden = QStringLiteral("cannot add to %1").arg(instellingen.fileName());
            return;
        }
        // Appended last, these settings win over any earlier ones in the file, since the last
        // occurrence counts; an empty listen_addresses leaves only the socket.
        instellingen.write(QStringLiteral("\nlisten_addresses = ''\n"
                                          "unix_socket_directories = '%1'\n"
                                          "port = %2\n"
                                          "fsync = off\n"
                                          "full_page_writes = off\n"
                                          "shared_buffers = 16MB\n"
                                          "max_connections = 100\n")
                               .arg(socketmap)
                               .arg(poort)
                               .toUtf8());
    }
    Start();
}

bool PostgresCluster::Start()
{
    if (!Draai(QStringLiteral("pg_ctl"),
               {QStringLiteral("start"), QStringLiteral("--pgdata=") + map.filePath(QStringLiteral("data")),
                QStringLiteral("--wait"), QStringLiteral("--timeout=60"), QStringLiteral("--silent"),
                QStringLiteral("--log=") + map.filePath(QStringLiteral("postgres.log"))})) {
        // On failure, the last 2000 bytes of the server's log are added to reden.
        QFile log(map.filePath(QStringLiteral("postgres.log")));
        if (log.open(QIODevice::ReadOnly))
            reden += QStringLiteral("\n") + QString::fromUtf8(log.readAll().right(2000));
        // It may have come up after all, or halfway: stop what there is.
        gestart = true;
        return false;
    }
    gestart = true;
    return true;
}

bool PostgresCluster::Stop()
{
    // Immediate mode stops without a checkpoint, as a crash would, so the next start recovers from
    // the write-ahead log.
    const bool gestopt = Draai(QStringLiteral("pg_ctl"),
                               {QStringLiteral("stop"), QStringLiteral("--pgdata=") + map.filePath(QStringLiteral("data")),
                                QStringLiteral("--mode=immediate"), QStringLiteral("--wait"),
                                QStringLiteral("--silent")});
    // On failure gestart stays true, so the destructor tries again.
    if (gestopt)
        gestart = false;
    return gestopt;
}

PostgresCluster::~PostgresCluster()
{
    if (gestart)
        Stop();
}

bool PostgresCluster::Draai(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    // alsEigenaar is empty unless running as root, and then the tool itself becomes the program.
    QStringList opdracht = alsEigenaar;
    opdracht << bin + QLatin1Char('/') + programma << argumenten;
    proces.setProgram(opdracht.takeFirst());
    proces.setArguments(opdracht);
    // Nobody cannot enter the folder the test runs in.
    proces.setWorkingDirectory(map.path());
    // Merged channels put the tool's errors and output in one stream, which readAll hands to reden
    // on failure.
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start();
    // A tool still running after two minutes is killed and waited for before returning false.
    if (!proces.waitForFinished(120000)) {
        reden = QStringLiteral("%1 did not finish: %2").arg(programma, proces.errorString());
        proces.kill();
        proces.waitForFinished();
        return false;
    }
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        reden = QStringLiteral("%1 failed: %2").arg(programma, QString::fromLocal8Bit(proces.readAll()));
        return false;
    }
    return true;
}

QUrl PostgresCluster::Adres(const QString& database) const
{
    QUrl adres;
    adres.setScheme(QStringLiteral("postgresql"));
    adres.setUserName(Gebruiker());
    // DecodedMode lets QUrl percent-encode the password's space, colon, at sign, slash and percent
    // itself.
    adres.setPassword(wachtwoord, QUrl::DecodedMode);
    adres.setHost(QStringLiteral("localhost"));
    adres.setPort(poort);
    adres.setPath(QLatin1Char('/') + database);
    QUrlQuery vraag;
    // The socket folder goes into the host query item, since a path cannot be a URL's host.
    vraag.addQueryItem(QStringLiteral("host"), map.path());
    adres.setQuery(vraag);
    return adres;
}

QSqlDatabase PostgresCluster::Verbind(const QString& database, const QString& verbinding) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), verbinding);
    // A host name that is a folder path makes the driver connect through the Unix socket in that
    // folder.
    db.setHostName(map.path());
    db.setPort(poort);
    db.setUserName(Gebruiker());
    db.setPassword(wachtwoord);
    db.setDatabaseName(database);
    // The connection is returned whether it opened or not; callers check isOpen and lastError.
    db.open();
    return db;
}

QUrl PostgresCluster::NieuweDatabase(const QString& naam)
{
    if (!gestart)
        return QUrl();
    // One fixed connection name, removed at the end, so repeated calls do not collide.
    const QString verbinding = QStringLiteral("cluster-beheer");
    bool gemaakt = false;
    {
        // The inner scope ends db and the query before removeDatabase, which needs the connection
        // no longer in use.
        QSqlDatabase db = Verbind(QStringLiteral("postgres"), verbinding);
        QString fout = db.lastError().text();
        if (db.isOpen()) {
            QSqlQuery vraag(db);
            // Double quotes make the name an identifier that keeps its case.
            gemaakt = vraag.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(naam));
            fout = vraag.lastError().text();
        }
        if (!gemaakt)
            reden = QStringLiteral("cannot make database %1: %2").arg(naam, fout);
    }
    QSqlDatabase::removeDatabase(verbinding);
    // On failure the result is an empty QUrl, and reden says why.
    return gemaakt ? Adres(naam) : QUrl();
}
