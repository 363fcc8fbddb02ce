#pragma once
// Array views of vector and matrix storage (Enlist/Dismiss), the nil test of
// pointer arguments and the power-of-two test. The window and block members
// themselves are members of TVec (Vec.h).
//
// Enlist hands out a span over the object's current storage, no copy: valid
// until that storage changes (length or capacity change, destruction).
// Dismiss only ends the view.
#include <cstdint>
#include <span>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

inline void Enlist(TVec& V, std::span<double>& A) { A = V.Values(); }
inline void Enlist(TVec& V, std::span<TCplx>& A) { A = V.CValues(); }
// The matrix's row table: A[i] points at row i.
inline void Enlist(TQmat& M, T2DSampleView& A) { A = M.Values(); }
inline void Enlist(TQmat& M, T2DCplxView& A) { A = M.CValues(); }

// Two, three and four objects of one kind: the same per pair, in order.
template <class O, class A>
concept TEnlistable = requires(O& Obj, A& View) {
    Enlist(Obj, View);
};

template <class O, class A>
requires TEnlistable<O, A>
void Enlist(O& V1, O& V2, A& A1, A& A2) {
    Enlist(V1, A1);
    Enlist(V2, A2);
}
template <class O, class A>
requires TEnlistable<O, A>
void Enlist(O& V1, O& V2, O& V3, A& A1, A& A2, A& A3) {
    Enlist(V1, V2, A1, A2);
    Enlist(V3, A3);
}
template <class O, class A>
requires TEnlistable<O, A>
void Enlist(O& V1, O& V2, O& V3, O& V4, A& A1, A& A2, A& A3, A& A4) {
    Enlist(V1, V2, V3, A1, A2, A3);
    Enlist(V4, A4);
}

// Ends one to four views; nothing is released.
template <class... T>
requires(sizeof...(T) >= 1 && sizeof...(T) <= 4) void Dismiss(std::span<T>&... A) { ((A = std::span<T>{}), ...); }

// "TestNil: Nil pointer" when any argument is nil.
void TestNil(const void* P1);
void TestNil(const void* P1, const void* P2);
void TestNil(const void* P1, const void* P2, const void* P3);
void TestNil(const void* P1, const void* P2, const void* P3, const void* P4);

// True when N is 2, 4, 8, ... (a power of two of at least 2).
bool CheckPowerOfTwo(int32_t N) noexcept;

} // namespace Kelrune
