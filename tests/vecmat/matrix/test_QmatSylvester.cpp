#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ExpectQmatNear;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;

namespace {

using Cplx = std::complex<double>;
using Values = std::vector<Cplx>;
constexpr Cplx I1{0.0, 1.0};

const Values A3{1, 2, 3, 0, 4, 5, 0, 0, 6};
const Values B2{2, 1, 0, 3};
const Values C32{1, 2, 3, 4, 5, 6};
const Values A3c{1.0 + I1, 2.0, 3.0 * I1, 0.0, 4.0 - I1, 5.0, 0.0, 0.0, 6.0 + 2.0 * I1};
const Values B2c{2.0 * I1, 1.0, 0.0, 3.0};
const Values C32c{1.0, 2.0 * I1, 3.0, 4.0, 5.0 - I1, 6.0};

// scipy.linalg.solve_sylvester(A', B', C) for op(A) X + s X op(B) = C, with
// A and B already in Schur form.
struct TSylvesterCase {
    const char* Name;
    bool Complex;
    Values A, B, C;
    TSign Sign;
    TQmatOperation OpA, OpB;
    Values X;
};

class Sylvester : public ::testing::TestWithParam<TSylvesterCase> {};

TEST_P(Sylvester, MatchesScipy) {
    const TSylvesterCase& K = GetParam();
    TQmat A, B, C, X;
    SetQmat(A, 3, 3, K.Complex, K.A);
    SetQmat(B, 2, 2, K.Complex, K.B);
    SetQmat(C, 3, 2, K.Complex, K.C);
    const double Scale = X.Sylvester(A, B, C, K.Sign, K.OpA, K.OpB);
    EXPECT_EQ(Scale, 1.0);
    EXPECT_EQ(X.Info(), 0);
    ExpectQmatNear(X, 3, 2, K.X, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sylvester,
    ::testing::Values(TSylvesterCase{"Plus",
                                     false,
                                     A3,
                                     B2,
                                     C32,
                                     siPlus,
                                     opNone,
                                     opNone,
                                     {-0.27777777777777773, 0.04761904761904756, -0.020833333333333332,
                                      0.14781746031746032, 0.625, 0.5972222222222222}},
                      TSylvesterCase{"Minus",
                                     false,
                                     A3,
                                     B2,
                                     C32,
                                     siMinus,
                                     opNone,
                                     opNone,
                                     {-0.5, -6.833333333333332, -1.625, -9.708333333333332, 1.25, 2.4166666666666665}},
                      TSylvesterCase{"TransposedA",
                                     false,
                                     A3,
                                     B2,
                                     C32,
                                     siPlus,
                                     opTran,
                                     opNone,
                                     {0.3333333333333333, 0.4166666666666667, 0.3888888888888889, 0.3968253968253968,
                                      0.2569444444444445, 0.2787698412698412}},
                      // A real Schur form with a 2 x 2 block (scipy.linalg.schur).
                      TSylvesterCase{"QuasiTriangular",
                                     false,
                                     {0.7254393417392988, -1.827942132810569, 1.160888996842223, 3.0092371222915486,
                                      0.7254393417392988, -0.8390670956606424, 0, 0, 2.049121316521402},
                                     {3, 1, 0, -2},
                                     C32,
                                     siPlus,
                                     opNone,
                                     opNone,
                                     {0.3325848006043092, 43.66520915539166, 0.7596627638648216, 33.411367980940035,
                                      0.9902713138698667, 101.98685704906578}},
                      TSylvesterCase{"Complex",
                                     true,
                                     A3c,
                                     B2c,
                                     C32c,
                                     siPlus,
                                     opNone,
                                     opNone,
                                     {{-0.8882352941176471, 0.04705882352941173},
                                      {0.11411764705882356, 0.018823529411764708},
                                      {0.2647058823529412, 0.5588235294117647},
                                      {0.11058823529411763, -0.009411764705882359},
                                      {0.5, -0.5},
                                      {0.5941176470588235, -0.07647058823529411}}},
                      // ZTRSYL takes no 'T': the transposed complex forms.
                      TSylvesterCase{"ComplexBothTransposed",
                                     true,
                                     A3c,
                                     B2c,
                                     C32c,
                                     siMinus,
                                     opTran,
                                     opTran,
                                     {{1.1, 0.29999999999999993},
                                      {0.4, -0.8},
                                      {0.03999999999999993, 0.4800000000000001},
                                      {0.8, 2.4000000000000004},
                                      {0.596153846153846, -1.6141025641025641},
                                      {-2.1230769230769235, -2.984615384615385}}},
                      TSylvesterCase{"ComplexHermitianAndTransposed",
                                     true,
                                     A3c,
                                     B2c,
                                     C32c,
                                     siPlus,
                                     opHerm,
                                     opTran,
                                     {{0.3235294117647059, -0.7941176470588236},
                                      {-0.11764705882352941, 0.47058823529411764},
                                      {0.5011764705882353, 0.07529411764705884},
                                      {0.5741176470588234, -0.21647058823529408},
                                      {0.7852941176470588, -0.08725490196078431},
                                      {0.16470588235294129, 0.11764705882352941}}},
                      TSylvesterCase{"ComplexTransposedAndHermitian",
                                     true,
                                     A3c,
                                     B2c,
                                     C32c,
                                     siPlus,
                                     opTran,
                                     opHerm,
                                     {{0.6764705882352942, 0.20588235294117646},
                                      {0.11764705882352941, 0.47058823529411764},
                                      {0.21882352941176472, 0.07529411764705882},
                                      {0.5458823529411764, -0.05647058823529411},
                                      {0.6715686274509803, -0.5480392156862745},
                                      {0.49411764705882355, -0.11764705882352941}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SylvesterForms, DiagonalOperandsAndSelfAsC) {
    TQmat A, B, C;
    SetQmat(A, 2, 2, false, {1, 0, 0, 2});
    SetQmat(B, 2, 2, false, {3, 0, 0, 5});
    SetQmat(C, 2, 2, false, {8, 12, 10, 14});
    // X[i][j] = C[i][j] / (A[i][i] + B[j][j]); C is overwritten by X.
    EXPECT_EQ(C.Sylvester(A, B, C, siPlus, opNone, opNone), 1.0);
    ExpectQmatNear(C, 2, 2, {2, 2, 2, 2}, 1e-15);
}

// (1+i)^T X + X 2 = 3 and 2 X + X (1+i)^T = 3: X = 3 / (3 + i) = 0.9 - 0.3i.
TEST(SylvesterForms, OneByOneComplexTransposed) {
    TQmat A, B, C, X;
    SetQmat(A, 1, 1, true, {1.0 + I1});
    SetQmat(B, 1, 1, true, {2.0});
    SetQmat(C, 1, 1, true, {3.0});
    EXPECT_EQ(X.Sylvester(A, B, C, siPlus, opTran, opNone), 1.0);
    EXPECT_EQ(X.Info(), 0);
    ExpectQmatNear(X, 1, 1, {0.9 - 0.3 * I1}, 1e-15);
    EXPECT_EQ(X.Sylvester(B, A, C, siPlus, opNone, opTran), 1.0);
    ExpectQmatNear(X, 1, 1, {0.9 - 0.3 * I1}, 1e-15);
}

// Empty operands are nothing to solve, as for Inv.
TEST(SylvesterForms, EmptyOperands) {
    TQmat A, B, C, X;
    SetQmat(X, 1, 1, false, {5.0});
    EXPECT_EQ(X.Sylvester(A, B, C, siPlus, opNone, opNone), 1.0);
    EXPECT_EQ(X.Rows(), 0);
    EXPECT_EQ(X.Cols(), 0);
    SetQmat(B, 2, 2, false, {1, 0, 0, 1});
    C.Size(0, 2, false);
    EXPECT_EQ(X.Sylvester(A, B, C, siPlus, opTran, opNone), 1.0);
    EXPECT_EQ(X.Rows(), 0);
}

TEST(SylvesterForms, ArgumentErrors) {
    TQmat A, B, C, X;
    A.Size(3, 3, false);
    B.Size(2, 2, false);
    C.Size(3, 2, true);
    EXPECT_EQ(RaisedMessage([&] { X.Sylvester(A, B, C, siPlus, opNone, opNone); }), "A.Complex <> B.Complex");
    C.Size(3, 2, false);
    B.Size(2, 3, false);
    EXPECT_EQ(RaisedMessage([&] { X.Sylvester(A, B, C, siPlus, opNone, opNone); }), "not A.Quadratic");
    B.Size(2, 2, false);
    C.Size(2, 2, false);
    EXPECT_EQ(RaisedMessage([&] { X.Sylvester(A, B, C, siPlus, opNone, opNone); }), "C.Rows <> A.Rows");
    C.Size(3, 3, false);
    EXPECT_EQ(RaisedMessage([&] { X.Sylvester(A, B, C, siPlus, opNone, opNone); }), "C.Cols <> A.Cols");
    // The shapes are checked also without ConditionCheck.
    X.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { X.Sylvester(A, B, C, siPlus, opNone, opNone); }), "C.Cols <> A.Cols");
}

} // namespace
