// Each routine tests its domain first and then evaluates its closed form or a
// special function. Products, powers and tails that would leave the double
// range half-way are formed in long double and rounded once at the end.
#include "kelrune/core/numerics/ProbabilitiesDist.h"

#include <cmath>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/ProbabilitiesKernels.h"
#include "kelrune/core/numerics/ProbabilitiesSpecial.h"
#include "kelrune/core/numerics/detail/ProbTails.h"

namespace Kelrune {
inline namespace Probabilities {

using namespace Detail;

namespace {

constexpr double kMaxDouble = 1.797693134862315e308;

double NaN() { return NaNValue(); }

template <class... T>
bool AnyNaN(T... V) {
    return (std::isnan(static_cast<double>(V)) || ...);
}

double CapAt1(double V) { return V > 1 ? 1.0 : V; }
bool IsProbability(double P) { return P >= 0 && P <= 1; }
bool IsWhole(double X) { return std::isfinite(X) && X == std::trunc(X); }

// 1 - exp(-T) without losing the small values near T = 0.
double OneMinusExpNeg(long double T) { return static_cast<double>(-std::expm1(-T)); }

// A distribution function at an infinite point: 0 at -INF, 1 at +INF, at once
// (the parameters are already known to be valid). False for finite X.
bool AtInfinity(double X, double& Result) {
    if (!std::isinf(X))
        return false;
    Result = X > 0 ? 1.0 : 0.0;
    return true;
}

// The smallest count k in [0, Last] with Cdf(k) >= Y, Tails(k) giving both
// sides at k: the lower side is compared with Y, or where Y > 1/2 the upper
// side with 1 - Y (exact there), so that levels near 1 keep their digits.
// Mean and Sd place the start of the search.
template <class TTailsAt>
double SmallestCountReaching(double Y, double Mean, double Sd, double Last, TTailsAt Tails) {
    const double Guess = Mean + Sd * static_cast<double>(Detail::RoughNormalQuantile(Y));
    return Detail::SmallestCount(0, Last, Guess, [&](double K) {
        if (K >= Last)
            return true;
        const Detail::TTails T = Tails(K);
        return Y <= 0.5 ? T.Lower >= Y : T.Upper <= 1.0L - Y;
    });
}

double NormalQuantile(double P) {
    // The central range inverts Erf directly; the tails invert Erfc so that a
    // tiny P keeps its digits (2P - 1 would round them away).
    if (P < 0.15)
        return -SQRT2 * static_cast<double>(ErfcInvTail(2.0L * P));
    if (P > 0.85)
        return SQRT2 * static_cast<double>(ErfcInvTail(2.0L * (1.0L - P)));
    return SQRT2 * ErfInv(2 * P - 1);
}

// Z in extended precision: in the lower tail the relative error of the result
// is about Z^2 times that of Z.
double StandardNormalCDF(long double Z) {
    const long double T = Z * SqrtHalfL;
    return CapAt1(static_cast<double>(Z < 0 ? ErfcL(-T) / 2 : (1.0L + ErfL(T)) / 2));
}

} // namespace

// ---- Beta ---------------------------------------------------------------------
double BetaPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B))
        return NaN();
    if ((X == 0 && A < 1) || (X == 1 && B < 1))
        return INF;
    if (A <= 0 || B <= 0 || X < 0 || X > 1)
        return NaN();
    if (X > 0 && X < 1) {
        const long double Lx = X;
        return static_cast<double>(std::exp((A - 1) * std::log(Lx) + (B - 1) * std::log1p(-Lx) +
                                            static_cast<long double>(LnGamma(A + B)) - LnGamma(A) - LnGamma(B)));
    }
    return 0.0;
}

double BetaCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0)
        return NaN();
    if (X <= 0)
        return 0.0;
    if (X >= 1)
        return 1.0;
    return CapAt1(BetaIncomplete(X, A, B));
}

