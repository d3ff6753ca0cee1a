/*
 * Checks how the team lists are built from the team register and then ranked. UpdateAggr has to
 * run first, since PlokkaaJoukkue takes the members' values by name from the aggregate list;
 * JarjestaJoukkue then orders the teams it picked. Teams::recompute keeps that order of calls. In
 * a list entry, indexes 1 to 3 hold the members and index 4 the team sum. The sort is also tested
 * on hand-made entries, with the exchange entry free and in use, and the sums are tested for
 * overflow.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <climits>

#include "common/fixtures.h"
#include "platform/errors.h"
#include "standings/aggregates.h"
#include "standings/teams.h"

namespace {

// The group text is also appended to the name, so Kotka in BBP is stored as "Kotka BBP". Members
// not given stay empty.
TJoukkue &addTeam(Match &m, int slot, const QString &name, const QString &jlaji, const QString &m1,
                  const QString &m2 = QString(), const QString &m3 = QString())
{
    TJoukkue &j = m.joukkue(slot);
    j.JoukkNimi.set(name + QLatin1Char(' ') + jlaji);
    j.JLaji.set(jlaji);
    j.JKilpailija1.set(m1);
    j.JKilpailija2.set(m2);
    j.JKilpailija3.set(m3);
    return j;
}

class Teams : public ::testing::Test {
protected:
    std::unique_ptr<Match> m = NewMatch();
    int nextSlot = 1;

    // A BBP competitor: R, S, U with `hits` of each animal, and C or P.
    TKilpailija &bbp(const QString &name, int hits, bool cChoice = false)
    {
        TKilpailija &k = AddCompetitor(*m, nextSlot++, name);
        for (int d : {BBPR, BBPS, BBPU})
            SetResult(k, d, hits, hits, hits, hits);
        // P and C differ on purpose, so the total tells which was counted: 1 hit gives 4 + 2 + 4 +
        // 4 = 14 with P and 15 with C.
        SetResult(k, BBPP, 2 * hits, 0, 0, 0);
        SetResult(k, BBPC, 3 * hits, 0, 0, 0);
        // One choice is set and the other cleared, so a single one of the two disciplines enters
        // the aggregate.
        k.BBPPAggr = !cChoice;
        k.BBPCAggr = cChoice;
        return k;
    }

    void recompute(TJoukkueRyhma r)
    {
        const TAggr a = JoukkueTiedot(r).aggr;
        UpdateAggr(*m, sink, a);
        PlokkaaJoukkue(*m, r);
        JarjestaJoukkue(*m, r);
    }
    // The reference leads into the match's list, whose contents the next recompute replaces.
    const TNelilajiJoukkue &team(TJoukkueRyhma r, int e) { return m->joukkueLista(r)[size_t(e)]; }
    const TNelilajiJoukkue &team(TJoukkueRyhma r, const char *name)
    {
        // Stops before the last entry, which serves as exchange space. An unknown name records a
        // failure and still returns an entry, so the caller's checks go on.
        for (int e = 1; e < MaxJoukkueet; ++e)
            if (team(r, e).JoukkNimi.text() == QLatin1String(name))
                return team(r, e);
        ADD_FAILURE() << "no team " << name;
        return team(r, MaxJoukkueet);
    }

    NullSink sink;
};

TEST_F(Teams, MembersComeFromTheirAggregateEntries)
{
    TKilpailija &a = bbp(QStringLiteral("Aalto Aki"), 1);
    a.ID.set(QStringLiteral("FIN1"));
    TKilpailija &b = bbp(QStringLiteral("Berg Bo"), 2, true);
    b.ID.set(QStringLiteral("FIN2"));
    TJoukkue &j = addTeam(*m, 1, QStringLiteral("Kotka"), QStringLiteral("BBP"), QStringLiteral("Aalto Aki"),
                          QStringLiteral("Berg Bo"));
    // An arbitrary value that shows the register's position is copied into the list entry.
    j.Sijoitus = 7;
    recompute(TJoukkueRyhma::BBP);

    const TNelilajiJoukkue &t = team(TJoukkueRyhma::BBP, 1);
    EXPECT_EQ(t.JoukkNimi.text(), QStringLiteral("Kotka BBP"));
    EXPECT_EQ(t.JLaji.text(), QStringLiteral("BBP"));
    EXPECT_EQ(t.Sijoitus, 7);
    EXPECT_EQ(t.JKilpailijaID1.text(), QStringLiteral("FIN1"));
    EXPECT_EQ(t.JKilpailijaID2.text(), QStringLiteral("FIN2"));
    // Aki chose P: chickens 1 + 2 + 1 + 1, the rest 3 each; Bo chose C.
    EXPECT_EQ(t.Kana[1], 5);
    EXPECT_EQ(t.Sika[1], 3);
    EXPECT_EQ(t.Yhteensa[1], 14);
    // 2 + 6 + 2 + 2, with the 6 from C.
    EXPECT_EQ(t.Kana[2], 12);
    EXPECT_EQ(t.Yhteensa[2], 30);
    // The discipline totals: R, then P or C by the choice, S, U.
    EXPECT_EQ(t.LajiYhteensa(1, 1), 4);
    EXPECT_EQ(t.LajiYhteensa(2, 1), 2);
    EXPECT_EQ(t.LajiYhteensa(2, 2), 6);
    EXPECT_EQ(t.LajiYhteensa(3, 2), 8);
    EXPECT_EQ(t.LajiYhteensa(4, 2), 8);
    // A two-member team: the empty third member adds nothing.
    EXPECT_TRUE(t.JKilpailija3.isEmpty());
    EXPECT_TRUE(t.JKilpailijaID3.isEmpty());
    EXPECT_EQ(t.Yhteensa[3], 0);
    EXPECT_EQ(t.LajiYhteensa(1, 3), 0);
    // Sums over the members: chickens 5 + 12, pigs 3 + 6, totals 14 + 30.
    EXPECT_EQ(t.Kana[4], 17);
    EXPECT_EQ(t.Sika[4], 9);
    EXPECT_EQ(t.Passi[4], 9);
    EXPECT_EQ(t.Yhteensa[4], 44);
}

TEST_F(Teams, EachGroupTakesItsDisciplinesInItsOrder)
{
    struct Case {
        TJoukkueRyhma ryhma;
        const char *jlaji;
        std::vector<int> lajit; // Laji1Yhteensa, Laji2Yhteensa, ...
    };
    const Case cases[] = {
        {TJoukkueRyhma::FP, "FP", {FPP, FPPAS}},
        {TJoukkueRyhma::SBR, "SBR", {SBRL, SBRS}},
        {TJoukkueRyhma::BBR, "BBR", {BBRH, BBRS}},
        {TJoukkueRyhma::Stand, "Stand", {BBPS, SBPS, FPP, FPPAS}},
        {TJoukkueRyhma::SBP, "SBP", {SBPR, SBPP, SBPS, SBPU}},
    };
    for (const Case &c : cases) {
        m = NewMatch();
        TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
        for (int d = 0; d < LajiCount; ++d) {
            SetResult(k, d, 0, 0, 0, 0);
            // Set after SetResult so that it replaces the total stored there. A total of 100 + d
            // names its discipline, so a wrong or misplaced one is recognised at once.
            k.Yhteensa[d] = 100 + d;
        }
        addTeam(*m, 1, QStringLiteral("T"), QLatin1String(c.jlaji), QStringLiteral("Aalto Aki"));
        recompute(c.ryhma);
        for (size_t l = 0; l < c.lajit.size(); ++l)
            EXPECT_EQ(team(c.ryhma, 1).LajiYhteensa(int(l) + 1, 1), 100 + c.lajit[l]) << c.jlaji << " " << l;
    }
}

TEST_F(Teams, OnlyTheExactGroupTextSelectsTeams)
{
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    for (int d = 0; d < LajiCount; ++d)
        SetResult(k, d, 1, 1, 1, 1);
    // Differences in case, missing letters and spaces at either end; none of them may match a
    // group.
    const char *other[] = {"stand", "STAND", "Stan", "Stnd", "bbp", "", "BBP ", " FP", "SBROS", "AP"};
    int slot = 0;
    for (const char *g : other) {
        ++slot;
        addTeam(*m, slot, QStringLiteral("X%1").arg(slot), QLatin1String(g), QStringLiteral("Aalto Aki"));
    }
    // Moves on to the first slot that the loop left free.
    ++slot;
    for (int r = 0; r < JoukkueRyhmaCount; ++r) {
        recompute(TJoukkueRyhma(r));
        EXPECT_TRUE(team(TJoukkueRyhma(r), 1).JoukkNimi.isEmpty()) << r;
    }
    addTeam(*m, slot, QStringLiteral("Y"), QStringLiteral("Stand"), QStringLiteral("Aalto Aki"));
    recompute(TJoukkueRyhma::Stand);
    EXPECT_EQ(team(TJoukkueRyhma::Stand, 1).JoukkNimi.text(), QStringLiteral("Y Stand"));
    // Four disciplines of 4 each.
    EXPECT_EQ(team(TJoukkueRyhma::Stand, 1).Yhteensa[4], 16);
    // The ten other teams are still in the register, so an empty second entry shows that none of
    // them was picked.
    EXPECT_TRUE(team(TJoukkueRyhma::Stand, 2).JoukkNimi.isEmpty());
}

TEST_F(Teams, UnknownRepeatedAndDuplicateNames)
{
    bbp(QStringLiteral("Aalto Aki"), 1);             // total 14
    bbp(QStringLiteral("Sama Nimi"), 5).ID.set(QStringLiteral("HIGH"));   // 70
    bbp(QStringLiteral("Sama Nimi"), 2).ID.set(QStringLiteral("LOW"));    // 28
    // A renamed member, the same member twice, a name differing in case only.
    addTeam(*m, 1, QStringLiteral("A"), QStringLiteral("BBP"), QStringLiteral("Aalto Aki"),
            QStringLiteral("Vanha Nimi"), QStringLiteral("Aalto Aki"));
    addTeam(*m, 2, QStringLiteral("B"), QStringLiteral("BBP"), QStringLiteral("Sama Nimi"),
            QStringLiteral("aalto aki"));
    recompute(TJoukkueRyhma::BBP);

    // Both teams total 28, so they are looked up by name rather than by place.
    const TNelilajiJoukkue &a = team(TJoukkueRyhma::BBP, "A BBP");
    const TNelilajiJoukkue &b = team(TJoukkueRyhma::BBP, "B BBP");
    EXPECT_EQ(a.Yhteensa[1], 14);
    EXPECT_EQ(a.Yhteensa[2], 0);
    EXPECT_EQ(a.LajiYhteensa(1, 2), 0);
    EXPECT_TRUE(a.JKilpailijaID2.isEmpty());
    EXPECT_EQ(a.Yhteensa[3], 14);
    // Aki counts in both slots that name him, 14 + 0 + 14; the unknown second member adds zero
    // without dropping the team.
    EXPECT_EQ(a.Yhteensa[4], 28);
    // The later, lower-ranked entry of the two equal names wins.
    EXPECT_EQ(b.JKilpailijaID1.text(), QStringLiteral("LOW"));
    EXPECT_EQ(b.Yhteensa[1], 28);
    EXPECT_EQ(b.Yhteensa[2], 0);
    EXPECT_EQ(b.Yhteensa[4], 28);
}

// Of two equal names the later entry of the sorted aggregate wins, whichever
// register slot comes first: the lower-ranked one supplies the values.
TEST_F(Teams, TheLowerRankedOfTwoEqualNamesWinsInEitherSlotOrder)
{
    for (const bool lowFirst : {true, false}) {
        m = NewMatch();
        // A new match starts from slot 1, but the counter belongs to the fixture and has to be
        // reset with it.
        nextSlot = 1;
        bbp(QStringLiteral("Sama Nimi"), lowFirst ? 2 : 5).ID.set(lowFirst ? "LOW" : "HIGH");
        bbp(QStringLiteral("Sama Nimi"), lowFirst ? 5 : 2).ID.set(lowFirst ? "HIGH" : "LOW");
        addTeam(*m, 1, QStringLiteral("A"), QStringLiteral("BBP"), QStringLiteral("Sama Nimi"));
        recompute(TJoukkueRyhma::BBP);
        const TNelilajiJoukkue &t = team(TJoukkueRyhma::BBP, 1);
        EXPECT_EQ(t.JKilpailijaID1.text(), QStringLiteral("LOW")) << lowFirst;
        EXPECT_EQ(t.Yhteensa[1], 28) << lowFirst;
        EXPECT_EQ(t.LajiYhteensa(2, 1), 4) << lowFirst; // the P total of the 2-hit competitor
    }
}

TEST_F(Teams, AMemberMissingInTheNextRecomputeGetsZeros)
{
    bbp(QStringLiteral("Aalto Aki"), 1);
    addTeam(*m, 1, QStringLiteral("A"), QStringLiteral("BBP"), QStringLiteral("Aalto Aki"));
    recompute(TJoukkueRyhma::BBP);
    EXPECT_EQ(team(TJoukkueRyhma::BBP, 1).Yhteensa[4], 14);
    // Leaving one of the four disciplines costs the whole aggregate entry. The member's R total is
    // therefore zero below too, although that result is still in the match.
    m->kilpailija(1).Osallistuu[BBPU] = 0;
    recompute(TJoukkueRyhma::BBP);
    EXPECT_EQ(team(TJoukkueRyhma::BBP, 1).Yhteensa[1], 0);
    EXPECT_EQ(team(TJoukkueRyhma::BBP, 1).LajiYhteensa(1, 1), 0);
    EXPECT_EQ(team(TJoukkueRyhma::BBP, 1).Yhteensa[4], 0);
}

TEST_F(Teams, AGroupWithoutTeamsIsEmpty)
{
    bbp(QStringLiteral("Aalto Aki"), 1);
    addTeam(*m, 1, QStringLiteral("A"), QStringLiteral("FP"), QStringLiteral("Aalto Aki"));
    recompute(TJoukkueRyhma::BBP);
    // Includes entry 0 and the last entry, which are not ordinary team places.
    for (int e = 0; e <= MaxJoukkueet; ++e) {
        EXPECT_TRUE(team(TJoukkueRyhma::BBP, e).JoukkNimi.isEmpty());
        EXPECT_EQ(team(TJoukkueRyhma::BBP, e).Yhteensa[4], 0);
    }
}

// ---- The sort ----

TNelilajiJoukkue teamEntry(const char *name, int yhteensa, int passi, int kalkkuna, int sika, int kana = 0)
{
    TNelilajiJoukkue t;
    t.JoukkNimi.set(QLatin1String(name));
    t.Yhteensa[4] = yhteensa;
    t.Passi[4] = passi;
    t.Kalkkuna[4] = kalkkuna;
    t.Sika[4] = sika;
    t.Kana[4] = kana;
    return t;
}

TEST(TeamSort, RanksByTotalThenRamsTurkeysPigs)
{
    struct Case {
        TNelilajiJoukkue first, second;
        bool exchanged;
    };
    // In the first four pairs b wins on one criterion while a is level or better on those after
    // it, so a wrong order of criteria would fail. The fifth differs in chickens alone, which do
    // not decide.
    const Case cases[] = {
        {teamEntry("a", 10, 9, 9, 9), teamEntry("b", 11, 0, 0, 0), true},
        {teamEntry("a", 10, 1, 9, 9), teamEntry("b", 10, 2, 0, 0), true},
        {teamEntry("a", 10, 2, 1, 9), teamEntry("b", 10, 2, 2, 0), true},
        {teamEntry("a", 10, 2, 2, 1), teamEntry("b", 10, 2, 2, 2), true},
        {teamEntry("a", 10, 2, 2, 2, 0), teamEntry("b", 10, 2, 2, 2, 5), false},
        {teamEntry("a", 11, 0, 0, 0), teamEntry("b", 10, 9, 9, 9), false},
    };
    for (const Case &c : cases) {
        auto l = std::make_unique<TJoukkueLista>();
        (*l)[1] = c.first;
        (*l)[2] = c.second;
        JarjestaJoukkue(*l);
        EXPECT_EQ((*l)[1].JoukkNimi.text(), c.exchanged ? QStringLiteral("b") : QStringLiteral("a"));
    }
}

TEST(TeamSort, IsNotStableAndEmptiesTheTextsOfTheExchangeEntry)
{
    auto l = std::make_unique<TJoukkueLista>();
    (*l)[1] = teamEntry("x1", 10, 1, 1, 1);
    (*l)[1].Sijoitus = 4;
    (*l)[1].JKilpailija1.set(QStringLiteral("Aalto Aki"));
    (*l)[2] = teamEntry("x2", 10, 1, 1, 1);
    (*l)[3] = teamEntry("y", 20, 1, 1, 1);
    // y takes place 1 from x1 and sends it to place 3, behind the equal x2 that was entered later.
    JarjestaJoukkue(*l);
    EXPECT_EQ((*l)[1].JoukkNimi.text(), QStringLiteral("y"));
    EXPECT_EQ((*l)[2].JoukkNimi.text(), QStringLiteral("x2"));
    EXPECT_EQ((*l)[3].JoukkNimi.text(), QStringLiteral("x1"));
    EXPECT_EQ((*l)[3].Sijoitus, 4);
    const TNelilajiJoukkue &apu = (*l)[100];
    EXPECT_TRUE(apu.JoukkNimi.isEmpty());
    EXPECT_TRUE(apu.JKilpailija1.isEmpty());
    // x1 passed through this entry and kept its 4 at place 3, yet 4 is not left here. The
    // discipline sort, in contrast, leaves the position behind.
    EXPECT_EQ(apu.Sijoitus, 0);
}

class FullGroup : public ::testing::TestWithParam<int> {};

// 99 teams use entry 100 as the exchange space; a 100th team of the same group
// is ranked with the others and none is lost.
TEST_P(FullGroup, EveryTeamIsRanked)
{
    const int teams = GetParam();
    auto m = NewMatch();
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    SetResult(k, FPP, 1, 0, 0, 0);
    // A zero result still has to be entered, because a competitor needs every discipline of the
    // group to get an aggregate entry.
    SetResult(k, FPPAS, 0, 0, 0, 0);
    for (int s = 1; s <= teams; ++s) {
        // Team s has s members' worth of Aki, up to three, and the team register
        // order is mixed against the ranking.
        const QString aki = QStringLiteral("Aalto Aki");
        // Aki's aggregate is 1, so the team total equals n: teams 1, 2, 3, 4 get 1, 2, 3, 0, and
        // the pattern repeats.
        const int n = s % 4;
        addTeam(*m, s, QStringLiteral("T%1").arg(s), QStringLiteral("FP"), n >= 1 ? aki : QString(),
                n >= 2 ? aki : QString(), n >= 3 ? aki : QString());
    }
    NullSink sink;
    UpdateAggr(*m, sink, TAggr::FP);
    PlokkaaJoukkue(*m, TJoukkueRyhma::FP);
    JarjestaJoukkue(*m, TJoukkueRyhma::FP);
    const TJoukkueLista &l = m->joukkueLista(TJoukkueRyhma::FP);
    // Counts distinct names, so a team lost or overwritten by a second copy of another makes the
    // set smaller than teams.
    QSet<QString> seen;
    int last = INT_MAX;
    for (int e = 1; e <= teams; ++e) {
        ASSERT_FALSE(l[size_t(e)].JoukkNimi.isEmpty()) << e;
        seen.insert(l[size_t(e)].JoukkNimi.text());
        EXPECT_LE(l[size_t(e)].Yhteensa[4], last) << e;
        last = l[size_t(e)].Yhteensa[4];
    }
    EXPECT_EQ(seen.size(), teams);
    EXPECT_EQ(l[1].Yhteensa[4], 3);
    EXPECT_EQ(l[size_t(teams)].Yhteensa[4], 0);
    // With 100 teams the last entry holds a team of its own and cannot be expected to be empty.
    if (teams < MaxJoukkueet) {
        EXPECT_TRUE(l[MaxJoukkueet].JoukkNimi.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Teams, FullGroup, ::testing::Values(99, 100));

TEST_F(Teams, AnOverflowingTeamSumRaises)
{
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    SetResult(k, FPP, 0, 0, 0, 0);
    SetResult(k, FPPAS, 0, 0, 0, 0);
    // This is 1073741824. The aggregate still fits, but two members with it make 2147483648, one
    // more than INT_MAX.
    k.Yhteensa[FPP] = INT_MAX / 2 + 1;
    addTeam(*m, 1, QStringLiteral("A"), QStringLiteral("FP"), QStringLiteral("Aalto Aki"),
            QStringLiteral("Aalto Aki"));
    // Kept outside the expectation below, so an overflow already raised here would fail the test
    // instead of passing as the team sum's.
    UpdateAggr(*m, sink, TAggr::FP);
    EXPECT_THROW(PlokkaaJoukkue(*m, TJoukkueRyhma::FP), EIntOverflow);
}

} // namespace
