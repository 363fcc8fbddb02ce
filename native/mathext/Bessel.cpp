// The AMOS-style Airy, Bessel and Hankel routines on Arb: each value is
// first tried on the fast path (detail/BesselFast.h, detail/AiryFast.h:
// series and expansions in double-double with a proved bound), else
// computed as a ball at rising precision until it rounds to doubles
// (detail/BallRounding.h). The scaling factors are applied inside the ball so
// that the scaled forms neither overflow nor lose accuracy.
#include "kelrune/native/mathext/Bessel.h"

#include <acb_hypgeom.h>
#include <arb_hypgeom.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kelrune/native/mathext/detail/AiryFast.h"
#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselAxisParts.h"
#include "kelrune/native/mathext/detail/BesselFast.h"
#include "kelrune/native/mathext/detail/BesselImaginaryAxis.h"
#include "kelrune/native/mathext/detail/BesselLargeOrder.h"
#include "kelrune/native/mathext/detail/BesselLeftHalf.h"
#include "kelrune/native/mathext/detail/BesselOffsetStep.h"
#include "kelrune/native/mathext/detail/BesselOverflow.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/BesselTurning.h"

namespace Kelrune::Native {

namespace {

using Detail::EvaluateRounded;
using Detail::FastAiry;
using Detail::FastBessel;
using Detail::ScaleAiry;
using Detail::ScaleByCexp;
using Detail::ScaleByExpMinusAbs;
using Detail::TBall;
using Detail::TRealBall;
using Detail::TRoundedValue;

constexpr int32_t InputError = 1;

bool Finite(TComplex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }
bool IsZero(TComplex z) { return z.real() == 0.0 && z.imag() == 0.0; }

void FillNaN(TComplex* cy, int32_t n) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::fill(cy, cy + std::max(n, 0), TComplex{nan, nan});
}

using TKind = Detail::TBesselKind;

// The Hankel functions through K where that avoids the cancellation of
// J +- iY (H(1) decays in the upper half plane, H(2) in the lower one):
//   H(1)_nu(z) =  2/(pi i) e^(-i nu pi/2) K_nu(-iz),
//   H(2)_nu(z) = -2/(pi i) e^( i nu pi/2) K_nu( iz),
// where Detail::HankelThroughK says the rotated argument is on K's
// principal branch.
using Detail::HankelThroughK;

void HankelBall(acb_ptr Res, TKind Kind, acb_srcptr Nu, acb_srcptr Z, TComplex z, slong Prec) {
    const int sign = Kind == TKind::H1 ? 1 : -1;
    if (HankelThroughK(Kind, z)) {
        TBall rotated, phase;
        acb_mul_onei(rotated, Z);
        if (sign > 0)
            acb_neg(rotated, rotated); // -iz for H(1), iz for H(2)
        acb_hypgeom_bessel_k(Res, Nu, rotated, Prec);
        acb_mul_2exp_si(phase, Nu, -1);
        if (sign > 0)
            acb_neg(phase, phase); // e^(-+ i nu pi/2)
        acb_exp_pi_i(phase, phase, Prec);
        acb_mul(Res, Res, phase, Prec);
        // 2/(pi i) = -2i/pi; with the sign of H(2) that is +-2i/pi.
        acb_mul_onei(Res, Res);
        if (sign > 0)
            acb_neg(Res, Res);
        TRealBall pi;
        arb_const_pi(pi, Prec);
        acb_div_arb(Res, Res, pi, Prec);
        acb_mul_2exp_si(Res, Res, 1);
        return;
    }
    TBall y;
    acb_hypgeom_bessel_jy(Res, y, Nu, Z, Prec);
    acb_mul_onei(y, y);
    if (sign > 0)
        acb_add(Res, Res, y, Prec);
    else
        acb_sub(Res, Res, y, Prec);
}

// The scaled or unscaled value of one Bessel or Hankel function; on the axes
// each part on its own (detail/BesselAxisParts.h), so that a part exactly zero
// is an exact zero and an exponentially small one keeps its own accuracy.
void BesselBall(acb_ptr Res, TKind Kind, bool Scaled, acb_srcptr Nu, acb_srcptr Z, TComplex z, slong Prec) {
    if (Detail::AxisPartsBall(Res, Kind, Scaled, arf_get_d(arb_midref(acb_realref(Nu)), ARF_RND_NEAR), z, Prec))
        return;
    switch (Kind) {
        case TKind::J:
            acb_hypgeom_bessel_j(Res, Nu, Z, Prec);
            if (Scaled)
                ScaleByExpMinusAbs(Res, z.imag(), Prec);
            return;
        case TKind::Y:
            acb_hypgeom_bessel_y(Res, Nu, Z, Prec);
            if (Scaled)
                ScaleByExpMinusAbs(Res, z.imag(), Prec);
            return;
        case TKind::I:
            acb_hypgeom_bessel_i(Res, Nu, Z, Prec);
            if (Scaled)
                ScaleByExpMinusAbs(Res, z.real(), Prec);
            return;
        case TKind::K:
            if (Scaled)
                acb_hypgeom_bessel_k_scaled(Res, Nu, Z, Prec);
            else
                acb_hypgeom_bessel_k(Res, Nu, Z, Prec);
            return;
        case TKind::H1:
        case TKind::H2: {
            HankelBall(Res, Kind, Nu, Z, z, Prec);
            if (Scaled) {
                TBall exponent; // -iz for H(1), iz for H(2)
                acb_mul_onei(exponent, Z);
                if (Kind == TKind::H1)
                    acb_neg(exponent, exponent);
                ScaleByCexp(Res, exponent, Prec);
            }
            return;
        }
    }
}

// K's series cancel about e^(2 Re w) at the argument w it is given (z, or
// -+iz for the Hankel functions through K); the first attempt starts with
// that many bits more (3 per unit of Re w) instead of failing at the default.
// From |w| = 40 on Arb sums K's asymptotic expansion at the default
// precision, which does not cancel; the extra bits would only push it back
// onto the series (milliseconds at |w| = 300, against microseconds).
slong KStartingPrecision(TKind Kind, TComplex z) {
    constexpr double MinAsymptoticModulus = 40.0;
    if (std::abs(z) >= MinAsymptoticModulus)
        return Detail::FirstPrecision;
    double cancelling = 0.0;
    if (Kind == TKind::K)
        cancelling = z.real();
    else
        cancelling = Kind == TKind::H1 ? z.imag() : -z.imag();
    return Detail::FirstPrecision + static_cast<slong>(std::max(3.0 * cancelling, 0.0));
}

// J, Y and I at orders large against |z| >= 30 (nu^2 > 16|z|): Arb tries
// its expansion for large arguments below about 1.44|z| bits, which does not
// converge there, and doubles the precision two or three times (up to
// milliseconds) before it reaches the series, which cancels about e^|z|.
// Starting at 3 bits per unit of |z| takes the series at once; beyond
// |z| = 300 that series costs more than the attempts it saves. (The Hankel
// functions as J +- iY gain nothing from it: Arb's pair is slower there.)
slong SeriesStartingPrecision(TComplex z, double Nu) {
    constexpr double MinModulus = 30.0, MaxModulus = 300.0, MinOrderSquared = 16.0;
    const double modulus = std::abs(z);
    if (modulus < MinModulus || modulus > MaxModulus || Nu * Nu <= MinOrderSquared * modulus)
        return Detail::FirstPrecision;
    return Detail::FirstPrecision + static_cast<slong>(3.0 * modulus);
}

// Orders from 20 at |z| >= 30 reach the balls only where the uniform
// expansions and the expansion for large arguments declined: beside an axis
// (a part far smaller than the other), near and below the turning point
// |z| = nu. There the first attempt at the default precision rounds
// almost never (two or three attempts, the later ones dearer), so the first
// attempt starts at twice (four times for K and the Hankel functions, whose
// values cancel more there) the default.
slong LargeOrderStartingPrecision(TKind Kind, TComplex z, double Nu) {
    constexpr double MinOrder = 20.0, MinModulus = 30.0;
    if (!(Nu >= MinOrder) || !(std::abs(z) >= MinModulus))
        return Detail::FirstPrecision;
    return Detail::FirstPrecision * (Kind == TKind::J || Kind == TKind::Y || Kind == TKind::I ? 2 : 4);
}

slong StartingPrecision(TKind Kind, TComplex z, double Nu) {
    const slong largeOrder = LargeOrderStartingPrecision(Kind, z, Nu);
    if (Kind == TKind::J || Kind == TKind::Y || Kind == TKind::I)
        return std::max(SeriesStartingPrecision(z, Nu), largeOrder);
    return std::max(
        Kind == TKind::K || HankelThroughK(Kind, z) ? KStartingPrecision(Kind, z) : Detail::FirstPrecision,
        largeOrder);
}

// The balls at rising precision, where the fast paths decline; out of line,
// so that the fast paths' calls do not set up its frame.
[[gnu::noinline]] TRoundedValue BallValue(TKind Kind, TComplex z, double Nu, bool Scaled) {
    TBall Z, NuBall;
    acb_set_d_d(Z, z.real(), z.imag());
    acb_set_d(NuBall, Nu);
    return EvaluateRounded([&](acb_ptr Res, slong Prec) { BesselBall(Res, Kind, Scaled, NuBall, Z, z, Prec); },
                           StartingPrecision(Kind, z, Nu));
}

TRoundedValue OrderValue(TKind Kind, TComplex z, double Nu, bool Scaled);

TRoundedValue RoundedRealFunction(TKind Kind, double Nu, double x, bool Scaled) {
    return OrderValue(Kind, {x, 0.0}, Nu, Scaled);
}

// A value on an axis whose fast path dropped a small part: where each part
// is a real function at |z| times a power of two, from the library's own
// correctly rounded values of those functions (microseconds, against tens
// for the balls).
[[gnu::noinline]] bool FromRoundedRealFunctions(TKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& r) {
    return Detail::AxisPartsFromRounded(Kind, Scaled, Nu, z, RoundedRealFunction, r);
}

// The value at one order where the small-argument series declined: the
// other fast paths in their order, else the balls. Out of line, so that the
// calls the series serves do not set up its frame.
[[gnu::noinline]] TRoundedValue OtherPaths(TKind Kind, TComplex z, double Nu, bool Scaled) {
    TRoundedValue r;
    // Plain values far beyond the double range: their infinities at once.
    if (Detail::OverflowingBessel(Kind, z, Nu, Scaled, r))
        return r;
    // Large orders: K's uniform expansion (K, and H(1), H(2), J, Y through
    // it) before the other fast paths where those cannot serve, else after
    // them; near the turning point on and beside the positive real axis J,
    // Y, H(1) and H(2) by the recurrences in the order
    // (detail/BesselTurning.h); on and beside the negative real axis from
    // those values at -z by the continuation formulas
    // (detail/BesselLeftHalf.h); on and beside the imaginary axis K, I and
    // (beside it) H(1), H(2), Y from them at -iz
    // (detail/BesselImaginaryAxis.h); just beside the positive real axis K
    // and I stepped off it (detail/BesselOffsetStep.h).
    const bool uniformFirst = Detail::UniformFirst(z, Nu);
    const auto uniform = [&] { return Detail::UniformBessel(Kind, z, Nu, Scaled, r); };
    const bool seriesTried = true;
    const auto fast = [&] {
        return (uniformFirst && uniform()) || FastBessel(Kind, z, Nu, Scaled, r, seriesTried) ||
               (!uniformFirst && uniform()) || Detail::TurningBessel(Kind, z, Nu, Scaled, r) ||
               Detail::LeftRealAxisBessel(Kind, z, Nu, Scaled, r) ||
               Detail::ImaginaryAxisBessel(Kind, z, Nu, Scaled, r) || Detail::OffsetStepBessel(Kind, z, Nu, Scaled, r);
    };
    if (fast() && !(Detail::LostZeroPart(Kind, Scaled, Nu, z, r.Value) && !FromRoundedRealFunctions(Kind, z, Nu, Scaled, r)))
        return r;
    // The balls only where the fast paths decline (or dropped a part that is
    // not exactly zero, and the parts have no exact form of the real functions).
    return BallValue(Kind, z, Nu, Scaled);
}

// The value at one order. J and I at small |z| (most calls) take the power
// series before any other test: no path goes before it there (the uniform
// expansions go first only from |z| = 40, Detail::UniformFirst).
TRoundedValue OrderValue(TKind Kind, TComplex z, double Nu, bool Scaled) {
    TRoundedValue r;
    if (Detail::SmallArgumentBessel(Kind, z, Nu, Scaled, r)) {
        if (!Detail::LostZeroPart(Kind, Scaled, Nu, z, r.Value) || FromRoundedRealFunctions(Kind, z, Nu, Scaled, r))
            return r;
    }
    return OtherPaths(Kind, z, Nu, Scaled);
}

// The shared body of the six Bessel and Hankel routines.
void Bessel(TKind Kind, TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr) {
    nz = 0;
    ierr = 0;
    const bool singularAtZero = Kind != TKind::J && Kind != TKind::I;
    if (!(fnu >= 0.0) || (kode != 1 && kode != 2) || n < 1 || !Finite(z) || (singularAtZero && IsZero(z))) {
        ierr = InputError;
        FillNaN(cy, n);
        return;
    }
    for (int32_t k = 0; k < n; ++k) {
        const TRoundedValue r = OrderValue(Kind, z, fnu + k, kode == 2);
        cy[k] = r.Value;
        ierr = std::max(ierr, r.Ierr);
        nz += r.Underflow ? 1 : 0;
    }
}

// Res := Ai(z), Ai'(z), Bi(z) or Bi'(z), scaled as the routines say. On the
// real axis the functions are real: the imaginary part is an exact zero
// (before the scaling, whose factor is a phase on the negative axis for Ai
// and Ai').
void AiryBall(acb_ptr Res, bool B, bool Derivative, bool Scaled, acb_srcptr Z, slong Prec) {
    const auto pick = [&](bool IsB, bool IsDerivative, auto Target) {
        return B == IsB && Derivative == IsDerivative ? Target : nullptr;
    };
    if (arb_is_zero(acb_imagref(Z))) {
        const arb_ptr re = acb_realref(Res);
        arb_hypgeom_airy(pick(false, false, re), pick(false, true, re), pick(true, false, re), pick(true, true, re),
                         acb_realref(Z), Prec);
        arb_zero(acb_imagref(Res));
    } else {
        acb_hypgeom_airy(pick(false, false, Res), pick(false, true, Res), pick(true, false, Res),
                         pick(true, true, Res), Z, Prec);
    }
    if (Scaled)
        ScaleAiry(Res, B, Z, Prec);
}

// Whether Value, a rounded Airy function at z, has a zero part beside one in
// the double range that is not exactly zero (as LostZeroPart for the Bessel
// functions): only the imaginary part on the real axis is, but for Ai and Ai'
// scaled on the negative axis, whose factor is a phase there.
bool LostAiryZeroPart(bool B, bool Scaled, TComplex z, TComplex Value) {
    constexpr double MinOtherPart = 0x1p-1006;
    const bool reZero = Value.real() == 0.0, imZero = Value.imag() == 0.0;
    if (reZero == imZero || !(std::abs(reZero ? Value.imag() : Value.real()) >= MinOtherPart))
        return false;
    const bool real = z.imag() == 0.0 && (B || !Scaled || z.real() >= 0.0);
    return reZero || !real;
}

TRoundedValue Airy(bool B, TComplex z, int32_t id, int32_t kode, int32_t& ierr) {
    if ((id != 0 && id != 1) || (kode != 1 && kode != 2) || !Finite(z)) {
        ierr = InputError;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {TComplex{nan, nan}, InputError, false};
    }
    TRoundedValue r;
    if (!FastAiry(B, id == 1, kode == 2, z, r) || LostAiryZeroPart(B, kode == 2, z, r.Value)) {
        TBall Z;
        acb_set_d_d(Z, z.real(), z.imag());
        r = EvaluateRounded([&](acb_ptr Res, slong Prec) { AiryBall(Res, B, id == 1, kode == 2, Z, Prec); });
    }
    ierr = r.Ierr;
    return r;
}

} // namespace

