#pragma once
// Office exchange: a matrix goes to a spreadsheet and comes back from a word
// processor through the grid editor and the system clipboard.
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QPushButton;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TMSOffice : public TBasicForm2 {
public:
    explicit TMSOffice(QWidget* Parent);
    ~TMSOffice() override;
    const TQmat& Matrix() const { return *FMatrix; }

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void Button1Click();
    void Button2Click();
    std::unique_ptr<TQmat> FMatrix;
};

} // namespace Kelrune::Demo
