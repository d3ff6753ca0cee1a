/*
 * Lists the teams of the match by group and shows the group and members of one picked team. The
 * register in m_match is the only source: the tree and the picker are emptied and refilled from it
 * on show, on activation and after each of the two dialogs. The picker holds team keys, not slot
 * numbers, so a pick is turned back into a slot by EtsiJoukkue before naytaJasenet reads the
 * members. The Edit Team dialog in turn reads the picker's text to learn which team to edit, so
 * that text has to be a whole key.
 */
#include "entry/joukkueet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "entry/joukkueenkorjaus.h"
#include "entry/joukkuerekisteri.h"
#include "entry/uusijoukkue.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"

TJoukkueet::TJoukkueet(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Joukkueet"), QStringLiteral("Teams")), m_match(match)
{
    resize(652, 457);
    setCentreOnScreen(Centre::EveryShow);
    // No button of the window answers the Escape key.
    ignoreEscape();

    // Row 0 of this grid holds the caption and row 1 the fields: the picker in column 0, the group
    // in 1 and the members in 2 to 4.
    auto *ryhma = new QGroupBox(QStringLiteral("Team"), this);
    ryhma->setObjectName(QStringLiteral("GroupBox1"));
    ryhma->setAccessibleName(ryhma->title());
    auto *ruudukko = new QGridLayout(ryhma);
    ruudukko->addWidget(new QLabel(QStringLiteral("Team Name"), ryhma), 0, 0);
    JoukkueComboBox1 = new QComboBox(ryhma);
    JoukkueComboBox1->setObjectName(QStringLiteral("JoukkueComboBox1"));
    JoukkueComboBox1->setAccessibleName(QStringLiteral("Team Name"));
    JoukkueComboBox1->setEditable(true);
    // Without NoInsert, pressing Enter on a typed text would add it to the list as if it were a
    // team.
    JoukkueComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Teams are picked from the list: a typed text that is not a whole key
    // goes back to team 1 at once, so no completion.
    JoukkueComboBox1->setCompleter(nullptr);
    JoukkueComboBox1->setFixedWidth(145);
    ruudukko->addWidget(JoukkueComboBox1, 1, 0);

    LajiLabel2 = new QLabel(QStringLiteral("LajiLabel2"), ryhma);
    LajiLabel2->setObjectName(QStringLiteral("LajiLabel2"));
    LajiLabel2->setAccessibleName(QStringLiteral("Discipline"));
    ruudukko->addWidget(LajiLabel2, 1, 1);
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(ryhma);
        e->setObjectName(QStringLiteral("KilpailijaEdit%1").arg(i + 1));
        e->setAccessibleName(QStringLiteral("Competitor %1").arg(i + 1));
        e->setReadOnly(true);
        KilpailijaEdit[size_t(i)] = e;
        ruudukko->addWidget(e, 1, i + 2);
    }
    // Column 5 holds no widget; it takes the spare width, so the fields stay together on the left.
    ruudukko->setColumnStretch(5, 1);

    Joukkueruutu = new QTreeWidget(this);
    Joukkueruutu->setObjectName(QStringLiteral("Joukkueruutu"));
    Joukkueruutu->setAccessibleName(QStringLiteral("Teams"));
    Joukkueruutu->setRootIsDecorated(false);
    Joukkueruutu->setUniformRowHeights(true);
    Joukkueruutu->setAllColumnsShowFocus(true);
    Joukkueruutu->setSelectionMode(QAbstractItemView::SingleSelection);
    {
        // palette() gives a copy, so the colour takes effect only with the setPalette call.
        QPalette p = Joukkueruutu->palette();
        p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        Joukkueruutu->setPalette(p);
    }
    // Six columns, to match the six texts in each row from JoukkueruudunRivit.
    Joukkueruutu->setColumnCount(6);
    Joukkueruutu->setHeaderLabels({QStringLiteral("Discipline"), QStringLiteral("Team"), QString(), QString(),
                                   QString(), QString()});
    Joukkueruutu->header()->setStretchLastSection(true);
    Joukkueruutu->setColumnWidth(1, 70);
    for (int c = 2; c <= 4; ++c)
        Joukkueruutu->setColumnWidth(c, 150);

    // Makes a button owned by this window. With autoDefault off, Enter in the picker does not
    // press one of the buttons.
    auto napin = [this](const char *nimi, const QString &teksti) {
        auto *b = new QPushButton(teksti, this);
        b->setObjectName(QString::fromLatin1(nimi));
        b->setAccessibleName(teksti);
        b->setAutoDefault(false);
        return b;
    };
    Button2 = napin("Button2", QStringLiteral("New Team"));
    JoukkueenKorjausButton = napin("JoukkueenKorjausButton", QStringLiteral("Edit Team"));
    Button1 = napin("Button1", QStringLiteral("Close"));
    auto *napit = new QHBoxLayout;
    napit->addStretch(1);
    napit->addWidget(Button2);
    napit->addWidget(JoukkueenKorjausButton);
    napit->addWidget(Button1);

    auto *pohja = new QVBoxLayout(this);
    pohja->addWidget(ryhma);
    pohja->addWidget(Joukkueruutu, 1);
    pohja->addLayout(napit);

    // The handlers are connected last, when every widget they touch exists.
    OnPick(JoukkueComboBox1, [this] { JoukkueComboBox1Change(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(JoukkueenKorjausButton, [this] { JoukkueenKorjausButtonClick(); });
    OnClick(Button1, [this] { Button1Click(); });
}

void TJoukkueet::FormShow()
{
    UpdateJoukkueruutu();
    UpdateJoukkueCombo1();
}

void TJoukkueet::FormActivate()
{
    UpdateJoukkueruutu();
    UpdateJoukkueCombo1();
}

void TJoukkueet::UpdateJoukkueruutu()
{
    // clear() deletes the old rows, so no pointer to a row may be kept over a refill. The new rows
    // belong to the tree once they are added.
    Joukkueruutu->clear();
    QList<QTreeWidgetItem *> rivit;
    for (const QStringList &sarakkeet : JoukkueruudunRivit(m_match))
        rivit.append(new QTreeWidgetItem(sarakkeet));
    Joukkueruutu->addTopLevelItems(rivit);
}

void TJoukkueet::UpdateJoukkueCombo1()
{
    {
        // Emptying the list changes the current text; with the signals blocked, the picker's
        // handler does not run on a half-filled list.
        const QSignalBlocker block(JoukkueComboBox1);
        JoukkueComboBox1->clear();
    }
    // Free slots are skipped, so a position in the list is not a slot number. With slots 1 and 3
    // in use the list has two entries, and only the key text leads back to slot 3.
    for (int s = 1; s <= MaxJoukkueet; ++s)
        if (!m_match.joukkue(s).JoukkNimi.isEmpty())
            AddSorted(JoukkueComboBox1, m_match.joukkue(s).JoukkNimi.text());
    // The refill has lost the earlier pick, so the window starts again from slot 1, picker and
    // members together.
    NaytaJoukkue(1);
}

void TJoukkueet::NaytaJoukkue(int slot)
{
    // The picker is set without running JoukkueComboBox1Change, so the members have to be filled
    // in by the next call.
    SetPickerText(JoukkueComboBox1, m_match.joukkue(slot).JoukkNimi.text());
    naytaJasenet(slot);
}

void TJoukkueet::naytaJasenet(int slot)
{
    const TJoukkue &j = m_match.joukkue(slot);
    LajiLabel2->setText(j.JLaji.text());
    // The edits are numbered from 0 and the members of a team from 1, hence the i + 1.
    for (int i = 0; i < 3; ++i)
        KilpailijaEdit[size_t(i)]->setText(j.JKilpailija(i + 1).text());
}

void TJoukkueet::JoukkueComboBox1Change()
{
    // Looks for a slot whose key is the whole text of the picker; a part of a key finds nothing.
    const int slot = EtsiJoukkue(m_match, JoukkueComboBox1->currentText());
    // 0 is the answer for "not found" and not a slot, so it must not reach naytaJasenet.
    if (slot != 0)
        naytaJasenet(slot);
    else
        SetPickerText(JoukkueComboBox1, m_match.joukkue(1).JoukkNimi.text());
}

void TJoukkueet::Button2Click()
{
    UusiJoukkue->showModal();
    // Called here directly, so the refill does not depend on an activation event. It runs after a
    // cancelled dialog too, and the picker goes back to slot 1.
    FormActivate();
}

void TJoukkueet::JoukkueenKorjausButtonClick()
{
    // The dialog's FormShow reads JoukkueComboBox1, so the picker must still show the team to edit
    // when the dialog opens.
    JoukkueenKorjaus->showModal();
    FormActivate();
}

void TJoukkueet::Button1Click()
{
    // The null test lets the window close even when there is no main window to update.
    if (Form1)
        Form1->UpdateClick();
    accept();
}
