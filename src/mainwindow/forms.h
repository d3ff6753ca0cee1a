#pragma once
// The eleven windows of the program, created in this order at start and kept
// for the run. Every window reaches the others through these.
class Match;
class QComboBox;
template <typename T> class QList;

class TForm1;
class TKilpSyotto;
class TUusiKilpailija;
class TTulostenLisays;
class TKilpKorjaus;
class TTulostus;
class TKilpPerustiedot;
class TJoukkueet;
class TUusiJoukkue;
class TJoukkueenKorjaus;
class TDatabase;

extern TForm1 *Form1;
extern TKilpSyotto *KilpSyotto;
extern TUusiKilpailija *UusiKilpailija;
extern TTulostenLisays *TulostenLisays;
extern TKilpKorjaus *KilpKorjaus;
extern TTulostus *Tulostus;
extern TKilpPerustiedot *KilpPerustiedot;
extern TJoukkueet *Joukkueet;
extern TUusiJoukkue *UusiJoukkue;
extern TJoukkueenKorjaus *JoukkueenKorjaus;
extern TDatabase *Database;

// Creates the eleven windows in their fixed order for the match.
void CreateForms(Match &match);
// Destroys them (the end of the program, or of a test).
void DestroyForms();

// The eight competitor-name lists, in their fixed order:
// KilpailijaComboBox1, TulostenLisaysComboBox1, JKilpailijaCombo1..3,
// JKilpailijaCombo11..13. A list whose window does not have it yet is left out.
QList<QComboBox *> NimiListat();