// Safeguarded Newton steps on the logarithm of the side that P is on
// (Detail::BetaQuantile): converges for every P the double range holds.
double BetaCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || !IsProbability(P) || A <= 0 || B <= 0)
        return NaN();
    if (P == 0 || P == 1)
        return P;
    return static_cast<double>(Detail::BetaQuantile(P, A, B).X);
}

// ---- Cauchy -------------------------------------------------------------------
double CauchyPDF(double X, double B, double M) { return (B / PI) / ((X - M) * (X - M) + B * B); }
double CauchyCDF(double X, double B, double M) {
    // The lower tail as one angle: 0.5 + atan(t)/pi cancels for large -t.
    if (X - M < 0 && B > 0)
        return ArcTan2(B, M - X) / PI;
    return 0.5 + ArcTan2(X - M, B) / PI;
}
double CauchyCDFInv(double P, double B, double M) { return M + B * Tan(PI * (P - 0.5)); }

// ---- Chi-square ---------------------------------------------------------------
double ChiSquarePDF(double X, double Nu) { return GammaPDF(X, Nu / 2, 2); }

double ChiSquareCDF(double X, int32_t Nu) {
    if (Nu <= 0)
        return NaN();
    return GammaCDF(X, Nu / 2.0, 2);
}

double ChiSquareCDFInv(double P, int32_t Nu) {
    if (Nu < 0)
        return NaN();
    return GammaCDFInv(P, Nu / 2.0, 2);
}

// ---- Exponential --------------------------------------------------------------
double ExpPDF(double X, double Mu) {
    if (AnyNaN(X, Mu) || Mu <= 0)
        return NaN();
    return X >= 0 ? static_cast<double>(std::exp(-static_cast<long double>(X) / Mu) / Mu) : 0.0;
}

double ExpCDF(double X, double Mu) {
    if (AnyNaN(X, Mu) || Mu <= 0)
        return NaN();
    return X > 0 ? OneMinusExpNeg(static_cast<long double>(X) / Mu) : 0.0;
}

double ExpCDFInv(double P, double Mu) { return static_cast<double>(-std::log1p(-static_cast<long double>(P)) * Mu); }

// ---- F ------------------------------------------------------------------------
double FPDF(double X, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(X) || Nu1 <= 0 || Nu2 <= 0)
        return NaN();
    if (X <= 0)
        return 0.0;
    // The closed form, summed as logarithms so that large degrees of freedom
    // do not overflow its powers and its beta function.
    const long double N1 = Nu1, N2 = Nu2, Lx = X;
    const long double LnBeta = static_cast<long double>(LnGamma(Nu1 / 2.0)) + LnGamma(Nu2 / 2.0) -
                               LnGamma((Nu1 + static_cast<double>(Nu2)) / 2.0);
    return static_cast<double>(std::exp(N1 / 2 * std::log(N1 / N2) + (N1 - 2) / 2 * std::log(Lx) -
                                        (N1 + N2) / 2 * std::log1p(Lx * N1 / N2) - LnBeta));
}

// I_u(nu1/2, nu2/2) with u = nu1 x / (nu2 + nu1 x) and 1 - u = nu2 / (nu2 + nu1 x)
// both formed directly: 1 - I_(1-u)(nu2/2, nu1/2) would lose the small values.
double FCDF(double X, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(X) || Nu1 <= 0 || Nu2 <= 0)
        return NaN();
    if (X <= 0)
        return 0.0;
    if (X == INF)
        return 1.0;
    const long double N1X = static_cast<long double>(Nu1) * X, D = Nu2 + N1X;
    return static_cast<double>(Detail::BetaTails(N1X / D, Nu2 / D, Nu1 / 2.0L, Nu2 / 2.0L).Lower);
}

