/*
 * Fuzzes the readers of the week's word list. The first input byte picks one of four readers for
 * the rest: pasted text, fall text, an archive, or an archive whose header checksums are first set
 * right. Each reader's result goes through Regelbreuk, which tests the kept words and refusals
 * against the list's limits, and then through TerugGelezen, which writes the words and some
 * recordings out and demands that they read back unchanged. The first broken rule comes back as
 * text in fout, next to counts of what was read; an empty fout means every rule held.
 */
#include "WeekwoordenProef.h"

#include "sound/Spraak.h"
#include "woorden/Weekwoorden.h"

#include <QSet>

#include <algorithm>

#include <cstdio>

namespace {

// True for characters that do not show as themselves: the replacement character and the control,
// format, surrogate, private-use and unassigned categories.
bool Onzichtbaar(char32_t c)
{
    const auto soort = QChar::category(c);
    return c == 0xFFFD || soort == QChar::Other_Control || soort == QChar::Other_Format
        || soort == QChar::Other_Surrogate || soort == QChar::Other_PrivateUse
        || soort == QChar::Other_NotAssigned;
}

// The first rule a list breaks, or an empty text.
QString Regelbreuk(const Inlezing& lijst)
{
    // Rules are tested in this order and only the first broken one is reported, so a list with too
    // many words is reported for that even when its words are also wrong.
    if (lijst.woorden.size() > MaxWeekwoorden)
        return QStringLiteral("%1 words kept").arg(lijst.woorden.size());
    // The listed refusals, then at most a line that counts the others, the
    // word the full list refused and the line that tells what was left
    // unread.
    if (lijst.geweigerd.size() > MaxWeigeringen + 3)
        return QStringLiteral("%1 refusals").arg(lijst.geweigerd.size());
    // The set holds every word seen so far, and the test comes before the insert, so only the
    // second copy of a word is reported.
    QSet<QString> gezien;
    for (const Weekwoord& w : lijst.woorden) {
        if (gezien.contains(w.woord))
            return QStringLiteral("\"%1\" kept twice").arg(w.woord);
        gezien.insert(w.woord);
        if (w.woord != w.woord.trimmed() || w.woord.contains(u'<') || w.woord.contains(u'>'))
            return QStringLiteral("\"%1\" kept untrimmed or with markup").arg(w.woord);
        // Length is judged by Letters, not by the string's size, and both bounds are inclusive.
        const int letters = Letters(w.woord);
        if (letters < MinWeekLetters || letters > MaxWeekLetters)
            return QStringLiteral("\"%1\" kept with %2 letters").arg(w.woord).arg(letters);
        // Characters are tested as code points, so a valid surrogate pair counts as one character,
        // while a lone surrogate shows up as its own category.
        for (const char32_t c : w.woord.toUcs4())
            if (Onzichtbaar(c))
                return QStringLiteral("\"%1\" kept with U+%2").arg(w.woord).arg(quint32(c), 4, 16, QChar(u'0'));
        if (w.zin.size() > MaxZinLengte || w.zin != w.zin.trimmed() || !w.zin.isValidUtf16()
            || w.zin.contains(u'<') || w.zin.contains(u'>'))
            return QStringLiteral("the sentence of \"%1\" breaks its rules").arg(w.woord);
        for (const QChar c : w.zin)
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("the sentence of \"%1\" holds a control character").arg(w.woord);
    }
    // Each refusal may show at most 40 characters of what was refused and must always name a
    // reason.
    for (const Weigering& w : lijst.geweigerd)
        if (w.tekst.size() > 40 || w.reden.isEmpty())
            return QStringLiteral("a refusal of %1 characters without reason").arg(w.tekst.size());
    return {};
}

// The words as the game writes them read back the same, and so do the
// recordings in an archive.
QString TerugGelezen(const QList<Weekwoord>& woorden, const QMap<QString, QByteArray>& opnamen)
{
    // The text the game writes must give back exactly the same words in the same order, with
    // nothing refused.
    const Inlezing terug = LeesValtekst(SchrijfValtekst(woorden));
    if (terug.woorden != woorden || !terug.geweigerd.isEmpty())
        return QStringLiteral("the written list reads back otherwise");
    QString reden;
    const auto archief = LeesArchief(SchrijfArchief(woorden, opnamen), &reden);
    if (!archief)
        return QStringLiteral("the written archive is refused: ") + reden;
    if (archief->lijst.woorden != woorden)
        return QStringLiteral("the written archive reads back other words");
    // Only a recording the archive can carry is expected back: its name must pass KanOpnameNoemen,
    // fit in ArchiefNaamRuimte UTF-8 bytes and be one of the words. Others must simply be missing.
    QMap<QString, QByteArray> verwacht;
    for (auto i = opnamen.cbegin(); i != opnamen.cend(); ++i)
        if (KanOpnameNoemen(i.key()) && i.key().toUtf8().size() <= ArchiefNaamRuimte
            && std::any_of(woorden.cbegin(), woorden.cend(), [&](const Weekwoord& w) { return w.woord == i.key(); }))
            verwacht.insert(i.key(), i.value());
    if (archief->opnamen != verwacht)
        return QStringLiteral("the written archive reads back other recordings");
    return {};
}

QString ProefLijst(const Inlezing& lijst, WeekwoordenProefUitslag& uitslag)
{
    uitslag.woorden = static_cast<int>(lijst.woorden.size());
    uitslag.geweigerd = static_cast<int>(lijst.geweigerd.size());
    QString fout = Regelbreuk(lijst);
    if (!fout.isEmpty())
        return fout;
    // The first words each their own recording, so odd names go through the
    // writer; all 500 would only slow the fuzzer down.
    QMap<QString, QByteArray> opnamen;
    for (const Weekwoord& w : lijst.woorden.mid(0, 16))
        opnamen.insert(w.woord, w.woord.toUtf8());
    return TerugGelezen(lijst.woorden, opnamen);
}

// Sets every header's checksum right, walking the entries as their sizes say.
QByteArray HerstelSommen(QByteArray archief)
{
    qsizetype plek = 0;
    while (plek + 512 <= archief.size()) {
        char* kop = archief.data() + plek;
        // Headers are 512-byte blocks, and an all-zero block ends the walk, as it ends the
        // archive.
        if (std::all_of(kop, kop + 512, [](char c) { return c == '\0'; }))
            break;
        // While the sum is taken, the checksum field at bytes 148 to 155 counts as eight spaces.
        // It then gets six octal digits and a NUL, and its last byte stays a space; the largest
        // sum, 512 × 255 = 130560, is 377000 in octal and still fits in six digits.
        std::fill_n(kop + 148, 8, ' ');
        unsigned som = 0;
        for (int i = 0; i < 512; ++i)
            som += static_cast<uchar>(kop[i]);
        char getal[8];
        std::snprintf(getal, sizeof getal, "%06o", som);
        std::copy_n(getal, 7, kop + 148);
        qint64 grootte = 0;
        // The size is octal in bytes 124 to 135 and stops at the first byte that is not an octal
        // digit. A field of 00000001750 gives 1000, so the walk moves 512 + 1024 bytes to the next
        // header.
        for (int i = 124; i < 136 && kop[i] >= '0' && kop[i] <= '7'; ++i)
            grootte = grootte * 8 + (kop[i] - '0');
        // A size larger than the whole input ends the walk, and the headers after it keep their
        // sums as they were.
        if (grootte > archief.size())
            break;
        plek += 512 + (grootte + 511) / 512 * 512;
    }
    return archief;
}

} // namespace

