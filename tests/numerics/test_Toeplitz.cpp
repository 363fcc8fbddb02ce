#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/numerics/Toeplitz.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/tests/common/CplxConvert.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using Cplx = std::complex<double>;

void Fill(TVec& V, const std::vector<double>& Values) {
    V.Size(int32_t(Values.size()), false);
    for (std::size_t i = 0; i < Values.size(); ++i)
        V.Values()[i] = Values[i];
}

void Fill(TVec& V, const std::vector<Cplx>& Values) {
    V.Size(int32_t(Values.size()), true);
    for (std::size_t i = 0; i < Values.size(); ++i)
        V.CValues()[i] = KelruneTest::ToCplx(Values[i]);
}

std::vector<double> RealOf(const TVec& V) { return {V.Values().begin(), V.Values().end()}; }

std::vector<Cplx> CplxOf(const TVec& V) {
    std::vector<Cplx> Out;
    for (const TCplx& Z : V.CValues())
        Out.push_back(KelruneTest::ToStd(Z));
    return Out;
}

template <class T>
void ExpectNear(const std::vector<T>& Actual, const std::vector<T>& Expected, double Tol) {
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t i = 0; i < Actual.size(); ++i)
        EXPECT_LE(std::abs(Actual[i] - Expected[i]), Tol) << "element " << i;
}

// The matrix written out element by element, as the definition gives it:
// T[i][j] = r[j-i] on and above the diagonal, c[i-j-1] below it.
template <class T>
T Element(const std::vector<T>& r, const std::vector<T>& c, std::size_t i, std::size_t j) {
    return j >= i ? r[j - i] : c[i - j - 1];
}

// max_i |(T*x - b)_i| with the explicit matrix.
template <class T>
double Residual(const std::vector<T>& r, const std::vector<T>& c, const std::vector<T>& x, const std::vector<T>& b) {
    double Worst = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        T Row{};
        for (std::size_t j = 0; j < x.size(); ++j)
            Row += Element(r, c, i, j) * x[j];
        Worst = std::max(Worst, std::abs(Row - b[i]));
    }
    return Worst;
}

template <class T>
std::vector<T> SolveVia(const std::vector<T>& r, const std::vector<T>& c, const std::vector<T>& b) {
    TVec Row, Col, B, X;
    Fill(Row, r);
    Fill(Col, c);
    Fill(B, b);
    ToeplitzSolve(Row, Col, B, X);
    EXPECT_EQ(X.Complex(), B.Complex());
    if constexpr (std::is_same_v<T, Cplx>)
        return CplxOf(X);
    else
        return RealOf(X);
}

// ---- ToeplitzSolve against outside references ----------------------------------------

// scipy.linalg.solve_toeplitz((c_full, r), b) of a non-symmetric system.
TEST(ToeplitzSolve, RealNonSymmetricMatchesScipy) {
    const std::vector<double> r{5.0, -1.5, 0.75, 2.0, -0.25}, c{2.5, -1.0, 0.5, 1.25}, b{1.0, -2.0, 3.5, 0.25, -4.0};
    const std::vector<double> Expected{0.24731079261821037, -0.05035454538260034, 0.7024395219616772,
                                       -0.47905482703162333, -0.47677692570814556};
    const auto x = SolveVia(r, c, b);
    ExpectNear(x, Expected, 1e-14);
    EXPECT_LT(Residual(r, c, x, b), 1e-13);
}

// Complex arithmetic without conjugation: the row and the column are
// independent, as scipy treats them.
TEST(ToeplitzSolve, ComplexNonHermitianMatchesScipy) {
    const std::vector<Cplx> r{{4, 1}, {-1, 0.5}, {0.5, -2}, {0.25, 0.75}}, c{{1.5, -1}, {-0.5, 0.25}, {2, 1}},
        b{{1, -1}, {2, 0.5}, {-3, 2}, {0.5, 4}};
    const std::vector<Cplx> Expected{{0.15294183688287272, -0.6708210097799754},
                                     {0.1813806776539536, 0.6220039964524462},
                                     {-0.668803033470811, 0.578952385750411},
                                     {0.2760047455761221, 0.9102801634543154}};
    const auto x = SolveVia(r, c, b);
    ExpectNear(x, Expected, 1e-14);
    EXPECT_LT(Residual(r, c, x, b), 1e-13);
}

