#include "kelrune/core/math/Rodu387Gamma.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Order.h"

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

constexpr XReal PiX = 3.14159265358979323846264338327950288L;

// ((a t + b) t + c) t + ..., each step rounded to double: the coefficient
// tables below were fitted for double evaluation.
double Horner(double T, std::initializer_list<double> Coefficients) {
    double sum = 0.0;
    for (double c : Coefficients)
        sum = sum * T + c;
    return sum;
}

// Gamma(2 + T) on 0 <= T < 1.
double GammaOnTwoToThree(double T) {
    const double u =
        Horner(T, {4.212760487471622e-05, 4.5429319606080093e-04, 4.092666828394036e-03, 2.3853632434611083e-02,
                   1.1130628160193616e-01, 3.6295154366402393e-01, 8.378004301573126e-01, 1});
    const double v =
        Horner(T, {-1.3971485174761705e-05, 2.346584059160635e-04, -1.2377992466531523e-03, -7.955933682494738e-04,
                   2.773706565840073e-02, -4.633887671244534e-02, -2.2435109056703292e-01, 4.1501609505884557e-01, 1});
    return u / v;
}

// R / Gamma(X)^-1 for |X| <= 1/32, through the series of 1/Gamma about 0.
XReal ScaledSmallGamma(XReal R, double X) {
    if (X >= 0.0) {
        const double p =
            Horner(X, {-1.19394505138151e-03, 7.22059947803691e-03, -9.622023360406271e-03, -4.2197733607059154e-02,
                       1.665386113720805e-01, -4.200263503403344e-02, -6.55878071520254e-01, 5.772156649015329e-01, 1});
        return R / (XReal(X) * p);
    }
    const double e = -X;
    const double n =
        Horner(e, {1.1333741672438944e-03, 7.22083726189317e-03, 9.621911155035977e-03, -4.219773343731192e-02,
                   -1.6653861139444134e-01, -4.200263503402113e-02, 6.558780715202537e-01, 5.772156649015329e-01, -1});
    return R / (XReal(e) * n);
}

// Stirling's formula for X > 13.
XReal Stirling(double X) {
    if (std::isinf(X))
        return X;
    const double w = 1.0 / X;
    const double s = X > 1024.0 ? Horner(w, {6.972813758365857e-05, 7.840392217200666e-04, -2.2947209362139917e-04,
                                             -2.6813271604938273e-03, 3.472222222222222e-03, 1.0 / 12.0})
                                : Horner(w, {7.147391378143611e-04, -2.363848809501759e-05, -5.95023755405633e-04,
                                             6.989332260623193e-05, 7.840334842744753e-04, -2.2947197478731854e-04,
                                             -2.6813271618763043e-03, 3.472222222230075e-03, 8.333333333333331e-02});
    const XReal x = X;
    return SQRT2PI * std::exp((x - 0.5L) * std::log(x) - x) * (1.0L + XReal(w) * s);
}

// The log-Stirling series for X >= 13.
XReal LogStirling(double X) {
    const XReal x = X;
    const XReal q = (x - 0.5L) * std::log(x) - x + LNSQRT2PI;
    if (X > 1e10)
        return q;
    const double u = 1.0 / (X * X);
    const double p =
        Horner(u, {4.885026142432271e-03, -1.880801938119377e-03, 8.412723297322498e-04, -5.952345851765688e-04,
                   7.936507795855071e-04, -2.7777777777503497e-03, 8.333333333333331e-02});
    return q + p / x;
}

// ln Gamma(2 + T) on 0 <= T < 1, less ln 1.
double LnGammaOnTwoToThree(double T) {
    const double a = Horner(T, {-2163.690827643813, -87238.71522843512, -1104326.8146914642, -6111225.012005215,
                                -16255680.625437006, -20039374.181038152, -8875666.783650704});
    const double b = Horner(T, {1, -513.948148443537, -34035.708405343044, -622744.116406622, -4814940.379411882,
                                -17854332.87045078, -31386464.076561827, -20993367.17757896});
    return T * a / b;
}

// For X < 0 with v = |X|: v and the distance z of v from its nearest integer
// (v - trunc(v), or the step up to the next integer when that is nearer).
struct Reflection {
    double V;
    double Z;
};

Reflection ReflectionOf(double X) {
    const double v = -X;
    const double e = std::trunc(v);
    return {v, v - e > 0.5 ? v - (e + 1.0) : v - e};
}

bool IsNonPositiveInteger(double X) { return X <= 0.0 && X == std::trunc(X); }

// ---- Complex log-gamma --------------------------------------------------------
constexpr int StirlingTerms = 8;
// B_2k / (2k (2k - 1)), k = 1..8.
constexpr XReal StirlingCoefficients[StirlingTerms] = {1.0L / 12.0L,    -1.0L / 360.0L,      1.0L / 1260.0L,
                                                       -1.0L / 1680.0L, 1.0L / 1188.0L,      -691.0L / 360360.0L,
                                                       1.0L / 156.0L,   -3617.0L / 122400.0L};
