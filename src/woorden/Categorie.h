#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class QRandomGenerator;

// Dutch schools teach spelling by categories: a child who knows why "hond"
// ends in a d practises all the words that follow the same rule. Each word
// of the game's lists has its categories in a file beside the list
// (woord7.dat has woord7.cat): a line a word, the word, a tab and its codes
// separated by commas. Other programs read those files too, so the codes
// never change; a new category gets a new code at the end.
enum class Categorie {
    Hak,            // none of the others: write what you hear; a word no rule
                    // explains (luiaard) has no category at all
    Zing,           // -ng
    Plank,          // -nk
    Lucht,          // short vowel + cht
    EerOorEurEel,
    AaiOoiOei,
    EeuwIeuwUw,
    Langermaak,     // a final d or b that sounds as t or p; no verb form (gehuild, lachend)
    Klankgroep,     // open syllable with one vowel, closed with a doubled consonant
    Verklein,       // -je, -tje, -pje, -etje
    EiIj,
    AuOu,
    IgLijk,
    Cent,           // c sounding s
    Cola,           // c sounding k
    Kilo,           // i, o, a, u written single at the end of a syllable
    Voorvoegsel,    // be-, ge-, ver-, te-, ont-
    Schwa,          // el, en, er (ochtend, wereld) with the dull e, anywhere in the word
    Tie,            // -tie sounding (t)sie: politie, vakantie
    Leenwoord,      // written as the language it came from: chef, route, garage
};

inline constexpr int AantalCategorieen = static_cast<int>(Categorie::Leenwoord) + 1;

// All categories in the order of their codes, as a screen lists them.
const QList<Categorie>& AlleCategorieen();
// "langermaak": the code in the files.
QString CategorieCode(Categorie categorie);
std::optional<Categorie> CategorieVanCode(QStringView code);
// "langermaakwoorden": the name as a child reads it.
QString CategorieNaam(Categorie categorie);
// One line a child understands, shown while playing and after a miss.
QString CategorieRegel(Categorie categorie);
// The words the rule names as its examples ("zeehond", "spinnenweb"); each
// carries the category in the game's lists.
QStringList CategorieVoorbeelden(Categorie categorie);

// The categories of one word: a small set.
class CategorieSet
{
public:
    CategorieSet() = default;
    CategorieSet(std::initializer_list<Categorie> lijst);

    bool Bevat(Categorie categorie) const { return bits & Bit(categorie); }
    void Voeg(Categorie categorie) { bits |= Bit(categorie); }
    void Haal(Categorie categorie) { bits &= ~Bit(categorie); }
    bool Leeg() const { return bits == 0; }
    QList<Categorie> Lijst() const;
    // "langermaak,au-ou", in the order of the codes.
    QString Codes() const;
    // Reads codes separated by commas; unknown ones are left out and counted.
    static CategorieSet VanCodes(QStringView codes, int* onbekend = nullptr);

    friend bool operator==(CategorieSet a, CategorieSet b) { return a.bits == b.bits; }
    friend bool operator!=(CategorieSet a, CategorieSet b) { return a.bits != b.bits; }

private:
    static quint32 Bit(Categorie categorie) { return quint32(1) << static_cast<int>(categorie); }
    quint32 bits = 0;
};

// woord7.dat -> woord7.cat
QString CategorieBestandsnaam(const QString& lijstBestand);

// A file of categories read against the words of its list.
struct Categoriebestand
{
    // False: the level can only be played with all its words; `reden` says
    // why, for the tooltip of the greyed choice.
    bool bruikbaar = false;
    QString reden;
    // The words of the list that the file names, with their categories.
    QHash<QString, CategorieSet> perWoord;
    // Lines the file held for words the list does not have (a teacher
    // replaced the list), and lines whose codes were all unknown.
    int vreemdeWoorden = 0;
    int onbekendeCodes = 0;
};

// No shipped file comes near this; a larger one is not a category file.
inline constexpr qsizetype MaxCategorieBestand = 1024 * 1024;

// Reads a category file's bytes for the words of its list. The file is
// UTF-8 (a byte order mark is allowed), CR LF or LF; a line is a word, a tab
// and codes separated by commas. A line for a word not in the list is
// skipped, an unknown code is dropped and the known ones kept. A file that
// is not text, is too large, or gives no word of the list a category is not
// usable.
Categoriebestand LeesCategorieen(QByteArrayView bytes, const QStringList& woorden);

// The file that belongs to the level's list `lijstBestand` (woord7.dat), found
// where the game finds the list, read for the list's words.
Categoriebestand LeesCategoriebestand(const QString& lijstBestand, const QStringList& woorden);

// A series of words to practise one category.
struct Categoriereeks
{
    QStringList woorden;
    // The level had fewer words of the category than the series asks, so
    // they come from all levels; the screen says so in a line.
    bool uitAlleNiveaus = false;
};

// A level's words with their categories.
struct Categorieniveau
{
    QStringList woorden;
    Categoriebestand bestand;
};

// Draws `lengte` different words of `categorie` from `niveau` in random order.
// When the level has fewer, from the words of all levels together (the level
// is one of `alle` or not); when even those are fewer, all of them.
Categoriereeks TrekCategoriereeks(const Categorieniveau& niveau, const QList<Categorieniveau>& alle,
                                  Categorie categorie, int lengte, QRandomGenerator* toeval = nullptr);

// How many words of `niveau` have `categorie`.
int TelCategorie(const Categorieniveau& niveau, Categorie categorie);
