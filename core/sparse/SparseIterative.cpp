// Iterative solving of the sparse matrix through the SLAP-style drivers of
// Rura: the matrix as 1-based triads, work arrays sized per method, the
// driver's error flag turned into a text.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/math/RuraNative.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

// The codes below are the driver error flags that IterativeWarning tells apart from failures; the
// others reach callers only through StatusText.
constexpr int32_t StatusNoConvergence = 2;
constexpr int32_t StatusToleranceReset = 4;
constexpr int32_t StatusFudged = 7;
constexpr int32_t StatusGmresIterationLimit = 8;

// Work-array lengths per method (n unknowns, nz entries, v saved vectors).
struct TWorkLengths {
    // Real is handed to the driver as Lenw and Int as Leniw, each checked against the 32-bit range
    // first.
    int64_t Real, Int;
};

// Sizes are worked out in 64 bits, so products such as n * (v + 8) cannot wrap before
// CheckedLength sees them. For example, itmSGS with n = 100 and nz = 500 gives Real = 300 + 500 =
// 800 and Int = 500 + 100 + 11 = 611.
TWorkLengths WorkLengths(TIterativeMethod Method, int64_t n, int64_t nz, int64_t v) {
    switch (Method) {
        case itmSGS:
            return {3 * n + nz, nz + n + 11};
        case itmICCG:
            return {5 * n + nz, nz + n + 11};
        case itmILUR:
            return {5 * n + nz, nz + 5 * n + 10};
        case itmJAC:
            return {4 * n + 1, 11};
        case itmLUBC:
        case itmSLUCN:
        case itmLUCS:
            return {9 * n + nz, 5 * n + nz + 12};
        case itmLUGMRES:
            // v is used only by the two vector-saving methods. For example, n = 100, nz = 500 and
            // v = 10 give Real = 1 + 500 + 130 + 1800 = 2431 and Int = 500 + 500 + 32 = 1032.
            return {1 + nz + v * (v + 3) + n * (v + 8), 5 * n + nz + 32};
        case itmLUOM:
            return {8 * n + nz + (3 * n + 1) * v, 5 * n + nz + 12};
    }
    // This is reached only for a method outside the switch, and SolveIterative rejects those
    // before sizing anything.
    return {0, 0};
}

// CGS always measures the preconditioned residual; GMRES the one it
// minimizes (its own test 0).
int32_t StoppingTest(TIterativeMethod Method, TConvergenceCheck Check) {
    if (Method == itmLUCS)
        return 2;
    if (Method == itmLUGMRES)
        return 0;
    // Every other method takes the check's ordinal plus one, so ordinal 0 becomes test 1.
    return static_cast<int32_t>(Check) + 1;
}

const char* GmresText(int32_t Status) {
    switch (Status) {
        case 1:
            return "Insufficient internal storage allocated.";
        case 2:
            return "Routine DPIGMR failed to reduce the norm of the current residual on its last call, and so the "
                   "iteration has stalled.  In this case, X equals the last computed approximation.  The user must "
                   "either increase MAXL, or choose a different initial guess.";
        case StatusGmresIterationLimit:
            return "Method failed to converge in ITMAX steps";
        case -1:
            return "Insufficient length for RGWK array.";
        case -2:
            return "Inconsistent ITOL and JPRE values.";
    }
    return nullptr;
}

const char* CommonText(int32_t Status) {
    switch (Status) {
        case 1:
            return "Insufficient internal storage allocated";
        case 2:
            return "Method failed to converge in ITMAX steps";
        case 3:
            return "Error in user input.  Check input value of N, ITOL";
        case 4:
            return "User error tolerance set too tight. Reset to 500.0*D1MACH(3). Iteration proceeded.";
        case 5:
            return "Preconditioning matrix, M, is notPositive Definite.  $(r,z) < 0.0$.";
        case 6:
            return "A is not Positive Definite $(p,Ap) < 0.0$.";
        case 7:
            return "Incomplete factorization broke down and was fudged.  Resulting preconditioning maybe less than "
                   "the best.";
    }
    return nullptr;
}

// GMRES has texts of its own for its own codes; the codes it shares with the
// other drivers (input error, tolerance reset, fudged factorization) keep
// theirs. A code no driver gives still gets a text, never the old one.
std::string StatusText(TIterativeMethod Method, int32_t Status) {
    if (Status == 0)
        return "";
    // Only GMRES looks at its own table first. GMRES code 3 finds nothing there and falls through
    // to the common text for an input error.
    const char* Text = Method == itmLUGMRES ? GmresText(Status) : nullptr;
    if (Text == nullptr)
        Text = CommonText(Status);
    if (Text == nullptr)
        return "Iterative solver returned the unknown error code " + std::to_string(Status) + ".";
    return Text;
}

