#pragma once
// Large orders on the imaginary axis between the turning points (K) and on
// the real axis below the turning point (Y): the uniform expansion for K at
// w = +-iy, y < nu (detail/BesselDebye.h, KUniformBelowTurning), gives
//   K_nu(iy) = -(pi i/2) e^(-i nu pi/2) H(2)_nu(y) = (pi/2) e^(-i nu pi/2) (-Y_nu(y) - i J_nu(y))
// to 2^-72 of Y, which is exponentially larger than J there: Y rounds from
// it; K takes J from J's own expansion below the turning point. From them
// the dispatcher forms J, Y and the Hankel functions on the real axis (either
// side) as J +- iY, each part from its own ball.
//
// On and beside the negative real axis at large orders (|Im z| <= 2^-8
// |Re z|), where K's uniform expansion does not reach (near and below the
// turning point): J, Y, H(1) and H(2) from their values at u = -z on or
// beside the positive real axis (detail/BesselTurning.h) by the
// continuation formulas.
#include <acb.h>

#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Res := K_Nu(W), or K_Nu(W) e^W (Scaled), for W = +-iy, 0 < y < Nu, as a
// 128-bit ball holding the exact value; false where either expansion does
// not serve (orders outside [20, 1e4], near the turning point).
bool KImaginaryBelowTurning(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res);

// Res := Y_Nu(X) for 0 < X < Nu, as a real 128-bit ball; false where the
// expansion does not serve.
bool YUniformBelowTurning(double X, double Nu, acb_ptr Res);

// Kind (J, Y, H(1), H(2)) at order Nu >= 20 and z on or beside the negative
// real axis, |z| >= 30, scaled or not, rounded as EvaluateRounded rounds
// it; false where the paths at -z do not serve or the value does not round.
bool LeftRealAxisBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
