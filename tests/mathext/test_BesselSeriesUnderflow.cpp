// J and I where the series' value lies wholly below the least subnormal:
// zeros of the parts' signs (+0 for a part that is exactly zero, on the
// axes) with the underflow report, on both sides of the shortcut's limits
// (bessel_series_underflow_values.py, mpmath). With the shortcut's margin on
// the phase set to zero the integer orders on the imaginary and negative
// real axes come out with zeros of the wrong sign; with its size limit at 0
// the value rounding to a subnormal comes out zero. Also Stirling's quick
// series for log Gamma(1 + nu) within QuickLogGammaError (1 + nu) + 2^-72
// (with QuickLogGammaError set to zero this fails at the large orders).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselGamma.h"
#include "kelrune/tests/mathext/BesselSeriesUnderflowValues.h"

namespace {

using namespace Kelrune::Native;
using BesselSeriesUnderflowValues::TBesselCase;
using Detail::TBesselKind;

std::string Describe(const TBesselCase& c) {
    std::ostringstream out;
    out.precision(17);
    out << (c.Kind == TBesselKind::J ? "J" : "I") << (c.Scaled ? " scaled" : "") << " nu " << c.Nu << " z (" << c.Re
        << ", " << c.Im << ")";
    return out.str();
}

void ExpectSamePart(double Got, double Expected, const std::string& Where) {
    EXPECT_EQ(Got, Expected) << Where;
    EXPECT_EQ(std::signbit(Got), std::signbit(Expected)) << Where << ": got " << Got << ", mpmath " << Expected;
}

TEST(BesselSeriesUnderflow, ZerosCarryTheSignsOfTheParts) {
    for (const TBesselCase& c : BesselSeriesUnderflowValues::Cases) {
        TComplex cy[1];
        int32_t nz = 0, ierr = 0;
        if (c.Kind == TBesselKind::J)
            cbesj({c.Re, c.Im}, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        else
            cbesi({c.Re, c.Im}, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        const std::string where = Describe(c);
        ExpectSamePart(cy[0].real(), c.ExpectedRe, where);
        ExpectSamePart(cy[0].imag(), c.ExpectedIm, where);
        EXPECT_EQ(ierr, 0) << where;
        EXPECT_EQ(nz, c.ExpectedRe == 0.0 && c.ExpectedIm == 0.0 ? 1 : 0) << where;
    }
}

TEST(BesselSeriesUnderflow, QuickLogGammaStaysWithinItsBound) {
    for (const auto& c : BesselSeriesUnderflowValues::LogGammaCases) {
        const Detail::TDd value = Detail::QuickLogGamma(c.Nu);
        const double difference = std::fabs((value.Hi - c.Hi) + (value.Lo - c.Lo));
        EXPECT_LE(difference, Detail::QuickLogGammaError * (1.0 + c.Nu) + 0x1p-72) << c.Nu;
    }
}

} // namespace
