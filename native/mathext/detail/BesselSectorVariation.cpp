#include "kelrune/native/mathext/detail/BesselSectorVariation.h"

#include <acb_poly.h>
#include <arb_poly.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

void ForEachDebyePolynomial(const std::function<void(int, const fmpq_poly_t)>& Visit) {
    fmpq_poly_t u, derivative, integrand, integral, factor;
    fmpq_poly_init(u);
    fmpq_poly_init(derivative);
    fmpq_poly_init(integrand);
    fmpq_poly_init(integral);
    fmpq_poly_init(factor);
    fmpq_poly_set_si(u, 1);
    for (int k = 0; k <= MaxDebyeTerm; ++k) {
        Visit(k, u);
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

namespace {

// Rows of arguments [j h, (j + 1) h], h = MaxSectorArgument / Rows, each cut
// into cells of radii [i/CellsPerUnit, (i + 1)/CellsPerUnit].
constexpr int Rows = 16, CellsPerUnit = 32;
constexpr int Cells = static_cast<int>(MaxSectorRadius * CellsPerUnit);
constexpr double RowWidth = MaxSectorArgument / Rows;
// The order of the Taylor bound on each cell (as the real table's).
constexpr int TaylorOrder = 16;
constexpr slong Precision = 64;

// The Taylor coefficients of u_k' as balls: Derivatives[k][j] = u_k^(j+1)/j!.
struct TDerivatives {
    arb_poly_t Derivatives[MaxDebyeTerm + 1][TaylorOrder + 1];
    TDerivatives(const TDerivatives&) = delete;
    TDerivatives& operator=(const TDerivatives&) = delete;
    TDerivatives() {
        ForEachDebyePolynomial([this](int K, const fmpq_poly_t U) {
            arb_poly_t ball;
            arb_poly_init(ball);
            arb_poly_set_fmpq_poly(ball, U, Precision);
            arb_poly_init(Derivatives[K][0]);
            arb_poly_derivative(Derivatives[K][0], ball, Precision);
            for (int j = 1; j <= TaylorOrder; ++j) {
                arb_poly_init(Derivatives[K][j]);
                arb_poly_derivative(Derivatives[K][j], Derivatives[K][j - 1], Precision);
                TRealBall order;
                arb_set_si(order, j);
                arb_poly_scalar_div(Derivatives[K][j], Derivatives[K][j], order, Precision);
            }
            arb_poly_clear(ball);
        });
    }
    ~TDerivatives() {
        for (auto& row : Derivatives)
            for (arb_poly_struct* d : row)
                arb_poly_clear(d);
    }
};

const TDerivatives& Derivatives() {
    static const TDerivatives derivatives;
    return derivatives;
}

// An upper bound on |u'| over the cell of row J and radial index I, D the
// Taylor coefficients of u'. The cell lies in the disk about its middle
// m = r_m e^(i theta_m) of radius rho = r_hi h/2 + 1/(2 CellsPerUnit) (as
// |r e^(i theta) - r_m e^(i theta_m)| <= r |theta - theta_m| + |r - r_m|),
// widened by 2^-40 for m's rounding to doubles; there
// |u'(m + d)| <= sum_(j<q) |u^(j+1)(m)|/j! rho^j + max |u^(q+1)|/q! rho^q
// (Taylor), the last term evaluated on the box about m as a ball, the powers
// of rho and the sum as upward-rounded magnitudes.
double CellBound(const arb_poly_struct* D, int J, int I) {
    const double theta = (J + 0.5) * RowWidth, radius = (I + 0.5) / CellsPerUnit;
    const double upper = (I + 1.0) / CellsPerUnit;
    const double rho = (upper * RowWidth * 0.5 + 0.5 / CellsPerUnit + 0x1p-40) * (1.0 + 0x1p-40);
    TBall middle, cell, value;
    acb_set_d_d(middle, radius * std::cos(theta), radius * std::sin(theta));
    acb_set(cell, middle);
    mag_set_d(arb_radref(acb_realref(static_cast<acb_ptr>(cell))), rho);
    mag_set_d(arb_radref(acb_imagref(static_cast<acb_ptr>(cell))), rho);
    mag_t bound, term, power, step;
    mag_init(bound);
    mag_init(term);
    mag_init(power);
    mag_init(step);
    mag_one(power);
    mag_set_d(step, rho);
    for (int j = 0; j <= TaylorOrder; ++j) {
        arb_poly_evaluate_acb(value, D + j, j < TaylorOrder ? static_cast<acb_srcptr>(middle) : cell, Precision);
        acb_get_mag(term, value);
        mag_mul(term, term, power);
        mag_add(bound, bound, term);
        mag_mul(power, power, step);
    }
    const double out = mag_get_d(bound); // rounded up
    mag_clear(step);
    mag_clear(power);
    mag_clear(term);
    mag_clear(bound);
    return out;
}

// One row and one k: Variation[i] >= the sum over the cells below i of the
// cell's bound times its width (so >= int_0^r |u_k'(s e^(i theta))| ds for
// r <= i/CellsPerUnit, theta in the row), Maximum[i] >= |u_k'| on those
// cells; both rounded up.
struct TRowTerm;
const TRowTerm& RowTerm(int J, int K);

struct TRowTerm {
    // Maximum also over the rows below (built first): the bounds ask for
    // arguments from 0.
    std::array<double, Cells + 1> Variation{}, Maximum{};
    TRowTerm(int J, int K) {
        const TDerivatives& table = Derivatives();
        for (int i = 0; i < Cells; ++i) {
            const double cell = CellBound(table.Derivatives[K][0], J, i);
            // The width 1/CellsPerUnit is a power of two: exact.
            Variation[i + 1] = (Variation[i] + cell / CellsPerUnit) * (1.0 + 0x1p-50);
            Maximum[i + 1] = std::max(Maximum[i], cell);
        }
        if (J > 0) {
            const TRowTerm& below = RowTerm(J - 1, K);
            for (int i = 0; i <= Cells; ++i)
                Maximum[i] = std::max(Maximum[i], below.Maximum[i]);
        }
    }
};

// Each row and term built at its first use (about 10 ms for u_20, more for
// the later terms): the bounds ask for the terms they sum and one more.
const TRowTerm& RowTerm(int J, int K) {
    static std::once_flag once[Rows][MaxDebyeTerm + 1];
    static std::unique_ptr<TRowTerm> table[Rows][MaxDebyeTerm + 1];
    std::call_once(once[J][K], [J, K] { table[J][K] = std::make_unique<TRowTerm>(J, K); });
    return *table[J][K];
}

// The largest of Pick(row and term K, cell) over the rows meeting
// [ArgLow, ArgHigh], or infinity where the range or Radius lies beyond the
// table.
template <class TPick>
double LargestOverRows(int K, double ArgLow, double ArgHigh, double Radius, const TPick& Pick) {
    if (!(K >= 0 && K <= MaxDebyeTerm && ArgLow >= 0.0 && ArgHigh >= ArgLow && ArgHigh < MaxSectorArgument && Radius >= 0.0 &&
          Radius <= MaxSectorRadius))
        return INFINITY;
    // The quotients widened past their rounding, so that a boundary angle
    // takes both rows beside it.
    const int first = std::min(Rows - 1, static_cast<int>(ArgLow / RowWidth * (1.0 - 0x1p-50)));
    const int last = std::min(Rows - 1, static_cast<int>(ArgHigh / RowWidth * (1.0 + 0x1p-50)));
    const auto cell = static_cast<size_t>(std::min(Cells, static_cast<int>(std::ceil(Radius * CellsPerUnit))));
    double largest = 0.0;
    for (int j = first; j <= last; ++j)
        largest = std::max(largest, Pick(RowTerm(j, K), cell));
    return largest;
}

} // namespace

double SectorVariation(int K, double ArgLow, double ArgHigh, double Radius) {
    return LargestOverRows(K, ArgLow, ArgHigh, Radius, [](const TRowTerm& R, size_t Cell) { return R.Variation[Cell]; });
}

double SectorMaximum(int K, double ArgHigh, double Radius) {
    // The last row's maximum covers the rows below it.
    return LargestOverRows(K, ArgHigh, ArgHigh, Radius, [](const TRowTerm& R, size_t Cell) { return R.Maximum[Cell]; });
}

} // namespace Kelrune::Native::Detail
