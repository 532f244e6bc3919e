/*
 * Loads the system Dutch word list once into a set, then runs one spelling check over four shipped
 * word files, one data row per file. Each row gives the file, its shortest and longest word
 * length, and the fewest and most lines it may hold. Every line must end in CR LF, be lowercase
 * letters only, appear in the word list and occur once in its file.
 */
#include "common/Tekst1252.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// A spelling game must never teach a misspelling: every word that ships is
// checked against Debian's Dutch word list, its level's length and its file's
// format.
class TestWoordenlijsten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFile lijst(QStringLiteral("/usr/share/dict/dutch"));
        QVERIFY2(lijst.open(QIODevice::ReadOnly), "the wdutch package is not installed");
        // The word list is read as UTF-8; trimming drops any stray CR or spaces.
        for (const QByteArray& regel : lijst.readAll().split('\n'))
            woordenboek.insert(QString::fromUtf8(regel).trimmed());
        // A missing or truncated word list stops the run here, before any file is judged.
        QVERIFY(woordenboek.size() > 100000);
    }

    void elkWoordIsGoedGespeld_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<int>("kortste");
        QTest::addColumn<int>("langste");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("capaciteit");
        // For example, woord7.dat must hold between 800 and 2884 words of exactly 7 letters.
        QTest::newRow("7 letters") << "woord7.dat" << 7 << 7 << 800 << 2884;
        QTest::newRow("8 letters") << "woord8.dat" << 8 << 8 << 600 << 980;
        QTest::newRow("9 letters") << "woord9.dat" << 9 << 9 << 500 << 880;
        QTest::newRow("10 tot 12 letters") << "woord10-12.dat" << 10 << 12 << 400 << 438;
    }
    void elkWoordIsGoedGespeld()
    {
        QFETCH(QString, bestand);
        QFETCH(int, kortste);
        QFETCH(int, langste);
        QFETCH(int, minimum);
        QFETCH(int, capaciteit);
        QFile lijst(QStringLiteral(VALTEKST_BRONMAP "/Data/") + bestand);
        QVERIFY(lijst.open(QIODevice::ReadOnly));
        const QByteArray inhoud = lijst.readAll();
        QVERIFY(inhoud.endsWith("\r\n"));
        // Because the file ends in CR LF, splitting on LF leaves an empty last element, which the
        // next line drops.
        QList<QByteArray> regels = inhoud.split('\n');
        regels.removeLast();
        QVERIFY(regels.size() >= minimum);
        QVERIFY(regels.size() <= capaciteit);

        QSet<QString> gezien;
        int metAccent = 0;
        for (const QByteArray& regel : regels) {
            QVERIFY2(regel.endsWith('\r'), regel.constData());
            // Drops the CR checked just above.
            const QByteArray bytes = regel.chopped(1);
            const QString woord = Van1252(bytes);
            const auto waarom = qPrintable(woord);
            // Every byte must mean a character in Windows-1252.
            QVERIFY2(Naar1252(woord) == bytes && !woord.contains(QChar::ReplacementCharacter), waarom);
            QVERIFY2(woord.size() >= kortste && woord.size() <= langste, waarom);
            for (QChar letter : woord)
                QVERIFY2(letter.isLetter() && letter.isLower(), waarom);
            QVERIFY2(woordenboek.contains(woord), waarom);
            QVERIFY2(!gezien.contains(woord), waarom);
            gezien.insert(woord);
            // A word counts as accented when its Latin-1 and UTF-8 forms differ, which happens for
            // any character beyond ASCII.
            if (bytes.contains(static_cast<char>(0)) || woord.toLatin1() != woord.toUtf8())
                ++metAccent;
        }
        // Words with diacritics are kept few.
        QVERIFY(metAccent * 20 <= regels.size());
    }

private:
    // Filled once in initTestCase and shared by every data row.
    QSet<QString> woordenboek;
};

QTEST_GUILESS_MAIN(TestWoordenlijsten)
#include "tst_woordenlijsten.moc"
