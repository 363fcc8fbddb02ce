// Search, element-wise comparison masks and gathering of the elements that
// pass a comparison.
//
// The relation is parsed once and each loop is instantiated per relation and
// per operand kind, so the inner loops hold one inlined comparison.
#include "kelrune/core/vecmat/vector/VecSearch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

// ---- The relations -------------------------------------------------------------------

enum class TRelation { Below, AtMost, AtLeast, Above, Matches, Differs };

std::optional<TRelation> ParseRelation(const std::string& Op) {
    static const std::pair<const char*, TRelation> Texts[] = {
        {"<", TRelation::Below},    {"<=", TRelation::AtMost},  {"=<", TRelation::AtMost},
        {">=", TRelation::AtLeast}, {"=>", TRelation::AtLeast}, {">", TRelation::Above},
        {"=", TRelation::Matches},  {"==", TRelation::Matches}, {"<>", TRelation::Differs},
    };
    for (const auto& [Text, Relation] : Texts)
        if (Op == Text)
            return Relation;
    return std::nullopt;
}

[[noreturn]] void RaiseUnknownRelation(const std::string& Op) { ERaise("Parameter: " + Op + " not recognized!"); }

// Doubles compare as doubles (false with a NaN); every other pairing in the
// complex order, which is false with a NaN too.
bool IsBelow(double A, double B) { return A < B; }
bool IsAtMost(double A, double B) { return A <= B; }
template <class A, class B>
bool IsBelow(const A& X, const B& Y) {
    return Smaller(X, Y);
}
template <class A, class B>
bool IsAtMost(const A& X, const B& Y) {
    return SmallerOrEqual(X, Y);
}

bool SameValue(double A, double B) { return A == B; }
template <class A, class B>
bool SameValue(const A& X, const B& Y) {
    return Equal(X, Y);
}

// Exactly equal, or both NaN: a NaN can be searched for.
template <class A, class B>
bool Matches(const A& X, const B& Y) {
    return IsNan(Y) ? IsNan(X) : SameValue(X, Y);
}

struct TBelow {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return IsBelow(X, Y);
    }
};
struct TAtMost {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return IsAtMost(X, Y);
    }
};
// a >= b is b <= a, a > b is b < a.
struct TAtLeast {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return IsAtMost(Y, X);
    }
};
struct TAbove {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return IsBelow(Y, X);
    }
};
struct TMatches {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return Matches(X, Y);
    }
};
struct TDiffers {
    template <class A, class B>
    bool operator()(const A& X, const B& Y) const {
        return !Matches(X, Y);
    }
};

// Calls Do with the predicate object of Relation.
template <class F>
void WithRelation(TRelation Relation, F&& Do) {
    switch (Relation) {
        case TRelation::Below:
            Do(TBelow{});
            break;
        case TRelation::AtMost:
            Do(TAtMost{});
            break;
        case TRelation::AtLeast:
            Do(TAtLeast{});
            break;
        case TRelation::Above:
            Do(TAbove{});
            break;
        case TRelation::Matches:
            Do(TMatches{});
            break;
        case TRelation::Differs:
            Do(TDiffers{});
            break;
    }
}

// ---- The operands ----------------------------------------------------------------------
// A vector operand reads element i; a scalar operand is the same at every i.

template <class T>
struct TElements {
    const T* P;
    const T& operator()(int32_t i) const { return P[i]; }
};

template <class T>
struct TConstant {
    T Value;
    const T& operator()(int32_t) const { return Value; }
};

template <class F>
void WithOperand(const TVec& V, F&& Do) {
    if (V.Complex())
        Do(TElements<TCplx>{V.CValuesPtr()});
    else
        Do(TElements<double>{V.ValuesPtr()});
}
template <class F>
void WithOperand(double Value, F&& Do) {
    Do(TConstant<double>{Value});
}
template <class F>
void WithOperand(const TCplx& Value, F&& Do) {
    Do(TConstant<TCplx>{Value});
}

// Calls OnResult(i, a[i] Op b) for i = 0 .. n-1 in increasing order.
template <class B, class F>
void ForEachComparison(const TVec& A, TRelation Relation, const B& Operand, int32_t n, F&& OnResult) {
    WithRelation(Relation, [&](auto Holds) {
        WithOperand(A, [&](auto AAt) {
            WithOperand(Operand, [&](auto BAt) {
                for (int32_t i = 0; i < n; ++i)
                    OnResult(i, Holds(AAt(i), BAt(i)));
            });
        });
    });
}

template <class T>
int32_t FirstMatch(std::span<const T> Values, const T& Value) {
    for (size_t i = 0; i < Values.size(); ++i)
        if (Matches(Values[i], Value))
            return static_cast<int32_t>(i);
    return -1;
}

// ---- The forms ---------------------------------------------------------------------------

int32_t ComparedLength(const TVec& A, const TVec& B) { return std::min(A.Length(), B.Length()); }
int32_t ComparedLength(const TVec& A, double) { return A.Length(); }
int32_t ComparedLength(const TVec& A, const TCplx&) { return A.Length(); }

