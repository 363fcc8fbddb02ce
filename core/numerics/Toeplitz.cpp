// The non-symmetric Levinson recursion and the Yule-Walker prediction-error
// filter built on it.
#include "kelrune/core/numerics/Toeplitz.h"

#include <algorithm>
#include <type_traits>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Toeplitz {

namespace {

TModuleCounter Counter;

// ---- Scalar arithmetic of the two kernels --------------------------------------
// One recursion serves both kinds; these overloads pick real or complex
// arithmetic (complex without conjugation).

inline double Mul(double A, double B) { return A * B; }
inline double Add(double A, double B) { return A + B; }
inline double Sub(double A, double B) { return A - B; }
inline double Negate(double A) { return -A; }
inline TCplx Mul(const TCplx& A, const TCplx& B) { return CMul(A, B); }
inline TCplx Add(const TCplx& A, const TCplx& B) { return CAdd(A, B); }
inline TCplx Sub(const TCplx& A, const TCplx& B) { return CSub(A, B); }
inline TCplx Negate(const TCplx& A) { return Sign(A); }

[[noreturn]] void RaiseZeroPivot() { throw Exception(ToeplitzZeroPivotMsg); }

// The pivot delta of the current order. The real form keeps 1/delta so that
// each step divides once; the complex form divides directly. Both refuse a zero
// pivot: the leading submatrix of that order is singular and the recursion
// cannot continue.
class TRealPivot {
public:
    explicit TRealPivot(double Delta) { Set(Delta); }
    void Set(double Delta) {
        if (Delta == 0.0)
            RaiseZeroPivot();
        FDelta = Delta;
        FRecip = 1.0 / Delta;
    }
    double Value() const noexcept { return FDelta; }
    double Over(double A) const noexcept { return A * FRecip; }

private:
    double FDelta = 1.0;
    double FRecip = 1.0;
};

class TCplxPivot {
public:
    explicit TCplxPivot(const TCplx& Delta) { Set(Delta); }
    void Set(const TCplx& Delta) {
        if (Delta.Re == 0.0 && Delta.Im == 0.0)
            RaiseZeroPivot();
        FDelta = Delta;
    }
    TCplx Value() const noexcept { return FDelta; }
    TCplx Over(const TCplx& A) const { return CDiv(A, FDelta); }

private:
    TCplx FDelta{1.0, 0.0};
};

template <class T>
struct TPivotOf;
template <>
struct TPivotOf<double> {
    using Type = TRealPivot;
};
template <>
struct TPivotOf<TCplx> {
    using Type = TCplxPivot;
};

// Start + Term(First) + ... + Term(Last), summed left to right.
template <class T, class F>
T SumFrom(T Start, int32_t First, int32_t Last, F Term) {
    for (int32_t k = First; k <= Last; ++k)
        Start = Add(Start, Term(k));
    return Start;
}

// Extends the forward vector v (v[0..m-2]) and the backward vector w
// (w[1..m-1]) to order m + 1. Each new value is formed from the values before
// this step; running k downwards reads v[k-1] before it is overwritten.
template <class T>
void ExtendVectors(T* w, T* v, int32_t m, const T& Mu, const T& Phi) {
    for (int32_t k = m - 1; k >= 1; --k) {
        const T OldV = v[k - 1];
        v[k] = Add(OldV, Mul(Mu, w[k]));
        w[k] = Add(w[k], Mul(Phi, OldV));
    }
    v[0] = Mu;
}

template <class T>
void Solve(const T* r, const T* c, const T* b, T* x, T* w, T* v, int32_t n) {
    if (n < 1)
        return;
    typename TPivotOf<T>::Type Pivot(r[0]);
    x[0] = Pivot.Over(b[0]);
    T Phi{};
    for (int32_t m = 1; m < n; ++m) {
        if (m >= 2)
            w[m - 1] = Phi;
        const T h = SumFrom(r[m], 1, m - 1, [&](int32_t k) { return Mul(r[k], v[k - 1]); });
        const T l = SumFrom(c[m - 1], 1, m - 1, [&](int32_t k) { return Mul(c[k - 1], w[m - k]); });
        const T Mu = Pivot.Over(Negate(h));
        Phi = Pivot.Over(Negate(l));
        Pivot.Set(Add(Pivot.Value(), Mul(l, Mu)));
        ExtendVectors(w, v, m, Mu, Phi);
        // b[m] is read before x[m] is written, so b and x may share storage.
        const T s = SumFrom(T{}, 1, m, [&](int32_t k) { return Mul(c[k - 1], x[m - k]); });
        const T u = Pivot.Over(Sub(b[m], s));
        for (int32_t k = 0; k < m; ++k)
            x[k] = Add(x[k], Mul(v[k], u));
        x[m] = u;
    }
}

// ---- Operands of ToeplitzSolve -------------------------------------------------

// Checked on every call: with lengths or kinds that do not fit, the kernel
// would read past the operands.
void CheckSystem(const TVec& FirstRow, const TVec& FirstCol, const TVec& B) {
    Require(FirstCol.Length() + 1 == B.Length(), "(FirstCol.Length+1) <> B.Length");
    Require(FirstRow.Length() == FirstCol.Length() + 1, "FirstRow.Length <> (FirstCol.Length+1)");
    Require(FirstRow.Complex() == FirstCol.Complex() && FirstRow.Complex() == B.Complex(),
            "(FirstRow.Complex <> FirstCol.Complex) or (FirstRow.Complex <> B.Complex)");
}

// Solves into X, which is not FirstRow or FirstCol (it may be B).
void SolveInto(const TVec& FirstRow, const TVec& FirstCol, const TVec& B, TVec& X) {
    TVec* Work;
    TCacheGuard Guard(Work);
    const int32_t n = B.Length();
    X.Size(B);
    if (B.Complex()) {
        TCplx *w, *v, *Unused1, *Unused2;
        Work->SliceIt(n, n, 0, 0, w, v, Unused1, Unused2);
        SolveCplx(FirstRow.CValuesPtr(), FirstCol.CValuesPtr(), B.CValuesPtr(), X.CValuesPtr(), w, v, n);
    } else {
        double *w, *v, *Unused1, *Unused2;
        Work->SliceIt(n, n, 0, 0, w, v, Unused1, Unused2);
        SolveReal(FirstRow.ValuesPtr(), FirstCol.ValuesPtr(), B.ValuesPtr(), X.ValuesPtr(), w, v, n);
    }
}

// ---- The Yule-Walker system of Levinson ----------------------------------------

// Builds the (n-1) x (n-1) system from R in the work slices: row R[0..n-2],
// column R[1..n-2], right-hand side -R[1..n-1].
template <class T>
void BuildYuleWalker(const T* R, int32_t n, T* Row, T* Col, T* Rhs) {
    std::copy_n(R, n - 1, Row);
    std::copy_n(R + 1, n - 2, Col);
    std::copy_n(R + 1, n - 1, Rhs);
    nspdbMpy1(-1.0, reinterpret_cast<double*>(Rhs), (n - 1) * int32_t(sizeof(T) / sizeof(double)));
}

template <class T>
void LevinsonKernel(const T* R, T* A, int32_t n, TVec& Work, const T& One) {
    T *Row, *Col, *Rhs, *WorkArrays;
    Work.SliceIt(n, n, n, 2 * n, Row, Col, Rhs, WorkArrays);
    BuildYuleWalker(R, n, Row, Col, Rhs);
    if constexpr (std::is_same_v<T, TCplx>) {
        // The row above the diagonal holds the conjugates, which makes the
        // system matrix Hermitian.
        nspzbConj1(Row + 1, n - 2);
    }
    Solve(Row, Col, Rhs, Rhs, WorkArrays, WorkArrays + n, n - 1);
    A[0] = One;
    std::copy_n(Rhs, n - 1, A + 1);
}

} // namespace

