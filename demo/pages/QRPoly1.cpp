/*
 * Fits a least-squares polynomial to 1000 random-walk points and draws the fit and its error band.
 * The sliders set the degree and the grid refinement factor. They and the check box only disable
 * the view buttons, so the coefficients and delta shown always belong to the last fit. Fit passes
 * FR, FDF and FNormR from PolyFit to PolyEval, which turns them into FDelta on the finer grid. It
 * then reuses FYCalc in place to draw the fit, the lower band and the upper band.
 */
#include "kelrune/demo/pages/QRPoly1.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

namespace {

// The number of data points.
constexpr int32_t DataPoints = 1000;

} // namespace

TLQRPoly::TLQRPoly(QWidget* Parent) : TBasicForm1(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "PolyFit");

    UntitledWithLegendOnTop(*Chart1);
    Series1 = NewPointSeries(*Chart1, "Original data", Qt::red);
    Series2 = NewLineSeries(*Chart1, "Fitted polynomial", QPen(Qt::darkGreen, 2));
    Series3 = NewLineSeries(*Chart1, "YCalc + Delta", QPen(Qt::black, 1, Qt::DotLine));
    Series4 = NewLineSeries(*Chart1, "YCalc - Delta", QPen(Qt::black, 1, Qt::DotLine));

    // The polynomial order ranges over 1 .. 100 and starts at 20. The factor below ranges over 1
    // .. 20 and starts at 5.
    TrackBar1 = NewTrackBar(Panel2, "TrackBar1", 1, 100, 20, 10);
    Label2 = new QLabel(Panel2);
    Label2->setObjectName("Label2");
    TrackBar2 = NewTrackBar(Panel2, "TrackBar2", 1, 20, 5, 1);
    Label3 = new QLabel(Panel2);
    Label3->setObjectName("Label3");
    Label5 = new QLabel("XXXX", Panel2);
    Label5->setObjectName("Label5");
    Button1 = new QPushButton("Fit", Panel2);
    Button2 = new QPushButton("View coefficients", Panel2);
    Button3 = new QPushButton("Delta", Panel2);

    auto* Layout = new QGridLayout(Panel2);
    Layout->addWidget(CheckDownSample, 0, 0);
    Layout->addWidget(new QLabel("Polynomial order", Panel2), 0, 1);
    Layout->addWidget(TrackBar1, 0, 2);
    Layout->addWidget(Label2, 0, 3);
    Layout->addWidget(new QLabel("Factor", Panel2), 1, 1);
    Layout->addWidget(TrackBar2, 1, 2);
    Layout->addWidget(Label3, 1, 3);
    Layout->addWidget(new QLabel("Time needed : ", Panel2), 0, 4);
    Layout->addWidget(Label5, 0, 5);
    Layout->addWidget(Button1, 1, 4);
    Layout->addWidget(Button2, 1, 5);
    Layout->addWidget(Button3, 1, 6);
    Layout->setColumnStretch(2, 1);

    // The fit is always drawn as it is: the box only invalidates the views.
    CheckDownSample->disconnect(this);
    connect(CheckDownSample, &QCheckBox::toggled, this, [this] { CheckDownSampleClick(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    // The slots catch only later changes, so one explicit call sets FDegree, FFactor and the
    // labels. It also leaves the views disabled until the first fit.
    TrackBar1Change();
    TrackBar2Change();

    CreateIt(FR);
    CreateIt(FX, FY, FCoeff);
    CreateIt(FXI, FYCalc, FDelta);
    MakeData();
}

TLQRPoly::~TLQRPoly() {
    // The three groups are freed in the reverse order of their creation.
    FreeIt(FXI, FYCalc, FDelta);
    FreeIt(FX, FY, FCoeff);
    FreeIt(FR);
}

void TLQRPoly::MakeData() {
    FX->Size(DataPoints, false);
    FY->Size(*FX);
    FX->Ramp();
    RandomWalk(*FY, RandomOrTimeSeeded(Random));
    // A spacing of 1.0 draws point i at x = i, on the same scale as FX.
    DrawValues(*FY, *Series1, 1.0, false);
    Chart1->rescaleAxes();
    Chart1->replot();
}

void TLQRPoly::DisableViews() {
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

void TLQRPoly::TrackBar1Change() {
    FDegree = TrackBar1->value();
    Label2->setText(QString::number(FDegree));
    DisableViews();
}

void TLQRPoly::TrackBar2Change() {
    FFactor = TrackBar2->value();
    Label3->setText(QString::number(FFactor));
    DisableViews();
}

void TLQRPoly::CheckDownSampleClick() { DisableViews(); }

void TLQRPoly::Button1Click() {
    QElapsedTimer Clock;
    Clock.start();
    TWaitCursor Wait;
    // The fit's outputs FR, FDF and FNormR are needed by PolyEval below, so the fit must come
    // first.
    PolyFit(*FX, *FY, FDegree, *FCoeff, *FR, FDF, FNormR);
    FXI->Size(DataPoints * FFactor, false);
    // With factor 5 the grid holds 5000 points in steps of 0.2, from 0 to 999.8, five per data
    // interval.
    FXI->Ramp(0.0, 1.0 / FFactor);
    PolyEval(*FXI, *FCoeff, *FR, FDF, FNormR, *FYCalc, *FDelta);
    // The time covers the fit and the evaluation only, not the drawing.
    Label5->setText(MillisecondsText(Clock));

    const double Spacing = 1.0 / FFactor;
    DrawValues(*FYCalc, *Series2, Spacing, false);
    // FYCalc is reused in place. With a fit of 10 and a Delta of 1, 9 is drawn as the lower line,
    // then 9 + 2 * 1 = 11 as the upper line. Afterwards FYCalc holds fit + Delta.
    FYCalc->Sub(*FDelta);
    DrawValues(*FYCalc, *Series4, Spacing, false);
    FYCalc->Add(*FDelta, 2.0);
    DrawValues(*FYCalc, *Series3, Spacing, false);
    Chart1->rescaleAxes();
    Chart1->replot();
    // The views open only once a fit matching the current settings exists.
    Button2->setEnabled(true);
    Button3->setEnabled(true);
}

void TLQRPoly::Button2Click() { ViewValues(*FCoeff, "Coefficients", true, false); }

void TLQRPoly::Button3Click() { ViewValues(*FDelta, "Delta", true, false); }

} // namespace Kelrune::Demo
