/*
 * Turns dates into text and back by a small pattern language. tokens() cuts the pattern into
 * fields, separators and literals, and formatting, parsing and the editor notation each walk that
 * same list, so they agree on field order. The format in force is one process-wide value, taken
 * from the system locale on first use unless setCurrent() came earlier; DateToStr() and
 * StrToDate() work through it.
 */
#include "platform/shortdate.h"

#include <QLocale>
#include <optional>

#include "platform/errors.h"

namespace {

std::optional<ShortDateFormat> g_current;

struct Token {
    enum Kind { Year, Month, Day, Sep, Literal } kind;
    int width; // 2 = padded, 1 = no leading zero, 4 = year
    QChar literal;
};

// Case is ignored, and a run of the same y, m or d becomes one token: "d/m/yyyy" gives Day 1, Sep,
// Month 1, Sep, Year 4. Each other character is a token of its own, and a literal keeps its
// original case.
QList<Token> tokens(const QString &pattern)
{
    QList<Token> out;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c && (c == u'y' || c == u'm' || c == u'd'))
            ++run;
        if (c == u'y')
            out.append({Token::Year, run >= 3 ? 4 : 2, {}});
        else if (c == u'm')
            out.append({Token::Month, run >= 2 ? 2 : 1, {}});
        else if (c == u'd')
            out.append({Token::Day, run >= 2 ? 2 : 1, {}});
        else if (c == u'/')
            out.append({Token::Sep, 0, {}});
        else
            out.append({Token::Literal, 0, pattern[i]});
        i += run;
    }
    return out;
}

} // namespace

QString ShortDateFormat::format(const QDate &date) const
{
    QString out;
    for (const Token &t : tokens(pattern)) {
        switch (t.kind) {
        case Token::Year:
            out += t.width == 4 ? QString::number(date.year()).rightJustified(4, u'0')
                                : QString::number(date.year() % 100).rightJustified(2, u'0');
            break;
        case Token::Month:
            out += t.width == 2 ? QString::number(date.month()).rightJustified(2, u'0') : QString::number(date.month());
            break;
        case Token::Day:
            out += t.width == 2 ? QString::number(date.day()).rightJustified(2, u'0') : QString::number(date.day());
            break;
        case Token::Sep:
            out += separator;
            break;
        case Token::Literal:
            out += t.literal;
            break;
        }
    }
    return out;
}

QString ShortDateFormat::editorFormat() const
{
    QString out;
    for (const Token &t : tokens(pattern)) {
        switch (t.kind) {
        case Token::Year:
            out += t.width == 4 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            break;
        case Token::Month:
            out += t.width == 2 ? QStringLiteral("MM") : QStringLiteral("M");
            break;
        case Token::Day:
            out += t.width == 2 ? QStringLiteral("dd") : QStringLiteral("d");
            break;
        case Token::Sep:
            out += separator;
            break;
        case Token::Literal:
            // The quotes keep Qt from reading a literal letter, such as an h, as a field of its
            // own.
            out += u'\'' + QString(t.literal) + u'\'';
            break;
        }
    }
    return out;
}

// Walks the pattern and the trimmed text side by side; date is written only on success, so a
// caller's earlier value survives a failure.
bool ShortDateFormat::tryParse(const QString &text, QDate &date) const
{
    const QString s = text.trimmed();
    int year = -1, month = -1, day = -1;
    int i = 0;
    for (const Token &t : tokens(pattern)) {
        if (t.kind == Token::Sep || t.kind == Token::Literal) {
            const QChar want = t.kind == Token::Sep ? separator : t.literal;
            if (i >= s.size() || s[i] != want)
                return false;
            ++i;
            continue;
        }
        int start = i;
        // A field takes one to four digits whatever its width in the pattern, so "1.2.2024" and
        // "01.02.2024" both fit "d/m/yyyy" with a dot.
        while (i < s.size() && s[i].isDigit() && i - start < 4)
            ++i;
        if (i == start)
            return false;
        const int v = s.mid(start, i - start).toInt();
        // One or two digits count from 2000, so "24" is 2024 and "99" is 2099; longer years are
        // taken as written.
        if (t.kind == Token::Year)
            year = (i - start) <= 2 ? 2000 + v : v;
        else if (t.kind == Token::Month)
            month = v;
        else
            day = v;
    }
    // Text left over after the last token fails, and so does a pattern that lacks a field, because
    // its -1 is still there.
    if (i != s.size() || year < 0 || month < 0 || day < 0)
        return false;
    // QDate checks the calendar, which turns down a 13th month or 30 February.
    const QDate d(year, month, day);
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

QDate ShortDateFormat::parse(const QString &text) const
{
    QDate d;
    if (!tryParse(text, d))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

// Rewrites Qt's notation into this one: "M/d/yy" becomes the pattern "m/d/yyyy" with a slash as
// separator. The year comes out with four digits however the locale writes it.
ShortDateFormat ShortDateFormat::fromLocale()
{
    const QString qt = QLocale::system().dateFormat(QLocale::ShortFormat);
    ShortDateFormat f{QChar(u'.'), QString()};
    bool sepFound = false;
    for (int i = 0; i < qt.size();) {
        const QChar c = qt[i];
        int run = 1;
        while (i + run < qt.size() && qt[i + run] == c)
            ++run;
        if (c == u'y')
            f.pattern += QStringLiteral("yyyy");
        else if (c == u'M')
            f.pattern += run >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
        else if (c == u'd' && run <= 2)
            f.pattern += run == 2 ? QStringLiteral("dd") : QStringLiteral("d");
        else if (c.isLetter() || c == u'\'') {
            // weekday or month names have no place in a short date
        } else if (!c.isSpace() || !sepFound) {
            // The first character that is neither a letter nor a quote becomes the separator.
            // Later spaces and other punctuation are dropped, so "d. M. yyyy" ends as "d/m/yyyy"
            // with a dot.
            if (!sepFound) {
                f.separator = c;
                sepFound = true;
            }
            if (c == f.separator)
                f.pattern += u'/';
        }
        i += run;
    }
    // All three fields and exactly two separators are required. "yyyy. MM. dd." has a third dot,
    // so it falls back to d.m.yyyy.
    const bool complete = f.pattern.contains(u'y') && f.pattern.contains(u'm') && f.pattern.contains(u'd')
        && f.pattern.count(u'/') == 2 && !f.separator.isSpace();
    if (!complete)
        return ShortDateFormat{QChar(u'.'), QStringLiteral("d/m/yyyy")};
    return f;
}

// Returns a copy, so a format already fetched does not change when setCurrent() is called.
ShortDateFormat ShortDateFormat::current()
{
    if (!g_current)
        g_current = fromLocale();
    return *g_current;
}

// This affects every later caller in the process; to switch for a while, keep the result of
// current() and set it again afterwards.
void ShortDateFormat::setCurrent(const ShortDateFormat &format) { g_current = format; }

QString DateToStr(const QDate &date) { return ShortDateFormat::current().format(date); }
QDate StrToDate(const QString &text) { return ShortDateFormat::current().parse(text); }
