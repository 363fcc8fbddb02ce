#include "kelrune/native/mathext/detail/BesselImaginaryAxis.h"

#include <cmath>

#include "kelrune/native/mathext/detail/BesselOffsetStep.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/BesselTurning.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
constexpr double MinModulus = 30.0;

// e^(i Turns nu pi/2) as a ball (exact at integer orders where Turns is).
void QuarterPhase(acb_ptr Res, double Nu, double Turns) {
    TRealBall angle;
    arb_set_d(angle, Nu);
    arb_mul_2exp_si(angle, angle, -1);
    arb_mul_si(angle, angle, static_cast<slong>(Turns), Precision);
    arb_sin_cos_pi(acb_imagref(Res), acb_realref(Res), angle, Precision);
}

// Res := H(1) (First) or H(2) or Y in the upper half plane just beside the
// imaginary axis, z = x + iy, y > 0, 0 < |x| <= 2^-8 y, from K and I at
// w = -iz = y - ix (detail/BesselOffsetStep.h), which carry the small part:
//   H(1)_nu(z) = (2/(pi i)) e^(-i nu pi/2) K_nu(w),
//   H(2)_nu(z) = -(2/(pi i)) e^(i nu pi/2) K_nu(iz),
//     K_nu(iz) = K_nu(w e^(i pi)) = e^(-i nu pi) K_nu(w) - pi i I_nu(w)
//   (iz = w e^(i pi) as z leaves the axis either way: at x < 0 past the
//   cut, where H(2) continues K onto the next sheet),
//   Y_nu(z) = i e^(i nu pi/2) I_nu(w) - (2/pi) e^(-i nu pi/2) K_nu(w).
// H(1) scaled (times e^(-iz) = e^w) takes K's scaled form; H(2) and Y are
// scaled after (times e^(iz), e^-y).
bool UpperHankelOrY(acb_ptr Res, TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled) {
    const std::complex<double> w{z.imag(), -z.real()};
    TBall k, i, phase;
    TRealBall pi;
    arb_const_pi(pi, Precision);
    if (Kind == TBesselKind::H1) {
        if (!KBesideRealAxis(w, Nu, Scaled, Res))
            return false;
        QuarterPhase(phase, Nu, -1.0);
        acb_mul(Res, Res, phase, Precision);
        acb_div_onei(Res, Res);
        acb_div_arb(Res, Res, pi, Precision);
        acb_mul_2exp_si(Res, Res, 1);
        return true;
    }
    if (!KBesideRealAxis(w, Nu, false, k) || !IBesideRealAxis(w, Nu, false, i))
        return false;
    if (Kind == TBesselKind::H2) {
        QuarterPhase(phase, Nu, -2.0);
        acb_mul(Res, k, phase, Precision);
        acb_mul_arb(i, i, pi, Precision);
        acb_mul_onei(i, i);
        acb_sub(Res, Res, i, Precision);
        // -(2/(pi i)) e^(i nu pi/2) = (2i/pi) e^(i nu pi/2).
        QuarterPhase(phase, Nu, 1.0);
        acb_mul(Res, Res, phase, Precision);
        acb_mul_onei(Res, Res);
        acb_div_arb(Res, Res, pi, Precision);
        acb_mul_2exp_si(Res, Res, 1);
        if (Scaled) {
            TBall exponent; // iz
            acb_set_d_d(exponent, -z.imag(), z.real());
            ScaleByCexp(Res, exponent, Precision);
        }
        return true;
    }
    QuarterPhase(phase, Nu, 1.0);
    acb_mul(Res, i, phase, Precision);
    acb_mul_onei(Res, Res);
    QuarterPhase(phase, Nu, -1.0);
    acb_mul(k, k, phase, Precision);
    acb_div_arb(k, k, pi, Precision);
    acb_mul_2exp_si(k, k, 1);
    acb_sub(Res, Res, k, Precision);
    if (Scaled)
        ScaleByExpMinusAbs(Res, z.imag(), Precision);
    return true;
}

// H(1), H(2) and Y beside the imaginary axis (not on it), in the lower half
// plane as the conjugates at conj z (H(1) and H(2) trading places): real
// orders, off the cut, the scaling factors conjugate as well.
bool HankelOrYBall(acb_ptr Res, TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled) {
    if (z.real() == 0.0)
        return false;
    const bool upper = z.imag() > 0.0;
    TBesselKind kind = Kind;
    if (!upper && Kind != TBesselKind::Y)
        kind = Kind == TBesselKind::H1 ? TBesselKind::H2 : TBesselKind::H1;
    if (!UpperHankelOrY(Res, kind, upper ? z : std::conj(z), Nu, Scaled))
        return false;
    if (!upper)
        acb_conj(Res, Res);
    return acb_is_finite(Res);
}

// Res := Res e^(i nu pi/2) (Forward) or Res (-pi i/2) e^(-i nu pi/2). At
// integer orders the phase is exact (+-1, +-i) and keeps the parts apart.
void TurnQuarter(acb_ptr Res, double Nu, bool Forward) {
    TBall phase;
    QuarterTurn(phase, Nu, Forward, Precision);
    if (!Forward) {
        TRealBall pi;
        arb_const_pi(pi, Precision);
        acb_mul_arb(phase, phase, pi, Precision);
        acb_mul_2exp_si(phase, phase, -1);
        acb_div_onei(phase, phase); // -i = 1/i
    }
    acb_mul(Res, Res, phase, Precision);
}

} // namespace

bool ImaginaryAxisBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    // From |z| = 30 on, where the ball path's first attempt starts at the
    // precisions Decisive is given.
    if (!(z.imag() != 0.0) || !(std::fabs(z.real()) <= 0x1p-8 * std::fabs(z.imag())) ||
        !(std::fabs(z.imag()) >= MinModulus))
        return false;
    const bool isK = Kind == TBesselKind::K;
    if (Kind == TBesselKind::J)
        return false;
    if (!(isK || Kind == TBesselKind::I)) {
        TBall value;
        return HankelOrYBall(value, Kind, z, Nu, Scaled) && Decisive(value, LargeOrderMinPartExponent(Kind)) &&
               RoundBall(value, Precision, Out);
    }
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
    return Decisive(value, LargeOrderMinPartExponent(Kind)) && RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
