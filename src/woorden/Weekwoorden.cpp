#include "woorden/Weekwoorden.h"

#include "common/Tekst1252.h"
#include "sound/Spraak.h"

#include <QDateTime>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace {

// A refused text is shown in a list line: no longer than this.
constexpr qsizetype KortLengte = 40;

constexpr qsizetype Blok = 512;

bool IsKoppelteken(char32_t c)
{
    return c == u'-' || c == 0x2010 || c == 0x2011;
}

bool IsApostrof(char32_t c)
{
    return c == u'\'' || c == 0x2018 || c == 0x2019 || c == 0x02BC;
}

// The character at `i` as one code point, with how many QChars it takes: a
// surrogate pair is one character, a lone surrogate stays itself.
char32_t TekenOp(QStringView tekst, qsizetype i, qsizetype& lengte)
{
    const QChar c = tekst[i];
    if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
        lengte = 2;
        return QChar::surrogateToUcs4(c, tekst[i + 1]);
    }
    lengte = 1;
    return c.unicode();
}

// What a child cannot type and a parent cannot see: control and format
// characters (a zero-width space, a soft hyphen), halves of a character,
// private and unassigned code points, and the mark a broken encoding leaves.
bool IsOnzichtbaar(char32_t c)
{
    if (c == 0xFFFD)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

// Cuts at `lengte` QChars, never between the halves of a character.
QString Tot(QStringView tekst, qsizetype lengte)
{
    if (tekst.size() <= lengte)
        return tekst.toString();
    if (lengte > 0 && tekst[lengte - 1].isHighSurrogate() && tekst[lengte].isLowSurrogate())
        --lengte;
    return tekst.left(lengte).toString();
}

bool IsLeeg(QStringView tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isSpace(); });
}

// A text as a refusal shows it: short, and with what cannot be seen made
// visible, so a parent sees that something is there.
QString Kort(QStringView tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i].isSpace())
        ++i;
    // A refused word may be a whole pasted file long: only its start is shown.
    QString uit;
    while (i < tekst.size() && uit.size() <= KortLengte + 1) {
        qsizetype lengte = 1;
        const char32_t c = TekenOp(tekst, i, lengte);
        if (IsOnzichtbaar(c) || QChar::isSpace(c))
            uit += IsOnzichtbaar(c) ? QChar(0xFFFD) : QChar(u' ');
        else
            uit += tekst.sliced(i, lengte);
        i += lengte;
    }
    uit = uit.trimmed();
    if (uit.size() > KortLengte || !IsLeeg(tekst.sliced(i)))
        return Tot(uit, KortLengte - 1).trimmed() + QChar(0x2026);
    return uit;
}

// A sentence as the dictation uses it: on one line, without control
// characters or halves of characters, at most MaxZinLengte long.
QString SchoneZin(QStringView zin)
{
    qsizetype i = 0;
    while (i < zin.size() && (zin[i].isSpace() || zin[i].category() == QChar::Other_Control))
        ++i;
    // A pasted sentence may be a whole file long: only its start is looked at.
    QString uit;
    uit.reserve(std::min<qsizetype>(zin.size() - i, MaxZinLengte + 2));
    while (i < zin.size() && uit.size() <= MaxZinLengte + 1) {
        qsizetype lengte = 1;
        const char32_t c = TekenOp(zin, i, lengte);
        if (QChar::category(c) == QChar::Other_Control)
            uit += QChar(u' ');
        else if (QChar::category(c) == QChar::Other_Surrogate)
            uit += QChar(0xFFFD);
        else
            uit += zin.sliced(i, lengte);
        i += lengte;
    }
    return Tot(uit.trimmed(), MaxZinLengte).trimmed();
}

bool HeeftOpmaak(QStringView tekst)
{
    return tekst.contains(u'<') || tekst.contains(u'>');
}

bool HeeftOnzichtbaar(QStringView tekst)
{
    for (qsizetype i = 0; i < tekst.size();) {
        qsizetype lengte = 1;
        if (IsOnzichtbaar(TekenOp(tekst, i, lengte)))
            return true;
        i += lengte;
    }
    return false;
}

