/*
 * Enters small hand-made results, recomputes a discipline and checks the rows that reach its view:
 * who is listed, under which header and with what position. ListFill::run stores the shooters in
 * the match and calls UpdateLaji, which leaves the ranked entries in m->lista(d) and sends the
 * rows to the RecordingSink. outline shortens those rows to strings, while entry reads the same
 * ranking from the match, so shown and stored positions can be compared. The last two tests go
 * through the full recompute and the main window instead.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "standings/discipline.h"
#include "standings/recompute.h"

// googletest finds this overload through the namespace of QString, the global one, so it stands
// outside the anonymous namespace. Failures then print the text in quotes.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Shooter {
    const char *name;
    const char *luokka;
    int total;
    int passi = 0;         // count-back; the rest of the total is chickens
    const char *f1 = "";
};

// Enters the shooters in slot order and fills discipline d.
class ListFill : public ::testing::Test {
protected:
    std::unique_ptr<Match> m = NewMatch();
    RecordingSink sink;

    void run(int d, const std::vector<Shooter> &shooters)
    {
        int slot = 1;
        for (const Shooter &s : shooters) {
            TKilpailija &k = AddCompetitor(*m, slot++, QLatin1String(s.name));
            // The chickens are the total less passi, so passi can steer the count-back without
            // changing the total: 30 with passi 4 is entered as 26, 0, 0, 4.
            SetResult(k, d, s.total - s.passi, 0, 0, s.passi);
            if (d < LuokkaLajiCount)
                k.Luokka[d].set(QLatin1String(s.luokka));
            k.f(1, d).set(QLatin1String(s.f1));
            // A position that no ranking here produces. An entry that still has 77 after
            // UpdateLaji was carried into the list but got no number from the fill.
            k.Sijoitus[d] = 77;
        }
        UpdateLaji(*m, sink, d);
    }

    const std::vector<ViewRow> &rows(int d) { return sink.rows(LajiRuutu(d)); }

    // "caption" for a header, "name:position" for a data row.
    QStringList outline(int d)
    {
        QStringList out;
        for (const ViewRow &r : rows(d))
            out << (r.size() == 1 ? r[0] : r[2] + QLatin1Char(':') + r[1]);
        return out;
    }

    // Returns the first ranked entry of that name, or null. The pointer leads into the match's own
    // table, so it must not be kept past the next run or a new match.
    const TLajiKilpailija *entry(int d, const char *name)
    {
        for (int i = 1; i <= MaxKilpailijat; ++i)
            if (m->lista(d)[size_t(i)].Nimi.equals(QLatin1String(name)))
                return &m->lista(d)[size_t(i)];
        return nullptr;
    }

    // Looks entries up by name, so the names within a test must differ. Header rows have no
    // position cell and are passed over.
    void expectPositionsWrittenBack(int d)
    {
        for (const ViewRow &r : rows(d))
            if (r.size() > 1) {
                const TLajiKilpailija *e = entry(d, r[2].toLatin1().constData());
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(QString::number(e->Sijoitus), r[1]) << r[2].toStdString();
            }
    }
};

} // namespace

// With no competitors the rows are the fixed headers. Master has a block in SBRSOS and BBRH but
// not in BBPR and FPPAS; APP and ARP have no blocks.
TEST_F(ListFill, EmptyDisciplinesShowTheirHeadersOnly)
{
    struct Case {
        int d;
        QStringList expected;
    };
    const Case cases[] = {
        {BBPR, {"BBPR", "Int", "A", "B"}},          {FPPAS, {"FPPAS", "Int", "A", "B"}},
        {SBRSOS, {"SBRSOS", "Int", "Master", "A", "B"}}, {BBRH, {"BBRH", "Int", "Master", "A", "B"}},
        {APP, {"APP"}},                             {ARP, {"ARP"}},
    };
    for (const Case &c : cases) {
        UpdateLaji(*m, sink, c.d);
        EXPECT_EQ(outline(c.d), c.expected);
        EXPECT_EQ(LajiRuutu(c.d), LajiKoodi(c.d) + "Ruutu");
    }
}

TEST_F(ListFill, TwoEntrantsAreTheTopTwoAndEveryBlockIsEmpty)
{
    run(SBRL, {{"Low", "B", 10}, {"High", "A", 20}});
    // The top places ignore class, and an entry listed there is not repeated in its block.
    EXPECT_EQ(outline(SBRL), (QStringList{"SBRL", "High:1", "Low:2", "Int", "Master", "A", "B"}));
}

TEST_F(ListFill, TopThreeNeverSharePositions)
{
    run(BBPR, {{"A", "Int", 30}, {"B", "Int", 30}, {"C", "Int", 30}});
    EXPECT_EQ(outline(BBPR), (QStringList{"BBPR", "A:1", "B:2", "C:3", "Int", "A", "B"}));
    expectPositionsWrittenBack(BBPR);
}

// The T entries fill the top three so that the others fall into their block, where numbering
// restarts at 1. The two 28s share 2, and 25 takes its row number 4, not 3.
TEST_F(ListFill, TiedRowsShareThePositionOfTheFirst)
{
    run(BBPS, {{"T1", "Int", 40}, {"T2", "Int", 39}, {"T3", "Int", 38},
               {"A30", "A", 30}, {"A28a", "A", 28}, {"A28b", "A", 28}, {"A25", "A", 25}});
    EXPECT_EQ(outline(BBPS), (QStringList{"BBPS", "T1:1", "T2:2", "T3:3", "Int", "A", "A30:1", "A28a:2",
                                          "A28b:2", "A25:4", "B"}));
    expectPositionsWrittenBack(BBPS);
}

TEST_F(ListFill, AnotherClassBetweenTwoTiedEntriesBreaksTheTie)
{
    // Three equal entries after the top three, ranked A, B, A.
    run(SBPR, {{"T1", "Int", 40}, {"T2", "Int", 39}, {"T3", "Int", 38},
               {"X", "A", 20}, {"Y", "B", 20}, {"Z", "A", 20}});
    // The outline below depends on this order of the ties, so it is confirmed first.
    ASSERT_EQ(m->lista(SBPR)[4].Nimi.text(), QStringLiteral("X"));
    ASSERT_EQ(m->lista(SBPR)[5].Nimi.text(), QStringLiteral("Y"));
    ASSERT_EQ(m->lista(SBPR)[6].Nimi.text(), QStringLiteral("Z"));
    // Z equals X, but the entry just before it in the ranking is Y of class B, so Z takes its own
    // row number 2 instead of sharing 1.
    EXPECT_EQ(outline(SBPR),
              (QStringList{"SBPR", "T1:1", "T2:2", "T3:3", "Int", "A", "X:1", "Z:2", "B", "Y:1"}));
}

TEST_F(ListFill, ShootOffMarksSeparateEqualTotals)
{
    run(FPP, {{"T1", "Int", 40}, {"T2", "Int", 39}, {"T3", "Int", 38},
              {"M2", "B", 10, 0, "2"}, {"M3", "B", 10, 0, "3"}, {"E1", "A", 25, 0, "4"}, {"E2", "A", 25, 0, "4"}});
    // M3 and M2 differ by mark alone and get 1 and 2, while E1 and E2 have equal marks too and
    // share 1.
    EXPECT_EQ(outline(FPP), (QStringList{"FPP", "T1:1", "T2:2", "T3:3", "Int", "A", "E1:1", "E2:1", "B",
                                         "M3:1", "M2:2"}));
}

TEST_F(ListFill, AnUnresolvedEiluokIsListedInNoBlock)
{
    // 45 lies above every BBPR band.
    run(BBPR, {{"T1", "Int", 50}, {"T2", "Int", 49}, {"T3", "Int", 48}, {"A1", "A", 46}, {"Over", "Eiluok", 45},
               {"Banded", "Eiluok", 35}});
    // Banded is placed in class A by its total of 35. Over uses up no number on the way, so Banded
    // follows A1 as 2.
    EXPECT_EQ(outline(BBPR), (QStringList{"BBPR", "T1:1", "T2:2", "T3:3", "Int", "A", "A1:1", "Banded:2", "B"}));
    EXPECT_EQ(entry(BBPR, "Over")->Sijoitus, 77);
    EXPECT_EQ(entry(BBPR, "Over")->Luokka.text(), QStringLiteral("Eiluok"));
}

TEST_F(ListFill, AnUnresolvedEiluokRankedSecondIsRowTwo)
{
    // Ranked second, the same competitor needs no class to get a row and a position.
    run(BBPR, {{"T1", "Int", 50}, {"Over", "Eiluok", 45}, {"T3", "Int", 40}});
    EXPECT_EQ(outline(BBPR), (QStringList{"BBPR", "T1:1", "Over:2", "T3:3", "Int", "A", "B"}));
    EXPECT_EQ(entry(BBPR, "Over")->Sijoitus, 2);
}

TEST_F(ListFill, MasterInAPistolDisciplineIsListedInNoBlock)
{
    run(SBPU, {{"T1", "Int", 40}, {"T2", "Int", 39}, {"T3", "Int", 38}, {"M", "Master", 30}});
    EXPECT_EQ(outline(SBPU), (QStringList{"SBPU", "T1:1", "T2:2", "T3:3", "Int", "A", "B"}));
    // SBPU has no Master block, so the fourth-ranked M gets no row and keeps the 77 from run.
    EXPECT_EQ(entry(SBPU, "M")->Sijoitus, 77);
}

TEST_F(ListFill, DataRowCells)
{
    TKilpailija &k = AddCompetitor(*m, 1, QString::fromUtf8("Åkerlund Jörgen"));
    SetResult(k, BBPC, 1, 2, 3, 4);
    k.Seura.set(QStringLiteral("HSA"));
    k.Ase(BBPC).set(QStringLiteral("Colt"));
    k.Kaliiperi(BBPC).set(QStringLiteral(".45"));
    k.f(2, BBPC).set(QStringLiteral("10"));
    UpdateLaji(*m, sink, BBPC);
    ASSERT_EQ(rows(BBPC).size(), size_t(5));
    // The counts 1 to 4 are followed by their total 10, then by the five marks. An unset mark
    // shows as one space, so the 10 set as f(2) stands between two of them.
    EXPECT_EQ(rows(BBPC)[1], (ViewRow{"", "1", QString::fromUtf8("Åkerlund Jörgen"), "HSA", "1", "2", "3", "4", "10",
                                      " ", "10", " ", " ", " ", "Colt", "", ".45"}));
}

TEST_F(ListFill, AirDisciplinesNumberEveryEntryWithoutBlocks)
{
    for (int d : {APP, ARP}) {
        run(d, {{"C", "", 5}, {"A", "", 9}, {"B", "", 9}, {"D", "", 1}});
        EXPECT_EQ(outline(d), (QStringList{LajiKoodi(d), "A:1", "B:2", "C:3", "D:4"}));
        for (size_t i = 1; i < rows(d).size(); ++i) {
            ASSERT_EQ(rows(d)[i].size(), 17);
            EXPECT_EQ(rows(d)[i][16], QString());
        }
        expectPositionsWrittenBack(d);
        // run fills slots from 1 again, so the next discipline starts from an empty match.
        m = NewMatch();
    }
}

TEST(ListFillRecompute, EveryDisciplineViewIsFilledByTheRecompute)
{
    auto m = NewMatch();
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aho Antti"));
    // Passi equal to d makes the totals 3, 4, 5 and so on, so a view filled from another
    // discipline would show the wrong total.
    for (int d = 0; d < LajiCount; ++d)
        SetResult(k, d, 1, 1, 1, d);
    RecordingSink sink;
    UpdateClick(*m, sink);
    for (int d = 0; d < LajiCount; ++d) {
        const auto &rows = sink.rows(LajiRuutu(d));
        ASSERT_GE(rows.size(), size_t(2)) << d;
        EXPECT_EQ(rows[0], ViewRow{LajiKoodi(d)});
        EXPECT_EQ(rows[1][8], QString::number(3 + d));
        EXPECT_EQ(m->lista(d)[1].Sijoitus, 1);
    }
}

TEST(ListFillMainWindow, TheTabsShowTheStandings)
{
    auto m = NewMatch();
    CreateForms(*m);
    for (int s = 1; s <= 5; ++s)
        SetResult(AddCompetitor(*m, s, QStringLiteral("K%1").arg(s)), BBRH, 0, 0, 0, 10 * s);
    m->kilpailija(1).Luokka[BBRH].set(QStringLiteral("Master"));
    Form1->UpdateClick();
    QTreeWidget *v = Form1->listView(QStringLiteral("BBRHRuutu"));
    ASSERT_NE(v, nullptr);
    QStringList texts;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        texts << v->topLevelItem(i)->text(0) + "|" + v->topLevelItem(i)->text(2) + "|" + v->topLevelItem(i)->text(1);
    EXPECT_EQ(texts, (QStringList{"BBRH||", "|K5|1", "|K4|2", "|K3|3", "Int||", "|K2|1", "Master||", "|K1|1", "A||",
                                  "B||"}));
    // A second recompute refills the views rather than adding to them.
    Form1->UpdateClick();
    // Five headers, three top rows and two block rows make 10; adding to the old rows would give
    // 20.
    EXPECT_EQ(v->topLevelItemCount(), 10);
    EXPECT_EQ(Form1->listView(QStringLiteral("APPRuutu"))->topLevelItemCount(), 1);
    // The forms read this match, so they go before it leaves scope.
    DestroyForms();
}
