// The shared parts of the iterative drivers: the conversion of the triads
// into rows, the products with the matrix, the vector kernels, the checks of
// the common arguments, the work arrays and the stopping test.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native::Detail {

namespace {

// Sorts each row by column and sums duplicates, compacting the arrays.
void SortAndMergeRows(TSlapMatrix& M) {
    std::vector<std::pair<int32_t, double>> Row;
    // Write trails the reads: each row is copied into Row before its slots are rewritten, so the
    // compaction can work inside the same arrays.
    int32_t Write = 0;
    for (int32_t i = 0; i < M.N; ++i) {
        Row.clear();
        for (int32_t p = M.Start[i]; p < M.Start[i + 1]; ++p)
            Row.emplace_back(M.Col[p], M.Val[p]);
        std::sort(Row.begin(), Row.end(), [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
        M.Start[i] = Write;
        for (std::size_t k = 0; k < Row.size(); ++k) {
            // After the sort, equal columns sit next to each other. For example, (col 2, 1.5) and
            // (col 2, -0.5) become one entry of value 1.0, and a sum of zero is kept as an entry.
            if (k > 0 && Row[k].first == Row[k - 1].first) {
                M.Val[Write - 1] += Row[k].second;
                continue;
            }
            M.Col[Write] = Row[k].first;
            M.Val[Write] = Row[k].second;
            ++Write;
        }
    }
    M.Start[M.N] = Write;
    M.Col.resize(Write);
    M.Val.resize(Write);
}

// Finds each row's diagonal entry; false when one is missing or zero.
bool FindDiagonal(TSlapMatrix& M) {
    M.Diag.assign(M.N, -1);
    for (int32_t i = 0; i < M.N; ++i) {
        const auto First = M.Col.begin() + M.Start[i];
        const auto Last = M.Col.begin() + M.Start[i + 1];
        // Each row is sorted by column, so a binary search finds the diagonal. Diag stores the
        // entry's index into Col and Val, not a column number.
        const auto Found = std::lower_bound(First, Last, i);
        if (Found == Last || *Found != i)
            return false;
        M.Diag[i] = static_cast<int32_t>(Found - M.Col.begin());
        // A zero diagonal fails the same way as a missing one, and that includes duplicates that
        // sum to zero.
        if (M.Val[M.Diag[i]] == 0)
            return false;
    }
    return true;
}

} // namespace

// Builds the rows with a counting sort of the triads: count per row, prefix-sum into Start, then
// place each entry. A bad index, or an entry above the diagonal with isym 1, fails before any
// entry is placed.
bool BuildRows(int32_t n, int32_t nelt, const int32_t* ia, const int32_t* ja, const double* a, int32_t isym,
               TSlapMatrix& Out) {
    Out.N = n;
    Out.LowerOnly = isym == 1;
    Out.Start.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int32_t k = 0; k < nelt; ++k) {
        if (ia[k] < 1 || ia[k] > n || ja[k] < 1 || ja[k] > n)
            return false;
        if (Out.LowerOnly && ja[k] > ia[k])
            return false;
        // Each count lands one slot high: a triad in 1-based row ia[k] counts at index ia[k]. The
        // prefix sum below then gives each row's start; with n = 2, counts 0,2,1 become Start
        // 0,2,3.
        ++Out.Start[ia[k]];
    }
    for (int32_t i = 0; i < n; ++i)
        Out.Start[i + 1] += Out.Start[i];
    Out.Col.resize(nelt);
    Out.Val.resize(nelt);
    // Next begins at each row's first slot and advances as entries land, so the triads keep their
    // order within each row until the sort.
    std::vector<int32_t> Next(Out.Start.begin(), Out.Start.end() - 1);
    for (int32_t k = 0; k < nelt; ++k) {
        const int32_t p = Next[ia[k] - 1]++;
        Out.Col[p] = ja[k] - 1;
        Out.Val[p] = a[k];
    }
    SortAndMergeRows(Out);
    return FindDiagonal(Out);
}

void TSlapMatrix::Multiply(const double* x, double* y) const {
    if (!LowerOnly) {
        for (int32_t i = 0; i < N; ++i) {
            double Sum = 0;
            for (int32_t p = Start[i]; p < Start[i + 1]; ++p)
                Sum += Val[p] * x[Col[p]];
            y[i] = Sum;
        }
        return;
    }
    // Each stored entry below the diagonal also stands for its mirror image.
    std::fill(y, y + N, 0.0);
    for (int32_t i = 0; i < N; ++i) {
        double Sum = 0;
        const int32_t d = Diag[i];
        // With LowerOnly, every stored entry is at or below the diagonal, so the entries before
        // Diag[i] are strictly below it.
        for (int32_t p = Start[i]; p < d; ++p) {
            Sum += Val[p] * x[Col[p]];
            // Adds the mirror entry A[Col][i] = A[i][Col] to an earlier row's result, which is why
            // y has to be cleared before the loop.
            y[Col[p]] += Val[p] * x[i];
        }
        y[i] += Sum + Val[d] * x[i];
    }
}

void TSlapMatrix::MultiplyTransposed(const double* x, double* y) const {
    if (LowerOnly) {
        // A symmetric matrix is its own transpose.
        Multiply(x, y);
        return;
    }
    std::fill(y, y + N, 0.0);
    for (int32_t i = 0; i < N; ++i)
        for (int32_t p = Start[i]; p < Start[i + 1]; ++p)
            y[Col[p]] += Val[p] * x[i];
}

// ---- Vector kernels ---------------------------------------------------------------

// Four partial sums let the products overlap; the order is fixed, so the
// result does not depend on the data's alignment.
double Dot(int32_t n, const double* x, const double* y) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i)
        s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

