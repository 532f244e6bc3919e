#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The game's text files are single-byte Windows-1252.
QString Van1252(QByteArrayView bytes);
// Characters that Windows-1252 cannot hold become a question mark, never
// broken bytes.
QByteArray Naar1252(const QString& tekst);

// Decodes a file's bytes as they come, block by block, as UTF-8 when the file
// is written in UTF-8 and as Windows-1252 otherwise: a teacher's editor on
// Linux saves UTF-8, the game's own files are Windows-1252.
//
// A reader that stops early never sees the whole file, so the encoding is
// decided from its start:
// - a UTF-8 byte-order mark (EF BB BF) as the first bytes decides UTF-8 at
//   once, and is dropped;
// - otherwise ASCII means the same in both and decides nothing; the first
//   byte above 127 decides, together with the bytes that follow it: UTF-8
//   when they form one whole, valid UTF-8 sequence, Windows-1252 when not.
//   Windows-1252 text practically never passes: its accented letters are
//   single bytes (ë is EB, ï is EF) followed by plain letters, never by the
//   continuation bytes 80 to BF that UTF-8 needs.
// The decision holds for the rest of the file. A byte that is not valid UTF-8
// further on in a file decided as UTF-8 (a teacher who added words in the
// other encoding) is read as the Windows-1252 character it is, never as a
// replacement mark. No more than the three bytes of a sequence cut off by the
// end of a block are held back.
class TekstDecoder
{
public:
    enum class Codering { Onbeslist, Utf8, Windows1252 };

    QString Decodeer(QByteArrayView blok);
    // The file has ended: bytes held back for a sequence that never came
    // whole are Windows-1252 characters.
    QString Einde();
    // Onbeslist while only ASCII has come.
    Codering Gekozen() const { return codering; }

private:
    QString AlsUtf8(QByteArrayView bytes);

    Codering codering = Codering::Onbeslist;
    // Still looking for the byte-order mark: only the first bytes may be one.
    bool begin = true;
    // Bytes held back from the last block; never more than three.
    QByteArray vast;
    // A single-byte code page: stateless, so it decodes any piece on its own.
    QStringDecoder decoder1252{"windows-1252"};
};
