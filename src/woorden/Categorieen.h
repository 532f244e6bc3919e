#pragma once

#include "woorden/Categorie.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

struct _HyphenDict;

// Where Debian lays what the proposals rest on: hyphen-nl's patterns,
// wdutch's list of words.
inline constexpr char NederlandseAfbreekpatronen[] = "/usr/share/hyphen/hyph_nl_NL.dic";
inline constexpr char NederlandseWoordenlijst[] = "/usr/share/dict/dutch";

// What a proposal rests on: the word as written, its syllables and how the
// dictation's voice says it.
struct Woordontleding
{
    QString woord;
    QStringList lettergrepen;
    // eSpeak NG's phonemes, stress marks left out; one entry a sound.
    QStringList klanken;
    // For each entry of `klanken`: whether the voice stresses it (a main or
    // a second stress), which tells a full e said in passing from a
    // stressed one.
    QList<bool> klemtoon;
    // For each syllable, the index in `klanken` of its vowel sound; empty
    // when the syllables and the voice's vowels could not be matched.
    QList<qsizetype> kernen;
};

// Proposes a word's spelling categories from its letters, its syllables
// (the hyphenation patterns), its sounds (eSpeak NG's Dutch voice) and the
// Dutch list of words (the longer form of a langermaakwoord, the base of a
// verkleinwoord, the parts of a compound). A proposal: a teacher reviews
// what is shipped. A word that cannot be split into syllables that match
// the vowels the voice says gets no category rather than a wrong one.
// Everything is read at construction and only read afterwards, so one
// object may tag words on several threads at once.
class Categoriseerder
{
public:
    explicit Categoriseerder(const QString& afbreekpatronen = QString::fromLatin1(NederlandseAfbreekpatronen),
                             const QString& woordenlijst = QString::fromLatin1(NederlandseWoordenlijst),
                             QString stemData = QString());
    ~Categoriseerder();
    Categoriseerder(const Categoriseerder&) = delete;
    Categoriseerder& operator=(const Categoriseerder&) = delete;

    // Why no proposals can be made (patterns, word list or voice missing),
    // or an empty text.
    QString Beletsel() const { return beletsel; }

    // The proposal for one word; empty when the word cannot be split or
    // said, or when something it rests on is missing.
    CategorieSet Stel(const QString& woord) const;
    // The facts behind it, for the tool that shows them to the reviewer.
    Woordontleding Ontleed(const QString& woord) const;
    CategorieSet Stel(const Woordontleding& ontleding) const;

    // The syllables as Dutch schools split them: the patterns' split, with
    // a first single vowel split off as the patterns never do (o-li-fant),
    // and any part that still holds two vowels split between them.
    QStringList Lettergrepen(const QString& woord) const;
    bool Kent(const QString& woord) const;

private:
    bool IsSamenstelling(const QString& links, const QString& rechts) const;
    bool HeeftLangereVorm(const QString& stam) const;
    bool IsVerkleinwoord(const QString& woord, QString* stam) const;
    // A participle, whose d the rules of verbs give rather than a longer
    // form: gehuild, geprobeerd, lachend.
    bool IsWerkwoordsvorm(const QString& vorm) const;

    _HyphenDict* patronen = nullptr;
    // wdutch as it lies on disk, and a sorted view of its lines.
    QByteArray woordenlijstBytes;
    std::vector<std::string_view> woorden;
    QString stemData;
    QString beletsel;
};
