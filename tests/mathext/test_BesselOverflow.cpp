// Plain values near and beyond the double range far from the real axis (J,
// Y, H(1), H(2)) and far from the imaginary axis (I, K): the infinities of
// the parts' signs with the overflow report, a part exactly zero as 0, the
// values just inside the range finite (bessel_overflow_values.py, mpmath).
// The shortcut takes the points far beyond the range and leaves the others
// to the expansions. With its error on the parts set to zero it takes K_1/2 on the
// negative real axis and makes the zero real part infinite; without the
// expansion's remainder it gives J_25 at 801.263 + 800i the wrong sign; with
// the overflow limit at zero it makes the value just inside the range
// infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselOverflow.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/BesselOverflowValues.h"

namespace {

using namespace Kelrune::Native;
using BesselOverflowValues::TOverflowCase;
using Detail::TBesselKind;

const char* Name(TBesselKind Kind) {
    static const char* const names[] = {"J", "Y", "I", "K", "H1", "H2"};
    return names[static_cast<int>(Kind)];
}

std::string Describe(const TOverflowCase& c) {
    std::ostringstream out;
    out.precision(17);
    out << Name(c.Kind) << (c.Scaled ? " scaled" : "") << " nu " << c.Nu << " z (" << c.Re << ", " << c.Im << ")";
    return out.str();
}

TComplex Routine(const TOverflowCase& c, int32_t& Nz, int32_t& Ierr) {
    return Testing::CallBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, Nz, Ierr);
}

void ExpectSamePart(double Got, double Expected, const std::string& Where) {
    EXPECT_EQ(Got, Expected) << Where;
    EXPECT_EQ(std::signbit(Got), std::signbit(Expected)) << Where << ": got " << Got << ", mpmath " << Expected;
}

TEST(BesselOverflow, RoutinesGiveThePartsInfinitiesOrValues) {
    for (const TOverflowCase& c : BesselOverflowValues::Cases) {
        int32_t nz = -1, ierr = -1;
        const TComplex value = Routine(c, nz, ierr);
        const std::string where = Describe(c);
        ExpectSamePart(value.real(), c.ExpectedRe, where);
        ExpectSamePart(value.imag(), c.ExpectedIm, where);
        EXPECT_EQ(ierr, std::isinf(c.ExpectedRe) || std::isinf(c.ExpectedIm) ? 2 : 0) << where;
        EXPECT_EQ(nz, 0) << where;
    }
}

TEST(BesselOverflow, ShortcutTakesTheFarValuesAndLeavesTheRest) {
    for (const TOverflowCase& c : BesselOverflowValues::Cases) {
        Detail::TRoundedValue r;
        const bool taken = Detail::OverflowingBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, r);
        const std::string where = Describe(c);
        EXPECT_EQ(taken, c.Shortcut) << where;
        if (!taken)
            continue;
        ExpectSamePart(r.Value.real(), c.ExpectedRe, where);
        ExpectSamePart(r.Value.imag(), c.ExpectedIm, where);
        EXPECT_EQ(r.Ierr, 2) << where;
        EXPECT_FALSE(r.Underflow) << where;
    }
}

} // namespace