double FCDFInv(double P, int32_t Nu1, int32_t Nu2) {
    if (std::isnan(P) || Nu1 <= 0 || Nu2 <= 0)
        return NaN();
    if (P == 1)
        return INF;
    if (!(P > 0 && P < 1))
        return 0.0;
    // u = nu1 x / (nu2 + nu1 x) solves I_u(nu1/2, nu2/2) = P; x = nu2 u / (nu1 (1 - u)).
    const Detail::TBetaQuantile U = Detail::BetaQuantile(P, Nu1 / 2.0L, Nu2 / 2.0L);
    return static_cast<double>(Nu2 * U.X / (Nu1 * U.Y));
}

// ---- Gamma --------------------------------------------------------------------
double GammaPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B))
        return NaN();
    if (X == 0 && A < 1)
        return INF;
    if (A <= 0 || B <= 0)
        return NaN();
    // (x/b)^a e^(-x/b) / Gamma(a) / x, the factor formed without losing range
    // or digits for large a.
    if (X > 0)
        return static_cast<double>(Detail::GammaFactor(A, static_cast<long double>(X) / B) / X);
    if (X == 0)
        return A == 1 ? 1 / B : 0.0;
    return 0.0;
}

double GammaCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0)
        return NaN();
    return X > 0 ? CapAt1(IGamma(A, X / B)) : 0.0;
}

// Safeguarded Newton steps on the logarithm of the side that P is on
// (Detail::GammaQuantile): converges for every P the double range holds.
double GammaCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || !IsProbability(P) || A <= 0 || B <= 0)
        return NaN();
    if (P == 1)
        return INF;
    if (P == 0)
        return 0.0;
    return static_cast<double>(Detail::GammaQuantile(P, A) * B);
}

// ---- Log-normal ---------------------------------------------------------------
double LogNormalPDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0 || X <= 0)
        return NaN();
    const long double Z = (std::log(static_cast<long double>(X)) - Mu) / Sigma;
    return static_cast<double>(std::exp(-Z * Z / 2 - LnSqrt2PiL) / (static_cast<long double>(Sigma) * X));
}

double LogNormalCDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X <= 0)
        return NaN();
    return StandardNormalCDF((std::log(static_cast<long double>(X)) - Mu) / Sigma);
}

double LogNormalCDFInv(double P, double Mu, double Sigma) {
    if (AnyNaN(P, Mu, Sigma) || Sigma <= 0 || !IsProbability(P))
        return NaN();
    if (P == 0)
        return 0.0;
    if (P == 1)
        return INF;
    return Exp(NormalQuantile(P) * Sigma + Mu);
}

// ---- Maxwell ------------------------------------------------------------------
double MaxwellPDF(double X, double A) {
    if (AnyNaN(X, A) || X < 0 || A <= 0)
        return NaN();
    return X * X * A * std::sqrt(2 * A / PI) * Exp(-A * X * X / 2);
}

double MaxwellCDF(double X, double A) {
    if (AnyNaN(X, A) || A <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < 0)
        return NaN();
    return GammaCDF(X * X, 1.5, 2 / A);
}

double MaxwellCDFInv(double P, double A) {
    if (AnyNaN(P, A) || !IsProbability(P) || A <= 0)
        return NaN();
    return std::sqrt(GammaCDFInv(P, 1.5, 2 / A));
}

// ---- Normal -------------------------------------------------------------------
double NormalPDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0)
        return NaN();
    const long double Z = (static_cast<long double>(X) - Mu) / Sigma;
    return static_cast<double>(std::exp(-Z * Z / 2 - LnSqrt2PiL) / Sigma);
}

double NormalCDF(double X, double Mu, double Sigma) {
    if (AnyNaN(X, Mu, Sigma) || Sigma <= 0)
        return NaN();
    return StandardNormalCDF((static_cast<long double>(X) - Mu) / Sigma);
}

double NormalCDFInv(double P, double Mu, double Sigma) {
    if (AnyNaN(P, Mu, Sigma) || Sigma <= 0 || !IsProbability(P))
        return NaN();
    if (P == 0)
        return -INF;
    if (P == 1)
        return INF;
    return Mu + Sigma * NormalQuantile(P);
}

