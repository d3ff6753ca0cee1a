/*
 * Exercises the reading and writing of a saved match, which is four files: the summary lines under
 * the picked name, the settings text, and fixed-size records of competitors and teams. Some tests
 * go through the disk with SaveMatchFiles and LoadMatchFiles; others take the bytes from
 * MatchFileImage, change one part and hand them to ReadMatchFiles, which needs no files. A
 * Snapshot taken before a load that must fail is compared with the match afterwards. Dates are
 * written in the current short date format, so the fixture sets the Finnish one and puts the
 * earlier one back.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "matchfiles/fullmatch.h"
#include "matchfiles/matchfiles.h"
#include "platform/errors.h"
#include "platform/shortdate.h"

namespace {

// EXPECT is used since a fatal ASSERT needs a function returning void. If the file does not open,
// the test is marked failed and goes on with empty bytes.
QByteArray readFile(const QString &name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// The ASSERT leaves this helper, not the calling test. The file is closed, and its bytes written
// out, when f is destroyed.
void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    f.write(bytes);
}

// Everything the files hold, to see that a failing load changed nothing.
struct Snapshot {
    QByteArray kilpailijat, joukkueet;
    QStringList texts;
    QList<int> numbers;
    QDate alku, loppu;

    // The registers are copied as raw memory, so padding and the bytes after a text's length count
    // in the comparison too. sizeof covers a whole register only while it is stored inside the
    // match; with a container on the heap it would give the size of the container object.
    explicit Snapshot(const Match &m)
        : kilpailijat(reinterpret_cast<const char *>(m.KilpRekisteri.data()), sizeof m.KilpRekisteri),
          joukkueet(reinterpret_cast<const char *>(m.JoukkueRekisteri.data()), sizeof m.JoukkueRekisteri),
          texts{m.JSeura, m.Paikka, m.PvmTeksti, m.KilpJohtaja, m.Taso},
          numbers{m.Ennatyskelpoinen, m.KilpnumeroLaskuri},
          alku(m.Alkupvm), loppu(m.LoppuPvm)
    {
        for (int g = 0; g < AsetusRyhmaCount; ++g)
            numbers << m.Mukana[size_t(g)] << m.Shots[size_t(g)];
    }
    bool operator==(const Snapshot &o) const
    {
        return kilpailijat == o.kilpailijat && joukkueet == o.joukkueet && texts == o.texts && numbers == o.numbers
            && alku == o.alku && loppu == o.loppu;
    }
};

const ShortDateFormat Finnish{QChar(u'.'), QStringLiteral("d/m/yyyy")};
const ShortDateFormat Upload{QChar(u'-'), QStringLiteral("yyyy/mm/dd")};

class MatchFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = ShortDateFormat::current();
        ShortDateFormat::setCurrent(Finnish);
    }
    void TearDown() override { ShortDateFormat::setCurrent(saved); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // A loadable match with a few competitors, with its dates and level.
    std::unique_ptr<Match> smallMatch()
    {
        auto m = NewMatch();
        m->Alkupvm = QDate(2009, 2, 25);
        m->LoppuPvm = QDate(2009, 2, 26);
        m->Taso = QStringLiteral("Kans.");
        AddCompetitor(*m, 1, QStringLiteral("Virtanen Matti"));
        AddCompetitor(*m, 2, QStringLiteral("Äijälä Pekka"));
        return m;
    }

    QTemporaryDir dir;
    ShortDateFormat saved;
};

} // namespace

TEST_F(MatchFilesTest, FullMatchSavesLoadsAndSavesAgainToTheSameBytes)
{
    auto m = fullmatch::FullMatch();
    const QStringList summary = {QStringLiteral("Club: HäMAS"), QStringLiteral("Place: Hämeenlinna")};
    SaveMatchFiles(*m, path("eka.vkt"), summary);
    // FullMatch fills slots 1 to 499 and leaves 500 free, hence 499 records; 100 teams of 152
    // bytes make 15200.
    EXPECT_EQ(readFile(path("ekaTulokset.dat")).size(), 499 * 1532);
    EXPECT_EQ(readFile(path("ekaJoukkueet.dat")).size(), 15200);

    auto loaded = NewMatch();
    const QStringList lines = LoadMatchFiles(*loaded, path("eka.vkt"), false);
    EXPECT_EQ(lines, summary);
    // The slots lie next to each other, so one compare covers all 499. It includes the bytes
    // behind the texts, which the files therefore have to carry. FullMatch has zeroed Padding,
    // which a load does not restore.
    EXPECT_EQ(std::memcmp(&loaded->kilpailija(1), &m->kilpailija(1), 499 * sizeof(TKilpailija)), 0);
    EXPECT_EQ(loaded->Taso, QStringLiteral("SM"));
    EXPECT_EQ(loaded->LoppuPvm, QDate(2012, 3, 6));

    // Saving what was loaded, with the loaded lines as summary, shows anything that the load lost
    // or changed.
    SaveMatchFiles(*loaded, path("toka.vkt"), lines);
    for (const char *suffix : {".vkt", ".dat", "Tulokset.dat", "Joukkueet.dat"})
        EXPECT_EQ(readFile(path(QStringLiteral("eka") + suffix)), readFile(path(QStringLiteral("toka") + suffix)))
            << suffix;
}

TEST_F(MatchFilesTest, SettingsFileIsSeventeenAnsiLinesWithCrLf)
{
    auto m = fullmatch::FullMatch();
    const MatchFileBytes b = MatchFileImage(*m, {QStringLiteral("Kilpailut ovat ennätyskelpoiset ")});
    // Seven lines of texts, dates and the counter, then five flags and five shot counts. Letters
    // such as ä are one byte, 0xE4, in the file.
    EXPECT_EQ(b.settings, QByteArray("H\xe4MAS\r\nH\xe4meenlinna\r\n5.3.2012\r\n6.3.2012\r\n\xd6ljynen \xc5ke\r\n"
                                     "SM\r\n612\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\n40\r\n60\r\n80\r\n40\r\n60\r\n"));
    // The literal is UTF-8, where ä is the two bytes C3 A4; the replace makes the expected
    // one-byte form.
    EXPECT_EQ(b.summary, QByteArray("Kilpailut ovat ennätyskelpoiset \r\n").replace("\xc3\xa4", "\xe4"));
}

TEST_F(MatchFilesTest, RecordIsReadFieldByFieldWithTextsCutToCapacity)
{
    QByteArray rec(1532, '\0');
    // Offsets are written as numbers and not taken from TKilpailija, so a moved field in the
    // struct makes this test fail instead of moving the expected format along.
    auto put32 = [&](int at, int32_t v) { std::memcpy(rec.data() + at, &v, 4); };
    // The length byte is passed separately from the text, so it can claim more or less than the
    // bytes that follow.
    auto putText = [&](int at, uint8_t len, const QByteArray &text) {
        rec[at] = char(len);
        std::memcpy(rec.data() + at + 1, text.constData(), size_t(text.size()));
    };
    put32(0, 17);
    // The length byte says 40 but a name holds 25: 14 letters, a space and 10 letters. That leaves
    // out Xyz.
    putText(4, 40, QByteArray("Pitkänimisempi Kilpailija Xyz").replace("\xc3\xa4", "\xe4"));
    putText(45, 6, "FIN123");
    putText(56, 3, "Y17");
    rec[60 + APP] = 1;
    putText(701, 7, "Steyr LP");   // APP Ase, one byte beyond its length left over
    putText(712, 4, "LP10");       // APP Malli
    putText(723, 8, "Feinwerk");   // ARP Ase
    putText(734, 3, "700");        // ARP Malli
    // Class texts start at 80 and take 12 bytes each; entry 7 comes back as Luokka[BBRS].
    putText(80 + 7 * 12, 6, "Master");
    rec[745] = char(0xAA);         // padding
    put32(828 + 4 * BBPS, 9);
    put32(1148 + 4 * ARP, 58);
    putText(1348 + 3 * ARP, 3, "10"); // f3 of ARP, length above capacity 2
    rec[1529] = 1;

    auto m = NewMatch();
    m->kilpailija(1).Padding[0] = 0x55;
    // The other three parts come from a valid small match, so the handmade record is the one thing
    // under test.
    MatchFileBytes b = MatchFileImage(*smallMatch(), {});
    b.competitors = rec;
    ReadMatchFiles(*m, b, false);

    const TKilpailija &k = m->kilpailija(1);
    EXPECT_EQ(k.Kilpnumero, 17);
    EXPECT_EQ(k.Nimi.len, 25);
    EXPECT_EQ(k.Nimi.text(), QStringLiteral("Pitkänimisempi Kilpailija"));
    EXPECT_EQ(k.ID.text(), QStringLiteral("FIN123"));
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y17"));
    EXPECT_TRUE(k.Osallistuu[APP]);
    EXPECT_EQ(k.Ase(APP).text(), QStringLiteral("Steyr L"));
    // The byte past the length is not part of the text but is kept, as saving a loaded match has
    // to give the same bytes.
    EXPECT_EQ(k.Ase(APP).data[7], 'P');
    EXPECT_EQ(k.Malli(APP).text(), QStringLiteral("LP10"));
    EXPECT_EQ(k.Ase(ARP).text(), QStringLiteral("Feinwerk"));
    EXPECT_EQ(k.Malli(ARP).text(), QStringLiteral("700"));
    EXPECT_EQ(k.Luokka[BBRS].text(), QStringLiteral("Master"));
    EXPECT_EQ(k.Luokka[BBPR].text(), QString());
    EXPECT_EQ(k.Kana[BBPS], 9);
    EXPECT_EQ(k.Yhteensa[ARP], 58);
    EXPECT_EQ(k.f3[ARP].len, 2);
    EXPECT_EQ(k.f3[ARP].text(), QStringLiteral("10"));
    EXPECT_FALSE(k.BBPPAggr);
    EXPECT_TRUE(k.BBPCAggr);
    // 0x55 was in the slot before and 0xAA in the file: padding is not copied from the record.
    EXPECT_EQ(k.Padding[0], 0x55);
    EXPECT_TRUE(m->kilpailija(2).Nimi.isEmpty());
}

TEST_F(MatchFilesTest, TeamRecordsKeepTheirIdsEmptyAndLaterSlotsAsTheyWere)
{
    auto m = NewMatch();
    m->joukkue(3).JoukkNimi.set(QStringLiteral("Vanha BBP"));
    TJoukkue j{};
    j.Sijoitus = 2;
    j.JoukkNimi.set(QStringLiteral("Kotka BBP"));
    j.JLaji.set(QStringLiteral("BBP"));
    j.JKilpailija2.set(QStringLiteral("Virtanen Matti"));
    j.JKilpailijaID1.set(QStringLiteral("FIN1"));
    j.Varattu[4] = 77;
    MatchFileBytes b = MatchFileImage(*smallMatch(), {});
    // Two records, not the 100 that a save writes: a shorter team file is accepted if it ends on a
    // whole record.
    b.teams = QByteArray(reinterpret_cast<const char *>(&j), 152).repeated(2);
    ReadMatchFiles(*m, b, false);
    for (int s : {1, 2}) {
        EXPECT_EQ(m->joukkue(s).JoukkNimi.text(), QStringLiteral("Kotka BBP"));
        EXPECT_EQ(m->joukkue(s).JKilpailija2.text(), QStringLiteral("Virtanen Matti"));
        EXPECT_EQ(m->joukkue(s).Sijoitus, 2);
        EXPECT_EQ(m->joukkue(s).Varattu[4], 77);
        // FIN1 was in the record, but the member ID is empty after reading, while the Varattu byte
        // above comes through.
        EXPECT_TRUE(m->joukkue(s).JKilpailijaID1.isEmpty());
    }
    EXPECT_EQ(m->joukkue(3).JoukkNimi.text(), QStringLiteral("Vanha BBP"));
}

TEST_F(MatchFilesTest, RecordCountIsTheLastNamedSlotBelow500)
{
    struct Case {
        std::vector<int> named;
        int count;
    };
    // Gaps count: {1, 2, 7} gives 7, since a record's place in the file is its slot number. Slot
    // 500 is left out, so {3, 500} gives 3.
    const Case cases[] = {{{}, 0}, {{1, 2, 7}, 7}, {{500}, 0}, {{3, 500}, 3}, {{499}, 499}};
    for (const Case &c : cases) {
        auto m = NewMatch();
        for (int s : c.named)
            AddCompetitor(*m, s, QStringLiteral("K %1").arg(s));
        EXPECT_EQ(LaskeKilpailijat(*m), c.count) << c.named.size();
    }
}

TEST_F(MatchFilesTest, SavedSlotsComeBackAndFreeSlotsStayFree)
{
    auto m = smallMatch();
    AddCompetitor(*m, 7, QStringLiteral("Seitsemäs"));
    AddCompetitor(*m, 500, QStringLiteral("Varalla"));
    SaveMatchFiles(*m, path("k.vkt"), {});
    // Slots 3 to 6 are free but lie before slot 7, so they are written as records too. The
    // competitor in slot 500 is not saved.
    EXPECT_EQ(readFile(path("kTulokset.dat")).size(), 7 * 1532);
    auto loaded = NewMatch();
    LoadMatchFiles(*loaded, path("k.vkt"), false);
    EXPECT_EQ(loaded->kilpailija(7).Nimi.text(), QStringLiteral("Seitsemäs"));
    for (int s : {3, 4, 5, 6, 500}) {
        EXPECT_TRUE(loaded->kilpailija(s).Nimi.isEmpty()) << s;
        EXPECT_EQ(loaded->kilpailija(s).Kilpnumero, 0) << s;
    }
}

TEST_F(MatchFilesTest, EmptyRegisterSavesNoRecordsAndLoadsBackEmpty)
{
    auto m = smallMatch();
    m->TyhjennaKilpRekisteri();
    m->joukkue(5).JoukkNimi.set(QStringLiteral("Tiimi SBP"));
    m->JSeura = QStringLiteral("PSA");
    SaveMatchFiles(*m, path("tyhja.vkt"), {});
    EXPECT_EQ(readFile(path("tyhjaTulokset.dat")).size(), 0);
    EXPECT_EQ(readFile(path("tyhjaJoukkueet.dat")).size(), 15200);
    // The target starts with two competitors, and loading zero records has to remove them. Team
    // slots beyond the end of their file, in contrast, keep their content.
    auto loaded = smallMatch();
    LoadMatchFiles(*loaded, path("tyhja.vkt"), false);
    EXPECT_EQ(LaskeKilpailijat(*loaded), 0);
    EXPECT_EQ(loaded->KilpnumeroLaskuri, 0);
    EXPECT_EQ(loaded->joukkue(5).JoukkNimi.text(), QStringLiteral("Tiimi SBP"));
    EXPECT_EQ(loaded->JSeura, QStringLiteral("PSA"));
}

TEST_F(MatchFilesTest, BaseNameLosesTheLastFourCharactersOfTheFileName)
{
    // The last four characters go, whatever they are: kisa.xlsx keeps its dot and kisa2012 loses
    // 2012. The three characters of abc stay whole, and the cut does not reach into the directory:
    // /kisat/.vkt leaves /kisat/.
    const std::pair<const char *, const char *> cases[] = {
        {"/kisat/kisa.vkt", "/kisat/kisa"},
        {"/kisat/kisa.txt", "/kisat/kisa"},
        {"/kisat/kisa.xlsx", "/kisat/kisa."},
        {"/kisat/kisa2012", "/kisat/kisa"},
        {"/kisat.2012/abc", "/kisat.2012/abc"},
        {"/kisat/.vkt", "/kisat/"},
        {"abc", "abc"},
    };
    for (const auto &[picked, base] : cases)
        EXPECT_EQ(MatchBaseName(QString::fromUtf8(picked)), QString::fromUtf8(base)) << picked;
    const MatchFileNames n = MatchFileNames::forPicked(QStringLiteral("/k/kisa.txt"));
    // The summary goes to the name as picked; the other three are built from the base name.
    EXPECT_EQ(n.summary, QStringLiteral("/k/kisa.txt"));
    EXPECT_EQ(n.settings, QStringLiteral("/k/kisa.dat"));
    EXPECT_EQ(n.competitors, QStringLiteral("/k/kisaTulokset.dat"));
    EXPECT_EQ(n.teams, QStringLiteral("/k/kisaJoukkueet.dat"));
}

TEST_F(MatchFilesTest, OldSettingsFormatHasAFreeTextDateAndLeavesTheDates)
{
    auto m = smallMatch();
    m->Alkupvm = QDate(2010, 1, 2);
    MatchFileBytes b = MatchFileImage(*m, {});
    // The third line is free text in place of the two dates, which makes 16 lines. The other parts
    // of the image are used unchanged.
    b.settings = "PSA\r\nPori\r\nkesakuu 2003\r\nMakinen\r\nEnk.\r\n55\r\nTRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\n"
                 "60\r\n80\r\n40\r\n60\r\n80\r\n";
    ReadMatchFiles(*m, b, true);
    EXPECT_EQ(m->JSeura, QStringLiteral("PSA"));
    EXPECT_EQ(m->PvmTeksti, QStringLiteral("kesakuu 2003"));
    EXPECT_EQ(m->KilpJohtaja, QStringLiteral("Makinen"));
    EXPECT_EQ(m->Taso, QStringLiteral("Enk."));
    EXPECT_TRUE(m->Ennatyskelpoinen);
    EXPECT_EQ(m->KilpnumeroLaskuri, 55);
    EXPECT_EQ(m->Mukana, (std::array<bool, 5>{true, true, false, true, false}));
    EXPECT_EQ(m->Shots, (std::array<int32_t, 5>{60, 80, 40, 60, 80}));
    // Neither date is in the old file, so both stay as the match had them, even with the end now
    // before the start.
    EXPECT_EQ(m->Alkupvm, QDate(2010, 1, 2));
    EXPECT_EQ(m->LoppuPvm, QDate(2009, 2, 26));
}

TEST_F(MatchFilesTest, CurrentFileReadAsOldFormatStopsAtTheLevelLine)
{
    auto saved = smallMatch();
    saved->Taso = QStringLiteral("SM");
    // Read as old format, the lines shift by one: the end date is taken as the director, the
    // director as the level, and the sixth line, SM, as the counter, where the conversion fails.
    SaveMatchFiles(*saved, path("uusi.vkt"), {});
    auto m = smallMatch();
    const Snapshot before(*m);
    try {
        LoadMatchFiles(*m, path("uusi.vkt"), true);
        FAIL() << "loaded";
    } catch (const EConvertError &e) {
        EXPECT_TRUE(e.message().contains(path("uusi.dat"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("'SM'"))) << e.message().toStdString();
    }
    EXPECT_TRUE(Snapshot(*m) == before);
}

TEST_F(MatchFilesTest, FlagLinesTakeOnlyTheExactWords)
{
    // Word, value before, value after. Anything but TRUE or FALSE in capitals, even with one
    // trailing space, leaves the flag as it was and is not an error.
    const std::tuple<const char *, bool, bool> cases[] = {
        {"TRUE", false, true}, {"FALSE", true, false}, {"true", false, false}, {"false", true, true},
        {"True", true, true},  {"", false, false},      {"TRUE ", false, false},
    };
    for (const auto &[word, before, after] : cases) {
        auto m = smallMatch();
        m->mukana(TLajiRyhma::FP) = before;
        MatchFileBytes b = MatchFileImage(*m, {});
        // The split at LF leaves the CR on each line, so the new word needs its own.
        QList<QByteArray> lines = b.settings.split('\n');
        lines[9] = QByteArray(word) + '\r'; // line 10: FPMukana
        b.settings = lines.join('\n');
        ReadMatchFiles(*m, b, false);
        EXPECT_EQ(m->mukana(TLajiRyhma::FP), after) << word;
    }
}

TEST_F(MatchFilesTest, NumbersAreTheFirstWordAndZeroAtTheEnd)
{
    auto m = smallMatch();
    MatchFileBytes b = MatchFileImage(*m, {});
    // The counter skips the blank line and the leading spaces, takes -12 and drops the rest of its
    // line, so TRUE is the next flag. The file ends after three flags, and the missing shot counts
    // become 0, replacing the 60 set below.
    b.settings = "A\r\nB\r\n1.1.2001\r\n2.1.2001\r\nC\r\nMM\r\n  \r\n  -12 muuta\r\nTRUE\r\nFALSE\r\nTRUE\r\n";
    m->shots(TLajiRyhma::BBP) = 60;
    ReadMatchFiles(*m, b, false);
    EXPECT_EQ(m->KilpnumeroLaskuri, -12);
    EXPECT_TRUE(m->mukana(TLajiRyhma::BBP));
    EXPECT_FALSE(m->mukana(TLajiRyhma::SBP));
    EXPECT_TRUE(m->mukana(TLajiRyhma::FP));
    EXPECT_EQ(m->Shots, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    // In the current format the text of the end date line is kept here, besides being parsed into
    // LoppuPvm.
    EXPECT_EQ(m->PvmTeksti, QStringLiteral("2.1.2001"));
    EXPECT_EQ(m->LoppuPvm, QDate(2001, 1, 2));
}

TEST_F(MatchFilesTest, DatesWrittenAfterAnUploadLoadUnderAnotherFormat)
{
    const ShortDateFormat locale = ShortDateFormat::fromLocale();
    // Nine pairs of written and current format. The start date would show a swapped day and month,
    // 5 March turning into 3 May; 17 cannot be a month.
    for (const ShortDateFormat &written : {Upload, Finnish, locale}) {
        ShortDateFormat::setCurrent(written);
        auto m = smallMatch();
        m->Alkupvm = QDate(2012, 3, 5);
        m->LoppuPvm = QDate(2012, 3, 17);
        SaveMatchFiles(*m, path("pvm.vkt"), {});
        EXPECT_TRUE(readFile(path("pvm.dat")).contains(written.format(QDate(2012, 3, 17)).toLatin1()));
        for (const ShortDateFormat &reading : {Upload, Finnish, locale}) {
            ShortDateFormat::setCurrent(reading);
            auto loaded = NewMatch();
            LoadMatchFiles(*loaded, path("pvm.vkt"), false);
            EXPECT_EQ(loaded->Alkupvm, QDate(2012, 3, 5)) << written.pattern.toStdString() << " read as "
                                                          << reading.pattern.toStdString();
            EXPECT_EQ(loaded->LoppuPvm, QDate(2012, 3, 17));
        }
    }
}

TEST_F(MatchFilesTest, FailingLoadLeavesTheMatchAsItWas)
{
    // The image is made under the Finnish format, so the settings hold 5.3.2012 and 6.3.2012,
    // which the cases below replace. QByteArray::replace does nothing when its text is not found,
    // so changes to the dates or numbers in FullMatch have to be followed here.
    auto good = fullmatch::FullMatch(7);
    const MatchFileBytes image = MatchFileImage(*good, {QStringLiteral("Club: X")});
    struct Case {
        const char *what;
        std::function<void(MatchFileBytes &)> damage;
        const char *file; // named in the message; empty: no file at all
    };
    // A null damage means that the named file is removed instead. 8O ends in the letter O. Half a
    // record is 766 bytes after three whole ones; 499 + 2 records make 501, one above the 500
    // slots, and 100 + 1 teams one above the 100.
    const Case cases[] = {
        {"summary missing", nullptr, ".vkt"},
        {"settings missing", nullptr, ".dat"},
        {"competitors missing", nullptr, "Tulokset.dat"},
        {"teams missing", nullptr, "Joukkueet.dat"},
        {"start date", [](MatchFileBytes &b) { b.settings.replace("5.3.2012", "32.3.2012"); }, ".dat"},
        {"end date", [](MatchFileBytes &b) { b.settings.replace("6.3.2012", "maaliskuu"); }, ".dat"},
        {"number", [](MatchFileBytes &b) { b.settings.replace("\r\n612\r\n", "\r\nX612\r\n"); }, ".dat"},
        {"shots", [](MatchFileBytes &b) { b.settings.replace("\r\n80\r\n", "\r\n8O\r\n"); }, ".dat"},
        {"half a record", [](MatchFileBytes &b) { b.competitors = b.competitors.left(3 * 1532 + 766); },
         "Tulokset.dat"},
        {"501 records", [](MatchFileBytes &b) { b.competitors += b.competitors.left(2 * 1532); }, "Tulokset.dat"},
        {"short team file", [](MatchFileBytes &b) { b.teams.chop(1); }, "Joukkueet.dat"},
        {"101 teams", [](MatchFileBytes &b) { b.teams += b.teams.left(152); }, "Joukkueet.dat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, and the four files are rewritten below, so neither damage nor a
        // removed file carries over.
        MatchFileBytes b = image;
        if (c.damage)
            c.damage(b);
        const QString base = path(QStringLiteral("vika"));
        writeFile(base + ".vkt", b.summary);
        writeFile(base + ".dat", b.settings);
        writeFile(base + "Tulokset.dat", b.competitors);
        writeFile(base + "Joukkueet.dat", b.teams);
        if (!c.damage)
            QFile::remove(base + c.file);

        auto m = smallMatch();
        // Gives the target a team and a flag of its own, so a load that wrote part of its data
        // would show in the snapshot.
        m->joukkue(1).JoukkNimi.set(QStringLiteral("Pysyy BBP"));
        m->mukana(TLajiRyhma::SBR) = true;
        const Snapshot before(*m);
        try {
            LoadMatchFiles(*m, base + ".vkt", false);
            ADD_FAILURE() << "loaded";
        } catch (const EOstralaError &e) {
            EXPECT_TRUE(e.message().contains(u'"' + base + c.file + u'"')) << e.message().toStdString();
        }
        EXPECT_TRUE(Snapshot(*m) == before);
    }
}

TEST_F(MatchFilesTest, FailingSaveLeavesTheEarlierFilesInPlace)
{
    auto m = smallMatch();
    SaveMatchFiles(*m, path("kisa.vkt"), {QStringLiteral("vanha")});
    const QByteArray oldSettings = readFile(path("kisa.dat"));
    QFile::remove(path("kisaJoukkueet.dat"));
    // A directory in place of the team file makes that one write fail, although the other three
    // names are free to be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kisaJoukkueet.dat")));

    AddCompetitor(*m, 3, QStringLiteral("Uusi"));
    m->JSeura = QStringLiteral("Muuttunut");
    EXPECT_THROW(SaveMatchFiles(*m, path("kisa.vkt"), {QStringLiteral("uusi")}), EInOutError);
    EXPECT_EQ(readFile(path("kisa.vkt")), QByteArray("vanha\r\n"));
    EXPECT_EQ(readFile(path("kisa.dat")), oldSettings);
    // Still the two records of the first save, though the match now has three competitors.
    EXPECT_EQ(readFile(path("kisaTulokset.dat")).size(), 2 * 1532);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // QDir::Files leaves out the directory. The exact list also shows that no temporary file
    // remains.
    EXPECT_EQ(left, (QStringList{"kisa.dat", "kisa.vkt", "kisaTulokset.dat"}));
}

TEST_F(MatchFilesTest, TextLinesEndAtCrLfLfOrCr)
{
    // CR LF counts as one line end. A line end closes a line without opening another: two CR LF
    // after a give one empty line, and empty input gives no line.
    EXPECT_EQ(TextFileLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(TextFileLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(TextFileLines(""), QStringList());
    // Bytes are read as one-byte characters, not as UTF-8: 0xE4 alone is ä.
    EXPECT_EQ(TextFileLines("\xe4"), QStringList{QStringLiteral("ä")});
}
