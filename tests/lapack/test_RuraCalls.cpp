#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/tests/common/CplxConvert.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;

namespace {

// The x87 control word less its bit 6, which the hardware always reports set.
uint16_t ControlWord() { return Get8087CW() & ~0x0040; }

using Complex = std::complex<double>;

using KelruneTest::ToCplx;
using KelruneTest::ToStd;

TEST(RuraLibrary, IsLoadedAtStartUpUnderTheLibraryControlWord) {
    EXPECT_NE(LAPACK32Lib, nullptr) << LapackLibraryName();
    EXPECT_TRUE(dgetrf.Assigned());
    EXPECT_TRUE(zgemm.Assigned());
    EXPECT_TRUE(DGBTRF.Assigned());
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    EXPECT_EQ(n_1, 1);
}

// A x = b with an integer matrix and solution; column-major, as LAPACK sees it.
TEST(RuraLapack, RealLuFactorAndSolveGiveTheExactSolution) {
    const int32_t n = 3, nrhs = 2;
    // Columns of A = [[2, 1, 1], [4, -6, 0], [-2, 7, 2]] (row-major as written).
    std::vector<double> a = {2, 4, -2, 1, -6, 7, 1, 0, 2};
    const std::vector<double> a0 = a;
    const std::vector<double> x = {1, -2, 3, 0.5, 4, -1}; // two right-hand sides
    std::vector<double> b(6, 0.0);
    for (int j = 0; j < nrhs; ++j)
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k)
                b[i + j * n] += a0[i + k * n] * x[k + j * n];
    std::vector<int32_t> ipiv(n);
    int32_t info = -1;
    dgetrf(n, n, a, n, ipiv, info);
    ASSERT_EQ(info, 0);
    dgetrs('N', n, nrhs, a, n, ipiv, b, n, info);
    ASSERT_EQ(info, 0);
    for (int i = 0; i < n * nrhs; ++i)
        EXPECT_NEAR(b[i], x[i], 1e-13) << i;

    // The transposed solve through the same factors: A^T y = A^T x gives x.
    std::vector<double> c(n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            c[i] += a0[k + i * n] * x[k];
    dgetrs('T', n, 1, a, n, ipiv, c, n, info);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(c[i], x[i], 1e-13) << i;
}

TEST(RuraLapack, SingularMatrixIsReportedThroughInfo) {
    std::vector<double> a = {1, 2, 2, 4};
    std::vector<int32_t> ipiv(2);
    int32_t info = 0;
    dgetrf(2, 2, a, 2, ipiv, info);
    EXPECT_EQ(info, 2);
}

// An argument the library refuses raises, naming the routine and the
// argument; the library's error handler neither prints nor (reference
// LAPACK) stops the process. LAPACK's own INFO < 0 and a BLAS routine's
// complaint, which has no INFO, both count.
TEST(RuraLapack, IllegalArgumentRaisesNamingRoutineAndArgument) {
    std::vector<TCplx> a = {{1, 1}}, b = {{2, 0}}, c = {{3, 0}};
    double scale = 0.0;
    int32_t info = 0;
    EXPECT_EQ(KelruneTest::RaisedMessage([&] { ztrsyl('T', 'N', 1, 1, 1, a, 1, b, 1, c, 1, scale, info); }),
              "ztrsyl: on entry to ZTRSYL parameter number 1 had an illegal value");
    std::vector<double> m(4), r(4);
    EXPECT_EQ(KelruneTest::RaisedMessage([&] { dgemm('N', 'N', 2, 2, 2, 1.0, m, 1, m, 2, 0.0, r, 2); }),
              "dgemm: on entry to DGEMM parameter number 8 had an illegal value");
    // The next call starts clean.
    std::vector<int32_t> ipiv(2);
    std::vector<double> g = {2, 0, 0, 2};
    dgetrf(2, 2, g, 2, ipiv, info);
    EXPECT_EQ(info, 0);
}

TEST(RuraLapack, ComplexLuFactorAndSolveGiveTheExactSolution) {
    const int32_t n = 2;
    const std::vector<Complex> a0 = {{1, 1}, {2, 0}, {0, -1}, {3, 2}}; // column-major
    const std::vector<Complex> x = {{1, -1}, {2, 3}};
    std::vector<TCplx> a, b;
    for (Complex v : a0)
        a.push_back(ToCplx(v));
    for (int i = 0; i < n; ++i)
        b.push_back(ToCplx(a0[i] * x[0] + a0[i + n] * x[1]));
    std::vector<int32_t> ipiv(n);
    int32_t info = -1;
    zgetrf(n, n, a, n, ipiv, info);
    ASSERT_EQ(info, 0);
    zgetrs('N', n, 1, a, n, ipiv, b, n, info);
    ASSERT_EQ(info, 0);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(b[i].Re, x[i].real(), 1e-14);
        EXPECT_NEAR(b[i].Im, x[i].imag(), 1e-14);
    }
}

