/*
 * Builds a demo page that solves a 4 x 4 system Ax = b by LU or by the SVD. The constructor loads
 * start values into A and b, shows them in editable grids, then calls the three handlers once so
 * the panels, the refinement flag and the condition norm match the initial controls. On SOLVE, A
 * and b are read back from the grids before each solve, so edits count. The LU branch writes an
 * error report only when refinement and a condition norm are both on; the SVD branch shows the
 * singular values. The vectors come from CreateIt and are released with FreeIt in the destructor.
 */
#include "kelrune/demo/pages/SysLinear1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"

namespace Kelrune::Demo {

namespace {
// Places a caption above a control; the control gets the stretch, so it takes up any extra height.
QWidget* Labelled(QWidget* Parent, const char* Caption, QWidget* Control) {
    auto* Box = new QWidget(Parent);
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(new QLabel(Caption, Box));
    Layout->addWidget(Control, 1);
    Control->setParent(Box);
    return Box;
}
} // namespace

TLinearSystem1::TLinearSystem1(QWidget* Parent) : TBasicForm2(Parent), FA(std::make_unique<TQmat>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "LUSolve");
    // The three vectors are allocated here and must be freed with FreeIt in the destructor,
    // because they are raw pointers and not owned by unique_ptr.
    CreateIt(Fb, Fx, Fs);
    static const double StartA[] = {0.001, 0, 0, 0, 3, 0, 0, 0, 2.5, 2, 3, 0, 4, -1, 0.5, 0.1};
    static const double StartB[] = {3, 1.5, -2, 4};
    FA->SetIt(4, 4, false, StartA);
    Fb->Size(4, false);
    Fb->SetIt(StartB);

    StringGrid1 = NewGrid(Panel3, "StringGrid1", 4, 4, true);
    StringGrid3 = NewGrid(Panel3, "StringGrid3", 1, 4, true);
    StringGrid2 = NewGrid(Panel3, "StringGrid2", 1, 4, false);
    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->addItems({"LUSolve", "SVDSolve"});
    Panel4 = new QWidget(Panel3);
    Memo2 = new QPlainTextEdit(Panel4);
    Memo2->setReadOnly(true);
    RadioGroup1 = new TRadioGroup(Panel4, "RadioGroup1", "Condition Norm", {"cnNone", "cnNorm1", "cnNormInf"}, 1);
    CheckBox1 = new QCheckBox("Refine solution", Panel4);
    CheckBox1->setChecked(true);
    auto* Panel4Layout = new QHBoxLayout(Panel4);
    Panel4Layout->addWidget(Labelled(Panel4, "Report : ", Memo2), 1);
    auto* Options = new QVBoxLayout;
    Options->addWidget(RadioGroup1);
    Options->addWidget(CheckBox1);
    Panel4Layout->addLayout(Options);
    Panel5 = new QWidget(Panel3);
    StringGrid4 = NewGrid(Panel5, "StringGrid4", 1, 4, false);
    auto* Panel5Layout = new QHBoxLayout(Panel5);
    Panel5Layout->addWidget(Labelled(Panel5, "Singular values : ", StringGrid4));
    Panel5Layout->addStretch();

    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(Labelled(Panel3, "matrix A (LHS): ", StringGrid1), 0, 0);
    Layout->addWidget(Labelled(Panel3, "vector b (RHS): ", StringGrid3), 0, 1);
    Layout->addWidget(Labelled(Panel3, "vector x :", StringGrid2), 0, 2);
    Layout->addWidget(ComboBox1, 0, 3, Qt::AlignTop);
    Layout->addWidget(Panel4, 1, 0, 1, 4);
    Layout->addWidget(Panel5, 2, 0, 1, 4);
    Layout->setColumnStretch(0, 4);
    Layout->setColumnStretch(1, 1);
    Layout->setColumnStretch(2, 1);
    Panel3->setMinimumHeight(300);

    Button1 = AddButton("SOLVE");

    MatrixToTable(*FA, *StringGrid1, "0.0000", false);
    VectorToTable(*Fb, *StringGrid3, "0.0000", false);
    ComboBox1->setCurrentIndex(0);
    // Changes made by the user run through RunGuarded; the first call at the end of the
    // constructor runs directly.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(this, [this] { ComboBox1Change(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    // Each handler runs once so the panels and FA's options start matching the controls before any
    // signal fires.
    ComboBox1Change();
    CheckBox1Click();
    RadioGroup1Click();
}

TLinearSystem1::~TLinearSystem1() { FreeIt(Fb, Fx, Fs); }

void TLinearSystem1::ComboBox1Change() {
    // Only the panel for the chosen method is visible: Panel4 holds the LU report and options,
    // Panel5 holds the singular values.
    Panel4->setVisible(ComboBox1->currentText() == "LUSolve");
    Panel5->setVisible(ComboBox1->currentText() == "SVDSolve");
    // Clearing the memo keeps an old LU report from staying on screen after a method switch.
    Memo2->clear();
}

void TLinearSystem1::CheckBox1Click() { FA->SetRefineSolution(CheckBox1->isChecked()); }

void TLinearSystem1::RadioGroup1Click() {
    static const TConditionNumber Norms[] = {cnNone, cnNorm1, cnNormInf};
    const int Item = RadioGroup1->ItemIndex();
    // Indices outside 0 to 2, such as -1 when nothing is selected, leave FA's current condition
    // norm unchanged.
    if (Item >= 0 && Item < 3)
        FA->SetConditionNumber(Norms[Item]);
}

void TLinearSystem1::Button1Click() {
    TableToMatrix(*StringGrid1, *FA, false, false);
    TableToVector(*StringGrid3, *Fb, false, false);
    if (ComboBox1->currentText() == "LUSolve") {
        FA->LUSolve(*Fb, *Fx, mtGeneral, opNone);
        Memo2->clear();
        // Forward error, backward error and condition number are shown only when refinement is
        // checked and the norm is not cnNone; otherwise the memo stays empty after the clear
        // above.
        if (CheckBox1->isChecked() && FA->ConditionNumber() != cnNone) {
            Memo2->appendPlainText(
                QString::fromStdString("Forward error = " + FormatFloat("0.0000E+00 ", FA->ForwError())));
            Memo2->appendPlainText(
                QString::fromStdString("Backward error = " + FormatFloat("0.0000E+00 ", FA->BackError())));
            Memo2->appendPlainText(
                QString::fromStdString("ConditionNr = " + FormatFloat("0.0000E+00", FA->ConditionNr())));
        }
    } else {
        FA->SVDSolve(*Fb, *Fx, *Fs, 1e-9);
        VectorToTable(*Fs, *StringGrid4, "0.0000E+00", false);
    }
    // Both branches write x into the same grid, so the result always reflects the last method run.
    VectorToTable(*Fx, *StringGrid2, "0.0000E+00", false);
}

} // namespace Kelrune::Demo
