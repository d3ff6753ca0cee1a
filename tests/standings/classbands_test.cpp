/*
 * Pins the class bands that turn a discipline total into B, A, Master or Int, and the step that
 * applies them to collected entries. BandiLuokka and LuokkaBandit are probed directly, the former
 * at each band edge; the later tests go through PlokkaaLaji and LuokitteleLaji, or UpdateLaji, to
 * see which entries get a class. The register keeps its own class text throughout, and that is
 * what makes a later recompute possible.
 */
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "standings/classbands.h"
#include "standings/discipline.h"

namespace {
// Upper ends of the bands B, A, Master (-1: none), Int; every table starts at 0.
struct Table {
    int d;
    int shots;
    // For BBRS the row 15, 23, 31, 40 means B 0-15, A 16-23, Master 24-31 and Int 32-40. Without
    // Master, Int begins right after A.
    int b, a, master, intHi;
};

const Table kTables[] = {
    {BBPR, 40, 31, 38, -1, 40},  {BBPC, 40, 33, 39, -1, 40},  {BBPC, 60, 49, 58, -1, 60},
    {BBPC, 80, 66, 78, -1, 80},  {BBPP, 40, 33, 39, -1, 40},  {BBPP, 60, 38, 56, -1, 60},
    {BBPP, 80, 50, 74, -1, 80},  {BBPS, 40, 20, 28, -1, 40},  {BBPU, 40, 35, 39, -1, 40},
    {SBPR, 40, 31, 38, -1, 40},  {SBPC, 40, 33, 39, -1, 40},  {SBPP, 40, 33, 39, -1, 40},
    {SBPS, 40, 20, 28, -1, 40},  {SBPU, 40, 35, 39, -1, 40},  {FPP, 40, 22, 28, -1, 40},
    {FPPAS, 40, 22, 28, -1, 40}, {BBRS, 40, 15, 23, 31, 40},  {BBRH, 40, 13, 21, 28, 40},
    {SBRS, 40, 19, 26, 33, 40},  {SBRL, 40, 17, 24, 31, 40},  {SBRLOS, 40, 17, 24, 31, 40},
    {SBRSOS, 40, 17, 24, 31, 40},
};

QString cls(int d, int shots, int total)
{
    const char *c = BandiLuokka(d, shots, total);
    return c ? QString::fromLatin1(c) : QStringLiteral("Eiluok");
}
} // namespace

TEST(ClassBands, EveryBoundaryOfEveryTable)
{
    for (const Table &t : kTables) {
        SCOPED_TRACE((LajiKoodi(t.d) + QStringLiteral(" %1 shots").arg(t.shots)).toStdString());
        EXPECT_EQ(cls(t.d, t.shots, -1), "Eiluok");
        EXPECT_EQ(cls(t.d, t.shots, 0), "B");
        EXPECT_EQ(cls(t.d, t.shots, t.b), "B");
        EXPECT_EQ(cls(t.d, t.shots, t.b + 1), "A");
        EXPECT_EQ(cls(t.d, t.shots, t.a), "A");
        // Int starts one above the highest band below it, which is Master where there is one and A
        // otherwise.
        int top = t.a;
        if (t.master >= 0) {
            EXPECT_EQ(cls(t.d, t.shots, t.a + 1), "Master");
            EXPECT_EQ(cls(t.d, t.shots, t.master), "Master");
            top = t.master;
        }
        EXPECT_EQ(cls(t.d, t.shots, top + 1), "Int");
        EXPECT_EQ(cls(t.d, t.shots, t.intHi), "Int");
        EXPECT_EQ(cls(t.d, t.shots, t.intHi + 1), "Eiluok");
    }
}

