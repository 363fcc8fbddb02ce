#include <cmath>
#include <cstdint>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/core/math/detail/NormLog.h"
#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

// The logarithms to a real base b (Log2, Log10, LogN(b, z)) are correctly
// rounded in each part: log_b z = ln z K with K = 1/ln b a double-double,
// each part a double-double with a proved relative bound, the rounding test,
// and ball arithmetic for the rare part the test leaves.
//
// K: 1/ln2 and 1/ln10 to 2^-108 (LogKernel.h). For another base, ln b from
// LnSum (within 2^-67.2 of itself) normalized as Lh + Ll, q = 1/Lh rounded, 1 - q Lh exact by an
// FMA, r = 1 - q Lh - q Ll rounded by 2^-104 and K = q + q r: the step
// leaves out r^2 (below 2^-104) and rounds q r (2^-106), so K is within
// 2^-67.2 + 2^-102 of 1/ln b.
//
// The real part: ln|z| = l/2 from ln(x^2 + y^2) as the logarithm's (see the
// top of Rodu387Complex.cpp): for parts within [2^-300, 2^300], the smaller
// zero or at least 2^-400, within 2^-66.1 of itself plus 2^-102.5. Its
// product with K (Product of ComplexParts.h, both sums normalized) adds
// 2^-103.6, so the part is within 2^-66.1 + e_K + 2^-103.6 of itself plus
// 2^-102.5 |K| (1 + 2^-60). The test takes 2^-65 |hi| + 2^-100 |Kh| for
// bases 2 and 10 (e_K = 2^-108) and 2^-64 |hi| + 2^-100 |Kh| for other bases
// (2^-66.1 + 2^-67.2 + 2^-102 < 2^-65.5). Next to |z| = 1 the absolute term
// leaves more to the ball.
//
// The imaginary part: atan2(|y|, x) K, atan2 from the real ArcTan2's
// reduction (Rodu387AtanCore.h, within 2^-69.8 of itself; its range is met:
// the quotient of the parts is at least 2^-700), pi/2 or pi (to 2^-107) on
// the axes, the product adding 2^-103.6: 2^-69.8 + e_K + 2^-103.6, tested
// with 2^-67 (bases 2 and 10) and 2^-65 (others: 2^-69.8 + 2^-67.2 + 2^-102
// < 2^-66.9). The part is odd in y: formed for |y| and negated for a y with
// its sign bit set, which keeps -0 below the negative axis.
//
// Infinities, NaN, zero and bases that are not positive finite doubles other
// than 1 keep the extended-precision forms and their results.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Detail::FinishPart;
using Detail::LnOfNorm;
using Detail::Normalized;
using Detail::Product;
using Ext::Rounded;
using Ext::Widen;
using Native::Detail::FastTwoSum;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

constexpr XReal Ln2 = 0.693147180559945309417232121458176568L;
constexpr XReal Ln10 = 2.30258509299404568401799145468436421L;

// e^(L x) (cos(L y), sin(L y)): Base^Z for a base whose natural log is L.
XCplx PowerOfLog(XReal L, const TCplx& Z) { return Ext::Polar(std::exp(L * Z.Re), L * Z.Im); }

TCplx ScaledLn(const TCplx& Z, XReal K) { return Rounded(Ext::Scale(Ext::Ln(Widen(Z)), K)); }

// ---- Logarithms to a real base ----------------------------------------------
struct TLogScale {
    TDd K; // 1/ln Base
    double Base;
    double ReBound, ImBound;
};

constexpr double LogAbsoluteBound = 0x1p-100;

[[gnu::noinline, gnu::cold]] double SlowLogPart(TComplexPart P, double X, double Y, double Base) {
    return Native::Detail::ComplexPartBall(TComplexFunction::LogBase, P, X, Y, Base);
}

// Infinities, NaN and zero (the extended-precision form); finite parts
// outside the range of the sum (ball arithmetic, for |y| and the sign after).
[[gnu::noinline, gnu::cold]] TCplx SlowLogInBase(const TCplx& Z, const TLogScale& S) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0.0 && y == 0.0))
        return ScaledLn(Z, 1.0L / std::log(XReal(S.Base)));
    const double im = y == 0.0 && x > 0.0 ? 0.0 * S.K.Hi : SlowLogPart(TComplexPart::Im, x, std::fabs(y), S.Base);
    // ln|z| is below the subnormals only for |z| just above 1: a zero of the
    // sign of ln b.
    const double re = SlowLogPart(TComplexPart::Re, x, std::fabs(y), S.Base);
    return {re == 0.0 ? 0.0 * S.K.Hi : re, std::signbit(y) ? -im : im};
}

