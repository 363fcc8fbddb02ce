#include "core/math/Rodu387Complex.h"

#include <cmath>
#include <utility>

#include "core/math/Rodu387ExtCplx.h"
#include "core/math/Rodu387Order.h"
#include "core/math/Rodu387Real.h"

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Ext::Rounded;
using Ext::Widen;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

constexpr XReal HalfPi = 1.57079632679489661923132169163975144L;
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

// With A = |z + 1|/2, B = |z - 1|/2: (arcsin(A - B), +-arccosh(A + B)), the
// imaginary part negative only for y < 0.
XCplx ArcSin(const XCplx& Z) {
    const XReal A = 0.5L * Ext::Abs({Z.Re + 1.0L, Z.Im});
    const XReal B = 0.5L * Ext::Abs({Z.Re - 1.0L, Z.Im});
    const XReal b = A - B, a = A + B;
    // |b| <= 1 <= a holds exactly; the clamps only absorb rounding.
    const XReal re = std::atan2(b, std::sqrt(std::fmax(1.0L - b * b, 0.0L)));
    const XReal v = std::log(a + std::sqrt(std::fmax(a * a - 1.0L, 0.0L)));
    return {re, Z.Im < 0.0L ? -v : v};
}

// (atan2(2x, 1 - s) / 2, ln((1 + s + 2y) / (1 + s - 2y)) / 4) with s = |z|^2;
// the logarithm is taken as ln(1 + 4y / (1 + s - 2y)), exact near the real axis.
XCplx ArcTan(const XCplx& Z) {
    const XReal s = Ext::Norm(Z);
    return {0.5L * std::atan2(2.0L * Z.Re, 1.0L - s),
            0.25L * std::log1p(4.0L * Z.Im / (1.0L + s - 2.0L * Z.Im))};
}

// Imaginary unit over z: (y, x) / |z|^2.
XCplx IOver(const XCplx& Z) {
    const XReal r = 1.0L / Ext::Norm(Z);
    return {Z.Im * r, Z.Re * r};
}

// Sine and cosine: (sin x cosh y, cos x sinh y) and (cos x cosh y, -sin x sinh y).
XCplx Sin(const XCplx& Z) {
    return {std::sin(Z.Re) * std::cosh(Z.Im), std::cos(Z.Re) * std::sinh(Z.Im)};
}
XCplx Cos(const XCplx& Z) {
    return {std::cos(Z.Re) * std::cosh(Z.Im), -std::sin(Z.Re) * std::sinh(Z.Im)};
}
XCplx Sinh(const XCplx& Z) {
    return {std::sinh(Z.Re) * std::cos(Z.Im), std::cosh(Z.Re) * std::sin(Z.Im)};
}
XCplx Cosh(const XCplx& Z) {
    return {std::cosh(Z.Re) * std::cos(Z.Im), std::sinh(Z.Re) * std::sin(Z.Im)};
}

// m (cos phi, sin phi).
XCplx Polar(XReal M, XReal Phi) { return {M * std::cos(Phi), M * std::sin(Phi)}; }

// e^(L x) (cos(L y), sin(L y)): Base^Z for a base whose natural log is L.
XCplx PowerOfLog(XReal L, const TCplx& Z) { return Polar(std::exp(L * Z.Re), L * Z.Im); }

TCplx ScaledLn(const TCplx& Z, XReal K) { return Rounded(Ext::Scale(Ext::Ln(Widen(Z)), K)); }

XCplx ArcCosh(const XCplx& Z) {
    const XCplx w = ArcSin(Z);
    return {w.Im, HalfPi - w.Re};
}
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
TCplx LogN(const TCplx& Base, const TCplx& Z) {
    return Rounded(Ext::Div(Ext::Ln(Widen(Z)), Ext::Ln(Widen(Base))));
}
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

TCplx IntPower(const TCplx& Z, int32_t N) {
    return Rounded(Polar(IntPower(CAbs(Z), N), XReal(N) * Arg(Z)));
}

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
TCplx Sec(const TCplx& Z) { return Rounded(Ext::Inv(Cos(Widen(Z)))); }
TCplx Csc(const TCplx& Z) { return Rounded(Ext::Inv(Sin(Widen(Z)))); }
TCplx Sinh(const TCplx& Z) { return Rounded(Sinh(Widen(Z))); }
TCplx Cosh(const TCplx& Z) { return Rounded(Cosh(Widen(Z))); }
void Sinh(const TCplx& Z, TCplx& R) { R = Sinh(Z); }
void Cosh(const TCplx& Z, TCplx& R) { R = Cosh(Z); }
TCplx Tanh(const TCplx& Z) { return Rounded(Tanh(Widen(Z))); }
TCplx Coth(const TCplx& Z) { return Rounded(Coth(Widen(Z))); }
TCplx Sech(const TCplx& Z) { return Rounded(Ext::Inv(Cosh(Widen(Z)))); }
TCplx Csch(const TCplx& Z) { return Rounded(Ext::Inv(Sinh(Widen(Z)))); }

TCplx ArcSin(const TCplx& Z) { return Rounded(ArcSin(Widen(Z))); }

TCplx ArcCos(const TCplx& Z) {
    const XCplx w = ArcSin(Widen(Z));
    return Rounded({HalfPi - w.Re, -w.Im});
}

TCplx ArcTan(const TCplx& Z) { return Rounded(ArcTan(Widen(Z))); }
TCplx ArcSinh(const TCplx& Z) { return Rounded(TimesMinusI(ArcSin(TimesI(Widen(Z))))); }
TCplx ArcCosh(const TCplx& Z) { return Rounded(ArcCosh(Widen(Z))); }
TCplx ArcTanh(const TCplx& Z) { return Rounded(TimesMinusI(ArcTan(TimesI(Widen(Z))))); }

TCplx ArcSec(const TCplx& Z) {
    const XCplx w = ArcSin(Ext::Inv(Widen(Z)));
    return Rounded({HalfPi - w.Re, -w.Im});
}

TCplx ArcCsc(const TCplx& Z) { return Rounded(ArcSin(Ext::Inv(Widen(Z)))); }
TCplx ArcCot(const TCplx& Z) { return Rounded(ArcTan(Ext::Inv(Widen(Z)))); }
TCplx ArcSech(const TCplx& Z) { return Rounded(ArcCosh(Ext::Inv(Widen(Z)))); }
TCplx ArcCsch(const TCplx& Z) { return Rounded(TimesMinusI(ArcSin(IOver(Widen(Z))))); }
TCplx ArcCoth(const TCplx& Z) { return Rounded(TimesMinusI(ArcTan(IOver(Widen(Z))))); }

} // namespace Rodu387
} // namespace Kelrune
