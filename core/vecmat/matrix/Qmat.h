#pragma once
// The dense matrix: Rows x Cols real or complex (TCplx) elements in row-major
// order in one 32-byte aligned block, with the settings the linear-algebra
// routines read (kind, triangle, balancing, condition estimate, refinement,
// band widths) and the results they leave (error text, INFO, condition number,
// error bounds).
//
// The class chain TQmat1 -> TQmat is one class, TQmat; TQmat1 is an alias.
//
// Storage. The matrix owns one block of ActualSize elements of its current
// kind (always even), 32-byte aligned with at least 64 spare bytes behind the
// last element, so vector kernels may read whole lines. A complex row of C
// elements occupies the bytes of a real row of 2C doubles, so SetComplex
// reinterprets the block without moving data. Adopt points the matrix at
// storage made elsewhere, which it then never frees, reallocates or resizes.
//
// Kernel access: ValuesPtr()/CValuesPtr() is the first element; element (i, j)
// sits at flat index i*LeadingDim() + j of the current kind; RowPtr/CRowPtr
// give one row. LAPACK sees this row-major block as its column-major
// transpose (see Transpose.h).
//
// The class reads by topic: shape and storage, element access, arithmetic,
// element-wise mathematics, statistics, structure (builders and
// rearrangements), the linear-algebra settings and results, then the
// factorizations and solvers. Caption, Tag, Dirty, ConditionCheck, CacheIndex,
// Alpha and Beta come from TPooledObjectSettings (core/vecmat/base/ObjectSettings.h).
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/ObjectSettings.h"
#include "kelrune/core/vecmat/base/ValueCodec.h"

namespace Kelrune {

class TVec;
class TQmat;
using TQmat1 = TQmat;

// Kind of matrix: selects the LAPACK/BLAS routine family of products, solves,
// inverses and eigenproblems. The band kinds use SubDiag/SuperDiag.
enum TQmatType : int32_t {
    mtSymmPosDef,
    mtSymmetric,
    mtHermPosDef,
    mtHermitian,
    mtTriangle,
    mtGeneral,
    mtBandSymmPosDef,
    mtBandHermPosDef,
    mtBandGeneral
};
// Use an operand as is, transposed or conjugate-transposed (TRANS 'N', 'T', 'C').
enum TQmatOperation : int32_t { opNone, opTran, opHerm };
// The triangle that holds the data (UPLO 'L', 'U').
enum TTriangleForm : int32_t { tfLower, tfUpper };
// Balancing job before general eigenvalues (JOB 'N', 'S', 'P', 'B').
enum TBalanceType : int32_t { btNone, btScale, btPerm, btFull };
// Generalized problem A z = l B z, A B z = l z, B A z = l z (ITYPE 1, 2, 3).
enum TEigGenType : int32_t { etAzBz, etABz, etBAz };
// No condition estimate, 1-norm or infinity-norm estimate.
enum TConditionNumber : int32_t { cnNone, cnNorm1, cnNormInf };
// The general eigenproblem returns eigenvectors or the Schur form.
enum TVectorForm : int32_t { vfEig, vfSchur };
// Sign of the Sylvester equation.
enum TSign : int32_t { siPlus, siMinus };
// Reduction of the pixel down-sampling.
enum TPixelDownSample : int32_t { pdsPattern, pdsAverage, pdsPeak };

// The eigenvalue function handed to the matrix function routine.
using TQmatFunction = void (*)(TVec& D, std::span<const TCplx> Params);
// Fired with the matrix after every sizing and complexity change.
using TQmatNotifyEvent = std::function<void(TQmat& Sender)>;

// The row table as lent by Values()/CValues() and Enlist: one pointer per row
// into the matrix's storage, valid until the storage or shape changes.
using T2DSampleView = std::span<double* const>;
using T2DCplxView = std::span<TCplx* const>;

class TQmat : public TPooledObjectSettings {
public:
    // A new matrix: 0 x 0, real, no storage, CacheIndex -1, ConditionCheck
    // from QmatConditionCheckDefault, tfUpper, cnNone, btFull, etAzBz.
    TQmat();
    virtual ~TQmat();
    TQmat(const TQmat&) = delete;
    TQmat& operator=(const TQmat&) = delete;

    // ==== Shape and storage ==========================================================
    // ---- Shape --------------------------------------------------------------
    // SetComplex(Complex), then the new shape. Capacity becomes the larger of
    // Rows*Cols and QmatCacheElements^2 (halved when complex), made even; the
    // block is replaced (contents lost) only when that capacity changes.
    // Negative Rows or Cols raise "Size: Rows < 0" / "Size: Cols < 0".
    TQmat& Size(int32_t Rows, int32_t Cols, bool Complex);
    TQmat& Size(int32_t Rows, int32_t Cols) { return Size(Rows, Cols, FComplex); }
    TQmat& Size(const TQmat& Qmat) { return Size(Qmat.FRows, Qmat.FCols, Qmat.FComplex); }
    void SetRows(int32_t R) { Size(R, FCols, FComplex); }
    void SetCols(int32_t C) { Size(FRows, C, FComplex); }
    // Reinterprets the storage: to complex halves Cols and ActualSize, to real
    // doubles them. A real matrix with an odd column count and elements has
    // no exact complex view: "SetComplex: Cols is odd".
    void SetComplex(bool Value);
    // Replaces the block by one of Value elements (made even); contents are
    // not kept. "SetActualSize: Value < 0"; a capacity below Rows*Cols raises
    // "SetActualSize: Value < Rows*Cols".
    void SetActualSize(int32_t Value);
    // 0 x 0 without storage (adopted storage is dropped, not freed).
    void FreeMemory();

    int32_t Rows() const noexcept { return FRows; }
    int32_t Cols() const noexcept { return FCols; }
    bool Complex() const noexcept { return FComplex; }
    int32_t ActualSize() const noexcept { return FActualSize; }
    bool Quadratic() const noexcept { return FQuadratic; }
    void SetQuadratic(bool Value) noexcept { FQuadratic = Value; }
    bool IsPowerOfTwo() const noexcept { return FIsPowerOfTwo; }
    void SetIsPowerOfTwo(bool) noexcept {}
    // True while the matrix views storage given to Adopt.
    bool Adopted() const noexcept { return FAdopted; }

    // ---- Kernel access ------------------------------------------------------
    // Elements per row in the current kind (the row-major leading dimension),
    // doubles per row, and element / double counts of the whole matrix.
    int32_t LeadingDim() const noexcept { return FCols; }
    int32_t DoubleCols() const noexcept { return FComplex ? 2 * FCols : FCols; }
    int64_t ElementCount() const noexcept { return int64_t(FRows) * FCols; }
    int64_t DoubleCount() const noexcept { return int64_t(FRows) * DoubleCols(); }
    double* ValuesPtr() noexcept { return FValues; }
    const double* ValuesPtr() const noexcept { return FValues; }
    TCplx* CValuesPtr() noexcept { return reinterpret_cast<TCplx*>(FValues); }
    const TCplx* CValuesPtr() const noexcept { return reinterpret_cast<const TCplx*>(FValues); }
    double* RowPtr(int32_t Row) noexcept { return FValues + int64_t(Row) * DoubleCols(); }
    const double* RowPtr(int32_t Row) const noexcept { return FValues + int64_t(Row) * DoubleCols(); }
    TCplx* CRowPtr(int32_t Row) noexcept { return CValuesPtr() + int64_t(Row) * FCols; }
    const TCplx* CRowPtr(int32_t Row) const noexcept { return CValuesPtr() + int64_t(Row) * FCols; }

    // Flat views of all elements (doubles: 2*Rows*Cols when complex; complex:
    // Rows*Cols/2 pairs when real) and the row tables.
    std::span<double> Values1D() noexcept { return {FValues, size_t(DoubleCount())}; }
    std::span<const double> Values1D() const noexcept { return {FValues, size_t(DoubleCount())}; }
    std::span<TCplx> CValues1D() noexcept { return {CValuesPtr(), size_t(DoubleCount() / 2)}; }
    std::span<const TCplx> CValues1D() const noexcept { return {CValuesPtr(), size_t(DoubleCount() / 2)}; }
    // One pointer per row (Rows of them; nil while the matrix has no
    // elements). Values()[i][j] is the double j of row i; CValues()[i][j] the
    // complex element j of row i.
    T2DSampleView Values() const noexcept { return {FRowTable.data(), FRowTable.size()}; }
    T2DCplxView CValues() const noexcept {
        return {reinterpret_cast<TCplx* const*>(FRowTable.data()), FRowTable.size()};
    }

