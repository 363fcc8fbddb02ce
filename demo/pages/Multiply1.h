#pragma once
// Product timing: a hand-written triple loop against the library's matrix
// product, for growing matrix sizes.
#include <cstdint>
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCPGraph;
class QCustomPlot;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TRadioGroup;

class TMult1 : public TBasicForm2 {
public:
    explicit TMult1(QWidget* Parent);
    ~TMult1() override;

    // Repetitions of each product when the largest size is MaxDim.
    static int32_t Repetitions(int32_t MaxDim);
    const TQmat& A() const { return *FA; }
    const TQmat& B() const { return *FB; }
    const TQmat& C() const { return *FC; }

    QSlider* TrackBar1 = nullptr;
    QLabel* StaticText1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QPushButton* Button4 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QCPGraph* Series1 = nullptr;
    QCPGraph* Series2 = nullptr;

private:
    void TrackBar1Change();
    void RadioGroup1Click();
    void Prepare(int32_t n);
    void HandLoop(int32_t n);
    void Button4Click();

    int32_t FMaxDim = 0;
    std::unique_ptr<TQmat> FA;
    std::unique_ptr<TQmat> FB;
    std::unique_ptr<TQmat> FC;
};

} // namespace Kelrune::Demo
