#include "kelrune/demo/pages/BlockProcessing.h"

#include <cmath>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <qcustomplot.h>

#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/numerics/ProbabilitiesDist.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"

namespace Kelrune::Demo {

namespace {

// The Maxwell density's parameter.
constexpr double MaxwellA = 1.0;
constexpr int32_t Rounds = 5;
constexpr int32_t FirstLength = 10;

QCPGraph* NewLine(QCustomPlot& Chart, const char* Title, QColor Colour) {
    QCPGraph* Line = Chart.addGraph();
    Line->setName(Title);
    Line->setPen(QPen(Colour, 2));
    Line->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Colour, 6));
    return Line;
}

// Block processing left open (by an error between BlockInit and the last
// BlockNext) would keep the vectors as windows, and the cache refuses them
// back; so the guard walks whatever blocks remain.
class TBlocksClosed {
public:
    TBlocksClosed(TVec& A, TVec& B) : FA(A), FB(B) {}
    ~TBlocksClosed() {
        for (TVec* V : {&FA, &FB})
            while (!V->BlockEnd())
                V->BlockNext();
    }
    TBlocksClosed(const TBlocksClosed&) = delete;
    TBlocksClosed& operator=(const TBlocksClosed&) = delete;

private:
    TVec& FA;
    TVec& FB;
};

} // namespace

TfrmBlockProc::TfrmBlockProc(QWidget* Parent) : TBasicForm1(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "BlockProcessing");
    CreateIt(FX, FY, FT);
    FX->Size(0, false);
    FY->Size(*FX);

    CheckDownSample->hide();
    Chart1->xAxis->setLabel("Vector length");
    Chart1->yAxis->setLabel("time [ms]");
    Chart1->legend->setVisible(true);
    Chart1->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    Series1 = NewLine(*Chart1, "Plain function", Qt::red);
    Series2 = NewLine(*Chart1, "Vectorized", Qt::darkGreen);
    Series3 = NewLine(*Chart1, "Block vectorized", QColor(0xE0, 0xC0, 0x00));

    Label1 = new QLabel("Progress: 0%", Panel2);
    Label1->setObjectName("Label1");
    Button1 = new QPushButton("Run test", Panel2);
    Button1->setObjectName("Button1");
    auto* Row = new QHBoxLayout(Panel2);
    Row->addWidget(Label1);
    Row->addStretch();
    Row->addWidget(Button1);

    OnClick(Button1, this, [this] { Button1Click(); });
}

TfrmBlockProc::~TfrmBlockProc() { FreeIt(FX, FY, FT); }

void TfrmBlockProc::Vectorized() {
    FT->Sqr(*FX);
    FY->Copy(*FT);
    FY->Scale(-0.5 * MaxwellA);
    FY->Exp();
    FY->Mul(*FT);
    FY->Scale(Power(4 * INVTWOPI, 0.5));
}

double TfrmBlockProc::PlainEvaluation(int32_t Repeats) {
    return ElapsedMs([&] {
        const double* x = FX->ValuesPtr();
        for (int32_t r = 0; r < Repeats; ++r) {
            double* y = FY->ValuesPtr();
            for (int32_t j = 0; j < FX->Length(); ++j)
                y[j] = MaxwellPDF(x[j], MaxwellA);
        }
    });
}

double TfrmBlockProc::VectorizedEvaluation(int32_t Repeats) {
    return ElapsedMs([&] {
        for (int32_t r = 0; r < Repeats; ++r)
            Vectorized();
    });
}

double TfrmBlockProc::BlockVectorizedEvaluation(int32_t Repeats) {
    return ElapsedMs([&] {
        for (int32_t r = 0; r < Repeats; ++r) {
            TBlocksClosed Closed(*FX, *FY);
            FY->BlockInit();
            FX->BlockInit();
            while (!FX->BlockEnd()) {
                Vectorized();
                FY->BlockNext();
                FX->BlockNext();
            }
        }
    });
}

void TfrmBlockProc::ShowProgress(double Round) {
    Label1->setText(QString::fromStdString("Progress: " + FormatFloat("0", Round / 6 * 100) + "%"));
    Label1->repaint();
}

void TfrmBlockProc::Button1Click() {
    TWaitCursor Wait;
    FX->Size(FirstLength, false);
    FX->SetVal(2);
    FY->Size(*FX);
    int32_t R = FirstRoundRepetitions;
    double Plain[Rounds], Vector[Rounds], Block[Rounds];
    for (int32_t k = 0; k < Rounds; ++k) {
        Plain[k] = PlainEvaluation(R - 1);
        ShowProgress(k + 0.33);
        Vector[k] = VectorizedEvaluation(R - 1);
        ShowProgress(k + 0.66);
        Block[k] = BlockVectorizedEvaluation(R - 1);
        ShowProgress(k + 0.99);
        R /= 10;
        FX->SetLength(FX->Length() * 10);
        FY->Size(*FX);
        FX->SetVal(2);
    }
    Label1->setText("Progress: 100%");

    auto Lengths = QSharedPointer<QCPAxisTickerText>::create();
    for (QCPGraph* Series : {Series1, Series2, Series3})
        Series->data()->clear();
    for (int32_t k = 0; k < Rounds; ++k) {
        Lengths->addTick(k, QString::fromStdString(FormatFloat("0", std::pow(10.0, k + 1))));
        Series1->addData(k, Plain[k]);
        Series2->addData(k, Vector[k]);
        Series3->addData(k, Block[k]);
    }
    Chart1->xAxis->setTicker(Lengths);
    Chart1->rescaleAxes();
    Chart1->xAxis->setRange(-0.5, Rounds - 0.5);
    Chart1->replot();
}

} // namespace Kelrune::Demo
