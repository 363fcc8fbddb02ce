// Brent's one-dimensional minimizer: the FMIN procedure of Forsythe, Malcolm
// and Moler (golden-section steps, replaced by parabolic interpolation through
// the three best points whenever that step is small and inside the bracket).
#include <cmath>
#include <utility>

#include "kelrune/core/numerics/OptimizationShared.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

// sqrt of the double epsilon: the relative resolution of the abscissa.
constexpr double SqrtEps = 1.4901161194e-8;

double SignOf(double Value) { return Value >= 0 ? 1.0 : -1.0; }

} // namespace

int32_t MinBrent(double ax, double bx, TRealFunction Fun, std::span<const double> Consts,
                 std::span<void* const> ObjConst, double& X, int32_t MaxIter, double Tol, TStrings* Verbose) {
    const double c = (3 - std::sqrt(5.0)) / 2;
    double a = ax, b = bx;
    if (a > b)
        std::swap(a, b);
    double Point[1];
    auto Eval = [&](double t) {
        Point[0] = t;
        return Fun(std::span<const double>(Point, 1), Consts, ObjConst);
    };

    double x = a + c * (b - a);
    double v = x, w = x;
    double d = 0, e = 0;
    double fx = Eval(x);
    double fv = fx, fw = fx;

    TProgressLog Log(Verbose, Tol);
    Log.Header("MinBrent", BrentColumns);
    int32_t Iter = 0;
    for (;;) {
        const double xm = (a + b) / 2;
        const double tol1 = SqrtEps * std::fabs(x) + Tol / 3;
        const double tol2 = 2 * tol1;
        if (std::fabs(x - xm) <= tol2 - (b - a) / 2 || Iter > MaxIter)
            break;
        ++Iter;
        Log.Line(Iter + 1, x);

        bool Parabolic = false;
        if (std::fabs(e) > tol1) {
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            r = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
                Parabolic = true;
                d = p / q;
                const double u = x + d;
                // Never evaluate closer to the bracket ends than the
                // resolution: step from x towards the middle instead.
                if (u - a < tol2 || b - u < tol2)
                    d = tol1 * SignOf(xm - x);
            }
        }
        if (!Parabolic) {
            e = x >= xm ? a - x : b - x;
            d = c * e;
        }

        const double u = std::fabs(d) >= tol1 ? x + d : x + SignOf(d) * tol1;
        const double fu = Eval(u);

        if (fu <= fx) {
            if (u >= x)
                a = x;
            else
                b = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x)
                a = u;
            else
                b = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    X = x;
    return Iter;
}

} // namespace Optimization
} // namespace Kelrune
