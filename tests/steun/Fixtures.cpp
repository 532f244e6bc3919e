#include "Fixtures.h"

#include "common/Algemeen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace {
void Voeg32(QByteArray& b, quint32 w) { char d[4]; qToLittleEndian(w, d); b.append(d, 4); }
void Voeg16(QByteArray& b, quint16 w) { char d[2]; qToLittleEndian(w, d); b.append(d, 2); }
}

QByteArray WavBeeld(const QList<qint16>& samples)
{
    const quint32 data = static_cast<quint32>(samples.size() * 2);
    QByteArray b("RIFF");
    Voeg32(b, 36 + data);
    b += "WAVEfmt ";
    Voeg32(b, 16);
    Voeg16(b, 1);         // PCM
    Voeg16(b, 1);         // mono
    Voeg32(b, 22050);
    Voeg32(b, 22050 * 2);
    Voeg16(b, 2);
    Voeg16(b, 16);
    b += "data";
    Voeg32(b, data);
    for (qint16 s : samples)
        Voeg16(b, static_cast<quint16>(s));
    return b;
}

QList<qint16> Sinus(int aantal, double hertz, int hoogte)
{
    QList<qint16> samples;
    for (int i = 0; i < aantal; ++i)
        samples << static_cast<qint16>(std::lround(hoogte * std::sin(2 * M_PI * hertz * i / 22050.0)));
    return samples;
}

QByteArray KorteMidi()
{
    return QByteArray::fromHex("4d546864000000060000000101e0"   // header: one track, 480 ticks a beat
                               "4d54726b00000018"               // track of 24 bytes
                               "00ff510307a120"                 // 120 beats a minute
                               "00c000"                         // piano
                               "00903c64"                       // C4 on
                               "8170803c40"                     // 240 ticks later: off
                               "8740ff2f00");                   // 960 ticks of rest, end
}

bool SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) && bestand.write(inhoud) == inhoud.size();
}

SpeelMap::SpeelMap()
{
    QDir().mkpath(map.filePath(QStringLiteral("Data")));
    ZetToepassingsMap(map.path());
}

SpeelMap::~SpeelMap()
{
    ZetToepassingsMap(QString());
}
