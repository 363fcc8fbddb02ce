#include "kelrune/native/mathext/detail/BesselLargeOrder.h"

#include <cmath>
#include <limits>

#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselLeftHalf.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
constexpr double MinOrder = 20.0;
// The expansion for large arguments serves up to nu^2 = 16|z|, the power
// series up to |z| = 40: there they go first (near p = 1 the uniform
// expansion needs its 32 terms, 10 to 40 us).
constexpr double MaxAsymptoticOrderSquared = 16.0;
constexpr double MaxSeriesModulus = 40.0;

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

// Res := Res e^(+-i nu pi/2) (the upper sign for Upper).
void MultiplyByQuarterTurn(acb_ptr Res, double Nu, bool Upper) {
    TBall phase;
    QuarterTurn(phase, Nu, Upper, Precision);
    acb_mul(Res, Res, phase, Precision);
}

// Res := K at complex W from its expansion: the segment's bound, else on
// the imaginary axis between the turning points the level path's (with J
// for the recessive part). The Hankel functions on the real axis do not
// take the latter: turned by a phase the ball would mix Y's error into J.
bool ComplexK(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res) {
    return KUniformComplex(W, Nu, Scaled, Res) || KImaginaryBelowTurning(W, Nu, Scaled, Res);
}

// Res := I on the real axis from its uniform expansion at |x|: on the
// negative axis I_nu(-x) = e^(+-i nu pi) I_nu(x), the upper sign on the
// upper side (a zero imaginary part of either sign counts as that), as K's
// does. The scaled form is times e^-|x| on both sides.
bool RealI(acb_ptr Res, double X, double Nu, bool Scaled) {
    if (!IUniform(std::fabs(X), Nu, Scaled, Res, Precision))
        return false;
    if (X < 0.0) {
        TBall phase;
        HalfTurn(phase, Nu, true, Precision);
        acb_mul(Res, Res, phase, Precision);
    }
    return true;
}

// K := K_nu(u e^(i m pi)), m = +-1, from K := K_nu(u) and I := I_nu(u),
// Re u > 0:
//   K_nu(u e^(i m pi)) = e^(-i m nu pi) K_nu(u) - m pi i I_nu(u).
// The scaled form (times e^(-u)) takes K_nu(u) e^u times e^(-2u) and
// I_nu(u) e^(-Re u) times e^(-i Im u).
void ContinueK(acb_ptr K, acb_ptr I, std::complex<double> U, double Nu, int M, bool Scaled) {
    if (Scaled) {
        TBall exponent;
        acb_set_d_d(exponent, -2.0 * U.real(), -2.0 * U.imag()); // exact: a power of two times u
        acb_exp(exponent, exponent, Precision);
        acb_mul(K, K, exponent, Precision);
        if (U.imag() != 0.0) {
            acb_set_d_d(exponent, 0.0, -U.imag());
            acb_exp(exponent, exponent, Precision);
            acb_mul(I, I, exponent, Precision);
        }
    }
    TBall phase;
    HalfTurn(phase, Nu, M < 0, Precision);
    acb_mul(K, K, phase, Precision);
    TRealBall pi;
    arb_const_pi(pi, Precision);
    acb_mul_arb(I, I, pi, Precision);
    acb_mul_onei(I, I);
    if (M > 0)
        acb_sub(K, K, I, Precision);
    else
        acb_add(K, K, I, Precision);
}

// Res := K on the negative real axis, -x + 0i (either sign of the zero, the
// upper side), from K and I at x (m = 1 above).
bool NegativeRealK(acb_ptr Res, double X, double Nu, bool Scaled) {
    const double x = -X;
    TBall i;
    if (!KUniform(x, Nu, Scaled, Res, Precision) || !IUniform(x, Nu, Scaled, i, Precision))
        return false;
    ContinueK(Res, i, {x, 0.0}, Nu, 1, Scaled);
    return true;
}

// Res := K_nu(u e^(i m pi)) off the real axis from K and I at u (Re u > 0),
// where K's expansion does not reach u e^(i m pi) itself: I's serves beside
// the real axis.
bool RotatedK(acb_ptr Res, std::complex<double> U, double Nu, int M, bool Scaled) {
    TBall i;
    if (!KUniformComplex(U, Nu, Scaled, Res) || !IUniformComplex(U, Nu, Scaled, i))
        return false;
    ContinueK(Res, i, U, Nu, M, Scaled);
    return true;
}

