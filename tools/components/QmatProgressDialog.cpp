#include "kelrune/tools/components/QmatProgressDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {
namespace Detail {
// The Qt side of the dialog: everything here lives in the main thread except
// the worker's body.
struct TProgressRun {
    QTimer Timer;
    std::unique_ptr<QWidget> Window;
    QProgressBar* Bar = nullptr;
    QPushButton* CancelButton = nullptr;
    QThread* Worker = nullptr;
    bool WindowShown = false;
    // The application's windows this run disabled.
    std::vector<QPointer<QWidget>> Disabled;
};
} // namespace Detail

inline namespace QmatDialogs {
namespace {

QThread::Priority QtPriority(TThreadPriority Priority) {
    switch (Priority) {
        case tpIdle:
            return QThread::IdlePriority;
        case tpLowest:
            return QThread::LowestPriority;
        case tpLower:
            return QThread::LowPriority;
        case tpNormal:
            return QThread::NormalPriority;
        case tpHigher:
            return QThread::HighPriority;
        case tpHighest:
            return QThread::HighestPriority;
        case tpTimeCritical:
            return QThread::TimeCriticalPriority;
    }
    return QThread::NormalPriority;
}

bool HasWidgetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Height and offsets of the button panel and its button.
constexpr int PanelHeight = 34;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 24;

} // namespace

const TEnumInfo& EnumInfo(TThreadPriority) {
    static const TEnumInfo Info{
        "TThreadPriority", {"tpIdle", "tpLowest", "tpLower", "tpNormal", "tpHigher", "tpHighest", "tpTimeCritical"}};
    return Info;
}

const TClassInfo& TQmatProgressDialog::StaticClassInfo() {
    using T = TQmatProgressDialog;
    static const TClassInfo Info = TPublished<T>("TQmatProgressDialog", &TQmatComponent::StaticClassInfo())
                                       .Property("Loops", &T::Loops, &T::SetLoops)
                                       .Default(1)
                                       .Property("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority)
                                       .Default(tpNormal)
                                       .Property("InternalLoop", &T::InternalLoop, &T::SetInternalLoop)
                                       .Property("InfiniteLoop", &T::InfiniteLoop, &T::SetInfiniteLoop)
                                       .Property("Min", &T::Min, &T::SetMin)
                                       .Property("Max", &T::Max, &T::SetMax)
                                       .Property("UpdateInterval", &T::UpdateInterval, &T::SetUpdateInterval)
                                       .Default(200)
                                       .Property("ShowDialog", &T::ShowDialog, &T::SetShowDialog)
                                       .Build();
    return Info;
}

TQmatProgressDialog::TQmatProgressDialog(TComponent* AOwner)
    : TQmatComponent(AOwner), FRun(std::make_unique<Detail::TProgressRun>()) {
    SetLoops(1);
    FRun->Timer.setInterval(FUpdateInterval);
    QObject::connect(&FRun->Timer, &QTimer::timeout, [this] { TimerTick(); });
    if (HasWidgetApplication())
        BuildWindow();
}

TQmatProgressDialog::~TQmatProgressDialog() { Stop(); }

void TQmatProgressDialog::SetLoops(int32_t Value) {
    FLoops = Value;
    SetMax(static_cast<int32_t>(std::clamp<int64_t>(int64_t{Value} + FMin - 1, INT32_MIN, INT32_MAX)));
}

void TQmatProgressDialog::SetMin(int32_t Value) {
    FMin = Value;
    FMax = std::max(Value, FMax);
    FLoops = static_cast<int32_t>(std::min<int64_t>(int64_t{FMax} - FMin + 1, INT32_MAX));
}

void TQmatProgressDialog::SetMax(int32_t Value) {
    FMax = Value;
    FMin = std::min(FMin, Value);
    FLoops = static_cast<int32_t>(std::min<int64_t>(int64_t{FMax} - FMin + 1, INT32_MAX));
}

void TQmatProgressDialog::DefineLoop(int32_t AMin, int32_t AMax) {
    SetMin(AMin);
    SetMax(AMax);
}

void TQmatProgressDialog::SetThreadPriority(TThreadPriority Value) {
    FThreadPriority = Value;
    if (FRun->Worker && FRun->Worker->isRunning())
        FRun->Worker->setPriority(QtPriority(Value));
}

void TQmatProgressDialog::SetUpdateInterval(int32_t Value) {
    FUpdateInterval = Value;
    FRun->Timer.setInterval(std::max(Value, 0));
}

void TQmatProgressDialog::DefineProgressBar(QProgressBar* Bar) const {
    Bar->setMinimum(FMin);
    Bar->setValue(FMin);
    Bar->setMaximum(FMax);
}

bool TQmatProgressDialog::Running() const noexcept { return FRun->Worker != nullptr; }

std::string TQmatProgressDialog::ComputeError() const {
    if (!FComputeException)
        return "";
    try {
        std::rethrow_exception(FComputeException);
    } catch (const std::exception& E) {
        return E.what();
    } catch (...) {
        return "Unknown exception";
    }
}

QWidget* TQmatProgressDialog::Window() {
    BuildWindow();
    return FRun->Window.get();
}
QProgressBar* TQmatProgressDialog::ProgressBar() {
    BuildWindow();
    return FRun->Bar;
}
QPushButton* TQmatProgressDialog::CancelButton() {
    BuildWindow();
    return FRun->CancelButton;
}

void TQmatProgressDialog::BuildWindow() {
    if (FRun->Window)
        return;
    if (!HasWidgetApplication())
        ERaise("TQmatProgressDialog: no QApplication");
    auto Window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                                         Qt::WindowTitleHint);
    Window->setWindowTitle("Processing");
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Window->resize(Screen.width() / 8, Screen.height() / 10);

    auto* Layout = new QVBoxLayout(Window.get());
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    auto* Panel = new QWidget;
    Panel->setFixedHeight(PanelHeight);
    auto* PanelLayout = new QHBoxLayout(Panel);
    const int Margin = (PanelHeight - ButtonHeight) / 2;
    PanelLayout->setContentsMargins(0, Margin, 0, PanelHeight - ButtonHeight - Margin);
    auto* Button = new QPushButton("&Cancel");
    Button->setFixedSize(ButtonWidth, ButtonHeight);
    QFont Font = Button->font();
    Font.setPixelSize(11);
    Button->setFont(Font);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setDefault(true);
    QObject::connect(Button, &QPushButton::clicked, [this] { SetStopped(true); });
    PanelLayout->addStretch();
    PanelLayout->addWidget(Button);
    PanelLayout->addStretch();
    auto* Bar = new QProgressBar;
    Bar->setOrientation(Qt::Horizontal);
    Layout->addWidget(Panel);
    Layout->addWidget(Bar, 1);

    FRun->Bar = Bar;
    FRun->CancelButton = Button;
    FRun->Window = std::move(Window);
    DefineProgressBar(Bar);
}

void TQmatProgressDialog::Start() {
    if (!Stopped() || Running())
        return;
    if (!QCoreApplication::instance())
        ERaise("TQmatProgressDialog: no QApplication");
    if (FShowDialog)
        BuildWindow();
    FComputeException = nullptr;
    FCounter.store(FMin);
    FTerminate.store(false);
    FStopped.store(false);
    FRun->Timer.setInterval(std::max(FUpdateInterval, 0));
    FRun->Timer.start();
    if (FRun->Bar) {
        DefineProgressBar(FRun->Bar);
        // A share done means nothing while the bar cycles.
        FRun->Bar->setTextVisible(!FInfiniteLoop);
    }
    try {
        if (FOnProgressUpdate)
            FOnProgressUpdate(this, peInit);
        if (FShowDialog)
            ShowWindow();
    } catch (...) {
        // The run never started: back to idle.
        FRun->Timer.stop();
        HideWindow();
        FStopped.store(true);
        throw;
    }
    QThread* Worker = QThread::create([this] { WorkerBody(); });
    // The clean-up runs in the main thread (the timer's) once the worker ended.
    QObject::connect(
        Worker, &QThread::finished, &FRun->Timer, [this] { CleanUp(); }, Qt::QueuedConnection);
    FRun->Worker = Worker;
    Worker->start(QtPriority(FThreadPriority));
}

void TQmatProgressDialog::WorkerBody() {
    try {
        if (!FInternalLoop) {
            if (FOnCompute)
                FOnCompute(this);
            return;
        }
        while (!FStopped.load() && !FTerminate.load()) {
            if (FOnCompute)
                FOnCompute(this);
            if (FInfiniteLoop || FCounter.load() < FMax)
                FCounter.fetch_add(1);
            else
                break;
        }
    } catch (...) {
        // Reported through ComputeException once the clean-up has run; an
        // exception must not leave a thread.
        FComputeException = std::current_exception();
    }
}

void TQmatProgressDialog::TimerTick() {
    if (FOnProgressUpdate)
        FOnProgressUpdate(this, peCycle);
    if (!FShowDialog || !FRun->Bar)
        return;
    QProgressBar& Bar = *FRun->Bar;
    if (FInfiniteLoop) {
        Bar.setRange(FMin, FMax);
        // The position cycles over the bar; a single-value loop (Loops 1)
        // has nothing to cycle over and stays at Min.
        const int64_t Period = int64_t{FLoops} - 1;
        int64_t Offset = 0;
        if (Period > 0)
            Offset = ((int64_t{FCounter.load()} - FMin) % Period + Period) % Period;
        Bar.setValue(static_cast<int>(FMin + Offset));
    } else {
        Bar.setValue(FCounter.load());
    }
}

void TQmatProgressDialog::CleanUp() {
    FRun->Timer.stop();
    if (FRun->Worker) {
        FRun->Worker->wait();
        delete FRun->Worker;
    }
    HideWindow();
    if (FOnProgressUpdate)
        FOnProgressUpdate(this, peCleanUp);
    FStopped.store(true);
    FRun->Worker = nullptr;
}

void TQmatProgressDialog::ShowWindow() {
    for (QWidget* Widget : QApplication::topLevelWidgets())
        if (Widget != FRun->Window.get() && Widget->isEnabled()) {
            Widget->setEnabled(false);
            FRun->Disabled.emplace_back(Widget);
        }
    if (QWidget* Active = QApplication::activeWindow())
        FRun->Window->move(Active->geometry().center() - FRun->Window->rect().center());
    FRun->Window->show();
    FRun->WindowShown = true;
}

void TQmatProgressDialog::HideWindow() {
    if (!FRun->WindowShown)
        return;
    FRun->Window->close();
    for (const QPointer<QWidget>& Widget : FRun->Disabled)
        if (Widget)
            Widget->setEnabled(true);
    FRun->Disabled.clear();
    FRun->WindowShown = false;
}

void TQmatProgressDialog::Stop() {
    if (!Running())
        return;
    FTerminate.store(true);
    // A computation that loops by itself sees only Stopped.
    FStopped.store(true);
    while (Running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (Running())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace QmatDialogs
} // namespace Kelrune
