#pragma once
// The one QApplication of the widget tests (offscreen platform, set by the
// test harness), made by the first test that needs it.
#include <QApplication>

#include <chrono>
#include <functional>
#include <thread>

namespace KelruneTest {

inline void EnsureQApplication() {
    if (QApplication::instance())
        return;
    static int Argc = 1;
    static char Name[] = "tests_components";
    static char* Argv[] = {Name, nullptr};
    new QApplication(Argc, Argv);
}

// Processes events until Done holds or 20 s have passed; whether it holds.
inline bool ProcessEventsUntil(const std::function<bool()>& Done) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Done()) {
        if (std::chrono::steady_clock::now() > Deadline)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace KelruneTest
