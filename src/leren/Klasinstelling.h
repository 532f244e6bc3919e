#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The class a computer plays in: the address of the class's server, as
// `valtekst --klas` sets it for the user, or as a system-wide setting under
// /etc/xdg sets it for every user of a school's image (the user's own
// setting wins). Key `klas/adres` in ZOVARO/Valtekst.conf.
//
// The address's password never stands in the user's settings file, which
// backups and other programs read: it is kept in a file of its own that
// only the user may read, beside it. A system-wide address may carry its
// pupils' password itself, as the whole school shares it anyway.

// The class's address with its password; none when the computer is in no
// class.
std::optional<QUrl> KlasAdres();

// Puts the user in the class at `adres` (postgresql://...), or in none when
// `adres` is empty or "geen". False, with the reason in `fout`, for an
// address the game cannot use; then nothing changes.
bool ZetKlasAdres(const QString& adres, QString* fout);

// Checks a class's address as typed: a PostgreSQL address that names a
// database and a user, whose query holds only connection keys the game
// knows. A password given in the query (?password=) is moved to the
// address's own place for it, so it is kept where every password is kept.
std::optional<QUrl> LeesKlasAdres(const QString& adres, QString* fout);

// The file with the user's class password.
QString KlasWachtwoordPad();

// The login of this computer's own in its class, given when it joined with
// the class's address `klasAdres`: the address to connect with, or none
// when this computer has not joined that class yet.
std::optional<QUrl> EigenKlasLogin(const QUrl& klasAdres);
// Keeps the login the class gave this computer, readable by the user
// alone; false when it could not be written.
bool BewaarEigenKlasLogin(const QUrl& klasAdres, const QString& login, const QString& wachtwoord);
QString EigenKlasLoginPad();
