#include "kelrune/core/math/Rodu387Complex.h"

#include <cmath>
#include <utility>

#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Real.h"

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Ext::Rounded;
using Ext::Widen;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

constexpr XReal Ln2 = 0.693147180559945309417232121458176568L;
constexpr XReal Ln10 = 2.30258509299404568401799145468436421L;

// The square root of CSqrt (see there), zero for zero.
XCplx Sqrt(const XCplx& Z) {
    const XReal c = std::sqrt((Ext::Abs(Z) + std::fabs(Z.Re)) * 0.5L);
    if (c == 0.0L)
        return {0.0L, Z.Im};
    const XReal d = Z.Im / (2.0L * c);
    if (Z.Re >= 0.0L)
        return {c, d};
    return {std::fabs(d), Z.Im >= 0.0L ? c : -c};
}

// Beyond this |Re z|, tanh z and coth z equal +-1 to extended precision, and
// their formulas would divide infinities.
constexpr XReal TanhSaturation = 40.0L;

// tanh z = (sinh 2x, sin 2y) / (cosh 2x + cos 2y). The denominator is formed
// as 2 (sinh^2 x + cos^2 y), the same value without cancellation near the poles.
XCplx Tanh(const XCplx& Z) {
    const XReal x = Z.Re, y = Z.Im;
    if (std::fabs(x) > TanhSaturation)
        return {std::copysign(1.0L, x), 2.0L * std::sin(2.0L * y) * std::exp(-2.0L * std::fabs(x))};
    const XReal sh = std::sinh(x), c = std::cos(y);
    const XReal d = 2.0L * (sh * sh + c * c);
    return {std::sinh(2.0L * x) / d, std::sin(2.0L * y) / d};
}

// coth z = (sinh 2x, -sin 2y) / (cosh 2x - cos 2y), the denominator formed as
// 2 (sinh^2 x + sin^2 y), which keeps its accuracy near z = 0.
XCplx Coth(const XCplx& Z) {
    const XReal x = Z.Re, y = Z.Im;
    if (std::fabs(x) > TanhSaturation)
        return {std::copysign(1.0L, x), -2.0L * std::sin(2.0L * y) * std::exp(-2.0L * std::fabs(x))};
    const XReal sh = std::sinh(x), s = std::sin(y);
    const XReal d = 2.0L * (sh * sh + s * s);
    return {std::sinh(2.0L * x) / d, -std::sin(2.0L * y) / d};
}

XCplx TimesI(const XCplx& Z) { return {-Z.Im, Z.Re}; }
XCplx TimesMinusI(const XCplx& Z) { return {Z.Im, -Z.Re}; }

// The parts of arcsin and arccos at w = x + iy with x, y >= 0, by the
// formulation of Hull, Fairgrieve and Tang: with R = |w + 1|, S = |w - 1| and
// A = (R + S)/2, the real parts are the angles whose sine is x/A and the
// imaginary part is arccosh A. Where x/A is near 1 the angle is taken from
// its two sides, and where A is near 1 arccosh A from A - 1, each formed
// without subtracting nearly equal numbers (A - B of the plain formula
// cancels for small and for large |w|). The caller supplies R, S and x - 1,
// so that w = 1/z can give them from z without rounding 1/z first (near the
// branch points a rounded 1/z would cost most of the digits). Extended range
// holds the squares of any double.
struct TArcParts {
    XReal SinRe; // Re arcsin w, in [0, pi/2]
    XReal CosRe; // Re arccos w, in [0, pi/2]
    XReal Im;    // |Im arcsin w| = arccosh A
};

struct TArcSides {
    XReal x, y, R, S, XMinus1;
};

constexpr XReal SideCross = 0.6417L; // x/A above this: the angle from its sides
constexpr XReal ACross = 1.5L;       // A below this: arccosh from A - 1

TArcParts ArcParts(const TArcSides& W) {
    const XReal x = W.x, R = W.R, S = W.S, Xm1 = W.XMinus1;
    const XReal A = 0.5L * (R + S);
    const XReal y2 = W.y * W.y;
    TArcParts P;
    const XReal Ratio = x / A;
    if (Ratio <= SideCross) {
        P.SinRe = std::asin(Ratio);
        P.CosRe = std::acos(Ratio);
    } else {
        // A sqrt(1 - (x/A)^2), the side next to the angle.
        const XReal Side = Xm1 <= 0.0L ? std::sqrt(0.5L * (A + x) * (y2 / (R + x + 1.0L) + (S - Xm1)))
                                       : W.y * std::sqrt(0.5L * ((A + x) / (R + x + 1.0L) + (A + x) / (S + Xm1)));
        P.SinRe = std::atan2(x, Side);
        P.CosRe = std::atan2(Side, x);
    }
    if (A <= ACross) {
        const XReal AMinus1 =
            Xm1 < 0.0L ? 0.5L * (y2 / (R + x + 1.0L) + y2 / (S - Xm1)) : 0.5L * (y2 / (R + x + 1.0L) + (S + Xm1));
        P.Im = std::log1p(AMinus1 + std::sqrt(AMinus1 * (A + 1.0L)));
    } else {
        P.Im = std::log(A + std::sqrt((A - 1.0L) * (A + 1.0L)));
    }
    return P;
}

