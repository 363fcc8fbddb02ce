/*
 * Combines two complex numbers, Z1 and Z2, held in number edit boxes, and writes the product,
 * quotient, sum or difference into Edit1. The four operation buttons share one handler. It picks
 * the operation by which button sent the click and reads both edits afresh each time. The two "<-
 * Edit" buttons open the settings of their edit box.
 */
#include "kelrune/demo/pages/FloatEdit1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatComCtrls.h"

namespace Kelrune::Demo {

namespace {
// The edit box as the page's form stores it.
TQmatFloatEdit* NewNumberEdit(QWidget* Parent, const char* Name) {
    auto* Edit = new TQmatFloatEdit(Parent);
    Edit->SetName(Name);
    Edit->Widget()->setObjectName(Name);
    Edit->SetStoreInRegistry(false);
    Edit->SetIntegerIncrement(false);
    Edit->SetScientific(false);
    Edit->SetPosition(1.0);
    // Four decimals at most, and the imaginary part always with its sign and an i, so a value
    // reads as in "2+5i".
    Edit->SetReFormat("0.####;-0.####");
    Edit->SetImFormat("+0.####i;-0.####i");
    Edit->SetIncrement("1");
    Edit->SetMaxValue("0");
    Edit->SetMinValue("0");
    Edit->SetValue("1+1i");
    Edit->Widget()->setMinimumWidth(140);
    return Edit;
}
} // namespace

TfrmFloatEdit1::TfrmFloatEdit1(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "FloatEdit");

    QmatFloatEdit1 = NewNumberEdit(Panel3, "QmatFloatEdit1");
    QmatFloatEdit2 = NewNumberEdit(Panel3, "QmatFloatEdit2");
    Button5 = new QPushButton("<- Edit", Panel3);
    Button6 = new QPushButton("<- Edit", Panel3);
    Button1 = new QPushButton("Z1 * Z2", Panel3);
    Button2 = new QPushButton("Z1 / Z2", Panel3);
    Button3 = new QPushButton("Z1 + Z2", Panel3);
    Button4 = new QPushButton("Z1 - Z2", Panel3);
    Edit1 = new QLineEdit(Panel3);
    Edit1->setObjectName("Edit1");

    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(new QLabel("Z1 :", Panel3), 0, 0);
    Layout->addWidget(QmatFloatEdit1->Widget(), 0, 1);
    Layout->addWidget(Button5, 0, 2);
    Layout->addWidget(new QLabel("Z2 :", Panel3), 1, 0);
    Layout->addWidget(QmatFloatEdit2->Widget(), 1, 1);
    Layout->addWidget(Button6, 1, 2);
    auto* Operations = new QHBoxLayout;
    for (QPushButton* Button : {Button1, Button2, Button3, Button4})
        Operations->addWidget(Button);
    Layout->addLayout(Operations, 2, 0, 1, 3);
    Layout->addWidget(new QLabel("Result :", Panel3), 3, 0);
    Layout->addWidget(Edit1, 3, 1, 1, 2);
    Layout->setColumnStretch(3, 1);
    Layout->setRowStretch(4, 1);

    for (QPushButton* Button : {Button1, Button2, Button3, Button4})
        OnClick(Button, this, [this, Button] { Button1Click(Button); });
    OnClick(Button5, this, [this] { Button5Click(); });
    OnClick(Button6, this, [this] { Button6Click(); });

    // These starting values replace the "1+1i" each edit got from NewNumberEdit.
    QmatFloatEdit1->SetValue("2+2i");
    QmatFloatEdit2->SetValue("2+5i");
}

// Any sender other than Button1 to Button3 gets the difference. With Z1 = 2+2i and Z2 = 2+5i,
// Button1 gives (2*2 - 2*5) + (2*5 + 2*2)i = -6+14i.
void TfrmFloatEdit1::Button1Click(QPushButton* Sender) {
    FZ1 = QmatFloatEdit1->CplxPosition();
    FZ2 = QmatFloatEdit2->CplxPosition();
    if (Sender == Button1)
        FResult = CMul(FZ1, FZ2);
    else if (Sender == Button2)
        FResult = CDiv(FZ1, FZ2);
    else if (Sender == Button3)
        FResult = CAdd(FZ1, FZ2);
    else
        FResult = CSub(FZ1, FZ2);
    Edit1->setText(QString::fromStdString(CplxToStr(FResult, 2)));
}

// Execute(true) opens the settings of Z1; Button6Click does the same for Z2.
void TfrmFloatEdit1::Button5Click() { QmatFloatEdit1->Execute(true); }
void TfrmFloatEdit1::Button6Click() { QmatFloatEdit2->Execute(true); }

} // namespace Kelrune::Demo
