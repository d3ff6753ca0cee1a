// Runs the tests under a real application object on the offscreen platform.
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/errorbox.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    OstralaApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
