/*
 * Routes message boxes, file pickers and modal windows either to real Qt dialogs or to the active
 * Script, chosen by one global pointer tested on each call. With a script, the request is recorded
 * first and then answered from the front of a queue. Scripts nest: constructing one replaces the
 * current script and destroying it restores the previous one, so they must be destroyed in reverse
 * order of creation.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Dialogs {

namespace {
Script *g_script = nullptr;

QString pickFile(QWidget *parent, const FileDialog &d, QFileDialog::AcceptMode mode)
{
    if (g_script) {
        g_script->fileDialogs.push_back(d);
        if (g_script->fileNames.empty())
            return QString();
        const QString name = g_script->fileNames.front();
        g_script->fileNames.pop_front();
        // An empty queued name means cancel and must stay empty; with the suffix "vkt" it would
        // otherwise become ".vkt" and pass for a picked file.
        return name.isEmpty() ? name : withDefaultSuffix(name, d.defaultSuffix);
    }
    QFileDialog dialog(parent, d.title, d.fileName, d.filter);
    if (!d.objectName.isEmpty())
        dialog.setObjectName(d.objectName);
    else
        dialog.setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.confirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!d.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(d.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString title() { return QStringLiteral("Ostralaine"); }

void information(QWidget *parent, const QString &text)
{
    if (g_script) {
        g_script->messages.push_back({Script::Kind::Information, text});
        return;
    }
    QMessageBox::information(parent, title(), text, QMessageBox::Ok);
}

bool confirm(QWidget *parent, const QString &text)
{
    if (g_script) {
        g_script->messages.push_back({Script::Kind::Confirm, text});
        if (g_script->confirmAnswers.empty())
            return false;
        const bool yes = g_script->confirmAnswers.front();
        g_script->confirmAnswers.pop_front();
        return yes;
    }
    // Any result but Yes counts as No, closing the box included, and No is also the default
    // button.
    return QMessageBox::question(parent, title(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void error(QWidget *parent, const QString &text)
{
    if (g_script) {
        g_script->messages.push_back({Script::Kind::Error, text});
        return;
    }
    QMessageBox::critical(parent, title(), text, QMessageBox::Ok);
}

QString withDefaultSuffix(const QString &fileName, const QString &suffix)
{
    // Only the part after the last dot counts as a suffix: "a.b" stays as it is, while "a" with
    // "vkt" becomes "a.vkt".
    if (suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + u'.' + suffix;
}

QString getSaveFileName(QWidget *parent, const FileDialog &d) { return pickFile(parent, d, QFileDialog::AcceptSave); }
QString getOpenFileName(QWidget *parent, const FileDialog &d) { return pickFile(parent, d, QFileDialog::AcceptOpen); }

int exec(QDialog *dialog)
{
    if (!g_script)
        return dialog->exec();
    g_script->modalRuns.push_back(dialog->objectName());
    if (g_script->modalHandlers.empty())
        return QDialog::Rejected;
    // Taken off the queue before it runs, because the handler may itself open another modal
    // window, which must get the next handler.
    auto handler = std::move(g_script->modalHandlers.front());
    g_script->modalHandlers.pop_front();
    // Modal as in a real run, so that the other windows are blocked while the
    // handler drives this one.
    const Qt::WindowModality modality = dialog->windowModality();
    dialog->setWindowModality(Qt::ApplicationModal);
    // A window can be run many times, so a result left by an earlier run is cleared before the
    // handler starts.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    const int result = handler(dialog);
    if (dialog->isVisible())
        dialog->hide();
    // Without this, a later modeless show of the same window would block the other windows.
    dialog->setWindowModality(modality);
    return result;
}

Script::Script() : m_previous(g_script) { g_script = this; }
Script::~Script() { g_script = m_previous; }

std::vector<QString> Script::texts(Kind kind) const
{
    std::vector<QString> out;
    for (const Message &m : messages)
        if (m.kind == kind)
            out.push_back(m.text);
    return out;
}

QString Script::lastError() const
{
    const auto errors = texts(Kind::Error);
    return errors.empty() ? QString() : errors.back();
}

Script *activeScript() { return g_script; }

} // namespace Dialogs
