// Measures the spelling categories as a child's game meets them: reading the
// four category files at start, and tagging a teacher's list of 500 words
// (done off the screen's thread). It reports; it never fails on a time.

#include "common/Algemeen.h"
#include "game/Woordenlijst.h"
#include "woorden/Categorie.h"
#include "woorden/Categorieen.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* Lijsten[] = {"woord7.dat", "woord8.dat", "woord9.dat", "woord10-12.dat"};

QStringList WoordenVan(const QString& lijst)
{
    QByteArray inhoud;
    if (LeesHeelBestand(ToepassingsPad(QStringLiteral("Data"), lijst), inhoud) != 0)
        return {};
    Woordenlijst woorden(QString(), QString(), QString(), 5000);
    LeesRecords(inhoud, woorden);
    return QStringList(woorden.woorden.begin() + 1, woorden.woorden.begin() + 1 + woorden.aantal);
}

double Mediaan(std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ZetToepassingsMap(QStringLiteral(VALTEKST_BRONMAP));
    std::vector<QStringList> woorden;
    for (const char* lijst : Lijsten)
        woorden.push_back(WoordenVan(QString::fromLatin1(lijst)));

    std::vector<double> lezen;
    int gelezen = 0;
    for (int ronde = 0; ronde < 20; ++ronde) {
        QElapsedTimer klok;
        klok.start();
        gelezen = 0;
        for (size_t i = 0; i < std::size(Lijsten); ++i)
            gelezen += LeesCategoriebestand(QString::fromLatin1(Lijsten[i]), woorden[i]).perWoord.size();
        lezen.push_back(klok.nsecsElapsed() / 1e6);
    }
    std::printf("category files at start (4 files, %d words): median %.2f ms, first %.2f ms\n", gelezen,
                Mediaan(lezen), lezen.front());

    // A teacher's list of 500: the first 500 words of the longest lists,
    // tagged by a tagger made for it, as the game does.
    QStringList lijst;
    for (const QStringList& niveau : woorden)
        lijst += niveau;
    lijst = lijst.mid(0, 500);
    std::vector<double> taggen;
    std::vector<double> opzetten;
    for (int ronde = 0; ronde < 5; ++ronde) {
        QElapsedTimer klok;
        klok.start();
        Categoriseerder tagger;
        opzetten.push_back(klok.nsecsElapsed() / 1e6);
        int hak = 0;
        for (const QString& woord : std::as_const(lijst))
            hak += tagger.Stel(woord).Bevat(Categorie::Hak) ? 1 : 0;
        taggen.push_back(klok.nsecsElapsed() / 1e6);
        if (ronde == 0)
            std::printf("tagging %lld words: %d hakwoorden\n", static_cast<long long>(lijst.size()), hak);
    }
    std::printf("tagging a list of 500 words, tagger made included: median %.0f ms (of which making it %.0f ms)\n",
                Mediaan(taggen), Mediaan(opzetten));
    return 0;
}
