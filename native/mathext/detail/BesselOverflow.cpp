// Far from the real axis J, Y and the Hankel functions that grow there (and
// beside the imaginary axis I, and K in the left half plane, which are the
// same functions at a turned argument) exceed the double range by far; the
// expansions would take some ten thousand instructions only to round the
// value to infinities. Here the leading term of the Hankel expansion, with
// Olver's bound on the rest, gives a lower bound on each part's modulus; where
// both pass 2^1024 the parts are the infinities of their signs at once.
//
// The growing Hankel function at w (H(2) for Im w > 0, H(1) for Im w < 0),
// omega = w - nu pi/2 - pi/4, principal square root:
//   H(w) = (2/(pi w))^(1/2) e^(-+i omega) (1 + R),  |R| <= c e^c,
//   c = |nu^2 - 1/4| V,
// Olver's bound with one term (2|a_1| = |nu^2 - 1/4|), V the variation of
// 1/t along the path from w to -+i infinity: V <= (pi/2)/|w| where Re w >= 0
// (chi(1) = pi/2; |arg w| <= pi/2 on the growing side), V <= pi/|Im w|
// beyond (2 chi(1)/|Im w|). So H = M e^(i theta) (1 + R) with
//   M = e^|Im w| (2/(pi |w|))^(1/2),
//   theta = -+(Re w - nu pi/2 - pi/4) - arg(w)/2,
// and each part of S e^(i s) H is at least S M (|cos| or |sin|(theta + s)
// - c e^c). The function itself is S e^(i s) H plus, for J, Y and I, S times
// the decaying Hankel function, below S M e^(-2|Im w|) (1 + c e^c) (its V at
// most (pi/2)/|w|, not above the growing one's), under 2^-1000 S M once
// |Im w| >= 712 and c e^c <= 1.
//
// Rounding (|w| <= 2^20, so nu^2 <= 2^19 wherever c e^c < 1, and theta's
// terms below 2^21): theta as formed is within 7 roundings of 2^-32, the
// products nu pi/2 within 2^-42, atan2 within 2^-51: 2^-28 in all; the
// library's sine and cosine within 2^-52. PhaseError = 2^-26 covers both.
// c e^c within 2^-48 relative (RemainderSlack 2^-40). The logarithm of the
// bound, about 710, within 2^-40; LogMargin 2^-20.
#include "kelrune/native/mathext/detail/BesselOverflow.h"

#include <cmath>
#include <limits>

