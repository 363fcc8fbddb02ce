// The gradient minimizers on standard test problems (Moré, Garbow and
// Hillstrom), the line search and the stop reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// Every objective counts its evaluations in the int ObjConst[0] points to.
void Count(Objs O) { ++*static_cast<int*>(O[0]); }

double Rosenbrock(Pars P, Pars, Objs O) {
    Count(O);
    const double a = 1 - P[0], b = P[1] - P[0] * P[0];
    return a * a + 100 * b * b;
}
void RosenbrockGrad(TRealFunction, Pars P, Pars, Objs, TVec& G) {
    const double b = P[1] - P[0] * P[0];
    G.Values()[0] = -2 * (1 - P[0]) - 400 * P[0] * b;
    G.Values()[1] = 200 * b;
}

// Extended Rosenbrock: independent pairs (x[2i], x[2i+1]).
double ExtRosenbrock(Pars P, Pars, Objs O) {
    Count(O);
    double f = 0;
    for (size_t i = 0; i + 1 < P.size(); i += 2) {
        const double a = 1 - P[i], b = P[i + 1] - P[i] * P[i];
        f += a * a + 100 * b * b;
    }
    return f;
}
void ExtRosenbrockGrad(TRealFunction, Pars P, Pars, Objs, TVec& G) {
    for (size_t i = 0; i + 1 < P.size(); i += 2) {
        const double b = P[i + 1] - P[i] * P[i];
        G.Values()[i] = -2 * (1 - P[i]) - 400 * P[i] * b;
        G.Values()[i + 1] = 200 * b;
    }
}

// Powell's singular function: minimum 0 at the origin, singular Hessian there.
double Powell(Pars P, Pars, Objs O) {
    Count(O);
    const double a = P[0] + 10 * P[1], b = P[2] - P[3], c = P[1] - 2 * P[2], d = P[0] - P[3];
    return a * a + 5 * b * b + c * c * c * c + 10 * d * d * d * d;
}
void PowellGrad(TRealFunction, Pars P, Pars, Objs, TVec& G) {
    const double a = P[0] + 10 * P[1], b = P[2] - P[3], c = P[1] - 2 * P[2], d = P[0] - P[3];
    G.Values()[0] = 2 * a + 40 * d * d * d;
    G.Values()[1] = 20 * a + 4 * c * c * c;
    G.Values()[2] = 10 * b - 8 * c * c * c;
    G.Values()[3] = -10 * b - 40 * d * d * d;
}

// Beale's function: minimum 0 at (3, 0.5).
double Beale(Pars P, Pars, Objs O) {
    Count(O);
    const double x = P[0], y = P[1];
    const double t1 = 1.5 - x + x * y, t2 = 2.25 - x + x * y * y, t3 = 2.625 - x + x * y * y * y;
    return t1 * t1 + t2 * t2 + t3 * t3;
}
void BealeGrad(TRealFunction, Pars P, Pars, Objs, TVec& G) {
    const double x = P[0], y = P[1];
    const double t1 = 1.5 - x + x * y, t2 = 2.25 - x + x * y * y, t3 = 2.625 - x + x * y * y * y;
    G.Values()[0] = 2 * t1 * (y - 1) + 2 * t2 * (y * y - 1) + 2 * t3 * (y * y * y - 1);
    G.Values()[1] = 2 * t1 * x + 4 * t2 * x * y + 6 * t3 * x * y * y;
}

// 0.5 x'Ax - b'x with A = [[4, 1], [1, 3]], b = (1, 2): minimizer A^-1 b =
// (1/11, 7/11).
double Quadratic(Pars P, Pars, Objs O) {
    Count(O);
    const double x = P[0], y = P[1];
    return 0.5 * (4 * x * x + 2 * x * y + 3 * y * y) - x - 2 * y;
}
void QuadraticGrad(TRealFunction, Pars P, Pars, Objs, TVec& G) {
    G.Values()[0] = 4 * P[0] + P[1] - 1;
    G.Values()[1] = P[0] + 3 * P[1] - 2;
}
void WrongSignGrad(TRealFunction F, Pars P, Pars C, Objs O, TVec& G) {
    QuadraticGrad(F, P, C, O, G);
    G.Sign();
}
void NaNGrad(TRealFunction, Pars, Pars, Objs, TVec& G) { G.SetVal(std::numeric_limits<double>::quiet_NaN()); }

