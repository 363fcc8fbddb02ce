// Element-wise mathematics and statistics of the sparse matrix: the rows of
// ElementwiseList.h in the forms they give the sparse matrix, and those with
// parameters or their own rules. The stored values are a vector, so every
// function here is the vector operation of the same name run over Values: the kernels, their real/complex choice, their
// domain behaviour and their checks are the vector library's. Only stored
// entries change; an entry that becomes zero stays stored.
#include <cmath>
#include <limits>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

// Runs the in-place vector operation Op on the stored values.
template <class F>
TSparseQmat& InPlace(TSparseQmat& Self, F Op) {
    Op(Self.Values());
    return Self;
}

// Self := Like's shape and pattern holding the values Op(Result) leaves in a
// work vector. The operands are read before Self changes, so Self may be one
// of them, and an operation that raises leaves Self as it was.
template <class F>
TSparseQmat& Produce(TSparseQmat& Self, const TSparseQmat& Like, F Op) {
    Detail::CheckStorage(Like);
    TVec* Result;
    TCacheGuard<TVec, 1> Guard(Result);
    Op(*Result);
    Detail::InstallValues(Self, Like.Rows(), Like.Cols(), TIntArray(Like.Ap()), TIntArray(Like.Ai()), *Result);
    return Self;
}

// Self := f(Src) through the vector operation Op(Result, SrcValues).
template <class F>
TSparseQmat& FromSource(TSparseQmat& Self, const TSparseQmat& Src, F Op) {
    return Produce(Self, Src, [&](TVec& Result) { Op(Result, Src.Values()); });
}

// Other's elements at the positions of Pattern's entries, in Pattern's
// storage order and Other's kind: Other's value where it stores one at that
// (row, column) (duplicates summed), else 0. Two matrices of one pattern
// need no work: Other's own values are handed back.
const TVec& Aligned(const TSparseQmat& Pattern, const TSparseQmat& Other, TVec& Work) {
    Detail::CheckStorage(Pattern);
    Detail::CheckStorage(Other);
    if (Pattern.Ap() == Other.Ap() && Pattern.Ai() == Other.Ai())
        return Other.Values();
    Work.Size(Pattern.NonZeros(), Other.Complex());
    Detail::WithKind(Other.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        std::vector<T> Column(static_cast<std::size_t>(Pattern.Rows()), Zero);
        std::vector<int32_t> Mark(static_cast<std::size_t>(Pattern.Rows()), -1);
        const T* X = Detail::StoredValues<T>(Other);
        T* W = reinterpret_cast<T*>(Work.ValuesPtr());
        for (int32_t j = 0; j < Pattern.Cols(); ++j) {
            for (int32_t p = Other.Ap()[j]; p < Other.Ap()[j + 1]; ++p) {
                const int32_t r = Other.Ai()[p];
                if (Mark[r] != j)
                    Column[r] = Zero;
                Mark[r] = j;
                Detail::AddTo(Column[r], X[p]);
            }
            for (int32_t q = Pattern.Ap()[j]; q < Pattern.Ap()[j + 1]; ++q) {
                const int32_t r = Pattern.Ai()[q];
                W[q] = Mark[r] == j ? Column[r] : Zero;
            }
        }
    });
    return Work;
}

// Self := Pattern's shape and pattern with Op(Result, PatternValues,
// OtherAligned): the two operands combined element by element by position
// in the matrix.
template <class F>
TSparseQmat& Combine(TSparseQmat& Self, const TSparseQmat& Pattern, const TSparseQmat& Other, F Op) {
    TVec* Work;
    TCacheGuard<TVec, 1> Guard(Work);
    const TVec& OtherValues = Aligned(Pattern, Other, *Work);
    return Produce(Self, Pattern, [&](TVec& Result) { Op(Result, Pattern.Values(), OtherValues); });
}

// The vector's reductions are not marked const, but they only read.
TVec& Readable(const TSparseQmat& S) { return const_cast<TVec&>(S.Values()); }

} // namespace

