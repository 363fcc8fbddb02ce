#pragma once
// The square root of a random symmetric or general matrix, with the square
// of the root as the check.
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QPushButton;
class QTableWidget;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TRadioGroup;

// True when Square, the square of a computed root, equals A within
// Tolerance: its real part element by element and, for a complex Square,
// an imaginary part of at most Tolerance everywhere (A is real).
bool SquareMatches(const TQmat& Square, const TQmat& A, double Tolerance);

class TfrmSqrtQmat : public TBasicForm2 {
public:
    explicit TfrmSqrtQmat(QWidget* Parent);
    ~TfrmSqrtQmat() override;
    const TQmat& A() const { return *FA; }
    const TQmat& Root() const { return *FR; }

    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();

    std::unique_ptr<TQmat> FA;
    std::unique_ptr<TQmat> FW;
    std::unique_ptr<TQmat> FR;
};

} // namespace Kelrune::Demo
