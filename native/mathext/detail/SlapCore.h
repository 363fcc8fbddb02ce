#pragma once
// What the iterative drivers share: the matrix in row form, the
// preconditioners, the vector kernels, the stopping test, the work-array
// carving and the checks of the common arguments.
#include <cstdint>
#include <vector>

#include "kelrune/native/mathext/Slap.h"

namespace Kelrune::Native::Detail {

// The matrix in compressed rows, 0-based, columns ascending within each row,
// duplicates summed. Diag[i] is the position of the diagonal entry of row i
// (always present), so the strict lower part of row i lies before it and the
// strict upper part after it. With LowerOnly only the lower triangle is held
// and the upper one is its transpose (a symmetric matrix).
struct TSlapMatrix {
    int32_t N = 0;
    bool LowerOnly = false;
    std::vector<int32_t> Start, Col, Diag;
    std::vector<double> Val;

    int32_t Nz() const noexcept { return static_cast<int32_t>(Val.size()); }
    // y := A x (y must not be x).
    void Multiply(const double* x, double* y) const;
    // y := A^T x (y must not be x).
    void MultiplyTransposed(const double* x, double* y) const;
};

// Converts 1-based triads into Out; false when an index lies outside 1..n,
// an entry lies above the diagonal while isym is 1, or a diagonal entry is
// missing or zero.
bool BuildRows(int32_t n, int32_t nelt, const int32_t* ia, const int32_t* ja, const double* a, int32_t isym,
               TSlapMatrix& Out);

// ---- Vector kernels -----------------------------------------------------------
double Dot(int32_t n, const double* x, const double* y);
double Norm2(int32_t n, const double* x);
// y += alpha x
void Axpy(int32_t n, double alpha, const double* x, double* y);
void Copy(int32_t n, const double* x, double* y);
// r := b - A x
void Residual(const TSlapMatrix& A, const double* b, const double* x, double* r);

// ---- Preconditioners ------------------------------------------------------------
// z := M^-1 r and z := M^-T r; z may be r (the solves work in place).
class TPreconditioner {
public:
    virtual ~TPreconditioner() = default;
    virtual void Solve(const double* r, double* z) const = 0;
    virtual void SolveTransposed(const double* r, double* z) const = 0;
    // A pivot broke down and was replaced.
    virtual bool Fudged() const noexcept { return false; }
};

// M = D, the diagonal of A; InvDiag holds n reciprocals.
class TJacobiPreconditioner final : public TPreconditioner {
public:
    TJacobiPreconditioner(const TSlapMatrix& A, double* InvDiag);
    void Solve(const double* r, double* z) const override;
    void SolveTransposed(const double* r, double* z) const override { Solve(r, z); }

private:
    int32_t FN;
    const double* FInvDiag;
};

// M = L + D, the lower triangle of A with its diagonal (the transposed solve
// is not needed by Gauss-Seidel and solves with the same M).
class TGaussSeidelPreconditioner final : public TPreconditioner {
public:
    explicit TGaussSeidelPreconditioner(const TSlapMatrix& A) : FA(A) {}
    void Solve(const double* r, double* z) const override;
    void SolveTransposed(const double* r, double* z) const override { Solve(r, z); }

private:
    const TSlapMatrix& FA;
};

// Incomplete factorization without fill on the pattern of A, its values in
// Values (Nz of them, caller's memory):
//  - Cholesky form, M = L D L^T from the lower triangle of A: the incomplete
//    Cholesky of the symmetric methods, whose pivots must be positive;
//  - symmetric LU form, the same L D L^T with pivots of either sign: the
//    incomplete LU of a matrix held as its lower triangle (U = D L^T);
//  - LU form, M = L U, L unit lower, U upper, on the whole pattern.
// A pivot that breaks down is replaced by the matrix's diagonal entry
// (Fudged() tells); Cholesky form: a pivot <= eps a_ii of a positive a_ii, or
// an exact zero (then |a_ii|); the LU forms: |u_ii| <= eps |a_ii|.
class TIncompleteFactor final : public TPreconditioner {
public:
    enum TForm { Cholesky, SymmetricLU, LU };
    // Marker: n ints of scratch for the factorization.
    TIncompleteFactor(const TSlapMatrix& A, TForm Form, double* Values, int32_t* Marker);
    bool Fudged() const noexcept override { return FFudged; }
    void Solve(const double* r, double* z) const override;
    void SolveTransposed(const double* r, double* z) const override;

private:
    void FactorSymmetric(int32_t* Marker);
    void FactorLU(int32_t* Marker);
    bool MirrorLower();
    // z := L^-1 r, unit lower, row-oriented (z may be r).
    void ForwardLower(const double* r, double* z) const;
    // z := L^-T z, column-oriented over the rows of L.
    void BackwardLowerTransposed(double* z) const;

