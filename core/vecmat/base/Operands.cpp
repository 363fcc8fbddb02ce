#include "kelrune/core/vecmat/base/Operands.h"

#include <string>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

void RaiseOperandError(const char* Msg) { ERaise(Msg); }

void RaiseNumberedOperandError(const char* Msg, int64_t Number) { ERaise(Msg + std::to_string(Number)); }

} // namespace Kelrune
