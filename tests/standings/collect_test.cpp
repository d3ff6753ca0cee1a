/*
 * Follows competitors from the register into the table of one discipline. PlokkaaLaji alone shows
 * which slots are copied and which fields; UpdateLaji adds classing, sorting and numbering, and
 * hands its rows to a sink. Full registers of 499 and 500 check that the last slots are neither
 * lost nor left unranked, and a run with NullSink must number the table like one with
 * RecordingSink.
 */
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "standings/discipline.h"

TEST(Collector, CopiesEnteredNamedSlotsInSlotOrder)
{
    auto m = NewMatch();
    // Slot 3 is filled before slot 1, yet slot order decides: slot 1 becomes entry 1 and slot 3
    // entry 2, because slots 2 and 4 are passed over.
    TKilpailija &a = AddCompetitor(*m, 3, QStringLiteral("Aho Antti"));
    SetResult(a, BBPR, 1, 2, 3, 4);
    a.Seura.set(QStringLiteral("SAL"));
    a.ID.set(QStringLiteral("123"));
    a.Sarja.set(QStringLiteral("Y17"));
    a.Luokka[BBPR].set(QStringLiteral("A"));
    a.Ase(BBPR).set(QStringLiteral("Ruger"));
    a.Malli(BBPR).set(QStringLiteral("SBH"));
    a.Kaliiperi(BBPR).set(QStringLiteral(".44"));
    a.f(1, BBPR).set(QStringLiteral("7"));
    a.f(5, BBPR).set(QStringLiteral("2"));
    // The register's own position is copied as well; collecting does not number anything.
    a.Sijoitus[BBPR] = 9;

    TKilpailija &b = AddCompetitor(*m, 1, QStringLiteral("Bergman Berit"));
    SetResult(b, BBPR, 0, 0, 0, 0);
    // Entered but without a name: not collected.
    m->kilpailija(2).Osallistuu[BBPR] = 1;
    // Named but not entered.
    AddCompetitor(*m, 4, QStringLiteral("Nieminen Niko"));

    PlokkaaLaji(*m, BBPR);
    const TLajiLista &l = m->lista(BBPR);
    EXPECT_EQ(l[1].Nimi.text(), QStringLiteral("Bergman Berit"));
    const TLajiKilpailija &e = l[2];
    EXPECT_EQ(e.Nimi.text(), QStringLiteral("Aho Antti"));
    EXPECT_EQ(e.Kilpnumero, a.Kilpnumero);
    EXPECT_EQ(e.Sijoitus, 9);
    EXPECT_EQ(e.Seura.text(), QStringLiteral("SAL"));
    EXPECT_EQ(e.ID.text(), QStringLiteral("123"));
    EXPECT_EQ(e.Sarja.text(), QStringLiteral("Y17"));
    EXPECT_EQ(e.Luokka.text(), QStringLiteral("A"));
    EXPECT_EQ(e.Kana, 1);
    EXPECT_EQ(e.Sika, 2);
    EXPECT_EQ(e.Kalkkuna, 3);
    EXPECT_EQ(e.Passi, 4);
    EXPECT_EQ(e.Yhteensa, 10);
    EXPECT_EQ(e.Ase.text(), QStringLiteral("Ruger"));
    EXPECT_EQ(e.Malli.text(), QStringLiteral("SBH"));
    EXPECT_EQ(e.Kaliiperi.text(), QStringLiteral(".44"));
    EXPECT_EQ(e.f1.text(), QStringLiteral("7"));
    EXPECT_TRUE(e.f2.isEmpty());
    EXPECT_EQ(e.f5.text(), QStringLiteral("2"));
    EXPECT_TRUE(l[3].Nimi.isEmpty());
}

TEST(Collector, EachDisciplineTakesItsOwnGunBlockFields)
{
    auto m = NewMatch();
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aho Antti"));
    for (int d = 0; d < LajiCount; ++d) {
        // The discipline number is the ram count and part of each gun text, so a field read from
        // another discipline's block shows up at once.
        SetResult(k, d, 0, 0, 0, d);
        k.Ase(d).set(QStringLiteral("A%1").arg(d));
        k.Malli(d).set(QStringLiteral("M%1").arg(d));
        // Kaliiperi is set just where hasKaliiperi holds; elsewhere the entry's field must stay
        // empty.
        if (k.hasKaliiperi(d))
            k.Kaliiperi(d).set(QStringLiteral("K%1").arg(d));
    }
    for (int d = 0; d < LajiCount; ++d) {
        SCOPED_TRACE(LajiKoodi(d).toStdString());
        PlokkaaLaji(*m, d);
        const TLajiKilpailija &e = m->lista(d)[1];
        EXPECT_EQ(e.Passi, d);
        EXPECT_EQ(e.Ase.text(), QStringLiteral("A%1").arg(d));
        EXPECT_EQ(e.Malli.text(), QStringLiteral("M%1").arg(d));
        EXPECT_EQ(e.Kaliiperi.text(), k.hasKaliiperi(d) ? QStringLiteral("K%1").arg(d) : QString());
        // Air disciplines have no class.
        EXPECT_EQ(e.Luokka.text(), d < LuokkaLajiCount ? QStringLiteral("Int") : QString());
    }
}

