/*
 * Checks a text field of fixed capacity that stores single Windows-1252 bytes and a length, and
 * the byte conversion beneath it. Text that does not fit is cut, and bytes beyond the current
 * length keep their old content.
 */
#include <gtest/gtest.h>

#include "platform/ansi.h"
#include "platform/fixedtext.h"

TEST(FixedText, StoresAtMostItsCapacity)
{
    FixedText<25> name;
    name.set(QStringLiteral("Virtanen Juha-Pekka Matias Oskari"));
    EXPECT_EQ(name.len, 25);
    EXPECT_EQ(name.text(), QStringLiteral("Virtanen Juha-Pekka Matia"));
    FixedText<10> club;
    club.set(QStringLiteral("Ampumaseura"));
    EXPECT_EQ(club.text(), QStringLiteral("Ampumaseur"));
}

TEST(FixedText, ComparesExactly)
{
    FixedText<25> a, b, c, d;
    a.set(QStringLiteral("Virtanen Juha"));
    b.set(QStringLiteral("virtanen Juha"));
    c.set(QStringLiteral("Virtanen Juha "));
    d.set(QStringLiteral("Virtanen Juha"));
    EXPECT_FALSE(a == b);
    // A trailing space counts as a difference, as does upper or lower case.
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a == d);
}

TEST(FixedText, EmptyingKeepsTheBytes)
{
    FixedText<10> f;
    f.set(QStringLiteral("Lahti"));
    f.clear();
    EXPECT_TRUE(f.isEmpty());
    EXPECT_EQ(QByteArray(f.data, 5), QByteArray("Lahti"));
    f.set(QStringLiteral("Oy"));
    // Two new bytes replace La and the old hti stays behind. Only the length keeps it out of
    // text().
    EXPECT_EQ(QByteArray(f.data, 5), QByteArray("Oyhti"));
    EXPECT_EQ(f.text(), QStringLiteral("Oy"));
}

TEST(FixedText, CopiesIntoASmallerField)
{
    FixedText<25> name;
    name.set(QStringLiteral("Kivimäki Antti"));
    FixedText<10> shorter;
    shorter.assign(name);
    EXPECT_EQ(shorter.text(), QStringLiteral("Kivimäki A"));
}

TEST(FixedText, StoresWindows1252Bytes)
{
    FixedText<10> f;
    f.set(QStringLiteral("Ähtäri€"));
    // Seven characters take seven bytes here. In UTF-8 they would need eleven and not fit.
    EXPECT_EQ(f.bytes(), QByteArray("\xC4ht\xE4ri\x80"));
    EXPECT_EQ(f.text(), QStringLiteral("Ähtäri€"));
}

TEST(Ansi, EveryByteRoundTrips)
{
    // The counter is an int because an uchar could never reach 256.
    for (int b = 0; b < 256; ++b) {
        const QChar c = Ansi::toUnicode(uchar(b));
        EXPECT_EQ(Ansi::fromUnicode(c), uchar(b)) << b;
    }
}

TEST(FixedText, ShootOffMarksCompareAsText)
{
    auto mk = [](const char *s) { FixedText<2> f; f.set(QString::fromLatin1(s)); return f; };
    // Bytes are compared from the left, so 9 beats 10 because its first digit is larger.
    EXPECT_GT(compareBytes(mk("9"), mk("10")), 0);
    EXPECT_GT(compareBytes(mk("10"), mk("1")), 0);
    EXPECT_LT(compareBytes(mk(""), mk("0")), 0);
    EXPECT_EQ(compareBytes(mk("5"), mk("5")), 0);
}