// ---- The rows of the list ------------------------------------------------------------

#define KELRUNE_SPARSE_FORMS_Written(Name)
#define KELRUNE_SPARSE_FORMS_Absent(Name)
#define KELRUNE_SPARSE_FORMS_FromSource(Name)                                     \
    TSparseQmat& TSparseQmat::Name(const TSparseQmat& Src) {                      \
        return FromSource(*this, Src, [](TVec& R, const TVec& X) { R.Name(X); }); \
    }
#define KELRUNE_SPARSE_FORMS_Whole(Name)                                     \
    KELRUNE_SPARSE_FORMS_FromSource(Name) TSparseQmat& TSparseQmat::Name() { \
        return InPlace(*this, [](TVec& V) { V.Name(); });                    \
    }

#define KELRUNE_ELEMENTWISE(Name, Vec, Qmat, QmatAlias, Sparse, Real, Cplx) \
    KELRUNE_EW_CAT(KELRUNE_SPARSE_FORMS_, Sparse)(Name)
#include "kelrune/core/vecmat/elementwise/ElementwiseList.h"

// ---- With parameters or their own rules ----------------------------------------------------

// The two operations that change the values' kind go through a work vector
// (see InstallValues).
TSparseQmat& TSparseQmat::Expj() { return Expj(*this); }
TSparseQmat& TSparseQmat::Expj(const TSparseQmat& Src) {
    return FromSource(*this, Src, [](TVec& R, const TVec& X) { R.Expj(X); });
}
TSparseQmat& TSparseQmat::ExtendToComplex(bool Zeros) { return ExtendToComplex(*this, Zeros); }
TSparseQmat& TSparseQmat::IntPower(int32_t N) {
    return InPlace(*this, [N](TVec& V) { V.IntPower(N); });
}
TSparseQmat& TSparseQmat::InvElem(double Threshold) {
    return InPlace(*this, [Threshold](TVec& V) { V.Inv(Threshold); });
}
TSparseQmat& TSparseQmat::LogN(double Base) {
    return InPlace(*this, [Base](TVec& V) { V.LogN(Base); });
}
TSparseQmat& TSparseQmat::Offset(double Value) {
    return InPlace(*this, [Value](TVec& V) { V.Offset(Value); });
}
TSparseQmat& TSparseQmat::Offset(const TCplx& Value) {
    return InPlace(*this, [&Value](TVec& V) { V.Offset(Value); });
}
TSparseQmat& TSparseQmat::Power(double Exponent) {
    return InPlace(*this, [Exponent](TVec& V) { V.Power(Exponent); });
}
TSparseQmat& TSparseQmat::Scale(double Factor) {
    return InPlace(*this, [Factor](TVec& V) { V.Scale(Factor); });
}
TSparseQmat& TSparseQmat::Scale(const TCplx& Factor) {
    return InPlace(*this, [&Factor](TVec& V) { V.Scale(Factor); });
}
TSparseQmat& TSparseQmat::SetVal(double Value) {
    return InPlace(*this, [Value](TVec& V) { V.SetVal(Value); });
}
TSparseQmat& TSparseQmat::SetVal(const TCplx& Value) {
    return InPlace(*this, [&Value](TVec& V) { V.SetVal(Value); });
}
TSparseQmat& TSparseQmat::SetZero() {
    return InPlace(*this, [](TVec& V) { V.SetZero(); });
}
TSparseQmat& TSparseQmat::Sign() {
    return InPlace(*this, [](TVec& V) { V.Sign(); });
}
TSparseQmat& TSparseQmat::ThreshBottom(double Value) {
    return InPlace(*this, [Value](TVec& V) { V.ThreshBottom(Value); });
}
TSparseQmat& TSparseQmat::ThreshTop(double Value) {
    return InPlace(*this, [Value](TVec& V) { V.ThreshTop(Value); });
}
TSparseQmat& TSparseQmat::ExtendToComplex(const TSparseQmat& Src, bool Zeros) {
    return FromSource(*this, Src, [Zeros](TVec& R, const TVec& X) { R.ExtendToComplex(X, Zeros); });
}
TSparseQmat& TSparseQmat::IntPower(const TSparseQmat& Src, int32_t N) {
    return FromSource(*this, Src, [N](TVec& R, const TVec& X) { R.IntPower(X, N); });
}
TSparseQmat& TSparseQmat::InvElem(const TSparseQmat& Src, double Threshold) {
    return FromSource(*this, Src, [Threshold](TVec& R, const TVec& X) { R.Inv(X, Threshold); });
}
TSparseQmat& TSparseQmat::LogN(double Base, const TSparseQmat& Src) {
    return FromSource(*this, Src, [Base](TVec& R, const TVec& X) { R.LogN(Base, X); });
}
TSparseQmat& TSparseQmat::Normalize(const TSparseQmat& Src, double Offset, double Factor) {
    return FromSource(*this, Src, [=](TVec& R, const TVec& X) { R.Normalize(X, Offset, Factor); });
}
TSparseQmat& TSparseQmat::Normalize(const TSparseQmat& Sparse, const TCplx& Offset, double Factor) {
    return FromSource(*this, Sparse, [&](TVec& R, const TVec& X) { R.Normalize(X, Offset, Factor); });
}
TSparseQmat& TSparseQmat::Power(const TSparseQmat& Src, const TCplx& Exponent) {
    return FromSource(*this, Src, [&](TVec& R, const TVec& X) { R.Power(X, Exponent); });
}
TSparseQmat& TSparseQmat::ThreshBottom(const TSparseQmat& Src, double Value) {
    return FromSource(*this, Src, [Value](TVec& R, const TVec& X) { R.ThreshBottom(X, Value); });
}
TSparseQmat& TSparseQmat::ThreshTop(const TSparseQmat& Src, double Value) {
    return FromSource(*this, Src, [Value](TVec& R, const TVec& X) { R.ThreshTop(X, Value); });
}

