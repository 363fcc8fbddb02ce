// Accuracy sweeps of the vector logarithm, sine, exponential and power with
// one exponent on every instruction-set level: millions of arguments across
// the exponent range plus the hard ones (near 1 for ln; near multiples of
// pi/2 and pi/16 and around the end of the fast reduction for sin; the table
// steps, the end of the fast scaling and the overflow and underflow edges for
// exp and the power; subnormals), measured in ulp against long double, whose
// 64-bit results are far more accurate than the 1 ulp of double asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "kelrune/native/mathext/VectorMath.h"
#include "kelrune/tests/mathext/VectorMathLevels.h"

namespace {

using Kelrune::Testing::VectorMathAtLevel;

#if defined(__SANITIZE_ADDRESS__)
constexpr int SweepSize = 100'000;
#else
constexpr int SweepSize = 1'500'000;
#endif
constexpr int HardCaseCount = SweepSize / 10;

// Where the sine's own range reduction hands over to SLEEF's.
constexpr double SinFastBound = 0x1p24;

double FromBits(uint64_t Bits) { return std::bit_cast<double>(Bits); }

// |Got - Exact| in units of the last place of double at Exact; 0 where both
// are beyond the largest double (infinite once rounded).
long double UlpError(double Got, long double Exact) {
    if (std::isinf(Got) && static_cast<double>(Exact) == Got)
        return 0;
    const int exponent = Exact == 0.0L ? -1074 : std::max(std::ilogb(Exact) - 52, -1074);
    return std::fabs(static_cast<long double>(Got) - Exact) / std::ldexp(1.0L, exponent);
}

struct Sweep {
    std::vector<double> Arguments;
    std::vector<long double> Exact;
};

template <long double (*Precise)(long double)>
Sweep WithReference(std::vector<double> Arguments) {
    Sweep s{std::move(Arguments), {}};
    s.Exact.reserve(s.Arguments.size());
    for (double x : s.Arguments)
        s.Exact.push_back(Precise(x));
    return s;
}

long double LogL(long double x) { return std::log(x); }
long double SinL(long double x) { return std::sin(x); }
long double ExpL(long double x) { return std::exp(x); }

// Where e^x is finite and at least half the smallest subnormal.
constexpr double ExpLowest = -745.13;
constexpr double ExpHighest = 709.782712893384;

// Positive doubles with uniformly random bit patterns (so every binade,
// subnormals included, is covered alike), x = 1 + d for d up to 2^-6 and
// for the few ulps next to 1, and the neighbours of the interval edges.
const Sweep& LnSweep() {
    static const Sweep sweep = [] {
        std::mt19937_64 random(20240611);
        std::vector<double> x;
        for (int i = 0; i < SweepSize; ++i)
            x.push_back(FromBits(random() % 0x7ff0000000000000ull));
        std::uniform_real_distribution<double> nearOne(-0x1p-6, 0x1p-6);
        for (int i = 0; i < HardCaseCount; ++i)
            x.push_back(1.0 + nearOne(random));
        for (int i = 0; i < HardCaseCount; ++i)
            x.push_back(FromBits(random() % 0x0010000000000000ull));
        for (uint64_t k = 1; k <= 64; ++k) {
            x.push_back(FromBits(std::bit_cast<uint64_t>(1.0) + k));
            x.push_back(FromBits(std::bit_cast<uint64_t>(1.0) - k));
        }
        // Both sides of the kernel's interval edges: 0.765625 + i/32 below
        // 1 and 1.03125 + i/16 above, in a few binades around 1 and far out.
        for (int binade : {-1000, -2, -1, 0, 1, 2, 700}) {
            const uint64_t shift = static_cast<uint64_t>(static_cast<int64_t>(binade)) << 52;
            for (uint64_t edge = 0; edge <= 16; ++edge) {
                const uint64_t bits = std::bit_cast<uint64_t>(0.765625) + (edge << 48) + shift;
                for (uint64_t k = 0; k < 32; ++k) {
                    x.push_back(FromBits(bits + k));
                    x.push_back(FromBits(bits - k - 1));
                }
            }
        }
        return WithReference<LogL>(std::move(x));
    }();
    return sweep;
}

// Random signs and binades from 2^-30 up to 2^1023; doubles next to n pi/2
// for random n below the fast reduction's bound and a few beyond it, and
// next to the kernel's table steps; and neighbours of that bound, so
// vectors mix both reductions.
const Sweep& SinSweep() {
    static const Sweep sweep = [] {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mantissa(1.0, 2.0);
        std::uniform_int_distribution<int> smallBinade(-30, 24);
        std::uniform_int_distribution<int> hugeBinade(25, 1023);
        std::vector<double> x;
        for (int i = 0; i < SweepSize; ++i) {
            const int binade = i % 16 == 0 ? hugeBinade(random) : smallBinade(random);
            x.push_back((random() & 1 ? -1.0 : 1.0) * std::ldexp(mantissa(random), binade));
        }
        const long double halfPi = std::acos(-1.0L) / 2;
        std::uniform_int_distribution<int64_t> multiple(1, static_cast<int64_t>(SinFastBound / 1.5));
        for (int i = 0; i < HardCaseCount; ++i) {
            const int64_t n = i % 64 == 0 ? multiple(random) * 64 : multiple(random);
            const double near = static_cast<double>(static_cast<long double>(n) * halfPi);
            x.push_back(i % 2 ? -near : near);
            x.push_back(std::nextafter(near, 0.0));
        }
        // The kernel's table steps: doubles next to k pi/16 (where the
        // table's sine is 0 for k a multiple of 16 and the result is the
        // reduced argument alone) and next to (k + 1/2) pi/16, where the
        // table entry changes and the reduced argument is largest.
        const long double sixteenthPi = std::acos(-1.0L) / 16;
        std::uniform_int_distribution<int64_t> step(1, static_cast<int64_t>(SinFastBound / sixteenthPi));
        for (int i = 0; i < HardCaseCount; ++i) {
            const int64_t k = i % 8 == 1 ? step(random) / 16 * 16 : step(random);
            const long double at = i % 2 ? static_cast<long double>(k) : k + 0.5L;
            const double near = static_cast<double>(at * sixteenthPi);
            x.push_back(i % 3 ? near : -near);
            x.push_back(std::nextafter(near, 0.0));
            x.push_back(std::nextafter(near, 1e300));
        }
        for (double above = SinFastBound, below = SinFastBound; above < SinFastBound * (1 + 0x1p-45);) {
            x.push_back(above);
            x.push_back(-below);
            above = std::nextafter(above, 1e300);
            below = std::nextafter(below, 0.0);
        }
        for (int i = 0; i < HardCaseCount; ++i)
            x.push_back(FromBits(random() % 0x0010000000000000ull));
        return WithReference<SinL>(std::move(x));
    }();
    return sweep;
}

// Uniform over the finite range; tiny arguments of every binade; the
// neighbours of the steps (k + 1/2) ln2/16, where the table entry changes and
// the reduced argument is largest; both sides of +-708, where the kernel
// turns to its wide scaling, and of the overflow and underflow edges; and
// the subnormal results.
const Sweep& ExpSweep() {
    static const Sweep sweep = [] {
        std::mt19937_64 random(1234);
        std::uniform_real_distribution<double> finite(ExpLowest, ExpHighest);
        std::vector<double> x;
        for (int i = 0; i < SweepSize; ++i)
            x.push_back(finite(random));
        for (int i = 0; i < HardCaseCount; ++i) {
            const double tiny = FromBits(random() % std::bit_cast<uint64_t>(0.5));
            x.push_back(i % 2 ? tiny : -tiny);
        }
        const long double ln2By16 = std::log(2.0L) / 16;
        std::uniform_int_distribution<int> step(-17200, 16380);
        for (int i = 0; i < HardCaseCount; ++i) {
            const double near = static_cast<double>((step(random) + 0.5L) * ln2By16);
            x.push_back(near);
            x.push_back(std::nextafter(near, -1e300));
            x.push_back(std::nextafter(near, 1e300));
        }
        for (double edge : {708.0, -708.0, ExpHighest, ExpLowest, -708.3964185322641})
            for (double up = edge, down = edge; up < edge + 1e-10; up = std::nextafter(up, 1e300)) {
                x.push_back(up);
                x.push_back(down);
                down = std::nextafter(down, -1e300);
            }
        std::uniform_real_distribution<double> subnormal(ExpLowest, -708.4);
        for (int i = 0; i < HardCaseCount; ++i)
            x.push_back(subnormal(random));
        return WithReference<ExpL>(std::move(x));
    }();
    return sweep;
}

// The largest error of Vector over the sweep below 1 ulp; the largest is
// printed with its argument.
void ExpectWithinOneUlp(const char* Name, void (*Vector)(int32_t, const double*, double*), const Sweep& s) {
    std::vector<double> y(s.Arguments.size());
    Vector(static_cast<int32_t>(y.size()), s.Arguments.data(), y.data());
    long double largest = 0;
    double worst = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        const long double e = UlpError(y[i], s.Exact[i]);
        if (!(e <= largest)) {
            largest = e;
            worst = s.Arguments[i];
        }
    }
    EXPECT_LT(largest, 1.0L) << Name << "(" << worst << ")";
    std::printf("%s: max %.4Lf ulp at %.17g\n", Name, largest, worst);
}

