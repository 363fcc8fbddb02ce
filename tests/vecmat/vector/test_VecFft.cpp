// Vector FFT, DCT and Hilbert transform against a naive DFT written here and
// against numpy/scipy values.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// X[j] = sum x[m] exp(Sign*2*pi*i*j*m/n).
CV Dft(const CV& X, int Sign) {
    // Sums the DFT directly, in O(N^2) steps: Sign -1 gives the forward transform and +1 the
    // inverse without the 1/N factor. J*M is reduced mod N before it becomes an angle, so the
    // angle stays below 2*pi. For example, N = 4, J = M = 3 gives 9 % 4 = 1 and the angle
    // Sign*pi/2.
    const size_t N = X.size();
    CV R(N);
    for (size_t J = 0; J < N; ++J)
        for (size_t M = 0; M < N; ++M)
            R[J] += X[M] * std::polar(1.0, Sign * 2.0 * std::numbers::pi * double(J * M % N) / double(N));
    return R;
}

// X is taken by value, so the caller's vector is untouched and the scaled copy is returned.
CV Scaled(CV X, double F) {
    for (C& Z : X)
        Z *= F;
    return X;
}

// Deterministic test signal of N values (complex or with zero imaginary parts).
CV Signal(size_t N, bool Complex) {
    // Real part is sin(0.7*I + 0.3) + 0.1*(I % 5); the imaginary part is cos(1.3*I) - 0.2 only
    // when Complex is set. For example, I = 0 gives real sin(0.3) and imaginary 0.8.
    CV X(N);
    for (size_t I = 0; I < N; ++I)
        X[I] =
            C(std::sin(0.7 * double(I) + 0.3) + 0.1 * double(I % 5), Complex ? std::cos(1.3 * double(I)) - 0.2 : 0.0);
    return X;
}

// N must not exceed X.size(); the result holds the first N elements.
CV Head(const CV& X, size_t N) { return CV(X.begin(), X.begin() + long(N)); }

// The conjugate-symmetric sequence of n = 2m values whose half is Half (m
// bins) and Nyquist bin Nyq.
CV FullSequence(const CV& Half, C Nyq) {
    // For M = 2 the result is {Half[0], Half[1], Nyq, conj(Half[1])}, which is the layout the full
    // inverse spectrum of a real signal has.
    const size_t M = Half.size();
    CV Y(2 * M);
    for (size_t J = 0; J < M; ++J)
        Y[J] = Half[J];
    Y[M] = Nyq;
    for (size_t J = M + 1; J < 2 * M; ++J)
        Y[J] = std::conj(Half[2 * M - J]);
    return Y;
}

// Reads the complex element at index Length(), one past the last. The real transforms store the
// Nyquist bin there, so this is only meaningful right after such a transform.
C NyquistBin(const TVec& V) { return C(V.CValuesPtr()[V.Length()].Re, V.CValuesPtr()[V.Length()].Im); }

// Values agree within a tolerance that grows with the transform size.
void ExpectNear(const CV& Got, const CV& Expected, const std::string& What) {
    // A size mismatch ends the check, because the element loop below would otherwise read past the
    // shorter vector.
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (size_t I = 0; I < Got.size(); ++I) {
        // Tol = 1e-13 * N * max(1, |expected|). For example, N = 1024 and |expected| = 20 give
        // about 2.05e-9, so rounding that grows with the size does not fail larger transforms.
        const double Tol = 1e-13 * double(std::max<size_t>(Got.size(), 1)) * std::max(1.0, std::abs(Expected[I]));
        EXPECT_NEAR(Got[I].real(), Expected[I].real(), Tol) << What << " element " << I;
        EXPECT_NEAR(Got[I].imag(), Expected[I].imag(), Tol) << What << " element " << I;
    }
}

