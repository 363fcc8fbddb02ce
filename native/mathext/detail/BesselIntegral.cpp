#include "kelrune/native/mathext/detail/BesselIntegral.h"

#include <arb.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "kelrune/native/mathext/detail/DoubleDoublePower.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double MaxOrder = 16.0;
// The rule's steps, coarsest first, each an exact double whose multiples
// j h are exact too; the nodes' tables end at t = 6.
constexpr double Steps[] = {1.0 / 4,  7.0 / 32,  3.0 / 16,  5.0 / 32,  1.0 / 8,   7.0 / 64,  3.0 / 32,  5.0 / 64,
                           1.0 / 16, 7.0 / 128, 3.0 / 64,  5.0 / 128, 1.0 / 32,  3.0 / 128, 1.0 / 64};
constexpr int StepCount = sizeof(Steps) / sizeof(Steps[0]);
constexpr double MaxNode = 6.0;
// The error aimed at when choosing the step, relative to |K_nu(z) e^z|:
// enough for the value to round in most cases.
constexpr double TargetBits = 64.0;
// Nodes whose modulus is below this fraction of the sum so far are left
// out (and bounded).
constexpr double NegligibleNode = 0x1p-80;
// Nodes below this fraction of the sum so far are taken in doubles: each
// one's error, SmallNodeError (1 + |z| C + nu t) relative, is then below
// 2^-79 (1 + |z| C + nu t) of the sum.
constexpr double SmallNode = 0x1p-30;
constexpr double SmallNodeError = 0x1p-49;
// Each addition to the sum: 3 u^2 per part, taken as 8 u^2 in modulus.
constexpr double AdditionError = 0x1p-103;

// cosh(j h) - 1 for j h <= MaxNode, rounded to double-doubles (within u^2/2
// relative) from 128-bit balls.
std::vector<TDd> CoshTable(double H) {
    std::vector<TDd> values;
    arb_t t, low;
    arb_init(t);
    arb_init(low);
    const int count = static_cast<int>(MaxNode / H);
    for (int j = 0; j <= count; ++j) {
        arb_set_d(t, j * H);
        arb_cosh(t, t, 128);
        arb_sub_ui(t, t, 1, 128);
        const double hi = arf_get_d(arb_midref(t), ARF_RND_NEAR);
        arb_set_d(low, hi);
        arb_sub(low, t, low, 128);
        values.push_back({hi, arf_get_d(arb_midref(low), ARF_RND_NEAR)});
    }
    arb_clear(low);
    arb_clear(t);
    return values;
}

// The table of each step, made when the step is first used.
const std::vector<TDd>& CoshMinusOne(int Step) {
    static std::once_flag made[StepCount];
    static std::vector<TDd> tables[StepCount];
    std::call_once(made[Step], [Step] { tables[Step] = CoshTable(Steps[Step]); });
    return tables[Step];
}

// The bound of the trapezoidal rule's error (of the sum over all nodes) for
// the step h. With g(t) = exp(-z (cosh t - 1) + nu t), analytic in every
// strip |Im t| < alpha, alpha < pi/2 - |arg z|, and decaying there:
// |h sum g(jh) - int g| <= 2M / (e^(2 pi alpha/h) - 1) where M bounds
// int |g(x + iy)| dx for |y| < alpha (Trefethen and Weideman, "The
// exponentially convergent trapezoidal rule", 2014, theorem 5.1). In the
// strip Re(z cosh(x + iy)) >= c cosh x, c = |z| cos(|arg z| + alpha), so
// M <= e^(Re z) 2 K_nu(c), and K_nu(c) <= e^(-c) int_0^inf e^(-c t^2/2)
// cosh(nu t) dt = sqrt(pi/(2c)) e^(-c + nu^2/(2c)). Halved for K, the bound
// is P(alpha) / (e^(2 pi alpha/h) - 1), P(alpha) = sqrt(2 pi/c)
// e^(Re z - c + nu^2/(2c)).
struct TRuleBound {
    // A few alpha across the strip and log P(alpha) for each.
    static constexpr int Count = 12;
    double Alpha[Count];
    double LogFactor[Count];

    TRuleBound(std::complex<double> z, double Nu) {
        const double modulus = std::abs(z), angle = std::fabs(std::arg(z));
        for (int k = 0; k < Count; ++k) {
            Alpha[k] = (Pi / 2.0 - angle) * (k + 1) / (Count + 1);
            const double c = modulus * std::cos(angle + Alpha[k]);
            LogFactor[k] = 0.5 * std::log(2.0 * Pi / c) + z.real() - c + Nu * Nu / (2.0 * c);
        }
    }

