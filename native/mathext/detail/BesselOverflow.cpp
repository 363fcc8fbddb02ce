// Far from the real axis J, Y and the Hankel functions that grow there (and
// beside the imaginary axis I, and K in the left half plane, which are the
// same functions at a turned argument) exceed the double range by far; the
// expansions would take some ten thousand instructions only to round the
// value to infinities. Here the first two terms of the Hankel expansion, with
// Olver's bound on the rest, give a lower bound on each part's modulus; where
// both pass 2^1024 the parts are the infinities of their signs at once.
//
// The growing Hankel function at w (H(2) for Im w > 0, H(1) for Im w < 0),
// omega = w - nu pi/2 - pi/4, principal square root:
//   H(w) = (2/(pi w))^(1/2) e^(-+i omega) (q + R),  q = 1 -+ i a_1/w,
//   |R| <= 2 |a_2| V_2 e^(|nu^2 - 1/4| V_1),
//   a_1 = (4nu^2 - 1)/8,  a_2 = (4nu^2 - 1)(4nu^2 - 9)/128,
// Olver's bound, V_l the variation of t^-l along the path from w to -+i
// infinity: where Re w >= 0 (|arg w| <= pi/2 on the growing side) V_l <=
// chi(l) |w|^-l, beyond it V_l <= 2 chi(l) |Im w|^-l, with chi(1) = pi/2,
// chi(2) = 2. So H = M e^(i theta) (q + R) with
//   M = e^|Im w| (2/(pi |w|))^(1/2),
//   theta = -+(Re w - nu pi/2 - pi/4) - arg(w)/2,
// and each part of S e^(i s) H is at least S M (|that part of e^(i (theta
// + s)) q| - |R|). The function itself is S e^(i s) H plus, for J, Y and I,
// S times the decaying Hankel function, below S M e^(-2|Im w|) (|q| + |R|)
// (its V_l at most the growing one's), under 2^-1000 S M once |Im w| >= 712
// and |R| <= 1.
//
// Rounding: the bound on |R| is held to 1 at most, which needs nu^2 < 3|w|
// (2|a_2| >= nu^4/11 from nu = 2, V_2 >= 2/|w|^2), so with |Re w|, |Im w| <=
// 2^20 theta's terms stay below 2^21: theta as formed is within 7
// roundings of 2^-32, the products nu pi/2 within 2^-39,
// atan2 within 2^-51, 2^-28 in all, and e^(i theta) as formed (the
// library's sine and cosine within 2^-52) within 2^-27.9 per part; q within
// 2^-49 |q|, the products and sums forming e^(i theta) q 2^-51 |q|: each
// part within 2^-27 (1 + |a_1/w|), which PartError = 2^-26 (1 + |a_1/w|)
// covers. |R| as formed within 2^-48 relative (RemainderSlack 2^-40). The
// logarithm of the bound, about 710, within 2^-40; LogMargin 2^-20.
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
// The quick exit: below it the bound hardly ever passes 2^1024 (e^712
// (2/(712 pi))^(1/2) pi/2 is about 2^1023); from it on e^(-2|Im w|) (|q| +
// |R|) < NegligibleOther.
constexpr double MinGrowth = 712.0;
constexpr double NegligibleOther = 0x1p-1000;
constexpr double MaxModulus = 0x1p20;
constexpr double PartError = 0x1p-26;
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

// The parts of e^(i theta) q, and the least of their moduli less every
// error of the phase and the expansion: each part of the function is at
// least S M times that, with the sign of its part here where it is positive.
struct TPartFactors {
    double Re = 0.0, Im = 0.0, Least = 0.0;
};

TPartFactors PartFactors(const TGrowingHankel& G, double Nu, double Modulus) {
    const std::complex<double> w = G.W;
    const bool upper = w.imag() > 0.0, right = w.real() >= 0.0;
    const double fourNuSquared = 4.0 * Nu * Nu;
    const double a1 = (fourNuSquared - 1.0) / 8.0, a2 = (fourNuSquared - 1.0) * (fourNuSquared - 9.0) / 128.0;
    const double v1 = right ? HalfPi / Modulus : Pi / std::fabs(w.imag());
    const double v2 = right ? 2.0 / (Modulus * Modulus) : 4.0 / (w.imag() * w.imag());
    const double remainder = 2.0 * std::fabs(a2) * v2 * std::exp(std::fabs(Nu * Nu - 0.25) * v1) * RemainderSlack;
    // q = 1 -+ i a_1/w, i/w = (Im w + i Re w)/|w|^2.
    const double scale = (upper ? -a1 : a1) / (Modulus * Modulus);
    const double qRe = 1.0 + scale * w.imag(), qIm = scale * w.real();
    const double omega = w.real() - Nu * HalfPi - QuarterPi;
    const double theta = (upper ? -omega : omega) - 0.5 * std::atan2(w.imag(), w.real()) + G.Shift;
    const double cosine = std::cos(theta), sine = std::sin(theta);
    TPartFactors f;
    f.Re = cosine * qRe - sine * qIm;
    f.Im = sine * qRe + cosine * qIm;
    const double partError = PartError * (1.0 + std::fabs(a1) / Modulus);
    f.Least = remainder <= 1.0 ? std::min(std::fabs(f.Re), std::fabs(f.Im)) - partError - remainder - NegligibleOther
                               : 0.0;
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
    Out.Value = {std::copysign(infinity, f.Re), std::copysign(infinity, f.Im)};
    Out.Ierr = 2;
    Out.Underflow = false;
    return true;
}

} // namespace Kelrune::Native::Detail
