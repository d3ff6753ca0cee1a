/*
 * Drives the upload window against a live MariaDB server and compares what arrives in Kilpailut
 * with the standings lists of the match. The fixture empties the table, fills in a match and
 * stores the connection settings; a typical test then puts entries into lists, queues an answer
 * for the login dialog, connects, ticks groups, sends, and reads the rows back through a separate
 * root session. Error messages are collected by the dialog script, so they are checked by count
 * and text. Tests that change grants, autocommit or the running state of the server put them back,
 * since the server is shared.
 */
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/shortdate.h"
#include "testserver.h"
#include "upload/database.h"
#include "upload/tietokantakirjautuminen.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "standings/recompute.h"
#include <QComboBox>
#include <QDateEdit>

// Readable failure output for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Kind = Dialogs::Script::Kind;

// One standings entry written straight into a list, as a recompute leaves it.
struct E {
    int sijoitus;
    const char *nimi;
    const char *luokka = "Int";
    int yhteensa = 10;
    const char *seura = "SA";
    const char *ase = "Ruger";
    const char *kaliiperi = ".44";
};

// Fills entry i of list d. The list decides which texts apply: one without classes gets an empty
// Luokka, and one without calibers keeps the Kaliiperi it had.
void Put(Match &m, int d, int i, const E &e)
{
    TLajiKilpailija &k = m.lista(d)[size_t(i)];
    k.Sijoitus = e.sijoitus;
    k.Kilpnumero = i;
    k.Nimi.set(QString::fromUtf8(e.nimi));
    k.Seura.set(QString::fromUtf8(e.seura));
    k.Luokka.set(LajiTieto(d).luokat == LuokkaLaji::None ? QString() : QString::fromUtf8(e.luokka));
    k.Kana = 1;
    k.Sika = 2;
    k.Kalkkuna = 3;
    // Three targets are fixed at 1, 2 and 3 and Passi takes the rest: a total of 33 gives 27. A
    // total below 6 would make it negative.
    k.Passi = e.yhteensa - 6;
    k.Yhteensa = e.yhteensa;
    k.Ase.set(QString::fromUtf8(e.ase));
    // Differs from the gun's name, so that a test can tell which of the two reaches the Malli
    // column.
    k.Malli.set(QStringLiteral("M-model"));
    if (LajiTieto(d).kaliiperi)
        k.Kaliiperi.set(QString::fromUtf8(e.kaliiperi));
}

// Gives one text per row, in row order. NULL values and names that no column has come out as empty
// strings, not as errors.
QStringList Column(const std::vector<QVariantMap> &rows, const char *name)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << r.value(QString::fromUtf8(name)).toString();
    return out;
}

class UploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table outlives each test, so rows of an earlier one would spoil the counts.
        admin.exec(QStringLiteral("DELETE FROM Kilpailut"));
        // Neither the format used during a send nor the one left after it, so a test can see from
        // DateToStr() how far a send has got.
        ShortDateFormat::setCurrent(ShortDateFormat{QChar(u'/'), QStringLiteral("mm/dd/yyyy")});
        match = NewMatch();
        match->Alkupvm = QDate(2012, 3, 5);
        match->LoppuPvm = QDate(2012, 3, 6);
        match->Paikka = QStringLiteral("Hämeenlinna");
        match->JSeura = QStringLiteral("HäSA");
        match->Taso = QStringLiteral("SM");
        match->shots(TLajiRyhma::BBP) = 40;
        match->shots(TLajiRyhma::SBP) = 60;
        match->shots(TLajiRyhma::FP) = 80;
        match->shots(TLajiRyhma::SBR) = 60;
        match->shots(TLajiRyhma::BBR) = 80;
        window = std::make_unique<TDatabase>(*match, nullptr);
        settings();
    }
    // The window goes first, while the match it reads and the script that answers its dialogs
    // still exist.
    void TearDown() override { window.reset(); }

    // The configured connection to the test server.
    static void settings(bool tls = true, const QString &ca = TestServer::get().ca)
    {
        // The window reads the stored settings at each Connect, so tests can call this again with
        // the window already built. An empty ca leaves the certificate to the system's store.
        YhteysAsetukset a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = TestServer::get().port.toInt();
        a.tls = tls;
        a.caFile = ca;
        a.tallenna();
    }

    // The next login dialog is answered with this password (OK) or cancelled.
    void login(const QString &password, bool ok = true)
    {
        // Each handler answers one dialog, so a test queues as many as it expects. The password is
        // captured by value because the handler runs after login() has returned.
        script.modalHandlers.push_back([this, password, ok](QDialog *d) {
            auto *l = qobject_cast<TTietokantaKirjautuminen *>(d);
            EXPECT_NE(l, nullptr);
            if (!l)
                return int(QDialog::Rejected);
            // Noted before the password is filled in, so seenPassword shows what the box held when
            // the dialog opened.
            seenUser = l->UserNameEdit->text();
            seenPassword = l->PasswordEdit->text();
            seenEncryption = l->EncryptionLabel->text();
            l->PasswordEdit->setText(password);
            return int(ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    void connect(const QString &password = TestServer::get().password)
    {
        // The answer has to be queued before the click, since click() runs the login dialog and
        // returns only when the attempt is over.
        login(password);
        window->ConnectButton1->click();
    }
    // The value of the group is the index of its check box. A tick stays set after a send, so a
    // second send() repeats the same groups.
    void tick(LahetysRyhma r) { window->RyhmaLaatikot[size_t(r)]->setChecked(true); }
    void send() { window->LahetysButton->click(); }
    QString memo() const { return window->Memo1->toPlainText(); }
    // The texts pile up over the whole test, so later checks expect 2 or 3 of them rather than 1.
    std::vector<QString> errors() const { return script.texts(Kind::Error); }

    // A session apart from the window's, so it sees the window's rows only once they are
    // committed.
    Admin admin;
    Dialogs::Script script;
    std::unique_ptr<Match> match;
    std::unique_ptr<TDatabase> window;
    QString seenUser, seenPassword, seenEncryption;
};

} // namespace

TEST_F(UploadTest, WindowStartsClosedWithItsTexts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Export to database"));
    EXPECT_EQ(window->ConnectButton1->text(), QStringLiteral("Connnect"));
    EXPECT_EQ(window->DisconnectButton->text(), QStringLiteral("Disconnect"));
    EXPECT_EQ(window->LahetysButton->text(), QStringLiteral("Send Results"));
    EXPECT_FALSE(window->LahetysButton->isEnabled());
    // The memo starts with this text and output is appended to it, which is why the other tests
    // expect texts that begin with Memo1.
    EXPECT_EQ(memo(), QStringLiteral("Memo1"));
    // tick() addresses the boxes by index, so their order matters as well as their texts.
    const QStringList boxes{"FP", "BBP", "SBP", "SBR", "BBR", "AP"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window->RyhmaLaatikot[size_t(i)]->text(), boxes[i]);
        EXPECT_FALSE(window->RyhmaLaatikot[size_t(i)]->isChecked());
    }
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("Label6"))->text().endsWith(Settings::supportEmail()));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
              QStringLiteral("Sitten ruksaa lajit joiden tulokset haluat lähettää ja paina \"Send Results nappia\""));
}

