// Renders every page of the demonstration window to a PNG file for review,
// after running the page's main button where that needs no dialog, and the
// source tab of one page.
// Usage: kelrune_demo_screenshots <output folder> <page source folder>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "demo/CalcSqrtQmat.h"
#include "demo/CopyCompare.h"
#include "demo/EigenVectors1.h"
#include "demo/FileHandling1.h"
#include "demo/InverseQmat.h"
#include "demo/LQR1.h"
#include "demo/MainForm.h"
#include "demo/Multiply1.h"
#include "demo/PageRegistry.h"
#include "demo/Save_Precision.h"
#include "demo/SysLinear1.h"

using namespace Kelrune::Demo;

namespace {

template <class TPage>
std::function<void(QWidget*)> Run(std::function<void(TPage&)> Work) {
    return [Work](QWidget* Page) { Work(*static_cast<TPage*>(Page)); };
}

// What each page does before its picture: small sizes, main button once.
const std::map<std::string, std::function<void(QWidget*)>>& Actions() {
    static const std::map<std::string, std::function<void(QWidget*)>> List = {
        {"TCopyComp", Run<TCopyComp>([](TCopyComp& P) {
             P.TrackBar1->setValue(300);
             P.Button1->click();
         })},
        {"TMult1", Run<TMult1>([](TMult1& P) {
             P.TrackBar1->setValue(40);
             P.Button4->click();
         })},
        {"TInvQmat", Run<TInvQmat>([](TInvQmat& P) { P.Button2->click(); })},
        {"TEigVec1", Run<TEigVec1>([](TEigVec1& P) { P.Button1->click(); })},
        {"TLQRDemo", Run<TLQRDemo>([](TLQRDemo& P) { P.Button1->click(); })},
        {"TLinearSystem1", Run<TLinearSystem1>([](TLinearSystem1& P) {
             P.ComboBox1->setCurrentIndex(1);
             P.Button1->click();
         })},
        {"TfrmSqrtQmat", Run<TfrmSqrtQmat>([](TfrmSqrtQmat& P) { P.Button2->click(); })},
        {"TFileH1", Run<TFileH1>([](TFileH1& P) { P.Button4->click(); })},
        {"TfrmSavePrec", Run<TfrmSavePrec>([](TfrmSavePrec& P) {
             P.CBPrecision->setCurrentIndex(2);
             P.Button1->click();
         })},
    };
    return List;
}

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
        if (auto Action = Actions().find(ClassName); Action != Actions().end())
            Action->second(Main.CurrentPage());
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
