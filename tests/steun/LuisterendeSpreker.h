#pragma once

#include "sound/Spraak.h"

#include <QString>
#include <QStringList>

// Hears what the game says, without a sound: each text as the voice would
// be given it (a word with its sentence as the dictation says them both).
class LuisterendeSpreker : public Spreker
{
public:
    QStringList gezegd;
    // Why nothing can be spoken; empty when the voice works.
    QString beletsel;
    QString Beletsel() override { return beletsel; }
    void Spreek(const QString& woord) override { gezegd << woord; }
};
