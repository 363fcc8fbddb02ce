// Down- and up-sampling against plain slicing (x[Phase::Factor] and
// y[Phase::Factor] = x), the Goertzel DFT value against numpy.fft, and the
// pixel envelopes against a direct minimum and maximum per pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

CV Range(int N) {
    CV R;
    for (int K = 0; K < N; ++K)
        R.emplace_back(K, -K);
    return R;
}

// x[Phase::Factor].
CV Slice(const CV& X, int Phase, int Factor) {
    CV R;
    for (size_t K = Phase; K < X.size(); K += Factor)
        R.push_back(X[K]);
    return R;
}

// y of Factor*len(x) zeros with y[Phase::Factor] = x.
CV Spread(const CV& X, int Phase, int Factor) {
    CV R(X.size() * Factor);
    for (size_t K = 0; K < X.size(); ++K)
        R[K * Factor + Phase] = X[K];
    return R;
}

TEST(VecDownSample, EveryPhaseMatchesSlicing) {
    for (bool Complex : {false, true})
        for (int N : {9, 10, 11})
            for (int Factor : {1, 2, 3, 4})
                for (int Phase = 0; Phase < Factor; ++Phase) {
                    TVec Src, D;
                    Set(Src, Range(N), Complex);
                    // The target holds exactly the indexes Phase + k*Factor
                    // that exist in the source, whatever the phase.
                    ExpectValues(D.DownSample(Src, Factor, Phase), Kind(Slice(Range(N), Phase, Factor), Complex),
                                 Complex,
                                 "n " + std::to_string(N) + " factor " + std::to_string(Factor) + " phase " +
                                     std::to_string(Phase));
                }
    TVec Src, D;
    Set(Src, Range(10), false);
    ExpectValues(D.DownSample(Src, 3, 0), CV{0, 3, 6, 9}, false, "[0..9] by 3");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 3, 3); }), "(Phase+1) >= Factor");
    EXPECT_EQ(RaisedMessage([&] { Src.DownSample(Src, 3, 0); }), "Self = Src");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 0, -1); }), "Factor < 1");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 2, -1); }), "Phase < 0");
}

TEST(VecDownSample, RangeForm) {
    TVec Src, D;
    Set(Src, Range(12), true);
    D.Size(12, false); // takes the source's kind: 6 complex elements
    D.SetZero();
    D.DownSample(Src, 3, 2, 1, 8, 2); // Src[4], Src[7] into D[1], D[2]
    ExpectValues(D, CV{0, C(4, -4), C(7, -7), 0, 0, 0}, true, "range, phase 2");
    D.DownSample(Src, 1, 0, 3, 3, 0);
    ExpectValues(D, CV{0, C(4, -4), C(7, -7), 0, C(1, -1), C(2, -2)}, true, "factor 1 copies");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 3, 5, 0, 8, 0); }), "SrcIndex+Len > Src.Length");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 2, 0, 4, 6, 0); }), "Index+ (Len div Factor) > Length");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 2, 0, 0, 4, 2); }), "(Phase+1) >= Factor");
    EXPECT_EQ(RaisedMessage([&] { D.DownSample(Src, 2, 0, -1, 4, 0); }),
              "(Len < 0) or (Index < 0) or (SrcIndex < 0) or (Phase < 0)");
    EXPECT_EQ(RaisedMessage([&] { Src.DownSample(Src, 2, 0, 0, 4, 0); }), "Self = Src");
}

TEST(VecUpSample, EveryPhaseMatchesSlicing) {
    for (bool Complex : {false, true})
        for (int Factor : {1, 2, 3})
            for (int Phase = 0; Phase < Factor; ++Phase) {
                TVec Src, U;
                Set(Src, Range(4), Complex);
                Set(U, CV{7, 7}, Complex); // a stale target
                ExpectValues(U.UpSample(Src, Factor, Phase), Kind(Spread(Range(4), Phase, Factor), Complex), Complex,
                             "factor " + std::to_string(Factor) + " phase " + std::to_string(Phase));
            }
    TVec Src, U;
    Set(Src, CV{1, 2}, false);
    ExpectValues(U.UpSample(Src, 2, 0), CV{1, 0, 2, 0}, false, "phase 0");
    ExpectValues(U.UpSample(Src, 2, 1), CV{0, 1, 0, 2}, false, "phase 1");
    EXPECT_EQ(RaisedMessage([&] { U.UpSample(Src, 2, 2); }), "(Phase+1) >= Factor");
    EXPECT_EQ(RaisedMessage([&] { Src.UpSample(Src, 2, 0); }), "Self = Src");
    EXPECT_EQ(RaisedMessage([&] { U.UpSample(Src, 2, -1); }), "Phase < 0");
}

