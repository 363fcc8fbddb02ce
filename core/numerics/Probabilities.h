#pragma once
// The probability module: special functions and the scalar distributions.
#include "core/numerics/ProbabilitiesDist.h"
#include "core/numerics/ProbabilitiesSpecial.h"
#include "core/numerics/ProbabilitiesVec.h"
