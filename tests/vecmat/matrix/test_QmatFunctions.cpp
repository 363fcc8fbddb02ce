#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/matrix/QmatFunctions.h"
#include "core/vecmat/vector/Vec.h"
#include "tests/common/QmatValues.h"
#include "tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::ExpectQmatNear;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;

namespace {

using Cplx = std::complex<double>;
using Values = std::vector<Cplx>;
constexpr Cplx I1{0.0, 1.0};

const Values Sy{2, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 1};

void ExpEigenvalues(TVec& D, std::span<const TCplx>) { D.Exp(); }
void SquareEigenvalues(TVec& D, std::span<const TCplx>) { D.Sqr(); }

TEST(QmatFunction, ExpOfSymmetricMatchesScipyExpm) {
    TQmat A, F;
    SetQmat(A, 3, 3, false, Sy);
    F.QmatFunction(A, {}, ExpEigenvalues, mtSymmetric);
    EXPECT_FALSE(F.Complex());
    ExpectQmatNear(F, 3, 3,
                   {14.361818743246545, 15.86483598837714, 4.089559431066415, 15.864835988377147, 28.8251416086027,
                    4.438850018468609, 4.089559431066417, 4.43885001846861, 3.6509342395273583},
                   1e-12);
}

TEST(QmatFunction, SquaringEigenvaluesGivesTheSquare) {
    TQmat A, F, Square;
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
    EXPECT_EQ(RaisedMessage([&] { F.QmatFunction(A, {}, ExpEigenvalues, mtGeneral); }), "not Src.Quadratic");
    A.Size(2, 2, false);
    EXPECT_EQ(RaisedMessage([&] { F.QmatFunction(A, {}, nullptr, mtGeneral); }), "not Assigned(Func)");
    TQmat Empty;
    F.Size(1, 1, false);
    F.QmatFunction(Empty, {}, nullptr, mtGeneral);
    EXPECT_EQ(F.Rows(), 1);
}

// A defective matrix has too few eigenvectors for V f(D) V^-1.
TEST(QmatFunction, DefectiveMatrixGivesNaN) {
    TQmat A, F;
    SetQmat(A, 2, 2, false, {1, 1, 0, 1});
    F.QmatPower(A, 0.5, mtGeneral);
    EXPECT_NE(F.QmatError(), "");
    EXPECT_NE(F.Info(), 0);
    EXPECT_TRUE(std::isnan(F.CRowPtr(0)[0].Re));
}

// Against scipy.linalg.sqrtm / fractional_matrix_power (and, for the complex
// exponent, numpy's eigh: V diag(w^p) V^T).
struct TPowerCase {
    const char* Name;
    TQmatType Kind;
    bool Complex;
    Values A;
    Cplx Exponent;
    Values Expected;
    double Tol;
};

class QmatPower : public ::testing::TestWithParam<TPowerCase> {};

TEST_P(QmatPower, MatchesScipy) {
    const TPowerCase& C = GetParam();
    TQmat A, F;
    SetQmat(A, 3, 3, C.Complex, C.A);
    if (C.Exponent.imag() == 0.0)
        F.QmatPower(A, C.Exponent.real(), C.Kind);
    else
        F.QmatPower(A, TCplx{C.Exponent.real(), C.Exponent.imag()}, C.Kind);
    EXPECT_EQ(F.QmatError(), "");
    ExpectQmatNear(F, 3, 3, C.Expected, C.Tol);
}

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

TEST(QmatSqrt, DiagonalExample) {
    TQmat A, F;
    SetQmat(A, 2, 2, false, {4, 0, 0, 9});
    F.QmatSqrt(A, mtSymmetric);
    ExpectQmatNear(F, 2, 2, {2, 0, 0, 3}, 1e-15);
    // The general kind works in complex arithmetic.
    F.QmatSqrt(A, mtGeneral);
    EXPECT_TRUE(F.Complex());
    ExpectQmatNear(F, 2, 2, {2, 0, 0, 3}, 1e-15);
}

TEST(PowerEigenvalues, OneParameterOnly) {
    TVec D;
    D.Size(2, false);
    D.SetVal(4.0);
    const TCplx Two[2] = {{1, 0}, {2, 0}};
    EXPECT_EQ(RaisedMessage([&] { PowerEigenvalues(D, Two); }), "Power: Length(Params) <> 1");
    const TCplx Half[1] = {{0.5, 0}};
    PowerEigenvalues(D, Half);
    EXPECT_FALSE(D.Complex());
    EXPECT_NEAR(D.ValuesPtr()[0], 2.0, 1e-15);
    // A complex exponent of a real vector: 4^i = cos(ln 4) + i sin(ln 4).
    const TCplx Imaginary[1] = {{0, 1}};
    D.SetVal(4.0);
    PowerEigenvalues(D, Imaginary);
    ASSERT_TRUE(D.Complex());
    EXPECT_NEAR(D.CValuesPtr()[1].Re, std::cos(std::log(4.0)), 1e-15);
    EXPECT_NEAR(D.CValuesPtr()[1].Im, std::sin(std::log(4.0)), 1e-15);
}

// numpy.linalg.matrix_power.
struct TIntPowerCase {
    bool Complex;
    Values A;
    int32_t Exponent;
    Values Expected;
    double Tol;
};

const Values Pm{0.5, 0.2, 0.1, 0.3, 0.4, 0.2, 0.1, 0.3, 0.6};
const Values Pc{0.5 + 0.1 * I1, 0.2, 0.1 * I1, 0.3, 0.4 - 0.2 * I1, 0.2, 0.1 * I1, 0.3, 0.6};

class QmatIntPower : public ::testing::TestWithParam<TIntPowerCase> {};

TEST_P(QmatIntPower, MatchesNumpy) {
    const TIntPowerCase& C = GetParam();
    TQmat A, F;
    SetQmat(A, 3, 3, C.Complex, C.A);
    F.QmatIntPower(A, C.Exponent);
    EXPECT_EQ(F.Complex(), C.Complex);
    ExpectQmatNear(F, 3, 3, C.Expected, C.Tol);
}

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
    A.QmatIntPower(A, 5);
    ExpectQmatNear(A, 3, 3,
                   {0.16493000000000002, 0.15650000000000003, 0.15061000000000002, 0.19455, 0.19120000000000006,
                    0.18866000000000002, 0.23101000000000002, 0.24279000000000003, 0.25122},
                   1e-15);
}

} // namespace
