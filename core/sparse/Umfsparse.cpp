// The UMFPACK steps for real and complex matrices, its status texts and the
// system strings.
#include "kelrune/core/sparse/Umfsparse.h"

#include <umfpack.h>

#include <iterator>

#include "kelrune/core/sparse/Ansicrtl.h"

namespace Kelrune {
inline namespace Umfsparse {

// The control and info arrays are passed to UMFPACK as bare pointers, so their fixed sizes must
// cover UMFPACK_CONTROL and UMFPACK_INFO slots.
static_assert(UMFPACK_CONTROL <= std::tuple_size_v<TDoubleControl>);
static_assert(UMFPACK_INFO <= std::tuple_size_v<TDoubleInfo>);
// The header's own slot and status numbers must be UMFPACK's, since callers index Control and Info
// with them.
static_assert(UmfControlPrintLevel == UMFPACK_PRL && UmfControlBlockSize == UMFPACK_BLOCK_SIZE &&
              UmfControlRefinementSteps == UMFPACK_IRSTEP && UmfControlScale == UMFPACK_SCALE);
static_assert(UmfInfoRefinementSteps == UMFPACK_IR_TAKEN && UmfInfoOmega1 == UMFPACK_OMEGA1 &&
              UmfInfoOmega2 == UMFPACK_OMEGA2);
static_assert(UmfWarningSingular == UMFPACK_WARNING_singular_matrix &&
              UmfInvalidSymbolic == UMFPACK_ERROR_invalid_Symbolic_object &&
              UmfInvalidSystem == UMFPACK_ERROR_invalid_system);
// The int32 index arrays are handed to the di and zi routines, which take int.
static_assert(sizeof(int) == sizeof(int32_t));

namespace {

struct TStatusText {
    int Status;
    const char* Text;
};

// UmfStatusText searches this table front to back. Both singular codes share one text, and UmfOk
// gives an empty one.
constexpr TStatusText StatusTexts[] = {
    {UmfOk, ""},
    {-1, ": Out of memory!"},
    {UmfSingular, ": Singular matrix!"},
    {UmfWarningSingular, ": Singular matrix!"},
    {-3, ": invalid_Numeric_object!"},
    {-4, ": invalid_Symbolic_object"},
    {-5, ": argument_missing"},
    {-6, ": n_nonpositive"},
    {-7, ": nz_negative"},
    {-8, ": jumbled_matrix"},
    {-9, ": Ap0_nonzero"},
    {-10, ": row_index_out_of_bounds"},
    {-11, ": different_pattern"},
    {-12, ": col_length_negative"},
    {-13, ": invalid_system"},
    {-14, ": invalid_triplet"},
    {-15, ": invalid_permutation"},
    {-16, ": problem_too_large"},
    {-911, ": internal_error"},
    // Codes of the UMFPACK in use that the older interface did not have.
    {UMFPACK_WARNING_determinant_underflow, ": determinant_underflow"},
    {UMFPACK_WARNING_determinant_overflow, ": determinant_overflow"},
    {UMFPACK_ERROR_file_IO, ": file_IO"},
    {UMFPACK_ERROR_ordering_failed, ": ordering_failed"},
};

// UMFPACK's code of each system, in the order of TSparseSystem.
constexpr int SystemCodes[] = {UMFPACK_A,    UMFPACK_At, UMFPACK_Pt_L, UMFPACK_Lt_P, UMFPACK_U_Qt,
                               UMFPACK_Q_Ut, UMFPACK_L,  UMFPACK_Lt,   UMFPACK_U,    UMFPACK_Ut};
// UmfSystemCode indexes this table by the TSparseSystem value, so it needs one code per enumerator
// up to spsUT.
static_assert(std::size(SystemCodes) == spsUT + 1);

// The print level is stored as a double in Control and is truncated here.
int PrintLevel(const TDoubleControl& Control) noexcept { return static_cast<int>(Control[UMFPACK_PRL]); }

void PrintLabel(const char* Label, const TDoubleControl& Control) {
    // Labels are written only at print level 3 or above.
    if (PrintLevel(Control) >= 3)
        RtlStrings.WriteString(Label);
}

} // namespace

const char* UmfStatusText(int Status) noexcept {
    for (const auto& S : StatusTexts)
        if (S.Status == Status)
            return S.Text;
    // Codes missing from the table give nullptr, so callers must test the result before printing
    // it.
    return nullptr;
}

int UmfSystemCode(std::string_view SystemText) noexcept {
    for (int System = spsA; System <= spsUT; ++System)
        if (SystemText == SparseSystemText(static_cast<TSparseSystem>(System)))
            return SystemCodes[System];
    // -1 means no system text matched; UmfSolve answers a negative system with invalid_system
    // instead of calling UMFPACK.
    return -1;
}

void UmfDefaults(TDoubleControl& Control) noexcept {
    // Zeroing first leaves at 0 any slots that UMFPACK does not set. Scaling is switched off after
    // the defaults so that it overrides them. The di defaults serve complex runs too.
    Control.fill(0);
    umfpack_di_defaults(Control.data());
    Control[UMFPACK_SCALE] = UMFPACK_SCALE_NONE;
}

int UmfSymbolic(const TUmfMatrix& A, void** Symbolic, const TDoubleControl& Control, TDoubleInfo& Info) {
    // The matrix is square, n by n. Passing nullptr for the imaginary array tells the zi routines
    // that Ax holds packed complex values, with real and imaginary parts interleaved.
    if (A.Complex)
        return umfpack_zi_symbolic(A.n, A.n, A.Ap, A.Ai, A.Ax, nullptr, Symbolic, Control.data(), Info.data());
    return umfpack_di_symbolic(A.n, A.n, A.Ap, A.Ai, A.Ax, Symbolic, Control.data(), Info.data());
}

int UmfNumeric(const TUmfMatrix& A, void* Symbolic, void** Numeric, const TDoubleControl& Control, TDoubleInfo& Info) {
    if (A.Complex)
        return umfpack_zi_numeric(A.Ap, A.Ai, A.Ax, nullptr, Symbolic, Numeric, Control.data(), Info.data());
    return umfpack_di_numeric(A.Ap, A.Ai, A.Ax, Symbolic, Numeric, Control.data(), Info.data());
}

int UmfSolve(int System, const TUmfMatrix& A, double* X, const double* B, void* Numeric, const TDoubleControl& Control,
             TDoubleInfo& Info) {
    // A negative system, such as UmfSystemCode returns for unknown text, is reported through Info
    // and the return value without calling UMFPACK.
    if (System < 0) {
        Info[UMFPACK_STATUS] = UMFPACK_ERROR_invalid_system;
        return UMFPACK_ERROR_invalid_system;
    }
    // X and B are packed complex too when A is complex, since their imaginary arrays are nullptr.
    if (A.Complex)
        return umfpack_zi_solve(System, A.Ap, A.Ai, A.Ax, nullptr, X, nullptr, B, nullptr, Numeric, Control.data(),
                                Info.data());
    return umfpack_di_solve(System, A.Ap, A.Ai, A.Ax, X, B, Numeric, Control.data(), Info.data());
}

void UmfFreeSymbolic(bool Complex, void** Symbolic) noexcept {
    // The free routine must match the kind used to build the object, so callers pass the same
    // Complex flag.
    if (Complex)
        umfpack_zi_free_symbolic(Symbolic);
    else
        umfpack_di_free_symbolic(Symbolic);
}

void UmfFreeNumeric(bool Complex, void** Numeric) noexcept {
    if (Complex)
        umfpack_zi_free_numeric(Numeric);
    else
        umfpack_di_free_numeric(Numeric);
}

void UmfReportVector(const char* Label, bool Complex, int32_t n, const double* X, const TDoubleControl& Control) {
    PrintLabel(Label, Control);
    if (Complex)
        umfpack_zi_report_vector(n, X, nullptr, Control.data());
    else
        umfpack_di_report_vector(n, X, Control.data());
}

void UmfReportSymbolic(const char* Label, bool Complex, void* Symbolic, const TDoubleControl& Control) {
    PrintLabel(Label, Control);
    if (Complex)
        umfpack_zi_report_symbolic(Symbolic, Control.data());
    else
        umfpack_di_report_symbolic(Symbolic, Control.data());
}

void UmfReportNumeric(const char* Label, bool Complex, void* Numeric, const TDoubleControl& Control) {
    PrintLabel(Label, Control);
    if (Complex)
        umfpack_zi_report_numeric(Numeric, Control.data());
    else
        umfpack_di_report_numeric(Numeric, Control.data());
}

void UmfReportInfo(bool Complex, const TDoubleControl& Control, const TDoubleInfo& Info) {
    if (Complex)
        umfpack_zi_report_info(Control.data(), Info.data());
    else
        umfpack_di_report_info(Control.data(), Info.data());
}

// The di routine reports the status for real and complex runs alike.
void UmfReportStatus(const TDoubleControl& Control, int Status) { umfpack_di_report_status(Control.data(), Status); }

} // namespace Umfsparse
} // namespace Kelrune
