#pragma once
// Spectrum estimation: the autoregressive (Yule-Walker, Levinson-Durbin)
// spectrum of a recorded signal against its FFT magnitude spectrum, timed.
// The signal is read from "FFTData.vec" in the current folder.
#include <cstdint>

#include "kelrune/demo/pages/BasicForms.h"

class QCPGraph;
class QLabel;
class QPushButton;
class QSlider;

namespace Kelrune {
class TVec;
}

namespace Kelrune::Demo {

class TRadioGroup;

class TYuleLev : public TBasicForm1 {
public:
    explicit TYuleLev(QWidget* Parent);
    ~TYuleLev() override;

    // The file the signal is read from, in the current folder.
    static constexpr const char* DataFileName = "FFTData.vec";

    // The autocorrelation and the last spectrum (log10 values per bin) of the
    // last calculation.
    const TVec& AutoCorr() const { return *FAutoCorr; }
    const TVec& Spectrum() const { return *FSpectrum; }
    int32_t CorrLength() const { return FCorrLength; }
    int32_t Coefficients() const { return FCoefficients; }
    int32_t ZeroPadding() const { return FZeroPadding; }

    QSlider* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLabel* Label4 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    QCPGraph* Series1 = nullptr; // the AR spectrum
    QCPGraph* Series2 = nullptr; // the FFT spectrum

private:
    void RadioGroup1Click();
    void TrackBar1Change();
    void TrackBar2Change();
    // The signal's first Len samples; a shorter record is followed by zeros.
    void LoadData(int32_t Len);
    void ARSpectrum();
    void FFTSpectrum();
    void DrawSpectrum(QCPGraph& Series);
    void Button1Click();

    TVec* FData = nullptr;
    TVec* FAutoCorr = nullptr;
    TVec* FFFTResult = nullptr;
    TVec* FSpectrum = nullptr;
    int32_t FCorrLength = 0;
    int32_t FCoefficients = 0;
    int32_t FZeroPadding = 1;
};

} // namespace Kelrune::Demo