// Checks only the length and the complex flag, not the values.
void ExpectShape(const TVec& V, int32_t Len, bool Complex, const std::string& What) {
    EXPECT_EQ(V.Length(), Len) << What;
    EXPECT_EQ(V.Complex(), Complex) << What;
}

class VecFft : public TCacheCheckedTest {};

// Powers of two only, from 2 up to 1024; N = 2 leaves the real tests with one bin plus the Nyquist
// bin.
const size_t Sizes[] = {2, 4, 8, 32, 1024};

} // namespace

// ---- Complex transforms -------------------------------------------------------

TEST_F(VecFft, ComplexForwardAndInverseMatchTheDft) {
    // Each size checks the in-place forms first, then the source-to-target forms on a fresh copy
    // of X.
    for (size_t N : Sizes) {
        const std::string What = "n = " + std::to_string(N);
        const CV X = Signal(N, true);
        TVec V, W;
        Set(V, X, true);
        V.FFT();
        ExpectNear(Get(V), Dft(X, -1), What + " in place");
        // The flag false divides by N, so V returns to X; the next call with true applies the
        // unscaled inverse to X itself.
        V.IFFT(false);
        ExpectNear(Get(V), X, What + " inverse scaled");
        V.IFFT(true);
        ExpectNear(Get(V), Dft(X, +1), What + " inverse unscaled");

        // V is refilled because the in-place calls above changed it; W.FFT(V) must leave V as it
        // was.
        Set(V, X, true);
        W.FFT(V);
        ExpectNear(Get(W), Dft(X, -1), What + " source to target");
        ExpectNear(Get(V), X, What + " source kept");
        // W still holds the forward spectrum, so the unscaled inverse gives N times X.
        V.IFFT(W, true);
        ExpectNear(Get(V), Scaled(X, double(N)), What + " target inverse unscaled");
        V.IFFT(W, false);
        ExpectNear(Get(V), X, What + " target inverse scaled");
    }
}

TEST_F(VecFft, InverseOfItselfIsTheInPlaceInverse) {
    // Unlike FFT(Self), which raises "Self = Vec", IFFT with itself as the source is accepted and
    // acts as the scaled in-place inverse, here with factor 1/16.
    const CV X = Signal(16, true);
    TVec V;
    Set(V, X, true);
    V.IFFT(V, false);
    ExpectNear(Get(V), Scaled(Dft(X, +1), 1.0 / 16), "IFFT(Self)");
}

// ---- Real signal <-> half spectrum ----------------------------------------------

TEST_F(VecFft, RealForwardGivesTheHalfSpectrumAndNyquistBinPastTheEnd) {
    // A real forward FFT of N samples turns V complex with N/2 elements holding bins 0..N/2-1. Bin
    // N/2 sits just past the end. For example, N = 8 gives 4 complex elements and the Nyquist bin
    // at index 4; bin 0 of a real signal has an imaginary part of exactly zero.
    for (size_t N : Sizes) {
        const std::string What = "n = " + std::to_string(N);
        const CV X = Signal(N, false);
        const CV Spectrum = Dft(X, -1);
        TVec V, W;
        Set(V, X, false);
        V.FFT();
        ExpectShape(V, int32_t(N / 2), true, What);
        ExpectNear(Get(V), Head(Spectrum, N / 2), What + " in place");
        ExpectNear({NyquistBin(V)}, {Spectrum[N / 2]}, What + " Nyquist");
        EXPECT_EQ(V.CValuesPtr()[0].Im, 0.0) << What;

        // Reads the N/2 bins and the Nyquist bin past them back into N real samples, scaled by
        // 1/N.
        V.IRealFFT(false);
        ExpectShape(V, int32_t(N), false, What);
        ExpectNear(Get(V), X, What + " restored");

        Set(V, X, false);
        W.FFT(V);
        ExpectShape(W, int32_t(N / 2), true, What);
        ExpectNear(Get(W), Head(Spectrum, N / 2), What + " source to target");
        ExpectNear({NyquistBin(W)}, {Spectrum[N / 2]}, What + " target Nyquist");
        // W keeps its spectrum and Nyquist bin through the source-to-target inverses, so the same
        // W serves for all three inverses.
        V.IRealFFT(W, true);
        ExpectNear(Get(V), Scaled(X, double(N)), What + " unscaled inverse to target");
        V.IRealFFT(W, false);
        ExpectNear(Get(V), X, What + " scaled inverse to target");
        W.IRealFFT(true);
        ExpectNear(Get(W), Scaled(X, double(N)), What + " unscaled inverse in place");
    }
}

