// The vector forms of the element-wise family: every row of ElementwiseList.h
// expanded in the forms it gives the vector, on the applier of
// detail/ElementwiseApply.h; and ArcSinh's range forms, which share the
// reciprocal family's way with Len = -1.
#include <cstdint>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/elementwise/detail/ExpLogKernels.h"
#include "kelrune/core/vecmat/elementwise/detail/TrigKernels.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

using namespace Detail;

namespace {

// Sin and Cos on a range: always tested; negative values do nothing.
constexpr TRangeMessages CircularRangeMessages{
    nullptr, {"XIndex + Len) > X.Length", nullptr}, "(Index + Len) > Length", nullptr, "Complex <> X.Complex", 0,
    nullptr};

template <class RealKernel, class CplxKernel>
TVec& CircularRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, RealKernel Real,
                    CplxKernel Cplx) {
    if (CheckRange(Self, Index, Len, CircularRangeMessages, TRangeSource<TVec>{X, XIndex}))
        ApplyToRange(Self, X, XIndex, Index, Len, Real, Cplx);
    return Self;
}

// The reciprocal family may not be given the target as its source.
constexpr TSourceRangeMessages ReciprocalRangeMessages{"Self = Vec", nullptr, VecSourceRangeMessages.Complex,
                                                       VecSourceRangeMessages.TargetEnd,
                                                       VecSourceRangeMessages.SourceEnd};

// Self[Index..] := f(X[XIndex..]) with the tests of M under ConditionCheck;
// Len = -1 is the whole X into the whole target, whatever the indexes say.
template <class RealKernel, class CplxKernel>
TVec& WholeOrSourceRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len,
                         const TSourceRangeMessages& M, RealKernel Real, CplxKernel Cplx) {
    if (Len == -1)
        XIndex = Index = 0;
    ApplySourceRange(Self, X, XIndex, Index, Len, M, Real, Cplx);
    return Self;
}

// The in-place forms of the reciprocal family: the end always tested, a
// negative count or index doing nothing.
constexpr TRangeMessages ReciprocalInPlaceMessages = VecLenientRangeMessages(VecSourceRangeMessages.TargetEnd);

// Self[Index..] := f(Self[Index..]); Len = -1 is the whole vector.
template <class RealKernel, class CplxKernel>
TVec& InPlaceRange(TVec& Self, int32_t Index, int32_t Len, RealKernel Real, CplxKernel Cplx) {
    if (Len == -1) {
        Index = 0;
        Len = Self.Length();
    }
    if (CheckRange(Self, Index, Len, ReciprocalInPlaceMessages))
        ApplyToRange(Self, Self, Index, Index, Len, Real, Cplx);
    return Self;
}

} // namespace

// ---- The forms, by the vector's column of the list --------------------------------------------

#define KELRUNE_VEC_FORMS_Written(Name, Real, Cplx)
#define KELRUNE_VEC_FORMS_Absent(Name, Real, Cplx)
#define KELRUNE_VEC_FORMS_Whole(Name, Real, Cplx) \
    TVec& TVec::Name() {                          \
        ApplyInPlace(*this, Real, Cplx);          \
        return *this;                             \
    }                                             \
    TVec& TVec::Name(const TVec& X) {             \
        ApplyFrom(*this, X, Real, Cplx);          \
        return *this;                             \
    }
#define KELRUNE_VEC_FORMS_Ranged(Name, Real, Cplx)                                                               \
    KELRUNE_VEC_FORMS_Whole(Name, Real, Cplx) TVec& TVec::Name(const TVec& Vec, int32_t VecIndex, int32_t Index, \
                                                               int32_t Len) {                                    \
        ApplyCheckedRange(*this, Vec, VecIndex, Index, Len, VecRangeMessages, Real, Cplx);                       \
        return *this;                                                                                            \
    }
#define KELRUNE_VEC_FORMS_Circular(Name, Real, Cplx)                                                         \
    KELRUNE_VEC_FORMS_Whole(Name, Real, Cplx) TVec& TVec::Name(const TVec& X, int32_t XIndex, int32_t Index, \
                                                               int32_t Len) {                                \
        return CircularRange(*this, X, XIndex, Index, Len, Real, Cplx);                                      \
    }                                                                                                        \
    TVec& TVec::Name(int32_t Index, int32_t Len) { return Name(*this, Index, Index, Len); }
#define KELRUNE_VEC_FORMS_SourceRange(Name, Real, Cplx)                                     \
    TVec& TVec::Name(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {           \
        ApplySourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, Real, Cplx); \
        return *this;                                                                       \
    }                                                                                       \
    TVec& TVec::Name(int32_t Index, int32_t Len) { return Name(*this, Index, Index, Len); }
#define KELRUNE_VEC_FORMS_Reciprocal(Name, Real, Cplx)                                                \
    TVec& TVec::Name(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {                     \
        return WholeOrSourceRange(*this, X, XIndex, Index, Len, ReciprocalRangeMessages, Real, Cplx); \
    }                                                                                                 \
    TVec& TVec::Name(int32_t Index, int32_t Len) { return InPlaceRange(*this, Index, Len, Real, Cplx); }

#define KELRUNE_ELEMENTWISE(Name, Vec, Qmat, QmatAlias, Sparse, Real, Cplx) \
    KELRUNE_EW_CAT(KELRUNE_VEC_FORMS_, Vec)(Name, Real, Cplx)
#include "kelrune/core/vecmat/elementwise/ElementwiseList.h"

// ---- ArcSinh on ranges -----------------------------------------------------------------------

TVec& TVec::ArcSinh(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    return WholeOrSourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, KELRUNE_PER_ELEMENT(ArcSinh),
                              KELRUNE_PER_ELEMENT(ArcSinh));
}

TVec& TVec::ArcSinh(int32_t Index, int32_t Len) { return ArcSinh(*this, Index, Index, Len); }

} // namespace Kelrune
