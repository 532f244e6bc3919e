#pragma once

#include "woorden/Categorie.h"
#include "woorden/Weekwoorden.h"

#include <QHash>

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

// The categories of the words of the week, beside the list as
// Data/weekwoorden.cat in the shipped files' own form (a word, a tab, its
// codes), so the shared .valtekst file stays as it is. A word with a line
// but no codes is one a teacher took every category from: it keeps that
// choice, where a word without a line waits for a proposal.
QString WeekcategorieenPad();

// The categories of `woorden` as saved; words the file does not name, or a
// file that cannot be read, are left out.
QHash<QString, CategorieSet> LeesWeekcategorieen(const QList<Weekwoord>& woorden);

// Saves the categories of the list's words, in the list's order, whole
// through a QSaveFile; the categories of words no longer in the list go.
bool BewaarWeekcategorieen(const QList<Weekwoord>& woorden, const QHash<QString, CategorieSet>& categorieen);