// A pasted text ends its lines in whatever way the program it came from
// does; a shared file only as files do.
enum class Vorm { Geplakt, Bestand };

bool IsRegeleinde(QChar c, Vorm vorm)
{
    if (c == u'\n' || c == u'\r')
        return true;
    return vorm == Vorm::Geplakt && (c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85));
}

bool IsScheiding(QChar c)
{
    return c == u',' || c == u';' || c.isSpace();
}

// How many lines with something on them are left from `vanaf` on, the rest
// of the line it lies in included.
qsizetype RegelsVanaf(QStringView tekst, qsizetype vanaf, Vorm vorm)
{
    qsizetype aantal = 0;
    bool iets = false;
    for (qsizetype i = vanaf; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (IsRegeleinde(c, vorm)) {
            aantal += iets;
            iets = false;
        } else if (!c.isSpace()) {
            iets = true;
        }
    }
    return aantal + iets;
}

void Stop(Inlezing& lijst, QStringView tekst, qsizetype vanaf, Vorm vorm)
{
    const qsizetype rest = RegelsVanaf(tekst, vanaf, vorm);
    if (rest == 0)
        return;
    lijst.geweigerd.append({QString(QChar(0x2026)),
                            rest == 1 ? QStringLiteral("nog 1 regel niet gelezen")
                                      : QStringLiteral("nog %1 regels niet gelezen").arg(rest)});
}

bool IsOpsommingsteken(QChar c)
{
    return c == u'-' || c == u'*' || c == QChar(0x2013) || c == QChar(0x2014) || c == QChar(0x2022)
           || c == QChar(0x00B7) || c == QChar(0x25AA) || c == QChar(0x25CF) || c == QChar(0x25E6)
           || c == QChar(0x25CB) || c == QChar(0x2023) || c == QChar(0x2043);
}

bool IsCijfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// How long the list mark at the start of a pasted line is, with the space
// after it: "1.", "2)", "3 -", "(4)", "b)", a bullet. 0 when the line has
// none; a word that starts with a digit ("3D") is no mark.
qsizetype Opsomming(QStringView regel)
{
    qsizetype i = 0;
    const auto spaties = [&] {
        while (i < regel.size() && regel[i].isSpace())
            ++i;
    };
    spaties();
    const qsizetype begin = i;
    if (i < regel.size() && IsOpsommingsteken(regel[i])) {
        if (++i < regel.size() && !regel[i].isSpace())
            return 0;
        spaties();
        return i;
    }
    const bool haakje = i < regel.size() && regel[i] == u'(';
    i += haakje;
    const qsizetype cijfers = i;
    while (i < regel.size() && i - cijfers < 3 && IsCijfer(regel[i]))
        ++i;
    // A letter counts only with its bracket: "a)", not "a." (an abbreviation).
    const bool letter = i == cijfers && i < regel.size() && regel[i].isLower() && regel[i].unicode() < 0x80;
    i += letter;
    if (i == cijfers || i >= regel.size())
        return 0;
    if (regel[i] == u')' || (!haakje && !letter && (regel[i] == u'.' || regel[i] == u':'))) {
        ++i;
        // "1.5" is a number, not a mark.
        if (i < regel.size() && IsCijfer(regel[i]))
            return 0;
        spaties();
        return i;
    }
    if (haakje || letter || !regel[i].isSpace())
        return 0;
    spaties();
    if (i >= regel.size() || !IsOpsommingsteken(regel[i]) || regel[i] == u'*')
        return 0;
    ++i;
    if (i < regel.size() && !regel[i].isSpace())
        return 0;
    spaties();
    return i > begin ? i : 0;
}

