#include "kelrune/demo/pages/YuleLevinson.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/numerics/Toeplitz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageData.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

// The smallest magnitude whose reciprocal is still finite.
constexpr double SmallestMagnitude = 5.562685e-309;
// The floor of the FFT magnitudes, so that empty bins have a logarithm.
constexpr double FFTFloor = 1e-5;

} // namespace

TYuleLev::TYuleLev(QWidget* Parent) : TBasicForm1(Parent) {
    FormCreate();
    CreateIt(FData, FAutoCorr, FFFTResult, FSpectrum);

    UntitledWithLegendOnTop(*Chart1);
    Chart1->yAxis2->setVisible(false);
    Series1 = NewLineSeries(*Chart1, "Yule Walker AR", QPen(QColor(0x80, 0x80, 0x00)));
    Series2 = NewLineSeries(*Chart1, "FFT", QPen(Qt::red));

    TrackBar1 = NewTrackBar(Panel2, "TrackBar1", 50, 8000, 2000, 500);
    Label2 = new QLabel(Panel2);
    Label2->setObjectName("Label2");
    TrackBar2 = NewTrackBar(Panel2, "TrackBar2", 1, 8000, 2000, 0);
    Label4 = new QLabel(Panel2);
    Label4->setObjectName("Label4");
    RadioGroup1 = new TRadioGroup(Panel2, "RadioGroup1", "Zero padding", {"1x", "2x", "4x", "8x", "16x"}, 2, 2);
    Label5 = new QLabel("Time for LYW", Panel2);
    Label5->setObjectName("Label5");
    Label6 = new QLabel("Time for FFT", Panel2);
    Label6->setObjectName("Label6");
    Button1 = new QPushButton("Calculate spectrum", Panel2);

    auto* Layout = new QGridLayout(Panel2);
    Layout->setContentsMargins(4, 0, 4, 0);
    Layout->addWidget(CheckDownSample, 0, 0);
    Layout->addWidget(Button1, 1, 0);
    Layout->addWidget(new QLabel("CorrLength : ", Panel2), 0, 1);
    Layout->addWidget(TrackBar1, 0, 2);
    Layout->addWidget(Label2, 0, 3);
    Layout->addWidget(new QLabel("LPCCoef : ", Panel2), 1, 1);
    Layout->addWidget(TrackBar2, 1, 2);
    Layout->addWidget(Label4, 1, 3);
    Layout->addWidget(RadioGroup1, 0, 4, 2, 1);
    Layout->addWidget(Label5, 0, 5);
    Layout->addWidget(Label6, 1, 5);
    Layout->setColumnStretch(2, 1);

    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    RadioGroup1Click();
    TrackBar1Change();
    TrackBar2Change();
    LoadPageText(*RichEdit1, "Levinson");
}

TYuleLev::~TYuleLev() { FreeIt(FData, FAutoCorr, FFFTResult, FSpectrum); }

void TYuleLev::RadioGroup1Click() {
    static const int32_t Factors[] = {1, 2, 4, 8, 16};
    const int Item = RadioGroup1->ItemIndex();
    if (Item >= 0 && Item < 5)
        FZeroPadding = Factors[Item];
}

void TYuleLev::TrackBar1Change() {
    FCorrLength = TrackBar1->value();
    Label2->setText(QString::number(FCorrLength));
    TrackBar2->setMaximum(FCorrLength);
    TrackBar2->setTickInterval(int(0.05 * FCorrLength));
    TrackBar2->setValue(int(0.5 * FCorrLength));
    TrackBar2Change();
}

void TYuleLev::TrackBar2Change() {
    FCoefficients = TrackBar2->value();
    Label4->setText(QString::number(FCoefficients));
}

void TYuleLev::LoadData(int32_t Len) {
    FData->LoadFromFile(DataFileName);
    // Zeros, not whatever the storage held before, stand for samples the
    // record does not have.
    FData->Resize(Len, true);
}

void TYuleLev::ARSpectrum() {
    LoadData(FCorrLength);
    FAutoCorr->AutoCorrBiased(*FData, FCoefficients);
    // The filter of order zero is (1): the recursion leaves its target alone
    // for a single lag, which would otherwise keep the signal's samples.
    FData->Size(1, FAutoCorr->Complex());
    FData->SetVal(1.0);
    Levinson(*FAutoCorr, *FData);
    FData->Resize(LargestExp2(FCoefficients * FZeroPadding), true);
    FFFTResult->FFT(*FData);
    FSpectrum->Mag(*FFFTResult);
    FSpectrum->Inv(SmallestMagnitude);
    FSpectrum->Log10();
}

void TYuleLev::FFTSpectrum() {
    LoadData(FCoefficients);
    FData->Resize(LargestExp2(FCoefficients) * FZeroPadding, true);
    FFFTResult->FFT(*FData);
    FSpectrum->Mag(*FFFTResult);
    FSpectrum->ThreshBottom(FFTFloor);
    FSpectrum->Log10();
}

void TYuleLev::DrawSpectrum(QCPGraph& Series) {
    if (!FDownSample) {
        DrawValues(*FSpectrum, Series, 1.0, false);
        return;
    }
    TVec* Envelope;
    TCacheGuard Guard(Envelope);
    DrawEnvelope(*FSpectrum, *Envelope, Series, ChartDrawingWidth(*Chart1));
}

void TYuleLev::Button1Click() {
    Series1->data()->clear();
    Series2->data()->clear();
    TWaitCursor Wait;
    QElapsedTimer Clock;

    Clock.start();
    ARSpectrum();
    Label5->setText("Time needed for Levinson YW : " + MillisecondsText(Clock));
    DrawSpectrum(*Series1);

    Clock.start();
    FFTSpectrum();
    Label6->setText("Time needed for FFT : " + MillisecondsText(Clock));
    DrawSpectrum(*Series2);
    Chart1->rescaleAxes();
    Chart1->replot();
}

} // namespace Kelrune::Demo
