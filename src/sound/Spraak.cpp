#include "Spraak.h"

#include "common/Algemeen.h"
#include "sound/Audio.h"
#include "sound/WavKeuring.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <SDL.h>
#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

namespace {

Spreker* testSpreker = nullptr;

// A child hears every sound of the word: slower than eSpeak's 175 words a
// minute, and the words apart.
constexpr int Spreektempo = 130;

// eSpeak NG keeps one voice for the whole program and is not safe to call from
// two threads at once: every use goes through this lock.
struct Stemmer
{
    std::mutex slot;
    bool geprobeerd = false;
    bool klaar = false;
    QByteArray dataMap;
    int frequentie = 0;
    QList<qint16>* opvang = nullptr;
};

Stemmer& stemmer()
{
    static Stemmer s;
    return s;
}

int VangSamples(short* samples, int aantal, espeak_EVENT*)
{
    if (samples && aantal > 0 && stemmer().opvang)
        stemmer().opvang->append(QList<qint16>(samples, samples + aantal));
    return 0;
}

// With the lock held: the voice from `dataMap` ready, or false.
bool ZetStemKlaar(const QByteArray& dataMap)
{
    Stemmer& s = stemmer();
    if (s.geprobeerd && s.dataMap == dataMap)
        return s.klaar;
    if (s.klaar)
        espeak_Terminate();
    s.geprobeerd = true;
    s.klaar = false;
    s.dataMap = dataMap;
    // Never let a missing voice end the game: without this option eSpeak
    // leaves the program when its data is not found.
    const int frequentie = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                             dataMap.isEmpty() ? nullptr : dataMap.constData(),
                                             espeakINITIALIZE_DONT_EXIT);
    if (frequentie <= 0)
        return false;
    espeak_SetSynthCallback(&VangSamples);
    if (espeak_SetVoiceByName("nl") != EE_OK) {
        espeak_Terminate();
        return false;
    }
    espeak_SetParameter(espeakRATE, Spreektempo, 0);
    s.frequentie = frequentie;
    s.klaar = true;
    return true;
}

} // namespace

Spreker& HuidigeSpreker()
{
    if (testSpreker)
        return *testSpreker;
    // Made at the first word and gone before the sound device closes, as it
    // is made after it.
    static EigenStem eigen;
    return eigen;
}

void ZetSpreker(Spreker* spreker)
{
    testSpreker = spreker;
}

bool KanOpnameNoemen(const QString& woord)
{
    if (woord.isEmpty() || woord.size() > MaxSpraakLengte)
        return false;
    for (const QChar teken : woord) {
        if (!teken.isLetter() && teken != QLatin1Char('-') && teken != QLatin1Char('\'')
            && teken != QLatin1Char(' '))
            return false;
    }
    return woord.front().isLetter();
}

QByteArray LeraarsOpname(const QString& woord)
{
    if (!KanOpnameNoemen(woord))
        return {};
    QFile bestand(ToepassingsPad(QStringLiteral("Geluid/woorden"), woord + QStringLiteral(".wav")));
    if (bestand.size() > MaxOpname || !bestand.open(QIODevice::ReadOnly))
        return {};
    // Read with its limit, so a file that grows meanwhile is no surprise.
    QByteArray beeld = bestand.read(MaxOpname + 1);
    if (beeld.size() > MaxOpname || !WavKlopt(beeld))
        return {};
    return beeld;
}

