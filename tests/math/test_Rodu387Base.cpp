#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/framework/FPU.h"

using namespace Kelrune;

namespace {

uint64_t Bits(double X) { return std::bit_cast<uint64_t>(X); }

struct ConstantCase {
    const char* Name;
    double Value;
    uint64_t Expected;
};

TEST(Rodu387Constants, EveryConstantHasItsExactBits) {
    const ConstantCase cases[] = {
        {"PI", PI, 0x400921FB54442D18ULL},
        {"LN2", LN2, 0x3FE62E42FEFA39EFULL},
        {"LN10", LN10, 0x40026BB1BBB55516ULL},
        {"LNPI", LNPI, 0x3FF250D048E7A1BDULL},
        {"INVLN2", INVLN2, 0x3FF71547652B82FEULL},
        {"INVLN10", INVLN10, 0x3FDBCB7B1526E50EULL},
        {"TWOPI", TWOPI, 0x401921FB54442D18ULL},
        {"INVTWOPI", INVTWOPI, 0x3FC45F306DC9C883ULL},
        {"PIDIV2", PIDIV2, 0x3FF921FB54442D18ULL},
        {"SQRTPI", SQRTPI, 0x3FFC5BF891B4EF6BULL},
        {"SQRT2PI", SQRT2PI, 0x40040D931FF62706ULL},
        {"INVSQRT2PI", INVSQRT2PI, 0x3FD9884533D43651ULL},
        {"LNSQRT2PI", LNSQRT2PI, 0x3FED67F1C864BEB5ULL},
        {"LN2PIDIV2", LN2PIDIV2, 0x3FED67F1C864BEB5ULL},
        {"SQRT2", SQRT2, 0x3FF6A09E667F3BCDULL},
        {"SQRT2DIV2", SQRT2DIV2, 0x3FE6A09E667F3BCDULL},
        {"GOLD", GOLD, 0x3FF9E3779B97F4A8ULL},
        {"CGOLD", CGOLD, 0x3FD8722191A02D61ULL},
        {"PI180", PI180, 0x3F91DF46A2529D39ULL},
        {"INVPI180", INVPI180, 0x404CA5DC1A63C1F8ULL},
        {"MACHEP", MACHEP, 0x3CB0000000000000ULL},
        {"MINNUM", MINNUM, 0x0010000000000001ULL},
        {"MAXLOG", MAXLOG, 0x40862E42FEFA39EFULL},
        {"MINLOG", MINLOG, 0xC086232BDD7ABCD2ULL},
        {"MAXFAC", MAXFAC, 0x4065400000000000ULL},
        {"MAXGAM", MAXGAM, 0x406573FAE561F62EULL},
        {"MAXLGM", MAXLGM, 0x7F574C5DD06D2516ULL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bits(c.Value), c.Expected) << c.Name;
    // Outside references where the C library has one.
    EXPECT_EQ(PI, M_PI);
    EXPECT_EQ(LN2, M_LN2);
    EXPECT_EQ(SQRT2, M_SQRT2);
    EXPECT_EQ(MACHEP, std::ldexp(1.0, -52));
    EXPECT_EQ(MINNUM, std::nextafter(std::ldexp(1.0, -1022), 1.0));
}

TEST(Rodu387Constants, SpecialValuesAfterStartUp) {
    EXPECT_EQ(Bits(NaNValue()), 0x7FF8000000000000ULL);
    EXPECT_EQ(Bits(INF), 0x7FF0000000000000ULL);
    EXPECT_EQ(Bits(CNAN.Re), 0x7FF8000000000000ULL);
    EXPECT_EQ(Bits(CNAN.Im), 0x7FF8000000000000ULL);
    EXPECT_EQ(CINF.Re, HUGE_VAL);
    EXPECT_EQ(CINF.Im, HUGE_VAL);
    EXPECT_EQ(Bits(NAN), Bits(NaNValue())) << "the <cmath> macro and the variable agree";
    EXPECT_EQ(C_I.Re, 0.0);
    EXPECT_EQ(C_I.Im, 1.0);
    EXPECT_EQ(C_pi_div_2.Re, PIDIV2);
}

TEST(Rodu387Constants, ComplexIsLayoutCompatible) {
    static_assert(sizeof(TCplx) == 2 * sizeof(double));
    static_assert(offsetof(TCplx, Im) == sizeof(double));
}

TEST(Rodu387Startup, FactorialTableIsExtendedProductRoundedOnce) {
    const auto& f = FactorialTable();
    EXPECT_EQ(f[0], 1.0);
    EXPECT_EQ(f[1], 1.0);
    EXPECT_EQ(f[10], 3628800.0);
    EXPECT_EQ(f[20], 2432902008176640000.0);
    // One unit below the correctly rounded 30! (2.6525285981219107e+32).
    EXPECT_EQ(f[30], 2.6525285981219103e+32);
    EXPECT_EQ(Bits(f[30]) + 1, Bits(2.6525285981219107e+32));
}

TEST(Rodu387Startup, ControlWordIsTheLibrarysAfterStartUp) {
    EXPECT_EQ(Kelrune8087CW, 0x133F);
    EXPECT_EQ(Fortran8087CW, 0x123F);
    // Bit 6 of the x87 word is reserved and reads as 1.
    EXPECT_EQ(Get8087CW() & 0x1FBF, Kelrune8087CW & 0x1FBF);
    // SSE: every exception masked, round to nearest, no flush-to-zero.
    EXPECT_EQ(GetMXCSR() & 0xFF80u, 0x1F80u);
}

TEST(Rodu387Startup, InitialSettings) {
    EXPECT_EQ(QmatRegistryKey, "\\Software\\Orlendt\\Kelrune");
    EXPECT_EQ(KelruneWorkingDir, "C:\\");
    EXPECT_EQ(KelruneBlockSize, 800);
}

TEST(Rodu387Startup, RunsOnceAndTheBalancingShutdownClearsSettings) {
    // The library already started Rodu387 once. A second package's start-up
    // does nothing; its shutdown does nothing either; only the shutdown that
    // balances the first start-up clears the settings.
    InitRodu387();
    EXPECT_EQ(Bits(NaNValue()), 0x7FF8000000000000ULL);
    DoneRodu387();
    EXPECT_EQ(QmatRegistryKey, "\\Software\\Orlendt\\Kelrune");
    DoneRodu387();
    EXPECT_EQ(QmatRegistryKey, "");
    EXPECT_EQ(KelruneWorkingDir, "");
    EXPECT_EQ(Bits(NaNValue()), 0x7FF8000000000000ULL) << "numeric constants keep their values";
    // Restore the loaded state for the rest of the suite.
    InitRodu387();
    EXPECT_EQ(Bits(NaNValue()), 0x7FF8000000000000ULL) << "a second start-up keeps NAN positive";
    QmatRegistryKey = "\\Software\\Orlendt\\Kelrune";
    KelruneWorkingDir = "C:\\";
}

TEST(Rodu387Errors, ERaiseRaisesTheGeneralExceptionWithTheMessageUnchanged) {
    const std::string messages[] = {"(Self = Vec1) or (Self = Vec2)", "Length is not power of two!", "",
                                    "Erorr:  two  blanks"};
    for (const auto& m : messages) {
        try {
            ERaise(m);
            FAIL() << "ERaise returned";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), m);
            EXPECT_STREQ(e.what(), m.c_str());
        }
    }
    EXPECT_THROW(ERaise("x"), std::exception);
}