TEST_P(VectorMathAtLevel, LnIsWithinOneUlpOverTheWholeRange) {
    ExpectWithinOneUlp("vdLn", Kelrune::Native::vdLn, LnSweep());
}

TEST_P(VectorMathAtLevel, SinIsWithinOneUlpOverTheWholeRange) {
    ExpectWithinOneUlp("vdSin", Kelrune::Native::vdSin, SinSweep());
}

TEST_P(VectorMathAtLevel, ExpIsWithinOneUlpOverTheWholeRange) {
    ExpectWithinOneUlp("vdExp", Kelrune::Native::vdExp, ExpSweep());
}

// The exponents of the power sweep: within our kernel's bound (16 included)
// and beyond it, where SLEEF's pow takes over.
constexpr double PowxExponents[] = {1.7, -0.3, 2.5, -3.0, 0.5, 1.0 / 3.0, 12.25, 16.0, -16.0, 23.5};

// Positive bases with uniformly random bit patterns, bases near 1, and the
// neighbours of the bases where p ln x reaches 708 (the end of the fast
// scaling) and the overflow edge.
std::vector<double> PowxBases(double P) {
    std::mt19937_64 random(99);
    std::vector<double> x;
    for (int i = 0; i < SweepSize / 10; ++i)
        x.push_back(FromBits(random() % 0x7ff0000000000000ull));
    std::uniform_real_distribution<double> nearOne(-0x1p-6, 0x1p-6);
    for (int i = 0; i < HardCaseCount / 10; ++i)
        x.push_back(1.0 + nearOne(random));
    for (long double t : {708.0L, -708.0L, static_cast<long double>(ExpHighest)}) {
        const double edge = static_cast<double>(std::exp(t / P));
        for (double up = edge, down = edge; up < edge * (1 + 0x1p-44); up = std::nextafter(up, 1e300)) {
            x.push_back(up);
            x.push_back(down);
            down = std::nextafter(down, 0.0);
        }
    }
    return x;
}

