// The Bessel and Hankel functions on the axes where a small part is a real
// function at |z| times a power of two beside a large part (J beside Y in
// H(1), H(2) at large orders and small x; 2J beside Y, J beside Y on the
// negative real axis at integer orders; I or J at integer orders on the
// imaginary axis): each part correctly rounded, whether it comes from the
// library's rounded real function scaled exactly or from the balls (a small
// part near the subnormal range, where doubling a rounded subnormal J is not
// the rounded 2J). Values from bessel_axis_rounded_values.py (mpmath).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/tests/mathext/BesselAxisRoundedValues.h"

namespace {

using namespace Kelrune::Native;
using BesselAxisPartsValues::TCase;

TComplex Call(const TCase& c, int32_t& ierr) {
    const std::string f = c.Function;
    const TComplex z(c.Re, c.Im);
    const int32_t kode = c.Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    int32_t nz = 0;
    if (f == "J")
        cbesj(z, c.Nu, kode, 1, cy, nz, ierr);
    else if (f == "Y")
        cbesy(z, c.Nu, kode, 1, cy, nz, work, ierr);
    else if (f == "I")
        cbesi(z, c.Nu, kode, 1, cy, nz, ierr);
    else
        cbesh(z, c.Nu, kode, f == "H1" ? 1 : 2, 1, cy, nz, ierr);
    return cy[0];
}

TEST(BesselAxisRounded, PartsFromTheRealFunctionsAgreeWithMpmath) {
    for (const TCase& c : BesselAxisRoundedValues::Points) {
        SCOPED_TRACE(testing::Message() << c.Function << (c.Scaled ? " scaled" : "") << " nu " << c.Nu << " z ("
                                        << c.Re << ", " << c.Im << ")");
        int32_t ierr = -1;
        const TComplex v = Call(c, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(v.real(), c.ValueRe);
        EXPECT_EQ(v.imag(), c.ValueIm);
        EXPECT_EQ(std::signbit(v.real()), std::signbit(c.ValueRe));
        EXPECT_EQ(std::signbit(v.imag()), std::signbit(c.ValueIm));
    }
}

} // namespace
