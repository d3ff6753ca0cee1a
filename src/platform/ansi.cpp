/*
 * Converts text between Unicode and Windows-1252, one byte per UTF-16 unit. Both directions share
 * one 32-entry table for 0x80 to 0x9F; the other bytes equal their Unicode values and need no
 * lookup. The string functions apply the single-character ones in order.
 */
#include "platform/ansi.h"

namespace {
// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 controls
// of the same value so that they round-trip.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

namespace Ansi {

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

unsigned char fromUnicode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // The euro sign 0x20AC is found at index 0 and gives byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    // A character stored as two surrogates becomes two question marks.
    return '?';
}

QString decode(const char *bytes, int length)
{
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(static_cast<char>(fromUnicode(c)));
    return out;
}

} // namespace Ansi
