#pragma once

#include <QString>
#include <QStringList>

// What the game answers on its command line, run in the test's own process
// (the test's folder is the game's): the exit code and both streams.
struct Opdrachtantwoord
{
    int code = 0;
    QString uit;
    QString fout;
};

Opdrachtantwoord Vraag(const QStringList& argumenten);
