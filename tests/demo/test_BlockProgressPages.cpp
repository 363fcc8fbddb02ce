// The block processing page (three evaluations of the Maxwell density, the
// chart of their times) and the progress page (matrix products in the
// progress component's worker, the bar and label it moves).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/BlockProcessing.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/ProgDialog.h"
#include "kelrune/tests/components/controls/QtTestApp.h"
#include "kelrune/tools/components/QmatComCtrls.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::KeysOf;
using KelruneTest::ProcessEventsUntil;

namespace {

// The Maxwell density with a = 1, in closed form.
double Maxwell(double x) { return std::sqrt(2 / M_PI) * x * x * std::exp(-x * x / 2); }

// Counts occupied slots of the matrix cache by asking about each index below its capacity; tests
// compare against a count taken earlier, so slots held by other code cancel out.
int UsedQmatCacheSlots() {
    int Used = 0;
    for (int32_t i = 0; i < QmatCacheCapacity(); ++i)
        Used += QmatCacheSlotUsed(i) ? 1 : 0;
    return Used;
}

} // namespace

// FirstRoundRepetitions is lowered so the run is quick; each series must get keys 0 to 4, one per
// round, and the times are only required to be non-negative because they depend on the machine.
TEST(BlockProc, RunChartsFivePointsPerMethodAtTheFiveLengths) {
    TfrmBlockProc Page(nullptr);
    EXPECT_EQ(Page.Label1->text(), "Progress: 0%");
    EXPECT_TRUE(Page.CheckDownSample->isHidden());
    Page.FirstRoundRepetitions = 1000;
    Page.Button1->click();
    const std::vector<double> Rounds = {0, 1, 2, 3, 4};
    for (const QCPGraph* Series : {Page.Series1, Page.Series2, Page.Series3}) {
        EXPECT_EQ(KeysOf(*Series), Rounds) << Series->name().toStdString();
        for (auto Point = Series->data()->constBegin(); Point != Series->data()->constEnd(); ++Point)
            EXPECT_GE(Point->value, 0.0);
    }
    // The x-axis must use a text ticker that labels the round positions 0 to 4 with the vector
    // lengths; a null cast stops the test before the ticks are read.
    auto* Lengths = dynamic_cast<QCPAxisTickerText*>(Page.Chart1->xAxis->ticker().data());
    ASSERT_NE(Lengths, nullptr);
    EXPECT_EQ(Lengths->ticks().values(), (QList<QString>{"10", "100", "1000", "10000", "100000"}));
    EXPECT_EQ(Page.Label1->text(), "Progress: 100%");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The vectors are whole again (no block left open) and hold the next
    // round's arguments.
    EXPECT_EQ(Page.X().BlockLevel(), 0);
    EXPECT_EQ(Page.X().Length(), 1000000);
    EXPECT_EQ(Page.X()[999999], 2.0);
}

// The three evaluations over lengths that fill no block, one block, a block
// and one element, and several blocks with a partial last one.
class BlockProcEvaluations : public ::testing::TestWithParam<int32_t> {};

