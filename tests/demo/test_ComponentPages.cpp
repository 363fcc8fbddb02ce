// The tools pages: the minimizer page on the Rosenbrock function, complex
// arithmetic between two number edits, and the expression calculator with its
// history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "DemoTestSupport.h"
#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/numerics/Optimization.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/pages/FloatEdit1.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/ParserDemo.h"
#include "kelrune/demo/pages/ProbCalc.h"
#include "kelrune/demo/pages/QmatOptim.h"
#include "kelrune/tools/components/KelruneTools.h"
#include "kelrune/tools/components/QmatComCtrls.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::ModalWindowOf;

namespace {

// The memo's text split into lines; the result block is written at its end.
QStringList MemoLines(const TfrmQmatOptim& Page) { return Page.Memo2->toPlainText().split('\n'); }

// The number after Prefix on the memo's line that begins with it.
double Reported(const TfrmQmatOptim& Page, const QString& Prefix) {
    // The first line with the prefix wins; the rest of that line is parsed with std::stod.
    for (const QString& Line : MemoLines(Page))
        if (Line.startsWith(Prefix))
            return std::stod(Line.mid(Prefix.size()).toStdString());
    // A missing line records a failure and yields NaN, so the EXPECT_NEAR that uses it fails as
    // well instead of passing on some default.
    ADD_FAILURE() << "no line " << Prefix.toStdString();
    return NAN;
}

// In the runs below the last memo line is the stop reason.
QString LastLine(const TfrmQmatOptim& Page) { return MemoLines(Page).last(); }

} // namespace

// Each method is a radio item, a derivative choice for CheckBox2 and the stop reason it ends with;
// only item 1 with numeric derivatives stops on "Converged". TrackBar3 and TrackBar4 hold the
// start times 50, so -60 gives a = -1.2 and 50 gives b = 1.
TEST(QmatOptim, MethodsReachTheRosenbrockMinimum) {
    struct TMethod {
        int Item;
        bool Numeric;
        const char* StopReason;
    };
    const char* const SmallGradient = "Stop Reason = C Norm(Grad) < gradient tolerance";
    const TMethod Methods[] = {{1, false, SmallGradient},
                               {1, true, "Stop Reason = Converged"},
                               {2, false, SmallGradient},
                               {2, true, SmallGradient}};
    TfrmQmatOptim Page(nullptr);
    Page.TrackBar1->setValue(5000);
    Page.TrackBar2->setValue(12);
    Page.TrackBar7->setValue(6);   // numeric derivatives good to about 1e-9
    Page.TrackBar3->setValue(-60); // a = -1.2, b = 1: the classic start
    Page.TrackBar4->setValue(50);
    // The same page runs all four methods, so each run must start from the track bars again rather
    // than from the previous minimum.
    for (const TMethod& Method : Methods) {
        SCOPED_TRACE(testing::Message() << "item " << Method.Item << (Method.Numeric ? " numeric" : " analytic"));
        Page.RadioGroup1->Item(Method.Item)->click();
        Page.CheckBox2->setChecked(Method.Numeric);
        Page.Button1->click();
        EXPECT_NEAR(Reported(Page, "a = "), 1, 1e-5);
        EXPECT_NEAR(Reported(Page, "b = "), 1, 1e-5);
        EXPECT_LT(Reported(Page, "F(min) = "), 1e-6);
        EXPECT_EQ(LastLine(Page).toStdString(), Method.StopReason);
        // The minimizer's own log came first.
        EXPECT_GT(MemoLines(Page).size(), 5);
        // The separator sits fifth from the end, above the four result lines a, b, F(min) and the
        // stop reason.
        EXPECT_EQ(MemoLines(Page).at(MemoLines(Page).size() - 5), "----------------------------");
    }
    // Button2 opens the inverse Hessian as a modal window, which ModalWindowOf reads and closes.
    const auto Hessian = ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_EQ(Hessian.Title, "Inverse Hessian");
}

