// The pixel envelope: block maxima and minima, the copy below three samples
// per pixel, the positions that go with it, and the argument checks.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;
using KelruneTest::Reals;
using KelruneTest::SetReal;

namespace {

std::vector<double> Iota(int32_t N, double Start = 0.0) {
    std::vector<double> V(size_t(N), 0.0);
    std::iota(V.begin(), V.end(), Start);
    return V;
}

class PixelDownSampleTest : public ::testing::Test {
protected:
    TVec Y, X, NX, Env;
};

TEST_F(PixelDownSampleTest, BlockMaximaAndMinimaAlternate) {
    // 1000 samples: 100 pixels give b = 10, 250 give b = 4, 400 give b = 2 (a copy).
    SetReal(Y, Iota(1000));
    struct Case {
        int32_t Width, Expected;
    } Cases[] = {{100, 200}, {250, 500}, {400, 1000}};
    for (const auto& C : Cases) {
        Env.PixelDownSample(C.Width, Y, nullptr, nullptr, true);
        ASSERT_EQ(Env.Length(), C.Expected) << C.Width;
        EXPECT_FALSE(Env.Complex());
        const int32_t B = 1000 / C.Width;
        if (B <= 2) {
            EXPECT_EQ(Reals(Env), Iota(1000));
            continue;
        }
        for (int32_t c = 0; c < C.Expected / 2; ++c) {
            EXPECT_EQ(Env.Values()[2 * c], c * B + B - 1) << C.Width << " block " << c;
            EXPECT_EQ(Env.Values()[2 * c + 1], c * B) << C.Width << " block " << c;
        }
    }
}

TEST_F(PixelDownSampleTest, LeftoverSamplesGiveOneMorePair) {
    // 10 samples for 3 pixels: b = 3, three blocks and one sample left.
    SetReal(Y, {5, 1, 3, -2, 7, 0, 4, 4, 9, -6});
    Env.PixelDownSample(3, Y, nullptr, nullptr, true);
    EXPECT_EQ(Reals(Env), (std::vector<double>{5, 1, 7, -2, 9, 4, -6, -6}));
}

TEST_F(PixelDownSampleTest, RangeFormTakesBlocksFromIndex) {
    SetReal(Y, Iota(20));
    Env.PixelDownSample(2, Y, 4, 12, nullptr, nullptr, true); // b = 6 over 4..15
    EXPECT_EQ(Reals(Env), (std::vector<double>{9, 4, 15, 10}));
    Env.PixelDownSample(8, Y, 4, 12, nullptr, nullptr, true); // b = 1: a copy of the range
    EXPECT_EQ(Reals(Env), Iota(12, 4));
}

TEST_F(PixelDownSampleTest, SelfMayBeTheSource) {
    SetReal(Y, Iota(20));
    Y.PixelDownSample(2, Y, nullptr, nullptr, true);
    EXPECT_EQ(Reals(Y), (std::vector<double>{9, 0, 19, 10}));
}

TEST_F(PixelDownSampleTest, PositionsFollowTheSpacingOfX) {
    // b = 10: every envelope value stands for five samples. With X in steps
    // of 1 the positions are X[0] + 5 i; in steps of 0.01 they must stay
    // within X's span, not run five hundred times past it.
    SetReal(Y, Iota(100));
    std::vector<double> Unit = Iota(100, 3.0), Fine(100);
    for (size_t i = 0; i < Fine.size(); ++i)
        Fine[i] = 2.0 + 0.01 * double(i);
    struct Case {
        std::vector<double> X;
        double X0, Step;
    } Cases[] = {{Unit, 3.0, 5.0}, {Fine, 2.0, 0.05}};
    for (const auto& C : Cases) {
        SetReal(X, C.X);
        Env.PixelDownSample(10, Y, &X, &NX, true);
        ASSERT_EQ(NX.Length(), Env.Length());
        for (int32_t i = 0; i < NX.Length(); ++i)
            EXPECT_NEAR(NX.Values()[i], C.X0 + i * C.Step, 1e-12) << i;
        EXPECT_LE(NX.Values()[NX.Length() - 1], C.X.back());
    }
}

TEST_F(PixelDownSampleTest, FewSamplesCopyPositions) {
    SetReal(Y, {1, 2, 3});
    SetReal(X, {0.5, 0.25, 4});
    Env.PixelDownSample(2, Y, &X, &NX, true);
    EXPECT_EQ(Reals(Env), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Reals(NX), (std::vector<double>{0.5, 0.25, 4}));
}

TEST_F(PixelDownSampleTest, ArgumentChecks) {
    SetReal(Y, Iota(10));
    TVec C;
    C.Size(10, true);
    EXPECT_EQ(RaisedMessage([&] { Env.PixelDownSample(0, Y, nullptr, nullptr, true); }), "Width < 1");
    EXPECT_EQ(RaisedMessage([&] { Env.PixelDownSample(2, Y, -1, 3, nullptr, nullptr, true); }),
              "(Len < 0) or (Index < 0)");
    EXPECT_EQ(RaisedMessage([&] { Env.PixelDownSample(2, Y, 5, 6, nullptr, nullptr, true); }),
              "Index+Len > Src.Length");
    EXPECT_EQ(RaisedMessage([&] { Env.PixelDownSample(2, C, nullptr, nullptr, true); }), "Src.Complex = True");
}

} // namespace
