#pragma once
// Module-level forms of the vector reductions: each takes the vector first and
// calls the member of the same name.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

class TVec;

double Mean(const TVec& Vec);
double Mean(const TVec& Vec, int32_t Index, int32_t Len);
double Sum(const TVec& Vec);
double Max(const TVec& Vec);
double Min(const TVec& Vec);
// Real: sqrt(sum x^2 / Len); complex: sqrt(|sum z^2| / Len); NaN when empty.
double RMS(const TVec& Vec, int32_t Index, int32_t Len);
double RMS(const TVec& Vec);
double StdDev(const TVec& Vec, double Mean);
double StdDev(const TVec& Vec, const TCplx& Mean);
double Skewness(const TVec& Vec, double Mean, double StdDev);
double Kurtosis(const TVec& Vec, double Mean, double StdDev);
double Median(const TVec& Vec);
double NormL1(const TVec& Vec);
double NormL2(const TVec& Vec);
double NormC(const TVec& Vec);
double NormL1(const TVec& Vec1, const TVec& Vec2, bool Relative);
double NormL2(const TVec& Vec1, const TVec& Vec2, bool Relative);
double NormC(const TVec& Vec1, const TVec& Vec2, bool Relative);
bool Equal(const TVec& Vec1, const TVec& Vec2, double Tolerance);

} // namespace Kelrune