// The exponential decay a*exp(-b t) + c sampled at 20 points of [0, 4], with
// a = 2.5, b = 1.3, c = 0.5: least squares of the residuals, gradient and
// Gauss-Newton Hessian in closed form.
std::vector<double> DecayTimes() {
    std::vector<double> t(20);
    for (int i = 0; i < 20; ++i)
        t[i] = 4.0 * i / 19;
    return t;
}
double DecayModel(Pars P, double t) { return P[0] * std::exp(-P[1] * t) + P[2]; }
double Decay(Pars P, Pars, Objs O) {
    Count(O);
    double f = 0;
    for (double t : DecayTimes()) {
        const double r = DecayModel(P, t) - (2.5 * std::exp(-1.3 * t) + 0.5);
        f += r * r;
    }
    return f;
}
void DecayGradHess(TRealFunction, Pars P, Pars, Objs, TVec& G, TQmat* H) {
    G.SetZero();
    if (H) {
        H->Size(3, 3, false);
        H->SetZero();
    }
    for (double t : DecayTimes()) {
        const double e = std::exp(-P[1] * t);
        const double r = DecayModel(P, t) - (2.5 * std::exp(-1.3 * t) + 0.5);
        const double J[3] = {e, -P[0] * t * e, 1};
        for (int i = 0; i < 3; ++i) {
            G.Values()[i] += 2 * r * J[i];
            if (H)
                for (int j = 0; j < 3; ++j)
                    (*H)(i, j) += 2 * J[i] * J[j];
        }
    }
}

struct TProblem {
    const char* Name;
    TRealFunction Fun;
    TGrad Grad;
    std::vector<double> Start;
    std::vector<double> Minimizer;
    double Accuracy; // of the minimizer reached with Tol 1e-10
};

std::vector<TProblem> Problems() {
    std::vector<double> ExtStart, ExtMin;
    for (int i = 0; i < 5; ++i) {
        ExtStart.insert(ExtStart.end(), {-1.2, 1});
        ExtMin.insert(ExtMin.end(), {1, 1});
    }
    return {
        {"Rosenbrock", Rosenbrock, RosenbrockGrad, {-1.2, 1}, {1, 1}, 1e-6},
        {"Powell singular", Powell, PowellGrad, {3, -1, 0, 1}, {0, 0, 0, 0}, 1e-2},
        {"Beale", Beale, BealeGrad, {1, 1}, {3, 0.5}, 1e-6},
        {"extended Rosenbrock", ExtRosenbrock, ExtRosenbrockGrad, ExtStart, ExtMin, 1e-6},
    };
}

bool Succeeded(TOptStopReason R) { return R == OptResConverged || R == OptResSmallGrad || R == OptResSmallStep; }

class GradientMinimizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VecUsed = VecCacheUsed;
        QmatUsed = QmatCacheUsed;
    }
    void TearDown() override {
        EXPECT_EQ(VecCacheUsed.load(), VecUsed);
        EXPECT_EQ(QmatCacheUsed.load(), QmatUsed);
    }
    void ExpectAt(const std::vector<double>& X, const std::vector<double>& Expected, double Tol,
                  const std::string& What) {
        for (size_t i = 0; i < X.size(); ++i)
            EXPECT_NEAR(X[i], Expected[i], Tol) << What << " coordinate " << i;
    }

    int Evaluations = 0;
    void* Counter[1] = {&Evaluations};
    int32_t VecUsed = 0, QmatUsed = 0;
};

// The evaluation counts printed here are those quoted beside scipy's in the
// closing notes; only the results are asserted.
TEST_F(GradientMinimizerTest, BFGSAndDFPReachTheMinimaOfTheStandardProblems) {
    for (const TProblem& P : Problems()) {
        for (bool DFP : {false, true}) {
            std::vector<double> X = P.Start;
            double FMin = 0;
            TOptStopReason Reason = OptResNotFound;
            TQmat InvHess;
            Evaluations = 0;
            // DFP needs the strict search: with loose steps its update degrades.
            const int32_t Iter =
                BFGS(P.Fun, P.Grad, X, {}, Counter, FMin, &InvHess, Reason, DFP, !DFP, 2000, 1e-10, 1e-12, nullptr);
            const std::string What = std::string(P.Name) + (DFP ? " DFP" : " BFGS");
            EXPECT_TRUE(Succeeded(Reason)) << What << " stopped with " << Reason;
            ExpectAt(X, P.Minimizer, P.Accuracy, What);
            EXPECT_NEAR(FMin, 0, 1e-10) << What;
            RecordProperty(What + " iterations", Iter);
            RecordProperty(What + " evaluations", Evaluations);
        }
    }
}