// ---- Pareto -------------------------------------------------------------------
double ParetoPDF(double X, double K, double A) {
    if (AnyNaN(X, K, A) || X < A)
        return NaN();
    return static_cast<double>(
        K * std::exp(K * std::log(static_cast<long double>(A)) - (K + 1) * std::log(static_cast<long double>(X))));
}

double ParetoCDF(double X, double K, double A) {
    if (AnyNaN(X, K, A))
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < A)
        return NaN();
    // ln(x/a) from the exact difference x - a keeps the values just above a.
    return OneMinusExpNeg(K * std::log1p((static_cast<long double>(X) - A) / A));
}

double ParetoCDFInv(double P, double K, double A) {
    if (AnyNaN(P, K, A) || !IsProbability(P))
        return NaN();
    if (P == 1)
        return INF;
    return static_cast<double>(A * std::exp(-std::log1p(-static_cast<long double>(P)) / K));
}

// ---- Rayleigh -----------------------------------------------------------------
double RayleighPDF(double X, double B) {
    if (AnyNaN(X, B) || B <= 0 || X < 0)
        return NaN();
    const long double T = static_cast<long double>(X) / B;
    return static_cast<double>(T / B * std::exp(-T * T / 2));
}

double RayleighCDF(double X, double B) {
    if (AnyNaN(X, B) || B <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < 0)
        return NaN();
    const long double T = static_cast<long double>(X) / B;
    return OneMinusExpNeg(T * T / 2);
}

double RayleighCDFInv(double P, double B) {
    if (AnyNaN(P, B) || B <= 0 || !IsProbability(P))
        return NaN();
    if (P == 1)
        return INF;
    return static_cast<double>(B * std::sqrt(-2 * std::log1p(-static_cast<long double>(P))));
}

// ---- Student t ----------------------------------------------------------------
double StudentPDF(double X, int32_t Nu) {
    if (std::isnan(X) || Nu <= 0)
        return NaN();
    const double N = Nu;
    return static_cast<double>(std::exp(static_cast<long double>(LnGamma((N + 1) / 2)) - LnGamma(N / 2) -
                                        std::log(N * static_cast<long double>(PI)) / 2 -
                                        (N + 1) / 2 * std::log1p(static_cast<long double>(X) * X / N)));
}

// The tail below 0 is I/2 with I = I_u(nu/2, 1/2), u = nu / (nu + x^2); u and
// 1 - u = x^2 / (nu + x^2) are formed apart so that neither large nor small
// |x| loses the tail. For nu = 1 the lower tail is one angle, atan2(1, -x)/pi,
// which keeps the values far out (0.5 + atan(x)/pi cancels there).
double StudentCDF(double X, int32_t Nu) {
    if (std::isnan(X) || Nu <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (Nu == 1)
        return X < 0 ? ArcTan2(1, -X) / PI : ArcTan(X) / PI + 0.5;
    if (X == 0)
        return 0.5;
    const long double X2 = static_cast<long double>(X) * X, D = Nu + X2;
    const long double I = Detail::BetaTails(Nu / D, X2 / D, Nu / 2.0L, 0.5L).Lower;
    return static_cast<double>(X > 0 ? 1 - I / 2 : I / 2);
}

double StudentCDFInv(double P, int32_t Nu) {
    if (std::isnan(P) || Nu <= 0 || !IsProbability(P))
        return NaN();
    if (Nu == 1) {
        // tan(pi (p - 1/2)) as a cotangent of the smaller tail, exact in pi p.
        if (P == 0 || P == 1)
            return Tan(PI * (P - 0.5));
        if (P == 0.5)
            return 0.0;
        return P < 0.5 ? -1 / Tan(PI * P) : 1 / Tan(PI * (1 - P));
    }
    if (P == 1)
        return kMaxDouble;
    if (P == 0)
        return -kMaxDouble;
    if (P == 0.5)
        return 0.0;
    // u = nu / (nu + t^2) solves I_u(nu/2, 1/2) = 2 min(p, 1 - p) (1 - p is
    // exact for p >= 1/2); t = sqrt(nu (1 - u) / u), with 1 - u from the solution.
    const double Tail = 2 * (P < 0.5 ? P : 1 - P);
    const Detail::TBetaQuantile U = Detail::BetaQuantile(Tail, Nu / 2.0L, 0.5L);
    const double T = static_cast<double>(std::sqrt(Nu * U.Y / U.X));
    return P < 0.5 ? -T : T;
}

// ---- Uniform ------------------------------------------------------------------
double UniformPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A >= B)
        return NaN();
    return X >= A && X <= B ? 1 / (B - A) : 0.0;
}

double UniformCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A >= B)
        return NaN();
    if (X <= A)
        return 0.0;
    if (X >= B)
        return 1.0;
    return (X - A) / (B - A);
}

double UniformCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || A >= B || !IsProbability(P))
        return NaN();
    return A + P * (B - A);
}

// ---- Weibull ------------------------------------------------------------------
double WeibullPDF(double X, double A, double B) {
    if (AnyNaN(X, A, B))
        return NaN();
    if (X == 0 && B < 1)
        return INF;
    if (A <= 0 || B <= 0)
        return NaN();
    if (X > 0) {
        const long double Xb = std::pow(static_cast<long double>(X), static_cast<long double>(B));
        return static_cast<double>(A * B * Xb / X * std::exp(-A * Xb));
    }
    if (X == 0)
        return B == 1 ? A : 0.0;
    return 0.0;
}

double WeibullCDF(double X, double A, double B) {
    if (AnyNaN(X, A, B) || A <= 0 || B <= 0)
        return NaN();
    if (X < 0)
        return 0.0;
    return OneMinusExpNeg(A * std::pow(static_cast<long double>(X), static_cast<long double>(B)));
}

double WeibullCDFInv(double P, double A, double B) {
    if (AnyNaN(P, A, B) || A <= 0 || B <= 0 || !IsProbability(P))
        return NaN();
    if (P == 0)
        return 0.0;
    if (P == 1)
        return INF;
    return static_cast<double>(std::pow(-std::log1p(-static_cast<long double>(P)) / A, 1.0L / B));
}

// ---- Densities without distribution functions ---------------------------------
// 1/(e^t - 1) as e^-t / (1 - e^-t) for t > 0, where e^t would overflow long
// before the result underflows; expm1 keeps small t.
double BoseEinsteinPDF(double X, double A) {
    const long double T = static_cast<long double>(A) * X;
    if (T > 0)
        return static_cast<double>(std::exp(-T) / -std::expm1(-T));
    return static_cast<double>(1 / std::expm1(T));
}

// 1/(e^t + 1) as e^-t / (1 + e^-t) for t > 0, so that the far tail is not lost
// to an overflowed e^t.
double FermiDiracPDF(double X, double A, double B) {
    const long double E = static_cast<long double>(A) * X + B;
    if (E == 0)
        return 0.5;
    if (E > 0)
        return static_cast<double>(std::exp(-E) / (1 + std::exp(-E)));
    return static_cast<double>(1 / (std::exp(E) + 1));
}

// ---- Binomial -----------------------------------------------------------------
// Probabilities by Loader's saddle-point form and the distribution through the
// incomplete beta function, each tail from its own side: constant cost and
// full relative accuracy for every n.
namespace {

bool BinomInvalid(double X, int32_t N, double P) { return AnyNaN(X, P) || !IsProbability(P) || N <= 0 || X > N; }

// P(X <= k) = I_(1-p)(n - k, k + 1) and P(X > k) = I_p(k + 1, n - k), for whole 0 <= k < n.
Detail::TTails BinomTails(double K, int32_t N, double P) {
    const long double Lp = P;
    const Detail::TTails T = Detail::BetaTails(Lp, 1 - Lp, K + 1, N - K);
    return {T.Upper, T.Lower};
}

} // namespace

