// The LAPACK routine variables (bound at start-up, see Rura.cpp).
#include "kelrune/core/math/RuraLapack.h"

#include "kelrune/core/math/RuraBind.h"

namespace Kelrune {
inline namespace Rura {

KELRUNE_LAPACK_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_LAPACK_BAND_ROUTINES(KELRUNE_DEFINE_ROUTINE)

} // namespace Rura
} // namespace Kelrune
