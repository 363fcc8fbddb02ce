#pragma once
// LAPACK's general band layout read row by row, shared by the band builders
// and the band solver: a band matrix with KL sub- and KU superdiagonals is
// held in a matrix with one row per stored diagonal and one column per
// column of the band matrix; element (i, j) sits in storage row KU + i - j,
// column j. Storage rows past the stored ones and slots that fall outside
// the band matrix (LAPACK leaves them unreferenced) are never touched.
#include <algorithm>
#include <cstdint>

namespace Kelrune {

class TQmat;

// The storage rows First..Last (empty when First > Last) of column j that
// hold elements (i, j) = (r - KU + j, j) with 0 <= i < DenseRows, limited to
// the StoredRows rows present and to the KL + KU + 1 rows of the band.
struct TBandRows {
    int32_t First, Last;
};
inline TBandRows BandRowsOfColumn(int32_t j, int32_t DenseRows, int32_t StoredRows, int32_t KL, int32_t KU) {
    const int64_t First = std::max<int64_t>(0, int64_t(KU) - j);
    const int64_t Last = std::min({int64_t(StoredRows) - 1, int64_t(KU) + KL, int64_t(KU) + DenseRows - 1 - j});
    return {int32_t(std::min<int64_t>(First, INT32_MAX)), int32_t(std::max<int64_t>(Last, -1))};
}

// Copies the band of Dense (KL sub-, KU superdiagonals, Dense.Cols columns)
// into Band, which holds at least Dense.Cols columns of the same kind.
void DenseToBandStorage(const TQmat& Dense, int32_t KL, int32_t KU, TQmat& Band);
// Copies the band held in Band into Dense (Band.Cols columns, DenseRows =
// Dense.Rows rows, same kind); elements outside the band are not written.
void BandStorageToDense(const TQmat& Band, int32_t KL, int32_t KU, TQmat& Dense);

} // namespace Kelrune
