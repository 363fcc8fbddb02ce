#pragma once
// Special functions beneath the probability distributions: the binomial
// coefficient, the beta function, the regularized incomplete gamma and beta
// functions, the error function, its complement and its inverse.
//
// Outside their domain these routines return a fixed value instead of raising
// (mostly 0 or (0, 0); each one's values are listed with it), and only ErfInv
// raises, for |Y| > 1; a NaN argument gives NaN. The series and continued fractions run in extended
// precision until their tolerance (MACHEP) is met; should an argument keep
// them from converging (infinite complex parts) they give up after a fixed,
// generous number of terms and return NaN. The real IGamma, JGamma and
// BetaIncomplete take each tail from its own side and bound their cost for
// large parameters (core/numerics/detail/ProbTails.h).
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Probabilities {

// The binomial coefficient C(N, K) as a whole number: 0 for K < 0 or K > N.
double Binomial(int32_t N, int32_t K);

// The beta function, signed like the gamma functions it is built from: 0 when
// Gamma(A + B) is infinite, +-MaxDouble when Gamma(A) or Gamma(B) is.
double Beta(double A, double B);

// Regularized lower incomplete gamma P(A, X): 0 unless A > 0 and X > 0; 1 at
// X = +INF.
double IGamma(double A, double X);
// Regularized upper incomplete gamma Q(A, X) = 1 - P(A, X): 0 when A <= 0 or
// X < 0, 1 at X = 0, 0 at X = +INF.
double JGamma(double A, double X);
// The same with a complex argument; the choice between series and continued
// fraction follows Re Z. IGamma is (0, 0) unless A > 0 and Z <> 0; JGamma is
// (0, 0) unless A > 0 and Re Z >= 0, and (1, 0) at Z = 0.
TCplx IGamma(double A, const TCplx& Z);
TCplx JGamma(double A, const TCplx& Z);

// The two halves: the power series of P(A, X) (converges fast for X < A + 1)
// and the continued fraction of Q(A, X) (for X >= A + 1).
double GammaSer(double A, double X);
double GammaFrac(double A, double X);
TCplx GammaSer(double A, const TCplx& Z);
TCplx GammaFrac(double A, const TCplx& Z);

// Regularized incomplete beta I_X(A, B): 0 when A <= 0, B <= 0, X < 0 or
// X > 1; X itself at X = 0 and X = 1.
double BetaIncomplete(double X, double A, double B);

double Erf(double X);
double Erfc(double X);
// Inverse of Erf on (-1, 1): +-MaxDouble at +-1; raises "abs(y) > 0" when
// |Y| > 1.
double ErfInv(double Y);

} // namespace Probabilities
} // namespace Kelrune
