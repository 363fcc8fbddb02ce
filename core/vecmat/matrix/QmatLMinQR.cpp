// The economy LQ or QR factorization into separate matrices.
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune {

TQmat& TQmat::LMinQR(TQmat* L, TQmat* Q, TQmat* R) {
    Require(L != this, "L = Self");
    Require(Q != this, "Q = Self");
    Require(R != this, "R = Self");
    // The economy shapes are LMinQR's: L Rows x Rows, R Cols x Cols, Q
    // Rows x Cols with orthonormal rows (LQ) or columns (QR).
    return LQR(L, Q, R, true);
}

} // namespace Kelrune
