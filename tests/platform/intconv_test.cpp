/*
 * Runs StrToInt over one table of accepted and one of refused texts, then tries CheckedAdd at the
 * ends of the 32-bit range. Leading blanks, one sign and a hexadecimal prefix are allowed, but
 * nothing may follow the digits.
 */
#include <gtest/gtest.h>
#include <climits>

#include "platform/errors.h"
#include "platform/intconv.h"

struct Accepted {
    const char *text;
    int32_t value;
};

class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, Text)
{
    EXPECT_EQ(StrToInt(QString::fromLatin1(GetParam().text)), GetParam().value);
}

// Hexadecimal may fill all 32 bits, so $FFFFFFFF is -1, while decimal stops at 2147483647. A sign
// goes before the prefix, as in -$10 for -16.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts,
                         ::testing::Values(Accepted{"0", 0}, Accepted{"39", 39}, Accepted{"-3", -3},
                                           Accepted{"+7", 7}, Accepted{" 12", 12}, Accepted{"   5", 5},
                                           Accepted{"007", 7}, Accepted{"$1F", 31}, Accepted{"x10", 16},
                                           Accepted{"X10", 16}, Accepted{"0x1a", 26}, Accepted{"0XFF", 255},
                                           Accepted{"-$10", -16}, Accepted{"2147483647", INT_MAX},
                                           Accepted{"-2147483648", INT_MIN},
                                           Accepted{"$FFFFFFFF", -1}));

class StrToIntRefuses : public ::testing::TestWithParam<const char *> {};

TEST_P(StrToIntRefuses, Text)
{
    const QString text = QString::fromLatin1(GetParam());
    // Caught by hand because the message is checked too: it must quote the refused text unchanged,
    // blanks included.
    try {
        StrToInt(text);
        FAIL() << "accepted " << GetParam();
    } catch (const EConvertError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("'") + text + QStringLiteral("'"))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         ::testing::Values("", " ", "a", "-", "+", "12 ", "1a", "3.5", "1,5", "2147483648",
                                           "-2147483649", "$", "0x", "$100000000", "- 3", "٣"));

TEST(CheckedAdd, RaisesOnOverflow)
{
    EXPECT_EQ(CheckedAdd(20, 19), 39);
    // Numbers of opposite sign cannot overflow, even at both extremes.
    EXPECT_EQ(CheckedAdd(INT_MAX, INT_MIN), -1);
    EXPECT_THROW(CheckedAdd(INT_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedAdd(INT_MIN, -1), EIntOverflow);
}
