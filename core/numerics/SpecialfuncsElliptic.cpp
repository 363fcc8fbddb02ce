// Complete elliptic integrals and Jacobi elliptic functions by the
// arithmetic-geometric mean.
#include "kelrune/core/numerics/Specialfuncs.h"

#include <array>
#include <cmath>

#include "kelrune/core/math/Rodu387.h"

namespace Kelrune {
inline namespace Specialfuncs {

namespace {

// The mean converges quadratically: from any m in [0, 1) it is exact to
// double precision within a dozen steps. The cap only stops a tolerance
// below what rounding can reach from looping forever.
constexpr int MaxAgmSteps = 64;

bool InUnitInterval(double M) { return M >= 0.0 && M <= 1.0; }

double UsableTol(double Tol) { return Tol > 0.0 ? Tol : EllipDefaultTol; }

} // namespace

double EllipComplete(double M) {
    double e = 0.0;
    return EllipComplete(M, EllipDefaultTol, e);
}

double EllipComplete(double M, double Tol, double& E) {
    if (!InUnitInterval(M))
        ERaise(EllipCompleteRangeMsg);
    if (M == 1.0) {
        E = 1.0;
        return INF;
    }
    Tol = UsableTol(Tol);
    double a = 1.0, b = std::sqrt(1.0 - M), s = M, t = 1.0;
    for (int n = 1; t > Tol && n <= MaxAgmSteps; ++n) {
        const double c = (a - b) / 2.0;
        t = std::ldexp(c * c, n);
        const double mean = (a + b) / 2.0;
        b = std::sqrt(a * b);
        a = mean;
        s += t;
    }
    const double k = PI / (2.0 * a);
    E = (1.0 - s / 2.0) * k;
    return k;
}

void EllipJacoby(double U, double M, double Tol, double& Sn, double& Cn, double& Dn) {
    if (!InUnitInterval(M))
        ERaise(EllipJacobyRangeMsg);
    if (M == 1.0) {
        Sn = std::tanh(U);
        Cn = 1.0 / std::cosh(U);
        Dn = Cn;
        return;
    }
    Tol = UsableTol(Tol);
    std::array<double, MaxAgmSteps + 1> a{}, c{};
    a[0] = 1.0;
    c[0] = std::sqrt(M);
    double b = std::sqrt(1.0 - M);
    int steps = 0;
    while (std::fabs(c[steps]) > Tol && steps < MaxAgmSteps) {
        a[steps + 1] = (a[steps] + b) / 2.0;
        c[steps + 1] = (a[steps] - b) / 2.0;
        b = std::sqrt(a[steps] * b);
        ++steps;
    }
    double phi = std::ldexp(a[steps] * U, steps);
    double previous = phi;
    for (int n = steps; n >= 1; --n) {
        previous = phi;
        phi = (std::asin(c[n] * std::sin(FixAngle(phi)) / a[n]) + phi) / 2.0;
    }
    const double reduced = FixAngle(phi);
    Sn = std::sin(reduced);
    Cn = std::cos(reduced);
    // Near m = 1 and sn near 1, sqrt(1 - m sn^2) cancels away most digits;
    // the last step of the recursion gives dn = cos(phi0) / cos(phi1 - phi0)
    // as accurately as cn. Without a step (m below the tolerance) phi1 is
    // phi0 and that quotient is cn, where 1 - m sn^2 is safe.
    Dn = steps > 0 ? Cn / std::cos(previous - phi) : std::sqrt(1.0 - M * Sn * Sn);
}

} // namespace Specialfuncs
} // namespace Kelrune
