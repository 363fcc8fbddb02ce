/*
 * Builds a demo page that times three solves of one sparse system and checks whether their
 * solutions agree. LoadSystem reads the matrix from a Matrix Market file and draws a random
 * right-hand side; a load error is kept and makes Button1Click refuse to run. Button1Click sizes
 * each solution like b, runs each method Solves times inside ElapsedMs and adds one coloured,
 * labelled bar per method. It then shows the sparse solver's report in the memo and a message
 * comparing the three solutions pairwise. The report level chosen in the combo box goes straight
 * to the sparse matrix.
 */
#include "kelrune/demo/pages/SparseTest.h"

#include <exception>
#include <vector>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/core/sparse/Ansicrtl.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/DemoData.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

// The largest system the dense LU solve is given.
constexpr int64_t MaxDenseElements = 100000;
// Two solutions count as the same when Equal accepts them within this tolerance.
constexpr double SameSolutionTolerance = 0.001;

// Bars in colours of their own, each with its label above it.
class TColouredBars : public QCPBars {
public:
    TColouredBars(QCPAxis* KeyAxis, QCPAxis* ValueAxis) : QCPBars(KeyAxis, ValueAxis) {}

    // The key is the current bar count, so bars sit at keys 0, 1, 2 in the order they are added,
    // and each colour is stored at the same index as its bar.
    void AddBar(double Value, const QString& Label, QColor Colour) {
        const double Key = data()->size();
        addData(Key, Value);
        FColours.push_back(Colour);
        auto* Mark = new QCPItemText(parentPlot());
        Mark->position->setCoords(Key, Value);
        Mark->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        Mark->setText(Label);
    }
    // clearItems removes every item of the parent plot, which deletes the labels AddBar created
    // along with the bars.
    void Clear() {
        data()->clear();
        FColours.clear();
        parentPlot()->clearItems();
    }

protected:
    // Each bar is painted with the colour at its own index; drawing stops at whichever of the data
    // and the colour list runs out first.
    void draw(QCPPainter* Painter) override {
        applyDefaultAntialiasingHint(Painter);
        std::size_t i = 0;
        for (auto Bar = data()->constBegin(); Bar != data()->constEnd() && i < FColours.size(); ++Bar, ++i) {
            Painter->setPen(pen());
            Painter->setBrush(FColours[i]);
            Painter->drawRect(getBarRect(Bar->key, Bar->value));
        }
    }

private:
    std::vector<QColor> FColours;
};

// An empty first vector never matches, so a solve that produced nothing is reported as NOT equal
// even to another empty result.
bool SameSolution(const TVec& a, const TVec& b) { return a.Length() > 0 && a.Equal(b, SameSolutionTolerance); }

std::string Verdict(const TVec& a, const TVec& b, const std::string& First, const std::string& Second) {
    return First + (SameSolution(a, b) ? " equal to " : " NOT equal to ") + Second;
}

} // namespace

TfrmSparseTest::TfrmSparseTest(QWidget* Parent)
    : TBasicForm2(Parent), FS(std::make_unique<TSparseQmat>()), FD(std::make_unique<TQmat>()),
      Fb(std::make_unique<TVec>()), Fx1(std::make_unique<TVec>()), Fx2(std::make_unique<TVec>()),
      Fx3(std::make_unique<TVec>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "SparseCompare");

    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    Chart1->xAxis->setVisible(false);
    Chart1->xAxis->setLabel("Operation");
    Chart1->yAxis->setLabel("time [ms]");
    auto* Bars = new TColouredBars(Chart1->xAxis, Chart1->yAxis);
    Series1 = Bars;
    Panel4 = new QWidget(Panel3);
    Panel4->setObjectName("Panel4");
    Button1 = new QPushButton("Do tests", Panel4);
    Button1->setObjectName("Button1");
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"prlNone", "prlErrorsOnly", "prlBasic", "prlExtensive", "prlComplete", "prlAll"});
    ComboBox1->setCurrentIndex(prlNone);
    Memo1 = new QPlainTextEdit(Panel4);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* Side = new QVBoxLayout(Panel4);
    Side->addWidget(Button1);
    Side->addWidget(new QLabel("Solve Report Level", Panel4));
    Side->addWidget(ComboBox1);
    Side->addWidget(Memo1, 1);
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addWidget(Chart1, 1);
    Layout->addWidget(Panel4, 1);
    Panel3->setMinimumHeight(300);

    // Report level and automatic clearing are set before the first load, so the sparse matrix
    // starts with no report output and each new report replaces the previous one.
    FS->SetReportLevel(prlNone);
    FS->SetAutoClearReport(true);
    LoadSystem();

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
}

