#pragma once
// Private to the probability module: the extended-precision forms the
// distributions build on, so that squares, tails and products do not lose
// range or accuracy on their way through double.
namespace Kelrune::Detail {

// ln sqrt(2 pi) and sqrt(1/2) in extended precision: the double constants'
// rounding (2^-54 relative) would reach the results deep in the tails, where
// the arguments they scale are in the hundreds.
inline constexpr long double LnSqrt2PiL = 0.918938533204672741780329736405617639861L;
inline constexpr long double SqrtHalfL = 0.707106781186547524400844362104849039284L;

// P(A, X) and Q(A, X) in extended precision (the same rules as IGamma, JGamma).
long double LowerGamma(long double A, long double X);
long double UpperGamma(long double A, long double X);
// Erf and Erfc of an extended argument; the square is formed in extended range.
long double ErfL(long double X);
long double ErfcL(long double X);
// T > 0 with Erfc(T) = Q for 0 < Q < 1 (by the tail start of ErfInv and Newton
// steps on Erfc): the inverse that keeps its accuracy where Q is tiny, which
// ErfInv(1 - Q) cannot since 1 - Q has already been rounded.
long double ErfcInvTail(long double Q);
// ln C(N, K) through LnGamma.
long double LnBinomial(long double N, long double K);

} // namespace Kelrune::Detail
