// Measures what the game does over and over while a child plays: reading a
// word list at every exercise, one step of the fall, the reset, and a whole
// fall against the clock. It reports; it never fails on a time.

#include "Fixtures.h"
#include "Schijfuitvoer.h"
#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "game/Klankgelijk.h"
#include "game/Woordenlijst.h"
#include "game/frmValtekst.h"
#include "screens/frmHelp.h"
#include "sound/Audio.h"
#include "sound/Geluid.h"
#include "sound/Spraak.h"
#include "sound/Muziekbewaring.h"
#include "sound/Vertolking.h"
#include "woorden/Spellingcontrole.h"
#include "woorden/Weekwoorden.h"
#include "woorden/frmWeekwoorden.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <time.h>

namespace {

// Answers every box at once, so a fall can run unattended; `bijBericht`
// notices the box that the ground brings.
class StilleBerichten : public Berichten
{
public:
    std::function<void()> bijBericht;
    Knop MsgBox(QWidget*, const QString&, Knoppen, Pictogram, const QString&, const QString&) override
    {
        if (bijBericht)
            bijBericht();
        return Knop::OK;
    }
    std::optional<QString> InputBox(QWidget*, const QString&, const QString&, const QStringList&, int) override
    {
        return QString();
    }
};

double MediaanMicroseconden(int keer, const std::function<void()>& stap)
{
    std::vector<qint64> tijden;
    tijden.reserve(keer);
    QElapsedTimer klok;
    for (int i = 0; i < keer; ++i) {
        klok.start();
        stap();
        tijden.push_back(klok.nsecsElapsed());
    }
    std::nth_element(tijden.begin(), tijden.begin() + keer / 2, tijden.end());
    return tijden[keer / 2] / 1000.0;
}

void SchrijfWoorden(const QString& pad, int aantal)
{
    QByteArray inhoud;
    for (int i = 0; i < aantal; ++i)
        inhoud += "woord" + QByteArray::number(10 + i % 90) + "\r\n";
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size())
        qFatal("cannot write %s", qPrintable(pad));
}

// From `begin` until the first sound it causes reaches the disk driver's
// file, two ways: `klok`, the milliseconds on the wall clock until the file
// shows it, which the driver fills at a sound card's pace but through a
// write buffer of 4 KB (46 ms of sound); and `stroom`, the frames in the
// device's own stream from the call to that first sample, plus the block a
// sound card holds, in milliseconds: what a listener hears, free of that
// buffer and of the machine's load. -1 when nothing is heard within three
// seconds. `begin` may return at once or only when its sound has ended.
struct Latentie
{
    double klok = -1;
    double stroom = -1;
};