TfrmSparseTest::~TfrmSparseTest() = default;

void TfrmSparseTest::LoadSystem() {
    // The old error is cleared first, so a successful reload lets the tests run again.
    FLoadError.clear();
    try {
        FS->LoadFromMatrixMarketFile(SparseSystemFileName);
    } catch (const std::exception& Error) {
        FLoadError = Error.what();
    }
    // b is sized from S's row count even after a failed load, so it matches whatever S holds.
    Fb->Size(FS->Rows(), false);
    Fb->RandGauss();
}

// Three verdicts in fixed order: LU against sparse, LU against iterative, sparse against
// iterative; the last two start with a newline, giving one line each.
std::string TfrmSparseTest::ComparisonMessage(const TVec& x1, const TVec& x2, const TVec& x3) {
    return Verdict(x1, x2, "LU Solve solution", "Sparse solve solution") +
           Verdict(x1, x3, "\n LU Solve solution", "iterative solve solution") +
           Verdict(x2, x3, "\n sparse solve solution", "iterative solve solution");
}

void TfrmSparseTest::ComboBox1Change() {
    const int Item = ComboBox1->currentIndex();
    // The index is cast directly to TReportLevel; indices outside prlNone to prlAll leave the
    // current level unchanged.
    if (Item >= prlNone && Item <= prlAll)
        FS->SetReportLevel(TReportLevel(Item));
}

void TfrmSparseTest::Button1Click() {
    // Timing solves of a system that is not there would compare nothing.
    if (!FLoadError.empty())
        ERaise(std::string("Cannot run the tests without the system in ") + SparseSystemFileName + ": " + FLoadError);
    auto& Bars = static_cast<TColouredBars&>(*Series1);
    {
        // The wait cursor lives only for this block, so it is restored before the message box
        // appears.
        TWaitCursor Wait;
        Bars.Clear();
        Fx1->Size(*Fb);
        // The dense copy is rebuilt on every run, bounded by MaxDenseElements, and happens outside
        // the timed section.
        FS->SparseToDense(*FD, MaxDenseElements);
        Bars.AddBar(ElapsedMs([&] {
                        for (int32_t i = 1; i <= Solves; ++i)
                            FD->LUSolve(*Fb, *Fx1, mtGeneral, opNone);
                    }),
                    "LUSolve", Qt::red);

        Fx2->Size(*Fb);
        Bars.AddBar(ElapsedMs([&] {
                        for (int32_t i = 1; i <= Solves; ++i)
                            FS->Solve(*Fb, *Fx2);
                        // The memo gets RtlStrings' text after the sparse solves, so it shows the
                        // report of the level chosen in the combo box.
                        Memo1->clear();
                        Memo1->setPlainText(QString::fromStdString(RtlStrings.DataString()));
                    }),
                    "Sparse\n Solve", Qt::blue);

        Fx3->Size(*Fb);
        FS->SetIterativeMethod(itmLUGMRES);
        Bars.AddBar(ElapsedMs([&] {
                        for (int32_t i = 1; i <= Solves; ++i) {
                            // The start vector is reset before every iterative solve, so each
                            // repetition starts from the same guess and not from the previous
                            // solution.
                            Fx3->Ramp();
                            FS->SolveIterative(*Fb, *Fx3, false);
                        }
                    }),
                    "Sparse\n IterativeSolve", Qt::yellow);
        Chart1->rescaleAxes();
        // With three bars at keys 0 to 2, a range of -0.6 to 2.6 keeps each bar fully visible with
        // a margin at both ends.
        Chart1->xAxis->setRange(-0.6, 2.6);
        Chart1->yAxis->setRangeLower(0);
        // Scaling by 1.2 around 0 with the lower bound at 0 raises only the top, for example from
        // 50 ms to 60 ms, leaving room for the labels above the bars.
        Chart1->yAxis->scaleRange(1.2, 0);
        Chart1->replot();
    }
    ShowMessage(this, ComparisonMessage(*Fx1, *Fx2, *Fx3));
}

} // namespace Kelrune::Demo
