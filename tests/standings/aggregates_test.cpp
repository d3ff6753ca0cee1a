/*
 * Checks the path from the competitor register to the aggregate standings: who qualifies, what is
 * summed, how entries are laid out, sorted and numbered, and which rows appear. Tests fill a fresh
 * match with AddCompetitor and SetResult, then run UpdateAggr, which leaves its result both in the
 * match's aggregate table and in the sink's rows. PlokkaaAggr and JarjestaAggr are called alone
 * where the collected layout or the sort order has to be seen by itself. Table entries count from
 * 1, while row 0 in the sink is the header.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/fixtures.h"
#include "platform/errors.h"
#include "standings/aggregates.h"

namespace {

// Enters k in each of the disciplines with chicken = pig = turkey = ram = hits
// (total 4 * hits).
void enter(TKilpailija &k, std::initializer_list<int> lajit, int hits)
{
    // SetResult also enters the competitor in the discipline, so a test that needs counts stored
    // without entry must clear Osallistuu afterwards.
    for (int d : lajit)
        SetResult(k, d, hits, hits, hits, hits);
}

QStringList cells(const ViewRow &r) { return r; }

class Aggregates : public ::testing::Test {
protected:
    std::unique_ptr<Match> m = NewMatch();
    RecordingSink sink;

    TAggrLista &lista(TAggr a) { return m->aggrLista(a); }
    const std::vector<ViewRow> &rows(TAggr a) { return sink.rows(AggrRuutu(a)); }
    // Names in listed order. A header row has a single cell, so the size test skips it; in an
    // entry row cell 1 is the position and cell 2 the name.
    QStringList names(TAggr a)
    {
        QStringList n;
        for (const ViewRow &r : rows(a))
            if (r.size() > 1)
                n << r[2];
        return n;
    }
};

// ---- Qualification and the C/P choice of BBP and SBP ----

struct ChoiceCase {
    const char *what;
    bool enteredP, enteredC; // besides R, S and U
    bool pChoice, cChoice;
    bool listed;
    int kana;      // the entry's chickens: R, S, U and the summed C or P
    int column;    // the "P/C" cell
};

class Choice : public ::testing::TestWithParam<std::tuple<TAggr, ChoiceCase>> {};

// R, S, U: 1 hit each animal; P 10; C 100, whether entered or only stored.
TEST_P(Choice, QualifiesAndSumsByTheChoice)
{
    const auto [aggr, c] = GetParam();
    // The offsets rely on the five constants of each group being consecutive in this order;
    // reordering the discipline codes would point C and P at other results.
    const int base = aggr == TAggr::BBP ? BBPR : SBPR; // R, C, P, S, U follow
    const int R = base, C = base + 1, P = base + 2, S = base + 3, U = base + 4;
    auto m = NewMatch();
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    enter(k, {R, S, U, C, P}, 1);
    SetResult(k, P, 10, 10, 10, 10);
    SetResult(k, C, 100, 100, 100, 100);
    // Entry is overwritten after SetResult has stored the counts, which is what separates entered
    // from merely stored.
    k.Osallistuu[P] = c.enteredP;
    k.Osallistuu[C] = c.enteredC;
    Boolean &pAggr = aggr == TAggr::BBP ? k.BBPPAggr : k.SBPPAggr;
    Boolean &cAggr = aggr == TAggr::BBP ? k.BBPCAggr : k.SBPCAggr;
    pAggr = c.pChoice;
    cAggr = c.cChoice;

    RecordingSink sink;
    UpdateAggr(*m, sink, aggr);
    const auto &rows = sink.rows(AggrRuutu(aggr));
    ASSERT_EQ(rows.size(), c.listed ? 2u : 1u) << c.what;
    const TAggrKilpailija &e = m->aggrLista(aggr)[1];
    if (!c.listed) {
        EXPECT_TRUE(e.Nimi.isEmpty()) << c.what;
        EXPECT_EQ(e.Yhteensa, 0) << c.what;
        return;
    }
    // R, S and U give 3 chickens, so P chosen makes 3 + 10 = 13 and C chosen 3 + 100 = 103. The
    // four animals have equal counts, hence a total of four times that.
    EXPECT_EQ(e.Kana, c.kana) << c.what;
    EXPECT_EQ(e.Yhteensa, 4 * c.kana) << c.what;
    // All five totals are stored, whichever were summed.
    EXPECT_EQ(e.LajiYhteensa[size_t(C)], 400) << c.what;
    EXPECT_EQ(e.LajiYhteensa[size_t(P)], 40) << c.what;
    EXPECT_EQ(e.LajiYhteensa[size_t(R)], 4) << c.what;
    EXPECT_EQ(bool(e.PAggr), c.pChoice) << c.what;
    EXPECT_EQ(bool(e.CAggr), c.cChoice) << c.what;
    // Cell 4 is the first discipline column, after the blank, position, name and club.
    EXPECT_EQ(rows[1][4], QString::number(c.column)) << c.what;
}

// Entry in either C or P is enough to qualify, and the choice then decides which counts are used,
// even if that one was not entered. At least one choice must be set. With both set the two uses
// differ: C supplies the sum of 103 while the column takes P's 40.
const ChoiceCase kChoiceCases[] = {
    {"C entered, P chosen: the stored P counts are summed", false, true, true, false, true, 13, 40},
    {"all five entered, P chosen", true, true, true, false, true, 13, 40},
    {"all five entered, C chosen", true, true, false, true, true, 103, 400},
    {"P entered, C chosen", true, false, false, true, true, 103, 400},
    {"both chosen: C sums, the column shows P", true, true, true, true, true, 103, 40},
    {"neither chosen", true, true, false, false, false, 0, 0},
    {"neither C nor P entered", false, false, true, false, false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(BBPandSBP, Choice,
                         ::testing::Combine(::testing::Values(TAggr::BBP, TAggr::SBP),
                                            ::testing::ValuesIn(kChoiceCases)));

TEST_F(Aggregates, EveryQualifyingDisciplineIsNeeded)
{
    struct Case {
        TAggr aggr;
        std::vector<int> lajit;
    };
    const Case cases[] = {
        {TAggr::BBP, {BBPR, BBPS, BBPU}},     {TAggr::SBP, {SBPR, SBPS, SBPU}},
        {TAggr::FP, {FPP, FPPAS}},            {TAggr::Standing, {BBPS, SBPS, FPP, FPPAS}},
        {TAggr::SBR, {SBRS, SBRL}},           {TAggr::SBROS, {SBRLOS, SBRSOS}},
        {TAggr::BBR, {BBRS, BBRH}},
    };
    for (const Case &c : cases) {
        // The index runs one past the last discipline: in that final pass nothing is left out, and
        // the competitor must be listed. For FP the passes are without FPP, without FPPAS, and
        // complete.
        for (size_t missing = 0; missing <= c.lajit.size(); ++missing) {
            auto mm = NewMatch();
            TKilpailija &k = AddCompetitor(*mm, 1, QStringLiteral("Aalto Aki"));
            for (size_t i = 0; i < c.lajit.size(); ++i)
                if (i != missing)
                    SetResult(k, c.lajit[i], 1, 1, 1, 1);
            // Supplied in every pass because BBP and SBP also need C or P. No choice flag is set
            // here, so these two cases rely on a new competitor having a C or P choice already.
            SetResult(k, BBPP, 1, 1, 1, 1);
            SetResult(k, SBPP, 1, 1, 1, 1);
            RecordingSink s;
            UpdateAggr(*mm, s, c.aggr);
            EXPECT_EQ(s.rows(AggrRuutu(c.aggr)).size(), missing == c.lajit.size() ? 2u : 1u)
                << AggrRuutu(c.aggr).toStdString() << " missing " << missing;
        }
    }
}

// ---- Sums and rows of each aggregate ----

TEST_F(Aggregates, TwoDisciplineTotalsComeFromTheStoredTotals)
{
    struct Case {
        TAggr aggr;
        int first, second; // in column order
        const char *header;
    };
    const Case cases[] = {
        {TAggr::FP, FPP, FPPAS, "FPAggr"},
        {TAggr::SBR, SBRL, SBRS, "SBRAggr"},
        {TAggr::SBROS, SBRLOS, SBRSOS, "SBROSAggr"},
        {TAggr::BBR, BBRH, BBRS, "BBRAggr"},
    };
    for (const Case &c : cases) {
        auto mm = NewMatch();
        TKilpailija &k = AddCompetitor(*mm, 1, QStringLiteral("Aalto Aki"));
        k.Seura.set(QStringLiteral("Ähtäri SA"));
        // The hits add up to 10 and 26. The stored totals are then replaced by 30 and 28, so a
        // total of 58 must come from the stored totals; the hits would give 36.
        SetResult(k, c.first, 1, 2, 3, 4);
        SetResult(k, c.second, 5, 6, 7, 8);
        k.Yhteensa[c.first] = 30;   // not what the hits add up to
        k.Yhteensa[c.second] = 28;
        RecordingSink s;
        UpdateAggr(*mm, s, c.aggr);
        const auto &rows = s.rows(AggrRuutu(c.aggr));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(cells(rows[0]), QStringList{QLatin1String(c.header)});
        // The last four cells add the two disciplines per animal: 1 + 5, 2 + 6, 3 + 7 and 4 + 8.
        EXPECT_EQ(cells(rows[1]), (QStringList{"", "1", "Aalto Aki", "Ähtäri SA", "30", "28", "58", "6", "8",
                                               "10", "12"}))
            << c.header;
        const TAggrKilpailija &e = mm->aggrLista(c.aggr)[1];
        EXPECT_EQ(e.Yhteensa, 58);
        EXPECT_EQ(e.Sijoitus, 1);
        EXPECT_EQ(e.Kilpnumero, k.Kilpnumero);
    }
}

TEST_F(Aggregates, StandingSumsTheHitsOfItsFourDisciplines)
{
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    k.ID.set(QStringLiteral("FIN123"));
    SetResult(k, BBPS, 1, 0, 0, 0);
    SetResult(k, SBPS, 0, 2, 0, 0);
    SetResult(k, FPP, 0, 0, 3, 0);
    SetResult(k, FPPAS, 0, 0, 0, 4);
    k.Yhteensa[FPP] = 99; // the total is the hits, not the stored totals
    UpdateAggr(*m, sink, TAggr::Standing);
    ASSERT_EQ(rows(TAggr::Standing).size(), 2u);
    // The FPP column shows the stored 99, yet the total is 1 + 2 + 3 + 4 = 10; adding the stored
    // totals would give 106.
    EXPECT_EQ(cells(rows(TAggr::Standing)[1]),
              (QStringList{"", "1", "Aalto Aki", "", "1", "2", "99", "4", "10", "1", "2", "3", "4"}));
    EXPECT_EQ(lista(TAggr::Standing)[1].ID.text(), QStringLiteral("FIN123"));
}

// ---- Layouts ----

TEST_F(Aggregates, SlotParallelKeepsEmptyEntriesAndPackedDoesNot)
{
    // Slots 1 and 3 qualify for Standing and FP; slot 2 for neither.
    const int totals[] = {25, 0, 12};
    for (int s = 1; s <= 3; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        if (s == 2) {
            SetResult(k, FPP, 9, 9, 9, 9);
            continue;
        }
        for (int d : {BBPS, SBPS, FPP, FPPAS})
            SetResult(k, d, totals[s - 1], 0, 0, 0);
    }
    // Collecting without sorting exposes the layout. In Standing the entry number equals the slot
    // number, so slot 2 leaves a gap; in FP the qualifying slots 1 and 3 move up to entries 1 and
    // 2.
    PlokkaaAggr(*m, TAggr::Standing);
    EXPECT_EQ(lista(TAggr::Standing)[1].Nimi.text(), QStringLiteral("Ampuja 1"));
    EXPECT_TRUE(lista(TAggr::Standing)[2].Nimi.isEmpty());
    EXPECT_EQ(lista(TAggr::Standing)[3].Nimi.text(), QStringLiteral("Ampuja 3"));
    PlokkaaAggr(*m, TAggr::FP);
    EXPECT_EQ(lista(TAggr::FP)[1].Nimi.text(), QStringLiteral("Ampuja 1"));
    EXPECT_EQ(lista(TAggr::FP)[2].Nimi.text(), QStringLiteral("Ampuja 3"));
    EXPECT_TRUE(lista(TAggr::FP)[3].Nimi.isEmpty());
}

TEST_F(Aggregates, HigherTotalsRiseAboveEmptyEntries)
{
    // Slots 1 (100), 2 (does not qualify), 3 (48) and 4 (200).
    const int totals[] = {25, -1, 12, 50};
    for (int s = 1; s <= 4; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        if (totals[s - 1] >= 0)
            for (int d : {BBPS, SBPS, FPP, FPPAS})
                SetResult(k, d, totals[s - 1], 0, 0, 0);
    }
    // Collected totals are 100, 0, 48 and 200 in slot order. The gap at entry 2 has total 0, so
    // the sort sinks it below 48 and the named entries end up together.
    UpdateAggr(*m, sink, TAggr::Standing);
    EXPECT_EQ(names(TAggr::Standing), (QStringList{"Ampuja 4", "Ampuja 1", "Ampuja 3"}));
    EXPECT_EQ(lista(TAggr::Standing)[1].Yhteensa, 200);
    EXPECT_EQ(lista(TAggr::Standing)[2].Yhteensa, 100);
    EXPECT_EQ(lista(TAggr::Standing)[3].Yhteensa, 48);
    EXPECT_TRUE(lista(TAggr::Standing)[4].Nimi.isEmpty());
    EXPECT_EQ(rows(TAggr::Standing)[3][1], QStringLiteral("3"));
}

TEST_F(Aggregates, ZeroTotalsStayInterleavedWithEmptyEntries)
{
    for (int s = 1; s <= 3; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        if (s != 2)
            for (int d : {BBPS, SBPS, FPP, FPPAS})
                SetResult(k, d, 0, 0, 0, 0);
    }
    // An empty entry and a zero result are equal in every sort key, so nothing is exchanged and
    // the gap stays at entry 2. Positions count the named entries only: entry 3 gets position 2.
    // Code that walks this table must therefore skip empty names and not stop at the first one.
    UpdateAggr(*m, sink, TAggr::Standing);
    EXPECT_EQ(names(TAggr::Standing), (QStringList{"Ampuja 1", "Ampuja 3"}));
    EXPECT_TRUE(lista(TAggr::Standing)[2].Nimi.isEmpty());
    EXPECT_EQ(lista(TAggr::Standing)[3].Nimi.text(), QStringLiteral("Ampuja 3"));
    EXPECT_EQ(lista(TAggr::Standing)[3].Sijoitus, 2);
    EXPECT_EQ(rows(TAggr::Standing)[2][1], QStringLiteral("2"));
}

TEST_F(Aggregates, EmptyRegisterOrNobodyQualifyingShowsTheHeaderOnly)
{
    for (int a = 0; a < AggrCount; ++a)
        UpdateAggr(*m, sink, TAggr(a));
    AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    for (int a = 0; a < AggrCount; ++a) {
        // The same sink is used again: an update replaces the rows of its view, so one header row
        // is expected and not two.
        UpdateAggr(*m, sink, TAggr(a));
        ASSERT_EQ(rows(TAggr(a)).size(), 1u);
        EXPECT_EQ(rows(TAggr(a))[0].size(), 1);
        EXPECT_EQ(rows(TAggr(a))[0][0], QLatin1String(AggrTiedot(TAggr(a)).otsikko));
    }
}

TEST_F(Aggregates, Slot500IsInNoAggregateButSlot499Is)
{
    // Both slots qualify everywhere, so only the slot number can separate them. Entry 500 serves
    // the sort as its exchange entry and cannot hold a result.
    for (int s : {499, 500}) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        for (int d = 0; d < LajiCount; ++d)
            SetResult(k, d, 1, 1, 1, 1);
    }
    for (int a = 0; a < AggrCount; ++a) {
        UpdateAggr(*m, sink, TAggr(a));
        EXPECT_EQ(names(TAggr(a)), QStringList{"Ampuja 499"}) << AggrRuutu(TAggr(a)).toStdString();
        EXPECT_TRUE(lista(TAggr(a))[500].Nimi.isEmpty());
    }
}

// ---- The sort ----

TAggrKilpailija entry(const char *name, int yhteensa, int passi, int kalkkuna, int sika, int kana = 0)
{
    // The arguments run in ranking order: total, rams, turkeys, pigs. Chickens come last with a
    // default because they are no sort key.
    TAggrKilpailija e;
    e.Nimi.set(QLatin1String(name));
    e.Seura = QLatin1String(name) + QStringLiteral(" club");
    e.Yhteensa = yhteensa;
    e.Passi = passi;
    e.Kalkkuna = kalkkuna;
    e.Sika = sika;
    e.Kana = kana;
    return e;
}

TEST(AggregateSort, RanksByTotalThenRamsTurkeysPigsButNeverChickens)
{
    struct Case {
        TAggrKilpailija first, second;
        bool exchanged;
    };
    // Each of the first four pairs is decided by one key after the earlier keys tie. In the second
    // pair both totals are 10, and 2 rams beat 1 although the first entry has more turkeys and
    // pigs. The last pair shows a signed comparison: 0 stays ahead of -1.
    const Case cases[] = {
        {entry("a", 10, 9, 9, 9), entry("b", 11, 0, 0, 0), true},
        {entry("a", 10, 1, 9, 9), entry("b", 10, 2, 0, 0), true},
        {entry("a", 10, 2, 1, 9), entry("b", 10, 2, 2, 0), true},
        {entry("a", 10, 2, 2, 1), entry("b", 10, 2, 2, 2), true},
        {entry("a", 10, 2, 2, 2, 0), entry("b", 10, 2, 2, 2, 9), false},
        {entry("a", 11, 0, 0, 0), entry("b", 10, 9, 9, 9), false},
        {entry("a", 0, 0, 0, 0), entry("b", -1, 0, 0, 0), false},
    };
    for (const Case &c : cases) {
        auto l = std::make_unique<TAggrLista>();
        (*l)[1] = c.first;
        (*l)[2] = c.second;
        JarjestaAggr(*l);
        EXPECT_EQ((*l)[1].Nimi.text(), c.exchanged ? QStringLiteral("b") : QStringLiteral("a"))
            << c.first.Yhteensa << "/" << c.second.Yhteensa;
    }
}

// The tied x1 and x2 change their order because y goes straight to entry 1 and x1 takes y's place
// at entry 3, past x2. The exchange passes through entry 500, which is emptied afterwards except
// for Sijoitus.
TEST(AggregateSort, IsNotStableAndClearsTheExchangeEntryButItsPosition)
{
    auto l = std::make_unique<TAggrLista>();
    (*l)[1] = entry("x1", 10, 1, 1, 1);
    (*l)[1].Sijoitus = 11;
    (*l)[1].ID.set(QStringLiteral("ID1"));
    (*l)[1].LajiYhteensa[FPP] = 5;
    (*l)[1].PAggr = true;
    (*l)[2] = entry("x2", 10, 1, 1, 1);
    (*l)[2].Sijoitus = 12;
    (*l)[3] = entry("y", 20, 1, 1, 1);
    (*l)[3].Sijoitus = 13;
    JarjestaAggr(*l);
    EXPECT_EQ((*l)[1].Nimi.text(), QStringLiteral("y"));
    EXPECT_EQ((*l)[2].Nimi.text(), QStringLiteral("x2"));
    EXPECT_EQ((*l)[3].Nimi.text(), QStringLiteral("x1"));
    // Whole records move, the club string and the position included.
    EXPECT_EQ((*l)[3].Seura, QStringLiteral("x1 club"));
    EXPECT_EQ((*l)[3].Sijoitus, 11);
    EXPECT_EQ((*l)[3].ID.text(), QStringLiteral("ID1"));
    const TAggrKilpailija &apu = (*l)[500];
    EXPECT_TRUE(apu.Nimi.isEmpty());
    EXPECT_TRUE(apu.Seura.isEmpty());
    EXPECT_TRUE(apu.ID.isEmpty());
    EXPECT_EQ(apu.Yhteensa, 0);
    EXPECT_EQ(apu.Passi, 0);
    EXPECT_EQ(apu.LajiYhteensa[FPP], 0);
    EXPECT_FALSE(apu.PAggr);
    // The 11 is left over from x1, the record that was moved through this entry.
    EXPECT_EQ(apu.Sijoitus, 11);
}

TEST_F(Aggregates, TiesGetConsecutivePositions)
{
    // Equal totals and rams: the one with more turkeys first. Equal in all
    // four keys: still positions 2 and 3, not a shared one.
    const int hits[][4] = {{10, 0, 5, 5}, {5, 0, 10, 5}, {5, 0, 10, 5}};
    for (int s = 1; s <= 3; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        SetResult(k, FPP, hits[s - 1][0], hits[s - 1][1], hits[s - 1][2], hits[s - 1][3]);
        SetResult(k, FPPAS, 0, 0, 0, 0);
    }
    UpdateAggr(*m, sink, TAggr::FP);
    // All three have total 20 and 5 rams. Slots 2 and 3 have 10 turkeys against 5, so they precede
    // slot 1; tied with each other in every key, they take positions 1 and 2.
    EXPECT_EQ(names(TAggr::FP), (QStringList{"Ampuja 2", "Ampuja 3", "Ampuja 1"}));
    EXPECT_EQ(rows(TAggr::FP)[1][1], QStringLiteral("1"));
    EXPECT_EQ(rows(TAggr::FP)[2][1], QStringLiteral("2"));
    EXPECT_EQ(rows(TAggr::FP)[3][1], QStringLiteral("3"));
}

TEST_F(Aggregates, UnlistedEntriesKeepTheirOlderPosition)
{
    for (int s = 1; s <= 2; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Ampuja %1").arg(s));
        for (int d : {BBPS, SBPS, FPP, FPPAS})
            SetResult(k, d, s, 0, 0, 0);
    }
    UpdateAggr(*m, sink, TAggr::Standing);
    EXPECT_EQ(lista(TAggr::Standing)[2].Sijoitus, 2);
    m->kilpailija(2).Osallistuu[FPP] = 0; // out of the aggregate, entry 2 stays empty
    // Collecting again empties entry 2 but leaves its Sijoitus, and numbering passes over unnamed
    // entries. A position is therefore meaningful only where Nimi is set.
    UpdateAggr(*m, sink, TAggr::Standing);
    EXPECT_TRUE(lista(TAggr::Standing)[2].Nimi.isEmpty());
    EXPECT_EQ(lista(TAggr::Standing)[2].Sijoitus, 2);
    EXPECT_EQ(lista(TAggr::Standing)[1].Sijoitus, 1);
}

// ---- Overflow ----

TEST_F(Aggregates, AnOverflowingSumRaises)
{
    struct Case {
        TAggr aggr;
        int a, b;
        bool totalOnly; // only the stored totals overflow
    };
    const Case cases[] = {
        {TAggr::FP, FPP, FPPAS, false},      {TAggr::FP, FPP, FPPAS, true},
        {TAggr::BBR, BBRS, BBRH, true},      {TAggr::Standing, BBPS, SBPS, false},
    };
    for (const Case &c : cases) {
        auto mm = NewMatch();
        TKilpailija &k = AddCompetitor(*mm, 1, QStringLiteral("Aalto Aki"));
        for (int d : {BBPS, SBPS, FPP, FPPAS, BBRS, BBRH})
            SetResult(k, d, 1, 0, 0, 0);
        if (c.totalOnly) {
            // With a stored total of 1 in the other discipline the sum passes INT_MAX, while the
            // sums per animal stay small.
            k.Yhteensa[c.a] = INT_MAX;
        } else {
            k.Sika[c.a] = INT_MAX;
            k.Sika[c.b] = 1;
        }
        RecordingSink s;
        EXPECT_THROW(UpdateAggr(*mm, s, c.aggr), EIntOverflow) << AggrRuutu(c.aggr).toStdString();
        // The error comes before the header is written, so a failed update leaves no partial rows
        // in a fresh sink.
        EXPECT_TRUE(s.rows(AggrRuutu(c.aggr)).empty());
    }
    // The sum of the four counts of the entry overflows too.
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    for (int d : {BBPS, SBPS, FPP, FPPAS})
        SetResult(k, d, 0, 0, 0, 0);
    // Each animal's sum fits here, INT_MAX chickens and 1 ram; it is adding the animals together
    // that overflows.
    k.Kana[BBPS] = INT_MAX;
    k.Passi[BBPS] = 1;
    EXPECT_THROW(UpdateAggr(*m, sink, TAggr::Standing), EIntOverflow);
}

} // namespace
