#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The game's text files are single-byte Windows-1252.
QString Van1252(QByteArrayView bytes);
// Characters that Windows-1252 cannot hold become a question mark, never
// broken bytes.
QByteArray Naar1252(const QString& tekst);
