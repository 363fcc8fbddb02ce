#include "kelrune/native/mathext/detail/DoubleDoublePower.h"

#include <cmath>

namespace Kelrune::Native::Detail {

namespace {

// Arguments of exp, sin and cos stay below 2^20 in modulus (|nu| <= 2^10,
// |log(|z|/2)| < 2^8); the reduction multiples m then stay below 2^26.
constexpr double MaxReducedArgument = 0x1p20;
// ln2/32 and pi/64 in three parts, the first of at most 27 bits so that m
// times it is exact; what the three parts leave out is below 2^-140.
constexpr double Ln2By32[3] = {0.021660849452018738, -5.952044687368025e-11, 5.209643502595475e-27};
constexpr double PiBy64[3] = {0.049087385181337595, 3.100292436501689e-11, 5.1394552926013305e-28};
// 2^(j/32), sin(j pi/64) and cos(j pi/64), j = 0 ... 31, rounded to
// double-doubles (within u^2/2).
constexpr TDd PowersOfTwo[32] = {
    {1.0, 0.0},
    {1.0218971486541166, 5.109225028973444e-17},
    {1.0442737824274138, 8.551889705537965e-17},
    {1.0671404006768237, -7.899853966841582e-17},
    {1.0905077326652577, -3.046782079812471e-17},
    {1.1143867425958924, 1.0410278456845571e-16},
    {1.1387886347566916, 8.912812676025408e-17},
    {1.1637248587775775, 3.8292048369240935e-17},
    {1.189207115002721, 3.982015231465646e-17},
    {1.215247359980469, -7.712630692681488e-17},
    {1.241857812073484, 4.658027591836937e-17},
    {1.2690509571917332, 2.667932131342186e-18},
    {1.2968395546510096, 2.5382502794888315e-17},
    {1.3252366431597413, -2.8587312100388614e-17},
    {1.3542555469368927, 7.70094837980299e-17},
    {1.383909881963832, -6.770511658794786e-17},
    {1.4142135623730951, -9.667293313452913e-17},
    {1.4451808069770467, -3.0237581349939873e-17},
    {1.4768261459394993, -3.483994556892796e-17},
    {1.5091644275934228, -1.016455327754295e-16},
    {1.5422108254079407, 7.949834809697621e-17},
    {1.5759808451078865, -1.0136916471278304e-17},
    {1.6104903319492543, 2.4707192569797888e-17},
    {1.645755478153965, -1.0125679913674773e-16},
    {1.681792830507429, 8.199010020581497e-17},
    {1.718619298122478, -1.851380418263111e-17},
    {1.7562521603732995, 2.960140695448873e-17},
    {1.7947090750031072, 1.8227458427912087e-17},
    {1.8340080864093424, 3.283107224245627e-17},
    {1.8741676341103, -6.122763413004143e-17},
    {1.9152065613971474, -1.0619946056195963e-16},
    {1.9571441241754002, 8.960767791036668e-17},
};
constexpr TDd SinTable[32] = {
    {0.0, 0.0},
    {0.049067674327418015, -6.79610372051828e-19},
    {0.0980171403295606, -1.634582362244256e-18},
    {0.14673047445536175, 3.726947147046568e-18},
    {0.19509032201612828, -7.991079068461731e-18},
    {0.2429801799032639, -8.751431529719663e-18},
    {0.2902846772544624, -1.892797870777425e-17},
    {0.33688985339222005, -4.200094003347509e-19},
    {0.3826834323650898, -1.0050772696461588e-17},
    {0.4275550934302821, 9.411189816295473e-18},
    {0.47139673682599764, 6.516678136069013e-18},
    {0.5141027441932218, -4.5712707523615624e-17},
    {0.5555702330196022, 4.709410940561677e-17},
    {0.5956993044924334, -1.3438641936579467e-17},
    {0.6343932841636455, 1.0420901929280035e-17},
    {0.6715589548470184, -4.048903774929669e-17},
    {0.7071067811865476, -4.833646656726457e-17},
    {0.7409511253549591, -1.4708616952297345e-17},
    {0.773010453362737, -3.256590703364977e-17},
    {0.8032075314806449, -3.306060980481491e-17},
    {0.8314696123025452, 1.4073856984728024e-18},
    {0.8577286100002721, -4.818344793633662e-17},
    {0.881921264348355, -1.9843248405890562e-17},
    {0.9039892931234433, -6.609754468748431e-18},
    {0.9238795325112867, 1.7645047084336677e-17},
    {0.9415440651830208, -2.789637954769834e-17},
    {0.9569403357322088, 4.05538698618757e-17},
    {0.970031253194544, 1.8365300348428844e-17},
    {0.9807852804032304, 1.8546939997825006e-17},
    {0.989176509964781, -4.098730993704711e-17},
    {0.9951847266721969, -4.248691367830441e-17},
    {0.9987954562051724, -1.2291693337075465e-17},
};
constexpr TDd CosTable[32] = {
    {1.0, 0.0},
    {0.9987954562051724, -1.2291693337075465e-17},
    {0.9951847266721969, -4.248691367830441e-17},
    {0.989176509964781, -4.098730993704711e-17},
    {0.9807852804032304, 1.8546939997825006e-17},
    {0.970031253194544, 1.8365300348428844e-17},
    {0.9569403357322088, 4.05538698618757e-17},
    {0.9415440651830208, -2.789637954769834e-17},
    {0.9238795325112867, 1.7645047084336677e-17},
    {0.9039892931234433, -6.609754468748431e-18},
    {0.881921264348355, -1.9843248405890562e-17},
    {0.8577286100002721, -4.818344793633662e-17},
    {0.8314696123025452, 1.4073856984728024e-18},
    {0.8032075314806449, -3.306060980481491e-17},
    {0.773010453362737, -3.256590703364977e-17},
    {0.7409511253549591, -1.4708616952297345e-17},
    {0.7071067811865476, -4.833646656726457e-17},
    {0.6715589548470184, -4.048903774929669e-17},
    {0.6343932841636455, 1.0420901929280035e-17},
    {0.5956993044924334, -1.3438641936579467e-17},
    {0.5555702330196022, 4.709410940561677e-17},
    {0.5141027441932218, -4.5712707523615624e-17},
    {0.47139673682599764, 6.516678136069013e-18},
    {0.4275550934302821, 9.411189816295473e-18},
    {0.3826834323650898, -1.0050772696461588e-17},
    {0.33688985339222005, -4.200094003347509e-19},
    {0.2902846772544624, -1.892797870777425e-17},
    {0.2429801799032639, -8.751431529719663e-18},
    {0.19509032201612828, -7.991079068461731e-18},
    {0.14673047445536175, 3.726947147046568e-18},
    {0.0980171403295606, -1.634582362244256e-18},
    {0.049067674327418015, -6.79610372051828e-19},
};
// Terms of the Taylor series: |r|^13/13! < 2^-117 for |r| <= ln2/64 + 2^-40
// (exp), |r|^16/16! < 2^-120 for |r| <= pi/128 + 2^-40 (sin, cos).
constexpr int ExpTerms = 12;
constexpr int SinCosSteps = 7;
// Absolute error of a reduced argument (below 0.03): three double-double
// subtractions, m times the last part, the parts of the constant left out.
[[maybe_unused]] constexpr double ReductionError = 0x1p-103; // named in the bounds below
// Relative error of ExpReduced's result: the Horner steps add about 4 u^2
// (each step's errors fall on a term below 0.006), r h 7 u^2, the table's
// value u^2/2, the product and sum with it 10 u^2, the reduced argument
// ReductionError: below 2^-101.5, taken as 2^-99. Absolute error of SinCos:
// a few u^2 from the Horner steps (terms below 0.0001), r times the sum
// 7 u^2, the table u^2/2 each, the four products and two sums forming the
// sine and cosine of the sum of angles 7 u^2 and 3 u^2 each (values below 1),
// ReductionError: below 2^-101, taken as 2^-100.

[[gnu::always_inline]] inline double Nearest(double X) { return std::nearbyint(X); }

// 1/j for the exponential's Horner steps and 1/((2j)(2j+1)), 1/((2j-1)(2j))
// for sine and cosine, each within 15 u^2 (a division): a product by them
// costs the error budget of the division it replaces.
struct TReciprocals {
    TDd Exp[ExpTerms + 1];
    TDd Sin[SinCosSteps + 1];
    TDd Cos[SinCosSteps + 1];
    TReciprocals() {
        const TDd one{1.0, 0.0};
        for (int j = 1; j <= ExpTerms; ++j)
            Exp[j] = one / TDd{static_cast<double>(j), 0.0};
        for (int j = 1; j <= SinCosSteps; ++j) {
            Sin[j] = one / TDd{(2.0 * j) * (2.0 * j + 1.0), 0.0};
            Cos[j] = one / TDd{(2.0 * j - 1.0) * (2.0 * j), 0.0};
        }
    }
};

const TReciprocals& Reciprocals() {
    static const TReciprocals table;
    return table;
}

// A - M C, C = Constant[0] + Constant[1] + Constant[2], to ReductionError.
[[gnu::always_inline]] inline TDd Reduce(TDd A, double M, const double (&Constant)[3]) {
    TDd r = TwoSum(A.Hi, -M * Constant[0]) + TDd{A.Lo, 0.0};
    r = r - TwoProd(M, Constant[1]);
    return r - TDd{M * Constant[2], 0.0};
}

// The index j of the table entry (0 ... 31) and the multiple of 32 in M.
[[gnu::always_inline]] inline long TableIndex(double M, long& Multiple) {
    const long m = static_cast<long>(M);
    const long j = m & 31; // the remainder of floor division, also for m < 0
    Multiple = (m - j) / 32;
    return j;
}

// e^A = result 2^Exponent with the Taylor series of e^r to r^Terms/Terms!:
// A = (32 Exponent + j) ln2/32 + r, e^A = 2^Exponent 2^(j/32) e^r.
template <int Terms>
[[gnu::always_inline]] inline TDd ExpTaylor(TDd A, long& Exponent) {
    const TDd* reciprocal = Reciprocals().Exp;
    const double m = Nearest(A.Hi / Ln2By32[0]);
    const TDd r = Reduce(A, m, Ln2By32);
    const TDd power = PowersOfTwo[TableIndex(m, Exponent)];
    // e^r - 1 by Horner: h = 1 + r/j h, from j = Terms down; (r/j) is off
    // the chain of dependent steps.
    TDd h{1.0, 0.0};
    for (int j = Terms; j >= 2; --j)
        h = TDd{1.0, 0.0} + (r * reciprocal[j]) * h;
    return power + power * (r * h);
}

// sin and cos of (32 q + j) pi/64 + r from SinR = sin r and CosR = cos r:
// the angle sum with the table's entry j, then q quarter turns (exact swaps
// and sign changes).
[[gnu::always_inline]] inline void AngleSum(long J, long QuarterTurns, TDd SinR, TDd CosR, TDd& Sin, TDd& Cos) {
    const TDd sinSum = SinTable[J] * CosR + CosTable[J] * SinR;
    const TDd cosSum = CosTable[J] * CosR - SinTable[J] * SinR;
    switch (QuarterTurns & 3) {
        case 0:
            Sin = sinSum;
            Cos = cosSum;
            break;
        case 1:
            Sin = cosSum;
            Cos = -sinSum;
            break;
        case 2:
            Sin = -sinSum;
            Cos = -cosSum;
            break;
        default:
            Sin = -cosSum;
            Cos = sinSum;
            break;
    }
}

// sin B and cos B with Steps Horner steps each (sin r to r^(2 Steps + 1),
// cos r to r^(2 Steps)): B = (32 q + j) pi/64 + r, rotated by q quarter
// turns from the angle sum.
template <int Steps>
[[gnu::always_inline]] inline void SinCosTaylor(TDd B, TDd& Sin, TDd& Cos) {
    const TReciprocals& reciprocals = Reciprocals();
    const double m = Nearest(B.Hi / PiBy64[0]);
    const TDd r = Reduce(B, m, PiBy64);
    long quarterTurns = 0;
    const long j = TableIndex(m, quarterTurns);
    const TDd square = r * r;
    // sin r = r (1 - r^2/(2*3) (1 - r^2/(4*5) (...))), cos r = 1 - r^2/(1*2) (...).
    TDd sinPart{1.0, 0.0}, cosPart{1.0, 0.0};
    for (int step = Steps; step >= 1; --step) {
        sinPart = TDd{1.0, 0.0} - (square * reciprocals.Sin[step]) * sinPart;
        cosPart = TDd{1.0, 0.0} - (square * reciprocals.Cos[step]) * cosPart;
    }
    AngleSum(j, quarterTurns, r * sinPart, cosPart, Sin, Cos);
}

// The short forms' series: |r|^9/9! < 2^-77 for |r| <= ln2/64 + 2^-40 (exp),
// |r|^10/10! < 2^-75 for |r| <= pi/128 + 2^-40 (cos; sin's next term is
// smaller).
constexpr int ShortExpTerms = 8;
constexpr int ShortSinCosSteps = 4;

} // namespace

// These are also called from other files: built for processors with and
// without FMA as HalfPowerDd.

// Relative error ExpError (plus A's own error).
__attribute__((target_clones("fma", "default"))) TDd ExpReduced(TDd A, long& Exponent) {
    return ExpTaylor<ExpTerms>(A, Exponent);
}

// Absolute error SinCosError (plus B's own error).
__attribute__((target_clones("fma", "default"))) void SinCos(TDd B, TDd& Sin, TDd& Cos) {
    SinCosTaylor<SinCosSteps>(B, Sin, Cos);
}

__attribute__((target_clones("fma", "default"))) TDd ExpReducedShort(TDd A, long& Exponent) {
    return ExpTaylor<ShortExpTerms>(A, Exponent);
}

__attribute__((target_clones("fma", "default"))) void SinCosShort(TDd B, TDd& Sin, TDd& Cos) {
    SinCosTaylor<ShortSinCosSteps>(B, Sin, Cos);
}

__attribute__((target_clones("fma", "default"))) TDdComplex ExpMinus(std::complex<double> z, long& Exponent) {
    const TDd magnitude = ExpTaylor<ExpTerms>(TDd{-z.real(), 0.0}, Exponent);
    TDd sin, cos;
    SinCosTaylor<SinCosSteps>(TDd{-z.imag(), 0.0}, sin, cos);
    return {magnitude * cos, magnitude * sin};
}

namespace {

// log(1 + e) = e - e^2/2 + e^3/3 for |e| < 2^-40 (the rest below 2^-160).
TDd Log1pSmall(TDd E) {
    const TDd square = E * E;
    return E - square * 0.5 + square * E / TDd{3.0, 0.0};
}

// log S for S > 0: L0 = log(S) in doubles (off by a few ulps at most, below
// 2^-40), then log S = L0 + log(1 + e), e = S e^(-L0) - 1; error LogError +
// 3 u^2 |log S| with ExpReduced for Exp (QuickLogError with the quick
// exponential, whose relative error puts that much absolute error into
// log(1 + e)).
template <TDd (*Exp)(TDd, long&)>
[[gnu::always_inline]] inline TDd LogWith(TDd S) {
    const double l0 = std::log(S.Hi);
    long exponent = 0;
    const TDd inverse = Exp(TDd{-l0, 0.0}, exponent);
    TDd scaled = S * inverse;
    scaled = TDd{std::ldexp(scaled.Hi, static_cast<int>(exponent)), std::ldexp(scaled.Lo, static_cast<int>(exponent))};
    return TDd{l0, 0.0} + Log1pSmall(scaled - TDd{1.0, 0.0});
}

TDd Log(TDd S) { return LogWith<ExpReduced>(S); }

// arg z in (-pi, pi] for Y >= +0 or Y < 0: t0 = atan2 in doubles, then
// t0 + atan(tan(t - t0)), tan(t - t0) = (y c - x s) / (x c + y s) with
// s, c = sin t0, cos t0 (the denominator is |z| cos(t - t0) > 0); error
// ArgError with SinCos for SinCosOf (sin and cos of t0 enter the tangent
// with weights summing to at most sqrt 2: QuickArgError with the quick
// forms).
template <void (*SinCosOf)(TDd, TDd&, TDd&)>
[[gnu::always_inline]] inline TDd ArgWith(double X, double Y) {
    const double t0 = std::atan2(Y, X);
    TDd s, c;
    SinCosOf(TDd{t0, 0.0}, s, c);
    const TDd numerator = s * X - c * Y;
    const TDd denominator = c * X + s * Y;
    const TDd t = -(numerator / denominator);
    return TDd{t0, 0.0} + t - t * t * t / TDd{3.0, 0.0};
}

TDd Arg(double X, double Y) { return ArgWith<SinCos>(X, Y); }

} // namespace

namespace {

// The quick exponential: e^A = 2^Exponent 2^(j/32) e^r as ExpTaylor reduces
// it, r = rh + rl, and
//   e^r - 1 = rh + rh^2/2 + rh^3 p(rh) + rl (1 + rh),
// p = 1/3! + rh/4! + ... + rh^6/9!, rh^2 exact (TwoProd). Error, relative to
// the result (at least 0.989 times the table's entry): the series left out
// |r|^10/10! < 2^-86 (|r| <= ln2/64 + 2^-40 < 2^-6.47); rh^3 p in doubles
// within 2^-49.4 of itself (three products, the polynomial's steps and
// coefficients), itself below 2^-22: 2^-71.4; rl (1 + rh) against rl e^rh,
// rl^2 (|rl| <= 2^-53 |rh| + ReductionError): below 2^-110; the low sum
// (below 2^-21.9, three additions) 2^-73.3; the reduction ReductionError,
// the table u^2/2, the last product and sum 10 u^2: together below 2^-71,
// QuickExpError = 2^-70.
[[gnu::always_inline]] inline TDd QuickExpTaylor(TDd A, long& Exponent) {
    const double m = Nearest(A.Hi / Ln2By32[0]);
    const TDd r = Reduce(A, m, Ln2By32);
    const TDd power = PowersOfTwo[TableIndex(m, Exponent)];
    const double rh = r.Hi;
    const TDd square = TwoProd(rh, rh);
    const double p =
        1.0 / 6 +
        rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720 + rh * (1.0 / 5040 + rh * (1.0 / 40320 + rh / 362880)))));
    const TDd head = FastTwoSum(rh, 0.5 * square.Hi);
    const TDd minusOne = FastTwoSum(head.Hi, head.Lo + (0.5 * square.Lo + (square.Hi * rh * p + r.Lo * (1.0 + rh))));
    return power + power * minusOne;
}

