// Interpolation through a fitted piecewise polynomial, and the fast
// interpolation on equidistant abscissae.
#include <algorithm>
#include <cmath>
#include <limits>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

namespace {

void FitAndEvaluate(const TVec* X, const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType, bool Sorted) {
    if (IntType != IntLinear && IntType != IntCubic)
        return;
    Detail::WithPrefix("Interpolate : ", [&] {
        TPiecePoly PP;
        if (IntType == IntLinear)
            X ? Linear1D(*X, Y, PP) : Linear1D(Y, PP);
        else
            X ? Spline1D(*X, Y, PP) : Spline1D(Y, PP, false);
        PP.Evaluate(XI, YI, Sorted);
    });
}

// The interval of a point at u intervals from X[0] (u finite), kept within
// the first and last interval so that points outside extrapolate them.
int32_t IntervalOf(double u, int32_t Intervals) {
    return static_cast<int32_t>(std::clamp(std::floor(u), 0.0, double(Intervals - 1)));
}

double Linear(const double* y, int32_t k, double t) { return (1 - t) * y[k] + t * y[k + 1]; }

// Cubic convolution on the padded values yp (yp[k+1] = y[k]).
double CubicConvolution(const double* yp, int32_t k, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * (-(t3 - 2 * t2 + t) * yp[k] + (3 * t3 - 5 * t2 + 2) * yp[k + 1] + (t + 4 * t2 - 3 * t3) * yp[k + 2] +
                  (t3 - t2) * yp[k + 3]);
}

// The values with one made-up point at each end, so that the cubic
// convolution of the first and last interval has its four neighbours.
void PadValues(const double* y, int32_t n, TVec& Yp) {
    Yp.Size(n + 2, false);
    double* p = Yp.ValuesPtr();
    p[0] = 3 * (y[0] - y[1]) + y[2];
    std::copy(y, y + n, p + 1);
    p[n + 1] = 3 * (y[n - 1] - y[n - 2]) + y[n - 3];
}

} // namespace

void Interpolate(const TVec& X, const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType, bool Sorted) {
    Require(X.Length() == Y.Length(), "Interpolate : X.Length <> Y.Length");
    Require(!X.Complex() && !Y.Complex() && !XI.Complex(), "Interpolate : all vectors must be real!");
    Require(IntType != IntCubic || X.Length() >= 3, "Interpolate : X.Length < 3");
    Require(IntType != IntLinear || X.Length() >= 2, "Interpolate : X.Length < 2");
    FitAndEvaluate(&X, Y, XI, YI, IntType, Sorted);
}

void Interpolate(const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType, bool Sorted) {
    Require(!Y.Complex() && !XI.Complex(), "Interpolate : all vectors must be real!");
    Require(IntType != IntCubic || Y.Length() >= 3, "Interpolate : Y.Length < 3");
    Require(IntType != IntLinear || Y.Length() >= 2, "Interpolate : Y.Length < 2");
    FitAndEvaluate(nullptr, Y, XI, YI, IntType, Sorted);
}

void InterpolateEqd(const TVec& X, const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType) {
    Require(X.Length() == Y.Length(), "InterpolateEqd : X.Length <> Y.Length");
    Require(!X.Complex() && !Y.Complex() && !XI.Complex(), "InterpolateEqd : all vectors must be real!");
    Require(X.Length() >= 3, "InterpolateEqd : X.Length < 3");
    Detail::WithPrefix("InterpolateEqd : ", [&] {
        const int32_t n = X.Length();
        const double x0 = X.ValuesPtr()[0];
        const double h = (X.ValuesPtr()[n - 1] - x0) / (n - 1);
        TVec *Values, *Padded;
        TCacheGuard Guard(Values, Padded);
        // YI may be Y: read the values from a copy.
        Values->Copy(Y);
        const double* y = Values->ValuesPtr();
        if (IntType == IntCubic)
            PadValues(y, n, *Padded);
        YI.Size(XI);
        if (IntType != IntLinear && IntType != IntCubic)
            return;
        const double* xi = XI.ValuesPtr();
        double* yi = YI.ValuesPtr();
        for (int32_t i = 0; i < XI.Length(); ++i) {
            const double u = (xi[i] - x0) / h;
            if (!std::isfinite(u)) {
                yi[i] = std::numeric_limits<double>::quiet_NaN();
                continue;
            }
            const int32_t k = IntervalOf(u, n - 1);
            const double t = u - k;
            yi[i] = IntType == IntLinear ? Linear(y, k, t) : CubicConvolution(Padded->ValuesPtr(), k, t);
        }
    });
}

} // namespace Polynoms
} // namespace Kelrune
