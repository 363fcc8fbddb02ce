#include "kelrune/native/mathext/detail/BesselLargeOrder.h"

#include <cmath>
#include <limits>

#include "kelrune/native/mathext/detail/BesselDebye.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
constexpr double MinOrder = 20.0;
// The expansion for large arguments serves up to nu^2 = 16|z|.
constexpr double MaxAsymptoticOrderSquared = 16.0;

// 2/(pi i) e^(-i nu pi/2) as a ball, kept for the last order: H(1) is it
// times K at -iz, H(2) its conjugate times K at iz.
acb_srcptr HankelFactor(double Nu) {
    struct TEntry {
        double Nu = std::numeric_limits<double>::quiet_NaN();
        TBall Value;
    };
    thread_local TEntry entry;
    if (!(entry.Nu == Nu)) {
        TRealBall half, pi;
        arb_set_d(half, -Nu);
        arb_mul_2exp_si(half, half, -1);
        acb_set_arb(entry.Value, half);
        acb_exp_pi_i(entry.Value, entry.Value, Precision);
        // 2/(pi i) = -2i/pi.
        acb_div_onei(entry.Value, entry.Value);
        arb_const_pi(pi, Precision);
        acb_div_arb(entry.Value, entry.Value, pi, Precision);
        acb_mul_2exp_si(entry.Value, entry.Value, 1);
        entry.Nu = Nu;
    }
    return entry.Value;
}

// Res := H(1) (First) or H(2) at z from K at -iz (iz), where that is K's
// principal branch and has Re >= 0. The scaled forms take the scaled K
// (e^(-+iz) = e^w).
bool Hankel(acb_ptr Res, bool First, std::complex<double> z, double Nu, bool Scaled) {
    if (!HankelThroughK(First ? TBesselKind::H1 : TBesselKind::H2, z))
        return false;
    const std::complex<double> w = First ? std::complex<double>{z.imag(), -z.real()}
                                         : std::complex<double>{-z.imag(), z.real()};
    if (!KUniformComplex(w, Nu, Scaled, Res))
        return false;
    TBall factor;
    acb_set(factor, HankelFactor(Nu));
    if (!First)
        acb_conj(factor, factor);
    acb_mul(Res, Res, factor, Precision);
    return true;
}

} // namespace

bool UniformFirst(std::complex<double> z, double Nu) {
    return Nu >= MinOrder && Nu * Nu > MaxAsymptoticOrderSquared * std::abs(z);
}

bool UniformBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (!(Nu >= MinOrder))
        return false;
    TBall value;
    switch (Kind) {
        case TBesselKind::K:
            if (!KUniformComplex(z, Nu, Scaled, value))
                return false;
            break;
        case TBesselKind::H1:
        case TBesselKind::H2:
            if (!Hankel(value, Kind == TBesselKind::H1, z, Nu, Scaled))
                return false;
            break;
        case TBesselKind::J:
        case TBesselKind::Y:
            // On the positive real axis J = Re H(1), Y = Im H(1) (both real;
            // the scaled forms are the plain ones there).
            if (!(z.imag() == 0.0 && z.real() > 0.0) || !Hankel(value, true, {z.real(), 0.0}, Nu, false))
                return false;
            if (Kind == TBesselKind::J)
                arb_zero(acb_imagref(static_cast<acb_ptr>(value)));
            else
                acb_set_arb(value, acb_imagref(static_cast<acb_ptr>(value)));
            break;
        default:
            return false;
    }
    return RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
