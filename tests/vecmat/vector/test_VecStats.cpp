// Vector reductions against numpy/scipy.stats values and closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/vecmat/vector/VecStats.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// The values sum to 14.25, so the mean is 14.25 / 7; sorted they are -2, -1, 0.5, 2.5, 3.25, 4, 7,
// with median 2.5.
const CV X = {2.5, -1.0, 4.0, 0.5, 3.25, -2.0, 7.0};
const CV Z = {C(1, 2), C(-3, 0.5), C(2, -1), C(0.25, 4)};
const CV W = {C(0.5, -1), C(2, 2), C(-1, 0), C(3, -0.5)};

class VecStats : public TCacheCheckedTest {
protected:
    // Heap-allocated vectors, freed in the destructor.
    TVec* A = new TVec;
    TVec* B = new TVec;
    ~VecStats() override {
        delete A;
        delete B;
    }
};

// Absolute tolerance on each part; C supplies the expected parts through real() and imag().
void ExpectCplx(const TCplx& Got, C Expected, double Tol = 1e-13) {
    EXPECT_NEAR(Got.Re, Expected.real(), Tol);
    EXPECT_NEAR(Got.Im, Expected.imag(), Tol);
}

TEST_F(VecStats, RealMomentsMatchNumpyAndScipy) {
    Set(*A, X, false);
    // Mean and standard deviation are computed once and passed in, since StdDev, Skewness and
    // Kurtosis take them as arguments.
    const double M = A->Mean(), S = A->StdDev(M);
    EXPECT_NEAR(M, 2.0357142857142856, 1e-14);
    EXPECT_NEAR(A->Sum(), 14.25, 1e-13);
    EXPECT_NEAR(S, 3.110561884627155, 1e-14);                   // numpy std ddof=1
    EXPECT_NEAR(A->Skewness(M, S), 0.16367701678945273, 1e-14); // about the sample deviation
    EXPECT_NEAR(A->Kurtosis(M, S), 2.0358842335240577, 1e-13);  // scipy kurtosis(fisher=False)
    EXPECT_DOUBLE_EQ(A->Median(), 2.5);
    // The squares sum to 87.0625, so RMS is sqrt(87.0625 / 7) and NormL2 is sqrt(87.0625).
    EXPECT_NEAR(A->RMS(), 3.526683994916471, 1e-14);
    double P;
    A->Product(P);
    // 2.5 * -1 * 4 * 0.5 * 3.25 * -2 * 7 = 227.5.
    EXPECT_NEAR(P, 227.5, 1e-12);
    EXPECT_DOUBLE_EQ(A->Max(), 7.0);
    EXPECT_DOUBLE_EQ(A->Min(), -2.0);
    EXPECT_NEAR(A->NormL1(), 20.25, 1e-13);
    EXPECT_NEAR(A->NormL2(), 9.330728803260762, 1e-14);
    EXPECT_DOUBLE_EQ(A->NormC(), 7.0);
    // The module forms call the members.
    EXPECT_EQ(Kelrune::Mean(*A), M);
    EXPECT_EQ(Kelrune::Median(*A), 2.5);
    EXPECT_EQ(Kelrune::Kurtosis(*A, M, S), A->Kurtosis(M, S));
}

TEST_F(VecStats, RangeFormsCoverTheirElementsOnly) {
    Set(*A, X, false);
    double V = 99, P;
    // Range forms take (Index, Len): elements 2 .. 4 are 4, 0.5, 3.25.
    A->Mean(V, 2, 3);
    EXPECT_NEAR(V, (4.0 + 0.5 + 3.25) / 3, 1e-15);
    A->Sum(V, 1, 2);
    EXPECT_NEAR(V, 3.0, 1e-15);
    // Elements 1 .. 3: -1 * 4 * 0.5 = -2.
    A->Product(P, 1, 3);
    EXPECT_DOUBLE_EQ(P, -2.0);
    int32_t Idx;
    A->Max(V, Idx, 0, 4);
    // The index returned is the position in the whole vector: among 2.5, -1, 4, 0.5 the maximum 4
    // sits at 2.
    EXPECT_EQ(Idx, 2);
    A->Min(V, Idx, 2, 4);
    // Among elements 2 .. 5 the minimum -2 sits at position 5 of the vector.
    EXPECT_EQ(Idx, 5);
    EXPECT_DOUBLE_EQ(V, -2.0);
    EXPECT_NEAR(A->RMS(0, 2), std::sqrt((6.25 + 1.0) / 2), 1e-15);
    EXPECT_NEAR(Kelrune::RMS(*A, 0, 2), std::sqrt((6.25 + 1.0) / 2), 1e-15);
    // The mean passed in (1.0) is used as given: deviations 1.5 and -2 squared give 6.25, divided
    // by n - 1 = 1.
    EXPECT_NEAR(A->StdDev(1.0, 0, 2), std::sqrt((2.25 + 4.0) / 1), 1e-15);
}

