// The committed help text and usage agreement: Windows-1252 with CR LF, of
// the length their screens are made for, and every help line fitting the
// help window.

#include "common/Scherm.h"
#include "common/Tekst1252.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

namespace {

QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Every line ends in CR LF, the last one too, and no CR or LF stands alone.
bool AlleenCrLf(const QByteArray& inhoud)
{
    return inhoud.endsWith("\r\n") && inhoud.count('\r') == inhoud.count('\n')
           && inhoud.count("\r\n") == inhoud.count('\n');
}

} // namespace

class TestTeksten : public QObject
{
    Q_OBJECT
private slots:
    void helptekstPastInHetVenster()
    {
        const QByteArray inhoud = Lees(QStringLiteral(VALTEKST_BRONMAP "/Data/Help.txt"));
        QVERIFY(AlleenCrLf(inhoud));
        QVERIFY(!inhoud.contains('\t'));
        const QStringList regels = Van1252(inhoud).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(regels.size() >= 30, qPrintable(QString::number(regels.size())));
        const qsizetype alle = inhoud.count("\r\n");
        QVERIFY2(alle >= 40 && alle <= 150, qPrintable(QString::number(alle)));
        // The close button comes only after the whole text has run: the way
        // back to the game must be read in the first lines, not minutes later.
        const qsizetype terug = Van1252(inhoud).indexOf(QStringLiteral("Klik op de stad"));
        QVERIFY(terug >= 0);
        QVERIFY2(Van1252(inhoud.left(terug)).count(QStringLiteral("\r\n")) < 8, "te laat in de tekst");
        // The help window's drawing area, inside its border, in its font.
        const QFontMetricsF maat(Lettertype(QStringLiteral("Arial"), 12, true));
        for (const QString& regel : regels)
            QVERIFY2(maat.horizontalAdvance(regel) <= Pixels(8415) - 4, qPrintable(regel));
    }

    void overeenkomstHeeftZijnVorm()
    {
        const QByteArray inhoud = Lees(QStringLiteral(VALTEKST_BRONMAP "/src/screens/Gebruiksovereenkomst.txt"));
        QVERIFY(AlleenCrLf(inhoud));
        QVERIFY2(inhoud.size() >= 4900 && inhoud.size() <= 5500, qPrintable(QString::number(inhoud.size())));
        const QString tekst = Van1252(inhoud);
        QVERIFY(tekst.contains(u'ë') && tekst.contains(u'ï'));
        QVERIFY(tekst.contains(QStringLiteral("info@zovaro.example")));
    }
};

QTEST_MAIN(TestTeksten)
#include "tst_teksten.moc"