// Punctuation that stands around a word in a sentence or a list (a full
// stop, a comma, quotes, brackets) and is never part of a word to drill.
// Hyphens and apostrophes stay: "zee-egel", "auto's", "'s-avonds" keep them;
// so do < and >, which say the paste holds markup.
bool IsLeestekenRond(QChar c)
{
    if (c == u'\'' || c == QChar(0x2019) || c == QChar(0x2018))
        return false;
    switch (c.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

// A pasted word without the punctuation around it: "fietsenstalling." and
// "\"fiets\"," are the words fietsenstalling and fiets. Single quotes go
// only in pairs, as a leading apostrophe belongs to "'s-avonds".
QStringView ZonderLeestekens(QStringView woord)
{
    for (;;) {
        const qsizetype voor = woord.size();
        woord = woord.trimmed();
        while (!woord.isEmpty() && IsLeestekenRond(woord.front()))
            woord = woord.sliced(1);
        while (!woord.isEmpty() && IsLeestekenRond(woord.back()))
            woord.chop(1);
        if (woord.size() >= 2 && (woord.front() == u'\'' || woord.front() == QChar(0x2018))
            && (woord.back() == u'\'' || woord.back() == QChar(0x2019)))
            woord = woord.sliced(1, woord.size() - 2);
        if (woord.size() == voor)
            return woord;
    }
}

// Reads the lines of `tekst` into `lijst`: a line with a tab is a word and
// its sentence; any other line is one word in a file, and in a paste split
// at commas, semicolons and white space. A paste loses its list marks and
// the punctuation around its words. Each word is taken as it is found, so a
// line of a million words costs no more than the words read from it.
//
// Reading goes on past MaxWeigeringen refusals, until the list is full: a
// paste may hold many usable words after much that is not. Only the first
// refusals are listed, then one line that counts the others.
void LeesRegels(Inlezing& lijst, QStringView tekst, Vorm vorm)
{
    const qsizetype eerdereWeigeringen = lijst.geweigerd.size();
    qsizetype verzwegen = 0;
    const auto telVerzwegen = [&] {
        if (verzwegen > 0)
            lijst.geweigerd.append({QString(QChar(0x2026)),
                                    verzwegen == 1 ? QStringLiteral("nog 1 andere geweigerd")
                                                   : QStringLiteral("nog %1 andere geweigerd").arg(verzwegen)});
        verzwegen = 0;
    };
    // Takes one candidate whose line goes on at `na`; false when reading
    // stops.
    const auto neem = [&](QStringView woord, QStringView zin, qsizetype na) {
        if (vorm == Vorm::Geplakt)
            woord = ZonderLeestekens(woord);
        if (IsLeeg(woord) && IsLeeg(zin))
            return true;
        const bool wasVol = lijst.woorden.size() >= MaxWeekwoorden;
        if (wasVol)
            telVerzwegen();
        const qsizetype weigeringen = lijst.geweigerd.size();
        if (IsLeeg(woord))
            lijst.geweigerd.append({Kort(zin), QStringLiteral("geen woord bij deze zin")});
        else
            VoegToe(lijst, {woord.toString(), zin.toString()});
        if (wasVol) {
            Stop(lijst, tekst, na, vorm);
            return false;
        }
        if (lijst.geweigerd.size() > weigeringen && weigeringen - eerdereWeigeringen >= MaxWeigeringen) {
            lijst.geweigerd.resize(weigeringen);
            ++verzwegen;
        }
        return true;
    };
    qsizetype begin = 0;
    for (; begin < tekst.size(); ++begin) {
        qsizetype eind = begin;
        while (eind < tekst.size() && !IsRegeleinde(tekst[eind], vorm))
            ++eind;
        if (vorm == Vorm::Geplakt)
            begin += Opsomming(tekst.sliced(begin, eind - begin));
        const QStringView regel = tekst.sliced(begin, eind - begin);
        const qsizetype tab = regel.indexOf(u'\t');
        if (tab >= 0) {
            if (!neem(regel.left(tab), regel.sliced(tab + 1), eind))
                return;
        } else if (vorm == Vorm::Bestand) {
            if (!neem(regel, {}, eind))
                return;
        } else {
            qsizetype i = 0;
            while (i < regel.size()) {
                while (i < regel.size() && IsScheiding(regel[i]))
                    ++i;
                const qsizetype woordBegin = i;
                while (i < regel.size() && !IsScheiding(regel[i]))
                    ++i;
                if (i > woordBegin && !neem(regel.sliced(woordBegin, i - woordBegin), {}, begin + i))
                    return;
            }
        }
        begin = eind;
    }
    telVerzwegen();
}

// The text of a shared list, whatever encoding a teacher's editor chose.
QString DecodeerBestand(const QByteArray& inhoud)
{
    if (inhoud.startsWith("\xFF\xFE") || inhoud.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(inhoud.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(inhoud).sliced(2));
    }
    TekstDecoder decoder;
    QString tekst = decoder.Decodeer(inhoud);
    tekst += decoder.Einde();
    return tekst;
}

// The first line of a list that another version of the game wrote.
bool IsVersieregel(QStringView kop)
{
    const QLatin1StringView stam("Valtekst-woorden ");
    if (!kop.startsWith(stam) || kop.size() == stam.size())
        return false;
    const QStringView versie = kop.sliced(stam.size());
    return std::all_of(versie.begin(), versie.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Reads a shared list; `kopKlopt` tells whether its first line was ours,
// which an archive needs to know to refuse itself whole.
Inlezing LeesValtekstBestand(const QByteArray& inhoud, bool& kopKlopt)
{
    Inlezing lijst;
    const QString tekst = DecodeerBestand(inhoud);
    qsizetype eind = 0;
    while (eind < tekst.size() && !IsRegeleinde(tekst[eind], Vorm::Bestand))
        ++eind;
    const QStringView kop = QStringView(tekst).left(eind);
    kopKlopt = kop == QLatin1StringView(ValtekstKop);
    if (!kopKlopt) {
        QString reden;
        if (IsLeeg(tekst))
            reden = QStringLiteral("het bestand is leeg");
        else if (IsVersieregel(kop))
            reden = QStringLiteral("gemaakt met een andere versie van Valtekst");
        else
            reden = QStringLiteral("geen woordenlijst van Valtekst: de eerste regel is niet \u201E%1\u201D")
                        .arg(QLatin1StringView(ValtekstKop));
        lijst.geweigerd.append({Kort(kop), reden});
        return lijst;
    }
    LeesRegels(lijst, QStringView(tekst).sliced(std::min(eind + 1, tekst.size())), Vorm::Bestand);
    return lijst;
}

// Tar's numbers: octal digits, perhaps after spaces, ended by a NUL, a space
// or the field's end. GNU's base-256 form only serves sizes far beyond ours.
std::optional<qint64> Octaal(QByteArrayView veld)
{
    qsizetype i = 0;
    while (i < veld.size() && veld[i] == ' ')
        ++i;
    qint64 waarde = 0;
    const qsizetype cijfersBegin = i;
    while (i < veld.size() && veld[i] >= '0' && veld[i] <= '7') {
        // Twelve octal digits at most: far from overflowing.
        waarde = waarde * 8 + (veld[i] - '0');
        ++i;
    }
    if (i == cijfersBegin)
        return std::nullopt;
    if (i < veld.size() && veld[i] != '\0' && veld[i] != ' ')
        return std::nullopt;
    return waarde;
}

QByteArrayView Veld(QByteArrayView kop, qsizetype plek, qsizetype lengte)
{
    const QByteArrayView veld = kop.sliced(plek, lengte);
    const qsizetype nul = veld.indexOf('\0');
    return nul < 0 ? veld : veld.first(nul);
}

bool ChecksumKlopt(QByteArrayView kop)
{
    const auto opgegeven = Octaal(kop.sliced(148, 8));
    if (!opgegeven)
        return false;
    // The sum is over the header with its own field read as spaces; some old
    // writers summed signed bytes.
    qint64 zonder = 0;
    qint64 metTeken = 0;
    for (qsizetype i = 0; i < Blok; ++i) {
        const char c = (i >= 148 && i < 156) ? ' ' : kop[i];
        zonder += static_cast<uchar>(c);
        metTeken += static_cast<signed char>(c);
    }
    return *opgegeven == zonder || *opgegeven == metTeken;
}

enum class Magie { Geen, Posix, Gnu };

Magie MagieVan(QByteArrayView kop)
{
    if (!kop.sliced(257).startsWith("ustar"))
        return Magie::Geen;
    if (kop[262] == '\0')
        return Magie::Posix;
    if (kop[262] == ' ')
        return Magie::Gnu;
    return Magie::Geen;
}

void SchrijfOctaal(char* veld, qsizetype lengte, qint64 waarde)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%0*llo", static_cast<int>(lengte - 1), static_cast<unsigned long long>(waarde));
    std::copy_n(tekst, lengte - 1, veld);
    veld[lengte - 1] = '\0';
}

void SchrijfKop(QByteArray& uit, QByteArrayView prefix, QByteArrayView naam, qint64 grootte, qint64 tijd)
{
    QByteArray kop(Blok, '\0');
    char* k = kop.data();
    std::copy(naam.begin(), naam.end(), k);
    SchrijfOctaal(k + 100, 8, 0644);
    SchrijfOctaal(k + 108, 8, 0);
    SchrijfOctaal(k + 116, 8, 0);
    SchrijfOctaal(k + 124, 12, grootte);
    SchrijfOctaal(k + 136, 12, tijd);
    k[156] = '0';
    std::copy_n("ustar\0" "00", 8, k + 257);
    std::copy(prefix.begin(), prefix.end(), k + 345);
    std::fill_n(k + 148, 8, ' ');
    qint64 som = 0;
    for (const char c : std::as_const(kop))
        som += static_cast<uchar>(c);
    SchrijfOctaal(k + 148, 7, som);
    k[155] = ' ';
    uit += kop;
}

void SchrijfInhoud(QByteArray& uit, const QByteArray& inhoud)
{
    uit += inhoud;
    uit += QByteArray((Blok - inhoud.size() % Blok) % Blok, '\0');
}

// A path from an archive as a refusal names it.
QString PadTekst(QByteArrayView pad)
{
    return QStringLiteral("\u201E%1\u201D").arg(Kort(QString::fromUtf8(pad)));
}

} // namespace

int Letters(const QString& woord)
{
    int aantal = 0;
    for (qsizetype i = 0; i < woord.size();) {
        qsizetype lengte = 1;
        const char32_t c = TekenOp(woord, i, lengte);
        if (!QChar::isSpace(c) && !IsKoppelteken(c) && !IsApostrof(c))
            ++aantal;
        i += lengte;
    }
    return aantal;
}

void VoegToe(Inlezing& lijst, const Weekwoord& kandidaat)
{
    const QString woord = kandidaat.woord.trimmed();
    if (woord.isEmpty())
        return;
    const auto weiger = [&](const QString& reden) { lijst.geweigerd.append({Kort(woord), reden}); };
    // Once the list is full nothing more fits, whatever else is wrong with
    // the word: that is what the parent needs to hear.
    if (lijst.woorden.size() >= MaxWeekwoorden)
        return weiger(QStringLiteral("de lijst is vol (%1 woorden)").arg(MaxWeekwoorden));
    if (HeeftOnzichtbaar(woord))
        return weiger(QStringLiteral("bevat tekens die geen letters zijn"));
    if (HeeftOpmaak(woord))
        return weiger(QStringLiteral("bevat opmaak (< of >)"));
    const int letters = Letters(woord);
    if (letters < MinWeekLetters)
        return weiger(QStringLiteral("te kort (minder dan %1 letters)").arg(MinWeekLetters));
    if (letters > MaxWeekLetters)
        return weiger(QStringLiteral("te lang (meer dan %1 letters)").arg(MaxWeekLetters));
    if (std::any_of(lijst.woorden.cbegin(), lijst.woorden.cend(),
                    [&](const Weekwoord& w) { return w.woord == woord; }))
        return weiger(QStringLiteral("staat er al"));

    QString zin = SchoneZin(kandidaat.zin);
    if (HeeftOpmaak(zin)) {
        lijst.geweigerd.append({Kort(zin), QStringLiteral("zin weggelaten: bevat opmaak (< of >)")});
        zin.clear();
    }
    lijst.woorden.append({woord, zin});
}

Inlezing LeesGeplakt(const QString& tekst, const QList<Weekwoord>& al)
{
    Inlezing lijst;
    lijst.woorden = al;
    LeesRegels(lijst, tekst, Vorm::Geplakt);
    return lijst;
}

Inlezing LeesValtekst(const QByteArray& inhoud)
{
    bool kopKlopt = false;
    return LeesValtekstBestand(inhoud, kopKlopt);
}

QByteArray SchrijfValtekst(const QList<Weekwoord>& woorden)
{
    // A word or sentence that came in some other way than through VoegToe
    // still stays on its own line.
    const auto eenRegel = [](QString tekst) {
        for (QChar& c : tekst)
            if (c.category() == QChar::Other_Control)
                c = u' ';
        return tekst.trimmed();
    };
    QString tekst = QLatin1StringView(ValtekstKop) + u'\n';
    for (const Weekwoord& w : woorden) {
        const QString woord = eenRegel(w.woord);
        if (woord.isEmpty())
            continue;
        tekst += woord;
        const QString zin = eenRegel(w.zin);
        if (!zin.isEmpty())
            tekst += u'\t' + zin;
        tekst += u'\n';
    }
    return tekst.toUtf8();
}

bool IsArchief(const QByteArray& inhoud)
{
    if (inhoud.size() < Blok)
        return false;
    const QByteArrayView kop(inhoud.constData(), Blok);
    return MagieVan(kop) != Magie::Geen && ChecksumKlopt(kop);
}

std::optional<Archief> LeesArchief(const QByteArray& inhoud, QString* reden)
{
    const auto weiger = [&](const QString& waarom) -> std::optional<Archief> {
        if (reden)
            *reden = waarom;
        return std::nullopt;
    };
    const QString beschadigd = QStringLiteral("het archief is beschadigd");
    if (inhoud.size() > MaxArchief)
        return weiger(QStringLiteral("het bestand is te groot (meer dan %1 MB)").arg(MaxArchief / (1024 * 1024)));

    std::optional<QByteArray> lijstBestand;
    QMap<QString, QByteArray> opnamen;
    qint64 uitgepakt = 0;
    qsizetype plek = 0;
    bool eindeGezien = false;
    while (plek + Blok <= inhoud.size()) {
        const QByteArrayView kop(inhoud.constData() + plek, Blok);
        if (std::all_of(kop.begin(), kop.end(), [](char c) { return c == '\0'; })) {
            eindeGezien = true;
            break;
        }
        const Magie magie = MagieVan(kop);
        if (magie == Magie::Geen)
            return weiger(plek == 0 ? QStringLiteral("dit is geen archief van Valtekst") : beschadigd);
        if (!ChecksumKlopt(kop))
            return weiger(beschadigd);
        const auto grootte = Octaal(kop.sliced(124, 12));
        if (!grootte || *grootte > inhoud.size() - plek - Blok)
            return weiger(beschadigd);
        uitgepakt += *grootte;
        if (uitgepakt > MaxArchief)
            return weiger(QStringLiteral("het archief pakt uit tot meer dan %1 MB").arg(MaxArchief / (1024 * 1024)));

        // GNU's own header keeps other things where POSIX has the prefix.
        const QByteArrayView naam = Veld(kop, 0, 100);
        const QByteArrayView prefix = magie == Magie::Posix ? Veld(kop, 345, 155) : QByteArrayView();
        const QByteArray pad = prefix.isEmpty() ? naam.toByteArray() : prefix.toByteArray() + '/' + naam.toByteArray();
        if (pad.isEmpty())
            return weiger(beschadigd);
        if (pad.startsWith('/') || pad.split('/').contains(".."))
            return weiger(QStringLiteral("het archief wil een bestand buiten zijn eigen map zetten: %1").arg(PadTekst(pad)));
        const char soort = kop[156];
        const QByteArray inhoudVan = inhoud.mid(plek + Blok, *grootte);
        plek += Blok + (*grootte + Blok - 1) / Blok * Blok;

        // The recordings' folder itself is harmless, and a teacher who packs
        // the unpacked folder again with tar gets it.
        if (soort == '5' && (pad == "opnamen" || pad == ArchiefOpnamen) && *grootte == 0)
            continue;
        if (soort != '0' && soort != '\0')
            return weiger(QStringLiteral("het archief bevat iets anders dan gewone bestanden: %1").arg(PadTekst(pad)));
        const QString onbekend = QStringLiteral("het archief bevat een onbekend bestand: %1").arg(PadTekst(pad));
        if (pad == ArchiefLijst) {
            if (lijstBestand)
                return weiger(QStringLiteral("de woordenlijst staat twee keer in het archief"));
            lijstBestand = inhoudVan;
            continue;
        }
        const QByteArray opnamenMap(ArchiefOpnamen);
        if (!pad.startsWith(opnamenMap) || !pad.endsWith(".wav"))
            return weiger(onbekend);
        const QByteArray woordBytes = pad.sliced(opnamenMap.size(), pad.size() - opnamenMap.size() - 4);
        const QString woord = QString::fromUtf8(woordBytes);
        if (woord.toUtf8() != woordBytes || !KanOpnameNoemen(woord))
            return weiger(onbekend);
        if (*grootte > MaxOpname)
            return weiger(QStringLiteral("de opname van \u201E%1\u201D is te groot").arg(Kort(woord)));
        if (opnamen.contains(woord))
            return weiger(QStringLiteral("de opname van \u201E%1\u201D staat twee keer in het archief").arg(Kort(woord)));
        opnamen.insert(woord, inhoudVan);
    }
    // A piece of a header at the end is what a cut-off download leaves.
    if (!eindeGezien && plek < inhoud.size())
        return weiger(beschadigd);
    if (!lijstBestand)
        return weiger(QStringLiteral("het archief bevat geen woordenlijst"));

    Archief archief;
    bool kopKlopt = false;
    archief.lijst = LeesValtekstBestand(*lijstBestand, kopKlopt);
    if (!kopKlopt)
        return weiger(archief.lijst.geweigerd.value(0).reden);
    for (const Weekwoord& w : std::as_const(archief.lijst.woorden)) {
        const auto opname = opnamen.constFind(w.woord);
        if (opname != opnamen.cend())
            archief.opnamen.insert(w.woord, *opname);
    }
    if (reden)
        reden->clear();
    return archief;
}

QByteArray SchrijfArchief(const QList<Weekwoord>& woorden, const QMap<QString, QByteArray>& opnamen)
{
    // Unpacked files get today's date, as any archive tool gives them.
    const qint64 tijd = QDateTime::currentSecsSinceEpoch();
    QByteArray uit;
    const QByteArray lijst = SchrijfValtekst(woorden);
    SchrijfKop(uit, {}, QByteArray(ArchiefLijst), lijst.size(), tijd);
    SchrijfInhoud(uit, lijst);
    QList<QString> geschreven;
    for (const Weekwoord& w : woorden) {
        const auto opname = opnamen.constFind(w.woord);
        if (opname == opnamen.cend() || geschreven.contains(w.woord) || !KanOpnameNoemen(w.woord)
            || opname->size() > MaxOpname)
            continue;
        const QByteArray woord = w.woord.toUtf8();
        if (woord.size() > ArchiefNaamRuimte)
            continue;
        geschreven.append(w.woord);
        // The folder goes in the prefix, so the word has the whole name field.
        QByteArray map(ArchiefOpnamen);
        map.chop(1);
        SchrijfKop(uit, map, woord + ".wav", opname->size(), tijd);
        SchrijfInhoud(uit, *opname);
    }
    uit += QByteArray(2 * Blok, '\0');
    return uit;
}
