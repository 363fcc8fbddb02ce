#pragma once
// Bounds on |u_k'| for the Debye polynomials u_k (detail/BesselDebye.h) at
// complex p, from a table over annular sectors of the p plane. Near |p| = 1
// the coefficients of u_k cancel by many orders of magnitude; the bound by
// their moduli (exact only on the imaginary axis of p) then turns Olver's
// bound away where the expansion itself converges well. |u_k'| is the same
// at p, -p and conj p (real coefficients, the parity of k), so the table
// covers 0 <= arg p <= MaxSectorArgument and serves all four quadrants.
#include <flint/fmpq_poly.h>

#include <functional>

namespace Kelrune::Native::Detail {

// The polynomials are kept up to u_MaxDebyeTerm.
inline constexpr int MaxDebyeTerm = 32;
// The table's reach: |p| up to MaxSectorRadius, arg p up to pi/4.
inline constexpr double MaxSectorRadius = 1.5;
inline constexpr double MaxSectorArgument = 0.785398163397448; // a little below pi/4

// Calls Visit(k, u_k) for k = 0 .. MaxDebyeTerm, u_k exact:
// u_0 = 1, u_(k+1)(p) = p^2 (1 - p^2) u_k'(p) / 2 + 1/8 int_0^p (1 - 5t^2) u_k(t) dt.
void ForEachDebyePolynomial(const std::function<void(int, const fmpq_poly_t)>& Visit);

// An upper bound on int_0^r |u_K'(s e^(i theta))| ds for every r <= Radius and
// ArgLow <= theta <= ArgHigh (0 <= ArgLow <= ArgHigh): the variation of u_K
// along the segment from 0 to any such p. Infinity beyond the table.
double SectorVariation(int K, double ArgLow, double ArgHigh, double Radius);

// An upper bound on |u_K'(p)| over |p| <= Radius, 0 <= arg p <= ArgHigh;
// infinity beyond the table.
double SectorMaximum(int K, double ArgHigh, double Radius);

} // namespace Kelrune::Native::Detail
