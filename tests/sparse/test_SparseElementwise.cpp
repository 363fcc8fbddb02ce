// Element-wise operations and statistics of the sparse matrix: functions of
// the stored values against numpy, two-matrix forms combined by (row,
// column), statistics over all elements, and sources that are the result.
#include <gtest/gtest.h>

#include <cmath>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/sparse/SparseRef.h"
#include "kelrune/tests/sparse/data/SparseOpsReference.h"

using namespace Kelrune;
using namespace KelruneTest;
namespace R = SparseOpsReference;

namespace {

// A copy of Ref's pattern with the values Values (of the kind Complex).
TRef WithValues(const TRef& Ref, bool Complex, const std::vector<double>& Values) {
    // The copy keeps Ref's column starts and row indices and swaps only the values, so an expected
    // result always has the source's pattern. For a complex kind, Values holds interleaved (real,
    // imaginary) pairs, one pair per stored entry.
    return {Ref.Rows, Ref.Cols, Complex, Ref.Ap, Ref.Ai, Values};
}

} // namespace

TEST(SparseElementwise, FunctionsOfTheStoredValuesMatchNumpy) {
    using TOp = void (*)(TSparseQmat&, const TSparseQmat&);
    // Each case pairs a source reference with a function and its expected result. Only Expected's
    // Complex flag and X are used, so X must hold one value (or pair) per stored entry of Src.
    // "Abs complex" reuses Mag_AZ because both give the modulus.
    const struct {
        const char* Name;
        const TRef& Src;
        TOp Op;
        const TDenseRef& Expected;
    } Cases[] = {
        {"Cos", R::A, [](TSparseQmat& D, const TSparseQmat& S) { D.Cos(S); }, R::Cos_A},
        {"Exp", R::A, [](TSparseQmat& D, const TSparseQmat& S) { D.Exp(S); }, R::Exp_A},
        {"Sqr", R::A, [](TSparseQmat& D, const TSparseQmat& S) { D.Sqr(S); }, R::Sqr_A},
        {"Tanh", R::A, [](TSparseQmat& D, const TSparseQmat& S) { D.Tanh(S); }, R::Tanh_A},
        {"ArcTan", R::A, [](TSparseQmat& D, const TSparseQmat& S) { D.ArcTan(S); }, R::ArcTan_A},
        {"Exp complex", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.Exp(S); }, R::Exp_AZ},
        {"Cos complex", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.Cos(S); }, R::Cos_AZ},
        {"Mag", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.Mag(S); }, R::Mag_AZ},
        {"Abs complex", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.Abs(S); }, R::Mag_AZ},
        {"PhaseSpectrum", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.PhaseSpectrum(S); }, R::Phase_AZ},
        {"Sqrt complex", R::AZ, [](TSparseQmat& D, const TSparseQmat& S) { D.Sqrt(S); }, R::Sqrt_AZ},
    };
    for (const auto& Case : Cases) {
        // The expected matrix takes Src's pattern, so the check also fails if a function adds or
        // drops stored entries.
        const TRef Expected = WithValues(Case.Src, Case.Expected.Complex, Case.Expected.X);
        TSparseQmat Src, Dst;
        Load(Src, Case.Src);
        Case.Op(Dst, Src);
        ExpectSparse(Dst, Expected, Case.Name, 1e-13);
        // The source must come through the two-matrix form unchanged before it is reused as its
        // own destination.
        ExpectSparse(Src, Case.Src, std::string(Case.Name) + " source");
        // The source may be the result.
        Case.Op(Src, Src);
        ExpectSparse(Src, Expected, std::string(Case.Name) + " in place", 1e-13);
    }
}

TEST(SparseElementwise, InPlaceFormsChangeOnlyStoredEntries) {
    TSparseQmat S;
    // Column starts {0, 1, 1} give column 0 one entry at row 0 and column 1 none, so a single
    // explicit 0.0 is stored. SetDontStripZeros(true) comes before the changes, and every later
    // check expects that one stored entry to stay.
    Load(S, TRef{2, 2, false, {0, 1, 1}, {0}, {0.0}});
    S.SetDontStripZeros(true);
    // cos 0 = 1 is stored; the three implicit zeros stay implicit.
    S.Cos();
    ExpectSparse(S, TRef{2, 2, false, {0, 1, 1}, {0}, {1.0}}, "Cos");
    // Traced: cos 0 is 1, offset by 2 is 3, scaled by 3 is 9, and Sign then leaves -9, as
    // expected. Each call returns the matrix, so the calls chain.
    S.Offset(2.0).Scale(3.0).Sign();
    ExpectSparse(S, TRef{2, 2, false, {0, 1, 1}, {0}, {-9.0}}, "Offset, Scale, Sign");
    // The values change kind, the row indices stay.
    TSparseQmat A;
    Load(A, R::A);
    A.ExtendToComplex(true);
    std::vector<double> Widened;
    // Each real value v becomes the pair (v, 0) in the interleaved complex layout.
    for (double v : R::A.X)
        Widened.insert(Widened.end(), {v, 0.0});
    ExpectSparse(A, WithValues(R::A, true, Widened), "ExtendToComplex");
    Load(A, R::A);
    // Expj maps each stored v to cos v + j sin v. The expected matrix keeps A's pattern, so the
    // implicit zeros are not turned into 1.
    A.Expj();
    std::vector<double> Unit;
    for (double v : R::A.X)
        Unit.insert(Unit.end(), {std::cos(v), std::sin(v)});
    ExpectSparse(A, WithValues(R::A, true, Unit), "Expj", 1e-15);
}

