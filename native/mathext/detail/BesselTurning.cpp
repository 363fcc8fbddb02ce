#include "kelrune/native/mathext/detail/BesselTurning.h"

#include <array>
#include <cmath>

#include "kelrune/native/mathext/detail/BesselAsymptotic.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselLargeOrder.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr slong Precision = 128;
constexpr double MinOrder = 20.0;
// From this modulus the ball path starts at 320 bits for these orders.
constexpr double MinDecisiveModulus = 30.0;
// The recurrence starts where the fast paths give Y at x to about 2^-80 or
// better: from K's expansion for large arguments at orders with nu^2 <= 4x
// (its bound grows as e^(nu^2/x); it is cheaper than the uniform
// expansion, and the recurrence's steps in double-double cost little), or,
// where that would take too many steps, from K's uniform expansion at about
// this fraction of x (x/nu >= 1.8, beyond the turning point by enough for
// its bound to reach about 2^-66).
constexpr double AsymptoticStartSquared = 4.0;
constexpr double UniformStart = 0.55;
// Past this fraction of the value the bound cannot round.
constexpr double MaxRelativeError = 0x1p-56;
// At most this many orders of recurrence up to nu, and this many beyond it
// for the sums beside the axis (the bound's sums in doubles are budgeted
// for MaxOrders).
constexpr double MaxSteps = 256.0;
constexpr int MaxTerms = 48;
// J's recurrence downward starts at most this many orders above nu, and
// Y's upward run goes one order beyond it.
constexpr int MaxAbove = 320;
constexpr int MaxOrders = 256 + MaxAbove + 2;

// Res := Hi + Lo, exact at 128 bits.
void SetDd(arb_ptr Res, TDd X) {
    TRealBall low;
    arb_set_d(low, X.Lo);
    arb_set_d(Res, X.Hi);
    arb_add(Res, Res, low, Precision);
}

// Widens Res by Error (rounded up).
void AddError(arb_ptr Res, double Error) {
    mag_t error;
    mag_init(error);
    mag_set_d(error, Error);
    arb_add_error_mag(Res, error);
    mag_clear(error);
}

// The ball X's midpoint as a double-double and the distance from it to the
// exact value the ball holds (the radius and 2^-104 of the midpoint for the
// rounding of its low part).
TDd Midpoint(arb_srcptr X, double& Distance) {
    const TDd m = BallMidpoint(X);
    Distance = (mag_get_d(arb_radref(X)) + 0x1p-104 * std::fabs(m.Hi)) * (1.0 + 0x1p-40);
    return m;
}

// An upper bound on |J_mu(x)|, x > 0, mu >= Mu0 > 0: Landau's
// |J_mu(x)| <= 0.674885 mu^(-1/3) <= 0.675 Mu0^(-1/3) (Landau, "Bessel
// functions: monotonicity and bounds", 2000), passed in as Landau, and below
// the turning point (mu > x, t = x/mu, s = sqrt(1 - t^2))
//   0 < J_mu(mu t) <= exp(mu (s - ln((1 + s)/t))),
// taken for t >= 2^-10, the exponent in doubles: s and the logarithm (below
// 8 in size) each within a few ulp, times mu <= 1e4, its error is below
// 2^-33, covered by the factor 1 + 2^-20.
double JBound(double Mu, double X, double Landau) {
    if (!(Mu > X && X >= 0x1p-10 * Mu))
        return Landau;
    const double t = X / Mu, s = std::sqrt((1.0 - t) * (1.0 + t));
    return std::min(Landau, std::exp(Mu * (s - std::log((1.0 + s) / t))) * (1.0 + 0x1p-20) + 0x1p-1000);
}

// JBound at the orders Mu0 + i, taken once per four orders: at the block's
// lowest order, which bounds the others (JBound does not rise with the
// order; the orders in doubles within an ulp, inside its factor 1 + 2^-20).
// Its exponential and logarithm at every order were a third of the
// recurrences' time.
struct TJBounds {
    double Mu0, X, Landau;
    int Block = -1;
    double Value = 0.0;
    double At(int I) {
        if (I >> 2 != Block) {
            Block = I >> 2;
            Value = JBound(Mu0 + 4.0 * Block, X, Landau);
        }
        return Value;
    }
};

