#pragma once
// The operand rules every vector operation follows, written once:
//
//  - agreement of whole operands: equal Length, equal Complex, and a target
//    that is not one of the operands where the kernel reads and writes
//    different buffers (CheckPair, CheckInPlace and the single tests);
//  - sizing the target of a two-operand whole form like its first operand
//    (SizeTarget: Complex first, then Length; values are not kept);
//  - the tests of the range forms (CheckRange): a negative count or index is
//    rejected first, a zero count then does nothing, then each range end, the
//    complex flags and the aliasing are tested, in that order.
//
// Each operation hands over its own messages (the library's literal texts),
// so the order of the tests is fixed here and the wording stays with the
// operation. The functions are templates over any object with Length() and
// Complex() (Size(Like) for SizeTarget): matrices reuse them with their own
// messages. A failing test raises through ERaise before anything is written.
//
// Everything here inlines to a few compares and never-taken branches; the
// raise itself is out of line.
#include <cstdint>
#include <initializer_list>

namespace Kelrune {

// Raises Msg through ERaise.
[[noreturn]] void RaiseOperandError(const char* Msg);

// Raises Msg unless Ok.
inline void Require(bool Ok, const char* Msg) {
    if (!Ok) [[unlikely]]
        RaiseOperandError(Msg);
}

// Raises Msg followed by Number in decimal (messages that name the offending
// item, such as "Size mismatch at vec 2").
[[noreturn]] void RaiseNumberedOperandError(const char* Msg, int64_t Number);

// Raises Msg + Number unless Ok.
inline void RequireNumbered(bool Ok, const char* Msg, int64_t Number) {
    if (!Ok) [[unlikely]]
        RaiseNumberedOperandError(Msg, Number);
}

// ---- Single agreement tests -------------------------------------------------

template <class A, class B>
inline void CheckSameLength(const A& X, const B& Y, const char* Msg) {
    Require(X.Length() == Y.Length(), Msg);
}

template <class A, class B>
inline void CheckSameComplex(const A& X, const B& Y, const char* Msg) {
    Require(X.Complex() == Y.Complex(), Msg);
}

// Raises Msg when Self is one of the operands (the same object).
template <class S, class... O>
inline void CheckNotOperand(const S& Self, const char* Msg, const O&... Operands) {
    Require(((static_cast<const void*>(&Self) != static_cast<const void*>(&Operands)) && ...), Msg);
}

// Raises Msg unless X's complex flag is Complex.
template <class A>
inline void CheckKind(const A& X, bool Complex, const char* Msg) {
    Require(X.Complex() == Complex, Msg);
}

// Raises Msg when one of Values (counts and indexes) is negative.
inline void CheckNotNegative(const char* Msg, std::initializer_list<int32_t> Values) {
    bool Ok = true;
    for (int32_t V : Values)
        Ok = Ok && V >= 0;
    Require(Ok, Msg);
}

// Raises Msg when Len elements from Index end past Length.
inline void CheckRangeEnd(int32_t Index, int32_t Len, int32_t Length, const char* Msg) {
    Require(static_cast<int64_t>(Index) + Len <= Length, Msg);
}

// ---- Whole forms --------------------------------------------------------------

// Self := op(A, B): the operands' lengths, their complex flags, then Self
// against both operands.
struct TPairMessages {
    const char* Length;
    const char* Complex;
    const char* Alias;
};

template <class T>
inline void CheckPair(const T& Self, const T& A, const T& B, const TPairMessages& M) {
    CheckSameLength(A, B, M.Length);
    CheckSameComplex(A, B, M.Complex);
    CheckNotOperand(Self, M.Alias, A, B);
}

// Self := op(Self, Vec): the lengths, the complex flags (only when Complex is
// given; forms that accept mixed operands pass nullptr), then the aliasing.
struct TInPlaceMessages {
    const char* Length;
    const char* Complex;
    const char* Alias;
};

template <class T>
inline void CheckInPlace(const T& Self, const T& Vec, const TInPlaceMessages& M) {
    CheckSameLength(Vec, Self, M.Length);
    if (M.Complex != nullptr)
        CheckSameComplex(Vec, Self, M.Complex);
    CheckNotOperand(Self, M.Alias, Vec);
}

// The target of a whole form takes Like's complex flag, then its length.
template <class T>
inline void SizeTarget(T& Self, const T& Like) {
    Self.Size(Like);
}

// ---- Range forms ---------------------------------------------------------------

// The messages of one range form, in the order they are tested. A null entry
// is a test the form does not make; a null Negative makes a negative count or
// index mean "nothing to do", like a zero count.
struct TRangeMessages {
    const char* Negative;       // Len, Index or a source index below 0
    const char* SourceEnd[2];   // source i: its index + Len past its Length
    const char* TargetEnd;      // Index + Len past the target's Length
    const char* SourcesComplex; // the two sources' complex flags differ
    const char* TargetComplex;  // the target's flag differs from source ComplexSource's
    int ComplexSource;          // 0 or 1: the source the target is compared with
    const char* Alias;          // the target is one of the sources
};

// One source range: Vec's elements from Index on.
template <class T>
struct TRangeSource {
    const T& Vec;
    int32_t Index;
};
// Spelled out for compilers without deduction for aggregates.
template <class T>
TRangeSource(const T&, int32_t) -> TRangeSource<T>;

namespace Detail {

template <class T, class... S>
bool TestRange(const T& Self, int32_t Index, int32_t Len, const TRangeMessages& M, const S&... Sources) {
    const bool NoneNegative = Len >= 0 && Index >= 0 && ((Sources.Index >= 0) && ...);
    if (M.Negative == nullptr && !NoneNegative)
        return false;
    Require(NoneNegative, M.Negative);
    if (Len == 0)
        return false;
    const TRangeSource<T>* Src[] = {&Sources..., nullptr};
    constexpr int N = sizeof...(S);
    for (int i = 0; i < N; ++i)
        if (M.SourceEnd[i] != nullptr)
            CheckRangeEnd(Src[i]->Index, Len, Src[i]->Vec.Length(), M.SourceEnd[i]);
    if (M.TargetEnd != nullptr)
        CheckRangeEnd(Index, Len, Self.Length(), M.TargetEnd);
    if constexpr (N == 2)
        if (M.SourcesComplex != nullptr)
            CheckSameComplex(Src[0]->Vec, Src[1]->Vec, M.SourcesComplex);
    if constexpr (N > 0) {
        if (M.TargetComplex != nullptr)
            CheckSameComplex(Self, Src[M.ComplexSource]->Vec, M.TargetComplex);
        if (M.Alias != nullptr)
            CheckNotOperand(Self, M.Alias, Sources.Vec...);
    }
    return true;
}

} // namespace Detail

// The range tests, always made. Returns whether there is work to do (Len > 0).
template <class T, class... S>
inline bool CheckRange(const T& Self, int32_t Index, int32_t Len, const TRangeMessages& M, const S&... Sources) {
    return Detail::TestRange(Self, Index, Len, M, Sources...);
}

// The range tests, made only under the target's ConditionCheck; without it
// the range is the caller's to respect and only Len > 0 decides.
template <class T, class... S>
inline bool CheckRangeIfEnabled(const T& Self, int32_t Index, int32_t Len, const TRangeMessages& M,
                                const S&... Sources) {
    if (!Self.ConditionCheck())
        return Len > 0;
    return Detail::TestRange(Self, Index, Len, M, Sources...);
}

// The forms Self[Index..] := f(X[XIndex..]): Len elements of X from XIndex
// into the target from Index. Tested in this order: the aliasing (when Alias
// is given), a negative count or index (when Negative is given; a null
// Negative makes it "nothing to do", like a zero count), the complex flags,
// the target's range end, the source's range end.
struct TSourceRangeMessages {
    const char* Alias;
    const char* Negative;
    const char* Complex;
    const char* TargetEnd;
    const char* SourceEnd;
};

// Returns whether there is work to do (Len > 0 and, when Negative is null,
// no negative index); raises on a failed test.
template <class T>
inline bool CheckSourceRange(const T& Self, const T& X, int32_t XIndex, int32_t Index, int32_t Len,
                             const TSourceRangeMessages& M) {
    if (M.Alias != nullptr)
        CheckNotOperand(Self, M.Alias, X);
    const bool NoneNegative = Len >= 0 && Index >= 0 && XIndex >= 0;
    if (M.Negative == nullptr && !NoneNegative)
        return false;
    Require(NoneNegative, M.Negative);
    CheckSameComplex(Self, X, M.Complex);
    CheckRangeEnd(Index, Len, Self.Length(), M.TargetEnd);
    CheckRangeEnd(XIndex, Len, X.Length(), M.SourceEnd);
    return Len > 0;
}

// The same tests, made only under the target's ConditionCheck. A negative
// count or index is "nothing to do" also without it when Negative is null.
template <class T>
inline bool CheckSourceRangeIfEnabled(const T& Self, const T& X, int32_t XIndex, int32_t Index, int32_t Len,
                                      const TSourceRangeMessages& M) {
    if (!Self.ConditionCheck())
        return Len > 0 && (M.Negative != nullptr || (Index >= 0 && XIndex >= 0));
    return CheckSourceRange(Self, X, XIndex, Index, Len, M);
}

// ---- The vector operations' standard message sets -------------------------------

// A two-operand whole form (Sub, Mul, Divide and most later operations).
inline constexpr TPairMessages VecPairMessages{"Vec1.Length <> Vec2.Length", "Vec1.Complex  <> Vec2.Complex",
                                               "(Self = Vec1) or (Self = Vec2)"};

// Self := Self * Vec (and the forms built on that product).
inline constexpr TInPlaceMessages VecMulMessages{"Length <> Vec.Length", nullptr, "Self = Vec"};

// A range of the target with one source range (Self[Index..] op= Vec[VecIndex..]).
inline constexpr TRangeMessages VecRangeMessages{"(Len <= 0) or (Index < 0) or (VecIndex < 0)",
                                                 {"VecIndex + Len) > Vec.Length", nullptr},
                                                 "(Index + Len) > Length",
                                                 nullptr,
                                                 "Complex <> Vec.Complex",
                                                 0,
                                                 "Self = Vec"};

// A range of the target with two source ranges; the target's complex test
// differs per operation and is filled in by it.
inline constexpr TRangeMessages VecPairRangeMessages(const char* Negative, const char* TargetComplex,
                                                     int ComplexSource) {
    return {Negative,
            {"(Vec1Index + Len) > Vec1.Length", "(Vec2Index + Len) > Vec2.Length"},
            "(Index + Len) > Length",
            "Vec1.Complex  <> Vec2.Complex",
            TargetComplex,
            ComplexSource,
            "(Self = Vec1) or (Self = Vec2)"};
}
inline constexpr const char* VecPairRangeNegative = "(Len <= 0) or (Index < 0) or (Vec1Index < 0) or (Vec2Index < 0)";

// A range of the target alone, with a scalar (Offset and the like).
inline constexpr TRangeMessages VecScalarRangeMessages(const char* TargetEnd) {
    return {"(Len <= 0) or (Index < 0)", {nullptr, nullptr}, TargetEnd, nullptr, nullptr, 0, nullptr};
}

// A range of the target alone whose negative count or index, like a zero
// count, does nothing (the sorts).
inline constexpr TRangeMessages VecLenientRangeMessages(const char* TargetEnd, const char* Alias = nullptr) {
    return {nullptr, {nullptr, nullptr}, TargetEnd, nullptr, nullptr, 0, Alias};
}

// Self[Index..] := f(X[XIndex..]), X possibly the target; a negative count or
// index does nothing.
inline constexpr TSourceRangeMessages VecSourceRangeMessages{nullptr, nullptr, "Complex <> X.Complex",
                                                             "(Index + Len) > FLength", "(XIndex + Len) > X.Length"};

} // namespace Kelrune
