#pragma once
// Eigenvalues and left or right eigenvectors of a small general matrix, with
// the vector form and the balancing chosen on the page.
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/BasicForms.h"

class QPushButton;
class QTableWidget;
class QToolButton;

namespace Kelrune::Demo {

class TRadioGroup;

class TEigVec1 : public TBasicForm2 {
public:
    explicit TEigVec1(QWidget* Parent);
    ~TEigVec1() override;

    QTableWidget* StringGrid4 = nullptr; // the matrix, with headers
    QTableWidget* StringGrid2 = nullptr; // the eigenvalues
    QTableWidget* StringGrid1 = nullptr; // the eigenvectors
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button1Click();
    void ShowVectors(const TQmat& V, const char* Caption);

    TQmat* FA = nullptr;
    TQmat* FVL = nullptr;
    TQmat* FVR = nullptr;
    TVec* FD = nullptr;
    TVectorForm FVectorForm = vfEig;
    TBalanceType FBalance = btFull;
};

} // namespace Kelrune::Demo
