// The element-wise functions of one argument, one row each, for the vector,
// the matrix and the sparse matrix. Included where the rows are expanded,
// with KELRUNE_ELEMENTWISE defined as
//
//   KELRUNE_ELEMENTWISE(Name, Vec, Qmat, QmatAlias, Sparse, Real, Cplx)
//
// Name: the member in every class. Vec, Qmat, Sparse: the forms each class
// takes, as ElementwiseMembers.h declares them; Written where the class writes
// its forms out itself (their own rules), Absent where it has none. QmatAlias:
// the message of the matrix's source form when the source may not be the
// target (tested always), or nullptr. Real, Cplx: the vector kernels,
// Kernel(Src, Dst, n) over doubles and over TCplx (detail/ElementwiseApply.h),
// for the rows whose vector forms are expanded; `_` elsewhere. The matrix and
// sparse forms run the vector's in-place form over their values.
//
// A new function is one row here plus its kernels.
// No include guard: the list is expanded more than once in one unit.

// ---- Exponentials and logarithms ------------------------------------------------
// e^x; complex e^a*(cos b, sin b). Exp(Index, Len) is the vector's own.
KELRUNE_ELEMENTWISE(Exp, Ranged, Whole, "Self = Qmat", Whole, RealExp, CplxExp)
// 2^x and 10^x.
KELRUNE_ELEMENTWISE(Exp2, SourceRange, Absent, _, Absent, RealExp2, CplxExp2)
KELRUNE_ELEMENTWISE(Exp10, SourceRange, Absent, _, Absent, RealExp10, CplxExp10)
// Natural logarithm; complex (ln |z|, arg z). Ln(Index, Len) is the vector's own.
KELRUNE_ELEMENTWISE(Ln, Ranged, Whole, "Qmat = Self", Whole, RealLn, CplxLn)
// Decimal logarithm; complex Ln/ln 10. The vector's range forms are its own.
KELRUNE_ELEMENTWISE(Log10, Whole, Whole, "Qmat = Self", Whole, RealLog10, CplxLog10)
// Binary logarithm.
KELRUNE_ELEMENTWISE(Log2, SourceRange, Absent, _, Absent, RealLog2, CplxLog2)

// ---- Squares and roots ----------------------------------------------------------
// x^2 (the matrix's SqrElem). The vector's range form is its own: its first
// test reads "(Len < 0) or (Index < 0) or (VecIndex < 0)".
KELRUNE_ELEMENTWISE(Sqr, Whole, WholeElem, "Qmat = Self", Whole, RealSqr, CplxSqr)
// Square root, complex the principal root (the matrix's SqrtElem).
KELRUNE_ELEMENTWISE(Sqrt, Ranged, WholeElem, "Qmat = Self", Whole, RealSqrt, CplxSqrt)
// 1/sqrt(x); complex the reciprocal of the root limited by CplxRecipThreshold.
KELRUNE_ELEMENTWISE(InvSqrt, Ranged, Absent, _, Whole, RealInvSqrt, CplxInvSqrt)
// Cube root; complex the principal root Exp(Ln(z)/3).
KELRUNE_ELEMENTWISE(Cbrt, Ranged, Absent, _, Whole, RealCbrt, CplxCbrt)
// 1/cbrt(x): the vector's complex forms differ in place and from a source.
KELRUNE_ELEMENTWISE(InvCbrt, Written, Absent, _, Whole, _, _)