namespace Kelrune::Native::Detail {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = Pi / 2.0, QuarterPi = Pi / 4.0;
// 2^1024 = e^LogOverflow (1024 ln 2, within 2^-43).
constexpr double LogOverflow = 709.782712893384;
constexpr double LogMargin = 0x1p-20;
// Below it e^|Im w| (2/(pi|w|))^(1/2) S stays under 2^1024 for every S
// here (at most pi/2); and e^(-2|Im w|) (1 + c e^c) < NegligibleOther.
constexpr double MinGrowth = 712.0;
constexpr double NegligibleOther = 0x1p-1000;
constexpr double MaxModulus = 0x1p20;
constexpr double PhaseError = 0x1p-26;
constexpr double RemainderSlack = 1.0 + 0x1p-40;

// The growing Hankel function's argument w and what turns it into the
// value: Value = Scale e^(i Shift) H(w) (+ the decaying one's part).
struct TGrowingHankel {
    std::complex<double> W;
    double Shift = 0.0;
    double Scale = 1.0;
};

std::complex<double> TimesI(std::complex<double> z) { return {-z.imag(), z.real()}; }
std::complex<double> TimesMinusI(std::complex<double> z) { return {z.imag(), -z.real()}; }

// J = (H(1) + H(2))/2, Y = (H(1) - H(2))/(2i) on the principal branch; I and
// K through J and the Hankel functions at -+iz:
//   I_nu(z) = e^(-i nu pi/2) J_nu(iz)   (arg z <= pi/2),
//           = e^(i nu pi/2) J_nu(-iz)   (arg z > pi/2),
//   K_nu(z) = (pi i/2) e^(i nu pi/2) H(1)_nu(iz)     (arg z <= pi/2),
//           = -(pi i/2) e^(-i nu pi/2) H(2)_nu(-iz)  (arg z >= -pi/2);
// a zero imaginary part is the upper side (arg z = pi on the negative axis).
// False where the function does not grow like e^|Im w|.
bool GrowingHankel(TBesselKind Kind, std::complex<double> z, double Nu, TGrowingHankel& G) {
    const bool lower = z.imag() < 0.0;
    switch (Kind) {
        case TBesselKind::J: G = {z, 0.0, 0.5}; return true;
        case TBesselKind::Y: G = {z, lower ? -HalfPi : HalfPi, 0.5}; return true;
        case TBesselKind::H1: G = {z, 0.0, 1.0}; return lower;
        case TBesselKind::H2: G = {z, 0.0, 1.0}; return !lower;
        case TBesselKind::I:
            if (z.real() > 0.0 || lower)
                G = {TimesI(z), -Nu * HalfPi, 0.5};
            else
                G = {TimesMinusI(z), Nu * HalfPi, 0.5};
            return true;
        case TBesselKind::K:
            if (lower)
                G = {TimesI(z), Nu * HalfPi + HalfPi, HalfPi};
            else
                G = {TimesMinusI(z), -Nu * HalfPi - HalfPi, HalfPi};
            return z.real() < 0.0;
    }
    return false;
}

// The bound's variation V of 1/t on the growing side.
double Variation(std::complex<double> W, double Modulus) {
    return W.real() >= 0.0 ? HalfPi / Modulus : Pi / std::fabs(W.imag());
}

// cos theta and sin theta, and the least of their moduli less every error
// of the phase and the expansion: each part's modulus is at least S M times
// that, and has the sign of its cosine or sine where it is positive.
struct TPartFactors {
    double Cos = 0.0, Sin = 0.0, Least = 0.0;
};

TPartFactors PartFactors(const TGrowingHankel& G, double Nu, double Modulus) {
    const std::complex<double> w = G.W;
    const double c = std::fabs(Nu * Nu - 0.25) * Variation(w, Modulus);
    const double remainder = c * std::exp(c) * RemainderSlack;
    const double omega = w.real() - Nu * HalfPi - QuarterPi;
    const double theta = (w.imag() > 0.0 ? -omega : omega) - 0.5 * std::atan2(w.imag(), w.real()) + G.Shift;
    TPartFactors f;
    f.Cos = std::cos(theta);
    f.Sin = std::sin(theta);
    f.Least = std::min(std::fabs(f.Cos), std::fabs(f.Sin)) - PhaseError - remainder - NegligibleOther;
    return f;
}

} // namespace

bool OverflowingBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    TGrowingHankel g;
    if (Scaled || !GrowingHankel(Kind, z, Nu, g))
        return false;
    const double growth = std::fabs(g.W.imag());
    if (!(growth >= MinGrowth) || !(std::fabs(g.W.real()) <= MaxModulus) || !(growth <= MaxModulus))
        return false;
    const double modulus = std::sqrt(g.W.real() * g.W.real() + g.W.imag() * g.W.imag());
    const TPartFactors f = PartFactors(g, Nu, modulus);
    if (!(f.Least > 0.0))
        return false;
    // log(S M Least) = |Im w| + log(2 S^2 Least^2 / (pi |w|)) / 2 (a Least so
    // small that its square underflows only declines).
    const double logLower = growth + 0.5 * std::log(2.0 * g.Scale * g.Scale * f.Least * f.Least / (Pi * modulus));
    if (!(logLower > LogOverflow + LogMargin))
        return false;
    const double infinity = std::numeric_limits<double>::infinity();
    Out.Value = {std::copysign(infinity, f.Cos), std::copysign(infinity, f.Sin)};
    Out.Ierr = 2;
    Out.Underflow = false;
    return true;
}

} // namespace Kelrune::Native::Detail