double Norm2(int32_t n, const double* x) { return std::sqrt(Dot(n, x, x)); }

void Axpy(int32_t n, double alpha, const double* x, double* y) {
    for (int32_t i = 0; i < n; ++i)
        y[i] += alpha * x[i];
}

void Copy(int32_t n, const double* x, double* y) { std::copy(x, x + n, y); }

void Residual(const TSlapMatrix& A, const double* b, const double* x, double* r) {
    A.Multiply(x, r);
    for (int32_t i = 0; i < A.N; ++i)
        r[i] = b[i] - r[i];
}

// ---- Arguments, work arrays, results --------------------------------------------

bool BeginDriver(TSlapArgs& Args, bool ItolZero, TSlapMatrix& A, bool& ToleranceReset) {
    Args.Iter = 0;
    Args.Ierr = 0;
    ToleranceReset = false;
    // ItolZero lets itol 0 through for the one driver that accepts it, and that driver reports an
    // unknown itol with its own code.
    const bool ItolKnown = Args.Itol == 1 || Args.Itol == 2 || (ItolZero && Args.Itol == 0);
    if (!ItolKnown) {
        Args.Ierr = ItolZero ? IerrGmresItol : IerrInput;
        return false;
    }
    // Nsave >= 1 is required here for every driver, including those that do not use it.
    const bool ScalarsValid = Args.N >= 1 && Args.Nelt >= 1 && (Args.Isym == 0 || Args.Isym == 1) && Args.Itmax >= 0 &&
                              Args.Nsave >= 1 && !std::isnan(Args.Tol);
    // BuildRows runs only after the scalars pass, so it never sees n or nelt below 1.
    if (!ScalarsValid || !BuildRows(Args.N, Args.Nelt, Args.Ia, Args.Ja, Args.A, Args.Isym, A)) {
        Args.Ierr = IerrInput;
        return false;
    }
    // The reset is only noted here. FinishDriver reports it later, and only when no error code
    // applies.
    if (Args.Tol < SmallestTolerance) {
        Args.Tol = SmallestTolerance;
        ToleranceReset = true;
    }
    return true;
}

TWork::TWork(const TSlapArgs& Args) noexcept
    : FRwork(Args.Rwork), FLenw(Args.Lenw), FIwork(Args.Iwork), FLeniw(Args.Leniw) {}

template <class T>
T* TWork::Carve(T* Base, int64_t Length, int64_t& Used, int64_t Count) noexcept {
    // After one request fails, FFits stays false and every later request also returns null.
    // Callers can therefore carve several parts and check Fits once.
    if (!FFits || Used + Count > Length) {
        FFits = false;
        return nullptr;
    }
    T* Part = Base + Used;
    Used += Count;
    return Part;
}

double* TWork::Real(int64_t Count) noexcept { return Carve(FRwork, FLenw, FUsedReal, Count); }

int32_t* TWork::Int(int64_t Count) noexcept { return Carve(FIwork, FLeniw, FUsedInt, Count); }

void FinishDriver(TSlapArgs& Args, int32_t Error, bool ToleranceReset, bool Fudged) noexcept {
    if (Error != 0)
        Args.Ierr = Error;
    else if (ToleranceReset)
        Args.Ierr = IerrToleranceReset;
    else if (Fudged)
        Args.Ierr = IerrFudged;
    else
        Args.Ierr = 0;
}

TStopTest::TStopTest(const TSlapArgs& Args, const TPreconditioner& M, double* Scratch)
    : FN(Args.N), FItol(Args.Itol), FTol(Args.Tol) {
    // itol 1 compares plain residuals, so it needs only ||b||. Any other itol compares
    // preconditioned residuals, so b is solved through M once, with Scratch as the output.
    if (FItol == 1) {
        FRhsNorm = Norm2(FN, Args.B);
        return;
    }
    M.Solve(Args.B, Scratch);
    FRhsNorm = Norm2(FN, Scratch);
}

