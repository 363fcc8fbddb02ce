// The main window: the catalogue, page creation, walking the tree and the
// source tab with its per-user folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "DemoTestSupport.h"
#include "kelrune/demo/Catalogue.h"
#include "kelrune/demo/MainForm.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/framework/Exception.h"

using namespace Kelrune::Demo;

namespace {

// The settings live in an INI file at user scope under SettingsName. Each call makes a fresh
// QSettings on that same store, so values written through one call are read back by the next.
QSettings UserSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName); }

class MainWindowTest : public ::testing::Test {
protected:
    // The settings are cleared on both sides, so one test's source folder or extra keys cannot
    // reach the next test.
    void SetUp() override { UserSettings().clear(); }
    void TearDown() override { UserSettings().clear(); }

    // Finds the node index by its caption through a linear search of the catalogue lines. A
    // missing caption records a failure and returns -1, but the test goes on.
    int IndexOfCaption(const std::string& Caption) {
        for (int i = 0; i < int(CatalogueText().size()); ++i)
            if (ParseCatalogueLine(CatalogueText()[std::size_t(i)]).Caption == Caption)
                return i;
        ADD_FAILURE() << "no node " << Caption;
        return -1;
    }
    // The page class of the current node is kept in the UserRole data of column 0. It is empty for
    // nodes that have no page.
    std::string ClassOfNode(TfrmMain& Main) {
        return Main.TreeView1->currentItem()->data(0, Qt::UserRole).toString().toStdString();
    }
    bool SourceTabVisible(TfrmMain& Main) {
        return Main.PageControl1->isTabVisible(Main.PageControl1->indexOf(Main.TabSource));
    }
};

// Every page of the first half of the program, by class name.
const std::set<std::string> ExpectedPages = {"TIntroduction",
                                             "TIntroQmat",
                                             "TMult1",
                                             "TCopyComp",
                                             "TInvQmat",
                                             "TEigVec1",
                                             "TLQRDemo",
                                             "TLinearSystem1",
                                             "TIntroVec",
                                             "TYuleLev",
                                             "TDownS",
                                             "TIntroExpImp",
                                             "TFileH1",
                                             "TfrmSavePrec",
                                             "TMSOffice",
                                             "TIntroMemMan",
                                             "TMemComp1",
                                             "TIntroPoly",
                                             "TInterpolating1",
                                             "TLQRPoly",
                                             "TfrmQmatOptim",
                                             "TProb1",
                                             "TfrmFloatEdit1",
                                             "TIntroFunList",
                                             "VecFunList.TVecList",
                                             "QmatFunList.TQmatList",
                                             "TMathList",
                                             "TListOpt",
                                             "TListProb",
                                             "TListSpecFun",
                                             "TPolyList",
                                             "TfrmChanges101",
                                             "TfrmChanges102",
                                             "TfrmChanges15",
                                             "TfrmParser",
                                             "TfrmProgDialog",
                                             "TfrmSparseTest",
                                             "TfrmBlockProc",
                                             "TfrmSqrtQmat",
                                             "TfrmQmatGridSeries",
                                             "TQStart"};

} // namespace

// Each leading space adds one level, and double spaces inside the caption are kept. Missing fields
// come out empty, and the unit takes the rest of the line, further semicolons included.
TEST(CatalogueLine, SplitsCaptionClassAndUnit) {
    struct TCase {
        const char* Line;
        int Level;
        const char* Caption;
        const char* ClassName;
        const char* Unit;
    };
    const TCase Cases[] = {
        {"Introduction;TIntroduction", 0, "Introduction", "TIntroduction", ""},
        {" Copy and  transpose operation;TCopyComp;CopyCompare", 1, "Copy and  transpose operation", "TCopyComp",
         "CopyCompare"},
        {"Release 1.01", 0, "Release 1.01", "", ""},
        {" a;b;c;d", 1, "a", "b", "c;d"},
    };
    for (const TCase& Case : Cases) {
        const TCatalogueLine Line = ParseCatalogueLine(Case.Line);
        EXPECT_EQ(Line.Level, Case.Level) << Case.Line;
        EXPECT_EQ(Line.Caption, Case.Caption) << Case.Line;
        EXPECT_EQ(Line.ClassName, Case.ClassName) << Case.Line;
        EXPECT_EQ(Line.Unit, Case.Unit) << Case.Line;
    }
}

