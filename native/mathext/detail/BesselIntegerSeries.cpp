#include "kelrune/native/mathext/detail/BesselIntegerSeries.h"

#include <array>
#include <cmath>

namespace Kelrune::Native::Detail {

namespace {

// Per term, t_k = t_(k-1) (W / (k (n + k))): W's error (SeriesInputError,
// 64 u^2), the reciprocal of the exact integer k (n + k) (15 u^2), the
// product by it (7 u^2 per part) and the complex product (15 u^2): 101 u^2,
// budgeted as 512 u^2.
constexpr double TermError = 0x1p-97;
// H_m from H_(m-1) + 1/m: the reciprocal 15 u^2 of 1/m and the addition of
// two positive values 3 u^2 of the sum, so H_m is within 18 m u^2 relative;
// H_k + H_(n+k) one addition more. Budgeted as 64 u^2 per index m.
constexpr double HarmonicError = 0x1p-100;
// The product h_k t_k, 7 u^2 per part, taken as 16 u^2 in modulus.
constexpr double WeightError = 0x1p-102;

TDd Reciprocal(long M) { return TDd{1.0, 0.0} / TDd{static_cast<double>(M), 0.0}; }

// The harmonic numbers H_m = H_(m-1) + Reciprocal(m), H_0 = 0, up to the
// largest index the sums reach, formed once by that very recurrence (the
// values, and so HarmonicError, are those of summing them per call).
struct THarmonicNumbers {
    static constexpr int Count = MaxIntegerOrder + SeriesMaxTerms + 1;
    std::array<TDd, Count> Values;
    THarmonicNumbers() {
        Values[0] = TDd{0.0, 0.0};
        for (int m = 1; m < Count; ++m)
            Values[m] = Values[m - 1] + Reciprocal(m);
    }
};

const std::array<TDd, THarmonicNumbers::Count>& Harmonic() {
    static const THarmonicNumbers numbers;
    return numbers.Values;
}

TDdComplex Times(const TDdComplex& X, TDd Y) { return {X.Re * Y, X.Im * Y}; }

// Reciprocal(k (n + k)) for the orders 0 and 1 (the commonest, where the
// sums are most of the work), k <= SeriesMaxTerms, formed once: the same
// values, without two divisions per term.
struct TLowOrderFactors {
    std::array<std::array<TDd, SeriesMaxTerms + 1>, 2> Values;
    TLowOrderFactors() {
        for (int n = 0; n < 2; ++n)
            for (int k = 1; k <= SeriesMaxTerms; ++k)
                Values[n][k] = Reciprocal(static_cast<long>(k) * (n + k));
    }
};

// Reciprocal(K (N + K)), 1 <= K <= SeriesMaxTerms.
TDd TermFactor(int N, int K) {
    if (N < 2) {
        static const TLowOrderFactors factors;
        return factors.Values[N][K];
    }
    return Reciprocal(static_cast<long>(K) * (N + K));
}

// A sum and the moduli its bound is built from: each term's own relative
// error (Weight |t_k| with Weight the term's error factor) and the additions.
struct TRunningSum {
    TDdComplex Sum;
    double SumOfModuli = 0.0;
    double WeightedError = 0.0;

    void Add(const TDdComplex& Term, double Modulus, double RelativeError) {
        Sum = Sum + Term;
        AddModulus(Modulus, RelativeError);
    }

    // A term summed apart (in doubles).
    void AddModulus(double Modulus, double RelativeError) {
        SumOfModuli += Modulus;
        WeightedError += RelativeError * Modulus;
    }

