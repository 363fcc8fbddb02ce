#pragma once
// Copy timing: hand-written element loops against the library's Copy and
// Transp, shown as bars.
#include <cstdint>
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageSupport.h"

class QCPBars;
class QCustomPlot;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TCopyComp : public TBasicForm2 {
public:
    explicit TCopyComp(QWidget* Parent);
    ~TCopyComp() override;

    // Repetitions of each timed operation for matrices of size N x N.
    static int32_t Repetitions(int32_t N);
    const TQmat& A() const { return *FA; }
    const TQmat& B() const { return *FB; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QCPBars* Series1 = nullptr;
    QCPBars* Series2 = nullptr;

private:
    void TrackBar1Change();
    void Button1Click();
    void AddBar(QCPBars& Series, double X, double Milliseconds);

    // Declared first: the cache is put back after the matrices are gone.
    TQmatCacheRestore FCacheRestore;
    int32_t FSize = 0;
    std::unique_ptr<TQmat> FA;
    std::unique_ptr<TQmat> FB;
};

} // namespace Kelrune::Demo
