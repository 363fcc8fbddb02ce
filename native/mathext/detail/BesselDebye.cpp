#include "kelrune/native/mathext/detail/BesselDebye.h"

#include <arb_poly.h>
#include <flint/fmpq_poly.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr double MinOrder = 20.0;
// The terms the polynomials are kept for: at orders from 20 and p <= 0.32
// (x >= 3 nu) the bound falls below 2^-72 within them.
constexpr int MaxTerms = 32;
// The variations are tabulated on this grid of p in [0, 1].
constexpr int GridBits = 7, GridPoints = 1 << GridBits;
// The order of the Taylor bound on each cell.
constexpr int TaylorOrder = 3;
// The terms stop once the bound on the rest falls below this fraction of
// the leading term 1; past MaxRest the result could not round.
constexpr double Target = 0x1p-72;
constexpr double MaxRest = 0x1p-56;

// u_0 = 1, u_(k+1)(p) = p^2 (1 - p^2) u_k'(p) / 2 + 1/8 int_0^p (1 - 5t^2) u_k(t) dt,
// exact; as balls at 128 bits, and the variations
// V_k(i) >= int_0^(i/GridPoints) |u_k'(t)| dt (upward-rounded doubles), u_k'
// bounded on each cell of the grid as Store says.
struct TPolynomials {
    // u_k(p) = p^k v_k(p^2) (u_k has the parity of k): V[k] = v_k.
    arb_poly_t V[MaxTerms + 1];
    std::vector<double> Variation[MaxTerms + 1];
    TPolynomials(const TPolynomials&) = delete;
    TPolynomials& operator=(const TPolynomials&) = delete;
    ~TPolynomials() {
        for (arb_poly_struct* v : V)
            arb_poly_clear(v);
    }
    TPolynomials() {
        fmpq_poly_t u, derivative, integrand, integral, factor;
        fmpq_poly_init(u);
        fmpq_poly_init(derivative);
        fmpq_poly_init(integrand);
        fmpq_poly_init(integral);
        fmpq_poly_init(factor);
        fmpq_poly_set_si(u, 1);
        for (int k = 0; k <= MaxTerms; ++k) {
            Store(k, u);
            // p^2 (1 - p^2) / 2
            fmpq_poly_zero(factor);
            fmpq_poly_set_coeff_si(factor, 2, 1);
            fmpq_poly_set_coeff_si(factor, 4, -1);
            fmpq_poly_scalar_div_si(factor, factor, 2);
            fmpq_poly_derivative(derivative, u);
            fmpq_poly_mul(derivative, derivative, factor);
            // (1 - 5t^2) / 8
            fmpq_poly_zero(factor);
            fmpq_poly_set_coeff_si(factor, 0, 1);
            fmpq_poly_set_coeff_si(factor, 2, -5);
            fmpq_poly_scalar_div_si(factor, factor, 8);
            fmpq_poly_mul(integrand, u, factor);
            fmpq_poly_integral(integral, integrand);
            fmpq_poly_add(u, derivative, integral);
        }
        fmpq_poly_clear(u);
        fmpq_poly_clear(derivative);
        fmpq_poly_clear(integrand);
        fmpq_poly_clear(integral);
        fmpq_poly_clear(factor);
    }

    void Store(int K, const fmpq_poly_t U) {
        constexpr slong precision = 128;
        arb_poly_t ball;
        arb_poly_init(ball);
        arb_poly_set_fmpq_poly(ball, U, precision);
        arb_poly_init(V[K]);
        for (slong j = K; j < arb_poly_length(ball); j += 2)
            arb_poly_set_coeff_arb(V[K], (j - K) / 2, arb_poly_get_coeff_ptr(ball, j));
        // derivatives[j] = u_k^(j+1) / j!, the Taylor coefficients of u_k'.
        arb_poly_t derivatives[TaylorOrder + 1];
        arb_poly_init(derivatives[0]);
        arb_poly_derivative(derivatives[0], ball, precision);
        for (int j = 1; j <= TaylorOrder; ++j) {
            arb_poly_init(derivatives[j]);
            arb_poly_derivative(derivatives[j], derivatives[j - 1], precision);
            TRealBall order;
            arb_set_si(order, j);
            arb_poly_scalar_div(derivatives[j], derivatives[j], order, precision);
        }
        std::vector<double>& variation = Variation[K];
        variation.assign(GridPoints + 1, 0.0);
        TRealBall middle, cell, value;
        mag_t bound, term;
        mag_init(bound);
        mag_init(term);
        const double radius = 0.5 / GridPoints;
        for (int i = 0; i < GridPoints; ++i) {
            // On the cell [i, i + 1] / GridPoints, of middle m and radius r,
            // |u'(m + s)| <= sum_(j<q) |u^(j+1)(m)| r^j / j! + max |u^(q+1)| r^q / q!
            // (Taylor): only the last term, evaluated on the whole cell as a
            // ball, overestimates, and r^q makes it small.
            arb_set_si(middle, 2 * i + 1);
            arb_div_ui(middle, middle, 2 * GridPoints, precision);
            arb_set(cell, middle);
            mag_set_d(arb_radref(static_cast<arb_ptr>(cell)), radius);
            mag_zero(bound);
            for (int j = 0; j <= TaylorOrder; ++j) {
                arb_poly_evaluate(value, derivatives[j], j < TaylorOrder ? middle : cell, precision);
                arb_get_mag(term, value);
                mag_mul_2exp_si(term, term, -j * (1 + GridBits)); // r^j, r = 2^-(1 + GridBits)
                mag_add(bound, bound, term);
            }
            mag_mul_2exp_si(bound, bound, -GridBits); // times the cell's width
            // mag_get_d rounds up; the sum is pushed up past its rounding.
            variation[static_cast<size_t>(i) + 1] =
                (variation[static_cast<size_t>(i)] + mag_get_d(bound)) * (1.0 + 0x1p-50);
        }
        mag_clear(term);
        for (arb_poly_struct* d : derivatives)
            arb_poly_clear(d);
        mag_clear(bound);
        arb_poly_clear(ball);
    }
};