TEST_F(UploadTest, ConnectShowsTheCheckRowsOverAnEncryptedConnection)
{
    admin.exec(QStringLiteral("INSERT INTO Kilpailut (Alkupvm, Loppupvm, Paikka, JSeura, Level, Shots, Laji, "
                              "Luokka, Positio, Nimi, Seura, Kansallisuus, Kana, Sika, Kalkkuna, `Pässi`, "
                              "`Yhteensä`, f1, f2, f3, f4, f5, Kaliiperi, Malli) VALUES ('2011-07-01', "
                              "'2011-07-02', 'Vaskela', 'VamSa', 'SM', 40, 'BBPR', ' ', 1, 'Vaskela', 'VamSa', "
                              "'FIN', 1, 2, 3, 4, 10, '', '', '', '', '', '.44', 'Ruger')"));
    // NULL lets the server number the copy. The check query shows only the row named Vaskela, so
    // this second row must stay out of the grid for now.
    admin.exec(QStringLiteral("INSERT INTO Kilpailut SELECT NULL, Alkupvm, Loppupvm, Paikka, JSeura, Level, Shots, "
                              "Laji, Luokka, Positio, 'Muu Nimi', Seura, Kansallisuus, Kana, Sika, Kalkkuna, "
                              "`Pässi`, `Yhteensä`, f1, f2, f3, f4, f5, Kaliiperi, Malli FROM Kilpailut"));
    connect();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors().empty()) << errors().front().toStdString();
    EXPECT_EQ(seenUser, QStringLiteral("ruvo"));
    EXPECT_TRUE(seenPassword.isEmpty());
    EXPECT_TRUE(seenEncryption.contains(QStringLiteral("encrypted"))) << seenEncryption.toStdString();
    EXPECT_FALSE(seenEncryption.contains(QStringLiteral("NOT")));
    ASSERT_TRUE(window->connected());
    // salaus() is empty on a plain connection, so this tests the connection itself and not just
    // the label of the dialog.
    EXPECT_FALSE(window->yhteys().salaus().isEmpty());
    EXPECT_TRUE(window->LahetysButton->isEnabled());

    QTableWidget *grid = window->DBGrid1;
    // Id and the 24 columns named in the INSERT above. As Id is column 0, an index is the place in
    // that list counted from 1: Nimi is 10, Pässi 16.
    ASSERT_EQ(grid->columnCount(), 25);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Alkupvm"));
    EXPECT_EQ(grid->horizontalHeaderItem(16)->text(), QStringLiteral("Pässi"));
    EXPECT_EQ(grid->horizontalHeaderItem(17)->text(), QStringLiteral("Yhteensä"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 10)->text(), QStringLiteral("Vaskela"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("2011-07-01"));

    // A second Connect on the open connection asks nothing and changes nothing.
    admin.exec(QStringLiteral("UPDATE Kilpailut SET Nimi='Vaskela'"));
    // Both rows now bear the name the check query looks for. The grid staying at one row shows
    // that the query was not run again, and modalRuns that no login was asked.
    window->ConnectButton1->click();
    EXPECT_EQ(script.modalRuns.size(), 1u);
    EXPECT_EQ(grid->rowCount(), 1);

    window->DisconnectButton->click();
    EXPECT_FALSE(window->connected());
    EXPECT_FALSE(window->LahetysButton->isEnabled());
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(grid->columnCount(), 0);

    // A new connection runs the check query afresh and finds both rows.
    connect();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(UploadTest, FailedLoginsLeaveSendDisabled)
{
    // A cancelled login is reported as an error too, not passed over in silence.
    login(QString(), false);
    window->ConnectButton1->click();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("Unable to connect to the database"))) << errors()[0].toStdString();
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("cancelled")));
    EXPECT_FALSE(window->connected());
    EXPECT_FALSE(window->LahetysButton->isEnabled());
    EXPECT_EQ(window->DBGrid1->rowCount(), 0);

    connect(QStringLiteral("not-the-password"));
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_TRUE(errors()[1].contains(QStringLiteral("Access denied"))) << errors()[1].toStdString();
    // The message is shown on screen, so it must not repeat what was typed as the password.
    EXPECT_FALSE(errors()[1].contains(QStringLiteral("not-the-password")));
    EXPECT_FALSE(window->connected());
    EXPECT_FALSE(window->LahetysButton->isEnabled());

    // The right password then connects.
    connect();
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_TRUE(window->LahetysButton->isEnabled());
}