// Res := H(1) (First) or H(2) at z from K at -iz (iz), where that is K's
// principal branch and KUniformComplex serves, or on the imaginary axis
// where the Hankel function grows (H(1) below, H(2) above): there -iz (iz)
// is -y on the negative real axis, on its lower side for H(1) (arg z =
// -pi/2, arg w = -pi; K(-y - i0) is the conjugate of K(-y + i0) at real
// orders), on its upper side for H(2). The scaled forms take the scaled K
// (e^(-+iz) = e^w).
bool Hankel(acb_ptr Res, bool First, std::complex<double> z, double Nu, bool Scaled) {
    const bool throughK = HankelThroughK(First ? TBesselKind::H1 : TBesselKind::H2, z);
    const std::complex<double> w = First ? std::complex<double>{z.imag(), -z.real()}
                                         : std::complex<double>{-z.imag(), z.real()};
    if (!throughK && z.real() == 0.0 && z.imag() != 0.0) {
        if (!NegativeRealK(Res, w.real(), Nu, Scaled))
            return false;
        if (First)
            acb_conj(Res, Res);
    } else if (!(throughK && KUniformComplex(w, Nu, Scaled, Res))) {
        // Where H(1) (H(2)) grows, below (above) the real axis, -iz (iz) is
        // u e^(-+i pi) with u = -w, Re u > 0, on either side of the
        // imaginary axis: the argument runs from -pi/2 past -pi for H(1).
        if (!(w.real() < 0.0 && RotatedK(Res, -w, Nu, First ? -1 : 1, Scaled)))
            return false;
    }
    TBall factor;
    acb_set(factor, HankelFactor(Nu));
    if (!First)
        acb_conj(factor, factor);
    acb_mul(Res, Res, factor, Precision);
    return true;
}

// Res := J (or Y) in the right half plane from both Hankel functions:
// J = (H(1) + H(2))/2, Y = (H(1) - H(2))/(2i), which cancel only near the
// zeros of J and Y (the ball shows it). On the positive real axis J = Re H(1)
// and Y = Im H(1), from one of them; J below the turning point from its own
// expansion (H(1) there is mostly Y, J exponentially smaller).
bool RightJOrY(acb_ptr Res, bool J, std::complex<double> z, double Nu) {
    if (J && z.imag() == 0.0 && z.real() < Nu && JUniformBelowTurning(z.real(), Nu, Res))
        return true;
    if (!J && z.imag() == 0.0 && z.real() < Nu && YUniformBelowTurning(z.real(), Nu, Res))
        return true;
    if (z.imag() == 0.0) {
        if (!Hankel(Res, true, {z.real(), 0.0}, Nu, false))
            return false;
        if (J)
            arb_zero(acb_imagref(Res));
        else
            acb_set_arb(Res, acb_imagref(Res));
        return true;
    }
    TBall second;
    if (!Hankel(Res, true, z, Nu, false) || !Hankel(second, false, z, Nu, false))
        return false;
    if (J) {
        acb_add(Res, Res, second, Precision);
    } else {
        acb_sub(Res, Res, second, Precision);
        acb_div_onei(Res, Res);
    }
    acb_mul_2exp_si(Res, Res, -1);
    return true;
}

// J (or Y) at any z off the imaginary axis: in the left half plane from
// u = -z, z = u e^(+-i pi) (the upper sign on the upper side, a zero
// imaginary part counting as that):
//   J_nu(z) = e^(+-i nu pi) J_nu(u),
//   Y_nu(z) = e^(-+i nu pi) Y_nu(u) +- 2i cos(nu pi) J_nu(u).
// The scaled forms are times e^(-|Im z|).
bool JOrY(acb_ptr Res, bool J, std::complex<double> z, double Nu, bool Scaled) {
    if (z.real() > 0.0) {
        if (!RightJOrY(Res, J, z, Nu))
            return false;
    } else if (z.real() < 0.0) {
        const std::complex<double> u = -z;
        TBall j, phase;
        if (!RightJOrY(j, true, u, Nu))
            return false;
        const bool upper = !(z.imag() < 0.0);
        HalfTurn(phase, Nu, upper != !J, Precision);
        if (J) {
            acb_mul(Res, j, phase, Precision);
        } else {
            if (!RightJOrY(Res, false, u, Nu))
                return false;
            acb_mul(Res, Res, phase, Precision);
            // +-2i cos(nu pi) J_nu(u).
            acb_mul_arb(j, j, acb_realref(static_cast<acb_ptr>(phase)), Precision);
            acb_mul_onei(j, j);
            acb_mul_2exp_si(j, j, 1);
            if (upper)
                acb_add(Res, Res, j, Precision);
            else
                acb_sub(Res, Res, j, Precision);
        }
    } else {
        return false;
    }
    if (Scaled)
        ScaleByExpMinusAbs(Res, z.imag(), Precision);
    return true;
}

