#pragma once
// Rounding, the complex order, equality and tolerance tests, the NaN and
// infinity tests and small integer helpers.
//
// The complex order, used by every sort, search, maximum and comparison of
// complex data in the library: by squared magnitude x^2 + y^2 (rounded to
// double), ties broken by the angle, which rises from -pi to pi through the
// quadrant codes 1 (x < 0, y < 0), 2 (x >= 0, y < 0), 3 (x >= 0, y >= 0) and
// 4 (x < 0, y >= 0) and, within a code, by the real part. A NaN takes part in
// no order: every comparison with it is False.
//
// Conversions to Integer (Ceil, Floor, Gcd, Lcm, LargestExp2) raise through
// ERaise when the value is NaN, infinite or out of the 32-bit range.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Rodu387 {

// ---- The complex order ----------------------------------------------------------
// Angle order of two numbers (meant for equal magnitudes).
bool Bigger2(const TCplx& Z1, const TCplx& Z2);
bool Smaller2(const TCplx& Z1, const TCplx& Z2);

bool Bigger(const TCplx& Z1, const TCplx& Z2);
bool Smaller(const TCplx& Z1, const TCplx& Z2);
bool BiggerOrEqual(const TCplx& Z1, const TCplx& Z2);
bool SmallerOrEqual(const TCplx& Z1, const TCplx& Z2);
// A real X compares as (X, 0).
bool Bigger(const TCplx& Z, double X);
bool Smaller(const TCplx& Z, double X);
bool Bigger(double X, const TCplx& Z);
bool Smaller(double X, const TCplx& Z);
bool BiggerOrEqual(const TCplx& Z, double X);
bool SmallerOrEqual(const TCplx& Z, double X);
bool BiggerOrEqual(double X, const TCplx& Z);
bool SmallerOrEqual(double X, const TCplx& Z);
// Z1 when Bigger(Z1, Z2) (Smaller for Min), else Z2.
TCplx Max(const TCplx& Z1, const TCplx& Z2);
TCplx Min(const TCplx& Z1, const TCplx& Z2);

// ---- Equality and tolerance tests ---------------------------------------------
// Exact equality of both parts; False when a NaN takes part.
bool Equal(const TCplx& Z1, const TCplx& Z2);
bool Equal(const TCplx& Z, double X); // x = X and y = 0
bool Equal(double X, const TCplx& Z);
// |x1 - x2| <= Tol and |y1 - y2| <= Tol. A NaN is within no tolerance of
// anything: False when a NaN takes part.
bool Equal(const TCplx& Z1, const TCplx& Z2, double Tol);
bool Equal(double A, double B, double Tol);   // |A - B| <= Tol
bool Bigger(double A, double B, double Tol);  // A - Tol > B
bool Smaller(double A, double B, double Tol); // A + Tol < B; False for NaN

// ---- NaN and infinity tests, on the bits -------------------------------------------
bool IsNan(double X);
bool IsInf(double X);    // either sign
bool IsNanInf(double X); // NaN or infinity
bool IsInfNan(double X); // the same test
// True when the test holds for either part.
bool IsNan(const TCplx& Z);
bool IsInf(const TCplx& Z);
bool IsNanInf(const TCplx& Z);
bool IsInfNan(const TCplx& Z);

// ---- Rounding ---------------------------------------------------------------------
// X - trunc(X / 2pi) 2pi: keeps the sign of X and lies in (-2pi, 2pi).
double FixAngle(double X);
// X - Y trunc(X / Y): the sign of X.
double Rem(double X, double Y);
TCplx Rem(const TCplx& Z1, const TCplx& Z2); // z1 - z2 CTrunc(z1 / z2)
TCplx CTrunc(const TCplx& Z);                // both parts toward zero
TCplx CRound(const TCplx& Z);                // both parts to nearest, ties to even
TCplx CFrac(const TCplx& Z);                 // fractional parts, with their signs
// The smallest integer >= X and the largest <= X. Raise when that is not a
// 32-bit integer (NaN, infinities, out of range).
int32_t Ceil(double X);
int32_t Floor(double X);
// Ceil and Floor of each part, as doubles; NaN, infinities and values beyond
// the 32-bit range pass through as the double ceil and floor give them.
TCplx Ceil(const TCplx& Z);
TCplx Floor(const TCplx& Z);

// ---- Range helpers and integers ---------------------------------------------------
bool CheckRange(double Low, double Value, double High); // False for a NaN Value
bool CheckRange(int32_t Low, int32_t Value, int32_t High);
// Low when not Value >= Low (NaN included), else High when Value > High, else Value.
double EnsureRange(double Low, double Value, double High);
// Low when Value < Low, else High when Value > High, else Value.
int32_t EnsureRange(int32_t Low, int32_t Value, int32_t High);
void LimitRange(double Low, double& Value, double High);
void LimitRange(int32_t Low, int32_t& Value, int32_t High);
// Greatest common divisor of |A| and |B|; Gcd(A, 0) = |A|. Raises when the
// result is 2^31 (both operands -2^31 or 0).
int32_t Gcd(int32_t A, int32_t B);
// B / Gcd(A, B) * A, rounded; Lcm(0, 0) = 0. Raises when the result does not
// fit in 32 bits.
int32_t Lcm(int32_t A, int32_t B);
// The smallest power of two >= N, at least 2. Raises for N > 2^30.
int32_t LargestExp2(int32_t N);
// floor(log2 N) for N >= 1, 0 for N <= 1.
int32_t LargestLog2(int32_t N);

} // namespace Rodu387
} // namespace Kelrune
