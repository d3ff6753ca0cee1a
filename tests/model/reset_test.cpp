/*
 * Checks what clearing the competitor register empties, what it sets back to a default and what it
 * leaves alone. One test fills a slot and clears it; the other reads the class texts of a new
 * match.
 */
#include <gtest/gtest.h>

#include "common/fixtures.h"

TEST(TyhjennaKilpRekisteri, EmptiesTheRegisterButKeepsIdAndCategory)
{
    auto m = NewMatch();
    TKilpailija &k = AddCompetitor(*m, 7, QStringLiteral("Virtanen Juha"));
    k.ID.set(QStringLiteral("FIN-123"));
    k.Sarja.set(QStringLiteral("Y17"));
    k.Seura.set(QStringLiteral("Lahti"));
    SetResult(k, BBRS, 5, 6, 7, 8);
    k.Luokka[BBRS].set(QStringLiteral("Master"));
    k.f(2, BBRS).set(QStringLiteral("3"));
    k.Ase(BBRS).set(QStringLiteral("Sako"));
    // Both flags get the opposite of the value expected after clearing, so the later checks prove
    // that they were set back.
    k.BBPPAggr = 0;
    k.BBPCAggr = 1;
    // A marker in the padding must survive, which rules out clearing by overwriting the whole
    // record.
    k.Padding[1] = 0x5A;
    m->JoukkueRekisteri[3].JoukkNimi.set(QStringLiteral("Kotka SBP"));
    m->JSeura = QStringLiteral("Kotkan Ampujat");

    m->TyhjennaKilpRekisteri();

    EXPECT_EQ(m->KilpnumeroLaskuri, 0);
    EXPECT_EQ(k.Kilpnumero, 0);
    EXPECT_TRUE(k.Nimi.isEmpty());
    EXPECT_TRUE(k.Seura.isEmpty());
    EXPECT_EQ(k.ID.text(), QStringLiteral("FIN-123"));
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y17"));
    EXPECT_EQ(k.Padding[1], 0x5A);
    EXPECT_FALSE(k.Osallistuu[BBRS]);
    EXPECT_EQ(k.Yhteensa[BBRS], 0);
    EXPECT_TRUE(k.f(2, BBRS).isEmpty());
    EXPECT_TRUE(k.Ase(BBRS).isEmpty());
    EXPECT_TRUE(k.BBPPAggr);
    EXPECT_FALSE(k.BBPCAggr);
    EXPECT_TRUE(k.SBPPAggr);
    EXPECT_FALSE(k.SBPCAggr);
    // The team register and the settings stay.
    EXPECT_EQ(m->JoukkueRekisteri[3].JoukkNimi.text(), QStringLiteral("Kotka SBP"));
    EXPECT_EQ(m->JSeura, QStringLiteral("Kotkan Ampujat"));
}

TEST(TyhjennaKilpRekisteri, EveryClassIsIntInEverySlot)
{
    // Nothing is cleared here: the test covers the state NewMatch delivers. Slots count from 1,
    // disciplines from 0.
    auto m = NewMatch();
    for (int s = 1; s <= MaxKilpailijat; ++s)
        for (int d = 0; d < LuokkaLajiCount; ++d)
            ASSERT_EQ(m->kilpailija(s).Luokka[d].text(), QStringLiteral("Int")) << s << " " << d;
}