// Res := Y_Mu(X), X > 0, from K's expansion for large arguments at -iX:
//   Y_mu(x) = Im H(1)_mu(x) = Im(2/(pi i) e^(-i mu pi/2) K_mu(-ix)),
// K as the ball of its double-double sum and bound, the factor as a ball.
bool AsymptoticRealY(double X, double Mu, acb_ptr Res) {
    TSeriesSum k;
    long exponent = 0;
    if (!KAsymptotic({0.0, -X}, Mu, false, k, exponent))
        return false;
    TBall value, factor;
    TRealBall part, halfOrder, pi;
    SetDd(acb_realref(static_cast<acb_ptr>(value)), k.Sum.Re);
    SetDd(acb_imagref(static_cast<acb_ptr>(value)), k.Sum.Im);
    AddError(acb_realref(static_cast<acb_ptr>(value)), k.Error);
    AddError(acb_imagref(static_cast<acb_ptr>(value)), k.Error);
    acb_mul_2exp_si(value, value, exponent);
    // 2/(pi i) e^(-i mu pi/2) = -(2i/pi) e^(-i mu pi/2).
    arb_set_d(halfOrder, -Mu);
    arb_mul_2exp_si(halfOrder, halfOrder, -1);
    arb_sin_cos_pi(acb_imagref(static_cast<acb_ptr>(factor)), acb_realref(static_cast<acb_ptr>(factor)), halfOrder,
                   Precision);
    acb_mul(value, value, factor, Precision);
    arb_const_pi(pi, Precision);
    // Im(-(2i/pi) v) = -(2/pi) Re v.
    arb_div(part, acb_realref(static_cast<acb_ptr>(value)), pi, Precision);
    arb_mul_2exp_si(part, part, 1);
    arb_neg(part, part);
    acb_set_arb(Res, part);
    return arb_is_finite(part);
}

