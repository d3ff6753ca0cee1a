/*
 * Checks the CSV export from single writers up to the menu command. VieLaji, VieAggr and
 * VieJoukkue each write one ranked list, VieTulokset goes through the lists and puts a file suffix
 * after a base name, and the Export1 action asks for that name first. The writers read the ranked
 * lists and not the register, so tests fill the lists by hand or run UpdateClick before exporting.
 * The files go to a temporary folder, and the command tests answer dialogs through a script.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "output/export.h"
#include "platform/dialogs.h"
#include "standings/recompute.h"

namespace {

// The marker text makes a missing file differ from an empty one in a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// The ID and Kana are derived from the totals: a total of 40 with passi 10 gives ID40 and Kana 30,
// so the counts still add up to the result.
TLajiKilpailija entry(const char *nimi, int sijoitus, const char *luokka, int total, int passi = 0)
{
    TLajiKilpailija e;
    e.Nimi.set(QString::fromUtf8(nimi));
    e.Sijoitus = sijoitus;
    e.Luokka.set(QString::fromLatin1(luokka));
    e.Sarja.set(QStringLiteral("Y"));
    e.ID.set(QStringLiteral("ID") + QString::number(total));
    e.Seura.set(QStringLiteral("Seura"));
    e.Yhteensa = total;
    e.Passi = passi;
    e.Kana = total - passi;
    return e;
}

const QByteArray kLajiHeader =
    "Category;Sport ID;Position;Last Name;First Name;Organization;Result;luokitus-1;Chic-1;Pig-1;Turk-1;Ram-1;"
    "fin-1;fin-2;fin-3;fin-4;fin-5\r\n";

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test writes without
        // a folder.
        ASSERT_TRUE(dir.isValid());
        match = NewMatch();
    }
    // The suffix follows the base name directly, with no separator: "BBPR.csv" becomes
    // kisaBBPR.csv.
    QString path(const QString &suffix) const { return dir.path() + QStringLiteral("/kisa") + suffix; }
    QString base() const { return dir.path() + QStringLiteral("/kisa"); }

    QTemporaryDir dir;
    std::unique_ptr<Match> match;
};

} // namespace

// The part before the first blank is the surname, and the rest is trimmed and becomes the first
// name. Without a blank the whole text counts as first name, and a leading blank gives an empty
// surname.
TEST(JaaNimi, SplitsAtTheFirstBlank)
{
    struct Case {
        const char *nimi, *surname, *first;
    };
    const Case cases[] = {
        {"Sukunimi Etunimi", "Sukunimi", "Etunimi"},
        {"Von Der Berg", "Von", "Der Berg"},
        {"Madonna", "", "Madonna"},
        {" Etunimi", "", "Etunimi"},
        {"Kivi  Aleksis ", "Kivi", "Aleksis"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const auto [s, f] = JaaNimi(QByteArray(c.nimi));
        EXPECT_EQ(s, QByteArray(c.surname)) << c.nimi;
        EXPECT_EQ(f, QByteArray(c.first)) << c.nimi;
    }
}

// The first three entries come out in list order with an empty class cell. The others follow
// grouped by class block, with the class filled in and none of the first three repeated. That is
// why Gran in slot 7 (A) is written before Fors in slot 6 (B).
TEST_F(ExportTest, PistolFileHasTopThreeThenClassBlocks)
{
    TLajiLista &l = match->lista(BBPR);
    l[1] = entry("Aalto Ari", 1, "Int", 40, 10);
    l[2] = entry("Berg Bo", 2, "A", 38);
    l[3] = entry("Case Cid", 3, "B", 36);
    l[4] = entry("Dahl Dan", 1, "A", 35);
    l[5] = entry("Eiluokka Eero", 2, "Eiluok", 34); // no band: listed in no block
    l[6] = entry("Fors Fia", 1, "B", 30);
    l[7] = entry("Gran Gus", 2, "A", 29);
    l[7].f1.set(QStringLiteral("10"));
    l[7].f5.set(QStringLiteral("9"));
    VieLaji(l, path("BBPR.csv"), LuokkaLohkot(BBPR));
    EXPECT_EQ(readAll(path("BBPR.csv")),
              kLajiHeader + "Y;ID40;1;Aalto;Ari;Seura;40;;30;0;0;10;;;;;\r\n"
                            "Y;ID38;2;Berg;Bo;Seura;38;;38;0;0;0;;;;;\r\n"
                            "Y;ID36;3;Case;Cid;Seura;36;;36;0;0;0;;;;;\r\n"
                            "Y;ID35;1;Dahl;Dan;Seura;35;A;35;0;0;0;;;;;\r\n"
                            "Y;ID29;2;Gran;Gus;Seura;29;A;29;0;0;0;10;;;;9\r\n"
                            "Y;ID30;1;Fors;Fia;Seura;30;B;30;0;0;0;;;;;\r\n");
}

// The top part has a fixed length of three rows. The unused third entry is written with empty
// texts, including the category, and zeros for its numbers.
TEST_F(ExportTest, RifleFileWithTwoCompetitorsStillHasThreeTopRows)
{
    TLajiLista &l = match->lista(SBRS);
    l[1] = entry("Aalto Ari", 1, "Master", 40);
    l[2] = entry("Berg Bo", 2, "Int", 30);
    VieLaji(l, path("SBRS.csv"), LuokkaLohkot(SBRS));
    EXPECT_EQ(readAll(path("SBRS.csv")), kLajiHeader + "Y;ID40;1;Aalto;Ari;Seura;40;;40;0;0;0;;;;;\r\n"
                                                       "Y;ID30;2;Berg;Bo;Seura;30;;30;0;0;0;;;;;\r\n"
                                                       ";;0;;;;0;;0;0;0;0;;;;;\r\n");
}

TEST_F(ExportTest, AirFileNumbersEveryCompetitor)
{
    TLajiLista &l = match->lista(APP);
    for (int i = 1; i <= 5; ++i)
        l[size_t(i)] = entry("Ilma Ismo", i, "", 50 - i);
    // APP has no class blocks, so the whole list is written in sequence instead of stopping after
    // the top three.
    VieLaji(l, path("APP.csv"), LuokkaLohkot(APP));
    const QList<QByteArray> lines = readAll(path("APP.csv")).split('\n');
    ASSERT_EQ(lines.size(), 7); // header, five rows, the empty tail after the last CR LF
    EXPECT_EQ(lines[5], "Y;ID45;5;Ilma;Ismo;Seura;45;;45;0;0;0;;;;;\r");
}

TEST_F(ExportTest, FinnishLettersPassAsWindows1252Bytes)
{
    TLajiLista &l = match->lista(FPP);
    l[1] = entry("Öhman Äijä", 1, "A", 20);
    l[1].Seura.set(QStringLiteral("Ähtäri;\"x\""));
    VieLaji(l, path("FPP.csv"), LuokkaLohkot(FPP));
    const QByteArray file = readAll(path("FPP.csv"));
    // A hex escape runs on through following hex digits. It works here because the next characters
    // (h, i, j, semicolon) are not among 0-9 and a-f; a following "a" or "e" would need a split
    // literal.
    EXPECT_TRUE(file.contains("Y;ID20;1;\xD6hman;\xC4ij\xE4;\xC4ht\xE4ri;\"x\";20;;")) << file.toStdString();
}

TEST_F(ExportTest, AggregateFileQuotesTextsAndWritesY)
{
    TAggrLista &a = match->aggrLista(TAggr::BBP);
    auto &e1 = a[1];
    e1.Nimi.set(QStringLiteral("Aalto Ari"));
    e1.Sijoitus = 1;
    e1.ID.set(QStringLiteral("F1"));
    e1.Seura = QStringLiteral("Kotka");
    e1.LajiYhteensa = {};
    e1.LajiYhteensa[BBPR] = 30;
    e1.LajiYhteensa[BBPC] = 33; // counted with C: never written
    e1.LajiYhteensa[BBPP] = 12;
    e1.LajiYhteensa[BBPS] = 25;
    e1.LajiYhteensa[BBPU] = 20;
    // The result is taken as stored and not summed from the written columns: 30 + 33 + 25 + 20 =
    // 108 counts BBPC, while the row shows the 12 of BBPP, and those columns add up to 87.
    e1.Yhteensa = 108;
    e1.Kana = 30;
    e1.Sika = 28;
    e1.Kalkkuna = 26;
    e1.Passi = 24;
    // entry 2 holds no competitor (a slot-parallel table), entry 3 does
    auto &e3 = a[3];
    e3.Nimi.set(QStringLiteral("Nuori"));
    e3.Sijoitus = 2;
    // The empty second entry is skipped without ending the file, and the position comes from
    // Sijoitus. "Nuori" has no blank, so it lands in the first-name column.
    VieAggr(a, TAggr::BBP, path("BBPAggr.csv"));
    EXPECT_EQ(readAll(path("BBPAggr.csv")),
              QByteArray("\"Category\";\"Position\";\"Last name\";\"Fist Name\";\"Sport ID\";\"Organization\";"
                         "\"bbpr-1\";\"bbpp-1\";\"bbps-1\";\"bbpu-1\";\"Result\";\"chic-1\";\"pig-1\";\"turk-1\";"
                         "\"ram-1\"\r\n"
                         "Y;1;\"Aalto\";\"Ari\";\"F1\";\"Kotka\";30;12;25;20;108;30;28;26;24\r\n"
                         "Y;2;\"\";\"Nuori\";\"\";\"\";0;0;0;0;0;0;0;0;0\r\n"));
}

TEST_F(ExportTest, TwoTotalAggregateHeadingsAreWrittenAsTheyStand)
{
    TAggrLista &a = match->aggrLista(TAggr::SBROS);
    a[1].Nimi.set(QStringLiteral("Aalto Ari"));
    a[1].Sijoitus = 1;
    a[1].LajiYhteensa[SBRSOS] = 7;
    a[1].LajiYhteensa[SBRLOS] = 9;
    a[1].Yhteensa = 16;
    VieAggr(a, TAggr::SBROS, path("SBROSAggr.csv"));
    const QByteArray file = readAll(path("SBROSAggr.csv"));
    // Beginning and end are checked separately, which leaves the headings after "Result" open. The
    // row must keep the heading order, SBRSOS before SBRLOS.
    EXPECT_TRUE(file.startsWith("\"Category\";\"Position\";\"Last name\";\"Fist Name\";\"Sport ID\";\"Organization\";"
                                "\"sbrsos-1\";\"sbrlos-2\";\"Result\""));
    EXPECT_TRUE(file.endsWith("Y;1;\"Aalto\";\"Ari\";\"\";\"\";7;9;16;0;0;0;0\r\n"));
}

TEST_F(ExportTest, AggregateWithoutFirstEntryGetsNoFile)
{
    TAggrLista &a = match->aggrLista(TAggr::Standing);
    // The first entry alone decides whether a file is made: a name in entry 2 does not help,
    // although a gap later in the list is harmless.
    a[2].Nimi.set(QStringLiteral("Aalto Ari"));
    VieAggr(a, TAggr::Standing, path("StandAggr.csv"));
    EXPECT_FALSE(QFile::exists(path("StandAggr.csv")));
}

// The position column is the row number, so the stored 7 comes out as 1. The name is cut at its
// first blank and serves as both team and organization; a name without a blank stays whole.
// Missing member IDs leave their separators in place, and the result is Yhteensa[4].
TEST_F(ExportTest, TeamFileNumbersItsRowsAndCutsTheName)
{
    TJoukkueLista &t = match->joukkueLista(TJoukkueRyhma::SBP);
    t[1].JoukkNimi.set(QStringLiteral("Kotka SBP"));
    t[1].Sijoitus = 7;
    t[1].Yhteensa[4] = 300;
    t[2].JoukkNimi.set(QStringLiteral("Hämeenlinn")); // ten characters, no blank
    t[2].JKilpailijaID1.set(QStringLiteral("A1"));
    t[2].JKilpailijaID3.set(QStringLiteral("C3"));
    t[2].Yhteensa[4] = 250;
    // Kept to show that the name is cut for the file and not in the list.
    const QByteArray before = QByteArray(t[2].JoukkNimi.data, 10);
    VieJoukkue(t, path("SBPTeams.csv"));
    EXPECT_EQ(readAll(path("SBPTeams.csv")), QByteArray("Category;team_members;team_name;position;organization;result\r\n"
                                                        "YJ;, , ;Kotka;1;Kotka;300\r\n"
                                                        "YJ;A1, , C3;H\xE4meenlinn;2;H\xE4meenlinn;250\r\n"));
    EXPECT_EQ(QByteArray(t[2].JoukkNimi.data, 10), before);
    EXPECT_EQ(t[1].Sijoitus, 7);
}

TEST_F(ExportTest, WritesTheFilesInOrderAndSkipsEmptyLists)
{
    EXPECT_EQ(VientiTiedostot().size(), 31);
    EXPECT_EQ(VientiTiedostot().first(), QStringLiteral("BBPR.csv"));
    EXPECT_EQ(VientiTiedostot()[11], QStringLiteral("SBRSOS.csv"));
    EXPECT_EQ(VientiTiedostot().last(), QStringLiteral("BBPTeams.csv"));
    EXPECT_FALSE(VientiTiedostot().contains(QStringLiteral("BBPC.csv")));

    // BBPC and SBPC have competitors but get no file, so ARP is the one list of the three that is
    // written.
    match->lista(BBPC)[1] = entry("Aalto Ari", 1, "A", 30);
    match->lista(SBPC)[1] = entry("Aalto Ari", 1, "A", 30);
    match->lista(ARP)[1] = entry("Aalto Ari", 1, "", 30);
    // an earlier export left a file for a list that is now empty
    QFile old(path("BBPR.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    VieTulokset(*match, base());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"kisaARP.csv", "kisaBBPR.csv"}));
    EXPECT_EQ(readAll(path("BBPR.csv")), QByteArray("old"));
}

namespace {
class ExportCommandTest : public ExportTest {
protected:
    // The base SetUp must run first because it creates the match the forms are built on. TearDown
    // destroys the forms while the match still exists, since members go after it.
    void SetUp() override
    {
        ExportTest::SetUp();
        CreateForms(*match);
    }
    void TearDown() override { DestroyForms(); }
    void exportNow() { Form1->findChild<QAction *>(QStringLiteral("Export1"))->trigger(); }
    Dialogs::Script script;
};
} // namespace

TEST_F(ExportCommandTest, NothingToSaveWithoutCompetitors)
{
    AddCompetitor(*match, 500, QStringLiteral("Vara Ville")); // slot 500 is never counted
    match->Tallentamatta = true;
    // The message must come before any file dialog, and the unsaved flag must stay as it was.
    exportNow();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("There is nothing much to save."));
    EXPECT_TRUE(script.fileDialogs.empty());
    EXPECT_TRUE(match->Tallentamatta);
}

TEST_F(ExportCommandTest, ExportsUnderTheBaseNameAndKeepsTheUnsavedFlag)
{
    AddCompetitor(*match, 1, QStringLiteral("Aalto Ari"));
    match->lista(BBPR)[1] = entry("Aalto Ari", 1, "A", 30);
    match->Tallentamatta = true;
    // The results fit a rule that drops the last four characters of the name: "tulos.xlsx" leaves
    // "tulos." and gives tulos.BBPR.csv. The second name first becomes "tulos.csv" and then leaves
    // "tulos". Each export takes the next name from the script.
    script.fileNames = {dir.path() + QStringLiteral("/tulos.xlsx"), dir.path() + QStringLiteral("/tulos")};
    exportNow();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("Export file"));
    EXPECT_EQ(script.fileDialogs[0].filter, QStringLiteral("csv files (*.csv)"));
    EXPECT_TRUE(script.fileDialogs[0].fileName.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/tulos.BBPR.csv")));
    EXPECT_TRUE(match->Tallentamatta);
    const QByteArray first = readAll(dir.path() + QStringLiteral("/tulos.BBPR.csv"));

    // a name typed without an extension gets ".csv" from the dialog
    exportNow();
    EXPECT_EQ(readAll(dir.path() + QStringLiteral("/tulosBBPR.csv")), first);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(ExportCommandTest, CancelWritesNothingAndKeepsTheFlag)
{
    AddCompetitor(*match, 1, QStringLiteral("Aalto Ari"));
    match->lista(BBPR)[1] = entry("Aalto Ari", 1, "A", 30);
    match->Tallentamatta = true;
    // An empty name is how the script plays a cancelled dialog.
    script.fileNames = {QString()};
    exportNow();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(match->Tallentamatta);
}

TEST_F(ExportCommandTest, AnUnwritableFileStopsTheExportWithAnError)
{
    AddCompetitor(*match, 1, QStringLiteral("Aalto Ari"));
    match->lista(BBPR)[1] = entry("Aalto Ari", 1, "A", 30);
    match->lista(BBPP)[1] = entry("Aalto Ari", 1, "A", 30);
    match->lista(ARP)[1] = entry("Aalto Ari", 1, "", 30);
    match->Tallentamatta = true;
    // a folder stands where the second file would go
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kisaBBPP.csv")));
    // BBPR comes before BBPP in the export order and ARP after it. The first file therefore stays
    // on disk, while the last is never reached.
    script.fileNames = {dir.path() + QStringLiteral("/kisa.csv")};
    exportNow();
    const QString error = script.lastError();
    EXPECT_TRUE(error.contains(QStringLiteral("kisaBBPP.csv"))) << error.toStdString();
    EXPECT_TRUE(QFile::exists(path("BBPR.csv")));
    EXPECT_FALSE(QFile::exists(path("ARP.csv")));
    EXPECT_TRUE(match->Tallentamatta);
}

TEST_F(ExportTest, AFullRegisterExportsEveryRankedCompetitorAndTeam)
{
    auto full = NewMatch();
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        TKilpailija &k = AddCompetitor(*full, s, QStringLiteral("Ampuja%1 Etu").arg(s));
        SetResult(k, ARP, s % 7, 0, 0, 0);
        SetResult(k, BBPR, s % 9, 0, 0, 0);
    }
    for (int t = 1; t <= MaxJoukkueet; ++t) {
        full->joukkue(t).JoukkNimi.set(QStringLiteral("T%1 FP").arg(t));
        full->joukkue(t).JLaji.set(QStringLiteral("FP"));
    }
    RecordingSink sink;
    // The export reads the ranked lists, so they must be computed from the register first. The
    // results repeat and include zeros (s = 7 and s = 14 both get 0 in ARP), and those competitors
    // must still be listed.
    UpdateClick(*full, sink);
    VieTulokset(*full, base());
    EXPECT_EQ(readAll(path("ARP.csv")).count('\n'), 1 + MaxKilpailijat);
    // top three and every class block row: all 500 competitors
    EXPECT_EQ(readAll(path("BBPR.csv")).count('\n'), 1 + MaxKilpailijat);
    // These teams have no members, yet each of them gets a row.
    EXPECT_EQ(readAll(path("FPTeams.csv")).count('\n'), 1 + MaxJoukkueet);
}