TEST_F(VecStats, ComplexReductionsMatchNumpy) {
    Set(*A, Z, true);
    TCplx V;
    A->Mean(V);
    ExpectCplx(V, C(0.0625, 1.375));
    A->Sum(V);
    // Parts summed: 1 - 3 + 2 + 0.25 = 0.25 and 2 + 0.5 - 1 + 4 = 5.5; the mean above is this over
    // 4.
    ExpectCplx(V, C(0.25, 5.5));
    A->Product(V);
    ExpectCplx(V, C(24.625, -55.75));
    A->RMS(V, 0, 4);
    // The squares of Z sum to -7.1875 - i, so their mean is -1.796875 - 0.25i; the result matches
    // its principal square root.
    ExpectCplx(V, C(0.09302673572984281, -1.3436997334079328));
    EXPECT_NEAR(Kelrune::RMS(*A), 1.3469160876317054, 1e-14); // sqrt(|sum z^2| / n)
    EXPECT_NEAR(A->StdDev(Cplx(0.0625, 1.375)), 3.0405248998596717, 1e-14);
    EXPECT_NEAR(A->NormL1(), 11.521322105619038, 1e-13);
    EXPECT_NEAR(A->NormL2(), 5.942432162002357, 1e-14);
    EXPECT_NEAR(A->NormC(), 4.00780488547035, 1e-14);
    A->Mean(V, 1, 2);
    // (-3 + 0.5i + 2 - i) / 2 = -0.5 - 0.25i.
    ExpectCplx(V, C(-0.5, -0.25));
}

TEST_F(VecStats, ComplexExtremesBreakMagnitudeTiesByArgument) {
    Set(*A, {C(1, 0), C(0, 1), C(-1, 0), C(0, -1)}, true);
    TCplx V;
    // All four share magnitude 1, so the angle decides: -1+0i (angle pi) is largest at 2, and 0-1i
    // (angle -pi/2) is smallest at 3.
    EXPECT_EQ(A->Max(V, 0, 4), 2);
    ExpectCplx(V, C(-1, 0));
    EXPECT_EQ(A->Min(V, 0, 4), 3);
    // Within elements 1 .. 2 the angles are pi/2 and pi, so the maximum is -1+0i, reported at its
    // vector position 2.
    EXPECT_EQ(A->Max(V, 1, 2), 2); // index in the vector
    Set(*A, Z, true);
    // The magnitudes squared are 5, 9.25, 5 and 16.0625, so the largest is at 3.
    EXPECT_EQ(A->Max(V, 0, 4), 3);
    EXPECT_EQ(A->Min(V, 0, 4), 2); // |1+2i| = |2-i|: the smaller argument
    // An empty range returns position 0 and a NaN value.
    EXPECT_EQ(A->Max(V, 0, 0), 0);
    EXPECT_TRUE(std::isnan(V.Re));
}

