// Prints every group of words across woord7.dat, woord8.dat, woord9.dat and
// woord10-12.dat that eSpeak NG's Dutch voice says with the same phonemes.
// Words given after the folder are tried against the lists instead: each is
// printed with the list words that sound like it. The exit status is 0 when
// nothing sounds alike, 1 when something does, 2 when the lists or the voice
// cannot be had.

#include "game/Klankgelijk.h"
#include "game/Woordenlijst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <cstdio>

namespace {

struct LijstWoord
{
    QString woord;
    QString lijst;
};

// Larger than any list may grow, so a teacher's longer file is read whole.
constexpr int Ruimte = 100000;

void Schrijf(const QString& regel)
{
    std::fputs(regel.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QString Beschrijf(const QList<LijstWoord>& groep)
{
    QStringList delen;
    for (const LijstWoord& w : groep)
        delen << w.woord + QStringLiteral(" (") + w.lijst + QLatin1Char(')');
    return delen.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    if (argumenten.size() < 2) {
        std::fputs("usage: klankgelijk <Data folder> [word ...]\n", stderr);
        return 2;
    }
    const QDir data(argumenten.at(1));

    if (Klank(QStringLiteral("olifant")).isEmpty()) {
        std::fputs("eSpeak NG's Dutch voice is missing (Debian: espeak-ng-data)\n", stderr);
        return 2;
    }

    // Phonemes → the list words that sound so, in list order.
    QMap<QString, QList<LijstWoord>> perKlank;
    int aantal = 0;
    for (const QString& naam : {QStringLiteral("woord7"), QStringLiteral("woord8"),
                               QStringLiteral("woord9"), QStringLiteral("woord10-12")}) {
        QFile bestand(data.filePath(naam + QStringLiteral(".dat")));
        if (!bestand.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(bestand.fileName()));
            return 2;
        }
        Woordenlijst lijst(bestand.fileName(), QString(), QString(), Ruimte);
        LeesRecords(bestand.readAll(), lijst);
        for (int i = 1; i <= lijst.aantal; ++i) {
            const QString& woord = lijst.woorden.at(i);
            perKlank[Klank(woord)].append({woord, naam});
        }
        aantal += lijst.aantal;
    }

    bool gelijk = false;
    if (argumenten.size() > 2) {
        for (const QString& woord : argumenten.mid(2)) {
            const QString klank = Klank(woord);
            const QList<LijstWoord> groep = perKlank.value(klank);
            gelijk = gelijk || !groep.isEmpty();
            Schrijf(woord + QLatin1Char('\t') + klank + QLatin1Char('\t')
                    + (groep.isEmpty() ? QStringLiteral("-") : Beschrijf(groep)));
        }
        return gelijk ? 1 : 0;
    }

    int groepen = 0;
    for (auto it = perKlank.cbegin(); it != perKlank.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        ++groepen;
        Schrijf(it.key() + QStringLiteral(": ") + Beschrijf(it.value()));
    }
    Schrijf(QString::number(aantal) + QStringLiteral(" words, ") + QString::number(groepen)
            + QStringLiteral(" groups that sound alike"));
    return groepen > 0 ? 1 : 0;
}