TEST(ClassBands, OnlyBBPCAndBBPPFollowTheShots)
{
    // The other tables end at 40 whatever the shots.
    for (int shots : {40, 60, 80, 50}) {
        EXPECT_EQ(cls(BBPR, shots, 40), "Int");
        EXPECT_EQ(cls(BBPR, shots, 45), "Eiluok");
        EXPECT_EQ(cls(BBRS, shots, 41), "Eiluok");
    }
    for (int d : {BBPC, BBPP})
        for (int shots : {0, 50, 41, 100}) {
            // These two have tables for 40, 60 and 80 shots; a count in between is not rounded to
            // the nearest one.
            EXPECT_EQ(LuokkaBandit(d, shots), nullptr);
            EXPECT_EQ(cls(d, shots, 20), "Eiluok");
        }
    EXPECT_EQ(LuokkaBandit(APP, 40), nullptr);
    EXPECT_EQ(LuokkaBandit(ARP, 40), nullptr);
    // A very negative total is a huge unsigned number.
    EXPECT_EQ(cls(BBPS, 40, INT32_MIN), "Eiluok");
}

TEST(ClassBands, TheClassStepRewritesOnlyEiluokEntries)
{
    auto m = NewMatch();
    // With 50 shots BBPC and BBPP have no table, so their entries stay Eiluok, while BBPR is
    // classed as usual.
    m->shots(TLajiRyhma::BBP) = 50;
    struct Row {
        int d;
        const char *luokka;
        int total;
        const char *expected;
    };
    const Row rows[] = {
        {BBPR, "Eiluok", 35, "A"},   {BBPR, "eiluok", 35, "eiluok"}, {BBPR, "Int", 10, "Int"},
        {BBPR, "Eiluok", 45, "Eiluok"}, {BBPC, "Eiluok", 20, "Eiluok"}, {BBPP, "Eiluok", 20, "Eiluok"},
        {BBPR, "Eiluok", -3, "Eiluok"}, {BBRS, "Eiluok", 24, "Master"},
    };
    int slot = 1;
    for (const Row &r : rows) {
        TKilpailija &k = AddCompetitor(*m, slot, QStringLiteral("K%1").arg(slot));
        ++slot;
        SetResult(k, r.d, 0, 0, 0, r.total);
        k.Luokka[r.d].set(QLatin1String(r.luokka));
    }
    for (int d : {BBPR, BBPC, BBPP, BBRS}) {
        PlokkaaLaji(*m, d);
        LuokitteleLaji(*m, d);
    }
    // Entries are packed per discipline and not yet sorted, so each discipline has its own
    // counter: the BBPR rows in slots 1, 2, 3, 4 and 7 are entries 1 to 5, and slot 5 is BBPC
    // entry 1.
    int next[LajiCount] = {};
    slot = 1;
    for (const Row &r : rows) {
        const TLajiKilpailija &e = m->lista(r.d)[size_t(++next[r.d])];
        EXPECT_EQ(e.Luokka.text(), QLatin1String(r.expected)) << LajiKoodi(r.d).toStdString() << " " << r.luokka
                                                               << " " << r.total;
        // The register keeps the chosen class.
        EXPECT_EQ(m->kilpailija(slot++).Luokka[r.d].text(), QLatin1String(r.luokka));
    }
    // Free entries are never classed.
    EXPECT_TRUE(m->lista(BBPR)[6].Luokka.isEmpty());
}

TEST(ClassBands, AChangedTotalGivesANewClassAtTheNextRecompute)
{
    auto m = NewMatch();
    m->shots(TLajiRyhma::BBP) = 60;
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aho Antti"));
    SetResult(k, BBPC, 0, 0, 0, 58);
    k.Luokka[BBPC].set(QStringLiteral("Eiluok"));
    NullSink sink;
    // At 60 shots A ends at 58, so 58 is A and 59 is Int. The second update can class again
    // because the entry is refilled with the register's Eiluok; had the result been written back,
    // the entry would have stayed at A.
    UpdateLaji(*m, sink, BBPC);
    EXPECT_EQ(m->lista(BBPC)[1].Luokka.text(), QStringLiteral("A"));
    SetResult(k, BBPC, 0, 0, 0, 59);
    UpdateLaji(*m, sink, BBPC);
    EXPECT_EQ(m->lista(BBPC)[1].Luokka.text(), QStringLiteral("Int"));
    EXPECT_EQ(k.Luokka[BBPC].text(), QStringLiteral("Eiluok"));
}
