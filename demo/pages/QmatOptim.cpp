/*
 * Minimizes the Rosenbrock function with the optimization component. Sliders write the iteration
 * limit, tolerances, initial lambda and start values into the component, and the gradient step
 * goes into the global GradStepSize. That global is saved at construction and restored by the
 * destructor. One check box routes the minimizers' log into the memo through TMemoLines. The other
 * swaps the analytic gradient and Hessian for none. The constructor applies the sliders' values by
 * calling their handlers before connecting them. Find minimum reapplies the start values, runs
 * Recalculate and appends the result to the log.
 */
#include "kelrune/demo/pages/QmatOptim.h"

#include <cstdint>
#include <span>
#include <string>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tools/components/KelruneTools.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

// The memo's lines as the string list the minimizers write their progress
// to. Appending, the common case, adds one line to the memo; any other change
// shows the whole list again.
class TMemoLines : public TStrings {
public:
    // The list holds a reference to the memo, which the destructor detaches from the component.
    explicit TMemoLines(QPlainTextEdit& Memo) : FMemo(Memo) {}

    int32_t Count() const override { return FLines.Count(); }
    const std::string& Strings(int32_t Index) const override { return FLines.Strings(Index); }
    void SetStrings(int32_t Index, const std::string& S) override {
        // Any in-place change redraws the whole memo from FLines.
        FLines.SetStrings(Index, S);
        ShowAll();
    }
    void Insert(int32_t Index, const std::string& S) override {
        // With three lines, Insert(3, S) appends a single line to the memo. Insert(0, S) redraws
        // the whole memo.
        const bool Appending = Index == FLines.Count();
        FLines.Insert(Index, S);
        if (Appending)
            FMemo.appendPlainText(QString::fromStdString(S));
        else
            ShowAll();
    }
    void Delete(int32_t Index) override {
        FLines.Delete(Index);
        ShowAll();
    }
    void Clear() override {
        // Both the list and the memo are emptied, without a redraw.
        FLines.Clear();
        FMemo.clear();
    }

private:
    void ShowAll() { FMemo.setPlainText(QString::fromStdString(FLines.Text())); }

    QPlainTextEdit& FMemo;
    TStringList FLines;
};

namespace {

// f(a, b) = 100 (b - a^2)^2 + (1 - a)^2: a curved valley with its minimum 0
// at (1, 1).
double Rosenbrock(std::span<const double> Pars, std::span<const double>, std::span<void* const>) {
    const double a = Pars[0], b = Pars[1];
    // At (0, 0) this gives 100 * 0 + 1 = 1, and at (1, 1) it gives 0.
    return 100 * (b - a * a) * (b - a * a) + (1 - a) * (1 - a);
}

void RosenbrockGrad(TRealFunction, std::span<const double> Pars, std::span<const double>, std::span<void* const>,
                    TVec& Grad) {
    const double a = Pars[0], b = Pars[1];
    // These are the partial derivatives. At (0, 0) the gradient is (-2, 0), and at the minimum (1,
    // 1) both components are 0.
    Grad[0] = -400 * a * (b - a * a) - 2 * (1 - a);
    Grad[1] = 200 * (b - a * a);
}

void RosenbrockGradHess(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                        std::span<void* const> ObjConst, TVec& Grad, TQmat* Hess) {
    RosenbrockGrad(Fun, Pars, Consts, ObjConst, Grad);
    // Without a Hessian matrix only the gradient is filled.
    if (!Hess)
        return;
    const double a = Pars[0], b = Pars[1];
    // The second derivatives are stored row by row. At (1, 1) they are [802, -400; -400, 200].
    const double Values[] = {1200 * a * a - 400 * b + 2, -400 * a, -400 * a, 200};
    Hess->SetIt(2, 2, false, Values);
}

std::string StopReasonText(TOptStopReason Reason) {
    switch (Reason) {
        case OptResSmallGrad:
            return "C Norm(Grad) < gradient tolerance";
        case OptResSmallStep:
            return "X step < Tolerance";
        case OptResZeroStep:
            return "Zero x step";
        case OptResBigLambda:
            return "Big Lambda";
        case OptResMaxIter:
            return "Iterations > Max. Iterations";
        case OptResConverged:
            return "Converged";
        // These two reasons, and any value not listed, get an empty text.
        case OptResNotFound:
        case OptResSingular:
            break;
    }
    return "";
}

// Two significant digits and at least two exponent digits: "1.0E-06".
QString ExponentText(double Value) { return QString::fromStdString(FloatToStrF(Value, ffExponent, 2, 2)); }

// An exponent of -6 gives 1e-06, which ExponentText shows as "1.0E-06".
double PowerOfTen(int Exponent) { return IntPower(10.0, Exponent); }

QWidget* Labelled(QWidget* Parent, const QString& Caption, QSlider* Bar, QLabel* Value) {
    auto* Box = new QWidget(Parent);
    auto* Layout = new QGridLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(new QLabel(Caption, Box), 0, 0);
    Layout->addWidget(Value, 0, 1, Qt::AlignRight);
    Layout->addWidget(Bar, 1, 0, 1, 2);
    Bar->setParent(Box);
    Value->setParent(Box);
    return Box;
}

} // namespace