// With item 0 and TrackBar1 at 50 the run ends on the iteration limit, so the printed numbers have
// many non-zero decimals; rounding to eight decimals errs by at most 0.5e-8, hence the 0.6e-8
// bound.
TEST(QmatOptim, ResultIsPrintedWithEveryDigitTheToleranceAsks) {
    TfrmQmatOptim Page(nullptr);
    // The simplex stopped early, far from whole numbers.
    Page.RadioGroup1->Item(0)->click();
    Page.TrackBar1->setValue(50);
    Page.TrackBar2->setValue(8);
    Page.TrackBar3->setValue(-60);
    Page.TrackBar4->setValue(50);
    Page.Button1->click();
    EXPECT_EQ(LastLine(Page), "Stop Reason = Iterations > Max. Iterations");
    const TVec& Result = *Page.QmatOptimization1->VariableParameters();
    const QStringList Lines = MemoLines(Page);
    const QString A = Lines.at(Lines.size() - 4);
    ASSERT_TRUE(A.startsWith("a = "));
    // The decimals are counted from the first point to the end of the line.
    EXPECT_EQ(A.mid(A.indexOf('.') + 1).size(), 8) << A.toStdString();
    EXPECT_NEAR(Reported(Page, "a = "), Result[0], 0.6e-8);
    EXPECT_NEAR(Reported(Page, "b = "), Result[1], 0.6e-8);
    EXPECT_NEAR(Reported(Page, "F(min) = "), Page.QmatOptimization1->FunctionMinimum(), 0.6e-8);
}

// The start is the track bar value divided by 50, so 50 gives 1.0 and -25 gives -0.5, shown with
// two decimals; two runs in a row must give the same iteration count and the same memo, which
// holds only if each run restarts from these values and replaces the memo.
TEST(QmatOptim, EveryRunStartsFromTheTrackBars) {
    TfrmQmatOptim Page(nullptr);
    Page.TrackBar3->setValue(50);
    Page.TrackBar4->setValue(-25);
    const TVec& Start = *Page.QmatOptimization1->VariableParameters();
    EXPECT_DOUBLE_EQ(Start[0], 1.0);
    EXPECT_DOUBLE_EQ(Start[1], -0.5);
    EXPECT_EQ(Page.Label7->text(), "1.00");
    EXPECT_EQ(Page.Label8->text(), "-0.50");
    Page.Button1->click();
    const QString First = Page.Memo2->toPlainText();
    const int Iterations = Page.QmatOptimization1->Iterations();
    Page.Button1->click();
    EXPECT_EQ(Page.QmatOptimization1->Iterations(), Iterations);
    EXPECT_EQ(Page.Memo2->toPlainText(), First);
    // Without "Log" only the result is written.
    Page.CheckBox1->setChecked(false);
    Page.Button1->click();
    // Without the log the memo holds only the five lines of the result block.
    EXPECT_EQ(MemoLines(Page).size(), 5);
}

// CheckBox2 swaps both derivative procedures for the numeric ones and back, and must leave the
// component's SoftSearch setting untouched.
TEST(QmatOptim, DerivativeBoxSwitchesOnlyTheDerivatives) {
    TfrmQmatOptim Page(nullptr);
    TQmatOptimization& Optim = *Page.QmatOptimization1;
    const bool SoftSearch = Optim.SoftSearch();
    EXPECT_TRUE(SoftSearch) << "the component's own setting";
    EXPECT_NE(Optim.GradProcedure(), &NumericGradRichardson);
    EXPECT_NE(Optim.GradHessProcedure(), &NumericGradHess);
    Page.CheckBox2->setChecked(true);
    EXPECT_EQ(Optim.GradProcedure(), &NumericGradRichardson);
    EXPECT_EQ(Optim.GradHessProcedure(), &NumericGradHess);
    EXPECT_EQ(Optim.SoftSearch(), SoftSearch);
    Page.CheckBox2->setChecked(false);
    EXPECT_NE(Optim.GradProcedure(), &NumericGradRichardson);
    EXPECT_EQ(Optim.SoftSearch(), SoftSearch);
}

