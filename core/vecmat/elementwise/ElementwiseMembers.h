// The element-wise family's members: included inside the bodies of TVec, TQmat
// and TSparseQmat, with KELRUNE_ELEMENTWISE_CLASS set to the class, it declares
// every function of ElementwiseList.h in the forms the class takes there.
//
// The family's contract, for every class: domain errors are not raised
// (logarithms of zero and negative reals, roots of negative reals, values
// outside a function's real domain and overflowing powers give infinities and
// NaN); real values go to the vector mathematics or to the real scalar
// function per element, complex values are computed from their parts or by
// the complex scalar function; angles are radians. Inside the members these
// names hide the scalar functions: call those as Kelrune::Sin(x) there.
//
// The forms (T the class; X may be the target unless said otherwise):
//  - Whole: T& F() in place on every element; T& F(const T& X): Self := f(X),
//    sized like X. The matrix: over the Rows*Cols elements, shape ignored;
//    with a QmatAlias message X may not be the target (tested always). The
//    sparse matrix: over the stored values only, so entries that become zero
//    stay stored; Self gets X's shape and pattern.
//  - WholeElem: the Whole forms named F##Elem (the matrix's SqrElem, SqrtElem).
//  - FromSource: only T& F(const T& X).
//  - Ranged (the vector): Whole, and F(Vec, VecIndex, Index, Len):
//    Self[Index..] := f(Vec[VecIndex..]); under ConditionCheck "(Len <= 0) or
//    (Index < 0) or (VecIndex < 0)", "VecIndex + Len) > Vec.Length", "(Index +
//    Len) > Length", "Complex <> Vec.Complex", "Self = Vec".
//  - Circular (the vector's Sin, Cos): Whole, and F(X, XIndex, Index, Len):
//    Self[Index..] := f(X[XIndex..]), never resizing. A negative Len, Index or
//    XIndex does nothing; always tested: "XIndex + Len) > X.Length", "(Index +
//    Len) > Length", "Complex <> X.Complex". F(Index, Len): the same in place.
//  - SourceRange (the vector): F(X, XIndex = 0, Index = 0, Len = -1): Len = -1
//    is the whole X and sizes the target like X (the indexes stay as given);
//    under ConditionCheck "Complex <> X.Complex", "(Index + Len) > FLength",
//    "(XIndex + Len) > X.Length" (always when Len was -1); a Len, Index or
//    XIndex below 0 then does nothing. F(Index, Len): in place, as (Self,
//    Index, Index, Len).
//  - Reciprocal (the vector's reciprocal family): F(X, XIndex = 0, Index = 0,
//    Len = -1): Len = -1 means the whole X from element 0 and sizes the target
//    like X. Under ConditionCheck: "Self = Vec" when X is the target, "Complex
//    <> X.Complex", "(Index + Len) > FLength", "(XIndex + Len) > X.Length".
//    Len <= 0, Index < 0 or XIndex < 0 does nothing. F(Index = 0, Len = -1): in
//    place; Len = -1 is the whole vector; always tested: "(Index + Len) >
//    FLength"; another Len <= 0 or Index < 0 does nothing.
// A vector source range that overlaps the target's range without being it is
// read through a copy, so every form gives f of the values before the call.
//
// No include guard: each class body includes it once.

#ifndef KELRUNE_ELEMENTWISE_FORMS
#define KELRUNE_ELEMENTWISE_FORMS
#define KELRUNE_EW_CAT(A, B) KELRUNE_EW_CAT_(A, B)
#define KELRUNE_EW_CAT_(A, B) A##B
// The forms column of each class.
#define KELRUNE_EW_FORMS_TVec(Vec, Qmat, Sparse) Vec
#define KELRUNE_EW_FORMS_TQmat(Vec, Qmat, Sparse) Qmat
#define KELRUNE_EW_FORMS_TSparseQmat(Vec, Qmat, Sparse) Sparse

#define KELRUNE_EW_DECLARE_Written(T, F)
#define KELRUNE_EW_DECLARE_Absent(T, F)
#define KELRUNE_EW_DECLARE_FromSource(T, F) T& F(const T& X);
#define KELRUNE_EW_DECLARE_Whole(T, F) \
    T& F();                            \
    T& F(const T& X);
#define KELRUNE_EW_DECLARE_WholeElem(T, F) KELRUNE_EW_DECLARE_Whole(T, F##Elem)
#define KELRUNE_EW_DECLARE_Ranged(T, F) \
    KELRUNE_EW_DECLARE_Whole(T, F) T& F(const T& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
#define KELRUNE_EW_DECLARE_Circular(T, F)                                                        \
    KELRUNE_EW_DECLARE_Whole(T, F) T& F(const T& X, int32_t XIndex, int32_t Index, int32_t Len); \
    T& F(int32_t Index, int32_t Len);
#define KELRUNE_EW_DECLARE_SourceRange(T, F)                                   \
    T& F(const T& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1); \
    T& F(int32_t Index, int32_t Len);
#define KELRUNE_EW_DECLARE_Reciprocal(T, F)                                    \
    T& F(const T& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1); \
    T& F(int32_t Index = 0, int32_t Len = -1);
#endif

#define KELRUNE_ELEMENTWISE(Name, Vec, Qmat, QmatAlias, Sparse, Real, Cplx)                         \
    KELRUNE_EW_CAT(KELRUNE_EW_DECLARE_,                                                             \
                   KELRUNE_EW_CAT(KELRUNE_EW_FORMS_, KELRUNE_ELEMENTWISE_CLASS)(Vec, Qmat, Sparse)) \
    (KELRUNE_ELEMENTWISE_CLASS, Name)
#include "kelrune/core/vecmat/elementwise/ElementwiseList.h"
#undef KELRUNE_ELEMENTWISE_CLASS
