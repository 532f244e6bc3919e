#pragma once

#include <QByteArray>
#include <QString>

// A sound effect is kept as the whole WAV file in memory: the file is read once
// per reset and playing touches no file.

// Reads Geluid/<bestandsnaam> beside the program whole, without its leading and
// trailing space bytes. A missing folder, a missing or unreadable file gives
// an empty image, and so does a file that is no sound image or whose chunks
// claim more bytes than it holds; nothing is shown.
QByteArray LaadGeluid(QString bestandsnaam);
