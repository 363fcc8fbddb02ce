// Each routine tests its domain first and then evaluates its closed form or a
// special function. Products, powers and tails that would leave the double
// range half-way are formed in long double and rounded once at the end.
#include "core/numerics/ProbabilitiesDist.h"

#include <cmath>

#include "core/math/Rodu387.h"
#include "core/numerics/ProbabilitiesKernels.h"
#include "core/numerics/ProbabilitiesSpecial.h"

namespace Kelrune {
inline namespace Probabilities {

using namespace Detail;

namespace {

constexpr double kMaxDouble = 1.797693134862315e308;
constexpr double kNewtonTol = 1.4901161193847656e-8; // 2^-26
constexpr int kNewtonSteps = 100;

double NaN() { return NaNValue(); }

template <class... T> bool AnyNaN(T... V) { return (std::isnan(static_cast<double>(V)) || ...); }

double CapAt1(double V) { return V > 1 ? 1.0 : V; }
bool IsProbability(double P) { return P >= 0 && P <= 1; }
bool IsWhole(double X) { return std::isfinite(X) && X == std::trunc(X); }

// 1 - exp(-T) without losing the small values near T = 0.
double OneMinusExpNeg(long double T) { return static_cast<double>(-std::expm1(-T)); }

// Newton's method on Cdf(x) = P with Pdf as derivative. KeepInside moves a
// step that left the support back inside it (and may change the step that the
// stop test sees) and tells whether it did. Only a step actually taken can end
// the iteration: near a pole of the density the Newton step is tiny while x is
// far from the root, and the pulled-back point says nothing about convergence.
// A NaN step never counts as converged. The stop test is relative to Room(x),
// the distance to the nearer end of the support, and to nothing else: an
// absolute bound of 2^-26 as well would accept a quantile of 1e-9 whose true
// value is 1e-13, and a bound relative to x alone a beta quantile of
// 1 - 2e-12 whose true value is 1 - 1e-11.
template <class Cdf, class Pdf, class Keep, class RoomOf>
double NewtonInverse(double X, double P, Cdf F, Pdf D, Keep KeepInside, RoomOf Room) {
    for (int I = 0; I < kNewtonSteps; ++I) {
        double Step = (F(X) - P) / D(X);
        double Next = X - Step;
        const bool PulledBack = KeepInside(X, Next, Step);
        X = Next;
        if (!PulledBack && std::fabs(Step) <= kNewtonTol * Room(X)) return X;
    }
    ERaise("Failed to converge!");
}

// Smallest k >= 0 whose running sum of Term(0), Term(1), ... reaches Y; the
// search also ends at Last, and when past the mode the sum no longer grows.
template <class TermOf>
double SmallestReaching(double Y, TermOf Term, double Mode, double Last) {
    double K = 0;
    double S = Term(0.0);
    while (Y > S && K < Last) {
        K += 1;
        const double Grown = S + Term(K);
        if (!(Grown > S) && K > Mode) break;
        S = Grown;
    }
    return K;
}

// exp(-Lambda) Lambda^k / k! for k = 0, 1, 2, ... in turn, by the running
// product Lambda * Lambda/2 * ... * Lambda/k in extended range.
class TPoissonTerms {
public:
    explicit TPoissonTerms(double Lambda) : FLambda(Lambda), FExpNeg(std::exp(-static_cast<long double>(Lambda))) {}
    double Next() {
        if (FK > 0) FProd = FK == 1 ? FLambda : FProd * (FLambda / FK);
        const long double V = FK == 0 ? FExpNeg : FExpNeg * FProd;
        const double Result = std::isfinite(V) && FExpNeg > 0 ? static_cast<double>(V) : LogForm();
        ++FK;
        return Result;
    }

private:
    double LogForm() const {
        return static_cast<double>(std::exp(FK * std::log(static_cast<long double>(FLambda)) - FLambda -
                                            std::lgamma(static_cast<long double>(FK) + 1)));
    }
    long double FLambda;
    long double FExpNeg;
    long double FProd = 1.0L;
    long double FK = 0;
};

double NormalQuantile(double P) {
    // The central range inverts Erf directly; the tails invert Erfc so that a
    // tiny P keeps its digits (2P - 1 would round them away).
    if (P < 0.15) return -SQRT2 * static_cast<double>(ErfcInvTail(2.0L * P));
    if (P > 0.85) return SQRT2 * static_cast<double>(ErfcInvTail(2.0L * (1.0L - P)));
    return SQRT2 * ErfInv(2 * P - 1);
}

double StandardNormalCDF(double Z) {
    const long double T = static_cast<long double>(Z) * SQRT2DIV2;
    return CapAt1(static_cast<double>(Z < 0 ? ErfcL(-T) / 2 : (1.0L + ErfL(T)) / 2));
}

} // namespace

// ---- Beta ---------------------------------------------------------------------
double BetaPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B)) return NaN();
    if ((X == 0 && A < 1) || (X == 1 && B < 1)) return INF;
    if (A <= 0 || B <= 0 || X < 0 || X > 1) return NaN();
    if (X > 0 && X < 1) {
        const long double Lx = X;
        return static_cast<double>(std::exp((A - 1) * std::log(Lx) + (B - 1) * std::log1p(-Lx) +
                                            static_cast<long double>(LnGamma(A + B)) - LnGamma(A) - LnGamma(B)));
    }
    return 0.0;
}

double BetaCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0) return NaN();
    if (X <= 0) return 0.0;
    if (X >= 1) return 1.0;
    return CapAt1(BetaIncomplete(X, A, B));
}

double BetaCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || !IsProbability(P) || A <= 0 || B <= 0) return NaN();
    if (P == 0 || P == 1) return P;
    double X = A / (A + B);
    if (X == 0) X = kNewtonTol;
    if (X == 1) X = 1 - kNewtonTol;
    return NewtonInverse(
        X, P, [=](double T) { return BetaCDF(T, A, B); }, [=](double T) { return BetaPDF(T, A, B); },
        [](double Old, double& Next, double&) {
            if (!(Next >= 0))
                Next = Old / 10;
            else if (Next > 1)
                Next = 1 - (1 - Old) / 10;
            else
                return false;
            return true;
        },
        [](double T) { return std::fmin(T, 1 - T); });
}

// ---- Cauchy -------------------------------------------------------------------
double CauchyPDF(double X, double B, double M) { return (B / PI) / ((X - M) * (X - M) + B * B); }
double CauchyCDF(double X, double B, double M) {
    // The lower tail as one angle: 0.5 + atan(t)/pi cancels for large -t.
    if (X - M < 0 && B > 0) return ArcTan2(B, M - X) / PI;
    return 0.5 + ArcTan2(X - M, B) / PI;
}
double CauchyCDFInv(double P, double B, double M) { return M + B * Tan(PI * (P - 0.5)); }

// ---- Chi-square ---------------------------------------------------------------
double ChiSquarePDF(double X, double Nu) { return GammaPDF(X, Nu / 2, 2); }

double ChiSquareCDF(double X, int32_t Nu) {
    if (Nu <= 0) return NaN();
    return GammaCDF(X, Nu / 2.0, 2);
}

double ChiSquareCDFInv(double P, int32_t Nu) {
    if (Nu < 0) return NaN();
    return GammaCDFInv(P, Nu / 2.0, 2);
}

// ---- Exponential --------------------------------------------------------------
double ExpPDF(double X, double Mu) {
    if (AnyNaN(X, Mu) || Mu <= 0) return NaN();
    return X >= 0 ? Exp(-X / Mu) / Mu : 0.0;
}

double ExpCDF(double X, double Mu) {
    if (AnyNaN(X, Mu) || Mu <= 0) return NaN();
    return X > 0 ? OneMinusExpNeg(static_cast<long double>(X) / Mu) : 0.0;
}