// Looking up a class that is not registered raises Kelrune::Exception; it never returns null.
TEST(PageRegistry, UnknownClassRaises) { EXPECT_THROW(FindPageClass("TNoSuchPage"), Kelrune::Exception); }

// Selecting each of the 51 nodes creates its page inside TabForm, named after its class. Nodes
// without a class are skipped. The set of created classes must equal ExpectedPages exactly, and
// repeats of a class collapse in the set.
TEST_F(MainWindowTest, CatalogueListsAndCreatesEveryPage) {
    TfrmMain Main;
    EXPECT_EQ(Main.windowTitle(), "Orlendt: Kelrune demo");
    EXPECT_EQ(Main.NodeCount(), 51);
    EXPECT_TRUE(Main.TreeView1->topLevelItem(0)->isExpanded());
    std::set<std::string> Created;
    for (int i = 0; i < Main.NodeCount(); ++i) {
        Main.SelectNode(i);
        const std::string ClassName = ClassOfNode(Main);
        if (ClassName.empty())
            continue;
        ASSERT_NE(Main.CurrentPage(), nullptr);
        EXPECT_EQ(Main.CurrentPage()->objectName().toStdString(), ClassName);
        EXPECT_EQ(Main.CurrentPage()->parentWidget(), Main.TabForm);
        Created.insert(ClassName);
    }
    EXPECT_EQ(Created, ExpectedPages);
}

// A node without a class leaves the last page in place, but the label and the status bar take its
// caption and the source tab is hidden.
TEST_F(MainWindowTest, NodeWithoutPageKeepsThePageAndHidesTheSourceTab) {
    TfrmMain Main;
    Main.SelectNode(IndexOfCaption("Calculating the inverse of squared matrix"));
    QWidget* Page = Main.CurrentPage();
    EXPECT_TRUE(SourceTabVisible(Main));
    Main.SelectNode(IndexOfCaption("Release 1.01"));
    EXPECT_EQ(Main.CurrentPage(), Page);
    EXPECT_EQ(Main.Label1->text(), "Release 1.01");
    EXPECT_EQ(Main.StatusBar1->currentMessage(), "Release 1.01");
    EXPECT_FALSE(SourceTabVisible(Main));
    // A text page names no unit either.
    Main.SelectNode(0);
    EXPECT_FALSE(SourceTabVisible(Main));
}

// From node 0, Previous is disabled. Next from the second to last node reaches the last node,
// Quick Start, and disables Next. Previous then returns to the node before it.
TEST_F(MainWindowTest, PreviousAndNextWalkTheWholeTree) {
    TfrmMain Main;
    Main.SelectNode(0);
    EXPECT_FALSE(Main.btnPrevious->isEnabled());
    EXPECT_TRUE(Main.btnNext->isEnabled());
    Main.btnNext->click();
    EXPECT_EQ(Main.Label1->text(), "Matrix operations");
    // Into a collapsed chapter: absolute indexes count hidden nodes too.
    Main.SelectNode(Main.NodeCount() - 2);
    Main.btnNext->click();
    EXPECT_EQ(Main.Label1->text(), "Quick Start");
    EXPECT_FALSE(Main.btnNext->isEnabled());
    EXPECT_TRUE(Main.btnPrevious->isEnabled());
    Main.btnPrevious->click();
    EXPECT_EQ(Main.Label1->text(), "Viewing matrix values");
}