TEST_P(VectorMathAtLevel, PowxIsWithinOneUlpOverTheWholeRange) {
    for (double p : PowxExponents) {
        const std::vector<double> x = PowxBases(p);
        std::vector<double> y(x.size());
        Kelrune::Native::vdPowx(static_cast<int32_t>(x.size()), x.data(), p, y.data());
        long double largest = 0;
        double worst = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const long double e =
                UlpError(y[i], std::pow(static_cast<long double>(x[i]), static_cast<long double>(p)));
            if (!(e <= largest)) {
                largest = e;
                worst = x[i];
            }
        }
        EXPECT_LT(largest, 1.0L) << "vdPowx(" << worst << ", " << p << ")";
        std::printf("vdPowx(x, %g): max %.4Lf ulp at %.17g\n", p, largest, worst);
    }
}

// A sample of the sweep with special arguments (zeros, negatives, infinities,
// NaN, subnormals, huge) mixed in every few elements, so that vectors mix
// lanes that take the slow paths with lanes that do not.
std::vector<double> MixedSample(const Sweep& s) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double special[] = {0.0,    -0.0,    -1.0,   Inf,      -Inf, std::numeric_limits<double>::quiet_NaN(),
                              1e-310, -3e-320, 0x1p30, -0x1p200, 1e308};
    std::vector<double> x;
    const size_t stride = s.Arguments.size() / 30'000;
    for (size_t i = 0; i < s.Arguments.size(); i += stride) {
        x.push_back(s.Arguments[i]);
        if (x.size() % 13 == 0)
            x.push_back(special[x.size() % std::size(special)]);
    }
    return x;
}