TEST(Rodu387Rounding, SetRoundToTruncSwitchesBothUnitsAndRestoreRoundUndoes) {
    const uint16_t before = Get8087CW();
    const uint16_t found = SetRoundToTrunc();
    EXPECT_EQ(found, before);
    EXPECT_EQ(Get8087CW() & 0x0F00, 0x0F00);
    volatile double x = 2.7, y = -2.7;
    EXPECT_EQ(std::nearbyint(x), 2.0);
    EXPECT_EQ(std::nearbyint(y), -2.0);
    RestoreRound(found);
    EXPECT_EQ(Get8087CW(), before);
    EXPECT_EQ(std::nearbyint(x), 3.0);
}

TEST(Rodu387Clock, ClockItFormatsElapsedTime) {
    // ClockIt formats the time since its argument as hh:nn:ss:zzz; the format
    // on a fixed interval (1.5 s, and one over an hour):
    EXPECT_EQ(FormatDateTime("hh:nn:ss:zzz", 1.5 / SecsPerDay), "00:00:01:500");
    EXPECT_EQ(FormatDateTime("hh:nn:ss:zzz", (3600.0 * 13 + 60 * 5 + 7.25) / SecsPerDay), "13:05:07:250");
    // and ClockIt itself: at least the 1.5 s it was given (less a millisecond
    // for the rounding of the day fraction), however long the call took.
    const std::string Text = ClockIt(Now() - 1.5 / SecsPerDay);
    ASSERT_EQ(Text.size(), 12u) << Text;
    int H = 0, N = 0, S = 0, Z = 0;
    ASSERT_EQ(std::sscanf(Text.c_str(), "%2d:%2d:%2d:%3d", &H, &N, &S, &Z), 4) << Text;
    EXPECT_GE(((H * 60 + N) * 60 + S) * 1000 + Z, 1499) << Text;
}

} // namespace
