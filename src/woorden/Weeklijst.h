#pragma once

#include "woorden/Weekwoorden.h"

#include <QList>
#include <QString>

// Where the words of the week live: Data/weekwoorden.valtekst in the user's
// own folder (beside the top ten), in the shared file's own form, so the
// file a teacher mails and the one the game keeps are alike.
QString WeeklijstPad();

// The list as saved; empty when there is none or it cannot be read.
QList<Weekwoord> LeesWeeklijst();

// Saves the list whole through a QSaveFile: a failure (read-only folder,
// full disk) leaves the previous file as it was and returns false.
bool BewaarWeeklijst(const QList<Weekwoord>& woorden);
