#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <optional>

// What the administrator's repair did.
struct Klasherstel
{
    // Logins given back their passwords, defaults and limits.
    int logins = 0;
    // A class made by an earlier version of the game got its players'
    // group and rights.
    bool bijgewerkt = false;
    // No login of the class can make large objects (only the functions'
    // owner, the server's superuser, can take that right away).
    bool groteObjectenDicht = false;
};

// The two logins of a class that shares one PostgreSQL database, as
// addresses the game opens its record with.
struct Klasadressen
{
    // For the classroom's computers: it only joins a computer to the
    // class, which then gets a login of its own that plays: adds its
    // children's answers and series and reads its children's boxes.
    QString leerling;
    // Reads everything, the class's overview too; writes nothing.
    QString leraar;
};

// Sets up a class once, connected as the school's administrator (a role
// that may create roles, at
// postgresql://user:password@host:port/database): brings the record's
// schema up to date, makes the roles <database>_leraar and
// <database>_leerling with passwords of their own and grants each what it
// needs. Runs in one transaction: all of it, or nothing. Refused, changing
// nothing, when the roles are already there: making them again would hand
// out new passwords and lock out every computer that has the old ones.
// The addresses keep the administrator's host, port and query.
std::optional<Klasadressen> MaakKlas(const QUrl& beheerder, QString* fout);

// Repairs a class, connected as its administrator: brings the schema and
// every right up to date (a class made by an earlier version of the game
// too), gives every login of the class back the password, defaults and
// limits it was given, and ends their sessions, which lets go of what they
// held. What one pupil's login did to itself is undone without touching a
// computer.
std::optional<Klasherstel> HerstelKlas(const QUrl& beheerder, QString* fout);

// Makes a login of its own for a child (<database>_<naam>, small letters,
// digits and _), or gives it a new password; the address it plays with.
std::optional<QString> MaakKlasLogin(const QUrl& beheerder, const QString& naam, QString* fout);

// Writes every finished series of the class at `adres` to the file `pad`,
// as the teacher's results file has them, with the computer's name. False
// with a message and no file when the server cannot be reached or the
// login may not read the class's results (a pupil's).
bool VoerKlasUit(const QUrl& adres, const QString& pad, QString* fout);

// The command-line side of a class: --klas-maak, --klas-herstel,
// --klas-login, --klas, --klas-uitvoer. A password is never needed on the
// command line: it comes from the address's own place, PGPASSWORD, the
// client library's password file, or is asked on the terminal.
// Writes what it did to `uit` (the address for the pupils' computers as the
// last line of --klas-maak) and problems to `fout`; returns the exit code.
int KlasOpdracht(const QStringList& argumenten, QTextStream& uit, QTextStream& fout);