    // ---- Foreign storage ------------------------------------------------------
    // Views A as an ARows x ACols matrix without owning it: A is never freed,
    // reallocated or written by a shape change. A later Size to another shape,
    // FreeMemory or Reset drops the view and takes own storage.
    void Adopt(void* A, int32_t ARows, int32_t ACols, bool IsComplex);
    // Hands back the adopted storage and its shape and empties the matrix. A
    // matrix that views no adopted storage hands out nil and 0 x 0.
    void Disown(void*& A, int32_t& ARows, int32_t& ACols, bool& IsComplex);
    void Disown();

    // ---- Pool hooks ---------------------------------------------------------
    // Back to the state the pool lends: real 0 x 0, default settings, no
    // results, no caption, no OnSetSize (a callback must not outlive its
    // borrower). Tag, Dirty and band widths are kept.
    void Reset();

    // ==== Element access =============================================================
    // The double at flat index Row*Cols + Col of the real view (on a complex
    // matrix a double of the storage, not an element's real part). Under
    // ConditionCheck: "Indx1 > Rows-1", "Indx2 > Cols-1", "Indx1 < 0",
    // "Indx2 < 0".
    double& operator()(int32_t Row, int32_t Col) {
        CheckIndex(Row, Col);
        return FValues[int64_t(Row) * FCols + Col];
    }
    double operator()(int32_t Row, int32_t Col) const {
        CheckIndex(Row, Col);
        return FValues[int64_t(Row) * FCols + Col];
    }
    double GetDefaultArray(int32_t Row, int32_t Col) const { return (*this)(Row, Col); }
    void SetDefaultArray(int32_t Row, int32_t Col, double Value) { (*this)(Row, Col) = Value; }
    // The indexer's checks, made only under ConditionCheck.
    void CheckIndex(int32_t Row, int32_t Col) const {
        if (FConditionCheck && (Row > FRows - 1 || Col > FCols - 1 || Row < 0 || Col < 0))
            RaiseIndex(Row, Col);
    }

    // ---- Filling --------------------------------------------------------------
    // Every element := X (complex: (X, 0)); := X (real: X.Re).
    TQmat& SetVal(double X);
    TQmat& SetVal(const TCplx& X);
    TQmat& SetZero();
    // Zeroes rows Row..ToRow, columns Col..ToCol. Under ConditionCheck:
    // "Row > ToRow", "Col > ToCol", "ToRows > Rows-1", "ToCols > Cols-1";
    // negative Row or Col always raise ("Row < 0", "Col < 0").
    TQmat& SetZero(int32_t Row, int32_t Col, int32_t ToRow, int32_t ToCol);
    // Size, then the values of A (complex: re, im pairs). Under ConditionCheck
    // "Rows*Cols*2 <> (High(A)+1)" / "Rows*Cols <> (High(A)+1)"; without it
    // at most the matrix's doubles are copied.
    TQmat& SetIt(int32_t Rows, int32_t Cols, bool Complex, std::span<const double> A);
    TQmat& SetIt(std::span<const double> A);

    // ---- Rows and columns -------------------------------------------------------
    // Len elements of Vec from VecIndex into row Row from column Col.
    TQmat& SetRow(const TVec& Vec, int32_t VecIndex, int32_t Row, int32_t Col, int32_t Len);
    // All of Vec into row Row.
    TQmat& SetRow(const TVec& Vec, int32_t Row);
    // Len elements of Vec from VecIndex into column Col from row Row.
    TQmat& SetCol(const TVec& Vec, int32_t VecIndex, int32_t Row, int32_t Col, int32_t Len);
    // All of Vec into column Col.
    TQmat& SetCol(const TVec& Vec, int32_t Col);

    // ---- Copies -------------------------------------------------------------
    // Shape, complexity and values of Qmat. Under ConditionCheck "Qmat = Self".
    TQmat& Copy(const TQmat& Qmat);
    // The NrRows x NrCols block of Qmat at (QmatRow, QmatCol) into Self at
    // (Row, Col), transposed when Transp. Self's shape is kept.
    TQmat& Copy(const TQmat& Qmat, int32_t QmatRow, int32_t QmatCol, int32_t Row, int32_t Col, int32_t NrRows,
                int32_t NrCols, bool Transp);
    // "Qmat = Self" (always); Copy when KelruneAssignCopyData, then the
    // settings (not results, events, Alpha/Beta or CacheIndex).
    TQmat& Assign(const TQmat& Qmat);
    // Vec's values as NrRows rows (Vec's complexity). NrRows < 1 raises
    // "CopyVec: NrRows < 1" unless Vec is empty (0 x 0 result).
    TQmat& CopyVec(const TVec& Vec, int32_t NrRows);
    // Len elements of Vec from VecIndex into the storage from flat position
    // Row*Cols + Col on.
    TQmat& CopyVec(const TVec& Vec, int32_t VecIndex, int32_t Len, int32_t Row, int32_t Col);

    // ==== Arithmetic and the matrix product ==========================================
    // (QmatArith.cpp, QmatProduct.cpp.) The element-by-element forms make
    // their checks only under ConditionCheck, in the order listed; without it
    // agreeing shapes are the caller's responsibility. A complex element
    // counts as two doubles for the kernels that work on doubles.

    // Self := Qmat1 + Qmat2, sized like Qmat1 (an empty Qmat1 gives 0 x 0 of
    // its kind). "Qmat2.Rows <> Qmat1.Rows", "Qmat2.Cols <> Qmat1.Cols ",
    // "Qmat1.Complex <> Qmat2.Complex", "(Self = Qmat1) or (Self = Qmat2)".
    TQmat& Add(const TQmat& Qmat1, const TQmat& Qmat2);
    // Self := Self + (Re + i Im) * Qmat; a real matrix adds Re * Qmat (Im is
    // ignored). Nothing when Qmat is empty. "Qmat.Rows <> Rows",
    // "Qmat.Cols <> Cols", "Qmat.Complex <> Complex", "Qmat = Self".
    TQmat& Add(const TQmat& Qmat, double Re, double Im);
    // Self := Qmat1 - Qmat2, sized like Qmat1. "Qmat1.Rows*Qmat1.Cols = 0 ",
    // "Qmat1.Rows <> Qmat2.Rows", "Qmat1.Cols <> Qmat2.Cols",
    // "Qmat1.Complex <> Qmat2.Complex", "(Self = Qmat1) or (Self = Qmat2)".
    TQmat& Sub(const TQmat& Qmat1, const TQmat& Qmat2);
    // Self := Self - Qmat. "Qmat.Rows = 0", "Qmat.Cols = 0", "Qmat.Rows <> Rows",
    // "Qmat.Cols <> Cols", "Qmat.Complex <> Complex", "Qmat = Self".
    TQmat& Sub(const TQmat& Qmat);
    // Self := Self * Qmat element by element over Qmat's element count (the
    // shapes may differ when the counts agree). "Length = 0" (Qmat empty),
    // "Complex <> Vec.Complex", "Qmat.Rows*Qmat.Cols <> Rows*Cols", "Qmat = Self".
    TQmat& MulElem(const TQmat& Qmat);
    // Self := Qmat1 * Qmat2 element by element, sized like Qmat1.
    // "Qmat1.Complex <> Qmat2.Complex", "Qmat1.Rows*Qmat1.Cols" (counts
    // differ), "(Self = Qmat1) or (Self = Qmat2)".
    TQmat& MulElem(const TQmat& Qmat1, const TQmat& Qmat2);
    // Every double times Factor (both parts of a complex element); nothing
    // when Factor is 1.
    TQmat& Scale(double Factor);
    // Complex: every element times Factor unless Factor is (1, 0); real:
    // every element times Factor.Re unless that is 1 (Factor.Im is ignored).
    TQmat& Scale(const TCplx& Factor);
    // Every element + X (complex elements + (X, 0)).
    TQmat& Offset(double X);
    // Every element + X. Nothing when empty; a real matrix with elements
    // raises "TQmat.Offset: Not Complex" whatever ConditionCheck says.
    TQmat& Offset(const TCplx& X);

