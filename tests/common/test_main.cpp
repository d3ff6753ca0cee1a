// Runs the tests under a real application object on the offscreen platform.
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/errorbox.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef OSTRALA_TEST_RUNTIME
    qputenv("XDG_RUNTIME_DIR", OSTRALA_TEST_RUNTIME);
    qputenv("TEST_TMPDIR", OSTRALA_TEST_TMPDIR);
    qputenv("LC_ALL", "C.UTF-8");
#endif
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    OstralaApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