TEST_F(VecStats, DotProductsMatchNumpy) {
    Set(*A, Z, true);
    Set(*B, W, true);
    TCplx V;
    A->DotProd(*B, V, true);
    ExpectCplx(V, C(-9.75, 22.125)); // vdot(w, z) = sum conj(w) z
    A->DotProd(*B, V, false);
    ExpectCplx(V, C(-3.75, 7.875));
    Set(*B, X, false);
    // Z has 4 elements and X 7, so only the first 4 products are summed: 2.5+5i, 3-0.5i, 8-4i and
    // 0.125+2i give 13.625+2.5i, in either order of operands.
    A->DotProd(*B, V, false); // over the smaller length
    ExpectCplx(V, C(13.625, 2.5));
    B->DotProd(*A, V, false);
    ExpectCplx(V, C(13.625, 2.5));
    Set(*A, {1, 2, 3}, false);
    // The real dot product also stops at the shorter vector: 1*2.5 + 2*(-1) + 3*4.
    EXPECT_DOUBLE_EQ(A->DotProd(*B), 2.5 - 2.0 + 12.0);
}

TEST_F(VecStats, NormsOfTheDifference) {
    Set(*B, X, false);
    Set(*A, Map(X, [](C V) { return 2.0 * V; }), false);
    // With A = 2X and B = X, true gives the norm of A - B over the norm of B, here 1, while false
    // gives the plain norm of A - B, which is X's own norm.
    EXPECT_NEAR(A->NormL2(*B, true), 1.0, 1e-15);
    EXPECT_NEAR(Kelrune::NormL1(*A, *B, false), 20.25, 1e-13);
    EXPECT_DOUBLE_EQ(A->NormC(*B, false), 7.0);
    Set(*A, Map(Z, [](C V) { return 2.0 * V; }), true);
    Set(*B, Z, true);
    EXPECT_NEAR(A->NormL2(*B, true), 1.0, 1e-15);
    EXPECT_NEAR(A->NormL1(*B, false), 11.521322105619038, 1e-13);
}

TEST_F(VecStats, EqualCountsNaNAsDifferenceAndHonoursTolerance) {
    // A NaN is within no tolerance of anything, itself included, as for the
    // scalar Equal and TQmat.Equal; equal infinities are equal.
    Set(*A, {1.0, NaNValue()}, false);
    Set(*B, {1.0, 5.0}, false);
    // A NaN element fails even a huge tolerance and even against itself.
    EXPECT_FALSE(A->Equal(*B, 0));
    EXPECT_FALSE(A->Equal(*B, 1e300));
    EXPECT_FALSE(A->Equal(*A, 0));
    Set(*A, {1.0, INF}, false);
    Set(*B, {1.0, INF}, false);
    // Equal infinities compare equal though their difference is NaN.
    EXPECT_TRUE(A->Equal(*B, 0.5));
    Set(*B, {1.0, 5.0}, false);
    Set(*A, {1.0, 5.1}, false);
    EXPECT_FALSE(A->Equal(*B, 0));
    // |5.1 - 5| is within 0.2 but not within 0.05 or 0.
    EXPECT_TRUE(Kelrune::Equal(*A, *B, 0.2));
    EXPECT_FALSE(A->Equal(*B, 0.05));
    Set(*A, {1.0}, false);
    // Different lengths are unequal whatever the tolerance, and so are real and complex vectors
    // with the same values.
    EXPECT_FALSE(A->Equal(*B, 1e9));
    Set(*A, {1.0, 5.0}, true);
    EXPECT_FALSE(A->Equal(*B, 1e9));
    A->Size(0, false);
    B->Size(0, false);
    // Two empty vectors are equal.
    EXPECT_TRUE(A->Equal(*B, 0));
}

