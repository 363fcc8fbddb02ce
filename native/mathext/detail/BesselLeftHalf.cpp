#include "kelrune/native/mathext/detail/BesselLeftHalf.h"

#include <cmath>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/BesselTurning.h"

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

// Where the paths at -z serve: orders from 20, |z| from 30 (there the ball
// path starts at 320 bits, which MinPartExponent assumes), and the relative
// offset from the axis within the reach of the multiplication theorem.
constexpr double MinOrder = 20.0, MinModulus = 30.0, MaxOffset = 0x1p-8;

// A part at least 2^-MinPartExponent of the other is taken (Decisive).
constexpr slong MinPartExponent = 300;

// J and Y at x > 0 on the axis as real balls: J below the turning point
// from its own expansion, else (and Y) from the recurrences in the order.
bool AxisJ(double X, double Nu, acb_ptr Res) {
    return (X < Nu && JUniformBelowTurning(X, Nu, Res)) || JByRecurrence(X, Nu, Res);
}

// Res := J + iY (Plus) or J - iY from J and Y.
void HankelFromJY(acb_ptr Res, acb_srcptr J, acb_srcptr Y, bool Plus) {
    acb_mul_onei(Res, Y);
    if (!Plus)
        acb_neg(Res, Res);
    acb_add(Res, Res, J, Precision);
}

// Res := Kind (J, Y, H(1), H(2)) at U on the positive real axis (U real,
// either sign of zero) or beside it, unscaled, each part with its own error.
bool RightSide(TBesselKind Kind, std::complex<double> U, double Nu, acb_ptr Res) {
    const double x = U.real();
    if (U.imag() != 0.0)
        return TurningBesideAxis(Kind, U, Nu, Res);
    if (Kind == TBesselKind::J)
        return AxisJ(x, Nu, Res);
    if (Kind == TBesselKind::Y)
        return YByRecurrence(x, Nu, Res);
    TBall j, y;
    if (!AxisJ(x, Nu, j) || !YByRecurrence(x, Nu, y))
        return false;
    HankelFromJY(Res, j, y, Kind == TBesselKind::H1);
    return true;
}

// Res := Y(z) from J := J(u), Y := Y(u), z = u e^(i s pi), s = +-1, and
// Turn = e^(i s nu pi):
//   Y_nu(z) = e^(-i s nu pi) Y_nu(u) + 2 i s cos(nu pi) J_nu(u).
// The two terms' parts add (each ball with its own error): below the
// turning point Y's term is the larger; at integer orders the imaginary
// part on the axis is J's term alone.
void ContinueY(acb_ptr Res, acb_ptr J, acb_srcptr Y, acb_srcptr Turn, bool Upper) {
    TBall back;
    acb_conj(back, Turn);
    acb_mul(Res, Y, back, Precision);
    acb_mul_arb(J, J, acb_realref(Turn), Precision);
    acb_mul_onei(J, J);
    acb_mul_2exp_si(J, J, 1);
    if (Upper)
        acb_add(Res, Res, J, Precision);
    else
        acb_sub(Res, Res, J, Precision);
}

// Res := the Hankel function that decays on z's side (H(1) above, H(2)
// below), z = u e^(+-i pi), in one piece, unscaled:
//   H(1)_nu(u e^(i pi)) = -e^(-i nu pi) H(2)_nu(u),
//   H(2)_nu(u e^(-i pi)) = -e^(i nu pi) H(1)_nu(u).
bool DecayingHankel(acb_ptr Res, std::complex<double> U, double Nu, bool Upper) {
    if (!RightSide(Upper ? TBesselKind::H2 : TBesselKind::H1, U, Nu, Res))
        return false;
    TBall turn;
    HalfTurn(turn, Nu, !Upper, Precision);
    acb_neg(turn, turn);
    acb_mul(Res, Res, turn, Precision);
    return true;
}

