// The spectrum of a noisy sine: its peak, and a low-pass filter made by
// clearing the bins above a cut-off. The 1-D FFTs take power-of-two lengths
// only, and the real transform keeps its Nyquist bin past the vector's end:
// both are shown below.
#include <cmath>
#include <cstdio>

#include "kelrune/Kelrune.h"

using namespace Kelrune;

int main() {
    // One second at 1024 samples per second, so bin k of the spectrum is k Hz:
    // a 50 Hz sine of amplitude 1 plus normal noise of deviation 0.5. The
    // seeded RandGauss gives the same noise on every run.
    const int32_t N = 1024;
    const double Rate = 1024.0, Hz = 50.0;
    TVec Clean, Noise, Signal;
    Clean.Size(N, false);
    Clean.Ramp(0.0, 2 * PI * Hz / Rate); // the phase of each sample
    Clean.Sin();
    Noise.Size(N, false);
    Noise.RandGauss(7.0, 0.0, 0.5);
    Signal.Add(Clean, Noise);

    // FFT of a real vector of n samples: it becomes complex, n/2 elements
    // holding bins 0 .. n/2-1. The Nyquist bin n/2 sits in the complex
    // element just past the end (Spectrum.CValuesPtr()[Spectrum.Length()]).
    TVec Spectrum, Magnitude;
    Spectrum.FFT(Signal);
    std::printf("  spectrum: %d complex bins, Nyquist bin %.3g past the end\n", Spectrum.Length(),
                Spectrum.CValuesPtr()[Spectrum.Length()].Re);

    // The peak: the largest magnitude and where it is. A sine of amplitude a
    // gives a bin of magnitude a*n/2.
    Magnitude.Mag(Spectrum);
    double Peak;
    int32_t PeakBin;
    Magnitude.Max(Peak, PeakBin);
    std::printf("  peak at %d Hz, amplitude %.3f\n", PeakBin, 2 * Peak / N);

    // Low-pass at 60 Hz: clear bins 61 .. n/2-1 and the Nyquist bin, then
    // transform back. IRealFFT reads the Nyquist bin past the end too, so it
    // must be cleared there.
    const int32_t Cut = 61;
    Spectrum.SetZero(Cut, Spectrum.Length() - Cut);
    Spectrum.CValuesPtr()[Spectrum.Length()] = TCplx{0.0, 0.0};
    TVec Filtered;
    Filtered.IRealFFT(Spectrum, false); // false: scaled by 1/n, the true inverse

    // How far each signal is from the clean sine (root mean square).
    TVec Difference;
    Difference.Sub(Signal, Clean);
    const double Before = Difference.RMS();
    Difference.Sub(Filtered, Clean);
    const double After = Difference.RMS();
    std::printf("  distance from the clean sine: %.3f before, %.3f after the filter\n", Before, After);
    std::printf("  filter removed most of the noise: %s\n", After < Before / 2 ? "yes" : "no");

    // Other lengths raise; pad with zeros to the next power of two (and
    // remember that padding changes the bin spacing to Rate/1024).
    TVec Odd;
    Odd.Size(1000, false);
    Odd.SetVal(1.0);
    try {
        Spectrum.FFT(Odd);
    } catch (const Exception& E) {
        std::printf("  1000 samples raised \"%s\"; padded to 1024 instead\n", E.Message().c_str());
        Odd.Resize(1024, true);
        Spectrum.FFT(Odd);
    }
    return PeakBin == 50 && After < Before / 2 ? 0 : 1;
}
