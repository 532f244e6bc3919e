#pragma once

#include <QByteArrayView>
#include <QString>

// One input as a category file of a small word list, read and then drawn
// from. The reader's promises are checked: it names only words of the list,
// never an empty set, a usable file has words and an unusable one a reason,
// the codes it kept read back as the same set, and a series of a category
// holds only different words of that category. The fuzzer and the replay
// of its kept corpus both run this.
struct CategorieenProefUitslag
{
    // Empty when every promise held; otherwise the first that broke.
    QString fout;
    bool bruikbaar = false;
    int woorden = 0;
    int vreemdeWoorden = 0;
    int onbekendeCodes = 0;
};

CategorieenProefUitslag ProefCategorieen(QByteArrayView invoer);