// The sides at w = |Re z| + i |Im z|.
TArcParts DirectParts(const XCplx& Z) {
    const XReal x = std::fabs(Z.Re), y = std::fabs(Z.Im);
    return ArcParts({x, y, std::hypot(x + 1.0L, y), std::hypot(x - 1.0L, y), x - 1.0L});
}

// The sides at w = 1/(|Re z| + i |Im z|) from z itself: |w +- 1| = |z +- 1|/|z|
// and w - 1 = (x (1 - x) - y^2)/|z|^2, whose products are exact enough.
TArcParts ReciprocalParts(const XCplx& Z) {
    const XReal x = std::fabs(Z.Re), y = std::fabs(Z.Im);
    const XReal N = x * x + y * y, Root = std::sqrt(N);
    return ArcParts(
        {x / N, y / N, std::hypot(x + 1.0L, y) / Root, std::hypot(x - 1.0L, y) / Root, (x * (1.0L - x) - y * y) / N});
}

// The library's branches: the real part of arcsin takes the sign of Re w (+0
// at +-0), the imaginary part is negative only where Im w < 0, so on the cuts
// (|x| > 1, y = +-0) it is positive. For w = 1/z, Im w < 0 where Im z > 0.
XCplx SinOf(const TArcParts& P, bool NegRe, bool NegIm) { return {NegRe ? -P.SinRe : P.SinRe, NegIm ? -P.Im : P.Im}; }

// pi/2 - arcsin w, its real part taken directly so that it keeps its digits
// where it is small.
XCplx CosOf(const TArcParts& P, bool NegRe, bool NegIm) {
    constexpr XReal Pi = 3.14159265358979323846264338327950288L;
    return {NegRe ? Pi - P.CosRe : P.CosRe, NegIm ? P.Im : -P.Im};
}

XCplx ArcSin(const XCplx& Z) { return SinOf(DirectParts(Z), Z.Re < 0.0L, Z.Im < 0.0L); }
XCplx ArcCos(const XCplx& Z) { return CosOf(DirectParts(Z), Z.Re < 0.0L, Z.Im < 0.0L); }
XCplx ArcSinOfInverse(const XCplx& Z) { return SinOf(ReciprocalParts(Z), Z.Re<0.0L, Z.Im> 0.0L); }
XCplx ArcCosOfInverse(const XCplx& Z) { return CosOf(ReciprocalParts(Z), Z.Re<0.0L, Z.Im> 0.0L); }

// Im arctan z = ln(N/D)/4 with N = x^2 + (1 + y)^2 = |z + i|^2 and
// D = x^2 + (1 - y)^2 = |z - i|^2, each a sum of squares of exact differences
// (x and y are doubles, exact in extended precision). Where the quotient is
// near 1 the logarithm is taken as ln(1 + 4y/D), whose argument has no
// cancellation either; near +-i N or D is small but still exact.
XReal ArcTanIm(XReal x, XReal y) {
    const XReal N = x * x + (1.0L + y) * (1.0L + y);
    const XReal D = x * x + (1.0L - y) * (1.0L - y);
    const XReal Q = N / D;
    if (Q > 0.5L && Q < 2.0L)
        return 0.25L * std::log1p(4.0L * y / D);
    return 0.25L * (std::log(N) - std::log(D));
}

// (1 - y)(1 + y) - x^2 = 1 - |z|^2 with the differences exact.
XReal OneMinusNorm(XReal x, XReal y) { return (1.0L - y) * (1.0L + y) - x * x; }

// arctan z beyond extended range: +-pi/2 with a zero of the sign of y.
XCplx ArcTanAtInfinity(const XCplx& Z) {
    constexpr XReal HalfPi = 1.57079632679489661923132169163975144L;
    return {std::copysign(HalfPi, Z.Re), std::copysign(0.0L, Z.Im)};
}