// Small systems with closed forms: 1 x 1, the 2 x 2 formula by Cramer's
// rule, and a symmetric 3 x 3 whose solution is all ones.
TEST(ToeplitzSolve, SmallSystemsHaveClosedForms) {
    EXPECT_EQ(SolveVia<double>({4.0}, {}, {3.0}), std::vector<double>{0.75});

    const double r0 = 3, r1 = -2, c0 = 0.5, b0 = 1.5, b1 = -4;
    const double Det = r0 * r0 - r1 * c0;
    ExpectNear(SolveVia<double>({r0, r1}, {c0}, {b0, b1}), {(r0 * b0 - r1 * b1) / Det, (r0 * b1 - c0 * b0) / Det},
               1e-15);

    ExpectNear(SolveVia<double>({4, 1, 0}, {1, 0}, {5, 6, 5}), {1, 1, 1}, 1e-15);
}

// A larger system checked by its residual against the explicit matrix.
TEST(ToeplitzSolve, LargeSystemResidual) {
    const int n = 60;
    std::vector<double> r(n), c(n - 1), b(n);
    for (int k = 0; k < n; ++k) {
        r[k] = k == 0 ? 8.0 : std::sin(1.3 * k) / (k + 1);
        b[k] = std::cos(0.7 * k) + 0.1 * k;
    }
    for (int k = 0; k < n - 1; ++k)
        c[k] = std::cos(2.1 * k + 0.4) / (k + 2);
    EXPECT_LT(Residual(r, c, SolveVia(r, c, b), b), 1e-12);

    std::vector<Cplx> rz(n), cz(n - 1), bz(n);
    for (int k = 0; k < n; ++k) {
        rz[k] = k == 0 ? Cplx(6, 2) : Cplx(std::sin(1.3 * k), std::cos(0.9 * k)) / double(k + 1);
        bz[k] = Cplx(std::cos(0.7 * k), 0.05 * k);
    }
    for (int k = 0; k < n - 1; ++k)
        cz[k] = Cplx(std::cos(2.1 * k), -std::sin(0.3 * k)) / double(k + 2);
    EXPECT_LT(Residual(rz, cz, SolveVia(rz, cz, bz), bz), 1e-12);
}

// The solution may overwrite the right-hand side, the row or the column.
TEST(ToeplitzSolve, TargetMayBeAnOperand) {
    const std::vector<double> r{5.0, -1.5, 0.75}, c{2.5, -1.0}, b{1.0, -2.0, 3.5};
    const auto Expected = SolveVia(r, c, b);
    TVec Row, Col, B;
    auto Reset = [&] {
        Fill(Row, r);
        Fill(Col, c);
        Fill(B, b);
    };
    Reset();
    ToeplitzSolve(Row, Col, B, B);
    EXPECT_EQ(RealOf(B), Expected);
    Reset();
    ToeplitzSolve(Row, Col, B, Row);
    EXPECT_EQ(RealOf(Row), Expected);
    Reset();
    ToeplitzSolve(Row, Col, B, Col);
    EXPECT_EQ(RealOf(Col), Expected);

    // The kernel with one array for b and x.
    std::vector<double> x = b, w(3), v(3);
    SolveReal(r.data(), c.data(), x.data(), x.data(), w.data(), v.data(), 3);
    EXPECT_EQ(x, Expected);
}

// ---- ToeplitzSolve errors ----------------------------------------------------------------

struct TOperandCase {
    const char* Name;
    int32_t RowLen, ColLen, BLen;
    bool RowCplx, ColCplx, BCplx;
    const char* Message;
};

// The three tests in their order; they are made with ConditionCheck off too,
// since mismatched operands would be read past their ends.
TEST(ToeplitzSolve, RejectsOperandsThatDoNotFit) {
    const TOperandCase Cases[] = {
        {"col vs b", 3, 2, 4, false, false, false, "(FirstCol.Length+1) <> B.Length"},
        {"empty system", 0, 0, 0, false, false, false, "(FirstCol.Length+1) <> B.Length"},
        {"col vs b first", 5, 2, 4, true, false, false, "(FirstCol.Length+1) <> B.Length"},
        {"row vs col", 4, 2, 3, false, false, false, "FirstRow.Length <> (FirstCol.Length+1)"},
        {"row vs col before flags", 4, 2, 3, true, false, false, "FirstRow.Length <> (FirstCol.Length+1)"},
        {"row vs col flag", 3, 2, 3, true, false, true,
         "(FirstRow.Complex <> FirstCol.Complex) or (FirstRow.Complex <> B.Complex)"},
        {"row vs b flag", 3, 2, 3, false, false, true,
         "(FirstRow.Complex <> FirstCol.Complex) or (FirstRow.Complex <> B.Complex)"},
    };
    for (bool Check : {true, false}) {
        for (const auto& C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (Check ? " checked" : " unchecked"));
            TVec Row, Col, B, X;
            Row.Size(C.RowLen, C.RowCplx).SetVal(1.0);
            Col.Size(C.ColLen, C.ColCplx);
            B.Size(C.BLen, C.BCplx);
            X.SetConditionCheck(Check);
            EXPECT_EQ(RaisedMessage([&] { ToeplitzSolve(Row, Col, B, X); }), C.Message);
            EXPECT_EQ(X.Length(), 0);
        }
    }
}