    // The alpha that gives the least bound at step H, and the log of that
    // bound (up to the factor 1 / (1 - e^(-2 pi alpha/h))).
    int Best(double H, double& LogBound) const {
        int best = 0;
        LogBound = INFINITY;
        for (int k = 0; k < Count; ++k) {
            const double logBound = LogFactor[k] - 2.0 * Pi * Alpha[k] / H;
            if (logBound < LogBound) {
                LogBound = logBound;
                best = k;
            }
        }
        return best;
    }

    double Bound(int K, double H) const { return std::exp(LogFactor[K]) / std::expm1(2.0 * Pi * Alpha[K] / H); }
};

// The index of the coarsest step whose rule error is below TargetBits of
// |K_nu(z) e^z| (about sqrt(pi/(2|z|)) or more), with that error; -1 when
// none is.
int ChooseStep(std::complex<double> z, double Nu, double& Bound) {
    const TRuleBound rule(z, Nu);
    const double logTarget = 0.5 * std::log(Pi / (2.0 * std::abs(z))) - TargetBits * std::log(2.0);
    for (int step = 0; step < StepCount; ++step) {
        const double h = Steps[step];
        double logBound = 0.0;
        const int alpha = rule.Best(h, logBound);
        if (logBound <= logTarget) {
            Bound = rule.Bound(alpha, h);
            return step;
        }
    }
    return -1;
}

// The index of Step among Steps with its rule error, or -1.
int GivenStep(std::complex<double> z, double Nu, double Step, double& Bound) {
    for (int step = 0; step < StepCount; ++step) {
        if (Steps[step] == Step) {
            const TRuleBound rule(z, Nu);
            double logBound = 0.0;
            Bound = rule.Bound(rule.Best(Step, logBound), Step);
            return step;
        }
    }
    return -1;
}

// exp(-z C) = Value 2^Exponent for C = cosh t - 1 from the table (within
// u^2/2), by the short exp, sin and cos (the nodes are wanted to about
// 2^-70): -Re z C and -Im z C are within 3 u^2 |z| C, exp adds
// ShortExpError, sin and cos ShortSinCosError each, the last products
// 2 u^2 each; below 2^-72.5 + 2^-103 |z| C relative.
struct TRotatedExp {
    TDdComplex Value;
    long Exponent = 0;
};

TRotatedExp ExpTimes(std::complex<double> z, TDd C) {
    TRotatedExp out;
    const TDd magnitude = ExpReducedShort(-(C * z.real()), out.Exponent);
    TDd sin, cos;
    SinCosShort(-(C * z.imag()), sin, cos);
    out.Value = {magnitude * cos, magnitude * sin};
    return out;
}

// Value 2^Exponent times Factor (a double-double, 7 u^2 per part) as one
// double-double complex (the scaling exact: no node reaches the subnormal
// range before the sum stops).
TDdComplex Times(const TRotatedExp& E, TDd Factor) {
    const int e = static_cast<int>(E.Exponent);
    const TDd re = E.Value.Re * Factor, im = E.Value.Im * Factor;
    return {{std::ldexp(re.Hi, e), std::ldexp(re.Lo, e)}, {std::ldexp(im.Hi, e), std::ldexp(im.Lo, e)}};
}

// A node g = exp(X + iY), X = nu t - Re z C, Y = -Im z C, in doubles: X
// within 3 u (|Re z| C + nu t), Y within 2 u |Im z| C (C's low part left
// out), exp, sin and cos within the 1 ulp glibc documents, the products
// u: below 2^-50 (1 + |z| C + nu t) relative, budgeted as SmallNodeError.
TDdComplex NodeInDoubles(std::complex<double> z, double C, double NuT) {
    const double magnitude = std::exp(NuT - C * z.real());
    const double angle = -C * z.imag();
    return {{magnitude * std::cos(angle), 0.0}, {magnitude * std::sin(angle), 0.0}};
}

TDd Exp(TDd A) {
    long exponent = 0;
    const TDd value = ExpReduced(A, exponent);
    const int e = static_cast<int>(exponent);
    return {std::ldexp(value.Hi, e), std::ldexp(value.Lo, e)};
}

} // namespace

