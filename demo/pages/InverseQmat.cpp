/*
 * Inverts a random square matrix whose size the slider sets, and multiplies the two as a check.
 * The buttons unlock in order: generating enables inverting, and inverting enables the check. A
 * new size disables both until a matrix of that size is generated. FA, FB and FC live from the
 * constructor to the destructor.
 */
#include "kelrune/demo/pages/InverseQmat.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

TInvQmat::TInvQmat(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "InvQmat");
    CreateIt(FA, FB, FC);

    // Sizes run from 2 to 100, starting at 4.
    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 2, 100, 4, 4);
    Label2 = new QLabel(Panel3);
    Label2->setObjectName("Label2");
    StringGrid1 = NewGrid(Panel3, "StringGrid1", 0, 0, true);
    StringGrid2 = NewGrid(Panel3, "StringGrid2", 0, 0, false);
    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(new QLabel("Size : ", Panel3), 0, 0);
    Layout->addWidget(TrackBar1, 0, 1);
    Layout->addWidget(Label2, 0, 2);
    Layout->addWidget(new QLabel("A : ", Panel3), 1, 0, 1, 3);
    Layout->addWidget(new QLabel("A-1 : ", Panel3), 1, 3);
    Layout->addWidget(StringGrid1, 2, 0, 1, 3);
    Layout->addWidget(StringGrid2, 2, 3);
    Panel3->setMinimumHeight(200);

    Button1 = AddButton("Generate random matrix");
    Button2 = AddButton("Inverse of matrix");
    Button3 = AddButton("A*A-1 = ?");

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    TrackBar1Change();
    RunGuarded(this, [this] { Button1Click(); });
}

TInvQmat::~TInvQmat() { FreeIt(FA, FB, FC); }

void TInvQmat::TrackBar1Change() {
    FDim = TrackBar1->value();
    Label2->setText(QString::number(FDim));
    // FA and the grids still hold the old size, so inverting or checking waits for a new matrix.
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

void TInvQmat::Button1Click() {
    FA->Size(FDim, FDim, false);
    SetGridSize(*StringGrid1, FDim, FDim);
    SetGridSize(*StringGrid2, FDim, FDim);
    FA->RandUniform(-5.0, 5.0);
    MatrixToTable(*FA, *StringGrid1, "0.0000", false);
    Button2->setEnabled(true);
    Button3->setEnabled(false);
}

void TInvQmat::Button2Click() {
    // FB takes A's size and then the grid's values, edits included.
    FB->Size(*FA);
    TableToMatrix(*StringGrid1, *FB, false, false);
    // The check multiplies the inverse with the matrix that was inverted:
    // the grid may have been edited since the matrix was generated.
    FA->Copy(*FB);
    FB->SetAutoQmatType(true);
    FB->Inv(mtGeneral);
    MatrixToTable(*FB, *StringGrid2, "0.0000", false);
    Button3->setEnabled(true);
}

void TInvQmat::Button3Click() {
    // For a well-conditioned A the product is the identity up to rounding: 1 on the diagonal and
    // tiny values off it.
    FC->Mul(*FA, *FB, mtGeneral, mtGeneral, opNone, opNone);
    ViewValues(*FC, "A*A-1 = ?", true, true);
}

} // namespace Kelrune::Demo