TEST_F(VecFft, ConjugateSymmetricSequenceToRealValuesAndBack) {
    // IFFTReal gives half of the scaled inverse DFT of the real values, with its Nyquist bin past
    // the end. FFTReal takes that half back to N real values; the two are inverses of each other.
    for (size_t N : Sizes) {
        const std::string What = "n = " + std::to_string(N);
        const CV X = Signal(N, false);
        // IFFTReal: the half of the scaled inverse DFT of the real values.
        const CV Inverse = Scaled(Dft(X, +1), 1.0 / double(N));
        TVec V, W;
        Set(V, X, false);
        V.IFFTReal();
        ExpectShape(V, int32_t(N / 2), true, What);
        ExpectNear(Get(V), Head(Inverse, N / 2), What + " in place");
        ExpectNear({NyquistBin(V)}, {Inverse[N / 2]}, What + " Nyquist");

        // FFTReal: the forward DFT of the whole sequence, which is real.
        const CV Forward = Dft(FullSequence(Get(V), NyquistBin(V)), -1);
        W.FFTReal(V);
        ExpectShape(W, int32_t(N), false, What);
        ExpectNear(Get(W), RealParts(Forward), What + " to target");
        ExpectNear(Get(W), X, What + " round trip to target");
        V.FFTReal();
        ExpectNear(Get(V), X, What + " round trip in place");

        // With true, IFFTReal skips the 1/N factor, so the half equals the plain inverse DFT.
        Set(V, X, false);
        W.IFFTReal(V, true);
        ExpectNear(Get(W), Head(Dft(X, +1), N / 2), What + " unscaled to target");
    }
}

// ---- Range forms --------------------------------------------------------------------

