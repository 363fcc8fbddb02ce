// K and I at large orders just beside the positive real axis, stepped off
// it by the multiplication theorem from their values at Re z at the orders
// nu + k (detail/BesselOffsetStep.h).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselOffsetStep.h"
#include "kelrune/tests/mathext/BesselOffsetStepValues.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using BesselOffsetStepValues::TBesselCase;
using Detail::TBesselKind;
using Testing::BesselCaseValue;
using Testing::DescribeBesselCase;

// Where the path must serve: from x = 30 up to |Im z| = 2^-8 x; I from
// the order 25 (below it the bound on I's expansion at x is too wide for
// some values to round) and not where its starting orders nu + N,
// nu + N + 1 are not doubles (an order just below a power of two, N >= 1
// past it).
bool ShouldServe(const TBesselCase& c) {
    const bool inBand = c.Re >= 30.0 && std::fabs(c.Im) <= 0x1p-8 * c.Re;
    return inBand && !(c.Kind == TBesselKind::I && (c.Nu < 25.0 || c.Nu == 63.99999999999999));
}

// Where it must decline: below x = 30 and past |Im z| = 2^-8 x.
bool MustDecline(const TBesselCase& c) { return c.Re < 30.0 || std::fabs(c.Im) > 0x1p-8 * c.Re; }

// Both sides of x = 30, of |Im z| = 2^-8 x and of the order 21 (below it
// K's recurrence starts from nu + 1), an order just below a power of two,
// x from 0.45 nu to 3 nu, offsets of either sign from 1e-10 x. The path,
// where it serves, and the routine round each case as mpmath does; the path
// serves where ShouldServe says it must and declines where MustDecline
// says.
TEST(BesselOffsetStepPath, KAndIBesideThePositiveRealAxisAgreeWithMpmath) {
    for (const auto& c : BesselOffsetStepValues::Cases) {
        const std::string where = DescribeBesselCase(c);
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        Detail::TRoundedValue path;
        const bool served = Detail::OffsetStepBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, path);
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
