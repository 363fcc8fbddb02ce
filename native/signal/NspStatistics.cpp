// Reductions of the signal layer: extremes, mean, norms and dot products.
#include <cmath>
#include <limits>
#include <type_traits>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspMagnitude.h"

namespace Kelrune::Native::Signal {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Starts a reduction over n elements: true when there is something to reduce.
bool BeginReduction(int n, std::initializer_list<const void*> buffers) { return Begin(n, buffers); }

// Index of the first extreme; NaN elements never win against a number.
template <class Better>
int ExtremeIndex(const double* vec, int n, Better better) noexcept {
    // Comparisons are strict, so ties keep the earlier index, and a NaN at best gives way to the
    // first later number. For example, with {NaN, 3, 5} and maximum, i = 1 takes 3 and i = 2 takes
    // 5, so the index is 2. If every element is NaN, the index stays 0.
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (better(vec[i], vec[best]) || (std::isnan(vec[best]) && !std::isnan(vec[i])))
            best = i;
    return best;
}

double Extreme(const double* vec, int n, int* index, bool maximum) noexcept {
    // When the reduction is refused, the index reads -1 and the value is NaN.
    if (!BeginReduction(n, {vec})) {
        if (index)
            *index = -1;
        return NaN;
    }
    const int best = maximum ? ExtremeIndex(vec, n, [](double a, double b) { return a > b; })
                             : ExtremeIndex(vec, n, [](double a, double b) { return a < b; });
    if (index)
        *index = best;
    return vec[best];
}

struct NormParts {
    double c = 0.0, l1 = 0.0, l2 = 0.0; // max, sum and sum of squares of magnitudes
    // The three totals of magnitudes build up side by side, so one pass serves every norm kind.
    void Add(double mag) noexcept {
        // A NaN magnitude makes the maximum NaN, as it makes the sums NaN.
        if (std::isnan(mag) || mag > c)
            c = mag;
        l1 += mag;
        l2 += mag * mag;
    }
    double Pick(int kind) const noexcept { return kind == NSP_C ? c : kind == NSP_L1 ? l1 : std::sqrt(l2); }
};

// One norm routine for both element kinds: Mag(i) gives |a_i - b_i| (or |a_i|),
// MagB(i) gives |b_i|.
template <class MagAB, class MagB>
double Norm(int n, bool haveB, int flag, MagAB magAB, MagB magB) noexcept {
    // The relative bit is split off before the kind is checked. Flag 12 (NSP_L2 | NSP_RELATIVE)
    // gives kind 4 with relative set. Flag 3 (C and L1 together) gives kind 3, which is refused.
    const int kind = flag & ~NSP_RELATIVE;
    const bool relative = (flag & NSP_RELATIVE) != 0;
    if (kind != NSP_C && kind != NSP_L1 && kind != NSP_L2)
        return Fail(NSP_StsBadArg);
    // A relative norm needs srcB's norm as its divisor, so it is refused without srcB.
    if (relative && !haveB)
        return Fail(NSP_StsNullPtr);
    NormParts diff, ref;
    for (int i = 0; i < n; ++i) {
        diff.Add(magAB(i));
        if (relative)
            ref.Add(magB(i));
    }
    // The division follows IEEE rules: if the reference norm is 0, a nonzero difference gives
    // infinity and a zero difference gives NaN.
    return relative ? diff.Pick(kind) / ref.Pick(kind) : diff.Pick(kind);
}

} // namespace

double nspdMax(const double* vec, int n) noexcept { return Extreme(vec, n, nullptr, true); }
double nspdMaxExt(const double* vec, int n, int* index) noexcept { return Extreme(vec, n, index, true); }
double nspdMin(const double* vec, int n) noexcept { return Extreme(vec, n, nullptr, false); }
double nspdMinExt(const double* vec, int n, int* index) noexcept { return Extreme(vec, n, index, false); }

double nspdMean(const double* vec, int n) noexcept {
    if (!BeginReduction(n, {vec}))
        return NaN;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += vec[i];
    // The mean is a plain running sum divided by n.
    return sum / n;
}

double nspdNorm(const double* srcA, const double* srcB, int n, int flag) noexcept {
    if (!Begin(n, {srcA}))
        return n == 0 ? 0.0 : NaN;
    if (srcB)
        return Norm(
            n, true, flag, [=](int i) { return std::fabs(srcA[i] - srcB[i]); },
            [=](int i) { return std::fabs(srcB[i]); });
    // The magB reader here is never called, because Norm rejects a relative flag when haveB is
    // false.
    return Norm(
        n, false, flag, [=](int i) { return std::fabs(srcA[i]); }, [](int) { return 0.0; });
}

double nspzNorm(const TDCplx* srcA, const TDCplx* srcB, int n, int flag) noexcept {
    if (!Begin(n, {srcA}))
        return n == 0 ? 0.0 : NaN;
    if (srcB)
        return Norm(
            n, true, flag, [=](int i) { return Magnitude(srcA[i].Re - srcB[i].Re, srcA[i].Im - srcB[i].Im); },
            [=](int i) { return Magnitude(srcB[i].Re, srcB[i].Im); });
    return Norm(
        n, false, flag, [=](int i) { return Magnitude(srcA[i].Re, srcA[i].Im); }, [](int) { return 0.0; });
}

double nspdDotProd(const double* srcA, const double* srcB, int n) noexcept {
    if (!Begin(n, {srcA, srcB}))
        return n == 0 ? 0.0 : NaN;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += srcA[i] * srcB[i];
    return sum;
}

namespace {

// Σ a_i·b_i with element readers giving (re, im) of each operand.
template <class A, class B>
TDCplx ComplexDot(const A* a, const B* b, int n) noexcept {
    if (!Begin(n, {a, b}))
        return n == 0 ? TDCplx{0.0, 0.0} : TDCplx{NaN, NaN};
    // These readers let a double operand act as (x, 0), so one loop covers all three type
    // pairings.
    auto re = [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>)
            return v;
        else
            return v.Re;
    };
    auto im = [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>)
            return 0.0;
        else
            return v.Im;
    };
    double sr = 0.0, si = 0.0;
    for (int i = 0; i < n; ++i) {
        // The operands are multiplied with no conjugation. For a = 2 and b = (3, 4), sr gains 6
        // and si gains 8.
        sr += re(a[i]) * re(b[i]) - im(a[i]) * im(b[i]);
        si += re(a[i]) * im(b[i]) + im(a[i]) * re(b[i]);
    }
    return {sr, si};
}

} // namespace

// All three entry points share ComplexDot. A refused call with n equal to 0 returns (0, 0); other
// refusals return (NaN, NaN).
TDCplx nspzDotProd(const TDCplx* srcA, const TDCplx* srcB, int n) noexcept { return ComplexDot(srcA, srcB, n); }
TDCplx nspdzDotProd(const double* srcA, const TDCplx* srcB, int n) noexcept { return ComplexDot(srcA, srcB, n); }
TDCplx nspzdDotProd(const TDCplx* srcA, const double* srcB, int n) noexcept { return ComplexDot(srcA, srcB, n); }

} // namespace Kelrune::Native::Signal
