// Convolution and correlation of vectors against numpy.convolve and
// numpy.correlate (the biased and unbiased autocorrelations divided from it).
// Our correlation is sum_k a[k]*conj(b[k+n]); numpy.correlate(b, a, 'full')
// holds its conjugate at n + len(a) - 1.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Seven samples of X, three of H and four of B, so a full convolution of X with H has 7 + 3 - 1 =
// 9 outputs, and the cross-correlation of X with B is nonzero only for lags -6 through 3.
const std::vector<double> XRe{0.5, -1.25, 2.0, 3.5, -0.75, 1.0, 0.25};
const std::vector<double> XIm{1.0, 0.5, -2.0, 0.25, 1.5, -1.0, 0.75};
const std::vector<double> HRe{1.5, -0.5, 2.25};
const std::vector<double> HIm{-1.0, 2.0, 0.5};
const std::vector<double> BRe{2.0, -1.0, 0.5, 1.5};
const std::vector<double> BIm{0.5, 1.0, -1.5, 2.0};

// Pairs each real part with the matching imaginary part, or with 0 when Im is null; Im must be at
// least as long as Re.
CV Join(const std::vector<double>& Re, const std::vector<double>* Im) {
    CV R;
    for (size_t K = 0; K < Re.size(); ++K)
        R.emplace_back(Re[K], Im ? (*Im)[K] : 0.0);
    return R;
}

// With Complex false the imaginary parts are dropped, so the same tables serve both the real and
// the complex cases.
void SetSignal(TVec& V, const std::vector<double>& Re, const std::vector<double>& Im, bool Complex) {
    Set(V, Join(Re, Complex ? &Im : nullptr), Complex);
}

// The real case starts at 0.5 * 1.5 = 0.75 and ends at 0.25 * 2.25 = 0.5625; the complex case
// starts at (0.5 + 1i)(1.5 - 1i) = 1.75 + 1i.
TEST(VecConvolve, MatchesNumpyConvolve) {
    const struct {
        bool XComplex, HComplex;
        CV Expected;
    } Cases[] = {
        {false, false, {0.75, -2.125, 4.75, 1.4375, 1.625, 9.75, -1.8125, 2.125, 0.5625}},
        {true,
         true,
         {C(1.75, 1.0), C(-3.625, 2.5), C(1.25, -5.25), C(5.4375, 2.375), C(3.625, 6.375), C(5.625, -2.4375),
          C(0.1875, 6.375), C(1.125, -1.625), C(0.1875, 1.8125)}},
        {false,
         true,
         {C(0.75, -0.5), C(-2.125, 2.25), C(4.75, -4.25), C(1.4375, -0.125), C(1.625, 8.75), C(9.75, -0.75),
          C(-1.8125, 1.375), C(2.125, 1.0), C(0.5625, 0.125)}},
        {true,
         false,
         {C(0.75, 1.5), C(-2.125, 0.25), C(4.75, -1.0), C(1.4375, 2.5), C(1.625, -2.375), C(9.75, -1.6875),
          C(-1.8125, 5.0), C(2.125, -2.625), C(0.5625, 1.6875)}},
    };
    for (const auto& T : Cases) {
        TVec X, H, Y;
        SetSignal(X, XRe, XIm, T.XComplex);
        SetSignal(H, HRe, HIm, T.HComplex);
        const std::string What =
            std::string("x ") + (T.XComplex ? "complex" : "real") + ", h " + (T.HComplex ? "complex" : "real");
        // The result is complex when either operand is, and convolution commutes, so swapping X
        // and H must give the same nine values.
        ExpectValues(Y.Convolve(X, H), T.Expected, T.XComplex || T.HComplex, What);
        ExpectValues(Y.Convolve(H, X), T.Expected, T.XComplex || T.HComplex, What + ", swapped");
    }
    TVec A, Y;
    Set(A, CV{1, 1}, false);
    // Both operands may be the same vector; only the target may not be one of them.
    ExpectValues(Y.Convolve(A, A), CV{1, 2, 1}, false, "[1, 1] * [1, 1]");
}

TEST(VecConvolve, EmptyOperandsAndAliasing) {
    TVec X, H, Y;
    SetSignal(X, XRe, XIm, false);
    H.Size(0, true);
    Y.Size(4, false);
    // Y had four real samples before, so the empty result shows it is resized, and it is complex
    // because H is.
    ExpectValues(Y.Convolve(X, H), CV{}, true, "empty kernel: no outputs");
    ExpectValues(Y.Convolve(H, X), CV{}, true, "empty signal: no outputs");
    // A target that is an operand is refused before anything changes, so a
    // real X convolved into itself with a complex H keeps its values.
    SetSignal(H, HRe, HIm, true);
    EXPECT_EQ(RaisedMessage([&] { X.Convolve(X, H); }), "TVec.Convolve: (Self = X) or (Self = H)");
    ExpectValues(X, Join(XRe, nullptr), false, "operand after the refused call");
}

