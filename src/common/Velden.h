#pragma once

#include <QStringView>

// Reads the fields of the game's delimited text files. A field ends at a
// comma or a line break (CR LF, or a lone CR or LF), which it consumes; a
// field that starts with a double quote runs to the next double quote, commas
// and line breaks included, and whatever follows that quote up to the field's
// end is dropped. A blank line is an empty field.
class VeldLezer
{
public:
    explicit VeldLezer(QStringView tekst);

    // True when the text ends before the next field begins.
    bool Einde() const { return positie >= tekst.size(); }
    QStringView VolgendVeld();

private:
    qsizetype NaVeldeinde(qsizetype i) const;

    QStringView tekst;
    qsizetype positie = 0;
};
