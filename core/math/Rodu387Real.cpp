#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <utility>

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Ext = long double;

inline double Rounded(Ext X) { return static_cast<double>(X); }
} // namespace

// Sin, Cos and Tan are in Rodu387Trig.cpp.

void SinCos(double X, double& SinX, double& CosX) {
    SinX = Sin(X);
    CosX = Cos(X);
}

// ArcSin and ArcCos are in Rodu387Asin.cpp.
// ArcTan and ArcTan2 are in Rodu387Atan.cpp.

// Ln, Log2 and Log10 are in Rodu387Log.cpp.
// Ln1 is in Rodu387Log.cpp.

double Log2X(double X) {
    const Ext d = Ext(X) - 1.0L;
    if (std::fabs(d) < 0.1L)
        return Rounded(std::log1p(d) / std::log(2.0L));
    return Log2(X);
}

double LogN(double Base, double X) { return Rounded(std::log(Ext(X)) / std::log(Ext(Base))); }

// Exp, Exp2 and Exp10 are in Rodu387Exp.cpp, Power in Rodu387Pow.cpp.

// Pythag is in Rodu387Hypot.cpp.

// Sinh, Cosh, SinhCosh, Tanh and TanhX are in Rodu387Hyperbolic.cpp.
// ArcSinh, ArcCosh and ArcTanh are in Rodu387ArcHyperbolic.cpp.

double Sec(double X) { return Rounded(1.0L / std::cos(Ext(X))); }
double Csc(double X) { return Rounded(1.0L / std::sin(Ext(X))); }
double Cot(double X) { return Rounded(1.0L / std::tan(Ext(X))); }
double Sech(double X) { return Rounded(1.0L / std::cosh(Ext(X))); }
double Csch(double X) { return Rounded(1.0L / std::sinh(Ext(X))); }
double Coth(double X) { return Rounded(1.0L / std::tanh(Ext(X))); }

// The inverse reciprocal functions are the plain inverses of 1/X, which keeps
// the accuracy of the plain inverses at the edges of their domains.
double ArcSec(double X) { return Rounded(std::acos(1.0L / Ext(X))); }
double ArcCsc(double X) { return Rounded(std::asin(1.0L / Ext(X))); }
// atan2(1, X), correctly rounded as ArcTan2 is.
double ArcCot(double X) { return ArcTan2(1.0, X); }
double ArcSech(double X) { return Rounded(std::acosh(1.0L / Ext(X))); }
double ArcCsch(double X) { return Rounded(std::asinh(1.0L / Ext(X))); }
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
