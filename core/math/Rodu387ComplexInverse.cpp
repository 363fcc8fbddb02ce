#include <cmath>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"

// The inverse trigonometric and hyperbolic functions of a complex argument.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Ext::Rounded;
using Ext::Widen;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

XCplx TimesI(const XCplx& Z) { return {-Z.Im, Z.Re}; }
XCplx TimesMinusI(const XCplx& Z) { return {Z.Im, -Z.Re}; }

// i ArcCos on the library's branch: (Im ArcSin, Re ArcCos).
XCplx TimesIOfCos(const XCplx& W) { return {-W.Im, W.Re}; }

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

} // namespace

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
