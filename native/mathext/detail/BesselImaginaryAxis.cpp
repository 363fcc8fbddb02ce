#include "kelrune/native/mathext/detail/BesselImaginaryAxis.h"

#include <cmath>

#include "kelrune/native/mathext/detail/BesselTurning.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
// Where the ball path's first attempt starts (LargeOrderStartingPrecision in
// Bessel.cpp: 320 bits for K, at least 160 for I), less a margin of 20 bits
// for its radius: a part above that fraction of the other is clear of zero
// in its first ball (see Decisive).
constexpr slong KMinPartExponent = 300;
constexpr slong IMinPartExponent = 140;

// Res := Res e^(i nu pi/2) (Forward) or Res (-pi i/2) e^(-i nu pi/2). At
// integer orders the phase is exact (+-1, +-i) and keeps the parts apart.
void TurnQuarter(acb_ptr Res, double Nu, bool Forward) {
    TBall phase;
    TRealBall half;
    arb_set_d(half, Nu);
    arb_mul_2exp_si(half, half, -1);
    arb_sin_cos_pi(acb_imagref(static_cast<acb_ptr>(phase)), acb_realref(static_cast<acb_ptr>(phase)), half,
                   Precision);
    if (!Forward) {
        TRealBall pi;
        acb_conj(phase, phase);
        arb_const_pi(pi, Precision);
        acb_mul_arb(phase, phase, pi, Precision);
        acb_mul_2exp_si(phase, phase, -1);
        acb_div_onei(phase, phase); // -i = 1/i
    }
    acb_mul(Res, Res, phase, Precision);
}

} // namespace

bool ImaginaryAxisBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    const bool isK = Kind == TBesselKind::K;
    if (!(isK || Kind == TBesselKind::I) || !(z.imag() != 0.0) || !(std::fabs(z.real()) <= 0x1p-8 * std::fabs(z.imag())))
        return false;
    // w = -iz, or -i conj z in the lower half plane: |Im z| - i Re z.
    const bool upper = z.imag() > 0.0;
    const std::complex<double> w{std::fabs(z.imag()), -z.real()};
    // The scaled forms match: K_nu(iw) e^(iw) takes H(2)_nu(w) e^(iw), I's
    // e^(-|Re z|) = e^(-|Im w|) is J's.
    TBall value;
    if (!TurningBall(isK ? TBesselKind::H2 : TBesselKind::J, w, Nu, Scaled, value))
        return false;
    TurnQuarter(value, Nu, !isK);
    if (!upper)
        acb_conj(value, value);
    return Decisive(value, isK ? KMinPartExponent : IMinPartExponent) && RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
