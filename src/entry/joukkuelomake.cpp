/*
 * Builds the widgets that both team dialogs share and moves the group and the members between
 * widgets and team records. The derived class passes a Nimet table with its names and captions,
 * and connects the Ok and Cancel buttons itself, as nothing is connected here. Radio r stands for
 * row r of JoukkueRyhmat throughout, so m_radiot and that table must keep the same size and order.
 * The name edit is left to the derived class, because the key made from it also needs the group.
 */
#include "entry/joukkuelomake.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/joukkuerekisteri.h"
#include "model/match.h"

JoukkueLomake::JoukkueLomake(Match &match, QWidget *parent, const Nimet &nimet)
    : Form(parent, QString::fromLatin1(nimet.ikkuna), QString::fromLatin1(nimet.otsikko)), m_match(match)
{
    resize(631, 147);
    // Neither team dialog has a cancel key.
    ignoreEscape();

    // Made without a parent; pohja->addLayout hands it over to the window at the end.
    auto *ruudukko = new QGridLayout;
    const QString otsikot[4] = {QStringLiteral("Team Name"), QStringLiteral("Competitor 1"),
                                QStringLiteral("Competitor 2"), QStringLiteral("Competitor 3")};
    // The captions go in row 0 and the fields in row 1, in the same columns, and the same texts
    // serve as accessible names.
    for (int c = 0; c < 4; ++c)
        ruudukko->addWidget(new QLabel(otsikot[c], this), 0, c);

    m_nimi = new QLineEdit(this);
    m_nimi->setObjectName(QString::fromLatin1(nimet.nimiEdit));
    m_nimi->setAccessibleName(otsikot[0]);
    m_nimi->setFixedWidth(121);
    ruudukko->addWidget(m_nimi, 1, 0);

    for (int i = 0; i < 3; ++i) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nimet.jasenet[size_t(i)]));
        c->setAccessibleName(otsikot[i + 1]);
        c->setEditable(true);
        // A name typed by hand is kept as the picker's text but not added to its list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFixedWidth(145);
        m_jasenet[size_t(i)] = c;
        ruudukko->addWidget(c, 1, i + 1);
    }
    // The hint is optional: a null vihje leaves row 2 out, otherwise the hint spans all four
    // columns.
    if (nimet.vihje)
        ruudukko->addWidget(new QLabel(QString::fromLatin1(nimet.vihje), this), 2, 0, 1, 4);

    m_kehys = new QGroupBox(QString::fromLatin1(nimet.kehysOtsikko), this);
    m_kehys->setObjectName(QString::fromLatin1(nimet.kehys));
    m_kehys->setAccessibleName(m_kehys->title());
    auto *radioRivi = new QHBoxLayout(m_kehys);
    // The radios share the frame as parent, which makes them exclusive: checking one unchecks the
    // others.
    for (size_t r = 0; r < JoukkueRyhmat.size(); ++r) {
        const JoukkueRyhma &g = JoukkueRyhmat[r];
        auto *radio = new QRadioButton(QString::fromLatin1(g.kuvateksti), m_kehys);
        radio->setObjectName(QString::fromLatin1(nimet.korjaus ? g.korjausRadio : g.uusiRadio));
        radio->setAccessibleName(radio->text());
        m_radiot[r] = radio;
        radioRivi->addWidget(radio);
    }

    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QString::fromLatin1(nimet.ok));
    m_peruuta = new QPushButton(QStringLiteral("Cancel"), this);
    m_peruuta->setObjectName(QString::fromLatin1(nimet.peruuta));
    for (QPushButton *b : {m_ok, m_peruuta}) {
        b->setAccessibleName(b->text());
        // Keeps Enter in an edit from pressing Ok, and so from storing, by accident.
        b->setAutoDefault(false);
    }

    auto *alaRivi = new QHBoxLayout;
    alaRivi->addWidget(m_kehys, 1);
    alaRivi->addWidget(m_ok);
    alaRivi->addWidget(m_peruuta);

    auto *pohja = new QVBoxLayout(this);
    pohja->addLayout(ruudukko);
    pohja->addLayout(alaRivi);
}

QString JoukkueLomake::valittuRyhma() const
{
    // The result is the stored value, not the caption: the "Standing" radio gives "Stand".
    for (size_t r = 0; r < m_radiot.size(); ++r)
        if (m_radiot[r]->isChecked())
            return QString::fromLatin1(JoukkueRyhmat[r].arvo);
    return QString();
}

void JoukkueLomake::valitseRyhma(const FixedText<5> &laji)
{
    for (size_t r = 0; r < m_radiot.size(); ++r)
        if (laji.equals(QString::fromLatin1(JoukkueRyhmat[r].arvo)))
            m_radiot[r]->setChecked(true);
}

void JoukkueLomake::tallennaJasenet(TJoukkue &j) const
{
    // currentText() takes a typed name as well as one picked from the list. An empty picker
    // empties that member.
    for (int i = 0; i < 3; ++i)
        j.JKilpailija(i + 1).set(m_jasenet[size_t(i)]->currentText());
}
