#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The two values every screen shares: the player's name, asked once at start-up,
// and whether a word is falling right now.
extern QString Naam;
extern bool Bezig;

// The folder that holds the program; Data, Beeld and Geluid sit beside it.
QString ToepassingsMap();
// Tests play in a temporary folder of their own; an empty text returns to the
// program's folder.
void ZetToepassingsMap(const QString& map);
// The path of a file in one of the folders beside the program.
QString ToepassingsPad(const QString& map, const QString& bestand);

// A path the game names relative to the working folder, written with
// backslashes between its folders as the game's own texts write them.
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
