#include "kelrune/native/mathext/detail/AiryFast.h"

#include <arb_hypgeom.h>

#include <cmath>

#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

namespace {

using TComplex = std::complex<double>;

// The precision of the balls around the series: the double-double sum
// carries about 106 bits, so more would not narrow the ball.
constexpr slong Precision = 128;
// Below this modulus the series' terms would reach the subnormal range.
constexpr double MinModulus = 0x1p-200;
// Beyond this the term count grows past what pays off.
constexpr double MaxModulus = 20.0;
// The series' terms reach about e^|zeta| while the value may be as small as
// e^(-|zeta|): the bound, about 2^-92 of the terms, then rounds only while
// the ratio stays below about e^26 (2^37). Past that the attempt is not made
// at all.
constexpr double MaxCancellation = 26.0;

// The same for Ai (e^(-Re zeta)) and Bi (e^|Re zeta|), zeta = 2/3 z^(3/2).
double AiryCancellation(bool B, TComplex z) {
    const double modulus = std::abs(z);
    const double zetaModulus = 2.0 / 3.0 * modulus * std::sqrt(modulus);
    const double zetaReal = zetaModulus * std::cos(1.5 * std::arg(z));
    return zetaModulus + (B ? -std::fabs(zetaReal) : zetaReal);
}

// z^2 from the exact parts: the products are exact, only the difference of
// the squares rounds (3 u^2 |z|^2).
TDdComplex Square(TComplex z) {
    return {TwoProd(z.real(), z.real()) - TwoProd(z.imag(), z.imag()), TwoProd(z.real(), z.imag()) * 2.0};
}

TDdComplex Exact(TComplex z) { return {{z.real(), 0.0}, {z.imag(), 0.0}}; }

void SetBall(acb_ptr Res, TComplex z) { acb_set_d_d(Res, z.real(), z.imag()); }

TDd Thirds(double N) { return TDd{N, 0.0} / TDd{3.0, 0.0}; }

// Ai(0), Ai'(0), Bi(0), Bi'(0).
struct TAiryOrigin {
    TRealBall Ai, AiPrime, Bi, BiPrime;
    TAiryOrigin() {
        TRealBall third, g23, g13, power;
        arb_set_ui(third, 1);
        arb_div_ui(third, third, 3, Precision);
        arb_mul_2exp_si(g23, third, 1);
        arb_rgamma(g23, g23, Precision); // 1/Gamma(2/3)
        arb_rgamma(g13, third, Precision); // 1/Gamma(1/3)
        arb_set_ui(power, 3);
        arb_pow(power, power, third, Precision); // 3^(1/3)
        // Ai(0) = 3^(-2/3) / Gamma(2/3), Ai'(0) = -3^(-1/3) / Gamma(1/3).
        arb_mul(Ai, power, power, Precision);
        arb_div(Ai, g23, Ai, Precision);
        arb_div(AiPrime, g13, power, Precision);
        arb_neg(AiPrime, AiPrime);
        // Bi(0) = 3^(-1/6) / Gamma(2/3), Bi'(0) = 3^(1/6) / Gamma(1/3).
        arb_sqrt(power, power, Precision);
        arb_div(Bi, g23, power, Precision);
        arb_mul(BiPrime, g13, power, Precision);
    }
};

} // namespace

// With W = z^3/9 and F(b) = 0F1(; b; W):
//   Ai  = Ai(0)  F(2/3) + Ai'(0) z F(4/3),
//   Ai' = Ai'(0) F(1/3) + Ai(0) z^2/2 F(5/3),
// and Bi, Bi' alike with Bi(0), Bi'(0).
bool FastAiry(bool B, bool Derivative, bool Scaled, TComplex z, TRoundedValue& Out) {
    const double modulus = std::abs(z);
    if (modulus < MinModulus || modulus > MaxModulus || AiryCancellation(B, z) > MaxCancellation)
        return false;
    // z^2 (3 u^2), times z (15 u^2), over 9 (15 u^2): within SeriesInputError.
    const TDdComplex w = Square(z) * Exact(z) / TDd{9.0, 0.0};
    TSeriesSum first, second;
    if (!SumHypergeometric0F1(Thirds(Derivative ? 1 : 2), w, first) ||
        !SumHypergeometric0F1(Thirds(Derivative ? 5 : 4), w, second))
        return false;
    thread_local const TAiryOrigin origin;
    arb_srcptr atZero = B ? origin.Bi : origin.Ai;
    arb_srcptr slopeAtZero = B ? origin.BiPrime : origin.AiPrime;
    TBall value, other, factor;
    SeriesBall(value, first, Precision);
    SeriesBall(other, second, Precision);
    SetBall(factor, z);
    if (Derivative) {
        acb_mul(factor, factor, factor, Precision); // exact: 106 bits
        acb_mul_2exp_si(factor, factor, -1);
        acb_mul_arb(value, value, slopeAtZero, Precision);
        acb_mul_arb(factor, factor, atZero, Precision);
    } else {
        acb_mul_arb(value, value, atZero, Precision);
        acb_mul_arb(factor, factor, slopeAtZero, Precision);
    }
    acb_addmul(value, other, factor, Precision);
    if (Scaled) {
        TBall Z;
        SetBall(Z, z);
        ScaleAiry(value, B, Z, Precision);
    }
    return RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