TEST(SparseElementwise, AbsIntoAnEmptyMatrixTakesThePattern) {
    TSparseQmat Src, Dst;
    Load(Src, R::A);
    // Dst starts empty and takes Src's size and pattern; a real source gives real values |v|.
    Dst.Abs(Src);
    std::vector<double> Magnitudes;
    for (double v : R::A.X)
        Magnitudes.push_back(std::fabs(v));
    ExpectSparse(Dst, WithValues(R::A, false, Magnitudes), "Abs");
}

TEST(SparseElementwise, TwoMatricesCombineByPosition) {
    // B2 has A's entry count but another pattern: half of A's positions are
    // missing in it and count as zeros.
    TSparseQmat A, B2, Result;
    Load(A, R::A);
    Load(B2, R::B2);
    // The product is checked against A's row indices. Positions of A that are missing in B2 give
    // zeros but stay stored.
    Result.MulElem(A, B2);
    EXPECT_EQ(Result.Ai(), R::A.Ai);
    ExpectDoubles(DenseOf(Result), R::A_mul_B2.X, 1e-15, "MulElem(A, B2)");
    // The in-place form has to give the same dense result as the two-operand form.
    A.MulElem(B2);
    ExpectDoubles(DenseOf(A), R::A_mul_B2.X, 1e-15, "A.MulElem(B2)");

    TSparseQmat A2;
    Load(A, R::A);
    Load(A2, R::A2);
    // The denominators come from A2, a matrix with the same size as A.
    Result.DivideElem(A, A2);
    ExpectDoubles(DenseOf(Result), R::A_div_A2.X, 1e-15, "DivideElem(A, A2)");

    TSparseQmat AZ, BZ2;
    Load(AZ, R::AZ);
    Load(BZ2, R::BZ2);
    AZ.ConjMulElem(BZ2);
    ExpectDoubles(DenseOf(AZ), R::AZ_conjmul_BZ2.X, 1e-15, "AZ.ConjMulElem(BZ2)");
    // The operand of the in-place form is only read.
    ExpectSparse(BZ2, R::BZ2, "BZ2 afterwards");
}

TEST(SparseElementwise, DivisionByAMissingEntryIsInfinite) {
    TSparseQmat Num, Den;
    // The numerator stores (0,0) = 3 in column 0 and (1,1) = 4 in column 1.
    Load(Num, TRef{2, 2, false, {0, 1, 2}, {0, 1}, {3, 4}});
    // Starts {0, 2, 2} put both denominator entries in column 0, at rows 0 and 1, and leave column
    // 1 empty. So 3 / 2 = 1.5, and 4 meets an implicit zero and becomes infinite.
    Load(Den, TRef{2, 2, false, {0, 2, 2}, {0, 1}, {2, 5}});
    Num.DivideElem(Den);
    EXPECT_EQ(Num.Values().Values()[0], 1.5);
    EXPECT_TRUE(std::isinf(Num.Values().Values()[1]));
}

TEST(SparseElementwise, OperandThatIsTheResult) {
    TSparseQmat AZ;
    Load(AZ, R::AZ);
    // AZ conj(AZ) = |AZ|^2 on AZ's pattern.
    AZ.ConjMulElem(AZ);
    std::vector<double> Squares;
    // The loop steps over interleaved pairs: re^2 + im^2 goes to the real part, and the imaginary
    // part is 0.
    for (std::size_t i = 0; i < R::AZ.X.size(); i += 2)
        Squares.insert(Squares.end(), {R::AZ.X[i] * R::AZ.X[i] + R::AZ.X[i + 1] * R::AZ.X[i + 1], 0.0});
    ExpectSparse(AZ, WithValues(R::AZ, true, Squares), "AZ.ConjMulElem(AZ)", 1e-15);

    // The real and imaginary parts of a matrix into itself and another.
    TSparseQmat Z, Im;
    Load(Z, R::AZ);
    // Z is both the source and the target for the real parts, while Im receives the imaginary
    // parts. Both results keep AZ's pattern.
    Z.CplxToReal(Z, Im);
    std::vector<double> Re, ImParts;
    for (std::size_t i = 0; i < R::AZ.X.size(); i += 2) {
        Re.push_back(R::AZ.X[i]);
        ImParts.push_back(R::AZ.X[i + 1]);
    }
    ExpectSparse(Z, WithValues(R::AZ, false, Re), "real parts");
    ExpectSparse(Im, WithValues(R::AZ, false, ImParts), "imaginary parts");
    // Recombining into Z, which is also an input, must rebuild AZ exactly.
    Z.RealToCplx(Z, Im);
    ExpectSparse(Z, R::AZ, "RealToCplx back");
}

