// Direct solving of the sparse matrix through UMFPACK: symbolic analysis kept
// between solves, a numeric factorization per solve, a solve with iterative
// refinement per right-hand side, and the reports into RtlStrings.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "kelrune/core/sparse/Ansicrtl.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/Umfsparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

void WriteSolverDefaults(TDoubleControl& Control) noexcept { UmfDefaults(Control); }

// The matrix as UMFPACK reads it. Stored columns are handed over as they are
// when their row indices ascend strictly; otherwise (products leave them in
// order of first appearance) a copy with sorted columns and summed
// duplicates is handed over instead.
struct TSparseQmat::TUmfOperand {
    TUmfMatrix Matrix;
    TIntArray SortedAp, SortedAi;
    TSampleArray SortedAx;
};

namespace {

// Fills Out's sorted arrays from the columns Ap, Ai with Width doubles per
// value in Ax: each column's entries ordered by row, duplicates summed.
void SortColumns(const TIntArray& Ap, const TIntArray& Ai, const double* Ax, int Width, TIntArray& OutAp,
                 TIntArray& OutAi, TSampleArray& OutAx) {
    OutAp.assign(Ap.size(), 0);
    OutAi.clear();
    OutAx.clear();
    OutAi.reserve(Ai.size());
    OutAx.reserve(Ai.size() * Width);
    std::vector<int32_t> Order;
    for (std::size_t j = 0; j + 1 < Ap.size(); ++j) {
        Order.resize(static_cast<std::size_t>(Ap[j + 1] - Ap[j]));
        std::iota(Order.begin(), Order.end(), Ap[j]);
        std::stable_sort(Order.begin(), Order.end(), [&](int32_t a, int32_t b) { return Ai[a] < Ai[b]; });
        const std::size_t ColumnStart = OutAi.size();
        for (int32_t p : Order) {
            if (OutAi.size() > ColumnStart && OutAi.back() == Ai[p]) {
                for (int k = 0; k < Width; ++k)
                    OutAx[OutAx.size() - Width + k] += Ax[int64_t(p) * Width + k];
                continue;
            }
            OutAi.push_back(Ai[p]);
            for (int k = 0; k < Width; ++k)
                OutAx.push_back(Ax[int64_t(p) * Width + k]);
        }
        OutAp[j + 1] = static_cast<int32_t>(OutAi.size());
    }
}

} // namespace

// ---- Steps shared by the solves ---------------------------------------------------

void TSparseQmat::CheckSolvable() const {
    Require(FRows == FCols, "not Quadratic");
    // UMFPACK reads Ap[Cols] entries of Ai and of the values: they must exist.
    Detail::CheckStorage(*this);
}

void TSparseQmat::PrepareOperand(TUmfOperand& A) const {
    const int Width = FComplex ? 2 : 1;
    A.Matrix = {FCols, FAp.data(), FAi.data(), FValues->ValuesPtr(), FComplex};
    if (Detail::ColumnsSorted(FAp, FAi))
        return;
    SortColumns(FAp, FAi, FValues->ValuesPtr(), Width, A.SortedAp, A.SortedAi, A.SortedAx);
    A.Matrix = {FCols, A.SortedAp.data(), A.SortedAi.data(), A.SortedAx.data(), FComplex};
}

void TSparseQmat::BeginSolve() {
    if (FAutoClearReport)
        RtlStrings.Clear();
    FQmatError.clear();
}

void TSparseQmat::Factor(const TUmfOperand& A) {
    if (FAutoPattern) {
        ReleaseSymbolic();
        FSymbolicComplex = FComplex;
        UmfErrorCheck(UmfSymbolic(A.Matrix, &FSymbolic, *FControl, *FInfo), "umfpack_symbolic", false, false);
        UmfReportSymbolic("Symbolic factorization: ", FComplex, FSymbolic, *FControl);
    }
    ReleaseNumeric();
    // An analysis made for the other kind of values is no analysis for these.
    void* Symbolic = FSymbolicComplex == FComplex ? FSymbolic : nullptr;
    UmfErrorCheck(UmfNumeric(A.Matrix, Symbolic, &FNumeric, *FControl, *FInfo), "umfpack_numeric", false, false);
    UmfReportNumeric("Numeric factorization: ", FComplex, FNumeric, *FControl);
}

void TSparseQmat::EndSolve() {
    ReleaseNumeric();
    const double Steps = (*FInfo)[UmfInfoRefinementSteps];
    // UMFPACK leaves -1 in the slot for systems it does not refine.
    FActualIters = Steps > 0 ? static_cast<int32_t>(std::nearbyint(Steps)) : 0;
    // Systems without refinement get no estimates (the slots hold -1): they
    // add nothing rather than make the error negative.
    FBackError = std::max((*FInfo)[UmfInfoOmega1], 0.0) + std::max((*FInfo)[UmfInfoOmega2], 0.0);
}

