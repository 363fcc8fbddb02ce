#include "core/vecmat/Operands.h"

#include "core/math/Rodu387Base.h"

namespace Kelrune {

void RaiseOperandError(const char* Msg) { ERaise(Msg); }

} // namespace Kelrune