// The quick sine and cosine: B = (32 q + j) pi/64 + r reduced as
// SinCosTaylor does, r = rh + rl, |r| <= pi/128 + 2^-40 < 2^-5.35, and
//   sin r = rh + rl + rh^3 ps(rh^2),  ps = -1/3! + rh^2/5! - rh^4/7! + rh^6/9!,
//   cos r = 1 - rh^2/2 + rh^4 pc(rh^2) - rl rh,
//   pc = 1/4! - rh^2/6! + rh^4/8! - rh^6/10!,
// rh^2 exact. Left out: |r|^11/11! < 2^-84, |r|^12/12! < 2^-93, rl^2/2 and
// rl times the series beyond rh (below 2^-100). The tails in doubles are
// within 2^-49.4 of themselves, below 2^-18.6 (sine) and 2^-26 (cosine):
// 2^-68 and 2^-75.4 absolute; the low sums add below 2^-70. The angle sum
// with the table (entries within u^2/2, products 7 u^2, sums 3 u^2, values
// below 1) adds below 2^-100 and carries the errors of sin r and cos r with
// weights at most 1 each: below 2^-67.5 absolute, QuickSinCosError = 2^-67.
// Near B = 0 (j = 0, no quarter turn) the sine is also within 2^-62.7 of
// itself.
[[gnu::always_inline]] inline void QuickSinCosTaylor(TDd B, TDd& Sin, TDd& Cos) {
    const double m = Nearest(B.Hi / PiBy64[0]);
    const TDd r = Reduce(B, m, PiBy64);
    long quarterTurns = 0;
    const long j = TableIndex(m, quarterTurns);
    const double rh = r.Hi;
    const TDd square = TwoProd(rh, rh);
    const double s2 = square.Hi;
    const double ps = -1.0 / 6 + s2 * (1.0 / 120 + s2 * (-1.0 / 5040 + s2 / 362880));
    const double pc = 1.0 / 24 + s2 * (-1.0 / 720 + s2 * (1.0 / 40320 - s2 / 3628800));
    const TDd sinR = FastTwoSum(rh, r.Lo + rh * s2 * ps);
    const TDd cosHead = FastTwoSum(1.0, -0.5 * s2);
    const TDd cosR = FastTwoSum(cosHead.Hi, cosHead.Lo + (-0.5 * square.Lo + (s2 * s2 * pc - r.Lo * rh)));
    AngleSum(j, quarterTurns, sinR, cosR, Sin, Cos);
}

