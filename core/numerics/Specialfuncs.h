#pragma once
// Special functions: Airy, Bessel and Hankel functions of real order and
// complex or real argument, the complete elliptic integrals and the Jacobi
// elliptic functions, and the associated Legendre functions.
//
// Airy, Bessel and Hankel functions come from the AMOS-style routines bound
// in Rura (cairy, cbiry, cbesj, cbesy, cbesi, cbesk, cbesh), whose values are
// correctly rounded. Each has four forms: complex argument, real argument x
// (passed as (x, 0)), and both with flags. Scaled selects the AMOS scaling:
// J and Y times exp(-|Im z|), I times exp(-|Re z|), K times exp(z), H(1) times
// exp(-iz), H(2) times exp(iz), Ai times exp(2/3 z^(3/2)), Bi times
// exp(-|Re 2/3 z^(3/2)|).
//
// Orders nu <= 0 are reduced to v = -nu >= 0 by the reflection formulas, with
// sin(v pi) and cos(v pi) exact at integers and half-integers (so integer
// orders give J_-n = (-1)^n J_n, Y_-n = (-1)^n Y_n, I_-n = I_n exactly):
//   J_-v = cos(v pi) J_v - sin(v pi) Y_v     Y_-v = sin(v pi) J_v + cos(v pi) Y_v
//   I_-v = I_v + 2/pi sin(v pi) K_v          K_-v = K_v
//   H(1)_-v = e^(i v pi) H(1)_v              H(2)_-v = e^(-i v pi) H(2)_v
// In the scaled I_-v both terms carry the scaling exp(-|Re z|).
//
// At z = 0: J_0 = I_0 = (1, 0), J_nu = I_nu = (0, 0) for nu > 0, Y_nu =
// (-INF, 0), K_nu = (INF, 0), and the negative orders follow from the
// reflections (J_-v(0) = (sin(v pi) INF, 0) for non-integer v, ...). H at
// z = 0 is NaN (complex infinity without a direction).
//
// The routine's error flag decides what comes back: an overflowing part is
// the infinity of its sign, an underflow is 0, and an input error or a total
// loss of accuracy gives NaN.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

class TVec;

inline namespace Specialfuncs {

// Ai(z) or, with Derivative, Ai'(z). The real forms return the real part.
TCplx Airy(const TCplx& Z);
double Airy(double X);
TCplx Airy(const TCplx& Z, bool Derivative, bool Scaled);
double Airy(double X, bool Derivative, bool Scaled);

// Bi(z) or Bi'(z), the same four forms.
TCplx Biry(const TCplx& Z);
double Biry(double X);
TCplx Biry(const TCplx& Z, bool Derivative, bool Scaled);
double Biry(double X, bool Derivative, bool Scaled);

// Bessel functions of the first (J) and second (Y) kind, the modified ones
// (I, K), and the Hankel functions (H(1) with FirstKind, else H(2)).
TCplx Besj(double Nu, const TCplx& Z);
TCplx Besj(double Nu, double X);
TCplx Besj(double Nu, const TCplx& Z, bool Scaled);
TCplx Besj(double Nu, double X, bool Scaled);

TCplx Besy(double Nu, const TCplx& Z);
TCplx Besy(double Nu, double X);
TCplx Besy(double Nu, const TCplx& Z, bool Scaled);
TCplx Besy(double Nu, double X, bool Scaled);

TCplx Besi(double Nu, const TCplx& Z);
TCplx Besi(double Nu, double X);
TCplx Besi(double Nu, const TCplx& Z, bool Scaled);
TCplx Besi(double Nu, double X, bool Scaled);

TCplx Besk(double Nu, const TCplx& Z);
TCplx Besk(double Nu, double X);
TCplx Besk(double Nu, const TCplx& Z, bool Scaled);
TCplx Besk(double Nu, double X, bool Scaled);

TCplx Besh(double Nu, const TCplx& Z);
TCplx Besh(double Nu, double X);
TCplx Besh(double Nu, const TCplx& Z, bool Scaled, bool FirstKind);
TCplx Besh(double Nu, double X, bool Scaled, bool FirstKind);

// The messages raised by the elliptic routines and LegendreP.
inline constexpr const char* EllipCompleteRangeMsg = "EllipComplete: (m < 0) or (1 < m)";
inline constexpr const char* EllipJacobyRangeMsg = "EllipJacoby: (m < 0) or (1 < m)";
inline constexpr const char* LegendreComplexMsg = "Result = Complex";
inline constexpr const char* LegendreNegativeMsg = "n < 0";

// The default tolerance of the arithmetic-geometric mean, 2^-52; a Tol that
// is not positive (or NaN) is replaced by it.
inline constexpr double EllipDefaultTol = 2.220446049250313e-16;

// The complete elliptic integral of the first kind K(m), parameter m = k^2
// in [0, 1]; the second form also gives E(m). K(1) = INF with E = 1.
// m outside [0, 1] or NaN raises EllipCompleteRangeMsg.
double EllipComplete(double M);
double EllipComplete(double M, double Tol, double& E);

// The Jacobi elliptic functions sn, cn, dn of U for the parameter M in
// [0, 1] (descending arithmetic-geometric mean). M outside [0, 1] or NaN
// raises EllipJacobyRangeMsg.
void EllipJacoby(double U, double M, double Tol, double& Sn, double& Cn, double& Dn);

// The associated Legendre function P_N^M(X) with the Condon-Shortley phase
// (-1)^M, by upward recurrence; NAN when M < 0, N < M or |X| > 1.
double LegendreP(int32_t N, int32_t M, double X);
// P_N(X) = LegendreP(N, 0, X).
double LegendreP(int32_t N, double X);
// Res := (P_0(X), ..., P_N(X)). A complex Res raises LegendreComplexMsg,
// N < 0 raises LegendreNegativeMsg.
void LegendreP(int32_t N, double X, TVec& Res);

// Start-up and shutdown of the module: they only count its counter.
void InitSpecialfuncs();
void DoneSpecialfuncs();

} // namespace Specialfuncs
} // namespace Kelrune
