/*
 * Pins the byte layout of the competitor and team records and checks some facts of the discipline
 * table. Two layout tests fill a zeroed byte image through put32 and putText, copy it over a
 * record with memcpy and read it back through fields and accessors. GunBlockOffsets goes the other
 * way and measures addresses inside a live record. A change in field order, size or padding shows
 * up here.
 */
#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>

#include "model/disciplines.h"
#include "model/records.h"

namespace {
// Writes v little-endian at offset.
void put32(QByteArray &b, int offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}
// Writes a length byte and then the characters, with no terminator; the rest of the field stays
// zero from the image. Nothing checks the room, so a text must end before the next field: Seura at
// 30 and Maa at 41 leave ten characters.
void putText(QByteArray &b, int offset, const QByteArray &t)
{
    b[offset] = char(t.size());
    std::memcpy(b.data() + offset + 1, t.constData(), size_t(t.size()));
}
} // namespace

TEST(TKilpailija, FieldsSitWhereTheFileHasThem)
{
    QByteArray image(1532, '\0');
    put32(image, 0, 17);
    putText(image, 4, "Virtanen Juha");
    putText(image, 30, "Lahti");
    putText(image, 41, "FIN");
    putText(image, 45, "12345");
    putText(image, 56, "Y17");
    // Tables are indexed by the discipline constant. Osallistuu takes one byte per discipline from
    // 60, Luokka seven bytes from 80, so 18 classes end at 205, just before the first gun text.
    image[60 + FPPAS] = 1;
    putText(image, 80 + 7 * BBRS, "Master");
    putText(image, 206, "Colt");      // BBPR Ase
    putText(image, 602, ".308");      // BBRH Kaliiperi
    putText(image, 701, "Feinwerk");  // APP Ase
    putText(image, 734, "LG 300");    // ARP Malli
    // The int32 tables lie 80 bytes apart, which is 20 disciplines of four bytes. A different
    // discipline count would move each table after the first.
    put32(image, 748 + 4 * SBPS, 3);
    put32(image, 828 + 4 * ARP, 10);
    put32(image, 908 + 4 * BBPR, 9);
    put32(image, 988 + 4 * BBPR, 8);
    put32(image, 1068 + 4 * BBPR, 7);
    put32(image, 1148 + 4 * BBPR, 34);
    // The f texts take three bytes, so each number's table is 60 bytes long: f(1, d) starts at
    // 1228 and f(5, d) at 1228 + 4 * 60 = 1468.
    putText(image, 1228 + 3 * BBPU, "10");
    putText(image, 1468 + 3 * ARP, "9");
    image[1528] = 1;
    image[1531] = 1;

    TKilpailija k;
    std::memcpy(&k, image.constData(), sizeof k);
    EXPECT_EQ(k.Kilpnumero, 17);
    EXPECT_EQ(k.Nimi.text(), QStringLiteral("Virtanen Juha"));
    EXPECT_EQ(k.Seura.text(), QStringLiteral("Lahti"));
    EXPECT_EQ(k.Maa.text(), QStringLiteral("FIN"));
    EXPECT_EQ(k.ID.text(), QStringLiteral("12345"));
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y17"));
    EXPECT_TRUE(k.Osallistuu[FPPAS]);
    EXPECT_FALSE(k.Osallistuu[FPP]);
    EXPECT_EQ(k.Luokka[BBRS].text(), QStringLiteral("Master"));
    EXPECT_EQ(k.Ase(BBPR).text(), QStringLiteral("Colt"));
    EXPECT_EQ(k.Kaliiperi(BBRH).text(), QStringLiteral(".308"));
    EXPECT_EQ(k.Ase(APP).text(), QStringLiteral("Feinwerk"));
    EXPECT_EQ(k.Malli(ARP).text(), QStringLiteral("LG 300"));
    EXPECT_FALSE(k.hasKaliiperi(SBPR));
    EXPECT_TRUE(k.hasKaliiperi(FPPAS));
    EXPECT_EQ(k.Sijoitus[SBPS], 3);
    EXPECT_EQ(k.Kana[ARP], 10);
    EXPECT_EQ(k.Sika[BBPR], 9);
    EXPECT_EQ(k.Kalkkuna[BBPR], 8);
    EXPECT_EQ(k.Passi[BBPR], 7);
    EXPECT_EQ(k.Yhteensa[BBPR], 34);
    EXPECT_EQ(k.f(1, BBPU).text(), QStringLiteral("10"));
    EXPECT_EQ(k.f(5, ARP).text(), QStringLiteral("9"));
    EXPECT_TRUE(k.BBPPAggr);
    EXPECT_FALSE(k.BBPCAggr);
    EXPECT_FALSE(k.SBPPAggr);
    EXPECT_TRUE(k.SBPCAggr);
}