TEST(VecUpSample, RangeFormTestsTheSourceRange) {
    TVec Src, U;
    Set(Src, CV{1, 2, 3, 4, 5}, false);
    U.Size(8, false);
    U.SetVal(9.0);
    // The source range is Src[3..4]: a target index that would fit the source
    // (Index 0) does not make a source range past the end pass, and a target
    // index past the source (Index 4) does not fail one that fits.
    U.UpSample(Src, 2, 3, 4, 2, 1);
    ExpectValues(U, CV{9, 9, 9, 9, 0, 4, 0, 5}, false, "range");
    EXPECT_EQ(RaisedMessage([&] { U.UpSample(Src, 2, 4, 0, 2, 0); }), "Index+Len > Src.Length");
    EXPECT_EQ(RaisedMessage([&] { U.UpSample(Src, 2, 0, 5, 2, 0); }), "Index + Len*Factor > Length");
    U.UpSample(Src, 1, 0, 1, 2, 0);
    ExpectValues(U, CV{9, 1, 2, 9, 0, 4, 0, 5}, false, "factor 1 copies");
    U.Size(8, true);
    EXPECT_EQ(RaisedMessage([&] { U.UpSample(Src, 2, 0, 0, 2, 0); }), "Complex <> Src.Complex");
}

// ---- Goertzel ---------------------------------------------------------------------------

const std::vector<double> G{0.3, -1.2, 2.5, 0.7, -0.4, 1.9, -2.2, 0.05, 1.1, -0.6, 0.8, -1.7, 2.4, 0.2, -0.9, 1.3};

TEST(VecGoertzel, MatchesTheNumpyFftBin) {
    // numpy.fft.fft(G)[1..7].
    const CV Bins{C(2.189720442347542, -0.5627844458954789),  C(-1.6960155108391486, -1.9805826175840782),
                  C(-3.3192917852802353, 0.1953364953681298), C(3.2000000000000006, 0.04999999999999982),
                  C(-2.52334890183905, 6.361021920317367),    C(0.49601551083914885, 10.819417382415923),
                  C(0.4529202447717433, -5.59709902094624)};
    TVec V;
    Set(V, CV(G.begin(), G.end()), false);
    for (int K = 1; K <= 7; ++K) {
        V.GoertzInit(K / 16.0);
        const C Z = ToStd(V.Goertz());
        EXPECT_NEAR(Z.real(), Bins[K - 1].real(), 1e-12) << "bin " << K;
        EXPECT_NEAR(Z.imag(), Bins[K - 1].imag(), 1e-12) << "bin " << K;
        // Every evaluation starts afresh.
        EXPECT_NEAR(std::abs(ToStd(Goertz(V)) - Bins[K - 1]), 0.0, 1e-12) << "bin " << K << " again";
    }
    // A frequency between bins: sum g[k] exp(-2 pi i 0.13 k).
    V.GoertzInit(0.13);
    EXPECT_NEAR(std::abs(ToStd(V.Goertz()) - C(-1.6922953919450283, -1.8417061930981813)), 0.0, 1e-12);

    // A complex vector takes frequencies up to 1: numpy.fft.fft(G + 1j*G[::-1])[9], [13].
    CV Z;
    for (size_t K = 0; K < G.size(); ++K)
        Z.emplace_back(G[K], G[G.size() - 1 - K]);
    Set(V, Z, true);
    V.GoertzInit(9 / 16.0);
    EXPECT_NEAR(std::abs(ToStd(V.Goertz()) - C(-4.544799908262563, 3.036738212318634)), 0.0, 1e-12);
    V.GoertzInit(13 / 16.0);
    EXPECT_NEAR(std::abs(ToStd(V.Goertz()) - C(-6.460669568647137, -1.2851070787573162)), 0.0, 1e-12);
}

