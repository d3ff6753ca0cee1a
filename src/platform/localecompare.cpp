/*
 * Compares texts by locale through two cached QCollator objects, one case-sensitive and one not.
 * Both compare functions get them from collators(), which looks up the current locale on each
 * call, so a locale given to SetCompareLocale applies from the next comparison on.
 */
#include "platform/localecompare.h"

#include <QCollator>
#include <optional>

namespace {
std::optional<QLocale> g_locale;

struct Collators {
    QLocale locale;
    QCollator sensitive;
    QCollator insensitive;
    explicit Collators(const QLocale &l) : locale(l), sensitive(l), insensitive(l)
    {
        sensitive.setCaseSensitivity(Qt::CaseSensitive);
        insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    }
};

Collators &collators()
{
    static std::optional<Collators> c;
    const QLocale l = CompareLocale();
    // Building collators is costly next to a comparison, so they are replaced only when the locale
    // has changed.
    if (!c || c->locale != l)
        c.emplace(l);
    return *c;
}
} // namespace

QLocale CompareLocale()
{
    if (g_locale)
        return *g_locale;
    const QLocale sys = QLocale::system();
    if (sys.language() == QLocale::C)
        return QLocale(QLocale::Finnish, QLocale::Finland);
    return sys;
}

void SetCompareLocale(const QLocale &locale) { g_locale = locale; }

int LocaleCompare(const QString &a, const QString &b)
{
    const int c = collators().sensitive.compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int LocaleCompareText(const QString &a, const QString &b)
{
    const int c = collators().insensitive.compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
