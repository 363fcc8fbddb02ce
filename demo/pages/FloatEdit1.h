#pragma once
// Complex arithmetic between two number edit boxes, and their settings
// dialog.
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/demo/pages/BasicForms.h"

class QLineEdit;
class QPushButton;

namespace Kelrune {
inline namespace QmatComCtrls {
class TQmatFloatEdit;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TfrmFloatEdit1 : public TBasicForm2 {
public:
    explicit TfrmFloatEdit1(QWidget* Parent);

    TQmatFloatEdit* QmatFloatEdit1 = nullptr; // Z1
    TQmatFloatEdit* QmatFloatEdit2 = nullptr; // Z2
    QPushButton* Button1 = nullptr;           // Z1 * Z2
    QPushButton* Button2 = nullptr;           // Z1 / Z2
    QPushButton* Button3 = nullptr;           // Z1 + Z2
    QPushButton* Button4 = nullptr;           // Z1 - Z2
    QLineEdit* Edit1 = nullptr;               // the result
    QPushButton* Button5 = nullptr;           // settings of Z1
    QPushButton* Button6 = nullptr;           // settings of Z2

private:
    void Button1Click(QPushButton* Sender);
    void Button5Click();
    void Button6Click();

    TCplx FZ1{0, 0};
    TCplx FZ2{0, 0};
    TCplx FResult{0, 0};
};

} // namespace Kelrune::Demo
