#pragma once
// The Rosenbrock function minimized by the optimization component with any of
// its six methods, with analytic or numeric derivatives; the result, the stop
// reason and the inverse Hessian are shown.
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace Kelrune {
inline namespace KelruneTools {
class TQmatOptimization;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TRadioGroup;
class TMemoLines;

class TfrmQmatOptim : public TBasicForm2 {
public:
    explicit TfrmQmatOptim(QWidget* Parent);
    // Puts back the process-wide gradient step the page changed.
    ~TfrmQmatOptim() override;

    std::unique_ptr<TQmatOptimization> QmatOptimization1;
    TRadioGroup* RadioGroup1 = nullptr;
    QSlider* TrackBar1 = nullptr; // maximum number of iterations
    QLabel* Label2 = nullptr;
    QSlider* TrackBar2 = nullptr; // tolerance
    QLabel* Label4 = nullptr;
    QSlider* TrackBar6 = nullptr; // gradient tolerance
    QLabel* Label13 = nullptr;
    QSlider* TrackBar5 = nullptr; // initial lambda
    QLabel* Label11 = nullptr;
    QSlider* TrackBar3 = nullptr; // a
    QLabel* Label7 = nullptr;
    QSlider* TrackBar4 = nullptr; // b
    QLabel* Label8 = nullptr;
    QSlider* TrackBar7 = nullptr; // gradient step size
    QLabel* Label15 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // Log
    QCheckBox* CheckBox2 = nullptr; // Numerical derivative
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void TrackBar6Change();
    void TrackBar7Change();
    void RadioGroup1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button1Click();
    void Button2Click();

    std::unique_ptr<TMemoLines> FLog;
    double FSavedGradStepSize;
};

} // namespace Kelrune::Demo
