#pragma once
// Complex arithmetic and the complex elementary functions.
//
// Every routine takes its complex arguments by constant reference and returns
// a new TCplx. CAbs, Norm, Arg, PolarToCart, Expj, Pythag, Exp, Ln, CSqrt,
// Sin, Cos, Tan, Sinh, Cosh, Tanh, IntPower and Root are correctly rounded in
// each part (real and imaginary part each the double nearest the exact
// value); they scale where the squares would leave the double range. The
// other formulas are evaluated in extended (long double) precision and each
// part is rounded once to double when the result is stored; extended
// precision is what keeps their unscaled formulas from overflowing: CDiv and
// CInv do not overflow or underflow for any finite double operands unless
// the result itself does.
//
// No routine tests its domain: zero divisors and singular points give
// infinities or NaN. Routines named like a real one of Rodu387Real.h are its
// overloads on TCplx; a few also exist as procedures that store the result in
// a variable argument, which may be the argument itself.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Rodu387 {

// ---- Construction, parts and arithmetic -------------------------------------
TCplx Cplx(double Re, double Im);
double Real(const TCplx& Z);
double Imag(const TCplx& Z);
TCplx Conj(const TCplx& Z);
TCplx Neg(const TCplx& Z);
// The complex Sign is a negation, like the vector Sign.
TCplx Sign(const TCplx& Z);
TCplx Flip(const TCplx& Z);     // (y, x)
TCplx FlipConj(const TCplx& Z); // (y, -x) = -i z
void FlipConj(const TCplx& Z, TCplx& R);
TCplx MulI(const TCplx& Z); // (-y, x) = i z
void MulI(const TCplx& Z, TCplx& R);
void Swap(TCplx& Z1, TCplx& Z2);

TCplx CAdd(const TCplx& Z, double R);
TCplx CAdd(double R, const TCplx& Z);
TCplx CAdd(const TCplx& Z1, const TCplx& Z2);
TCplx CSub(const TCplx& Z, double R);
TCplx CSub(double R, const TCplx& Z);
TCplx CSub(const TCplx& Z1, const TCplx& Z2);
void CSub(const TCplx& Z, double R, TCplx& Result);
void CSub(double R, const TCplx& Z, TCplx& Result);
TCplx CMul(const TCplx& Z, double R);
TCplx CMul(double R, const TCplx& Z);
TCplx CMul(const TCplx& Z1, const TCplx& Z2);
TCplx CDiv(const TCplx& Z, double R); // z times 1/R
TCplx CDiv(double R, const TCplx& Z);
TCplx CDiv(const TCplx& Z1, const TCplx& Z2); // z1 conj(z2) / |z2|^2
TCplx CInv(const TCplx& Z);
void CInv(const TCplx& Z, TCplx& R);
TCplx CSqr(const TCplx& Z);
double CAbs(const TCplx& Z);
double Norm(const TCplx& Z);                    // x^2 + y^2
double Arg(const TCplx& Z);                     // atan2(y, x)
TCplx CartToPolar(const TCplx& Z);              // (|z|, Arg z)
TCplx PolarToCart(const TCplx& Z);              // (m, phi) -> (m cos phi, m sin phi)
TCplx Expj(double Phi);                         // (cos Phi, sin Phi)
TCplx Pythag(const TCplx& Z1, const TCplx& Z2); // CSqrt(Z1^2 + Z2^2)

// ---- Exponentials, logarithms, powers and roots -----------------------------
TCplx Ln(const TCplx& Z); // principal branch
TCplx Log10(const TCplx& Z);
TCplx Log2(const TCplx& Z);
TCplx LogN(double Base, const TCplx& Z);       // Ln(Z) / ln Base
TCplx LogN(const TCplx& Base, const TCplx& Z); // Ln(Z) / Ln(Base)
TCplx LogN(const TCplx& Z, double X);          // ln X / Ln(Z): log of X in base z
TCplx Exp(const TCplx& Z);
TCplx Exp2(const TCplx& Z);
TCplx Exp10(const TCplx& Z);
TCplx Power(double Base, const TCplx& Exponent);
TCplx Power(const TCplx& Base, double Exponent); // in polar form
TCplx Power(const TCplx& Base, const TCplx& Exponent);
// z^N correctly rounded in each part; N = 0 gives (1, 0). A part that is
// exactly zero (z on an axis or a diagonal) has the sign of the angle N Arg(z)'s
// rounding.
TCplx IntPower(const TCplx& Z, int32_t N);
// The K-th of the N complex N-th roots of Z, |z|^(1/N) e^(i (Arg z + 2 pi K)/N)
// with the angle reduced by FixAngle, correctly rounded in each part; an
// exact zero part has the sign of the reduced angle's rounding.
TCplx Root(const TCplx& Z, int32_t K, int32_t N);
// Principal square root, except that a negative real part takes the upper root
// when the imaginary part is +0 or -0: CSqrt((-4, -0)) is (0, 2). CSqrt of
// zero is zero.
TCplx CSqrt(const TCplx& Z);

// ---- Trigonometric and hyperbolic functions ---------------------------------
TCplx Sin(const TCplx& Z);
TCplx Cos(const TCplx& Z);
void Sin(const TCplx& Z, TCplx& R);
void Cos(const TCplx& Z, TCplx& R);
TCplx Tan(const TCplx& Z);
TCplx Cot(const TCplx& Z);
TCplx Sec(const TCplx& Z);
TCplx Csc(const TCplx& Z);
TCplx Sinh(const TCplx& Z);
TCplx Cosh(const TCplx& Z);
void Sinh(const TCplx& Z, TCplx& R);
void Cosh(const TCplx& Z, TCplx& R);
TCplx Tanh(const TCplx& Z);
TCplx Coth(const TCplx& Z);
TCplx Sech(const TCplx& Z);
TCplx Csch(const TCplx& Z);

// Inverse functions. ArcSin is the principal branch, except on the cuts of the
// real axis (|x| > 1, y = +0 or -0), where the imaginary part is positive.
// ArcCosh is i ArcCos(z): for y < 0 its real part is negative (it is still an
// inverse of Cosh, but not the principal branch there).
TCplx ArcSin(const TCplx& Z);
TCplx ArcCos(const TCplx& Z);
TCplx ArcTan(const TCplx& Z);
TCplx ArcSinh(const TCplx& Z);
TCplx ArcCosh(const TCplx& Z);
TCplx ArcTanh(const TCplx& Z);
TCplx ArcSec(const TCplx& Z);  // pi/2 - ArcSin(1/z)
TCplx ArcCsc(const TCplx& Z);  // ArcSin(1/z)
TCplx ArcCot(const TCplx& Z);  // ArcTan(1/z)
TCplx ArcSech(const TCplx& Z); // ArcCosh(1/z)
TCplx ArcCsch(const TCplx& Z); // -i ArcSin(i/z)
TCplx ArcCoth(const TCplx& Z); // -i ArcTan(i/z)

} // namespace Rodu387
} // namespace Kelrune
