#pragma once
// Interpolation: a random curve interpolated linearly or by a cubic spline
// onto a grid Factor times finer, timed.
#include <cstdint>

#include "kelrune/core/numerics/PiecePoly.h"
#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageData.h"

class QCPGraph;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune::Demo {

class TInterpolating1 : public TBasicForm1 {
public:
    explicit TInterpolating1(QWidget* Parent);
    ~TInterpolating1() override;

    // The random numbers of the data; empty: the run-time's generator seeded
    // with the time of each "Recreate".
    TRandomInts Random;

    QComboBox* ComboBox1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QCPGraph* Series1 = nullptr; // the data, as points
    QCPGraph* Series2 = nullptr; // the interpolated values

private:
    void ComboBox1Change();
    void TrackBar1Change();
    void TrackBar2Change();
    void Button1Click();

    TInterpolationType FIntType = IntCubic;
    int32_t FPoints = 0;
    int32_t FFactor = 1;
};

} // namespace Kelrune::Demo