double ExpCDFInv(double P, double Mu) { return static_cast<double>(-std::log1p(-static_cast<long double>(P)) * Mu); }

// ---- F ------------------------------------------------------------------------
double FPDF(double X, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(X) || Nu1 <= 0 || Nu2 <= 0) return NaN();
    if (X <= 0) return 0.0;
    // The closed form, summed as logarithms so that large degrees of freedom
    // do not overflow its powers and its beta function.
    const long double N1 = Nu1, N2 = Nu2, Lx = X;
    const long double LnBeta = static_cast<long double>(LnGamma(Nu1 / 2.0)) + LnGamma(Nu2 / 2.0) -
                               LnGamma((Nu1 + static_cast<double>(Nu2)) / 2.0);
    return static_cast<double>(std::exp(N1 / 2 * std::log(N1 / N2) + (N1 - 2) / 2 * std::log(Lx) -
                                        (N1 + N2) / 2 * std::log1p(Lx * N1 / N2) - LnBeta));
}

double FCDF(double X, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(X) || Nu1 <= 0 || Nu2 <= 0) return NaN();
    if (X <= 0) return 0.0;
    const double N1 = Nu1, N2 = Nu2;
    return 1 - BetaIncomplete(N2 / (N2 + N1 * X), N2 / 2, N1 / 2);
}

double FCDFInv(double P, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(P) || Nu1 <= 0 || Nu2 <= 0) return NaN();
    if (P == 1) return INF;
    if (!(P > 0 && P < 1)) return 0.0;
    const double N1 = Nu1, N2 = Nu2;
    const double Q = BetaCDFInv(1 - P, N2 / 2, N1 / 2);
    return (N2 / Q - N2) / N1;
}

// ---- Gamma --------------------------------------------------------------------
double GammaPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B)) return NaN();
    if (X == 0 && A < 1) return INF;
    if (A <= 0 || B <= 0) return NaN();
    if (X > 0) {
        const long double Lx = X, La = A, Lb = B;
        return static_cast<double>(std::exp((La - 1) * std::log(Lx) - Lx / Lb - LnGamma(A) - La * std::log(Lb)));
    }
    if (X == 0) return A == 1 ? 1 / B : 0.0;
    return 0.0;
}

double GammaCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0) return NaN();
    return X > 0 ? CapAt1(IGamma(A, X / B)) : 0.0;
}

double GammaCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || !IsProbability(P) || A <= 0 || B <= 0) return NaN();
    if (P == 1) return INF;
    if (P == 0) return 0.0;
    // Start from the log-normal with the gamma distribution's mean and variance.
    const double M = A * B;
    const double H = Ln(M) + Ln(M + B); // ln(m^2 + b m) without forming m^2
    const double X = Exp(NormalCDFInv(P, 2 * Ln(M) - H / 2, H - 2 * Ln(M)));
    return NewtonInverse(
        X, P, [=](double T) { return GammaCDF(T, A, B); }, [=](double T) { return GammaPDF(T, A, B); },
        [](double Old, double& Next, double& Step) {
            if (Next < 0) {
                Step = Old - Old / 10;
                Next = Old / 10;
            } else if (std::isnan(Next)) {
                Next = Old / 10;
            } else {
                return false;
            }
            return true;
        },
        [](double T) { return std::fabs(T); });
}

// ---- Log-normal ---------------------------------------------------------------
double LogNormalPDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0 || X <= 0) return NaN();
    const double Z = (Ln(X) - Mu) / Sigma;
    return static_cast<double>(std::exp(-static_cast<long double>(Z) * Z / 2) / (static_cast<long double>(Sigma) * X * SQRT2PI));
}

double LogNormalCDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0 || X <= 0) return NaN();
    return StandardNormalCDF((Ln(X) - Mu) / Sigma);
}