    const TSlapMatrix& FA;
    TForm FForm;
    double* FV;
    bool FFudged = false;
    // L^T is also held in the upper positions (the symmetric forms).
    bool FMirrored = false;
};

// The preconditioner of the ILU methods: LU form on a full matrix, symmetric
// LU form on a matrix held as its lower triangle.
TIncompleteFactor::TForm IluForm(const TSlapMatrix& A) noexcept;

// ---- Arguments, work arrays and results -------------------------------------------
// The common arguments gathered from the parameter list (Slap.h).
#define KELRUNE_SLAP_ARGS \
    TSlapArgs { n, b, x, nelt, ia, ja, a, isym, itol, tol, itmax, iter, err, ierr, rwork, lenw, iwork, leniw }

// The arguments every driver takes, by reference where the driver writes them.
struct TSlapArgs {
    int32_t N;
    const double* B;
    double* X;
    int32_t Nelt;
    const int32_t* Ia;
    const int32_t* Ja;
    const double* A;
    int32_t Isym;
    int32_t Itol;
    double& Tol;
    int32_t Itmax;
    int32_t& Iter;
    double& Err;
    int32_t& Ierr;
    double* Rwork;
    int32_t Lenw;
    int32_t* Iwork;
    int32_t Leniw;
    // The number of saved vectors of GMRES and Orthomin (1 for the others).
    int32_t Nsave = 1;
};

constexpr int32_t IerrStorage = 1;
constexpr int32_t IerrNoConvergence = 2;
constexpr int32_t IerrInput = 3;
constexpr int32_t IerrToleranceReset = 4;
constexpr int32_t IerrPreconditionerBreakdown = 5;
constexpr int32_t IerrMethodBreakdown = 6;
constexpr int32_t IerrFudged = 7;
constexpr int32_t IerrGmresKrylovStorage = -1;
constexpr int32_t IerrGmresItol = -2;
// GMRES gives 2 for a stall; reaching ITMAX is a separate outcome, for which
// raising ITMAX may help where it cannot help a stall.
constexpr int32_t IerrGmresIterationLimit = 8;

// The smallest tolerance the drivers accept: 500 * 2^-53.
constexpr double SmallestTolerance = 500 * 0x1p-53;

// Checks the common arguments (itol among 1, 2, and 0 when ItolZero), resets
// a too tight tolerance and converts the matrix. Sets iter := 0; on failure
// sets ierr (3, or -2 for an unknown itol when ItolZero) and returns false.
bool BeginDriver(TSlapArgs& Args, bool ItolZero, TSlapMatrix& A, bool& ToleranceReset);

// Carves the work arrays; a request beyond their length makes Fits() false
// and returns null.
class TWork {
public:
    explicit TWork(const TSlapArgs& Args) noexcept;
    double* Real(int64_t Count) noexcept;
    int32_t* Int(int64_t Count) noexcept;
    bool Fits() const noexcept { return FFits; }

private:
    template <class T>
    T* Carve(T* Base, int64_t Length, int64_t& Used, int64_t Count) noexcept;

    double* FRwork;
    int64_t FLenw, FUsedReal = 0;
    int32_t* FIwork;
    int64_t FLeniw, FUsedInt = 0;
    bool FFits = true;
};

// The final ierr: an error when there is one, else the tolerance warning,
// else the fudged-factorization warning, else 0.
void FinishDriver(TSlapArgs& Args, int32_t Error, bool ToleranceReset, bool Fudged) noexcept;

// The stopping test of one solve. itol 1 measures the residual against ||b||,
// itol 0 and 2 the preconditioned residual against ||M^-1 b||.
class TStopTest {
public:
    // Scratch: n doubles for M^-1 b (itol 0 and 2).
    TStopTest(const TSlapArgs& Args, const TPreconditioner& M, double* Scratch);
    bool Preconditioned() const noexcept { return FItol != 1; }
    // The right-hand side is zero: the solution is zero.
    bool ZeroRhs() const noexcept { return FRhsNorm == 0; }
    // err from the residual r or the preconditioned residual z (by itol).
    double Error(const double* r, const double* z) const;
    // err from the norm of the measured residual.
    double ErrorOfNorm(double Norm) const { return Norm / FRhsNorm; }
    bool Met(double Err) const noexcept { return Err <= FTol; }

private:
    int32_t FN, FItol;
    double FTol, FRhsNorm;
};

// The outcome of a zero right-hand side: x := 0, err := 0.
void SolveZeroRhs(TSlapArgs& Args);

// ---- The driver frame -------------------------------------------------------------
// An iteration: works on Args.X with the preconditioner M and the doubles of
// Vectors; returns the error code (0, 2, 5 or 6). The frame handles a zero
// right-hand side before calling it.
using TSlapMethod = int32_t (*)(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                                double* Vectors);

enum class TPreconditionerKind { Jacobi, GaussSeidel, IncompleteCholesky, IncompleteLU };

struct TDriverSpec {
    TPreconditionerKind Kind;
    TSlapMethod Method;
    // The doubles Method works in, from n and the number of saved vectors.
    int64_t (*VectorDoubles)(int64_t n, int64_t Nsave);
    bool ItolZero = false;
    // The ierr of work arrays too short for the vectors after the
    // preconditioner's storage.
    int32_t VectorStorageError = IerrStorage;
};

// The whole of a driver: checks and converts, carves the work arrays (the
// preconditioner's storage first), builds the preconditioner, runs the
// method and sets ierr.
void RunDriver(TSlapArgs Args, const TDriverSpec& Spec);

// The stopping test at the starting guess: r := b - A x, z := M^-1 r, iter
// := 0, err. Returns 0 when met, IerrNoConvergence when the iteration cannot
// go on (itmax 0, a non-finite err), GoOn otherwise.
int32_t FirstCheckpoint(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                        double* r, double* z);
// The same after step Step: err from the pair (r, z) as the recurrence left
// it; when it meets the test, r and z are measured afresh from x and the
// measured err decides.
int32_t Checkpoint(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop, int32_t Step,
                   double* r, double* z);
constexpr int32_t GoOn = -1000;

} // namespace Kelrune::Native::Detail
