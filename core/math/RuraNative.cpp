// The routine variables bound to the library's own native layer, and the
// entries that stay unbound until they get a body.
#include "core/math/RuraNative.h"

#include "core/math/RuraBind.h"
#include "native/mathext/Fft2D.h"
#include "native/mathext/VectorMath.h"

namespace Kelrune {
inline namespace Rura {

KELRUNE_FFT2D_ROUTINES(KELRUNE_DEFINE_NATIVE_ROUTINE)
KELRUNE_AMOS_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_REMEZ_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_SLAP_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_VML_ROUTINES(KELRUNE_DEFINE_NATIVE_ROUTINE)

namespace {

// The native complex transform reads the matrix as interleaved doubles.
void ComplexFft2D(TCplx* r, int32_t m, int32_t n, int32_t isign) {
    Native::zfft2d(reinterpret_cast<double*>(r), m, n, isign);
}

} // namespace

void BindFft2D() { KELRUNE_FFT2D_ROUTINES(KELRUNE_BIND_NATIVE_ROUTINE) }

void BindVectorMath() { KELRUNE_VML_ROUTINES(KELRUNE_BIND_NATIVE_ROUTINE) }

} // namespace Rura
} // namespace Kelrune