// The defaults appear both in the labels and in the component; TrackBar6 at 12 gives a gradient
// tolerance of 1e-12, and radio item 5 selects optConjGradPR.
TEST(QmatOptim, SettingsFollowTheTrackBars) {
    TfrmQmatOptim Page(nullptr);
    TQmatOptimization& Optim = *Page.QmatOptimization1;
    EXPECT_EQ(Optim.OptimizationMethod(), optMarquardt);
    EXPECT_EQ(Page.Label2->text(), "400");
    EXPECT_EQ(Page.Label4->text(), "1.0E-06");
    EXPECT_DOUBLE_EQ(Optim.Tolerance(), 1e-6);
    EXPECT_EQ(Page.Label13->text(), "1.0E-10");
    EXPECT_EQ(Page.Label11->text(), "1.0E-05");
    EXPECT_EQ(Page.Label15->text(), "1.0E-04");
    Page.TrackBar6->setValue(12);
    EXPECT_DOUBLE_EQ(Optim.GradTolerance(), 1e-12);
    Page.RadioGroup1->Item(5)->click();
    EXPECT_EQ(Optim.OptimizationMethod(), optConjGradPR);
}

// The gradient step is the whole program's: the page sets it while it lives
// and gives the old value back when it closes.
TEST(QmatOptim, GradientStepIsRestoredWhenThePageCloses) {
    // The global is set to 3e-3 first so that the value restored can be told apart from the page's
    // own 1e-4; the last line gives later tests the value from before.
    const double Before = GradStepSize.load();
    GradStepSize = 3e-3;
    {
        TfrmQmatOptim Page(nullptr);
        EXPECT_DOUBLE_EQ(GradStepSize.load(), 1e-4);
        Page.TrackBar7->setValue(7);
        EXPECT_DOUBLE_EQ(GradStepSize.load(), 1e-7);
        EXPECT_EQ(Page.Label15->text(), "1.0E-07");
    }
    EXPECT_EQ(GradStepSize.load(), 3e-3);
    GradStepSize = Before;
}

namespace {
// An objective that throws on every call, so every run of the minimizer fails.
double FailingObjective(std::span<const double>, std::span<const double>, std::span<void* const>) {
    throw std::runtime_error("objective failed");
}
} // namespace

