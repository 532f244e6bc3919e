#pragma once

#include <QByteArrayView>
#include <QString>

// One input through the sound-image check, and when the check lets it pass,
// through SDL's own WAV loader, the way the game would hand it over. The
// check's promise: SDL never asks for more memory than the image could
// decode to. The fuzzer and the replay of its kept corpus both run this.
struct WavProefUitslag
{
    // Empty when the promise held; otherwise what broke it.
    QString fout;
    bool aanvaard = false;
    // SDL loaded the accepted image, in this SDL audio format (0 if not).
    bool geladen = false;
    int formaat = 0;
};

WavProefUitslag ProefWav(QByteArrayView wav);
