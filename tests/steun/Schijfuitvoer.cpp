/*
 * Turns the raw bytes SDL's disk driver wrote into 16-bit samples and answers questions about
 * them: whether the output is silent from a point on, whether a stretch matches within a
 * tolerance, where the first sound is, and how far the output runs ahead of the mixer. Geschreven
 * reads the whole file, while Voorsprong reads it in blocks and stops at the first sound.
 */
#include "Schijfuitvoer.h"

#include "sound/Audio.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

QList<qint16> AlsSamples(const QByteArray& bytes)
{
    // An odd trailing byte is dropped: 5 bytes give 2 samples.
    QList<qint16> samples(bytes.size() / 2);
    if (!samples.isEmpty())
        std::memcpy(samples.data(), bytes.constData(), static_cast<size_t>(samples.size()) * 2);
    return samples;
}

QList<qint16> Geschreven(const QString& bestand)
{
    QFile uitvoer(bestand);
    return uitvoer.open(QIODevice::ReadOnly) ? AlsSamples(uitvoer.readAll()) : QList<qint16>();
}

bool StilVanaf(const QList<qint16>& samples, qsizetype vanaf)
{
    return std::all_of(samples.begin() + std::min(vanaf, samples.size()), samples.end(),
                       [](qint16 s) { return s == 0; });
}

bool StilAanHetEind(const QString& bestand)
{
    const QList<qint16> samples = Geschreven(bestand);
    // A file shorter than 4410 samples is never silent at the end, even when every sample is zero.
    return samples.size() >= 4410 && StilVanaf(samples, samples.size() - 4410);
}

bool Bevat(const QList<qint16>& samples, qsizetype vanaf, const QList<qint16>& stuk, int speling)
{
    const auto bijna = [speling](qint16 a, qint16 b) { return std::abs(a - b) <= speling; };
    return std::search(samples.begin() + std::min(vanaf, samples.size()), samples.end(), stuk.begin(),
                       stuk.end(), bijna)
           != samples.end();
}

qsizetype EersteKlank(const QList<qint16>& samples, qsizetype vanaf)
{
    for (qsizetype i = std::max<qsizetype>(vanaf, 0); i < samples.size(); ++i)
        if (samples[i] != 0)
            return i;
    return -1;
}

qint64 Voorsprong(const QString& bestand)
{
    // The count first: the first sound in the file can be no later than it.
    const qint64 eerste = Audio::EersteKlankFrame();
    QFile uitvoer(bestand);
    if (eerste < 0 || !uitvoer.open(QIODevice::ReadOnly))
        return -1;
    qint64 gelezen = 0;
    while (true) {
        // Each block is an even number of bytes, so a sample never spans two blocks. An empty read
        // means the file ended with no sound, which gives -1.
        const QList<qint16> stuk = AlsSamples(uitvoer.read(64 * 1024));
        if (stuk.isEmpty())
            return -1;
        const qsizetype klank = EersteKlank(stuk);
        // Samples are counted, two per frame. For example, 100000 samples already read plus index
        // 6 gives frame 50003, less the mixer's frame.
        if (klank >= 0)
            return (gelezen + klank) / 2 - eerste;
        gelezen += stuk.size();
    }
}
