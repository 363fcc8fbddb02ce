#pragma once
// A random 2000 x 2000 sparse matrix shrunk to a 500 x 500 picture by pixel
// down-sampling and shown as a colour map; the picture can be animated with
// new random matrices, and the value under the mouse is shown.
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QCPAxis;
class QCustomPlot;
class QLabel;
class QString;
class QTimer;

namespace Kelrune {
class TQmat;
class TVec;
inline namespace Sparse {
class TSparseQmat;
}
inline namespace KelruneTee {
class TQmatGridSeries;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TRadioGroup;

class TfrmQmatGridSeries : public TBasicForm2 {
public:
    explicit TfrmQmatGridSeries(QWidget* Parent);
    ~TfrmQmatGridSeries() override;

    // The label text of the chart's axis label at Value: row labels count
    // from the top.
    void Chart1GetAxisLabel(const QCPAxis* Axis, double Value, QString& LabelText) const;
    // Label1 := the picture's value at the widget pixel (X, Y) of the chart.
    void Chart1MouseMove(int X, int Y);
    // One animation step: a new random matrix and its picture.
    void Timer1Timer();

    const TQmat& Picture() const { return *FP; }
    const TSparseQmat& Matrix() const { return *FS; }

    QCustomPlot* Chart1 = nullptr;
    TQmatGridSeries* Series = nullptr;
    QWidget* Panel4 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "Animate"
    TRadioGroup* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // value at the cursor
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

private:
    // A new random S and its picture.
    void MakePicture();
    // The picture of S by the chosen method.
    void DownSample();
    // The picture shown with a palette fitted to its values.
    void ShowPicture();
    void RadioGroup1Click();
    void CheckBox2Click();

    std::unique_ptr<TSparseQmat> FS;
    std::unique_ptr<TQmat> FP;
    std::unique_ptr<TVec> FX;
    std::unique_ptr<TVec> FB;
};

} // namespace Kelrune::Demo
