/*
 * Builds the upload window and ties its three buttons to one database connection. Connect opens
 * the connection through the login dialog, shows the check query in the grid and enables sending;
 * Send passes the ticked groups to Lahetys, whose rows come back through IkkunaKohde to the
 * connection and the memo; Disconnect closes the connection and resets the grid. Whether the
 * connection is open and whether the check rows are loaded are tracked separately, so a Connect
 * that failed halfway goes on from where it stopped.
 */
#include "upload/database.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>

#include "model/match.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "upload/tietokantakirjautuminen.h"

namespace {

QFont tahoma()
{
    QFont f(QStringLiteral("Tahoma"));
    // Sized in pixels because the whole window is laid out with fixed pixel coordinates.
    f.setPixelSize(11);
    return f;
}

// The rows go to the open connection; the memo shows a dot before each.
class IkkunaKohde : public LahetysKohde {
public:
    IkkunaKohde(QPlainTextEdit *memo, TulosYhteys &yhteys) : m_memo(memo), m_yhteys(yhteys) {}
    void ennenRivia() override
    {
        append(QStringLiteral("."));
        // The send loop runs inside the button's click handler and does not return to the event
        // loop between rows, so the new dot is painted at once here; a plain update() would wait
        // until the send is over.
        m_memo->viewport()->repaint();
    }
    void suorita(const TulosRivi &rivi) override { m_yhteys.lisaa(rivi); }
    void valmis() override { append(QStringLiteral("Siirto valmis!")); }

private:
    void append(const QString &text)
    {
        // Inserts at the end without starting a new paragraph, as appendPlainText would. The memo
        // is not emptied between sends: after two rows of a first send it reads "Memo1..Siirto
        // valmis!".
        QTextCursor c(m_memo->document());
        c.movePosition(QTextCursor::End);
        c.insertText(text);
        // The text goes in through a separate cursor, not the memo's own, so the view has to be
        // scrolled to the end by hand.
        m_memo->verticalScrollBar()->setValue(m_memo->verticalScrollBar()->maximum());
    }
    QPlainTextEdit *m_memo;
    TulosYhteys &m_yhteys;
};

} // namespace

