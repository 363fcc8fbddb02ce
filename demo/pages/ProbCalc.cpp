/*
 * Runs a probability calculator from one table: each radio item selects an entry of
 * Distributions() that holds its parameter inputs and the functions for density, distribution,
 * inverse and chart. Choosing a distribution fills in and shows only the edits it uses. Button1
 * reads them all into a TArgs array and computes the PDF and CDF at x, and a density curve when
 * the check box is set. Button2 reads every input but x, inverts the probability in Edit6 and
 * writes x back. Focus on a parameter edit or on Edit6 decides which button is enabled, and
 * library calls run inside a control-word restore scope.
 */
#include "kelrune/demo/pages/ProbCalc.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/numerics/Probabilities.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"

namespace Kelrune::Demo {

namespace {

// The values of Edit1 .. Edit4 (x included) as read; integer inputs hold
// whole numbers.
using TArgs = std::array<double, 4>;

// Truncates toward zero, so 4.9 gives 4; integer inputs come through StrToInt and are already
// whole.
int32_t Whole(double Value) { return static_cast<int32_t>(Value); }

// Returned by the real chi-square wrappers when Nu is out of range, instead of calling the gamma
// routines.
double NaNValue() { return std::numeric_limits<double>::quiet_NaN(); }

// The chi-square distribution for any real Nu: the page reads Nu as a real
// number, and cutting 4.5 degrees of freedom to 4 would give the distribution
// of another variable.
double ChiSquareCDFReal(double X, double Nu) { return Nu > 0 ? GammaCDF(X, Nu / 2, 2) : NaNValue(); }
// Chi-square with Nu degrees of freedom is the gamma distribution with shape Nu/2 and scale 2; Nu
// = 5 becomes GammaCDFInv(P, 2.5, 2).
double ChiSquareCDFInvReal(double P, double Nu) { return Nu >= 0 ? GammaCDFInv(P, Nu / 2, 2) : NaNValue(); }

// One parameter edit: the caption for its label, the default text and how that text is written and
// read back.
struct TInput {
    const char* Caption;
    double Default;
    bool WrittenWhole; // default written without decimals
    // An integer input goes through StrToInt, so a text such as "4.5" raises EConvertError.
    bool Integer;      // read as an integer
};

// One radio item's entry. RadioGroup1Click and both buttons index the table by ItemIndex, so the
// table's order must match the captions passed to RadioGroup1.
struct TDistribution {
    // Two to four entries, which fits the four slots of TArgs; Args[i] is always the value of
    // Inputs[i].
    std::vector<TInput> Inputs; // Edit1, Edit2, ...
    // In every row of the table this is the last input.
    int XEdit;                  // which of them holds x
    double (*Pdf)(const TArgs&);
    double (*Cdf)(const TArgs&);
    // Button2 leaves the x slot of the arguments at 0, so an inverse must not read it.
    double (*Inverse)(double P, const TArgs&);
    // The chart's abscissae and the density over them.
    void (*Abscissae)(const TArgs&, TVec& X);
    // Fills Y with the density at each abscissa in X.
    void (*VecPdf)(const TVec& X, const TArgs&, TVec& Y);
};

constexpr bool D = false, W = true; // default written with Decimals / without
constexpr bool R = false, I = true; // input read as a real / an integer

// Scale b and location m of the Cauchy distribution go to the library in its
// order (scale first), whatever order the page lists them in.
const std::vector<TDistribution>& Distributions() {
    // Built once, on the first call, as a function-local static; every later call returns the same
    // table. In every row an integer input is also written whole, so a default or computed x is
    // never written as "7.00000000", which StrToInt would reject.
    static const std::vector<TDistribution> Table = {
        {{{"a; a > 0", 0.25, D, R}, {"b; b > 0", 0.75, D, R}, {"x", 0.5, D, R}},
         2,
         [](const TArgs& a) { return BetaPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return BetaCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return BetaCDFInv(P, a[0], a[1]); },
         [](const TArgs&, TVec& X) { X.Ramp(0.01, 0.0099); },
         [](const TVec& X, const TArgs& a, TVec& Y) { BetaPDF(X, a[0], a[1], Y); }},
        {{{"n; n > 0", 4, W, I}, {"p; p = [0,1]", 0.75, D, R}, {"x", 3, W, R}},
         2,
         [](const TArgs& a) { return BinomPDF(a[2], Whole(a[0]), a[1]); },
         [](const TArgs& a) { return BinomCDF(a[2], Whole(a[0]), a[1]); },
         [](double P, const TArgs& a) { return BinomCDFInv(P, Whole(a[0]), a[1]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0, 0.01 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { BinomPDF(X, Whole(a[0]), a[1], Y); }},
        {{{"m; m <> x", 1.5, W, R}, {"b; b <> 0", 2.12, D, R}, {"x", 3, W, R}},
         2,
         [](const TArgs& a) { return CauchyPDF(a[2], a[1], a[0]); },
         [](const TArgs& a) { return CauchyCDF(a[2], a[1], a[0]); },
         [](double P, const TArgs& a) { return CauchyCDFInv(P, a[1], a[0]); },
         [](const TArgs&, TVec& X) { X.Ramp(0, 0.1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { CauchyPDF(X, a[1], a[0], Y); }},
        {{{"Nu; Nu > 0", 5, W, R}, {"x", 1.2, D, R}},
         1,
         [](const TArgs& a) { return ChiSquarePDF(a[1], a[0]); },
         [](const TArgs& a) { return ChiSquareCDFReal(a[1], a[0]); },
         [](double P, const TArgs& a) { return ChiSquareCDFInvReal(P, a[0]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0.02, 0.05 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { ChiSquarePDF(X, a[0], Y); }},
        {{{"Mu; Mu > 0", 0.95, D, R}, {"x", 3.25, D, R}},
         1,
         [](const TArgs& a) { return ExpPDF(a[1], a[0]); },
         [](const TArgs& a) { return ExpCDF(a[1], a[0]); },
         [](double P, const TArgs& a) { return ExpCDFInv(P, a[0]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0, 0.05 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { ExpPDF(X, a[0], Y); }},
        {{{"Nu1; Nu1 > 0", 7, W, I}, {"Nu2; Nu2 > 0", 3, W, I}, {"x", 0.5, D, R}},
         2,
         [](const TArgs& a) { return FPDF(a[2], Whole(a[0]), Whole(a[1])); },
         [](const TArgs& a) { return FCDF(a[2], Whole(a[0]), Whole(a[1])); },
         [](double P, const TArgs& a) { return FCDFInv(P, Whole(a[0]), Whole(a[1])); },
         [](const TArgs&, TVec& X) { X.Ramp(0, 1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { FPDF(X, Whole(a[0]), Whole(a[1]), Y); }},
        {{{"a; a > 0", 1.95, D, R}, {"b; b > 0", 5, D, R}, {"x", 0.32, D, R}},
         2,
         [](const TArgs& a) { return GammaPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return GammaCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return GammaCDFInv(P, a[0], a[1]); },
         [](const TArgs&, TVec& X) { X.Ramp(0.02, 0.2); },
         [](const TVec& X, const TArgs& a, TVec& Y) { GammaPDF(X, a[0], a[1], Y); }},
        {{{"p; p =[0,1]", 0.15, D, R}, {"x", 2.5, D, R}},
         1,
         [](const TArgs& a) { return GeometricPDF(a[1], a[0]); },
         [](const TArgs& a) { return GeometricCDF(a[1], a[0]); },
         [](double P, const TArgs& a) { return GeometricCDFInv(P, a[0]); },
         [](const TArgs&, TVec& X) { X.Ramp(0, 1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { GeometricPDF(X, a[0], Y); }},
        {{{"M; M >= K,N", 10, W, I}, {"K;K >= x", 6, W, I}, {"N; N >= x", 5, W, I}, {"x", 2.5, D, R}},
         3,
         [](const TArgs& a) { return HypGeometricPDF(a[3], Whole(a[0]), Whole(a[1]), Whole(a[2])); },
         [](const TArgs& a) { return HypGeometricCDF(a[3], Whole(a[0]), Whole(a[1]), Whole(a[2])); },
         [](double P, const TArgs& a) { return HypGeometricCDFInv(P, Whole(a[0]), Whole(a[1]), Whole(a[2])); },
         [](const TArgs& a, TVec& X) { X.Ramp(0, 0.01 * std::min(a[1], a[2])); },
         [](const TVec& X, const TArgs& a, TVec& Y) { HypGeometricPDF(X, Whole(a[0]), Whole(a[1]), Whole(a[2]), Y); }},
        {{{"a; a > 0", 0.95, D, R}, {"x", 1.2, D, R}},
         1,
         [](const TArgs& a) { return MaxwellPDF(a[1], a[0]); },
         [](const TArgs& a) { return MaxwellCDF(a[1], a[0]); },
         [](double P, const TArgs& a) { return MaxwellCDFInv(P, a[0]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0, 0.05 * a[1]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { MaxwellPDF(X, a[0], Y); }},
        {{{"R; R > 1", 5, W, I}, {"p; P =[0,1]", 0.75, D, R}, {"x", 2, D, R}},
         2,
         [](const TArgs& a) { return NegBinomPDF(a[2], Whole(a[0]), a[1]); },
         [](const TArgs& a) { return NegBinomCDF(a[2], Whole(a[0]), a[1]); },
         [](double P, const TArgs& a) { return NegBinomCDFInv(P, Whole(a[0]), a[1]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0, 0.02 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { NegBinomPDF(X, Whole(a[0]), a[1], Y); }},
        {{{"Mu", 0, D, R}, {"Sigma; Sigma > 0", 1, D, R}, {"x", 1, D, R}},
         2,
         [](const TArgs& a) { return NormalPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return NormalCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return NormalCDFInv(P, a[0], a[1]); },
         [](const TArgs& a, TVec& X) { X.Ramp(a[0] - 10 * a[1], 0.2 * a[1]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { NormalPDF(X, a[0], a[1], Y); }},
        {{{"a", 1.1, D, R}, {"b; b < x", 0.3, D, R}, {"x", 2.5, D, R}},
         2,
         [](const TArgs& a) { return ParetoPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return ParetoCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return ParetoCDFInv(P, a[0], a[1]); },
         [](const TArgs& a, TVec& X) { X.Ramp(a[1] + 0.1, 0.1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { ParetoPDF(X, a[0], a[1], Y); }},
        {{{"Lambda; Lambda > 0", 13.2, D, R}, {"x", 7, W, I}},
         1,
         [](const TArgs& a) { return PoissonPDF(Whole(a[1]), a[0]); },
         [](const TArgs& a) { return PoissonCDF(a[1], a[0]); },
         [](double P, const TArgs& a) { return PoissonCDFInv(P, a[0]); },
         [](const TArgs&, TVec& X) { X.Ramp(0, 1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { PoissonPDF(X, a[0], Y); }},
        {{{"Nu; Nu > 1", 3, W, I}, {"x", 5.5, D, R}},
         1,
         [](const TArgs& a) { return StudentPDF(a[1], Whole(a[0])); },
         [](const TArgs& a) { return StudentCDF(a[1], Whole(a[0])); },
         [](double P, const TArgs& a) { return StudentCDFInv(P, Whole(a[0])); },
         [](const TArgs& a, TVec& X) { X.Ramp(-3 * a[0], 0.06 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { StudentPDF(X, Whole(a[0]), Y); }},
        {{{"b; b > 0", 1, D, R}, {"x; x >= 0", 3.2, W, R}},
         1,
         [](const TArgs& a) { return RayleighPDF(a[1], a[0]); },
         [](const TArgs& a) { return RayleighCDF(a[1], a[0]); },
         [](double P, const TArgs& a) { return RayleighCDFInv(P, a[0]); },
         [](const TArgs& a, TVec& X) { X.Ramp(0.1, 0.05 * a[1]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { RayleighPDF(X, a[0], Y); }},
        {{{"a; a < b", -3, D, R}, {"b; b > a", 5, D, R}, {"x", 1, D, R}},
         2,
         [](const TArgs& a) { return UniformPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return UniformCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return UniformCDFInv(P, a[0], a[1]); },
         [](const TArgs& a, TVec& X) { X.Ramp(a[0], 0.01 * (a[1] - a[0])); },
         [](const TVec& X, const TArgs& a, TVec& Y) { UniformPDF(X, a[0], a[1], Y); }},
        {{{"N; N > 1", 5, W, I}, {"x", 3.1, D, R}},
         1,
         [](const TArgs& a) { return UniformDPDF(a[1], Whole(a[0])); },
         [](const TArgs& a) { return UniformDCDF(a[1], Whole(a[0])); },
         [](double P, const TArgs& a) { return UniformDCDFInv(P, Whole(a[0])); },
         [](const TArgs& a, TVec& X) { X.Ramp(1, 0.01 * a[0]); },
         [](const TVec& X, const TArgs& a, TVec& Y) { UniformDPDF(X, Whole(a[0]), Y); }},
        {{{"a; a > 0", 0.75, D, R}, {"b; b > 0", 2.5, D, R}, {"x", 1.25, D, R}},
         2,
         [](const TArgs& a) { return WeibullPDF(a[2], a[0], a[1]); },
         [](const TArgs& a) { return WeibullCDF(a[2], a[0], a[1]); },
         [](double P, const TArgs& a) { return WeibullCDFInv(P, a[0], a[1]); },
         [](const TArgs&, TVec& X) { X.Ramp(0.02, 0.1); },
         [](const TVec& X, const TArgs& a, TVec& Y) { WeibullPDF(X, a[0], a[1], Y); }},
    };
    return Table;
}

// The framework's integer conversion: optional blanks and sign, decimal
// digits, nothing else.
int32_t StrToInt(const std::string& Text) {
    // Only spaces are trimmed, not tabs. Empty or all-blank text leaves First at npos and reaches
    // the throw.
    const auto First = Text.find_first_not_of(' ');
    const auto Last = Text.find_last_not_of(' ');
    int32_t Value = 0;
    if (First != std::string::npos) {
        const char* Begin = Text.data() + First;
        const char* End = Text.data() + Last + 1;
        // from_chars does not accept a leading '+', so it is skipped, but only when a digit
        // follows; "+" alone or "+-3" still fails.
        if (*Begin == '+' && End - Begin > 1 && std::isdigit(static_cast<unsigned char>(Begin[1])))
            ++Begin;
        const auto [Stop, Error] = std::from_chars(Begin, End, Value);
        // Stop must reach End, so trailing text is rejected: "  42 " gives 42, while "4.5" stops
        // at '.' and throws. Values beyond int32_t come back as result_out_of_range and also
        // throw.
        if (Error == std::errc() && Stop == End)
            return Value;
    }
    // The message quotes the text as typed, blanks included.
    throw EConvertError("'" + Text + "' is not a valid integer value");
}

// Integer inputs are parsed strictly and then widened to double, which holds any int32_t exactly.
double ReadInput(const QLineEdit& Edit, bool Integer) {
    const std::string Text = Edit.text().toStdString();
    return Integer ? StrToInt(Text) : StrToFloat(Text);
}

// Sets the Base role, the background of the text area, from a TColor-style value.
QLineEdit* NewEdit(QWidget* Parent, const char* Name, uint32_t Colour) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(Name);
    QPalette Colours = Edit->palette();
    Colours.setColor(QPalette::Base, FromTColor(Colour));
    Edit->setPalette(Colours);
    return Edit;
}

} // namespace

TProb1::TProb1(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "ProbTXT");
    FX = std::make_unique<TVec>();
    FY = std::make_unique<TVec>();
    // FX keeps 100 points for every chart. Each Abscissae entry fills them with Ramp from a start
    // and a step; for Beta that gives 0.01 up to 0.01 + 99·0.0099 = 0.9901, inside (0, 1).
    FX->Size(100, false);

    // The order of these captions must match Distributions().
    RadioGroup1 =
        new TRadioGroup(Panel3, "RadioGroup1", "Pick distribution",
                        {"Beta", "Binomial", "Cauchy", "Chi2", "Exponential", "F (Fisher)", "Gamma", "Geometric",
                         "Hypergeometric", "Maxwell", "Negative binomial", "Normal", "Pareto", "Poisson", "Student (t)",
                         "Rayleigh", "Uniform continuous", "Uniform discrete", "Weibull"},
                        7, 4);
    auto* Inputs = new QGridLayout;
    const char* EditNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    QLabel** Labels[] = {&Label1, &Label2, &Label3, &Label4};
    QLineEdit** Edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    // Labels go in grid row 0 and edits in row 1, one column per input, with equal stretch.
    for (int i = 0; i < 4; ++i) {
        *Labels[i] = new QLabel(Panel3);
        *Edits[i] = NewEdit(Panel3, EditNames[i], 11468799);
        Inputs->addWidget(*Labels[i], 0, i);
        Inputs->addWidget(*Edits[i], 1, i);
        Inputs->setColumnStretch(i, 1);
        // The results below keep their place whatever the parameters shown.
        for (QWidget* Control : {static_cast<QWidget*>(*Labels[i]), static_cast<QWidget*>(*Edits[i])}) {
            QSizePolicy Policy = Control->sizePolicy();
            // A hidden control keeps its grid cell, so hiding Edit3 or Edit4 does not shift the
            // result row.
            Policy.setRetainSizeWhenHidden(true);
            Control->setSizePolicy(Policy);
        }
    }
    Label5 = new QLabel("PDF ( = x)", Panel3);
    Edit5 = NewEdit(Panel3, "Edit5", 14811135);
    // Only Edit5 is read-only; Edit6 must stay editable because Button2 reads the probability to
    // invert from it.
    Edit5->setReadOnly(true);
    Label6 = new QLabel("CDF ( <= x)", Panel3);
    Edit6 = NewEdit(Panel3, "Edit6", 14811135);
    Inputs->addWidget(Label5, 2, 0);
    Inputs->addWidget(Edit5, 3, 0, 1, 2);
    Inputs->addWidget(Label6, 2, 2);
    Inputs->addWidget(Edit6, 3, 2, 1, 2);

    // Starts at 8, the same as FDecimals' initial value.
    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 2, 16, 8, 1);
    Label8 = new QLabel(Panel3);
    CheckBox1 = new QCheckBox("Show PDF(x)", Panel3);
    CheckBox1->setChecked(true);
    auto* Options = new QHBoxLayout;
    Options->addWidget(new QLabel("Decimals : ", Panel3));
    Options->addWidget(Label8);
    Options->addWidget(TrackBar1, 1);
    Options->addWidget(CheckBox1);

    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    // An empty set turns off dragging and zooming, so the view stays as rescaleAxes leaves it.
    Chart1->setInteractions(QCP::Interactions());
    Series1 = Chart1->addGraph();
    Series1->setPen(QPen(Qt::red));
    Chart1->setMinimumHeight(180);

    auto* Layout = new QVBoxLayout(Panel3);
    Layout->addWidget(RadioGroup1);
    Layout->addLayout(Inputs);
    Layout->addLayout(Options);
    Layout->addWidget(Chart1, 1);

    Button1 = AddButton("Calc probability");
    Button1->setToolTip("calculate PDF/CDF");
    Button2 = AddButton("Calc x");
    Button2->setToolTip("calculate inverse CDF");

    // Focus on any parameter edit enables Button1; focus on Edit6 enables Button2 instead. This
    // keeps Edit6 as an output for one button and an input for the other.
    for (QLineEdit* Edit : InputEdits())
        OnEvent(
            this, Edit, QEvent::FocusIn, [this] { Edit1Enter(); }, false);
    OnEvent(
        this, Edit6, QEvent::FocusIn, [this] { Edit6Enter(); }, false);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    // Runs first so that Label8 shows the decimals before RadioGroup1Click writes the defaults
    // with FDecimals. If no item is selected, RadioGroup1Click returns early and the edits stay
    // empty.
    TrackBar1Change();
    RadioGroup1Click();
}

TProb1::~TProb1() = default;

void TProb1::TrackBar1Change() {
    // Only later writes use the new value; texts already shown are not rewritten.
    FDecimals = TrackBar1->value();
    Label8->setText(QString::number(FDecimals));
}

void TProb1::Edit1Enter() {
    // Hooked to all four input edits, not only Edit1.
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

void TProb1::Edit6Enter() {
    Button1->setEnabled(false);
    Button2->setEnabled(true);
}

namespace {
// Decimals (none for whole numbers) of a value written with every
// significant digit a double holds: a precision as small as the decimals
// would write 13.2 with two decimals as "13.00", and 10 without decimals as
// "1E1", which the next calculation would read back wrong or not at all.
QString Written(double Value, bool WrittenWhole, int Decimals) {
    // 13.2 with 2 decimals gives "13.20"; a whole default such as 10 gives "10", which StrToInt
    // reads back.
    return QString::fromStdString(FloatToStrF(Value, ffFixed, 15, WrittenWhole ? 0 : Decimals));
}
} // namespace

void TProb1::RadioGroup1Click() {
    const int Item = RadioGroup1->ItemIndex();
    if (Item < 0)
        return;
    const TDistribution& Chosen = Distributions()[std::size_t(Item)];
    // Results and hidden edits are cleared too, so values from the previous distribution do not
    // stay on screen.
    for (QLineEdit* Edit : InputEdits())
        Edit->clear();
    Edit5->clear();
    Edit6->clear();
    const auto Edits = InputEdits();
    const auto Labels = InputLabels();
    // Edits past the chosen entry's inputs are hidden; Chi2 has two inputs, so Edit3 and Edit4
    // disappear.
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        const bool Used = i < Chosen.Inputs.size();
        if (Used) {
            const TInput& Input = Chosen.Inputs[i];
            Labels[i]->setText(Input.Caption);
            Edits[i]->setText(Written(Input.Default, Input.WrittenWhole, FDecimals));
        }
        Labels[i]->setVisible(Used);
        Edits[i]->setVisible(Used);
    }
}

void TProb1::Button1Click() {
    const TDistribution& Chosen = Distributions()[std::size_t(RadioGroup1->ItemIndex())];
    TArgs Args{};
    // Reads every input, x included. A text that does not parse throws here, before any
    // calculation, and the shown results stay unchanged.
    for (std::size_t i = 0; i < Chosen.Inputs.size(); ++i)
        Args[i] = ReadInput(*InputEdits()[i], Chosen.Inputs[i].Integer);
    // Whatever a routine did to the control word, the library's own is back
    // before the page writes or draws.
    double Density, Distribution;
    {
        // The restore object lives only for this block, so the control word is set back when the
        // block ends, also when a routine throws.
        TKelruneControlWordRestore ControlWord;
        Density = Chosen.Pdf(Args);
        Distribution = Chosen.Cdf(Args);
        if (CheckBox1->isChecked()) {
            // The abscissae depend on the arguments, so they are rebuilt on each click before the
            // density vector is computed from them.
            Chosen.Abscissae(Args, *FX);
            Chosen.VecPdf(*FX, Args, *FY);
        }
    }
    // Results are probabilities, so they are always written with FDecimals decimals.
    Edit5->setText(Written(Density, false, FDecimals));
    Edit6->setText(Written(Distribution, false, FDecimals));
    if (CheckBox1->isChecked()) {
        FY->ThreshBottom(2.220446e-16);
        DrawValues(*FX, *FY, *Series1, false);
        // Both axes follow the new curve, since the ranges differ between distributions and
        // parameters.
        Chart1->rescaleAxes();
        Chart1->replot();
    }
}

void TProb1::Button2Click() {
    const TDistribution& Chosen = Distributions()[std::size_t(RadioGroup1->ItemIndex())];
    // The probability comes from Edit6, which here holds an input rather than a result.
    const double P = StrToFloat(Edit6->text().toStdString());
    TArgs Args{};
    for (std::size_t i = 0; i < Chosen.Inputs.size(); ++i)
        if (int(i) != Chosen.XEdit)
            Args[i] = ReadInput(*InputEdits()[i], Chosen.Inputs[i].Integer);
    double X;
    {
        TKelruneControlWordRestore ControlWord;
        X = Chosen.Inverse(P, Args);
    }
    const TInput& XInput = Chosen.Inputs[std::size_t(Chosen.XEdit)];
    // An integer x is written without decimals so that a following Button1 click can read it with
    // StrToInt; a real x uses FDecimals.
    InputEdits()[std::size_t(Chosen.XEdit)]->setText(Written(X, XInput.Integer, FDecimals));
}

} // namespace Kelrune::Demo