void TSparseQmat::ReleaseSymbolic() noexcept {
    if (FSymbolic)
        UmfFreeSymbolic(FSymbolicComplex, &FSymbolic);
    FSymbolic = nullptr;
}

void TSparseQmat::ReleaseNumeric() noexcept {
    if (FNumeric)
        UmfFreeNumeric(FComplex, &FNumeric);
    FNumeric = nullptr;
}

void TSparseQmat::UmfErrorCheck(int Status, const char* Name, bool AlwaysReport, bool NoInfo) {
    if (FQmatError.empty() && Status != UmfOk) {
        if (const char* Text = UmfStatusText(Status))
            FQmatError = std::string(Name) + Text;
    }
    if (Status != UmfOk || AlwaysReport) {
        if (!NoInfo)
            UmfReportInfo(FComplex, *FControl, *FInfo);
        UmfReportStatus(*FControl, Status);
    }
    if (Status != UmfOk)
        RtlStrings.WriteString(std::string(Name) + " failed!\n");
}

// ---- The solves --------------------------------------------------------------------

// The numeric factorization lives only within one solve: released on every
// exit, exceptions included.
struct TSparseQmat::TNumericRelease {
    TSparseQmat& Owner;
    ~TNumericRelease() { Owner.ReleaseNumeric(); }
};

void TSparseQmat::Solve(const TVec& B, TVec& X) {
    // A matrix whose arrays are broken raises before X changes.
    Detail::CheckStorage(*this);
    X.Size(B.Length(), B.Complex());
    if (FCols == 0)
        return;
    Require(FCols == B.Length(), "FCols <> B.Length");
    Require(FComplex || !B.Complex(), "B.Complex");
    Require(!FComplex || B.Complex(), "B.Complex <> Complex");
    CheckSolvable();

    // UMFPACK's solve reads B while it writes X: a B that is X is read from a copy.
    TVec* Copy = nullptr;
    TCacheGuard<TVec, 1> Guard(Copy);
    const TVec* Rhs = &SourceApartFrom(B, X, *Copy);

    TUmfOperand A;
    PrepareOperand(A);
    TNumericRelease Release{*this};
    BeginSolve();
    UmfReportVector("Vector b: ", FComplex, FCols, Rhs->ValuesPtr(), *FControl);
    Factor(A);
    const int Status =
        UmfSolve(UmfSystemCode(FSystemText), A.Matrix, X.ValuesPtr(), Rhs->ValuesPtr(), FNumeric, *FControl, *FInfo);
    UmfErrorCheck(Status, "umfpack_solve", true, false);
    EndSolve();
    UmfReportVector("Vector x: ", FComplex, FCols, X.ValuesPtr(), *FControl);
}

void TSparseQmat::Solve(const TQmat& B, TQmat& X) {
    Detail::CheckStorage(*this);
    X.Size(B.Rows(), B.Cols(), B.Complex());
    if (FCols == 0)
        return;
    Require(FCols == B.Cols(), "FCols <> B.Cols");
    Require(B.Rows() != 0, "B.Rows = 0!");
    Require(FCols == B.Rows(), "FCols <> B.Rows");
    Require(FComplex || !B.Complex(), "B.Complex");
    Require(!FComplex || B.Complex(), "B.Complex <> Complex");
    CheckSolvable();

    TUmfOperand A;
    PrepareOperand(A);
    TNumericRelease Release{*this};
    BeginSolve();
    Factor(A);
    const int System = UmfSystemCode(FSystemText);
    TVec *Column, *Solution;
    TCacheGuard<TVec, 2> Guard(Column, Solution);
    for (int32_t i = 0; i < B.Cols(); ++i) {
        Column->GetCol(B, i);
        Solution->Size(B.Rows(), B.Complex());
        const int Status =
            UmfSolve(System, A.Matrix, Solution->ValuesPtr(), Column->ValuesPtr(), FNumeric, *FControl, *FInfo);
        UmfErrorCheck(Status, "umfpack_solve", true, false);
        X.SetCol(*Solution, i);
    }
    EndSolve();
}

void TSparseQmat::Inv(TQmat& Y) {
    TQmat* Identity;
    TCacheGuard<TQmat, 1> Guard(Identity);
    Identity->Eye(FCols, FCols, FComplex);
    Solve(*Identity, Y);
}

} // namespace Sparse
} // namespace Kelrune