TEST_F(MainWindowTest, SourceTabShowsThePageFilesOnce) {
    // The source folder comes from KELRUNE_DEMO_SOURCE_DIR, set when the tests are built. With a
    // valid folder, the configure button stays hidden.
    UserSettings().setValue(SourcePathValue, KELRUNE_DEMO_SOURCE_DIR);
    TfrmMain Main;
    Main.SelectNode(IndexOfCaption("Calculating the inverse of squared matrix"));
    Main.ShowSourceTab();
    ASSERT_NE(Main.SourceViewer(), nullptr);
    EXPECT_FALSE(Main.btnConfig->isVisible());
    const QString Text = Main.SourceViewer()->toPlainText();
    EXPECT_TRUE(Text.startsWith("InverseQmat.h\n#pragma once"));
    // The header and the .cpp file are separated by an empty line, a line holding one space, and
    // another empty line.
    EXPECT_TRUE(Text.contains("\n\n \n\nInverseQmat.cpp\n#include \"kelrune/demo/pages/InverseQmat.h\""));
    EXPECT_TRUE(Text.contains("class TInvQmat"));
    EXPECT_TRUE(Text.contains("TInvQmat::TInvQmat"));
    EXPECT_EQ(Main.ShownUnit(), "InverseQmat");

    // The same page again: the viewer is kept, not refilled.
    QPlainTextEdit* Viewer = Main.SourceViewer();
    Main.SelectNode(IndexOfCaption("Calculating the inverse of squared matrix"));
    Main.ShowSourceTab();
    EXPECT_EQ(Main.SourceViewer(), Viewer);

    // Another page: its own files.
    Main.SelectNode(IndexOfCaption("Calculating squared root of matrix"));
    Main.ShowSourceTab();
    ASSERT_NE(Main.SourceViewer(), nullptr);
    EXPECT_TRUE(Main.SourceViewer()->toPlainText().startsWith("CalcSqrtQmat.h\n"));
}

TEST_F(MainWindowTest, WithoutSourceFolderOnlyConfigureShowsAndOtherSettingsStay) {
    QSettings Settings = UserSettings();
    Settings.setValue("Other", "kept");
    // The value is flushed to the file before the window reads its settings.
    Settings.sync();
    TfrmMain Main;
    // The window is shown because isVisible is true only for widgets whose window is shown;
    // otherwise the configure button's check could not pass.
    Main.show();
    Main.SelectNode(IndexOfCaption("Calculating the inverse of squared matrix"));
    Main.ShowSourceTab();
    EXPECT_EQ(Main.SourceViewer(), nullptr);
    EXPECT_TRUE(Main.btnConfig->isVisible());
    EXPECT_EQ(UserSettings().value("Other").toString(), "kept");
    EXPECT_FALSE(UserSettings().contains(SourcePathValue));
}

TEST_F(MainWindowTest, StaleSourceFolderIsForgotten) {
    // A folder that does not exist is removed from the settings when the source tab is opened,
    // while other keys stay.
    UserSettings().setValue(SourcePathValue, "/nonexistent/kelrune-demo-source");
    UserSettings().setValue("Other", "kept");
    TfrmMain Main;
    Main.show();
    Main.SelectNode(IndexOfCaption("Solving system of equations"));
    Main.ShowSourceTab();
    EXPECT_FALSE(UserSettings().contains(SourcePathValue));
    EXPECT_EQ(UserSettings().value("Other").toString(), "kept");
    EXPECT_EQ(Main.SourceViewer(), nullptr);
    EXPECT_TRUE(Main.btnConfig->isVisible());
}

TEST_F(MainWindowTest, MissingSourceFileIsReportedAndWhatWasReadStays) {
    // A folder with the marker and the header but not the .cpp file.
    QTemporaryDir Folder;
    // The temporary QFile closes when the statement ends, leaving an empty marker file in the
    // folder.
    QFile(Folder.filePath(SourceMarker)).open(QIODevice::WriteOnly);
    QFile Header(Folder.filePath("InverseQmat.h"));
    ASSERT_TRUE(Header.open(QIODevice::WriteOnly));
    Header.write("// header line\n");
    Header.close();
    UserSettings().setValue(SourcePathValue, Folder.path());
    TfrmMain Main;
    Main.SelectNode(IndexOfCaption("Calculating the inverse of squared matrix"));
    // The header is read and shown before the missing .cpp is reported, so the message names that
    // file and the viewer keeps the header line.
    const KelruneTest::TModalWindow Message = KelruneTest::ModalWindowOf([&] { Main.ShowSourceTab(); });
    EXPECT_TRUE(Message.Seen);
    EXPECT_NE(Message.Text.find("InverseQmat.cpp"), std::string::npos);
    ASSERT_NE(Main.SourceViewer(), nullptr);
    EXPECT_TRUE(Main.SourceViewer()->toPlainText().contains("// header line"));
}
