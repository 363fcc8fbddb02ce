#pragma once
// One 50 x 50 matrix stored at any of the library's storage precisions: the
// stream's size and the values read back.
#include <memory>

#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/demo/pages/BasicForms.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Demo {

class TfrmSavePrec : public TBasicForm2 {
public:
    explicit TfrmSavePrec(QWidget* Parent);
    ~TfrmSavePrec() override;
    const TQmat& Source() const { return *FSource; }
    const TQmat& Loaded() const { return *FLoaded; }

    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QComboBox* CBPrecision = nullptr;
    QComboBox* CBRounding = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* lblMemSize = nullptr;

private:
    void Button1Click();

    std::unique_ptr<TQmat> FSource;
    std::unique_ptr<TQmat> FLoaded;
    TPrecision FPrecision = prDouble;
    TRounding FRounding = rnTrunc;
};

} // namespace Kelrune::Demo