// The recurrence Y_(mu+1)(x) = (2 mu/x) Y_mu(x) - Y_(mu-1)(x) from Y at
// Mu0 and Mu0 + 1 (Values and Errors [0] and [1]) to Mu0 + Last, in
// double-double: Values[i] the value at Mu0 + i, Errors[i] its bound.
//
// Its error. Let y_i be the computed values at the orders mu_i = Mu0 + i,
// e_i = y_i - Y_(mu_i) their errors (e_0, e_1 those of the starting values)
// and d_i the rounding of step i, which forms y_(i+1): the errors
// satisfy e_(i+1) = c_i e_i - e_(i-1) + d_i, c_i = 2 mu_i/x, the recurrence
// itself, whose solutions are a J_mu + b Y_mu. The one with G(i) = 0,
// G(i+1) = 1 is, by the Casoratian J_(mu+1) Y_mu - J_mu Y_(mu+1) = 2/(pi x),
//   G_i(n) = (pi x/2) (J_(mu_n) Y_(mu_i) - Y_(mu_n) J_(mu_i)),
// and so
//   e_n = e_1 G_0(n) - e_0 G_1(n) + sum_(1<=i<n) d_i G_i(n),
//   |e_n| <= (pi x/2) (B_n P_n + Q_n |Y_(mu_n)|),
// with B_i >= |J_(mu_i)(x)| (JBound), P_n = |e_1| Ybar_0 + |e_0| Ybar_1 +
// sum |d_i| Ybar_i and Q_n = |e_1| B_0 + |e_0| B_1 + sum |d_i| B_i, Ybar_i =
// |y_i| + E_i >= |Y_(mu_i)|. With |Y_(mu_n)| <= |y_n| + |e_n| that gives
//   |e_n| <= E_n = (pi x/2) (B_n P_n + Q_n |y_n|) / (1 - (pi x/2) Q_n)
// where (pi x/2) Q_n < 1. Unlike the recurrence's own majorant (|c_i| e_i +
// e_(i-1), which grows about a bit per order where mu < x), this follows
// the true growth: below the turning point J falls as Y grows, and B_i Ybar_i
// stays near 1/(pi mu_i).
//
// Each step: c_i = mu_i (2/x), 2/x a double-double quotient (15u^2
// relative, u = 2^-53) times mu_i, exact as a double-double (7u^2); the
// product c_i y_i 7u^2 more, the difference 3u^2 of |c_i y_i| + |y_(i-1)|:
// in all below 35u^2 (|c_i y_i| + |y_(i-1)|) < 2^-100 (|c_i y_i| + |y_(i-1)|),
// taken with the leading parts (within 2^-52 of the moduli) as d_i's bound.
// The sums of non-negative terms in doubles round by at most 2^-43 relative
// over the at most MaxOrders < 2^10 steps, within the factors 1 + 2^-40.
KELRUNE_DD_CLONES bool Recur(double X, double Mu0, int Last, TDd* Values, double* Errors) {
    const double halfPiX = 1.5707963267948966 * X * (1.0 + 0x1p-50);
    const TDd twoOverX = TDd{2.0, 0.0} / TDd{X, 0.0};
    const double mu0 = Mu0;
    const TDd Y0 = Values[0], Y1 = Values[1];
    const double E0 = Errors[0], E1 = Errors[1];
    const double landau = 0.675 / std::cbrt(mu0) * (1.0 + 0x1p-40);
    TJBounds bounds{mu0, X, landau};
    double bPrevious = bounds.At(0), b = bounds.At(1);
    // r = B_n P_n, kept as such: P_n alone (about 2^-100 Y^2) would overflow
    // where Y passes 2^560; B falls as Y grows (B_i Ybar_i stays small).
    double r = E1 * ((std::fabs(Y0.Hi) + E0) * b) + E0 * ((std::fabs(Y1.Hi) + E1) * b);
    double q = E1 * bPrevious + E0 * b;
    TDd previous = Y0, current = Y1;
    double error = E1;
    for (int i = 1; i < Last; ++i) {
        // mu_i exactly (past a power of two above nu the double sum rounds).
        const TDd c = twoOverX * TwoSum(mu0, i);
        const TDd product = c * current;
        const TDd next = product - previous;
        const double rounding = 0x1p-100 * (std::fabs(product.Hi) + std::fabs(previous.Hi));
        // d_i pairs with Y at mu_i (the current order).
        q += rounding * b;
        const double bNext = bounds.At(i + 1);
        r = r * (bNext / b) + rounding * ((std::fabs(current.Hi) + error) * (1.0 + 0x1p-50) * bNext);
        b = bNext;
        const double denominator = 1.0 - halfPiX * q * (1.0 + 0x1p-40);
        if (!(denominator > 0.5) || !std::isfinite(next.Hi))
            return false;
        error = halfPiX * (r + q * std::fabs(next.Hi)) * (1.0 + 0x1p-40) / denominator;
        if (!std::isfinite(error))
            return false;
        previous = current;
        current = next;
        Values[i + 1] = next;
        Errors[i + 1] = error;
    }
    return true;
}

} // namespace

// The ball path takes a part whose ball holds zero as 0 where it is below
// 2^-69 of the value, and its balls (from 320 bits at orders from 20 and
// |z| >= 30, see LargeOrderStartingPrecision; from 80 below |z| = 30, where
// this path serves only Y on the axis, with no such part) leave parts in
// their radius from about 2^-310 of the value on: the turning-point paths
// take MinPartExponent = 300.
bool Decisive(acb_srcptr Value, slong MinPartExponent) {
    const auto decisive = [MinPartExponent](arb_srcptr Part, arb_srcptr Other) {
        if (arb_is_zero(Part))
            return true;
        if (arb_contains_zero(Part))
            return false;
        mag_t part, other;
        mag_init(part);
        mag_init(other);
        arb_get_mag_lower(part, Part);
        arb_get_mag(other, Other);
        mag_mul_2exp_si(other, other, -MinPartExponent);
        const bool large = mag_cmp(part, other) >= 0;
        mag_clear(part);
        mag_clear(other);
        return large;
    };
    return decisive(acb_realref(Value), acb_imagref(Value)) && decisive(acb_imagref(Value), acb_realref(Value));
}

