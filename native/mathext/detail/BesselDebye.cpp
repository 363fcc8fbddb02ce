#include "kelrune/native/mathext/detail/BesselDebye.h"

#include <arb_poly.h>
#include <flint/fmpq_poly.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselRayVariation.h"
#include "kelrune/native/mathext/detail/BesselSectorVariation.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr double MinOrder = 20.0;
// The terms the polynomials are kept for: at orders from 20 and p <= 0.32
// (x >= 3 nu) the bound falls below 2^-72 within them.
constexpr int MaxTerms = MaxDebyeTerm;
// The variations are tabulated on this grid of p in [0, 1].
constexpr int GridBits = 7, GridPoints = 1 << GridBits;
// The order of the Taylor bound on each cell: near p = 1 the coefficients
// of the later u_k cancel, and the last term (evaluated over the whole cell)
// overestimates by far unless r^q is very small; I's bound takes the
// variation over all of [0, 1].
constexpr int TaylorOrder = 8;
// The terms stop once the bound on the rest falls below this fraction of
// the leading term 1; past MaxRest the result could not round.
constexpr double Target = 0x1p-72;
constexpr double MaxRest = 0x1p-56;

// Upward-rounded variations of the polynomial U (a ball) on a grid of
// Cells cells of width 2^-CellBits from Start 2^-CellBits:
// V[i] >= int_(Start 2^-CellBits)^((Start + i) 2^-CellBits) |U'(t)| dt.
std::vector<double> VariationTable(const arb_poly_t U, int Start, int CellBits, int Cells) {
    constexpr slong precision = 128;
    // derivatives[j] = U^(j+1) / j!, the Taylor coefficients of U'.
    arb_poly_t derivatives[TaylorOrder + 1];
    arb_poly_init(derivatives[0]);
    arb_poly_derivative(derivatives[0], U, precision);
    for (int j = 1; j <= TaylorOrder; ++j) {
        arb_poly_init(derivatives[j]);
        arb_poly_derivative(derivatives[j], derivatives[j - 1], precision);
        TRealBall order;
        arb_set_si(order, j);
        arb_poly_scalar_div(derivatives[j], derivatives[j], order, precision);
    }
    std::vector<double> variation(static_cast<size_t>(Cells) + 1, 0.0);
    TRealBall middle, cell, value;
    mag_t bound, term;
    mag_init(bound);
    mag_init(term);
    const double radius = std::ldexp(0.5, -CellBits);
    for (int i = 0; i < Cells; ++i) {
        // On the cell of middle m and radius r,
        // |U'(m + s)| <= sum_(j<q) |U^(j+1)(m)| r^j / j! + max |U^(q+1)| r^q / q!
        // (Taylor): only the last term, evaluated on the whole cell as a
        // ball, overestimates, and r^q makes it small.
        arb_set_si(middle, 2 * (Start + i) + 1);
        arb_mul_2exp_si(middle, middle, -(CellBits + 1));
        arb_set(cell, middle);
        mag_set_d(arb_radref(static_cast<arb_ptr>(cell)), radius);
        mag_zero(bound);
        for (int j = 0; j <= TaylorOrder; ++j) {
            arb_poly_evaluate(value, derivatives[j], j < TaylorOrder ? middle : cell, precision);
            arb_get_mag(term, value);
            mag_mul_2exp_si(term, term, -j * (1 + CellBits)); // r^j, r = 2^-(1 + CellBits)
            mag_add(bound, bound, term);
        }
        mag_mul_2exp_si(bound, bound, -CellBits); // times the cell's width
        // mag_get_d rounds up; the sum is pushed up past its rounding.
        variation[static_cast<size_t>(i) + 1] =
            (variation[static_cast<size_t>(i)] + mag_get_d(bound)) * (1.0 + 0x1p-50);
    }
    mag_clear(term);
    mag_clear(bound);
    for (arb_poly_struct* d : derivatives)
        arb_poly_clear(d);
    return variation;
}

// The polynomials u_k (see ForEachDebyePolynomial),
// exact; as balls at 128 bits, and the variations
// V_k(i) >= int_0^(i/GridPoints) |u_k'(t)| dt (upward-rounded doubles), u_k'
// bounded on each cell of the grid as Store says.
struct TPolynomials {
    // u_k(p) = p^k v_k(p^2) (u_k has the parity of k): V[k] = v_k.
    arb_poly_t V[MaxTerms + 1];
    std::vector<double> Variation[MaxTerms + 1];
    // The coefficients of v_k as double-doubles (within 2^-104 relative) and
    // their moduli rounded up, for the complex sum and its majorant.
    std::vector<TDd> Coefficients[MaxTerms + 1];
    std::vector<double> Moduli[MaxTerms + 1];
    TPolynomials(const TPolynomials&) = delete;
    TPolynomials& operator=(const TPolynomials&) = delete;
    ~TPolynomials() {
        for (arb_poly_struct* v : V)
            arb_poly_clear(v);
    }
    TPolynomials() {
        ForEachDebyePolynomial([this](int K, const fmpq_poly_t U) { Store(K, U); });
    }

    void StoreDoubleDoubles(int K) {
        TRealBall rest;
        mag_t modulus;
        mag_init(modulus);
        for (slong j = 0; j < arb_poly_length(V[K]); ++j) {
            arb_srcptr c = arb_poly_get_coeff_ptr(V[K], j);
            const double hi = arf_get_d(arb_midref(c), ARF_RND_NEAR);
            arb_set_d(rest, hi);
            arb_sub(rest, c, rest, 128);
            Coefficients[K].push_back({hi, arf_get_d(arb_midref(static_cast<arb_ptr>(rest)), ARF_RND_NEAR)});
            arb_get_mag(modulus, c);
            Moduli[K].push_back(mag_get_d(modulus));
        }
        mag_clear(modulus);
    }

