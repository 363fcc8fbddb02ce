// Matrix reductions, comparison and sorting against numpy (values computed
// with numpy and embedded; complex sorts keyed by (|z|^2, angle) there).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/QmatReduce.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using Cx = std::complex<double>;
const double Nan = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The values fill M in row-major order. V must not be longer than Rows*Cols, and any elements past
// V keep whatever Size left in them.
void SetReal(TQmat& M, int32_t Rows, int32_t Cols, const std::vector<double>& V) {
    M.Size(Rows, Cols, false);
    for (size_t K = 0; K < V.size(); ++K)
        M.Values1D()[K] = V[K];
}

// Each element is written as one TCplx, so the storage underneath holds interleaved re, im
// doubles.
void SetCplx(TQmat& M, int32_t Rows, int32_t Cols, const std::vector<Cx>& V) {
    M.Size(Rows, Cols, true);
    for (size_t K = 0; K < V.size(); ++K)
        M.CValues1D()[K] = TCplx{V[K].real(), V[K].imag()};
}

// The doubles of M (complex: re, im pairs) equal Expected; NaN matches NaN.
void ExpectDoubles(const TQmat& M, const std::vector<double>& Expected, const std::string& What) {
    // A complex matrix has two doubles per element, so a 3 x 3 complex matrix must have 18.
    ASSERT_EQ(M.DoubleCount(), int64_t(Expected.size())) << What;
    for (size_t K = 0; K < Expected.size(); ++K) {
        if (std::isnan(Expected[K]))
            EXPECT_TRUE(std::isnan(M.Values1D()[K])) << What << " double " << K;
        else
            EXPECT_EQ(M.Values1D()[K], Expected[K]) << What << " double " << K;
    }
}

void ExpectCplx(const TCplx& Z, Cx Expected, const std::string& What) {
    // The tolerance is relative for values above 1 and absolute below it.
    EXPECT_NEAR(Z.Re, Expected.real(), 1e-14 * std::max(1.0, std::abs(Expected))) << What;
    EXPECT_NEAR(Z.Im, Expected.imag(), 1e-14 * std::max(1.0, std::abs(Expected))) << What;
}

// A real 3 x 4 and a complex 3 x 3 matrix with magnitude ties.
const std::vector<double> RealData{0.1, -2.5, 3.75, 1e-3, 4.2, 0.2, -7.125, 2.0, 0.3, 9.5, 0.0, -1.5};
// Five elements share magnitude 5, namely (3,4), (-5,0), (0,5), (4,-3) and (-3,-4). Extremes and
// sorts among them can only be decided by angle.
const std::vector<Cx> CplxData{{3, 4}, {-5, 0}, {1, -1}, {0, 5}, {4, -3}, {-1, 1}, {0.5, 0.25}, {-3, -4}, {2, 0}};

class QmatReduce : public KelruneTest::TCacheCheckedTest {
protected:
    void SetUp() override {
        TCacheCheckedTest::SetUp();
        // Records how many cached matrices are in use before each test. TearDown then detects any
        // temporary taken from the cache and not given back.
        FQmatUsed = QmatCacheUsed.load();
        SetReal(R, 3, 4, RealData);
        SetCplx(Z, 3, 3, CplxData);
    }
    void TearDown() override {
        EXPECT_EQ(QmatCacheUsed.load(), FQmatUsed) << "a temporary matrix was not returned";
        TCacheCheckedTest::TearDown();
    }
    int32_t FQmatUsed = 0;
    TQmat R, Z;
    TVec V;
};

// ---- Whole-matrix reductions ----------------------------------------------------------

TEST_F(QmatReduce, RealReductionsMatchNumpy) {
    // The largest element of RealData is 9.5 and the smallest -7.125.
    EXPECT_EQ(R.Max(), 9.5);
    EXPECT_EQ(R.Min(), -7.125);
    EXPECT_NEAR(R.Sum(), 8.926, 1e-14);
    EXPECT_NEAR(R.Mean(), 0.7438333333333333, 1e-15);
    EXPECT_EQ(Kelrune::Max(R), 9.5);
    EXPECT_EQ(Kelrune::Min(R), -7.125);
    EXPECT_NEAR(Kelrune::Mean(R), 0.7438333333333333, 1e-15);
    TQmat Ones;
    // Size returns the matrix, so SetVal can be chained onto it.
    Ones.Size(2, 2, false).SetVal(1.0);
    EXPECT_EQ(Ones.Sum(), 4.0);
}

