#include "kelrune/native/mathext/detail/BesselLeftHalf.h"

#include <cmath>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;

// Res := Res (2i/pi) e^(i nu pi/2) (Back false: H(2)(y) from K(iy)) or
// Res (pi/(2i)) e^(-i nu pi/2) (Back true: K(iy) from H(2)(y)). At integer
// orders the phase is exact (+-1, +-i) and keeps the parts apart.
void TurnHankel(acb_ptr Res, double Nu, bool Back) {
    TBall phase;
    TRealBall half, pi;
    arb_set_d(half, Nu);
    arb_mul_2exp_si(half, half, -1);
    arb_sin_cos_pi(acb_imagref(static_cast<acb_ptr>(phase)), acb_realref(static_cast<acb_ptr>(phase)), half,
                   Precision);
    arb_const_pi(pi, Precision);
    if (Back) {
        acb_conj(phase, phase);
        acb_mul_arb(phase, phase, pi, Precision);
        acb_mul_2exp_si(phase, phase, -1);
        acb_div_onei(phase, phase);
    } else {
        acb_div_arb(phase, phase, pi, Precision);
        acb_mul_2exp_si(phase, phase, 1);
        acb_mul_onei(phase, phase);
    }
    acb_mul(Res, Res, phase, Precision);
}

// Res := H(2)_Nu(Y) = J - iY as the dominant expansion gives it: Y to 2^-72
// of itself in the imaginary part, J only within that in the real part.
bool DominantHankel(double Y, double Nu, acb_ptr Res) {
    if (!(Y > 0.0 && Y < Nu) || !KUniformBelowTurning({0.0, Y}, Nu, false, Res))
        return false;
    TurnHankel(Res, Nu, false);
    return true;
}

} // namespace

bool KImaginaryBelowTurning(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res) {
    const double y = std::fabs(W.imag());
    TBall j;
    if (W.real() != 0.0 || !DominantHankel(y, Nu, Res) || !JUniformBelowTurning(y, Nu, j))
        return false;
    arb_set(acb_realref(Res), acb_realref(static_cast<acb_ptr>(j)));
    TurnHankel(Res, Nu, true);
    if (Scaled) {
        TBall phase; // e^(iy)
        acb_set_d_d(phase, 0.0, y);
        acb_exp(phase, phase, Precision);
        acb_mul(Res, Res, phase, Precision);
    }
    // K(-iy) = conj K(iy) at real orders (off the cut), and e^(-iy) the
    // conjugate of e^(iy).
    if (W.imag() < 0.0)
        acb_conj(Res, Res);
    return acb_is_finite(Res);
}

bool YUniformBelowTurning(double X, double Nu, acb_ptr Res) {
    if (!DominantHankel(X, Nu, Res))
        return false;
    arb_neg(acb_realref(Res), acb_imagref(Res));
    arb_zero(acb_imagref(Res));
    return acb_is_finite(Res);
}

} // namespace Kelrune::Native::Detail