TEST_F(VecStats, EmptyVectorsAndRanges) {
    // On empty input Mean gives 0 while Sum, Max, Median, NormL2 and RMS give NaN.
    EXPECT_EQ(A->Mean(), 0.0);
    EXPECT_TRUE(std::isnan(A->Sum()));
    EXPECT_TRUE(std::isnan(A->Max()));
    EXPECT_TRUE(std::isnan(A->Median()));
    EXPECT_TRUE(std::isnan(A->NormL2()));
    EXPECT_TRUE(std::isnan(A->RMS()));
    EXPECT_EQ(A->StdDev(0.0), 0.0);
    double V;
    int32_t Idx = 7;
    A->Max(V, Idx);
    EXPECT_TRUE(std::isnan(V));
    // On an empty vector Max resets the index to 0, but an empty range in Min below sets it to -1.
    EXPECT_EQ(Idx, 0);
    A->Product(V);
    // An empty product is 1.
    EXPECT_EQ(V, 1.0);
    Set(*A, X, false);
    A->Min(V, Idx, 3, 0);
    EXPECT_TRUE(std::isnan(V));
    EXPECT_EQ(Idx, -1);
    A->Product(V, 2, 0);
    EXPECT_EQ(V, 1.0);
    A->Mean(V, 2, 0);
    EXPECT_EQ(V, 0.0);
    V = 42;
    // Sum over an empty range leaves V as it was, so the 42 survives, unlike Mean and Product,
    // which write 0 and 1.
    A->Sum(V, 2, 0);
    EXPECT_EQ(V, 42.0);
    EXPECT_TRUE(std::isnan(A->RMS(1, 0)));
    // DotProd of two empty real vectors gives NaN, while the complex form on an empty operand
    // below gives 0.
    EXPECT_TRUE(std::isnan(B->DotProd(*A)));
    Set(*A, {3.0}, false);
    EXPECT_TRUE(std::isnan(A->StdDev(3.0, 0, 1))); // 0/0 for one element
    Set(*A, Z, true);
    TCplx CV;
    A->Product(CV, 1, 0);
    ExpectCplx(CV, C(1, 0));
    B->Size(0, true);
    A->DotProd(*B, CV, true);
    ExpectCplx(CV, C(0, 0));
}

TEST_F(VecStats, MedianOfOddAndEvenCountsLeavesTheVectorAlone) {
    Set(*A, {3, 1, 2}, false);
    EXPECT_EQ(A->Median(), 2.0);
    Set(*A, {4, 1, 3, 2}, false);
    EXPECT_EQ(A->Median(), 2.5);
    // Median must not reorder the vector it reads.
    ExpectValues(*A, {4, 1, 3, 2}, false, "median source");
}

// The median by selection against the middle of a sorted copy: random data
// on a coarse grid (many ties, signed zeros, infinities), continuous random
// data, sorted data and a short period (large counts take a sampled bracket
// around the middle, which these cases make hit and miss), odd and even
// counts, and a NaN anywhere giving NaN.
TEST_F(VecStats, MedianAgreesWithTheMiddleOfTheSortedData) {
    std::mt19937 Gen(2024);
    std::uniform_int_distribution<int> Grid(-8, 8);
    std::uniform_real_distribution<double> Uniform(-1.0, 1.0);
    // The four kinds are a coarse grid with ties, signed zeros and infinities; uniform reals;
    // ascending values; and the period-3 pattern 0, 1, 2.
    const std::function<double(int)> Kinds[] = {
        [&](int) {
            const int k = Grid(Gen);
            return k == 8 ? INFINITY : k == -8 ? -INFINITY : k == -7 ? -0.0 : k * 0.25;
        },
        [&](int) { return Uniform(Gen); },
        [](int i) { return i * 0.5; },
        [](int i) { return double(i % 3); },
    };
    for (const auto& Kind : Kinds)
        for (int N : {1, 2, 3, 4, 7, 10, 101, 4097, 70001, 70002}) {
            std::vector<double> X(static_cast<size_t>(N));
            for (int i = 0; i < N; ++i)
                X[i] = Kind(i);
            // Sizing then copying through ValuesPtr fills the vector with exactly the raw data
            // that is then sorted for the reference.
            A->Size(N, false);
            std::copy(X.begin(), X.end(), A->ValuesPtr());
            std::sort(X.begin(), X.end());
            // Odd counts take the middle element; even counts average the two middle ones, so N =
            // 4 with sorted 1, 2, 3, 4 gives 2.5.
            const double Expected = N % 2 == 1 ? X[N / 2] : (X[N / 2 - 1] + X[N / 2]) / 2;
            const double Got = A->Median();
            if (std::isnan(Expected))
                EXPECT_TRUE(std::isnan(Got)) << "N " << N; // -inf and +inf in the middle
            else
                EXPECT_EQ(Got, Expected) << "N " << N;
            // A NaN is put at the first, middle and last position in turn and the old value put
            // back, so each later check and the next size see the original data.
            for (int At : {0, N / 2, N - 1}) {
                const double Kept = A->ValuesPtr()[At];
                A->ValuesPtr()[At] = NAN;
                EXPECT_TRUE(std::isnan(A->Median())) << "N " << N << " NaN at " << At;
                A->ValuesPtr()[At] = Kept;
            }
        }
}