TEST_F(QmatReduce, ComplexReductionsMatchNumpy) {
    TCplx X{};
    Z.Sum(X);
    ExpectCplx(X, {1.5, 2.25}, "Sum");
    Z.Mean(X);
    ExpectCplx(X, {0.16666666666666666, 0.25}, "Mean");
    Z.Max(X);
    // Among the magnitude-5 elements the angles run from about -2.21 for (-3,-4) up to pi for
    // (-5,0). The largest angle wins, and (-5,0) is the maximum.
    ExpectCplx(X, {-5, 0}, "Max: of the magnitude-5 elements the largest angle");
    Z.Min(X);
    // (0.5, 0.25) is the smallest magnitude, about 0.56, so no tie-break is needed.
    ExpectCplx(X, {0.5, 0.25}, "Min");
}

TEST_F(QmatReduce, ComplexExtremesBreakMagnitudeTiesByAngle) {
    // Arguments pi/2, 0 and pi; then all four quadrants at magnitude 5.
    const struct {
        std::vector<Cx> Values;
        Cx Max, Min;
    } Cases[] = {
        {{{0, 1}, {1, 0}, {-1, 0}}, {-1, 0}, {1, 0}},
        {{{3, -4}, {-3, -4}, {3, 4}, {-3, 4}}, {-3, 4}, {-3, -4}},
        {{{-3, 4}, {3, 4}, {-3, -4}, {3, -4}}, {-3, 4}, {-3, -4}},
        {{{0, 1}, {0, 1}, {0, -1}}, {0, 1}, {0, -1}},
    };
    for (const auto& C : Cases) {
        SetCplx(Z, 1, int32_t(C.Values.size()), C.Values);
        TCplx X{};
        Z.Max(X);
        ExpectCplx(X, C.Max, "Max");
        Z.Min(X);
        ExpectCplx(X, C.Min, "Min");
    }
}

TEST_F(QmatReduce, NaNNeverWinsAgainstANumber) {
    SetReal(R, 2, 2, {Nan, 3.0, -1.0, Nan});
    // Max and Min skip the NaNs, but Sum and Mean take them in and return NaN.
    EXPECT_EQ(R.Max(), 3.0);
    EXPECT_EQ(R.Min(), -1.0);
    EXPECT_TRUE(std::isnan(R.Sum()));
    EXPECT_TRUE(std::isnan(R.Mean()));
    // A NaN in the first place does not stick as the complex extreme.
    SetCplx(Z, 1, 3, {{Nan, 0}, {1, 1}, {0, Nan}});
    TCplx X{};
    Z.Max(X);
    ExpectCplx(X, {1, 1}, "Max");
    Z.Min(X);
    ExpectCplx(X, {1, 1}, "Min");
    // With no number to compare, the NaN element itself is returned.
    SetCplx(Z, 1, 2, {{Nan, 0}, {0, Nan}});
    Z.Max(X);
    EXPECT_TRUE(std::isnan(X.Re));
}

TEST_F(QmatReduce, EmptyMatrices) {
    R.Size(0, 0, false);
    // Max, Min and Mean of no elements are NaN, but the sum is 0.
    EXPECT_TRUE(std::isnan(R.Max()));
    EXPECT_TRUE(std::isnan(R.Min()));
    EXPECT_TRUE(std::isnan(R.Mean()));
    EXPECT_EQ(R.Sum(), 0.0);
    Z.Size(0, 3, true);
    TCplx X{7, 7};
    Z.Min(X);
    EXPECT_TRUE(std::isnan(X.Re) && std::isnan(X.Im));
    X = {7, 7};
    Z.Max(X);
    EXPECT_TRUE(std::isnan(X.Re) && std::isnan(X.Im));
    X = {7, 7};
    Z.Mean(X);
    EXPECT_TRUE(std::isnan(X.Re) && std::isnan(X.Im));
    Z.Sum(X);
    EXPECT_EQ(X.Re, 0.0);
    EXPECT_EQ(X.Im, 0.0);
}

