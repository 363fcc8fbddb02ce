#pragma once
// Least-squares polynomial fit of random data, drawn on a finer grid with its
// error band.
#include <cstdint>

#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageData.h"

class QCPGraph;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Demo {

class TLQRPoly : public TBasicForm1 {
public:
    explicit TLQRPoly(QWidget* Parent);
    ~TLQRPoly() override;

    // The data: X := 0 .. 999 and Y a random walk drawn from Random (empty:
    // the run-time's generator seeded with the time). The page makes it once
    // when created; a test sets Random and makes it again.
    void MakeData();
    TRandomInts Random;

    const TVec& X() const { return *FX; }
    const TVec& Y() const { return *FY; }
    const TVec& Coeff() const { return *FCoeff; }
    const TVec& Delta() const { return *FDelta; }
    int32_t DF() const { return FDF; }
    double NormR() const { return FNormR; }

    QSlider* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QCPGraph* Series1 = nullptr; // the data, as points
    QCPGraph* Series2 = nullptr; // the fitted polynomial
    QCPGraph* Series3 = nullptr; // fit + Delta
    QCPGraph* Series4 = nullptr; // fit - Delta

private:
    void TrackBar1Change();
    void TrackBar2Change();
    void CheckDownSampleClick();
    void DisableViews();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    TQmat* FR = nullptr;
    TVec* FX = nullptr;
    TVec* FY = nullptr;
    TVec* FCoeff = nullptr;
    TVec* FXI = nullptr;
    TVec* FYCalc = nullptr;
    TVec* FDelta = nullptr;
    int32_t FDegree = 0;
    int32_t FFactor = 1;
    int32_t FDF = 0;
    double FNormR = 0.0;
};

} // namespace Kelrune::Demo