// ---- Two matrices ----------------------------------------------------------------------

TSparseQmat& TSparseQmat::DivideElem(const TSparseQmat& Sparse) {
    Require(IsEqualSize(Sparse), "not IsEqualSize(Sparse)");
    return Combine(*this, *this, Sparse, [](TVec& R, const TVec& A, const TVec& B) { R.DivideVec(A, B); });
}

TSparseQmat& TSparseQmat::MulElem(const TSparseQmat& Sparse) {
    Require(IsEqualSize(Sparse), "not IsEqualSize(Sparse)!");
    return Combine(*this, *this, Sparse, [](TVec& R, const TVec& A, const TVec& B) { R.Mul(A, B); });
}

TSparseQmat& TSparseQmat::ConjMulElem(const TSparseQmat& Sparse) {
    Require(IsEqualSize(Sparse), "not IsEqualSize(Sparse)!");
    // Sparse is read, never conjugated in place: it may be this matrix.
    return Combine(*this, *this, Sparse, [](TVec& R, const TVec& A, const TVec& B) {
        R.Conj(B);
        R.Mul(A);
    });
}

TSparseQmat& TSparseQmat::DivideElem(const TSparseQmat& Num, const TSparseQmat& Den) {
    Require(Num.IsEqualSize(Den), "not IsEqualSize(Den)");
    return Combine(*this, Num, Den, [](TVec& R, const TVec& A, const TVec& B) { R.DivideVec(A, B); });
}

TSparseQmat& TSparseQmat::MulElem(const TSparseQmat& Sparse1, const TSparseQmat& Sparse2) {
    Require(Sparse1.IsEqualSize(Sparse2), "not Sparse1.IsEqualSize(Sparse2)");
    return Combine(*this, Sparse1, Sparse2, [](TVec& R, const TVec& A, const TVec& B) { R.Mul(A, B); });
}