// 'U'/'N'/'N' and 'L'/'T'/'N' pick different triangles of the same array: only
// a routine that received its options (and their hidden lengths) right gets
// both answers.
TEST(RuraLapack, TriangularSolveHonoursItsCharacterOptions) {
    const int32_t n = 3;
    // Row-major [[2, 1, -1], [3, 4, 1], [5, -2, 8]] stored column-major.
    const std::vector<double> a = {2, 3, 5, 1, 4, -2, -1, 1, 8};
    const std::vector<double> x = {1, 2, -1};
    auto solve = [&](char uplo, char trans, const std::vector<double>& rhs) {
        std::vector<double> b = rhs;
        int32_t info = -1;
        dtrtrs(uplo, trans, 'N', n, 1, a, n, b, n, info);
        EXPECT_EQ(info, 0);
        return b;
    };
    // Upper: U = [[2, 1, -1], [0, 4, 1], [0, 0, 8]]; U x.
    const std::vector<double> ux = {2 * 1 + 1 * 2 - 1 * -1, 4 * 2 + 1 * -1, 8 * -1};
    // Lower transposed: L = [[2, 0, 0], [3, 4, 0], [5, -2, 8]]; L^T x.
    const std::vector<double> ltx = {2 * 1 + 3 * 2 + 5 * -1, 4 * 2 - 2 * -1, 8 * -1};
    const auto up = solve('U', 'N', ux);
    const auto lt = solve('L', 'T', ltx);
    for (int i = 0; i < n; ++i) {
        EXPECT_DOUBLE_EQ(up[i], x[i]) << i;
        EXPECT_DOUBLE_EQ(lt[i], x[i]) << i;
    }
}

TEST(RuraLapack, OutputScalarsComeBackByReference) {
    // The reciprocal condition number of a diagonal matrix diag(1, 4) in the
    // 1-norm is 1/4; dgecon writes it into rcond.
    std::vector<double> a = {1, 0, 0, 4};
    std::vector<int32_t> ipiv(2), iwork(2);
    std::vector<double> work(8);
    int32_t info = -1;
    dgetrf(2, 2, a, 2, ipiv, info);
    double rcond = -1.0;
    dgecon('1', 2, a, 2, 4.0, rcond, work, iwork, info);
    EXPECT_EQ(info, 0);
    EXPECT_DOUBLE_EQ(rcond, 0.25);
}

TEST(RuraBlas, RealMatrixProductMatchesANaiveLoop) {
    // C := alpha op(A) op(B) + beta C, with A stored k x m (transposed).
    const int32_t m = 3, n = 4, k = 5;
    std::vector<double> a(k * m), b(k * n), c(m * n), expected(m * n);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = 0.5 * static_cast<double>(i) - 3;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = 1.0 / static_cast<double>(i + 1);
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = static_cast<double>(i % 3);
    const double alpha = 1.5, beta = -0.5;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            double s = 0;
            for (int p = 0; p < k; ++p)
                s += a[p + i * k] * b[p + j * k];
            expected[i + j * m] = alpha * s + beta * c[i + j * m];
        }
    dgemm('T', 'N', m, n, k, alpha, a, k, b, k, beta, c, m);
    for (int i = 0; i < m * n; ++i)
        EXPECT_NEAR(c[i], expected[i], 1e-13) << i;
}

TEST(RuraBlas, ComplexMatrixProductMatchesANaiveLoop) {
    // C := alpha A B^H + beta C.
    const int32_t m = 2, n = 3, k = 4;
    std::vector<Complex> a(m * k), b(n * k), c(m * n);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = {static_cast<double>(i), 1.0 - static_cast<double>(i)};
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = {0.25 * static_cast<double>(i), 2.0};
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = {1.0, static_cast<double>(i)};
    const Complex alpha{0.5, -1}, beta{2, 0.5};
    std::vector<Complex> expected(m * n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            Complex s = 0;
            for (int p = 0; p < k; ++p)
                s += a[i + p * m] * std::conj(b[j + p * n]);
            expected[i + j * m] = alpha * s + beta * c[i + j * m];
        }
    std::vector<TCplx> ta, tb, tc;
    for (Complex v : a)
        ta.push_back(ToCplx(v));
    for (Complex v : b)
        tb.push_back(ToCplx(v));
    for (Complex v : c)
        tc.push_back(ToCplx(v));
    zgemm('N', 'C', m, n, k, ToCplx(alpha), ta, m, tb, n, ToCplx(beta), tc, m);
    for (int i = 0; i < m * n; ++i)
        EXPECT_NEAR(std::abs(ToStd(tc[i]) - expected[i]), 0.0, 1e-12) << i;
}

