/*
 * Checks how a match becomes the rows of the main window: the discipline text of one competitor,
 * the competitor view and the summary. A test fills a match in memory, lets the update function
 * write into a RecordingSink and compares the recorded rows, so no window is needed. Updating and
 * sorting the view are separate calls, in that order. The compare locale and the short date format
 * are shared settings, put in place before the calls that depend on them.
 */
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "mainwindow/registerrows.h"
#include "platform/localecompare.h"
#include "platform/shortdate.h"

namespace {
QStringList column(const std::vector<ViewRow> &rows, int c)
{
    QStringList out;
    for (const ViewRow &r : rows)
        out << r.value(c);
    return out;
}
} // namespace

TEST(RegisterRowsTest, DisciplinesAreListedInTheColumnsOwnOrder)
{
    TKilpailija k{};
    EXPECT_EQ(LajitTeksti(k), QString());
    k.Osallistuu[FPPAS] = 1;
    k.Osallistuu[BBPR] = 1;
    // BBPR comes first although FPPAS was set first: the order is the column's. A space follows
    // every name, the last one too.
    EXPECT_EQ(LajitTeksti(k), QStringLiteral("BBPR FPPAS "));
    for (int d = 0; d < LajiCount; ++d)
        k.Osallistuu[d] = 1;
    EXPECT_EQ(LajitTeksti(k), QStringLiteral("BBPR BBPC BBPP BBPS BBPU FPP FPPAS SBPR SBPC SBPP SBPS SBPU SBRS SBRL "
                                             "SBRSOS SBRLOS BBRS BBRH APP ARP "));
}

TEST(RegisterRowsTest, ViewListsSlotsInUseSortedByNameInFinnishOrder)
{
    // Finnish order puts Å, Ä and Ö after Z, in that order; the expected rows below depend on it.
    SetCompareLocale(QLocale(QLocale::Finnish, QLocale::Finland));
    auto m = NewMatch();
    int slot = 0;
    for (const char *name : {"Öhman Pekka", "Aalto Ari", "Åkerman Bo", "Zetterberg Kim", "Ärje Eino", "Virtanen Ville"})
        AddCompetitor(*m, ++slot, QString::fromUtf8(name));
    TKilpailija &k = m->kilpailija(2);
    k.ID.set(QStringLiteral("FIN42"));
    k.Seura.set(QStringLiteral("PSA"));
    k.Maa.set(QStringLiteral("FIN"));
    k.Osallistuu[SBRLOS] = k.Osallistuu[SBRSOS] = 1;
    m->kilpailija(9).Kilpnumero = 33;                 // a number, no name: listed
    m->kilpailija(12).Nimi.set(QStringLiteral("Ei")); // a name, no number: not listed
    m->kilpailija(500).Kilpnumero = 34;
    m->kilpailija(500).Nimi.set(QStringLiteral("Varalla"));

    RecordingSink sink;
    UpdateKilpailijaruutu(*m, sink);
    SorttaaKilpailijaViewi(sink);
    const auto &rows = sink.rows(QStringLiteral("KilpailijaView"));
    // Eight rows: the six names, slot 500 and slot 9, whose empty name sorts first. Aalto Ari is
    // therefore row 1.
    EXPECT_EQ(column(rows, 0), QStringList({"", "Aalto Ari", "Varalla", "Virtanen Ville", "Zetterberg Kim",
                                            "Åkerman Bo", "Ärje Eino", "Öhman Pekka"}));
    EXPECT_EQ(rows[1], QStringList({"Aalto Ari", "FIN42", "PSA", "FIN", "SBRSOS SBRLOS "}));
    EXPECT_LT(VertaaKilpailijaViewi(QStringLiteral("Zetterberg"), QStringLiteral("Åkerman")), 0);
    EXPECT_GT(VertaaKilpailijaViewi(QStringLiteral("Öhman"), QStringLiteral("Ärje")), 0);
    EXPECT_EQ(VertaaKilpailijaViewi(QStringLiteral("Aalto"), QStringLiteral("Aalto")), 0);
}

TEST(RegisterRowsTest, SummaryHasItsFiveLines)
{
    const ShortDateFormat saved = ShortDateFormat::current();
    ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
    auto m = NewMatch();
    m->JSeura = QStringLiteral("HyMAS");
    m->Paikka = QStringLiteral("Hyvinkää");
    m->KilpJohtaja = QStringLiteral("Mäkinen");
    m->Alkupvm = QDate(2009, 2, 25);
    m->LoppuPvm = QDate(2009, 3, 1);
    m->PvmTeksti = QString();

    struct Case {
        bool vanha, ennatys;
        const char *date, *verdict;
    };
    const Case cases[] = {
        {false, true, "Date: 25.2.2009 - 1.3.2009", "Kilpailut ovat ennätyskelpoiset "},
        {true, false, "Date: 25.2.2009 - 1.3.2009 real date-->", "Kilpailut eivät ole ennätyskelpoiset "},
    };
    for (const Case &c : cases) {
        m->VanhaVersio = c.vanha;
        m->Ennatyskelpoinen = c.ennatys;
        RecordingSink sink;
        // This leftover row has to disappear, as the comparison below allows exactly the five new
        // lines.
        sink.addRow(QStringLiteral("Kilpailijalista"), {QStringLiteral("vanha")});
        UpdateKilpailunTiedot(*m, sink);
        EXPECT_EQ(column(sink.rows(QStringLiteral("Kilpailijalista")), 0),
                  QStringList({"Club: HyMAS", "Place: Hyvinkää", QString::fromUtf8(c.date), "Match Director: Mäkinen",
                               QString::fromUtf8(c.verdict)}));
    }
    // The slash in the pattern stands for the separator, and mm and dd pad to two digits: 25
    // February becomes 2009-02-25.
    ShortDateFormat::setCurrent({QChar(u'-'), QStringLiteral("yyyy/mm/dd")});
    RecordingSink sink;
    UpdateKilpailunTiedot(*m, sink);
    // VanhaVersio is still true from the last case, so the line goes on after the dates; hence the
    // comparison of its start.
    EXPECT_TRUE(sink.rows(QStringLiteral("Kilpailijalista"))[2].value(0).startsWith(
        QStringLiteral("Date: 2009-02-25 - 2009-03-01")));
    ShortDateFormat::setCurrent(saved);
}