constexpr XReal StirlingStart = 9.0L;
// Farther left than this, the recurrence would take too many steps, and the
// reflection formula takes over.
constexpr XReal MaxClimb = 100000.0L;

// (z - 1/2) ln z - z + ln sqrt(2 pi) + sum c_k / z^(2k-1), for Re z >= 9.
XCplx StirlingSeries(const XCplx& Z) {
    const XCplx inv = Ext::Inv(Z);
    const XCplx inv2 = Ext::Mul(inv, inv);
    XCplx powers[StirlingTerms];
    powers[0] = inv;
    for (int k = 1; k < StirlingTerms; ++k)
        powers[k] = Ext::Mul(powers[k - 1], inv2);
    XCplx series{0.0L, 0.0L};
    for (int k = StirlingTerms - 1; k >= 0; --k)
        series = Ext::Add(series, Ext::Scale(powers[k], StirlingCoefficients[k]));
    const XCplx lead = Ext::Sub(Ext::Mul({Z.Re - 0.5L, Z.Im}, Ext::Ln(Z)), Z);
    return Ext::Add({lead.Re + LN2PIDIV2, lead.Im}, series);
}

// LnGamma(z) = LnGamma(z + n) - sum of Ln(z + k), k < n, with Re z + n >= 9.
XCplx ClimbToStirling(XCplx Z) {
    XCplx logs{0.0L, 0.0L};
    while (Z.Re < StirlingStart) {
        logs = Ext::Add(logs, Ext::Ln(Z));
        Z.Re += 1.0L;
    }
    return Ext::Sub(StirlingSeries(Z), logs);
}

// ln sin(pi z) for Im z > 0, on the principal branch of the logarithm.
XCplx LnSinPi(const XCplx& Z) {
    const XReal a = PiX * std::fmod(Z.Re, 2.0L);
    const XReal b = PiX * Z.Im;
    // For large b, sin(a + ib) = (e^b / 2) i e^(-ia) to extended precision.
    if (b > 40.0L)
        return {b - 0.693147180559945309417232121458176568L, std::atan2(std::cos(a), std::sin(a))};
    return Ext::Ln({std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b)});
}

// Far left, off the real axis: the reflection formula, its imaginary part
// shifted by a multiple of 2 pi onto the branch the recurrence follows
// (Hare, "Computing the principal branch of log-Gamma", 1997).
XCplx Reflected(const XCplx& Z) {
    const XCplx right = StirlingSeries({1.0L - Z.Re, -Z.Im});
    const XReal shift = 2.0L * PiX * std::floor(0.5L * Z.Re + 0.25L);
    const XCplx lnSin = LnSinPi(Z);
    return {LNPI - lnSin.Re - right.Re, shift - lnSin.Im - right.Im};
}

// For Im z >= 0 (either zero), off the poles.
XCplx LnGammaUpper(const XCplx& Z) {
    if (Z.Re >= StirlingStart)
        return StirlingSeries(Z);
    if (StirlingStart - Z.Re <= MaxClimb)
        return ClimbToStirling(Z);
    if (Z.Im == 0.0L) {
        // On the axis every step of the recurrence adds +-pi to the imaginary
        // part, by the sign of the zero.
        const double x = static_cast<double>(Z.Re);
        const XReal steps = std::trunc(-Z.Re) + 1.0L;
        return {LnGamma(x), (std::signbit(Z.Im) ? PiX : -PiX) * steps};
    }
    return Reflected(Z);
}

XCplx LnGammaExt(const TCplx& Z) {
    if (std::isnan(Z.Re) || std::isnan(Z.Im))
        return Ext::Widen(CNAN);
    if (Z.Re <= 0.0 && Z.Im == 0.0 && std::trunc(Z.Re - 1e-8) == Z.Re)
        return Ext::Widen(CINF);
    if (Z.Im < 0.0) {
        const XCplx g = LnGammaUpper({Z.Re, -XReal(Z.Im)});
        return {g.Re, -g.Im};
    }
    return LnGammaUpper(Ext::Widen(Z));
}

// ---- Bessel series -------------------------------------------------------------
// Enough for every argument whose terms stay finite in extended precision.
constexpr int MaxBesselTerms = 30000;

