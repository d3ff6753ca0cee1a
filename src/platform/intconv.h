#pragma once
// The integer conversion of typed texts and overflow-checked score arithmetic.
#include <QString>
#include <cstdint>

// Optional leading blanks, optional sign, then decimal digits, or hexadecimal
// digits after "$", "x", "X", "0x" or "0X". Must fit a signed 32-bit integer.
// Anything else (the empty text and trailing blanks included) raises
// EConvertError naming the text.
int32_t StrToInt(const QString &text);
// As StrToInt, but returns false instead of raising.
bool TryStrToInt(const QString &text, int32_t &value);

// a + b, raising EIntOverflow when the sum does not fit in 32 bits.
int32_t CheckedAdd(int32_t a, int32_t b);