TSparseQmat& TSparseQmat::PowerSparse(const TSparseQmat& Base, const TSparseQmat& Exponent) {
    return Combine(*this, Base, Exponent, [](TVec& R, const TVec& A, const TVec& B) { R.PowerVec(A, B); });
}

TSparseQmat& TSparseQmat::PolarToCart(const TSparseQmat& AmpltSparse, const TSparseQmat& PhaseSparse) {
    Require(AmpltSparse.IsEqualSize(PhaseSparse), "not AmpltSparse.IsEqualSize(PhaseSparse)");
    return Combine(*this, AmpltSparse, PhaseSparse, [](TVec& R, const TVec& A, const TVec& P) { R.PolarToCart(A, P); });
}

TSparseQmat& TSparseQmat::RealToCplx(const TSparseQmat& ReSparse, const TSparseQmat& ImSparse) {
    Require(ReSparse.IsEqualSize(ImSparse), "not ReSparse.IsEqualSize(ImSparse)");
    return Combine(*this, ReSparse, ImSparse, [](TVec& R, const TVec& A, const TVec& B) { R.RealToCplx(A, B); });
}

namespace {

// Two outputs of this matrix's pattern from one vector operation Split(V, Out1,
// Out2) on its values; computed before either output changes, so either may
// be the matrix itself.
template <class F>
void SplitValues(const TSparseQmat& Self, TSparseQmat& Out1, TSparseQmat& Out2, F Split) {
    TVec *V1, *V2;
    TCacheGuard<TVec, 2> Guard(V1, V2);
    Split(Readable(Self), *V1, *V2);
    Produce(Out1, Self, [&](TVec& R) { R.Copy(*V1); });
    Produce(Out2, Self, [&](TVec& R) { R.Copy(*V2); });
}

} // namespace

void TSparseQmat::CplxToReal(TSparseQmat& ReSparse, TSparseQmat& ImSparse) const {
    SplitValues(*this, ReSparse, ImSparse, [](TVec& V, TVec& Re, TVec& Im) { V.CplxToReal(Re, Im); });
}

void TSparseQmat::CartToPolar(TSparseQmat& AmpltSparse, TSparseQmat& PhaseSparse) const {
    SplitValues(*this, AmpltSparse, PhaseSparse, [](TVec& V, TVec& A, TVec& P) { V.CartToPolar(A, P); });
}

// ---- Statistics ------------------------------------------------------------------------

namespace {

// Rows*Cols as a double, counted in 64 bits.
double ElementCount(const TSparseQmat& S) { return static_cast<double>(int64_t(S.Rows()) * S.Cols()); }

} // namespace

double TSparseQmat::Sum() const {
    // The implicit zeros sum to 0, also when nothing is stored.
    return FNonZeros == 0 ? 0.0 : FValues->Sum();
}

double TSparseQmat::Mean() const {
    const double Count = ElementCount(*this);
    return Count == 0 ? std::numeric_limits<double>::quiet_NaN() : Sum() / Count;
}

double TSparseQmat::RMS() const {
    const double Count = ElementCount(*this);
    if (Count == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (FNonZeros == 0)
        return 0;
    const double r = FValues->RMS();
    return std::sqrt(r * r * FNonZeros / Count);
}

double TSparseQmat::Max() const { return FValues->Max(); }
double TSparseQmat::Min() const { return FValues->Min(); }

void TSparseQmat::Sum(TCplx& Z) const { Readable(*this).Sum(Z); }
void TSparseQmat::Mean(TCplx& Z) const { Readable(*this).Mean(Z); }
void TSparseQmat::Max(TCplx& Z) const { Readable(*this).Max(Z, 0, FValues->Length()); }
void TSparseQmat::Min(TCplx& Z) const { Readable(*this).Min(Z, 0, FValues->Length()); }

int32_t TSparseQmat::Find(double Value) const { return FValues->Find(Value); }
int32_t TSparseQmat::Find(const TCplx& Value) const { return FValues->Find(Value); }

} // namespace Sparse
} // namespace Kelrune
