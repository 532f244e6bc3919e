#include "game/Klankgelijk.h"
#include "game/Woordenlijst.h"

#include <QFile>
#include <QHash>
#include <QtTest>

// A dictation says the word and nothing else: of two words the voice says
// alike ("gebeurd" and "gebeurt"), a child cannot know which one is meant. No
// two words across the four shipped lists may sound the same to it.
class TestKlankgroepen : public QObject
{
    Q_OBJECT
private slots:
    void geenTweeWoordenKlinkenGelijk()
    {
        QVERIFY2(!Klank(QStringLiteral("olifant")).isEmpty(),
                 "eSpeak NG's Dutch voice is missing (espeak-ng-data)");
        QHash<QString, QString> woordVanKlank;
        const QStringList bestanden = {QStringLiteral("woord7.dat"), QStringLiteral("woord8.dat"),
                                       QStringLiteral("woord9.dat"),
                                       QStringLiteral("woord10-12.dat")};
        for (const QString& bestand : bestanden) {
            QFile lijst(QStringLiteral(VALTEKST_BRONMAP "/Data/") + bestand);
            QVERIFY(lijst.open(QIODevice::ReadOnly));
            Woordenlijst woorden(bestand, QString(), QString(), 10000);
            LeesRecords(lijst.readAll(), woorden);
            QVERIFY(woorden.aantal > 0);
            for (int i = 1; i <= woorden.aantal; ++i) {
                const QString woord = bestand + QLatin1Char(' ') + woorden.woorden.at(i);
                const QString klank = Klank(woorden.woorden.at(i));
                QVERIFY2(!klank.isEmpty(), qPrintable(woord));
                const QString eerder = woordVanKlank.value(klank);
                QVERIFY2(eerder.isEmpty(), qPrintable(eerder + QStringLiteral(" and ") + woord
                                                      + QStringLiteral(" are both said ") + klank));
                woordVanKlank.insert(klank, woord);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKlankgroepen)
#include "tst_klankgroepen.moc"