TEST_F(VecFft, RangeFormsTransformTheGivenElements) {
    // Range arguments run (source, source start, target start, length): FFT(Vec, 3, 5, 16)
    // transforms Src[3..18] into Out[5..20]. The filler 7+7i in every other element of Out must
    // survive.
    const CV Src = Signal(40, true);
    TVec Vec, Out;
    Set(Vec, Src, true);
    Set(Out, CV(24, C(7.0, 7.0)), true);

    Out.FFT(Vec, 3, 5, 16);
    CV Expected(24, C(7.0, 7.0));
    const CV F = Dft(CV(Src.begin() + 3, Src.begin() + 19), -1);
    std::copy(F.begin(), F.end(), Expected.begin() + 5);
    ExpectNear(Get(Out), Expected, "complex FFT range");

    TVec Back;
    Set(Back, CV(20, C(0, 0)), true);
    // Reads the 16 bins at Out[5..20] and writes the scaled inverse to Back[2..17], which must
    // equal Src[3..18].
    Back.IFFT(Out, 5, 2, 16, false);
    const CV Restored = Get(Back);
    ExpectNear(CV(Restored.begin() + 2, Restored.begin() + 18), CV(Src.begin() + 3, Src.begin() + 19),
               "complex IFFT range");

    // A real source: the half spectrum of Len samples, Len/2 + 1 bins.
    TVec Real;
    Set(Real, Src, false);
    Set(Out, CV(24, C(7.0, 7.0)), true);
    // In the range form the 8 real samples Src[4..11] give 5 bins, Nyquist included, written to
    // Out[1..5] inside the target and not past its end.
    Out.FFT(Real, 4, 1, 8);
    const CV RealSrc = RealParts(Src);
    const CV RF = Dft(CV(RealSrc.begin() + 4, RealSrc.begin() + 12), -1);
    Expected = CV(24, C(7.0, 7.0));
    std::copy(RF.begin(), RF.begin() + 5, Expected.begin() + 1);
    ExpectNear(Get(Out), Expected, "real FFT range");

    // Half spectrum of 4 bins (elements 1..4) and Nyquist bin (element 5) -> 8 samples from Index 2.
    Set(Back, CV(12, C(-3.0, 0)), false);
    // Len counts bins here: 4 bins read from Out[1..4] and the Nyquist bin from Out[5] give 8 real
    // samples in Back[2..9]; the rest keeps -3.
    Back.IRealFFT(Out, 1, 2, 4, false);
    CV ExpReal(12, C(-3.0, 0));
    for (size_t I = 0; I < 8; ++I)
        ExpReal[2 + I] = RealSrc[4 + I];
    ExpectNear(Get(Back), ExpReal, "IRealFFT range");

    Set(Back, CV(12, C(-3.0, 0)), false);
    // Same 4 bins plus Nyquist as IRealFFT above, now run through the forward DFT of the whole
    // conjugate-symmetric sequence, whose real parts land in Back[2..9].
    Back.FFTReal(Out, 1, 2, 4);
    const CV FR = Dft(FullSequence(CV(RF.begin(), RF.begin() + 4), RF[4]), -1);
    for (size_t I = 0; I < 8; ++I)
        ExpReal[2 + I] = FR[I].real();
    ExpectNear(Get(Back), ExpReal, "FFTReal range");

    // IFFTReal range: Len real samples from VecIndex -> Len/2 bins from Index, Nyquist after them.
    Set(Out, CV(10, C(7.0, 7.0)), true);
    // Samples Src[6..13] give an unscaled inverse of 4 bins at Out[3..6] plus Nyquist at Out[7].
    // That is 5 values copied into the expected result, and the remaining filler elements stay
    // 7+7i.
    Out.IFFTReal(Real, 6, 3, 8, true);
    const CV IR = Dft(CV(RealSrc.begin() + 6, RealSrc.begin() + 14), +1);
    Expected = CV(10, C(7.0, 7.0));
    std::copy(IR.begin(), IR.begin() + 5, Expected.begin() + 3);
    ExpectNear(Get(Out), Expected, "IFFTReal range");
}

TEST_F(VecFft, RangeFormsWithZeroLengthOrWithoutChecksOfNegativeValuesDoNothing) {
    // Len = 0 returns at once; with condition checks off, a negative Len also returns without
    // writing, so Out keeps 1+2i everywhere.
    TVec Vec, Out;
    Set(Vec, Signal(8, true), true);
    Set(Out, CV(8, C(1.0, 2.0)), true);
    Out.FFT(Vec, 0, 0, 0);
    Out.SetConditionCheck(false);
    Out.FFT(Vec, 0, 0, -4);
    ExpectValues(Out, CV(8, C(1.0, 2.0)), true, "unchanged");
}

// ---- Order and lengths -------------------------------------------------------------

TEST_F(VecFft, IsPowerOfTwoStoresTheOrder) {
    // FFTOrder is the smallest k >= 1 with 2^k >= Len: 3 gives 2, 6 gives 3 and 1025 gives 11. 0
    // and 1 give 1, and 1 is not taken as a power of two. FFTOrderUnknown stays true for every
    // length that is not a power of two, even after the order was computed.
    struct Case {
        int32_t Len;
        bool Result;
        int32_t Order;
    };
    for (const Case& T : {Case{0, false, 1}, Case{1, false, 1}, Case{2, true, 1}, Case{3, false, 2}, Case{6, false, 3},
                          Case{1024, true, 10}, Case{1025, false, 11}}) {
        TVec V;
        V.SetLength(T.Len);
        EXPECT_EQ(V.IsPowerOfTwo(), T.Result) << T.Len;
        EXPECT_EQ(V.FFTOrder(), T.Order) << T.Len;
        EXPECT_EQ(V.FFTOrderUnknown(), !T.Result) << T.Len;
    }
}

