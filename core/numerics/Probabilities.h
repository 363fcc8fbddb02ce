#pragma once
// The probability module: special functions and the scalar distributions.
#include "kelrune/core/numerics/ProbabilitiesDist.h"
#include "kelrune/core/numerics/ProbabilitiesSpecial.h"
#include "kelrune/core/numerics/ProbabilitiesVec.h"
