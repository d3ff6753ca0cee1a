#pragma once
// Message boxes, file dialogs and modal windows all go through here, so that a
// test can answer the next question, pick the next file or drive the next
// modal window without a real modal loop. The program shows the real dialogs.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace Dialogs {

// Title of every message box: the application title.
QString title();

void information(QWidget *parent, const QString &text);
// Yes/No; true for Yes.
bool confirm(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);

struct FileDialog {
    QString title;
    QString filter;        // "Siluetti Tiedostot (*.vkt);;Kaikki Tiedostot (*)"
    QString defaultSuffix; // "vkt", added to a name typed without one
    QString fileName;      // proposed name or folder
    QString objectName = {}; // of the dialog shown ("SaveDialog1")
    bool confirmOverwrite = true; // a save dialog asks before it picks an existing file
};
// The picked file name, or an empty text when the user cancelled.
QString getSaveFileName(QWidget *parent, const FileDialog &d);
QString getOpenFileName(QWidget *parent, const FileDialog &d);
// What the dialogs do to a picked name without a suffix.
QString withDefaultSuffix(const QString &fileName, const QString &suffix);

// Runs a window modally and returns its result code.
int exec(QDialog *dialog);

// Installed for its lifetime: no real dialog is shown; the answers come from
// the queues (a missing answer is No, Cancel or Rejected) and every question is
// recorded.
class Script {
public:
    Script();
    ~Script();
    Script(const Script &) = delete;
    Script &operator=(const Script &) = delete;

    enum class Kind { Information, Confirm, Error };
    struct Message {
        Kind kind;
        QString text;
    };
    std::vector<Message> messages;
    std::deque<bool> confirmAnswers;

    std::vector<FileDialog> fileDialogs;
    std::deque<QString> fileNames; // "" cancels

    // Each modal run takes the next handler: the window is shown, the handler
    // drives it, and its return value is the result code (the window is hidden
    // afterwards if it is still visible).
    std::deque<std::function<int(QDialog *)>> modalHandlers;
    std::vector<QString> modalRuns; // object names of the windows run modally

    // Texts of the messages of one kind.
    std::vector<QString> texts(Kind kind) const;
    QString lastError() const;

private:
    Script *m_previous;
};

Script *activeScript();

} // namespace Dialogs