// The order cached here follows the current complex length: 4 complex elements after FFT give 2,
// and 8 real samples after IRealFFT give 3. SetLength clears it, so a later FFT tests the new
// length again.
TEST_F(VecFft, OrderIsCachedUntilTheLengthChanges) {
    TVec V;
    Set(V, Signal(8, false), false);
    EXPECT_TRUE(V.FFTOrderUnknown());
    V.FFT();
    EXPECT_FALSE(V.FFTOrderUnknown());
    EXPECT_EQ(V.FFTOrder(), 2); // complex of 4
    V.IRealFFT(false);
    EXPECT_FALSE(V.FFTOrderUnknown());
    EXPECT_EQ(V.FFTOrder(), 3);
    V.SetLength(6);
    EXPECT_TRUE(V.FFTOrderUnknown());
    EXPECT_EQ(RaisedMessage([&] { V.FFT(); }), "Length is not power of two!");
}

// The first FFT caches order 4 for 16 elements; the window SetSubRange(4, 8) of 8 elements must be
// transformed with order 3, leaving X[0..3] and X[12..15] as they were.
TEST_F(VecFft, WindowIsTransformedWithItsOwnLength) {
    // The order cached for the whole vector must not be used for a window.
    const CV X = Signal(16, true);
    TVec V;
    Set(V, X, true);
    V.FFT();
    Set(V, X, true);
    V.SetSubRange(4, 8);
    V.FFT();
    V.SetFullRange();
    CV Expected = X;
    const CV F = Dft(CV(X.begin() + 4, X.begin() + 12), -1);
    std::copy(F.begin(), F.end(), Expected.begin() + 4);
    ExpectNear(Get(V), Expected, "window");
}

// On an empty vector the in-place transforms do nothing, but IFFTReal and FFTReal still flip the
// complex flag. FFT(V) resizes the target to 0 complex, while the inverse source-to-target forms
// reject an empty source.
TEST_F(VecFft, EmptyVectorsDoNothing) {
    TVec V, W;
    V.FFT();
    V.IFFT(false);
    V.IRealFFT(false);
    ExpectShape(V, 0, false, "empty");
    V.IFFTReal();
    ExpectShape(V, 0, true, "IFFTReal switches the flag");
    V.FFTReal();
    ExpectShape(V, 0, false, "FFTReal switches the flag");
    W.Size(5, true);
    W.FFT(V);
    ExpectShape(W, 0, true, "target sized to 0");
    EXPECT_EQ(RaisedMessage([&] { W.IFFT(V, false); }), "Length is not power of two!");
    EXPECT_EQ(RaisedMessage([&] { W.IRealFFT(V, false); }), "Length is not power of two!");
}

// ---- Messages -------------------------------------------------------------------------