Latentie TotEersteGeluid(const QString& schijfbestand, const std::function<void()>& begin)
{
    // What the file holds lags the stream by the driver's buffer: the end of
    // a sound played just before could still come in after the call.
    // The offset first: reading the file takes time, and no block may go by
    // between the count and the call.
    const qint64 voorsprong = std::max<qint64>(Voorsprong(schijfbestand), 0);
    const qint64 gevraagd = Audio::GemengdeFrames() + voorsprong;
    const qint64 voor = std::max(QFileInfo(schijfbestand).size(), gevraagd * 4);
    std::atomic<qint64> gehoord = -1;
    std::atomic<qint64> frame = -1;
    QElapsedTimer klok;
    klok.start();
    std::thread luisteraar([&] {
        QFile bestand(schijfbestand);
        if (!bestand.open(QIODevice::ReadOnly))
            return;
        while (gehoord < 0 && klok.elapsed() < 3000) {
            bestand.seek(voor);
            const QByteArray nieuw = bestand.readAll();
            const auto klank = std::find_if(nieuw.begin(), nieuw.end(), [](char c) { return c != 0; });
            if (klank != nieuw.end()) {
                frame = (voor + (klank - nieuw.begin())) / 4;
                gehoord = klok.nsecsElapsed();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    begin();
    luisteraar.join();
    Latentie uit;
    if (gehoord >= 0) {
        uit.klok = gehoord / 1e6;
        uit.stroom = (frame - gevraagd + Audio::Blokgrootte) * 1000.0 / Audio::Samplefrequentie();
    }
    return uit;
}

// The middle of `latenties`, wall clock and stream each on its own.
Latentie Mediaan(std::vector<Latentie> latenties)
{
    if (latenties.empty())
        return {};
    const size_t midden = latenties.size() / 2;
    Latentie uit;
    std::nth_element(latenties.begin(), latenties.begin() + midden, latenties.end(),
                     [](const Latentie& a, const Latentie& b) { return a.klok < b.klok; });
    uit.klok = latenties[midden].klok;
    std::nth_element(latenties.begin(), latenties.begin() + midden, latenties.end(),
                     [](const Latentie& a, const Latentie& b) { return a.stroom < b.stroom; });
    uit.stroom = latenties[midden].stroom;
    return uit;
}

// Processor time of this thread, in seconds.
double Draadtijd()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    // The disk driver stands in for a sound card: the latency of a sound is
    // read off the file it writes.
    QTemporaryDir map;
    const QString schijfbestand = map.filePath(QStringLiteral("geluid.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(schijfbestand));
    QApplication app(argc, argv);
    QDir(map.path()).mkpath(QStringLiteral("Data"));
    ZetToepassingsMap(map.path());
    // The explosion is looked up in the working folder, as the game does.
    QDir::setCurrent(map.path());
    SchrijfWoorden(map.filePath(QStringLiteral("Data/woord7.dat")), 2884);
    StilleBerichten berichten;
    ZetBerichten(&berichten);

    Woordenlijst lijst(QStringLiteral("woord7.dat"), QString(), QString(), 2884);
    const double lees = MediaanMicroseconden(500, [&] { LeesWoorden(lijst, nullptr); });
    std::printf("LeesWoorden, 2884 words:      median %8.1f us  (goal < 300 us)\n", lees);

    // A teacher's file far beyond the list: only what the list holds is read.
    SchrijfWoorden(map.filePath(QStringLiteral("Data/woord8.dat")), 1000000);
    Woordenlijst groot(QStringLiteral("woord8.dat"), QString(), QString(), 980);
    const double leesGroot = MediaanMicroseconden(50, [&] { LeesWoorden(groot, nullptr); });
    std::printf("LeesWoorden, 9 MB file:       median %8.1f us\n", leesGroot);
    {
        QFile bestand(map.filePath(QStringLiteral("Data/woord9.dat")));
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(QByteArray(10 * 1024 * 1024, 'a')) < 0)
            qFatal("cannot write the long line");
    }
    Woordenlijst regel(QStringLiteral("woord9.dat"), QString(), QString(), 880);
    const double leesRegel = MediaanMicroseconden(20, [&] { LeesWoorden(regel, nullptr); });
    std::printf("LeesWoorden, one 10 MB line:  median %8.1f ms\n", leesRegel / 1000.0);

    // The game's own sounds, when the benchmark runs from the source tree.
    const QString bron = QCoreApplication::applicationDirPath() + QStringLiteral("/../Geluid");
    QDir(map.path()).mkpath(QStringLiteral("Geluid"));
    for (const QString& naam : {QStringLiteral("explosie.wav"), QStringLiteral("goed.wav"),
                                QStringLiteral("fout.wav")})
        QFile::copy(bron + QLatin1Char('/') + naam, map.filePath(QStringLiteral("Geluid/") + naam));
    const double laden = MediaanMicroseconden(200, [] {
        LaadGeluid(QStringLiteral("explosie.wav"));
        LaadGeluid(QStringLiteral("goed.wav"));
        LaadGeluid(QStringLiteral("fout.wav"));
    });
    std::printf("LaadGeluid, the three sounds: median %8.1f us\n", laden);
    const QByteArray goed = LaadGeluid(QStringLiteral("goed.wav"));
    if (goed.isEmpty() || !Audio::Beschikbaar()) {
        std::printf("play latency:                 (no sound or no device)\n");
    } else {
        std::vector<Latentie> latenties;
        for (int i = 0; i < 7; ++i)
            latenties.push_back(TotEersteGeluid(schijfbestand, [&] { Audio::SpeelGeluidsbeeld(goed); }));
        const Latentie mediaan = Mediaan(latenties);
        std::printf("play latency to first sample: median %8.1f ms in the stream (goal < 30 ms), "
                    "%.1f ms on the wall clock through the disk driver's buffer\n",
                    mediaan.stroom, mediaan.klok);
    }
    // A tune rendered ahead, as the music does when it is chosen: the
    // processor time it takes, against the tune's length.
    {
        const QByteArray midi = QFile::encodeName(bron + QStringLiteral("/cooleys.mid"));
        const QByteArray soundfont = QFile::encodeName(Audio::Soundfont());
        const double begin = Draadtijd();
        qint64 frames = 0;
        std::vector<std::vector<int16_t>> stukken;
        if (auto vertolking = Vertolking::Open(midi, soundfont, 22050)) {
            while (!vertolking->Klaar()) {
                std::vector<int16_t> stuk = vertolking->Speel(22016);
                if (stuk.empty())
                    break;
                frames += static_cast<qint64>(stuk.size() / 2);
                stukken.push_back(std::move(stuk));
            }
            std::printf("rendering cooleys.mid ahead (%.1f s of music): %.3f s of processor, "
                        "soundfont loaded and let go included\n",
                        frames / 22050.0, Draadtijd() - begin);
        }
        // The same tune kept on disk, as at every start after its first: its
        // key made (the MIDI file read, the soundfont looked at) and the kept
        // file checked and mapped, against the rendering above.
        const QString bewaard = map.filePath(QStringLiteral("bewaard"));
        const QByteArray sleutel = Muziekbewaring::Sleutel(midi, soundfont, 22050, Vertolkingsversie);
        if (auto schrijver = Muziekbewaring::Schrijver::Begin(bewaard, sleutel, 22050)) {
            for (const std::vector<int16_t>& stuk : stukken)
                schrijver->Voeg(stuk);
            if (schrijver->Sluit(0)) {
                const double zoek = MediaanMicroseconden(50, [&] {
                    const QByteArray s = Muziekbewaring::Sleutel(midi, soundfont, 22050, Vertolkingsversie);
                    if (!Muziekbewaring::Zoek(bewaard, s, 22050, 90 * 22050))
                        qFatal("the kept tune was not found");
                });
                std::printf("a kept tune found and mapped: median %8.1f us of wall clock\n", zoek);
            }
        }
    }

    frmValtekst scherm;
    scherm.show();
    scherm.cmdStarten_Click();
    scherm.tmrWoord->stop();
    int tikken = 0;
    const double tik = MediaanMicroseconden(2000, [&] {
        // Stay above the ground so every tick is a plain step.
        if (++tikken % 200 == 0)
            ZetTop(scherm.lblWoord, -510);
        scherm.tmrWoord_Timer();
    });
    std::printf("fall tick:                    median %8.2f us  (goal < 20 us)\n", tik);
    // The same step with what the screen then paints and hands over: the
    // cost a child's machine pays 25 or 50 times a second.
    QCoreApplication::processEvents();
    const int tekeningen = scherm.lblWoord->Tekeningen();
    const double geschilderd = MediaanMicroseconden(2000, [&] {
        if (++tikken % 200 == 0)
            ZetTop(scherm.lblWoord, -510);
        scherm.tmrWoord_Timer();
        QCoreApplication::processEvents();
    });
    std::printf("fall tick with painting:      median %8.2f us  (word drawn %d times in 2000 steps)\n",
                geschilderd, scherm.lblWoord->Tekeningen() - tekeningen);

    // No Beeld folder yet, so the reset decodes no picture; it does read
    // the three sounds.
    const double reset = MediaanMicroseconden(300, [&] { scherm.Form_Load(); });
    std::printf("reset without picture decode: median %8.1f us\n", reset);

    // The explosion is loaded at the moment the word hits the ground: any
    // time it takes is a stutter the child sees.
    const QString gifBron = QCoreApplication::applicationDirPath() + QStringLiteral("/../Beeld/explosie4.gif");
    const QString gifPad = QStringLiteral("Beeld\\explosie4.gif");
    QDir(map.path()).mkpath(QStringLiteral("Beeld"));
    auto laadExplosie = [&](const char* wat, int keer) {
        const double ms = MediaanMicroseconden(keer, [&] {
            scherm.LaadAnimGif(gifPad, scherm.imgAnimGif);
            scherm.tmrAnimGif->stop();
        }) / 1000.0;
        std::printf("LaadAnimGif, %-17s median %8.2f ms  (%d frames; goal < 20 ms)\n", wat, ms,
                    scherm.imgAnimGif.Aantal());
    };
    if (QFile::copy(gifBron, map.filePath(QStringLiteral("Beeld/explosie4.gif"))))
        laadExplosie("our explosion:", 100);
    else
        std::printf("LaadAnimGif, our explosion:   (no Beeld/explosie4.gif beside the build)\n");
    QFile::remove(map.filePath(QStringLiteral("Beeld/explosie4.gif")));
    QList<GifPlaatje> zestig;
    for (int i = 0; i < 60; ++i)
        zestig.append({5, 0, 0, 200, 200, i % 4});
    SchrijfBestand(map.filePath(QStringLiteral("Beeld/explosie4.gif")), AnimGifBestand(200, 200, zestig));
    laadExplosie("60 of 200 x 200:", 20);
    // The fall below must end in the ground's message at once.
    QFile::remove(map.filePath(QStringLiteral("Beeld/explosie4.gif")));

    // A help tick redraws every line there is; a tenth of a second apart,
    // it must leave the game its time.
    auto helpTik = [&](const char* wat) {
        frmHelp help;
        help.show();
        // Halfway through the text, so the picture is full of lines.
        help.Verschuiving = -9 * help.AantalRegels;
        const double ms = MediaanMicroseconden(300, [&] { help.tmrVeld_Timer(); }) / 1000.0;
        std::printf("help tick, %-19s median %8.2f ms  (%d lines; goal < 5 ms)\n", wat, ms,
                    static_cast<int>(help.AantalRegels));
    };
    const QString helpBron = QCoreApplication::applicationDirPath() + QStringLiteral("/../Data/Help.txt");
    if (QFile::copy(helpBron, map.filePath(QStringLiteral("Data/Help.txt"))))
        helpTik("our help text:");
    QByteArray lang;
    for (int i = 0; i < 3000; ++i)
        lang += "Typ het woord en klik dan op Juist ? voor het de grond raakt.\r\n";
    QFile::remove(map.filePath(QStringLiteral("Data/Help.txt")));
    SchrijfBestand(map.filePath(QStringLiteral("Data/Help.txt")), lang);
    helpTik("3000 lines:");

    for (const bool snel : {false, true}) {
        scherm.chkSnelheid->setChecked(snel);
        scherm.Form_Load();
        QEventLoop lus;
        QElapsedTimer klok;
        qint64 grond = 0;
        berichten.bijBericht = [&] {
            if (grond == 0)
                grond = klok.nsecsElapsed();
            lus.quit();
        };
        klok.start();
        scherm.cmdStarten_Click();
        lus.exec();
        berichten.bijBericht = nullptr;
        const double verwacht = 222 * scherm.tmrWoord->interval() / 1000.0;
        const double gemeten = grond / 1e9;
        std::printf("whole fall at %2d ms:          %8.3f s against %.2f s (%+.2f %%, goal within 1 %%)\n",
                    scherm.tmrWoord->interval(), gemeten, verwacht,
                    100.0 * (gemeten - verwacht) / verwacht);
    }
    // The dictation: from the word starting to fall to its first spoken
    // sample in the disk driver's file, and the voice's time for the longest
    // word of each of the game's lists.
    scherm.chkSnelheid->setChecked(false);
    scherm.imgInstellen_Click();
    if (!scherm.chkDictee->isEnabled()) {
        std::printf("dictation:                    (%s)\n", qPrintable(scherm.chkDictee->toolTip()));
    } else {
        scherm.chkDictee->setChecked(true);
        scherm.cmdInstellen_Click();
        std::vector<Latentie> latenties;
        for (int i = 0; i < 7; ++i) {
            latenties.push_back(TotEersteGeluid(schijfbestand, [&] { scherm.cmdStarten_Click(); }));
            // The word said to its end before the next one starts.
            QThread::msleep(1500);
            scherm.Form_Load();
        }
        Latentie mediaan = Mediaan(latenties);
        std::printf("dictation, fall to first spoken sample: median %6.1f ms in the stream (goal < 50 ms), "
                    "%.1f ms on the wall clock\n", mediaan.stroom, mediaan.klok);

        // The same for a word of the week with its sentence: the voice
        // prepares the word, the sentence and the word again in one go.
        SchrijfBestand(map.filePath(QStringLiteral("Data/weekwoorden.valtekst")),
                       "Valtekst-woorden 1\nslang\tDe jongen had een slang als huisdier.\n");
        scherm.imgInstellen_Click();
        scherm.chkWeekwoorden->setChecked(true);
        scherm.cmdInstellen_Click();
        latenties.clear();
        for (int i = 0; i < 7; ++i) {
            latenties.push_back(TotEersteGeluid(schijfbestand, [&] { scherm.cmdStarten_Click(); }));
            QThread::msleep(4000);
            scherm.Form_Load();
        }
        mediaan = Mediaan(latenties);
        std::printf("dictation with a sentence, fall to first spoken sample: median %6.1f ms in the stream "
                    "(goal < 50 ms), %.1f ms on the wall clock\n", mediaan.stroom, mediaan.klok);
        scherm.imgInstellen_Click();
        scherm.chkWeekwoorden->setChecked(false);
        scherm.cmdInstellen_Click();
        const QString metZin = Spreker::Dicteertekst(QStringLiteral("slang"),
                                                     QStringLiteral("De jongen had een slang als huisdier."));
        std::printf("voice for a word with its sentence: median %6.2f ms\n",
                    MediaanMicroseconden(10, [&] { SynthetischeStem(metZin); }) / 1000.0);
    }
    const QString dataBron = QCoreApplication::applicationDirPath() + QStringLiteral("/../Data/");
    for (const QString& lijst : {QStringLiteral("woord7.dat"), QStringLiteral("woord8.dat"),
                                 QStringLiteral("woord9.dat"), QStringLiteral("woord10-12.dat")}) {
        QFile bestand(dataBron + lijst);
        if (!bestand.open(QIODevice::ReadOnly))
            continue;
        QString langste;
        for (const QByteArray& regel : bestand.readAll().split('\n')) {
            const QString woord = QString::fromLatin1(regel.trimmed());
            if (woord.size() > langste.size())
                langste = woord;
        }
        const double ms = MediaanMicroseconden(20, [&] { SynthetischeStem(langste); }) / 1000.0;
        std::printf("voice for %-20s median %6.2f ms  (longest of %s)\n", qPrintable(langste), ms,
                    qPrintable(lijst));
    }

    // The words of the week: 500 words checked against the dictionary (one
    // in five misspelled, so it must guess), and a shared list of 500 read.
    QStringList vijfhonderd;
    for (const QString& lijst : {QStringLiteral("woord7.dat"), QStringLiteral("woord9.dat")}) {
        QFile bestand(dataBron + lijst);
        if (bestand.open(QIODevice::ReadOnly))
            for (const QByteArray& regel : bestand.readAll().split('\n'))
                if (vijfhonderd.size() < 500 && !regel.trimmed().isEmpty())
                    vijfhonderd << QString::fromLatin1(regel.trimmed());
    }
    for (qsizetype i = 0; i < vijfhonderd.size(); i += 5)
        std::swap(vijfhonderd[i][1], vijfhonderd[i][2]);
    {
        QElapsedTimer klok;
        klok.start();
        Woordenboek boek;
        const bool beschikbaar = boek.Beschikbaar();
        const double laden = klok.nsecsElapsed() / 1e6;
        klok.restart();
        QStringList onbekend;
        for (const QString& woord : vijfhonderd)
            if (!Spellingcontrole::Keur(boek, woord, false).bekend)
                onbekend << woord;
        const double merken = klok.nsecsElapsed() / 1e6;
        klok.restart();
        for (const QString& woord : onbekend)
            Spellingcontrole::Keur(boek, woord, true);
        std::printf("dictionary: loaded in %.0f ms%s; %lld words marked in %.1f ms (goal < 200 ms), "
                    "then guesses for the %lld unknown in %.0f ms, all on the window's checking thread\n",
                    laden, beschikbaar ? "" : " (missing)", qlonglong(vijfhonderd.size()), merken,
                    qlonglong(onbekend.size()), klok.nsecsElapsed() / 1e6);
    }
    {
        QList<Weekwoord> woorden;
        for (const QString& woord : vijfhonderd)
            woorden.append({woord, QStringLiteral("Dit is een zin met het woord %1 erin.").arg(woord)});
        const QByteArray bestand = SchrijfValtekst(woorden);
        const QString pad = map.filePath(QStringLiteral("vijfhonderd.valtekst"));
        SchrijfBestand(pad, bestand);
        const double lezen = MediaanMicroseconden(20, [&] { LeesValtekst(bestand); }) / 1000.0;
        QElapsedTimer klok;
        klok.start();
        frmWeekwoorden venster;
        venster.Open(pad);
        venster.show();
        QCoreApplication::processEvents();
        std::printf("a shared list of %lld words: read in %.2f ms, shown to take over in %.0f ms\n",
                    qlonglong(woorden.size()), lezen, klok.nsecsElapsed() / 1e6);
    }

    ZetBerichten(nullptr);
    ZetToepassingsMap(QString());
    return 0;
}
