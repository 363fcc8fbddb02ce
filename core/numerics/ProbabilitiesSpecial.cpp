// The series and continued fractions run in long double: the stopping rule
// asks |delta - 1| < MACHEP, which double arithmetic can miss forever when the
// product settles one unit away from 1; in extended precision it is met.
#include "kelrune/core/numerics/ProbabilitiesSpecial.h"

#include <cmath>
#include <complex>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/ProbabilitiesKernels.h"
#include "kelrune/core/numerics/detail/ProbTails.h"

namespace Kelrune {
inline namespace Probabilities {

namespace {

using LCplx = std::complex<long double>;

constexpr long double kTol = MACHEP;
constexpr long double kFloor = MINNUM;
constexpr double kMaxDouble = 1.797693134862315e308;
// Far beyond what any argument within the library's range needs (a few
// hundred thousand terms for parameters near 1e9); only keeps an argument
// that cannot converge from hanging the caller.
constexpr int kMaxTerms = 2000000;

long double NaNL() { return std::numeric_limits<long double>::quiet_NaN(); }

// "Converged" unless the measure is a number at or above the tolerance, so a
// NaN ends the iteration instead of running it forever.
bool Converged(long double Measure, long double Tol) { return !(Measure >= Tol); }

template <class T>
T GuardFloor(T V) {
    return std::abs(V) < kFloor ? T(kFloor) : V;
}

// exp(a ln x - x - ln Gamma(a)), the factor common to series and fraction.
template <class T>
T GammaPrefactor(long double A, T X) {
    return std::exp(A * std::log(X) - X - static_cast<long double>(LnGamma(static_cast<double>(A))));
}

template <class T>
T SeriesOf(long double A, T X) {
    T Term = 1.0L / A;
    T Sum = Term;
    long double D = A;
    for (int I = 0; I < kMaxTerms; ++I) {
        D += 1.0L;
        Term *= X / D;
        Sum += Term;
        if (Converged(std::abs(Term), kTol * std::abs(Sum)))
            return Sum * GammaPrefactor(A, X);
    }
    return T(NaNL());
}

// Modified Lentz evaluation of the continued fraction of Q(a, x).
template <class T>
T FractionOf(long double A, T X) {
    T B = X + 1.0L - A;
    T C = 1.0L / kFloor;
    T D = 1.0L / B;
    T H = D;
    for (int I = 1; I <= kMaxTerms; ++I) {
        const long double An = -I * (I - A);
        B += 2.0L;
        D = GuardFloor(An * D + B);
        C = GuardFloor(B + An / C);
        D = 1.0L / D;
        const T Delta = D * C;
        H *= Delta;
        if (Converged(std::abs(Delta - 1.0L), kTol))
            return GammaPrefactor(A, X) * H;
    }
    return T(NaNL());
}

TCplx ToCplx(const LCplx& Z) { return TCplx{static_cast<double>(Z.real()), static_cast<double>(Z.imag())}; }
LCplx FromCplx(const TCplx& Z) { return LCplx(Z.Re, Z.Im); }
bool HasNaN(const TCplx& Z) { return std::isnan(Z.Re) || std::isnan(Z.Im); }

// Rational start of ErfInv: the central form and the tail form in W.
long double ErfInvCentral(long double Y) {
    constexpr long double A0 = 0.886226899L, A1 = -1.645349621L, A2 = 0.914624893L, A3 = -0.140543331L;
    constexpr long double B0 = -2.118377725L, B1 = 1.442710462L, B2 = -0.329097515L, B3 = 0.012229801L;
    const long double Z = Y * Y;
    return Y * (((A3 * Z + A2) * Z + A1) * Z + A0) / ((((B3 * Z + B2) * Z + B1) * Z + B0) * Z + 1.0L);
}

long double ErfInvTailStart(long double W) {
    constexpr long double C0 = -1.970840454L, C1 = -1.624906493L, C2 = 3.429567803L, C3 = 1.641345311L;
    constexpr long double D0 = 3.5438892L, D1 = 1.6370678L;
    return (((C3 * W + C2) * W + C1) * W + C0) / ((D1 * W + D0) * W + 1.0L);
}

constexpr long double kTwoDivSqrtPi = 1.1283791670955125738961589031215452L;

} // namespace
} // namespace Probabilities

namespace Detail {

// Each side from its own formula (Detail::GammaTails), so that a tiny P or Q
// keeps its digits and large parameters cost no more than small ones.
long double LowerGamma(long double A, long double X) {
    if (std::isnan(A) || std::isnan(X))
        return NaNL();
    if (!(A > 0 && X > 0))
        return 0.0L;
    return Detail::GammaTails(A, X).Lower;
}

long double UpperGamma(long double A, long double X) {
    if (std::isnan(A) || std::isnan(X))
        return NaNL();
    if (A <= 0 || X < 0)
        return 0.0L;
    return Detail::GammaTails(A, X).Upper;
}

// The C library's extended functions: within a few units of the 64-bit
// significand everywhere, where the incomplete gamma functions at a = 1/2
// lost some 5 ulp of double for arguments near 1.3.
long double ErfL(long double X) { return std::erf(X); }

long double ErfcL(long double X) { return std::erfc(X); }

long double ErfcInvTail(long double Q) {
    long double X = ErfInvTailStart(std::sqrt(-std::log(Q / 2.0L)));
    // Newton on ln Erfc, which is nearly linear in the far tail where Erfc
    // itself is steeply convex; a few steps from the rational start suffice.
    const long double LnQ = std::log(Q);
    for (int Step = 0; Step < 8; ++Step) {
        const long double E = ErfcL(X);
        const long double Move = (std::log(E) - LnQ) * E / (kTwoDivSqrtPi * std::exp(-X * X));
        X += Move;
        if (!(std::fabs(Move) > 1e-18L * std::fabs(X)))
            break;
    }
    return X;
}

long double LnBinomial(long double N, long double K) {
    return static_cast<long double>(LnGamma(static_cast<double>(N + 1))) - LnGamma(static_cast<double>(K + 1)) -
           LnGamma(static_cast<double>(N - K + 1));
}

} // namespace Detail

inline namespace Probabilities {

using namespace Detail;

double Binomial(int32_t N, int32_t K) {
    if (K < 0 || K > N)
        return 0.0;
    if (K == 0 || K == N)
        return 1.0;
    if (K == 1 || K == N - 1)
        return N;
    const int32_t M = K < N - K ? K : N - K;
    long double R = N;
    for (int32_t J = 2; J <= M; ++J)
        R = R * static_cast<long double>(N - J + 1) / static_cast<long double>(J);
    return static_cast<double>(std::trunc(R + 0.5L));
}

double Beta(double A, double B) {
    const double LnAB = LnGamma(A + B);
    const double LnA = LnGamma(A);
    const double LnB = LnGamma(B);
    const double S = SgnGamma(A) * SgnGamma(B) * SgnGamma(A + B);
    if (std::isinf(LnAB))
        return 0.0;
    if (std::isinf(LnA) || std::isinf(LnB))
        return S * kMaxDouble;
    return S * static_cast<double>(std::exp(static_cast<long double>(LnA) + LnB - LnAB));
}

double IGamma(double A, double X) { return static_cast<double>(LowerGamma(A, X)); }
double JGamma(double A, double X) { return static_cast<double>(UpperGamma(A, X)); }
double GammaSer(double A, double X) { return static_cast<double>(SeriesOf<long double>(A, X)); }
double GammaFrac(double A, double X) { return static_cast<double>(FractionOf<long double>(A, X)); }
TCplx GammaSer(double A, const TCplx& Z) { return ToCplx(SeriesOf(A, FromCplx(Z))); }
TCplx GammaFrac(double A, const TCplx& Z) { return ToCplx(FractionOf(A, FromCplx(Z))); }

TCplx IGamma(double A, const TCplx& Z) {
    if (std::isnan(A) || HasNaN(Z))
        return CNAN;
    if (!(A > 0) || (Z.Re == 0 && Z.Im == 0))
        return C_ZERO;
    const LCplx X = FromCplx(Z);
    if (Z.Re < A + 1.0)
        return ToCplx(SeriesOf(A, X));
    return ToCplx(1.0L - FractionOf(A, X));
}

TCplx JGamma(double A, const TCplx& Z) {
    if (std::isnan(A) || HasNaN(Z))
        return CNAN;
    if (!(A > 0) || Z.Re < 0)
        return C_ZERO;
    if (Z.Re == 0 && Z.Im == 0)
        return C_ONE;
    const LCplx X = FromCplx(Z);
    if (Z.Re < A + 1.0)
        return ToCplx(1.0L - SeriesOf(A, X));
    return ToCplx(FractionOf(A, X));
}

double BetaIncomplete(double X, double A, double B) {
    if (std::isnan(X) || std::isnan(A) || std::isnan(B))
        return NaNValue();
    if (A <= 0 || B <= 0 || X < 0 || X > 1)
        return 0.0;
    if (X == 0 || X == 1)
        return X;
    const long double Ax = X;
    return static_cast<double>(Detail::BetaTails(Ax, 1.0L - Ax, A, B).Lower);
}

double Erf(double X) { return static_cast<double>(ErfL(X)); }
double Erfc(double X) { return static_cast<double>(ErfcL(X)); }

double ErfInv(double Y) {
    if (std::isnan(Y))
        return Y;
    if (Y == 1)
        return kMaxDouble;
    if (Y == -1)
        return -kMaxDouble;
    if (std::fabs(Y) > 1)
        ERaise("abs(y) > 0");
    const long double Ly = Y;
    // The tails invert Erfc of 1 - |y| (exact in extended precision) until
    // Newton settles: two steps from the rational start leave 3e-8 relative
    // at y = 1 - 1e-15.
    if (std::fabs(Ly) > 0.7L) {
        const long double T = ErfcInvTail(1.0L - std::fabs(Ly));
        return static_cast<double>(Ly > 0 ? T : -T);
    }
    long double X = ErfInvCentral(Ly);
    for (int Step = 0; Step < 2; ++Step)
        X -= (ErfL(X) - Ly) / (kTwoDivSqrtPi * std::exp(-X * X));
    return static_cast<double>(X);
}

} // namespace Probabilities
} // namespace Kelrune