TEST(SparseElementwise, SizeChecksOfTwoMatrixForms) {
    TSparseQmat A, B, Result;
    Load(A, R::A);
    Load(B, R::C);
    // A and C differ in size. Each method raises its own message, and the tests pin the exact text
    // of each one.
    EXPECT_EQ(RaisedMessage([&] { A.MulElem(B); }), "not IsEqualSize(Sparse)!");
    EXPECT_EQ(RaisedMessage([&] { A.DivideElem(B); }), "not IsEqualSize(Sparse)");
    EXPECT_EQ(RaisedMessage([&] { Result.MulElem(A, B); }), "not Sparse1.IsEqualSize(Sparse2)");
    EXPECT_EQ(RaisedMessage([&] { Result.DivideElem(A, B); }), "not IsEqualSize(Den)");
    EXPECT_EQ(RaisedMessage([&] { Result.RealToCplx(A, B); }), "not ReSparse.IsEqualSize(ImSparse)");
    // None of the failing calls may change A.
    ExpectSparse(A, R::A, "A after the failures");
}

TEST(SparseElementwise, StatisticsMatchNumpy) {
    TSparseQmat A, AZ;
    Load(A, R::A);
    Load(AZ, R::AZ);
    EXPECT_NEAR(A.Sum(), R::A_Sum, 1e-14);
    EXPECT_NEAR(A.Mean(), R::A_Mean, 1e-15);
    EXPECT_NEAR(A.RMS(), R::A_RMS, 1e-15);
    EXPECT_EQ(A.Max(), R::A_Max);
    EXPECT_EQ(A.Min(), R::A_Min);
    TCplx Z;
    AZ.Sum(Z);
    EXPECT_NEAR(Z.Re, R::AZ_Sum[0], 1e-14);
    EXPECT_NEAR(Z.Im, R::AZ_Sum[1], 1e-14);
    AZ.Mean(Z);
    // The complex mean is taken over the stored entries only. The next test shows this with a
    // single entry, where the real mean is 1 and the complex mean is 4.
    EXPECT_NEAR(Z.Re, R::AZ_StoredMean[0], 1e-15);
    EXPECT_NEAR(Z.Im, R::AZ_StoredMean[1], 1e-15);
    AZ.Max(Z);
    EXPECT_EQ(Z.Re, R::AZ_Max[0]);
    EXPECT_EQ(Z.Im, R::AZ_Max[1]);
    AZ.Min(Z);
    EXPECT_EQ(Z.Re, R::AZ_Min[0]);
    EXPECT_EQ(Z.Im, R::AZ_Min[1]);
    // Find returns the index of the stored entry, or -1 when no stored value matches. X[2], X[3]
    // is the second complex pair, so its index is 1.
    EXPECT_EQ(A.Find(R::A.X[3]), 3);
    EXPECT_EQ(A.Find(123.0), -1);
    EXPECT_EQ(AZ.Find(TCplx{R::AZ.X[2], R::AZ.X[3]}), 1);
}

TEST(SparseElementwise, MeanCountsTheImplicitZeros) {
    TSparseQmat S;
    Load(S, TRef{2, 2, false, {0, 1, 1}, {0}, {4.0}});
    // A single stored 4 in a 2 x 2 matrix gives a mean of 4 / 4 = 1 and an RMS of sqrt(16 / 4) =
    // 2.
    EXPECT_EQ(S.Mean(), 1.0);
    EXPECT_EQ(S.RMS(), 2.0);
    S.ExtendToComplex(true);
    TCplx Z;
    S.Mean(Z);
    EXPECT_EQ(Z.Re, 4.0);
    EXPECT_EQ(Z.Im, 0.0);
    // Nothing stored: the sum of the zeros is 0, not the empty vector's NaN.
    Load(S, TRef{3, 3, false, {0, 0, 0, 0}, {}, {}});
    EXPECT_EQ(S.Sum(), 0.0);
    EXPECT_EQ(S.Mean(), 0.0);
    EXPECT_EQ(S.RMS(), 0.0);
    // Rows*Cols past the 32-bit range.
    Load(S, TRef{50000, 50000, false, std::vector<int32_t>(50001, 1), {7}, {5.0}});
    S.Ap()[0] = 0;
    EXPECT_DOUBLE_EQ(S.Mean(), 5.0 / 2.5e9);
    Load(S, TRef{0, 3, false, {0, 0, 0, 0}, {}, {}});
    // A 0 x 3 matrix has no elements, so the mean is 0 / 0, which is NaN.
    EXPECT_TRUE(std::isnan(S.Mean()));
}
