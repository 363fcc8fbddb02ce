// Band storage helpers of the linear solver.
#include "kelrune/core/vecmat/matrix/detail/QmatSolveBand.h"

#include "kelrune/core/vecmat/matrix/detail/BandStorage.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Kelrune {

namespace {

double Magnitude(double V) { return std::fabs(V); }
double Magnitude(const TCplx& V) { return std::sqrt(V.Re * V.Re + V.Im * V.Im); }

// Column and row sums of the magnitudes inside the band, read column by
// column of the band matrix.
template <class T>
double BandNormOf(const TQmat& Band, int32_t KL, int32_t KU, bool Mirrored, bool OneNorm, double* Sums) {
    const int32_t N = Band.Cols();
    const int32_t StoredRows = Band.Rows();
    const T* Storage = ElementsOf<T>(Band);
    std::fill(Sums, Sums + N, 0.0);
    // A symmetric matrix has equal 1- and infinity-norms: its column sums
    // are its row sums.
    const bool ByColumn = OneNorm || Mirrored;
    for (int32_t j = 0; j < N; ++j) {
        const TBandRows Rows = BandRowsOfColumn(j, N, StoredRows, KL, KU);
        for (int32_t r = Rows.First; r <= Rows.Last; ++r) {
            const int32_t i = r - KU + j;
            const double M = Magnitude(Storage[int64_t(r) * N + j]);
            Sums[ByColumn ? j : i] += M;
            if (Mirrored && i != j)
                Sums[i] += M;
        }
    }
    return *std::max_element(Sums, Sums + N);
}

} // namespace

void BuildBandLUCopy(const TQmat& Band, int32_t KL, TQmat& W) {
    const int32_t Ldab = KL + Band.Rows(); // 2*KL + KU + 1
    W.Size(Band.Cols(), Ldab, Band.Complex());
    if (KL > 0)
        W.SetZero(0, 0, W.Rows() - 1, KL - 1);
    W.Copy(Band, 0, 0, 0, KL, Band.Rows(), Band.Cols(), true);
}

double BandNorm(const TQmat& Band, int32_t KL, int32_t KU, bool Mirrored, bool OneNorm, double* Scratch) {
    if (Band.Cols() == 0)
        return 0.0;
    return Band.Complex() ? BandNormOf<TCplx>(Band, KL, KU, Mirrored, OneNorm, Scratch)
                          : BandNormOf<double>(Band, KL, KU, Mirrored, OneNorm, Scratch);
}

} // namespace Kelrune
