#pragma once
// Internal to the library's sources: complex arithmetic in extended (long
// double) precision. The complex routines chain these steps and round each part
// to double once, when the result is stored; the exponent range of long double
// is what keeps the unscaled formulas from overflowing for double operands.
#include <cmath>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Ext {

using Real = long double;

struct Cplx {
    Real Re;
    Real Im;
};

inline Cplx Widen(const TCplx& Z) { return {Z.Re, Z.Im}; }
inline TCplx Rounded(const Cplx& Z) { return {static_cast<double>(Z.Re), static_cast<double>(Z.Im)}; }

inline Cplx Add(const Cplx& A, const Cplx& B) { return {A.Re + B.Re, A.Im + B.Im}; }
inline Cplx Sub(const Cplx& A, const Cplx& B) { return {A.Re - B.Re, A.Im - B.Im}; }
inline Cplx Scale(const Cplx& A, Real R) { return {A.Re * R, A.Im * R}; }
inline Cplx Mul(const Cplx& A, const Cplx& B) { return {A.Re * B.Re - A.Im * B.Im, A.Re * B.Im + A.Im * B.Re}; }
inline Real Norm(const Cplx& A) { return A.Re * A.Re + A.Im * A.Im; }
inline Real Abs(const Cplx& A) { return std::sqrt(Norm(A)); }
inline Real Arg(const Cplx& A) { return std::atan2(A.Im, A.Re); }

// (x, -y) / (x^2 + y^2), one reciprocal of the squared magnitude.
inline Cplx Inv(const Cplx& A) {
    const Real r = 1.0L / Norm(A);
    return {A.Re * r, -A.Im * r};
}

// A conj(B) / |B|^2, one reciprocal of the squared magnitude.
inline Cplx Div(const Cplx& A, const Cplx& B) {
    const Real r = 1.0L / Norm(B);
    return {(A.Re * B.Re + A.Im * B.Im) * r, (A.Im * B.Re - A.Re * B.Im) * r};
}

// R conj(B) / |B|^2 for a real R.
inline Cplx Div(Real R, const Cplx& B) {
    const Real r = R / Norm(B);
    return {B.Re * r, -B.Im * r};
}

// m (cos phi, sin phi).
inline Cplx Polar(Real M, Real Phi) { return {M * std::cos(Phi), M * std::sin(Phi)}; }

// The square root of CSqrt: c = sqrt((|z| + |x|)/2), (c, y/(2c)) for x >= 0,
// else (|y|/(2c), +-c) with the sign of y (+c for y = -0); zero for zero.
inline Cplx Sqrt(const Cplx& Z) {
    const Real c = std::sqrt((Abs(Z) + std::fabs(Z.Re)) * 0.5L);
    if (c == 0.0L)
        return {0.0L, Z.Im};
    const Real d = Z.Im / (2.0L * c);
    if (Z.Re >= 0.0L)
        return {c, d};
    return {std::fabs(d), Z.Im >= 0.0L ? c : -c};
}

// Principal logarithm: (ln |z|, atan2(y, x)).
inline Cplx Ln(const Cplx& A) { return {0.5L * std::log(Norm(A)), Arg(A)}; }

// e^x (cos y, sin y).
inline Cplx Exp(const Cplx& A) {
    const Real a = std::exp(A.Re);
    return {a * std::cos(A.Im), a * std::sin(A.Im)};
}

} // namespace Ext
} // namespace Rodu387
} // namespace Kelrune