TEST(RuraBlas, FunctionsReturnTheirValues) {
    const std::vector<double> x = {3, -7, 4, 0};
    const std::vector<double> y = {1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(ddot(4, x, 1, y, 1), 3 - 14 + 12);
    EXPECT_DOUBLE_EQ(dnrm2(3, x, 1), std::sqrt(74.0));
    EXPECT_DOUBLE_EQ(dasum(4, x, 1), 14.0);
    EXPECT_EQ(idamax(4, x, 1), 2); // 1-based, Fortran's way
    EXPECT_DOUBLE_EQ(ddot(2, x, 2, y, 2), 3 * 1 + 4 * 3);
}

TEST(RuraBlas, ComplexDotProductsFollowBlasIncrements) {
    const std::vector<Complex> x = {{1, 2}, {-3, 1}, {0.5, -4}};
    const std::vector<Complex> y = {{2, -1}, {1, 1}, {-2, 3}};
    std::vector<TCplx> tx, ty;
    for (Complex v : x)
        tx.push_back(ToCplx(v));
    for (Complex v : y)
        ty.push_back(ToCplx(v));
    Complex dotc = 0, dotu = 0, reversed = 0;
    for (int i = 0; i < 3; ++i) {
        dotc += std::conj(x[i]) * y[i];
        dotu += x[i] * y[i];
        reversed += x[i] * y[2 - i]; // a negative increment walks y from its end
    }
    EXPECT_NEAR(std::abs(ToStd(zdotc(3, tx, 1, ty, 1)) - dotc), 0.0, 1e-14);
    EXPECT_NEAR(std::abs(ToStd(zdotu(3, tx, 1, ty, 1)) - dotu), 0.0, 1e-14);
    EXPECT_NEAR(std::abs(ToStd(zdotu(3, tx, 1, ty, -1)) - reversed), 0.0, 1e-14);
    EXPECT_EQ(ToStd(zdotc(0, tx, 1, ty, 1)), Complex(0, 0));
}

TEST(RuraControlWord, GuardLoadsTheFortranWordAndRestoresOnEveryExit) {
    {
        TFortranControlWord guard;
        EXPECT_EQ(ControlWord(), Fortran8087CW);
    }
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    try {
        TFortranControlWord guard;
        ERaise("LUSolve: failed");
    } catch (const Exception&) {}
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    try {
        TKelruneControlWordRestore restore;
        Set8087CW(0x0F7F);
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

void ExpectUnavailable(const std::function<void()>& Call, const std::string& Name, const std::string& Detail) {
    const std::string msg = KelruneTest::RaisedMessage(Call);
    EXPECT_EQ(msg.rfind(Name + " is not available", 0), 0u) << Name << " raised \"" << msg << "\"";
    EXPECT_NE(msg.find(Detail), std::string::npos) << msg;
}

TEST(RuraUnavailable, EntriesWithoutABodyRaiseNamingTheRoutine) {
    EXPECT_FALSE(RemezSub.Assigned());
    ExpectUnavailable([] { RemezSub(); }, "RemezSub", "RemezSub");
}

TEST(RuraUnavailable, SymbolMissingFromTheLibraryRaisesNamingIt) {
    TFortranRoutine<void(int32_t n, int32_t & info)> missing{"kelrunemissing", "kelrunemissing_"};
    int32_t info = 0;
    ExpectUnavailable([&] { missing(1, info); }, "kelrunemissing", "no symbol kelrunemissing_");
}

// The routine type of the library's own native layer: the same error as a
// library routine while unbound; once bound, scalars by value and arrays
// (containers, read-only ones too) as pointers to their first elements.
TEST(RuraUnavailable, NativeRoutineRaisesUntilBoundThenPassesItsArguments) {
    TNativeRoutine<void(int32_t n, double scale, TArr<const double> a, TArr<double> y)> scaled{"kelrunescaled",
                                                                                               nullptr};
    const std::vector<double> a = {1.5, -2.0, 4.0};
    std::vector<double> y(3, 0.0);
    EXPECT_FALSE(scaled.Assigned());
    ExpectUnavailable([&] { scaled(2, 3.0, a, y); }, "kelrunescaled", "kelrunescaled");
    scaled.Bind(+[](int32_t n, double scale, const double* x, double* r) {
        for (int32_t i = 0; i < n; ++i)
            r[i] = scale * x[i];
    });
    EXPECT_TRUE(scaled.Assigned());
    scaled(2, 3.0, a, y);
    EXPECT_EQ(y, (std::vector<double>{4.5, -6.0, 0.0}));
}

// ctest runs every test in its own process, so unloading here leaves the
// other tests their library.
TEST(RuraUnavailable, FreeRuraUnbindsTheLibraryRoutines) {
    FreeRURA();
    EXPECT_EQ(LAPACK32Lib, nullptr);
    EXPECT_FALSE(dgemm.Assigned());
    EXPECT_TRUE(vdexp.Assigned());
    std::vector<double> a = {1}, b = {1}, c = {0};
    ExpectUnavailable([&] { dgemm('N', 'N', 1, 1, 1, 1.0, a, 1, b, 1, 0.0, c, 1); }, "dgemm", "is not loaded");
}

} // namespace
