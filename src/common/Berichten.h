#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The modal message and input boxes go through this one interface, so that a
// test can answer them; the game itself uses the Qt boxes.
enum class Pictogram { Informatie, Uitroep, Kritiek };
// JaNeeVeilig asks before something that cannot be undone: Nee is the
// button that Enter presses.
enum class Knoppen { OK, JaNee, JaNeeVeilig };
enum class Knop { OK, Ja, Nee };

class Berichten
{
public:
    virtual ~Berichten() = default;
    // `details`, when given, is what a parent may look up but a child need
    // not read (a file's whole path): the box shows it on request.
    virtual Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen,
                        Pictogram pictogram, const QString& titel, const QString& details) = 0;
    // std::nullopt when the player cancels. `keuzes` are answers offered to
    // pick from; anything else may still be typed. With `maxTekens` above 0
    // the box takes no more characters than that: the typing just stops,
    // as a child knows from any form.
    virtual std::optional<QString> InputBox(QWidget* ouder, const QString& prompt,
                                            const QString& titel, const QStringList& keuzes,
                                            int maxTekens) = 0;
};

// The boxes in use; nullptr returns to the Qt boxes. The caller keeps ownership.
void ZetBerichten(Berichten* berichten);

// A box given no title shows the program's title.
inline const QString ProgrammaTitel = QStringLiteral("Valtekst");

// Line breaks in message texts are CR LF, as the game's texts are written.
inline const QString CrLf = QStringLiteral("\r\n");

Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen, Pictogram pictogram,
            const QString& titel = QString(), const QString& details = QString());
std::optional<QString> InputBox(QWidget* ouder, const QString& prompt, const QString& titel,
                                const QStringList& keuzes = {}, int maxTekens = 0);