bool IsOperand(const TVec& Self, const TVec& A, const TVec& B) { return &Self == &A || &Self == &B; }
bool IsOperand(const TVec& Self, const TVec& A, double) { return &Self == &A; }
bool IsOperand(const TVec& Self, const TVec& A, const TCplx&) { return &Self == &A; }

void CheckOperandKinds(const TVec& A, const TVec& B) { CheckSameComplex(A, B, "a.Complex <> b.Complex"); }
void CheckOperandKinds(const TVec&, double) {}
void CheckOperandKinds(const TVec&, const TCplx&) {}

// Fill(Target) writes the result; when the target is also an operand, Fill
// works on a cached temporary that is copied into it afterwards, so the
// operand is read intact.
template <class F>
void FillTarget(TVec& Self, bool SelfIsOperand, F&& Fill) {
    if (!SelfIsOperand) {
        Fill(Self);
        return;
    }
    TVec* Temp;
    TCacheGuard Guard(Temp);
    Fill(*Temp);
    Self.Copy(*Temp);
}

template <class B>
void MakeMask(TVec& Self, const TVec& A, const std::string& Op, const B& Operand) {
    CheckOperandKinds(A, Operand);
    const int32_t n = ComparedLength(A, Operand);
    const std::optional<TRelation> Relation = ParseRelation(Op);
    if (!Relation) {
        Self.Size(n, false);
        RaiseUnknownRelation(Op);
    }
    FillTarget(Self, IsOperand(Self, A, Operand), [&](TVec& Mask) {
        Mask.Size(n, false);
        double* M = Mask.ValuesPtr();
        ForEachComparison(A, *Relation, Operand, n, [M](int32_t i, bool Holds) { M[i] = Holds ? 1.0 : 0.0; });
    });
}

// Dst := the first Count elements of Src, of Src's kind.
void CopyFirst(TVec& Dst, const TVec& Src, int32_t Count) {
    Dst.Size(Count, Src.Complex());
    std::copy_n(Src.ValuesPtr(), Dst.DoubleLength(), Dst.ValuesPtr());
}

// The matches are gathered into cached temporaries first: a, b, the target
// and Indexes may share storage, and the result is shorter than the compared
// length.
template <class B>
void GatherMatches(TVec& Self, const TVec& A, const std::string& Op, const B& Operand, TVec* Indexes) {
    if (Indexes != nullptr)
        CheckNotOperand(Self, "Self = Indexes", *Indexes);
    CheckOperandKinds(A, Operand);
    const int32_t n = ComparedLength(A, Operand);
    const bool Complex = A.Complex();
    const std::optional<TRelation> Relation = ParseRelation(Op);
    if (!Relation) {
        Self.Size(n, Complex);
        if (Indexes != nullptr)
            Indexes->Size(n, false);
        RaiseUnknownRelation(Op);
    }
    TVec *Found, *Positions;
    TCacheGuard Guard(Found, Positions);
    Found->Size(n, Complex);
    Positions->Size(n, false);
    const int32_t Width = Complex ? 2 : 1;
    const double* Src = A.ValuesPtr();
    double* Dst = Found->ValuesPtr();
    double* Pos = Positions->ValuesPtr();
    int32_t Count = 0;
    ForEachComparison(A, *Relation, Operand, n, [&](int32_t i, bool Holds) {
        if (!Holds)
            return;
        std::copy_n(Src + static_cast<int64_t>(i) * Width, Width, Dst + static_cast<int64_t>(Count) * Width);
        Pos[Count++] = i;
    });
    CopyFirst(Self, *Found, Count);
    if (Indexes != nullptr)
        CopyFirst(*Indexes, *Positions, Count);
}

} // namespace

int32_t TVec::Find(double Value) const {
    Require(!Complex(), "Complex");
    return FirstMatch(Values(), Value);
}

int32_t TVec::Find(const TCplx& Value) const {
    Require(Complex(), "not Complex");
    return FirstMatch(CValues(), Value);
}

int32_t Find(const TVec& Vec, double Value) { return Vec.Find(Value); }
int32_t Find(const TVec& Vec, const TCplx& Value) { return Vec.Find(Value); }

TVec& TVec::FindIndexes(const TVec& a, const std::string& Op, const TVec& b) {
    MakeMask(*this, a, Op, b);
    return *this;
}

TVec& TVec::FindIndexes(const TVec& a, const std::string& Op, double Value) {
    MakeMask(*this, a, Op, Value);
    return *this;
}

TVec& TVec::FindIndexes(const TVec& a, const std::string& Op, const TCplx& Value) {
    MakeMask(*this, a, Op, Value);
    return *this;
}

TVec& TVec::FindAndGather(const TVec& a, const std::string& Op, const TVec& b, TVec* Indexes) {
    GatherMatches(*this, a, Op, b, Indexes);
    return *this;
}

TVec& TVec::FindAndGather(const TVec& a, const std::string& Op, double Value, TVec* Indexes) {
    GatherMatches(*this, a, Op, Value, Indexes);
    return *this;
}

TVec& TVec::FindAndGather(const TVec& a, const std::string& Op, const TCplx& Value, TVec* Indexes) {
    GatherMatches(*this, a, Op, Value, Indexes);
    return *this;
}

} // namespace Kelrune
