#pragma once

#include <QByteArrayView>
#include <QString>

// One word file through the word-file reader, the way the game reads a
// teacher's list, with the reader's promises checked: the same words whether
// the file comes whole or in blocks of any size (a block may end inside a
// character or inside the byte-order mark), never more words than the list
// holds and none longer than MaxWoordLengte, no half characters, and a file
// that is valid UTF-8 read as UTF-8. The fuzzer and the replay of its kept
// corpus both run this.
// The list the words go into is this small, so that full lists, and the
// words after them, are tried often.
constexpr int WoordenProefCapaciteit = 40;

struct WoordenProefUitslag
{
    // Empty when every promise held; otherwise the first that broke.
    QString fout;
    int woorden = 0;
    // Some byte above 127 came through and the file was read as UTF-8, or
    // as Windows-1252.
    bool utf8 = false;
    bool windows1252 = false;
};

WoordenProefUitslag ProefWoorden(QByteArrayView bestand);
