#pragma once
#include <cstdint>

namespace Kelrune::Detail {

// Y[I] := erfc(t)/2 with t = (Mu - P[I]) / (Sigma sqrt 2), the normal
// distribution function at P[I], for finite P[I] (Y may be P).
void HalfErfcOfScaled(int32_t N, const double* P, double* Y, double Mu, double Sigma);

} // namespace Kelrune::Detail