    // The matrix product Self := Alpha * op1(Qmat1) * op2(Qmat2) + Beta * Self
    // through BLAS (opNone as is, opTran transposed, opHerm conjugate-
    // transposed; opHerm on real matrices is opTran). Alpha and Beta are
    // Self's fields (real products use their real parts). Under
    // ConditionCheck: "Qmat1.Complex <> Qmat2.Complex", then
    // "(Self = Qmat1) or (Self = Qmat2)". An empty operand gives Self 0 x 0 of
    // Qmat1's kind. The kind of an operand is the one given, or the detected
    // one (DetectQmatType(false), which records the triangle it found in the
    // operand's TriangleForm) when its AutoQmatType is on. The routine, Qmat1
    // tested first:
    //  - a square symmetric (real: mtSymmetric, mtSymmPosDef) or Hermitian
    //    (complex: mtHermitian, mtHermPosDef) operand: xSYMM / ZHEMM, reading
    //    only the triangle its TriangleForm names. A non-square one raises
    //    "Qmat1.Symmetric and not Qmat1.Quadratic" (Qmat2..., Hermitian...).
    //  - a square triangular operand (mtTriangle): xTRMM in place on Self,
    //    which first becomes op(the other operand); TriangleForm names the
    //    triangle, TriangleUnit a unit diagonal. Beta plays no part.
    //  - otherwise (and for a non-square "triangle") xGEMM.
    // The inner dimensions are always checked: "Qmat1.Cols <> Qmat2.Rows",
    // "Qmat1.Rows <> Qmat2.Rows", "Qmat1.Cols <> Qmat2.Cols",
    // "Qmat1.Rows <> Qmat2.Cols" by which sides are transposed (a real
    // triangular Qmat1 used transposed reports "Qmat1.Cols <> Qmat2.Rows").
    // Both operations are applied on every path. Beta accumulates only into
    // a Self that already had the product's shape and kind; a Self that had
    // to be reshaped starts from zero. Only the xGEMM path ends with
    // Alpha := (1, 0) and Beta := (0, 0).
    TQmat& Mul(const TQmat& Qmat1, const TQmat& Qmat2, TQmatType Qmat1Type, TQmatType Qmat2Type,
               TQmatOperation Operation1 = opNone, TQmatOperation Operation2 = opNone);
    // The same with both kinds mtGeneral.
    TQmat& Mul(const TQmat& Qmat1, const TQmat& Qmat2, TQmatOperation Operation1 = opNone,
               TQmatOperation Operation2 = opNone);

    // Outer product and rank-1 update of two vectors (their current views).
    // Accumulate false: Self := Vec1 * Vec2^T, Vec1.Length x Vec2.Length,
    //   complex when either vector is.
    // Accumulate true: Self := Self + Alpha * Vec1 * Vec2^T through the BLAS
    //   rank-1 update (DGER, ZGERU, ZGERC); Self keeps its shape. Under
    //   ConditionCheck: "Vec1.Complex <> Vec2.Complex", "Complex <> Vec1.Complex"
    //   (Self's kind must match the vectors'), "Vec1.Length <> FRows",
    //   "Vec1.Length <> FCols" (the last one tests Vec2's length).
    // Conjugate conjugates Vec1 in both forms (the operand ZGERC conjugates):
    //   element (i, j) = conj(Vec1[i]) * Vec2[j]. It has no effect on a real
    //   Vec1. Both forms end with Alpha := (1, 0) and Beta := (0, 0).
    TQmat& TensorProd(const TVec& Vec1, const TVec& Vec2, bool Accumulate, bool Conjugate);

    // ==== Element-wise mathematics and random fill ===================================
    // The functions of core/vecmat/elementwise/ElementwiseList.h in the forms
    // its rows give the matrix, over the Rows*Cols elements, shape ignored
    // (core/vecmat/elementwise/ElementwiseMembers.h); below, those with their
    // own rules. They run the vector operations on a window over the matrix
    // storage. A source form sizes Self like the source (Abs, Mag, Phase,
    // RealPart, ImagPart real) and then works in place; an empty source leaves
    // nothing more to do. Messages as quoted; "always" checks are made
    // whatever ConditionCheck says, the others only under it.
#define KELRUNE_ELEMENTWISE_CLASS TQmat
#include "kelrune/core/vecmat/elementwise/ElementwiseMembers.h"

    TQmat& Abs(const TQmat& Qmat);            // "Self = Qmat" always; complex: magnitudes
    TQmat& Abs();                             // "Complex = True" for a complex matrix
    TQmat& LogN(double N, const TQmat& Qmat); // "N = 0", then "Qmat = Self"; always
    TQmat& LogN(double N);
    TQmat& IntPower(const TQmat& Qmat, int32_t N);
    TQmat& IntPower(int32_t N);
    // exp(Exponent*ln Base); "Base = Self" always.
    TQmat& Power(const TQmat& Base, double Exponent);
    // The same with a complex exponent; a real Base uses its real part.
    TQmat& Power(const TQmat& Base, const TCplx& Exponent);
    // exp(Exponent (.) ln Base) element by element, of Base's shape. Under
    // ConditionCheck "Length = 0" (empty Exponent), "Complex <> Vec.Complex";
    // always "Qmat.Rows*Qmat.Cols <> Rows*Cols". Self may be either operand.
    TQmat& PowerQmat(const TQmat& Base, const TQmat& Exponent);
    // Self := complex matrix of Omega's shape, (cos w, sin w). "Omega.Complex
    // := True" for a complex Omega, "Omega = Self"; always.
    TQmat& Expj(const TQmat& Omega);
    TQmat& Sign();
    // 1/x with magnitudes limited from below by Threshold; "Self = SrcQmat" always.
    TQmat& InvElem(const TQmat& Qmat, double Threshold);
    TQmat& InvElem(double Threshold);
    TQmat& ThreshBottom(const TQmat& Qmat, double Threshold); // "Qmat = Self" always
    TQmat& ThreshBottom(double Threshold);
    TQmat& ThreshTop(const TQmat& Qmat, double Threshold); // "Qmat = Self" always
    TQmat& ThreshTop(double Threshold);
    // Real matrices of Qmat's shape from a complex Qmat. RealPart copies a
    // real Qmat. Under ConditionCheck "Qmat = Self" (and for ImagPart, Mag and
    // Phase first "Qmat.Rows*Qmat.Cols = 0", "Qmat.Complex = False").
    TQmat& RealPart(const TQmat& Qmat);
    TQmat& ImagPart(const TQmat& Qmat);
    TQmat& Mag(const TQmat& Qmat);
    TQmat& Phase(const TQmat& Qmat);
    // Magnitudes and phases of the complex Self into two real matrices of
    // Self's shape.
    TQmat& CartToPolar(TQmat& AmpltQmat, TQmat& PhaseQmat);
    TQmat& PolarToCart(const TQmat& AmpltQmat, const TQmat& PhaseQmat);
    TQmat& RealToCplx(const TQmat& ReQmat, const TQmat& ImQmat);
    // Self becomes complex; imaginary parts zero or equal to the real parts.
    TQmat& ExtendToComplex(bool ZeroImag);
    TQmat& ExtendToComplex(const TQmat& SrcQmat, bool ZeroImag); // "SrcQmat.Complex = True", "SrcQmat = Self"

    // Random fills of every double from the matrix's own uniform and normal
    // generators, continuing one stream per matrix; seeded from the framework's
    // generator at first use or when the parameters change (the vector rules
    // of TVec::RandUniform). The Seed forms start at Seed, so fills repeat.
    // Nothing happens on an empty matrix.
    TQmat& RandUniform();
    TQmat& RandUniform(double Low, double High);
    TQmat& RandUniform(double Seed, double Low, double High);
    TQmat& RandGauss();
    TQmat& RandGauss(double Mean, double StdDev);
    TQmat& RandGauss(double Seed, double Mean, double StdDev);
    // Both generators count as not seeded.
    TQmat& ResetRand() noexcept;

