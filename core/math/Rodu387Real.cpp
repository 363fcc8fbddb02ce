#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <utility>

namespace Kelrune {
inline namespace Rodu387 {

// Sin, Cos and Tan are in Rodu387Trig.cpp.

void SinCos(double X, double& SinX, double& CosX) {
    SinX = Sin(X);
    CosX = Cos(X);
}

// ArcSin and ArcCos are in Rodu387Asin.cpp.
// ArcTan and ArcTan2 are in Rodu387Atan.cpp.

// Ln, Log2 and Log10 are in Rodu387Log.cpp.
// Ln1 is in Rodu387Log.cpp.

// Log2X is in Rodu387Log.cpp, beside Log2 (the same function).

// LogN is in Rodu387Reciprocal.cpp.

// Exp, Exp2 and Exp10 are in Rodu387Exp.cpp, Power in Rodu387Pow.cpp.

// Pythag is in Rodu387Hypot.cpp.

// Sinh, Cosh, SinhCosh, Tanh and TanhX are in Rodu387Hyperbolic.cpp.
// ArcSinh, ArcCosh and ArcTanh are in Rodu387ArcHyperbolic.cpp.

// Sec, Csc and Cot are in Rodu387Trig.cpp; Sech, Csch, Coth, ArcSec, ArcCsc,
// ArcSech and ArcCsch in Rodu387Reciprocal.cpp.

// atan2(1, X), correctly rounded as ArcTan2 is.
double ArcCot(double X) { return ArcTan2(1.0, X); }
// ArcCoth is in Rodu387ArcHyperbolic.cpp.

double DegToRad(double X) { return X * PI180; }
double RadToDeg(double X) { return X * INVPI180; }

double Min(double A, double B) { return A > B ? B : A; }
double Max(double A, double B) { return A < B ? B : A; }
int32_t Min(int32_t A, int32_t B) { return B < A ? B : A; }
int32_t Max(int32_t A, int32_t B) { return B > A ? B : A; }
void Swap(double& A, double& B) { std::swap(A, B); }
void Swap(int32_t& A, int32_t& B) { std::swap(A, B); }

int32_t Sgn(double X) { return X > 0.0 ? 1 : (X < 0.0 ? -1 : 0); }

int32_t Sgn(const TCplx& Z) { return Z.Re != 0.0 ? Sgn(Z.Re) : Sgn(Z.Im); }

double Sign(double A, double B) { return B >= 0.0 ? std::fabs(A) : -std::fabs(A); }

} // namespace Rodu387
} // namespace Kelrune
