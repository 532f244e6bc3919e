#pragma once

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>

// How readable the falling word is on a skyline: WCAG's contrast ratio
// between the word's dark blue and each pixel of the area it falls over.
// Shared by the generator, which checks what it draws, and by the test,
// which checks the committed pictures.

inline const QRgb Woordkleur = qRgb(0x00, 0x00, 0x80);
// Where words fall: 3120..10500 twips across, 0..6630 down, at 15 twips a pixel.
inline const QRect Valgebied(208, 0, 700 - 208, 442);

inline double Lineair(int kanaal)
{
    const double c = kanaal / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double RelatieveLuminantie(QRgb kleur)
{
    return 0.2126 * Lineair(qRed(kleur)) + 0.7152 * Lineair(qGreen(kleur)) + 0.0722 * Lineair(qBlue(kleur));
}

inline double Contrastverhouding(QRgb a, QRgb b)
{
    const double la = RelatieveLuminantie(a);
    const double lb = RelatieveLuminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
