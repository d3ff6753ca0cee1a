/*
 * Checks how two discipline entries rank against each other and how a whole list is ordered by
 * that comparison. The case table drives RanksAhead in both directions and derives the expected
 * Tied result from the two flags. The sort tests then pin down the order of ties, which follows
 * from the exchanges made and not from entry order, and what is left in the entry used as exchange
 * space. The last test compares JarjestaLaji with recordExchangeSort; both rest on RanksAhead, so
 * it covers exchanges and leftovers, not the ranking rule.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "common/fixtures.h"
#include "standings/discipline.h"

namespace {

struct Entry {
    int total;
    int kana, sika, kalkkuna, passi;
    std::vector<QByteArray> marks; // f1..f5, missing ones empty
};

// The total is stored as given and not summed from the counts, so a case can vary the count-back
// at an equal total. Marks beyond the end of the vector stay empty.
TLajiKilpailija make(const Entry &x)
{
    TLajiKilpailija e;
    e.Nimi.set(QStringLiteral("X"));
    e.Yhteensa = x.total;
    e.Kana = x.kana;
    e.Sika = x.sika;
    e.Kalkkuna = x.kalkkuna;
    e.Passi = x.passi;
    for (size_t k = 0; k < x.marks.size(); ++k)
        e.f(int(k) + 1).setBytes(x.marks[k]);
    return e;
}

// The flags give the expected RanksAhead for b over a and for a over b. Both false means a tie;
// both true would contradict the ordering.
struct Case {
    const char *what;
    Entry b, a;
    bool bAhead, aAhead;
};

// At equal totals, a non-empty f1 on either side leaves the decision to the marks alone, compared
// bytewise from f1 to f5. With both f1 empty, rams, turkeys and pigs decide in that order. Mark 9
// ranks above 10 because the byte '9' is greater than '1', and 0xE4 ranks above z as 228 against
// 122, which a signed comparison would reverse.
const Case kCases[] = {
    {"higher total wins over more rams", {30, 0, 0, 0, 5, {}}, {29, 0, 0, 0, 10, {}}, true, false},
    {"negative total is below zero", {0, 0, 0, 0, 0, {}}, {-1, 0, 0, 0, 9, {}}, true, false},
    {"count-back: more rams", {20, 9, 5, 5, 6, {}}, {20, 1, 6, 6, 5, {}}, true, false},
    {"count-back: equal rams, more turkeys", {20, 0, 5, 6, 5, {}}, {20, 0, 9, 5, 5, {}}, true, false},
    {"count-back: equal rams and turkeys, more pigs", {20, 0, 6, 5, 5, {}}, {20, 0, 5, 5, 5, {}}, true, false},
    {"chickens never decide", {20, 9, 5, 5, 5, {}}, {20, 1, 5, 5, 5, {}}, false, false},
    {"f1 on one side beats more rams", {20, 0, 0, 0, 1, {"5"}}, {20, 0, 0, 0, 9, {}}, true, false},
    {"f2 alone is ignored: count-back decides", {20, 0, 0, 0, 4, {"", "3"}}, {20, 0, 0, 0, 5, {}}, false, true},
    {"f2 alone with equal count-back: tie", {20, 1, 2, 3, 4, {"", "3"}}, {20, 1, 2, 3, 4, {}}, false, false},
    {"first differing mark decides", {20, 0, 0, 0, 0, {"5", "3", "1"}}, {20, 0, 0, 0, 0, {"4", "3", "2"}}, true,
     false},
    {"later mark while earlier ones are equal", {20, 0, 0, 0, 0, {"3", "4"}}, {20, 0, 0, 0, 0, {"3", "5"}}, false,
     true},
    {"fifth mark decides", {20, 0, 0, 0, 0, {"1", "1", "1", "1", "2"}}, {20, 0, 0, 0, 0, {"1", "1", "1", "1", "1"}},
     true, false},
    {"\"9\" is above \"10\"", {20, 0, 0, 0, 0, {"9"}}, {20, 0, 0, 0, 0, {"10"}}, true, false},
    {"\"10\" is above \"1\"", {20, 0, 0, 0, 0, {"10"}}, {20, 0, 0, 0, 0, {"1"}}, true, false},
    {"marks compare as unsigned bytes", {20, 0, 0, 0, 0, {"\xE4"}}, {20, 0, 0, 0, 0, {"z"}}, true, false},
    {"equal marks: tie whatever the count-back", {20, 0, 0, 0, 1, {"3", "2"}}, {20, 0, 0, 0, 9, {"3", "2"}}, false,
     false},
    {"marks matter only at equal totals", {19, 0, 0, 0, 0, {"9"}}, {20, 0, 0, 0, 0, {}}, false, true},
};

} // namespace

TEST(RankingComparison, Cases)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        const TLajiKilpailija b = make(c.b), a = make(c.a);
        EXPECT_EQ(RanksAhead(b, a), c.bAhead);
        EXPECT_EQ(RanksAhead(a, b), c.aAhead);
        EXPECT_EQ(Tied(a, b), !c.bAhead && !c.aAhead);
    }
}

namespace {
// Ranks the named entries of a table built from totals (no other differences).
std::unique_ptr<Match> sortTotals(const std::vector<std::pair<const char *, int>> &entries, int d = BBPR)
{
    auto m = NewMatch();
    int slot = 1;
    for (const auto &[name, total] : entries) {
        TKilpailija &k = AddCompetitor(*m, slot++, QString::fromLatin1(name));
        SetResult(k, d, total, 0, 0, 0);
        k.Ase(d).set(QStringLiteral("Gun ") + QString::fromLatin1(name));
        // slot has already moved on here, so the first competitor gets 102, the second 103.
        k.Sijoitus[d] = 100 + slot;
    }
    PlokkaaLaji(*m, d);
    JarjestaLaji(m->lista(d));
    return m;
}

QStringList names(const Match &m, int d, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << m.lista(d)[size_t(i)].Nimi.text();
    return out;
}
} // namespace

TEST(ExchangeSort, TieOrderIsTheExchangeOrder)
{
    auto m = sortTotals({{"A", 5}, {"B", 7}, {"C", 5}, {"D", 7}});
    // B takes place 1 from A, then D takes place 2 from A, which sends A to the end behind the
    // equal C: A B C D, B A C D, B D C A.
    EXPECT_EQ(names(*m, BBPR, 5), (QStringList{"B", "D", "C", "A", ""}));

    // The exchange space is cleared, but keeps the position and the gun of the
    // last entry that passed through it (A).
    const TLajiKilpailija &x = m->lista(BBPR)[MaxKilpailijat];
    EXPECT_TRUE(x.Nimi.isEmpty());
    EXPECT_TRUE(x.Luokka.isEmpty());
    EXPECT_EQ(x.Yhteensa, 0);
    EXPECT_EQ(x.Kilpnumero, 0);
    EXPECT_EQ(x.Ase.text(), QStringLiteral("Gun A"));
    EXPECT_EQ(x.Sijoitus, 102);
}

TEST(ExchangeSort, EmptyDisciplineLeavesNoNamedEntry)
{
    auto m = sortTotals({});
    // Entry 0 and the exchange space are included, so nothing may be left behind at either end.
    for (int i = 0; i <= MaxKilpailijat; ++i)
        EXPECT_TRUE(m->lista(BBPR)[size_t(i)].Nimi.isEmpty()) << i;
}

TEST(ExchangeSort, SingleEntryStays)
{
    auto m = sortTotals({{"Only", 3}}, APP);
    EXPECT_EQ(names(*m, APP, 2), (QStringList{"Only", ""}));
}

TEST(ExchangeSort, DescendingTotals)
{
    auto m = sortTotals({{"E", 1}, {"D", 2}, {"C", 3}, {"B", 4}, {"A", 5}, {"F", 5}});
    // A and F tie at 5. A reaches place 1 first, and an equal entry is not exchanged, so F comes
    // second.
    EXPECT_EQ(names(*m, BBPR, 6), (QStringList{"A", "F", "B", "C", "D", "E"}));
}

namespace {
// The sort as exchanges of whole records through the exchange space, entry 500
// (entry 0 when all 500 entries hold a competitor).
void recordExchangeSort(TLajiLista &l)
{
    // n becomes the last named entry. It stops at 1 in an empty list, where the loops below then
    // make no comparison.
    int n = MaxKilpailijat;
    size_t x = MaxKilpailijat;
    if (!l[MaxKilpailijat].Nimi.isEmpty())
        x = 0;
    else
        do
            --n;
        while (l[size_t(n)].Nimi.isEmpty() && n != 1);
    // Place i is read anew after an exchange, so later entries are compared with the best one
    // found so far. Picking the best first and exchanging once would order ties differently.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (RanksAhead(l[size_t(j)], l[size_t(i)])) {
                l[x] = l[size_t(i)];
                l[size_t(i)] = l[size_t(j)];
                l[size_t(j)] = l[x];
            }
    // Sijoitus, Ase, Malli and Kaliiperi are left out of the clearing and keep the values of the
    // last record exchanged.
    TLajiKilpailija &v = l[x];
    v.Kilpnumero = v.Kana = v.Sika = v.Kalkkuna = v.Passi = v.Yhteensa = 0;
    v.Nimi.clear();
    v.Seura.clear();
    v.ID.clear();
    v.Sarja.clear();
    v.Luokka.clear();
    for (int k = 1; k <= 5; ++k)
        v.f(k).clear();
}

// Covers the fields that the clearing leaves behind as well, so the exchange space is compared in
// full.
bool sameEntry(const TLajiKilpailija &a, const TLajiKilpailija &b)
{
    bool same = a.Sijoitus == b.Sijoitus && a.Kilpnumero == b.Kilpnumero && a.Nimi == b.Nimi && a.Seura == b.Seura
                && a.ID == b.ID && a.Sarja == b.Sarja && a.Luokka == b.Luokka && a.Kana == b.Kana && a.Sika == b.Sika
                && a.Kalkkuna == b.Kalkkuna && a.Passi == b.Passi && a.Yhteensa == b.Yhteensa && a.Ase == b.Ase
                && a.Malli == b.Malli && a.Kaliiperi == b.Kaliiperi;
    for (int k = 1; k <= 5; ++k)
        same = same && a.f(k) == b.f(k);
    return same;
}
} // namespace

TEST(ExchangeSort, EndsAsExchangingWholeRecordsThroughTheExchangeSpace)
{
    // Includes a mark of one zero byte, which is not empty, and a pair where one mark is the
    // beginning of the other.
    const QByteArray marks[] = {"", "", "", "1", "2", "9", "10", "12", QByteArray("\0", 1), "\xE4", "\xE4\x01"};
    // The limits of the type would expose a comparison made by subtraction, which overflows.
    const int32_t extremes[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
    // A fixed seed makes every run use the same tables. The low bits of such a generator repeat
    // quickly, so they are shifted out before the remainder is taken; n must not be 0.
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    // 499 is the largest count that leaves entry 500 free for exchanging; 500 forces the use of
    // entry 0.
    for (int count : {0, 1, 2, 3, 17, 120, 499, 500}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << count << " entries, round " << round);
            auto table = std::make_unique<TLajiLista>();
            TLajiLista &l = *table;
            for (int i = 1; i <= count; ++i) {
                TLajiKilpailija &e = l[size_t(i)];
                e.Nimi.set(QStringLiteral("E%1").arg(i));
                e.Kilpnumero = i;
                e.Sijoitus = 1000 + i;
                e.Ase.set(QStringLiteral("Ase%1").arg(i));
                e.Luokka.set(QStringLiteral("A"));
                // Totals of 0 to 3 give many ties in the longer lists, and ties are where a
                // different exchange order would show.
                e.Yhteensa = round == 3 ? extremes[next(5)] : int32_t(next(4));
                e.Passi = round == 3 ? extremes[next(5)] : int32_t(next(3));
                e.Kalkkuna = int32_t(next(3)) - 1;
                e.Sika = int32_t(next(2));
                e.Kana = int32_t(next(10));
                // Round 0 has no marks and so tests the count-back alone.
                if (round > 0)
                    for (int k = 1; k <= 5; ++k)
                        if (next(3) == 0)
                            e.f(k).setBytes(marks[next(11)]);
            }
            // Copied before sorting, so both sorts start from the same table.
            auto expected = std::make_unique<TLajiLista>(l);
            recordExchangeSort(*expected);
            JarjestaLaji(l);
            for (int i = 0; i <= MaxKilpailijat; ++i)
                ASSERT_TRUE(sameEntry(l[size_t(i)], (*expected)[size_t(i)])) << "entry " << i;
        }
    }
}