// ---- Circular and hyperbolic functions ------------------------------------------
// Complex Sin, Cos, Tan, Sinh, Cosh, Tanh are assembled from vector calls on
// the split parts, the other complex functions use the complex scalar
// function per element.
KELRUNE_ELEMENTWISE(Sin, Circular, Whole, nullptr, Whole, VectorCall(vdsin), CplxSin)
KELRUNE_ELEMENTWISE(Cos, Circular, Whole, nullptr, Whole, VectorCall(vdcos), CplxCos)
KELRUNE_ELEMENTWISE(Tan, Whole, Whole, nullptr, Whole, VectorCall(vdtan), CplxTan)
KELRUNE_ELEMENTWISE(Sinh, Whole, Whole, nullptr, Whole, VectorCall(vdsinh), CplxSinh)
KELRUNE_ELEMENTWISE(Cosh, Whole, Whole, nullptr, Whole, VectorCall(vdcosh), CplxCosh)
KELRUNE_ELEMENTWISE(Tanh, Whole, Whole, nullptr, FromSource, VectorCall(vdtanh), CplxTanh)
KELRUNE_ELEMENTWISE(ArcSin, Whole, Whole, nullptr, Whole, VectorCall(vdasin), KELRUNE_PER_ELEMENT(ArcSin))
KELRUNE_ELEMENTWISE(ArcCos, Whole, Whole, nullptr, Whole, VectorCall(vdacos), KELRUNE_PER_ELEMENT(ArcCos))
KELRUNE_ELEMENTWISE(ArcTan, Whole, Whole, nullptr, Whole, VectorCall(vdatan), KELRUNE_PER_ELEMENT(ArcTan))
KELRUNE_ELEMENTWISE(ArcCosh, Whole, Whole, nullptr, Whole, KELRUNE_PER_ELEMENT(ArcCosh), KELRUNE_PER_ELEMENT(ArcCosh))
KELRUNE_ELEMENTWISE(ArcTanh, Whole, Whole, nullptr, Whole, KELRUNE_PER_ELEMENT(ArcTanh), KELRUNE_PER_ELEMENT(ArcTanh))
// The vector's range forms take Len = -1 as the whole X from element 0.
KELRUNE_ELEMENTWISE(ArcSinh, Written, FromSource, nullptr, FromSource, _, _)

// The reciprocal family: each calls the scalar function of its name.
KELRUNE_ELEMENTWISE(Sec, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Sec), KELRUNE_PER_ELEMENT(Sec))
KELRUNE_ELEMENTWISE(Csc, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Csc), KELRUNE_PER_ELEMENT(Csc))
KELRUNE_ELEMENTWISE(Cot, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Cot), KELRUNE_PER_ELEMENT(Cot))
KELRUNE_ELEMENTWISE(Sech, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Sech), KELRUNE_PER_ELEMENT(Sech))
KELRUNE_ELEMENTWISE(Csch, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Csch), KELRUNE_PER_ELEMENT(Csch))
KELRUNE_ELEMENTWISE(Coth, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(Coth), KELRUNE_PER_ELEMENT(Coth))
KELRUNE_ELEMENTWISE(ArcSec, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcSec), KELRUNE_PER_ELEMENT(ArcSec))
KELRUNE_ELEMENTWISE(ArcCsc, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcCsc), KELRUNE_PER_ELEMENT(ArcCsc))
KELRUNE_ELEMENTWISE(ArcCot, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcCot), KELRUNE_PER_ELEMENT(ArcCot))
KELRUNE_ELEMENTWISE(ArcSech, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcSech), KELRUNE_PER_ELEMENT(ArcSech))
KELRUNE_ELEMENTWISE(ArcCsch, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcCsch), KELRUNE_PER_ELEMENT(ArcCsch))
KELRUNE_ELEMENTWISE(ArcCoth, Reciprocal, Absent, _, Absent, KELRUNE_PER_ELEMENT(ArcCoth), KELRUNE_PER_ELEMENT(ArcCoth))

// ---- Rounding, magnitudes and complex parts ---------------------------------------
// Every double rounded to nearest even, resp. truncated, through 32-bit integers.
KELRUNE_ELEMENTWISE(Round, Written, Whole, nullptr, Whole, _, _)
KELRUNE_ELEMENTWISE(Trunc, Written, Whole, nullptr, Whole, _, _)
// Conjugates; real values are left as they are.
KELRUNE_ELEMENTWISE(Conj, Written, Whole, "Self = Qmat", Whole, _, _)
// Magnitudes, real.
KELRUNE_ELEMENTWISE(Abs, Written, Written, _, Whole, _, _)
// Real results of a complex source (a real one: the vector's rules).
KELRUNE_ELEMENTWISE(RealPart, Written, Written, _, FromSource, _, _)
KELRUNE_ELEMENTWISE(ImagPart, Written, Written, _, FromSource, _, _)
KELRUNE_ELEMENTWISE(Mag, Written, Written, _, FromSource, _, _)
KELRUNE_ELEMENTWISE(PhaseSpectrum, Written, Absent, _, FromSource, _, _)
KELRUNE_ELEMENTWISE(PowerSpectrum, Written, Absent, _, FromSource, _, _)

#undef KELRUNE_ELEMENTWISE