slong LargeOrderMinPartExponent(TBesselKind Kind) {
    return Kind == TBesselKind::K || Kind == TBesselKind::H1 || Kind == TBesselKind::H2 ? 300 : 140;
}

namespace {

// Res := J + iY (Plus) or J - iY, times e^(-+ix) where Scaled.
void Hankel(acb_ptr Res, acb_srcptr J, acb_srcptr Y, bool Plus, double X, bool Scaled) {
    acb_mul_onei(Res, Y);
    if (!Plus)
        acb_neg(Res, Res);
    acb_add(Res, Res, J, Precision);
    if (Scaled) {
        TBall exponent;
        acb_set_d_d(exponent, 0.0, Plus ? -X : X);
        ScaleByCexp(Res, exponent, Precision);
    }
}

} // namespace

namespace {

// Y at x at the orders Nu - Steps + i, i <= Steps + Extra, and their bounds.
struct TOrders {
    int Steps = 0;
    std::array<TDd, MaxOrders> Value;
    std::array<double, MaxOrders> Error;
};

// The recurrence from starting orders below Nu (see Recur) up to Nu + Extra
// (Extra <= MaxAbove + 1).
bool RealOrders(double X, double Nu, int Extra, TOrders& Out) {
    if (!(Nu >= MinOrder && X > 0.0 && Nu <= 1e4 && Extra <= MaxAbove + 1))
        return false;
    // The starting orders Nu - Steps and Nu - Steps + 1 and their source.
    const auto start = [&](double Target, bool Uniform, TBall& First, TBall& Second) {
        const double steps = std::ceil(Nu - Target);
        if (!(steps >= 2.0 && steps <= MaxSteps))
            return false;
        Out.Steps = static_cast<int>(steps);
        const double mu = Nu - Out.Steps;
        return Uniform ? mu >= MinOrder && UniformRealY(X, mu, First) && UniformRealY(X, mu + 1.0, Second)
                       : mu >= 1.0 && AsymptoticRealY(X, mu, First) && AsymptoticRealY(X, mu + 1.0, Second);
    };
    TBall first, second;
    if (!start(std::sqrt(AsymptoticStartSquared * X), false, first, second) &&
        !start(UniformStart * X, true, first, second))
        return false;
    Out.Value[0] = Midpoint(acb_realref(static_cast<acb_ptr>(first)), Out.Error[0]);
    Out.Value[1] = Midpoint(acb_realref(static_cast<acb_ptr>(second)), Out.Error[1]);
    return Recur(X, Nu - Out.Steps, Out.Steps + Extra, Out.Value.data(), Out.Error.data());
}

} // namespace

bool YByRecurrence(double X, double Nu, acb_ptr Res) {
    TOrders orders;
    if (!RealOrders(X, Nu, 0, orders))
        return false;
    const TDd value = orders.Value[orders.Steps];
    const double error = orders.Error[orders.Steps];
    if (!(error <= MaxRelativeError * std::fabs(value.Hi)))
        return false;
    acb_zero(Res);
    SetDd(acb_realref(Res), value);
    AddError(acb_realref(Res), error);
    return true;
}