const TPolynomials& Polynomials() {
    static const TPolynomials polynomials;
    return polynomials;
}

// Upper bounds on the variation of u_k over [0, p].
double VariationBound(const TPolynomials& Table, int K, double PUpper) {
    const int cell = static_cast<int>(std::ceil(PUpper * GridPoints));
    return Table.Variation[K][static_cast<size_t>(std::min(cell, GridPoints))];
}

} // namespace

bool KUniform(double X, double Nu, bool Scaled, acb_ptr Res, slong Prec) {
    if (!(Nu >= MinOrder && X > 0.0 && std::isfinite(Nu) && std::isfinite(X)))
        return false;
    TRealBall nu, x, root, p, sum, term, power, value;
    arb_set_d(nu, Nu);
    arb_set_d(x, X);
    arb_hypot(root, nu, x, Prec); // nu sqrt(1 + z^2), z = x/nu
    arb_div(p, nu, root, Prec);
    // Olver's bound for the positive real axis: the rest after the terms
    // k < l is at most 2 exp(2 V(u_1)/nu) V(u_l)/nu^l, V the variation over
    // [0, p] (the expansion's error vanishes as z grows, p -> 0); taken
    // twice over.
    const TPolynomials& table = Polynomials();
    mag_t pMag;
    mag_init(pMag);
    arb_get_mag(pMag, p);
    const double pUpper = mag_get_d(pMag);
    mag_clear(pMag);
    const double growth = std::exp(2.0 * VariationBound(table, 1, pUpper) / Nu) * (1.0 + 0x1p-40);
    int terms = 0;
    double rest = INFINITY, scale = 1.0;
    for (int l = 1; l <= MaxTerms; ++l) {
        scale /= Nu;
        const double bound = 4.0 * growth * VariationBound(table, l, pUpper) * scale * (1.0 + 0x1p-40);
        if (bound < rest) {
            rest = bound;
            terms = l;
        }
        if (rest <= Target)
            break;
    }
    if (!(rest <= MaxRest))
        return false;
    // sum_(k<l) (-1)^k u_k(p) / nu^k = sum_(k<l) v_k(p^2) t^k, t = -p/nu, by
    // Horner in t, each v_k by Horner in p^2.
    TRealBall square, t;
    arb_mul(square, p, p, Prec);
    arb_div(t, p, nu, Prec);
    arb_neg(t, t);
    arb_zero(sum);
    for (int k = terms - 1; k >= 0; --k) {
        arb_poly_evaluate(term, table.V[k], square, Prec);
        arb_mul(sum, sum, t, Prec);
        arb_add(sum, sum, term, Prec);
    }
    arb_set_d(term, rest);
    arb_add_error(sum, term);
    // The factor sqrt(pi/(2 nu)) / (1 + z^2)^(1/4) = sqrt(pi / (2 nu sqrt(1 + z^2))).
    arb_const_pi(value, Prec);
    arb_div(value, value, root, Prec);
    arb_mul_2exp_si(value, value, -1);
    arb_sqrt(value, value, Prec);
    arb_mul(sum, sum, value, Prec);
    // e^(-nu eta) (times e^x), nu eta = nu sqrt(1 + z^2) + nu ln(x / (nu + nu sqrt(1 + z^2))).
    arb_add(power, nu, root, Prec);
    arb_div(power, x, power, Prec);
    arb_log(power, power, Prec);
    arb_mul(power, power, nu, Prec);
    arb_add(power, power, root, Prec);
    arb_neg(power, power);
    if (Scaled)
        arb_add(power, power, x, Prec);
    arb_exp(power, power, Prec);
    arb_mul(sum, sum, power, Prec);
    acb_set_arb(Res, sum);
    return true;
}

} // namespace Kelrune::Native::Detail