TEST_F(GradientMinimizerTest, ConjugateGradientsReachTheMinimaOfTheStandardProblems) {
    for (const TProblem& P : Problems()) {
        for (bool FletcherReeves : {false, true}) {
            std::vector<double> X = P.Start;
            double FMin = 0;
            TOptStopReason Reason = OptResNotFound;
            Evaluations = 0;
            // Conjugacy needs the strict search.
            const int32_t Iter = ConjGrad(P.Fun, P.Grad, X, {}, Counter, FMin, Reason, FletcherReeves, false, 20000,
                                          1e-10, 1e-12, nullptr);
            const std::string What = std::string(P.Name) + (FletcherReeves ? " FR" : " PR");
            EXPECT_TRUE(Succeeded(Reason)) << What << " stopped with " << Reason;
            ExpectAt(X, P.Minimizer, P.Accuracy, What);
            RecordProperty(What + " iterations", Iter);
            RecordProperty(What + " evaluations", Evaluations);
        }
    }
}

TEST_F(GradientMinimizerTest, QuadraticConvergesWithSoftAndStrictSearch) {
    for (bool Soft : {true, false}) {
        std::vector<double> X = {2, -1};
        double FMin = 0;
        TOptStopReason Reason = OptResNotFound;
        TQmat InvHess;
        BFGS(Quadratic, QuadraticGrad, X, {}, Counter, FMin, &InvHess, Reason, false, Soft, 200, 1e-10, 1e-9, nullptr);
        EXPECT_TRUE(Succeeded(Reason)) << Soft;
        ExpectAt(X, {1.0 / 11, 7.0 / 11}, 1e-8, "BFGS");
        // The estimate approaches A^-1 = [[3, -1], [-1, 4]] / 11 and stays
        // symmetric.
        EXPECT_NEAR(InvHess(0, 0), 3.0 / 11, 1e-4);
        EXPECT_NEAR(InvHess(1, 1), 4.0 / 11, 1e-4);
        EXPECT_NEAR(InvHess(0, 1), -1.0 / 11, 1e-4);
        EXPECT_NEAR(InvHess(0, 1), InvHess(1, 0), 1e-14);
        // The soft search stops at the first Wolfe point, which makes the
        // conjugate directions creep: many more iterations, less accuracy.
        X = {2, -1};
        ConjGrad(Quadratic, QuadraticGrad, X, {}, Counter, FMin, Reason, false, Soft, 5000, 1e-10, Soft ? 1e-6 : 1e-9,
                 nullptr);
        EXPECT_TRUE(Reason == OptResConverged || Reason == OptResSmallGrad) << Soft << " " << Reason;
        ExpectAt(X, {1.0 / 11, 7.0 / 11}, Soft ? 1e-6 : 1e-8, "ConjGrad");
    }
}

TEST_F(GradientMinimizerTest, AZeroGradientAtTheStartEndsAtOnce) {
    std::vector<double> X = {1.0 / 11, 7.0 / 11};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    EXPECT_EQ(
        BFGS(Quadratic, QuadraticGrad, X, {}, Counter, FMin, nullptr, Reason, false, true, 100, 1e-8, 1e-6, nullptr),
        0);
    EXPECT_EQ(Reason, OptResSmallGrad);
    EXPECT_EQ(ConjGrad(Quadratic, QuadraticGrad, X, {}, Counter, FMin, Reason, true, true, 100, 1e-8, 1e-6, nullptr),
              0);
    EXPECT_EQ(Reason, OptResSmallGrad);
}

TEST_F(GradientMinimizerTest, AFailedLineSearchIsNoConvergence) {
    // The gradient points uphill: no step lowers the function.
    for (bool Soft : {true, false}) {
        std::vector<double> X = {2, -1};
        double FMin = 0;
        TOptStopReason Reason = OptResNotFound;
        ConjGrad(Quadratic, WrongSignGrad, X, {}, Counter, FMin, Reason, true, Soft, 100, 1e-8, 1e-12, nullptr);
        EXPECT_EQ(Reason, OptResZeroStep) << Soft;
        BFGS(Quadratic, WrongSignGrad, X, {}, Counter, FMin, nullptr, Reason, false, Soft, 100, 1e-8, 1e-12, nullptr);
        EXPECT_EQ(Reason, OptResZeroStep) << Soft;
        EXPECT_EQ(X[0], 2);
        EXPECT_EQ(X[1], -1);
    }
}