    // ==== Norms, reductions, comparison and sorting ==================================
    // Largest column sum (Norm1) or row sum (NormInf) of the element
    // magnitudes (the modulus of complex elements); NAN for an empty matrix.
    // A NaN element makes the norm NaN rather than being passed over.
    double Norm1() const;
    double NormInf() const;
    // Frobenius norm sqrt(sum of squares) of a real matrix; a complex matrix
    // raises "Complex = True".
    double NormFro() const;
    // The complex form, for complex matrices only (a real one raises
    // "Complex = True"). It is NOT the Frobenius norm of a complex matrix
    // (that is sqrt(sum |z|^2), a real number): it is the complex root mean
    // square of the elements without conjugation, Result :=
    // CSqrt(sum of z*z over all elements / Rows), the elements squared in
    // complex arithmetic and summed per row, the mean taken over the rows.
    // For the true norm take the magnitudes first; [[i]] gives (0, 1), not 1.
    void NormFro(TCplx& Result) const;
    // Sum of the min(Rows, Cols) diagonal elements ((0, 0) when empty).
    TCplx Trace() const;

    // (QmatReduce.cpp; the unit-level forms Max, Min, Mean and Equal of a
    // matrix are in QmatReduce.h.) The kind tests are always made: a real form
    // on a complex matrix raises "Complex = True", a complex form on a real
    // one "Complex = False".
    //
    // Largest and smallest element of a real matrix; NAN when empty. NaN
    // elements never win against a number (NaN only when all are NaN).
    double Max() const;
    double Min() const;
    // X := the element of largest (smallest) magnitude of a complex matrix,
    // compared as |z|^2; between equal magnitudes Max keeps the larger and
    // Min the smaller argument (the library's complex order), exact
    // duplicates the first one. NaN elements never win against a number.
    // X := CNAN when empty.
    void Max(TCplx& X) const;
    void Min(TCplx& X) const;
    // Mean of the elements of a real matrix; NAN when empty.
    double Mean() const;
    // X := (sum of real parts / n, sum of imaginary parts / n) of a complex
    // matrix, n = Rows*Cols; CNAN when empty.
    void Mean(TCplx& X) const;
    // Sum of the elements of a real matrix; 0 when empty.
    double Sum() const;
    // X := (sum of real parts, sum of imaginary parts); (0, 0) when empty.
    void Sum(TCplx& X) const;
    // Vec := Cols elements of the matrix's kind, element j the sum (mean) of
    // column j; SumRows/MeanRows: Rows elements, element i that of row i. The
    // means of an empty row or column are NaN.
    TQmat& SumCols(TVec& Vec);
    TQmat& SumRows(TVec& Vec);
    TQmat& MeanCols(TVec& Vec);
    TQmat& MeanRows(TVec& Vec);
    // False when Rows, Cols or Complex differ. Tolerance 0: every double is
    // equal; otherwise every real and imaginary part lies within Tolerance of
    // its counterpart (|a - b| <= Tolerance). A NaN on either side is a
    // difference (as Rodu387.Equal has it).
    bool Equal(const TQmat& Qmat, double Tolerance) const;
    // Each row sorted on its own, in place; complex rows by |z|^2, ties by
    // angle. NaN elements go to the end of their row in both directions.
    TQmat& SortAscend();
    TQmat& SortDescend();
    // The rows reordered so that column Col is sorted (complex: by |z|^2,
    // ties by angle); rows with equal keys keep their order, rows with a NaN
    // key go last. "SortAscend: Col out of range" / "SortDescend: Col out of
    // range" unless 0 <= Col < Cols (always checked).
    TQmat& SortAscend(int32_t Col);
    TQmat& SortDescend(int32_t Col);

    // ==== Structure: builders, joins, band storage and rearrangements ================
    // (QmatBuild.cpp, QmatBlocks.cpp.) Sources of the joins are handed as
    // arrays of pointers (std::span or a braced list {&A, &B}); a source may
    // be Self: it is then read from a copy taken first.

    // Builders.
    // Rows x Cols of the kind, zero with ones on the main diagonal.
    TQmat& Eye(int32_t Rows, int32_t Cols, bool Complex);
    // Vec onto diagonal k (k > 0 above, k < 0 below the main one); nothing
    // else changes. Under ConditionCheck: "Vec.Length = 0", "Vec.Length + k  >
    // Cols" / "Vec.Length - k  > Rows" (the diagonal does not hold Vec),
    // "Vec.Complex <> Complex".
    TQmat& Diag(const TVec& Vec, int32_t k);
    // (FirstCol.Length + 1) x FirstRow.Length Toeplitz matrix: row 0 is
    // FirstRow, column 0 below it FirstCol. "FirstRow.Complex <> FirstCol.Complex".
    TQmat& Toeplitz(const TVec& FirstRow, const TVec& FirstCol);
    // Vec.Length x Order, column j holding Vec^(Order - 1 - j) (last column ones).
    TQmat& VanderMonde(int32_t Order, const TVec& Vec);
    // Real N x N binomial coefficients: (i, j) = (i + j)! / (i! j!).
    TQmat& Pascl(int32_t N);
    // Outer product Vec1 * Vec2^T, complex when either vector is.
    TQmat& Kron(const TVec& Vec1, const TVec& Vec2);

    // Joining and splitting.
    using TQmatSources = std::span<const TQmat* const>;
    using TQmatBlocks = std::span<TQmat* const>;
    // Self := the sources stacked top to bottom / side by side ("Src[0].Complex
    // <> Src[i].Complex", "Src[0].Cols <> Src[i].Cols" / "Src[0].Rows <>
    // Src[i].Rows"). No sources give 0 x 0.
    TQmat& ConcatVert(TQmatSources Src);
    TQmat& ConcatVert(std::initializer_list<const TQmat*> Src);
    TQmat& ConcatHorz(TQmatSources Src);
    TQmat& ConcatHorz(std::initializer_list<const TQmat*> Src);
    // The same into the existing Self from (DestRow, DestCol) on: "Complex <>
    // Src[i].Complex", "DestCol + Src[i].Cols > Cols" then "Too many rows!"
    // (vertical); "DestRow + Src[i].Rows > Rows" then "Too many columns!"
    // (horizontal); "DestRow < 0", "DestCol < 0".
    TQmat& ConcatVert(int32_t DestRow, int32_t DestCol, TQmatSources Src);
    TQmat& ConcatVert(int32_t DestRow, int32_t DestCol, std::initializer_list<const TQmat*> Src);
    TQmat& ConcatHorz(int32_t DestRow, int32_t DestCol, TQmatSources Src);
    TQmat& ConcatHorz(int32_t DestRow, int32_t DestCol, std::initializer_list<const TQmat*> Src);
    // Self := the ARows x ACols block matrix of Src (given row by row). Each
    // block first takes Self's kind (Src[0]'s) through SetComplex, which
    // reinterprets a block of the other kind in place. "(ARows*ACols) <>
    // (High(Dst)+1)", "Size mismatch: a.Rows+RowOffset > fRows",
    // "Size mismatch: a.Cols+ColOffset > fCols".
    TQmat& Concat(int32_t ARows, int32_t ACols, TQmatBlocks Src);
    TQmat& Concat(int32_t ARows, int32_t ACols, std::initializer_list<TQmat*> Src);
    // Cuts Self into the ARows x ACols blocks sized like Dst (row by row);
    // each Dst takes Self's kind. Messages as Concat.
    TQmat& Split(int32_t ARows, int32_t ACols, TQmatBlocks Dst);
    TQmat& Split(int32_t ARows, int32_t ACols, std::initializer_list<TQmat*> Dst);

    // Band storage (LAPACK's general band layout, see BandStorage.h).
    // The number of non-zero super- and subdiagonals (0 when there are none).
    void DiagonalsCount(int32_t& SuperDiag, int32_t& SubDiag) const;
    // Qmat := the band storage of Self, (SuperDiag + SubDiag + 1) x Cols, with
    // the counts in Qmat's SuperDiag and SubDiag. "(SuperDiag+SubDiag)*Cols >
    // MaxElemCount", "Qmat = Self".
    void DenseToBanded(TQmat& Qmat, int32_t MaxElemCount) const;
    // Self := the dense Qmat.Cols square matrix of the band storage Qmat (its
    // SuperDiag and SubDiag), zero outside the band. "A.Complex = True",
    // "Qmat = Self".
    TQmat& BandedToDense(const TQmat& Qmat);