TEST(TKilpailija, GunBlockOffsets)
{
    struct Row {
        int d, ase, malli, kali;
    };
    // Each text takes 11 bytes, so a discipline with a calibre spans 33 bytes (206, 217, 228, next
    // at 239) and one without spans 22 (371, 382, next at 393). The value -1 marks a missing
    // calibre. The last text ends at 744, leaving three bytes before the int32 table at 748.
    const Row rows[] = {
        {BBPR, 206, 217, 228}, {BBPC, 239, 250, 261}, {BBPP, 272, 283, 294}, {BBPS, 305, 316, 327},
        {BBPU, 338, 349, 360}, {SBPR, 371, 382, -1},  {SBPC, 393, 404, -1},  {SBPP, 415, 426, -1},
        {SBPS, 437, 448, -1},  {SBPU, 459, 470, -1},  {FPP, 481, 492, 503},  {FPPAS, 514, 525, 536},
        {BBRS, 547, 558, 569}, {BBRH, 580, 591, 602}, {SBRS, 613, 624, -1},  {SBRL, 635, 646, -1},
        {SBRLOS, 657, 668, -1}, {SBRSOS, 679, 690, -1}, {APP, 701, 712, -1}, {ARP, 723, 734, -1},
    };
    TKilpailija k{};
    const char *base = reinterpret_cast<const char *>(&k);
    for (const Row &r : rows) {
        EXPECT_EQ(reinterpret_cast<const char *>(&k.Ase(r.d)) - base, r.ase) << LajiKoodi(r.d).toStdString();
        EXPECT_EQ(reinterpret_cast<const char *>(&k.Malli(r.d)) - base, r.malli) << LajiKoodi(r.d).toStdString();
        if (r.kali > 0) {
            EXPECT_EQ(reinterpret_cast<const char *>(&k.Kaliiperi(r.d)) - base, r.kali);
        }
        EXPECT_EQ(k.hasKaliiperi(r.d), r.kali > 0);
    }
}

TEST(TJoukkue, FieldsSitWhereTheFileHasThem)
{
    // The three names take 26 bytes each from 21 and the three ID texts 11 bytes each from 99,
    // which leaves 132 to 151 for five int32 values.
    QByteArray image(152, '\0');
    put32(image, 0, 2);
    putText(image, 4, "Kotka SBP");
    putText(image, 15, "SBP");
    putText(image, 21, "Aalto Ari");
    putText(image, 47, "Berg Bo");
    putText(image, 73, "Case Cid");
    putText(image, 99, "ID1");
    putText(image, 121, "ID3");
    put32(image, 132, 11);
    put32(image, 148, 55);
    TJoukkue t;
    std::memcpy(&t, image.constData(), sizeof t);
    EXPECT_EQ(t.Sijoitus, 2);
    EXPECT_EQ(t.JoukkNimi.text(), QStringLiteral("Kotka SBP"));
    EXPECT_EQ(t.JLaji.text(), QStringLiteral("SBP"));
    EXPECT_EQ(t.JKilpailija(1).text(), QStringLiteral("Aalto Ari"));
    EXPECT_EQ(t.JKilpailija(2).text(), QStringLiteral("Berg Bo"));
    EXPECT_EQ(t.JKilpailija(3).text(), QStringLiteral("Case Cid"));
    EXPECT_EQ(t.JKilpailijaID1.text(), QStringLiteral("ID1"));
    EXPECT_EQ(t.JKilpailijaID3.text(), QStringLiteral("ID3"));
    EXPECT_EQ(t.Varattu[0], 11);
    EXPECT_EQ(t.Varattu[4], 55);
}

TEST(Disciplines, TableFacts)
{
    EXPECT_EQ(LajiKoodi(SBRLOS), QStringLiteral("SBRLOS"));
    EXPECT_EQ(LajiKoodista(QStringLiteral("FPPAS")), FPPAS);
    // The lookup is case-sensitive and answers -1 for a code it does not find.
    EXPECT_EQ(LajiKoodista(QStringLiteral("fpp")), -1);
    EXPECT_EQ(LajiTieto(SBRSOS).ryhma, TLajiRyhma::Ei);
    EXPECT_FALSE(LajiTieto(BBPC).vienti);
    EXPECT_FALSE(LajiTieto(SBRLOS).lahetys);
    EXPECT_EQ(LuokkaLohkot(BBRS), (QStringList{"Int", "Master", "A", "B"}));
    EXPECT_EQ(LuokkaLohkot(FPPAS), (QStringList{"Int", "A", "B"}));
    EXPECT_TRUE(LuokkaLohkot(APP).isEmpty());
    EXPECT_STREQ(LajiTieto(FPPAS).title, "Field Pistol Production Any Sight");
}
