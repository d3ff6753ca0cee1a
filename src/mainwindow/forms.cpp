/*
 * Holds the global window pointers and ties their lifetime to one parent window. CreateForms
 * builds Form1 first and hands it to the other constructors as parent, so deleting Form1 in
 * DestroyForms takes the rest with it. The pointers are null before creation and again after
 * destruction, and NimiListat relies on that to skip windows that do not exist.
 */
#include "mainwindow/forms.h"

#include <QComboBox>
#include <QList>

#include "entry/joukkueenkorjaus.h"
#include "entry/joukkueet.h"
#include "entry/kilpkorjaus.h"
#include "entry/kilpsyotto.h"
#include "entry/tulostenlisays.h"
#include "entry/uusijoukkue.h"
#include "entry/uusikilpailija.h"
#include "mainwindow/form1.h"
#include "mainwindow/kilpperustiedot.h"
#include "output/tulostus.h"
#include "upload/database.h"

TForm1 *Form1 = nullptr;
TKilpSyotto *KilpSyotto = nullptr;
TUusiKilpailija *UusiKilpailija = nullptr;
TTulostenLisays *TulostenLisays = nullptr;
TKilpKorjaus *KilpKorjaus = nullptr;
TTulostus *Tulostus = nullptr;
TKilpPerustiedot *KilpPerustiedot = nullptr;
TJoukkueet *Joukkueet = nullptr;
TUusiJoukkue *UusiJoukkue = nullptr;
TJoukkueenKorjaus *JoukkueenKorjaus = nullptr;
TDatabase *Database = nullptr;

void CreateForms(Match &match)
{
    Form1 = new TForm1(match);
    KilpSyotto = new TKilpSyotto(match, Form1);
    UusiKilpailija = new TUusiKilpailija(match, Form1);
    TulostenLisays = new TTulostenLisays(match, Form1);
    KilpKorjaus = new TKilpKorjaus(match, Form1);
    Tulostus = new TTulostus(match, Form1);
    KilpPerustiedot = new TKilpPerustiedot(match, Form1);
    Joukkueet = new TJoukkueet(match, Form1);
    UusiJoukkue = new TUusiJoukkue(match, Form1);
    JoukkueenKorjaus = new TJoukkueenKorjaus(match, Form1);
    Database = new TDatabase(match, Form1);
}

void DestroyForms()
{
    delete Form1; // owns the other ten
    Form1 = nullptr;
    // Qt has already deleted these children together with Form1. Without the resets the pointers
    // would dangle and pass the null tests made elsewhere.
    KilpSyotto = nullptr;
    UusiKilpailija = nullptr;
    TulostenLisays = nullptr;
    KilpKorjaus = nullptr;
    Tulostus = nullptr;
    KilpPerustiedot = nullptr;
    Joukkueet = nullptr;
    UusiJoukkue = nullptr;
    JoukkueenKorjaus = nullptr;
    Database = nullptr;
}

QList<QComboBox *> NimiListat()
{
    struct Place {
        QWidget *window;
        const char *name;
    };
    // Built anew on each call, because a static table would keep the pointer values of its first
    // use across DestroyForms and CreateForms.
    const Place places[] = {
        {KilpSyotto, "KilpailijaComboBox1"}, {TulostenLisays, "TulostenLisaysComboBox1"},
        {UusiJoukkue, "JKilpailijaCombo1"},  {UusiJoukkue, "JKilpailijaCombo2"},
        {UusiJoukkue, "JKilpailijaCombo3"},  {JoukkueenKorjaus, "JKilpailijaCombo11"},
        {JoukkueenKorjaus, "JKilpailijaCombo12"}, {JoukkueenKorjaus, "JKilpailijaCombo13"},
    };
    QList<QComboBox *> out;
    // The lookup goes by object name, so renaming a combo box silently drops it from the result.
    for (const Place &p : places)
        if (p.window)
            if (auto *c = p.window->findChild<QComboBox *>(QLatin1String(p.name)))
                out.append(c);
    return out;
}
