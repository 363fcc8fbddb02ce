#pragma once
// Double-double arithmetic (an unevaluated sum Hi + Lo of two doubles, about
// 106 bits) for the fast paths of the Bessel and Airy routines. The operations
// are the FMA-based algorithms whose relative errors are proved small
// multiples of u^2, u = 2^-53 (Joldes, Muller, Popescu, "Tight and rigorous
// error bounds for basic building blocks of double-word arithmetic", 2017):
// addition 3u^2, multiplication 7u^2 (the bound of the product of two
// double-words with one FMA-fused correction is 4u^2, 7u^2 covers the plain
// variant too), a double-word times a double 2u^2, division 15u^2. Callers
// budget their error from these constants.
#include <cmath>

// Built for processors with and without FMA, everything the function calls
// inlined into each build.
// clang does not combine flatten with target_clones; there the callees keep
// their own (plain) build, which is slower but gives the same results.
// Not under ThreadSanitizer: the resolver of a clone with internal linkage
// runs while the library is being relocated, before the sanitizer's runtime
// has started, and its instrumented code crashes there.
#if defined(__SANITIZE_THREAD__)
#define KELRUNE_DD_CLONES
#elif defined(__clang__)
#define KELRUNE_DD_CLONES __attribute__((target_clones("fma", "default")))
#else
#define KELRUNE_DD_CLONES __attribute__((target_clones("fma", "default"), flatten))
#endif

namespace Kelrune::Native::Detail {

struct TDd {
    double Hi = 0.0;
    double Lo = 0.0;
};

inline TDd TwoSum(double A, double B) {
    const double s = A + B;
    const double bb = s - A;
    return {s, (A - (s - bb)) + (B - bb)};
}

// |A| >= |B| or A = 0.
inline TDd FastTwoSum(double A, double B) {
    const double s = A + B;
    return {s, B - (s - A)};
}

// The integer nearest X Scale (either one at a tie), for |X Scale| < 2^51:
// adding 1.5 2^52 leaves no fraction bits.
inline double NearestInteger(double X, double Scale) {
    constexpr double shifter = 0x1.8p52;
    return std::fma(X, Scale, shifter) - shifter;
}

inline TDd TwoProd(double A, double B) {
    const double p = A * B;
    return {p, std::fma(A, B, -p)};
}

inline TDd operator+(TDd X, TDd Y) {
    const TDd s = TwoSum(X.Hi, Y.Hi);
    const TDd t = TwoSum(X.Lo, Y.Lo);
    const TDd v = FastTwoSum(s.Hi, s.Lo + t.Hi);
    return FastTwoSum(v.Hi, t.Lo + v.Lo);
}

inline TDd operator-(TDd X) { return {-X.Hi, -X.Lo}; }
inline TDd operator-(TDd X, TDd Y) { return X + -Y; }

inline TDd operator*(TDd X, TDd Y) {
    const TDd c = TwoProd(X.Hi, Y.Hi);
    const double low = std::fma(X.Lo, Y.Hi, std::fma(X.Hi, Y.Lo, X.Lo * Y.Lo));
    return FastTwoSum(c.Hi, c.Lo + low);
}

inline TDd operator*(TDd X, double Y) {
    const TDd c = TwoProd(X.Hi, Y);
    return FastTwoSum(c.Hi, std::fma(X.Lo, Y, c.Lo));
}

inline TDd operator/(TDd X, TDd Y) {
    const double q = X.Hi / Y.Hi;
    const TDd r = Y * q;
    const double delta = (X.Hi - r.Hi) + (X.Lo - r.Lo);
    return FastTwoSum(q, delta / Y.Hi);
}

// A complex double-word: the componentwise operations above. A product's
// components are two products and a sum each: its error is below
// 10u^2 |X||Y| per component, 15u^2 |X||Y| in modulus.
struct TDdComplex {
    TDd Re;
    TDd Im;
};

inline TDdComplex operator+(const TDdComplex& X, const TDdComplex& Y) { return {X.Re + Y.Re, X.Im + Y.Im}; }
inline TDdComplex operator-(const TDdComplex& X, const TDdComplex& Y) { return {X.Re - Y.Re, X.Im - Y.Im}; }

inline TDdComplex operator*(const TDdComplex& X, const TDdComplex& Y) {
    return {X.Re * Y.Re - X.Im * Y.Im, X.Re * Y.Im + X.Im * Y.Re};
}

inline TDdComplex operator*(const TDdComplex& X, double Y) { return {X.Re * Y, X.Im * Y}; }
inline TDdComplex operator*(const TDdComplex& X, TDd Y) { return {X.Re * Y, X.Im * Y}; }
inline TDdComplex operator/(const TDdComplex& X, TDd Y) { return {X.Re / Y, X.Im / Y}; }

// |Re| + |Im| of the leading parts: at least |X| (to 2^-52), at most 1.42 |X|,
// and cheaper than the modulus.
inline double ModulusBound(const TDdComplex& X) { return std::fabs(X.Re.Hi) + std::fabs(X.Im.Hi); }

} // namespace Kelrune::Native::Detail
