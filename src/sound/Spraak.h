#pragma once

#include <QByteArray>
#include <QString>

// The dictation's voice: it says the word that falls, so the child spells it
// from hearing it. The game has one speaker; a test puts in its own to learn
// what was said without listening.
class Spreker
{
public:
    virtual ~Spreker() = default;
    // Why no word can be spoken here (no sound device, no Dutch voice on the
    // machine), or an empty text when words can be spoken.
    virtual QString Beletsel() = 0;
    // Starts saying `woord` and returns at once; what was still being said
    // stops. Never blocks, whatever the word holds.
    virtual void Spreek(const QString& woord) = 0;
    // As a teacher gives a dictation: the word, its sentence, the word again.
    // Without a sentence, as Spreek.
    virtual void SpreekMetZin(const QString& woord, const QString& zin)
    {
        Spreek(zin.trimmed().isEmpty() ? woord : Dicteertekst(woord, zin));
    }

    // "slang. De jongen had een slang als huisdier. slang."
    static QString Dicteertekst(const QString& woord, const QString& zin);
};

// The speaker the game uses: the one a test set, or the game's own voice.
Spreker& HuidigeSpreker();
// A test's own speaker; nullptr puts the game's own voice back.
void ZetSpreker(Spreker* spreker);

// The game's own voice: a teacher's recording of the word when there is a
// usable one, else eSpeak NG's Dutch voice. Words are prepared and played on
// a thread of its own, the newest word first: a word asked for again while
// the last one is still being prepared replaces it.
class EigenStem : public Spreker
{
public:
    // `stemData`: the folder that holds eSpeak NG's `espeak-ng-data`; empty
    // for the one the system installed.
    explicit EigenStem(QString stemData = QString());
    ~EigenStem() override;
    EigenStem(const EigenStem&) = delete;
    EigenStem& operator=(const EigenStem&) = delete;

    QString Beletsel() override;
    void Spreek(const QString& woord) override;
    // A teacher's recording of the word holds its sentence as she said it;
    // without one the voice says the word, the sentence and the word.
    void SpreekMetZin(const QString& woord, const QString& zin) override;

private:
    struct Werk;
    Werk* werk;
};

// A teacher's recording is Geluid/woorden/<woord>.wav, in the game's own folder
// or beside the program; the name is the word exactly as it falls, with its ë
// or ï. Only a word of letters (and the hyphens, apostrophes and spaces that
// Dutch words hold) names a file: anything else, such as a slash or a leading
// dot, would reach outside that folder.
bool KanOpnameNoemen(const QString& woord);

// The teacher's recording of `woord` as a WAV image; empty when there is none,
// or when it is broken, holds no sound, or is larger than a spoken word ever
// needs (MaxOpname bytes).
QByteArray LeraarsOpname(const QString& woord);
constexpr qint64 MaxOpname = 4 * 1024 * 1024;

// `woord` said by eSpeak NG's Dutch voice, as a WAV image (mono, 16 bits, at
// the voice's own rate), at a pace for children. Empty when the voice is
// missing. A text of more than MaxDicteerLengte characters is said as far as
// that (a word with its sentence, twice, fits); one of no letters may be said
// as a near silence.
QByteArray SynthetischeStem(const QString& woord, const QString& stemData = QString());
constexpr qsizetype MaxSpraakLengte = 100;
constexpr qsizetype MaxDicteerLengte = 300;

// How eSpeak NG's Dutch voice would say `text`: its phonemes in eSpeak's own
// letters, stress marks included, the words split by a space; what the voice
// would say of a longer text than MaxSpraakLengte is cut there, as when it
// speaks. Empty when the voice is missing. Shares the voice with the speaking,
// so it is safe on any thread.
QString Klankschrift(const QString& tekst, const QString& stemData = QString());