TEST_F(UploadTest, TheServerCertificateIsChecked)
{
    // This CA did not sign the server's certificate, so the connection has to be refused although
    // host, port and password are right.
    settings(true, TestServer::get().wrongCa);
    connect();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("certificate"))) << errors()[0].toStdString();
    EXPECT_FALSE(window->connected());
    EXPECT_FALSE(window->LahetysButton->isEnabled());

    // The right CA, but a host name that the certificate does not hold.
    settings(true);
    YhteysAsetukset other = YhteysAsetukset::lue();
    // Also a loopback address, so the server can be reached and the name check is what fails, as
    // the word "certificate" in the error confirms.
    other.host = QStringLiteral("127.0.0.2");
    other.tallenna();
    connect();
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_TRUE(errors()[1].contains(QStringLiteral("certificate"))) << errors()[1].toStdString();
    EXPECT_FALSE(window->connected());

    // The certificate's own names pass.
    other.host = QStringLiteral("localhost");
    other.tallenna();
    connect();
    // Still 2: the attempt with a matching name added no error.
    ASSERT_EQ(errors().size(), 2u) << errors().back().toStdString();
    ASSERT_TRUE(window->connected());
    EXPECT_FALSE(window->yhteys().salaus().isEmpty());
    window->DisconnectButton->click();

    // The system's store does not know the test CA either.
    settings(true, QString());
    connect();
    ASSERT_EQ(errors().size(), 3u);
    EXPECT_FALSE(window->connected());

    // Plain connections only when the user turns encryption off.
    settings(false);
    connect();
    EXPECT_EQ(errors().size(), 3u);
    EXPECT_TRUE(seenEncryption.contains(QStringLiteral("NOT be encrypted"))) << seenEncryption.toStdString();
    ASSERT_TRUE(window->connected());
    EXPECT_TRUE(window->yhteys().salaus().isEmpty());
}