// The drivers take their lengths as 32-bit integers, so a length past INT32_MAX raises instead of
// being truncated.
int32_t CheckedLength(int64_t Length) {
    Require(Length <= std::numeric_limits<int32_t>::max(), "Iterative solve: work arrays too large!");
    return static_cast<int32_t>(Length);
}

} // namespace

bool TSparseQmat::IterativeWarning() const noexcept {
    // These are the codes whose texts say work went on: the tolerance was reset, the factorization
    // was fudged, or GMRES stalled with X set to its last approximation.
    return FIterativeStatus == StatusToleranceReset || FIterativeStatus == StatusFudged ||
           (FIterativeMethod == itmLUGMRES && FIterativeStatus == StatusNoConvergence);
}

void TSparseQmat::SolveIterative(const TVec& B, TVec& X, bool Symmetric) {
    Require(B.Length() == X.Length(), "B.Length <> X.Length");
    Require(!B.Complex() && !X.Complex(), "B.Complex or X.Complex");
    Require(FCols == B.Length(), "FCols <> B.Length");
    // The status is cleared after the argument checks, so the empty-matrix return below reports
    // code 0.
    FIterativeStatus = 0;
    // A 0-by-0 matrix needs no driver call. X has length 0 and stays as it is.
    if (FCols == 0 && FRows == 0) {
        FQmatError.clear();
        FActualIters = 0;
        return;
    }
    CheckSolvable();
    Require(!FComplex, "Iterative solve: matrix must be real!");
    Require(FIterativeMethod >= itmSGS && FIterativeMethod <= itmLUOM, "Iterative solve: unknown method!");
    // Column j spans FAi[FAp[j]] to FAi[FAp[j+1]-1]. A row index below j would lie above the
    // diagonal.
    if (Symmetric)
        for (int32_t j = 0; j < FCols; ++j)
            for (int32_t p = FAp[j]; p < FAp[j + 1]; ++p)
                Require(FAi[p] >= j, "Iterative solve: Symmetric matrix must contain only lower triangle!");

    TIntArray Rows(FNonZeros), Columns(FNonZeros);
    TSampleArray Values(FNonZeros);
    SparseToTriplets(Rows, Columns, Values);
    // Each index is shifted by one, so an entry at (0, 2) reaches the driver as (1, 3).
    for (int32_t k = 0; k < FNonZeros; ++k) {
        ++Rows[k];
        ++Columns[k];
    }
    const TWorkLengths Lengths = WorkLengths(FIterativeMethod, FCols, FNonZeros, FVectorCount);
    const int32_t Lenw = CheckedLength(Lengths.Real);
    const int32_t Leniw = CheckedLength(Lengths.Int);
    std::vector<double> Rwork(Lenw);
    std::vector<int32_t> Iwork(Leniw);

    // The drivers read B while they write X: a B that is X is read from a copy.
    TVec* Copy = nullptr;
    TCacheGuard<TVec, 1> Guard(Copy);
    const TVec* Rhs = &SourceApartFrom(B, X, *Copy);

    // Isym is 1 only when Symmetric is set, which matches the lower-triangle check above.
    const int32_t n = FCols, Nelt = FNonZeros, Isym = Symmetric ? 1 : 0, Iunit = 0;
    const int32_t Itol = StoppingTest(FIterativeMethod, FConvergenceCheck);
    const double* b = Rhs->ValuesPtr();
    double* x = X.ValuesPtr();
    int32_t Ierr = 0;
    // The lambdas capture by reference, so the members and Ierr are passed as they stand.
    // RunSaving differs only by inserting FVectorCount after Isym, for the two vector-saving
    // methods.
    auto Run = [&](const auto& Driver) {
        Driver(n, b, x, Nelt, Rows, Columns, Values, Isym, Itol, FTolerance, FMaxIters, FActualIters, FBackError, Ierr,
               Iunit, Rwork, Lenw, Iwork, Leniw);
    };
    auto RunSaving = [&](const auto& Driver) {
        Driver(n, b, x, Nelt, Rows, Columns, Values, Isym, FVectorCount, Itol, FTolerance, FMaxIters, FActualIters,
               FBackError, Ierr, Iunit, Rwork, Lenw, Iwork, Leniw);
    };
    switch (FIterativeMethod) {
        case itmSGS:
            Run(dsgs);
            break;
        case itmICCG:
            Run(dsiccg);
            break;
        case itmILUR:
            Run(dsilur);
            break;
        case itmJAC:
            Run(dsjac);
            break;
        case itmLUBC:
            Run(dslubc);
            break;
        case itmSLUCN:
            Run(dslucn);
            break;
        case itmLUCS:
            Run(dslucs);
            break;
        case itmLUGMRES:
            RunSaving(dslugm);
            break;
        case itmLUOM:
            RunSaving(dsluom);
            break;
    }
    // The raw code is stored for IterativeWarning. The text is empty when the code is 0.
    FIterativeStatus = Ierr;
    FQmatError = StatusText(FIterativeMethod, Ierr);
}

} // namespace Sparse
} // namespace Kelrune
