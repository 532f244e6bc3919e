/*
 * Reads a PDF back by running the tools named by the PDFTOTEXT, PDFINFO and PDFFONTS macros and
 * parsing their output into text, page counts and sizes, word boxes and font names. Voer gives an
 * empty result when a tool fails, so each parser then yields nothing and the test's own checks
 * fail. KijkBladenNa chains these readers into one set of test assertions. BijAfdrukvoorbeeld
 * instead polls the event loop for an open print preview.
 */
#include "Pdf.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// What a tool writes on standard output; empty (and a warning with what it
// said) when it fails, so the test that reads it fails on its own checks.
QByteArray Voer(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    // A tool that takes more than two minutes, crashes or exits non-zero counts as failed, and its
    // standard error goes into the warning.
    if (!proces.waitForFinished(120000) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(programma), qPrintable(argumenten.join(u' ')),
                 proces.readAllStandardError().constData());
        return QByteArray();
    }
    return proces.readAllStandardOutput();
}

QStringList Bladen(int eerste, int laatste)
{
    QStringList argumenten;
    // A value of 0 or less leaves out the limit, so the tool starts at the first page or runs to
    // the last; Bladen(2, 0) gives only "-f 2".
    if (eerste > 0)
        argumenten << QStringLiteral("-f") << QString::number(eerste);
    if (laatste > 0)
        argumenten << QStringLiteral("-l") << QString::number(laatste);
    return argumenten;
}

} // namespace

QString PdfTekst(const QString& pad, int eerste, int laatste)
{
    // The trailing "-" sends pdftotext's output to standard output, which Voer captures.
    const QByteArray tekst = Voer(QStringLiteral(PDFTOTEXT), Bladen(eerste, laatste) << QStringLiteral("-enc")
                                                                 << QStringLiteral("UTF-8") << pad
                                                                 << QStringLiteral("-"));
    return QString::fromUtf8(tekst).simplified();
}

PdfInfo LeesPdfInfo(const QString& pad)
{
    PdfInfo info;
    // The range 1 to 100000 makes pdfinfo print a "Page N size:" line for every page, not only the
    // first.
    const QString tekst = QString::fromUtf8(
        Voer(QStringLiteral(PDFINFO), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("100000"), pad}));
    static const QRegularExpression bladen(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression maat(QStringLiteral("^Page\\s+\\d+ size:\\s+(.*)$"),
                                         QRegularExpression::MultilineOption);
    info.bladen = bladen.match(tekst).captured(1).toInt();
    for (auto gevonden = maat.globalMatch(tekst); gevonden.hasNext();)
        info.maten.append(gevonden.next().captured(1).trimmed());
    return info;
}

