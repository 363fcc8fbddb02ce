#pragma once
// Block processing: the Maxwell density of one argument over vectors of
// growing length, evaluated element by element, by whole-vector operations
// and by the same operations block by block, with the times charted.
#include <cstdint>

#include "kelrune/demo/pages/BasicForms.h"

class QCPGraph;
class QLabel;
class QPushButton;

namespace Kelrune {
class TVec;
}

namespace Kelrune::Demo {

class TfrmBlockProc : public TBasicForm1 {
public:
    explicit TfrmBlockProc(QWidget* Parent);
    ~TfrmBlockProc() override;

    // The evaluations, each repeated Repeats times over X into Y (T is their
    // work vector); the elapsed milliseconds.
    double PlainEvaluation(int32_t Repeats);
    double VectorizedEvaluation(int32_t Repeats);
    double BlockVectorizedEvaluation(int32_t Repeats);
    TVec& X() { return *FX; }
    TVec& Y() { return *FY; }

    // The repetitions of the first round (length 10); every later round has
    // a tenth of them on ten times the length. Walks and tests take fewer.
    int32_t FirstRoundRepetitions = 1000000;

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QCPGraph* Series1 = nullptr;
    QCPGraph* Series2 = nullptr;
    QCPGraph* Series3 = nullptr;

private:
    void Button1Click();
    // The Maxwell density of X into Y through T by vector operations, on the
    // vectors' current views (the whole vectors or their current blocks).
    void Vectorized();
    void ShowProgress(double Round);

    TVec* FX = nullptr;
    TVec* FY = nullptr;
    TVec* FT = nullptr;
};

} // namespace Kelrune::Demo
