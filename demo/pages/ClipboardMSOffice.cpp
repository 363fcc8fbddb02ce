#include "kelrune/demo/pages/ClipboardMSOffice.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

TMSOffice::TMSOffice(QWidget* Parent) : TBasicForm2(Parent), FMatrix(std::make_unique<TQmat>()) {
    setWindowTitle("MSOffice");
    Panel1->setFixedHeight(220);
    FormCreate();
    LoadPageText(*RichEdit1, "MSOffice");
    Button1 = new QPushButton("Kelrune -> Excel", Panel3);
    Button2 = new QPushButton("Word -> Kelrune", Panel3);
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addWidget(Button1);
    Layout->addWidget(Button2);
    Layout->addStretch();
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
}

TMSOffice::~TMSOffice() = default;

void TMSOffice::Button1Click() {
    FMatrix->Size(5, 4, false);
    FMatrix->RandGauss(3.0, 1.0);
    ViewValues(*FMatrix, "Exporting to Excel", true, false);
}

void TMSOffice::Button2Click() {
    FMatrix->SetZero();
    ViewValues(*FMatrix, "Importing from Word", true, false);
}

} // namespace Kelrune::Demo
