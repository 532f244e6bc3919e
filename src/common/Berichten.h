#pragma once

#include <QString>

#include <optional>

class QWidget;

// The modal message and input boxes go through this one interface, so that a
// test can answer them; the game itself uses the Qt boxes.
enum class Pictogram { Informatie, Uitroep, Kritiek };
enum class Knoppen { OK, JaNee };
enum class Knop { OK, Ja, Nee };

class Berichten
{
public:
    virtual ~Berichten() = default;
    virtual Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen,
                        Pictogram pictogram, const QString& titel) = 0;
    // std::nullopt when the player cancels.
    virtual std::optional<QString> InputBox(QWidget* ouder, const QString& prompt,
                                            const QString& titel) = 0;
};

// The boxes in use; nullptr returns to the Qt boxes. The caller keeps ownership.
void ZetBerichten(Berichten* berichten);

// A box given no title shows the program's title.
inline const QString ProgrammaTitel = QStringLiteral("Valtekst");

// Line breaks in message texts are CR LF, as the game's texts are written.
inline const QString CrLf = QStringLiteral("\r\n");

Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen, Pictogram pictogram,
            const QString& titel = QString());
std::optional<QString> InputBox(QWidget* ouder, const QString& prompt, const QString& titel);
