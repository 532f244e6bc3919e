/*
 * Splits text into fields one call at a time, keeping only a position into the text. Each field is
 * a view into that text, so the text must outlive the reader and its fields.
 */
#include "Velden.h"

namespace {
bool IsRegeleinde(QChar c) { return c == u'\r' || c == u'\n'; }
}

VeldLezer::VeldLezer(QStringView tekst_)
    : tekst(tekst_)
{
}

qsizetype VeldLezer::NaVeldeinde(qsizetype i) const
{
    while (i < tekst.size()) {
        if (tekst[i] == u',')
            return i + 1;
        if (IsRegeleinde(tekst[i])) {
            // CR LF is one line break.
            if (tekst[i] == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
                return i + 2;
            return i + 1;
        }
        ++i;
    }
    return i;
}

QStringView VeldLezer::VolgendVeld()
{
    if (Einde())
        return {};
    qsizetype begin = positie;
    qsizetype eind;
    if (tekst[positie] == u'"') {
        begin = positie + 1;
        // An unclosed quote makes the rest of the text the field.
        eind = tekst.indexOf(u'"', begin);
        if (eind < 0) {
            eind = tekst.size();
            positie = eind;
        } else {
            // For "a,b"x,c the field is a,b, the x is skipped up to the comma, and the next field
            // is c.
            positie = NaVeldeinde(eind + 1);
        }
    } else {
        eind = begin;
        while (eind < tekst.size() && tekst[eind] != u',' && !IsRegeleinde(tekst[eind]))
            ++eind;
        positie = NaVeldeinde(eind);
    }
    return tekst.sliced(begin, eind - begin);
}
