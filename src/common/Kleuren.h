#pragma once

#include <QtGlobal>

// The game's colours, as the screens were drawn with them: blue, green and
// red from high to low byte (VbKleur turns them into a QColor). One palette
// for every screen, so a new window reads as one family with the rest.
inline constexpr quint32 Zwart = 0x00000000;
inline constexpr quint32 Wit = 0x00FFFFFF;
inline constexpr quint32 Rood = 0x000000FF;
inline constexpr quint32 Geel = 0x0000FFFF;
inline constexpr quint32 Groen = 0x0000FF00;
inline constexpr quint32 Grijs = 0x00606060;
inline constexpr quint32 Lichtgrijs = 0x00E0E0E0;
// The panels' and windows' background.
inline constexpr quint32 Lichtgeel = 0x00C0FFFF;
// Titles and questions: dark blue.
inline constexpr quint32 Vraagkleur = 0x00C00000;
// The words, in the falling word's navy.
inline constexpr quint32 Woordkleur = 0x00800000;