    // Rearrangements. The forms with a source raise "Self = SrcQmat" /
    // "Qmat = Self" when it is Self.
    // Each row reversed.
    TQmat& FlipHor();
    TQmat& FlipHor(const TQmat& SrcQmat);
    // The row order reversed.
    TQmat& FlipVer();
    TQmat& FlipVer(const TQmat& SrcQmat);
    // Clockwise by 90 degrees: Cols x Rows, column i is row Rows - 1 - i.
    TQmat& Rotate90();
    TQmat& Rotate90(const TQmat& Qmat);
    // Self sized like Qmat, holding its upper triangle: the elements right of
    // the diagonal copied, the diagonal copied when Diagonal else zero, the
    // elements left of it zero with ZeroLower, else left as Self held them.
    // "Qmat = Self"; an empty Qmat changes nothing.
    TQmat& UpperTriangle(const TQmat& Qmat, bool ZeroLower, bool Diagonal);
    // Self sized like Qmat, holding its lower triangle: the elements left of
    // the diagonal copied, those from the diagonal on zero with ZeroUpper,
    // then the diagonal copied when Diagonal (neither: the diagonal and the
    // elements right of it left as Self held them). Qmat may be Self. Under
    // ConditionCheck "Qmat.Rows*Qmat.Cols = 0".
    TQmat& LowerTriangle(const TQmat& Qmat, bool ZeroUpper, bool Diagonal);
    // Columns Col1..Col2 of the unranged forms' result: Qmat.Rows x
    // (Col2 - Col1 + 1), element (i, j) taken from Qmat(i, Col1 + j) and
    // placed by the triangle of Qmat's own diagonal. "Col1 < 0", "Col2 < Col1",
    // "Col2 > Cols-1".
    TQmat& UpperTriangle(const TQmat& Qmat, bool ZeroLower, bool Diagonal, int32_t Col1, int32_t Col2);
    TQmat& LowerTriangle(const TQmat& Qmat, bool ZeroUpper, bool Diagonal, int32_t Col1, int32_t Col2);
    // Rows i and j exchanged ("i > FRows-1", "j > FRows-1", "i < 0", "j < 0").
    TQmat& RowExchange(int32_t i, int32_t j);
    // Columns i and j exchanged ("i > FCols-1", "j > FCols-1", "i < 0", "j < 0").
    TQmat& ColExchange(int32_t i, int32_t j);

    // Transposes and resizing (QmatRearrange.cpp).
    // Self := Qmat transposed ("Qmat = Self", always). Transp(): in place.
    TQmat& Transp(const TQmat& Qmat);
    TQmat& Transp();
    // Self := conjugate transpose of X ("X = Self", always). Adjung(): in place.
    TQmat& Adjung(const TQmat& X);
    TQmat& Adjung();
    // New shape keeping the top-left block; new elements are zero.
    TQmat& Resize(int32_t Rows, int32_t Cols);
    // Self := Rows x Cols (Cols x Rows when Transp) holding the top-left block
    // of Qmat (transposed when Transp), zero elsewhere. "A = Self" (always).
    TQmat& Resize(const TQmat& Qmat, int32_t Rows, int32_t Cols, bool Transp);

    // ==== Exchange: text lines, grids, streams and files ==============================
    // (QmatText.cpp, QmatStreams.cpp.) Number text is that of
    // core/math/Rodu387Text.h; the binary format and the value codec are those
    // of core/vecmat/base/ValueCodec.h. Readers take outside input: each one
    // checks everything it reads before Self changes, so a bad input raises
    // and leaves Self as it was. The string list and grid classes are named by
    // "class" so that this header needs neither framework header.

    // ---- Text lines ---------------------------------------------------------
    // Matrix row Row + k, columns Col .. Col + ColCount - 1, as line
    // ListIndex + k: the elements (FormatSample(ReFormat, x), complex
    // FormatCplx(z, ReFormat, ImFormat)) joined by Delimiter. An existing line
    // is replaced, else the line is appended. Raises for negative arguments,
    // "TQmat.ValuesToStrings: ColCount < 1",
    // "TQmat.ValuesToStrings: (Row + RowCount) > FRows",
    // "TQmat.ValuesToStrings: (Col + ColCount) > FCols".
    void ValuesToStrings(class TStrings& Strings, int32_t ListIndex, int32_t Row, int32_t Col, int32_t RowCount,
                         int32_t ColCount, std::string_view Delimiter, std::string_view ReFormat,
                         std::string_view ImFormat) const;
    // The whole matrix appended after the present lines (nothing for a matrix
    // without elements).
    void ValuesToStrings(class TStrings& Strings, std::string_view Delimiter, std::string_view ReFormat,
                         std::string_view ImFormat) const;
    // Lines ListIndex .. ListIndex + ListLen - 1 into the block of Self at
    // (Row, Col); Self's shape is kept. The first line decides the column
    // count (ColumnCount); each line is split with ExtractCplx, fields it
    // lacks read as 0. A non-zero imaginary part makes a real Self complex
    // (zero imaginary parts elsewhere); otherwise a real Self takes the real
    // parts. Always checked: negative arguments, "(Row + ListLen-1) > fRows"
    // (the block's rows past Rows), "(Col + ColumnCount) > fCols",
    // "(ListIndex+ListLen-1) > Alist.Count" (lines past the list), and a
    // field past the column count "k > AQmat.Cols-1".
    TQmat& StringsToValues(const class TStrings& Strings, int32_t ListIndex, int32_t ListLen, int32_t Row, int32_t Col,
                           std::string_view Delimiter);
    // Self := Strings.Count x ColumnCount(Strings, 0, Delimiter), real unless
    // an imaginary part is non-zero; an empty list gives 0 x 0.
    TQmat& StringsToValues(const class TStrings& Strings, std::string_view Delimiter);

    // ---- Grids --------------------------------------------------------------
    // The RowCount x ColCount block at (SrcRow, SrcCol) into the grid from
    // cell (DstCol, DstRow): a real element per cell, a complex one as two
    // cells (real, imaginary), each FormatSample(Format, x). Headers first
    // numbers the source rows down column DstCol and the source columns
    // ("0", or "0-Re" and "0-Im" per complex element) along row DstRow and
    // moves the data one row and column on. The whole block, headers
    // included, must lie inside the grid: "(Dst.ColCount+1) <
    // (ColCount*(1+Integer(Src.Complex))+DstCol)", "(Dst.RowCount+1) <
    // (RowCount+DstRow)"; then "(SrcRow + RowCount) > Src.Rows",
    // "(SrcCol + ColCount) > Src.Cols". All checks are made before a cell
    // changes.
    void ValuesToGrid(class TStringGrid& Grid, int32_t DstRow, int32_t DstCol, int32_t SrcRow, int32_t SrcCol,
                      int32_t RowCount, int32_t ColCount, std::string_view Format, bool Headers) const;
    // The whole matrix.
    void ValuesToGrid(class TStringGrid& Grid, int32_t DstRow, int32_t DstCol, std::string_view Format,
                      bool Headers) const;
    // RowCount grid rows from SrcRow, ColCount * (1 + IsComplex) grid columns
    // from SrcCol (StrToSample of each cell; complex: real cell first) into
    // the block of Self at (Row, Col). Complex data makes a real Self complex
    // first; real data into a complex Self gets zero imaginary parts. Always
    // checked: "(Row + RowCount) > fRows", "(Col + ColCount) > fCols",
    // "(SrcRow + RowCount) > Src.RowCount",
    // "(SrcCol + ColCount*(Byte(IsComplex)+1)) > Src.ColCount)".
    TQmat& GridToValues(const class TStringGrid& Grid, int32_t SrcRow, int32_t SrcCol, int32_t Row, int32_t Col,
                        int32_t RowCount, int32_t ColCount, bool IsComplex);
    // Self := the grid's cells (less the header row and column when Headers),
    // ColCount div (1 + IsComplex) elements per row, of kind IsComplex. The
    // cells are parsed before Self is sized.
    TQmat& GridToValues(const class TStringGrid& Grid, bool IsComplex, bool Headers);

