#pragma once
// "Add/Edit Results": the hits, totals and shoot-off marks of one competitor,
// row by row for the 20 disciplines. Every change is written straight into the
// shown competitor's record; there is no OK or Cancel.
#include <QPersistentModelIndex>
#include <array>

#include "model/disciplines.h"
#include "platform/form.h"

class Match;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TKilpailija;

// The fields of a discipline row, in their column order.
enum class TulosKentta : int { Kana, Sika, Kalkkuna, Passi, Yhteensa, f1, f2, f3, f4, f5 };
constexpr int TulosKenttaCount = 10;
constexpr int LaskuriCount = 4; // Kana .. Passi

class TTulostenLisays : public Form {
    Q_OBJECT
public:
    TTulostenLisays(Match &match, QWidget *parent);

    // The slot of the register the window shows (0 until first shown).
    int TulostenLisaysIndeksi() const { return m_indeksi; }

    // The first slot with a competitor number; 1 when there is none.
    int EnsimmainenKaytetty() const;
    void FormShow() override;
    // Fills every edit from the shown slot, running the rules of the edits whose
    // text changes, and enables the rows of the disciplines entered.
    void NaytaTulokset();

    // Handlers.
    void TulostenLisaysComboBox1Change();
    void Button1Click();
    void ExitClick();

    // The rules of a row: a count edit's change (Kana..Passi), a shoot-off
    // edit's change (f1..f5) and the "Clear Finals" button.
    void LaskuriChange(int d, TulosKentta kentta);
    void FinaaliChange(int d, TulosKentta kentta);
    void ClearFinalsClick(int d);

    QLineEdit *edit(int d, TulosKentta kentta) const { return m_edits[size_t(d)][size_t(kentta)]; }
    QPushButton *clearFinalsButton(int d) const { return m_clear[size_t(d)]; }
    QComboBox *picker() const { return TulostenLisaysComboBox1; }

    QLabel *KilpNumeroLabel = nullptr;
    QComboBox *TulostenLisaysComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Exit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    QLineEdit *makeEdit(int d, TulosKentta kentta, QWidget *parent);
    void connectRules();
    TKilpailija &shown();
    // Runs a rule; an error it raises is counted before it goes on to the
    // error box, so that the show can stop where a rule failed.
    template <class F>
    void runRule(F &&rule);
    // The picker's own inline completion.
    bool pickerKey(QKeyEvent *event);
    void runPickerRule();
    int pickedEntry() const; // -1: none
    void setPickedEntry(int entry);

    Match &m_match;
    int m_indeksi = 0;
    int m_failures = 0;
    // The list entry the picker's completion or a pick last chose.
    QPersistentModelIndex m_pickedEntry;
    std::array<std::array<QLineEdit *, TulosKenttaCount>, LajiCount> m_edits{};
    std::array<QPushButton *, LajiCount> m_clear{};
};