double LogNormalCDFInv(double P, double Mu, double Sigma) {
    if (AnyNaN(P, Mu, Sigma) || Sigma <= 0 || !IsProbability(P)) return NaN();
    if (P == 0) return 0.0;
    if (P == 1) return INF;
    return Exp(NormalQuantile(P) * Sigma + Mu);
}

// ---- Maxwell ------------------------------------------------------------------
double MaxwellPDF(double X, double A) {
    if (AnyNaN(X, A) || X < 0 || A <= 0) return NaN();
    return X * X * A * std::sqrt(2 * A / PI) * Exp(-A * X * X / 2);
}

double MaxwellCDF(double X, double A) {
    if (AnyNaN(X, A) || X < 0 || A <= 0) return NaN();
    return GammaCDF(X * X, 1.5, 2 / A);
}

double MaxwellCDFInv(double P, double A) {
    if (AnyNaN(P, A) || !IsProbability(P) || A <= 0) return NaN();
    return std::sqrt(GammaCDFInv(P, 1.5, 2 / A));
}

// ---- Normal -------------------------------------------------------------------
double NormalPDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0) return NaN();
    const long double Z = (static_cast<long double>(X) - Mu) / Sigma;
    return static_cast<double>(std::exp(-Z * Z / 2) / (Sigma * static_cast<long double>(SQRT2PI)));
}

double NormalCDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0) return NaN();
    return StandardNormalCDF((X - Mu) / Sigma);
}

double NormalCDFInv(double P, double Mu, double Sigma) {
    if (AnyNaN(P, Mu, Sigma) || Sigma <= 0 || !IsProbability(P)) return NaN();
    if (P == 0) return -INF;
    if (P == 1) return INF;
    return Mu + Sigma * NormalQuantile(P);
}

// ---- Pareto -------------------------------------------------------------------
double ParetoPDF(double X, double K, double A) {
    if (AnyNaN(X, K, A) || X < A) return NaN();
    return static_cast<double>(K * std::exp(K * std::log(static_cast<long double>(A)) -
                                            (K + 1) * std::log(static_cast<long double>(X))));
}

double ParetoCDF(double X, double K, double A) {
    if (AnyNaN(X, K, A) || X < A) return NaN();
    // ln(x/a) from the exact difference x - a keeps the values just above a.
    return OneMinusExpNeg(K * std::log1p((static_cast<long double>(X) - A) / A));
}

double ParetoCDFInv(double P, double K, double A) {
    if (AnyNaN(P, K, A) || !IsProbability(P)) return NaN();
    if (P == 1) return INF;
    return static_cast<double>(A * std::exp(-std::log1p(-static_cast<long double>(P)) / K));
}

// ---- Rayleigh -----------------------------------------------------------------
double RayleighPDF(double X, double B) {
    if (AnyNaN(X, B) || B <= 0 || X < 0) return NaN();
    const long double T = static_cast<long double>(X) / B;
    return static_cast<double>(T / B * std::exp(-T * T / 2));
}

double RayleighCDF(double X, double B) {
    if (AnyNaN(X, B) || B <= 0 || X < 0) return NaN();
    const long double T = static_cast<long double>(X) / B;
    return OneMinusExpNeg(T * T / 2);
}

double RayleighCDFInv(double P, double B) {
    if (AnyNaN(P, B) || B <= 0 || !IsProbability(P)) return NaN();
    if (P == 1) return INF;
    return static_cast<double>(B * std::sqrt(-2 * std::log1p(-static_cast<long double>(P))));
}

// ---- Student t ----------------------------------------------------------------
double StudentPDF(double X, int32_t Nu) {
    if (std::isnan(X) || Nu <= 0) return NaN();
    const double N = Nu;
    return static_cast<double>(std::exp(static_cast<long double>(LnGamma((N + 1) / 2)) - LnGamma(N / 2) -
                                        std::log(N * static_cast<long double>(PI)) / 2 -
                                        (N + 1) / 2 * std::log1p(static_cast<long double>(X) * X / N)));
}