TEST(Collector, ARebuildClearsWhatAnEarlierOneLeft)
{
    auto m = NewMatch();
    for (int s = 1; s <= 5; ++s)
        SetResult(AddCompetitor(*m, s, QStringLiteral("K%1").arg(s)), SBRS, s, s, s, s);
    NullSink sink;
    UpdateLaji(*m, sink, SBRS);
    // One slot drops out by entry and one by name, the two conditions for being collected. Slots
    // 5, 3 and 1 remain with totals 20, 12 and 4.
    m->kilpailija(2).Osallistuu[SBRS] = 0;
    m->kilpailija(4).Nimi.clear();
    UpdateLaji(*m, sink, SBRS);

    const TLajiLista &l = m->lista(SBRS);
    EXPECT_EQ(l[1].Nimi.text(), QStringLiteral("K5"));
    EXPECT_EQ(l[2].Nimi.text(), QStringLiteral("K3"));
    EXPECT_EQ(l[3].Nimi.text(), QStringLiteral("K1"));
    // Five entries were filled before, so 4 and 5 held data from the first update. The numbers are
    // ORed together, which gives 0 only if each of them is 0.
    for (int i = 4; i < MaxKilpailijat; ++i) {
        const TLajiKilpailija &e = l[size_t(i)];
        EXPECT_TRUE(e.Nimi.isEmpty() && e.Luokka.isEmpty() && e.Ase.isEmpty() && e.f1.isEmpty()) << i;
        EXPECT_EQ(e.Sijoitus | e.Kilpnumero | e.Kana | e.Sika | e.Kalkkuna | e.Passi | e.Yhteensa, 0) << i;
    }
}

namespace {
// A register with `count` competitors entered in discipline d, slot s with
// total s % 41 (many ties) and a shoot-off mark on every seventh.
std::unique_ptr<Match> fullRegister(int count, int d)
{
    auto m = NewMatch();
    for (int s = 1; s <= count; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("K%1").arg(s));
        // Rams make up the difference to s % 41. Slot 7 has 1 pig, 2 turkeys and 4 rams; slot 41
        // has 2 pigs, 1 turkey and -3 rams for a total of 0, so the ram count can be negative.
        SetResult(k, d, 0, s % 3, s % 5, s % 41 - s % 3 - s % 5);
        if (s % 7 == 0)
            k.f(1, d).set(QString::number(s % 11));
        k.Luokka[d].set(QStringLiteral("Eiluok"));
    }
    return m;
}

// Compares neighbours: the table is in order if no entry ranks ahead of the one before it. Ties
// pass, so their order is left open.
bool sorted(const TLajiLista &l, int n)
{
    for (int i = 1; i < n; ++i)
        if (RanksAhead(l[size_t(i + 1)], l[size_t(i)]))
            return false;
    return true;
}
} // namespace

TEST(Collector, FourHundredNinetyNineEntrantsAreAllRanked)
{
    // Totals of 0 to 40 all occur, so each of the three SBPS classes B, A and Int has entrants and
    // gets its header.
    auto m = fullRegister(499, SBPS);
    RecordingSink sink;
    UpdateLaji(*m, sink, SBPS);
    const TLajiLista &l = m->lista(SBPS);
    for (int i = 1; i <= 499; ++i)
        EXPECT_FALSE(l[size_t(i)].Nimi.isEmpty()) << i;
    EXPECT_TRUE(sorted(l, 499));
    EXPECT_TRUE(l[MaxKilpailijat].Nimi.isEmpty());
    EXPECT_TRUE(l[MaxKilpailijat].Luokka.isEmpty());
    // Header, three class headers, 499 data rows.
    EXPECT_EQ(sink.rows(LajiRuutu(SBPS)).size(), size_t(1 + 3 + 499));
}

TEST(Collector, FiveHundredEntrantsAreAllRankedAndListed)
{
    auto m = fullRegister(500, BBRS);
    RecordingSink sink;
    UpdateLaji(*m, sink, BBRS);
    const TLajiLista &l = m->lista(BBRS);
    for (int i = 1; i <= 500; ++i)
        EXPECT_FALSE(l[size_t(i)].Nimi.isEmpty()) << i;
    EXPECT_TRUE(sorted(l, 500));
    EXPECT_TRUE(l[0].Nimi.isEmpty());

    // A set removes repeats, so 500 names prove that nobody is listed twice in another's place.
    QSet<QString> listed;
    for (const ViewRow &row : sink.rows(LajiRuutu(BBRS)))
        if (row.size() > 1)
            listed.insert(row[2]);
    EXPECT_EQ(listed.size(), 500);
    EXPECT_TRUE(listed.contains(QStringLiteral("K500")));
    // Every listed entry carries the position of its row.
    for (int i = 1; i <= 500; ++i)
        EXPECT_GT(l[size_t(i)].Sijoitus, 0) << i;
}

TEST(Collector, FiveHundredAirEntrantsAreNumberedOneToFiveHundred)
{
    auto m = fullRegister(500, ARP);
    RecordingSink sink;
    UpdateLaji(*m, sink, ARP);
    const auto &rows = sink.rows(LajiRuutu(ARP));
    // Air disciplines have no classes, so there is one header and the row index equals the
    // position.
    ASSERT_EQ(rows.size(), size_t(501));
    for (int p = 1; p <= 500; ++p)
        EXPECT_EQ(rows[size_t(p)][1], QString::number(p));
    EXPECT_TRUE(sorted(m->lista(ARP), 500));
}

TEST(Collector, ARebuildWithoutViewsNumbersTheTableAlike)
{
    // A discipline whose bands follow the shots, one with a Master class and one without classes.
    for (int d : {BBPC, SBRSOS, APP}) {
        auto viewed = fullRegister(499, d);
        auto unseen = fullRegister(499, d);
        RecordingSink rows;
        NullSink none;
        UpdateLaji(*viewed, rows, d);
        UpdateLaji(*unseen, none, d);
        for (int i = 1; i <= MaxKilpailijat; ++i) {
            const TLajiKilpailija &a = viewed->lista(d)[size_t(i)], &b = unseen->lista(d)[size_t(i)];
            EXPECT_TRUE(a.Nimi == b.Nimi && a.Luokka == b.Luokka && a.Sijoitus == b.Sijoitus) << d << " " << i;
        }
    }
}
