#include "Fixtures.h"

#include "common/Algemeen.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace {
void Voeg16(QByteArray& b, quint16 w) { char d[2]; qToLittleEndian(w, d); b.append(d, 2); }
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

namespace {

// The image data of a rectangle of one colour, LZW-coded without compressing:
// a clear code before every two pixels keeps every code three bits wide.
QByteArray GifBeeldData(qint64 pixels, int kleur)
{
    constexpr int Wis = 4;
    constexpr int Einde = 5;
    QList<int> codes;
    for (qint64 i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes << Wis;
        codes << kleur;
    }
    codes << Einde;
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= static_cast<quint32>(code) << bits;
        bits += 3;
        while (bits >= 8) {
            bytes += static_cast<char>(buffer & 0xFF);
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        bytes += static_cast<char>(buffer & 0xFF);
    QByteArray data(1, 2); // the minimum code size
    for (qsizetype i = 0; i < bytes.size(); i += 255) {
        const QByteArray blok = bytes.mid(i, 255);
        data += static_cast<char>(blok.size());
        data += blok;
    }
    data += '\0';
    return data;
}

} // namespace

QByteArray GifKop(int breedte, int hoogte)
{
    QByteArray b("GIF89a");
    Voeg16(b, static_cast<quint16>(breedte));
    Voeg16(b, static_cast<quint16>(hoogte));
    b += QByteArray::fromHex("810000");                   // a global palette of 4 colours
    b += QByteArray::fromHex("ff000000ff000000ff000000"); // red, green, blue, black
    return b;
}

QByteArray GifStuk(const GifPlaatje& p)
{
    QByteArray b = QByteArray::fromHex("21f90404"); // do not dispose, no transparency
    Voeg16(b, static_cast<quint16>(p.vertraging));
    b += QByteArray::fromHex("0000");
    b += '\x2c';
    Voeg16(b, static_cast<quint16>(p.left));
    Voeg16(b, static_cast<quint16>(p.top));
    Voeg16(b, static_cast<quint16>(p.breedte));
    Voeg16(b, static_cast<quint16>(p.hoogte));
    b += '\0';
    const qint64 rechthoek = qint64{p.breedte} * p.hoogte;
    if (!p.pixels && rechthoek > MaxGifPixels)
        qFatal("A GifPlaatje of %d x %d pixels needs the number of pixels its data holds",
               p.breedte, p.hoogte);
    b += GifBeeldData(p.pixels.value_or(rechthoek), p.kleur);
    return b;
}

QByteArray AnimGifBestand(int breedte, int hoogte, const QList<GifPlaatje>& plaatjes)
{
    QByteArray b = GifKop(breedte, hoogte);
    for (const GifPlaatje& p : plaatjes)
        b += GifStuk(p);
    b += '\x3b';
    return b;
}

bool SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) && bestand.write(inhoud) == inhoud.size();
}

SpeelMap::SpeelMap()
    : vorigeWerkmap(QDir::currentPath())
{
    QDir().mkpath(map.filePath(QStringLiteral("Data")));
    ZetToepassingsMap(map.path());
    QDir::setCurrent(map.path());
    // The user's own settings ("Ware grootte") are never a test's to read or
    // write: a game in this folder keeps them here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map.filePath(QStringLiteral("instellingen")));
}

SpeelMap::~SpeelMap()
{
    ZetToepassingsMap(QString());
    QDir::setCurrent(vorigeWerkmap);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
