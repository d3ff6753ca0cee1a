#pragma once
// Comparison of two texts by the rules of the user's locale (Finnish order
// where the system locale is C or POSIX), as the register view and the sorted
// name lists order names.
#include <QLocale>
#include <QString>

// Negative, zero or positive. Case-sensitive (lower case before upper case of
// the same letter) like the platform's comparison.
int LocaleCompare(const QString &a, const QString &b);
// Ignoring case, as sorted drop-down lists order their items.
int LocaleCompareText(const QString &a, const QString &b);

// The locale the comparisons follow; tests may set one explicitly.
QLocale CompareLocale();
void SetCompareLocale(const QLocale &locale);
