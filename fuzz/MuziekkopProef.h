#pragma once

#include <QByteArrayView>
#include <QString>

// One input as a kept tune's file: its first eight bytes, little-endian, are
// the file's size, the rest its first page, of any length. The check's
// promises are held to: what it accepts has a run within the bound, ringing
// within three seconds and exactly the size its frames take; the page made
// for what it read says the same in its first 64 bytes and is accepted again
// as the same; and a page made for that content is refused at any other size,
// key or rate. The fuzzer and the replay of its kept corpus both run this.
struct MuziekkopProefUitslag
{
    // Empty when every promise held; otherwise the first that broke.
    QString fout;
    bool aanvaard = false;
};

MuziekkopProefUitslag ProefMuziekkop(QByteArrayView invoer);
