#include "Klankgelijk.h"

#include "sound/Spraak.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <string>
#include <utility>

namespace {

enum class Schrijfwijze { Klein, Hoofdletter, Kapitalen, Gemengd };

Schrijfwijze SchrijfwijzeVan(const QString& woord)
{
    qsizetype kapitalen = 0;
    qsizetype letters = 0;
    for (const QChar teken : woord) {
        if (!teken.isLetter())
            continue;
        ++letters;
        if (teken.isUpper())
            ++kapitalen;
    }
    if (kapitalen == 0)
        return Schrijfwijze::Klein;
    if (kapitalen == 1 && woord.front().isUpper())
        return Schrijfwijze::Hoofdletter;
    if (kapitalen == letters)
        return Schrijfwijze::Kapitalen;
    return Schrijfwijze::Gemengd;
}

bool IsEenWoord(const QString& tekst)
{
    if (tekst.isEmpty() || !tekst.front().isLetter() || !tekst.back().isLetter())
        return false;
    for (const QChar teken : tekst) {
        if (!teken.isLetter() && teken != QLatin1Char('-') && teken != QLatin1Char('\''))
            return false;
    }
    return true;
}

} // namespace

QString Klank(const QString& woord, const QString& stemData)
{
    if (woord.isEmpty())
        return {};
    return Klankschrift(woord, stemData);
}

bool KanAnderWoordZijn(const QString& woord, const QString& getikt)
{
    // The voice says no more than MaxSpraakLengte characters, so of longer
    // texts the sounds would only compare their beginnings.
    if (getikt.compare(woord, Qt::CaseInsensitive) == 0 || !IsEenWoord(getikt)
        || getikt.size() > MaxSpraakLengte || woord.size() > MaxSpraakLengte)
        return false;
    const Schrijfwijze wijze = SchrijfwijzeVan(woord);
    return wijze != Schrijfwijze::Gemengd && SchrijfwijzeVan(getikt) == wijze;
}

Woordenboek::Woordenboek(QString pad_)
    : pad(std::move(pad_))
{
}

Woordenboek::~Woordenboek() = default;

void Woordenboek::Laad()
{
    if (geprobeerd)
        return;
    geprobeerd = true;
    const QString aff = pad + QStringLiteral(".aff");
    const QString dic = pad + QStringLiteral(".dic");
    // Hunspell reads whatever it is given, and of a missing file only
    // complains on the terminal: look first.
    if (!QFile::exists(aff) || !QFile::exists(dic))
        return;
    auto geladen = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                              QFile::encodeName(dic).constData());
    codering = QString::fromStdString(geladen->get_dict_encoding());
    if (!QStringEncoder(codering.toLatin1().constData()).isValid())
        return;
    hunspell = std::move(geladen);
}

bool Woordenboek::Beschikbaar()
{
    Laad();
    return hunspell != nullptr;
}

bool Woordenboek::Kent(const QString& woord)
{
    if (!Beschikbaar() || woord.isEmpty())
        return false;
    QStringEncoder naarBoek(codering.toLatin1().constData());
    const QByteArray bytes = naarBoek(woord);
    // A letter the dictionary's encoding cannot hold is in none of its words.
    if (naarBoek.hasError())
        return false;
    return hunspell->spell(bytes.toStdString());
}

QStringList Woordenboek::Suggesties(const QString& woord)
{
    if (!Beschikbaar() || woord.isEmpty())
        return {};
    QStringEncoder naarBoek(codering.toLatin1().constData());
    const QByteArray bytes = naarBoek(woord);
    if (naarBoek.hasError())
        return {};
    QStringList suggesties;
    for (const std::string& suggestie : hunspell->suggest(bytes.toStdString())) {
        // A fresh decoder each time: a broken guess must not spoil the next.
        QStringDecoder uitBoek(codering.toLatin1().constData());
        const QString tekst = uitBoek(QByteArray::fromStdString(suggestie));
        if (!uitBoek.hasError())
            suggesties.append(tekst);
    }
    return suggesties;
}

bool KlinktAlsAnderWoord(const QString& woord, const QString& getikt, Woordenboek& boek,
                         const QString& stemData)
{
    if (!KanAnderWoordZijn(woord, getikt))
        return false;
    // The sounds first: they are quick, and only a typed word that sounds
    // like the asked one needs the dictionary at all.
    const QString klank = Klank(woord, stemData);
    if (klank.isEmpty() || Klank(getikt, stemData) != klank)
        return false;
    return boek.Kent(getikt);
}

bool KlinktAlsAnderWoord(const QString& woord, const QString& getikt)
{
    // Read at the first answer that sounds like its word, never at start-up,
    // and kept: a child who writes one such word may well write another.
    static Woordenboek boek;
    return KlinktAlsAnderWoord(woord, getikt, boek);
}
