/*
 * Keeps the week list and its categories as two files in the user's Data folder. Both writers
 * build the whole content first, then write it through QSaveFile, which replaces the old file only
 * on commit. The category reader takes the shared reader's result and adds, in a second pass,
 * words whose line has a tab but no codes.
 */
#include "woorden/Weeklijst.h"

#include "common/Algemeen.h"

#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

QString WeeklijstPad()
{
    return EigenPad(QStringLiteral("Data"), QStringLiteral("weekwoorden.valtekst"));
}

QList<Weekwoord> LeesWeeklijst()
{
    QByteArray inhoud;
    // Any result other than 0 counts as a failure and gives an empty list.
    if (LeesHeelBestand(WeeklijstPad(), inhoud) != 0)
        return {};
    return LeesValtekst(inhoud).woorden;
}

bool BewaarWeeklijst(const QList<Weekwoord>& woorden)
{
    QSaveFile bestand(WeeklijstPad());
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhoud = SchrijfValtekst(woorden);
    // A short write returns without commit, and the QSaveFile drops its temporary file, so the old
    // file stays.
    if (bestand.write(inhoud) != inhoud.size())
        return false;
    return bestand.commit();
}

QString WeekcategorieenPad()
{
    return EigenPad(QStringLiteral("Data"), QStringLiteral("weekwoorden.cat"));
}

QHash<QString, CategorieSet> LeesWeekcategorieen(const QList<Weekwoord>& woorden)
{
    QByteArray inhoud;
    if (woorden.isEmpty() || LeesHeelBestand(WeekcategorieenPad(), inhoud) != 0)
        return {};
    QStringList lijst;
    for (const Weekwoord& woord : woorden)
        lijst.append(woord.woord);
    // The size is checked before decoding, so an oversized file is never turned into text.
    if (inhoud.size() > MaxCategorieBestand)
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(inhoud);
    // A decoding error or a NUL refuses the whole file, not just the bad line.
    if (utf8.hasError() || tekst.contains(QChar(0)))
        return {};
    QHash<QString, CategorieSet> uit = LeesCategorieen(inhoud, lijst).perWoord;
    // The shared reader leaves out lines without codes; here they are a
    // teacher's choice.
    const QSet<QString> inLijst(lijst.cbegin(), lijst.cend());
    for (QString regel : tekst.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.startsWith(QChar(0xFEFF)))
            regel.remove(0, 1);
        const qsizetype tab = regel.indexOf(QLatin1Char('\t'));
        // Skips lines without a tab, an empty word before the tab, or codes after it: "fiets\t"
        // (tab at 5, nothing after it) goes on, "fiets\tab" does not.
        if (tab <= 0 || !regel.mid(tab + 1).trimmed().isEmpty())
            continue;
        const QString woord = regel.left(tab);
        // Only words of the current list count, and a set the shared reader already gave is not
        // overwritten.
        if (inLijst.contains(woord) && !uit.contains(woord))
            uit.insert(woord, CategorieSet());
    }
    return uit;
}

bool BewaarWeekcategorieen(const QList<Weekwoord>& woorden, const QHash<QString, CategorieSet>& categorieen)
{
    QByteArray inhoud;
    for (const Weekwoord& woord : woorden) {
        const auto gevonden = categorieen.constFind(woord.woord);
        if (gevonden == categorieen.constEnd())
            continue;
        // A word without an entry gets no line, so it waits for a proposal; an empty set still
        // writes "word\t" to keep that choice.
        inhoud += woord.woord.toUtf8() + '\t' + gevonden->Codes().toUtf8() + "\r\n";
    }
    QSaveFile bestand(WeekcategorieenPad());
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    if (bestand.write(inhoud) != inhoud.size())
        return false;
    return bestand.commit();
}
