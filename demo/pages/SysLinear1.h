#pragma once
// A 4 x 4 linear system solved by LU (with refinement and error bounds) or
// by the SVD (the minimum-norm least-squares solution).
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Demo {

class TRadioGroup;

class TLinearSystem1 : public TBasicForm2 {
public:
    explicit TLinearSystem1(QWidget* Parent);
    ~TLinearSystem1() override;

    QTableWidget* StringGrid1 = nullptr; // A
    QTableWidget* StringGrid3 = nullptr; // b
    QTableWidget* StringGrid2 = nullptr; // x
    QTableWidget* StringGrid4 = nullptr; // singular values
    QComboBox* ComboBox1 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel5 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void ComboBox1Change();
    void CheckBox1Click();
    void RadioGroup1Click();
    void Button1Click();

    std::unique_ptr<TQmat> FA;
    TVec* Fb = nullptr;
    TVec* Fx = nullptr;
    TVec* Fs = nullptr;
};

} // namespace Kelrune::Demo
