/*
 * Checks that a separator and a pattern turn dates into text and back, for given formats, the
 * current one and the one from the locale. A slash in the pattern stands for the separator, and mm
 * is the month. Text that does not match completely raises EConvertError.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/shortdate.h"

TEST(ShortDateFormat, FormatsBothProgramFormats)
{
    const QDate d(2009, 2, 5);
    EXPECT_EQ((ShortDateFormat{u'-', QStringLiteral("yyyy/mm/dd")}.format(d)), QStringLiteral("2009-02-05"));
    EXPECT_EQ((ShortDateFormat{u'.', QStringLiteral("d/m/yyyy")}.format(d)), QStringLiteral("5.2.2009"));
}

TEST(ShortDateFormat, ParsesInTheFormatInForce)
{
    const ShortDateFormat upload{u'-', QStringLiteral("yyyy/mm/dd")};
    const ShortDateFormat display{u'.', QStringLiteral("d/m/yyyy")};
    EXPECT_EQ(upload.parse(QStringLiteral("2009-02-25")), QDate(2009, 2, 25));
    EXPECT_EQ(display.parse(QStringLiteral("25.2.2009")), QDate(2009, 2, 25));
    // Leading zeros are read even though this pattern writes none.
    EXPECT_EQ(display.parse(QStringLiteral("05.02.2009")), QDate(2009, 2, 5));
    EXPECT_THROW(upload.parse(QStringLiteral("25.2.2009")), EConvertError);
    // The form is right, but February has no 31st.
    EXPECT_THROW(display.parse(QStringLiteral("31.2.2009")), EConvertError);
    EXPECT_THROW(display.parse(QStringLiteral("")), EConvertError);
    EXPECT_THROW(display.parse(QStringLiteral("25.2.2009x")), EConvertError);
}

TEST(ShortDateFormat, CurrentFormatCanBeSwitched)
{
    // The format is shared by the whole program, so the old one is put back for the tests that
    // follow.
    const ShortDateFormat before = ShortDateFormat::current();
    ShortDateFormat::setCurrent({u'-', QStringLiteral("yyyy/mm/dd")});
    EXPECT_EQ(DateToStr(QDate(2013, 1, 2)), QStringLiteral("2013-01-02"));
    EXPECT_EQ(StrToDate(QStringLiteral("2013-01-02")), QDate(2013, 1, 2));
    ShortDateFormat::setCurrent(before);
}

TEST(ShortDateFormat, LocaleFormatIsComplete)
{
    const ShortDateFormat f = ShortDateFormat::fromLocale();
    // Day 24 cannot be a month, so a swapped order would show.
    const QDate d(2011, 12, 24);
    EXPECT_EQ(f.parse(f.format(d)), d);
}

TEST(ShortDateFormat, EditorsShowTheSameText)
{
    const ShortDateFormat formats[] = {{u'-', QStringLiteral("yyyy/mm/dd")},
                                       {u'.', QStringLiteral("d/m/yyyy")},
                                       {u'/', QStringLiteral("mm/dd/yy")},
                                       ShortDateFormat::fromLocale()};
    for (const ShortDateFormat &f : formats)
        for (const QDate &d : {QDate(2009, 2, 5), QDate(2011, 12, 24)})
            EXPECT_EQ(d.toString(f.editorFormat()), f.format(d)) << f.pattern.toStdString();
}