// The recursion has no pivoting: a singular leading submatrix raises instead
// of dividing by zero, also when the whole matrix is regular.
TEST(ToeplitzSolve, ZeroPivotRaises) {
    EXPECT_EQ(RaisedMessage([] { SolveVia<double>({0, 1}, {1}, {1, 1}); }), ToeplitzZeroPivotMsg);
    EXPECT_EQ(RaisedMessage([] { SolveVia<Cplx>({0.0, 1.0}, {1.0}, {1.0, 1.0}); }), ToeplitzZeroPivotMsg);
    // [[1 1 0] [1 1 1] [2 1 1]] has determinant 1; its leading 2 x 2 block
    // is singular.
    EXPECT_EQ(RaisedMessage([] { SolveVia<double>({1, 1, 0}, {1, 2}, {1, 2, 3}); }), ToeplitzZeroPivotMsg);
    EXPECT_EQ(RaisedMessage([] { SolveVia<Cplx>({{0, 1}, {0, 1}}, {{0, 1}}, {1.0, 1.0}); }), ToeplitzZeroPivotMsg);
}

// ---- Levinson --------------------------------------------------------------------------

// The predictor solves the Yule-Walker equations: the reference is
// scipy.linalg.solve_toeplitz(R[:-1], -R[1:]) with the leading 1 prepended.
TEST(Levinson, RealMatchesYuleWalkerSolve) {
    TVec R, A;
    Fill(R, std::vector<double>{2.0, 1.2, 0.5, -0.3, 0.1});
    Levinson(R, A);
    ASSERT_FALSE(A.Complex());
    ExpectNear(RealOf(A), {1.0, -0.8675381263616558, -0.029629629629629638, 0.7629629629629631, -0.6305010893246189},
               1e-14);

    Fill(R, std::vector<double>{1.0, 0.5});
    Levinson(R, A);
    EXPECT_EQ(RealOf(A), (std::vector<double>{1.0, -0.5}));
}

// A Hermitian autocorrelation: the system matrix has the column R[0..n-2]
// and the conjugated row; the filter starts with exactly (1, 0).
TEST(Levinson, ComplexHermitianMatchesYuleWalkerSolve) {
    const std::vector<Cplx> Seq{{3, 0}, {1, 0.5}, {0.4, -0.2}, {0.1, 0.3}};
    TVec R, A;
    Fill(R, Seq);
    Levinson(R, A);
    ASSERT_TRUE(A.Complex());
    const auto a = CplxOf(A);
    EXPECT_EQ(a[0], Cplx(1, 0));
    ExpectNear(a,
               {{1.0, 0.0},
                {-0.39188481675392667, -0.25549738219895285},
                {-0.048691099476439806, 0.29476439790575915},
                {0.1013089005235602, -0.1821989528795811}},
               1e-14);
    // The equations themselves: sum_k a[k] R[i-k] = 0 for i = 1..n-1 with
    // R[-k] = conj(R[k]).
    for (std::size_t i = 1; i < Seq.size(); ++i) {
        Cplx Sum{};
        for (std::size_t k = 0; k < Seq.size(); ++k)
            Sum += a[k] * (i >= k ? Seq[i - k] : std::conj(Seq[k - i]));
        EXPECT_LT(std::abs(Sum), 1e-14) << "equation " << i;
    }
    EXPECT_EQ(CplxOf(R), Seq) << "R is only read";
}

TEST(Levinson, ShortSequenceLeavesTargetAlone) {
    TVec A;
    Fill(A, std::vector<double>{7, 8, 9});
    for (int32_t n : {0, 1}) {
        TVec R;
        R.Size(n, true).SetVal(2.0);
        Levinson(R, A);
        EXPECT_EQ(RealOf(A), (std::vector<double>{7, 8, 9}));
    }
}

TEST(Levinson, TargetMayBeTheSequence) {
    TVec R, A;
    Fill(R, std::vector<double>{2.0, 1.2, 0.5, -0.3, 0.1});
    Levinson(R, A);
    Levinson(R, R);
    EXPECT_EQ(RealOf(R), RealOf(A));
}

TEST(Levinson, ZeroLagZeroRaises) {
    TVec R, A;
    Fill(R, std::vector<double>{0.0, 1.0, 0.5});
    EXPECT_EQ(RaisedMessage([&] { Levinson(R, A); }), ToeplitzZeroPivotMsg);
}

} // namespace