double StudentCDF(double X, int32_t Nu) {
    if (std::isnan(X) || Nu <= 0) return NaN();
    if (Nu == 1) return ArcTan(X) / PI + 0.5;
    const double N = Nu;
    const double I = BetaIncomplete(N / (N + X * X), N / 2, 0.5);
    if (X > 0) return 1 - I / 2;
    if (X == 0) return 0.5;
    return I / 2;
}

double StudentCDFInv(double P, int32_t Nu) {
    if (std::isnan(P) || Nu <= 0 || !IsProbability(P)) return NaN();
    if (Nu == 1) return Tan(PI * (P - 0.5));
    if (P == 1) return kMaxDouble;
    if (P == 0) return -kMaxDouble;
    const double N = Nu;
    if (P >= 0.5) return std::sqrt(N / BetaCDFInv(2 * (1 - P), N / 2, 0.5) - N);
    return -std::sqrt(N / BetaCDFInv(2 * P, N / 2, 0.5) - N);
}

// ---- Uniform ------------------------------------------------------------------
double UniformPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A >= B) return NaN();
    return X >= A && X <= B ? 1 / (B - A) : 0.0;
}

double UniformCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A >= B) return NaN();
    if (X <= A) return 0.0;
    if (X >= B) return 1.0;
    return (X - A) / (B - A);
}

double UniformCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || A >= B || !IsProbability(P)) return NaN();
    return A + P * (B - A);
}

// ---- Weibull ------------------------------------------------------------------
double WeibullPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B)) return NaN();
    if (X == 0 && B < 1) return INF;
    if (A <= 0 || B <= 0) return NaN();
    if (X > 0) {
        const long double Xb = std::pow(static_cast<long double>(X), static_cast<long double>(B));
        return static_cast<double>(A * B * Xb / X * std::exp(-A * Xb));
    }
    if (X == 0) return B == 1 ? A : 0.0;
    return 0.0;
}

double WeibullCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0) return NaN();
    if (X < 0) return 0.0;
    return OneMinusExpNeg(A * std::pow(static_cast<long double>(X), static_cast<long double>(B)));
}

double WeibullCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || A <= 0 || B <= 0 || !IsProbability(P)) return NaN();
    if (P == 0) return 0.0;
    if (P == 1) return INF;
    return static_cast<double>(std::pow(-std::log1p(-static_cast<long double>(P)) / A, 1.0L / B));
}

// ---- Densities without distribution functions ---------------------------------
double BoseEinsteinPDF(double X, double A) { return 1 / (Exp(A * X) - 1); }

double FermiDiracPDF(double X, double A, double B) {
    const double E = A * X + B;
    return E == 0 ? 0.5 : 1 / (Exp(E) + 1);
}

// ---- Binomial -----------------------------------------------------------------
namespace {

// C(n, k) p^k (1-p)^(n-k) for whole 0 < k < n: the whole-number coefficient
// in extended range, and where even that overflows, the same in logarithms.
double BinomTerm(int32_t N, int32_t K, double P) {
    const int32_t M = K < N - K ? K : N - K;
    long double C = N;
    for (int32_t J = 2; J <= M && std::isfinite(C); ++J)
        C = C * static_cast<long double>(N - J + 1) / static_cast<long double>(J);
    const long double Lp = P;
    if (std::isfinite(C)) {
        C = std::trunc(C + 0.5L);
        return static_cast<double>(C * std::pow(Lp, K) * std::pow(1 - Lp, N - K));
    }
    return static_cast<double>(std::exp(LnBinomial(N, K) + K * std::log(Lp) + (N - K) * std::log1p(-Lp)));
}

bool BinomInvalid(double X, int32_t N, double P) { return AnyNaN(X, P) || !IsProbability(P) || N <= 0 || X > N; }

} // namespace

