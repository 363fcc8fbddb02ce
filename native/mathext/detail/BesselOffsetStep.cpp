#include "kelrune/native/mathext/detail/BesselOffsetStep.h"

#include <arb.h>

#include <cmath>
#include <vector>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselTurning.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
constexpr double MinOrder = 20.0, MaxOrder = 1e4;
constexpr double MaxRelativeOffset = 0x1p-8;
// From this modulus the ball path starts at the precisions
// LargeOrderMinPartExponent assumes.
constexpr double MinModulus = 30.0;
// The sums stop once their rest is below this fraction of the leading
// term's modulus (the value's smallest part that can round lies far above
// it: a part of 2^-70 of the value would need a bound near 2^-123); past
// MaxTerms the path declines.
constexpr double RestFraction = 0x1p-130;
constexpr int MaxTerms = 80;

// Real balls C[0 .. Count - 1], cleared with the vector.
class TRealBalls {
public:
    explicit TRealBalls(slong Count) : FCount(Count), FBalls(_arb_vec_init(Count)) {}
    ~TRealBalls() { _arb_vec_clear(FBalls, FCount); }
    TRealBalls(const TRealBalls&) = delete;
    TRealBalls& operator=(const TRealBalls&) = delete;
    arb_ptr operator[](slong I) { return FBalls + I; }

private:
    slong FCount;
    arb_ptr FBalls;
};

bool InBand(std::complex<double> W, double Nu) {
    return Nu >= MinOrder && Nu <= MaxOrder && W.real() > 0.0 && std::isfinite(W.real()) && W.imag() != 0.0 &&
           std::fabs(W.imag()) <= MaxRelativeOffset * W.real();
}

// Whether Nu + Shift is exact as a double.
bool ExactSum(double Nu, double Shift) { return TwoSum(Nu, Shift).Lo == 0.0; }

// B := (1 - lambda^2) x/2 = y^2/(2x) - iy (or its negative, Negate), as a ball.
void OffsetFactor(acb_ptr B, double X, double Y, bool Negate) {
    TRealBall x;
    arb_set_d(x, X);
    arb_set_d(acb_realref(B), Y);
    arb_sqr(acb_realref(B), acb_realref(B), Precision);
    arb_div(acb_realref(B), acb_realref(B), x, Precision);
    arb_mul_2exp_si(acb_realref(B), acb_realref(B), -1);
    arb_set_d(acb_imagref(B), -Y);
    if (Negate)
        acb_neg(B, B);
}

// An upper bound on the modulus of a ball, as a double.
double Upper(arb_srcptr X) {
    mag_t m;
    mag_init(m);
    arb_get_mag(m, X);
    const double value = mag_get_d(m);
    mag_clear(m);
    return value;
}

double Upper(acb_srcptr X) {
    mag_t m;
    mag_init(m);
    acb_get_mag(m, X);
    const double value = mag_get_d(m);
    mag_clear(m);
    return value;
}

// Res := lambda^Nu (sum_(k<=Last) c^k/k! C[k] + the ball of radius Rest
// in each part), lambda = W/x. The terms c^k/k! are balls, so the products
// by the real C[k] carry C's errors into each part through that part of the
// factor alone.
void MultiplicationSum(acb_ptr Res, std::complex<double> W, double Nu, acb_srcptr C, TRealBalls& Values, int Last,
                       double Rest) {
    TBall power, term, lambda;
    TRealBall scale;
    acb_one(power);
    acb_zero(Res);
    for (int k = 0; k <= Last; ++k) {
        acb_mul_arb(term, power, Values[k], Precision);
        acb_add(Res, Res, term, Precision);
        acb_mul(power, power, C, Precision);
        acb_div_ui(power, power, static_cast<ulong>(k + 1), Precision);
    }
    mag_t rest;
    mag_init(rest);
    mag_set_d(rest, Rest);
    acb_add_error_mag(Res, rest);
    mag_clear(rest);
    acb_set_d_d(lambda, W.real(), W.imag());
    arb_set_d(scale, W.real());
    acb_div_arb(lambda, lambda, scale, Precision);
    arb_set_d(scale, Nu);
    acb_pow_arb(lambda, lambda, scale, Precision);
    acb_mul(Res, Res, lambda, Precision);
}

// Next := (2 mu/x) Current + Previous, mu = Nu + Shift (exact as a ball,
// where it may not be as a double), the step of K's recurrence upward and
// of I's downward.
void RecurrenceStep(arb_ptr Next, arb_srcptr Current, arb_srcptr Previous, double Nu, slong Shift, double X) {
    TRealBall factor, x;
    arb_set_d(factor, Nu);
    arb_add_si(factor, factor, Shift, Precision);
    arb_mul_2exp_si(factor, factor, 1);
    arb_set_d(x, X);
    arb_div(factor, factor, x, Precision);
    arb_mul(Next, factor, Current, Precision);
    arb_add(Next, Next, Previous, Precision);
}

} // namespace

