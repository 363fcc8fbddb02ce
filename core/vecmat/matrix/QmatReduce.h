#pragma once
// The unit-level forms of the matrix reductions and the comparison: each calls
// the member of the same name on its matrix (TQmat::Max, Min, Mean, Equal).
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune {

double Max(const TQmat& Qmat);
double Min(const TQmat& Qmat);
double Mean(const TQmat& Qmat);
bool Equal(const TQmat& Qmat1, const TQmat& Qmat2, double Tolerance);

} // namespace Kelrune
