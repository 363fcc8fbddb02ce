#pragma once
// LQ, QR and singular value decompositions of small matrices, each with the
// product of its factors as the check.
#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Demo {

class TRadioGroup;

class TLQRDemo : public TBasicForm2 {
public:
    explicit TLQRDemo(QWidget* Parent);
    ~TLQRDemo() override;

    TRadioGroup* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

private:
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BuildSingularValues();

    TQmat* FA = nullptr;
    TQmat* FL = nullptr; // L, or U of the SVD
    TQmat* FQ = nullptr; // Q, or V of the SVD
    TQmat* FR = nullptr;
    TQmat* FS = nullptr;
    TQmat* FP1 = nullptr;
    TQmat* FP2 = nullptr;
    TVec* FSingular = nullptr;
};

} // namespace Kelrune::Demo
