#include "kelrune/demo/pages/EigenVectors1.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

TEigVec1::TEigVec1(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    CreateIt(FA, FVL, FVR);
    CreateIt(FD);
    StringGrid4 = NewGrid(Panel3, "StringGrid4", 5, 5, true);
    StringGrid2 = NewGrid(Panel3, "StringGrid2", 3, 5, false);
    StringGrid1 = NewGrid(Panel3, "StringGrid1", 9, 5, false);
    static const double Start[] = {1, -3, 5, -3, -1, 12, 0.3, 2.5, 5, 1.22, 2.33, -0.5, 2.4, -1, 5, 3};
    FA->SetIt(4, 4, false, Start);
    MatrixToTable(*FA, *StringGrid4, "0.000;-0.000", true);
    LoadPageText(*RichEdit1, "EigVecTXT");

    RadioGroup1 = new TRadioGroup(Panel3, "RadioGroup1", "Vector Form", {"vfEig", "vfShur"}, 0);
    RadioGroup2 = new TRadioGroup(Panel3, "RadioGroup2", "Balance", {"btNone", "btScale", "btPerm", "btFull"}, 3, 2);
    SpeedButton1 = new QToolButton(Panel3);
    SpeedButton1->setText("Left");
    SpeedButton2 = new QToolButton(Panel3);
    SpeedButton2->setText("Right");
    auto* Sides = new QButtonGroup(this);
    for (QToolButton* Side : {SpeedButton1, SpeedButton2}) {
        Side->setCheckable(true);
        Sides->addButton(Side);
    }
    SpeedButton2->setChecked(true);

    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(new QLabel("A : ", Panel3), 0, 0);
    Layout->addWidget(new QLabel("Eigenvalues : ", Panel3), 0, 1);
    Layout->addWidget(StringGrid4, 1, 0);
    Layout->addWidget(StringGrid2, 1, 1);
    Layout->addWidget(RadioGroup1, 1, 2);
    Layout->addWidget(RadioGroup2, 1, 3);
    auto* SideLine = new QHBoxLayout;
    SideLine->addWidget(new QLabel("Eigenvectors : ", Panel3));
    SideLine->addWidget(SpeedButton1);
    SideLine->addWidget(SpeedButton2);
    SideLine->addStretch();
    Layout->addLayout(SideLine, 2, 0, 1, 4);
    Layout->addWidget(StringGrid1, 3, 0, 1, 4);
    Panel3->setMinimumHeight(320);

    Button1 = AddButton("Calc eigenvalues");

    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    RadioGroup2->OnClick(this, [this] { RadioGroup2Click(); });
    OnClick(SpeedButton1, this, [this] { ShowVectors(*FVL, "VL 4x4"); });
    OnClick(SpeedButton2, this, [this] { ShowVectors(*FVR, "VR 4x4"); });
    OnClick(Button1, this, [this] { Button1Click(); });
    RadioGroup1Click();
    RadioGroup2Click();
}

TEigVec1::~TEigVec1() {
    FreeIt(FA, FVL, FVR);
    FreeIt(FD);
}

void TEigVec1::RadioGroup1Click() {
    if (RadioGroup1->ItemIndex() == 0) {
        FVectorForm = vfEig;
        RadioGroup2->SetItemIndex(3);
        RadioGroup2->setEnabled(false);
        RadioGroup2Click();
    } else {
        FVectorForm = vfSchur;
        RadioGroup2->setEnabled(true);
    }
}

void TEigVec1::RadioGroup2Click() {
    static const TBalanceType Kinds[] = {btNone, btScale, btPerm, btFull};
    const int Item = RadioGroup2->ItemIndex();
    if (Item >= 0 && Item < 4)
        FBalance = Kinds[Item];
}

void TEigVec1::Button1Click() {
    TableToMatrix(*StringGrid4, *FA, FA->Complex(), true);
    const TQmatType Kind = FA->DetectQmatType(false);
    FA->SetBalance(FBalance);
    FA->Eig(FVL, *FD, FVR, Kind, FVectorForm, false);
    // The values go below a header row with the caption in its first cell,
    // so both survive.
    VectorToTable(*FD, *StringGrid2, "0.000E+00", true);
    SetCornerCaption(*StringGrid2, "D 4x1");
    ShowVectors(SpeedButton1->isChecked() ? *FVL : *FVR, SpeedButton1->isChecked() ? "VL 4x4" : "VR 4x4");
}

void TEigVec1::ShowVectors(const TQmat& V, const char* Caption) {
    MatrixToTable(V, *StringGrid1, "0.000E+00", true);
    SetCornerCaption(*StringGrid1, Caption);
}

} // namespace Kelrune::Demo
