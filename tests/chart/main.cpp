// The chart tests need a QApplication; they run on the offscreen platform
// (set by CTest, and here for direct runs) and keep their settings in a
// folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir SettingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