double BinomPDF(double X, int32_t N, double P) {
    if (BinomInvalid(X, N, P))
        return NaN();
    if (X < 0 || !IsWhole(X))
        return 0.0;
    const long double Lp = P;
    return static_cast<double>(Detail::BinomialProb(X, N, Lp, 1 - Lp));
}

double BinomCDF(double X, int32_t N, double P) {
    if (AnyNaN(X, P) || !IsProbability(P) || N <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X > N)
        return NaN();
    if (X < 0)
        return 0.0;
    if (X >= N)
        return 1.0;
    return static_cast<double>(BinomTails(std::trunc(X), N, P).Lower);
}

double BinomCDFInv(double Y, int32_t N, double P) {
    if (AnyNaN(Y, P) || N < 0 || !IsProbability(P) || !IsProbability(Y))
        return NaN();
    const double Mean = static_cast<double>(N) * P;
    return SmallestCountReaching(Y, Mean, std::sqrt(Mean * (1 - P)), N, [=](double K) { return BinomTails(K, N, P); });
}

// ---- Geometric ----------------------------------------------------------------
double GeometricPDF(double X, double P) {
    if (AnyNaN(X, P) || !(P > 0 && P <= 1))
        return NaN();
    if (X < 0 || X != std::nearbyint(X))
        return 0.0;
    return P * Power(1 - P, X);
}

double GeometricCDF(double X, double P) {
    if (AnyNaN(X, P) || !(P > 0 && P <= 1))
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < 0)
        return NaN();
    return 1 - Power(1 - P, std::nearbyint(X) + 1);
}

double GeometricCDFInv(double Y, double P) {
    if (AnyNaN(Y, P) || !IsProbability(Y) || !IsProbability(P))
        return NaN();
    if (Y == 1)
        return INF;
    return std::trunc(Ln1(-Y) / Ln1(-P));
}

// ---- Hypergeometric -----------------------------------------------------------
// The probability is a ratio of three binomial probabilities with the same p
// (Loader's form); the distribution sums probabilities outward from x by their
// ratio recurrence, over the tail away from the mode, and stops when the terms
// no longer count. So the cost is bounded by a multiple of the standard
// deviation, never by the counts themselves.
namespace {

bool HypCountsInvalid(int32_t M, int32_t K, int32_t N) { return M < 0 || K < 0 || N < 0 || K > M || N > M; }

// The counts as long doubles, with the ratios between neighbouring probabilities.
struct THypergeometric {
    THypergeometric(int32_t Population, int32_t Marked, int32_t Draws) : M(Population), K(Marked), N(Draws) {}
    long double M, K, N;
    long double Lowest() const { return std::fmax(0.0L, N + K - M); }
    long double Highest() const { return std::fmin(N, K); }
    long double Mode() const { return std::floor((N + 1) * (K + 1) / (M + 2)); }
    // f(i + 1) / f(i) and f(i - 1) / f(i), in double: the sums below run over
    // up to some 10^5 terms, where extended division would cost a millisecond.
    double Up(double I) const {
        const double Md = M, Kd = K, Nd = N;
        return (Kd - I) * (Nd - I) / ((I + 1) * (Md - Kd - Nd + I + 1));
    }
    double Down(double I) const {
        const double Md = M, Kd = K, Nd = N;
        return I * (Md - Kd - Nd + I) / ((Kd - I + 1) * (Nd - I + 1));
    }
    long double Prob(long double X) const {
        if (X < Lowest() || X > Highest())
            return 0.0L;
        if (M == N)
            return 1.0L; // every item drawn: X = K for sure
        const long double P = N / M, Q = (M - N) / M;
        return Detail::BinomialProb(X, K, P, Q) * Detail::BinomialProb(N - X, M - K, P, Q) /
               Detail::BinomialProb(N, M, P, Q);
    }
    // Sum of f(i) from Start stepping by Ratio until the terms stop counting
    // (the products of ratios carry about 1e-13 after 10^5 steps).
    template <class TRatio>
    long double SumFrom(long double Start, long double Stop, int Direction, TRatio Ratio) const {
        double Term = static_cast<double>(Prob(Start)), Sum = Term;
        const double Last = static_cast<double>(Stop);
        for (double I = static_cast<double>(Start); I != Last && Term > 1e-17 * Sum; I += Direction) {
            Term *= Ratio(I);
            Sum += Term;
        }
        return Sum;
    }
    // P(X <= k) for whole k in the support, from the side of k away from the mode.
    long double Cdf(long double Kx) const {
        if (Kx < Mode())
            return SumFrom(Kx, Lowest(), -1, [this](double I) { return Down(I); });
        if (Kx >= Highest())
            return 1.0L;
        return 1.0L - SumFrom(Kx + 1, Highest(), 1, [this](double I) { return Up(I); });
    }
};

} // namespace

