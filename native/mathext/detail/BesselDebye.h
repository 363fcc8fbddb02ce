#pragma once
// K for large orders at positive real arguments from the uniform expansion
//   K_nu(nu z) = sqrt(pi/(2 nu)) e^(-nu eta) / (1 + z^2)^(1/4)
//                (sum_(k<l) (-1)^k u_k(p) / nu^k + R_l),
//   p = 1/sqrt(1 + z^2),  eta = sqrt(1 + z^2) + ln(z / (1 + sqrt(1 + z^2))),
// with the polynomials u_k from their recurrence in exact rationals, the sum
// as a ball and R_l from Olver's bound. It serves where the expansion for
// large arguments does not: orders large against sqrt(x). I at positive
// real arguments from the same polynomials (IUniform).
#include <acb.h>

#include <complex>

namespace Kelrune::Native::Detail {

// Res := K_Nu(X), or K_Nu(X) e^X (Scaled), as a ball at precision Prec
// holding the exact value; false unless Nu >= 20 and X > 0 (both finite) or
// where the bound on the rest of the sum exceeds 2^-56.
bool KUniform(double X, double Nu, bool Scaled, acb_ptr Res, slong Prec);

// The same for complex W with Re W >= 0 (either sign of a zero part), or
// Re W < 0 with |Im W| > nu, the sum in double-double with its bound (coarser
// than the real form's where p is real) and the factor in front as a 128-bit
// ball; false for orders outside [20, 1e4], where p is beyond the paths'
// reach (near the turning points w = +-i nu) or the bound exceeds 2^-56.
bool KUniformComplex(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res);

// Res := I_Nu(X), or I_Nu(X) e^-X (Scaled), from the expansion
//   I_nu(nu z) = e^(nu eta) / (sqrt(2 pi nu) (1 + z^2)^(1/4)) sum_(k<l) u_k(p) / nu^k,
// as a ball holding the exact value; false unless Nu >= 20 and X > 0 (both
// finite).
bool IUniform(double X, double Nu, bool Scaled, acb_ptr Res, slong Prec);

// Res := I_Nu(Z), or I_Nu(Z) e^-Re Z (Scaled), for Re Z > 0 off the real
// axis from the same expansion as IUniform, as a 128-bit ball holding the
// exact value; false for orders outside [20, 1e4] or where the bound (which
// grows with |Im Z|) exceeds 2^-56. It serves beside the real axis, where
// the imaginary part is small and the bound is taken finer to round it.
bool IUniformComplex(std::complex<double> Z, double Nu, bool Scaled, acb_ptr Res);

// Res := K_Nu(W), or K_Nu(W) e^W (Scaled), on the imaginary axis between
// the turning points (W = +-iy, 0 < y < Nu), where p is real and beyond 1,
// from the same expansion with Olver's bound along a path that avoids the
// turning point, as a 128-bit ball holding the exact value; false for
// orders outside [20, 1e4], nearer the turning point than y = 0.943 Nu, or
// where the bound exceeds 2^-56.
bool KUniformBelowTurning(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res);

// Res := J_Nu(X) for 0 < X < Nu (below the turning point, where J is
// recessive) from I's expansion at i X, as a 128-bit ball holding the exact
// value; false for orders outside [20, 1e4] or nearer the turning point
// than X = 0.943 Nu, or where the bound exceeds 2^-56.
bool JUniformBelowTurning(double X, double Nu, acb_ptr Res);

} // namespace Kelrune::Native::Detail