QByteArray SynthetischeStem(const QString& woord, const QString& stemData)
{
    Stemmer& s = stemmer();
    std::lock_guard<std::mutex> slot(s.slot);
    if (!ZetStemKlaar(QFile::encodeName(stemData)))
        return {};
    const QByteArray tekst = woord.left(MaxDicteerLengte).toUtf8();
    QList<qint16> samples;
    s.opvang = &samples;
    espeak_Synth(tekst.constData(), static_cast<size_t>(tekst.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, nullptr);
    s.opvang = nullptr;
    if (samples.isEmpty())
        return {};
    return WavBeeld(samples, s.frequentie);
}

QString Klankschrift(const QString& tekst, const QString& stemData)
{
    Stemmer& s = stemmer();
    std::lock_guard<std::mutex> slot(s.slot);
    if (!ZetStemKlaar(QFile::encodeName(stemData)))
        return {};
    const QByteArray bytes = tekst.left(MaxSpraakLengte).toUtf8();
    // eSpeak translates one clause a call and moves the pointer on to the
    // next, or sets it to null at the end of the text.
    const void* rest = bytes.constData();
    QStringList delen;
    // Each call takes at least a character, so the text ends within this
    // many; the bound only guards against a library that would not.
    for (qsizetype ronde = 0; rest && ronde <= bytes.size(); ++ronde) {
        const char* klanken = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (!klanken)
            break;
        const QString deel = QString::fromUtf8(klanken).trimmed();
        if (!deel.isEmpty())
            delen.append(deel);
    }
    return delen.join(QLatin1Char(' '));
}

struct EigenStem::Werk
{
    QString stemData;
    std::mutex slot;
    std::condition_variable wekker;
    // The word and its sentence (empty for none).
    std::optional<std::pair<QString, QString>> volgende;
    bool stoppen = false;
    std::thread draad;

    void Lus()
    {
        for (;;) {
            QString woord;
            QString zin;
            {
                std::unique_lock<std::mutex> wacht(slot);
                wekker.wait(wacht, [this] { return stoppen || volgende.has_value(); });
                if (stoppen)
                    break;
                std::tie(woord, zin) = *volgende;
                volgende.reset();
            }
            // A teacher's recording that the device cannot play counts as
            // none: the voice says the word instead.
            Audio::Spraak spraak = Audio::MaakSpraak(LeraarsOpname(woord));
            if (!spraak)
                spraak = Audio::MaakSpraak(
                    SynthetischeStem(zin.isEmpty() ? woord : Dicteertekst(woord, zin), stemData));
            std::lock_guard<std::mutex> wacht(slot);
            // A newer word waiting means this one was asked for before it:
            // only the newest is said.
            if (spraak && !stoppen && !volgende)
                Audio::SpeelSpraak(std::move(spraak));
        }
        // SDL keeps an error text for every thread that calls it, and frees
        // it by itself only in threads it started.
        SDL_TLSCleanup();
    }
};

EigenStem::EigenStem(QString stemData)
    : werk(new Werk)
{
    werk->stemData = std::move(stemData);
}

EigenStem::~EigenStem()
{
    {
        std::lock_guard<std::mutex> wacht(werk->slot);
        werk->stoppen = true;
    }
    werk->wekker.notify_one();
    if (werk->draad.joinable())
        werk->draad.join();
    delete werk;
}

QString EigenStem::Beletsel()
{
    if (!Audio::Beschikbaar())
        return QStringLiteral("Er is geen geluidskaart gevonden: het dictee kan niet spreken.");
    Stemmer& s = stemmer();
    std::lock_guard<std::mutex> slot(s.slot);
    if (!ZetStemKlaar(QFile::encodeName(werk->stemData)))
        return QStringLiteral("De Nederlandse stem (pakket espeak-ng-data) ontbreekt: het dictee kan "
                              "niet spreken.");
    return QString();
}

QString Spreker::Dicteertekst(const QString& woord, const QString& zin)
{
    // A sentence without its full stop still ends before the word comes
    // again, so the voice pauses there.
    QString midden = zin.trimmed();
    if (!midden.isEmpty() && !midden.back().isPunct())
        midden += QLatin1Char('.');
    return woord + QStringLiteral(". ") + midden + QLatin1Char(' ') + woord + QLatin1Char('.');
}

void EigenStem::Spreek(const QString& woord)
{
    SpreekMetZin(woord, QString());
}

void EigenStem::SpreekMetZin(const QString& woord, const QString& zin)
{
    {
        std::lock_guard<std::mutex> wacht(werk->slot);
        werk->volgende = std::make_pair(woord, zin.trimmed());
        if (!werk->draad.joinable())
            werk->draad = std::thread(&Werk::Lus, werk);
    }
    werk->wekker.notify_one();
}