TEST_F(UploadTest, TheLoginDialogKeepsItsSettingsButNeverThePassword)
{
    // The user changes the user name box to empty (the configured one is used)
    // and types host and database as they stand.
    script.modalHandlers.push_back([](QDialog *d) {
        // The handler works through the dialog as a user would: it checks the values loaded from
        // the settings, changes some and accepts.
        auto *l = qobject_cast<TTietokantaKirjautuminen *>(d);
        EXPECT_EQ(l->HostEdit->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(l->DatabaseEdit->text(), QStringLiteral("Tulokset"));
        EXPECT_EQ(l->PortEdit->value(), TestServer::get().port.toInt());
        EXPECT_TRUE(l->TlsCheckBox->isChecked());
        EXPECT_EQ(l->CaFileEdit->text(), TestServer::get().ca);
        // The CA file picked with "Browse..." (here the same one again).
        Dialogs::activeScript()->fileNames.push_back(TestServer::get().ca);
        // Emptied first, so that the text checked below can only come from the file name queued
        // for the button.
        l->CaFileEdit->clear();
        l->CaFileButton->click();
        EXPECT_EQ(l->CaFileEdit->text(), TestServer::get().ca);
        // Label and button must follow the check box at once. It is ticked again afterwards
        // because the test expects an encrypted connection and a.tls to be saved as true.
        l->TlsCheckBox->setChecked(false);
        EXPECT_FALSE(l->CaFileButton->isEnabled());
        EXPECT_TRUE(l->EncryptionLabel->text().contains(QStringLiteral("NOT")));
        l->TlsCheckBox->setChecked(true);
        l->UserNameEdit->clear();
        l->PasswordEdit->setText(TestServer::get().password);
        return int(QDialog::Accepted);
    });
    window->ConnectButton1->click();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    ASSERT_TRUE(window->connected());
    window->DisconnectButton->click();

    const YhteysAsetukset a = YhteysAsetukset::lue();
    EXPECT_EQ(a.user, QStringLiteral("ruvo"));
    EXPECT_EQ(a.host, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(a.tls);

    // No file under the program's home holds the password.
    Settings::store().sync();
    // The settings have just been written out by sync(). Their file must lie under the test home,
    // or the search below would look in the wrong place and pass without meaning.
    EXPECT_TRUE(QFile::exists(Settings::store().fileName()));
    EXPECT_TRUE(Settings::store().fileName().startsWith(QStringLiteral(OSTRALA_TEST_HOME)))
        << Settings::store().fileName().toStdString();
    const QByteArray secret = TestServer::get().password.toUtf8();
    int files = 0;
    // Hidden entries are included because settings on Linux usually lie below directories whose
    // names start with a dot.
    QDirIterator it(QStringLiteral(OSTRALA_TEST_HOME), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++files;
        EXPECT_FALSE(f.readAll().contains(secret)) << f.fileName().toStdString();
    }
    // With no file found the loop would have checked nothing, so at least one is required.
    EXPECT_GE(files, 1);
}

TEST_F(UploadTest, APistolListWithOneRankedCompetitorSendsThreeRows)
{
    // The total of 33 becomes 1 + 2 + 3 + 27, the numbers expected in the four target columns.
    Put(*match, BBPR, 1, {1, "Virtanen Matti", "A", 33});
    // The register entry carries the same name as the list entry; the nationality is looked up
    // through it.
    AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti")).Maa.set(QStringLiteral("FIN"));
    connect();
    tick(LahetysRyhma::BBP);
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    const auto rows = admin.rows();
    ASSERT_EQ(rows.size(), 3u);
    const QVariantMap &r = rows[0];
    EXPECT_EQ(r["Alkupvm"].toDate(), QDate(2012, 3, 5));
    EXPECT_EQ(r["Loppupvm"].toDate(), QDate(2012, 3, 6));
    EXPECT_EQ(r["Paikka"].toString(), QStringLiteral("Hämeenlinna"));
    EXPECT_EQ(r["JSeura"].toString(), QStringLiteral("HäSA"));
    EXPECT_EQ(r["Level"].toString(), QStringLiteral("SM"));
    EXPECT_EQ(r["Shots"].toInt(), 40);
    EXPECT_EQ(r["Laji"].toString(), QStringLiteral("BBPR"));
    // The entry was put with class Int, but a row of the top three goes out with a single space as
    // its class.
    EXPECT_EQ(r["Luokka"].toString(), QStringLiteral(" "));
    EXPECT_EQ(r["Positio"].toInt(), 1);
    EXPECT_EQ(r["Nimi"].toString(), QStringLiteral("Virtanen Matti"));
    EXPECT_EQ(r["Seura"].toString(), QStringLiteral("SA"));
    EXPECT_EQ(r["Kansallisuus"].toString(), QStringLiteral("FIN"));
    EXPECT_EQ(r["Kana"].toInt(), 1);
    EXPECT_EQ(r["Sika"].toInt(), 2);
    EXPECT_EQ(r["Kalkkuna"].toInt(), 3);
    EXPECT_EQ(r["Pässi"].toInt(), 27);
    EXPECT_EQ(r["Yhteensä"].toInt(), 33);
    EXPECT_EQ(r["f1"].toString(), QString());
    EXPECT_EQ(r["Kaliiperi"].toString(), QStringLiteral(".44"));
    EXPECT_EQ(r["Malli"].toString(), QStringLiteral("Ruger")); // the gun, not the model
    // Places 2 and 3 of a pistol list are sent even when nobody holds them, as rows with position
    // 0 and an empty name.
    for (int i : {1, 2}) {
        EXPECT_EQ(rows[size_t(i)]["Positio"].toInt(), 0);
        EXPECT_EQ(rows[size_t(i)]["Luokka"].toString(), QStringLiteral(" "));
        EXPECT_EQ(rows[size_t(i)]["Nimi"].toString(), QString());
        EXPECT_EQ(rows[size_t(i)]["Yhteensä"].toInt(), 0);
        EXPECT_EQ(rows[size_t(i)]["Laji"].toString(), QStringLiteral("BBPR"));
    }
    // One dot per row, here three, then the closing text.
    EXPECT_EQ(memo(), QStringLiteral("Memo1...Siirto valmis!"));
    // A completed send leaves day.month.year in force; the format of SetUp() would have given
    // 03/05/2012.
    EXPECT_EQ(DateToStr(QDate(2012, 3, 5)), QStringLiteral("5.3.2012"));
}

TEST_F(UploadTest, RifleClassPassesComeInTheirOrderAndOtherClassesStayOut)
{
    // Entries 1 to 3 are the top three and go out in list order whatever their class, so Kolmas
    // stays third although a Master.
    Put(*match, BBRS, 1, {1, "Eka Ampuja", "Int"});
    Put(*match, BBRS, 2, {2, "Toka Ampuja", "B"});
    Put(*match, BBRS, 3, {3, "Kolmas Ampuja", "Master"});
    // These become Rivi a to g in entries 4 to 10. The passes pick Master (e, g), Int (b, f), A
    // (d) and B (a), each in list order; c has a class that no pass takes.
    const char *classes[] = {"B", "Int", "Eiluok", "A", "Master", "Int", "Master"};
    // c_str() points into a temporary that lasts until the call ends. That is enough, as Put()
    // converts the text before it returns.
    for (int i = 0; i < 7; ++i)
        Put(*match, BBRS, 4 + i, {i + 1, (std::string("Rivi ") + char('a' + i)).c_str(), classes[i]});
    // A pistol list sends no "Master" below third.
    Put(*match, FPP, 1, {1, "Pistooli Yksi", "Int"});
    // Entries 2 and 3 stay blank and still give two rows; of the two class entries that follow,
    // only the Int one is sent.
    Put(*match, FPP, 4, {1, "Pistooli Master", "Master"});
    Put(*match, FPP, 5, {1, "Pistooli Int", "Int"});
    connect();
    // Ticked before FP, yet the FPP rows come first: the order of sending does not depend on the
    // order of ticking.
    tick(LahetysRyhma::BBR);
    tick(LahetysRyhma::FP);
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    const auto rows = admin.rows();
    EXPECT_EQ(Column(rows, "Nimi"),
              (QStringList{"Pistooli Yksi", "", "", "Pistooli Int",                      // FPP
                           "Eka Ampuja", "Toka Ampuja", "Kolmas Ampuja",                 // BBRS top three
                           "Rivi e", "Rivi g", "Rivi b", "Rivi f", "Rivi d", "Rivi a"})); // Master, Int, A, B
    EXPECT_EQ(Column(rows, "Luokka"),
              (QStringList{" ", " ", " ", "Int", " ", " ", " ", "Master", "Master", "Int", "Int", "A", "B"}));
    EXPECT_EQ(Column(rows, "Shots"), (QStringList{"80", "80", "80", "80", "80", "80", "80", "80", "80", "80", "80",
                                                  "80", "80"}));
    // Row 7 is Rivi e, put with i = 4 and so with place 5. Class rows keep their place from the
    // list and are not numbered anew.
    EXPECT_EQ(rows[7]["Positio"].toInt(), 5);
}

TEST_F(UploadTest, GroupsAndSendersGoInTheirFixedOrder)
{
    for (int d = 0; d < LajiCount; ++d)
        Put(*match, d, 1, {1, "Sama Nimi"});
    // An entry 1 without a name sends nothing of its list.
    match->lista(SBPS)[1].Nimi.clear();
    // Entry 2 has a name, yet SBPS is missing from the expected order: the first entry alone
    // decides whether the list is sent.
    Put(*match, SBPS, 2, {2, "Toinen Nimi"});
    connect();
    for (int g = 0; g < LahetysRyhmia; ++g)
        tick(LahetysRyhma(g));
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    const auto rows = admin.rows();
    // Runs of equal Laji shrink to one name. A list whose rows were split by another's would show
    // up twice and fail the comparison.
    QStringList lajit;
    for (const QString &l : Column(rows, "Laji"))
        if (lajit.isEmpty() || lajit.last() != l)
            lajit << l;
    EXPECT_EQ(lajit, (QStringList{"FPP", "FPPAS", "BBPP", "BBPR", "BBPS", "BBPU", "BBPC", "SBPP", "SBPR", "SBPU",
                                  "SBPC", "SBRL", "SBRS", "BBRS", "BBRH", "APP", "ARP"}));
    // Fifteen lists send three rows each, two of them blank, while APP and ARP send only the entry
    // that is filled: 45 + 2 = 47.
    EXPECT_EQ(rows.size(), 15u * 3 + 2);
    EXPECT_EQ(memo(), QStringLiteral("Memo1") + QString(int(rows.size()), u'.') + QStringLiteral("Siirto valmis!"));
    QMap<QString, int> shots;
    for (const QVariantMap &r : rows)
        shots[r["Laji"].toString()] = r["Shots"].toInt();
    EXPECT_EQ(shots["BBPC"], 40);
    EXPECT_EQ(shots["SBPR"], 60);
    EXPECT_EQ(shots["FPPAS"], 80);
    EXPECT_EQ(shots["SBRL"], 60);
    EXPECT_EQ(shots["BBRH"], 80);
    EXPECT_EQ(shots["APP"], 80); // the air rows send FPShots
}

TEST_F(UploadTest, AirRowsAreNumberedAndCarryNoCaliber)
{
    for (int i = 1; i <= 4; ++i)
    {
        // The place 99 must not reach the table: air rows are numbered 1 to 4 by their position in
        // the list.
        Put(*match, ARP, i, {99, (std::string("Ilma ") + char('0' + i)).c_str(), "", 10, "SA", "FWB"});
        // Set by hand, so that the empty column expected below is the work of the sender and not
        // of an empty entry.
        match->lista(ARP)[size_t(i)].Kaliiperi.set(QStringLiteral("4.5"));
    }
    connect();
    tick(LahetysRyhma::AP);
    send();
    const auto rows = admin.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Column(rows, "Positio"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(rows, "Luokka"), (QStringList{" ", " ", " ", " "}));
    EXPECT_EQ(Column(rows, "Kaliiperi"), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Column(rows, "Malli"), (QStringList{"FWB", "FWB", "FWB", "FWB"}));
    EXPECT_EQ(Column(rows, "Laji"), (QStringList{"ARP", "ARP", "ARP", "ARP"}));
}

TEST_F(UploadTest, TextsAreStoredExactlyAsTyped)
{
    // Pasted into a statement, this text would end the string and start a second command. It has
    // to come back letter for letter, with the table still there.
    const QString hostile = QStringLiteral("x'); DROP TABLE Kilpailut; --");
    match->Paikka = hostile;
    match->JSeura = QStringLiteral("\\'\"%_?;");
    match->Taso = QStringLiteral("Enk.");
    // Mixes both kinds of quotes, a backslash and letters outside ASCII, so quoting and character
    // set are tested in the same row.
    Put(*match, SBPR, 1, {1, "O'Brien \"Äijä\" \\ Öhö", "Int", 10, "Åb'\"\\", "Bülow"});
    Put(*match, SBPR, 2, {2, "Hämäläinen Yrjö", "Int", 9, "x');--"});
    connect();
    tick(LahetysRyhma::SBP);
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    const auto rows = admin.rows();
    // Two entries and the blank third place.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["Paikka"].toString(), hostile);
    EXPECT_EQ(rows[0]["JSeura"].toString(), QStringLiteral("\\'\"%_?;"));
    EXPECT_EQ(rows[0]["Level"].toString(), QStringLiteral("Enk."));
    EXPECT_EQ(rows[0]["Nimi"].toString(), QStringLiteral("O'Brien \"Äijä\" \\ Öhö"));
    EXPECT_EQ(rows[0]["Seura"].toString(), QStringLiteral("Åb'\"\\"));
    EXPECT_EQ(rows[0]["Malli"].toString(), QStringLiteral("Bülow"));
    EXPECT_EQ(rows[0]["Kaliiperi"].toString(), QString()); // small bore: no caliber
    EXPECT_EQ(rows[1]["Nimi"].toString(), QStringLiteral("Hämäläinen Yrjö"));
    EXPECT_EQ(rows[1]["Seura"].toString(), QStringLiteral("x');--"));
}

TEST_F(UploadTest, NationalityComesFromTheFirstSlotWithExactlyTheName)
{
    // Slots 3 and 7 hold the same name; the lower slot wins, so FIN is expected and SWE must not
    // appear.
    AddCompetitor(*match, 3, QStringLiteral("Sama Nimi")).Maa.set(QStringLiteral("FIN"));
    AddCompetitor(*match, 7, QStringLiteral("Sama Nimi")).Maa.set(QStringLiteral("SWE"));
    AddCompetitor(*match, 8, QStringLiteral("sama nimi")).Maa.set(QStringLiteral("NOR"));
    AddCompetitor(*match, 9, QStringLiteral("Vanha Nimi")).Maa.set(QStringLiteral("EST"));
    AddCompetitor(*match, 10, QStringLiteral("Väli Nimi ")).Maa.set(QStringLiteral("DEN"));
    match->kilpailija(1).Maa.set(QStringLiteral("ZZZ")); // the first free slot
    Put(*match, APP, 1, {1, "Sama Nimi"});
    Put(*match, APP, 2, {2, "Uusi Nimi"}); // renamed in the register after the recompute
    Put(*match, APP, 3, {3, "SAMA NIMI"});
    // The register holds this name with a space at its end, which is enough for no match.
    Put(*match, APP, 4, {4, "Väli Nimi"});
    Put(*match, BBPR, 1, {1, "Sama Nimi"}); // entries 2 and 3 empty
    connect();
    tick(LahetysRyhma::AP);
    tick(LahetysRyhma::BBP);
    send();
    const auto rows = admin.rows();
    ASSERT_EQ(rows.size(), 7u);
    // BBPR goes first: its name gives FIN, and its two blank entries match slot 1, whose name is
    // empty too, and take ZZZ. Of the APP rows only Sama Nimi is found; the other three names have
    // no slot and stay empty.
    EXPECT_EQ(Column(rows, "Kansallisuus"), (QStringList{"FIN", "ZZZ", "ZZZ", "FIN", "", "", ""}));
}

TEST_F(UploadTest, NoGroupTickedSendsNothingAndASecondSendDoublesEveryRow)
{
    Put(*match, BBPP, 1, {1, "Yksi Ampuja"});
    Put(*match, BBPP, 2, {2, "Kaksi Ampuja"});
    connect();
    // With no group ticked the send still runs to its end: the closing text comes without dots and
    // the date format changes.
    send();
    EXPECT_EQ(admin.count(), 0);
    EXPECT_EQ(memo(), QStringLiteral("Memo1Siirto valmis!"));
    EXPECT_EQ(DateToStr(QDate(2012, 3, 5)), QStringLiteral("5.3.2012"));

    tick(LahetysRyhma::BBP);
    // Rows already in the table are neither replaced nor skipped, so the second of these two sends
    // adds the same three again, the blank one included.
    send();
    send();
    EXPECT_TRUE(errors().empty());
    const auto rows = admin.rows();
    EXPECT_EQ(Column(rows, "Nimi"),
              (QStringList{"Yksi Ampuja", "Kaksi Ampuja", "", "Yksi Ampuja", "Kaksi Ampuja", ""}));
    EXPECT_EQ(memo(), QStringLiteral("Memo1Siirto valmis!...Siirto valmis!...Siirto valmis!"));
}

TEST_F(UploadTest, EachRowIsCommittedEvenWhereTheServerStartsSessionsWithoutAutocommit)
{
    // A GLOBAL value applies to sessions opened afterwards, so it has to be set before connect().
    // The admin session keeps its own autocommit.
    admin.exec(QStringLiteral("SET GLOBAL autocommit = 0"));
    // Runs at every exit from the test, also when an ASSERT returns early. The setting belongs to
    // the whole server and would otherwise reach later tests.
    struct Restore {
        Admin &a;
        ~Restore() { a.exec(QStringLiteral("SET GLOBAL autocommit = 1")); }
    } restore{admin};
    Put(*match, APP, 1, {1, "Ilma Yksi"});
    Put(*match, APP, 2, {2, "Ilma Kaksi"});
    connect();
    tick(LahetysRyhma::AP);
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    // Seen from another session while the sender's connection is still open.
    EXPECT_EQ(admin.count(), 2);
    // Closing a session rolls back what it has not committed, so an unchanged count confirms that
    // nothing was pending.
    window->DisconnectButton->click();
    EXPECT_EQ(admin.count(), 2);
}

TEST_F(UploadTest, AServerStoppedInTheMiddleStopsTheSendAndKeepsTheRowsBefore)
{
    for (int i = 1; i <= 10; ++i)
        Put(*match, APP, i, {i, (std::string("Ampuja ") + char('A' + i)).c_str()});
    connect();
    tick(LahetysRyhma::AP);
    // The server goes down just before the fifth statement.
    bool halted = false;
    // A dot is added before each statement, so at the fifth dot four rows are stored and the fifth
    // is about to go. halt() waits for its script, and the flag keeps it from running twice.
    QObject::connect(window->Memo1, &QPlainTextEdit::textChanged, [&] {
        if (!halted && window->Memo1->toPlainText().count(u'.') == 5) {
            halted = true;
            TestServer::halt();
        }
    });
    send();
    ASSERT_TRUE(halted);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_FALSE(errors()[0].isEmpty());
    // Five dots for four stored rows, and no closing text: the send ended at the failing statement
    // and did not try the remaining five.
    EXPECT_EQ(memo(), QStringLiteral("Memo1....."));
    // A send that breaks off leaves the year-first format of its rows in force.
    EXPECT_EQ(DateToStr(QDate(2012, 3, 5)), QStringLiteral("2012-03-05"));
    window->DisconnectButton->click();

    TestServer::resume();
    // The fixture's own session was cut when the server stopped, so the rows are read through a
    // new one.
    Admin again;
    EXPECT_EQ(Column(again.rows(), "Positio"), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(UploadTest, AFailingCheckQueryLeavesTheConnectionOpenAndAFurtherConnectFinishes)
{
    // Login needs no SELECT right on the table, so the connection opens and only the check query
    // fails.
    admin.exec(QStringLiteral("REVOKE SELECT ON Tulokset.Kilpailut FROM 'ruvo'@'127.0.0.1'"));
    connect();
    // Given back before the first ASSERT, which could end the test and leave later ones without
    // the right.
    admin.exec(QStringLiteral("GRANT SELECT ON Tulokset.Kilpailut TO 'ruvo'@'127.0.0.1'"));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("check query"))) << errors()[0].toStdString();
    EXPECT_TRUE(window->connected());
    // An open connection is not enough: sending is enabled only once the check query has
    // succeeded.
    EXPECT_FALSE(window->LahetysButton->isEnabled());

    window->ConnectButton1->click(); // no login: the connection is open
    EXPECT_EQ(script.modalRuns.size(), 1u);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(window->LahetysButton->isEnabled());
    // The table is empty here, but a query that succeeds fills in the headers even without rows.
    EXPECT_EQ(window->DBGrid1->columnCount(), 25);
}

TEST_F(UploadTest, TheRecomputedStandingsAreSentAsTheListsShowThem)
{
    struct C {
        const char *nimi, *maa, *luokka;
        int kana, sika, kalkkuna, passi;
    };
    // The sums are 40, 36, 4, 32, 28, 24, 24 and 20. Aalto, Berg and Dee make the top three; Ge is
    // left in Int, Ee, Hoo and Cee in Master, and Ef in A.
    const C cs[] = {
        {"Aalto Aku", "FIN", "Int", 10, 10, 10, 10},   {"Berg Bo", "SWE", "A", 9, 9, 9, 9},
        {"Cee Cecilia", "FIN", "Master", 1, 1, 1, 1},  {"Dee Daavid", "NOR", "B", 8, 8, 8, 8},
        {"Ee Eemeli", "FIN", "Master", 7, 7, 7, 7},    {"Ef Fanni", "EST", "A", 6, 6, 6, 6},
        {"Ge Gabriel", "FIN", "Int", 6, 6, 6, 6},      {"Hoo Heikki", "FIN", "Master", 5, 5, 5, 5},
    };
    int slot = 0;
    for (const C &c : cs) {
        TKilpailija &k = AddCompetitor(*match, ++slot, QString::fromUtf8(c.nimi));
        k.Maa.set(QString::fromUtf8(c.maa));
        SetResult(k, SBRL, c.kana, c.sika, c.kalkkuna, c.passi);
        k.Luokka[SBRL].set(QString::fromUtf8(c.luokka));
        k.Ase(SBRL).set(QStringLiteral("Anschütz"));
        // The air result lies in the first target alone. Ef and Ge tie at 6, so the comparison
        // with the view covers equal results too.
        SetResult(k, APP, c.kana, 0, 0, 0);
    }
    RecordingSink sink;
    // Has to come before the send: it fills the lists that are sent and gives the sink the rows of
    // the view, so both sides stem from one recompute.
    UpdateClick(*match, sink);

    connect();
    tick(LahetysRyhma::SBR);
    tick(LahetysRyhma::AP);
    send();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();
    const auto rows = admin.rows();

    // The view lists the top three, then "Int", "Master", "A", "B"; the upload
    // sends "Master" first. Positions are those of the view.
    QStringList shown;
    // In rows with more than two cells, r[1] is the position and r[2] the name; shorter rows carry
    // no competitor.
    for (const ViewRow &r : sink.rows(QStringLiteral("SBRLRuutu")))
        if (r.size() > 2)
            shown << r[2] + u'/' + r[1];
    // Must hold before the indexes 0 to 7 are used below.
    ASSERT_EQ(shown.size(), 8);
    QStringList sent;
    for (const QVariantMap &r : rows)
        if (r["Laji"].toString() == u"SBRL")
            sent << r["Nimi"].toString() + u'/' + r["Positio"].toString();
    EXPECT_EQ(sent, (QStringList{shown[0], shown[1], shown[2],           // top three
                                 shown[4], shown[5], shown[6],           // Master
                                 shown[3], shown[7]}))                   // Int, A
        << sent.join(u',').toStdString() << " | " << shown.join(u',').toStdString();
    EXPECT_EQ(sent.front(), QStringLiteral("Aalto Aku/1"));
    // The SBR group is sent before AP, so rows 0 and 1 are Aalto and Berg in SBRL.
    EXPECT_EQ(rows[0]["Malli"].toString(), QStringLiteral("Anschütz"));
    EXPECT_EQ(rows[1]["Kansallisuus"].toString(), QStringLiteral("SWE"));
    EXPECT_EQ(rows[0]["Shots"].toInt(), 60);

    // The air list has no class passes, so its rows must match the view one for one, without any
    // reordering.
    QStringList air;
    for (const QVariantMap &r : rows)
        if (r["Laji"].toString() == u"APP")
            air << r["Nimi"].toString() + u'/' + r["Positio"].toString();
    QStringList airShown;
    for (const ViewRow &r : sink.rows(QStringLiteral("APPRuutu")))
        if (r.size() > 2)
            airShown << r[2] + u'/' + r[1];
    EXPECT_EQ(air, airShown);
    EXPECT_EQ(air.size(), 8);
}

TEST_F(UploadTest, TheWindowKeepsItsStateBetweenOpeningsFromTheMainWindow)
{
    // CreateForms() makes an upload window of its own, so the one of the fixture is dropped first.
    window.reset();
    CreateForms(*match);
    // Takes the forms down at every exit from the test, while the match and the script of the
    // fixture still exist.
    struct Destroy {
        ~Destroy() { DestroyForms(); }
    } destroy;
    admin.exec(QStringLiteral("INSERT INTO Kilpailut (Alkupvm, Loppupvm, Paikka, JSeura, Level, Shots, Laji, "
                              "Luokka, Positio, Nimi, Seura, Kansallisuus, Kana, Sika, Kalkkuna, `Pässi`, "
                              "`Yhteensä`, f1, f2, f3, f4, f5, Kaliiperi, Malli) VALUES ('2011-07-01', "
                              "'2011-07-02', 'Vaskela', 'VamSa', 'SM', 40, 'BBPR', ' ', 1, 'Vaskela', 'VamSa', "
                              "'FIN', 1, 2, 3, 4, 10, '', '', '', '', '', '.44', 'Ruger')"));
    // The Match Info window's pickers and level box are read live.
    KilpPerustiedot->Alkupvm->setDate(QDate(2013, 8, 9));
    KilpPerustiedot->LoppuPvm->setDate(QDate(2013, 8, 11));
    KilpPerustiedot->EnnatysComboBox1->setEditText(QStringLiteral("PM"));
    Put(*match, BBPU, 1, {1, "Ykkönen Yrjö"});

    auto *db = Form1->findChild<TDatabase *>(QStringLiteral("Database"));
    ASSERT_EQ(db, Database);
    // Stands for the user at the open window. The login answer is queued from inside because that
    // dialog opens while this handler is running; Rejected closes the window.
    script.modalHandlers.push_back([this](QDialog *d) {
        auto *w = qobject_cast<TDatabase *>(d);
        login(TestServer::get().password);
        w->ConnectButton1->click();
        w->RyhmaLaatikot[size_t(LahetysRyhma::BBP)]->setChecked(true);
        return int(QDialog::Rejected);
    });
    // Runs the window modally, so the handler has finished when this returns.
    Form1->Databasebutton1Click();
    ASSERT_TRUE(errors().empty()) << errors().front().toStdString();

    // Set inside the second handler; without it, a window that did not open would leave those
    // checks unrun and unnoticed.
    bool checked = false;
    script.modalHandlers.push_back([&](QDialog *d) {
        auto *w = qobject_cast<TDatabase *>(d);
        EXPECT_TRUE(w->connected());
        EXPECT_TRUE(w->LahetysButton->isEnabled());
        EXPECT_EQ(w->DBGrid1->rowCount(), 1);
        EXPECT_TRUE(w->RyhmaLaatikot[size_t(LahetysRyhma::BBP)]->isChecked());
        w->LahetysButton->click();
        checked = true;
        return int(QDialog::Rejected);
    });
    Form1->Databasebutton1Click();
    ASSERT_TRUE(checked);
    // The login appears once, within the first opening: the second finds the connection still
    // open.
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Database", "DatabaseLogin", "Database"}));
    EXPECT_TRUE(errors().empty());
    const auto rows = admin.rows();
    // The row inserted by the admin and the three top places of BBPU, so the sent entry is row 1.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]["Nimi"].toString(), QStringLiteral("Ykkönen Yrjö"));
    EXPECT_EQ(rows[1]["Alkupvm"].toDate(), QDate(2013, 8, 9));
    EXPECT_EQ(rows[1]["Loppupvm"].toDate(), QDate(2013, 8, 11));
    EXPECT_EQ(rows[1]["Level"].toString(), QStringLiteral("PM"));
    EXPECT_EQ(Database->Memo1->toPlainText(), QStringLiteral("Memo1...Siirto valmis!"));
}

namespace {
// Keeps the rows and the date format in force when each one is executed.
class Recording : public LahetysKohde {
public:
    void ennenRivia() override { ++dots; }
    void suorita(const TulosRivi &r) override
    {
        rows.push_back(r);
        // Has to be noted during the call, because the format changes again when the send ends.
        formats.push_back(ShortDateFormat::current());
    }
    void valmis() override { done = true; }
    std::vector<TulosRivi> rows;
    std::vector<ShortDateFormat> formats;
    int dots = 0;
    bool done = false;
};
} // namespace

TEST(UploadRows, DatesGoAsYearMonthDayWhateverTheFormatBefore)
{
    auto match = NewMatch();
    match->Alkupvm = QDate(2012, 3, 5);
    match->LoppuPvm = QDate(2012, 12, 24);
    Put(*match, APP, 1, {1, "Ilma Ampuja"});
    // The first differs from the format a send leaves behind and the second equals it; rows and
    // final format must be the same for both.
    for (const ShortDateFormat &before : {ShortDateFormat{QChar(u'/'), QStringLiteral("m/d/yyyy")},
                                          ShortDateFormat{QChar(u'.'), QStringLiteral("d/m/yyyy")}}) {
        ShortDateFormat::setCurrent(before);
        Recording r;
        // The braces set every flag to false, so only the group ticked next is sent.
        std::array<bool, LahetysRyhmia> ticks{};
        ticks[size_t(LahetysRyhma::AP)] = true;
        Lahetys(*match).lahetaRyhmat(ticks, r);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0].Alkupvm, QStringLiteral("2012-03-05"));
        EXPECT_EQ(r.rows[0].Loppupvm, QStringLiteral("2012-12-24"));
        // The slash in the pattern stands for the separator, here a hyphen, so 5 March 2012
        // becomes 2012-03-05.
        EXPECT_EQ(r.formats[0], (ShortDateFormat{QChar(u'-'), QStringLiteral("yyyy/mm/dd")}));
        EXPECT_EQ(r.dots, 1);
        EXPECT_TRUE(r.done);
        // A completed send sets this format; it does not restore the earlier one, as the first
        // round shows.
        EXPECT_EQ(ShortDateFormat::current(), (ShortDateFormat{QChar(u'.'), QStringLiteral("d/m/yyyy")}));
    }
}

