// The Bessel, Hankel and Airy routines where one part of the value is far
// smaller than the other or exactly zero (detail/BesselAxisParts.h and the
// balls' rounding): every part correctly rounded, exact zeros as +0. Values
// from bessel_axis_parts_values.py (mpmath).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/tests/mathext/BesselAxisPartsValues.h"

namespace {

using namespace Kelrune::Native;
using BesselAxisPartsValues::TCase;

TComplex Call(const TCase& c) {
    const std::string f = c.Function;
    const TComplex z(c.Re, c.Im);
    const int32_t kode = c.Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    int32_t nz = 0, ierr = 0;
    if (f == "J")
        cbesj(z, c.Nu, kode, 1, cy, nz, ierr);
    else if (f == "Y")
        cbesy(z, c.Nu, kode, 1, cy, nz, work, ierr);
    else if (f == "I")
        cbesi(z, c.Nu, kode, 1, cy, nz, ierr);
    else if (f == "K")
        cbesk(z, c.Nu, kode, 1, cy, nz, ierr);
    else if (f == "H1" || f == "H2")
        cbesh(z, c.Nu, kode, f == "H1" ? 1 : 2, 1, cy, nz, ierr);
    else if (f[0] == 'A')
        cairy(z, f.size() > 2 ? 1 : 0, kode, cy[0], nz, ierr);
    else
        cbiry(z, f.size() > 2 ? 1 : 0, kode, cy[0], ierr);
    EXPECT_EQ(ierr, 0);
    return cy[0];
}

// Each part the expected double, a zero with the expected sign.
void ExpectParts(const TCase& c) {
    const TComplex v = Call(c);
    SCOPED_TRACE(testing::Message() << c.Function << (c.Scaled ? " scaled" : "") << " nu " << c.Nu << " z ("
                                    << c.Re << ", " << c.Im << ")");
    EXPECT_EQ(v.real(), c.ValueRe);
    EXPECT_EQ(v.imag(), c.ValueIm);
    EXPECT_EQ(std::signbit(v.real()), std::signbit(c.ValueRe));
    EXPECT_EQ(std::signbit(v.imag()), std::signbit(c.ValueIm));
}

// J beside Y (the Hankel functions on the real axes), K beside I (Y, K and
// the Hankel functions on the imaginary axis, K on the negative real one),
// 2J beside Y (Y on the negative real axis): the small part came back as 0
// where the fast paths' rounding dropped it or the balls could not tell it
// from zero. Integer, half-integer and other orders, both sides of the
// imaginary axis, a zero imaginary part of either sign on the negative axis.
TEST(BesselAxisParts, SmallPartsBesideLargeOnesAgreeWithMpmath) {
    for (const TCase& c : BesselAxisPartsValues::SmallParts)
        ExpectParts(c);
}

// Parts exactly zero by symmetry come back as +0 (the fast paths' sign),
// on the real axes (with the other side of the cut), at integer orders on
// the imaginary axis, at half-integer ones on the negative real axis, and
// for the scaled Hankel functions of order 1/2 on the real axes.
TEST(BesselAxisParts, ExactZeroPartsArePositiveZeros) {
    for (const TCase& c : BesselAxisPartsValues::ExactZeros)
        ExpectParts(c);
}

} // namespace
