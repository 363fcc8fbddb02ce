#pragma once
// Band storage for the band kinds of the linear solver (internal to the
// solver). A band matrix of order N lives in a matrix of N columns and one
// row per stored diagonal, in the layout of BandStorage.h.
#include <cstdint>

#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"

namespace Kelrune {

// The working copy of a band general matrix for the LU factorization: Band's
// Cols rows of Ldab = 2*KL + KU + 1 elements, the first KL of each row
// zeroed (the factorization's fill-in space), the rest the transposed band
// storage. Read column-major, W is LAPACK's AB with leading dimension Ldab.
void BuildBandLUCopy(const TQmat& Band, int32_t KL, TQmat& W);

// The 1-norm (OneNorm) or infinity-norm of the N x N band matrix held in
// Band (N = Band.Cols(), KL sub- and KU superdiagonals). Mirrored: Band holds
// one triangle of a symmetric or Hermitian matrix (KL = 0 for the upper,
// KU = 0 for the lower one) and each off-diagonal element counts for its
// mirror image too. Only storage inside the band is read; slots outside it
// (LAPACK leaves them unreferenced) may hold anything. Scratch holds at least
// N doubles; its contents are overwritten.
double BandNorm(const TQmat& Band, int32_t KL, int32_t KU, bool Mirrored, bool OneNorm, double* Scratch);

} // namespace Kelrune
