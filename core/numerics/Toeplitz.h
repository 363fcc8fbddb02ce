#pragma once
// Toeplitz systems in O(n^2) operations without forming the matrix, and the
// prediction-error filter of an autocorrelation sequence built on them.
//
// The Toeplitz matrix T of order n is given by its first row r (n elements,
// r[0] on the diagonal) and its first column below the diagonal c (n - 1
// elements): T[i][j] = r[j - i] for j >= i and c[i - j - 1] for i > j.
//
// The solver is the non-symmetric Levinson recursion without pivoting: every
// leading principal submatrix of T must be non-singular. A zero pivot raises
// "Toeplitz: zero pivot (singular leading submatrix)" instead of dividing by
// zero. Errors raise Kelrune::Exception.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

class TVec;

inline namespace Toeplitz {

// The message raised when the recursion meets a zero pivot.
inline constexpr const char* ToeplitzZeroPivotMsg = "Toeplitz: zero pivot (singular leading submatrix)";

// X := the solution of T*X = B, T given by FirstRow (r) and FirstCol (c). X
// takes B's length and complex flag; X may be B, FirstRow or FirstCol.
// Raises, in this order, "(FirstCol.Length+1) <> B.Length",
// "FirstRow.Length <> (FirstCol.Length+1)" and
// "(FirstRow.Complex <> FirstCol.Complex) or (FirstRow.Complex <> B.Complex)".
// The lengths and flags are checked whatever X's ConditionCheck says: a
// mismatch would make the kernel read past the operands.
void ToeplitzSolve(const TVec& FirstRow, const TVec& FirstCol, const TVec& B, TVec& X);

// A := the prediction-error filter of the autocorrelation sequence R (n
// elements): A[0] = 1 and A[1..n-1] solve the Yule-Walker equations
//   sum_{k=1..n-1} A[k] * R[i-k] = -R[i],  i = 1..n-1,  R[-k] = conj(R[k]).
// A takes R's complex flag and length. With n < 2 nothing is done (A is not
// touched). A may be R.
void Levinson(const TVec& R, TVec& A);

// The kernels, on plain arrays: row r (n), column c (n - 1), right-hand side
// b (n), solution x (n), and two work arrays of n elements each, the backward
// vector w first, then the forward vector v. b and x may be the same array
// (the right-hand side is then overwritten); no other overlap is allowed.
// n < 1 does nothing.
void SolveReal(const double* r, const double* c, const double* b, double* x, double* w, double* v, int32_t n);
void SolveCplx(const TCplx* r, const TCplx* c, const TCplx* b, TCplx* x, TCplx* w, TCplx* v, int32_t n);

// Start-up and shutdown of the module: they only count its counter.
void InitToeplitz();
void DoneToeplitz();

} // namespace Toeplitz
} // namespace Kelrune
