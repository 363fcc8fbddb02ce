#pragma once
// Scalar and complex mathematics of the core: the module header, which pulls in
// each topic of the module.
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387Gamma.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/Rodu387Text.h"