void SolveReal(const double* r, const double* c, const double* b, double* x, double* w, double* v, int32_t n) {
    Solve(r, c, b, x, w, v, n);
}

void SolveCplx(const TCplx* r, const TCplx* c, const TCplx* b, TCplx* x, TCplx* w, TCplx* v, int32_t n) {
    Solve(r, c, b, x, w, v, n);
}

void ToeplitzSolve(const TVec& FirstRow, const TVec& FirstCol, const TVec& B, TVec& X) {
    CheckSystem(FirstRow, FirstCol, B);
    if (&X != &FirstRow && &X != &FirstCol) {
        SolveInto(FirstRow, FirstCol, B, X);
        return;
    }
    // The kernel reads the row and the column while it writes X: solve into
    // a temporary when X is one of them.
    TVec* Solution;
    TCacheGuard Guard(Solution);
    SolveInto(FirstRow, FirstCol, B, *Solution);
    X.Copy(*Solution);
}

void Levinson(const TVec& R, TVec& A) {
    const int32_t n = R.Length();
    if (n < 2)
        return;
    TVec* Work;
    TCacheGuard Guard(Work);
    // A may be R: sizing it like R changes nothing, and R is copied into the
    // work slices before A is written.
    A.Size(n, R.Complex());
    if (R.Complex())
        LevinsonKernel(R.CValuesPtr(), A.CValuesPtr(), n, *Work, TCplx{1.0, 0.0});
    else
        LevinsonKernel(R.ValuesPtr(), A.ValuesPtr(), n, *Work, 1.0);
}

void InitToeplitz() { Counter.Enter(); }

void DoneToeplitz() { Counter.Leave(); }

} // namespace Toeplitz
} // namespace Kelrune
