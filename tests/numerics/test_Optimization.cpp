/*
 * Tests the optimization routines MinBrent and Simplex, the numeric gradients and Hessians, the
 * Converged test and the progress-log formatting. Every objective takes free parameters, constant
 * parameters and object pointers and returns a double; some record their points or throw. The
 * OptimizationTest fixture reads VecCacheUsed and QmatCacheUsed in SetUp and requires the same
 * counts in TearDown, so each such test also checks that pooled temporaries go back. GradStepSize
 * is global state read by the gradient routines, so tests that change it set it back to its
 * default before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "kelrune/core/numerics/Optimization.h"
#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Strings.h"

using namespace Kelrune;

namespace {

using Pars = std::span<const double>;
using Objs = std::span<void* const>;

// Least value 0 at x = 2; the cases pass the interval ends in both orders.
double ShiftedSquare(Pars P, Pars, Objs) { return (P[0] - 2) * (P[0] - 2); }
// The derivative 1 - 1/x vanishes at x = 1, where the value is 1; the logarithm needs x > 0, so
// every interval used with it stays positive.
double XMinusLnX(Pars P, Pars, Objs) { return P[0] - std::log(P[0]); }
// On [2, 6] the only minimum is at 3 pi/2; on [0, 1] sine only increases, so the minimum is the
// left end.
double Sine(Pars P, Pars, Objs) { return std::sin(P[0]); }
// Every comparison with NaN is false, so no stop test on values can pass and only the iteration
// limit ends a run.
double NaNEverywhere(Pars, Pars, Objs) { return std::numeric_limits<double>::quiet_NaN(); }

// The minimum is 0 at (1, 1), at the end of a narrow curved valley that is hard for direct search.
double Rosenbrock(Pars P, Pars, Objs) {
    const double a = 1 - P[0], b = P[1] - P[0] * P[0];
    return a * a + 100 * b * b;
}

// sum (x_i - c_i)^2 * (i + 1) + Consts.back(): a bowl whose centre and floor
// come from the constant parameters.
double Bowl(Pars P, Pars C, Objs) {
    // C needs P.size() + 1 values: one centre per parameter, then the floor.
    double f = C.back();
    for (std::size_t i = 0; i < P.size(); ++i)
        f += (P[i] - C[i]) * (P[i] - C[i]) * double(i + 1);
    return f;
}

// Records every point it is asked for in the vector ObjConst[0] points to.
double RecordingBowl(Pars P, Pars C, Objs O) {
    // O[0] must point to a std::vector<std::vector<double>>; the calls append their points in
    // order, so the start vertices can be read back.
    static_cast<std::vector<std::vector<double>>*>(O[0])->emplace_back(P.begin(), P.end());
    return Bowl(P, C, O);
}

// Lets the tests check that exceptions leave each routine and that the fixture still finds every
// pooled temporary returned.
double Throwing(Pars, Pars, Objs) { throw std::runtime_error("objective failed"); }

// f = exp(x) sin(y) + x y^2 z + z^3 / 3, with its derivatives in closed form.
double Smooth(Pars P, Pars, Objs) {
    const double x = P[0], y = P[1], z = P[2];
    return std::exp(x) * std::sin(y) + x * y * y * z + z * z * z / 3;
}
// Partial derivatives of Smooth with respect to x, y and z.
std::vector<double> SmoothGrad(const std::vector<double>& P) {
    const double x = P[0], y = P[1], z = P[2];
    return {std::exp(x) * std::sin(y) + y * y * z, std::exp(x) * std::cos(y) + 2 * x * y * z, x * y * y + z * z};
}
// The symmetric matrix of second derivatives of Smooth.
std::vector<std::vector<double>> SmoothHess(const std::vector<double>& P) {
    const double x = P[0], y = P[1], z = P[2];
    const double ex = std::exp(x);
    return {{ex * std::sin(y), ex * std::cos(y) + 2 * y * z, y * y},
            {ex * std::cos(y) + 2 * y * z, -ex * std::sin(y) + 2 * x * z, 2 * x * y},
            {y * y, 2 * x * y, 2 * z}};
}

// A quadratic form 0.5 x'Ax + b'x: every finite difference of it is exact up
// to rounding.
double Quadratic(Pars P, Pars, Objs) {
    const double x = P[0], y = P[1];
    // A = [[4, 1.5], [1.5, 2]] and b = (1, -3), so the gradient is A x + b and the Hessian is A
    // everywhere.
    return 0.5 * (4 * x * x + 2 * 1.5 * x * y + 2 * y * y) + x - 3 * y;
}

// Every pooled vector and matrix goes back, also when the objective raises.
class OptimizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        VecUsed = VecCacheUsed;
        QmatUsed = QmatCacheUsed;
    }
    // A changed count means the test left a vector or matrix taken from the pool.
    void TearDown() override {
        EXPECT_EQ(VecCacheUsed, VecUsed);
        EXPECT_EQ(QmatCacheUsed, QmatUsed);
    }
    int32_t VecUsed = 0, QmatUsed = 0;
};

} // namespace

// ---- Settings and the shared pieces ---------------------------------------

TEST(OptimizationSettings, GradStepSizeIsTheSeventhRootOfEpsilonOverFour) {
    EXPECT_DOUBLE_EQ(GradStepSize, 0.0014511662979853012);
    GradStepSize = 0.01;
    // The InitOptimization here is balanced by this DoneOptimization, so the count of start-ups is
    // back where it was.
    InitOptimization(); // counted: a second start-up changes nothing
    EXPECT_EQ(GradStepSize, 0.01);
    DoneOptimization();
    // Restores the default so that later tests use the standard step.
    GradStepSize = 0.0014511662979853012;
}

TEST(OptimizationConverged, RelativeTestWithAbsoluteFallbackAtZero) {
    const double Tol = 1e-6;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // The cases show the rules: from 0 an absolute change below Tol passes and Tol itself fails; a
    // NaN new value counts as converged; otherwise the change is relative, so 100 + 50 Tol passes
    // (0.5 Tol) but 100 + 200 Tol fails (2 Tol), and -2 - 3 Tol fails (1.5 Tol).
    struct Case {
        std::vector<double> Old, New;
        bool Expected;
    } Cases[] = {
        {{0}, {Tol / 2}, true},
        {{0}, {Tol}, false},
        {{1}, {NaN}, true},
        {{1, 100}, {1 + 0.5 * Tol, 100 + 50 * Tol}, true},
        {{1, 100}, {1, 100 + 200 * Tol}, false},
        {{-2}, {-2 - 3 * Tol}, false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Converged(C.Old, C.New, Tol), C.Expected) << C.Old[0] << " -> " << C.New[0];
}

TEST_F(OptimizationTest, LineFunctionEvaluatesAlongTheDirection) {
    TVec *X0, *D, *W;
    // The guard holds the three pooled vectors for this scope; W is left unsized because
    // LineFunction writes the point into it.
    TCacheGuard Guard(X0, D, W);
    SetVecSize(2, false, {X0, D});
    (*X0)[0] = 1;
    (*X0)[1] = 2;
    (*D)[0] = 1;
    (*D)[1] = -1;
    const TRealFunction Fun = Bowl;
    const double Consts[] = {0, 0, 0.25};
    void* Mine = &Guard;
    // The caller's one object comes first and four more entries follow, giving five in all.
    const std::vector<void*> Objs = LineObjConst({&Mine, 1}, Fun, *X0, *D, *W);
    ASSERT_EQ(Objs.size(), 5u);
    EXPECT_EQ(Objs[0], Mine);
    const double a[] = {0.5};
    // W = (1.5, 1.5): 1.5^2 + 2*1.5^2 + 0.25
    EXPECT_DOUBLE_EQ(LineFunction(a, Consts, Objs), 7.0);
    // LineFunction leaves the point X0 + a D in W, here (1 + 0.5, 2 - 0.5).
    EXPECT_EQ((*W)[0], 1.5);
    EXPECT_EQ((*W)[1], 1.5);
    // Minimized along the line: (1 + a)^2 + 2(2 - a)^2 is least at a = 1.
    double A = -1;
    // Brent's search runs over a in [0, 3] with tolerance 1e-10; a tolerance relative to |a| is
    // why the check allows 1e-7.
    MinBrent(0, 3, LineFunction, Consts, Objs, A, 100, 1e-10, nullptr);
    EXPECT_NEAR(A, 1, 1e-7); // x is resolved to sqrt(eps)*|x|
}

TEST(OptimizationProgress, FixedTextRoundsToOneSignificantDigit) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Value;
        int32_t Digits;
        const char* Text;
    } Cases[] = {
        {0.123, 3, "0.100"},
        {5.3, 2, "5.00"},
        {-5.3, 0, "-5"},
        {0.96, 1, "1.0"},
        {9.4, 2, "9.00"},
        {9.6, 2, "1E1"},
        {12.3, 3, "1E1"},
        {150, 2, "2E2"},
        {-123456, 2, "-1E5"},
        {1e300, 6, "1E300"},
        {0.25, 2, "0.30"},
        {-0.25, 2, "-0.30"},
        {0.0006, 3, "0.001"},
        {0.0004, 3, "0.000"},
        {-0.0004, 3, "0.000"},
        {0, 3, "0.000"},
        {1e-20, 0, "0"},
        {2.5, 0, "3"},
        {0.0123, 30, "0.010000000000000000"},
        {NaN, 3, "NAN"},
        {Inf, 3, "INF"},
        {-Inf, 3, "-INF"},
    };
    // The value is rounded to one significant digit, half away from zero (0.25 gives 0.30, 2.5
    // gives 3), then padded to Digits decimals; once the rounded value reaches 10 the text turns
    // to exponent form (9.6 gives 1E1). Negative values that round to zero lose their sign,
    // decimals stop at 18, and NaN and infinities are upper-case words.
    for (const auto& C : Cases)
        EXPECT_EQ(FormatFixed(C.Value, 1, C.Digits), C.Text) << C.Value << " with " << C.Digits;
    // With 5 significant digits 1234567 becomes 1.2346E6; 3.14159 to 3 digits is 3.14, padded to
    // four decimals.
    EXPECT_EQ(FormatFixed(1234567, 5, 2), "1.2346E6");
    EXPECT_EQ(FormatFixed(3.14159, 3, 4), "3.1400");
}

TEST(OptimizationProgress, DecimalsFollowTheTolerance) {
    struct Case {
        double Tol;
        int32_t Decimals;
    } Cases[] = {{1e-6, 6}, {3e-5, 5}, {0.5, 0}, {1, 0}, {100, 2}, {0, 18}, {-1, 18}, {1e-30, 18}};
    // A zero, negative or very small tolerance (1e-30) gets the cap of 18 decimals.
    for (const auto& C : Cases)
        EXPECT_EQ(TProgressLog(nullptr, C.Tol).Decimals(), C.Decimals) << C.Tol;
}

TEST(OptimizationProgress, LinesCarryTheNumberSixBlanksAndTheValue) {
    TStringList L;
    TProgressLog Log(&L, 1e-3);
    Log.Header("Marquardt", MarquardtColumns);
    Log.Line(7, 0.0421);
    // An iteration number of more than four digits is printed in full and pushes the rest of the
    // line right; 42 with one significant digit is 4E1, and the third argument adds the Lambda
    // column.
    Log.Line(12345, 42, 0.001);
    EXPECT_EQ(L.Text(), "Marquardt\nIteration Fun                Lambda\n"
                        "0007      0.040\n"
                        "12345      4E1  0.001\n");
    // A null list makes Header and Line do nothing.
    TProgressLog Silent(nullptr, 1e-3);
    Silent.Header("X", "Y"); // nothing to write to, nothing happens
    Silent.Line(1, 1);
}

// ---- MinBrent --------------------------------------------------------------

TEST_F(OptimizationTest, MinBrentFindsKnownMinimizers) {
    struct Case {
        TRealFunction Fun;
        double a, b, Minimizer;
    } Cases[] = {
        {ShiftedSquare, 0, 5, 2}, {ShiftedSquare, 5, 0, 2}, // the ends in either order
        {XMinusLnX, 0.1, 5, 1},   {Sine, 2, 6, 1.5 * std::numbers::pi},
        {Sine, 0, 1, 0}, // increasing: the minimum sits at the left end
    };
    for (const auto& C : Cases) {
        // X starts far from every minimizer, so the checks show MinBrent overwrites it.
        double X = -99;
        const int32_t Iter = MinBrent(C.a, C.b, C.Fun, {}, {}, X, 100, 1e-6, nullptr);
        EXPECT_NEAR(X, C.Minimizer, 1e-5) << C.a << ".." << C.b;
        // A run stopped by the limit returns MaxIter + 1 (see the next test), so less than 101
        // means the tolerance stopped it.
        EXPECT_LT(Iter, 101) << "stopped by the tolerance, not the limit";
    }
}

TEST_F(OptimizationTest, MinBrentStopsAfterMaxIterPlusOneIterations) {
    TStringList L;
    double X = 0;
    // MaxIter 3 gives four iterations: two header lines and four progress lines, the last numbered
    // 0005 because MinBrent numbers its lines from 0002.
    EXPECT_EQ(MinBrent(0.1, 5, XMinusLnX, {}, {}, X, 3, 1e-12, &L), 4);
    ASSERT_EQ(L.Count(), 2 + 4);
    EXPECT_EQ(L[5].substr(0, 10), "0005      ");
    // Even MaxIter 0 runs one iteration.
    EXPECT_EQ(MinBrent(0.1, 5, XMinusLnX, {}, {}, X, 0, 1e-12, nullptr), 1);
    // NaN never passes the stop test: the limit ends the run.
    EXPECT_EQ(MinBrent(0, 1, NaNEverywhere, {}, {}, X, 10, 1e-6, nullptr), 11);
}

TEST_F(OptimizationTest, MinBrentProgressLinesShowX) {
    TStringList L;
    double X = 0;
    const int32_t Iter = MinBrent(0, 5, ShiftedSquare, {}, {}, X, 100, 1e-3, &L);
    ASSERT_EQ(L.Count(), 2 + Iter);
    EXPECT_EQ(L[0], "MinBrent");
    EXPECT_EQ(L[1], "Iteration x");
    // The first line is numbered 0002 and shows the golden-section start
    // 5 * (3 - sqrt 5) / 2 = 1.9098..., rounded to one digit.
    EXPECT_EQ(L[2], "0002      2.000");
    // The last line is numbered Iter + 1, padded with zeros to four digits.
    EXPECT_EQ(L[L.Count() - 1].substr(0, 4),
              std::string(4 - std::to_string(Iter + 1).size(), '0') + std::to_string(Iter + 1));
}

// ---- Simplex ---------------------------------------------------------------

TEST_F(OptimizationTest, SimplexReachesTheRosenbrockMinimum) {
    double P[] = {-1.2, 1};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    // Simplex writes the best point into P and its value into FMin; the exact equality below shows
    // the two come from the same evaluation.
    const int32_t Iter = Simplex(Rosenbrock, P, {}, {}, FMin, Reason, 5000, 1e-8, nullptr);
    EXPECT_EQ(Reason, OptResConverged);
    EXPECT_LE(Iter, 5000);
    EXPECT_NEAR(P[0], 1, 1e-6);
    EXPECT_NEAR(P[1], 1, 1e-6);
    EXPECT_LT(FMin, 1e-12);
    EXPECT_EQ(FMin, Rosenbrock(P, {}, {}));
}

TEST_F(OptimizationTest, SimplexMinimizesABowlWithConstantParameters) {
    const double C[] = {3, -1, 0.5, 7};
    double P[] = {0, 0, 0};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    Simplex(Bowl, P, C, {}, FMin, Reason, 10000, 1e-10, nullptr);
    EXPECT_EQ(Reason, OptResConverged);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(P[i], C[i], 1e-8) << i;
    EXPECT_NEAR(FMin, 7, 1e-12);
}

TEST_F(OptimizationTest, SimplexReportsTheIterationLimit) {
    double P[] = {-1.2, 1};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    TStringList L;
    // MaxIter 5 gives six iterations, the limit as the reason, and one progress line for each.
    EXPECT_EQ(Simplex(Rosenbrock, P, {}, {}, FMin, Reason, 5, 1e-8, &L), 6);
    EXPECT_EQ(Reason, OptResMaxIter);
    EXPECT_EQ(FMin, Rosenbrock(P, {}, {}));
    // Even a run cut short returns a point better than the start.
    EXPECT_LT(FMin, Rosenbrock(std::vector<double>{-1.2, 1}, {}, {}));
    EXPECT_EQ(L.Count(), 2 + 6);
}

TEST_F(OptimizationTest, SimplexStartVerticesAndObjectPointers) {
    std::vector<std::vector<double>> Seen;
    void* Objs[] = {&Seen};
    const double C[] = {1, 2, 0.5};
    double P[] = {0, 3};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    Simplex(RecordingBowl, P, C, Objs, FMin, Reason, 0, 1e-3, nullptr);
    // MaxIter 0 still evaluates the n + 1 = 3 start vertices, in the order checked below.
    ASSERT_GE(Seen.size(), 3u);
    // A zero coordinate moves to 0.0025, any other grows by 5 %; the last
    // vertex is the start itself.
    EXPECT_EQ(Seen[0], (std::vector<double>{0.0025, 3}));
    EXPECT_EQ(Seen[1], (std::vector<double>{0, 3 * 1.05}));
    EXPECT_EQ(Seen[2], (std::vector<double>{0, 3}));
}

TEST_F(OptimizationTest, SimplexProgressLinesShowTheRecordedMinimum) {
    // Start values: f(0.0025, 0) = 9.49500625, f(0, 0.0025) = 9.4800125,
    // f(0, 0) = 9.5; the first line shows the lowest, rounded to one digit.
    const double C[] = {1, 2, 0.5};
    double P[] = {0, 0};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    TStringList L;
    // MaxIter 7 gives eight iterations; with Tol 1e-4 the value shows four decimals, so the least
    // start value 9.4800125 prints as 9.0000.
    const int32_t Iter = Simplex(Bowl, P, C, {}, FMin, Reason, 7, 1e-4, &L);
    EXPECT_EQ(Iter, 8);
    EXPECT_EQ(Reason, OptResMaxIter);
    ASSERT_EQ(L.Count(), 2 + 8);
    EXPECT_EQ(L[0], "Simplex");
    EXPECT_EQ(L[1], "Iteration Fun");
    EXPECT_EQ(L[2], "0001      9.0000");
    // Simplex numbers from 0001, unlike MinBrent; L[8] is the seventh progress line.
    EXPECT_EQ(L[8].substr(0, 10), "0007      ");
}

TEST_F(OptimizationTest, ObjectiveExceptionsPassThroughAfterTheTemporariesReturn) {
    double P[] = {1, 2};
    double FMin = 0, X = 0;
    TOptStopReason Reason = OptResNotFound;
    // Each routine lets the exception through; TearDown then checks that its temporaries were
    // returned.
    EXPECT_THROW(Simplex(Throwing, P, {}, {}, FMin, Reason, 10, 1e-6, nullptr), std::runtime_error);
    EXPECT_THROW(MinBrent(0, 1, Throwing, {}, {}, X, 10, 1e-6, nullptr), std::runtime_error);
    TVec Grad;
    TQmat Hess;
    EXPECT_THROW(NumericGradRichardson(Throwing, P, {}, {}, Grad), std::runtime_error);
    EXPECT_THROW(NumericGradHess(Throwing, P, {}, {}, Grad, &Hess), std::runtime_error);
}

// ---- Numeric derivatives -----------------------------------------------------

TEST_F(OptimizationTest, NumericGradientsMatchTheAnalyticOnes) {
    // The origin tests gradients near zero, where the scale below stays 1; the third point gives
    // large derivatives.
    const std::vector<std::vector<double>> Points = {{0.3, -1.1, 0.7}, {0, 0, 0}, {2.5, 10, -4}};
    struct Method {
        TGrad Grad;
        double Tol; // relative to the gradient's size
    } Methods[] = {{NumericGradRichardson, 1e-9}, {NumericGradDifference, 1e-6}};
    for (const auto& M : Methods) {
        for (const auto& x : Points) {
            TVec G;
            M.Grad(Smooth, x, {}, {}, G);
            const auto Exact = SmoothGrad(x);
            ASSERT_EQ(G.Length(), 3);
            EXPECT_FALSE(G.Complex());
            // Scale is at least 1, so the tolerance is absolute for small gradients and relative
            // to the largest component for large ones.
            double Scale = 1;
            for (double e : Exact)
                Scale = std::max(Scale, std::fabs(e));
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(G[i], Exact[i], M.Tol * Scale) << "x = " << x[0] << ", i = " << i;
        }
    }
}

TEST_F(OptimizationTest, NumericGradHessMatchesTheAnalyticDerivatives) {
    const std::vector<double> x = {0.3, -1.1, 0.7};
    TVec G;
    TQmat H;
    // Passing a matrix asks for the Hessian as well as the gradient.
    NumericGradHess(Smooth, x, {}, {}, G, &H);
    const auto Grad = SmoothGrad(x);
    const auto Hess = SmoothHess(x);
    ASSERT_EQ(H.Rows(), 3);
    ASSERT_EQ(H.Cols(), 3);
    EXPECT_FALSE(H.Complex());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(G[i], Grad[i], 1e-5) << i;
        // The central second differences on the diagonal are O(h^2); the
        // one-sided mixed differences only O(h).
        EXPECT_NEAR(H(i, i), Hess[i][i], 1e-5) << i;
        for (int j = 0; j < 3; ++j) {
            // The two mirror entries must hold identical bits, not just close values.
            EXPECT_EQ(H(i, j), H(j, i));
            if (i != j) {
                EXPECT_NEAR(H(i, j), Hess[i][j], 1e-2) << i << "," << j;
            }
        }
    }
}

TEST_F(OptimizationTest, NumericGradHessIsExactOnAQuadratic) {
    const double x[] = {0.7, -2};
    TVec G;
    TQmat H;
    // Here the gradient is (4 * 0.7 - 3 + 1, 1.05 - 4 - 3) = (0.8, -5.95).
    NumericGradHess(Quadratic, x, {}, {}, G, &H);
    // grad = A x + b, Hess = A with A = [[4, 1.5], [1.5, 2]], b = (1, -3)
    EXPECT_NEAR(G[0], 4 * 0.7 + 1.5 * -2 + 1, 1e-9);
    EXPECT_NEAR(G[1], 1.5 * 0.7 + 2 * -2 - 3, 1e-9);
    EXPECT_NEAR(H(0, 0), 4, 1e-6);
    EXPECT_NEAR(H(0, 1), 1.5, 1e-6);
    EXPECT_NEAR(H(1, 1), 2, 1e-6);
}

TEST_F(OptimizationTest, NumericGradHessWithoutAMatrixGivesTheGradientOnly) {
    const double x[] = {0.7, -2};
    TVec G;
    NumericGradHess(Quadratic, x, {}, {}, G, nullptr);
    EXPECT_NEAR(G[0], 0.8, 1e-9);
    // Assigning to TGradHess checks at compile time that the signature matches.
    const TGradHess Shaped = NumericGradHess; // the routine fits the type
    Shaped(Quadratic, std::span<const double>(x), {}, {}, G, nullptr);
    EXPECT_NEAR(G[1], -5.95, 1e-9);
}

TEST_F(OptimizationTest, NumericGradientMayReadItsParametersFromTheTarget) {
    TVec G;
    G.Size(3, false);
    G[0] = 0.3;
    G[1] = -1.1;
    G[2] = 0.7;
    const auto Exact = SmoothGrad({0.3, -1.1, 0.7});
    // G supplies the parameters and receives the result, so this passes only if no parameter still
    // needed is overwritten while G is written.
    NumericGradRichardson(Smooth, G.Values(), {}, {}, G);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(G[i], Exact[i], 1e-8) << i;
}

TEST_F(OptimizationTest, NumericGradientStepFollowsGradStepSize) {
    // On a cubic the central difference errs by h^2 f'''/6 = h^2 (for x^3),
    // and Richardson's extrapolation removes that; a bigger step shows it.
    auto Cube = [](Pars P, Pars, Objs) { return P[0] * P[0] * P[0]; };
    const double x[] = {0};
    TVec G;
    TQmat* NoHess = nullptr;
    // Set for this test; it goes back to the default before the checks.
    GradStepSize = 0.01;
    // With no matrix, NumericGradHess gives the plain central difference: with h = 0.01, (h^3 -
    // (-h)^3) / (2h) = h^2 = 1e-4 at x = 0.
    NumericGradHess(Cube, x, {}, {}, G, NoHess);
    const double Central = G[0];
    NumericGradRichardson(Cube, x, {}, {}, G);
    const double Extrapolated = G[0];
    GradStepSize = 0.0014511662979853012;
    EXPECT_NEAR(Central, 1e-4, 1e-12); // h = 0.01 * (|0| + 1)
    EXPECT_NEAR(Extrapolated, 0, 1e-12);
}

TEST_F(OptimizationTest, SimplexWithoutParametersEvaluatesOnceMoreAndStops) {
    const double C[] = {4.5};
    std::span<double> NoPars;
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    // With no parameters Bowl's loop does not run and f is C.back() = 4.5; one evaluation is made,
    // and the run reports convergence.
    EXPECT_EQ(Simplex(Bowl, NoPars, C, {}, FMin, Reason, 10, 1e-6, nullptr), 1);
    EXPECT_EQ(Reason, OptResConverged);
    EXPECT_EQ(FMin, 4.5);
}