double HypGeometricPDF(double X, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(X) || HypCountsInvalid(M, K, N) || X > N || X > K)
        return NaN();
    if (X < 0 || X + M - K - N + 1 <= 0 || !IsWhole(X))
        return 0.0;
    return static_cast<double>(THypergeometric{M, K, N}.Prob(X));
}

double HypGeometricCDF(double X, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(X) || HypCountsInvalid(M, K, N))
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < 0 || X > N || X > K)
        return NaN();
    const THypergeometric H{M, K, N};
    const long double Top = std::trunc(X);
    if (Top < H.Lowest())
        return 0.0;
    return CapAt1(static_cast<double>(H.Cdf(Top)));
}

// The smallest k whose cumulative probability comes within MACHEP of Y, at
// most min(N, K): one distribution value near a normal start, then a walk by
// single probabilities.
double HypGeometricCDFInv(double Y, int32_t M, int32_t K, int32_t N) {
    if (std::isnan(Y) || HypCountsInvalid(M, K, N) || !IsProbability(Y))
        return NaN();
    const THypergeometric H{M, K, N};
    const long double Target = Y - MACHEP;
    if (Target <= 0 || H.Highest() == 0)
        return 0.0;
    const long double Mean = H.N * H.K / H.M;
    const long double Sd = std::sqrt(Mean * (H.M - H.K) / H.M * (H.M - H.N) / std::fmax(H.M - 1, 1.0L));
    long double Kx = std::floor(Mean + Sd * Detail::RoughNormalQuantile(Y));
    Kx = std::fmin(std::fmax(Kx, H.Lowest()), H.Highest());
    long double Cum = H.Cdf(Kx), Term = H.Prob(Kx);
    if (Cum >= Target) {
        while (Kx > H.Lowest() && Cum - Term >= Target) {
            Cum -= Term;
            Term *= H.Down(static_cast<double>(Kx));
            Kx -= 1;
        }
        // Below the support the distribution is 0, which never reaches Y.
        return static_cast<double>(Kx);
    }
    while (Cum < Target && Kx < H.Highest()) {
        Term *= H.Up(static_cast<double>(Kx));
        Kx += 1;
        Cum += Term;
    }
    return static_cast<double>(Kx);
}

// ---- Negative binomial --------------------------------------------------------
namespace {

bool NegBinomInvalid(double P, int32_t R) { return std::isnan(P) || !IsProbability(P) || R <= 0; }

// P(X <= k) = I_p(r, k + 1), P(X > k) = I_(1-p)(k + 1, r).
Detail::TTails NegBinomTails(double K, int32_t R, double P) {
    const long double Lp = P;
    return Detail::BetaTails(Lp, 1 - Lp, R, K + 1);
}

} // namespace

