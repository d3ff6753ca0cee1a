/*
 * Opens the real Qt file dialogs and checks that the settings in Dialogs::FileDialog reach them. A
 * timer set before the blocking call fires inside the dialog's own event loop, copies the
 * properties into a Seen and cancels the dialog. The call then returns an empty name, and the test
 * compares the copy.
 */
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/dialogs.h"

namespace {
// While shown is false no file dialog was found, and the other fields are just defaults.
struct Seen {
    bool shown = false;
    QString objectName;
    QString title;
    QString suffix;
    bool asksBeforeOverwrite = false;
};

// Shows the real dialog, notes what it was set up with, and cancels it.
Seen showAndCancel(const Dialogs::FileDialog &d, bool save)
{
    Seen seen;
    // Must be set before the call below, which blocks until the dialog closes. For that reason
    // seen is still alive when the timer writes to it.
    QTimer::singleShot(0, [&seen] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            seen.shown = true;
            seen.objectName = dialog->objectName();
            seen.title = dialog->windowTitle();
            seen.suffix = dialog->defaultSuffix();
            seen.asksBeforeOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // Without this the modal call would wait for a user.
            dialog->reject();
        }
    });
    const QString picked = save ? Dialogs::getSaveFileName(nullptr, d) : Dialogs::getOpenFileName(nullptr, d);
    EXPECT_TRUE(picked.isEmpty());
    return seen;
}
} // namespace

TEST(FileDialogs, RealDialogsTakeTheirNameAndOverwriteRule)
{
    Dialogs::FileDialog save{QStringLiteral("Talleta tiedosto"), QStringLiteral("Siluetti Tiedostot (*.vkt)"),
                             QStringLiteral("vkt"), QString()};
    save.objectName = QStringLiteral("SaveDialog1");
    save.confirmOverwrite = false;
    const Seen s = showAndCancel(save, true);
    // The remaining checks mean nothing if no dialog came up.
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.objectName, QStringLiteral("SaveDialog1"));
    EXPECT_EQ(s.title, QStringLiteral("Talleta tiedosto"));
    EXPECT_EQ(s.suffix, QStringLiteral("vkt"));
    EXPECT_FALSE(s.asksBeforeOverwrite);

    Dialogs::FileDialog report{QStringLiteral("Save Report As"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                               QString()};
    const Seen r = showAndCancel(report, true);
    ASSERT_TRUE(r.shown);
    // confirmOverwrite was left untouched here, so asking is the default.
    EXPECT_TRUE(r.asksBeforeOverwrite);

    Dialogs::FileDialog open{QStringLiteral("Lataa tiedosto"), QStringLiteral("Siluetti Tiedostot (*.vkt)"), QString(),
                             QString()};
    open.objectName = QStringLiteral("OpenDialog1");
    EXPECT_EQ(showAndCancel(open, false).objectName, QStringLiteral("OpenDialog1"));
}