    // The factor 2 covers the second-order terms, the leading parts standing
    // for the moduli and the rounding of the bound itself.
    bool Finish(int Additions, double Tail, TSeriesSum& Out) const {
        Out.Sum = Sum;
        Out.Error = 2.0 * (WeightedError + SeriesAdditionError * (Additions + 1) * SumOfModuli + Tail +
                           SeriesUnderflowError * (Additions + 1));
        return std::isfinite(Out.Error) && std::isfinite(Sum.Re.Hi) && std::isfinite(Sum.Im.Hi);
    }
};

} // namespace

// Stopped after a term u_K below SeriesNegligibleTerm of the sum of moduli
// where the rest is bounded: as j (n - j) >= n - 1 for 0 < j < n, each later
// term is within q = |V| / (n - 1) of the one before (|V| rounded up, 2^-50
// for V's own error), so with q <= 1/2 the rest is within |u_K| q / (1 - q)
// <= 2 q |u_K|. Elsewhere (large |V| against n, where the terms may shrink
// and grow again) all n terms are summed.
KELRUNE_DD_CLONES bool SumFiniteIntegerOrderSeries(int N, const TDdComplex& V, TSeriesSum& Out) {
    const double q = N > 1 ? ModulusBound(V) * (1.0 + 0x1p-50) / (N - 1.0) : 0.0;
    const bool mayStop = q <= 0.5;
    TRunningSum sum;
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    sum.Add(term, 1.0, 0.0);
    for (int k = 1; k < N; ++k) {
        term = term * Times(V, Reciprocal(static_cast<long>(k) * (N - k)));
        const double modulus = ModulusBound(term);
        sum.Add(term, modulus, k * TermError);
        if (mayStop && k + 1 < N && modulus <= SeriesNegligibleTerm * sum.SumOfModuli)
            return sum.Finish(k, 2.0 * q * modulus, Out);
    }
    return sum.Finish(N, 0.0, Out);
}

// A step in doubles: W's leading parts (1.5 u of |W|), the complex product
// (2.9 u), the division by the exact integer k (n + k) (u): below 8 u.
constexpr double DoubleStepError = 0x1p-50;

// The terms of S_0 and S_H after t_First in doubles, once every later term
// is at most a quarter of the one before and t_First and h_First t_First are
// below SeriesDoubleTerm of their sums (so that these terms' errors stay
// near 2^-100 of the sums), summed apart and added to the double-double
// sums at the end. Term k is within (k - First + 1) DoubleStepError of the
// double-double recursion (the first step drops t_First's low parts) and
// its own k TermError; h_k from the table's leading parts and their sum
// (3 u) and the product by it (u per part) put h_k t_k within one
// DoubleStepError more (and the table's own HarmonicError). Each addition
// in doubles is within u of the moduli so far: (k - First) u of their sum.
// Stopped as the double-double sums stop.
bool FinishInDoubles(int N, const TDdComplex& W, int First, const TDdComplex& Term, TRunningSum& PlainSum,
                     TRunningSum& HarmonicSum, TIntegerOrderSums& Out) {
    const auto& harmonicNumbers = Harmonic();
    const double wRe = W.Re.Hi, wIm = W.Im.Hi;
    double re = Term.Re.Hi, im = Term.Im.Hi, plainRe = 0.0, plainIm = 0.0, harmonicRe = 0.0, harmonicIm = 0.0;
    double moduli = 0.0, weightedModuli = 0.0;
    for (int k = First + 1; k <= SeriesMaxTerms; ++k) {
        const double denominator = static_cast<double>(k) * (N + k);
        const double nextRe = (re * wRe - im * wIm) / denominator;
        im = (re * wIm + im * wRe) / denominator;
        re = nextRe;
        const double h = harmonicNumbers[k].Hi + harmonicNumbers[N + k].Hi;
        const double weightedRe = re * h, weightedIm = im * h;
        plainRe += re;
        plainIm += im;
        harmonicRe += weightedRe;
        harmonicIm += weightedIm;
        const double modulus = std::fabs(re) + std::fabs(im);
        const double weightedModulus = std::fabs(weightedRe) + std::fabs(weightedIm);
        moduli += modulus;
        weightedModuli += weightedModulus;
        const double steps = (k - First + 1) * DoubleStepError;
        PlainSum.AddModulus(modulus, k * TermError + steps);
        HarmonicSum.AddModulus(weightedModulus,
                            k * TermError + (N + k + 1) * HarmonicError + WeightError + steps + DoubleStepError);
        if (modulus <= SeriesNegligibleTerm * PlainSum.SumOfModuli &&
            weightedModulus <= SeriesNegligibleTerm * HarmonicSum.SumOfModuli) {
            PlainSum.Sum = PlainSum.Sum + TDdComplex{{plainRe, 0.0}, {plainIm, 0.0}};
            HarmonicSum.Sum = HarmonicSum.Sum + TDdComplex{{harmonicRe, 0.0}, {harmonicIm, 0.0}};
            PlainSum.WeightedError += 0x1p-53 * (k - First) * moduli;
            HarmonicSum.WeightedError += 0x1p-53 * (k - First) * weightedModuli;
            return PlainSum.Finish(k, modulus, Out.Plain) && HarmonicSum.Finish(k, 2.0 * weightedModulus, Out.Harmonic);
        }
    }
    return false;
}

// Beyond a term K >= 1 with |w| <= (K + 1)(n + K + 1)/4 each term is at most
// a quarter of the one before, and h_(j+1) = h_j + 1/(j+1) + 1/(n+j+1) is at
// most 2 h_j (h_j >= H_j >= 1): the tails are at most |t_K|/3 and h_K |t_K|.
// From there on, once the terms fall below SeriesDoubleTerm of the sums,
// the rest in doubles (FinishInDoubles).
KELRUNE_DD_CLONES bool SumIntegerOrderSeries(int N, const TDdComplex& W, TIntegerOrderSums& Out) {
    if (N < 0 || N > MaxIntegerOrder)
        return false;
    if (N == 0)
        Out.Finite = {};
    else if (!SumFiniteIntegerOrderSeries(N, {-W.Re, -W.Im}, Out.Finite))
        return false;
    const double w = ModulusBound(W);
    const auto& harmonicNumbers = Harmonic();
    TRunningSum plain, harmonic;
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    plain.Add(term, 1.0, 0.0);
    const TDd h0 = harmonicNumbers[N];
    harmonic.Add({h0, {0.0, 0.0}}, h0.Hi, N * HarmonicError);
    for (int k = 1; k <= SeriesMaxTerms; ++k) {
        term = term * Times(W, TermFactor(N, k));
        const TDd h = harmonicNumbers[k] + harmonicNumbers[N + k]; // H_k + H_(n+k)
        const TDdComplex weighted = Times(term, h);
        const double modulus = ModulusBound(term), weightedModulus = ModulusBound(weighted);
        plain.Add(term, modulus, k * TermError);
        harmonic.Add(weighted, weightedModulus, k * TermError + (N + k + 1) * HarmonicError + WeightError);
        if (!(w <= 0.25 * (k + 1.0) * (N + k + 1.0)))
            continue;
        if (modulus <= SeriesNegligibleTerm * plain.SumOfModuli &&
            weightedModulus <= SeriesNegligibleTerm * harmonic.SumOfModuli)
            return plain.Finish(k, modulus, Out.Plain) && harmonic.Finish(k, 2.0 * weightedModulus, Out.Harmonic);
        if (modulus <= SeriesDoubleTerm * plain.SumOfModuli && weightedModulus <= SeriesDoubleTerm * harmonic.SumOfModuli)
            return FinishInDoubles(N, W, k, term, plain, harmonic, Out);
    }
    return false;
}

} // namespace Kelrune::Native::Detail