TEST_F(QmatReduce, KindIsAlwaysChecked) {
    TCplx X{};
    for (bool Check : {true, false}) {
        // The condition-check switch does not turn off the kind test: both settings raise the same
        // messages.
        R.SetConditionCheck(Check);
        Z.SetConditionCheck(Check);
        EXPECT_EQ(RaisedMessage([&] { Z.Max(); }), "Complex = True");
        EXPECT_EQ(RaisedMessage([&] { Z.Min(); }), "Complex = True");
        EXPECT_EQ(RaisedMessage([&] { Z.Mean(); }), "Complex = True");
        EXPECT_EQ(RaisedMessage([&] { Z.Sum(); }), "Complex = True");
        EXPECT_EQ(RaisedMessage([&] { Kelrune::Max(Z); }), "Complex = True");
        EXPECT_EQ(RaisedMessage([&] { R.Max(X); }), "Complex = False");
        EXPECT_EQ(RaisedMessage([&] { R.Min(X); }), "Complex = False");
        EXPECT_EQ(RaisedMessage([&] { R.Mean(X); }), "Complex = False");
        EXPECT_EQ(RaisedMessage([&] { R.Sum(X); }), "Complex = False");
    }
    // The kind is tested before emptiness.
    R.Size(0, 0, false);
    // A real empty matrix still raises for the complex form instead of returning NaN.
    EXPECT_EQ(RaisedMessage([&] { R.Max(X); }), "Complex = False");
}

// ---- Row and column sums ------------------------------------------------------------------

TEST_F(QmatReduce, RowAndColumnSumsMatchNumpy) {
    using KelruneTest::ExpectValues;
    // SumCols gives one entry per column and SumRows one per row. For example, column 0 is 0.1 +
    // 4.2 + 0.3 = 4.6.
    R.SumCols(V);
    ExpectValues(V, {4.6, 7.2, -3.375, 0.5009999999999999}, false, "SumCols");
    R.SumRows(V);
    ExpectValues(V, {1.351, -0.7249999999999996, 8.3}, false, "SumRows");
    R.MeanCols(V);
    ExpectValues(V, {1.5333333333333332, 2.4, -1.125, 0.16699999999999995}, false, "MeanCols");
    R.MeanRows(V);
    ExpectValues(V, {0.33775, -0.1812499999999999, 2.075}, false, "MeanRows");
    Z.SumCols(V);
    ExpectValues(V, {{3.5, 9.25}, {-4.0, -7.0}, {2.0, 0.0}}, true, "complex SumCols");
    Z.SumRows(V);
    ExpectValues(V, {{-1.0, 3.0}, {3.0, 3.0}, {-0.5, -3.75}}, true, "complex SumRows");
    Z.MeanCols(V);
    ExpectValues(
        V,
        {{1.1666666666666665, 3.083333333333333}, {-1.3333333333333333, -2.333333333333333}, {0.6666666666666666, 0.0}},
        true, "complex MeanCols");
    Z.MeanRows(V);
    ExpectValues(V, {{-0.3333333333333333, 1.0}, {1.0, 1.0}, {-0.16666666666666666, -1.25}}, true, "complex MeanRows");
}

TEST_F(QmatReduce, SumsOfEmptyColumnsAreZeroAndTheirMeansNaN) {
    // A 0 x 2 matrix gives two column sums of 0, and two means of 0 / 0, which are NaN. It gives
    // no row sums at all.
    R.Size(0, 2, false);
    R.SumCols(V);
    KelruneTest::ExpectValues(V, {0.0, 0.0}, false, "SumCols");
    R.MeanCols(V);
    ASSERT_EQ(V.Length(), 2);
    EXPECT_TRUE(std::isnan(V.Values()[0]) && std::isnan(V.Values()[1]));
    R.SumRows(V);
    EXPECT_EQ(V.Length(), 0);
}

// ---- Comparison ----------------------------------------------------------------------------

TEST_F(QmatReduce, EqualComparesShapeKindAndValues) {
    TQmat A, B;
    SetReal(A, 2, 3, {1, 2, 3, 4, 5, 6});
    SetReal(B, 3, 2, {1, 2, 3, 4, 5, 6});
    // The six numbers agree but 2 x 3 differs from 3 x 2, so Equal is false at any tolerance.
    EXPECT_FALSE(A.Equal(B, 0.0)) << "same numbers, other shape";
    EXPECT_FALSE(Kelrune::Equal(A, B, 1.0));
    B.Copy(A);
    EXPECT_TRUE(A.Equal(B, 0.0));
    B.Values1D()[4] = 5.0 + 1e-9;
    EXPECT_FALSE(A.Equal(B, 0.0));
    // The difference is 1e-9: within 1e-8 it passes, but 1e-10 and 0 reject it.
    EXPECT_TRUE(A.Equal(B, 1e-8));
    EXPECT_FALSE(A.Equal(B, 1e-10));
    // The kind counts even when the doubles agree.
    TQmat C;
    SetCplx(C, 2, 1, {{1, 2}, {3, 4}});
    TQmat D;
    SetReal(D, 2, 2, {1, 2, 3, 4});
    // C is 2 x 1 complex and D 2 x 2 real. Their four doubles match, but the kinds differ.
    EXPECT_FALSE(C.Equal(D, 0.0));
    // The imaginary parts are compared too.
    TQmat E;
    SetCplx(E, 2, 1, {{1, 2}, {3, 4.5}});
    EXPECT_FALSE(C.Equal(E, 0.4));
    // The imaginary parts differ by 0.5, so a tolerance of exactly 0.5 already accepts them: the
    // bound is inclusive.
    EXPECT_TRUE(C.Equal(E, 0.5));
    // Empty matrices of one shape agree.
    A.Size(0, 0, false);
    B.Size(0, 0, false);
    // Two empty 0 x 0 real matrices compare equal.
    EXPECT_TRUE(A.Equal(B, 0.0));
}

