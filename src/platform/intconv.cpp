/*
 * Parses 32-bit integers from typed text and adds them with an overflow check. TryStrToInt reads
 * blanks, a sign, a base prefix and digits in one pass from left to right and writes the result
 * only on success; StrToInt turns its false into an EConvertError.
 */
#include "platform/intconv.h"

#include "platform/errors.h"

bool TryStrToInt(const QString &text, int32_t &value)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Rejects a lone sign or prefix, such as "-" or "$", as well as empty text.
    if (i >= n)
        return false;
    int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        magnitude = magnitude * base + digit;
        // Hexadecimal texts may spell the bit pattern of a negative number.
        const int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit)
            return false;
    }
    int64_t v = magnitude;
    // "$FFFFFFFF" becomes -1 here, and "-$FFFFFFFF" therefore ends as 1.
    if (base == 16 && magnitude > 0x7FFFFFFFLL)
        v = int64_t(int32_t(uint32_t(magnitude)));
    // Negating in 64 bits lets "-2147483648" through, whose magnitude does not fit a signed 32-bit
    // integer.
    value = int32_t(negative ? -v : v);
    return true;
}

int32_t StrToInt(const QString &text)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int32_t CheckedAdd(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return r;
}
