/*
 * Decomposes a small matrix by LQ, QR or singular value decomposition and checks the factors by
 * multiplying them back. Picking an example builds a new random A of 2x4 or 3x2 and shows it in
 * the editable StringGrid1. "Perform decomposition" reads the grid back and fills FL and FQ, plus
 * FR for QR, then shows the two factors in StringGrid2 and StringGrid3. For the SVD, FSingular
 * gets the singular values, BuildSingularValues spreads them into the diagonal matrix FS, and the
 * check computes U*S*V'. The check and singular-value buttons stay disabled until the current A
 * has been decomposed.
 */
#include "kelrune/demo/pages/LQR1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

namespace {

constexpr int ColWidth = 60;
constexpr int RowHeight = 18;

// M with headers in G, sized to fit, its caption in the corner cell.
void ShowMatrix(const TQmat& M, QTableWidget& G) {
    // One extra row and column hold the headers; with 60 by 18 pixel cells, a 2x4 matrix gets a
    // 5x3 grid of 310 by 64 pixels.
    SetGridSize(G, M.Cols() + 1, M.Rows() + 1);
    G.setFixedSize(G.columnCount() * ColWidth + 10, G.rowCount() * RowHeight + 10);
    MatrixToTable(M, G, "0.0000", true);
    SetCornerCaption(G, QString::fromStdString(M.Caption()));
}

QTableWidget* NewResultGrid(QWidget* Parent, const char* Name) {
    QTableWidget* Grid = NewGrid(Parent, Name, 0, 0, false);
    Grid->horizontalHeader()->setDefaultSectionSize(ColWidth);
    Grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    return Grid;
}

} // namespace

TLQRDemo::TLQRDemo(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "LQRTXT");
    CreateIt(FA, FL, FQ, FR);
    CreateIt(FS, FP1, FP2);
    CreateIt(FSingular);
    FSingular->SetCaption("Singular values");

    RadioGroup1 = new TRadioGroup(
        Panel3, "RadioGroup1",
        "Examples : ", {"LQ (Rows < Cols)", "QR (Rows > Cols)", "SVD (Rows < Cols)", "SVD (Rows > Cols)"}, 1);
    CheckBox1 = new QCheckBox("\"Ecomony\" size", Panel3);
    StringGrid1 = NewResultGrid(Panel3, "StringGrid1");
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid2 = NewResultGrid(Panel3, "StringGrid2");
    StringGrid3 = NewResultGrid(Panel3, "StringGrid3");
    auto* Grids = new QHBoxLayout;
    Grids->addWidget(StringGrid1, 0, Qt::AlignTop);
    Grids->addSpacing(20);
    Grids->addWidget(StringGrid2, 0, Qt::AlignTop);
    Grids->addSpacing(10);
    Grids->addWidget(StringGrid3, 0, Qt::AlignTop);
    Grids->addStretch();
    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(RadioGroup1, 0, 0);
    Layout->addWidget(CheckBox1, 1, 0);
    Layout->addLayout(Grids, 0, 1, 3, 1);
    Layout->setColumnStretch(1, 1);
    Layout->setRowStretch(2, 1);
    Panel3->setMinimumHeight(220);

    Button1 = AddButton("Perform decomposition");
    Button2 = AddButton("Singular values");
    Button3 = AddButton("");

    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    RunGuarded(this, [this] { RadioGroup1Click(); });
}

// Frees in the reverse order of the constructor's CreateIt calls.
TLQRDemo::~TLQRDemo() {
    FreeIt(FSingular);
    FreeIt(FS, FP1, FP2);
    FreeIt(FA, FL, FQ, FR);
}

void TLQRDemo::RadioGroup1Click() {
    const int Item = RadioGroup1->ItemIndex();
    const bool Wide = Item == 0 || Item == 2;
    // Items 0 and 2 give a wide 2x4 A, items 1 and 3 a tall 3x2 one.
    FA->Size(Wide ? 2 : 3, Wide ? 4 : 2, false);
    if (Item == 1)
        FA->RandUniform(-10.0, -3.0);
    else
        FA->RandUniform(2.0, 10.0);
    if (Item == 2)
        FA->SetZero(0, 0, 1, 0);
    if (Item == 3)
        FA->SetZero(0, 0, 0, 1);
    // There is one label per radio item, so ItemIndex must lie in 0 to 3.
    static const char* Checks[] = {"LQ = A ? ", "QR = A ? ", "USV' = A ? ", "USV' = A ? "};
    Button3->setText(Checks[Item]);
    // The old factors no longer belong to the new A.
    Button3->setEnabled(false);
    Button2->setEnabled(false);
    FA->SetCaption("A " + std::to_string(FA->Rows()) + "x" + std::to_string(FA->Cols()));
    ShowMatrix(*FA, *StringGrid1);
}

void TLQRDemo::Button1Click() {
    // Reads the grid back, so edits to A are what gets decomposed.
    TableToMatrix(*StringGrid1, *FA, false, true);
    const bool Economy = CheckBox1->isChecked();
    auto ShowFactors = [this](TQmat& Left, const char* LeftCaption, TQmat& Right, const char* RightCaption) {
        Left.SetCaption(LeftCaption);
        Right.SetCaption(RightCaption);
        ShowMatrix(Left, *StringGrid2);
        ShowMatrix(Right, *StringGrid3);
    };
    switch (RadioGroup1->ItemIndex()) {
        case 0:
            FA->LQR(FL, FQ, nullptr, Economy);
            ShowFactors(*FL, "L", *FQ, "Q");
            break;
        case 1:
            FA->LQR(nullptr, FQ, FR, Economy);
            ShowFactors(*FQ, "Q", *FR, "R");
            break;
        // This branch covers items 2 and 3; only the SVD fills FSingular, so only it enables
        // Button2.
        default:
            Button2->setEnabled(true);
            FA->SVD(FL, *FSingular, FQ, Economy);
            ShowFactors(*FL, "U", *FQ, "V");
            break;
    }
    Button3->setEnabled(true);
}

void TLQRDemo::BuildSingularValues() {
    // S is sized from U's and V's columns so that U*S*V' conforms: a full SVD of a 3x2 A gives U
    // 3x3 and V 2x2, hence S 3x2 with the two singular values on its main diagonal.
    FS->Size(FL->Cols(), FQ->Cols(), FSingular->Complex());
    FS->SetZero();
    FS->Diag(*FSingular, 0);
}

void TLQRDemo::Button2Click() {
    BuildSingularValues();
    ViewValues(*FS, "Singular values", true, false);
}

void TLQRDemo::Button3Click() {
    switch (RadioGroup1->ItemIndex()) {
        case 0:
            FP1->Mul(*FL, *FQ, mtGeneral, mtGeneral, opNone, opNone);
            ViewValues(*FP1, "LQ = A ?", true, false);
            break;
        case 1:
            FP1->Mul(*FQ, *FR, mtGeneral, mtGeneral, opNone, opNone);
            ViewValues(*FP1, "QR = A ?", true, false);
            break;
        default:
            BuildSingularValues();
            // S*V' is formed first, then U times that.
            FP1->Mul(*FS, *FQ, opNone, opTran);
            FP2->Mul(*FL, *FP1, mtGeneral, mtGeneral, opNone, opNone);
            ViewValues(*FP2, "U*S*V'= A ?", true, false);
            break;
    }
}

} // namespace Kelrune::Demo
