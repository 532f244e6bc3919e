#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The two values every screen shares: the player's name, asked once at start-up,
// and whether a word is falling right now.
extern QString Naam;
extern bool Bezig;

// A child's name is kept to this many characters: the name prompt takes no
// more, and the record, the top ten and the class keep no more.
inline constexpr int MaxNaamTekens = 30;
// The first MaxNaamTekens characters of `naam`, as typed otherwise; a
// character outside the basic plane counts once and is never cut in half.
QString NaamOpMaat(const QString& naam);

// Where the game's files are. Run from its build folder, with Data, Beeld and
// Geluid beside the program, everything is in the program's folder. Installed,
// the shipped files are read-only in the game's data folder, found relative
// to the program; the user's own folder then holds what a user writes (the
// top ten) and what a teacher changes (a word list put there is used instead
// of the shipped one).

// The application folder: the program's folder, or installed the user's own.
QString ToepassingsMap();
// The folder of the shipped files: the program's folder, or installed the
// game's data folder.
QString DataMap();
// Tests play in a temporary folder of their own; an empty text returns to the
// program's folders. With `dataMap` the shipped files lie elsewhere, as when
// installed.
void ZetToepassingsMap(const QString& map, const QString& dataMap = QString());
// The path of a file in Data, Beeld or Geluid: the application folder's when
// it is there, else the shipped one.
QString ToepassingsPad(const QString& map, const QString& bestand);
// The path of a file the game writes (the top ten, the teacher's record):
// always in the application folder, never among the shipped files. Makes
// its folder when it is missing.
QString EigenPad(const QString& map, const QString& bestand);
// Installed, makes the user's own folder and gives it the shipped empty top
// ten when it has none; false when that cannot be done (the game still plays).
bool BereidEigenMapVoor();

// The folder that holds the file `pad`, named as a parent would look for it
// rather than as a path: "de map waarin Valtekst zijn gegevens bewaart",
// "het bureaublad", "de map Documenten", "de map Week 12 in Documenten", "de
// USB-stick KLAS3B", "de map Lijsten in je persoonlijke map". A message says
// this; the whole path goes in its details.
QString MapInWoorden(const QString& pad);

// A path the game names relative to the working folder, written with
// backslashes between its folders as the game's own texts write them. Where
// the working folder does not hold the file (a game started from the menu
// runs in the user's home), the shipped one.
QString WerkmapPad(const QString& pad);

// Reads a file whole. Returns 0 and fills `inhoud`, or returns the system's
// error number (ENOENT, EACCES, EISDIR, ...) and leaves `inhoud` with what was
// read before the failure.
int LeesHeelBestand(const QString& pad, QByteArray& inhoud);

// Reads a file block by block, handing each block to `blok` until the file
// ends or `blok` returns false. Returns 0, or the system's error number when
// the file cannot be opened or a read fails.
int LeesBestandInBlokken(const QString& pad, const std::function<bool(QByteArrayView)>& blok);

// A uniform draw from 1 to n (n >= 1): the integer part of r * n + 1 for r in [0, 1).
int WillekeurigGetal(int n);

// Hands the memory that starting up needed and freed back to the system: the
// allocator otherwise keeps it for the program, and a school's old laptop has
// little to spare.
void GeefGeheugenTerug();
