#pragma once
// TQmatProgressDialog (module QmatDialogs): runs an application's long
// computation, OnCompute, in a worker thread while a timer in the main thread
// reports progress through OnProgressUpdate and moves the bar of a small
// stay-on-top "Processing" window with a "&Cancel" button.
//
// The computation is either called once per counter value by the worker (the
// internal loop, Counter = Min .. Max) or called once and loops by itself,
// reading Stopped and writing Counter. OnCompute runs in the worker: it must
// not touch the user interface. Counter and Stopped are atomic, so the two
// threads share them safely.
//
// The dialog needs a QApplication for its window and its timer; the run's
// clean-up and Stop's wait need the main thread to process events. This
// header needs no Qt.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "kelrune/framework/TypeInfo.h"
#include "kelrune/tools/components/QmatBaseComp.h"
#include "kelrune/tools/components/QmatQtControl.h"

class QProgressBar;
class QPushButton;
class QWidget;

namespace Kelrune {
namespace Detail {
struct TProgressRun;
}

inline namespace QmatDialogs {

enum TQmatProgressEvent : int32_t { peInit, peCycle, peCleanUp };
using TProgressUpdateEvent = std::function<void(TObject* Sender, TQmatProgressEvent Event)>;

enum TThreadPriority : int32_t { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };
const TEnumInfo& EnumInfo(TThreadPriority);

class TQmatProgressDialog : public TQmatComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Idle, internal loop over 0 .. 0, normal priority, 200 ms updates.
    explicit TQmatProgressDialog(TComponent* AOwner);
    // Stop, then the timer and the window go.
    ~TQmatProgressDialog() override;

    // ---- Published ---------------------------------------------------------------
    // Always Max - Min + 1. Writing n: Max := n + Min - 1 (a count below 1
    // moves Min down and ends with Loops 1).
    int32_t Loops() const noexcept { return FLoops; }
    void SetLoops(int32_t Value);
    TThreadPriority ThreadPriority() const noexcept { return FThreadPriority; }
    // Also sets the running worker's priority.
    void SetThreadPriority(TThreadPriority Value);
    bool InternalLoop() const noexcept { return FInternalLoop; }
    void SetInternalLoop(bool Value) noexcept { FInternalLoop = Value; }
    // The internal loop does not stop at Max.
    bool InfiniteLoop() const noexcept { return FInfiniteLoop; }
    void SetInfiniteLoop(bool Value) noexcept { FInfiniteLoop = Value; }
    // Min := Value, Max := the larger of Value and Max.
    int32_t Min() const noexcept { return FMin; }
    void SetMin(int32_t Value);
    // Max := Value, Min := the smaller of Min and Value.
    int32_t Max() const noexcept { return FMax; }
    void SetMax(int32_t Value);
    // The timer's interval, ms.
    int32_t UpdateInterval() const noexcept { return FUpdateInterval; }
    void SetUpdateInterval(int32_t Value);
    // Show the "Processing" window while running.
    bool ShowDialog() const noexcept { return FShowDialog; }
    void SetShowDialog(bool Value) noexcept { FShowDialog = Value; }

    // ---- Events (public; not streamed) ---------------------------------------------------
    const TNotifyEvent& OnCompute() const noexcept { return FOnCompute; }
    void SetOnCompute(TNotifyEvent Value) { FOnCompute = std::move(Value); }
    const TProgressUpdateEvent& OnProgressUpdate() const noexcept { return FOnProgressUpdate; }
    void SetOnProgressUpdate(TProgressUpdateEvent Value) { FOnProgressUpdate = std::move(Value); }

    // ---- Run control ---------------------------------------------------------------------
    // The loop counter; a self-looping OnCompute writes it so that the bar moves.
    int32_t Counter() const noexcept { return FCounter.load(); }
    void SetCounter(int32_t Value) noexcept { FCounter.store(Value); }
    // True while idle and once a stop is asked for; writing True asks for a stop.
    bool Stopped() const noexcept { return FStopped.load(); }
    void SetStopped(bool Value) noexcept { FStopped.store(Value); }
    // True from Start until the clean-up of the run has finished.
    bool Running() const noexcept;
    // Min := AMin, then Max := AMax.
    void DefineLoop(int32_t AMin, int32_t AMax);
    // Bar: Min, Position := Min, Step 1, Max (a bar of the application's own).
    void DefineProgressBar(QProgressBar* Bar) const;
    // Starts a run; ignored while a run (or its clean-up) is still going.
    void Start();
    // Asks the run to stop (Stopped := True and termination) and waits,
    // processing events, until its clean-up has run. Returns at once when idle.
    void Stop();

    // The exception OnCompute ended the last run with; null when it completed
    // or was stopped. Cleared by Start.
    std::exception_ptr ComputeException() const noexcept { return FComputeException; }
    // Its message ('' when none).
    std::string ComputeError() const;

    // The "Processing" window, its bar and its button (made with the dialog
    // when a QApplication exists, else at the first Start).
    QWidget* Window();
    QProgressBar* ProgressBar();
    QPushButton* CancelButton();

    std::string EditorClass() override { return ""; }

private:
    friend struct Detail::TProgressRun;
    void BuildWindow();
    void WorkerBody();
    void TimerTick();
    void CleanUp();
    void ShowWindow();
    void HideWindow();

    int32_t FLoops = 1;
    TThreadPriority FThreadPriority = tpNormal;
    TProgressUpdateEvent FOnProgressUpdate;
    TNotifyEvent FOnCompute;
    bool FInternalLoop = true;
    int32_t FMin = 0;
    int32_t FMax = 0;
    int32_t FUpdateInterval = 200;
    bool FInfiniteLoop = false;
    bool FShowDialog = false;
    std::atomic<int32_t> FCounter{0};
    std::atomic<bool> FStopped{true};
    std::atomic<bool> FTerminate{false};
    std::exception_ptr FComputeException;
    // The Qt side: timer, window, worker thread, disabled windows.
    std::unique_ptr<Detail::TProgressRun> FRun;
};

} // namespace QmatDialogs
} // namespace Kelrune
