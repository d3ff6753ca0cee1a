#pragma once
// Helpers of the print tests: standings entries put straight into the tables,
// report runs, and the text of written PDF files read back with poppler's
// pdftotext and pdfinfo.
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <set>

#include "common/fixtures.h"
#include "output/reportcolumns.h"
#include "output/reportrender.h"
#include "output/reportsections.h"
#include "output/reportwriter.h"
#include "platform/errors.h"
#include "platform/shortdate.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace printtest {

inline TLajiKilpailija &LajiEntry(Match &m, int d, int i, const QString &nimi, const QString &seura,
                                  const QString &luokka, int kana, int sika, int kalkkuna, int passi, int sijoitus)
{
    TLajiKilpailija &e = m.lista(d)[size_t(i)];
    e.Nimi.set(nimi);
    e.Seura.set(seura);
    if (LajiTieto(d).luokat != LuokkaLaji::None)
        e.Luokka.set(luokka);
    e.Kana = kana;
    e.Sika = sika;
    e.Kalkkuna = kalkkuna;
    e.Passi = passi;
    e.Yhteensa = kana + sika + kalkkuna + passi;
    e.Sijoitus = sijoitus;
    return e;
}

inline TAggrKilpailija &AggrEntry(Match &m, TAggr a, int i, const QString &nimi, const QString &seura, int sijoitus,
                                  int kana, int sika, int kalkkuna, int passi)
{
    TAggrKilpailija &e = m.aggrLista(a)[size_t(i)];
    e.Nimi.set(nimi);
    e.Seura = seura;
    e.Sijoitus = sijoitus;
    e.Kana = kana;
    e.Sika = sika;
    e.Kalkkuna = kalkkuna;
    e.Passi = passi;
    e.Yhteensa = kana + sika + kalkkuna + passi;
    return e;
}

// A team entry; member m gets total 10 * m + k for discipline k and counts
// m, m + 1, m + 2, m + 3; the stored team total is the sum of the members'.
inline TNelilajiJoukkue &TeamEntry(Match &m, TJoukkueRyhma r, int i, const QString &joukkNimi,
                                   const QStringList &jasenet)
{
    TNelilajiJoukkue &t = m.joukkueLista(r)[size_t(i)];
    t.JoukkNimi.set(joukkNimi);
    for (int j = 1; j <= 3; ++j) {
        t.JKilpailija(j).set(jasenet.value(j - 1));
        for (int k = 1; k <= 4; ++k)
            t.LajiYhteensa(k, j) = 10 * j + k;
        t.Kana[j] = j;
        t.Sika[j] = j + 1;
        t.Kalkkuna[j] = j + 2;
        t.Passi[j] = j + 3;
        t.Yhteensa[j] = 4 * j + 6;
    }
    t.Kana[4] = 6;
    t.Sika[4] = 9;
    t.Kalkkuna[4] = 12;
    t.Passi[4] = 15;
    t.Yhteensa[4] = 42;
    return t;
}

// The date format "d.m.yyyy" for the life of the object, then the one before.
class DotDates {
public:
    DotDates() : m_saved(ShortDateFormat::current()) { ShortDateFormat::setCurrent({u'.', QStringLiteral("d/m/yyyy")}); }
    ~DotDates() { ShortDateFormat::setCurrent(m_saved); }
    DotDates(const DotDates &) = delete;
    DotDates &operator=(const DotDates &) = delete;

private:
    ShortDateFormat m_saved;
};

// A new match of the given club and place, held from 5 to 6 March 2012.
inline std::unique_ptr<Match> HeaderMatch(const QString &club, const QString &place)
{
    auto m = NewMatch();
    m->JSeura = club;
    m->Paikka = place;
    m->Alkupvm = QDate(2012, 3, 5);
    m->LoppuPvm = QDate(2012, 3, 6);
    return m;
}

inline QDateTime FixedTime() { return QDateTime(QDate(2013, 2, 1), QTime(9, 5, 3)); }

// Lays out the report of the given sections.
inline ReportDocument Layout(Match &m, std::set<int> sections, const QDateTime &now = FixedTime(),
                             const ReportPageSetup &setup = ReportPageSetup())
{
    TBaseReport report(setup);
    report.OnPrintHeader = [&m, now](TBaseReport &r) { TulostaSivunOtsikko(r, m, now); };
    return report.Execute([&](TBaseReport &r) { Tulosta(r, m, [&](int n) { return sections.count(n) > 0; }); });
}

inline std::set<int> AllSections()
{
    std::set<int> s;
    for (int i = 1; i <= TulosteOsioCount; ++i)
        s.insert(i);
    return s;
}

inline QString RunTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page of a PDF file, in layout mode.
struct PdfText {
    int pages = 0;
    QStringList pageTexts;
    // The page's lines, blanks runs simplified, empty lines dropped.
    QStringList lines(int page) const
    {
        QStringList out;
        for (const QString &l : pageTexts.value(page).split(u'\n')) {
            const QString s = l.simplified();
            if (!s.isEmpty())
                out.append(s);
        }
        return out;
    }
    // The page's lines without the column headings, which run into each
    // other where a heading is wider than its column.
    QStringList body(int page) const
    {
        QStringList out;
        for (const QString &l : lines(page))
            if (!l.contains(QLatin1String("Pos.")) && !l.contains(QLatin1String("Chicken")))
                out.append(l);
        return out;
    }
};

inline PdfText ReadPdf(const QString &file)
{
    PdfText t;
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto match = pages.match(info);
    if (match.hasMatch())
        t.pages = match.captured(1).toInt();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    t.pageTexts = text.split(u'\f');
    if (!t.pageTexts.isEmpty() && t.pageTexts.back().trimmed().isEmpty())
        t.pageTexts.removeLast();
    return t;
}

// The texts of one page of a laid-out document at one baseline, left to right.
inline QStringList LineTexts(const ReportDocument &doc, int page, double y)
{
    std::vector<const ReportText *> items;
    for (const ReportText &t : doc.pages[size_t(page)].texts)
        if (std::abs(t.y - y) < 1e-6)
            items.push_back(&t);
    std::stable_sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->x < b->x; });
    QStringList out;
    for (auto *t : items)
        out.append(t->text);
    return out;
}

// The column headings of a page, as written: the texts on the line of "Pos.".
inline QString Headings(const ReportDocument &doc, int page)
{
    for (const ReportText &t : doc.pages[size_t(page)].texts)
        if (t.text == QLatin1String("Pos."))
            return LineTexts(doc, page, t.y).join(u' ');
    return QString();
}

// The baselines of a page, top to bottom.
inline std::vector<double> Baselines(const ReportDocument &doc, int page)
{
    std::set<double> ys;
    for (const ReportText &t : doc.pages[size_t(page)].texts)
        ys.insert(t.y);
    return {ys.begin(), ys.end()};
}

} // namespace printtest
