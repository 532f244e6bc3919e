#include "Geluid.h"

#include "common/Algemeen.h"
#include "sound/WavKeuring.h"

#include <QFile>

namespace {
constexpr qint64 BlokGrootte = 1024;
}

QByteArray LaadGeluid(QString bestandsnaam)
{
    QFile bestand(ToepassingsPad(QStringLiteral("Geluid"), bestandsnaam));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QByteArray beeld;
    while (!bestand.atEnd()) {
        const QByteArray blok = bestand.read(BlokGrootte);
        // A read error mid-file is a failure like any other: no image at all
        // rather than a cut-off one.
        if (blok.isEmpty())
            return {};
        beeld += blok;
    }
    // Only space bytes are trimmed: a WAV image is binary and a zero byte or
    // a tab at either end is part of it.
    qsizetype begin = 0;
    qsizetype eind = beeld.size();
    while (begin < eind && beeld.at(begin) == ' ')
        ++begin;
    // Checked before the trailing spaces go: a sound's last byte may well be
    // a space, and its data would then seem to claim more than the file holds.
    if (!WavKlopt(QByteArrayView(beeld).sliced(begin)))
        return {};
    while (eind > begin && beeld.at(eind - 1) == ' ')
        --eind;
    return beeld.mid(begin, eind - begin);
}