// (atan2(2x, 1 - |z|^2) / 2, Im as ArcTanIm). The arguments are doubles (or
// their products with +-i), so every difference above is exact.
XCplx ArcTan(const XCplx& Z) {
    if (std::isinf(Z.Re) || std::isinf(Z.Im))
        return ArcTanAtInfinity(Z);
    return {0.5L * std::atan2(2.0L * Z.Re, OneMinusNorm(Z.Re, Z.Im)), ArcTanIm(Z.Re, Z.Im)};
}

// arccot z = arctan(1/z) from z itself: with w = 1/z, |w +- i|^2 =
// |z -+ i|^2 / |z|^2, so Im arccot z = -Im arctan z, and Re is half the angle
// of (2x, |z|^2 - 1) (both parts of arctan w's angle times |z|^2 > 0).
// Rounding 1/z first would cost the digits that matter near +-i.
XCplx ArcCot(const XCplx& Z) {
    if (std::isinf(Z.Re) || std::isinf(Z.Im))
        return {std::copysign(0.0L, Z.Re), -std::copysign(0.0L, Z.Im)};
    return {0.5L * std::atan2(2.0L * Z.Re, -OneMinusNorm(Z.Re, Z.Im)), -ArcTanIm(Z.Re, Z.Im)};
}

// Sine and cosine: (sin x cosh y, cos x sinh y) and (cos x cosh y, -sin x sinh y).
XCplx Sin(const XCplx& Z) { return {std::sin(Z.Re) * std::cosh(Z.Im), std::cos(Z.Re) * std::sinh(Z.Im)}; }
XCplx Cos(const XCplx& Z) { return {std::cos(Z.Re) * std::cosh(Z.Im), -std::sin(Z.Re) * std::sinh(Z.Im)}; }
XCplx Sinh(const XCplx& Z) { return {std::sinh(Z.Re) * std::cos(Z.Im), std::cosh(Z.Re) * std::sin(Z.Im)}; }
XCplx Cosh(const XCplx& Z) { return {std::cosh(Z.Re) * std::cos(Z.Im), std::sinh(Z.Re) * std::sin(Z.Im)}; }

// Beyond this |Im z|, |cos z| and |sin z| are e^|y| / 2 to extended precision
// (and cosh y may overflow even extended range), so their reciprocals are
// formed from e^-|y| directly.
constexpr XReal ReciprocalSaturation = 40.0L;

// sec z = 1/cos z, for large |y| 2 e^-|y| (cos x, sgn y sin x).
XCplx Sec(const XCplx& Z) {
    if (std::fabs(Z.Im) <= ReciprocalSaturation)
        return Ext::Inv(Cos(Z));
    const XReal m = 2.0L * std::exp(-std::fabs(Z.Im));
    return {m * std::cos(Z.Re), std::copysign(m, Z.Im) * std::sin(Z.Re)};
}

// csc z = 1/sin z, for large |y| 2 e^-|y| (sin x, -sgn y cos x).
XCplx Csc(const XCplx& Z) {
    if (std::fabs(Z.Im) <= ReciprocalSaturation)
        return Ext::Inv(Sin(Z));
    const XReal m = 2.0L * std::exp(-std::fabs(Z.Im));
    return {m * std::sin(Z.Re), -std::copysign(m, Z.Im) * std::cos(Z.Re)};
}

// m (cos phi, sin phi).
XCplx Polar(XReal M, XReal Phi) { return {M * std::cos(Phi), M * std::sin(Phi)}; }

// e^(L x) (cos(L y), sin(L y)): Base^Z for a base whose natural log is L.
XCplx PowerOfLog(XReal L, const TCplx& Z) { return Polar(std::exp(L * Z.Re), L * Z.Im); }

TCplx ScaledLn(const TCplx& Z, XReal K) { return Rounded(Ext::Scale(Ext::Ln(Widen(Z)), K)); }

// i ArcCos on the library's branch: (Im ArcSin, Re ArcCos).
XCplx TimesIOfCos(const XCplx& W) { return {-W.Im, W.Re}; }
} // namespace

// ---- Construction, parts and arithmetic -------------------------------------
TCplx Cplx(double Re, double Im) { return {Re, Im}; }
double Real(const TCplx& Z) { return Z.Re; }
double Imag(const TCplx& Z) { return Z.Im; }
TCplx Conj(const TCplx& Z) { return {Z.Re, -Z.Im}; }
TCplx Neg(const TCplx& Z) { return {-Z.Re, -Z.Im}; }
TCplx Sign(const TCplx& Z) { return Neg(Z); }
TCplx Flip(const TCplx& Z) { return {Z.Im, Z.Re}; }
TCplx FlipConj(const TCplx& Z) { return {Z.Im, -Z.Re}; }
// The results are formed before R is written, so R may be Z.
void FlipConj(const TCplx& Z, TCplx& R) { R = FlipConj(Z); }
TCplx MulI(const TCplx& Z) { return {-Z.Im, Z.Re}; }
void MulI(const TCplx& Z, TCplx& R) { R = MulI(Z); }
void Swap(TCplx& Z1, TCplx& Z2) { std::swap(Z1, Z2); }