void cairy(TComplex z, int32_t id, int32_t kode, TComplex& ai, int32_t& nz, int32_t& ierr) {
    const TRoundedValue r = Airy(false, z, id, kode, ierr);
    ai = r.Value;
    nz = r.Underflow ? 1 : 0;
}

void cbiry(TComplex z, int32_t id, int32_t kode, TComplex& bi, int32_t& ierr) {
    bi = Airy(true, z, id, kode, ierr).Value;
}

void cbesj(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr) {
    Bessel(TKind::J, z, fnu, kode, n, cy, nz, ierr);
}

void cbesy(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, TComplex*, int32_t& ierr) {
    Bessel(TKind::Y, z, fnu, kode, n, cy, nz, ierr);
}

void cbesi(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr) {
    Bessel(TKind::I, z, fnu, kode, n, cy, nz, ierr);
}

void cbesk(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr) {
    Bessel(TKind::K, z, fnu, kode, n, cy, nz, ierr);
}

void cbesh(TComplex z, double fnu, int32_t kode, int32_t m, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr) {
    if (m != 1 && m != 2) {
        nz = 0;
        ierr = InputError;
        FillNaN(cy, n);
        return;
    }
    Bessel(m == 1 ? TKind::H1 : TKind::H2, z, fnu, kode, n, cy, nz, ierr);
}

} // namespace Kelrune::Native