// sum over k of (W)^k / (k!)^2, summed until a term no longer changes the sum
// and every later term is smaller still.
TCplx BesselSeries(const TCplx& Z, XReal Sign) {
    const XCplx z = Ext::Widen(Z);
    const XCplx w = Ext::Scale(Ext::Mul(z, z), 0.25L * Sign);
    const XReal wMagnitude = Ext::Abs(w);
    XCplx term = w;
    XCplx sum{1.0L + w.Re, w.Im};
    for (int k = 2; k <= MaxBesselTerms; ++k) {
        term = Ext::Scale(Ext::Mul(term, w), 1.0L / (XReal(k) * k));
        sum = Ext::Add(sum, term);
        const XReal termNorm = Ext::Norm(term);
        if (!std::isfinite(termNorm) || !std::isfinite(Ext::Norm(sum)))
            return Ext::Rounded(sum);
        const bool decreasing = XReal(k) * k > 2.0L * wMagnitude;
        if (decreasing && termNorm <= LDBL_EPSILON * LDBL_EPSILON * Ext::Norm(sum))
            return Ext::Rounded(sum);
    }
    return CNAN;
}
} // namespace

// ---- Real gamma family ------------------------------------------------------------
int32_t SgnGamma(double X) {
    if (X > 0.0)
        return 1;
    return std::fmod(std::trunc(std::fabs(X)), 2.0) == 0.0 ? -1 : 1;
}

double Gamma(double X) {
    if (!std::isfinite(X))
        return X > 0.0 ? X : NaNValue();
    // Gamma(0) is +INF whatever the sign rule says of it.
    if (X == 0.0)
        return INF;
    if (IsNonPositiveInteger(X))
        return SgnGamma(X) * INF;
    if (std::fabs(X) > 13.0) {
        if (X >= 0.0)
            return static_cast<double>(Stirling(X));
        const Reflection r = ReflectionOf(X);
        const XReal s = std::fabs(r.V * std::sin(PiX * r.Z));
        return static_cast<double>(SgnGamma(X) * PiX / (s * Stirling(r.V)));
    }
    // Recur into [2, 3) (or near 0), collecting the factors in r. The argument
    // is kept in extended precision, where adding 1 loses none of its bits.
    XReal r = 1.0L;
    XReal x = X;
    while (x >= 3.0L) {
        x -= 1.0L;
        r *= x;
    }
    while (x < -1.0L / 32) {
        r /= x;
        x += 1.0L;
    }
    if (x > 1.0L / 32) {
        while (x < 2.0L) {
            r /= x;
            x += 1.0L;
        }
        if (x != 2.0L && x != 3.0L)
            r *= GammaOnTwoToThree(static_cast<double>(x - 2.0L));
        return static_cast<double>(r);
    }
    return static_cast<double>(ScaledSmallGamma(r, static_cast<double>(x)));
}

double LnGamma(double X) {
    if (std::isnan(X))
        return X;
    // The poles, including -INF: ln |Gamma| is +INF there.
    if (IsNonPositiveInteger(X))
        return INF;
    if (X > MAXLGM)
        return INF;
    if (std::fabs(X) > 34.0) {
        if (X >= 0.0)
            return static_cast<double>(LogStirling(X));
        const Reflection r = ReflectionOf(X);
        const double angle = FixAngle(PI * std::fabs(r.Z));
        return static_cast<double>(LNPI - std::log(r.V * std::sin(XReal(angle))) - LogStirling(r.V));
    }
    if (X >= 13.0)
        return static_cast<double>(LogStirling(X));
    XReal d = 1.0L;
    XReal x = X;
    while (x >= 3.0L) {
        x -= 1.0L;
        d *= x;
    }
    // x rises by 1 a step, so this ends within 36 steps.
    for (;;) {
        if (x >= 2.0L) {
            const XReal lnD = std::log(std::fabs(d));
            return x == 2.0L ? static_cast<double>(lnD)
                             : static_cast<double>(lnD + LnGammaOnTwoToThree(static_cast<double>(x - 2.0L)));
        }
        if (std::fabs(x) <= 1.0L / 32)
            return static_cast<double>(std::log(std::fabs(ScaledSmallGamma(d, static_cast<double>(x)))));
        d /= x;
        x += 1.0L;
    }
}

double Fact(int32_t N) {
    if (N < 0)
        return -NaNValue();
    if (N > MAXFAC)
        return INF;
    if (N > 30)
        return Gamma(N + 1.0);
    return FactorialTable()[N];
}

// ---- Complex gamma family ---------------------------------------------------------
TCplx LnGamma(const TCplx& Z) { return Ext::Rounded(LnGammaExt(Z)); }

TCplx Gamma(const TCplx& Z) {
    const XCplx g = LnGammaExt(Z);
    if (std::isnan(g.Re) || std::isnan(g.Im))
        return CNAN;
    if (g.Re >= 75.0L)
        return CINF;
    if (g.Re >= -200.0L)
        return Ext::Rounded(Ext::Exp(g));
    return C_ZERO;
}

TCplx BesselI0(const TCplx& Z) { return BesselSeries(Z, 1.0L); }
TCplx BesselJ0(const TCplx& Z) { return BesselSeries(Z, -1.0L); }

} // namespace Rodu387
} // namespace Kelrune
