/*
 * Shape checks for matrix arguments: each raises its message through ERaise at the first failing
 * test, testing rows before columns before complexity.
 */
#include "core/vecmat/matrix/detail/QmatChecks.h"

namespace Kelrune {

void QmatRaiseIf(bool Failed, const char* Msg) {
    if (Failed)
        ERaise(Msg);
}

void CheckSameSize(const TQmat& A, const TQmat& B, const char* RowsMsg, const char* ColsMsg,
                   const char* ComplexMsg) {
    QmatRaiseIf(A.Rows() != B.Rows(), RowsMsg);
    QmatRaiseIf(A.Cols() != B.Cols(), ColsMsg);
    QmatRaiseIf(A.Complex() != B.Complex(), ComplexMsg);
}

void CheckProductAgreement(const TQmat& A, const TQmat& B, const char* Msg, const char* ComplexMsg) {
    // A product needs A's column count to equal B's row count; A's rows and B's columns may
    // differ.
    QmatRaiseIf(A.Cols() != B.Rows(), Msg);
    QmatRaiseIf(A.Complex() != B.Complex(), ComplexMsg);
}

} // namespace Kelrune
