#pragma once
// The probability calculator: density and distribution of nineteen
// distributions at a point, a chart of the density over a range, and the
// inverse distribution for a given probability.
#include <array>
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QCPGraph;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace Kelrune {
class TVec;
}

namespace Kelrune::Demo {

class TRadioGroup;

class TProb1 : public TBasicForm2 {
public:
    explicit TProb1(QWidget* Parent);
    ~TProb1() override;

    TRadioGroup* RadioGroup1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit5 = nullptr; // the density at x
    QLabel* Label6 = nullptr;
    QLineEdit* Edit6 = nullptr; // the distribution at x, or the probability to invert
    QSlider* TrackBar1 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QCPGraph* Series1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    int Decimals() const { return FDecimals; }

private:
    void TrackBar1Change();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Edit1Enter();
    void Edit6Enter();

    // The parameter and x edits, Edit1 .. Edit4, and their labels.
    std::array<QLineEdit*, 4> InputEdits() const { return {Edit1, Edit2, Edit3, Edit4}; }
    std::array<QLabel*, 4> InputLabels() const { return {Label1, Label2, Label3, Label4}; }

    std::unique_ptr<TVec> FX;
    std::unique_ptr<TVec> FY;
    int FDecimals = 8;
};

} // namespace Kelrune::Demo