TEST_F(VecFft, Messages) {
    TVec Real6, Real1, Real8, Cplx4, Cplx8, T;
    Set(Real6, Signal(6, false), false);
    Set(Real1, Signal(1, false), false);
    Set(Real8, Signal(8, false), false);
    Set(Cplx4, Signal(4, true), true);
    Set(Cplx8, Signal(8, true), true);
    // T is complex of length 8 and serves as the target in most cases; Real1 fails the
    // power-of-two test because a length of 1 is not accepted.
    T.Size(8, true);
    struct Case {
        const char* Expected;
        std::function<void()> Action;
    };
    // Cases cover power-of-two lengths, a vector passed as its own source, complex flags of source
    // and target, and the bounds of the range forms; each expected text is compared with
    // EXPECT_EQ.
    const Case Cases[] = {
        {"Length is not power of two!", [&] { Real6.FFT(); }},
        {"Length is not power of two!", [&] { Real1.IFFTReal(); }},
        {"Length is not power of two!", [&] { T.FFT(Real6); }},
        {"Length is not power of two!", [&] { T.Hilbert(Real6); }},
        {"Length is not power of two!", [&] { T.Hilbert(Real1); }},
        {"Self = Vec", [&] { Cplx4.FFT(Cplx4); }},
        {"not Complex", [&] { Real8.IFFT(false); }},
        {"Vec.Complex = False", [&] { T.IFFT(Real8, false); }},
        {"not Complex", [&] { Real8.IRealFFT(false); }},
        {"Vec.Complex = False", [&] { T.IRealFFT(Real8, false); }},
        {"Self = Vec", [&] { Cplx4.IRealFFT(Cplx4, false); }},
        {"not Complex", [&] { Real8.FFTReal(); }},
        {"not Complex", [&] { T.FFTReal(Real8); }},
        {"Vec = Self", [&] { Cplx4.FFTReal(Cplx4); }},
        {"Complex = True", [&] { Cplx4.IFFTReal(); }},
        {"Complex = True", [&] { T.IFFTReal(Cplx8, false); }},
        {"Vec = Self", [&] { Real8.IFFTReal(Real8, false); }},
        {"TVec.DCT: Vec.Complex = True", [&] { T.DCT(Cplx4); }},
        {"TVec.DCT: Self = Vec", [&] { Real8.DCT(Real8); }},
        {"Vec.Complex = True", [&] { T.IDCT(Cplx4); }},
        {"Self = Vec", [&] { Real8.IDCT(Real8); }},
        {"Vec.Complex = True", [&] { T.Hilbert(Cplx4); }},
        {"Self = Vec", [&] { Real8.Hilbert(Real8); }},
        // Range forms.
        {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [&] { T.FFT(Cplx8, -1, 0, 4); }},
        {"VecIndex + Len) > Vec.Length", [&] { T.FFT(Cplx8, 6, 0, 4); }},
        {"(Index + Len) > Length", [&] { T.FFT(Cplx8, 0, 6, 4); }},
        {"Len is not power of two!", [&] { T.FFT(Cplx8, 0, 0, 6); }},
        {"Len is not power of two!", [&] { T.FFT(Cplx8, 0, 0, 1); }},
        {"Complex = False", [&] { Real8.FFT(Cplx8, 0, 0, 4); }},
        {"Self = Vec", [&] { Cplx8.FFT(Cplx8, 0, 4, 4); }},
        {"Len is not power of two!", [&] { T.IFFT(Cplx8, 0, 0, 6, false); }},
        {"Vec.Complex = False", [&] { T.IFFT(Real8, 0, 0, 4, false); }},
        {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [&] { Real8.IRealFFT(Cplx8, 0, -2, 2, false); }},
        {"(Index + Len) > Length", [&] { Real8.IRealFFT(Cplx8, 0, 2, 4, false); }},
        {"Len must be power of two!", [&] { Real8.IRealFFT(Cplx8, 0, 0, 3, false); }},
        {"Complex = True", [&] { T.IRealFFT(Cplx8, 0, 0, 2, false); }},
        {"Vec.Complex = False", [&] { Real6.IRealFFT(Real8, 0, 0, 2, false); }},
        {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [&] { Real8.FFTReal(Cplx8, 0, 0, -2); }},
        {"VecIndex + Len) > Vec.Length", [&] { Real8.FFTReal(Cplx4, 2, 0, 4); }},
        {"(Index + Len) > Length", [&] { Real8.FFTReal(Cplx8, 0, 1, 4); }},
        {"Len must be power of two!", [&] { Real8.FFTReal(Cplx8, 0, 0, 3); }},
        {"Complex = True", [&] { T.FFTReal(Cplx8, 0, 0, 2); }},
        {"not Complex", [&] { Real6.FFTReal(Real8, 0, 0, 2); }},
        {"VecIndex + Len) > Vec.Length", [&] { T.IFFTReal(Real8, 4, 0, 8, false); }},
        {"(Index + (Len div 2)) > Length", [&] { Cplx4.IFFTReal(Real8, 0, 1, 8, false); }},
        {"Len must be power of two!", [&] { T.IFFTReal(Real8, 0, 0, 6, false); }},
        {"Complex = False", [&] { Real6.IFFTReal(Real8, 0, 0, 4, false); }},
        {"Complex = True", [&] { T.IFFTReal(Cplx8, 0, 0, 4, false); }},
    };
    // Every case is run in turn and its raised message compared with the expected text.
    for (const Case& K : Cases)
        EXPECT_EQ(RaisedMessage(K.Action), K.Expected);
}