// The exception from inside the minimizer must reach the page's handler, which shows its message
// only after the wait cursor is gone.
TEST(QmatOptim, FailedRunRestoresTheCursorBeforeReporting) {
    TfrmQmatOptim Page(nullptr);
    Page.QmatOptimization1->SetRealFunction(FailingObjective);
    const auto Shown = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_EQ(Shown.Text, "objective failed");
    EXPECT_FALSE(Shown.WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- The number edit page -----------------------------------------------------------

namespace {
// Parses the edit's text with the library's StrToCplx, so results are compared as numbers rather
// than as formatted text.
std::complex<double> Shown(const QLineEdit& Edit) {
    const TCplx Z = StrToCplx(Edit.text().toStdString());
    return {Z.Re, Z.Im};
}
} // namespace

// Each button's result is compared with std::complex within a relative 1e-14. The final
// subtraction is exact: 1.5 - (-2) = 3.5 and -0.25 - 4 = -4.25, giving "3.5-4.25i".
TEST(FloatEdit1, OperationsMatchTheClosedForms) {
    TfrmFloatEdit1 Page(nullptr);
    EXPECT_EQ(Page.QmatFloatEdit1->Value(), "2+2i");
    EXPECT_EQ(Page.QmatFloatEdit2->Value(), "2+5i");
    Page.QmatFloatEdit1->SetValue("1.5-0.25i");
    Page.QmatFloatEdit2->SetValue("-2+4i");
    const std::complex<double> Z1(1.5, -0.25), Z2(-2, 4);
    const std::pair<QPushButton*, std::complex<double>> Cases[] = {
        {Page.Button1, Z1 * Z2}, {Page.Button2, Z1 / Z2}, {Page.Button3, Z1 + Z2}, {Page.Button4, Z1 - Z2}};
    for (const auto& [Button, Expected] : Cases) {
        SCOPED_TRACE(Button->text().toStdString());
        Button->click();
        EXPECT_LT(std::abs(Shown(*Page.Edit1) - Expected), 1e-14 * std::abs(Expected));
    }
    Page.Button4->click();
    EXPECT_EQ(Page.Edit1->text(), "3.5-4.25i");
}

// Dividing by zero must open no error window; the quotient's parts are not finite and appear as
// NAN or INF in the result text.
TEST(FloatEdit1, DivisionByZeroShowsNonFinitePartsWithoutAnError) {
    TfrmFloatEdit1 Page(nullptr);
    Page.QmatFloatEdit2->SetValue("0");
    const auto Window = ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_FALSE(Window.Seen) << Window.Text;
    const QString Text = Page.Edit1->text();
    EXPECT_TRUE(Text.contains("NAN") || Text.contains("INF")) << Text.toStdString();
}

namespace {
// Z1 as a user fills it in: the whole text typed over, then Tab.
void TypeIntoZ1(TfrmFloatEdit1& Page, const std::string& Keys, bool Tab = true) {
    // Delete after selecting everything empties the box, so the typed keys become the whole text;
    // Tab then moves the focus out of the box.
    QLineEdit* Box = Page.QmatFloatEdit1->Edit();
    Box->setFocus();
    Box->selectAll();
    QTest::keyClick(Box, Qt::Key_Delete);
    QTest::keyClicks(Box, QString::fromStdString(Keys));
    if (Tab)
        QTest::keyClick(Box, Qt::Key_Tab);
}
} // namespace

// The page is shown and made active so focus and key events reach the box. 3 times the default Z2
// 2+5i gives 6+15i. The three bad texts are empty, malformed, and 330 nines, which exceeds the
// double range; each must keep "3", set the matching input error and show no window.
TEST(FloatEdit1, AMalformedOrOverflowingZ1KeepsTheNumberLastTyped) {
    TfrmFloatEdit1 Page(nullptr);
    Page.show();
    QApplication::setActiveWindow(&Page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Page));
    TypeIntoZ1(Page, "3");
    Page.Button1->click();
    EXPECT_EQ(Page.Edit1->text(), "6+15i");
    for (const std::string& Bad : {std::string(), std::string("1+-+2ii"), std::string(330, '9')}) {
        SCOPED_TRACE(Bad.substr(0, 10));
        TypeIntoZ1(Page, Bad);
        EXPECT_EQ(Page.QmatFloatEdit1->Value(), "3") << "not the 2+2i the page started with";
        EXPECT_EQ(Page.QmatFloatEdit1->InputError(), InvalidFloatMessage(Bad));
        const auto Window = ModalWindowOf([&] { Page.Button1->click(); });
        EXPECT_FALSE(Window.Seen) << Window.Text;
        EXPECT_EQ(Page.Edit1->text(), "6+15i");
        // Going straight from the text to the button leaves the box too.
        TypeIntoZ1(Page, Bad, /*Tab*/ false);
        // Without Tab, clicking the button takes the focus; 3 + (2+5i) = 5+5i shows that the kept
        // 3 was used.
        QTest::mouseClick(Page.Button3, Qt::LeftButton);
        EXPECT_EQ(Page.QmatFloatEdit1->Value(), "3");
        EXPECT_EQ(Page.Edit1->text(), "5+5i");
    }
}

// Button6 opens a modal settings dialog for the second box; after ModalWindowOf rejects it, the
// box's editor must no longer be active.
TEST(FloatEdit1, EditButtonOpensTheSettingsOfItsBox) {
    TfrmFloatEdit1 Page(nullptr);
    const auto Dialog = ModalWindowOf([&] { Page.Button6->click(); });
    EXPECT_TRUE(Dialog.Seen);
    EXPECT_FALSE(Page.QmatFloatEdit2->EditorActive());
}

// ---- The parser page -----------------------------------------------------------------

namespace {
// Converts a page variable to std::complex for an exact comparison.
std::complex<double> Value(const TCplx& Z) { return {Z.Re, Z.Im}; }
} // namespace

// The three variables come from their edits; the expected value is computed with std::complex and
// compared within a relative 1e-14.
TEST(Parser, ResultMatchesTheClosedForm) {
    TfrmParser Page(nullptr);
    Page.XEdit->setText("2+1i");
    Page.yEdit->setText("1.5");
    Page.ZEdit->setText("-0.5i");
    const std::complex<double> x(2, 1), y(1.5, 0), z(0, -0.5);
    Page.ExpressionEdit->setText("(x + y)*z - x/y + z^2");
    Page.Evaluate->click();
    const std::complex<double> Expected = (x + y) * z - x / y + z * z;
    EXPECT_LT(std::abs(Shown(*Page.ResultEdit) - Expected), 1e-14 * std::abs(Expected))
        << Page.ResultEdit->text().toStdString();
    EXPECT_GT(Page.NEvalLabel->text().toInt(), 0);
}

// An assignment writes the result into y: (2+1i) * 3 = 6+3i. Evaluating also rewrites XEdit in the
// page's own format, which drops the unit coefficient, giving "2+i".
TEST(Parser, AssignmentShowsInTheVariableEdit) {
    TfrmParser Page(nullptr);
    Page.XEdit->setText("2+1i");
    Page.ExpressionEdit->setText("y := x*3");
    Page.Evaluate->click();
    EXPECT_EQ(Value(Page.Y()), std::complex<double>(6, 3));
    EXPECT_EQ(Page.yEdit->text(), "6+3i");
    EXPECT_EQ(Page.XEdit->text(), "2+i");
    // The edit sets the variable again afterwards.
    Page.yEdit->setText("1.5");
    Page.ExpressionEdit->setText("y*2");
    Page.Evaluate->click();
    EXPECT_EQ(Page.ResultEdit->text(), "3");
}

// Each keypad key inserts its text at the caret; with x = 1 the expression gives 1 + 4 * 2 = 9.
TEST(Parser, KeypadInsertsAtTheCaret) {
    TfrmParser Page(nullptr);
    for (const char* Key : {"x", " + ", "4", " * ", "2"})
        Page.KeypadButton(Key)->click();
    EXPECT_EQ(Page.ExpressionEdit->text(), "x + 4 * 2");
    Page.XEdit->setText("1");
    Page.Evaluate->click();
    EXPECT_EQ(Page.ResultEdit->text(), "9");
    // A bracket wraps the selection.
    Page.ExpressionEdit->setSelection(4, 5);
    Page.KeypadButton("(")->click();
    EXPECT_EQ(Page.ExpressionEdit->text(), "x + (4 * 2)");
    // A key pressed on the keypad goes back to the expression, the caret at
    // the end of the selection.
    Page.ExpressionEdit->setSelection(0, 3);
    QKeyEvent Key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(Page.KeypadButton("7"), &Key);
    EXPECT_FALSE(Page.ExpressionEdit->hasSelectedText());
    EXPECT_EQ(Page.ExpressionEdit->cursorPosition(), 3);
    // The functions combo lists functions but not operators such as "+".
    EXPECT_GT(Page.FunctionsCombo->findText("sin"), -1);
    EXPECT_EQ(Page.FunctionsCombo->findText("+"), -1);
    EXPECT_GT(Page.ConstantsCombo->count(), 0);
}

// A failed parse opens an error window and leaves the last result "3" in place.
TEST(Parser, SyntaxErrorIsReportedAndThePageKeepsItsResult) {
    TfrmParser Page(nullptr);
    Page.ExpressionEdit->setText("1 + 2");
    Page.Evaluate->click();
    ASSERT_EQ(Page.ResultEdit->text(), "3");
    Page.ExpressionEdit->setText("1 + * 2)");
    const auto Error = ModalWindowOf([&] { Page.Evaluate->click(); });
    EXPECT_TRUE(Error.Seen);
    EXPECT_EQ(Page.ResultEdit->text(), "3");
}

// Menu emits aboutToShow so the page sets Undo and Redo enabled, then reads both. Forty-five texts
// in a ring of forty-four overwrite e1; undo walks from e44 down to e2 in 43 steps and redo walks
// back to e45.
TEST(Parser, HistoryRingKeepsTheLastFortyFourTexts) {
    TfrmParser Page(nullptr);
    const auto Menu = [&] {
        Page.PopupMenu1->aboutToShow();
        return std::pair(Page.Undo1->isEnabled(), Page.Redo1->isEnabled());
    };
    EXPECT_EQ(Menu(), std::pair(false, false));
    for (int i = 1; i <= 45; ++i)
        Page.ExpressionEdit->setText(QString("e%1").arg(i));
    EXPECT_EQ(Menu(), std::pair(true, false));
    // The 45th text took the place of the first: 43 steps back reach e2.
    for (int i = 44; i >= 2; --i) {
        Page.Undo1->trigger();
        ASSERT_EQ(Page.ExpressionEdit->text(), QString("e%1").arg(i));
    }
    EXPECT_EQ(Menu(), std::pair(true, true));
    for (int i = 3; i <= 45; ++i) {
        Page.Redo1->trigger();
        ASSERT_EQ(Page.ExpressionEdit->text(), QString("e%1").arg(i));
    }
    EXPECT_EQ(Menu(), std::pair(true, false));
    // A new text after undoing drops what could be redone.
    Page.Undo1->trigger();
    Page.Undo1->trigger();
    EXPECT_EQ(Page.ExpressionEdit->text(), "e43");
    Page.ExpressionEdit->setText("new");
    EXPECT_EQ(Menu(), std::pair(true, false));
    Page.Undo1->trigger();
    EXPECT_EQ(Page.ExpressionEdit->text(), "e43");
    EXPECT_EQ(Page.ExpressionEdit->cursorPosition(), 3);
}

// Evaluating "1+1" must not push that text a second time, so one undo reaches "1".
TEST(Parser, EvaluatingStoresNoSecondCopyOfTheText) {
    TfrmParser Page(nullptr);
    Page.ExpressionEdit->setText("1");
    Page.ExpressionEdit->setText("1+1");
    Page.Evaluate->click();
    Page.Undo1->trigger();
    EXPECT_EQ(Page.ExpressionEdit->text(), "1");
}

// ---- The program's walk through these pages ----------------------------------------------

namespace {
// Creates the registered page Name and runs its walk.
template <class TPage>
std::unique_ptr<TPage> Walked(const char* Name) {
    // The page is cast to TPage without a check, so the caller must name the type registered under
    // Name; a page without a walk fails the expectation but is still returned.
    const TPageClass& Class = FindPageClass(Name);
    std::unique_ptr<TPage> Page(static_cast<TPage*>(Class.Create(nullptr)));
    EXPECT_TRUE(Class.Walk) << Name;
    if (Class.Walk)
        Class.Walk(Page.get());
    return Page;
}
} // namespace

// Each walk must leave a result: a filled edit, a stop reason, a product or an evaluated
// expression.
TEST(ToolPages, WalksRunTheMainWork) {
    EXPECT_FALSE(Walked<TProb1>("TProb1")->Edit5->text().isEmpty());
    EXPECT_TRUE(LastLine(*Walked<TfrmQmatOptim>("TfrmQmatOptim")).startsWith("Stop Reason = "));
    // (2+2i)(2+5i) = -6+14i.
    EXPECT_EQ(Walked<TfrmFloatEdit1>("TfrmFloatEdit1")->Edit1->text(), "-6+14i");
    // sin(x)^2 + cos(x)^2 + y*z with x = y = z = 0.
    EXPECT_EQ(Walked<TfrmParser>("TfrmParser")->ResultEdit->text(), "1");
}

// At gives a name's index, or the list's size when it is not registered; the pairs check
// neighbours and the order of later pages.
TEST(ToolPages, RegisteredInTheProgramsOrder) {
    const std::vector<std::string> Names = RegisteredPageClasses();
    const auto At = [&](const char* Name) { return std::find(Names.begin(), Names.end(), Name) - Names.begin(); };
    EXPECT_EQ(At("TProb1") + 1, At("TIntroFunList"));
    EXPECT_EQ(At("TQStart") + 1, At("TfrmQmatOptim"));
    EXPECT_EQ(At("TfrmQmatOptim") + 1, At("TfrmFloatEdit1"));
    EXPECT_LT(At("TfrmChanges15"), At("TfrmParser"));
    EXPECT_LT(At("TfrmParser"), At("TfrmSqrtQmat"));
}