TEST_F(QmatReduce, NaNIsADifferenceInfinityIsNot) {
    TQmat A, B;
    for (double Tol : {0.0, 1e-6}) {
        SetReal(A, 1, 2, {Nan, 1.0});
        SetReal(B, 1, 2, {5.0, 1.0});
        EXPECT_FALSE(A.Equal(B, Tol)) << Tol;
        EXPECT_FALSE(B.Equal(A, Tol)) << Tol;
        B.Values1D()[0] = Nan;
        // A NaN on both sides still counts as a difference.
        EXPECT_FALSE(A.Equal(B, Tol)) << "NaN equals nothing, as Rodu387.Equal";
        SetReal(A, 1, 2, {Inf, -Inf});
        B.Copy(A);
        // Equal infinities compare equal at both tolerances, even though Inf - Inf is NaN.
        EXPECT_TRUE(A.Equal(B, Tol)) << Tol;
    }
}

// ---- Sorting ---------------------------------------------------------------------------------

TEST_F(QmatReduce, SortEachRowMatchesNumpy) {
    SetReal(R, 2, 3, {3, 1, 2, 0, -1, 5});
    // Without a column argument, each row is sorted on its own.
    R.SortAscend();
    ExpectDoubles(R, {1, 2, 3, -1, 0, 5}, "small");
    SetReal(R, 3, 4, RealData);
    R.SortAscend();
    ExpectDoubles(R, {-2.5, 0.001, 0.1, 3.75, -7.125, 0.2, 2.0, 4.2, -1.5, 0.0, 0.3, 9.5}, "ascend");
    SetReal(R, 3, 4, RealData);
    R.SortDescend();
    ExpectDoubles(R, {3.75, 0.1, 0.001, -2.5, 4.2, 2.0, 0.2, -7.125, 9.5, 0.3, 0.0, -1.5}, "descend");
}

TEST_F(QmatReduce, SortEachComplexRowByMagnitudeThenAngle) {
    // Row 0 ascending puts (1,-1) first with magnitude sqrt(2), then the two magnitude-5 elements
    // by angle: (3,4) at about 0.93 before (-5,0) at pi.
    Z.SortAscend();
    ExpectDoubles(Z, {1, -1, 3, 4, -5, 0, -1, 1, 4, -3, 0, 5, 0.5, 0.25, 2, 0, -3, -4}, "ascend");
    SetCplx(Z, 3, 3, CplxData);
    Z.SortDescend();
    ExpectDoubles(Z, {-5, 0, 3, 4, 1, -1, 0, 5, 4, -3, -1, 1, -3, -4, 2, 0, 0.5, 0.25}, "descend");
}

TEST_F(QmatReduce, SortRowsPutsNaNLastInBothDirections) {
    const std::vector<double> Data{2, Nan, -1, 0, Nan, 7};
    SetReal(R, 2, 3, Data);
    R.SortAscend();
    // NaN ends each row in both directions: descending does not simply reverse the ascending
    // order.
    ExpectDoubles(R, {-1, 2, Nan, 0, 7, Nan}, "ascend");
    SetReal(R, 2, 3, Data);
    R.SortDescend();
    ExpectDoubles(R, {2, -1, Nan, 7, 0, Nan}, "descend");
    SetCplx(Z, 1, 3, {{Nan, 1}, {2, 0}, {1, 0}});
    Z.SortAscend();
    // A complex element with a NaN part also goes last.
    ExpectDoubles(Z, {1, 0, 2, 0, Nan, 1}, "complex ascend");
}