TDatabase::TDatabase(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Database"), QStringLiteral("Export to database")), m_match(match)
{
    setFont(tahoma());
    setFixedSize(795, 418);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAccessibleName(QStringLiteral("Check rows"));
    DBGrid1->setGeometry(24, 32, 609, 120);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setFont(tahoma());
    DBGrid1->verticalHeader()->setVisible(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Memo1"));
    Memo1->setGeometry(24, 176, 609, 49);
    Memo1->setPlainText(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QString email = Settings::supportEmail();
    struct Otsikko {
        const char *name;
        int x, y;
        QString text;
    };
    const Otsikko labels[6] = {
        {"Label1", 24, 232,
         QStringLiteral("This module is at experimental state, its used to send results to online database to show "
                        "live statistics at pumra-fin pages.")},
        {"Label2", 24, 251,
         QStringLiteral("Ohjeet: Paina ensin \"Connect\" nappia ja odota että ylempään ruutuun tupsahtaa jotain "
                        "tuloksia (jotain räpellyksiä siihen pitäisi tulla).")},
        {"Label3", 64, 270,
         QStringLiteral("Sitten ruksaa lajit joiden tulokset haluat lähettää ja paina \"Send Results nappia\"")},
        {"Label4", 64, 289,
         QStringLiteral("Odottele että ylläolevaan kenttään tulee ilmoitus siirron onnistumisesta.")},
        {"Label5", 64, 308,
         QStringLiteral("Siirron jälkeen paina \"Disconnect\" ja voit laittaa tämän ruudun kiinni.")},
        {"Label6", 64, 327,
         QStringLiteral("Jos siirron aikana tulee virheilmoitus niin lähetä tulostiedostot(4kpl) s.postilla ") + email},
    };
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(labels[i].text, this);
        l->setObjectName(QLatin1String(labels[i].name));
        l->setAccessibleName(labels[i].text);
        l->move(labels[i].x, labels[i].y);
        l->adjustSize();
        Labels[size_t(i)] = l;
    }

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(225, 351, 544, 51);
    // Left edges by group number, relative to Panel1: the FP box at 136 stands at x = 225 + 136 =
    // 361 in the window.
    const int lefts[LahetysRyhmia] = {136, 199, 263, 335, 400, 464};
    for (const LahetysRyhmaTieto &r : LahetysRyhmat()) {
        // The box is stored under its group number, the same index LahetysButtonClick uses for the
        // ticks.
        const size_t i = size_t(r.ryhma);
        auto *box = new QCheckBox(QLatin1String(r.otsikko), Panel1);
        box->setObjectName(QLatin1String(r.laatikko));
        box->setAccessibleName(QLatin1String(r.otsikko));
        box->move(lefts[i], 16);
        box->adjustSize();
        RyhmaLaatikot[i] = box;
    }

    const auto button = [this](const char *name, const QString &caption, int x, int y) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(caption);
        b->setGeometry(x, y, 75, 25);
        // Keeps Enter from pressing one of these buttons as a dialog's automatic default.
        b->setAutoDefault(false);
        return b;
    };
    ConnectButton1 = button("ConnectButton1", QStringLiteral("Connnect"), 32, 368);
    DisconnectButton = button("DisconnectButton", QStringLiteral("Disconnect"), 128, 368);
    LahetysButton = button("LahetysButton", QStringLiteral("Send Results"), 240, 365);
    // Stays disabled until ConnectButton1Click has run to its end; DisconnectButtonClick disables
    // it again.
    LahetysButton->setEnabled(false);
    LahetysButton->raise(); // lies over the left end of the panel

    OnClick(ConnectButton1, [this] { ConnectButton1Click(); });
    OnClick(DisconnectButton, [this] { DisconnectButtonClick(); });
    OnClick(LahetysButton, [this] { LahetysButtonClick(); });
}

TDatabase::~TDatabase() = default;

void TDatabase::ConnectButton1Click()
{
    // 1. The connection, with the login dialog.
    if (!m_yhteys.auki()) {
        TTietokantaKirjautuminen login(YhteysAsetukset::lue(), this);
        // A cancelled login leaves by exception, so neither the query nor the enabling of the send
        // button below is reached.
        if (Dialogs::exec(&login) != QDialog::Accepted)
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: the login was cancelled."));
        const YhteysAsetukset a = login.asetukset();
        // The settings are saved before the connection is tried, and so are kept even when avaa
        // fails.
        a.tallenna();
        QString password = login.otaSalasana();
        try {
            m_yhteys.avaa(a, a.user, password);
        } catch (...) {
            // The local password is overwritten on failure as well as on success; the rethrow then
            // hands the error on unchanged.
            password.fill(u'\0');
            throw;
        }
        password.fill(u'\0');
    }
    // 2, 3. The check query, fetched whole into the grid.
    if (!m_tarkistusAktiivinen) {
        naytaTarkistus(m_yhteys.tarkistus());
        // Set after the rows are in the grid: a query that raises leaves it false and is run again
        // on the next click.
        m_tarkistusAktiivinen = true;
    }
    // 4.
    LahetysButton->setEnabled(true);
}

void TDatabase::DisconnectButtonClick()
{
    m_yhteys.sulje();
    // With the flag cleared, the next Connect fetches the check rows anew. Ticks and memo text
    // stay as they are.
    m_tarkistusAktiivinen = false;
    tyhjennaRuudukko();
    LahetysButton->setEnabled(false);
}

void TDatabase::LahetysButtonClick()
{
    std::array<bool, LahetysRyhmia> ruksit{};
    for (size_t i = 0; i < ruksit.size(); ++i)
        ruksit[i] = RyhmaLaatikot[i]->isChecked();
    // The target and the Lahetys object live just for this call, which is enough because
    // lahetaRyhmat returns after the last row. An exception from a row passes through and skips
    // the completion text.
    IkkunaKohde kohde(Memo1, m_yhteys);
    Lahetys(m_match).lahetaRyhmat(ruksit, kohde);
}

void TDatabase::naytaTarkistus(const TarkistusRivit &rivit)
{
    DBGrid1->clear();
    // The column count must be set before the labels, since QTableWidget applies labels to
    // existing columns only.
    DBGrid1->setColumnCount(int(rivit.sarakkeet.size()));
    DBGrid1->setHorizontalHeaderLabels(rivit.sarakkeet);
    DBGrid1->setRowCount(int(rivit.rivit.size()));
    // A row with fewer values than columns leaves its last cells empty. The table takes ownership
    // of the items.
    for (int r = 0; r < int(rivit.rivit.size()); ++r)
        for (int c = 0; c < int(rivit.rivit[size_t(r)].size()); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(rivit.rivit[size_t(r)][c]));
}

void TDatabase::tyhjennaRuudukko()
{
    DBGrid1->clear();
    // clear() removes items and headers but keeps the dimensions, so both counts are set to zero
    // too.
    DBGrid1->setRowCount(0);
    DBGrid1->setColumnCount(0);
}
