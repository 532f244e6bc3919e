#include "TopTien.h"

#include "common/Algemeen.h"
#include "common/Tekst1252.h"
#include "common/Velden.h"

#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <cmath>

namespace {

double LeesGetal(QStringView veld)
{
    bool ok = false;
    const double getal = veld.trimmed().toDouble(&ok);
    return ok && std::isfinite(getal) ? getal : 0.0;
}

} // namespace

void LeesTopTien(QByteArrayView bytes, TopTabel& tabel)
{
    const QString tekst = Van1252(bytes);
    int i = 0;
    // Line by line: a record short of a field must not borrow fields from the
    // next line and shift every entry after it.
    for (QStringView regel : QStringView(tekst).tokenize(QChar(u'\n'))) {
        if (i == 10)
            break;
        if (regel.endsWith(u'\r'))
            regel.chop(1);
        if (regel.trimmed().isEmpty())
            continue;
        i += 1;
        VeldLezer lezer(regel);
        tabel.TopNaam[i] = lezer.VolgendVeld().left(MaxNaamLengte).toString();
        tabel.TopScore[i] = LeesGetal(lezer.VolgendVeld());
        tabel.TopNiveau[i] = LeesGetal(lezer.VolgendVeld());
    }
}

QString GetalTekst(double getal)
{
    if (std::isfinite(getal) && getal == std::floor(getal) && std::abs(getal) < 1e15)
        return QString::number(static_cast<qint64>(getal));
    return QString::number(getal, 'g', QLocale::FloatingPointShortest);
}

QByteArray SchrijfTopTien(const TopTabel& tabel)
{
    QByteArray uit;
    for (int i = 1; i <= 10; ++i) {
        QString naam = tabel.TopNaam[i];
        naam.replace(u'"', u'\'');
        naam.replace(u'\r', u' ');
        naam.replace(u'\n', u' ');
        uit += '"' + Naar1252(naam) + "\"," + GetalTekst(tabel.TopScore[i]).toLatin1() + ','
               + GetalTekst(tabel.TopNiveau[i]).toLatin1() + "\r\n";
    }
    return uit;
}

QString LijstRegel(const TopTabel& tabel, int i)
{
    const QString& naam = tabel.TopNaam[i];
    return QString::number(i) + (i < 10 ? QStringLiteral(". ") : QStringLiteral(".")) + naam
           + QString(std::max<qsizetype>(0, 25 - naam.size()), u' ') + QStringLiteral("  ")
           + GetalTekst(tabel.TopScore[i]) + QStringLiteral("    ") + GetalTekst(tabel.TopNiveau[i]);
}

void VoegInTabel(TopTabel& tabel, const QString& naam, double score, double niveau)
{
    if (!(score > tabel.TopScore[10]))
        return;
    int positie = 10;
    for (int i = 1; i <= 10; ++i) {
        if (tabel.TopScore[i] < std::floor(score)) {
            positie = i;
            break;
        }
    }
    for (int i = 10; i > positie; --i) {
        tabel.TopNaam[i] = tabel.TopNaam[i - 1];
        tabel.TopScore[i] = tabel.TopScore[i - 1];
        tabel.TopNiveau[i] = tabel.TopNiveau[i - 1];
    }
    tabel.TopNaam[positie] = NaamOpMaat(naam);
    tabel.TopScore[positie] = score;
    tabel.TopNiveau[positie] = niveau;
}

namespace {
QString ScoreBestand()
{
    return ToepassingsPad(QStringLiteral("Data"), QStringLiteral("scores1.dat"));
}
}

void LeesScoreBestand(TopTabel& tabel)
{
    QByteArray inhoud;
    if (LeesHeelBestand(ScoreBestand(), inhoud) == 0)
        LeesTopTien(inhoud, tabel);
}

bool BewaarScoreBestand(const TopTabel& tabel)
{
    QSaveFile bestand(EigenPad(QStringLiteral("Data"), QStringLiteral("scores1.dat")));
    // A school may hand out the table writable in a folder that is not; then
    // no temporary file can be made beside it, and writing in place is the
    // only way to keep the scores.
    bestand.setDirectWriteFallback(true);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhoud = SchrijfTopTien(tabel);
    // The write only fills a buffer: a full disk shows in the flush, and
    // commit() would put the short temporary file in the table's place all
    // the same.
    if (bestand.write(inhoud) != inhoud.size() || !bestand.flush()) {
        bestand.cancelWriting();
        // Discards the temporary file. Left to the destructor, that removal
        // would hit the table itself when it was opened in place.
        bestand.commit();
        return false;
    }
    return bestand.commit();
}
