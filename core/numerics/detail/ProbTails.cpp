// Both tails of the incomplete gamma and beta functions, the saddle-point
// probabilities and the safeguarded inverses (see ProbTails.h).
//
// Where the classic forms lose accuracy or time, and what is done instead:
// - The factor x^a e^-x / Gamma(a) (and x^a y^b / B(a, b)) is a difference of
//   huge logarithms for large parameters; it is formed from Stirling's series
//   and the deviance mu - ln(1 + mu), which stays accurate near the peak.
// - Near the peak of a large-a gamma the series and the fraction take on the
//   order of sqrt(a) terms; Temme's uniform expansion takes a fixed number.
// - Q = 1 - P cancels where P is near 1: the fraction gives Q directly above
//   a + 1, and for a < 1 below it Q comes from its own series.
#include "kelrune/core/numerics/detail/ProbTails.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/numerics/detail/TemmeCoefficients.h"

namespace Kelrune::Detail {

namespace {

using LD = long double;

constexpr LD kTol = MACHEP;
constexpr LD kFloor = MINNUM;
constexpr LD kLnSqrt2Pi = 0.918938533204672741780329736405617639L;
constexpr LD kTwoPi = 6.28318530717958647692528676655900577L;
// Only keeps an argument that cannot converge (a NaN slipped through) from
// hanging the caller; every valid argument needs far fewer terms.
constexpr int kMaxTerms = 2000000;

LD NaNL() { return std::numeric_limits<LD>::quiet_NaN(); }

bool Converged(LD Measure, LD Tol) { return !(Measure >= Tol); }

LD GuardFloor(LD V) { return std::fabs(V) < kFloor ? kFloor : V; }

// mu - ln(1 + mu) for mu > -1, with Ratio = 1 + mu formed by the caller as
// the quotient it is (1 + mu from a rounded mu would lose the digits of a
// small ratio). Near mu = 0, where the difference cancels, by the series in
// v = mu / (2 + mu): mu v - 2 (v^3/3 + v^5/5 + ...), whose terms do not
// cancel.
LD Deviance(LD Mu, LD Ratio) {
    if (std::fabs(Mu) >= 0.5L)
        return Mu - std::log(Ratio);
    const LD V = Mu / (2.0L + Mu), V2 = V * V;
    LD Sum = Mu * V, Power = 2.0L * V;
    for (int J = 1; J < 200; ++J) {
        Power *= V2;
        const LD Next = Sum - Power / (2 * J + 1);
        if (Next == Sum)
            break;
        Sum = Next;
    }
    return Sum;
}

// ln Gamma*(a) = ln Gamma(a) - (a - 1/2) ln a + a - ln sqrt(2 pi): Stirling's
// series from a = 10 (ten terms leave less than 1e-19), lgamma below.
LD LnGammaStar(LD A) {
    if (A < 10.0L)
        return std::lgamma(A) - ((A - 0.5L) * std::log(A) - A + kLnSqrt2Pi);
    constexpr LD C[] = {1.0L / 12,        -1.0L / 360, 1.0L / 1260,       -1.0L / 1680,      1.0L / 1188,
                        -691.0L / 360360, 1.0L / 156,  -3617.0L / 122400, 43867.0L / 244188, -174611.0L / 125400};
    const LD R = 1.0L / A, R2 = R * R;
    LD Sum = 0;
    for (int K = 9; K >= 0; --K)
        Sum = Sum * R2 + C[K];
    return Sum * R;
}

// ---- Incomplete gamma ---------------------------------------------------------

// P(a, x) = factor * sum x^n / (a (a+1) ... (a+n)).
LD GammaSeries(LD A, LD X, LD Factor) {
    LD Term = 1.0L / A, Sum = Term, D = A;
    for (int I = 0; I < kMaxTerms; ++I) {
        D += 1.0L;
        Term *= X / D;
        Sum += Term;
        if (Converged(Term, kTol * Sum))
            return Sum * Factor;
    }
    return NaNL();
}

// Q(a, x) = factor * (continued fraction), by the modified Lentz method.
LD GammaFraction(LD A, LD X, LD Factor) {
    LD B = X + 1.0L - A, C = 1.0L / kFloor, D = 1.0L / B, H = D;
    for (int I = 1; I <= kMaxTerms; ++I) {
        const LD An = -I * (I - A);
        B += 2.0L;
        D = 1.0L / GuardFloor(An * D + B);
        C = GuardFloor(B + An / C);
        const LD Delta = D * C;
        H *= Delta;
        if (Converged(std::fabs(Delta - 1.0L), kTol))
            return Factor * H;
    }
    return NaNL();
}

// ln Gamma(1 + a) for 0 < a < 1 with full relative accuracy near a = 0, where
// lgamma has only absolute accuracy: for a <= 1/2 from
// ln Gamma(1 + a) = -ln(1 + a) + a (1 - gamma) + sum (zeta(k) - 1) (-a)^k / k.
LD LnGammaOnePlus(LD A) {
    if (A > 0.5L)
        return std::lgamma(1.0L + A);
    constexpr LD ZetaMinus1[] = {6.44934066848226436472e-1L, 2.020569031595942854e-1L,    8.2323233711138191516e-2L,
                                 3.69277551433699263314e-2L, 1.73430619844491397145e-2L,  8.3492773819228268398e-3L,
                                 4.07735619794433937869e-3L, 2.00839282608221441785e-3L,  9.94575127818085337146e-4L,
                                 4.94188604119464558702e-4L, 2.46086553308048298638e-4L,  1.22713347578489146752e-4L,
                                 6.12481350587048292585e-5L, 3.05882363070204935517e-5L,  1.52822594086518717326e-5L,
                                 7.6371976378997622736e-6L,  3.81729326499983985646e-6L,  1.90821271655393892566e-6L,
                                 9.53962033872796113152e-7L, 4.76932986787806463117e-7L,  2.38450502727732990004e-7L,
                                 1.19219925965311073068e-7L, 5.96081890512594796124e-8L,  2.98035035146522801861e-8L,
                                 1.49015548283650412347e-8L, 7.45071178983542949198e-9L,  3.72533402478845705482e-9L,
                                 1.8626597235130490064e-9L,  9.31327432419668182872e-10L, 4.65662906503378407299e-10L,
                                 2.328311833676505492e-10L,  1.16415501727005197759e-10L};
    constexpr LD EulerGamma = 0.5772156649015328606065121L;
    LD Sum = 0, Power = -A; // (-a)^k
    for (int K = 2; K < 2 + static_cast<int>(std::size(ZetaMinus1)); ++K) {
        Power *= -A;
        Sum += ZetaMinus1[K - 2] * Power / K;
    }
    return -std::log1p(A) + A * (1.0L - EulerGamma) + Sum;
}

// Q(a, x) for a < 1 and x < a + 1, where 1 - P would cancel: with
// u = 1/Gamma(1 + a) - 1 and v = x^a - 1 (both small, both exact in their
// own digits), Q = -(u + v + u v) - (1 + u)(1 + v) a T, where
// T = sum over n >= 1 of (-x)^n / (n! (a + n)).
LD SmallShapeUpper(LD A, LD X) {
    const LD U = std::expm1(-LnGammaOnePlus(A));
    const LD V = std::expm1(A * std::log(X));
    LD Term = 1.0L, T = 0.0L;
    for (int N = 1; N < 400; ++N) {
        Term *= -X / N;
        const LD Part = Term / (A + N);
        T += Part;
        if (std::fabs(Part) <= 1e-21L * std::fabs(T))
            break;
    }
    return -(U + V + U * V) - (1.0L + U) * (1.0L + V) * A * T;
}

// Temme's uniform expansion for large a: with lambda = x/a and
// eta^2/2 = lambda - 1 - ln lambda (eta of the sign of lambda - 1),
// Q = erfc(eta sqrt(a/2))/2 + R and P = erfc(-eta sqrt(a/2))/2 - R, where
// R = e^(-a eta^2/2) / sqrt(2 pi a) * sum c_k(eta) a^-k.
TTails GammaTemme(LD A, LD X) {
    const LD Mu = (X - A) / A;
    const LD HalfEta2 = Deviance(Mu, X / A);
    const LD Eta = std::copysign(std::sqrt(2.0L * HalfEta2), Mu);
    LD Sum = 0, InvAk = 1;
    for (int K = 0; K < static_cast<int>(std::size(TemmeLengths)); ++K) {
        const long double* C = TemmeTables[K];
        LD Ck = 0;
        for (int J = TemmeLengths[K] - 1; J >= 0; --J)
            Ck = Ck * Eta + C[J];
        Sum += Ck * InvAk;
        InvAk /= A;
    }
    const LD R = std::exp(-A * HalfEta2) / std::sqrt(kTwoPi * A) * Sum;
    const LD Z = Eta * std::sqrt(A / 2.0L);
    return {std::erfc(-Z) / 2.0L - R, std::erfc(Z) / 2.0L + R};
}

bool InTemmeRange(LD A, LD X) {
    const LD Lambda = X / A;
    return A >= 20.0L && Lambda >= 0.3L && Lambda <= 2.5L;
}

// ---- Incomplete beta -------------------------------------------------------------

// ln B(a, b) without the cancellation of three large lgammas when one
// parameter is large: ln Gamma(s) - ln(Gamma(l + s)/Gamma(l)) with the ratio
// from Stirling's series.
LD LnBeta(LD A, LD B) {
    const LD S = std::fmin(A, B), L = std::fmax(A, B);
    if (L < 10.0L)
        return std::lgamma(A) + std::lgamma(B) - std::lgamma(A + B);
    const LD LnRatio = (L - 0.5L) * std::log1p(S / L) + S * std::log(L + S) - S + LnGammaStar(L + S) - LnGammaStar(L);
    return std::lgamma(S) - LnRatio;
}

// Continued fraction of I_x(a, b) (modified Lentz).
LD BetaFraction(LD X, LD A, LD B) {
    LD C = 1.0L;
    LD D = 1.0L / GuardFloor(1.0L - (A + B) * X / (A + 1.0L));
    LD H = D;
    for (int M = 1; M <= kMaxTerms; ++M) {
        const int M2 = 2 * M;
        const LD Even = M * (B - M) * X / ((A - 1.0L + M2) * (A + M2));
        D = 1.0L / GuardFloor(1.0L + Even * D);
        C = GuardFloor(1.0L + Even / C);
        H *= D * C;
        const LD Odd = -(A + M) * (A + B + M) * X / ((A + M2) * (A + 1.0L + M2));
        D = 1.0L / GuardFloor(1.0L + Odd * D);
        C = GuardFloor(1.0L + Odd / C);
        const LD Delta = D * C;
        H *= Delta;
        if (Converged(std::fabs(Delta - 1.0L), kTol))
            return H;
    }
    return NaNL();
}

// ---- Loader's saddle-point terms ---------------------------------------------------

// ln Gamma(n + 1) - (n + 1/2) ln n + n - ln sqrt(2 pi), which is ln Gamma*(n).
LD StirlingError(LD N) { return LnGammaStar(N); }

// x ln(x / m) + m - x, without the cancellation near x = m.
LD DevianceTerm(LD X, LD M) {
    if (X == 0)
        return M;
    if (std::fabs(X - M) >= 0.1L * (X + M))
        return X * std::log(X / M) + M - X;
    const LD V = (X - M) / (X + M), V2 = V * V;
    LD Sum = (X - M) * V, Power = 2.0L * X * V;
    for (int J = 1; J < 200; ++J) {
        Power *= V2;
        const LD Next = Sum + Power / (2 * J + 1);
        if (Next == Sum)
            break;
        Sum = Next;
    }
    return Sum;
}

// ---- Safeguarded inverse -------------------------------------------------------------

// The value and slope of an increasing function of t.
struct TSlopePoint {
    LD Value;
    LD Slope;
};

// The root of the increasing F in [Lo, Hi] from Start: Newton steps while
// they stay inside the bracket and keep shrinking it, bisection otherwise. The
// bracket moves with the sign of every value, so the iteration converges
// whatever the function's shape.
// The middle of [Lo, Hi]; geometric where both ends have one sign and
// magnitudes far apart (a bracket [-1, 0] must reach t = -1e-300 in a few
// dozen halvings, not thousands), 0 counting as the smallest magnitude.
LD Midpoint(LD Lo, LD Hi) {
    const LD Tiny = std::numeric_limits<LD>::denorm_min();
    if (!(Lo * Hi >= 0))
        return Lo + (Hi - Lo) / 2;
    const LD A = std::fmax(std::fabs(Lo), Tiny), B = std::fmax(std::fabs(Hi), Tiny);
    if (std::fmax(A, B) < 8 * std::fmin(A, B))
        return Lo + (Hi - Lo) / 2;
    return std::copysign(std::sqrt(A) * std::sqrt(B), Lo + Hi);
}

// The step that ends the iteration is below 2^-62 |t| and below Floor: the
// gamma quantile needs t = ln x to 2^-62 absolutely (x to that relative
// accuracy), the beta quantile relatively as well, since 1 - x = -expm1(t)
// comes from the same t.
template <class TEval>
LD SolveIncreasing(TEval F, LD Lo, LD Hi, LD T, LD Floor) {
    int SlowSteps = 0;
    for (int I = 0; I < 600; ++I) {
        const TSlopePoint V = F(T);
        if (V.Value == 0)
            return T;
        if (V.Value < 0)
            Lo = T;
        else
            Hi = T;
        const LD WidthBefore = Hi - Lo;
        LD Next = T - V.Value / V.Slope;
        if (!(Next > Lo && Next < Hi) || SlowSteps >= 3) {
            Next = Midpoint(Lo, Hi);
            SlowSteps = 0;
        }
        const LD Tol = std::fmax(Floor, 0x1p-62L * std::fabs(Next));
        if (std::fabs(Next - T) <= Tol || Hi - Lo <= Tol)
            return Next;
        if (std::fabs(Next - T) > WidthBefore / 4)
            ++SlowSteps;
        T = Next;
    }
    ERaise("Failed to converge!");
}

// The range of ln x in long double.
constexpr LD kLnMin = -11300.0L; // e^t stays a normal long double: subnormal x87 arithmetic is slow
constexpr LD kLnMax = 11350.0L;

} // namespace

// Abramowitz and Stegun 26.2.23; 0 outside (0, 1).
long double RoughNormalQuantile(long double P) {
    if (!(P > 0 && P < 1))
        return 0.0L;
    const LD Pt = P < 0.5L ? P : 1.0L - P;
    const LD T = std::sqrt(-2.0L * std::log(Pt));
    const LD Z = T - (2.515517L + 0.802853L * T + 0.010328L * T * T) /
                         (1.0L + 1.432788L * T + 0.189269L * T * T + 0.001308L * T * T * T);
    return P < 0.5L ? -Z : Z;
}

// ---- Gamma ----------------------------------------------------------------------------

long double GammaFactor(long double A, long double X) {
    if (std::isnan(A) || std::isnan(X))
        return NaNL();
    if (X <= 0 || std::isinf(X))
        return 0.0L;
    if (A < 10.0L)
        return std::exp(A * std::log(X) - X - std::lgamma(A));
    return std::exp(-A * Deviance((X - A) / A, X / A) - LnGammaStar(A)) * std::sqrt(A / kTwoPi);
}

TTails GammaTails(long double A, long double X) {
    if (std::isnan(A) || std::isnan(X))
        return {NaNL(), NaNL()};
    if (X <= 0)
        return {0.0L, 1.0L};
    if (std::isinf(X))
        return {1.0L, 0.0L};
    if (InTemmeRange(A, X))
        return GammaTemme(A, X);
    const LD Factor = GammaFactor(A, X);
    if (X < A + 1.0L) {
        const LD P = GammaSeries(A, X, Factor);
        return {P, A < 1.0L ? SmallShapeUpper(A, X) : 1.0L - P};
    }
    const LD Q = GammaFraction(A, X, Factor);
    return {1.0L - Q, Q};
}

long double GammaQuantile(double P, long double A) {
    const bool LowerSide = P <= 0.5;
    const LD Target = std::log(static_cast<LD>(LowerSide ? P : 1.0 - P)); // 1 - P exact for P >= 1/2
    // Start: Wilson and Hilferty's cube, or the small-x form P ~ x^a / Gamma(a + 1).
    const LD Z = RoughNormalQuantile(P);
    const LD Cube = 1.0L - 1.0L / (9.0L * A) + Z / (3.0L * std::sqrt(A));
    LD X0 = A * Cube * Cube * Cube;
    if (!(Cube > 0) || A < 1.0L) {
        const LD Small = std::exp((std::log(static_cast<LD>(P)) + std::lgamma(A + 1.0L)) / A);
        if (LowerSide || !(Cube > 0))
            X0 = Small;
    }
    if (!(X0 > 0) || std::isinf(X0))
        X0 = A;
    // In t = ln x the lower side is nearly linear where it is small; the upper
    // side is solved as ln q - ln Q, also increasing in t.
    const LD T = SolveIncreasing(
        [&](LD T) -> TSlopePoint {
            const LD X = std::exp(T);
            const TTails S = GammaTails(A, X);
            const LD Factor = GammaFactor(A, X);
            if (LowerSide)
                return {std::log(S.Lower) - Target, Factor / S.Lower};
            return {Target - std::log(S.Upper), Factor / S.Upper};
        },
        kLnMin, kLnMax, std::log(X0), 0x1p-64L);
    return std::exp(T);
}

// ---- Beta -----------------------------------------------------------------------------

long double BetaFactor(long double X, long double Y, long double A, long double B) {
    if (std::isnan(X) || std::isnan(Y) || std::isnan(A) || std::isnan(B))
        return NaNL();
    if (X <= 0 || Y <= 0)
        return 0.0L;
    if (A < 10.0L || B < 10.0L)
        return std::exp(A * std::log(X) + B * std::log(Y) - LnBeta(A, B));
    // x^a y^b / B(a, b) = sqrt(ab / (2 pi (a+b))) Gamma*(a+b) / (Gamma*(a) Gamma*(b))
    //                     * (x/x0)^a (y/y0)^b with x0 = a/(a+b), y0 = b/(a+b);
    // since a t + b s = 0 for x/x0 = 1 + t, y/y0 = 1 + s, the powers are
    // exp(-(a dev(t) + b dev(s))), free of cancellation near the peak.
    const LD T = (X * B - Y * A) / A, S = (Y * A - X * B) / B;
    const LD Sum = A + B;
    const LD LnConst =
        0.5L * std::log(A * B / (kTwoPi * (A + B))) + LnGammaStar(A + B) - LnGammaStar(A) - LnGammaStar(B);
    return std::exp(LnConst - (A * Deviance(T, X * Sum / A) + B * Deviance(S, Y * Sum / B)));
}

namespace {

// Both sides by the continued fraction, on the side of the switch point
// where it converges.
TTails BetaTailsByFraction(LD X, LD Y, LD A, LD B) {
    const LD Factor = BetaFactor(X, Y, A, B);
    if (X < (A + 1.0L) / (A + B + 2.0L)) {
        const LD I = Factor * BetaFraction(X, A, B) / A;
        return {I, 1.0L - I};
    }
    const LD J = Factor * BetaFraction(Y, B, A) / B;
    return {1.0L - J, J};
}

// Near the mean of a beta distribution whose parameters are both large the
// fraction needs on the order of sqrt(min(a, b)) terms (thousands at 1e9);
// three standard deviations out it needs a few dozen. So within two standard
// deviations of the mean the tail is taken at three and the density
// integrated from there to x, by 20-point Gauss-Legendre on two panels (the
// density is smooth on the scale of a standard deviation there).
constexpr LD kQuadratureShape = 1e5L;
constexpr LD kLegendreNodes[] = {9.931285991850949247861e-1L, 9.639719272779137912677e-1L, 9.122344282513259058678e-1L,
                                 8.391169718222188233945e-1L, 7.463319064601507926143e-1L, 6.360536807265150254528e-1L,
                                 5.108670019508270980044e-1L, 3.737060887154195606725e-1L, 2.277858511416450780805e-1L,
                                 7.652652113349733375464e-2L};
constexpr LD kLegendreWeights[] = {
    1.761400713915211831186e-2L, 4.060142980038694133104e-2L, 6.267204833410906356951e-2L, 8.327674157670474872476e-2L,
    1.019301198172404350368e-1L, 1.181945319615184173124e-1L, 1.316886384491766268985e-1L, 1.420961093183820513293e-1L,
    1.491729864726037467878e-1L, 1.527533871307258506981e-1L};

// The integral of the beta density over [Lo, Hi].
LD BetaDensityIntegral(LD Lo, LD Hi, LD A, LD B) {
    constexpr int Panels = 2;
    const LD Width = (Hi - Lo) / Panels;
    LD Sum = 0;
    for (int P = 0; P < Panels; ++P) {
        const LD Mid = Lo + (P + 0.5L) * Width, Half = Width / 2;
        for (int J = 0; J < static_cast<int>(std::size(kLegendreNodes)); ++J)
            for (const LD T : {Mid - Half * kLegendreNodes[J], Mid + Half * kLegendreNodes[J]}) {
                const LD U = 1.0L - T;
                Sum += kLegendreWeights[J] * BetaFactor(T, U, A, B) / (T * U);
            }
    }
    return Sum * Width / 2;
}

} // namespace

TTails BetaTails(long double X, long double Y, long double A, long double B) {
    if (std::isnan(X) || std::isnan(Y) || std::isnan(A) || std::isnan(B))
        return {NaNL(), NaNL()};
    if (X <= 0)
        return {0.0L, 1.0L};
    if (Y <= 0)
        return {1.0L, 0.0L};
    if (A >= kQuadratureShape && B >= kQuadratureShape) {
        const LD Mean = A / (A + B), Sd = std::sqrt(A * B / ((A + B) * (A + B) * (A + B + 1)));
        // A spread below the resolution of long double near the mean: a step.
        if (Mean - 3 * Sd == Mean || Mean + 3 * Sd == Mean) {
            if (X == Mean)
                return {0.5L, 0.5L};
            return X < Mean ? TTails{0.0L, 1.0L} : TTails{1.0L, 0.0L};
        }
        if (std::fabs(X - Mean) <= 2 * Sd) {
            if (X <= Mean) {
                const LD Ref = Mean - 3 * Sd;
                const LD I = BetaTailsByFraction(Ref, 1.0L - Ref, A, B).Lower + BetaDensityIntegral(Ref, X, A, B);
                return {I, 1.0L - I};
            }
            const LD Ref = Mean + 3 * Sd;
            const LD J = BetaTailsByFraction(Ref, 1.0L - Ref, A, B).Upper + BetaDensityIntegral(X, Ref, A, B);
            return {1.0L - J, J};
        }
    }
    return BetaTailsByFraction(X, Y, A, B);
}

TBetaQuantile BetaQuantile(double P, long double A, long double B) {
    // The variable solved for is the smaller of x and y = 1 - x, in its
    // logarithm: x when P is at most I_(1/2)(a, b), else y for I_y(b, a) =
    // 1 - P. The equation compares the side that P is on (ln I against ln P,
    // or ln J against ln(1 - P), 1 - P being exact for P >= 1/2), so neither
    // a tiny level nor a level near 1 loses its digits.
    const bool OnX = P <= BetaTails(0.5L, 0.5L, A, B).Lower;
    const LD A1 = OnX ? A : B, B1 = OnX ? B : A;
    // The level of the solved variable, and whether its lower side is compared.
    const bool CompareLower = OnX ? P <= 0.5 : P >= 0.5;
    const LD Side = std::log(static_cast<LD>(P <= 0.5 ? P : 1.0 - P));
    const LD Level = OnX ? P : 1.0L - P;
    // Start: the small-x form I ~ x^a / (a B(a, b)), at most 1/2.
    LD V0 = std::exp((std::log(Level) + std::log(A1) + LnBeta(A1, B1)) / A1);
    if (!(V0 > 0 && V0 < 0.5L))
        V0 = std::fmin(A1 / (A1 + B1), 0.25L);
    const LD T = SolveIncreasing(
        [&](LD T) -> TSlopePoint {
            const LD V = std::exp(T), W = -std::expm1(T);
            const TTails S = BetaTails(V, W, A1, B1);
            // d ln I / d ln v = v^a w^(b-1) / (B(a, b) I), likewise for -ln J.
            const LD Density = BetaFactor(V, W, A1, B1) / W;
            if (CompareLower)
                return {std::log(S.Lower) - Side, Density / S.Lower};
            return {Side - std::log(S.Upper), Density / S.Upper};
        },
        kLnMin, std::log(0.5L), std::log(V0), 0x1p-64L);
    const LD Near = std::exp(T), Far = -std::expm1(T);
    return OnX ? TBetaQuantile{Near, Far} : TBetaQuantile{Far, Near};
}

// ---- Counts -----------------------------------------------------------------------------

long double BinomialProb(long double K, long double N, long double P, long double Q) {
    if (K < 0 || K > N)
        return 0.0L;
    if (P == 0)
        return K == 0 ? 1.0L : 0.0L;
    if (Q == 0)
        return K == N ? 1.0L : 0.0L;
    if (K == 0) {
        if (N == 0)
            return 1.0L;
        return std::exp(P < 0.1L ? -DevianceTerm(N, N * Q) - N * P : N * std::log(Q));
    }
    if (K == N)
        return std::exp(Q < 0.1L ? -DevianceTerm(N, N * P) - N * Q : N * std::log(P));
    const LD Lc = StirlingError(N) - StirlingError(K) - StirlingError(N - K) - DevianceTerm(K, N * P) -
                  DevianceTerm(N - K, N * Q);
    const LD Lf = std::log(kTwoPi) + std::log(K) + std::log1p(-K / N);
    return std::exp(Lc - 0.5L * Lf);
}

long double PoissonProb(long double K, long double Lambda) {
    if (K < 0 || std::isinf(K))
        return 0.0L;
    if (Lambda == 0)
        return K == 0 ? 1.0L : 0.0L;
    if (K == 0)
        return std::exp(-Lambda);
    return std::exp(-StirlingError(K) - DevianceTerm(K, Lambda)) / std::sqrt(kTwoPi * K);
}

} // namespace Kelrune::Detail