TEST_F(UploadTest, ARefusedStatementStopsTheSendWithTheErrorShown)
{
    Put(*match, FPPAS, 1, {1, "Eka Ampuja"});
    Put(*match, APP, 1, {1, "Ilma Ampuja"});
    connect();
    tick(LahetysRyhma::FP);
    tick(LahetysRyhma::AP);
    // Taken away after connect(), so login and check query have passed and the first INSERT is
    // what fails.
    admin.exec(QStringLiteral("REVOKE INSERT ON Tulokset.Kilpailut FROM 'ruvo'@'127.0.0.1'"));
    send();
    // Given back before the ASSERT, for the second send below and for later tests.
    admin.exec(QStringLiteral("GRANT INSERT ON Tulokset.Kilpailut TO 'ruvo'@'127.0.0.1'"));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("INSERT command denied"))) << errors()[0].toStdString();
    // One dot: the send ended at its first row, and the APP list, which comes later, was not
    // tried.
    EXPECT_EQ(memo(), QStringLiteral("Memo1."));
    EXPECT_EQ(admin.count(), 0);
    EXPECT_EQ(DateToStr(QDate(2012, 3, 5)), QStringLiteral("2012-03-05"));

    // The connection is still usable: the next send completes.
    send();
    EXPECT_EQ(errors().size(), 1u);
    // Both ticks are still set: three rows for FPPAS and one for APP.
    EXPECT_EQ(admin.count(), 4);
    // The dot of the refused row stays in the memo, so there are 1 + 4 = 5 before the closing
    // text.
    EXPECT_EQ(memo(), QStringLiteral("Memo1.....Siirto valmis!"));
}
