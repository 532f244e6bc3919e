#include "Tekst1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString Van1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {

// The bytes of `tekst` when Windows-1252 holds every character of it.
std::optional<QByteArray> Precies1252(QStringView tekst)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(tekst);
    if (encoder.hasError() || Van1252(bytes) != tekst)
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray Naar1252(const QString& tekst)
{
    if (auto bytes = Precies1252(tekst))
        return *bytes;
    // Go character by character so that an unmappable one becomes exactly one
    // '?', whatever the converter would make of it on its own.
    QByteArray uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype lengte = (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size()
                                  && tekst.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const auto teken = Precies1252(QStringView(tekst).mid(i, lengte));
        uit += teken && teken->size() == 1 ? *teken : QByteArrayLiteral("?");
        i += lengte;
    }
    return uit;
}
