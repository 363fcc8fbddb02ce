#pragma once
// The eigenvalue functions handed to TQmat::QmatFunction.
#include <span>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

class TVec;

// D := D^p element by element for the one parameter p ("Power:
// Length(Params) <> 1" otherwise): in complex arithmetic when p has an
// imaginary part (a real D is made complex first), else D^Re(p), real for a
// real D.
void PowerEigenvalues(TVec& D, std::span<const TCplx> Params);

} // namespace Kelrune