// Built for processors with and without FMA, as SumHypergeometric0F1.
__attribute__((target_clones("fma", "default"))) bool SumKIntegral(std::complex<double> z, double Nu,
                                                                    TSeriesSum& Out, double Step) {
    const double modulus = std::abs(z);
    if (!(z.real() > 0.0 && Nu >= 0.0 && Nu <= MaxOrder && modulus >= 0x1p-20 && modulus <= 1e3))
        return false;
    double discretisation = 0.0;
    const int step = Step > 0.0 ? GivenStep(z, Nu, Step, discretisation) : ChooseStep(z, Nu, discretisation);
    if (step < 0)
        return false;
    const std::vector<TDd>& coshMinusOne = CoshMinusOne(step);
    const double h = Steps[step];
    const double a = z.real();
    // e^(+-nu t) at t = jh by powers of e^(+-nu h) (ExpError, and 7 u^2 per
    // product): within j 2^-98 relative.
    const TDd growth = Exp(TwoProd(Nu, h)), shrink = Exp(TwoProd(-Nu, h));
    TDd up{1.0, 0.0}, down{1.0, 0.0};
    // The node t = 0 is exactly 1.
    TDdComplex sum{{1.0, 0.0}, {0.0, 0.0}};
    double sumOfModuli = 1.0, weightedError = 0.0, dropped = 0.0;
    int added = 1;
    for (std::size_t j = 1; j < coshMinusOne.size(); ++j) {
        const double t = j * h; // exact
        const TDd c = coshMinusOne[j];
        up = up * growth;
        down = down * shrink;
        // The relative error of the nodes at +-t in double-double: exp(-z C),
        // e^(+-nu t), their product 10 u^2.
        const double nodeError = 0x1p-72 + 0x1p-103 * modulus * c.Hi + j * 0x1p-98;
        const double smallNodeError = SmallNodeError * (1.0 + modulus * c.Hi + Nu * t);
        TRotatedExp rotated;
        bool rotatedKnown = false;
        double plusModulus = 0.0;
        for (const int sign : {1, -1}) {
            // |g(+-t)| from doubles. The node at -t is no larger (nu >= 0):
            // when negligible it is only bounded (beyond 2^-1000 too).
            const double size = std::exp(sign * Nu * t - a * c.Hi);
            if (sign < 0 && size <= NegligibleNode * sumOfModuli) {
                dropped += 2.0 * size + 0x1p-1000;
                continue;
            }
            TDdComplex node;
            double error = nodeError;
            if (size <= SmallNode * sumOfModuli) {
                node = NodeInDoubles(z, c.Hi, sign * Nu * t);
                error = smallNodeError;
            } else {
                if (!rotatedKnown) {
                    rotated = ExpTimes(z, c);
                    rotatedKnown = true;
                }
                node = Times(rotated, sign > 0 ? up : down);
            }
            const double nodeModulus = ModulusBound(node);
            sum = sum + node;
            sumOfModuli += nodeModulus;
            weightedError += error * nodeModulus;
            ++added;
            if (sign > 0)
                plusModulus = nodeModulus;
        }
        // Past t, cosh s - cosh t >= sinh t (s - t): the nodes beyond decay
        // at least as q^k, q = e^(-(Re z sinh t - nu) h), and so do those at
        // -s. Their sum is at most 2 |g(t)| q / (1 - q).
        const double decay = a * std::sinh(t) - Nu;
        if (decay * h >= 0.7 && plusModulus <= NegligibleNode * sumOfModuli) {
            const double q = std::exp(-decay * h);
            const double tail = 2.0 * 1.01 * plusModulus * q / (1.0 - q);
            // The product by h/2 (2 u^2 per part) counts as one more
            // addition. The factor 2 covers the second-order terms, the
            // leading parts standing for the moduli and the rounding of
            // these bounds.
            const double rounding = weightedError + AdditionError * (added + 1) * sumOfModuli;
            Out.Sum = {sum.Re * (h / 2.0), sum.Im * (h / 2.0)};
            Out.Error = 2.0 * (h / 2.0 * (rounding + tail + dropped) + discretisation);
            return std::isfinite(Out.Error) && std::isfinite(sum.Re.Hi) && std::isfinite(sum.Im.Hi);
        }
    }
    return false;
}

__attribute__((target_clones("fma", "default"))) bool KIntegral(std::complex<double> z, double Nu, bool Scaled,
                                                                 TSeriesSum& Out, long& Exponent) {
    Exponent = 0;
    if (!SumKIntegral(z, Nu, Out))
        return false;
    if (!Scaled)
        Out = TimesFactor(Out, ExpMinus(z, Exponent), ExpMinusError);
    return std::isfinite(Out.Error);
}

} // namespace Kelrune::Native::Detail
