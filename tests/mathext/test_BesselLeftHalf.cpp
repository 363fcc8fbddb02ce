// J, Y, H(1) and H(2) at large orders on and beside the negative real axis
// near and below the turning point: from J, Y and the Hankel functions at
// -z on or beside the positive real axis by the continuation formulas
// (detail/BesselLeftHalf.h).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselLeftHalf.h"
#include "kelrune/tests/mathext/BesselLeftRealAxisValues.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using BesselLeftRealAxisValues::TBesselCase;
using Detail::TBesselKind;
using Testing::BesselCaseValue;
using Testing::DescribeBesselCase;

// The path's domain: orders from 20 at |z| >= 30 and |Im z| <= 2^-8 |Re z|.
// On these cases (near and below the turning point, where the paths at -z
// reach) it serves wherever it may.
bool InDomain(const TBesselCase& c) {
    const double x = -c.Re;
    return c.Nu >= 20.0 && x >= 30.0 && std::fabs(c.Im) <= 0x1p-8 * x;
}

// Both sides of the order 20, of |z| = 30 and of the offset 2^-8; |z| from
// 0.5 nu to 1.3 nu, on the axis (either sign of its zero) and beside it at
// offsets from 1e-10; integer, half-integer and other orders. The path,
// where it serves, and the routine round each case as mpmath does.
TEST(BesselLeftHalfPath, NegativeRealAxisAgreesWithMpmath) {
    for (const auto& c : BesselLeftRealAxisValues::Cases) {
        const std::string where = DescribeBesselCase(c);
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        Detail::TRoundedValue path;
        const bool served = Detail::LeftRealAxisBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, path);
        EXPECT_EQ(served, InDomain(c)) << where;
        if (served)
            ExpectCorrectlyRounded(path.Value, expected, where.c_str());
        ExpectCorrectlyRounded(BesselCaseValue(c), expected, where.c_str());
    }
}

} // namespace