TfrmQmatOptim::TfrmQmatOptim(QWidget* Parent)
    : TBasicForm2(Parent), QmatOptimization1(std::make_unique<TQmatOptimization>(nullptr)),
      FSavedGradStepSize(GradStepSize.load()) {
    // The component as the form stores it.
    TQmatOptimization& Optim = *QmatOptimization1;
    Optim.SetOptimizationMethod(optMarquardt);
    Optim.SetMaxIterations(10000);
    Optim.SetTolerance(1e-10);
    Optim.SetLambda0(1e-05);
    Optim.SetGradTolerance(1e-10);
    Optim.SetDirty(true);

    FormCreate();
    LoadPageText(*RichEdit1, "QmatOptimTXT");

    RadioGroup1 = new TRadioGroup(Panel3, "RadioGroup1", "Method",
                                  {"Nelder-Mead (Simplex)", "Levenberg-Marquardt", "Quasi-Newton (BFGS)",
                                   "Quasi-Newton (DFP)", "Conjugate Gradient (Fletcher)", "Conjugate Gradient (Polak)"},
                                  1);
    // Each tolerance slider holds an exponent: a value of 6 means 1e-06.
    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 50, 10000, 400, 500);
    TrackBar2 = NewTrackBar(Panel3, "TrackBar2", 1, 16, 6, 1);
    TrackBar6 = NewTrackBar(Panel3, "TrackBar6", 1, 16, 10, 1);
    TrackBar5 = NewTrackBar(Panel3, "TrackBar5", 1, 9, 5, 1);
    // The start values are the slider value times 0.02, so -100 .. 100 covers -2 .. 2.
    TrackBar3 = NewTrackBar(Panel3, "TrackBar3", -100, 100, 0, 10);
    TrackBar4 = NewTrackBar(Panel3, "TrackBar4", -100, 100, 0, 10);
    TrackBar7 = NewTrackBar(Panel3, "TrackBar7", 1, 16, 10, 1);
    Label2 = new QLabel(Panel3);
    Label4 = new QLabel(Panel3);
    Label13 = new QLabel(Panel3);
    Label11 = new QLabel(Panel3);
    Label7 = new QLabel(Panel3);
    Label8 = new QLabel(Panel3);
    Label15 = new QLabel(Panel3);
    CheckBox1 = new QCheckBox("Log", Panel3);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Numerical derivative", Panel3);
    Memo2 = new QPlainTextEdit(Panel3);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FLog = std::make_unique<TMemoLines>(*Memo2);

    auto* Settings = new QVBoxLayout;
    Settings->addWidget(Labelled(Panel3, "Max. number of iterations", TrackBar1, Label2));
    Settings->addWidget(Labelled(Panel3, "Tolerance", TrackBar2, Label4));
    Settings->addWidget(Labelled(Panel3, "Gradient tolerance", TrackBar6, Label13));
    Settings->addWidget(Labelled(Panel3, "Initial lambda", TrackBar5, Label11));
    Settings->addWidget(Labelled(Panel3, "Gradient step size", TrackBar7, Label15));
    auto* Parameters = new QGroupBox("Parameters - initial values", Panel3);
    auto* ParametersLayout = new QVBoxLayout(Parameters);
    ParametersLayout->addWidget(Labelled(Parameters, "a", TrackBar3, Label7));
    ParametersLayout->addWidget(Labelled(Parameters, "b", TrackBar4, Label8));
    auto* Left = new QVBoxLayout;
    Left->addWidget(RadioGroup1);
    Left->addWidget(Parameters);
    Left->addWidget(CheckBox1);
    Left->addWidget(CheckBox2);
    Left->addStretch();
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addLayout(Left);
    Layout->addLayout(Settings);
    Layout->addWidget(Memo2, 1);
    Panel3->setMinimumHeight(340);

    Button1 = AddButton("Find minimum");
    Button2 = AddButton("Show Hessian qmat");

    // FormCreate of the page.
    Optim.SetRealFunction(Rosenbrock);
    // Two parameters, a and b, are written by TrackBar3 and TrackBar4.
    Optim.VariableParameters()->Size(2, false);
    // These values are set before the slots are connected, so nothing fires yet.
    TrackBar2->setValue(6);
    TrackBar5->setValue(5);
    TrackBar6->setValue(10);
    TrackBar7->setValue(4);
    // These explicit calls override the component defaults set above. For example, TrackBar2 at 6
    // replaces the tolerance of 1e-10 with 1e-06, and TrackBar1 at 400 replaces 10000 iterations.
    // They also attach the log and the analytic derivatives.
    TrackBar1Change();
    TrackBar2Change();
    TrackBar3Change();
    TrackBar4Change();
    CheckBox1Click();
    CheckBox2Click();
    TrackBar5Change();
    TrackBar6Change();
    TrackBar7Change();

    const std::pair<QSlider*, void (TfrmQmatOptim::*)()> Bars[] = {
        {TrackBar1, &TfrmQmatOptim::TrackBar1Change}, {TrackBar2, &TfrmQmatOptim::TrackBar2Change},
        {TrackBar3, &TfrmQmatOptim::TrackBar3Change}, {TrackBar4, &TfrmQmatOptim::TrackBar4Change},
        {TrackBar5, &TfrmQmatOptim::TrackBar5Change}, {TrackBar6, &TfrmQmatOptim::TrackBar6Change},
        {TrackBar7, &TfrmQmatOptim::TrackBar7Change}};
    // Each slider's value change runs its own handler inside RunGuarded.
    for (const auto& [Bar, Handler] : Bars)
        connect(Bar, &QSlider::valueChanged, this,
                [this, Handler] { RunGuarded(this, [=, this] { (this->*Handler)(); }); });
    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
}

