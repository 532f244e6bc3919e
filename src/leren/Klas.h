#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <optional>

// The two logins of a class that shares one PostgreSQL database, as
// addresses the game opens its record with.
struct Klasadressen
{
    // For the classroom's computers: plays, adds children, writes answers
    // and moves boxes; never changes or removes an answer.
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

// Writes every finished series of the class at `adres` to the file `pad`,
// as the teacher's results file has them, with the computer's name. False
// with a message and no file when the server cannot be reached or the
// login may not read the class's results (a pupil's).
bool VoerKlasUit(const QUrl& adres, const QString& pad, QString* fout);

// The command-line side of a class: --klas-maak, --klas, --klas-uitvoer.
// Writes what it did to `uit` (the address for the pupils' computers as the
// last line of --klas-maak) and problems to `fout`; returns the exit code.
int KlasOpdracht(const QStringList& argumenten, QTextStream& uit, QTextStream& fout);
