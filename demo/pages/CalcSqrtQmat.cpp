#include "kelrune/demo/pages/CalcSqrtQmat.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

bool SquareMatches(const TQmat& Square, const TQmat& A, double Tolerance) {
    if (!Square.Complex())
        return Square.Equal(A, Tolerance);
    if (Square.Rows() != A.Rows() || Square.Cols() != A.Cols())
        return false;
    for (int32_t i = 0; i < Square.Rows(); ++i)
        for (int32_t j = 0; j < Square.Cols(); ++j) {
            const TCplx z = Square.CRowPtr(i)[j];
            if (!(std::abs(z.Re - A.RowPtr(i)[j]) <= Tolerance && std::abs(z.Im) <= Tolerance))
                return false;
        }
    return true;
}

TfrmSqrtQmat::TfrmSqrtQmat(QWidget* Parent)
    : TBasicForm2(Parent), FA(std::make_unique<TQmat>()), FW(std::make_unique<TQmat>()), FR(std::make_unique<TQmat>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "QmatSqrt");
    StringGrid1 = NewGrid(Panel3, "StringGrid1", 0, 0, true);
    StringGrid2 = NewGrid(Panel3, "StringGrid2", 0, 0, false);
    RadioGroup1 = new TRadioGroup(Panel3, "RadioGroup1", " Matrix type ", {"Symmetric", "General"}, 0);
    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(new QLabel("A : ", Panel3), 0, 0);
    Layout->addWidget(new QLabel("Sqrt A :", Panel3), 0, 1);
    Layout->addWidget(StringGrid1, 1, 0);
    Layout->addWidget(StringGrid2, 1, 1);
    Layout->addWidget(RadioGroup1, 1, 2, Qt::AlignTop);
    Layout->setColumnStretch(0, 2);
    Layout->setColumnStretch(1, 3);
    Panel3->setMinimumHeight(160);

    Button1 = AddButton("Generate random matrix");
    Button2 = AddButton("SQRT(A)");
    Button3 = AddButton("SQRT(A)*SQRT(A) ?");
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    RunGuarded(this, [this] { Button1Click(); });
}

TfrmSqrtQmat::~TfrmSqrtQmat() = default;

void TfrmSqrtQmat::Button1Click() {
    TQmat& a = *FA;
    a.Size(3, 3, false);
    SetGridSize(*StringGrid1, a.Cols() + 1, a.Rows() + 1);
    SetGridSize(*StringGrid2, 2 * a.Cols() + 1, a.Rows() + 1);
    a.RandUniform(2.0, 10.0);
    if (RadioGroup1->ItemIndex() == 0)
        for (int32_t i = 0; i < a.Rows(); ++i)
            for (int32_t j = 0; j < i; ++j)
                a(i, j) = a(j, i);
    MatrixToTable(a, *StringGrid1, "0.0000", true);
    Button2->setEnabled(true);
    Button3->setEnabled(false);
}

void TfrmSqrtQmat::Button2Click() {
    FW->Size(*FA);
    TableToMatrix(*StringGrid1, *FW, false, true);
    // The check squares the root of the matrix shown, edits included.
    FA->Copy(*FW);
    FR->QmatSqrt(*FW, RadioGroup1->ItemIndex() == 0 ? mtSymmetric : mtGeneral);
    MatrixToTable(*FR, *StringGrid2, "0.0000", true);
    Button3->setEnabled(true);
}

void TfrmSqrtQmat::Button3Click() {
    FW->Mul(*FR, *FR, opNone, opNone);
    ShowMessage(this, SquareMatches(*FW, *FA, 0.001) ? "Succeeded!" : "Failed!");
    Button3->setEnabled(false);
}

} // namespace Kelrune::Demo
