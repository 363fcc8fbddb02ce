// Copies between dense and band storage.
#include "kelrune/core/vecmat/matrix/detail/BandStorage.h"

#include <algorithm>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatElements.h"

namespace Kelrune {

namespace {

// Copies every element of the band that both matrices hold, dense to band
// storage or back.
void CopyBand(const TQmat& From, TQmat& To, int32_t KL, int32_t KU, bool ToBand) {
    // Dense and Band name the two matrices by role whichever way the copy runs, so one pair of
    // offset formulas serves both directions and only the Src/Dst pick at the assignment swaps.
    const TQmat& Dense = ToBand ? From : To;
    const TQmat& Band = ToBand ? To : From;
    ForKind(From.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        const T* Src = ElementsOf<T>(From);
        T* Dst = ElementsOf<T>(To);
        const int64_t DenseLd = Dense.LeadingDim(), BandLd = Band.LeadingDim();
        // Columns past the narrower of the two matrices are skipped.
        const int32_t Cols = std::min(Dense.Cols(), Band.Cols());
        for (int32_t j = 0; j < Cols; ++j) {
            const TBandRows Rows = BandRowsOfColumn(j, Dense.Rows(), Band.Rows(), KL, KU);
            for (int32_t r = Rows.First; r <= Rows.Last; ++r) {
                // Band row r of column j holds dense row r - KU + j: with KU = 2 and j = 5, band
                // row 0 is dense row 3 and band row 2 is the diagonal.
                const int64_t AtDense = int64_t(r - KU + j) * DenseLd + j;
                const int64_t AtBand = r * BandLd + j;
                Dst[ToBand ? AtBand : AtDense] = Src[ToBand ? AtDense : AtBand];
            }
        }
    });
}

} // namespace

void DenseToBandStorage(const TQmat& Dense, int32_t KL, int32_t KU, TQmat& Band) {
    CopyBand(Dense, Band, KL, KU, true);
}

void BandStorageToDense(const TQmat& Band, int32_t KL, int32_t KU, TQmat& Dense) {
    CopyBand(Band, Dense, KL, KU, false);
}

} // namespace Kelrune
