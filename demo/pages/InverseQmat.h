#pragma once
// The inverse of a random square matrix, and the product of the matrix with
// its inverse as the check.
#include <cstdint>

#include "kelrune/demo/pages/BasicForms.h"

class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TInvQmat : public TBasicForm2 {
public:
    explicit TInvQmat(QWidget* Parent);
    ~TInvQmat() override;

    QSlider* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

private:
    void TrackBar1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    TQmat* FA = nullptr; // the matrix whose inverse B is
    TQmat* FB = nullptr;
    TQmat* FC = nullptr;
    int32_t FDim = 0;
};

} // namespace Kelrune::Demo
