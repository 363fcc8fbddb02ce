#pragma once
// Argument checks shared by the matrix operations, written over Require and
// the agreement tests of core/vecmat/base/Operands.h. Each raises through
// ERaise with the message it is given (the operations quote their own texts),
// so the tests read the same everywhere; the defaults are the texts most
// operations use. Checks made "under ConditionCheck" are guarded by the caller.
#include <cstdint>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune {

// The complex-flag message of the two-operand forms.
inline constexpr const char* QmatPairComplexText = "Qmat1.Complex <> Qmat2.Complex";

// Negative counts and indices are rejected by every matrix operation.
inline void CheckNonNegative(int32_t Value, const char* Msg) { Require(Value >= 0, Msg); }

// The operand must be another object than the target.
inline void CheckNotSelf(const TQmat& Self, const TQmat& Operand, const char* Msg = "Qmat = Self") {
    CheckNotOperand(Self, Msg, Operand);
}
inline void CheckNotSelf(const TQmat& Self, const TQmat& A, const TQmat& B,
                         const char* Msg = "(Self = Qmat1) or (Self = Qmat2)") {
    CheckNotOperand(Self, Msg, A, B);
}

// Two operands of one shape and kind, tested rows, columns, then kind.
inline void CheckSameSize(const TQmat& A, const TQmat& B, const char* RowsMsg = "Qmat1.Rows <> Qmat2.Rows",
                          const char* ColsMsg = "Qmat1.Cols <> Qmat2.Cols",
                          const char* ComplexMsg = QmatPairComplexText) {
    Require(A.Rows() == B.Rows(), RowsMsg);
    Require(A.Cols() == B.Cols(), ColsMsg);
    CheckSameComplex(A, B, ComplexMsg);
}
// A times B: A.Cols must equal B.Rows, and the kinds agree.
inline void CheckProductAgreement(const TQmat& A, const TQmat& B, const char* Msg = "Qmat1.Cols <> Qmat2.Rows",
                                  const char* ComplexMsg = QmatPairComplexText) {
    Require(A.Cols() == B.Rows(), Msg);
    CheckSameComplex(A, B, ComplexMsg);
}
// A matrix with elements.
inline void CheckNotEmpty(const TQmat& A, const char* Msg = "Qmat.Rows*Qmat.Cols = 0") {
    Require(A.ElementCount() != 0, Msg);
}
// Two operands with one element count (their shapes may differ).
inline void CheckSameCount(const TQmat& A, const TQmat& B, const char* Msg) {
    Require(A.ElementCount() == B.ElementCount(), Msg);
}
// A square matrix.
inline void CheckSquare(const TQmat& A, const char* Msg) { Require(A.Rows() == A.Cols(), Msg); }
// A complex matrix.
inline void CheckComplex(const TQmat& A, const char* Msg) { CheckKind(A, true, Msg); }
// A real matrix.
inline void CheckReal(const TQmat& A, const char* Msg = "Complex = True") { CheckKind(A, false, Msg); }
// A column index within 0 .. Cols-1.
inline void CheckColumn(const TQmat& A, int32_t Col, const char* Msg) { Require(Col >= 0 && Col < A.Cols(), Msg); }

} // namespace Kelrune