TEST(VecGoertzel, FrequencyChecksAndEmptyVector) {
    TVec V;
    V.Size(4, false);
    EXPECT_EQ(RaisedMessage([&] { V.GoertzInit(0.5); }), "(not Complex) and (Freq >= 0.5)");
    EXPECT_EQ(RaisedMessage([&] { V.GoertzInit(0.0); }), "Freq <= 0)");
    V.Size(4, true);
    EXPECT_EQ(RaisedMessage([&] { V.GoertzInit(0.5); }), "");
    EXPECT_EQ(RaisedMessage([&] { V.GoertzInit(1.0); }), "Freq >= 1)");
    V.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { V.GoertzInit(1.5); }), "");
    // An empty vector has the DFT value 0.
    V.Size(0, false);
    V.GoertzInit(0.25);
    EXPECT_EQ(ToStd(V.Goertz()), C(0, 0));
}

// ---- Pixel envelopes --------------------------------------------------------------------

// A long test signal with a trend, a tone and spikes.
std::vector<double> LongSignal(int N) {
    std::vector<double> Y(N);
    for (int K = 0; K < N; ++K)
        Y[K] = 1e-4 * K + std::sin(0.013 * K) + (K % 977 == 0 ? 3.0 : 0.0) - (K % 1231 == 5 ? 2.5 : 0.0);
    return Y;
}

void SetReal(TVec& V, const std::vector<double>& X) { Set(V, CV(X.begin(), X.end()), false); }

// Pairs (max, min) of the blocks of B samples of Y[Index .. Index+Len), the
// samples left over in a last pair, each found by a direct scan.
std::vector<double> DirectEnvelope(const std::vector<double>& Y, int Index, int Len, int B) {
    std::vector<double> R;
    for (int First = 0; First < Len; First += B) {
        const auto Begin = Y.begin() + Index + First, End = Begin + std::min(B, Len - First);
        R.push_back(*std::max_element(Begin, End));
        R.push_back(*std::min_element(Begin, End));
    }
    return R;
}

TEST(VecPixelDownSample, EquidistantMatchesDirectScan) {
    const std::vector<double> Y = LongSignal(100000);
    TVec YV, E;
    SetReal(YV, Y);
    const struct {
        int Width, Index, Len;
    } Cases[] = {{1000, 0, 100000}, {640, 0, 100000}, {333, 17, 99000}, {7, 500, 1000}};
    for (const auto& T : Cases) {
        const int B = T.Len / T.Width;
        E.PixelDownSample(T.Width, YV, T.Index, T.Len, nullptr, nullptr, true);
        const std::vector<double> Expected = DirectEnvelope(Y, T.Index, T.Len, B);
        ASSERT_EQ(E.Length(), int(Expected.size())) << T.Width;
        for (size_t K = 0; K < Expected.size(); ++K)
            ASSERT_EQ(E.Values()[K], Expected[K]) << "width " << T.Width << " element " << K;
    }
    // Positions: X[0] + i*b/2.
    TVec X, NX;
    X.Size(100000, false);
    X.Ramp(10.0, 1.0);
    E.PixelDownSample(1000, YV, &X, &NX, true);
    ASSERT_EQ(NX.Length(), E.Length());
    EXPECT_EQ(NX.Values()[0], 10.0);
    EXPECT_EQ(NX.Values()[7], 10.0 + 7 * 50.0);
}

