// Large orders off the axes below and near the turning points, where the
// Debye expansions' bounds take the variations of u_k from the sector table
// (detail/BesselSectorVariation.h) or along the level path between the
// turning points: whatever the large-order path accepts must be the rounded
// mpmath value, the routines must give that value whichever path they take,
// and the path must serve where those bounds reach.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselLargeOrder.h"
#include "kelrune/native/mathext/detail/BesselSectorVariation.h"
#include "kelrune/tests/mathext/BesselOpenLargeValues.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using BesselFastValues::TBesselCase;
using Detail::TBesselKind;
using Testing::BesselCaseValue;
using Testing::DescribeBesselCase;
using Detail::TRoundedValue;

// Where the large-order path must serve: from the order 150 below the
// turning points (|z| <= 0.8 nu, where the bounds by the moduli of u_k's
// coefficients did not round) every function in every direction; K also
// near and beyond them, except between the turning points nearer than the
// level path reaches (its ray's p_i = 1.5 at |Im w| = 0.745 nu) where p is
// near the real axis beyond 1 (|Re w| < 0.2 nu). At the order 64 part of
// them, at 20.5 none.
bool ShouldServe(const TBesselCase& c) {
    const double modulus = std::abs(TComplex{c.Re, c.Im}) / c.Nu, height = std::fabs(c.Im) / c.Nu;
    if (c.Nu < 150.0)
        return false;
    if (c.Kind == TBesselKind::K)
        return !(height > 0.75 && height < 1.0 && std::fabs(c.Re) < 0.2 * c.Nu);
    return modulus <= 0.8;
}

// Orders 20.5, 64 and 150.3, |z| = 0.5, 0.8 and 1.2 nu in six directions
// off the axes; K about the switch from the segment to the level path
// (Re(p - p^3) = 0), the level path's reach, and arg p = pi/4 (where the
// sector table ends and the moduli's bound alone serves). With the sector
// table's bounds set to zero (CellBound) or the level path's variations
// (VerticalVariation and the ray's), one term is summed and many of these
// come out wrong.
TEST(BesselSectorVariation, LargeOrdersOffTheAxesAgreeWithMpmath) {
    const bool show = std::getenv("KELRUNE_SHOW_SERVED") != nullptr;
    for (const TBesselCase& c : BesselOpenLargeValues::Cases) {
        const std::string where = DescribeBesselCase(c);
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        TRoundedValue uniform;
        const bool served = Detail::UniformBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, uniform);
        if (served)
            ExpectCorrectlyRounded(uniform.Value, expected, where.c_str());
        ExpectCorrectlyRounded(BesselCaseValue(c), expected, where.c_str());
        if (show) {
            const TComplex z{c.Re, c.Im};
            std::printf("%d %d nu=%g r=%.3f arg=%.3f served=%d\n", static_cast<int>(c.Kind), c.Scaled, c.Nu,
                        std::abs(z) / c.Nu, std::arg(z), served);
        }
        if (ShouldServe(c)) {
            EXPECT_TRUE(served) << where;
        }
    }
}

} // namespace