namespace {

// Roughly -ln(J_mu(x)/|Y_mu(x)|) above the turning point (2 mu (artanh s -
// s), s = sqrt(1 - x^2/mu^2)), 0 below it: where J is negligible beside Y,
// and where the recurrence downward may start.
double Recessiveness(double X, double Mu) {
    if (!(Mu > X))
        return 0.0;
    const double t = X / Mu, s = std::sqrt((1.0 - t) * (1.0 + t));
    return 2.0 * Mu * (std::atanh(s) - s);
}

// The order Nu + Top where J's recurrence downward starts for the orders up
// to Nu + Extra: J/|Y| there about e^-50 of its size at Nu + Extra; 0 where
// that lies beyond MaxAbove.
int TopOrder(double X, double Nu, int Extra) {
    const double goal = Recessiveness(X, Nu + Extra) + 50.0;
    int low = Extra + 2, high = MaxAbove - 1;
    if (Recessiveness(X, Nu + high) < goal)
        return 0;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (Recessiveness(X, Nu + middle) >= goal)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// J at x at the orders Nu + k, k <= Extra, with bounds, by the recurrence
// downward (J is the recessive solution as the order grows, so that is its
// stable direction) from f_(Top+1) = 0, f_Top = 1 (Y and its bounds, from the
// upward run, at the orders Nu + k, k <= Top + 1):
//   f_(k-1) = (2 (nu + k)/x) f_k - f_(k+1).
// f solves the recurrence, f = alpha J + beta Y, and by the Casoratian
// (J_(mu+1) Y_mu - J_mu Y_(mu+1) = 2/(pi x)) at the top, where f's values
// are exact, alpha = -(pi x/2) Y_(N+1) (N = nu + Top); f_(N+1) = 0 gives
// beta = -alpha J_(N+1)/Y_(N+1). So
//   J_mu = s f_mu + tau Y_mu,  s = -2/(pi x Y_(N+1)),  tau = J_(N+1)/Y_(N+1),
// and |tau| <= B_(N+1)/(|y_(N+1)| - E_(N+1)) (B of JBound, y and E the
// upward run's value and bound): the truncation, below 2^-60 or so of J at
// the orders wanted where Top is taken as TopOrder takes it.
//
// The recurrence's rounding. A rounding d_i in forming f at order m_i - 1
// (from m_i and m_i + 1) reaches order n < m_i as d_i G_i(n), G_i the
// solution with G_i(m_i - 1) = 1, G_i(m_i) = 0, by the Casoratian
//   G_i(n) = -(pi x/2) (J_n Y_(m_i) - Y_n J_(m_i)),
// so the computed f_n is within (pi x/2) (B_n P_n + Ybar_n Q_n) of f_n,
// P_n = sum |d_i| Ybar_(m_i), Q_n = sum |d_i| B_(m_i) over the steps down to
// order n, Ybar = |y| + E >= |Y| from the upward run. Each step rounds by
// below 2^-100 (|c_i f_(m_i)| + |f_(m_i + 1)|), as Recur's steps (the order
// formed exactly as a double-double, TwoSum(nu, k)). Unlike the recurrence's
// own majorant this follows the true sizes: above the turning point J falls
// as Y grows and B_m Ybar_m stays near 1/(pi m); through the oscillatory
// orders each step adds about twice its rounding.
//
// s in double-double: pi as a double-double (2^-107), its products by x
// and y_(N+1) and the quotient below 30u^2 < 2^-100 relative, y_(N+1)'s own
// error E_(N+1)/(|y_(N+1)| - E_(N+1)) relative: sigma. Then j = s f (7u^2)
// is within
//   |j| (sigma + 2^-100) + |s| (1 + sigma) (pi x/2) (B P + Ybar Q) + |tau| Ybar
// of J (|y|'s 2^-52 for its low part, the sums in doubles within 1 + 2^-40).
KELRUNE_DD_CLONES bool JDownward(double X, double Nu, int Top, int Extra, const TDd* Y, const double* YError,
                                 TDd* J, double* JError) {
    const double halfPiX = 1.5707963267948966 * X * (1.0 + 0x1p-50);
    const TDd twoOverX = TDd{2.0, 0.0} / TDd{X, 0.0};
    const double landau = 0.675 / std::cbrt(Nu) * (1.0 + 0x1p-40);
    const auto yBar = [&](int K) { return std::fabs(Y[K].Hi) * (1.0 + 0x1p-50) + YError[K]; };
    TJBounds bounds{Nu, X, landau};
    std::array<TDd, MaxTerms + 1> f;
    std::array<double, MaxTerms + 1> p, q;
    TDd above{0.0, 0.0}, current{1.0, 0.0};
    double pSum = 0.0, qSum = 0.0;
    for (int k = Top; k >= 1; --k) {
        const TDd product = (twoOverX * TwoSum(Nu, k)) * current;
        const TDd below = product - above;
        const double rounding = 0x1p-100 * (std::fabs(product.Hi) + std::fabs(above.Hi));
        pSum += rounding * yBar(k);
        qSum += rounding * bounds.At(k);
        if (!std::isfinite(below.Hi) || !std::isfinite(pSum))
            return false;
        above = current;
        current = below;
        if (k - 1 <= Extra) {
            f[k - 1] = current;
            p[k - 1] = pSum;
            q[k - 1] = qSum;
        }
    }
    const TDd yTop = Y[Top + 1];
    const double yTopLow = std::fabs(yTop.Hi) * (1.0 - 0x1p-52) - YError[Top + 1];
    if (!(YError[Top + 1] <= MaxRelativeError * std::fabs(yTop.Hi)))
        return false;
    const TDd pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
    const TDd s = TDd{-2.0, 0.0} / ((pi * X) * yTop);
    const double sigma = YError[Top + 1] / yTopLow + 0x1p-100;
    const double sModulus = std::fabs(s.Hi) * (1.0 + 0x1p-50) * (1.0 + sigma);
    const double tau = JBound(Nu + Top + 1, X, landau) / yTopLow;
    for (int k = 0; k <= Extra; ++k) {
        J[k] = s * f[k];
        const double fError = halfPiX * (bounds.At(k) * p[k] + yBar(k) * q[k]);
        JError[k] = (std::fabs(J[k].Hi) * (1.0 + 0x1p-50) * (sigma + 0x1p-100) + sModulus * fError + tau * yBar(k)) *
                    (1.0 + 0x1p-40);
        if (!std::isfinite(JError[k]))
            return false;
    }
    return true;
}

// Y (Orders, from the upward run) and J (Value, Error) at x at the orders
// Nu + k, k <= Extra.
struct TJOrders {
    std::array<TDd, MaxTerms + 1> Value;
    std::array<double, MaxTerms + 1> Error;
};

bool JAndYOrders(double X, double Nu, int Extra, TOrders& Orders, TJOrders& Out) {
    const int top = TopOrder(X, Nu, Extra);
    return top > 0 && RealOrders(X, Nu, top + 1, Orders) &&
           JDownward(X, Nu, top, Extra, Orders.Value.data() + Orders.Steps, Orders.Error.data() + Orders.Steps,
                     Out.Value.data(), Out.Error.data());
}

} // namespace

bool JByRecurrence(double X, double Nu, acb_ptr Res) {
    TOrders orders;
    TJOrders j;
    if (!JAndYOrders(X, Nu, 0, orders, j))
        return false;
    acb_zero(Res);
    SetDd(acb_realref(Res), j.Value[0]);
    AddError(acb_realref(Res), j.Error[0]);
    return true;
}

namespace {

// Res := J_Nu(z), Y_Nu(z), H(1) or H(2) beside the positive real axis, z =
// x + iy, 0 < |y| <= 2^-8 x, from J and Y at x at the orders Nu + k by the
// multiplication theorem (valid for all Bessel functions C where
// |lambda^2 - 1| < 1):
//   C_nu(lambda x) = lambda^nu sum_k a^k/k! C_(nu+k)(x),  lambda = z/x,
//   a = -(lambda^2 - 1) x/2 = y^2/(2x) - iy,
// the sum in double-double (C_(nu+k) = J, Y or J +- iY there), the factor
// lambda^nu as a ball.
//
// Its error: the terms' (the values' bounds E_k times a^k/k!, per part: a
// real value's error E reaches the real part as |Re a^k/k!| E and the
// imaginary one as |Im a^k/k!| E, so that the small imaginary part close
// to the axis does not take the real part's error; J +- iY's Y error the
// other way round; the computed power's parts within 2^-90 of its modulus
// of the exact ones); the rounding: a's real part a quotient
// (18u^2), each a^k/k! one complex product and a division more (30u^2), so
// within 2^-94 of itself for k < 48; its product by C 14u^2 per part, and
// the sums 3u^2 per part of the partial sums of moduli (48 of them): all
// within 2^-93 of sum |a^k/k!| Cbar_k. The rest after term k: for Y,
// |Y_(mu+1)| <= (2mu/x) |Y_mu| + |Y_(mu-1)|, so that upper bounds U that do
// not fall from one order to the next (2mu/x >= 1) go on not falling,
// U_(mu+1) <= (2 mu/x + 1) U_mu; the terms t_j = |a|^j/j! U_(nu+j) then
// shrink at least by rho_j = |a| (2(nu + j)/x + 1)/(j + 1), which falls with
// j, and Y's rest after term k is at most t_(k+1)/(1 - rho_(k+1)), t_(k+1) =
// |a|^(k+1)/(k+1)! (2(nu + k)/x + 1) Ybar_k where Ybar_(k-1) <= Ybar_k. For
// J, |J_mu| <= B_(nu+k+1) for all mu >= nu + k + 1 (JBound: Landau's bound
// below x, the exponential one, falling with the order, above it; its
// order in doubles within an ulp, inside its factor 1 + 2^-20), so J's rest
// is at most B_(nu+k+1) |a|^(k+1)/(k+1)! / (1 - |a|/(k+2)).
// H(1), H(2) = J +- iY far above the turning point of the orders (J/|Y|
// below about e^-55 at nu) take J's sum as part of the error instead of
// computing it: |J_mu(x)| <= B_nu there, so that sum is at most B_nu e^|a|.
// Where J matters the ball then holds zero and the path declines.
bool BesideAxis(TBesselKind Kind, std::complex<double> z, double Nu, acb_ptr Res) {
    const double x = z.real(), y = z.imag();
    const bool wantY = Kind != TBesselKind::J;
    const bool wantJ = Kind == TBesselKind::J || (Kind != TBesselKind::Y && Recessiveness(x, Nu) < 55.0);
    TOrders orders;
    TJOrders j;
    if (!(y != 0.0 && std::fabs(y) <= 0x1p-8 * x) ||
        !(wantJ ? JAndYOrders(x, Nu, MaxTerms, orders, j) : RealOrders(x, Nu, MaxTerms, orders)))
        return false;
    const TDd* values = orders.Value.data() + orders.Steps;
    const double* errors = orders.Error.data() + orders.Steps;
    const double sign = Kind == TBesselKind::H2 ? -1.0 : 1.0;
    const auto term = [&](int K) -> TDdComplex {
        if (!wantJ)
            return {values[K], TDd{}};
        if (!wantY)
            return {j.Value[K], TDd{}};
        return {j.Value[K], values[K] * sign};
    };
    const double landau = 0.675 / std::cbrt(Nu) * (1.0 + 0x1p-40);
    const TDdComplex a{TwoProd(y, y) / TDd{2.0 * x, 0.0}, TDd{-y, 0.0}};
    const double aModulus = (std::fabs(a.Re.Hi) + std::fabs(y)) * (1.0 + 0x1p-40);
    TDdComplex power{{1.0, 0.0}, {0.0, 0.0}}, sum{};
    double moduli = 0.0, errorRe = 0.0, errorIm = 0.0, rest = INFINITY, previous = INFINITY;
    for (int k = 0; k < MaxTerms; ++k) {
        const double yBound = std::fabs(values[k].Hi) * (1.0 + 0x1p-50) + errors[k];
        // The value's errors per part: J's (or Y's alone) in the real part,
        // Y's in the imaginary part of J +- iY.
        const double termRe = wantJ ? j.Error[k] : errors[k], termIm = wantJ && wantY ? errors[k] : 0.0;
        const TDdComplex value = term(k);
        const double bound = ModulusBound(value) * (1.0 + 0x1p-50) + termRe + termIm;
        const double powerModulus = ModulusBound(power) * (1.0 + 0x1p-40);
        const double powerRe = std::fabs(power.Re.Hi) + 0x1p-90 * powerModulus;
        const double powerIm = std::fabs(power.Im.Hi) + 0x1p-90 * powerModulus;
        sum = sum + power * value;
        moduli += powerModulus * bound;
        errorRe += powerRe * termRe + powerIm * termIm;
        errorIm += powerRe * termIm + powerIm * termRe;
        power = power * a / TDd{k + 1.0, 0.0};
        const double nextPower = ModulusBound(power) * (1.0 + 0x1p-40);
        const double growth = (2.0 * (Nu + k) / x + 1.0) * (1.0 + 0x1p-40);
        const double rho = aModulus * (growth + 2.0 / x) / (k + 2.0);
        const double jRatio = aModulus / (k + 2.0);
        double yRest = 0.0, jRest = 0.0;
        if (wantY)
            yRest = previous <= yBound && growth >= 2.0 && rho < 1.0 ? nextPower * growth * yBound / (1.0 - rho)
                                                                     : INFINITY;
        if (wantJ)
            jRest = jRatio < 1.0 ? nextPower * JBound(Nu + k + 1.0, x, landau) / (1.0 - jRatio) : INFINITY;
        rest = (yRest + jRest) * (1.0 + 0x1p-40);
        if (rest <= 0x1p-100 * moduli)
            break;
        previous = yBound;
    }
    if (!std::isfinite(rest) || !(rest <= 0x1p-60 * moduli))
        return false;
    const double common = 0x1p-93 * moduli + rest;
    TBall lambda;
    TRealBall nu;
    acb_zero(Res);
    SetDd(acb_realref(Res), sum.Re);
    SetDd(acb_imagref(Res), sum.Im);
    AddError(acb_realref(Res), (errorRe + common) * (1.0 + 0x1p-40));
    AddError(acb_imagref(Res), (errorIm + common) * (1.0 + 0x1p-40));
    if (Kind != TBesselKind::Y && !wantJ) {
        // The sum is Y's: H = J +- iY with J's sum bounded.
        acb_mul_onei(Res, Res);
        if (Kind == TBesselKind::H2)
            acb_neg(Res, Res);
        const double jSum = JBound(Nu, x, landau) * std::exp(aModulus) * (1.0 + 0x1p-40);
        AddError(acb_realref(Res), jSum);
        AddError(acb_imagref(Res), jSum);
    }
    acb_set_d_d(lambda, x, y);
    arb_set_d(nu, x);
    acb_div_arb(lambda, lambda, nu, Precision);
    arb_set_d(nu, Nu);
    acb_pow_arb(lambda, lambda, nu, Precision);
    acb_mul(Res, Res, lambda, Precision);
    return acb_is_finite(Res);
}

} // namespace

bool TurningBesideAxis(TBesselKind Kind, std::complex<double> z, double Nu, acb_ptr Res) {
    return Nu >= MinOrder && z.real() > 0.0 && BesideAxis(Kind, z, Nu, Res);
}

bool TurningBall(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, acb_ptr Res) {
    const double x = z.real();
    // Below |z| = 30 only Y on the axis (see Decisive).
    if (!(x > 0.0 && Nu >= MinOrder) || (x < MinDecisiveModulus && !(Kind == TBesselKind::Y && z.imag() == 0.0)))
        return false;
    const bool hankel = Kind == TBesselKind::H1 || Kind == TBesselKind::H2;
    if (z.imag() != 0.0) {
        if (!((Kind == TBesselKind::J || Kind == TBesselKind::Y || hankel) && BesideAxis(Kind, z, Nu, Res)))
            return false;
        if (Scaled && !hankel) {
            ScaleByExpMinusAbs(Res, z.imag(), Precision);
        } else if (Scaled) {
            TBall exponent; // -iz for H(1), iz for H(2)
            acb_set_d_d(exponent, z.imag(), -x);
            if (Kind == TBesselKind::H2)
                acb_neg(exponent, exponent);
            ScaleByCexp(Res, exponent, Precision);
        }
        return true;
    }
    switch (Kind) {
        case TBesselKind::Y:
            // Scaled: times e^(-|Im z|) = 1.
            return YByRecurrence(x, Nu, Res);
        case TBesselKind::J:
            // Scaled: times e^(-|Im z|) = 1.
            return JByRecurrence(x, Nu, Res);
        case TBesselKind::H1:
        case TBesselKind::H2: {
            TBall j, y;
            if (!((x < Nu && JUniformBelowTurning(x, Nu, j)) || JByRecurrence(x, Nu, j)) || !YByRecurrence(x, Nu, y))
                return false;
            Hankel(Res, j, y, Kind == TBesselKind::H1, x, Scaled);
            return true;
        }
        default:
            return false;
    }
}

bool TurningBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out) {
    TBall value;
    return TurningBall(Kind, z, Nu, Scaled, value) && Decisive(value, 300) && RoundBall(value, Precision, Out);
}

} // namespace Kelrune::Native::Detail
