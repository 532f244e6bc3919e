// A logout's SIGTERM or a terminal's Ctrl+C ends the game at once, as the
// goodbye screen does: the event loop returns 0.

#include "common/Signalen.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

class TestSignalen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        VangStopsignalen();
    }

    // A box waiting for the child runs a loop of its own, and the signal
    // ends that one too. A signal that comes while the splash is made, when
    // events are handled but no loop runs yet, still ends the loop once it
    // starts. A storm of signals fills the pair: the handler must not wait
    // for room, and the loop ends as for one signal.
    void stopsignaalEindigtHetSpel_data()
    {
        QTest::addColumn<int>("signaal");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("wanneer");
        QTest::newRow("SIGTERM") << SIGTERM << 1 << "in de lus";
        QTest::newRow("SIGINT") << SIGINT << 1 << "in de lus";
        QTest::newRow("SIGTERM terwijl een bericht wacht") << SIGTERM << 1 << "in een bericht";
        QTest::newRow("SIGTERM voor de lus") << SIGTERM << 1 << "voor de lus";
        QTest::newRow("storm van SIGTERM") << SIGTERM << 20000 << "in de lus";
    }
    void stopsignaalEindigtHetSpel()
    {
        QFETCH(int, signaal);
        QFETCH(int, aantal);
        QFETCH(QString, wanneer);
        const auto zend = [=] {
            for (int i = 0; i < aantal; ++i)
                ::kill(::getpid(), signaal);
        };
        int bericht = -1;
        if (wanneer == QStringLiteral("voor de lus")) {
            zend();
            QCoreApplication::processEvents();
        } else {
            QTimer::singleShot(0, [&] {
                if (wanneer == QStringLiteral("in de lus")) {
                    zend();
                    return;
                }
                QEventLoop lus;
                QTimer::singleShot(0, zend);
                bericht = lus.exec();
            });
        }
        // Unanswered, the signal would leave the loop running until this.
        QTimer vangnet;
        vangnet.setSingleShot(true);
        connect(&vangnet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        vangnet.start(10000);
        // A handler stuck on a full pair never returns to the loop at all;
        // the alarm's default action then ends the test program.
        ::alarm(30);
        const int uitkomst = QCoreApplication::exec();
        ::alarm(0);
        QCOMPARE(uitkomst, 0);
        if (wanneer == QStringLiteral("in een bericht"))
            QCOMPARE(bericht, 0);
    }
};

QTEST_GUILESS_MAIN(TestSignalen)
#include "tst_signalen.moc"
