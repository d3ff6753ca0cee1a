/*
 * Factory functions for the widgets of the competitor dialogs, and one function that stores the
 * shared identity fields. Each widget gets the given parent, which owns and deletes it, so callers
 * keep plain pointers. The callers do the layout and connect the signals.
 */
#include "entry/kilpdialogi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "model/records.h"

const QStringList &KansallisuusKohdat()
{
    // Built at the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const QStringList items{QStringLiteral("FIN"), QStringLiteral("SWE"), QStringLiteral("NOR"),
                                   QStringLiteral("GER"), QStringLiteral("FRA"), QStringLiteral("RUS"),
                                   QStringLiteral("USA")};
    return items;
}

QComboBox *LuoValintaLista(QWidget *parent, const char *name, const QString &accessible, const QStringList &items,
                           int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setAccessibleName(accessible);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Adding items to an empty list makes the first one current, which would preset "FIN" as
    // nationality. The reset has to come after addItems.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    c->setFixedWidth(width);
    return c;
}

QLineEdit *LuoEdit(QWidget *parent, const char *name, const QString &accessible, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(accessible);
    e->setFixedWidth(width);
    return e;
}

QLabel *LuoOtsikko(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    // Without this Qt may take a text that looks like markup for rich text; here it is shown as it
    // is.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *LuoNappi(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

QCheckBox *LuoY17(QWidget *parent)
{
    auto *b = new QCheckBox(QStringLiteral("Y17"), parent);
    b->setObjectName(QStringLiteral("Y17"));
    b->setAccessibleName(QStringLiteral("Y17"));
    return b;
}

void TallennaTunnisteet(TKilpailija &k, const QComboBox *seura, const QComboBox *maa, const QLineEdit *id,
                        const QCheckBox *y17)
{
    // currentText() stores a typed club or nationality as well as a listed one.
    k.Seura.set(seura->currentText());
    k.Maa.set(maa->currentText());
    k.ID.set(id->text());
    // The check box knows two categories, so whatever Sarja held before becomes "Y17" or "Y".
    k.Sarja.set(y17->isChecked() ? QStringLiteral("Y17") : QStringLiteral("Y"));
}
