// The demonstration tests need a QApplication; they run on the offscreen
// platform (set by CTest, and here for direct runs), keep their settings in
// a folder of their own and run in a scratch current folder, where the
// storage pages write their files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "kelrune/demo/PageRegistry.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir SettingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir.path());
    QTemporaryDir WorkDir;
    QDir::setCurrent(WorkDir.path());
    Kelrune::Demo::RegisterDemoPages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