TCplx CAdd(const TCplx& Z, double R) { return {Z.Re + R, Z.Im}; }
TCplx CAdd(double R, const TCplx& Z) { return {Z.Re + R, Z.Im}; }
TCplx CAdd(const TCplx& Z1, const TCplx& Z2) { return {Z1.Re + Z2.Re, Z1.Im + Z2.Im}; }
TCplx CSub(const TCplx& Z, double R) { return {Z.Re - R, Z.Im}; }
TCplx CSub(double R, const TCplx& Z) { return {R - Z.Re, -Z.Im}; }
TCplx CSub(const TCplx& Z1, const TCplx& Z2) { return {Z1.Re - Z2.Re, Z1.Im - Z2.Im}; }
void CSub(const TCplx& Z, double R, TCplx& Result) { Result = CSub(Z, R); }
void CSub(double R, const TCplx& Z, TCplx& Result) { Result = CSub(R, Z); }
TCplx CMul(const TCplx& Z, double R) { return {R * Z.Re, R * Z.Im}; }
TCplx CMul(double R, const TCplx& Z) { return {R * Z.Re, R * Z.Im}; }
TCplx CMul(const TCplx& Z1, const TCplx& Z2) { return Rounded(Ext::Mul(Widen(Z1), Widen(Z2))); }
TCplx CDiv(const TCplx& Z, double R) { return Rounded(Ext::Scale(Widen(Z), 1.0L / R)); }
TCplx CDiv(double R, const TCplx& Z) { return Rounded(Ext::Div(R, Widen(Z))); }
TCplx CDiv(const TCplx& Z1, const TCplx& Z2) { return Rounded(Ext::Div(Widen(Z1), Widen(Z2))); }
TCplx CInv(const TCplx& Z) { return Rounded(Ext::Inv(Widen(Z))); }
void CInv(const TCplx& Z, TCplx& R) { R = CInv(Z); }
TCplx CSqr(const TCplx& Z) { return Rounded(Ext::Mul(Widen(Z), Widen(Z))); }
double CAbs(const TCplx& Z) { return static_cast<double>(Ext::Abs(Widen(Z))); }
double Norm(const TCplx& Z) { return static_cast<double>(Ext::Norm(Widen(Z))); }
double Arg(const TCplx& Z) { return std::atan2(Z.Im, Z.Re); }
TCplx CartToPolar(const TCplx& Z) { return {CAbs(Z), Arg(Z)}; }
TCplx PolarToCart(const TCplx& Z) { return Rounded(Polar(Z.Re, Z.Im)); }
TCplx Expj(double Phi) { return Rounded(Polar(1.0L, Phi)); }

TCplx Pythag(const TCplx& Z1, const TCplx& Z2) {
    const XCplx a = Widen(Z1), b = Widen(Z2);
    return Rounded(Sqrt(Ext::Add(Ext::Mul(a, a), Ext::Mul(b, b))));
}

// ---- Exponentials, logarithms, powers and roots -----------------------------
TCplx Ln(const TCplx& Z) { return Rounded(Ext::Ln(Widen(Z))); }
TCplx Log10(const TCplx& Z) { return ScaledLn(Z, INVLN10); }
TCplx Log2(const TCplx& Z) { return ScaledLn(Z, INVLN2); }
TCplx LogN(double Base, const TCplx& Z) { return ScaledLn(Z, 1.0L / std::log(XReal(Base))); }
TCplx LogN(const TCplx& Base, const TCplx& Z) { return Rounded(Ext::Div(Ext::Ln(Widen(Z)), Ext::Ln(Widen(Base)))); }
TCplx LogN(const TCplx& Z, double X) { return Rounded(Ext::Div(std::log(XReal(X)), Ext::Ln(Widen(Z)))); }

TCplx Exp(const TCplx& Z) { return Rounded(Ext::Exp(Widen(Z))); }
TCplx Exp2(const TCplx& Z) { return Rounded(PowerOfLog(Ln2, Z)); }
TCplx Exp10(const TCplx& Z) { return Rounded(PowerOfLog(Ln10, Z)); }
TCplx Power(double Base, const TCplx& Exponent) { return Rounded(PowerOfLog(std::log(XReal(Base)), Exponent)); }