TEST_F(GradientMinimizerTest, NaNStopsWithoutConvergence) {
    std::vector<double> X = {2, -1};
    double FMin = 0;
    TOptStopReason Reason = OptResConverged;
    BFGS(Quadratic, NaNGrad, X, {}, Counter, FMin, nullptr, Reason, false, true, 100, 1e-8, 1e-12, nullptr);
    EXPECT_EQ(Reason, OptResNotFound);
    Reason = OptResConverged;
    ConjGrad(Quadratic, NaNGrad, X, {}, Counter, FMin, Reason, false, true, 100, 1e-8, 1e-12, nullptr);
    EXPECT_EQ(Reason, OptResNotFound);
    // A NaN met along the way: the last point with a value is handed back.
    auto NaNBeyondOne = [](Pars P, Pars C, Objs O) {
        return P[0] > 1 ? std::numeric_limits<double>::quiet_NaN() : Quadratic(P, C, O);
    };
    X = {-3, 0};
    Reason = OptResConverged;
    BFGS(NaNBeyondOne, NumericGradDifference, X, {}, Counter, FMin, nullptr, Reason, false, false, 100, 1e-12, 1e-14,
         nullptr);
    EXPECT_FALSE(Reason == OptResConverged || Reason == OptResSmallGrad) << Reason;
    EXPECT_FALSE(std::isnan(FMin));
    EXPECT_FALSE(std::isnan(X[0]));
    Reason = OptResConverged;
    Marquardt([](Pars, Pars, Objs) { return std::numeric_limits<double>::quiet_NaN(); }, NumericGradHess, X, {},
              Counter, FMin, nullptr, Reason, 100, 1e-8, 1e-12, 0.001, nullptr);
    EXPECT_EQ(Reason, OptResNotFound);
}

TEST_F(GradientMinimizerTest, MarquardtFitsTheDecayCurve) {
    std::vector<double> X = {1.0, 0.5, 0.0};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    TQmat InvHess;
    TStringList Log;
    Evaluations = 0;
    const int32_t Iter =
        Marquardt(Decay, DecayGradHess, X, {}, Counter, FMin, &InvHess, Reason, 200, 1e-10, 1e-14, 0.001, &Log);
    EXPECT_TRUE(Succeeded(Reason)) << Reason;
    ExpectAt(X, {2.5, 1.3, 0.5}, 1e-6, "decay");
    EXPECT_NEAR(FMin, 0, 1e-12);
    EXPECT_EQ(InvHess.Rows(), 3);
    RecordProperty("Marquardt decay iterations", Iter);
    RecordProperty("Marquardt decay evaluations", Evaluations);
    ASSERT_GE(Log.Count(), 3);
    EXPECT_EQ(Log[0], "Marquardt");
    EXPECT_EQ(Log[1], "Iteration Fun                Lambda");
    EXPECT_EQ(Log[2].substr(0, 10), "0001      ");
    // The numeric Hessian is the full one, indefinite at that start (large
    // residuals); from nearer the fit it does as well.
    X = {2.0, 1.0, 0.4};
    Marquardt(Decay, NumericGradHess, X, {}, Counter, FMin, nullptr, Reason, 200, 1e-10, 1e-14, 0.001, nullptr);
    EXPECT_TRUE(Succeeded(Reason)) << Reason;
    ExpectAt(X, {2.5, 1.3, 0.5}, 1e-5, "numeric Hessian");
}

TEST_F(GradientMinimizerTest, MarquardtLowersLambdaTenfoldPerAcceptedStep) {
    std::vector<double> X = {1.0, 0.5, 0.0};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    TStringList Log;
    Marquardt(Decay, DecayGradHess, X, {}, Counter, FMin, nullptr, Reason, 2, 1e-10, 1e-14, 0.001, &Log);
    EXPECT_EQ(Reason, OptResMaxIter);
    // Header, then per iteration: "i  FMin  lambda" and "i+1  FMin".
    ASSERT_GE(Log.Count(), 5);
    EXPECT_EQ(Log[2].substr(0, 4), "0001");
    EXPECT_NE(Log[2].find("0.0010000000"), std::string::npos) << Log[2];
    EXPECT_EQ(Log[4].substr(0, 4), "0002");
    EXPECT_NE(Log[4].find("0.0001000000"), std::string::npos) << Log[4];
}