double NegBinomPDF(double X, int32_t R, double P) {
    if (std::isnan(X) || NegBinomInvalid(P, R))
        return NaN();
    if (X < 0 || X != std::nearbyint(X))
        return 0.0;
    const long double Lp = P;
    // While the coefficient C(x + r - 1, x) is a whole number a double holds,
    // it is rounded to that number; beyond, r/(r + x) times the binomial
    // probability of r successes in x + r trials, by the saddle-point form.
    const long double LnCoef = static_cast<long double>(LnGamma(X + R)) - LnGamma(X + 1) - LnGamma(R);
    if (LnCoef < 36) {
        const long double Coef = std::nearbyint(std::exp(LnCoef));
        return static_cast<double>(Coef * std::pow(Lp, R) * std::pow(1 - Lp, static_cast<long double>(X)));
    }
    return static_cast<double>(R / (R + static_cast<long double>(X)) * Detail::BinomialProb(R, X + R, Lp, 1 - Lp));
}

double NegBinomCDF(double X, int32_t R, double P) {
    if (std::isnan(X) || NegBinomInvalid(P, R))
        return NaN();
    if (double Res; AtInfinity(X, Res))
        return Res;
    if (X < 0)
        return NaN();
    return CapAt1(static_cast<double>(NegBinomTails(std::trunc(X), R, P).Lower));
}

double NegBinomCDFInv(double Y, int32_t R, double P) {
    if (std::isnan(Y) || NegBinomInvalid(P, R) || !IsProbability(Y))
        return NaN();
    if (Y == 1)
        return INF;
    if (P == 0)
        return Y == 0 ? 0.0 : INF; // every probability is 0: no finite k
    const double Mean = R * (1 - P) / P;
    return SmallestCountReaching(Y, Mean, std::sqrt(Mean / P), INF, [=](double K) { return NegBinomTails(K, R, P); });
}

// ---- Poisson ------------------------------------------------------------------
namespace {

// P(X <= k) = Q(k + 1, lambda), P(X > k) = P(k + 1, lambda).
Detail::TTails PoissonTails(double K, double Lambda) {
    const Detail::TTails T = Detail::GammaTails(K + 1.0L, Lambda);
    return {T.Upper, T.Lower};
}

} // namespace

double PoissonPDF(int32_t X, double Lambda) {
    if (std::isnan(Lambda) || Lambda <= 0)
        return NaN();
    if (X < 0)
        return 0.0;
    return static_cast<double>(Detail::PoissonProb(X, Lambda));
}

double PoissonCDF(double X, double Lambda) {
    if (AnyNaN(X, Lambda) || Lambda <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    if (X < 0)
        return 0.0;
    if (X == 0)
        return Exp(-Lambda);
    return CapAt1(static_cast<double>(PoissonTails(std::trunc(X), Lambda).Lower));
}

double PoissonCDFInv(double Y, double Lambda) {
    if (AnyNaN(Y, Lambda) || !(Lambda > 0) || !IsProbability(Y))
        return NaN();
    if (Y == 1)
        return kMaxDouble;
    return SmallestCountReaching(Y, Lambda, std::sqrt(Lambda), INF, [=](double K) { return PoissonTails(K, Lambda); });
}

// ---- Discrete uniform ---------------------------------------------------------
double UniformDPDF(double X, int32_t N) {
    if (std::isnan(X) || N <= 0)
        return NaN();
    return IsWhole(X) && X >= 1 && X <= N ? 1.0 / N : 0.0;
}

double UniformDCDF(double X, int32_t N) {
    if (std::isnan(X) || N <= 0)
        return NaN();
    if (double R; AtInfinity(X, R))
        return R;
    const double F = std::floor(X);
    if (F > 0 && F <= N)
        return F / N;
    return X <= N ? 0.0 : 1.0;
}

double UniformDCDFInv(double P, int32_t N) {
    if (std::isnan(P) || N <= 0 || !(P > 0 && P <= 1))
        return NaN();
    return std::ceil(P * N);
}

} // namespace Probabilities
} // namespace Kelrune
