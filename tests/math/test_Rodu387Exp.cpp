#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/math/HardCases.h"

// The exponentials, the power and tanh on both sides of each cut of their
// fast forms, of overflow and of underflow, and tanh on arguments whose
// results lie nearest a midpoint between doubles (within 5e-5 ulp) in each
// of its ranges, correctly rounded by mpmath (data/exponential_cut_cases.py).
// With the per-argument bound of tanh taken as zero, its first row here fails
// (as do the hard cases of test_Rodu387Real.cpp); with the exponential
// kernel's bound taken as zero, those of the exponentials there fail.
using namespace Kelrune;

namespace {

const double Inf = std::numeric_limits<double>::infinity();

TEST(Rodu387Exp, BothSidesOfEachCut) {
    const HardCase exp[] = {
        {0x1.61fffffffffffp+9, 0x1.586f6bf260a40p+1021},
        {0x1.6200000000000p+9, 0x1.586f6bf260cf1p+1021},
        {0x1.6200000000001p+9, 0x1.586f6bf260fa2p+1021},
        {-0x1.6200000000001p+9, 0x1.7c8ab2288c6b2p-1022},
        {-0x1.6200000000000p+9, 0x1.7c8ab2288c9abp-1022},
        {-0x1.61fffffffffffp+9, 0x1.7c8ab2288cca4p-1022},
        {0x1.62e42fefa39eep+9, 0x1.ffffffffffb2ap+1023},
        {0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},
        {0x1.62e42fefa39f0p+9, Inf},
        {-0x1.74910d52d3052p+9, 0x0.0p+0},
        {-0x1.74910d52d3051p+9, 0x0.0000000000001p-1022},
        {-0x1.74910d52d3050p+9, 0x0.0000000000001p-1022},
        {-0x1.6800000000001p+9, 0x0.0000993b4dc95p-1022},
        {-0x1.6800000000000p+9, 0x0.0000993b4dc95p-1022},
        {-0x1.67fffffffffffp+9, 0x0.0000993b4dc95p-1022},
    };
    const HardCase exp2[] = {
        {0x1.fdfffffffffffp+9, 0x1.ffffffffffd3ap+1019},
        {0x1.fe00000000000p+9, 0x1.0000000000000p+1020},
        {0x1.fe00000000001p+9, 0x1.0000000000163p+1020},
        {-0x1.fe00000000001p+9, 0x1.ffffffffffd3ap-1021},
        {-0x1.fe00000000000p+9, 0x1.0000000000000p-1020},
        {-0x1.fdfffffffffffp+9, 0x1.0000000000163p-1020},
        {0x1.fffffffffffffp+9, 0x1.ffffffffffd3ap+1023},
        {0x1.0000000000000p+10, Inf},
        {0x1.0000000000001p+10, Inf},
        {-0x1.ff00000000001p+9, 0x0.ffffffffffe9dp-1022},
        {-0x1.ff00000000000p+9, 0x1.0000000000000p-1022},
        {-0x1.fefffffffffffp+9, 0x1.0000000000163p-1022},
        {-0x1.0c80000000001p+10, 0x0.0000000000001p-1022},
        {-0x1.0c80000000000p+10, 0x0.0000000000001p-1022},
        {-0x1.0c7ffffffffffp+10, 0x0.0000000000001p-1022},
        {-0x1.0cc0000000001p+10, 0x0.0p+0},
        {-0x1.0cc0000000000p+10, 0x0.0p+0},
        {-0x1.0cbffffffffffp+10, 0x0.0000000000001p-1022},
    };
    const HardCase exp10[] = {
        {0x1.32fffffffffffp+8, 0x1.c7b1f3cac701ap+1019},
        {0x1.3300000000000p+8, 0x1.c7b1f3cac7433p+1019},
        {0x1.3300000000001p+8, 0x1.c7b1f3cac784cp+1019},
        {-0x1.3300000000001p+8, 0x1.1fa182c40c377p-1020},
        {-0x1.3300000000000p+8, 0x1.1fa182c40c60dp-1020},
        {-0x1.32fffffffffffp+8, 0x1.1fa182c40c8a4p-1020},
        {0x1.34413509f79fdp+8, 0x1.ffffffffff706p+1023},
        {0x1.34413509f79fep+8, 0x1.ffffffffffba1p+1023},
        {0x1.34413509f79ffp+8, Inf},
        {-0x1.434e6420f4375p+8, 0x0.0000000000001p-1022},
        {-0x1.434e6420f4374p+8, 0x0.0000000000001p-1022},
        {-0x1.434e6420f4373p+8, 0x0.0000000000001p-1022},
    };
    ExpectCorrectlyRounded("Exp", Exp, exp, std::size(exp));
    ExpectCorrectlyRounded("Exp2", Exp2, exp2, std::size(exp2));
    ExpectCorrectlyRounded("Exp10", Exp10, exp10, std::size(exp10));
}

// y ln x on both sides of +-708, where the power leaves its inline
// exponential, and results on both sides of the smallest normal.
TEST(Rodu387Exp, PowerAcrossTheExponentialsRange) {
    const struct {
        double Base, Exponent, Want;
    } rows[] = {
        {0x1.8000000000000p+1, 0x1.4233333333333p+9, 0x1.4640145a1e112p+1021},
        {0x1.8000000000000p+1, 0x1.4240000000000p+9, 0x1.6c22b23bf21b0p+1021},
        {0x1.8000000000000p+1, -0x1.4233333333333p+9, 0x1.91c0bc5e9109fp-1022},
        {0x1.8000000000000p+1, -0x1.4240000000000p+9, 0x1.67f431e79719cp-1022},
        {0x1.0000000000000p-1, 0x1.fef3333333333p+9, 0x1.125fbee2506b0p-1022},
        {0x1.0000000000000p-1, 0x1.ff0cccccccccdp+9, 0x0.eedb4008bd547p-1022},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Power(r.Base, r.Exponent), r.Want) << std::hexfloat << r.Base << " " << r.Exponent;
}

TEST(Rodu387Exp, TanhNearMidpointsAndAcrossItsCuts) {
    const HardCase tanh[] = {
        {0x1.4054cc31667d2p-5, 0x1.402b06e876ec1p-5}, // 2.73e-05 ulp from a midpoint
        {0x1.a75387f0af976p-2, 0x1.90c0952c518e4p-2}, // 3.87e-05 ulp from a midpoint
        {0x1.2423c4cace8a2p+0, 0x1.a12e822eb62b7p-1}, // 2.88e-05 ulp from a midpoint
        {0x1.92f7c0a1f22d5p+0, 0x1.d5d969c5ae8aap-1}, // 4.5e-05 ulp from a midpoint
        {0x1.624b382a50064p+2, 0x1.fffbecb73189bp-1}, // 3.55e-06 ulp from a midpoint
        {0x1.233abb2fbda67p+1, 0x1.f54c1571ec36ep-1}, // 2.81e-05 ulp from a midpoint
        {0x1.052c4d07948dbp+4, 0x1.fffffffffff88p-1}, // 9.74e-06 ulp from a midpoint
        {0x1.13ad1ecc89e12p+4, 0x1.fffffffffffecp-1}, // 3.67e-05 ulp from a midpoint
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1.0000000000000p-27, 0x1.0000000000000p-27},
        {0x1.0000000000001p-27, 0x1.0000000000001p-27},
        {0x1.fffffffffffffp-6, 0x1.ffd559992b1ddp-6},
        {0x1.0000000000000p-5, 0x1.ffd559992b1dep-6},
        {0x1.0000000000001p-5, 0x1.ffd559992b1e0p-6},
        {0x1.3199999999999p+4, 0x1.0000000000000p+0},
        {0x1.319999999999ap+4, 0x1.0000000000000p+0},
        {0x1.319999999999bp+4, 0x1.0000000000000p+0},
        {0x1.fffffffffffffp+1, 0x1.ffa81708a0b42p-1},
        {0x1.0000000000000p+2, 0x1.ffa81708a0b42p-1},
        {0x1.0000000000001p+2, 0x1.ffa81708a0b42p-1},
    };
    ExpectCorrectlyRounded("Tanh", Tanh, tanh, std::size(tanh));
    // odd: the negative arguments take the same paths
    ExpectCorrectlyRounded("Tanh(-x) of -", [](double X) { return -Tanh(-X); }, tanh, std::size(tanh));
}

} // namespace