// Res := J, Y, H(1) or H(2) at z = u e^(i s pi) (s = 1 for Upper), unscaled,
// from J and Y at u:
//   J_nu(z) = e^(i s nu pi) J_nu(u),  Y by ContinueY,  H = J +- iY at z.
bool ContinuedFromJY(acb_ptr Res, TBesselKind Kind, std::complex<double> U, double Nu, bool Upper) {
    TBall turn, j, y;
    HalfTurn(turn, Nu, Upper, Precision);
    if (!RightSide(TBesselKind::J, U, Nu, j))
        return false;
    if (Kind == TBesselKind::J) {
        acb_mul(Res, j, turn, Precision);
        return true;
    }
    if (!RightSide(TBesselKind::Y, U, Nu, y))
        return false;
    if (Kind == TBesselKind::Y) {
        ContinueY(Res, j, y, turn, Upper);
        return true;
    }
    TBall jz, yz;
    acb_mul(jz, j, turn, Precision);
    ContinueY(yz, j, y, turn, Upper);
    HankelFromJY(Res, jz, yz, Kind == TBesselKind::H1);
    return true;
}

// Rounds Value, scaled where Scaled (J, Y times e^(-|Im z|), H(1) times
// e^(-iz), H(2) times e^(iz)), as the ball path would round it.
bool ScaleAndRound(acb_ptr Value, TBesselKind Kind, std::complex<double> z, bool Scaled, TRoundedValue& Out) {
    if (Scaled && (Kind == TBesselKind::J || Kind == TBesselKind::Y)) {
        ScaleByExpMinusAbs(Value, z.imag(), Precision);
    } else if (Scaled) {
        TBall exponent; // -iz for H(1), iz for H(2)
        acb_set_d_d(exponent, z.imag(), -z.real());
        if (Kind == TBesselKind::H2)
            acb_neg(exponent, exponent);
        ScaleByCexp(Value, exponent, Precision);
    }
    return Decisive(Value, MinPartExponent) && RoundBall(Value, Precision, Out);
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

// Why the rounded value is right: each ball at u holds the exact value
// with each part's own error (J below the turning point within Olver's
// bound, J and Y on the axis within the recurrences' bounds through the
// Casoratian, beside the axis the multiplication theorem's sums within
// their per-part bounds: detail/BesselTurning.cpp), the phases and the
// scalings are balls too, and every combination is ball arithmetic at 128
// bits, so the final ball holds the exact value; RoundBall takes it only
// where each part's ball lies within one double's rounding interval. Where
// a part is exactly zero (the real part of J at half-integer orders on the
// axis, the imaginary one at integer orders) the phase's part is an exact
// zero and so is the product: it comes out +0 as on the ball path, which
// Decisive checks for the other small parts.
bool LeftRealAxisBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    const double x = -z.real();
    const bool served = Kind == TBesselKind::J || Kind == TBesselKind::Y || Kind == TBesselKind::H1 ||
                        Kind == TBesselKind::H2;
    if (!served || !(Nu >= MinOrder && x >= MinModulus && std::fabs(z.imag()) <= MaxOffset * x))
        return false;
    // The upper side of the cut for either sign of a zero imaginary part,
    // as the ball path takes it.
    const bool upper = !(z.imag() < 0.0);
    const std::complex<double> u{x, z.imag() == 0.0 ? 0.0 : -z.imag()};
    TBall value;
    // The decaying Hankel function in one piece first (one sum at u); where
    // that does not round (beside the axis far below the turning point the
    // path at u bounds J's part instead of summing it) through J and Y.
    const bool decaying = (Kind == TBesselKind::H1 && upper) || (Kind == TBesselKind::H2 && !upper);
    if (decaying && DecayingHankel(value, u, Nu, upper) && ScaleAndRound(value, Kind, z, Scaled, Out))
        return true;
    return ContinuedFromJY(value, Kind, u, Nu, upper) && ScaleAndRound(value, Kind, z, Scaled, Out);
}

} // namespace Kelrune::Native::Detail
