// The series of J and I where its argument is tiny against the order: the
// sum less one wholly in doubles (TinySeries0F1) and its product with the
// series factor (TimesOnePlusTiny), each within its bound of mpmath's values
// (bessel_tiny_series_values.py).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"

namespace {

using namespace Kelrune::Native;
using Detail::TDd;
using Detail::TDdComplex;
using Detail::TDdPower;
using Detail::TTinySeries;

double Distance(double Computed, TDd Expected) { return std::fabs((Computed - Expected.Hi) - Expected.Lo); }
double Distance(TDd Computed, TDd Expected) {
    return std::fabs(((Computed.Hi - Expected.Hi) + Computed.Lo) - Expected.Lo);
}

// 0F1(; 1 + nu; -+z^2/4) - 1 for J (false) and I (true), z up to the edge
// |Re w| + |Im w| <= 2^-12 (1 + nu): each part within the bound, the bound
// below 2^-60 (the value it adds to is near 1, so that value usually rounds).
// With the terms' or the sums' rounding left out of the bound this fails.
TEST(BesselTinySeries, SumStaysWithinItsBound) {
    struct {
        double Nu;
        bool I;
        std::complex<double> Z;
        TDdComplex Expected;
    } const cases[] = {
    {0.3, false, {1e-06, -3e-07}, {{-1.749999999999951e-13, -4.172627669679531e-30}, {1.1538461538460396e-13, -2.3286662537536817e-30}}},
    {0.3, true, {1e-06, -3e-07}, {{1.7500000000000488e-13, -5.625374898886291e-30}, {-1.1538461538462678e-13, -3.5900240345521155e-30}}},
    {0.7, false, {0.0171, 0.0123}, {{-2.0754010337399276e-05, -1.5335412441929126e-21}, {-6.18609563712631e-05, 4.435268530979126e-21}}},
    {0.7, true, {-0.0171, 0.0123}, {{2.0751871993428732e-05, 5.167174060596492e-22}, {-6.186257302538059e-05, -3.086529005217654e-21}}},
    {5.5, false, {-0.05, -0.03}, {{-6.154258949784022e-05, 4.340210486589235e-22}, {-0.00011537846151357977, -2.5913481594455203e-21}}},
    {5.5, true, {0.0, 0.0761}, {{-0.0002227173485838733, -1.2449137675401513e-20}, {0.0, 0.0}}},
    {19.25, false, {0.139, 0.0}, {{-0.00023850375642490133, 4.439428812038286e-22}, {0.0, 0.0}}},
    {19.25, true, {-0.1, -0.08}, {{4.4426793741477606e-05, 1.1497162829678327e-21}, {0.0001975392292656863, -7.676261700085861e-21}}},
    {40.5, false, {0.15, 0.05}, {{-0.00012047882688633038, -3.433971455326102e-21}, {-9.035081552120263e-05, -4.9067716000582316e-21}}},
    {150.75, true, {0.38, -0.0}, {{0.0002379193816171386, 8.163989204531365e-21}, {0.0, 0.0}}},
    };
    for (const auto& c : cases) {
        TTinySeries sum;
        ASSERT_TRUE(Detail::TinySeries0F1(c.I, c.Z, c.Nu, sum)) << c.Nu << " " << c.Z;
        EXPECT_LE(Distance(sum.Re, c.Expected.Re), sum.Error) << c.Nu << " " << c.Z;
        EXPECT_LE(Distance(sum.Im, c.Expected.Im), sum.Error) << c.Nu << " " << c.Z;
        EXPECT_LE(sum.Error, 0x1p-60) << c.Nu << " " << c.Z;
    }
}

// Both sides of the edge: order 19.25, z = 0.139 is inside (0.977 of it),
// 0.141 beyond (1.005); so are a negative order and a NaN.
TEST(BesselTinySeries, DeclinesBeyondItsRange) {
    TTinySeries sum;
    EXPECT_TRUE(Detail::TinySeries0F1(false, {0.139, 0.0}, 19.25, sum));
    EXPECT_FALSE(Detail::TinySeries0F1(false, {0.141, 0.0}, 19.25, sum));
    EXPECT_FALSE(Detail::TinySeries0F1(true, {0.0, 0.141}, 19.25, sum));
    EXPECT_FALSE(Detail::TinySeries0F1(true, {1e-3, 0.0}, -0.5, sum));
    EXPECT_FALSE(Detail::TinySeries0F1(true, {1e-3, 0.0}, std::nan(""), sum));
}

// F (1 + s) for an exact double-double F and an exact s (the bounds of both
// zero): only the product's and the sums' rounding, which the bound must
// cover. With that part of the bound left out this fails.
TEST(BesselTinySeries, ProductStaysWithinItsBound) {
    struct {
        TDdComplex Factor;
        std::complex<double> Series;
        TDdComplex Expected;
    } const cases[] = {
    {{{0.7390851332151607, 1.1e-17}, {-0.3, 1.6e-17}}, {0.00031, -0.00027}, {{0.7392332496064574, -3.787701897892305e-17}, {-0.3002925529859681, 9.053343863364639e-18}}},
    {{{-1.2345678901234567, -5e-17}, {0.9876543210987654, 3.3e-17}}, {-0.00024, 1.9e-05}, {{-1.234290359261928, 1.0656373366686739e-16}, {0.9873938272717894, -4.11897172087394e-19}}},
    {{{0.5, 0.0}, {0.0, 0.0}}, {-0.0002, 0.0}, {{0.4999, -1.1018204577883939e-17}, {0.0, 0.0}}},
    };
    for (const auto& c : cases) {
        TDdPower factor;
        factor.Mantissa = c.Factor;
        factor.RelativeError = 0.0;
        const TTinySeries series{c.Series.real(), c.Series.imag(), 0.0};
        const auto value = Detail::TimesOnePlusTiny(factor, series);
        EXPECT_LE(Distance(value.Sum.Re, c.Expected.Re), value.Error) << c.Series;
        EXPECT_LE(Distance(value.Sum.Im, c.Expected.Im), value.Error) << c.Series;
        EXPECT_LE(value.Error, 0x1p-60) << c.Series;
    }
}

} // namespace
