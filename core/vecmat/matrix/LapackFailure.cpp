/*
 * Detects NaN or INF in matrix input and records LAPACK-style failures on a result matrix: Info
 * and the error text are stored on the matrix itself, and outputs can be blanked to NaN.
 */
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"

#include <algorithm>
#include <cmath>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Detail {

bool AllFinite(const TQmat& A) noexcept {
    const double* V = A.ValuesPtr();
    // A complex element is two doubles, so both parts are scanned.
    const int64_t N = int64_t(A.ElementCount()) * (A.Complex() ? 2 : 1);
    return std::all_of(V, V + N, [](double X) { return std::isfinite(X); });
}

void FillNaN(std::initializer_list<TVec*> Vectors, std::initializer_list<TQmat*> Matrices) {
    for (TVec* V : Vectors)
        if (V != nullptr)
            std::fill_n(V->ValuesPtr(), V->DoubleLength(), NaNValue());
    for (TQmat* Q : Matrices)
        if (Q != nullptr)
            std::fill_n(Q->ValuesPtr(), int64_t(Q->ElementCount()) * (Q->Complex() ? 2 : 1), NaNValue());
}

void RecordFailure(TQmat& A, int32_t Info, const std::string& Text) {
    A.StoreInfo(Info);
    // Only the first error text is kept, while Info is overwritten on each call.
    if (A.QmatError().empty())
        A.StoreQmatError(Text);
}

bool RefuseNonFinite(TQmat& A, const char* Routine, std::initializer_list<const TQmat*> Inputs) {
    for (const TQmat* Q : Inputs) {
        if (!AllFinite(*Q)) {
            // Unlike RecordFailure, this overwrites any earlier error text.
            A.StoreInfo(NonFiniteInputInfo);
            A.StoreQmatError(std::string(Routine) + ": the matrix holds NaN or INF");
            return true;
        }
    }
    return false;
}

} // namespace Kelrune::Detail
