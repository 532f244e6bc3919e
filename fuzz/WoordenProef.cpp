#include "WoordenProef.h"

#include "common/Tekst1252.h"
#include "game/Woordenlijst.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// The words read, fed in blocks of `blok` bytes; nothing when the list's
// bounds broke.
std::optional<QList<QString>> Lees(QByteArrayView bestand, qsizetype blok, int capaciteit)
{
    Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), capaciteit);
    WoordLezer lezer(lijst);
    for (qsizetype i = 0; i < bestand.size(); i += blok)
        if (!lezer.Voeg(bestand.sliced(i, std::min(blok, bestand.size() - i))))
            break;
    lezer.Einde();
    if (lijst.woorden.size() != capaciteit + 1 || lijst.aantal < 0 || lijst.aantal > capaciteit
        || !lijst.woorden.at(0).isEmpty())
        return std::nullopt;
    return lijst.woorden.mid(1, lijst.aantal);
}

} // namespace

WoordenProefUitslag ProefWoorden(QByteArrayView bestand)
{
    WoordenProefUitslag uitslag;
    const auto gelezen = Lees(bestand, std::max<qsizetype>(bestand.size(), 1), WoordenProefCapaciteit);
    if (!gelezen) {
        uitslag.fout = QStringLiteral("the list's bounds broke");
        return uitslag;
    }
    const QList<QString>& heel = *gelezen;
    uitslag.woorden = static_cast<int>(heel.size());
    for (qsizetype blok : {1, 2, 3, 7}) {
        if (Lees(bestand, blok, WoordenProefCapaciteit) != heel) {
            uitslag.fout = QStringLiteral("blocks of %1 bytes read other words").arg(blok);
            return uitslag;
        }
    }
    // A longer list holds the same words first: the reader stops at the
    // capacity, it does not read differently.
    const auto lang = Lees(bestand, 16384, 3000);
    if (!lang || lang->mid(0, heel.size()) != heel) {
        uitslag.fout = QStringLiteral("a longer list starts with other words");
        return uitslag;
    }
    for (const QString& woord : heel) {
        if (woord.size() > MaxWoordLengte) {
            uitslag.fout = QStringLiteral("a word of %1 characters").arg(woord.size());
            return uitslag;
        }
        if (!woord.isValidUtf16()) {
            uitslag.fout = QStringLiteral("half a character in a word");
            return uitslag;
        }
    }

    TekstDecoder decoder;
    decoder.Decodeer(bestand);
    decoder.Einde();
    uitslag.utf8 = decoder.Gekozen() == TekstDecoder::Codering::Utf8;
    uitslag.windows1252 = decoder.Gekozen() == TekstDecoder::Codering::Windows1252;
    QByteArrayView zonderBom = bestand;
    if (zonderBom.startsWith("\xEF\xBB\xBF")) {
        zonderBom = zonderBom.sliced(3);
        // A second mark right after it is a character of the file.
        if (heel.value(0).startsWith(QChar(0xFEFF)) && !zonderBom.startsWith("\xEF\xBB\xBF")) {
            uitslag.fout = QStringLiteral("the byte-order mark is part of the first word");
            return uitslag;
        }
    }
    // A file that is valid UTF-8 throughout is read as UTF-8: each word is
    // then, as UTF-8, a piece of the file itself.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString alsUtf8 = utf8.decode(zonderBom);
    const bool nietAscii = std::any_of(zonderBom.begin(), zonderBom.end(),
                                       [](char c) { return static_cast<uchar>(c) > 127; });
    if (!utf8.hasError() && nietAscii) {
        if (!uitslag.utf8) {
            uitslag.fout = QStringLiteral("valid UTF-8 was not read as UTF-8");
            return uitslag;
        }
        for (const QString& woord : heel) {
            if (!bestand.toByteArray().contains(woord.toUtf8())) {
                uitslag.fout = QStringLiteral("the word \"%1\" is not in the file").arg(woord);
                return uitslag;
            }
        }
    }
    return uitslag;
}