double BinomPDF(double X, int32_t N, double P) {
    if (BinomInvalid(X, N, P)) return NaN();
    if (X == 0) return static_cast<double>(std::pow(1 - static_cast<long double>(P), N));
    if (X == N) return static_cast<double>(std::pow(static_cast<long double>(P), N));
    if (X < 0 || !IsWhole(X)) return 0.0;
    return BinomTerm(N, static_cast<int32_t>(X), P);
}

double BinomCDF(double X, int32_t N, double P) {
    if (BinomInvalid(X, N, P)) return NaN();
    if (X < 0) return 0.0;
    if (X == 0) return static_cast<double>(std::pow(1 - static_cast<long double>(P), N));
    if (X == N) return 1.0;
    const double K = std::trunc(X);
    return 1 - BetaIncomplete(P, K + 1, N - K);
}

double BinomCDFInv(double Y, int32_t N, double P) {
    if (AnyNaN(Y, P) || N < 0 || !IsProbability(P) || !IsProbability(Y)) return NaN();
    return SmallestReaching(Y, [=](double K) { return BinomPDF(K, N, P); }, N, N);
}

// ---- Geometric ----------------------------------------------------------------
double GeometricPDF(double X, double P) {
    if (AnyNaN(X, P) || !(P > 0 && P <= 1)) return NaN();
    if (X < 0 || X != std::nearbyint(X)) return 0.0;
    return P * Power(1 - P, X);
}

double GeometricCDF(double X, double P) {
    if (AnyNaN(X, P) || X < 0 || !(P > 0 && P <= 1)) return NaN();
    return 1 - Power(1 - P, std::nearbyint(X) + 1);
}

double GeometricCDFInv(double Y, double P) {
    if (AnyNaN(Y, P) || !IsProbability(Y) || !IsProbability(P)) return NaN();
    if (Y == 1) return INF;
    return std::trunc(Ln1(-Y) / Ln1(-P));
}

// ---- Hypergeometric -----------------------------------------------------------
namespace {

bool HypCountsInvalid(int32_t M, int32_t K, int32_t N) { return M < 0 || K < 0 || N < 0 || K > M || N > M; }

} // namespace

double HypGeometricPDF(double X, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(X) || HypCountsInvalid(M, K, N) || X > N || X > K) return NaN();
    if (X < 0 || X + M - K - N + 1 <= 0 || !IsWhole(X)) return 0.0;
    const long double Lm = M, Lk = K, Ln_ = N;
    return static_cast<double>(
        std::exp(LnBinomial(Lk, X) + LnBinomial(Lm - Lk, Ln_ - X) - LnBinomial(Lm, Ln_)));
}

double HypGeometricCDF(double X, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(X) || HypCountsInvalid(M, K, N) || X < 0 || X > N || X > K) return NaN();
    const double Top = std::fmin(std::trunc(X), std::fmin(N, K));
    double S = 0;
    for (double I = 0; I <= Top; ++I) S += HypGeometricPDF(I, M, K, N);
    return CapAt1(S);
}

double HypGeometricCDFInv(double Y, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(Y) || HypCountsInvalid(M, K, N) || !IsProbability(Y)) return NaN();
    double S = HypGeometricPDF(0, M, K, N);
    double Result = 0;
    for (int32_t I = 0; Y > S && I < N && I < K;) {
        if (Y > S + MACHEP) Result += 1;
        ++I;
        S += HypGeometricPDF(I, M, K, N);
    }
    return Result;
}

// ---- Negative binomial --------------------------------------------------------
namespace {

bool NegBinomInvalid(double P, int32_t R) { return std::isnan(P) || !IsProbability(P) || R <= 0; }

// Where the probabilities stop rising; beyond it a sum that no longer grows
// has reached its limit.
double NegBinomMode(int32_t R, double P) { return P > 0 ? std::floor((R - 1) * (1 - P) / P) : INF; }

} // namespace

