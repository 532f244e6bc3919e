// Writes the category file beside each of the game's four word lists. The
// tagger proposes; the corrections a teacher made on review are laid over
// the proposals, so the tool can run again without losing them.

#include "game/Woordenlijst.h"
#include "common/Algemeen.h"
#include "woorden/Categorie.h"
#include "woorden/Categorieen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The four lists are handled in this order, each giving its own category file; a failure on one
// stops the run, and the files written for the lists before it stay written.
constexpr const char* Lijsten[] = {"woord7.dat", "woord8.dat", "woord9.dat", "woord10-12.dat"};

// An unreadable file gives an empty list, which main reports as having no words. The words start
// at index 1 of lijst.woorden, so the entry at 0 is skipped, and lijst.aantal of them are taken.
QStringList WoordenVan(const QString& pad)
{
    QByteArray inhoud;
    if (LeesHeelBestand(pad, inhoud) != 0)
        return {};
    Woordenlijst lijst(QString(), QString(), QString(), 100000);
    LeesRecords(inhoud, lijst);
    return QStringList(lijst.woorden.begin() + 1, lijst.woorden.begin() + 1 + lijst.aantal);
}

// woord<TAB>codes a line, the codes maybe none; # starts a remark.
QHash<QString, QString> LeesCorrecties(const QString& pad)
{
    QHash<QString, QString> correcties;
    QByteArray inhoud;
    // With no second argument the path is empty and there are no corrections; an unreadable file
    // also gives none, and no error is raised.
    if (pad.isEmpty() || LeesHeelBestand(pad, inhoud) != 0)
        return correcties;
    for (const QString& regel : QString::fromUtf8(inhoud).split(QLatin1Char('\n'))) {
        // Not trimmed whole: a word with a tab and nothing after it is one
        // the review took every category from.
        const qsizetype tab = regel.indexOf(QLatin1Char('\t'));
        const QString woord = regel.left(tab).trimmed();
        // tab is -1 when the line has no tab and 0 when it starts with one, and both are skipped,
        // as are remarks. A word listed twice keeps its last line. Example: "fiets" plus a tab
        // gives fiets with no codes, while "fiets" alone is ignored.
        if (tab <= 0 || woord.isEmpty() || woord.startsWith(QLatin1Char('#')))
            continue;
        correcties.insert(woord, regel.mid(tab + 1).trimmed());
    }
    return correcties;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // --voorstel and the map after it are taken out wherever they stand, so what is left is DATA
    // and then CORRECTIES.
    QStringList argumenten = app.arguments().mid(1);
    QString voorstelMap;
    const qsizetype v = argumenten.indexOf(QStringLiteral("--voorstel"));
    if (v >= 0 && v + 1 < argumenten.size()) {
        voorstelMap = argumenten[v + 1];
        argumenten.remove(v, 2);
    }
    if (argumenten.isEmpty()) {
        std::fprintf(stderr, "usage: categorieen DATA [CORRECTIES] [--voorstel MAP]\n");
        return 2;
    }
    const QDir data(argumenten[0]);
    const QHash<QString, QString> correcties = LeesCorrecties(argumenten.value(1));
    Categoriseerder tagger;
    // A non-empty Beletsel stops the run before any file is written.
    if (!tagger.Beletsel().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(tagger.Beletsel()));
        return 1;
    }
    int gecorrigeerd = 0;
    for (const char* lijst : Lijsten) {
        const QString naam = QString::fromLatin1(lijst);
        const QStringList woorden = WoordenVan(data.filePath(naam));
        if (woorden.isEmpty()) {
            std::fprintf(stderr, "%s: no words\n", qPrintable(naam));
            return 1;
        }
        QByteArray uit;
        for (const QString& woord : woorden) {
            // Without --voorstel the tagger's codes are written with the corrections laid over
            // them. With it, the raw proposal goes to the map, ignoring corrections, with the
            // syllables joined by - and the sounds by spaces as two more columns.
            if (voorstelMap.isEmpty()) {
                QString codes = tagger.Stel(woord).Codes();
                if (correcties.contains(woord)) {
                    // Counted only when the correction differs from the proposal, so a correction
                    // the tagger now agrees with adds nothing.
                    gecorrigeerd += correcties.value(woord) != codes ? 1 : 0;
                    codes = correcties.value(woord);
                }
                uit += (woord + QLatin1Char('\t') + codes + QLatin1Char('\n')).toUtf8();
            } else {
                const Woordontleding o = tagger.Ontleed(woord);
                uit += (woord + QLatin1Char('\t') + tagger.Stel(o).Codes() + QLatin1Char('\t')
                        + o.lettergrepen.join(QLatin1Char('-')) + QLatin1Char('\t')
                        + o.klanken.join(QLatin1Char(' ')) + QLatin1Char('\n'))
                           .toUtf8();
            }
        }
        const QString doel = voorstelMap.isEmpty() ? data.filePath(CategorieBestandsnaam(naam))
                                                   : QDir(voorstelMap).filePath(CategorieBestandsnaam(naam));
        // QSaveFile replaces the target only at commit, so a failed or short write leaves the old
        // category file as it was.
        QSaveFile bestand(doel);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(uit) != uit.size() || !bestand.commit()) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(doel));
            return 1;
        }
        std::printf("%s: %lld words\n", qPrintable(doel), static_cast<long long>(woorden.size()));
    }
    if (voorstelMap.isEmpty())
        std::printf("%d proposals corrected\n", gecorrigeerd);
    return 0;
}
