// Transposition and resizing of matrices.
#include <algorithm>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/native/transpose/Transpose.h"

namespace Kelrune {

namespace {

// Self := Src transposed, conjugated when Conjugate and complex.
void TransposeInto(TQmat& Self, const TQmat& Src, bool Conjugate) {
    // Self is sized before the empty check, so an empty source still gives Self its transposed
    // shape: a 0 x 3 source leaves Self 3 x 0.
    Self.Size(Src.Cols(), Src.Rows(), Src.Complex());
    if (Src.ElementCount() == 0)
        return;
    if (Src.Complex())
        Native::TransposeCopy(Src.CValuesPtr(), Src.LeadingDim(), Self.CValuesPtr(), Self.LeadingDim(), Src.Rows(),
                              Src.Cols(), Conjugate);
    else
        Native::TransposeCopy(Src.ValuesPtr(), Src.LeadingDim(), Self.ValuesPtr(), Self.LeadingDim(), Src.Rows(),
                              Src.Cols());
    Self.SetQuadratic(Src.Quadratic());
}

// In place: a square matrix swaps across its diagonal; any other shape goes
// through a pooled copy.
void TransposeSelf(TQmat& Self, bool Conjugate) {
    // A square matrix swaps across its diagonal in place and needs no extra storage.
    if (Self.Rows() == Self.Cols()) {
        if (Self.Complex())
            Native::TransposeSquare(Self.CValuesPtr(), Self.LeadingDim(), Self.Rows(), Conjugate);
        else
            Native::TransposeSquare(Self.ValuesPtr(), Self.LeadingDim(), Self.Rows());
        return;
    }
    TQmat* Tmp = nullptr;
    TCacheGuard Guard(Tmp);
    // Self is copied first because TransposeInto resizes Self before reading its source, which
    // would lose the elements.
    Tmp->Copy(Self);
    TransposeInto(Self, *Tmp, Conjugate);
}

} // namespace

TQmat& TQmat::Transp(const TQmat& Qmat) {
    // Self cannot be its own source, since the resize would happen before the read; the
    // no-argument Transp handles the in-place case.
    CheckNotSelf(*this, Qmat);
    TransposeInto(*this, Qmat, false);
    return *this;
}

TQmat& TQmat::Transp() {
    TransposeSelf(*this, false);
    return *this;
}

TQmat& TQmat::Adjung(const TQmat& X) {
    CheckNotSelf(*this, X, "X = Self");
    TransposeInto(*this, X, true);
    return *this;
}

TQmat& TQmat::Adjung() {
    TransposeSelf(*this, true);
    return *this;
}

TQmat& TQmat::Resize(int32_t Rows, int32_t Cols) {
    CheckNonNegative(Rows, "Resize: Rows < 0");
    CheckNonNegative(Cols, "Resize: Cols < 0");
    // A matching shape returns at once and keeps every element.
    if (Rows == FRows && Cols == FCols)
        return *this;
    TQmat* Old = nullptr;
    TCacheGuard Guard(Old);
    // The two-matrix Resize refuses Self as its source, so the old elements go through a pooled
    // copy.
    Old->Copy(*this);
    return Resize(*Old, Rows, Cols, false);
}

TQmat& TQmat::Resize(const TQmat& Qmat, int32_t Rows, int32_t Cols, bool Transp) {
    CheckNotSelf(*this, Qmat, "A = Self");
    CheckNonNegative(Rows, "Resize: Rows < 0");
    CheckNonNegative(Cols, "Resize: Cols < 0");
    if (Rows == Qmat.Rows() && Cols == Qmat.Cols() && Qmat.ElementCount() > 0)
        return Transp ? this->Transp(Qmat) : Copy(Qmat);
    Size(Transp ? Cols : Rows, Transp ? Rows : Cols, Qmat.Complex());
    // Elements outside the overlap become zero. Example: 2 x 3 resized to 3 x 2 gives KeepRows 2
    // and KeepCols 2, so the top-left 2 x 2 block stays and the third row is zero.
    SetZero();
    const int32_t KeepRows = std::min(Rows, Qmat.Rows());
    const int32_t KeepCols = std::min(Cols, Qmat.Cols());
    if (KeepRows > 0 && KeepCols > 0)
        Copy(Qmat, 0, 0, 0, 0, KeepRows, KeepCols, Transp);
    return *this;
}

} // namespace Kelrune