double NegBinomPDF(double X, int32_t R, double P) {
    if (std::isnan(X) || NegBinomInvalid(P, R)) return NaN();
    if (X < 0 || X != std::nearbyint(X)) return 0.0;
    // The coefficient C(x + r - 1, x) through LnGamma, rounded to the whole
    // number it is; extended range keeps it finite where the powers are tiny.
    const long double Coef = std::nearbyint(
        std::exp(static_cast<long double>(LnGamma(X + R)) - LnGamma(X + 1) - LnGamma(R)));
    const long double Lp = P;
    const long double V = Coef * std::pow(Lp, R) * std::pow(1 - Lp, static_cast<long double>(X));
    return std::isnan(V) ? 0.0 : static_cast<double>(V);
}

double NegBinomCDF(double X, int32_t R, double P) {
    if (std::isnan(X) || NegBinomInvalid(P, R) || X < 0) return NaN();
    const double Top = std::trunc(X);
    const double Mode = NegBinomMode(R, P);
    double S = 0;
    for (double I = 0; I <= Top; ++I) {
        const double Grown = S + NegBinomPDF(I, R, P);
        if (!(Grown > S) && I > Mode) break;
        S = Grown;
    }
    return CapAt1(S);
}

double NegBinomCDFInv(double Y, int32_t R, double P) {
    if (std::isnan(Y) || NegBinomInvalid(P, R) || !IsProbability(Y)) return NaN();
    if (Y == 1) return INF;
    if (P == 0) return Y == 0 ? 0.0 : INF; // every probability is 0: no finite k
    return SmallestReaching(Y, [=](double K) { return NegBinomPDF(K, R, P); }, NegBinomMode(R, P), INF);
}

// ---- Poisson ------------------------------------------------------------------
double PoissonPDF(int32_t X, double Lambda) {
    if (std::isnan(Lambda) || Lambda <= 0) return NaN();
    if (X < 0) return 0.0;
    TPoissonTerms Terms(Lambda);
    double V = Terms.Next();
    for (int32_t K = 1; K <= X; ++K) V = Terms.Next();
    return V;
}

double PoissonCDF(double X, double Lambda) {
    if (AnyNaN(X, Lambda) || Lambda <= 0) return NaN();
    if (X < 0) return 0.0;
    if (X == 0) return Exp(-Lambda);
    // Past the range of int the summation would take forever; the whole-number
    // form gives the same value.
    if (IsWhole(X) || X > 2147483647.0) return CapAt1(JGamma(std::trunc(X) + 1, Lambda));
    TPoissonTerms Terms(Lambda);
    const double Top = std::trunc(X);
    double S = 0;
    for (double I = 0; I <= Top; ++I) {
        const double Grown = S + Terms.Next();
        if (!(Grown > S) && I > Lambda) break;
        S = Grown;
    }
    return CapAt1(S);
}

double PoissonCDFInv(double Y, double Lambda) {
    if (AnyNaN(Y, Lambda) || !(Lambda > 0) || !IsProbability(Y)) return NaN();
    if (Y == 1) return kMaxDouble;
    TPoissonTerms Terms(Lambda);
    return SmallestReaching(Y, [&Terms](double) { return Terms.Next(); }, std::floor(Lambda), INF);
}

// ---- Discrete uniform ---------------------------------------------------------
double UniformDPDF(double X, int32_t N) {
    if (std::isnan(X) || N <= 0) return NaN();
    return IsWhole(X) && X >= 1 && X <= N ? 1.0 / N : 0.0;
}

double UniformDCDF(double X, int32_t N) {
    if (std::isnan(X) || N <= 0) return NaN();
    const double F = std::floor(X);
    if (F > 0 && F <= N) return F / N;
    return X <= N ? 0.0 : 1.0;
}

double UniformDCDFInv(double P, int32_t N) {
    if (std::isnan(P) || N <= 0 || !(P > 0 && P <= 1)) return NaN();
    return std::ceil(P * N);
}

} // namespace Probabilities
} // namespace Kelrune