TEST(VecPixelDownSample, SmallCases) {
    TVec Y, E, X, NX;
    Y.Size(1000, false);
    Y.Ramp();
    E.PixelDownSample(100, Y, nullptr, nullptr, true);
    EXPECT_EQ(E.Length(), 200);
    EXPECT_EQ(E.Values()[0], 9.0);
    EXPECT_EQ(E.Values()[1], 0.0);
    E.PixelDownSample(250, Y, nullptr, nullptr, true);
    EXPECT_EQ(E.Length(), 500);
    EXPECT_EQ(E.Values()[499], 996.0);
    // b = 2: copies of Y and X.
    X.Size(1000, false);
    X.Ramp(0.0, 0.5);
    E.PixelDownSample(400, Y, &X, &NX, true);
    ExpectValues(E, Get(Y), false, "copy of Y");
    ExpectValues(NX, Get(X), false, "copy of X");
    // Y may be the target.
    Y.PixelDownSample(100, Y, nullptr, nullptr, true);
    EXPECT_EQ(Y.Length(), 200);
    EXPECT_EQ(Y.Values()[199], 990.0);

    Y.Size(1000, false);
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample(0, Y, nullptr, nullptr, true); }), "Width < 1");
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample(10, Y, 5, 996, nullptr, nullptr, true); }),
              "Index+Len > Src.Length");
    TVec Empty;
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample(10, Empty, nullptr, nullptr, true); }), "Y.Length = 0");
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample1(10, Empty, 0, 0, &X, &NX); }), "Y.Length = 0");
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample1(0, Y, 0, 1000, &X, &NX); }), "Width < 1");
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample(10, Y, nullptr, &NX, false); }), "(X = nil) or (NX = nil)");
    Y.Size(1000, true);
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample(10, Y, nullptr, nullptr, true); }), "Src.Complex = True");
}

TEST(VecPixelDownSample, ArbitraryPositionsMatchDirectScan) {
    // Uneven positions: the pixel pairs cut the span into equal widths, and
    // each holds the extremes of the samples whose positions fall into it.
    const int N = 100000, Width = 500;
    const std::vector<double> Y = LongSignal(N);
    std::vector<double> Xs(N);
    for (int K = 0; K < N; ++K)
        Xs[K] = K + 40.0 * std::sin(K * 1e-4); // ascending, uneven
    TVec YV, XV, E, NX;
    SetReal(YV, Y);
    SetReal(XV, Xs);
    E.PixelDownSample(Width, YV, 0, N, &XV, &NX, false);
    const int B = N / Width, L = 2 * (N / B) + (N % B ? 2 : 0), Pairs = L / 2;
    const double Dx = (Xs[N - 1] - Xs[0]) / L;
    ASSERT_EQ(E.Length(), L);
    ASSERT_EQ(NX.Length(), L);
    std::vector<double> Max(Pairs, -INFINITY), Min(Pairs, INFINITY);
    for (int K = 0; K < N; ++K) {
        const int P = std::min(Pairs - 1, int((Xs[K] - Xs[0]) / (2 * Dx)));
        Max[P] = std::max(Max[P], Y[K]);
        Min[P] = std::min(Min[P], Y[K]);
    }
    for (int P = 0; P < Pairs; ++P) {
        ASSERT_EQ(E.Values()[2 * P], Max[P]) << P;
        ASSERT_EQ(E.Values()[2 * P + 1], Min[P]) << P;
        EXPECT_DOUBLE_EQ(NX.Values()[2 * P], Xs[0] + 2 * P * Dx);
    }
}

TEST(VecPixelDownSample, ArbitraryPositionsStayInTheirRange) {
    // Y[Index+Len] is a spike no envelope of the range may show.
    TVec Y, X, E, NX;
    Y.Size(40, false);
    Y.Ramp(0.0, 0.01);
    Y.Values()[31] = 1e300;
    X.Size(40, false);
    X.Ramp();
    E.PixelDownSample1(3, Y, 1, 30, &X, &NX); // b = 10, the range a whole number of blocks
    ASSERT_EQ(E.Length(), 6);
    EXPECT_LT(*std::max_element(E.Values().begin(), E.Values().end()), 1.0);
    EXPECT_EQ(NX.Values()[0], 1.0);

    // Sparse positions: a pair no sample falls into continues the signal.
    TVec Ys, Xs;
    Set(Ys, CV{1, 2, 3, 4, 5, 6, 7, 8, 9}, false);
    Set(Xs, CV{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 100}, false);
    E.PixelDownSample1(3, Ys, 0, 9, &Xs, &NX); // b = 3, three pairs of width 100/3
    ExpectValues(E, CV{8, 1, 8, 8, 9, 9}, false, "gap carried");
    EXPECT_EQ(RaisedMessage([&] { E.PixelDownSample1(3, Ys, 0, 9, &Xs, &E); }), "Self = NX");
}

} // namespace