TfrmQmatOptim::~TfrmQmatOptim() {
    // The minimizers may still log to the memo's list until the component goes.
    QmatOptimization1->SetVerbose(nullptr);
    // GradStepSize is shared beyond this page, so the value from before the page is put back.
    GradStepSize = FSavedGradStepSize;
}

void TfrmQmatOptim::TrackBar1Change() {
    QmatOptimization1->SetMaxIterations(TrackBar1->value());
    // The label reads the limit back from the component, so it shows what the component stored.
    Label2->setText(QString::number(QmatOptimization1->MaxIterations()));
}

void TfrmQmatOptim::TrackBar2Change() {
    QmatOptimization1->SetTolerance(PowerOfTen(-TrackBar2->value()));
    Label4->setText(ExponentText(QmatOptimization1->Tolerance()));
}

void TfrmQmatOptim::TrackBar6Change() {
    QmatOptimization1->SetGradTolerance(PowerOfTen(-TrackBar6->value()));
    Label13->setText(ExponentText(QmatOptimization1->GradTolerance()));
}

void TfrmQmatOptim::TrackBar5Change() {
    QmatOptimization1->SetLambda0(PowerOfTen(-TrackBar5->value()));
    Label11->setText(ExponentText(QmatOptimization1->Lambda0()));
}

