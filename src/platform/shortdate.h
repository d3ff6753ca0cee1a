#pragma once
// The process-wide short date format: a separator and a pattern in which
// "yyyy" is the four-digit year, "mm"/"dd" the two-digit month and day,
// "m"/"d" the month and day without a leading zero, and "/" stands for the
// separator. At start it follows the user's locale; the results upload
// switches it while it sends.
#include <QDate>
#include <QString>

struct ShortDateFormat {
    QChar separator;
    QString pattern;

    QString format(const QDate &date) const;
    // Raises EConvertError when the text is not a date in this format.
    QDate parse(const QString &text) const;
    bool tryParse(const QString &text, QDate &date) const;
    // The same format in the notation of Qt's date editors ("d.M.yyyy").
    QString editorFormat() const;

    bool operator==(const ShortDateFormat &o) const
    {
        return separator == o.separator && pattern == o.pattern;
    }

    // The format of the user's locale (QLocale::system()).
    static ShortDateFormat fromLocale();
    static ShortDateFormat current();
    static void setCurrent(const ShortDateFormat &format);
};

// Shorthands for the format in force.
QString DateToStr(const QDate &date);
QDate StrToDate(const QString &text);