TCplx Power(const TCplx& Base, double Exponent) {
    const XCplx b = Widen(Base);
    return Rounded(Polar(std::exp(Exponent * std::log(Ext::Abs(b))), Exponent * Ext::Arg(b)));
}

TCplx Power(const TCplx& Base, const TCplx& Exponent) {
    return Rounded(Ext::Exp(Ext::Mul(Widen(Exponent), Ext::Ln(Widen(Base)))));
}

TCplx IntPower(const TCplx& Z, int32_t N) { return Rounded(Polar(IntPower(CAbs(Z), N), XReal(N) * Arg(Z))); }

TCplx Root(const TCplx& Z, int32_t K, int32_t N) {
    const double magnitude = Power(CAbs(Z), 1.0 / N);
    const double angle = FixAngle(static_cast<double>((XReal(Arg(Z)) + XReal(K) * TWOPI) / N));
    return Rounded(Polar(magnitude, angle));
}

TCplx CSqrt(const TCplx& Z) { return Rounded(Sqrt(Widen(Z))); }

// ---- Trigonometric and hyperbolic functions ---------------------------------
TCplx Sin(const TCplx& Z) { return Rounded(Sin(Widen(Z))); }
TCplx Cos(const TCplx& Z) { return Rounded(Cos(Widen(Z))); }
void Sin(const TCplx& Z, TCplx& R) { R = Sin(Z); }
void Cos(const TCplx& Z, TCplx& R) { R = Cos(Z); }
// tan z = -i tanh(i z) and cot z = i coth(i z).
TCplx Tan(const TCplx& Z) { return Rounded(TimesMinusI(Tanh(TimesI(Widen(Z))))); }
TCplx Cot(const TCplx& Z) { return Rounded(TimesI(Coth(TimesI(Widen(Z))))); }
TCplx Sec(const TCplx& Z) { return Rounded(Sec(Widen(Z))); }
TCplx Csc(const TCplx& Z) { return Rounded(Csc(Widen(Z))); }
TCplx Sinh(const TCplx& Z) { return Rounded(Sinh(Widen(Z))); }
TCplx Cosh(const TCplx& Z) { return Rounded(Cosh(Widen(Z))); }
void Sinh(const TCplx& Z, TCplx& R) { R = Sinh(Z); }
void Cosh(const TCplx& Z, TCplx& R) { R = Cosh(Z); }
TCplx Tanh(const TCplx& Z) { return Rounded(Tanh(Widen(Z))); }
TCplx Coth(const TCplx& Z) { return Rounded(Coth(Widen(Z))); }
// sech z = sec(iz) and csch z = i csc(iz).
TCplx Sech(const TCplx& Z) { return Rounded(Sec(TimesI(Widen(Z)))); }
TCplx Csch(const TCplx& Z) { return Rounded(TimesI(Csc(TimesI(Widen(Z))))); }

TCplx ArcSin(const TCplx& Z) { return Rounded(ArcSin(Widen(Z))); }

TCplx ArcCos(const TCplx& Z) { return Rounded(ArcCos(Widen(Z))); }

TCplx ArcTan(const TCplx& Z) { return Rounded(ArcTan(Widen(Z))); }
TCplx ArcSinh(const TCplx& Z) { return Rounded(TimesMinusI(ArcSin(TimesI(Widen(Z))))); }
TCplx ArcCosh(const TCplx& Z) { return Rounded(TimesIOfCos(ArcCos(Widen(Z)))); }
TCplx ArcTanh(const TCplx& Z) { return Rounded(TimesMinusI(ArcTan(TimesI(Widen(Z))))); }

// The reciprocal forms take 1/z inside the inverse sine (see ReciprocalParts).
TCplx ArcSec(const TCplx& Z) { return Rounded(ArcCosOfInverse(Widen(Z))); }

TCplx ArcCsc(const TCplx& Z) { return Rounded(ArcSinOfInverse(Widen(Z))); }
TCplx ArcCot(const TCplx& Z) { return Rounded(ArcCot(Widen(Z))); }
TCplx ArcSech(const TCplx& Z) { return Rounded(TimesIOfCos(ArcCosOfInverse(Widen(Z)))); }
// i/z = 1/(y - i x).
TCplx ArcCsch(const TCplx& Z) { return Rounded(TimesMinusI(ArcSinOfInverse({Z.Im, -Z.Re}))); }
// arccoth z = -i arctan(i/z) = -i arccot(-i z).
TCplx ArcCoth(const TCplx& Z) { return Rounded(TimesMinusI(ArcCot(TimesMinusI(Widen(Z))))); }

} // namespace Rodu387
} // namespace Kelrune