// Odd indices hold 2.0, whose density is checked against a fixed value below, and even indices
// spread over [0.37, 4.37); for Length 10, index 4 gets 0.37 + 4.0 * 4 / 10 = 1.97.
TEST_P(BlockProcEvaluations, EachGivesTheMaxwellDensity) {
    const int32_t Length = GetParam();
    TfrmBlockProc Page(nullptr);
    TVec& X = Page.X();
    X.Size(Length, false);
    for (int32_t i = 0; i < Length; ++i)
        X[i] = i % 2 ? 2.0 : 0.37 + 4.0 * i / Length;
    using TEvaluation = double (TfrmBlockProc::*)(int32_t);
    for (TEvaluation Evaluation : {&TfrmBlockProc::PlainEvaluation, &TfrmBlockProc::VectorizedEvaluation,
                                   &TfrmBlockProc::BlockVectorizedEvaluation}) {
        // Y is resized to X and filled with NaN before every evaluation, so an element an
        // evaluation skips stays NaN; the negated comparison below counts it as wrong because any
        // comparison with NaN is false.
        Page.Y().Size(X);
        Page.Y().SetVal(std::numeric_limits<double>::quiet_NaN());
        (Page.*Evaluation)(2);
        const TVec& Y = Page.Y();
        ASSERT_EQ(Y.Length(), Length);
        // A block evaluation must close every block it opened on X, whatever the length.
        EXPECT_EQ(X.BlockLevel(), 0);
        int32_t Wrong = 0;
        for (int32_t i = 0; i < Length; ++i)
            if (!(std::abs(Y[i] - Maxwell(X[i])) <= 1e-14))
                ++Wrong;
        EXPECT_EQ(Wrong, 0);
        // X[1] exists only when there are at least two elements.
        if (Length > 1) {
            EXPECT_NEAR(Y[1], 0.4319277321055045, 1e-15); // sqrt(2/pi) 4 e^-2
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, BlockProcEvaluations, ::testing::Values(1, 10, 800, 801, 2500));

// The share is (Counter - Min) / (Max - Min) rounded: -50 in -100..100 is 50 / 200 = 25 %, 600 in
// 500..700 is 100 / 200 = 50 %; an empty range (0..0 or 7..7) gives 100 % instead of a division by
// zero.
TEST(ProgDialog, ProgressCaptionShowsTheShareDoneWithItsSign) {
    struct Case {
        int32_t Counter, Min, Max;
        const char* Caption;
    } Cases[] = {{0, 0, 1500, "Progress indicator: 0 %"},      {750, 0, 1500, "Progress indicator: 50 %"},
                 {1500, 0, 1500, "Progress indicator: 100 %"}, {-50, -100, 100, "Progress indicator: 25 %"},
                 {600, 500, 700, "Progress indicator: 50 %"},  {0, 0, 0, "Progress indicator: 100 %"},
                 {7, 7, 7, "Progress indicator: 100 %"}};
    for (const Case& C : Cases)
        EXPECT_EQ(TfrmProgDialog::ProgressCaption(C.Counter, C.Min, C.Max), C.Caption)
            << C.Counter << " in " << C.Min << ".." << C.Max;
    // The finished caption carries two decimals, unlike the rounded captions of a running loop.
    EXPECT_EQ(TfrmProgDialog::DoneCaption(), "Progress indicator: 100.00 %");
}

// The component's update callback is called directly in the order a run uses, peInit, then
// peCycle, then peCleanUp; the label and the bar must agree on the rounded percentage.
TEST(ProgDialog, BarAndLabelShowTheSamePercentage) {
    TfrmProgDialog Page(nullptr);
    TQmatProgressDialog& Thread = *Page.QmatThread;
    const TProgressUpdateEvent Update = Thread.OnProgressUpdate();
    Update(&Thread, peInit);
    // 329 of 0 .. 1500 is 21.93 %: truncated 21, rounded 22.
    Thread.SetCounter(329);
    Update(&Thread, peCycle);
    EXPECT_EQ(Page.ProgressLabel->text().toStdString(), "Progress indicator: 22 %");
    EXPECT_EQ(Page.ProgressBar->text().toStdString(), "22%");
    Update(&Thread, peCleanUp);
}

// The page's controls write the component at once: the thread box's index 1 sets tpLowest, loop
// item 1 the infinite loop, iterator item 2 the external counting, and the check box the dialog.
TEST(ProgDialog, ControlsSetTheComponent) {
    TfrmProgDialog Page(nullptr);
    TQmatProgressDialog& Thread = *Page.QmatThread;
    EXPECT_EQ(Page.ThreadBox->currentText(), "Normal");
    EXPECT_EQ(Thread.Min(), 0);
    EXPECT_EQ(Thread.Max(), 1500);
    EXPECT_TRUE(Thread.InternalLoop());
    EXPECT_FALSE(Thread.InfiniteLoop());
    EXPECT_FALSE(Thread.ShowDialog());
    Page.ThreadBox->setCurrentIndex(1);
    EXPECT_EQ(Thread.ThreadPriority(), tpLowest);
    Page.LoopTypeGroup->Item(1)->click();
    EXPECT_TRUE(Thread.InfiniteLoop());
    Page.IteratorGroup->Item(2)->click();
    EXPECT_FALSE(Thread.InternalLoop());
    Page.ShowFormBox->setChecked(true);
    EXPECT_TRUE(Thread.ShowDialog());
    Page.UpdateIntervalEdit->SetValue("30");
    EXPECT_EQ(Thread.UpdateInterval(), 30);
    // A text that is not a whole number yet leaves the setting alone.
    Page.UpdateIntervalEdit->Edit()->setText("");
    EXPECT_EQ(Thread.UpdateInterval(), 30);
}

// A Max below the current Min pulls Min down to it (500 then 100 gives 100..100), and a Min above
// Max pushes Max up (300 gives 300..300), so Min never exceeds Max after an edit.
TEST(ProgDialog, MaxBelowMinKeepsTheRangeInOrder) {
    TfrmProgDialog Page(nullptr);
    TQmatProgressDialog& Thread = *Page.QmatThread;
    Page.MinEdit->SetValue("500");
    Page.MaxEdit->SetValue("100");
    EXPECT_EQ(Thread.Min(), 100);
    EXPECT_EQ(Thread.Max(), 100);
    Page.MinEdit->SetValue("300");
    EXPECT_EQ(Thread.Min(), 300);
    EXPECT_EQ(Thread.Max(), 300);
    // A run over the single value completes without dividing by its empty range.
    Page.StartButton->click();
    // The wait's result is asserted, so the test stops here when ProcessEventsUntil reports that
    // the run did not end.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Thread.Running(); }));
    EXPECT_EQ(Page.ProgressLabel->text().toStdString(), "Progress indicator: 100.00 %");
    // The bar stands at the single value 300, which is its Max.
    EXPECT_EQ(Page.ProgressBar->value(), 300);
}

class ProgDialogIterators : public ::testing::TestWithParam<int> {};

// The parameter picks iterator item 0, 1 or 2; Start must be disabled while the worker runs and
// enabled again once it ends, with no computation error recorded.
TEST_P(ProgDialogIterators, RunEndsWithTheBarFullAndTheLabelAtHundredPercent) {
    TfrmProgDialog Page(nullptr);
    TQmatProgressDialog& Thread = *Page.QmatThread;
    Page.IteratorGroup->Item(GetParam())->click();
    Page.MaxEdit->SetValue("40");
    Page.UpdateIntervalEdit->SetValue("5");
    Page.StartButton->click();
    EXPECT_TRUE(Thread.Running());
    EXPECT_FALSE(Page.StartButton->isEnabled()) << "a second Start would be ignored";
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Thread.Running(); }));
    EXPECT_TRUE(Page.StartButton->isEnabled());
    EXPECT_EQ(Thread.ComputeError(), "");
    EXPECT_EQ(Page.ProgressBar->minimum(), 0);
    EXPECT_EQ(Page.ProgressBar->maximum(), 40);
    EXPECT_EQ(Page.ProgressBar->value(), 40);
    EXPECT_EQ(Page.ProgressLabel->text().toStdString(), "Progress indicator: 100.00 %");
    // Only with item 2 does the computation itself advance the counter, so only then is the
    // counter checked against Max.
    if (GetParam() == 2) {
        EXPECT_EQ(Thread.Counter(), 40); // the computation counted itself to Max
    }
}

