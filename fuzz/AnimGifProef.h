#pragma once

#include <QByteArrayView>
#include <QString>

// One input through the explosion's loader, the way the game loads it, with
// the splitter's promises checked on the way. The fuzzer and the replay of its
// kept corpus both run this, so a kept input is checked by exactly the code
// that once found it.
struct AnimGifProefUitslag
{
    // Empty when every promise held; otherwise the first that broke.
    QString fout;
    qsizetype beelden = 0;
    // Frames decoded before the first the game would give up on.
    qsizetype gedecodeerd = 0;
    // Whether the input's second half passed as the first half's twin.
    bool tweeling = false;
};

AnimGifProefUitslag ProefAnimGif(QByteArrayView gif);
