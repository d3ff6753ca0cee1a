#pragma once
// Pieces shared by the New Competitor and Edit Competitor dialogs.
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct TKilpailija;

// Fixed items of the nationality lists.
const QStringList &KansallisuusKohdat();

// An editable drop-down list with fixed items; typing adds nothing to it.
QComboBox *LuoValintaLista(QWidget *parent, const char *name, const QString &accessible, const QStringList &items,
                           int width);
QLineEdit *LuoEdit(QWidget *parent, const char *name, const QString &accessible, int width);
QLabel *LuoOtsikko(QWidget *parent, const QString &text);
QPushButton *LuoNappi(QWidget *parent, const char *name, const QString &caption);
QCheckBox *LuoY17(QWidget *parent);

// Stores club, nationality, sport ID and category, each cut to its field.
void TallennaTunnisteet(TKilpailija &k, const QComboBox *seura, const QComboBox *maa, const QLineEdit *id,
                        const QCheckBox *y17);