// K_(mu+1) = (2 mu/x) K_mu + K_(mu-1), every term positive: the recurrence
// upward from K_(nu-1) and K_nu (the uniform expansion; nu - 1 is exact as
// a double, nu + 1 need not be; below the order 21 from K_nu and K_(nu+1)
// where nu + 1 is exact) keeps the balls' relative radii. The rest after term k: K rises with the order (mu >= 0),
// so K_(mu+1) <= (2 mu/x + 1) K_mu and the terms t_j = |b|^j/j! K_(nu+j)
// shrink at least by rho_j = |b| (2 (nu + j)/x + 1)/(j + 1), which falls
// with j (2 nu + x >= 2); after term k the rest is at most
// t_(k+1)/(1 - rho_(k+1)) where rho_(k+1) < 1, t_(k+1) from the upper
// bounds of the balls (|b| and the moduli rounded up, the factors taken
// within 1 + 2^-40).
bool KBesideRealAxis(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res) {
    if (!InBand(W, Nu))
        return false;
    const double x = W.real();
    TRealBalls values(MaxTerms + 2);
    TBall start, c;
    TRealBall below;
    if (!KUniform(x, Nu, Scaled, start, Precision))
        return false;
    arb_set(values[0], acb_realref(static_cast<acb_ptr>(start)));
    if (Nu - 1.0 >= MinOrder) {
        if (!KUniform(x, Nu - 1.0, Scaled, start, Precision))
            return false;
        arb_set(below, acb_realref(static_cast<acb_ptr>(start)));
        RecurrenceStep(values[1], values[0], below, Nu, 0, x);
    } else {
        if (!ExactSum(Nu, 1.0) || !KUniform(x, Nu + 1.0, Scaled, start, Precision))
            return false;
        arb_set(values[1], acb_realref(static_cast<acb_ptr>(start)));
    }
    OffsetFactor(c, x, W.imag(), false);
    const double cUpper = Upper(c) * (1.0 + 0x1p-40), leading = Upper(values[0]);
    double powerUpper = 1.0, rest = INFINITY;
    int last = 0;
    for (int k = 0; k < MaxTerms; ++k) {
        powerUpper = powerUpper * cUpper / (k + 1.0) * (1.0 + 0x1p-40); // |b|^(k+1)/(k+1)!
        const double rho = cUpper * (2.0 * (Nu + k + 1.0) / x + 1.0) / (k + 2.0) * (1.0 + 0x1p-40);
        rest = rho < 1.0 ? powerUpper * Upper(values[k + 1]) / (1.0 - rho) * (1.0 + 0x1p-40) : INFINITY;
        last = k;
        if (rest <= RestFraction * leading)
            break;
        RecurrenceStep(values[k + 2], values[k + 1], values[k], Nu, k + 1, x);
    }
    if (!(rest <= RestFraction * leading))
        return false;
    MultiplicationSum(Res, W, Nu, c, values, last, rest);
    if (Scaled) {
        // K_nu(x) e^x from the expansion; e^W = e^x e^(iy).
        TBall phase;
        acb_set_d_d(phase, 0.0, W.imag());
        acb_exp(phase, phase, Precision);
        acb_mul(Res, Res, phase, Precision);
    }
    return acb_is_finite(Res);
}

// I falls as the order rises (mu >= 0): I_(nu+k) <= I_nu, so the rest after
// term N is at most I_nu |b|^(N+1)/(N+1)! / (1 - |b|/(N+2)). The values at
// nu + k, k <= N, come from the expansion at nu + N + 1 and nu + N and the
// recurrence downward I_(mu-1) = (2 mu/x) I_mu + I_(mu+1), every term
// positive (the balls keep their relative radii); N is the least with that
// rest below RestFraction I_nu.
bool IBesideRealAxis(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res) {
    if (!InBand(W, Nu))
        return false;
    const double x = W.real();
    TBall c, top;
    OffsetFactor(c, x, W.imag(), true);
    const double cUpper = Upper(c) * (1.0 + 0x1p-40);
    // The terms needed relative to the leading one.
    double powerUpper = 1.0, tail = INFINITY;
    int last = -1;
    for (int k = 0; k < MaxTerms; ++k) {
        powerUpper = powerUpper * cUpper / (k + 1.0) * (1.0 + 0x1p-40);
        const double ratio = cUpper / (k + 2.0);
        tail = ratio < 1.0 ? powerUpper / (1.0 - ratio) * (1.0 + 0x1p-40) : INFINITY;
        if (tail <= RestFraction) {
            last = k;
            break;
        }
    }
    if (last < 0)
        return false;
    // The starting orders must be exact as doubles.
    if (!ExactSum(Nu, last + 1.0) || !ExactSum(Nu, last))
        return false;
    const double upper = Nu + (last + 1.0), lower = Nu + last;
    TRealBalls values(last + 2);
    if (!IUniform(x, upper, Scaled, top, Precision))
        return false;
    arb_set(values[last + 1], acb_realref(static_cast<acb_ptr>(top)));
    if (!IUniform(x, lower, Scaled, top, Precision))
        return false;
    arb_set(values[last], acb_realref(static_cast<acb_ptr>(top)));
    for (int k = last; k > 0; --k)
        RecurrenceStep(values[k - 1], values[k], values[k + 1], Nu, k, x);
    MultiplicationSum(Res, W, Nu, c, values, last, tail * Upper(values[0]) * (1.0 + 0x1p-40));
    // The scaled values are I e^(-x), e^(-Re W) as wanted.
    return acb_is_finite(Res);
}

bool OffsetStepBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (!(Kind == TBesselKind::K || Kind == TBesselKind::I) || !(z.real() >= MinModulus))
        return false;
    TBall value;
    return (Kind == TBesselKind::K ? KBesideRealAxis(z, Nu, Scaled, value) : IBesideRealAxis(z, Nu, Scaled, value)) &&
           Decisive(value, LargeOrderMinPartExponent(Kind)) && RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