TEST(VecAutoCorr, MatchesNumpyCorrelate) {
    TVec X, R;
    SetSignal(X, XRe, XIm, false);
    // Lag 0 is the sum of squares, 19.6875. Biased divides every lag by the length 7 (19.6875 / 7
    // = 2.8125), and unbiased divides lag k by 7 - k (0.75 / 6 = 0.125 at lag 1).
    ExpectValues(R.AutoCorrNormal(X, 5), CV{19.6875, 0.75, -1.5625, 5.5625, -1.125}, false, "normal");
    ExpectValues(R.AutoCorrBiased(X, 5),
                 CV{2.8125, 0.10714285714285714, -0.22321428571428573, 0.7946428571428571, -0.16071428571428573}, false,
                 "biased");
    ExpectValues(R.AutoCorrUnBiased(X, 5), CV{2.8125, 0.125, -0.3125, 1.390625, -0.375}, false, "unbiased");
    SetSignal(X, XRe, XIm, true);
    // Lag 0 now sums squared magnitudes, 19.6875 + 9.125 = 28.8125, and is real; 28.8125 / 7 gives
    // the unbiased 4.116 below.
    ExpectValues(R.AutoCorrNormal(X, 5),
                 CV{C(28.8125, 0), C(-2.125, -16.1875), C(-5.5625, 8.25), C(8.75, 2.3125), C(-1.625, -4.25)}, true,
                 "complex normal");
    ExpectValues(R.AutoCorrUnBiased(X, 5),
                 CV{C(4.116071428571428, 0), C(-0.35416666666666663, -2.6979166666666665),
                    C(-1.1125, 1.6500000000000001), C(2.1875, 0.578125), C(-0.5416666666666666, -1.4166666666666665)},
                 true, "complex unbiased");
    // A lag count of zero is accepted and yields an empty result.
    ExpectValues(R.AutoCorrBiased(X, 0), CV{}, true, "no lags");

    // One lag more than the length is refused, as is a negative count, and the target may not be
    // the source.
    EXPECT_EQ(RaisedMessage([&] { R.AutoCorrBiased(X, X.Length() + 1); }), "TVec.AutoCorrBiased: Lags > Vec.Length");
    EXPECT_EQ(RaisedMessage([&] { R.AutoCorrNormal(X, -1); }), "TVec.AutoCorrNormal: Lags < 0");
    EXPECT_EQ(RaisedMessage([&] { X.AutoCorrUnBiased(X, 2); }), "TVec.AutoCorrUnBiased: Self = Vec");
}

TEST(VecCrossCorr, MatchesNumpyCorrelate) {
    TVec A, B, R;
    // Both lag bounds are inclusive, so -8 through 5 gives 14 values. Lag -6 pairs a[6] with b[0]
    // (0.25 * 2 = 0.5), and lag 3 pairs a[0] with b[3] (0.5 * 1.5 = 0.75); these are the two ends
    // of the overlap.
    SetSignal(A, XRe, XIm, false);
    SetSignal(B, BRe, BIm, false);
    // Lags beyond the overlap give 0.
    ExpectValues(R.CrossCorr(A, B, -8, 5),
                 CV{0.0, 0.0, 0.5, 1.75, -2.375, 8.625, 1.625, -3.875, 8.5, 1.875, -1.625, 0.75, 0.0, 0.0}, false,
                 "real");
    SetSignal(A, XRe, XIm, true);
    SetSignal(B, BRe, BIm, true);
    // Lags 4, 5 and 6 fall past the overlap, which ends at lag 3, so the last three of the ten
    // values are 0.
    ExpectValues(R.CrossCorr(A, B, -3, 6),
                 CV{C(13.25, -0.375), C(-3.375, -12.625), C(-3.0, 10.75), C(13.0, -2.125), C(-1.875, -10.125),
                    C(-2.125, 4.5), C(2.75, 0.5), 0, 0, 0},
                 true, "complex");
    SetSignal(A, XRe, XIm, false);
    // The real parts repeat the real case at lags -2 through 2; the imaginary parts come only from
    // the conjugated B.
    ExpectValues(R.CrossCorr(A, B, -2, 2),
                 CV{C(1.625, -7.625), C(-3.875, 5.375), C(8.5, -3.0), C(1.875, -6.375), C(-1.625, 3.25)}, true,
                 "real with complex");

    // Equal bounds are refused, as is a target that is either operand.
    EXPECT_EQ(RaisedMessage([&] { R.CrossCorr(A, B, 2, 2); }), "TVec.CrossCorr: HiLag <= LoLag");
    EXPECT_EQ(RaisedMessage([&] { B.CrossCorr(A, B, 0, 2); }), "TVec.CrossCorr: (Self = Vec1) or (Self = Vec2)");
}

} // namespace
