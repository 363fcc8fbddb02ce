// K, I, H(1), H(2) and Y at large orders on and beside the imaginary axis
// near, below and above the turning point: K and I from H(2) and J at the
// rotated argument -iz on and beside the positive real axis (the
// turning-point recurrences), H(1), H(2) and Y beside the axis from K and I
// stepped off the positive real axis by the multiplication theorem
// (detail/BesselImaginaryAxis.h, detail/BesselOffsetStep.h).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselImaginaryAxis.h"
#include "kelrune/tests/mathext/BesselImaginaryTurningValues.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using BesselImaginaryTurningValues::TBesselCase;
using Detail::TBesselKind;
using Testing::BesselCaseValue;
using Testing::DescribeBesselCase;

// Whether the Hankel function or Y needs I at -iz (H(2) above the axis,
// H(1) below it, Y): I's starting orders nu + N, nu + N + 1 must be
// doubles, which they are not just below a power of two (N >= 1 past it),
// and below the order 25 the bound on I's expansion is too wide for some
// values to round.
bool NeedsI(const TBesselCase& c) {
    return c.Kind == TBesselKind::Y || (c.Kind == TBesselKind::H2) == (c.Im > 0.0);
}

// Where the path must serve: from |Im z| = 30 up to |Re z| = 2^-8 |Im z|;
// K and I near the turning point (0.95 nu and 1.3 nu, where the recurrences
// in the order reach and the uniform expansions do not); H(1), H(2) and Y
// beside the axis (not on it), but not where I is needed and does not
// serve (NeedsI).
bool ShouldServe(const TBesselCase& c) {
    const double y = std::fabs(c.Im), ratio = y / c.Nu;
    if (y < 30.0 || std::fabs(c.Re) > 0x1p-8 * y)
        return false;
    if (c.Kind == TBesselKind::K || c.Kind == TBesselKind::I)
        return ratio > 0.9 && ratio < 1.35;
    return c.Re != 0.0 && !(NeedsI(c) && (c.Nu < 25.0 || c.Nu == 63.99999999999999));
}

// Where it must decline: below |Im z| = 30, past |Re z| = 2^-8 |Im z|, and
// the Hankel functions and Y on the axis (the other paths serve there).
bool MustDecline(const TBesselCase& c) {
    const double y = std::fabs(c.Im);
    return y < 30.0 || std::fabs(c.Re) > 0x1p-8 * y ||
           (c.Re == 0.0 && c.Kind != TBesselKind::K && c.Kind != TBesselKind::I);
}

// Both sides of the turning point (|z|/nu from 0.6 to 3), of |z| = 30, of
// |Re z| = 2^-8 |Im z| and of the order 21; orders just below a power of
// two; both half planes and either sign of a zero real part. The path,
// where it serves, and the routine round each case as mpmath does; the
// path serves where ShouldServe says it must and declines where
// MustDecline says.
TEST(BesselImaginaryAxisPath, LargeOrdersNearTheImaginaryAxisAgreeWithMpmath) {
    for (const auto& c : BesselImaginaryTurningValues::Cases) {
        const std::string where = DescribeBesselCase(c);
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        Detail::TRoundedValue path;
        const bool served = Detail::ImaginaryAxisBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, path);
        if (served) {
            ExpectCorrectlyRounded(path.Value, expected, where.c_str());
            EXPECT_EQ(path.Ierr, 0) << where;
        }
        if (ShouldServe(c)) {
            EXPECT_TRUE(served) << where;
        }
        if (MustDecline(c)) {
            EXPECT_FALSE(served) << where;
        }
        ExpectCorrectlyRounded(BesselCaseValue(c), expected, where.c_str());
    }
}

} // namespace