TEST_F(QmatReduce, SortByColumnMatchesNumpyStableArgsort) {
    SetReal(R, 3, 2, {3, 1, 1, 2, 2, 0});
    // With a column argument, whole rows move keyed by that column. In the small case column 1
    // holds 1, 2, 0, so the rows come out as (2,0), (3,1), (1,2).
    R.SortAscend(1);
    ExpectDoubles(R, {2, 0, 3, 1, 1, 2}, "small");
    const struct {
        int32_t Col;
        bool Ascend;
        std::vector<double> Expected;
    } Cases[] = {
        {0, true, {0.1, -2.5, 3.75, 0.001, 0.3, 9.5, 0.0, -1.5, 4.2, 0.2, -7.125, 2.0}},
        {0, false, {4.2, 0.2, -7.125, 2.0, 0.3, 9.5, 0.0, -1.5, 0.1, -2.5, 3.75, 0.001}},
        {2, true, {4.2, 0.2, -7.125, 2.0, 0.3, 9.5, 0.0, -1.5, 0.1, -2.5, 3.75, 0.001}},
        {3, true, {0.3, 9.5, 0.0, -1.5, 0.1, -2.5, 3.75, 0.001, 4.2, 0.2, -7.125, 2.0}},
        {3, false, {4.2, 0.2, -7.125, 2.0, 0.1, -2.5, 3.75, 0.001, 0.3, 9.5, 0.0, -1.5}},
    };
    for (const auto& C : Cases) {
        SetReal(R, 3, 4, RealData);
        C.Ascend ? R.SortAscend(C.Col) : R.SortDescend(C.Col);
        ExpectDoubles(R, C.Expected, "column " + std::to_string(C.Col) + (C.Ascend ? " ascend" : " descend"));
    }
}

TEST_F(QmatReduce, SortComplexRowsByColumn) {
    const struct {
        int32_t Col;
        bool Ascend;
        std::vector<double> Expected;
    } Cases[] = {
        // magnitude ties between rows 0 and 1
        {0, true, {0.5, 0.25, -3, -4, 2, 0, 3, 4, -5, 0, 1, -1, 0, 5, 4, -3, -1, 1}},
        {0, false, {0, 5, 4, -3, -1, 1, 3, 4, -5, 0, 1, -1, 0.5, 0.25, -3, -4, 2, 0}},
        // all three magnitudes 5: the angle alone decides
        {1, true, {0.5, 0.25, -3, -4, 2, 0, 0, 5, 4, -3, -1, 1, 3, 4, -5, 0, 1, -1}},
        {1, false, {3, 4, -5, 0, 1, -1, 0, 5, 4, -3, -1, 1, 0.5, 0.25, -3, -4, 2, 0}},
        {2, true, {3, 4, -5, 0, 1, -1, 0, 5, 4, -3, -1, 1, 0.5, 0.25, -3, -4, 2, 0}},
    };
    for (const auto& C : Cases) {
        SetCplx(Z, 3, 3, CplxData);
        C.Ascend ? Z.SortAscend(C.Col) : Z.SortDescend(C.Col);
        ExpectDoubles(Z, C.Expected, "column " + std::to_string(C.Col) + (C.Ascend ? " ascend" : " descend"));
    }
}

TEST_F(QmatReduce, SortByColumnKeepsEqualRowsInOrderAndNaNLast) {
    SetReal(R, 4, 2, {1, 10, Nan, 20, 1, 30, 0, 40});
    // The two rows keyed 1 keep their input order (10 before 30) both ascending and descending,
    // and the NaN row goes last.
    R.SortAscend(0);
    ExpectDoubles(R, {0, 40, 1, 10, 1, 30, Nan, 20}, "ascend");
    SetReal(R, 4, 2, {1, 10, Nan, 20, 1, 30, 0, 40});
    R.SortDescend(0);
    ExpectDoubles(R, {1, 10, 1, 30, 0, 40, Nan, 20}, "descend");
}

TEST_F(QmatReduce, SortByColumnRejectsAColumnOutsideTheMatrix) {
    for (bool Check : {true, false}) {
        R.SetConditionCheck(Check);
        for (int32_t Col : {-1, 4}) {
            // The columns -1 and 4 both lie outside 0..3. The check runs with condition checks on
            // or off and leaves the matrix untouched.
            EXPECT_EQ(RaisedMessage([&] { R.SortAscend(Col); }), "SortAscend: Col out of range");
            EXPECT_EQ(RaisedMessage([&] { R.SortDescend(Col); }), "SortDescend: Col out of range");
        }
    }
    ExpectDoubles(R, RealData, "untouched");
    R.Size(0, 0, false);
    // An empty matrix has no column 0, but sorting its rows raises nothing.
    EXPECT_EQ(RaisedMessage([&] { R.SortAscend(0); }), "SortAscend: Col out of range");
    EXPECT_EQ(RaisedMessage([&] { R.SortAscend(); }), "");
}

} // namespace
