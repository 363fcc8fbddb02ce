// Runs with KELRUNE_LAPACK naming a file that does not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;

namespace {

// The x87 control word less its bit 6, which the hardware always reports set.
uint16_t ControlWord() { return Get8087CW() & ~0x0040; }

// Without the library, LAPACK32Lib stays null and the routines stay unbound, yet the control word
// still ends up as the library's own value.
TEST(MissingLapack, CoreStartsWithoutTheLibrary) {
    EXPECT_EQ(LAPACK32Lib, nullptr);
    EXPECT_EQ(LapackLibraryName(), "/nonexistent/kelrune-no-lapack.so");
    EXPECT_FALSE(dgetrf.Assigned());
    EXPECT_FALSE(ddot.Assigned());
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

TEST(MissingLapack, LapackCallRaisesNamingTheRoutine) {
    std::vector<double> a = {1, 2, 3, 4};
    std::vector<int32_t> ipiv(2);
    int32_t info = 0;
    // The call raises before touching its arguments, so a keeps its contents; the message names
    // both the routine and the library path.
    EXPECT_EQ(KelruneTest::RaisedMessage([&] { dgetrf(2, 2, a, 2, ipiv, info); }),
              "dgetrf is not available: the LAPACK library \"/nonexistent/kelrune-no-lapack.so\" is not loaded");
    EXPECT_EQ(a[0], 1.0);
}

// vdexp and zdotu still answer without LAPACK; zdotu is unconjugated, so it sums (1+2i)^2 = -3+4i
// and (3-i)^2 = 8-6i to get 5-2i.
TEST(MissingLapack, OwnRoutinesStillWork) {
    std::vector<double> x = {0.0, 1.0}, y(2);
    vdexp(2, x, y);
    EXPECT_EQ(y[0], 1.0);
    EXPECT_NEAR(y[1], 2.718281828459045, 1e-15);
    const std::vector<TCplx> z = {{1, 2}, {3, -1}};
    const TCplx dot = zdotu(2, z, 1, z, 1);
    EXPECT_DOUBLE_EQ(dot.Re, (1 - 4) + (9 - 1));
    EXPECT_DOUBLE_EQ(dot.Im, 4 - 6);
}

} // namespace