double TStopTest::Error(const double* r, const double* z) const {
    // RunDriver returns before any method runs when FRhsNorm is zero, so this division is reached
    // only with a nonzero norm.
    return Norm2(FN, Preconditioned() ? z : r) / FRhsNorm;
}

void SolveZeroRhs(TSlapArgs& Args) {
    std::fill(Args.X, Args.X + Args.N, 0.0);
    Args.Err = 0;
}

// ---- The driver frame ---------------------------------------------------------------

namespace {

// The preconditioner of Kind over A, its storage carved from Work; null when
// the work arrays are too short.
std::unique_ptr<TPreconditioner> MakePreconditioner(TPreconditionerKind Kind, const TSlapMatrix& A, TWork& Work) {
    switch (Kind) {
        case TPreconditionerKind::Jacobi: {
            double* InvDiag = Work.Real(A.N);
            return Work.Fits() ? std::make_unique<TJacobiPreconditioner>(A, InvDiag) : nullptr;
        }
        case TPreconditionerKind::GaussSeidel:
            return std::make_unique<TGaussSeidelPreconditioner>(A);
        case TPreconditionerKind::IncompleteCholesky:
        case TPreconditionerKind::IncompleteLU: {
            // Both parts are requested before Fits is checked; if the first request fails, the
            // second returns null as well.
            double* Factor = Work.Real(A.Nz());
            int32_t* Marker = Work.Int(A.N);
            if (!Work.Fits())
                return nullptr;
            const auto Form =
                Kind == TPreconditionerKind::IncompleteCholesky ? TIncompleteFactor::Cholesky : IluForm(A);
            return std::make_unique<TIncompleteFactor>(A, Form, Factor, Marker);
        }
    }
    return nullptr;
}

} // namespace

void RunDriver(TSlapArgs Args, const TDriverSpec& Spec) {
    TSlapMatrix A;
    bool ToleranceReset;
    if (!BeginDriver(Args, Spec.ItolZero, A, ToleranceReset))
        return;
    TWork Work(Args);
    // The preconditioner's storage is carved first, so the method's vectors come after it in
    // rwork.
    const std::unique_ptr<TPreconditioner> M = MakePreconditioner(Spec.Kind, A, Work);
    if (!M) {
        Args.Ierr = IerrStorage;
        return;
    }
    double* Vectors = Work.Real(Spec.VectorDoubles(A.N, Args.Nsave));
    if (!Work.Fits()) {
        // Spec supplies the code, because one driver reports a short vector area apart from a
        // short factorization.
        Args.Ierr = Spec.VectorStorageError;
        return;
    }
    // The methods' recurrences may read a vector before the first step writes
    // it (times a zero coefficient): it must hold numbers.
    std::fill(Vectors, Vectors + Spec.VectorDoubles(A.N, Args.Nsave), 0.0);
    // The solve with b writes into the first n doubles of Vectors, which the method then
    // overwrites with its own data.
    const TStopTest Stop(Args, *M, Vectors);
    if (Stop.ZeroRhs()) {
        SolveZeroRhs(Args);
        FinishDriver(Args, 0, ToleranceReset, M->Fudged());
        return;
    }
    FinishDriver(Args, Spec.Method(Args, A, *M, Stop, Vectors), ToleranceReset, M->Fudged());
}

namespace {

double Remeasure(const TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                 double* r, double* z) {
    // Recomputes b - A x directly instead of using a residual that the method carried along by
    // recurrence.
    Residual(A, Args.B, Args.X, r);
    M.Solve(r, z);
    return Stop.Error(r, z);
}

int32_t StopOrGoOn(const TSlapArgs& Args, int32_t Step) {
    // A NaN or infinite error ends the run as not converged, the same as reaching itmax.
    if (!std::isfinite(Args.Err) || Step >= Args.Itmax)
        return IerrNoConvergence;
    return GoOn;
}

} // namespace

int32_t FirstCheckpoint(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                        double* r, double* z) {
    Args.Iter = 0;
    Args.Err = Remeasure(Args, A, M, Stop, r, z);
    // With itmax 0, a starting guess that fails the test returns at once with iter 0 and ierr 2.
    return Stop.Met(Args.Err) ? 0 : StopOrGoOn(Args, 0);
}

int32_t Checkpoint(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop, int32_t Step,
                   double* r, double* z) {
    Args.Iter = Step;
    // The cheap test on the method's own r and z comes first, and only a pass triggers a fresh
    // residual. Drift in a recurred residual therefore cannot report convergence. For example, a
    // recurred 1e-9 against tol 1e-8 passes, but a remeasured 2e-8 lets the iteration continue.
    Args.Err = Stop.Error(r, z);
    if (Stop.Met(Args.Err)) {
        Args.Err = Remeasure(Args, A, M, Stop, r, z);
        if (Stop.Met(Args.Err))
            return 0;
    }
    return StopOrGoOn(Args, Step);
}

} // namespace Kelrune::Native::Detail
