#pragma once
// The module forms of the vector search: Find(Vec, Value) is Vec.Find(Value).
#include <cstdint>

#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

int32_t Find(const TVec& Vec, double Value);
int32_t Find(const TVec& Vec, const TCplx& Value);

} // namespace Kelrune
