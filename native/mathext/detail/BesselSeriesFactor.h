#pragma once
// The factor (z/2)^nu / Gamma(1 + nu) in front of the series of J_nu and
// I_nu, in one piece for the series' quick first attempt: one exponential of
// nu log(z/2) - log Gamma(1 + nu) (from order 31 on; below it times
// 1/Gamma(1 + nu) from a table) and one sine and cosine, from a logarithm and an
// argument taken from tables and short series (no library calls); and the
// series itself in doubles where its argument is small against the order.
#include <complex>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/DoubleDoublePower.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// log S for S in [2^-1000, 2^1000], within LeanLogError + 3 u^2 |log S|:
// from a table of 128 cells and a short series, no library calls.
constexpr double LeanLogError = 0x1p-72;
TDd LeanLog(TDd S);

// arg(X + iY) in (-pi, pi] (Y = -0 counts as the lower side, as atan2
// takes it), (X, Y) != 0, within LeanArgError: from a table of 65 cells and
// a short series, no library calls.
constexpr double LeanArgError = 0x1p-72;
TDd LeanArg(double X, double Y);

// 1/Gamma(1 + Nu) for 0 <= Nu < QuickStirlingOrder (31) within
// LeanReciprocalGammaError relative: from a table of 64 cells on [0, 1] and
// the shifts, no library calls.
constexpr double LeanReciprocalGammaError = 0x1p-73;
TDd LeanReciprocalGamma(double Nu);

// (z/2)^Nu / Gamma(1 + Nu) = Out.Mantissa 2^Out.Exponent, principal branch
// with a zero imaginary part counting as the upper side (as HalfPowerDd),
// for 2^-402 <= |z|^2/4 <= 2^38 (|z| from about 2^-200 to 2^20) and 0 <= Nu
// <= 1024; false outside. Its
// RelativeError grows about as 2^-65.5 (1 + Nu). Times e^Shift for an exact
// |Shift| <= 2^19.
bool QuickSeriesFactor(std::complex<double> z, double Nu, TDdPower& Out, double Shift = 0.0);

// 0F1(; B; W) for the quick attempt where |W| is small against B: B >= 1
// (exact) and ModulusBound(W) <= SmallSeriesRatio B, W within
// SeriesInputError relative. The first term in double-double, the others in
// doubles (the error bound near 2^-65 of the sum); false outside.
constexpr double SmallSeriesRatio = 0x1p-8;
bool SumSmallArgument0F1(TDd B, const TDdComplex& W, TSeriesSum& Out);

} // namespace Kelrune::Native::Detail
