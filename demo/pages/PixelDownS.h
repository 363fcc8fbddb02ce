#pragma once
// Plotting speed: up to a million points drawn point by point in one chart
// and through their pixel envelope in a second one.
#include <cstdint>
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageData.h"

class QCPGraph;
class QCustomPlot;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune {
class TVec;
}

namespace Kelrune::Demo {

class TDownS : public TBasicForm2 {
public:
    explicit TDownS(QWidget* Parent);
    ~TDownS() override;

    const TVec& Data() const { return *FData; }
    const TVec& DownSampled() const { return *FDownSampled; }

    // The random numbers of the data; empty: the run-time's generator seeded
    // with the time of each comparison.
    TRandomInts Random;

    QSlider* TrackBar1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QCustomPlot* Chart2 = nullptr;
    QCPGraph* Series1 = nullptr;
    QCPGraph* Series2 = nullptr;

private:
    void TrackBar1Change();
    void MakeData();
    void Button1Click();

    int32_t FPoints = 0;
    std::unique_ptr<TVec> FData;
    std::unique_ptr<TVec> FDownSampled;
};

} // namespace Kelrune::Demo