QList<PdfBlad> PdfWoorden(const QString& pad)
{
    QList<PdfBlad> bladen;
    // With -bbox, pdftotext writes XHTML with a page element per page and a word element per word,
    // each word carrying its box.
    QXmlStreamReader xml(Voer(QStringLiteral(PDFTOTEXT), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), pad, QStringLiteral("-")}));
    const auto getal = [&xml](const char* naam) { return xml.attributes().value(QLatin1String(naam)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Each word goes to the last page seen, and its number is the count of pages so far,
            // so it starts at 1; a word before any page is dropped.
            bladen.append(PdfBlad{QSizeF(getal("width"), getal("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !bladen.isEmpty()) {
            const QRectF vak(QPointF(getal("xMin"), getal("yMin")), QPointF(getal("xMax"), getal("yMax")));
            bladen.last().woorden.append(
                PdfWoord{static_cast<int>(bladen.size()), xml.readElementText(), vak});
        }
    }
    return bladen;
}

QStringList PdfLettertypen(const QString& pad)
{
    QStringList namen;
    const QStringList regels = QString::fromUtf8(Voer(QStringLiteral(PDFFONTS), {pad})).split(u'\n');
    // Two lines of heading, then a font a line, its name first.
    for (const QString& regel : regels.mid(2)) {
        QString naam = regel.section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (naam.isEmpty())
            continue;
        // Only a plus at index 6 marks a subset prefix, so "ABCDEF+LiberationSans" becomes
        // "LiberationSans" while a plus anywhere else stays.
        const qsizetype plus = naam.indexOf(u'+');
        if (plus == 6)
            naam.remove(0, plus + 1);
        namen.append(naam);
    }
    return namen;
}

QStringList Bladfouten(const QList<PdfBlad>& bladen, double margeMm)
{
    QStringList fouten;
    // With a margin of 10 mm this is about 28.35 points.
    const double marge = margeMm * PuntenPerMm;
    // A4 in points, to within what rounding to a point leaves.
    const QSizeF a4(210 * PuntenPerMm, 297 * PuntenPerMm);
    for (const PdfBlad& blad : bladen) {
        // A4 is about 595.28 by 841.89 points, and a side more than one point off is reported.
        if (std::abs(blad.maat.width() - a4.width()) > 1 || std::abs(blad.maat.height() - a4.height()) > 1)
            fouten.append(QStringLiteral("blad van %1 x %2 punten").arg(blad.maat.width()).arg(blad.maat.height()));
        // The page shrunk by the margin on every side; a word's whole box must lie inside it.
        const QRectF binnen(marge, marge, blad.maat.width() - 2 * marge, blad.maat.height() - 2 * marge);
        for (qsizetype i = 0; i < blad.woorden.size(); ++i) {
            const PdfWoord& woord = blad.woorden.at(i);
            if (!binnen.contains(woord.vak))
                fouten.append(QStringLiteral("blad %1: \"%2\" in de rand").arg(woord.blad).arg(woord.tekst));
            // Boxes hold each font's whole height, so lines may touch.
            for (qsizetype j = i + 1; j < blad.woorden.size(); ++j) {
                // Each pair is compared once, since j starts after i, and counts only when the
                // overlap is more than half a point both wide and high.
                const QRectF samen = woord.vak.intersected(blad.woorden.at(j).vak);
                if (samen.width() > 0.5 && samen.height() > 0.5)
                    fouten.append(QStringLiteral("blad %1: \"%2\" over \"%3\"")
                                      .arg(woord.blad)
                                      .arg(woord.tekst, blad.woorden.at(j).tekst));
            }
        }
    }
    return fouten;
}

void BijAfdrukvoorbeeld(QObject* wacht, const std::function<void(QPrintPreviewDialog&)>& doe, int poging)
{
    // Each attempt is queued with wacht as its context, so it is dropped once wacht is destroyed,
    // and it runs from the event loop that the preview's own exec is turning.
    QTimer::singleShot(0, wacht, [wacht, doe, poging] {
        for (QWidget* venster : QApplication::topLevelWidgets()) {
            auto* voorbeeld = qobject_cast<QPrintPreviewDialog*>(venster);
            if (voorbeeld && voorbeeld->isVisible()) {
                doe(*voorbeeld);
                voorbeeld->reject();
                return;
            }
        }
        // At most 101 attempts, one per pass of the loop; after that it gives up without a word.
        if (poging < 100)
            BijAfdrukvoorbeeld(wacht, doe, poging + 1);
    });
}

void KijkBladenNa(const QString& pad, int bladen)
{
    const PdfInfo info = LeesPdfInfo(pad);
    // QCOMPARE returns from this function when it fails, so the later checks run only after the
    // page count matches.
    QCOMPARE(info.bladen, bladen);
    QCOMPARE(info.maten.size(), qsizetype(bladen));
    for (const QString& maat : info.maten)
        QVERIFY2(maat.endsWith(QStringLiteral("(A4)")), qPrintable(maat));
    // Only the first ten faults go into the message.
    const QStringList fouten = Bladfouten(PdfWoorden(pad), 10);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.mid(0, 10).join(u'\n')));
    for (const QString& lettertype : PdfLettertypen(pad))
        QVERIFY2(lettertype.startsWith(QStringLiteral("LiberationSans"))
                     || lettertype.startsWith(QStringLiteral("DejaVuSans")),
                 qPrintable(lettertype));
}
