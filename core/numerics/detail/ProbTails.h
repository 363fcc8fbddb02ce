#pragma once
// Internal to the probability module: the incomplete gamma and beta functions
// with both tails, each computed from its own side (the upper tail is never
// 1 minus the lower one where that would cancel), the saddle-point forms of
// the binomial and Poisson probabilities, and the safeguarded inverses.
// Everything runs in long double, whose range holds any double's square.
#include <cmath>

namespace Kelrune::Detail {

// A distribution function's two sides at one point: Lower + Upper = 1.
struct TTails {
    long double Lower;
    long double Upper;
};

// P(a, x) and Q(a, x) for a > 0, x >= 0 (x may be infinite). Large a near
// the peak goes through Temme's uniform expansion, so the cost is bounded.
TTails GammaTails(long double A, long double X);
// x^a e^-x / Gamma(a), the factor common to both sides (x times the density
// of the standard gamma distribution), without losing range or digits for
// large a.
long double GammaFactor(long double A, long double X);

// I_x(a, b) and I_y(b, a) = 1 - I_x(a, b) for a, b > 0 and x, y >= 0 with
// x + y = 1, the caller giving both so that neither is rounded through the
// other.
TTails BetaTails(long double X, long double Y, long double A, long double B);
// x^a y^b / B(a, b), the factor common to both sides.
long double BetaFactor(long double X, long double Y, long double A, long double B);

// C(n, k) p^k q^(n-k) (q = 1 - p given) and e^-lambda lambda^k / k! for
// whole k, by Loader's saddle-point forms: full relative accuracy in constant
// time for every count (k, n and lambda need not fit an int).
long double BinomialProb(long double K, long double N, long double P, long double Q);
long double PoissonProb(long double K, long double Lambda);

// The point x with P(a, x) = p (0 < p < 1). The side that p is on is solved
// (ln P, or ln Q against 1 - p, which is exact for p >= 1/2), by Newton steps
// on the logarithm kept inside a bracket that bisection shrinks.
long double GammaQuantile(double P, long double A);
// The point x with I_x(a, b) = p, with 1 - x formed from the same solution.
struct TBetaQuantile {
    long double X;
    long double Y; // 1 - X
};
TBetaQuantile BetaQuantile(double P, long double A, long double B);

// A rough standard normal quantile (4.5e-4 absolute) for starting points.
long double RoughNormalQuantile(long double P);

// The smallest whole k in [Lo, Hi] for which Reaches(k) holds, Reaches being
// false below some point and true from there on (true at Hi, or Hi is
// returned). The search starts at Guess and widens its steps, then halves:
// a few dozen tests for any range.
template <class TReaches>
double SmallestCount(double Lo, double Hi, double Guess, TReaches Reaches) {
    if (!(Guess >= Lo))
        Guess = Lo;
    if (!(Guess <= Hi))
        Guess = Hi;
    Guess = std::floor(Guess);
    // Steps below the spacing of doubles at Guess would not move it.
    const double FirstStep = std::fmax(1.0, std::nextafter(Guess, INFINITY) - Guess);
    // Bracket: Below fails (or is Lo - 1), Above holds.
    double Below, Above;
    if (Reaches(Guess)) {
        Above = Guess;
        double Step = FirstStep;
        Below = Guess - Step;
        while (Below >= Lo && Reaches(Below)) {
            Above = Below;
            Step *= 2;
            Below = Above - Step;
        }
        if (Below < Lo)
            Below = Lo - 1;
    } else {
        Below = Guess;
        double Step = FirstStep;
        Above = Guess + Step;
        while (Above < Hi && !Reaches(Above)) {
            Below = Above;
            Step *= 2;
            Above = Below + Step;
        }
        if (Above >= Hi)
            Above = Hi;
    }
    while (Above - Below > 1) {
        const double Mid = std::floor(Below + (Above - Below) / 2);
        if (Mid <= Below || Mid >= Above)
            break; // beyond 2^53 no whole number lies between
        if (Reaches(Mid))
            Above = Mid;
        else
            Below = Mid;
    }
    return Above;
}

} // namespace Kelrune::Detail
