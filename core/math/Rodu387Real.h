#pragma once
// Real elementary functions of double arguments. The trigonometric,
// hyperbolic, exponential and logarithmic functions, their inverses, Power,
// Pythag, ArcTan2, the reciprocal functions and their inverses, Log2X and LogN
// are correctly rounded; IntPower is evaluated in extended (long double)
// precision and rounded once to double.
// No domain is tested: invalid arguments give NaN and poles give infinities.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Rodu387 {

// Trigonometric functions, with full argument reduction at every magnitude.
double Sin(double X);
double Cos(double X);
double Tan(double X);
void SinCos(double X, double& SinX, double& CosX);
double ArcSin(double X); // NaN for |X| > 1
double ArcCos(double X); // NaN for |X| > 1
double ArcTan(double X);
double ArcTan2(double Y, double X); // angle of (X, Y) in [-pi, pi]

// Logarithms: 0 gives -INF, a negative argument NaN.
double Ln(double X);
double Ln1(double X); // ln(1 + X), accurate near 0
double Log2(double X);
double Log2X(double X); // log2 X (the same as Log2: correctly rounded near 1 too)
double Log10(double X);
double LogN(double Base, double X); // ln X / ln Base

// Exponentials: -INF gives 0, +INF gives +INF. Correctly rounded wherever the
// result is a normal double.
double Exp(double X);
double Exp2(double X);
double Exp10(double X);
// Base^Exponent. Power(0, y) is 0 for y > 0, 1 for y = 0 and +INF for y < 0; a
// negative base with an integral exponent gives the real result, with any other
// exponent NaN; a NaN operand gives NaN. Correctly rounded for results
// between about e^-707 and e^707.
double Power(double Base, double Exponent);
// X^|N| by repeated squaring in extended precision, rounded once; its
// reciprocal for N < 0. IntPower(X, 0) is 1 for every X, NaN included. Inline
// because the expression parser calls it per node with small N, where the
// call costs as much as the products.
inline double IntPower(double X, int32_t N) {
    // |N| as unsigned, so that N = INT32_MIN does not overflow.
    uint32_t bits = N < 0 ? 0u - static_cast<uint32_t>(N) : static_cast<uint32_t>(N);
    long double result = 1.0L;
    long double square = X;
    while (bits != 0) {
        if (bits & 1u)
            result *= square;
        bits >>= 1;
        if (bits != 0)
            square *= square;
    }
    return static_cast<double>(N < 0 ? 1.0L / result : result);
}
// sqrt(A^2 + B^2) without overflow or underflow of the squares.
double Pythag(double A, double B);

// Hyperbolic functions and their inverses, accurate for tiny arguments.
double Sinh(double X);
double Cosh(double X);
void SinhCosh(double X, double& SinhX, double& CoshX);
double Tanh(double X);
double TanhX(double X);
double ArcSinh(double X);
double ArcCosh(double X); // NaN for X < 1
double ArcTanh(double X);

// Reciprocal trigonometric and hyperbolic functions and their inverses.
double Sec(double X);
double Csc(double X);
double Cot(double X);
double Sech(double X);
double Csch(double X);
double Coth(double X);
double ArcSec(double X);
double ArcCsc(double X);
double ArcCot(double X); // in (0, pi)
double ArcSech(double X);
double ArcCsch(double X);
double ArcCoth(double X);

double DegToRad(double X);
double RadToDeg(double X);

// B when A > B, else A (so A when either is NaN).
double Min(double A, double B);
// B when A < B, else A (so A when either is NaN).
double Max(double A, double B);
int32_t Min(int32_t A, int32_t B);
int32_t Max(int32_t A, int32_t B);
void Swap(double& A, double& B);
void Swap(int32_t& A, int32_t& B);

// 1 for X > 0, -1 for X < 0, 0 for 0 and NaN.
int32_t Sgn(double X);
// Sign of the real part; of the imaginary part when the real part is 0.
int32_t Sgn(const TCplx& Z);
// |A| when B >= 0 (-0 included), else -|A|.
double Sign(double A, double B);

} // namespace Rodu387
} // namespace Kelrune