// atan2(Y, X) K for Y >= 0, parts inside the range of the sum (see the top).
[[gnu::always_inline]] inline double ImOfLog(double X, double Y, const TLogScale& S) {
    TDd a;
    if (Y == 0.0) {
        if (X > 0.0)
            return 0.0 * S.K.Hi;
        a = {2.0 * Detail::HalfPiHi, 2.0 * Detail::HalfPiLo};
    } else if (X == 0.0) {
        a = {Detail::HalfPiHi, Detail::HalfPiLo};
    } else {
        const double ax = std::fabs(X);
        const bool steep = Y > ax;
        a.Lo = Detail::ArcTan2Sum(steep ? ax : Y, steep ? Y : ax, steep, X < 0.0, a.Hi);
        a = Normalized(a);
    }
    double out;
    if (__builtin_expect(FinishPart(Product(a, S.K), S.ImBound, 1.0, out), 1))
        return out;
    return SlowLogPart(TComplexPart::Im, X, Y, S.Base);
}

[[gnu::always_inline]] inline TCplx LogInBase(const TCplx& Z, const TLogScale& S) {
    const double x = Z.Re, ax = std::fabs(x), ay = std::fabs(Z.Im);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    TDd l;
    if (__builtin_expect(!(big <= 0x1p300 && big >= 0x1p-300 && (small >= 0x1p-400 || small == 0.0)) ||
                             !LnOfNorm(big, small, l),
                         0))
        return SlowLogInBase(Z, S);
    const TDd re = Product(Normalized({0.5 * l.Hi, 0.5 * l.Lo}), S.K);
    const double err = std::fma(S.ReBound, std::fabs(re.Hi), LogAbsoluteBound * std::fabs(S.K.Hi));
    double reOut = re.Hi + (re.Lo + err);
    if (__builtin_expect(reOut != re.Hi + (re.Lo - err), 0))
        reOut = SlowLogPart(TComplexPart::Re, x, ay, S.Base);
    const double im = ImOfLog(x, ay, S);
    return {reOut, std::signbit(Z.Im) ? -im : im};
}

constexpr TLogScale Log2Scale{{LogKernel::InvLn2Hi, LogKernel::InvLn2Lo}, 2.0, 0x1p-65, 0x1p-67};
constexpr TLogScale Log10Scale{{LogKernel::InvLn10Hi, LogKernel::InvLn10Lo}, 10.0, 0x1p-65, 0x1p-67};
constexpr double OtherBaseReBound = 0x1p-64;
constexpr double OtherBaseImBound = 0x1p-65;

// 1/ln Base (see the top); false for bases LnSum declines and for 1.
[[gnu::always_inline]] inline bool InverseLn(double Base, TDd& K) {
    double hi, lo;
    if (!LnSum(Base, hi, lo) || hi == 0.0)
        return false;
    const TDd l = FastTwoSum(hi, lo);
    const double q = 1.0 / l.Hi;
    const double r = std::fma(-q, l.Lo, std::fma(-q, l.Hi, 1.0));
    K = FastTwoSum(q, q * r);
    return true;
}

} // namespace

__attribute__((target_clones("fma", "default"))) TCplx Log2(const TCplx& Z) { return LogInBase(Z, Log2Scale); }
__attribute__((target_clones("fma", "default"))) TCplx Log10(const TCplx& Z) { return LogInBase(Z, Log10Scale); }
__attribute__((target_clones("fma", "default"))) TCplx LogN(double Base, const TCplx& Z) {
    TLogScale s{{0.0, 0.0}, Base, OtherBaseReBound, OtherBaseImBound};
    if (__builtin_expect(!InverseLn(Base, s.K), 0))
        return ScaledLn(Z, 1.0L / std::log(XReal(Base)));
    return LogInBase(Z, s);
}
TCplx LogN(const TCplx& Base, const TCplx& Z) { return Rounded(Ext::Div(Ext::Ln(Widen(Z)), Ext::Ln(Widen(Base)))); }
TCplx LogN(const TCplx& Z, double X) { return Rounded(Ext::Div(std::log(XReal(X)), Ext::Ln(Widen(Z)))); }

// ---- Powers and roots -------------------------------------------------------
TCplx Exp2(const TCplx& Z) { return Rounded(PowerOfLog(Ln2, Z)); }
TCplx Exp10(const TCplx& Z) { return Rounded(PowerOfLog(Ln10, Z)); }
TCplx Power(double Base, const TCplx& Exponent) { return Rounded(PowerOfLog(std::log(XReal(Base)), Exponent)); }

TCplx Power(const TCplx& Base, double Exponent) {
    const XCplx b = Widen(Base);
    return Rounded(Ext::Polar(std::exp(Exponent * std::log(Ext::Abs(b))), Exponent * Ext::Arg(b)));
}

TCplx Power(const TCplx& Base, const TCplx& Exponent) {
    return Rounded(Ext::Exp(Ext::Mul(Widen(Exponent), Ext::Ln(Widen(Base)))));
}

TCplx IntPower(const TCplx& Z, int32_t N) { return Rounded(Ext::Polar(IntPower(CAbs(Z), N), XReal(N) * Arg(Z))); }

TCplx Root(const TCplx& Z, int32_t K, int32_t N) {
    const double magnitude = Power(CAbs(Z), 1.0 / N);
    const double angle = FixAngle(static_cast<double>((XReal(Arg(Z)) + XReal(K) * TWOPI) / N));
    return Rounded(Ext::Polar(magnitude, angle));
}

} // namespace Rodu387
} // namespace Kelrune