// Res := H(1) (First) or H(2) where it grows and is not taken through K
// (the third quadrant for H(1), the second for H(2)): J +- iY, which does not
// cancel there. The scaled forms are times e^(-+iz).
bool GrowingHankel(acb_ptr Res, bool First, std::complex<double> z, double Nu, bool Scaled) {
    TBall y;
    if (!JOrY(Res, true, z, Nu, false) || !JOrY(y, false, z, Nu, false))
        return false;
    acb_mul_onei(y, y);
    if (First)
        acb_add(Res, Res, y, Precision);
    else
        acb_sub(Res, Res, y, Precision);
    if (Scaled) {
        TBall exponent; // -iz for H(1), iz for H(2)
        acb_set_d_d(exponent, z.imag(), -z.real());
        if (!First)
            acb_neg(exponent, exponent);
        ScaleByCexp(Res, exponent, Precision);
    }
    return true;
}

// Res := I from J at -+iz (the upper sign where Im z >= 0):
//   I_nu(z) = e^(+-i nu pi/2) J_nu(-+iz).
// The scaled form is times e^(-|Re z|).
bool IThroughJ(acb_ptr Res, std::complex<double> z, double Nu, bool Scaled) {
    const bool upper = !(z.imag() < 0.0);
    const std::complex<double> rotated = upper ? std::complex<double>{z.imag(), -z.real()}
                                               : std::complex<double>{-z.imag(), z.real()};
    if (!JOrY(Res, true, rotated, Nu, false))
        return false;
    MultiplyByQuarterTurn(Res, Nu, upper);
    if (Scaled)
        ScaleByExpMinusAbs(Res, z.real(), Precision);
    return true;
}

// Res := I off the real axis from its own expansion at z or, in the left
// half plane, at -z: I_nu(z) = e^(+-i nu pi) I_nu(-z), the upper sign for
// Im z > 0. Both scaled forms are times e^(-|Re z|).
bool ComplexI(acb_ptr Res, std::complex<double> z, double Nu, bool Scaled) {
    const bool left = z.real() < 0.0;
    if (!IUniformComplex(left ? -z : z, Nu, Scaled, Res))
        return false;
    if (left) {
        TBall phase;
        HalfTurn(phase, Nu, z.imag() > 0.0, Precision);
        acb_mul(Res, Res, phase, Precision);
    }
    return true;
}

// Res := J off the real axis from I at -+iz (the upper sign for Im z > 0,
// where -iz has Re > 0):
//   J_nu(z) = e^(+-i nu pi/2) I_nu(-+iz).
// The scaled forms match: e^(-|Im z|) = e^(-Re(-+iz)).
bool JThroughI(acb_ptr Res, std::complex<double> z, double Nu, bool Scaled) {
    const bool upper = z.imag() > 0.0;
    const std::complex<double> rotated = upper ? std::complex<double>{z.imag(), -z.real()}
                                               : std::complex<double>{-z.imag(), z.real()};
    if (!IUniformComplex(rotated, Nu, Scaled, Res))
        return false;
    MultiplyByQuarterTurn(Res, Nu, upper);
    return true;
}

// Res := i e^(i nu pi/2) Res - (2/pi) e^(-i nu pi/2) K: Y_nu(z) from
// Res = I_nu(-iz) and K = K_nu(-iz), -pi/2 < arg z <= pi:
//   Y_nu(z) = e^((nu + 1) pi i/2) I_nu(-iz) - (2/pi) e^(-i nu pi/2) K_nu(-iz).
// Each part sums a multiple of I and one of K, which cancel only where the
// two are alike; the ball shows it.
void YFromIAndK(acb_ptr Res, acb_ptr K, double Nu) {
    MultiplyByQuarterTurn(Res, Nu, true);
    acb_mul_onei(Res, Res);
    MultiplyByQuarterTurn(K, Nu, false);
    TRealBall pi;
    arb_const_pi(pi, Precision);
    acb_div_arb(K, K, pi, Precision);
    acb_mul_2exp_si(K, K, 1);
    acb_sub(Res, Res, K, Precision);
}

// Res := J (or Y) on the imaginary axis, z = +-iy (y > 0; either sign of
// the zero real part: the axis is off the cut), from I and K at the real y:
//   J_nu(iy) = e^(i nu pi/2) I_nu(y),
// Y_nu(iy) by YFromIAndK, and at -iy their conjugates (real orders). The
// scaled forms are times e^-y.
bool ImaginaryAxisJOrY(acb_ptr Res, bool J, std::complex<double> z, double Nu, bool Scaled) {
    const double y = std::fabs(z.imag());
    const bool upper = z.imag() > 0.0;
    if (J) {
        if (!IUniform(y, Nu, Scaled, Res, Precision))
            return false;
        MultiplyByQuarterTurn(Res, Nu, upper);
        return true;
    }
    TBall k;
    if (!IUniform(y, Nu, false, Res, Precision) || !KUniform(y, Nu, false, k, Precision))
        return false;
    YFromIAndK(Res, k, Nu);
    if (!upper)
        acb_conj(Res, Res);
    if (Scaled)
        ScaleByExpMinusAbs(Res, y, Precision);
    return true;
}