    void Store(int K, const fmpq_poly_t U) {
        constexpr slong precision = 128;
        arb_poly_t ball;
        arb_poly_init(ball);
        arb_poly_set_fmpq_poly(ball, U, precision);
        arb_poly_init(V[K]);
        for (slong j = K; j < arb_poly_length(ball); j += 2)
            arb_poly_set_coeff_arb(V[K], (j - K) / 2, arb_poly_get_coeff_ptr(ball, j));
        StoreDoubleDoubles(K);
        Variation[K] = VariationTable(ball, 0, GridBits, GridPoints);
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

// The terms l that minimise the bound 2 exp(2 V(u_1)/nu) V(u_l)/nu^l, taken
// twice over (Rest), V(u_l) = Variation(l) an upper bound on the variation
// along the path; the terms stop once the bound falls below Goal. False
// where it exceeds MaxRest.
template <class TVariation>
bool BestTerms(double Nu, const TVariation& Variation, double Goal, int& Terms, double& Rest) {
    const double growth = std::exp(2.0 * Variation(1) / Nu) * (1.0 + 0x1p-40);
    Terms = 0;
    Rest = INFINITY;
    double scale = 1.0;
    for (int l = 1; l <= MaxTerms; ++l) {
        scale /= Nu;
        const double bound = 4.0 * growth * Variation(l) * scale * (1.0 + 0x1p-40);
        if (bound < Rest) {
            Rest = bound;
            Terms = l;
        }
        if (Rest <= Goal)
            break;
    }
    return Rest <= MaxRest;
}

// BestTerms with V the variation over [0, PUpper] from the table.
bool RealTerms(const TPolynomials& Table, double Nu, double PUpper, int& Terms, double& Rest) {
    return BestTerms(
        Nu, [&](int L) { return VariationBound(Table, L, PUpper); }, Target, Terms, Rest);
}

// Sum := sum_(k<Terms) (+-1)^k u_k(P) / Nu^k (the minus signs for
// Alternating) = sum_k v_k(P^2) t^k, t = -+P/Nu, by Horner in t, each v_k by
// Horner in P^2.
void RealSum(const TPolynomials& Table, arb_srcptr P, arb_srcptr Nu, bool Alternating, int Terms, arb_ptr Sum,
             slong Prec) {
    TRealBall square, t, term;
    arb_mul(square, P, P, Prec);
    arb_div(t, P, Nu, Prec);
    if (Alternating)
        arb_neg(t, t);
    arb_zero(Sum);
    for (int k = Terms - 1; k >= 0; --k) {
        arb_poly_evaluate(term, Table.V[k], square, Prec);
        arb_mul(Sum, Sum, t, Prec);
        arb_add(Sum, Sum, term, Prec);
    }
}

// Res := nu eta = nu sqrt(1 + z^2) + nu ln(x / (nu + nu sqrt(1 + z^2))),
// z = x/nu, Root = nu sqrt(1 + z^2).
void NuEta(arb_ptr Res, arb_srcptr Nu, arb_srcptr X, arb_srcptr Root, slong Prec) {
    arb_add(Res, Nu, Root, Prec);
    arb_div(Res, X, Res, Prec);
    arb_log(Res, Res, Prec);
    arb_mul(Res, Res, Nu, Prec);
    arb_add(Res, Res, Root, Prec);
}

// Sum := (Sum + e) / (1 + e(inf)) e^(nu eta) / sqrt(2 pi Root), both errors
// within Rest, nu eta = NuEta (less X where LessX): I's form, and J's below
// the turning point (Root there nu tanh a).
void FinishRecessive(arb_ptr Sum, double Rest, arb_srcptr Nu, arb_srcptr X, arb_srcptr Root, bool LessX,
                     slong Prec) {
    TRealBall error, value, power;
    mag_set_d(arb_radref(static_cast<arb_ptr>(error)), Rest);
    arb_add(Sum, Sum, error, Prec);
    arb_add_ui(error, error, 1, Prec);
    arb_div(Sum, Sum, error, Prec);
    arb_const_pi(value, Prec);
    arb_mul(value, value, Root, Prec);
    arb_mul_2exp_si(value, value, 1);
    arb_rsqrt(value, value, Prec);
    arb_mul(Sum, Sum, value, Prec);
    NuEta(power, Nu, X, Root, Prec);
    if (LessX)
        arb_sub(power, power, X, Prec);
    arb_exp(power, power, Prec);
    arb_mul(Sum, Sum, power, Prec);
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
    int terms = 0;
    double rest = INFINITY;
    if (!RealTerms(table, Nu, pUpper, terms, rest))
        return false;
    // sum_(k<l) (-1)^k u_k(p) / nu^k.
    RealSum(table, p, nu, true, terms, sum, Prec);
    arb_set_d(term, rest);
    arb_add_error(sum, term);
    // The factor sqrt(pi/(2 nu)) / (1 + z^2)^(1/4) = sqrt(pi / (2 nu sqrt(1 + z^2))).
    arb_const_pi(value, Prec);
    arb_div(value, value, root, Prec);
    arb_mul_2exp_si(value, value, -1);
    arb_sqrt(value, value, Prec);
    arb_mul(sum, sum, value, Prec);
    // e^(-nu eta) (times e^x).
    NuEta(power, nu, x, root, Prec);
    arb_neg(power, power);
    if (Scaled)
        arb_add(power, power, x, Prec);
    arb_exp(power, power, Prec);
    arb_mul(sum, sum, power, Prec);
    acb_set_arb(Res, sum);
    return true;
}

bool IUniform(double X, double Nu, bool Scaled, acb_ptr Res, slong Prec) {
    if (!(Nu >= MinOrder && X > 0.0 && std::isfinite(Nu) && std::isfinite(X)))
        return false;
    // Olver's bound for I at positive real nu z: I is the solution recessive
    // at z = 0 (p = 1), so that
    //   I_nu(nu z) = e^(nu eta) / sqrt(2 pi nu sqrt(1 + z^2)) (S_l + e(z)) / (1 + e(inf)),
    // S_l = sum_(k<l) u_k(p) / nu^k, where the constant 1 + e(inf) makes the
    // right side e^(nu z) / sqrt(2 pi nu z) as z -> inf (p -> 0, where
    // u_k(0) = 0 for k >= 1), and |e(z)| <= 2 exp(2 V(u_1)/nu) V(u_l)/nu^l
    // with the variations over [p, 1], for e(inf) over [0, 1]. Both are
    // bounded by the latter (the table's variation over [0, 1]), taken twice
    // over as K's; the quotient is formed as balls.
    const TPolynomials& table = Polynomials();
    int terms = 0;
    double rest = INFINITY;
    if (!RealTerms(table, Nu, 1.0, terms, rest))
        return false;
    TRealBall nu, x, root, p, sum;
    arb_set_d(nu, Nu);
    arb_set_d(x, X);
    arb_hypot(root, nu, x, Prec); // nu sqrt(1 + z^2), z = x/nu
    arb_div(p, nu, root, Prec);
    RealSum(table, p, nu, false, terms, sum, Prec);
    // Times e^(nu eta) / sqrt(2 pi nu sqrt(1 + z^2)) (and e^-x).
    FinishRecessive(sum, rest, nu, x, root, Scaled, Prec);
    acb_set_arb(Res, sum);
    return true;
}

namespace {

// The complex form. Olver's bound holds along any path from p to 0 on which
// Re(nu eta) does not decrease towards p = 0 (w = infinity), with the
// variations taken along it. On the segment s p, 0 < s <= 1,
// d(eta)/ds = -1/(s^2 p (1 - s^2 p^2)) (eta = 1/p + ln((1 - p)/(1 + p))/2),
// so Re eta never decreases as s falls while Re(p - s^2 p^3) >= 0, linear in
// s^2: where Re p >= 0 and Re(p - p^3) >= 0. On that segment
// V(u_k) = int_0^1 |u_k'(s p)| |p| ds <= sum_j |c_j| |p|^j = Ubar_k(|p|), the
// polynomial with the moduli of u_k's coefficients, and V(u_k) <=
// SectorVariation(k, arg p, |p|), the integral of |u_k'| along the ray of
// arg p up to |p| bounded cell by cell (detail/BesselSectorVariation.h): far
// below Ubar_k near |p| = 1 off the imaginary axis of p, where the
// coefficients cancel.
// Below 1 - SlopeMargin only, for the rounding of p in doubles.
constexpr double SlopeMargin = 0x1p-30;
// Orders beyond this are left to the ball arithmetic (the powers of 1/nu
// and the exponent's size are checked for these).
constexpr double MaxComplexOrder = 1e4;

// Ubar_k(P) = P^k sum_j |c_kj| P^(2j), rounded up: the Horner steps on
// non-negative terms round by at most 2 MaxTerms u relative. PowerK is P^k,
// rounded up likewise.
double Majorant(const TPolynomials& Table, int K, double P, double PowerK) {
    const std::vector<double>& moduli = Table.Moduli[K];
    const double square = P * P;
    double sum = 0.0;
    for (size_t j = moduli.size(); j-- > 0;)
        sum = sum * square + moduli[j];
    return sum * PowerK * (1.0 + 0x1p-40);
}

// sum_(k<Terms) Ubar_k(P)/Nu^k, rounded up.
double SumMajorant(const TPolynomials& Table, double Nu, double P, int Terms) {
    double sum = 0.0, power = 1.0, scale = 1.0;
    for (int k = 0; k < Terms; ++k) {
        sum += Majorant(Table, k, P, power) * scale * (1.0 + 0x1p-40);
        power *= P * (1.0 + 0x1p-50);
        scale /= Nu;
    }
    return sum * (1.0 + 0x1p-40);
}

// The image in p of the vertical segment z = x + i tau, TauLow <= tau <=
// TauHigh (x = X, 0 <= TauLow, 1 + x^2 - TauHigh^2 > 0, both ends within
// 2^-50 relative of the exact ones), p = (1 + z^2)^(-1/2), in pieces. On it
// 1 + z^2 = 1 + x^2 - tau^2 + 2ix tau: the real part falls and stays
// positive, the imaginary part rises with tau, so p keeps its principal
// branch and arg p falls from 0 to -phi(tau)/2, phi(tau) = atan(2x tau/
// (1 + x^2 - tau^2)) rising. Each piece [a, b] of tau has an image at most
// Length = (b - a) |x + ib| P^3 long (dp/dz = -z p^3), P = ((1 + x^2 - b^2)^2
// + (2xa)^2)^(-1/4) >= |p| there (the real part of 1 + z^2 at least its
// value at b, the imaginary part at a), with 0 <= -arg p <= HalfPhi =
// phi(b)/2. Every quantity rounded the way that makes it larger; Valid
// false where 1 + x^2 - b^2 is not clearly positive.
struct TVerticalPieces {
    static constexpr int Count = 16;
    double Length[Count], HalfPhi[Count], PUpper[Count];
    bool Valid = true;
    TVerticalPieces(double X, double TauLow, double TauHigh) {
        const double xLow = X * (1.0 - 0x1p-50), xHigh = X * (1.0 + 0x1p-50);
        const double top = TauHigh * (1.0 + 0x1p-50);
        double a = TauLow * (1.0 - 0x1p-50);
        for (int j = 0; j < Count; ++j) {
            const double b = j + 1 == Count ? top : TauLow + (TauHigh - TauLow) * (j + 1) / Count;
            // Rounded down: each of the three operations errs by at most
            // 2^-53 of 1 + x^2 + b^2.
            const double gap = (1.0 + xLow * xLow - b * b) - 0x1p-50 * (1.0 + xLow * xLow + b * b);
            Valid = Valid && gap > 0.0;
            const double rise = 2.0 * xLow * a * (1.0 - 0x1p-50);
            const double p = 1.0 / std::sqrt(std::sqrt((gap * gap + rise * rise) * (1.0 - 0x1p-50))) * (1.0 + 0x1p-48);
            PUpper[j] = p;
            Length[j] = std::max(b - a, 0.0) * std::sqrt(xHigh * xHigh + b * b) * p * p * p * (1.0 + 0x1p-46);
            HalfPhi[j] = 0.5 * std::atan(2.0 * xHigh * b / gap * (1.0 + 0x1p-48)) * (1.0 + 0x1p-48);
            a = b;
        }
    }
    // An upper bound on the variation of u_L along the image: the sum over
    // the pieces of Length times the sector table's maximum of |u_L'| over
    // |p| <= P, 0 <= arg p <= HalfPhi (folded); infinity beyond the table.
    double Variation(int L) const {
        if (!Valid)
            return INFINITY;
        double total = 0.0;
        for (int j = 0; j < Count; ++j)
            total += Length[j] * SectorMaximum(L, HalfPhi[j], PUpper[j]) * (1.0 + 0x1p-48);
        return total * (1.0 + 0x1p-46);
    }
};

// The terms to sum at |p| <= P and their bound (see KUniformComplex): Terms
// minimises Olver's bound, the variations Ubar_k(P) (1 + k Level), or on the
// segment from 0 to p with arg p in Sector (Level 0) the sector table's
// where that is smaller; Majorant is M. False where the bound exceeds
// MaxRest.
struct TTermChoice {
    int Terms = 0;
    double Rest = INFINITY;
    double Majorant = 1.0;
};

// A range of arg p, folded into [0, pi/2] (|u_k'| is the same at p, -p and
// conj p); empty (Low > High) where the sector table is not asked.
struct TArgumentRange {
    double Low = 1.0, High = 0.0;
    bool Empty() const { return !(Low <= High); }
};

bool ChooseTermsBy(double Nu, double P, double Level, TTermChoice& Out, TArgumentRange Sector) {
    const TPolynomials& table = Polynomials();
    const bool sector = Level == 0.0 && !Sector.Empty();
    // The variation of u_k along the path from its majorant Ubar_k(P).
    const auto variation = [&](int K, double Majorant) {
        const double stretched = Majorant * (1.0 + K * Level) * (1.0 + 0x1p-40);
        return sector ? std::min(stretched, SectorVariation(K, Sector.Low, Sector.High, P)) : stretched;
    };
    const double growth = std::exp(2.0 * variation(1, Majorant(table, 1, P, P)) / Nu) * (1.0 + 0x1p-40);
    double scale = 1.0, power = 1.0, majorant = 1.0;
    Out = TTermChoice{};
    for (int l = 1; l <= MaxTerms; ++l) {
        scale /= Nu;
        power *= P * (1.0 + 0x1p-50);
        const double modulus = Majorant(table, l, P, power);
        const double next = modulus * scale * (1.0 + 0x1p-40);
        const double bound = 4.0 * growth * variation(l, modulus) * scale * (1.0 + 0x1p-40);
        if (bound < Out.Rest) {
            Out.Rest = bound;
            Out.Terms = l;
            Out.Majorant = majorant;
        }
        if (Out.Rest <= Target)
            break;
        majorant += next;
    }
    return Out.Rest <= MaxRest;
}

// The moduli's bound first, the sector table's only where that falls short
// of the target (the table's rows and terms are built at their first use).
bool ChooseTerms(double Nu, double P, double Level, TTermChoice& Out, TArgumentRange Sector = {}) {
    const bool moduli = ChooseTermsBy(Nu, P, Level, Out, {});
    if (Sector.Empty() || Level != 0.0 || Out.Rest <= Target)
        return moduli;
    TTermChoice sector;
    if (ChooseTermsBy(Nu, P, 0.0, sector, Sector) && sector.Rest < Out.Rest)
        Out = sector;
    return Out.Rest <= MaxRest;
}

// v_k(Q) by Horner in double-double; inlined into the caller's FMA clone.
[[gnu::always_inline]] inline TDdComplex Polynomial(const std::vector<TDd>& Coefficients, const TDdComplex& Q) {
    TDdComplex sum{Coefficients.back(), {0.0, 0.0}};
    for (size_t j = Coefficients.size() - 1; j-- > 0;) {
        sum = sum * Q;
        sum.Re = sum.Re + Coefficients[j];
    }
    return sum;
}

// A ball p as a double-double (each part within 2^-106 of the ball's
// midpoint), its distance from the exact p it holds (the radii and the
// rounding of the midpoint, 2^-105 |p|) and an upper bound on |p|.
struct TDdPoint {
    TDdComplex P;
    double Distance = 0.0;
    double Modulus = 0.0;
};

TDdPoint DdPoint(acb_srcptr P) {
    TDdPoint out;
    out.P = {BallMidpoint(acb_realref(P)), BallMidpoint(acb_imagref(P))};
    mag_t bound;
    mag_init(bound);
    acb_get_mag(bound, P);
    out.Modulus = mag_get_d(bound);
    mag_set(bound, arb_radref(acb_realref(P)));
    mag_add(bound, bound, arb_radref(acb_imagref(P)));
    out.Distance = (mag_get_d(bound) + 0x1p-105 * out.Modulus) * (1.0 + 0x1p-40);
    mag_clear(bound);
    return out;
}

// S = sum_(k<Terms) (+-1)^k u_k(p)/nu^k (the minus signs for Alternating)
// in double-double, as a polynomial in p: u_k(p) = sum_j a_kj p^(k+2j)
// (degree 3k), so S = sum_m c_m p^m with c_m = sum_(k+2j=m) a_kj s^k,
// s = -+1/nu; the c_m formed first (real), then Horner in p (complex).
// Inlined into the callers' FMA clones. Its rounding error is DdSumError.
[[gnu::always_inline]] inline TDdComplex DdSum(const TPolynomials& Table, int Terms, const TDdComplex& P, double Nu,
                                               bool Alternating) {
    TDd c[3 * MaxTerms + 1] = {};
    const TDd step = TDd{Alternating ? -1.0 : 1.0, 0.0} / TDd{Nu, 0.0};
    TDd power{1.0, 0.0};
    int degree = 0;
    for (int k = 0; k < Terms; ++k) {
        const std::vector<TDd>& a = Table.Coefficients[k];
        for (size_t j = 0; j < a.size(); ++j)
            c[static_cast<size_t>(k) + 2 * j] = c[static_cast<size_t>(k) + 2 * j] + a[j] * power;
        degree = std::max(degree, k + 2 * static_cast<int>(a.size()) - 2);
        power = power * step;
    }
    TDdComplex sum{c[degree], {0.0, 0.0}};
    for (int m = degree - 1; m >= 0; --m) {
        sum = sum * P;
        sum.Re = sum.Re + c[m];
    }
    return sum;
}

// The error of DdSum against the exact sum at the exact p, p's double-double
// within Distance of it, |p| + Distance <= PUpper and Majorant M >=
// sum_(k<Terms) Ubar_k(PUpper)/nu^k = sum_m C_m PUpper^m, C_m =
// sum_(k+2j=m) |a_kj|/nu^k (u = 2^-53; double-double addition 3 u^2,
// multiplication 7 u^2, division 15 u^2 relative):
// - s^k is within 22 k u^2 <= 700 u^2 (k < 32) of itself, a_kj within
//   2^-104 = 4 u^2; each product within 7 u^2 more, and the at most 32 sums
//   forming c_m 3 u^2 each of the partial sums of moduli: c_m is within
//   810 u^2 C_m <= 2^-96 C_m, together 2^-96 M;
// - each Horner step (a complex product, 15 u^2 in modulus, and a sum,
//   3 u^2) errs by at most 20 u^2 of the majorant of its partial sum, over
//   at most 3 l <= 96 steps: 1920 u^2 M <= 2^-95 M;
// - each monomial c p^m (m <= 3l) moves by at most m d/P |c| P^m from p's
//   distance d: 3 l d/P M.
// Together at most M (2^-93 + 3 l d/P), as 2^-96 + 2^-95 < 2^-93.
double DdSumError(double Majorant, int Terms, double Distance, double PUpper) {
    return Majorant * (0x1p-93 + 3.0 * Terms * Distance / PUpper);
}

// The largest |p| at which ChooseTerms can accept, on a grid of orders
// 20 2^(i/4) (an upper bound: the bound grows with P and falls with nu), so
// that points beyond it are turned away at the cost of a look-up.
class TReach {
public:
    TReach() {
        for (int i = 0; i < GridOrders; ++i) {
            const double nu = MinOrder * std::exp2(i / 4.0);
            double low = 0.0, high = 2.0;
            TTermChoice choice;
            for (int step = 0; step < 30; ++step) {
                const double middle = 0.5 * (low + high);
                (ChooseTerms(nu, middle, 0.0, choice) ? low : high) = middle;
            }
            FLimit[i] = high;
        }
    }
    // An upper bound on the acceptable |p| at order Nu (20 <= Nu <= 1e4).
    double Limit(double Nu) const {
        const int i = std::min(GridOrders - 1, static_cast<int>(std::ceil(4.0 * std::log2(Nu / MinOrder))));
        return FLimit[i];
    }

private:
    // 20 2^(36/4) > 1e4.
    static constexpr int GridOrders = 37;
    double FLimit[GridOrders];
};

const TReach& Reach() {
    static const TReach reach;
    return reach;
}

// The range of arg p folded into [0, pi/2] for p in the right half plane
// (Re p >= 0) within Distance of the point: the point's argument (atan2 of
// its leading parts, within 2^-52 |p| of it, and atan2 within a few units
// in the last place) widened by asin(d/|p|) <= 2 d/|p| with
// d = Distance + 2^-50 |p|; empty where |p| is not clearly above d.
TArgumentRange ArgumentRange(const TDdPoint& Point) {
    const double a = Point.P.Re.Hi, b = std::fabs(Point.P.Im.Hi);
    const double modulus = std::hypot(a, b) * (1.0 - 0x1p-50) - Point.Distance;
    if (!(modulus > 0.0) || a < 0.0)
        return {};
    const double spread = 2.0 * (Point.Distance / modulus + 0x1p-49) * (1.0 + 0x1p-40);
    const double middle = std::atan2(b, a);
    return {std::max(0.0, middle - spread), middle + spread};
}

// The terms and bound of K's expansion at w = nu (x + it) between the
// turning points off the imaginary axis (x > 0, 0 < t < 1, the upper half
// plane; the lower one by conjugation), where p is near the real axis beyond
// 1 and the segment from p to 0 does not serve. Olver's bound holds along
// another path from w to infinity on which Re eta does not decrease:
// - up from x + it to x + it', p(it') = p_i = 1 + i/16 the next grid point
//   of RayVariation at or above 1/sqrt(1 - t^2): there d(eta)/dz =
//   sqrt(1 + 1/z^2) lies in the lower half plane (1/z^2 does, z in the
//   first quadrant), so Re(i d(eta)/dz) >= 0 and Re eta rises going up;
//   1 + z^2 = 1 + x^2 - tau^2 + 2ix tau keeps a positive real part
//   (tau < 1), so p = (1 + z^2)^(-1/2) keeps its principal branch,
//   |p| <= (1 - tau^2)^(-1/2) <= p_i, and arg p runs in [-phi/2, 0],
//   phi = atan(2x t'/(1 + x^2 - t'^2)) <= atan(2x t' p_i^2) (the real part
//   falls and the imaginary part rises with tau): TVerticalPieces bounds
//   the variations along its image;
// - the level ray from x + it' to infinity, part of the ray from it' whose
//   variations RayVariation bounds (see KUniformBelowTurning).
// V(u_k) is the sum of the two; Olver's bound 2 exp(2 V(u_1)/nu)
// V(u_l)/nu^l is taken twice over (BestTerms), the rounding of DdSum by its
// moduli's majorant at PUpper >= max(|p|, p_i). False where p_i lies beyond
// the tables or the bound exceeds MaxRest.
bool LevelPathTerms(std::complex<double> W, double Nu, const TDdPoint& Point, TTermChoice& Out, double& PUpper) {
    // x and t within 2^-53 of the exact ones (TVerticalPieces widens
    // them); the grid point from t rounded up, so that t' >= t.
    const double x = W.real() / Nu, t = W.imag() / Nu, tUp = t * (1.0 + 0x1p-50);
    // Within 2^-10 of the imaginary axis one part of K is far below the
    // other (pi/2 J beside Y on the axis), out of the bound's reach: the
    // attempt would only cost.
    if (!(x > 0.0 && t > 0.0 && tUp < 1.0 && x >= 0x1p-10 * t))
        return false;
    const double pAtHeight = 1.0 / std::sqrt((1.0 - tUp) * (1.0 + tUp) * (1.0 - 0x1p-50)) * (1.0 + 0x1p-50);
    if (!(pAtHeight <= MaxSectorRadius))
        return false;
    const int i = std::max(1, static_cast<int>(std::ceil((pAtHeight - 1.0) * RayCellsPerUnit)));
    const double pGrid = 1.0 + static_cast<double>(i) / RayCellsPerUnit; // exact
    if (!(i <= RayCells && pGrid <= MaxSectorRadius))
        return false;
    // t' = sqrt(1 - 1/p_i^2) rounded up.
    const double top = std::sqrt(1.0 - 1.0 / (pGrid * pGrid) * (1.0 - 0x1p-50)) * (1.0 + 0x1p-50);
    const TVerticalPieces vertical(x, t, top);
    const auto variation = [&](int L) {
        return (vertical.Variation(L) + RayVariation[i - 1][L - 1]) * (1.0 + 0x1p-48);
    };
    if (!BestTerms(Nu, variation, Target, Out.Terms, Out.Rest))
        return false;
    PUpper = std::max(pGrid, (Point.Modulus + Point.Distance) * (1.0 + 0x1p-40));
    Out.Majorant = SumMajorant(Polynomials(), Nu, PUpper, Out.Terms);
    return true;
}

} // namespace

// The sum S = sum_(k<l) (-1)^k u_k(p)/nu^k in double-double (DdSum). Its
// error: Olver's remainder, at most 2 exp(2 Ubar_1/nu) Ubar_l/nu^l, taken
// twice over (Rest), and the rounding (DdSumError, with the majorant
// M = sum_(k<l) Ubar_k(P)/nu^k from ChooseTerms).
// Past the imaginary axis, w = x + iy with x < 0 < y (the lower half plane
// by conjugation), the path first runs level to iy and then along the
// segment from p(iy) to 0, which needs y > nu (beyond the turning point).
// On the level part d(nu eta)/dw = r/w, r = sqrt(nu^2 + w^2) continued from
// the right half plane: r/w = sqrt(1 + nu^2/w^2), positive at iy, and
// 1 + nu^2/w^2 leaves the cut alone (w stays off [-i nu, i nu]): Re(r/w) >= 0
// and Re(nu eta) rises towards iy. There nu^2 + w^2 lies in the lower half
// plane, so r is minus the principal root (in the upper half plane); w and
// nu + r both lie in the upper half plane, so ln(w/(nu + r)) and
// sqrt(pi/(2r)) keep their principal branches. Along the level part
// |nu^2 + w^2| = |w - i nu| |w + i nu| >= y^2 - nu^2, so
// |p| <= P = nu/sqrt(y^2 - nu^2) and |dp/dw| = |w| |p|^3/nu^2 <= |W| P^3/nu^2:
// the part is at most |x| |W| P^3/nu^2 long in p, on which
// |u_k'| <= Ubar_k'(P) <= 3k Ubar_k(P)/P. Each variation is then at most
// Ubar_k(P) (1 + 3k c), c = |x| |W| P^2/nu^2.
// Built for processors with and without FMA, as the other double-double
// paths.
__attribute__((target_clones("fma", "default"))) bool KUniformComplex(std::complex<double> W, double Nu, bool Scaled, acb_ptr Res) {
    constexpr slong prec = 128;
    if (!(Nu >= MinOrder && Nu <= MaxComplexOrder && std::isfinite(W.real()) && std::isfinite(W.imag()) &&
          std::abs(W) > 0.0))
        return false;
    // K(conj w) = conj K(w): the lower half plane from the upper one, so that
    // on the imaginary axis beyond the order nu^2 + w^2 < 0 has the square
    // root of its upper side (the limit from Re w > 0).
    const bool lower = W.imag() < 0.0;
    const std::complex<double> w{W.real() == 0.0 ? 0.0 : W.real(), std::fabs(W.imag())};
    const bool left = w.real() < 0.0;
    // Past the imaginary axis: P^2 = nu^2/(y^2 - nu^2) rounded up, and c.
    double levelP = 0.0, level = 0.0;
    if (left) {
        const double gap = (w.imag() - Nu) * (w.imag() + Nu) * (1.0 - 0x1p-40);
        if (!(w.imag() > Nu && gap > 0.0))
            return false;
        const double squareP = Nu * Nu / gap * (1.0 + 0x1p-40);
        levelP = std::sqrt(squareP) * (1.0 + 0x1p-40);
        level = 3.0 * -w.real() * std::abs(w) * squareP / (Nu * Nu) * (1.0 + 0x1p-40);
    }
    // A first look in doubles (|p| a little low) spares the balls where the
    // bound cannot round; the proper bound follows from the ball's p.
    // In the right half plane the sector table's variations, where arg p
    // lies in its reach, carry the bound beyond the moduli's reach.
    TTermChoice choice;
    const std::complex<double> pGuess = Nu / std::sqrt(std::complex<double>{Nu * Nu, 0.0} + w * w);
    const double pEstimate = std::max(std::abs(pGuess) * (1.0 - 0x1p-30), levelP);
    const double argumentGuess = std::atan2(std::fabs(pGuess.imag()), pGuess.real());
    const TArgumentRange sectorGuess =
        left || !(argumentGuess < MaxSectorArgument) ? TArgumentRange{} : TArgumentRange{argumentGuess, argumentGuess};
    // Between the turning points (p near the real axis beyond 1) the level
    // path's bound instead (LevelPathTerms), looked at with the ball's p.
    const bool segmentGuess =
        left || pGuess.real() * pGuess.real() - 3.0 * pGuess.imag() * pGuess.imag() <= 1.0 - SlopeMargin;
    if (segmentGuess && (!(pEstimate <= (sectorGuess.Empty() ? Reach().Limit(Nu) : MaxSectorRadius)) ||
                         !ChooseTerms(Nu, pEstimate, level, choice, sectorGuess)))
        return false;
    TBall z, root, p;
    TRealBall nu;
    arb_set_d(nu, Nu);
    acb_set_d_d(z, w.real(), w.imag());
    acb_mul(root, z, z, prec);
    TRealBall square;
    arb_mul(square, nu, nu, prec);
    arb_add(acb_realref(static_cast<acb_ptr>(root)), acb_realref(static_cast<acb_ptr>(root)), square, prec);
    acb_sqrt(root, root, prec); // nu sqrt(1 + z^2), z = w/nu
    if (left)
        acb_neg(root, root);
    acb_inv(p, root, prec);
    acb_mul_arb(p, p, nu, prec);
    if (!acb_is_finite(p))
        return false;
    const TDdPoint point = DdPoint(p);
    // The segment's condition: Re p >= 0 holds on the principal branch; for
    // Re p > 0, Re(p - p^3) = Re p (1 - a^2 + 3 b^2), p = a + ib.
    const double a = point.P.Re.Hi, b = point.P.Im.Hi;
    double pUpper = std::max((point.Modulus + point.Distance) * (1.0 + 0x1p-40), levelP);
    if (!left && !(a * a - 3.0 * b * b <= 1.0 - SlopeMargin)) {
        if (!LevelPathTerms(w, Nu, point, choice, pUpper))
            return false;
    } else if (!ChooseTerms(Nu, pUpper, level, choice, left ? TArgumentRange{} : ArgumentRange(point))) {
        return false;
    }
    const int terms = choice.Terms;
    const TDdComplex sum = DdSum(Polynomials(), terms, point.P, Nu, true);
    const double error = DdSumError(choice.Majorant, terms, point.Distance, pUpper) + choice.Rest;
    SeriesBall(Res, {sum, error * (1.0 + 0x1p-40)}, prec);
    // sqrt(pi / (2 nu sqrt(1 + z^2))) e^(-nu eta) (times e^w), nu eta =
    // nu sqrt(1 + z^2) + nu ln(w / (nu + nu sqrt(1 + z^2))).
    TBall factor, power;
    TRealBall pi;
    arb_const_pi(pi, prec);
    acb_set_arb(factor, pi);
    acb_div(factor, factor, root, prec);
    acb_mul_2exp_si(factor, factor, -1);
    acb_sqrt(factor, factor, prec);
    acb_add_arb(power, root, nu, prec);
    acb_div(power, z, power, prec);
    acb_log(power, power, prec);
    acb_mul_arb(power, power, nu, prec);
    acb_add(power, power, root, prec);
    acb_neg(power, power);
    if (Scaled)
        acb_add(power, power, z, prec);
    acb_exp(power, power, prec);
    acb_mul(factor, factor, power, prec);
    acb_mul(Res, Res, factor, prec);
    if (lower)
        acb_conj(Res, Res);
    return acb_is_finite(Res);
}

// I at complex Z, Re Z > 0, from I's expansion with the bound of IUniform
// along another path. With s = Z/nu = x + iy, Olver's bound holds along a
// path from s = 0 (p = 1, where I is recessive) to s on which Re eta does
// not decrease: the real segment from 0 to x, then the vertical one from x
// to x + iy. On the first eta is real and rises with x. On the second
// d(eta)/ds = sqrt(1 + s^2)/s = sqrt(1 + 1/s^2); for y > 0, arg s^2 lies in
// (0, pi), so 1 + 1/s^2 and its principal root lie in the lower half plane
// and Re(i sqrt(1 + 1/s^2)) >= 0: Re eta rises going up (going down for
// y < 0, by conjugation). On it 1 + s^2 stays off the negative axis
// (Im = 2xt), so p = (1 + s^2)^(-1/2) keeps its principal branch.
// The variation of u_l along the path's image in p is at most
// - the table's over [0, 1] for the real part (p from 1 down to p(x)), plus
// - the vertical part's length in p times max |u_l'| there: dp/ds = -s p^3,
//   and at s' = x + it, |t| <= |y|: |s'| <= |s| and
//   |1 + s'^2| >= 1 + x^2 - t^2 >= 1 + x^2 - y^2, so |p| <= P =
//   (1 + x^2 - y^2)^(-1/2) and the length is at most L = |y| |s| P^3; on
//   |p| <= P, |u_l'| <= Ubar_l'(P) <= 3l Ubar_l(P)/P (degree at most 3l);
//   where that bound falls short, TVerticalPieces' instead (the part in
//   pieces, |u_l'| on each from the sector table,
//   detail/BesselSectorVariation.h), the smaller bound taken.
// e(inf) stays bounded by the table's variation over [0, 1] (the real
// form's), below the same bound; both are taken as IUniform takes them. The
// sum and the factor in front are 128-bit balls, which hold the rounding.
// Goal: the small part beside the real axis is about phi = |y| sqrt(1 + x^2)
// / x times the large one (the phase of e^(nu eta)), so the terms go on to
// Target phi where phi < 1.
// Built for processors with and without FMA, as K's complex form.
__attribute__((target_clones("fma", "default"))) bool IUniformComplex(std::complex<double> Z, double Nu, bool Scaled,
                                                                     acb_ptr Res) {
    constexpr slong prec = 128;
    if (!(Nu >= MinOrder && Nu <= MaxComplexOrder && Z.real() > 0.0 && Z.imag() != 0.0 &&
          std::isfinite(Z.real()) && std::isfinite(Z.imag())))
        return false;
    const double x = Z.real() / Nu * (1.0 - 0x1p-50), y = std::fabs(Z.imag()) / Nu * (1.0 + 0x1p-50);
    const double gap = (1.0 + x * x - y * y) * (1.0 - 0x1p-50);
    if (!(gap > 0.0))
        return false;
    const double pUpper = 1.0 / std::sqrt(gap) * (1.0 + 0x1p-50);
    const double length = y * std::hypot(x, y) * pUpper * pUpper * pUpper * (1.0 + 0x1p-48);
    const TPolynomials& table = Polynomials();
    const auto variation = [&](int L) {
        double power = 1.0;
        for (int j = 0; j < L; ++j)
            power *= pUpper * (1.0 + 0x1p-50);
        return (VariationBound(table, L, 1.0) + 3.0 * L * length * Majorant(table, L, pUpper, power) / pUpper) *
               (1.0 + 0x1p-40);
    };
    const double phase = y * std::sqrt(1.0 + x * x) / x;
    int terms = 0;
    double rest = INFINITY;
    const double goal = Target * std::min(1.0, phase);
    // The moduli's bound first, the sector table's where that does not
    // reach MaxRest.
    if (!BestTerms(Nu, variation, goal, terms, rest)) {
        // Beside the real axis the small part is out of either bound's
        // reach.
        if (!(phase >= 0x1p-10))
            return false;
        int tableTerms = 0;
        double tableRest = INFINITY;
        const TVerticalPieces vertical(Z.real() / Nu, 0.0, std::fabs(Z.imag()) / Nu);
        const auto tableVariation = [&](int L) {
            return (VariationBound(table, L, 1.0) + vertical.Variation(L)) * (1.0 + 0x1p-40);
        };
        if (BestTerms(Nu, tableVariation, goal, tableTerms, tableRest) && tableRest < rest) {
            terms = tableTerms;
            rest = tableRest;
        }
        if (!(rest <= MaxRest))
            return false;
    }
    TBall z, root, p, q, t, sum, term, power;
    TRealBall nu, square, error;
    arb_set_d(nu, Nu);
    acb_set_d_d(z, Z.real(), Z.imag());
    acb_mul(root, z, z, prec);
    arb_mul(square, nu, nu, prec);
    arb_add(acb_realref(static_cast<acb_ptr>(root)), acb_realref(static_cast<acb_ptr>(root)), square, prec);
    acb_sqrt(root, root, prec); // nu sqrt(1 + s^2)
    acb_inv(p, root, prec);
    acb_mul_arb(p, p, nu, prec);
    if (!acb_is_finite(p))
        return false;
    // S = sum_(k<l) u_k(p)/nu^k: in double-double where its rounding
    // (DdSumError) stays within the goal, else as balls (the smallest parts
    // beside the axis ask for more than double-double holds).
    const TDdPoint point = DdPoint(p);
    const double sumUpper = std::max(pUpper, (point.Modulus + point.Distance) * (1.0 + 0x1p-40));
    const double roundingError = DdSumError(SumMajorant(table, Nu, sumUpper, terms), terms, point.Distance, sumUpper);
    if (roundingError <= goal) {
        SeriesBall(sum, {DdSum(table, terms, point.P, Nu, false), roundingError * (1.0 + 0x1p-40)}, prec);
    } else {
        // By Horner in p/nu.
        acb_mul(q, p, p, prec);
        acb_div_arb(t, p, nu, prec);
        acb_zero(sum);
        for (int k = terms - 1; k >= 0; --k) {
            arb_poly_evaluate_acb(term, table.V[k], q, prec);
            acb_mul(sum, sum, t, prec);
            acb_add(sum, sum, term, prec);
        }
    }
    // (S + e) / (1 + e(inf)), both errors within rest.
    arb_zero(error);
    mag_set_d(arb_radref(static_cast<arb_ptr>(error)), rest);
    acb_add_error_mag(sum, arb_radref(static_cast<arb_ptr>(error)));
    arb_add_ui(error, error, 1, prec);
    acb_div_arb(sum, sum, error, prec);
    // 1 / sqrt(2 pi nu sqrt(1 + s^2)).
    TRealBall pi;
    arb_const_pi(pi, prec);
    acb_mul_arb(term, root, pi, prec);
    acb_mul_2exp_si(term, term, 1);
    acb_rsqrt(term, term, prec);
    acb_mul(sum, sum, term, prec);
    // e^(nu eta) (times e^-x), nu eta = nu sqrt(1 + s^2) + nu ln(Z / (nu + nu sqrt(1 + s^2))).
    acb_add_arb(power, root, nu, prec);
    acb_div(power, z, power, prec);
    acb_log(power, power, prec);
    acb_mul_arb(power, power, nu, prec);
    acb_add(power, power, root, prec);
    if (Scaled)
        arb_sub(acb_realref(static_cast<acb_ptr>(power)), acb_realref(static_cast<acb_ptr>(power)),
                acb_realref(static_cast<acb_ptr>(z)), prec);
    acb_exp(power, power, prec);
    acb_mul(Res, sum, power, prec);
    return acb_is_finite(Res);
}

namespace {

// The variations beyond p = 1 (J below the turning point), on cells of
// 2^-BeyondBits from 1 to 1 + BeyondCells 2^-BeyondBits = 3 (x <= 0.943 nu;
// nearer the turning point the bound does not round at the orders served).
constexpr int BeyondBits = 6, BeyondCells = 2 << BeyondBits;
constexpr double MaxBeyondP = 1.0 + static_cast<double>(BeyondCells) / (1 << BeyondBits);

struct TBeyondOne {
    std::vector<double> Variation[MaxTerms + 1];
    TBeyondOne() {
        ForEachDebyePolynomial([this](int K, const fmpq_poly_t U) {
            arb_poly_t ball;
            arb_poly_init(ball);
            arb_poly_set_fmpq_poly(ball, U, 128);
            Variation[K] = VariationTable(ball, 1 << BeyondBits, BeyondBits, BeyondCells);
            arb_poly_clear(ball);
        });
    }
};

// Built at the first call below the turning point only (about 0.3 s).
const TBeyondOne& BeyondOne() {
    static const TBeyondOne table;
    return table;
}

} // namespace

// K on the imaginary axis between the turning points, w = +-iy, 0 < y < nu
// (H(1), H(2) at real y below the turning point through it, and from those
// J, Y and the Hankel functions across the cut). There p = nu/sqrt(nu^2 -
// y^2) > 1 is real, the sum S = sum_(k<l) (-1)^k u_k(p)/nu^k real, and
// KUniformComplex's segment from p to 0 does not serve (Re eta falls along
// it). Olver's bound holds along another path from w to infinity on which
// Re eta does not decrease; with z = w/nu = i t (the lower half plane by
// conjugation, off the cut), p(i t') = p_i = 1 + i/16 the next grid point
// at or above p (t < t' < 1):
// - the segment from i t to i t' on the imaginary axis: there Re eta =
//   sqrt(1 - s^2) + ln(s/(1 + sqrt(1 - s^2))) rises with s (its derivative
//   sqrt(1 - s^2)/s > 0), and p runs along the real axis from p to p_i,
//   within [1, p_i], whose variations the table beyond p = 1 bounds;
// - the level ray z = s + i t', s from 0 to infinity: d(eta)/dz =
//   sqrt(1 + z^2)/z, where 1 + z^2 = A + iB, A = 1 + s^2 - t'^2 > 0,
//   B = 2 s t' >= 0, has the principal root a + ib (a, b >= 0), and
//   Re((a + ib)(s - i t')) = a s + b t' >= 0: Re eta rises along it. There
//   |1 + z^2| >= 1 - t'^2 > 0, so p = (1 + z^2)^(-1/2) stays finite and keeps
//   its principal branch (continuous from the right half plane: K's own),
//   falling to 0 as s grows. The variations of u_1 .. u_32 along the ray's
//   image are RayVariation (bessel_ray_variation.py: the integrals
//   int_0^inf |u_k'(p(s))| |p'(s)| ds by Gauss-Legendre quadrature at 30
//   digits with 24 and 48 nodes per piece, agreeing within 2^-20, the
//   larger taken times 1 + 2^-10 and rounded up).
// So |R_l| <= 2 exp(2 V(u_1)/nu) V(u_l)/nu^l with V the sum of the two
// variations, taken twice over (Rest, BestTerms); the sum at the real p in
// double-double (DdSum; its rounding DdSumError with the moduli's majorant
// at P >= p), the factor in front sqrt(pi/(2 nu sqrt(1 + z^2)))
// e^(-nu eta) (times e^w) as a 128-bit ball, nu eta = nu sqrt(1 + z^2) +
// nu ln(w/(nu + nu sqrt(1 + z^2))) on the principal branch (the limit from
// Re w > 0). Built for processors with and without FMA, as the other
// double-double paths.
__attribute__((target_clones("fma", "default"))) bool KUniformBelowTurning(std::complex<double> W, double Nu,
                                                                          bool Scaled, acb_ptr Res) {
    constexpr slong prec = 128;
    const double y = std::fabs(W.imag());
    if (!(Nu >= MinOrder && Nu <= MaxComplexOrder && W.real() == 0.0 && y > 0.0 && y < Nu))
        return false;
    const TPolynomials& table = Polynomials();
    constexpr double maxRayP = 1.0 + static_cast<double>(RayCells) / RayCellsPerUnit;
    const auto terms = [&](double PUpper, int& Terms, double& Rest) {
        if (!(PUpper <= maxRayP))
            return false;
        // The grid point p_i >= PUpper, and its cell in the table beyond 1.
        const int i = std::max(1, static_cast<int>(std::ceil((PUpper - 1.0) * RayCellsPerUnit)));
        const auto beyondCell = static_cast<size_t>(i * ((1 << BeyondBits) / RayCellsPerUnit));
        const TBeyondOne& beyond = BeyondOne();
        return BestTerms(
            Nu,
            [&](int L) {
                return (beyond.Variation[L][beyondCell] + RayVariation[i - 1][L - 1]) * (1.0 + 0x1p-50);
            },
            Target, Terms, Rest);
    };
    // A first look in doubles (p a little low; the bound grows with p)
    // spares the balls where the bound cannot round.
    int count = 0;
    double rest = INFINITY;
    const double pEstimate = Nu / std::sqrt((Nu - y) * (Nu + y)) * (1.0 - 0x1p-40);
    if (!terms(std::max(pEstimate, 1.0), count, rest))
        return false;
    TRealBall nu, x, root, scale, power;
    arb_set_d(nu, Nu);
    arb_set_d(x, y);
    arb_mul(root, nu, nu, prec);
    arb_submul(root, x, x, prec);
    arb_sqrt(root, root, prec); // nu sqrt(1 + z^2) = sqrt(nu^2 - y^2)
    TBall p, sum, phase;
    acb_set_arb(p, nu);
    acb_div_arb(p, p, root, prec);
    if (!acb_is_finite(p))
        return false;
    const TDdPoint point = DdPoint(p);
    const double pUpper = std::max(1.0, (point.Modulus + point.Distance) * (1.0 + 0x1p-40));
    if (!terms(pUpper, count, rest))
        return false;
    const double rounding = DdSumError(SumMajorant(table, Nu, pUpper, count), count, point.Distance, pUpper);
    // The sum is real, the rest R_l not: the ball keeps it in both parts
    // (K(iy) has a part exponentially smaller than the rest, pi/2 J(y)).
    SeriesBall(sum, {DdSum(table, count, point.P, Nu, true), (rounding + rest) * (1.0 + 0x1p-40)}, prec);
    // e^(-nu eta) = e^(-(r + nu ln(y/(nu + r)))) e^(-i nu pi/2), r the root:
    // the real size and the phase apart (exact at integer orders), times
    // sqrt(pi/(2r)) and, scaled, e^(iy).
    arb_const_pi(scale, prec);
    arb_div(scale, scale, root, prec);
    arb_mul_2exp_si(scale, scale, -1);
    arb_sqrt(scale, scale, prec);
    NuEta(power, nu, x, root, prec);
    arb_neg(power, power);
    arb_exp(power, power, prec);
    arb_mul(scale, scale, power, prec);
    acb_mul_arb(sum, sum, scale, prec);
    arb_mul_2exp_si(power, nu, -1);
    arb_sin_cos_pi(acb_imagref(static_cast<acb_ptr>(phase)), acb_realref(static_cast<acb_ptr>(phase)), power, prec);
    acb_conj(phase, phase);
    acb_mul(Res, sum, phase, prec);
    if (Scaled) {
        acb_set_d_d(phase, 0.0, y);
        acb_exp(phase, phase, prec);
        acb_mul(Res, Res, phase, prec);
    }
    if (W.imag() < 0.0)
        acb_conj(Res, Res);
    return acb_is_finite(Res);
}

// J at real x below the turning point from I's expansion at z = i x/nu
// (J_nu(x) = e^(-i nu pi/2) I_nu(ix)), where p = 1/sqrt(1 - t^2) > 1,
// t = x/nu = sech a, is real:
//   J_nu(x) = e^(-nu (a - tanh a)) / sqrt(2 pi nu tanh a) (S + e(z)) / (1 + e(inf)),
// S = sum_(k<l) u_k(p)/nu^k; nu (tanh a - a) = r + nu ln(x/(nu + r)),
// nu tanh a = r = sqrt(nu^2 - x^2) (the real part of nu eta at z; its
// imaginary part nu pi/2 cancels the phase). The bound of IUniform's
// comment (Olver's, I recessive at z = 0) holds along the segment from 0 to
// z on the imaginary axis: there Re eta = sqrt(1 - s^2) + ln(s/(1 +
// sqrt(1 - s^2))), s = |z|, rises with s (its derivative sqrt(1 - s^2)/s > 0),
// and p runs along the real axis from 1 to p(z). So |e(z)| <= 2 exp(2 V(u_1)/
// nu) V(u_l)/nu^l with the variations over [1, p], e(inf) the same with
// those over [0, 1]; both are at most those over [0, P], P >= p: the
// table's over [0, 1] plus the one beyond 1, taken twice over as IUniform's
// (Rest). S in double-double at the real p (DdSum; its rounding DdSumError
// with the majorant of the moduli at P), the quotient and the factor in
// front as 128-bit balls.
__attribute__((target_clones("fma", "default"))) bool JUniformBelowTurning(double X, double Nu, acb_ptr Res) {
    constexpr slong prec = 128;
    if (!(Nu >= MinOrder && Nu <= MaxComplexOrder && X > 0.0 && X < Nu))
        return false;
    const TPolynomials& table = Polynomials();
    // A first look in doubles (p a little low; the bound grows with p)
    // spares the balls where the bound cannot round.
    const double pEstimate = Nu / std::sqrt((Nu - X) * (Nu + X)) * (1.0 - 0x1p-40);
    if (!(pEstimate <= MaxBeyondP))
        return false;
    const TBeyondOne& beyond = BeyondOne();
    const auto terms = [&](double PUpper, int& Terms, double& Rest) {
        const auto cell = static_cast<size_t>(std::ceil((PUpper - 1.0) * (1 << BeyondBits)));
        return PUpper <= MaxBeyondP &&
               BestTerms(
                   Nu,
                   [&](int L) {
                       return (table.Variation[L][GridPoints] + beyond.Variation[L][cell]) *
                              (1.0 + 0x1p-50);
                   },
                   Target, Terms, Rest);
    };
    int count = 0;
    double rest = INFINITY;
    if (!terms(std::max(pEstimate, 1.0), count, rest))
        return false;
    TRealBall nu, x, root, p;
    arb_set_d(nu, Nu);
    arb_set_d(x, X);
    arb_mul(root, nu, nu, prec);
    arb_submul(root, x, x, prec);
    arb_sqrt(root, root, prec); // nu tanh a = sqrt(nu^2 - x^2)
    arb_div(p, nu, root, prec);
    if (!arb_is_finite(p))
        return false;
    TBall pComplex, sum;
    acb_set_arb(pComplex, p);
    const TDdPoint point = DdPoint(pComplex);
    const double pUpper = std::max(1.0, (point.Modulus + point.Distance) * (1.0 + 0x1p-40));
    if (!terms(pUpper, count, rest))
        return false;
    const double rounding = DdSumError(SumMajorant(table, Nu, pUpper, count), count, point.Distance, pUpper);
    SeriesBall(sum, {DdSum(table, count, point.P, Nu, false), rounding * (1.0 + 0x1p-40)}, prec);
    // The exact sum is real (real polynomials at a real p).
    arb_zero(acb_imagref(static_cast<acb_ptr>(sum)));
    arb_ptr s = acb_realref(static_cast<acb_ptr>(sum));
    // Times e^(r + nu ln(x/(nu + r))) / sqrt(2 pi r).
    FinishRecessive(s, rest, nu, x, root, false, prec);
    acb_set_arb(Res, s);
    return arb_is_finite(s);
}

} // namespace Kelrune::Native::Detail