INSTANTIATE_TEST_SUITE_P(InternalExternalInProcedure, ProgDialogIterators, ::testing::Values(0, 1, 2));

// In the while loop Max 5 does not end the run: the counter must pass 50, and the second wait
// makes sure a cycle update has written a percentage into the label before Stop is pressed.
TEST(ProgDialog, WhileLoopRunsPastMaxUntilStopped) {
    TfrmProgDialog Page(nullptr);
    TQmatProgressDialog& Thread = *Page.QmatThread;
    Page.LoopTypeGroup->Item(1)->click();
    Page.MaxEdit->SetValue("5");
    Page.UpdateIntervalEdit->SetValue("5");
    Page.StartButton->click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Thread.Counter() > 50; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Page.ProgressLabel->text().endsWith(" %"); }));
    EXPECT_TRUE(Thread.Running());
    Page.StopButton->click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Thread.Running(); }));
    // The clean-up of a stopped run leaves the bar and the label as they were.
    EXPECT_NE(Page.ProgressLabel->text().toStdString(), TfrmProgDialog::DoneCaption());
    EXPECT_TRUE(Page.ProgressLabel->text().startsWith("Progress indicator: "));
}

// The page is held in a unique_ptr so it can be destroyed while its worker is still running; the
// cache count taken first lets the test see the three matrices taken and returned.
TEST(ProgDialog, ClosingThePageStopsItsRun) {
    const int UsedBefore = UsedQmatCacheSlots();
    auto Page = std::make_unique<TfrmProgDialog>(nullptr);
    Page->LoopTypeGroup->Item(1)->click();
    Page->StartButton->click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Page->QmatThread->Counter() > 3; }));
    // The running worker holds the page's three matrices.
    EXPECT_EQ(UsedQmatCacheSlots(), UsedBefore + 3);
    Page.reset();
    // Closing stopped the worker and ran the run's clean-up, which returned
    // the matrices, before the page went.
    EXPECT_EQ(UsedQmatCacheSlots(), UsedBefore);
}
