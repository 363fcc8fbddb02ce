// Renders every page of the demonstration window to a PNG file for review,
// after running the page's main button where that needs no dialog, and the
// source tab of one page.
// Usage: kelrune_demo_screenshots <output folder> <page source folder>
#include <cstdio>
#include <map>
#include <string>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "demo/MainForm.h"
#include "demo/PageRegistry.h"

using namespace Kelrune::Demo;

namespace {

bool Save(QWidget& Widget, const QString& Path) {
    const bool Ok = Widget.grab().save(Path);
    std::printf("%s %s\n", Ok ? "wrote" : "FAILED", qPrintable(Path));
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <page source folder>\n", argv[0]);
        return 2;
    }
    const QString OutDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(OutDir);
    // The pages write their files into the current folder, and the source
    // folder is kept in the settings: both go to a scratch folder.
    QTemporaryDir Scratch;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Scratch.path());
    QDir::setCurrent(Scratch.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName)
        .setValue(SourcePathValue, QString::fromLocal8Bit(argv[2]));

    RegisterDemoPages();
    TfrmMain Main;
    Main.resize(1280, 860);
    Main.show();
    bool Ok = true;
    std::map<std::string, int> Seen;
    for (int i = 0; i < Main.NodeCount(); ++i) {
        Main.SelectNode(i);
        QApplication::processEvents();
        QTreeWidgetItem* Node = Main.TreeView1->currentItem();
        const std::string ClassName = Node->data(0, Qt::UserRole).toString().toStdString();
        if (ClassName.empty() || Seen[ClassName]++ > 0)
            continue;
        if (const TPageWalk& Walk = FindPageClass(ClassName).Walk)
            Walk(Main.CurrentPage());
        QApplication::processEvents();
        Ok = Save(Main, OutDir + "/demo_" + QString::fromStdString(ClassName) + ".png") && Ok;
        if (ClassName == "TInvQmat") {
            Main.ShowSourceTab();
            QApplication::processEvents();
            Ok = Save(Main, OutDir + "/demo_source_tab.png") && Ok;
        }
    }
    return Ok ? 0 : 1;
}
