/*
 * Exercises TQmatProgressDialog, which calls a computation on a worker while the application shows
 * a window with a progress bar and a cancel button. With InternalLoop on, OnCompute is called once
 * for each Counter value from Min to Max; with it off, OnCompute is called once and has to watch
 * Stopped itself. OnProgressUpdate reports peInit first and peCleanUp last; the fixture records
 * each event and whether Stopped was already set at cleanup. The tests poll the event loop until
 * Running turns false rather than blocking, so the window keeps receiving events while the worker
 * runs.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "kelrune/framework/Streams.h"
#include "kelrune/tests/components/controls/QtTestApp.h"
#include "kelrune/tools/components/QmatProgressDialog.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

class ProgressDialog : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApplication();
        Dialog = std::make_unique<TQmatProgressDialog>(nullptr);
        Dialog->SetUpdateInterval(1);
        Dialog->SetOnProgressUpdate([this](TObject*, TQmatProgressEvent Event) {
            Events.push_back(Event);
            if (Event == peCleanUp)
                StoppedAtCleanUp = Dialog->Stopped();
        });
    }
    bool WaitIdle() {
        return ProcessEventsUntil([this] { return !Dialog->Running(); });
    }

    std::unique_ptr<TQmatProgressDialog> Dialog;
    std::vector<TQmatProgressEvent> Events;
    // Starts true so that a run which never reports peCleanUp fails the check on it.
    bool StoppedAtCleanUp = true;
};

} // namespace

TEST(QmatProgressDialogLoop, LimitsKeepLoopsConsistent) {
    EnsureQApplication();
    TQmatProgressDialog Dialog(nullptr);
    EXPECT_EQ(Dialog.Loops(), 1);
    EXPECT_TRUE(Dialog.Stopped());
    Dialog.SetMax(5);
    Dialog.SetMin(10);
    // A Min above Max pulls Max up to 10, keeping one loop.
    EXPECT_EQ(Dialog.Max(), 10);
    EXPECT_EQ(Dialog.Loops(), 1);
    Dialog.DefineLoop(0, 0);
    Dialog.SetLoops(0);
    // SetLoops(0) does not leave zero loops: the range becomes -1..-1, which is one loop.
    EXPECT_EQ(Dialog.Min(), -1);
    EXPECT_EQ(Dialog.Max(), -1);
    EXPECT_EQ(Dialog.Loops(), 1);
    Dialog.DefineLoop(3, 7);
    // The range is inclusive, so 3..7 is 5 loops.
    EXPECT_EQ(Dialog.Loops(), 5);
    Dialog.SetMax(1);
    // A Max below Min pulls Min down to 1.
    EXPECT_EQ(Dialog.Min(), 1);
    EXPECT_EQ(Dialog.Loops(), 1);
}

TEST(QmatProgressDialogLoop, WindowHasItsCaptionAndButton) {
    EnsureQApplication();
    TQmatProgressDialog Dialog(nullptr);
    EXPECT_EQ(Dialog.Window()->windowTitle().toStdString(), "Processing");
    EXPECT_EQ(Dialog.CancelButton()->text().toStdString(), "&Cancel");
    EXPECT_EQ(Dialog.CancelButton()->width(), 80);
    EXPECT_EQ(Dialog.CancelButton()->focusPolicy(), Qt::NoFocus);
}

TEST(QmatProgressDialogLoop, SettingsRoundTripThroughTheStream) {
    EnsureQApplication();
    TQmatProgressDialog Source(nullptr), Copy(nullptr);
    Source.DefineLoop(5, 10);
    Source.SetThreadPriority(tpLower);
    Source.SetInfiniteLoop(true);
    Source.SetInternalLoop(false);
    Source.SetUpdateInterval(50);
    Source.SetShowDialog(true);
    TMemoryStream Stream;
    Source.SaveToStream(Stream);
    // Rewinds the stream so the copy reads from the start.
    Stream.SetPosition(0);
    Copy.LoadFromStream(Stream);
    EXPECT_EQ(Copy.Min(), 5);
    EXPECT_EQ(Copy.Max(), 10);
    // Loops is derived from the range: 10-5+1 = 6.
    EXPECT_EQ(Copy.Loops(), 6);
    EXPECT_EQ(Copy.ThreadPriority(), tpLower);
    EXPECT_TRUE(Copy.InfiniteLoop());
    EXPECT_FALSE(Copy.InternalLoop());
    EXPECT_EQ(Copy.UpdateInterval(), 50);
    EXPECT_TRUE(Copy.ShowDialog());
}

TEST_F(ProgressDialog, InternalLoopRunsOncePerCounterValue) {
    struct Case {
        int32_t Min, Max;
    };
    // 0..0 runs once; -3..4 checks negative counters and makes 8 calls.
    for (const Case& C : {Case{0, 0}, Case{0, 1500}, Case{-3, 4}}) {
        SCOPED_TRACE(std::to_string(C.Min) + ".." + std::to_string(C.Max));
        std::vector<int32_t> Seen;
        Events.clear();
        Dialog->DefineLoop(C.Min, C.Max);
        Dialog->SetShowDialog(true);
        Dialog->SetOnCompute(
            [&](TObject* Sender) { Seen.push_back(static_cast<TQmatProgressDialog*>(Sender)->Counter()); });
        Dialog->Start();
        EXPECT_TRUE(Dialog->Running());
        EXPECT_TRUE(Dialog->Window()->isVisible());
        ASSERT_TRUE(WaitIdle());
        // Max-Min+1 calls, checked value by value below to be in counting order.
        ASSERT_EQ(Seen.size(), static_cast<std::size_t>(C.Max - C.Min + 1));
        for (std::size_t i = 0; i < Seen.size(); ++i)
            EXPECT_EQ(Seen[i], C.Min + static_cast<int32_t>(i));
        EXPECT_TRUE(Dialog->Stopped());
        EXPECT_FALSE(Dialog->Window()->isVisible());
        EXPECT_EQ(Dialog->ComputeException(), nullptr);
        ASSERT_FALSE(Events.empty());
        EXPECT_EQ(Events.front(), peInit);
        EXPECT_EQ(Events.back(), peCleanUp);
        EXPECT_FALSE(StoppedAtCleanUp) << "Stopped is set after peCleanUp";
    }
}

TEST_F(ProgressDialog, TheBarFollowsTheCounter) {
    Dialog->DefineLoop(0, 1500);
    Dialog->SetShowDialog(true);
    Dialog->SetOnCompute([](TObject*) {});
    Dialog->Start();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialog->Counter(), 1500);
    EXPECT_EQ(Dialog->ProgressBar()->maximum(), 1500);
    // The bar may lag behind the final counter, so only an upper bound is checked.
    EXPECT_LE(Dialog->ProgressBar()->value(), 1500);
    // The window's bar tells the share done.
    EXPECT_TRUE(Dialog->ProgressBar()->isTextVisible());
    Dialog->ProgressBar()->setValue(330);
    // 330 of 1500 is 22%.
    EXPECT_EQ(Dialog->ProgressBar()->text(), "22%");
}

TEST_F(ProgressDialog, CancelEndsTheLoopAfterTheCurrentCall) {
    std::atomic<int> Calls{0};
    // A range far too long to finish, so only the cancel can end this run.
    Dialog->DefineLoop(0, 1000000);
    Dialog->SetShowDialog(true);
    Dialog->SetOnCompute([&](TObject*) {
        ++Calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Dialog->Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Calls > 3; }));
    Dialog->CancelButton()->click();
    // The call running at the click ends; at most one more may have begun
    // before the worker could see the cancel.
    const int CallsAtCancel = Calls.load();
    ASSERT_TRUE(WaitIdle());
    EXPECT_LE(Calls.load(), CallsAtCancel + 1);
    EXPECT_EQ(Events.back(), peCleanUp);
    EXPECT_TRUE(Dialog->Stopped());
    EXPECT_EQ(Dialog->ComputeException(), nullptr);
}

TEST_F(ProgressDialog, AThrowingComputationIsReportedNotCompleted) {
    Dialog->DefineLoop(0, 10);
    Dialog->SetOnCompute([](TObject* Sender) {
        if (static_cast<TQmatProgressDialog*>(Sender)->Counter() == 4)
            throw std::runtime_error("bad step");
    });
    Dialog->Start();
    ASSERT_TRUE(WaitIdle());
    // The loop ends at the throwing call, so Counter stays at 4.
    EXPECT_EQ(Dialog->Counter(), 4);
    EXPECT_EQ(Dialog->ComputeError(), "bad step");
    // The stored exception keeps its own type, std::runtime_error.
    EXPECT_THROW(std::rethrow_exception(Dialog->ComputeException()), std::runtime_error);
    EXPECT_TRUE(Dialog->Stopped());
    // The next run starts clean.
    Dialog->SetOnCompute([](TObject*) {});
    Dialog->Start();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialog->ComputeException(), nullptr);
}

TEST_F(ProgressDialog, StopEndsASelfLoopingComputation) {
    std::atomic<bool> Entered{false};
    // OnCompute is called once and loops by itself until Stopped.
    Dialog->SetInternalLoop(false);
    Dialog->SetOnCompute([&](TObject* Sender) {
        auto& Self = *static_cast<TQmatProgressDialog*>(Sender);
        Entered = true;
        while (!Self.Stopped()) {
            Self.SetCounter(Self.Counter() + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Dialog->Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Entered.load(); }));
    // Stop returns only once the run has ended, as the checks right after it show.
    Dialog->Stop();
    EXPECT_FALSE(Dialog->Running());
    EXPECT_TRUE(Dialog->Stopped());
    EXPECT_EQ(Events.back(), peCleanUp);
}

TEST_F(ProgressDialog, StartIsRefusedUntilTheStoppingRunHasCleanedUp) {
    std::atomic<bool> Release{false};
    std::atomic<int> Runs{0};
    Dialog->SetInternalLoop(false);
    Dialog->SetOnCompute([&](TObject*) {
        ++Runs;
        while (!Release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Dialog->Start();
    // Marks the run as stopping while its OnCompute is still blocked.
    Dialog->SetStopped(true);
    Dialog->Start(); // refused: the first worker is still in OnCompute
    EXPECT_TRUE(Dialog->Running());
    Release = true;
    ASSERT_TRUE(WaitIdle());
    // The refused Start never ran OnCompute a second time.
    EXPECT_EQ(Runs.load(), 1);
}

TEST_F(ProgressDialog, InfiniteLoopOverOneValueKeepsTheBarAtMin) {
    std::atomic<int> Calls{0};
    // A one-value range with InfiniteLoop keeps calling OnCompute.
    Dialog->DefineLoop(7, 7);
    Dialog->SetInfiniteLoop(true);
    Dialog->SetShowDialog(true);
    Dialog->SetOnCompute([&](TObject*) {
        ++Calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Dialog->Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Calls > 20; }));
    EXPECT_EQ(Dialog->ProgressBar()->value(), 7);
    EXPECT_FALSE(Dialog->ProgressBar()->isTextVisible()) << "a cycling bar shows no share done";
    Dialog->Stop();
    EXPECT_GT(Dialog->Counter(), 7) << "the counter goes on";
}

TEST_F(ProgressDialog, DestroyingARunningDialogWaitsForTheWorker) {
    // Shared so that the lambda's copies stay valid for as long as the worker still holds the
    // lambda.
    auto Calls = std::make_shared<std::atomic<int>>(0);
    auto Inside = std::make_shared<std::atomic<bool>>(false);
    Dialog->SetInfiniteLoop(true);
    // Drops the fixture's handler, which reads Dialog and would run while reset is destroying it.
    Dialog->SetOnProgressUpdate(nullptr);
    Dialog->SetOnCompute([Calls, Inside](TObject*) {
        *Inside = true;
        ++*Calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        *Inside = false;
    });
    Dialog->Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return *Calls > 0; }));
    Dialog.reset();
    EXPECT_FALSE(*Inside) << "the computation under way has returned";
}
