#pragma once
// Arguments of the complex functions whose parts, correctly rounded, come
// from mpmath (the generators under data/), and their check: each part must
// be that very double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ios>

#include "kelrune/core/math/Rodu387.h"

struct PartCase {
    const char* Fn;
    double X, Y, Re, Im;
};

// The same double, zeros of the same sign, or both NaN.
inline bool SameBits(double A, double B) {
    return (std::isnan(A) && std::isnan(B)) || (A == B && std::signbit(A) == std::signbit(B));
}

// An exact zero from mpmath carries no sign; the tests pin the signs of exact
// zeros among their special values.
inline bool MatchesPart(double Got, double Want) { return Want == 0.0 && Got == 0.0 ? true : SameBits(Got, Want); }

// Evaluate(Fn, Z) gives the named function at Z; Matches(Got, Want) compares
// one part.
template <class TEvaluate, class TMatches>
void ExpectParts(const PartCase* Cases, std::size_t Count, TEvaluate Evaluate, TMatches Matches) {
    for (std::size_t i = 0; i < Count; ++i) {
        const PartCase& c = Cases[i];
        const Kelrune::TCplx got = Evaluate(c.Fn, Kelrune::TCplx{c.X, c.Y});
        EXPECT_TRUE(Matches(got.Re, c.Re))
            << c.Fn << std::hexfloat << " (" << c.X << ", " << c.Y << ") Re " << got.Re << " want " << c.Re;
        EXPECT_TRUE(Matches(got.Im, c.Im))
            << c.Fn << std::hexfloat << " (" << c.X << ", " << c.Y << ") Im " << got.Im << " want " << c.Im;
    }
}

template <class TEvaluate>
void ExpectPartsCorrectlyRounded(const PartCase* Cases, std::size_t Count, TEvaluate Evaluate) {
    ExpectParts(Cases, Count, Evaluate, MatchesPart);
}

// Special values whose every bit is pinned, the signs of zeros included.
template <class TEvaluate>
void ExpectSameBits(const PartCase* Cases, std::size_t Count, TEvaluate Evaluate) {
    ExpectParts(Cases, Count, Evaluate, SameBits);
}
