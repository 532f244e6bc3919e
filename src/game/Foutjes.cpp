#include "Foutjes.h"

#include "common/Algemeen.h"
#include "leren/Klasoverzicht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>
#include <vector>

void Foutjeslijst::Goed()
{
    goed += 1;
}

void Foutjeslijst::Fout(const QString& woord, const QString& getikt)
{
    foutjes.append({woord, getikt, false});
}

void Foutjeslijst::TeLaat(const QString& woord)
{
    foutjes.append({woord, QString(), true});
}

void Foutjeslijst::Wis()
{
    foutjes.clear();
    goed = 0;
}

QStringList Foutjeslijst::Woorden() const
{
    QStringList woorden;
    for (const Foutje& foutje : foutjes) {
        if (!woorden.contains(foutje.woord))
            woorden.append(foutje.woord);
    }
    return woorden;
}

namespace {

// A surrogate pair is one letter on screen: marking only half of it would
// split the character in the red markup.
void HeleTekens(const QString& tekst, QList<bool>& anders)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst.at(i).isHighSurrogate() && tekst.at(i + 1).isLowSurrogate()) {
            const bool eenVanBeide = anders[i] || anders[i + 1];
            anders[i] = anders[i + 1] = eenVanBeide;
            ++i;
        }
    }
}