void TfrmQmatOptim::TrackBar7Change() {
    // The step size is a global, not a component setting, so it applies to every numeric
    // derivative.
    GradStepSize = PowerOfTen(-TrackBar7->value());
    Label15->setText(ExponentText(GradStepSize.load()));
}

void TfrmQmatOptim::TrackBar3Change() {
    TVec& Start = *QmatOptimization1->VariableParameters();
    // A slider value of 50 gives a start of 1.00.
    Start[0] = TrackBar3->value() * 0.02;
    Label7->setText(QString::fromStdString(FormatFloat("0.00", Start[0])));
}

void TfrmQmatOptim::TrackBar4Change() {
    TVec& Start = *QmatOptimization1->VariableParameters();
    Start[1] = TrackBar4->value() * 0.02;
    Label8->setText(QString::fromStdString(FormatFloat("0.00", Start[1])));
}

void TfrmQmatOptim::RadioGroup1Click() {
    // The cast requires the radio items to follow TOptMethod's order. The component starts at
    // optMarquardt, matching the preselected item 1.
    QmatOptimization1->SetOptimizationMethod(static_cast<TOptMethod>(RadioGroup1->ItemIndex()));
}

void TfrmQmatOptim::CheckBox1Click() { QmatOptimization1->SetVerbose(CheckBox1->isChecked() ? FLog.get() : nullptr); }

// Only the derivatives change: the line search's kind is a setting of its
// own, and a run with numeric derivatives must differ from one with analytic
// derivatives in nothing else.
void TfrmQmatOptim::CheckBox2Click() {
    const bool Numeric = CheckBox2->isChecked();
    // Null procedures leave the component with no analytic derivatives, which is the "Numerical
    // derivative" case.
    QmatOptimization1->SetGradProcedure(Numeric ? nullptr : RosenbrockGrad);
    QmatOptimization1->SetGradHessProcedure(Numeric ? nullptr : RosenbrockGradHess);
}

void TfrmQmatOptim::Button1Click() {
    // Recalculate leaves the result in VariableParameters, so the start values are written again.
    // Without this, a second run would start from the last minimum.
    TrackBar3Change();
    TrackBar4Change();
    // The memo then shows only this run's log and result.
    FLog->Clear();
    {
        // The wait cursor is restored once the run ends, before the results are written.
        TWaitCursor Hourglass;
        QmatOptimization1->Recalculate();
    }
    // Every significant digit of the result, with as many decimals as the
    // tolerance asks for.
    const int Decimals = TrackBar2->value();
    // With a tolerance slider at 6, values are shown with six decimals, for example "1.000000".
    const auto Number = [Decimals](double Value) { return FloatToStrF(Value, ffFixed, 15, Decimals); };
    const TVec& Result = *QmatOptimization1->VariableParameters();
    FLog->Add("----------------------------");
    FLog->Add("a = " + Number(Result[0]));
    FLog->Add("b = " + Number(Result[1]));
    FLog->Add("F(min) = " + Number(QmatOptimization1->FunctionMinimum()));
    FLog->Add("Stop Reason = " + StopReasonText(QmatOptimization1->StopReason()));
}

// This shows the inverse Hessian that the component holds after the last run.
void TfrmQmatOptim::Button2Click() { ViewValues(*QmatOptimization1->InverseHessian(), "Inverse Hessian", true, false); }

} // namespace Kelrune::Demo