// With condition checks off, Len = 6 is not refused: the order comes from floor(log2 6) = 2, so
// only the first 4 elements of the source are transformed into Out[0..3].
TEST_F(VecFft, RangeFormsWithoutConditionCheckSkipTheTests) {
    TVec Vec, Out;
    Set(Vec, Signal(8, true), true);
    Set(Out, CV(8, C(0, 0)), true);
    Out.SetConditionCheck(false);
    Out.FFT(Vec, 0, 0, 6); // transforms the 4 elements of floor(log2 6)
    ExpectNear(Head(Get(Out), 4), Dft(Head(Signal(8, true), 4), -1), "order from floor(log2 Len)");
}

// ---- Room for the Nyquist bin ------------------------------------------------------

TEST_F(VecFft, RealSignalFillingItsWholeCapacityKeepsTheNyquistBin) {
    // Length equal to the capacity: the Nyquist bin goes to the spare room
    // behind the elements and comes back from there.
    const CV X = Signal(4096, false);
    // 4096 real samples fill the whole capacity, so the 2048 complex bins leave no element past
    // the end. The Nyquist bin must then live in the spare room behind the elements and survive
    // until IRealFFT.
    TVec V;
    Set(V, X, false);
    ASSERT_EQ(V.ActualLength(), 4096);
    V.FFT();
    C Nyquist = 0.0;
    // Bin N/2 is the alternating sum of the samples, because exp(-i*pi*I) = (-1)^I. For example,
    // {1, 2, 3, 4} gives 1 - 2 + 3 - 4 = -2.
    for (size_t I = 0; I < X.size(); ++I)
        Nyquist += I % 2 ? -X[I] : X[I];
    ExpectNear({NyquistBin(V)}, {Nyquist}, "Nyquist");
    V.IRealFFT(false);
    ExpectNear(Get(V), X, "restored");
}

TEST_F(VecFft, WindowsHaveNoRoomForTheNyquistBin) {
    // Writing the bin past a window would overwrite the next elements.
    TVec V, W;
    // A window of 8 inside 16 real values has the next real samples right behind it, so FFT must
    // raise before changing any value.
    Set(V, Signal(16, false), false);
    const CV Before = Get(V);
    V.SetSubRange(0, 8);
    EXPECT_EQ(RaisedMessage([&] { V.FFT(); }), "No room for the Nyquist bin past a window");
    V.SetFullRange();
    ExpectValues(V, Before, false, "untouched");

    // The complex window of 4 inside 8 is refused as a source, both in place and into the
    // full-range V.
    Set(W, Signal(8, true), true);
    W.SetSubRange(0, 4);
    EXPECT_EQ(RaisedMessage([&] { W.IRealFFT(false); }), "No room for the Nyquist bin past a window");
    EXPECT_EQ(RaisedMessage([&] { V.IRealFFT(W, false); }), "No room for the Nyquist bin past a window");
    W.SetFullRange();
}