    // ---- Binary stream ------------------------------------------------------
    // The 104-byte header (26 singles: shape, settings, precision, version
    // 150, Tag, the stream magic), then the caption. Raises when Rows, Cols
    // (or SuperDiag, SubDiag, Tag) cannot be stored exactly in a single
    // (above 2^24) and for an unknown precision.
    void WriteHeader(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // Rows*Cols elements in Precision; nothing when empty.
    void WriteValues(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    void SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // Reads and checks a whole header (a short one raises "TQmat: Error
    // reading stream!", a wrong magic "Wrong file format!", an invalid slot,
    // version or precision "Wrong file format! ...", a caption or values
    // past the stream's end "Error reading stream! ..."), then sizes Self and
    // applies the settings; Tag and Caption only for versions above 104.
    // Records the version in LastHeaderVersion; returns the precision.
    TPrecision ReadHeader(TStream& Stream);
    // Rows*Cols elements in Precision; returns the numbers read (0 when empty).
    int32_t ReadValues(TStream& Stream, TPrecision Precision);
    int32_t LoadFromStream(TStream& Stream);
    // The binary property "DataValues": a whole stream in doubles.
    void SaveBinaryStream(TStream& Stream) const;
    void LoadBinaryStream(TStream& Stream);
    // ---- DataValues: the matrix as a published sub-object of a component ----
    // (QmatDataValues.cpp) Its published properties, then the binary property
    // "DataValues", always written, holding SaveBinaryStream's whole matrix
    // stream. A stored Rows or Cols that would grow the matrix beyond what the
    // rest of the component stream can fill is refused.
    static const class TClassInfo& StreamClassInfo();
    void DefineProperties(class TFiler& Filer);

    // ---- Files --------------------------------------------------------------
    // SaveToStream in doubles: the file is created (or replaced), or with
    // Append extended at its end (created when missing); a failed save leaves
    // the file as it was (SaveFile). File errors raise the file stream's
    // exceptions naming the file.
    void SaveToFile(const std::string& FileName, bool Append = false) const;
    void LoadFromFile(const std::string& FileName);
    // The Matrix Market array form, column by column, CR LF line ends, every
    // number in the shortest text that reads back as the same double, with
    // '.' whatever the locale.
    void SaveToMatrixMarketFile(const std::string& FileName) const;

    // ==== Settings of the linear-algebra routines and their results ==================
    bool AutoQmatType() const noexcept { return FAutoQmatType; }
    void SetAutoQmatType(bool Value) noexcept { FAutoQmatType = Value; }
    TBalanceType Balance() const noexcept { return FBalance; }
    void SetBalance(TBalanceType Value) noexcept { FBalance = Value; }
    TConditionNumber ConditionNumber() const noexcept { return FConditionNumber; }
    void SetConditionNumber(TConditionNumber Value) noexcept { FConditionNumber = Value; }
    TEigGenType EigGenType() const noexcept { return FEigGenType; }
    void SetEigGenType(TEigGenType Value) noexcept { FEigGenType = Value; }
    bool RefineSolution() const noexcept { return FRefineSolution; }
    // Also zeroes BackError and ForwError.
    void SetRefineSolution(bool Value) noexcept;
    int32_t SuperDiag() const noexcept { return FSuperDiag; }
    void SetSuperDiag(int32_t Value) noexcept { FSuperDiag = Value; }
    int32_t SubDiag() const noexcept { return FSubDiag; }
    void SetSubDiag(int32_t Value) noexcept { FSubDiag = Value; }
    TTriangleForm TriangleForm() const noexcept { return FTriangleForm; }
    void SetTriangleForm(TTriangleForm Value) noexcept { FTriangleForm = Value; }
    bool TriangleUnit() const noexcept { return FTriangleUnit; }
    void SetTriangleUnit(bool Value) noexcept { FTriangleUnit = Value; }
    const TQmatNotifyEvent& OnSetSize() const noexcept { return FOnSetSize; }
    void SetOnSetSize(TQmatNotifyEvent Value) { FOnSetSize = std::move(Value); }

    // ---- Results of the LAPACK routines ---------------------------------------
    // Read-only for users: the Set* forms ignore the value. The solvers store
    // their results through the Store* members.
    const std::string& QmatError() const noexcept { return FQmatError; }
    int32_t Info() const noexcept { return FInfo; }
    double ConditionNr() const noexcept { return FConditionNr; }
    double BackError() const noexcept { return FBackError; }
    double ForwError() const noexcept { return FForwError; }
    void SetQmatError(const std::string&) noexcept {}
    void SetInfo(int32_t) noexcept {}
    void SetConditionNr(double) noexcept {}
    void SetBackError(double) noexcept {}
    void SetForwError(double) noexcept {}
    void StoreQmatError(const std::string& Value) { FQmatError = Value; }
    void StoreInfo(int32_t Value) noexcept { FInfo = Value; }
    void StoreConditionNr(double Value) noexcept { FConditionNr = Value; }
    void StoreBackError(double Value) noexcept { FBackError = Value; }
    void StoreForwError(double Value) noexcept { FForwError = Value; }

    // ==== Type detection and linear solving (QmatSolve.cpp) ==========================
    // The kind of the matrix: mtGeneral for a non-square matrix; mtTriangle
    // when every element above (TriangleForm := tfLower) or else below
    // (tfUpper) the diagonal is exactly zero; mtSymmetric / mtHermitian for
    // exact symmetry (Hermitian: complex, real diagonal); with TestPosDef a
    // Cholesky probe turns these into mtSymmPosDef / mtHermPosDef. Writes
    // TriangleForm; band kinds are never detected.
    TQmatType DetectQmatType(bool TestPosDef);
    // Solves op(A) X = B for the columns of B (N x NRHS); X gets B's shape.
    // The kind decides the LAPACK sequence (AutoQmatType: detected instead);
    // band kinds read Self as band storage (Rows diagonals x N = Cols). Leaves
    // QmatError, Info and, when asked for, ForwError/BackError (the largest
    // over the right-hand sides) and ConditionNr; raises "LUSolve: " +
    // QmatError when LAPACK fails. Self's elements are never changed.
    TQmat& LUSolve(const TQmat& B, TQmat& X, TQmatType QmatType, TQmatOperation Operation);
    // The same for one right-hand side; B and X may be one vector.
    TQmat& LUSolve(const TVec& B, TVec& X, TQmatType QmatType, TQmatOperation Operation);

    // ==== QR and LQ factorization and least squares (QmatLQR.cpp) ====================
    // A = Q*R when Rows >= Cols, A = L*Q when Rows < Cols (M = Rows, N = Cols).
    // Economy size: QR gives Q M x N and R N x N; LQ gives L M x M and Q M x N.
    // Full size: QR gives Q M x M and R M x N; LQ gives L M x N and Q N x N.
    // R is upper, L lower triangular, Q has orthonormal columns (QR) or rows
    // (LQ). Any of L, Q, R may be nil; without Q the orthogonal factor is not
    // formed. The QR case leaves L untouched, the LQ case R. Self is never
    // changed. Raises "L=Self", "Q=Self", "R=Self", and "Q=R" (QR) or "L=Q"
    // (LQ) when one object is asked for two factors. LAPACK failures raise
    // nothing: Info holds the last INFO, QmatError "QR: Invalid parameter: ",
    // "LQ: Invalid parameter: " or "Q: Invalid parameter: " with it.
    TQmat& LQR(TQmat* L, TQmat* Q, TQmat* R, bool EconomySize);
    // Least-squares solution of the over-determined and minimum-norm solution
    // of the under-determined system op(A) X = B (xGELS). opNone: B has Rows
    // elements, X gets Cols; opTran and opHerm: B has Cols, X gets Rows.
    // X may be B. Raises "fRows <> B.Length" / "fCols <> B.Length" and
    // "fComplex <> B.Complex". R, when given, receives the triangular factor
    // xGELS computed, min(Rows, Cols) square: the upper R of A = Q*R when
    // Rows >= Cols, the lower L of A = L*Q when Rows < Cols. Info holds
    // xGELS's INFO (> 0: A has not full rank and X is not valid); nothing is
    // raised for it. opTran on a real and opHerm on a complex matrix are
    // the same; opTran on a complex matrix solves A^T X = B.
    TQmat& LQRSolve(const TVec& B, TVec& X, TQmat* R, TQmatOperation Operation);
    // The same for one right-hand side per column of B; X gets one solution
    // per column. "B = Self or X = Self", "fRows <> B.Rows" / "fCols <> B.Rows",
    // "fComplex <> B.Complex".
    TQmat& LQRSolve(const TQmat& B, TQmat& X, TQmat* R, TQmatOperation Operation);

    // ==== Eigenvalues and eigenvectors (QmatEig.cpp) =================================
    // All three run under Fortran8087CW and restore
    // Kelrune8087CW on every exit. They raise only for bad arguments; a
    // LAPACK failure leaves its INFO in Info (a failing call ends the
    // sequence, so Info is the failing call's) and, for the general kinds,
    // "Failed to find eigenvalues!" in QmatError. Self is never changed.
    // Common checks of both Eig forms: QmatError := ''; an empty matrix does
    // nothing; "Quadratic = False"; AutoQmatType replaces QmatType by
    // DetectQmatType(false); band kinds raise "QmatType not supported".
    // The symmetric and Hermitian kinds read the triangle of Self that
    // TriangleForm names; complex data with mtSymmetric raises
    // "Eig: Complex symmetric matrix type not supported. Use general!".

    // Eigenvalues only. Symmetric and Hermitian kinds: D real, ascending
    // (xSTERF); positive-definite kinds: D real, descending (xPTEQR);
    // mtTriangle and mtGeneral: D complex, balanced as Balance says, in the
    // order of the Schur form.
    TQmat& Eig(TVec& D, TQmatType QmatType);
    // Eigenvalues with eigenvectors or the Schur form. Raises "VL = Self",
    // "VR = Self" and "VL = VR" (one matrix cannot take both results).
    // - Symmetric and Hermitian kinds ("V = nil" without VL), positive-definite
    //   kinds ("VL = nil" without VL): D real as in Eig; VL gets the
    //   orthonormal eigenvectors in columns, and VR, when given, a copy.
    // - mtTriangle, mtGeneral with vfEig: D complex; VL (left) and VR (right
    //   eigenvectors), either may be nil but not both ("VL or VR must be <>
    //   nil!"). Complex data: eigenvectors in columns. Real data: LAPACK's
    //   packed rows (eigenvector j is row j; a complex pair j, j+1 keeps the
    //   real part of the first vector in row j and its imaginary part in row
    //   j+1), or with ComplexVectors complex eigenvectors in columns.
    // - mtTriangle, mtGeneral with vfSchur: "V = nil" without VL. VL gets the
    //   Schur form of Self's transpose read row by row (lower
    //   quasi-triangular), VR, when given, the Schur vectors read likewise,
    //   so that Self = VR^-1 * VL * VR; D complex.
    TQmat& Eig(TQmat* VL, TVec& D, TQmat* VR, TQmatType QmatType, TVectorForm VectorForm, bool ComplexVectors);
    // The symmetric-definite generalized problem chosen by EigGenType
    // (A z = l B z, A B z = l z, B A z = l z) with A = Self symmetric
    // (Hermitian) and B symmetric (Hermitian) positive definite, both read
    // from the triangle TriangleForm names. D: real eigenvalues, ascending.
    // V (may be nil): the eigenvectors of the generalized problem in columns,
    // normalized as LAPACK's xSYGV does (Z^H B Z = I, or Z^H B^-1 Z = I for
    // A B z = l z). Raises "B.Rows = Rows", "B.Cols = Cols" (when those
    // differ), "not Quadratic" and "B.Complex <> Complex" always, and under
    // ConditionCheck "B = Self" and "V = Self". B not positive definite:
    // Info > 0 from the Cholesky step, D and V undefined.
    TQmat& EigGen(const TQmat& B, TVec& D, TQmat* V, TEigGenType EigGenType);

    // ==== Singular value decomposition and SVD solving (QmatSvd.cpp) =================
    // None of these raises for a LAPACK failure: Info keeps
    // the INFO of the last LAPACK call.

    // S := the min(Rows, Cols) singular values, largest first (xGEBRD, then
    // xBDSQR), under Kelrune8087CW. An empty matrix does nothing. Failures
    // go to QmatError (not cleared first): "Bidiagonal form error: " + INFO,
    // or "SVD failed to converge!".
    TQmat& SVD(TVec& S);
    // Self = U * diag(S) * V^T (xGESDD, under Fortran8087CW): a plain
    // transpose also for complex data, so V holds the conjugates of the right
    // singular vectors there. EconomySize: U Rows x K, V Cols x K, else U
    // Rows x Rows, V Cols x Cols (K = min(Rows, Cols)). U nil: singular
    // values only (V, when given, is sized but not written). V nil with U
    // given: V is computed into a temporary and dropped. Raises "U = Self",
    // "V = Self" and "U = V" (one matrix cannot take both results).
    TQmat& SVD(TQmat* U, TVec& S, TQmat* V, bool EconomySize);
    // Minimum-norm least-squares solution of Self * X = B (xGELSD, under
    // Fortran8087CW); S receives the singular values; singular values at or
    // below Threshold times the largest count as zero (negative Threshold:
    // machine precision). Returns the effective rank. X gets Cols elements,
    // complex when Self or B is. "B.Lenght <> Rows". An empty matrix gives
    // rank 0 and a zero X.
    int32_t SVDSolve(const TVec& B, TVec& X, TVec& S, double Threshold);
    // The same for every column of B; X gets Cols x B.Cols. "B.Rows <> Rows",
    // "(B = Self) or (X = Self)".
    int32_t SVDSolve(const TQmat& B, TQmat& X, TVec& S, double Threshold);

    // ==== 2-D transforms, inverse, LU factors, matrix functions, Sylvester =====
    // (QmatFft2D.cpp, QmatInverse.cpp, QmatLU.cpp, QmatLMinQR.cpp,
    // QmatFunctions.cpp, QmatSylvester.cpp.) LAPACK failures are reported in
    // QmatError and Info, not raised, unless said otherwise.

    // Forward 2-D FFT in place. Complex: Rows and Cols powers of two ("IsPowerOfTwo
    // = False"). Real: an (m+2) x (n+2) matrix whose top-left m x n block is
    // the input (m, n powers of two, else "(CheckPowerOfTwo(FRows-2) and
    // CheckPowerOfTwo(FCols-2)) = False", two blanks after "and"); afterwards
    // Self is complex, (m+2) x (n/2+1): rows 0..m-1 hold the half spectrum
    // X[k1][k2], k2 = 0..n/2, rows m and m+1 are zero.
    TQmat& FFT();
    // Inverse complex 2-D FFT in place, scaled by 1/(Rows*Cols): "IsPowerOfTwo
    // = False", then "Complex = False".
    TQmat& IFFT();
    // Inverse of the real forward FFT: the complex (m+2) x (n/2+1) half
    // spectrum back to the real (m+2) x (n+2) layout. "Complex = False", then
    // "(CheckPowerOfTwo(FRows-2) and  CheckPowerOfTwo(FCols-1)) = False"
    // unless m and n are powers of two.
    TQmat& IRealFFT();
    // Self := the full 2-D convolution of the real X with the real kernel H
    // ((X.Rows + H.Rows - 1) x (X.Cols + H.Cols - 1)), or with Filter the
    // part of X's size centred on the kernel's element ((H.Rows-1)/2,
    // (H.Cols-1)/2). "X.Rows*X.Cols = 0", "H.Rows*H.Cols = 0", "X.Complex or
    // H.Complex", "(X = Self) or (H = Self)".
    TQmat& Convolve(const TQmat& X, const TQmat& H, bool Filter);
    // Dst := a real picture of Self whose longer side has about Width cells:
    // element (i, j) falls into cell (trunc(i*s), trunc(j*s)), s = Width /
    // max(Rows, Cols), with weight |element|*s^2 (pdsAverage: summed,
    // pdsPeak: the largest, pdsPattern: s^2 per non-zero element). Raises
    // "Rows*Cols = 0" for an empty Self and "Width < 1". Dst may be Self.
    TQmat& PixelDownSample(TQmat& Dst, int32_t Width, TPixelDownSample Method);

    // Self := its inverse, by kind (AutoQmatType: detected). QmatError := ''
    // first; an empty matrix does nothing; "Quadratic = False"; band kinds
    // raise "QmatType not supported". Symmetric and Hermitian kinds read the
    // triangle TriangleForm names and give the full inverse; the triangular
    // kind reads that triangle (TriangleUnit: unit diagonal) and leaves the
    // other one as it was. A real matrix of the Hermitian kind is inverted
    // as symmetric. On failure Self is left as it was, with QmatError and Info.
    TQmat& Inv(TQmatType QmatType);
    // Factors of Self (unchanged) by kind, checks as Inv (and "L = Self",
    // "U = Self", "L = U"); P gets Rows real pivots, LAPACK's 1-based IPIV
    // minus 1 (negative for the 2 x 2 blocks of the symmetric kinds).
    // mtGeneral: unit lower L and upper U with Self(rows interchanged by P in
    // increasing order) = L*U; a singular matrix still gets its factors and
    // "Gauss-Jordan: singular at U(k,k) = 0". Symmetric and positive-definite
    // kinds: the triangle of LAPACK's factor array (Bunch-Kaufman or
    // Cholesky) that TriangleForm names goes to L (tfLower) or U (tfUpper),
    // the rest zero. mtTriangle: that triangle of Self, P zero. A failed
    // factorization leaves NaN in P and in the factors it would have written.
    // mtHermitian on real data raises "LU: Hermitian and not complex!".
    TQmat& LUD(TVec& P, TQmat& L, TQmat& U, TQmatType QmatType);
    // The factors of LUD with the row interchanges folded in: mtGeneral folds
    // them into L so that L*U = Self; the symmetric kinds into the factor
    // TriangleForm names. Self is unchanged.
    TQmat& LU(TQmat& L, TQmat& U, TQmatType QmatType);
    // Determinant through LAPACK's pivoted LU factorization (1 for empty, 0
    // for an exactly zero pivot; mantissa and exponent kept apart: finite
    // whenever the determinant is). Self is overwritten by the factors of
    // Self*Q = L*U (Q column interchanges, L lower with the pivots on its
    // diagonal, U unit upper strictly above). "Quadratic = False", then "Complex = True".
    double Determinant();
    // The same for complex matrices; a real matrix gives (its determinant, 0).
    void Determinant(TCplx& Result);
    // Economy LQ (Rows < Cols: L Rows x Rows, Q Rows x Cols) or QR
    // (R Cols x Cols, Q Rows x Cols) factorization into separate matrices;
    // any may be nil. "L = Self", "Q = Self", "R = Self"; see LQR.
    TQmat& LMinQR(TQmat* L, TQmat* Q, TQmat* R);

    // Self := f(Src) through Src's eigen-decomposition (Src.Eig with
    // eigenvectors): Func maps the eigenvalue vector in place. Symmetric and
    // Hermitian kinds: V f(D) V^H; other kinds: V f(D) V^-1 (complex). An
    // empty Src does nothing; "not Src.Quadratic", "not Assigned(Func)".
    // Eigen failures, and eigenvectors too close to dependent for the
    // result to keep about 8 digits (1-norm condition above 1e8: Src is not
    // diagonalizable to working accuracy), leave NaN in Self with QmatError
    // and Info.
    TQmat& QmatFunction(const TQmat& Src, std::span<const TCplx> Params, TQmatFunction Func, TQmatType QmatType);
    // Self := e^Qmat. Symmetric and Hermitian kinds: QmatFunction with exp;
    // the others: scaling and squaring with Pade approximants, in Qmat's kind.
    // An empty Qmat does nothing; "not Src.Quadratic".
    TQmat& QmatExp(const TQmat& Qmat, TQmatType QmatType);
    // Self := the principal logarithm of Qmat. Symmetric and Hermitian kinds:
    // QmatFunction with ln; the others: inverse scaling and squaring on the
    // complex Schur form (complex result; a singular Qmat gives NaN and
    // "QmatLog: Src is singular").
    TQmat& QmatLog(const TQmat& Qmat, TQmatType QmatType);
    // Self := Qmat^(1/2) (QmatPower with 0.5).
    TQmat& QmatSqrt(const TQmat& Qmat, TQmatType QmatType);
    // Self := the principal Qmat^Exponent. Symmetric and Hermitian kinds:
    // QmatFunction with PowerEigenvalues. The others, in complex arithmetic:
    // integer exponents by QmatIntPower, 1/2 by the Schur method (NaN and
    // "QmatSqrt: Src has no square root" when there is none), other
    // exponents as exp(p log) on the complex Schur form; a singular Qmat
    // under those takes QmatFunction.
    TQmat& QmatPower(const TQmat& Qmat, double Exponent, TQmatType QmatType);
    TQmat& QmatPower(const TQmat& Qmat, const TCplx& Exponent, TQmatType QmatType);
    // Self := Qmat^Exponent by repeated squaring (0: identity of Qmat's shape
    // and kind; negative: the power inverted by Inv(mtGeneral)).
    TQmat& QmatIntPower(const TQmat& Qmat, int32_t Exponent);
    // Self := X solving op(A) X + s X op(B) = scale C (s = +1 for siPlus, -1
    // for siMinus) with A and B in Schur form (upper quasi-triangular real,
    // upper triangular complex); returns scale (<= 1). Info 1: A and -sB
    // have close eigenvalues. "A.Complex <> B.Complex" (A, B, C of one
    // kind), "not A.Quadratic" (A or B), "C.Rows <> A.Rows", "C.Cols <>
    // A.Cols" (C.Cols differs from B.Rows). Self may be A, B or C (empty A or B: C's shape).
    double Sylvester(const TQmat& A, const TQmat& B, const TQmat& C, TSign Sign, TQmatOperation OpA,
                     TQmatOperation OpB);
    // ==== End of 2-D transforms, inverse, LU factors, matrix functions ========

private:
    [[noreturn]] void RaiseIndex(int32_t Row, int32_t Col) const;
    // Own block for Capacity elements of the current kind (even, checked);
    // drops adopted storage instead of freeing it.
    void Reallocate(int32_t Capacity);
    void ReleaseStorage() noexcept;
    // Flips the kind without the odd-column test (Size reshapes right after).
    void ChangeKind(bool Value) noexcept;
    void Rebuild2DArray();
    void NotifySetSize();

    // The xGELS worker: X holds NRHS right-hand sides in LAPACK's column
    // layout with leading dimension max(Rows, Cols) and receives the
    // solutions there. Runs under Fortran8087CW.
    void LQRSolveInt(double* X, int32_t NRHS, TQmatOperation Operation, TQmat* R);
    // The worker of both forms: X holds the NRHS right-hand sides in LAPACK's
    // column layout (N x NRHS, column-major) on entry and the solutions on
    // return. Shapes are checked by the callers.
    void LUSolveInt(double* X, int32_t NRHS, TQmatType QmatType, TQmatOperation Operation);
    // The xGELSD worker: X holds NRHS right-hand sides of the kind Complex
    // in LAPACK's column layout with leading dimension max(Rows, Cols) and
    // receives the solutions there.
    void SVDSolveInt(double* X, int32_t NRHS, bool Complex, TVec& S, double Threshold, int32_t& Rank);

    // The generators live in a vector kept for them (made at first use).
    struct TRandVecFree {
        void operator()(TVec* V) const noexcept;
    };
    std::unique_ptr<TVec, TRandVecFree> FRandVec;
    TVec& RandVec();

    double* FData = nullptr;   // own block, nil when none
    int64_t FRawSize = 0;      // its byte size
    double* FValues = nullptr; // first element: FData or adopted storage
    bool FAdopted = false;
    std::vector<double*> FRowTable;

    std::string FQmatError;
    bool FComplex = false;
    bool FQuadratic = false;
    int32_t FInfo = 0;
    int32_t FRows = 0;
    int32_t FCols = 0;
    bool FIsPowerOfTwo = false;
    bool FRefineSolution = false;
    double FBackError = 0.0;
    double FForwError = 0.0;
    TConditionNumber FConditionNumber = cnNone;
    double FConditionNr = 0.0;
    TTriangleForm FTriangleForm = tfUpper;
    bool FTriangleUnit = false;
    TBalanceType FBalance = btFull;
    TEigGenType FEigGenType = etAzBz;
    bool FAutoQmatType = false;
    int32_t FSuperDiag = 0;
    int32_t FSubDiag = 0;
    TQmatNotifyEvent FOnSetSize;
    int32_t FActualSize = 0;
};

// The version the last matrix header read carried (-1 before any), shared by
// the whole module; the vector stream reader may consult it.
extern std::atomic<int32_t> LastHeaderVersion;
// The number of Delimiter-separated fields of line Row: one more than the
// occurrences of Delimiter, not counting one that starts at the line's last
// character (each search starts one character after the previous find).
// Raises "Row > AList.Count-1" (and for a negative Row the list's index error).
int32_t ColumnCount(const class TStrings& Strings, int32_t Row, std::string_view Delimiter);

// The unit-level norms and trace (QmatNorms.cpp): each calls the member of
// the same name on Qmat.
double Norm1(const TQmat& Qmat);
double NormInf(const TQmat& Qmat);
TCplx Trace(const TQmat& Qmat);

} // namespace Kelrune
