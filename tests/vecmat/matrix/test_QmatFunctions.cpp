/*
 * Tests the matrix-function members of TQmat with GoogleTest. These are the eigenvalue-callback
 * QmatFunction, QmatPower, QmatSqrt, QmatIntPower, QmatExp and QmatLog, plus the free
 * PowerEigenvalues. Each test fills a source with SetQmat from a row-major value list and calls a
 * member on a separate result matrix, or on the source itself. It then compares the result with
 * reference values through ExpectQmatNear, or checks QmatError, Info and NaN entries when the
 * function fails. Parameterized suites carry the matrix, the kind, the exponent, the expected
 * values and the tolerance in plain structs whose names label each case. A failed call leaves NaN
 * and a reason in QmatError, and the next successful call on the same object clears that reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/QmatFunctions.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::ExpectQmatNear;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;

namespace {

using Cplx = std::complex<double>;
using Values = std::vector<Cplx>;
// Imaginary unit, used to write complex entries such as 1.0 + I1 in the value lists below.
constexpr Cplx I1{0.0, 1.0};

// Real symmetric 3 x 3 source in row-major order, shared by the exponential, logarithm and power
// tests, all of which expect a real result from it.
const Values Sy{2, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 1};

void ExpEigenvalues(TVec& D, std::span<const TCplx>) { D.Exp(); }
void SquareEigenvalues(TVec& D, std::span<const TCplx>) { D.Sqr(); }

// The symmetric kind builds exp(A) from the eigenvalue callback; a real symmetric source must give
// a real result equal to what QmatExp gives later in this file.
TEST(QmatFunction, ExpOfSymmetricMatchesScipyExpm) {
    TQmat A, F;
    SetQmat(A, 3, 3, false, Sy);
    F.QmatFunction(A, {}, ExpEigenvalues, mtSymmetric);
    EXPECT_FALSE(F.Complex());
    // Row-major reference with an absolute tolerance of 1e-12, which leaves room for rounding in
    // entries as large as about 29.
    ExpectQmatNear(F, 3, 3,
                   {14.361818743246545, 15.86483598837714, 4.089559431066415, 15.864835988377147, 28.8251416086027,
                    4.438850018468609, 4.089559431066417, 4.43885001846861, 3.6509342395273583},
                   1e-12);
}

// For a Hermitian source, squaring every eigenvalue gives V D^2 V^H, which must equal the plain
// product A A entry by entry within 1e-13.
TEST(QmatFunction, SquaringEigenvaluesGivesTheSquare) {
    TQmat A, F, Square;
    // Hermitian layout: entry (0,1) is 1 + i and entry (1,0) is its conjugate 1 - i, and the other
    // off-diagonal pairs are conjugates in the same way.
    SetQmat(A, 3, 3, true, {4.0, 1.0 + I1, 0.5 - 0.2 * I1, 1.0 - I1, 3.0, 0.2 * I1, 0.5 + 0.2 * I1, -0.2 * I1, 2.0});
    F.QmatFunction(A, {}, SquareEigenvalues, mtHermitian);
    Square.Mul(A, A);
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            EXPECT_LE(std::abs(ElementAt(F, i, j) - ElementAt(Square, i, j)), 1e-13);
}

TEST(QmatFunction, ArgumentErrorsAndEmptySource) {
    TQmat A, F;
    A.Size(2, 3, false);
    // A 2 x 3 source is not square, so QmatFunction raises, and RaisedMessage returns the
    // exception text.
    EXPECT_EQ(RaisedMessage([&] { F.QmatFunction(A, {}, ExpEigenvalues, mtGeneral); }), "not Src.Quadratic");
    A.Size(2, 2, false);
    // With a square source, a null callback is rejected with its own message.
    EXPECT_EQ(RaisedMessage([&] { F.QmatFunction(A, {}, nullptr, mtGeneral); }), "not Assigned(Func)");
    TQmat Empty;
    F.Size(1, 1, false);
    // An empty source returns early: no exception is raised even with a null callback, and F keeps
    // its earlier row count of 1 instead of being resized.
    F.QmatFunction(Empty, {}, nullptr, mtGeneral);
    EXPECT_EQ(F.Rows(), 1);
}

// A defective matrix has too few eigenvectors for V f(D) V^-1: the general
// f gives NaN, the power needs no eigenvectors (scipy.linalg.sqrtm).
TEST(QmatFunction, DefectiveMatrixGivesNaNButHasASquareRoot) {
    TQmat A, F;
    SetQmat(A, 2, 2, false, {1, 1, 0, 1});
    // [[1,1],[0,1]] has eigenvalue 1 twice but only one eigenvector, so the general V f(D) V^-1
    // path fails: QmatError is set, Info is nonzero and the result holds NaN.
    F.QmatFunction(A, {}, SquareEigenvalues, mtGeneral);
    EXPECT_NE(F.QmatError(), "");
    EXPECT_NE(F.Info(), 0);
    // The general path stores a complex result, so the entry is read through CRowPtr and its real
    // part is checked.
    EXPECT_TRUE(std::isnan(F.CRowPtr(0)[0].Re));
    // QmatPower on the same source succeeds and clears the earlier error. The root [[1,0.5],[0,1]]
    // squares back to A, because its upper entry gives 0.5 + 0.5 = 1.
    F.QmatPower(A, 0.5, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 2, 2, {1, 0.5, 0, 1}, 1e-15);
}

// Against scipy.linalg.sqrtm / fractional_matrix_power (and, for the complex
// exponent, numpy's eigh: V diag(w^p) V^T).
struct TPowerCase {
    // Case name, reused by the generator lambda as the gtest parameter name, so it must be a valid
    // identifier.
    const char* Name;
    // Matrix kind passed to QmatPower, which selects the symmetric, Hermitian, triangular or
    // general method.
    TQmatType Kind;
    // Whether SetQmat stores the source as complex.
    bool Complex;
    Values A;
    // Exponent; an imaginary part of exactly 0.0 selects the real-exponent overload in the test
    // body.
    Cplx Exponent;
    Values Expected;
    // Absolute tolerance passed straight to ExpectQmatNear.
    double Tol;
};

class QmatPower : public ::testing::TestWithParam<TPowerCase> {};

TEST_P(QmatPower, MatchesScipy) {
    const TPowerCase& C = GetParam();
    TQmat A, F;
    SetQmat(A, 3, 3, C.Complex, C.A);
    // An exact zero imaginary part calls the double overload. Only the ComplexExponent case
    // reaches the TCplx overload, which gets the real and imaginary parts copied into the TCplx
    // fields.
    if (C.Exponent.imag() == 0.0)
        F.QmatPower(A, C.Exponent.real(), C.Kind);
    else
        F.QmatPower(A, TCplx{C.Exponent.real(), C.Exponent.imag()}, C.Kind);
    // Every case in this suite must succeed, so the error text has to be empty.
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 3, 3, C.Expected, C.Tol);
}

// Worked checks of the references. For SqrtOfIndefinite the determinant is -16, so an odd number
// of eigenvalues are negative and even the symmetric kind returns a complex root. For TriangleSqrt
// the diagonal roots are 2, 3, 1, giving 1/(2+3) = 0.2 and 3/(3+1) = 0.75 above the diagonal, and
// a corner of (2 - 0.2*0.75)/(2+1) = 0.61667. For HermitianSquare, entry (0,0) is 16 + |1+i|^2 +
// |0.5-0.2i|^2 = 16 + 2 + 0.29 = 18.29.
INSTANTIATE_TEST_SUITE_P(Cases, QmatPower,
                         ::testing::Values(TPowerCase{"SqrtOfPositiveDefinite",
                                                      mtSymmetric,
                                                      false,
                                                      Sy,
                                                      0.5,
                                                      {1.3611366723423506, 0.3232206113563971, 0.20696713651975496,
                                                       0.32322061135639696, 1.7008991867115515, 0.049703048582296246,
                                                       0.20696713651975485, 0.04970304858229624, 0.9770845466808078},
                                                      1e-14},
                                           TPowerCase{"SqrtOfIndefinite",
                                                      mtSymmetric,
                                                      false,
                                                      {1, 2, 0, 2, -1, 1, 0, 1, 3},
                                                      0.5,
                                                      {{1.0890357912596902, 0.39076257962401467},
                                                       {0.644850014402315, -0.658880674549243},
                                                       {-0.005505527824495122, 0.12264448469878651},
                                                       {0.6448500144023153, -0.6588806745492433},
                                                       {0.44143301294512727, 1.1109654965226516},
                                                       {0.3169194793766625, -0.20679585257583516},
                                                       {-0.005505527824495029, 0.12264448469878653},
                                                       {0.3169194793766625, -0.20679585257583513},
                                                       {1.7201219861007668, 0.03849311682173796}},
                                                      1e-14},
                                           TPowerCase{"GeneralFractional",
                                                      mtGeneral,
                                                      false,
                                                      {4, 1, 2, 0.5, 3, 1, 0.2, 0.1, 2},
                                                      0.3,
                                                      {1.50457705464159, 0.12414936805078948, 0.27300810912063644,
                                                       0.06030972880974813, 1.3821926418064447, 0.1453288306385534,
                                                       0.0281832885198874, 0.01276792784820816, 1.220979214227069},
                                                      1e-14},
                                           TPowerCase{"TriangleSqrt",
                                                      mtTriangle,
                                                      false,
                                                      {4, 1, 2, 0, 9, 3, 0, 0, 1},
                                                      0.5,
                                                      {2, 0.2, 0.6166666666666667, 0, 3, 0.75, 0, 0, 1},
                                                      1e-14},
                                           TPowerCase{"ComplexExponent",
                                                      mtSymmetric,
                                                      false,
                                                      Sy,
                                                      {0.5, 0.25},
                                                      {{1.3277659627740248, 0.2330368655853033},
                                                       {0.28105266167065257, 0.22534889707615077},
                                                       {0.19661736447828523, 0.11958367496010026},
                                                       {0.28105266167065257, 0.2253488970761508},
                                                       {1.6292753543615206, 0.4609055981800745},
                                                       {0.03773348595762605, 0.04279379894679829},
                                                       {0.19661736447828523, 0.11958367496010026},
                                                       {0.03773348595762602, 0.04279379894679828},
                                                       {0.971485326570463, -0.0015785233980340155}},
                                                      1e-14},
                                           TPowerCase{"HermitianSquare",
                                                      mtHermitian,
                                                      true,
                                                      {4.0, 1.0 + I1, 0.5 - 0.2 * I1, 1.0 - I1, 3.0, 0.2 * I1,
                                                       0.5 + 0.2 * I1, -0.2 * I1, 2.0},
                                                      2.0,
                                                      {18.29, 6.96 + 6.9 * I1, 2.8 - 1.0 * I1, 6.96 - 6.9 * I1, 11.04,
                                                       0.3 + 0.3 * I1, 2.8 + 1.0 * I1, 0.3 - 0.3 * I1, 4.33},
                                                      1e-13}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A diagonal source only needs the root of each diagonal entry, so 4 becomes 2 and 9 becomes 3.
TEST(QmatSqrt, DiagonalExample) {
    TQmat A, F;
    SetQmat(A, 2, 2, false, {4, 0, 0, 9});
    F.QmatSqrt(A, mtSymmetric);
    ExpectQmatNear(F, 2, 2, {2, 0, 0, 3}, 1e-15);
    // The general kind works in complex arithmetic.
    F.QmatSqrt(A, mtGeneral);
    // The general kind gives complex storage even though every value is real, unlike QmatExp,
    // whose general kind keeps a real result real.
    EXPECT_TRUE(F.Complex());
    ExpectQmatNear(F, 2, 2, {2, 0, 0, 3}, 1e-15);
}

TEST(PowerEigenvalues, OneParameterOnly) {
    TVec D;
    D.Size(2, false);
    D.SetVal(4.0);
    const TCplx Two[2] = {{1, 0}, {2, 0}};
    // PowerEigenvalues needs exactly one exponent in its parameter span; two are rejected with an
    // exception.
    EXPECT_EQ(RaisedMessage([&] { PowerEigenvalues(D, Two); }), "Power: Length(Params) <> 1");
    const TCplx Half[1] = {{0.5, 0}};
    // 4^0.5 = 2 for both entries, and a real exponent on this positive real vector keeps the
    // vector real.
    PowerEigenvalues(D, Half);
    EXPECT_FALSE(D.Complex());
    EXPECT_NEAR(D.ValuesPtr()[0], 2.0, 1e-15);
    // A complex exponent of a real vector: 4^i = cos(ln 4) + i sin(ln 4).
    const TCplx Imaginary[1] = {{0, 1}};
    D.SetVal(4.0);
    // An imaginary exponent switches D to complex storage, so the second of the two equal entries
    // is read through CValuesPtr.
    PowerEigenvalues(D, Imaginary);
    ASSERT_TRUE(D.Complex());
    EXPECT_NEAR(D.CValuesPtr()[1].Re, std::cos(std::log(4.0)), 1e-15);
    EXPECT_NEAR(D.CValuesPtr()[1].Im, std::sin(std::log(4.0)), 1e-15);
}

// numpy.linalg.matrix_power.
struct TIntPowerCase {
    // Whether the source is complex; the result must come back with the same storage.
    bool Complex;
    Values A;
    // Integer exponent: 0 gives the identity and negative values go through the inverse.
    int32_t Exponent;
    Values Expected;
    // Absolute tolerance; 0.0 demands exact equality.
    double Tol;
};

// Real 3 x 3 source for the integer powers; Pc below is a complex variant with imaginary parts
// added to a few entries.
const Values Pm{0.5, 0.2, 0.1, 0.3, 0.4, 0.2, 0.1, 0.3, 0.6};
const Values Pc{0.5 + 0.1 * I1, 0.2, 0.1 * I1, 0.3, 0.4 - 0.2 * I1, 0.2, 0.1 * I1, 0.3, 0.6};

class QmatIntPower : public ::testing::TestWithParam<TIntPowerCase> {};

TEST_P(QmatIntPower, MatchesNumpy) {
    const TIntPowerCase& C = GetParam();
    TQmat A, F;
    SetQmat(A, 3, 3, C.Complex, C.A);
    // QmatIntPower takes only the integer exponent, with no matrix kind.
    F.QmatIntPower(A, C.Exponent);
    // The storage follows the source: real in gives real out, and complex in gives complex out.
    EXPECT_EQ(F.Complex(), C.Complex);
    ExpectQmatNear(F, 3, 3, C.Expected, C.Tol);
}

// Exponents 0 and 1 must be exact, giving the identity and a copy of Pm. The tolerance is loosened
// to 1e-11 for -3, whose entries reach about 169, and to 1e-12 for the complex -2, whose entries
// reach about 22.
INSTANTIATE_TEST_SUITE_P(
    Exponents, QmatIntPower,
    ::testing::Values(
        TIntPowerCase{false, Pm, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0}, TIntPowerCase{false, Pm, 1, Pm, 0.0},
        TIntPowerCase{false,
                      Pm,
                      -1,
                      {2.857142857142857, -1.4285714285714282, 0, -2.539682539682539, 4.603174603174602,
                       -1.1111111111111112, 0.7936507936507935, -2.0634920634920633, 2.2222222222222223},
                      1e-14},
        TIntPowerCase{false,
                      Pm,
                      5,
                      {0.16493000000000002, 0.15650000000000003, 0.15061000000000002, 0.19455, 0.19120000000000006,
                       0.18866000000000002, 0.23101000000000002, 0.24279000000000003, 0.25122},
                      1e-15},
        TIntPowerCase{false,
                      Pm,
                      -3,
                      {62.01634092790553, -69.17899434906232, 15.36911060720584, -131.5232736245585, 168.76827156494568,
                       -46.97516866829035, 70.87867480913586, -98.21753510340051, 32.97780017356737},
                      1e-11},
        TIntPowerCase{false,
                      Pm,
                      13,
                      {0.06729708318530002, 0.06728500326260002, 0.06727646149570003, 0.08224197163590002,
                       0.08223696802480003, 0.08223342986900004, 0.10464752801170002, 0.10466461154550004,
                       0.10467669146820002},
                      1e-15},
        TIntPowerCase{true,
                      Pc,
                      7,
                      {{0.0352267, 0.04087679999999999},
                       {0.0529083, 0.02190849999999999},
                       {0.030466800000000002, 0.04099499999999999},
                       {0.07444719999999999, 0.006084999999999997},
                       {0.0713622, -0.03828850000000002},
                       {0.0703983, -0.0034459000000000074},
                       {0.08402229999999998, 0.031164499999999998},
                       {0.1006822, -0.031946600000000006},
                       {0.09646369999999999, 0.004394999999999995}},
                      1e-15},
        TIntPowerCase{true,
                      Pc,
                      -2,
                      {{11.347371473720028, -1.3588240172772394},
                       {-10.425613617595658, -4.4547253364724995},
                       {3.9994590018823426, -1.0262370987130307},
                       {-13.929374069777396, -8.924469018236582},
                       {11.095043477367284, 19.561434042085295},
                       {-7.264471721480519, -4.8813930620018935},
                       {8.48422102893801, 2.3918556145191587},
                       {-9.187661225604684, -9.564470606530671},
                       {7.175010824183442, 1.9902378717837363}},
                      1e-12}));

TEST(QmatIntPowerSelf, SourceMayBeSelf) {
    TQmat A;
    SetQmat(A, 3, 3, false, Pm);
    // The source is also the destination, and the result must still equal the reference Pm^5 from
    // the parameterized cases.
    A.QmatIntPower(A, 5);
    ExpectQmatNear(A, 3, 3,
                   {0.16493000000000002, 0.15650000000000003, 0.15061000000000002, 0.19455, 0.19120000000000006,
                    0.18866000000000002, 0.23101000000000002, 0.24279000000000003, 0.25122},
                   1e-15);
}

} // namespace

namespace {

// ---- Exponential, logarithm and powers of general matrices ----------------

enum class TFunc { Exp, Log, Sqrt, Power };

// Dispatches one of the four general functions onto F. Exponent is read only by the Power branch,
// which copies the real and imaginary parts of the std::complex into TCplx.
void Apply(TQmat& F, const TQmat& A, TFunc Func, Cplx Exponent, TQmatType Kind) {
    switch (Func) {
        case TFunc::Exp:
            F.QmatExp(A, Kind);
            break;
        case TFunc::Log:
            F.QmatLog(A, Kind);
            break;
        case TFunc::Sqrt:
            F.QmatSqrt(A, Kind);
            break;
        case TFunc::Power:
            F.QmatPower(A, TCplx{Exponent.real(), Exponent.imag()}, Kind);
            break;
    }
}

// Against scipy.linalg.expm, logm, sqrtm, fractional_matrix_power (and, for
// the complex exponent, expm(p * logm(A))). Tol is relative to the largest
// expected element.
struct TGeneralCase {
    const char* Name;
    // Which member Apply calls.
    TFunc Func;
    // Exponent, read only for TFunc::Power.
    Cplx Exponent;
    // Matrix order; A and Expected each hold N*N row-major values.
    int32_t N;
    bool Complex;
    Values A;
    Values Expected;
    // Relative tolerance, scaled in the test body by the largest expected magnitude.
    double Tol;
};

class GeneralMatrixFunction : public ::testing::TestWithParam<TGeneralCase> {};

TEST_P(GeneralMatrixFunction, MatchesScipy) {
    const TGeneralCase& C = GetParam();
    TQmat A, F;
    SetQmat(A, C.N, C.N, C.Complex, C.A);
    // Every case uses the general kind.
    Apply(F, A, C.Func, C.Exponent, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    // Info must also be zero, unlike the failure paths, which leave it nonzero.
    EXPECT_EQ(F.Info(), 0);
    // The absolute tolerance is Tol times the largest |expected|. For ExpScaledAndSquared this is
    // about 2.49e19 * 1e-12, roughly 2.5e7, while results near 1 keep a bound close to Tol.
    double Largest = 0.0;
    for (const Cplx& x : C.Expected)
        Largest = std::max(Largest, std::abs(x));
    ExpectQmatNear(F, C.N, C.N, C.Expected, C.Tol * Largest);
}

// [[1, 1], [0, 1 + d]]: eigenvectors at an angle of d, yet every function
// of it is well conditioned.
const Values NearlyDefective{1, 1, 0, 1 + 1e-15};
// Real 4 x 4 source for the exponential, square root, logarithm and fractional power. Its negative
// eigenvalue makes the principal root, log and power complex, as the comment on the Sqrt case
// notes.
const Values G{4, 1, 2, 0.5, 0.5, 3, 1, -1, 0.2, 0.1, -2, 1, 1, -1, 0.5, 1};
// Complex 4 x 4 source for the complex exponential and the complex exponent.
const Values Gc{4.0 + 0.5 * I1, 1, 2.0 + I1, 0.5, 0.5, 3.0 - I1, 1.0 + 0.2 * I1, -1, 0.2 + 0.1 * I1, 0.1, -2,
                1.0 + I1, 1, -1.0 + 0.3 * I1, 0.5, 1.0 + 0.5 * I1};

// On [[1,1],[0,1+d]] the results tend to [[f(1), f'(1)],[0, f(1)]]. So the root gives 0.5 above
// the diagonal, the 0.3 power gives 0.3, exp gives e in every nonzero entry, and log gives 1 above
// the diagonal with a last entry about as small as d.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralMatrixFunction,
    ::testing::Values(
        TGeneralCase{"SqrtNearlyDefective", TFunc::Sqrt, 0.5, 2, false, NearlyDefective, {1, 0.5, 0, 1}, 1e-14},
        TGeneralCase{"ExpNearlyDefective",
                     TFunc::Exp,
                     0.0,
                     2,
                     false,
                     {1, 1, 0, 1 + 1e-14},
                     {2.7182818284590446, 2.7182818284590584, 0.0, 2.7182818284590717},
                     1e-14},
        TGeneralCase{"LogNearlyDefective",
                     TFunc::Log,
                     0.0,
                     2,
                     false,
                     NearlyDefective,
                     {0.0, 0.9999999999999997, 0.0, 1.110223024625156e-15},
                     1e-14},
        TGeneralCase{"PowerNearlyDefective", TFunc::Power, 0.3, 2, false, NearlyDefective, {1, 0.3, 0, 1}, 1e-14},
        TGeneralCase{"Exp",
                     TFunc::Exp,
                     0.0,
                     4,
                     false,
                     G,
                     {75.78804313511934, 37.20436060781087, 29.600548035733283, 9.691231954444133, 14.055842236905308,
                      31.079044440443447, 8.968609542636793, -6.767186852958657, 5.408647440463588, 0.9329263224421075,
                      2.054428790638873, 1.9147287839115843, 18.680769495327517, -2.184783417780088, 5.890615033914733,
                      8.308484834570343},
                     1e-13},
        // A norm of 80: the approximant of A / 2^s, squared s times.
        TGeneralCase{"ExpScaledAndSquared",
                     TFunc::Exp,
                     0.0,
                     4,
                     false,
                     {40, 10, 20, 5, 5, 30, 10, -10, 2, 1, -20, 10, 10, -10, 5, 10},
                     {2.4922415499570962e+19, 1.6217692627060146e+19, 1.033405323210665e+19, 1.8879227982564792e+18,
                      5.683995390973661e+18, 3.698915811593023e+18, 2.356888919879674e+18, 4.3050367089451635e+17,
                      1.7466591472647124e+18, 1.1365826940562195e+18, 7.242481278314879e+17, 1.3231892823845616e+17,
                      5.772532145409574e+18, 3.7562483955191716e+18, 2.3935609142955745e+18, 4.373168653822456e+17},
                     1e-12},
        TGeneralCase{"ComplexExp",
                     TFunc::Exp,
                     0.0,
                     4,
                     true,
                     Gc,
                     {{60.191797813164015, 40.39872627131402},
                      {32.6036140289699, -4.8237204735310595},
                      {19.593168335673962, 22.23562028128936},
                      {-0.14467593525291278, 17.248045411869157},
                      {11.734517886074705, 0.3299663553338932},
                      {17.874621865908892, -24.111436536677786},
                      {7.533467284610951, -0.652284638060519},
                      {-5.308217212058617, 7.844045538561758},
                      {2.413937337403596, 6.1316508793525735},
                      {-0.050414331529974654, 0.8144302205967763},
                      {0.18193041032117296, 2.512260597408705},
                      {0.3662681292498372, 2.5209507558727675},
                      {14.842922073417157, 12.470841226972514},
                      {0.6456384738097374, 7.5642599281767495},
                      {3.309244259639979, 7.09160514267672},
                      {4.760984894374307, 3.7110416219735853}},
                     1e-13},
        // G has a negative eigenvalue: the principal functions are complex.
        TGeneralCase{"Sqrt",
                     TFunc::Sqrt,
                     0.5,
                     4,
                     false,
                     G,
                     {{1.9471581205233823, -0.012253819863294654}, {0.31782863273564027, 0.0363621039575792},
                      {0.6378545745724472, -0.3970042423586722},   {0.22972362281744568, 0.13722640779706075},
                      {0.16616810505120927, -0.008251970463802662}, {1.6799693564701392, 0.024486977220749637},
                      {0.3166579568690186, -0.26735069704764614},  {-0.38235456066325696, 0.09241104215894867},
                      {0.0827264503664452, 0.043515298872694556},  {-0.0023763846103297005, -0.12912772009108173},
                      {0.0570707552768913, 1.4098263604897163},    {0.26863947029222274, -0.4873131982625567},
                      {0.36917569663131045, -0.005544031954943606}, {-0.42365052964387745, 0.016451414215224027},
                      {0.13815954066728087, -0.17961780330047003}, {0.8990195074499473, 0.06208574945416857}},
                     1e-13},
        TGeneralCase{"Log",
                     TFunc::Log,
                     0.0,
                     4,
                     false,
                     G,
                     {{1.2137775866795668, -0.025938505690172857}, {0.5063652031604514, 0.07697017345877169},
                      {0.2981595433466088, -0.8403662624655669},   {0.6491938971671342, 0.29047660233264144},
                      {0.234443500571969, -0.017467515045788733},  {0.972147972859955, 0.05183327362907544},
                      {0.036540591559006186, -0.565919660481902},  {-0.5029714894402105, 0.1956128268259227},
                      {0.21461902724463663, 0.09211183451455483},  {-0.2560681233517537, -0.273333551472745},
                      {0.7447610893488865, 2.9842766975265693},    {-0.44577874755772257, -1.0315294583277161},
                      {0.5966537047108815, -0.011735434828820846}, {-0.7439545709396084, 0.03482384317654311},
                      {-0.11300541046656534, -0.3802093930661851}, {-0.30873914683961096, 0.13142118812432266}},
                     1e-13},
        TGeneralCase{"FractionalPower",
                     TFunc::Power,
                     0.3,
                     4,
                     false,
                     G,
                     {{1.474811886916855, -0.008465226283345893},   {0.17022507181587718, 0.025119794608821702},
                      {0.2580816418432622, -0.2742598458690676},    {0.15904247595882468, 0.09479922236595595},
                      {0.08577809083410921, -0.005700654819385823}, {1.3553064888954673, 0.016916178422836155},
                      {0.11504149748031649, -0.1846921345969681},   {-0.19516619560124418, 0.06383971624216447},
                      {0.05477079890416854, 0.030061389497670014},  {-0.03211441417250709, -0.0892044588722786},
                      {0.7593417469236121, 0.9739411297794962},     {0.040007553929230014, -0.33664739160319834},
                      {0.20090330318593497, -0.003829947358805035}, {-0.23945031444795226, 0.011365022953379997},
                      {0.03431048248376355, -0.12408419304502512},  {0.9265723467042493, 0.04289029249360575}},
                     1e-13},
        TGeneralCase{"ComplexExponent",
                     TFunc::Power,
                     {0.5, 0.25},
                     4,
                     true,
                     Gc,
                     {{1.6932123130175833, 0.7717627922502301},   {0.3387856315900466, 0.1958304146564431},
                      {-0.11187031490876484, 1.2986288288022327}, {0.5732310819215871, -0.04723611644863482},
                      {0.12195248242768564, 0.11402448595598672}, {1.8875510590746944, 0.21797113644234167},
                      {0.04017882447096083, 0.6697538586714491},  {-0.15777409374228224, -0.328005226765096},
                      {0.14350195126662976, -0.023059361058077738}, {-0.17953359619598624, 0.23128676202238063},
                      {0.721799799248347, -2.9244305679887903},   {-0.8047939834722858, 1.2911068134808916},
                      {0.3167424116712195, 0.17562022008538783},  {-0.43854415945203074, -0.16837762035413656},
                      {0.22644847260350368, 0.3963540859338886},  {0.8721940192214623, 0.1382068559672869}},
                     1e-13}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Real input gives a real exponential.
TEST(QmatExp, RealStaysRealAndSymmetricTakesTheEigenMethod) {
    TQmat A, F;
    SetQmat(A, 3, 3, false, Sy);
    // The symmetric kind takes the eigen method, and F must stay real.
    F.QmatExp(A, mtSymmetric);
    EXPECT_FALSE(F.Complex());
    const Values Expected{14.361818743246545, 15.86483598837714, 4.089559431066415, 15.864835988377147, 28.8251416086027,
                          4.438850018468609,  4.089559431066417, 4.43885001846861,  3.6509342395273583};
    ExpectQmatNear(F, 3, 3, Expected, 1e-12);
    // The general kind must reproduce the same real result without switching to complex storage.
    F.QmatExp(A, mtGeneral);
    EXPECT_FALSE(F.Complex());
    ExpectQmatNear(F, 3, 3, Expected, 1e-12);
}

// scipy.linalg.logm: the eigen method for the symmetric kind (real, as the
// eigenvalues are positive) and the Schur method for the general kind.
TEST(QmatLog, SymmetricAndGeneralKindsAgree) {
    TQmat A, F;
    SetQmat(A, 3, 3, false, Sy);
    const Values Expected{0.538392676634056,  0.42852401349817004, 0.3580605220207383,
                          0.4285240134981698, 1.0193608545254178,  0.038335880021913064,
                          0.3580605220207384, 0.03833588002191277, -0.08299052205197761};
    F.QmatLog(A, mtSymmetric);
    EXPECT_FALSE(F.Complex());
    ExpectQmatNear(F, 3, 3, Expected, 1e-14);
    // The general kind must match the symmetric result to 1e-14 and report no error.
    F.QmatLog(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 3, 3, Expected, 1e-14);
}

// Failures leave NaN with the reason.
TEST(QmatExp, SingularAndNonFiniteInputAreReported) {
    TQmat A, F;
    // N has ones just above the diagonal, so every eigenvalue is 0 and neither a logarithm nor a
    // square root exists.
    const Values Nilpotent{0, 1, 0, 0, 0, 1, 0, 0, 0};
    SetQmat(A, 3, 3, false, Nilpotent);
    // The logarithm fails with a fixed message and leaves NaN in the result.
    F.QmatLog(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "QmatLog: Src is singular");
    EXPECT_TRUE(std::isnan(ElementAt(F, 0, 0).real()));
    // The square root fails the same way, with its own message.
    F.QmatSqrt(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "QmatSqrt: Src has no square root");
    EXPECT_TRUE(std::isnan(ElementAt(F, 2, 2).real()));
    // Integer powers need no eigenvectors; a negative one needs the inverse.
    F.QmatPower(A, 2.0, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 3, 3, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 0.0);
    // A negative exponent needs the inverse of a singular matrix, so the call fails and leaves
    // NaN.
    F.QmatPower(A, -1.0, mtGeneral);
    EXPECT_NE(F.QmatError(), "");
    EXPECT_TRUE(std::isnan(ElementAt(F, 1, 1).real()));
    // The exponential of a nilpotent matrix is its finite Taylor series.
    F.QmatExp(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 3, 3, {1, 1, 0.5, 0, 1, 1, 0, 0, 1}, 1e-15);
    // A single NaN written into the real storage makes QmatExp refuse the input with a message and
    // NaN in the result.
    A.RowPtr(1)[1] = NAN;
    F.QmatExp(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "QmatExp: the matrix holds NaN or INF");
    EXPECT_TRUE(std::isnan(ElementAt(F, 0, 0).real()));
}

// V f(D) V^-1 with eigenvectors that are (nearly) dependent would be noise:
// refused with NaN, for the 2 x 2 and 3 x 3 Jordan blocks and for a matrix
// whose eigenvector matrix has a condition of about 2e10.
TEST(QmatFunction, NearlyDependentEigenvectorsAreRefused) {
    // Two Jordan blocks and a nearly defective 2 x 2 matrix with d = 1e-10.
    const Values Cases[] = {{1, 1, 0, 1}, {0, 1, 0, 0, 0, 1, 0, 0, 0}, {1, 1, 0, 1 + 1e-10}};
    for (const Values& V : Cases) {
        // Four values make a 2 x 2 matrix; otherwise the case is 3 x 3.
        const int32_t N = V.size() == 4 ? 2 : 3;
        TQmat A, F;
        SetQmat(A, N, N, false, V);
        F.QmatFunction(A, {}, ExpEigenvalues, mtGeneral);
        // Streaming N into the failure message shows which case failed.
        EXPECT_EQ(F.QmatError(), "QmatFunction: Src is not diagonalizable") << N;
        EXPECT_NE(F.Info(), 0);
        // Entry (0,1) is checked because it exists at both sizes.
        EXPECT_TRUE(std::isnan(ElementAt(F, 0, 1).real()));
    }
}

// [[1, i], [i, 2]] is complex symmetric, not Hermitian: under AutoQmatType
// it takes the general kind (scipy.linalg.sqrtm; the square by A A).
TEST(QmatFunction, AutoQmatTypeTakesComplexSymmetricAsGeneral) {
    TQmat A, F, Square;
    SetQmat(A, 2, 2, true, {1.0, I1, I1, 2.0});
    // With automatic type detection on, this complex symmetric matrix must not be handled as
    // Hermitian, and the root must match the general-method reference.
    A.SetAutoQmatType(true);
    F.QmatSqrt(A, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 2, 2,
                   {1.0745699318235418, 0.39331989319032856 * I1, 0.3933198931903289 * I1, 1.4678898250138706},
                   1e-14);
    // The integer power 2 must equal the product A A.
    F.QmatPower(A, 2.0, mtGeneral);
    Square.Mul(A, A);
    ExpectQmatNear(F, 2, 2, {ElementAt(Square, 0, 0), ElementAt(Square, 0, 1), ElementAt(Square, 1, 0),
                             ElementAt(Square, 1, 1)},
                   1e-14);
    // Squaring the eigenvalues through QmatFunction must give the same A A within 1e-13, and
    // report no error.
    F.QmatFunction(A, {}, SquareEigenvalues, mtGeneral);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 2, 2, {ElementAt(Square, 0, 0), ElementAt(Square, 0, 1), ElementAt(Square, 1, 0),
                             ElementAt(Square, 1, 1)},
                   1e-13);
}

} // namespace