TEST_F(VecFft, RangeTargetMustHoldTwiceLenRealValues) {
    // Only Index + Len would fit: the 2*Len values must not run past the end.
    TVec Half, Out;
    // Out has 6 real elements: Index + Len = 4 would fit, but 4 bins unpack to 8 real values. The
    // check must count 2*Len, even though the message reads Index + Len.
    Set(Half, Signal(8, true), true);
    Out.Size(6, false);
    EXPECT_EQ(RaisedMessage([&] { Out.IRealFFT(Half, 0, 0, 4, false); }), "(Index + Len) > Length");
    EXPECT_EQ(RaisedMessage([&] { Out.FFTReal(Half, 0, 0, 4); }), "(Index + Len) > Length");
}

// ---- DCT ------------------------------------------------------------------------------

TEST_F(VecFft, DctMatchesScipyOrthonormalTypeTwoAndIdctInvertsIt) {
    // scipy.fft.dct(x, norm='ortho') of an odd length.
    const CV X = {0.5, -1.25, 2.0, 3.5, -0.75, 1.0, 0.25};
    // Length 7 is not a power of two and is still accepted by DCT; IDCT of the result must return
    // X, and an empty source leaves an empty real target.
    const CV Expected = {1.984313483298443,  -0.172227727783561, -1.955959863038503, -0.8067844374013456,
                         2.0924996579120383, 2.3797450454511946, -1.096319385863628};
    TVec V, D, B;
    Set(V, X, false);
    D.DCT(V);
    ExpectNear(Get(D), Expected, "DCT");
    B.IDCT(D);
    ExpectNear(Get(B), X, "IDCT");
    V.Size(0, false);
    D.DCT(V);
    ExpectShape(D, 0, false, "empty");
}

// ---- Hilbert --------------------------------------------------------------------------

TEST_F(VecFft, HilbertGivesTheAnalyticSignal) {
    // Imaginary parts: scipy.signal.hilbert(x).imag.
    const CV X = {1.0, 2.0, -1.0, 0.5, 3.0, -2.0, 0.0, 1.5};
    // The analytic signal keeps X as its real part and carries the Hilbert transform as its
    // imaginary part; V must stay unchanged.
    const CV H = {-0.5606601717798214, 0.896446609406726, 1.2677669529663689, -2.3106601717798214,
                  1.5606601717798214,  1.603553390593274, -2.267766952966369, -0.18933982822017859};
    TVec V, A;
    Set(V, X, false);
    A.Hilbert(V);
    CV Expected(8);
    for (size_t I = 0; I < 8; ++I)
        Expected[I] = C(X[I].real(), H[I].real());
    ExpectNear(Get(A), Expected, "analytic signal");
    ExpectValues(V, X, false, "source kept");
}

TEST_F(VecFft, HilbertOfCosineIsSineAndOfDcAndNyquistIsZero) {
    // With N = 64 the cosine sits in bin 5, so its transform is the sine. The constant holds only
    // bin 0 and the alternating signal only bin N/2; for both, the expected imaginary part is
    // zero.
    const size_t N = 64;
    struct Case {
        const char* Name;
        std::function<double(size_t)> X, H;
    };
    const Case Cases[] = {
        {"cos", [](size_t I) { return std::cos(2 * std::numbers::pi * 5 * double(I) / N); },
         [](size_t I) { return std::sin(2 * std::numbers::pi * 5 * double(I) / N); }},
        {"constant", [](size_t) { return 2.5; }, [](size_t) { return 0.0; }},
        {"alternating", [](size_t I) { return I % 2 ? -1.0 : 1.0; }, [](size_t) { return 0.0; }},
    };
    for (const Case& K : Cases) {
        CV X(N), Expected(N);
        for (size_t I = 0; I < N; ++I) {
            X[I] = K.X(I);
            Expected[I] = C(K.X(I), K.H(I));
        }
        TVec V, A;
        Set(V, X, false);
        A.Hilbert(V);
        ExpectNear(Get(A), Expected, K.Name);
    }
}
