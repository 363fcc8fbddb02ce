// The page base forms, the text pages and what every page shares: errors
// shown with the cursor restored.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/TextPages.h"

using namespace Kelrune::Demo;

// Checking the down-sample box switches range zooming off on Chart1, and clearing it switches
// zooming back on, so the test toggles the box both ways.
TEST(BasicForm1, DownSampleSwitchesZoomingOff) {
    TBasicForm1 Form(nullptr);
    EXPECT_FALSE(Form.DownSample());
    EXPECT_TRUE(Form.Chart1->interactions().testFlag(QCP::iRangeZoom));
    Form.CheckDownSample->setChecked(true);
    EXPECT_TRUE(Form.DownSample());
    EXPECT_FALSE(Form.Chart1->interactions().testFlag(QCP::iRangeZoom));
    Form.CheckDownSample->setChecked(false);
    EXPECT_TRUE(Form.Chart1->interactions().testFlag(QCP::iRangeZoom));
}

TEST(TextPages, EveryPageShowsItsTextReadOnly) {
    // Each entry is built with its own text name and ClearFirst flag; a pane that still reads
    // "RichEdit1" means the designer placeholder was never replaced.
    for (const TTextPageInfo& Info : TextPageClasses) {
        TTextPage Page(nullptr, Info.TextName, Info.ClearFirst);
        EXPECT_FALSE(Page.RichEdit1->toPlainText().isEmpty()) << Info.ClassName;
        EXPECT_NE(Page.RichEdit1->toPlainText(), "RichEdit1") << Info.ClassName;
        EXPECT_TRUE(Page.RichEdit1->isReadOnly()) << Info.ClassName;
    }
    // The introduction page is not one of the table's text pages: its pane stays editable and its
    // label carries the version text.
    TIntroduction Welcome(nullptr);
    EXPECT_EQ(Welcome.Label1->text(), "Welcome to Kelrune v 1.5");
    EXPECT_FALSE(Welcome.RichEdit1->toPlainText().isEmpty());
    EXPECT_FALSE(Welcome.RichEdit1->isReadOnly());
}

// The function list pages are written from the library's headers when the
// program is built: each lists its unit's functions, one line each.
TEST(TextPages, FunctionListsNameTheFunctionsOfTheirUnit) {
    // Each case names a text and function names that must each appear as a whole line of it;
    // QStringList::contains matches full lines, so a name found only inside a longer line fails.
    struct Case {
        const char* TextName;
        std::vector<const char*> Names;
    } Cases[] = {
        {"IntroFunList", {"Vec", "Qmat", "Optimization", "Specialfuncs", "Polynoms"}},
        {"ListTVec", {"SetLength", "Copy", "FFT"}},
        {"ListTQmat", {"Mul", "Eig", "SVD"}},
        {"ListRodu387", {"Cos", "CSqrt", "Gamma"}},
        {"ListOpt", {"MinBrent", "Simplex", "BFGS", "ConjGrad", "Marquardt"}},
        {"ListProb", {"NormalPDF", "NormalCDF", "BetaCDFInv"}},
        {"ListSpecFun", {"Besj", "LegendreP", "EllipJacoby"}},
        {"ListPoly", {"PolyEval", "PolyRoots"}},
    };
    for (const Case& C : Cases) {
        TTextPage Page(nullptr, C.TextName, true);
        const QStringList Lines = Page.RichEdit1->toPlainText().split('\n');
        for (const char* Name : C.Names)
            EXPECT_TRUE(Lines.contains(Name)) << C.TextName << ": " << Name;
    }
    // Besides the bare names, the optimization list carries a description of each method, checked
    // here for the Brent minimizer.
    TTextPage Optimization(nullptr, "ListOpt", true);
    EXPECT_TRUE(Optimization.RichEdit1->toPlainText().contains(
        "Brent's one-dimensional minimizer (golden section combined with parabolic interpolation)"));
}

// An unknown text name loads nothing, so ClearFirst alone decides what stays: true empties the
// pane, false leaves the placeholder.
TEST(TextPages, MissingTextLeavesThePaneEmptyOrThePlaceholder) {
    TTextPage Cleared(nullptr, "NoSuchText", true);
    EXPECT_TRUE(Cleared.RichEdit1->toPlainText().isEmpty());
    TTextPage Kept(nullptr, "NoSuchText", false);
    EXPECT_EQ(Kept.RichEdit1->toPlainText(), "RichEdit1");
}

// The TWaitCursor is destroyed while the exception unwinds, so its override cursor must be gone
// before RunGuarded shows the message; ModalWindowOf records the cursor state at the moment the
// box appears.
TEST(RunGuarded, FailingWorkRestoresTheCursorAndShowsTheMessage) {
    QWidget Page;
    const KelruneTest::TModalWindow Message = KelruneTest::ModalWindowOf([&] {
        RunGuarded(&Page, [] {
            TWaitCursor Wait;
            throw std::runtime_error("the work failed");
        });
    });
    EXPECT_TRUE(Message.Seen);
    EXPECT_EQ(Message.Text, "the work failed");
    EXPECT_FALSE(Message.WaitCursor);
    // The cursor stack must also still be empty after the box was closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