// f = -x^2 - y^2 + x^4/4: the Hessian at the start is negative definite, so
// the undamped Cholesky solve fails; the damping must rise instead of the
// solver's error escaping.
double Indefinite(Pars P, Pars, Objs O) {
    Count(O);
    return (P[0] - 2) * (P[0] - 2) - 0.5 * P[1] * P[1] + 0.25 * P[1] * P[1] * P[1] * P[1];
}

TEST_F(GradientMinimizerTest, MarquardtRaisesTheDampingForAnIndefiniteHessian) {
    std::vector<double> X = {0.0, 0.1};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    EXPECT_NO_THROW(Marquardt(Indefinite, NumericGradHess, X, {}, Counter, FMin, nullptr, Reason, 100, 1e-8, 1e-12,
                              0.001, nullptr));
    // y's second derivative is -1 + 3y^2 < 0 at y = 0.1 and its diagonal
    // damping cannot make it positive: the search ends as singular.
    EXPECT_EQ(Reason, OptResSingular);
    EXPECT_TRUE(std::isfinite(X[0]) && std::isfinite(X[1]));
    // With a positive definite damped Hessian the step is the damped Newton
    // step and goes downhill: one accepted step on (x - 2)^2 lands close to 2.
    X = {0.0, 1.0};
    Marquardt(Indefinite, NumericGradHess, X, {}, Counter, FMin, nullptr, Reason, 1, 1e-8, 1e-12, 0.001, nullptr);
    EXPECT_NEAR(X[0], 2, 1e-2);
}

TEST_F(GradientMinimizerTest, MarquardtEndsWithBigLambdaWhenNoStepHelps) {
    // A gradient and Hessian that do not belong to the objective: every step
    // is rejected and lambda grows past 1000.
    auto Wrong = [](TRealFunction, Pars, Pars, Objs, TVec& G, TQmat* H) {
        G.SetVal(-1.0);
        if (H)
            H->Eye(2, 2, false);
    };
    std::vector<double> X = {0.0, 0.0};
    double FMin = 0;
    TOptStopReason Reason = OptResNotFound;
    Marquardt(Quadratic, Wrong, X, {}, Counter, FMin, nullptr, Reason, 100, 1e-8, 1e-12, 0.001, nullptr);
    EXPECT_TRUE(Reason == OptResBigLambda || Reason == OptResConverged) << Reason;
}

TEST_F(GradientMinimizerTest, LineSearchLeavesAnAscentDirectionAlone) {
    TVec G, D, X0;
    X0.SetIt(false, std::vector<double>{2, -1});
    G.Size(2, false);
    QuadraticGrad(Quadratic, X0.Values(), {}, Counter, G);
    D.Copy(G); // uphill
    double F = Quadratic(X0.Values(), {}, Counter), Alpha = -1;
    const double F0 = F;
    EXPECT_EQ(LineSearch(Quadratic, QuadraticGrad, Alpha, true, 0.01, 0.99, 32, 20, F, G, D, X0, {}, Counter), 0);
    EXPECT_EQ(Alpha, 0);
    EXPECT_EQ(F, F0);
    // Downhill, the strict search finds the minimum along the line.
    D.Sign();
    LineSearch(Quadratic, QuadraticGrad, Alpha, false, 0.0001, 0.0001, 32, 20, F, G, D, X0, {}, Counter);
    EXPECT_GT(Alpha, 0);
    EXPECT_LT(F, F0);
    EXPECT_NEAR(G.DotProd(D), 0, 1e-2); // the slope vanishes at the line's minimum
}

TEST(QuadraticStep, ParabolaMinimumKeptInsideTheBracket) {
    // f(0) = 1, f'(0) = -2, f(2) = 1: the parabola (t - 1)^2 has its minimum at 1.
    EXPECT_DOUBLE_EQ(QuadraticStep({0, 1, -2}, {2, 1, 0}, 1), 1.0);
    // A minimum near an end is kept a tenth of the bracket away from it.
    EXPECT_DOUBLE_EQ(QuadraticStep({0, 1, -0.01}, {2, 100, 0}, 1), 0.2);
    // Not convex: the midpoint.
    EXPECT_DOUBLE_EQ(QuadraticStep({0, 1, -1}, {2, -5, 0}, 1), 1.0);
    EXPECT_DOUBLE_EQ(QuadraticStep({0, 1, -1}, {2, NAN, 0}, 1), 1.0);
}

} // namespace
