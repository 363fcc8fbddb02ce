#pragma once
// Argument checks shared by the matrix operations. Each raises through ERaise
// with the message it is given (the operations quote their own texts), so the
// tests read the same everywhere; the defaults are the texts most operations
// use. Checks made "under ConditionCheck" are guarded by the caller.
#include <cstdint>

#include "core/vecmat/matrix/Qmat.h"

namespace Kelrune {

// Raises Msg when Failed. The one place the matrix checks raise from.
void QmatRaiseIf(bool Failed, const char* Msg);

// Negative counts and indices are rejected by every matrix operation.
inline void CheckNonNegative(int32_t Value, const char* Msg) { QmatRaiseIf(Value < 0, Msg); }

// The operand must be another object than the target.
inline void CheckNotSelf(const TQmat& Self, const TQmat& Operand, const char* Msg = "Qmat = Self") {
    QmatRaiseIf(&Self == &Operand, Msg);
}
inline void CheckNotSelf(const TQmat& Self, const TQmat& A, const TQmat& B,
                         const char* Msg = "(Self = Qmat1) or (Self = Qmat2)") {
    QmatRaiseIf(&Self == &A || &Self == &B, Msg);
}

// Two operands of one kind.
inline void CheckSameComplex(const TQmat& A, const TQmat& B,
                             const char* Msg = "Qmat1.Complex <> Qmat2.Complex") {
    QmatRaiseIf(A.Complex() != B.Complex(), Msg);
}
// Two operands of one shape and kind, tested rows, columns, then kind.
void CheckSameSize(const TQmat& A, const TQmat& B, const char* RowsMsg = "Qmat1.Rows <> Qmat2.Rows",
                   const char* ColsMsg = "Qmat1.Cols <> Qmat2.Cols",
                   const char* ComplexMsg = "Qmat1.Complex <> Qmat2.Complex");
// A times B: A.Cols must equal B.Rows, and the kinds agree.
void CheckProductAgreement(const TQmat& A, const TQmat& B, const char* Msg = "Qmat1.Cols <> Qmat2.Rows",
                           const char* ComplexMsg = "Qmat1.Complex <> Qmat2.Complex");
// A matrix with elements.
inline void CheckNotEmpty(const TQmat& A, const char* Msg = "Qmat.Rows*Qmat.Cols = 0") {
    QmatRaiseIf(A.ElementCount() == 0, Msg);
}
// Two operands with one element count (their shapes may differ).
inline void CheckSameCount(const TQmat& A, const TQmat& B, const char* Msg) {
    QmatRaiseIf(A.ElementCount() != B.ElementCount(), Msg);
}
// A square matrix.
inline void CheckSquare(const TQmat& A, const char* Msg) { QmatRaiseIf(A.Rows() != A.Cols(), Msg); }
// A complex matrix.
inline void CheckComplex(const TQmat& A, const char* Msg) { QmatRaiseIf(!A.Complex(), Msg); }
// A real matrix.
inline void CheckReal(const TQmat& A, const char* Msg = "Complex = True") { QmatRaiseIf(A.Complex(), Msg); }
// A column index within 0 .. Cols-1.
inline void CheckColumn(const TQmat& A, int32_t Col, const char* Msg) {
    QmatRaiseIf(Col < 0 || Col >= A.Cols(), Msg);
}

} // namespace Kelrune
