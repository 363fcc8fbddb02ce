// Renders every page of the demonstration window to a PNG file for review,
// through the program's own walk, and the source tab of one page. Run it in
// the folder where the program runs: the pages read their data files there
// and write theirs.
// Usage: kelrune_demo_screenshots <output folder> <page source folder>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "kelrune/demo/MainForm.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/PageWalk.h"

using namespace Kelrune::Demo;

namespace {

// The page whose source tab is pictured.
constexpr const char* SourceTabPage = "TInvQmat";

bool SaveSourceTab(TfrmMain& Main, const QString& Path) {
    for (int i = 0; i < Main.NodeCount(); ++i)
        if (Main.NodeClassName(i) == SourceTabPage) {
            Main.SelectNode(i);
            Main.ShowSourceTab();
            QApplication::processEvents();
            const bool Ok = Main.grab().save(Path);
            std::printf("%s %s\n", Ok ? "wrote" : "FAILED", qPrintable(Path));
            return Ok;
        }
    std::printf("FAILED no page %s for the source tab\n", SourceTabPage);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <page source folder>\n", argv[0]);
        return 2;
    }
    const QString OutDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The source folder is kept in the settings: they go to a scratch folder.
    QTemporaryDir Scratch;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Scratch.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName)
        .setValue(SourcePathValue, QString::fromLocal8Bit(argv[2]));

    RegisterDemoPages();
    TfrmMain Main;
    Main.resize(1280, 860);
    Main.show();
    const bool PagesOk = WalkPages(Main, OutDir.toStdString(), [](const TPageWalkResult& Result) {
        std::printf("%s\n", WalkResultLine(Result).c_str());
    });
    const bool SourceOk = SaveSourceTab(Main, OutDir + "/demo_source_tab.png");
    return PagesOk && SourceOk ? 0 : 1;
}