TEST(VecStatsNormal, KurtosisOfANormalSampleIsNearThree) {
    TVec V;
    V.Size(20000, false);
    // Box-Muller over a fixed low-discrepancy grid: deterministic and normal.
    for (int32_t I = 0; I < 10000; ++I) {
        // U1 takes cell midpoints, so it stays strictly inside (0, 1) and log(U1) is finite; each
        // pair of uniforms gives two normal values, filling all 20000 slots.
        const double U1 = (I + 0.5) / 10000, U2 = std::fmod(I * 0.6180339887498949, 1.0);
        const double R = std::sqrt(-2 * std::log(U1));
        V.Values()[2 * I] = R * std::cos(2 * M_PI * U2);
        V.Values()[2 * I + 1] = R * std::sin(2 * M_PI * U2);
    }
    const double M = V.Mean();
    // The tolerance of 0.1 allows for the sample; the check is that Kurtosis is not the excess
    // form, which would be near 0.
    EXPECT_NEAR(V.Kurtosis(M, V.StdDev(M)), 3.0, 0.1);
}

TEST_F(VecStats, ExactMessages) {
    Set(*A, Z, true);
    Set(*B, X, false);
    double V;
    int32_t Idx;
    TCplx CV;
    const struct {
        std::function<void()> Action;
        const char* Message;
    } Cases[] = {
        {[&] { A->Mean(); }, "Complex = True"},
        {[&] { A->Sum(); }, "Complex = True"},
        {[&] { A->Max(); }, "Complex = True"},
        {[&] { A->Max(V, Idx); }, "Complex = True"},
        {[&] { A->Product(V); }, "Complex = True"},
        {[&] { A->Median(); }, "Complex = True"},
        {[&] { A->Mean(V, 0, 9); }, "Index+Len > Length"}, // range before kind
        {[&] { A->Mean(V, 0, 2); }, "Complex = True"},
        {[&] { A->Min(V, Idx, 0, 9); }, "Complex = True"}, // kind before range
        {[&] { B->Min(V, Idx, 5, 3); }, "Len+Index > Length"},
        {[&] { A->RMS(1, 9); }, "Len+Index > Length"},
        {[&] { B->Mean(CV); }, "Complex = False"},
        {[&] { B->Mean(CV, 5, 3); }, "Index + Len > Length"},
        {[&] { B->Mean(CV, 0, 3); }, "Complex = False"},
        {[&] { B->Max(CV, 0, 99); }, "Complex = False"},
        {[&] { A->Max(CV, 3, 2); }, "Len+Index > Length"},
        {[&] { B->RMS(CV, 0, 1); }, "Complex = False"},
        {[&] { A->RMS(CV, 3, 2); }, "Index+Len > Length"},
        {[&] { B->Product(CV); }, "Complex = false"},
        {[&] { B->Product(CV, 6, 2); }, "Index+Len > Length"},
        {[&] { Kelrune::RMS(*B, 6, 2); }, "Index+Len > Vec.Length"},
        {[&] { B->DotProd(*A); }, "Vec.Complex or Self.Complex"},
        {[&] { B->DotProd(*B, CV, false); }, "not (Vec.Complex or Complex)"},
        {[&] { A->DotProd(*A, CV, false); }, "Self = Vec"},
        {[&] { A->DotProd(*B, CV, true); }, "Operation not supported: Conj(complex vector)*(real vector)!"},
        {[&] { B->StdDev(Cplx(0, 0)); }, "Complex = False"},
        {[&] { A->StdDev(Cplx(0, 0), 3, 2); }, "Len+Index > Length"},
        {[&] { A->NormL2(*B, false); }, "Complex <> Vec.Complex"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(RaisedMessage(Case.Action), Case.Message);
}

} // namespace
