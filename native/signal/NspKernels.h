#pragma once
// Element-wise loops of the signal layer. Each takes the in-place case (target
// equal to a source) and the disjoint case through loops whose pointers are
// __restrict, so that the compiler vectorises them without run-time overlap
// tests; partially overlapping buffers fall back to a plain loop in element
// order.
//
// Everything here has internal linkage: the element kernels include these
// loops into files compiled for one instruction set each
// (NspElementKernels.inc), and no copy compiled for a wide set may be picked
// up by the linker for the rest of the library.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Kelrune::Native::Signal {
namespace {

template <class A, class B>
inline bool Disjoint(const A* a, const B* b, int n) noexcept {
    const auto pa = reinterpret_cast<uintptr_t>(a);
    const auto pb = reinterpret_cast<uintptr_t>(b);
    return pa + sizeof(A) * static_cast<size_t>(n) <= pb || pb + sizeof(B) * static_cast<size_t>(n) <= pa;
}

// dst[i] = op(dst[i]).
template <class T, class Op>
inline void MapInPlace(T* vec, int n, Op op) noexcept {
    T* __restrict d = vec;
    for (int i = 0; i < n; ++i)
        d[i] = op(d[i]);
}

// dst[i] = op(src[i]).
template <class S, class D, class Op>
inline void MapUnary(const S* src, D* dst, int n, Op op) noexcept {
    if constexpr (std::is_same_v<S, D>) {
        if (static_cast<const void*>(src) == static_cast<const void*>(dst)) {
            MapInPlace(dst, n, op);
            return;
        }
    }
    if (Disjoint(src, dst, n)) {
        const S* __restrict s = src;
        D* __restrict d = dst;
        for (int i = 0; i < n; ++i)
            d[i] = op(s[i]);
    } else {
        for (int i = 0; i < n; ++i)
            dst[i] = op(src[i]);
    }
}

// dst[i] = op(a[i], b[i]).
template <class A, class B, class D, class Op>
inline void MapBinary(const A* a, const B* b, D* dst, int n, Op op) noexcept {
    const void* vd = dst;
    if constexpr (std::is_same_v<A, D> && std::is_same_v<B, D>) {
        if (vd == static_cast<const void*>(a) && vd == static_cast<const void*>(b)) {
            D* __restrict d = dst;
            for (int i = 0; i < n; ++i)
                d[i] = op(d[i], d[i]);
            return;
        }
        if (vd == static_cast<const void*>(a) && Disjoint(b, dst, n)) {
            const B* __restrict s = b;
            D* __restrict d = dst;
            for (int i = 0; i < n; ++i)
                d[i] = op(d[i], s[i]);
            return;
        }
        if (vd == static_cast<const void*>(b) && Disjoint(a, dst, n)) {
            const A* __restrict s = a;
            D* __restrict d = dst;
            for (int i = 0; i < n; ++i)
                d[i] = op(s[i], d[i]);
            return;
        }
    }
    if (Disjoint(a, dst, n) && Disjoint(b, dst, n)) {
        const A* __restrict sa = a;
        const B* __restrict sb = b;
        D* __restrict d = dst;
        for (int i = 0; i < n; ++i)
            d[i] = op(sa[i], sb[i]);
    } else {
        for (int i = 0; i < n; ++i)
            dst[i] = op(a[i], b[i]);
    }
}

} // namespace
} // namespace Kelrune::Native::Signal
