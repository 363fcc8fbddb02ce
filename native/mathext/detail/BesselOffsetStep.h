#pragma once
// K and I at large orders just beside the positive real axis, w = x + iy,
// 0 < |y| <= 2^-8 x, from their values at x at the orders nu + k by the
// multiplication theorem (a step in the offset iy from the axis, its
// derivatives carried by the neighbouring orders):
//   K_nu(lambda x) = lambda^nu sum_k b^k/k! K_(nu+k)(x),
//   I_nu(lambda x) = lambda^nu sum_k (-b)^k/k! I_(nu+k)(x),
// lambda = w/x, b = (1 - lambda^2) x/2 = y^2/(2x) - iy. The real values'
// errors reach each part only through that part of b^k/k!, so that the
// imaginary part, about |y K'/K| of the value (1e-10 and less of it), keeps
// the relative accuracy of the values at x, which the expansions at w (their
// error relative to the whole value) do not give it.
#include <acb.h>

#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Res := K_Nu(W), or K_Nu(W) e^W (Scaled), as a 128-bit ball holding the
// exact value; false for orders outside [20, 1e4], W off the band
// 0 < |Im W| <= 2^-8 Re W, or where K's uniform expansion declines at Re W.
bool KBesideRealAxis(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res);

// Res := I_Nu(W), or I_Nu(W) e^(-Re W) (Scaled), likewise.
bool IBesideRealAxis(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res);

// Kind (K or I) at order Nu and z just beside the positive real axis, from
// Re z = 30 on, scaled or not, rounded as EvaluateRounded rounds it; false
// where the path does not serve (other kinds, z off that band) or its value
// does not round.
bool OffsetStepBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