WeekwoordenProefUitslag ProefWeekwoorden(QByteArrayView invoer)
{
    WeekwoordenProefUitslag uitslag;
    if (invoer.isEmpty())
        return uitslag;
    // Every byte value picks one of the four kinds, and the rest of the input is that reader's
    // input.
    uitslag.soort = static_cast<WeekwoordenSoort>(static_cast<uchar>(invoer[0]) % 4);
    QByteArray rest = invoer.sliced(1).toByteArray();

    switch (uitslag.soort) {
    case WeekwoordenSoort::Geplakt: {
        const QString tekst = QString::fromUtf8(rest);
        const Inlezing lijst = LeesGeplakt(tekst);
        uitslag.fout = ProefLijst(lijst, uitslag);
        // Pasting the same again adds nothing: every word it gave is there.
        if (uitslag.fout.isEmpty() && LeesGeplakt(tekst, lijst.woorden).woorden != lijst.woorden)
            uitslag.fout = QStringLiteral("pasting again changed the list");
        break;
    }
    case WeekwoordenSoort::Valtekst:
        uitslag.fout = ProefLijst(LeesValtekst(rest), uitslag);
        break;
    case WeekwoordenSoort::HersteldArchief:
        // The sums are set right and the code falls through, so the archive case reads input whose
        // header sums agree with its contents.
        rest = HerstelSommen(rest);
        [[fallthrough]];
    case WeekwoordenSoort::Archief: {
        QString reden;
        const auto archief = LeesArchief(rest, &reden);
        if (!archief) {
            // A refusal passes as long as it gives a reason; only an empty reason breaks a
            // promise.
            if (reden.isEmpty())
                uitslag.fout = QStringLiteral("an archive refused without a reason");
            break;
        }
        uitslag.aanvaard = true;
        uitslag.woorden = static_cast<int>(archief->lijst.woorden.size());
        uitslag.geweigerd = static_cast<int>(archief->lijst.geweigerd.size());
        uitslag.opnamen = static_cast<int>(archief->opnamen.size());
        // Whatever LeesArchief accepts, IsArchief must recognise too.
        if (!IsArchief(rest)) {
            uitslag.fout = QStringLiteral("an archive taken that IsArchief does not know");
            break;
        }
        uitslag.fout = Regelbreuk(archief->lijst);
        if (!uitslag.fout.isEmpty())
            break;
        // Each recording read must have a name KanOpnameNoemen accepts, at most MaxOpname bytes
        // and a word in the list. The break leaves only this loop, and the fout it set keeps
        // TerugGelezen from running.
        for (auto i = archief->opnamen.cbegin(); i != archief->opnamen.cend(); ++i) {
            if (!KanOpnameNoemen(i.key()) || i.value().size() > MaxOpname
                || std::none_of(archief->lijst.woorden.cbegin(), archief->lijst.woorden.cend(),
                                [&](const Weekwoord& w) { return w.woord == i.key(); })) {
                uitslag.fout = QStringLiteral("a recording \"%1\" that may not be there").arg(i.key());
                break;
            }
        }
        if (uitslag.fout.isEmpty())
            uitslag.fout = TerugGelezen(archief->lijst.woorden, archief->opnamen);
        break;
    }
    }
    return uitslag;
}