// The marks of both sides of one longest common subsequence. Walking it from
// the front matches each letter as early as it can, so of a doubled letter
// ("olifaant") the second one is marked, where the child went wrong.
std::pair<QList<bool>, QList<bool>> Markeringen(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), MaxVergelijkLengte);
    const qsizetype m = std::min(b.size(), MaxVergelijkLengte);
    // lengte[i][j]: the longest common subsequence of a from i and b from j.
    std::vector<int> lengte(static_cast<size_t>((n + 1) * (m + 1)), 0);
    const auto cel = [m](qsizetype i, qsizetype j) { return static_cast<size_t>(i * (m + 1) + j); };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            lengte[cel(i, j)] = a.at(i) == b.at(j)
                                    ? lengte[cel(i + 1, j + 1)] + 1
                                    : std::max(lengte[cel(i + 1, j)], lengte[cel(i, j + 1)]);
        }
    }

    QList<bool> andersA(a.size(), true);
    QList<bool> andersB(b.size(), true);
    qsizetype i = 0, j = 0;
    while (i < n && j < m) {
        if (a.at(i) == b.at(j)) {
            andersA[i++] = false;
            andersB[j++] = false;
        } else if (lengte[cel(i + 1, j)] >= lengte[cel(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    HeleTekens(a, andersA);
    HeleTekens(b, andersB);
    return {andersA, andersB};
}

} // namespace

QList<bool> VerschillendeLetters(const QString& getikt, const QString& woord)
{
    return Markeringen(getikt, woord).first;
}

QList<bool> OntbrekendeLetters(const QString& woord, const QString& getikt)
{
    return Markeringen(getikt, woord).second;
}

QString GemarkeerdeHtml(const QString& tekst, const QList<bool>& anders, Markering soort)
{
    const QString begin = soort == Markering::Fout
                              ? QStringLiteral("<span style=\"color:#ff0000;text-decoration:underline\">")
                              : QStringLiteral("<span style=\"color:#1a7f37;text-decoration:underline\">");
    QString html;
    bool inRood = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const bool rood = i < anders.size() && anders.at(i);
        if (rood != inRood) {
            html += rood ? begin : QStringLiteral("</span>");
            inRood = rood;
        }
        const QChar teken = tekst.at(i);
        // Rich text folds a run of spaces into one; a doubled space the child
        // typed must stay visible.
        html += teken == u' ' ? QStringLiteral("&nbsp;") : QString(teken).toHtmlEscaped();
    }
    if (inRood)
        html += QStringLiteral("</span>");
    return html;
}

namespace {

QByteArray TekstVeld(QString tekst)
{
    // A spreadsheet would start a new record at a line break, even inside
    // quotes when the teacher's program reads line by line.
    tekst.replace(u'\r', u' ');
    tekst.replace(u'\n', u' ');
    tekst.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    // A name typed by a child or a word from a file must never become a
    // formula in the teacher's spreadsheet: such a cell starts with a quote
    // mark, which the spreadsheet takes as "text".
    if (!tekst.isEmpty() && QStringLiteral("=+-@\t").contains(tekst.front()))
        tekst.prepend(u'\'');
    return '"' + tekst.toUtf8() + '"';
}

QString LettersVanNiveau(int niveau)
{
    // Any other level plays the longest words, so it is written as those.
    switch (niveau) {
    case 0: return QStringLiteral("woorden van de week");
    case 1: return QStringLiteral("7");
    case 2: return QStringLiteral("8");
    case 3: return QStringLiteral("9");
    // Not "10-12": a spreadsheet reads that as a date.
    default: return QStringLiteral("10 tot 12");
    }
}

// The fields of a results line, without its end, so the class's file
// writes a series exactly as the results file does.
QByteArray ResultaatVelden(const QDateTime& moment, const QString& naam, int niveau, int aantal,
                           int punten, int goed, const QStringList& gemist)
{
    // Local time alone is written without its offset; as an explicit offset
    // the teacher can tell the hour of a lesson on a machine set to UTC.
    const QString datum = moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
    return datum.toLatin1() + ';' + TekstVeld(naam) + ';' + TekstVeld(LettersVanNiveau(niveau)) + ';'
           + QByteArray::number(aantal) + ';' + QByteArray::number(punten) + ';'
           + QByteArray::number(goed) + ';' + TekstVeld(gemist.join(u' '));
}

} // namespace

QByteArray ResultaatRegel(const QDateTime& moment, const QString& naam, int niveau, int aantal,
                          int punten, int goed, const QStringList& gemist, CategorieSet categorieen)
{
    return ResultaatVelden(moment, naam, niveau, aantal, punten, goed, gemist) + ';'
           + TekstVeld(CategorieCodes(categorieen)) + "\r\n";
}

bool VoegResultaatToe(const QByteArray& regel)
{
    const QString pad = EigenPad(QStringLiteral("Data"), QStringLiteral("resultaten.csv"));
    const bool bestond = QFileInfo::exists(pad);
    QFile bestand(pad);
    // Append only: the file is the teacher's record of every child, and a
    // failure here must never cost what others wrote before.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 oudeGrootte = bestand.size();
    QByteArray inhoud;
    if (oudeGrootte == 0)
        inhoud = QByteArray("\xEF\xBB\xBF") + ResultaatKop;
    inhoud += regel;
    // One write, so another game appending at the same moment cannot land
    // in the middle of this line.
    bool gelukt = bestand.write(inhoud) == inhoud.size() && bestand.flush();
    if (!gelukt) {
        // Only our own bytes are cut off, so no half line stays behind.
        if (bestand.size() > oudeGrootte)
            bestand.resize(oudeGrootte);
    }
    bestand.close();
    gelukt = gelukt && bestand.error() == QFileDevice::NoError;
    if (!gelukt && !bestond)
        QFile::remove(pad);
    return gelukt;
}

QByteArray KlasuitvoerCsv(const QList<Reeksuitslag>& reeksen, const Categoriezoeker& zoeker,
                          const Beheerstzoeker& beheerst)
{
    QByteArray csv = QByteArray("\xEF\xBB\xBF") + KlasuitvoerKop;
    for (const Reeksuitslag& reeks : reeksen) {
        // The server may hand its moments back in UTC; the teacher thinks in
        // the school's clock.
        csv += ResultaatVelden(reeks.moment.toLocalTime(), reeks.naam, reeks.niveau, reeks.aantal,
                               reeks.punten, reeks.goed, reeks.gemist)
               + ';' + TekstVeld(reeks.computer) + ';'
               + TekstVeld(CategorieCodes(CategorieenVan(reeks.gemist, zoeker))) + ';'
               + TekstVeld(beheerst ? beheerst(reeks.naam) : QString()) + "\r\n";
    }
    return csv;
}

bool SchrijfKlasuitvoer(const QString& pad, const QList<Reeksuitslag>& reeksen, QString* fout,
                        const Categoriezoeker& zoeker, const Beheerstzoeker& beheerst)
{
    // The file by its name and its folder in words; the caller's message
    // keeps the whole path for its details.
    const QString getoond = QFileInfo(pad).fileName();
    const QString waar = MapInWoorden(pad);
    const auto meld = [fout](const QString& tekst) {
        if (fout)
            *fout = tekst;
        return false;
    };
    if (pad.isEmpty())
        return meld(QStringLiteral("Er is geen bestand gekozen om in te bewaren."));
    const QFileInfo info(pad);
    if (info.isDir())
        return meld(QStringLiteral("\u201C%1\u201D in %2 is een map, geen bestand. Kies een naam voor het bestand.")
                        .arg(getoond, waar));
    if (!info.dir().exists())
        return meld(QStringLiteral("De map van \u201C%1\u201D bestaat niet. Kies een andere map.").arg(getoond));

    // Written beside the file and put in its place at the end: a full stick
    // or a pulled cable leaves the teacher's old file, never half a new one.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return meld(QStringLiteral("Valtekst kan \u201C%1\u201D niet schrijven in %2. Misschien mag dat daar "
                                   "niet; kies een andere map, zoals Documenten.")
                        .arg(getoond, waar));
    const QByteArray csv = KlasuitvoerCsv(reeksen, zoeker ? zoeker : StandaardCategoriezoeker(), beheerst);
    if (bestand.write(csv) != csv.size() || !bestand.commit()) {
        bestand.cancelWriting();
        return meld(QStringLiteral("\u201C%1\u201D in %2 kon niet helemaal worden geschreven. Is de schijf "
                                   "of de USB-stick vol? Er is niets bewaard.")
                        .arg(getoond, waar));
    }
    return true;
}