// Our own logarithm and sine give each element the same bits on every path:
// AVX-512's 8 lanes and AVX2's 4, in a full vector or in the tail, whatever
// its neighbours. The whole array at the widest level is the reference; each
// level then runs it from every offset within a vector, and one element at a
// time.
void ExpectSameOnEveryPath(const char* Name, void (*Vector)(int32_t, const double*, double*), const Sweep& s) {
    using Kelrune::Native::VectorLevel;
    const std::vector<double> x = MixedSample(s);
    const auto n = static_cast<int32_t>(x.size());
    std::vector<double> reference(x.size());
    Vector(n, x.data(), reference.data());
    std::vector<VectorLevel> levels = {Kelrune::Native::WidestVectorLevel()};
    // Our 4-lane kernels run on the AVX2/FMA level (the plain AVX one has SLEEF's).
    if (levels[0] == VectorLevel::Avx512)
        levels.push_back(VectorLevel::Avx2);
    auto expectSame = [&](VectorLevel Level, int32_t From, int32_t Count, const std::vector<double>& Got) {
        int failures = 0;
        for (int32_t i = 0; i < Count && failures < 5; ++i)
            if (std::bit_cast<uint64_t>(Got[static_cast<size_t>(i)]) !=
                std::bit_cast<uint64_t>(reference[static_cast<size_t>(From + i)])) {
                ++failures;
                ADD_FAILURE() << Name << "(" << x[static_cast<size_t>(From + i)] << ") on level "
                              << static_cast<int>(Level) << " from offset " << From << ": "
                              << Got[static_cast<size_t>(i)] << ", the whole array gave "
                              << reference[static_cast<size_t>(From + i)];
            }
    };
    for (VectorLevel level : levels) {
        ASSERT_EQ(Kelrune::Native::UseVectorLevel(level), level);
        for (int32_t from = 0; from < 8; ++from) {
            std::vector<double> y(x.size() - static_cast<size_t>(from));
            Vector(n - from, x.data() + from, y.data());
            expectSame(level, from, n - from, y);
        }
        for (int32_t i = 0; i < n; i += 7) {
            std::vector<double> one(1);
            Vector(1, x.data() + i, one.data());
            expectSame(level, i, 1, one);
        }
    }
    Kelrune::Native::UseVectorLevel(Kelrune::Native::WidestVectorLevel());
}

TEST(VectorMathOwnKernels, LnGivesTheSameBitsOnEveryPath) {
    ExpectSameOnEveryPath("vdLn", Kelrune::Native::vdLn, LnSweep());
}

TEST(VectorMathOwnKernels, SinGivesTheSameBitsOnEveryPath) {
    ExpectSameOnEveryPath("vdSin", Kelrune::Native::vdSin, SinSweep());
}

TEST(VectorMathOwnKernels, ExpGivesTheSameBitsOnEveryPath) {
    ExpectSameOnEveryPath("vdExp", Kelrune::Native::vdExp, ExpSweep());
}

void PowxOf17(int32_t n, const double* a, double* y) { Kelrune::Native::vdPowx(n, a, 1.7, y); }

TEST(VectorMathOwnKernels, PowxGivesTheSameBitsOnEveryPath) {
    ExpectSameOnEveryPath("vdPowx", PowxOf17, LnSweep());
}

// The special values bit for bit as <cmath> gives them (any NaN for NaN), in
// one vector with ordinary arguments, which the special lanes must not spoil.
TEST_P(VectorMathAtLevel, LnAndSinSpecialValuesMatchCmath) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const std::vector<double> special = {
        0.0,     -0.0,  -1.0, -Inf, Inf, std::numeric_limits<double>::quiet_NaN(), -4.9406564584124654e-324,
        -1e-300, -1e30, 1.0};
    const std::vector<double> ordinary = {4.9406564584124654e-324, 2.2250738585072014e-308, 0.5, 3.0, 1e300, 1e30, 7.0};
    std::vector<double> x = special;
    x.insert(x.end(), ordinary.begin(), ordinary.end());
    const auto n = static_cast<int32_t>(x.size());
    std::vector<double> ln(x.size()), sin(x.size());
    Kelrune::Native::vdLn(n, x.data(), ln.data());
    Kelrune::Native::vdSin(n, x.data(), sin.data());
    auto expectSame = [](const char* Name, double Arg, double Got, double Want) {
        if (std::isnan(Want))
            EXPECT_TRUE(std::isnan(Got)) << Name << "(" << Arg << ") = " << Got;
        else
            EXPECT_EQ(std::bit_cast<uint64_t>(Got), std::bit_cast<uint64_t>(Want))
                << Name << "(" << Arg << ") = " << Got << ", <cmath> " << Want;
    };
    for (size_t i = 0; i < x.size(); ++i) {
        if (i < special.size()) {
            expectSame("ln", x[i], ln[i], std::log(x[i]));
            expectSame("sin", x[i], sin[i], std::sin(x[i]));
        } else {
            EXPECT_LT(UlpError(ln[i], LogL(x[i])), 1.0L) << "ln(" << x[i] << ")";
            EXPECT_LT(UlpError(sin[i], SinL(x[i])), 1.0L) << "sin(" << x[i] << ")";
        }
    }
}

} // namespace