// Res := Y off both axes from I and K at -iz (YFromIAndK) in the upper half
// plane, where -iz has Re > 0 and I's complex form rounds its small part
// beside the real axis; in the lower half plane the conjugate of Y at
// conj z (real orders, off the cut). The scaled form is times e^(-|Im z|).
bool YThroughIAndK(acb_ptr Res, std::complex<double> z, double Nu, bool Scaled) {
    const bool upper = z.imag() > 0.0;
    const std::complex<double> rotated{std::fabs(z.imag()), -z.real()}; // -i z (-i conj z below)
    TBall k;
    if (!IUniformComplex(rotated, Nu, false, Res) || !KUniformComplex(rotated, Nu, false, k))
        return false;
    YFromIAndK(Res, k, Nu);
    if (!upper)
        acb_conj(Res, Res);
    if (Scaled)
        ScaleByExpMinusAbs(Res, z.imag(), Precision);
    return true;
}

} // namespace

bool UniformFirst(std::complex<double> z, double Nu) {
    const double modulus = std::abs(z);
    return Nu >= MinOrder && Nu * Nu > MaxAsymptoticOrderSquared * modulus && modulus > MaxSeriesModulus;
}

bool UniformBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (!(Nu >= MinOrder))
        return false;
    TBall value;
    switch (Kind) {
        case TBesselKind::K: {
            // In the left half plane, where K's expansion does not reach,
            // from K and I at -z (z = -z e^(+-i pi), the upper sign above).
            const bool onCut = z.imag() == 0.0 && z.real() < 0.0;
            const auto rotated = [&] {
                return z.real() < 0.0 && RotatedK(value, -z, Nu, z.imag() > 0.0 ? 1 : -1, Scaled);
            };
            if (!(onCut ? NegativeRealK(value, z.real(), Nu, Scaled)
                        : ComplexK(z, Nu, Scaled, value) || rotated()))
                return false;
            break;
        }
        case TBesselKind::H1:
        case TBesselKind::H2:
            // On the real axis below the turning point as J +- iY, each
            // part from its own expansion.
            if (!(Hankel(value, Kind == TBesselKind::H1, z, Nu, Scaled) ||
                  ((!HankelThroughK(Kind, z) || z.imag() == 0.0) && z.real() != 0.0 &&
                   GrowingHankel(value, Kind == TBesselKind::H1, z, Nu, Scaled))))
                return false;
            break;
        case TBesselKind::I:
            if (z.imag() == 0.0)
                return RealI(value, z.real(), Nu, Scaled) && RoundBall(value, Precision, Out);
            // Beside the real axis I's own expansion rounds the small
            // imaginary part, which the path through J does not.
            return (ComplexI(value, z, Nu, Scaled) && RoundBall(value, Precision, Out)) ||
                   (IThroughJ(value, z, Nu, Scaled) && RoundBall(value, Precision, Out));
        case TBesselKind::J:
            if (z.real() == 0.0 && z.imag() != 0.0)
                return ImaginaryAxisJOrY(value, true, z, Nu, Scaled) && RoundBall(value, Precision, Out);
            // Nearer the imaginary axis I's expansion at -+iz first: it
            // rounds the small real part, which the Hankel functions do not.
            if (std::fabs(z.real()) < std::fabs(z.imag()) && JThroughI(value, z, Nu, Scaled) &&
                RoundBall(value, Precision, Out))
                return true;
            return (JOrY(value, true, z, Nu, Scaled) && RoundBall(value, Precision, Out)) ||
                   (z.imag() != 0.0 && !(std::fabs(z.real()) < std::fabs(z.imag())) &&
                    JThroughI(value, z, Nu, Scaled) && RoundBall(value, Precision, Out));
        case TBesselKind::Y:
            if (z.real() == 0.0 && z.imag() != 0.0)
                return ImaginaryAxisJOrY(value, false, z, Nu, Scaled) && RoundBall(value, Precision, Out);
            // Nearer the imaginary axis from I and K at -iz first, which
            // round the small part there (the Hankel functions do not).
            if (std::fabs(z.real()) < std::fabs(z.imag()) && YThroughIAndK(value, z, Nu, Scaled) &&
                RoundBall(value, Precision, Out))
                return true;
            if (!JOrY(value, false, z, Nu, Scaled))
                return false;
            break;
        default:
            return false;
    }
    return RoundBall(value, Precision, Out);
}

bool UniformRealY(double X, double Nu, acb_ptr Res) {
    return Nu >= MinOrder && X > 0.0 && RightJOrY(Res, false, {X, 0.0}, Nu);
}

} // namespace Kelrune::Native::Detail
