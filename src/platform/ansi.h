#pragma once
// The system's ANSI code page, Windows-1252. Every byte value maps to one
// character and back, so texts read from old files survive a round trip.
#include <QByteArray>
#include <QString>

namespace Ansi {
// One byte to its character.
QChar toUnicode(unsigned char byte);
// One character to its byte; characters outside the code page become '?'.
unsigned char fromUnicode(QChar c);

QString decode(const char *bytes, int length);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), int(bytes.size())); }
QByteArray encode(const QString &text);
} // namespace Ansi