struct TAccurateKernels {
    static TDd Log(TDd S) { return Detail::Log(S); }
    static TDd Arg(double X, double Y) { return Detail::Arg(X, Y); }
    static TDd Exp(TDd A, long& Exponent) { return ExpTaylor<ExpTerms>(A, Exponent); }
    static void SinCos(TDd B, TDd& Sin, TDd& Cos) { SinCosTaylor<SinCosSteps>(B, Sin, Cos); }
    static constexpr double LogError = Detail::LogError, ArgError = Detail::ArgError, ExpError = Detail::ExpError,
                            SinCosError = Detail::SinCosError;
};

struct TQuickKernels {
    static TDd Log(TDd S) { return LogWith<QuickExpTaylor>(S); }
    static TDd Arg(double X, double Y) { return ArgWith<QuickSinCosTaylor>(X, Y); }
    static TDd Exp(TDd A, long& Exponent) { return QuickExpTaylor(A, Exponent); }
    static void SinCos(TDd B, TDd& Sin, TDd& Cos) { QuickSinCosTaylor(B, Sin, Cos); }
    static constexpr double LogError = QuickLogError, ArgError = QuickArgError, ExpError = QuickExpError,
                            SinCosError = QuickSinCosError;
};

template <class Kernels>
[[gnu::always_inline]] inline bool HalfPower(std::complex<double> z, double Nu, TDdPower& Out) {
    const double x = z.real(), y = z.imag() == 0.0 ? 0.0 : z.imag(); // -0 is the upper side too
    const double modulus = std::abs(z);
    if (!(modulus >= 0x1p-200 && modulus <= 0x1p20 && std::fabs(Nu) <= 0x1p10))
        return false;
    // log(|z|/2) = log((x^2 + y^2)/4) / 2, the squares exact.
    const TDd squares = TwoProd(x, x) + TwoProd(y, y);
    const TDd logHalfModulus = Kernels::Log(squares * 0.25) * 0.5;
    const TDd theta = Kernels::Arg(x, y);
    const TDd a = logHalfModulus * Nu, b = theta * Nu;
    if (!(std::fabs(a.Hi) < MaxReducedArgument && std::fabs(b.Hi) < MaxReducedArgument))
        return false;
    TDd sin, cos;
    Kernels::SinCos(b, sin, cos);
    const TDd magnitude = Kernels::Exp(a, Out.Exponent);
    Out.Mantissa = {magnitude * cos, magnitude * sin};
    // Errors in the exponent a (|nu| times half of Log's error, which is
    // LogError + 3 u^2 (2 |log(|z|/2)| + log 4), and 2u^2 |a|) and in the
    // angle b (|nu| ArgError, 2u^2 |b|) become relative errors of the power;
    // exp adds ExpError, sin and cos SinCosError each, the last products 7u^2
    // each. The factor 2 covers the second-order terms.
    const double nu = std::fabs(Nu);
    const double logError = 0.5 * Kernels::LogError + 0x1p-103 * std::fabs(logHalfModulus.Hi) + 0x1p-104;
    const double exponentError = nu * logError + 0x1p-105 * std::fabs(a.Hi);
    const double angleError = nu * Kernels::ArgError + 0x1p-105 * std::fabs(b.Hi);
    Out.RelativeError =
        2.0 * (exponentError + angleError + Kernels::ExpError + 2.0 * Kernels::SinCosError + 0x1p-102);
    return true;
}

} // namespace

KELRUNE_DD_CLONES bool HalfPowerDd(std::complex<double> z, double Nu, TDdPower& Out) {
    return HalfPower<TAccurateKernels>(z, Nu, Out);
}

KELRUNE_DD_CLONES bool QuickHalfPowerDd(std::complex<double> z, double Nu, TDdPower& Out) {
    return HalfPower<TQuickKernels>(z, Nu, Out);
}

KELRUNE_DD_CLONES TDd QuickExp(TDd A, long& Exponent) { return QuickExpTaylor(A, Exponent); }

KELRUNE_DD_CLONES void QuickSinCos(TDd B, TDd& Sin, TDd& Cos) { QuickSinCosTaylor(B, Sin, Cos); }

KELRUNE_DD_CLONES TDd QuickLog(TDd S) { return TQuickKernels::Log(S); }

KELRUNE_DD_CLONES TDd QuickArg(double X, double Y) { return TQuickKernels::Arg(X, Y); }

KELRUNE_DD_CLONES TDd LogDd(TDd S) { return Log(S); }

KELRUNE_DD_CLONES TDd ArgDd(double X, double Y) { return Arg(X, Y); }

} // namespace Kelrune::Native::Detail
