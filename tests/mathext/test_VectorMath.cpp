/*
 * Checks the vector math kernels against <cmath> at each instruction-set level: special results
 * (NaN, signed infinities, signed zeros) must match <cmath>, and finite results must lie within 1
 * ulp of the long double result rounded to double. One shared argument list and one table of unary
 * cases feed the out-of-place, in-place and every-count tests, so a new unary kernel added to the
 * table is covered by all three. Other tests cover the two-part exponent and logarithm routines,
 * pack and unpack, mode get and set, dispatch level, and the vector-taking routine variables.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/native/mathext/VectorMath.h"
#include "kelrune/native/simd/VectorLevel.h"
#include "kelrune/tests/mathext/VectorMathLevels.h"

using namespace Kelrune;
using Kelrune::Testing::VectorMathAtLevel;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double QNaN = std::numeric_limits<double>::quiet_NaN();

// Distance in units in the last place, over the ordered bit patterns.
int64_t UlpDistance(double a, double b) {
    // Maps bit patterns to integers ordered like the doubles. Negative doubles have the sign bit
    // set, so min() - i flips their order. -0.0 has bits equal to min() and maps to 0, the same as
    // +0.0. The least negative subnormal maps to -1, one step from zero.
    auto ordered = [](double x) {
        const int64_t i = std::bit_cast<int64_t>(x);
        return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
    };
    // The absolute difference counts the representable doubles between the two values; for
    // example, 1.0 and std::nextafter(1.0, 2.0) are 1 apart.
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// Zeros, subnormals, huge values, NaN and both infinities, and an odd count so
// the kernels' tails run too.
const std::vector<double>& Arguments() {
    // 37 values. They sit on both sides of the exp overflow near 709.78 (705, 709.9, 711) and the
    // underflow to zero near -745.13 (-745, -746). Built once and shared by every test that takes
    // the list.
    static const std::vector<double> values = {0.0,
                                               -0.0,
                                               4.9406564584124654e-324,
                                               -4.9406564584124654e-324,
                                               1e-310,
                                               -2.5e-308,
                                               1e-200,
                                               1e-8,
                                               -1e-8,
                                               0.5,
                                               -0.5,
                                               0.75,
                                               1.0,
                                               -1.0,
                                               1.5,
                                               2.0,
                                               3.0,
                                               -3.0,
                                               10.0,
                                               -17.5,
                                               100.0,
                                               705.0,
                                               709.9,
                                               711.0,
                                               -708.0,
                                               -745.0,
                                               -746.0,
                                               1e5,
                                               1e22,
                                               -1e22,
                                               1e300,
                                               -1e300,
                                               DBL_MAX,
                                               -DBL_MAX,
                                               Inf,
                                               -Inf,
                                               QNaN};
    return values;
}

// Vector is called with a count, an input pointer and an output pointer.
struct UnaryCase {
    const char* Name;
    void (*Vector)(int32_t, const double*, double*);
    double (*Reference)(double);         // <cmath>: the special values to match
    long double (*Precise)(long double); // rounded to double: the correctly rounded value
};

// Same class as <cmath>'s result (NaN, signed infinity, signed zero) and, for
// finite results, within 1 ulp of the extended-precision value.
void ExpectMatches(const char* Name, double Arg, double Got, double Reference, long double Precise) {
    // Only NaN-ness is checked, so payload and sign of a NaN may differ from <cmath>.
    if (std::isnan(Reference)) {
        EXPECT_TRUE(std::isnan(Got)) << Name << "(" << Arg << ") = " << Got;
        return;
    }
    // Bitwise comparison, so the sign counts: sin(-0.0) must give -0.0 and exp(-746.0) must give
    // +0.0.
    if (std::isinf(Reference) || Reference == 0.0) {
        EXPECT_EQ(std::bit_cast<uint64_t>(Got), std::bit_cast<uint64_t>(Reference))
            << Name << "(" << Arg << ") = " << Got << ", <cmath> " << Reference;
        return;
    }
    // Rounding the long double value to double gives the reference for the ulp check; the kernel
    // may differ from it by at most one step in either direction.
    const double precise = static_cast<double>(Precise);
    EXPECT_LE(UlpDistance(Got, precise), 1) << Name << "(" << Arg << ") = " << Got << ", expected " << precise;
}

// The long double versions divide in extended precision, so their rounding to double is the
// tighter reference; the double versions give the special values.
long double InvSqrtL(long double x) { return 1.0L / std::sqrt(x); }
long double InvCbrtL(long double x) { return 1.0L / std::cbrt(x); }
long double InvL(long double x) { return 1.0L / x; }
double InvSqrtD(double x) { return 1.0 / std::sqrt(x); }
double InvCbrtD(double x) { return 1.0 / std::cbrt(x); }
double InvD(double x) { return 1.0 / x; }

// Fixes the argument and result types to pick one overload of std::sqrt, std::exp and the others,
// which a bare overloaded name cannot give as a function pointer.
template <class R, class A>
constexpr auto F(R (*f)(A)) {
    return f;
}

// Each TEST_P on VectorMathAtLevel runs once for each of these four levels, named by
// VectorLevelName.
INSTANTIATE_TEST_SUITE_P(Levels, VectorMathAtLevel,
                         testing::Values(Native::VectorLevel::Sse2, Native::VectorLevel::Avx, Native::VectorLevel::Avx2,
                                         Native::VectorLevel::Avx512),
                         Testing::VectorLevelName);

// Shared by the accuracy test and the every-count test.
const std::vector<UnaryCase>& UnaryCases() {
    static const std::vector<UnaryCase> cases = {
        {"vdInv", Native::vdInv, InvD, InvL},
        {"vdSqrt", Native::vdSqrt, F<double, double>(std::sqrt), F<long double, long double>(std::sqrt)},
        {"vdInvSqrt", Native::vdInvSqrt, InvSqrtD, InvSqrtL},
        {"vdCbrt", Native::vdCbrt, F<double, double>(std::cbrt), F<long double, long double>(std::cbrt)},
        {"vdInvCbrt", Native::vdInvCbrt, InvCbrtD, InvCbrtL},
        {"vdExp", Native::vdExp, F<double, double>(std::exp), F<long double, long double>(std::exp)},
        {"vdLn", Native::vdLn, F<double, double>(std::log), F<long double, long double>(std::log)},
        {"vdLog10", Native::vdLog10, F<double, double>(std::log10), F<long double, long double>(std::log10)},
        {"vdSin", Native::vdSin, F<double, double>(std::sin), F<long double, long double>(std::sin)},
        {"vdCos", Native::vdCos, F<double, double>(std::cos), F<long double, long double>(std::cos)},
        {"vdTan", Native::vdTan, F<double, double>(std::tan), F<long double, long double>(std::tan)},
        {"vdSinh", Native::vdSinh, F<double, double>(std::sinh), F<long double, long double>(std::sinh)},
        {"vdCosh", Native::vdCosh, F<double, double>(std::cosh), F<long double, long double>(std::cosh)},
        {"vdTanh", Native::vdTanh, F<double, double>(std::tanh), F<long double, long double>(std::tanh)},
        {"vdAcos", Native::vdAcos, F<double, double>(std::acos), F<long double, long double>(std::acos)},
        {"vdAsin", Native::vdAsin, F<double, double>(std::asin), F<long double, long double>(std::asin)},
        {"vdAtan", Native::vdAtan, F<double, double>(std::atan), F<long double, long double>(std::atan)},
    };
    return cases;
}

TEST_P(VectorMathAtLevel, UnaryFunctionsMatchCmathWithinOneUlp) {
    const auto& x = Arguments();
    const auto n = static_cast<int32_t>(x.size());
    for (const auto& c : UnaryCases()) {
        std::vector<double> y(x.size());
        c.Vector(n, x.data(), y.data());
        for (size_t i = 0; i < x.size(); ++i)
            ExpectMatches(c.Name, x[i], y[i], c.Reference(x[i]), c.Precise(x[i]));
        // In place gives the same.
        std::vector<double> z = x;
        // Input and output are the same array here, and the result must match the out-of-place one
        // bit for bit. A kernel that wrote an element before it had read everything it needs would
        // fail this.
        c.Vector(n, z.data(), z.data());
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(z[i]), std::bit_cast<uint64_t>(y[i])) << c.Name;
    }
}

TEST_P(VectorMathAtLevel, BinaryFunctionsMatchCmathWithinOneUlp) {
    const auto& x = Arguments();
    // Every argument against a few partners, covering signs, zeros, infinities.
    const double partners[] = {2.0, -0.5, 0.0, -0.0, 3.0, Inf, -Inf, QNaN, 1e-300, 0.5};
    // Partner-major pairing: 10 partners times 37 arguments gives 370 pairs, so b is constant over
    // each run of 37.
    std::vector<double> a, b;
    for (double p : partners)
        for (double v : x) {
            a.push_back(v);
            b.push_back(p);
        }
    const auto n = static_cast<int32_t>(a.size());
    std::vector<double> pow(a.size()), atan2(a.size()), div(a.size());
    Native::vdPow(n, a.data(), b.data(), pow.data());
    Native::vdAtan2(n, a.data(), b.data(), atan2.data());
    Native::vdDiv(n, a.data(), b.data(), div.data());
    for (size_t i = 0; i < a.size(); ++i) {
        // The long double copies give the extended-precision reference for pow and atan2.
        const long double la = a[i], lb = b[i];
        ExpectMatches("vdPow", a[i], pow[i], std::pow(a[i], b[i]), std::pow(la, lb));
        ExpectMatches("vdAtan2", a[i], atan2[i], std::atan2(a[i], b[i]), std::atan2(la, lb));
        // The reference is plain IEEE division, which is already correctly rounded, so vdDiv must
        // match it.
        ExpectMatches("vdDiv", a[i], div[i], a[i] / b[i], la / lb);
    }
}

// One exponent for the whole array: the same special values as <cmath>'s pow
// (negative bases with whole exponents included) and 1 ulp elsewhere, on
// both sides of the exponent bound of our own kernel.
TEST_P(VectorMathAtLevel, PowxMatchesCmathWithinOneUlp) {
    const auto& x = Arguments();
    const auto n = static_cast<int32_t>(x.size());
    for (double p : {1.7, -2.5, 2.0, 3.0, -1.0, 0.0, 0.5, 16.0, 16.5, -40.0, Inf, -Inf, QNaN}) {
        std::vector<double> y(x.size());
        Native::vdPowx(n, x.data(), p, y.data());
        for (size_t i = 0; i < x.size(); ++i) {
            const long double lx = x[i];
            // Whole exponents such as 2, 3, -1 and -40 let negative bases give finite signed
            // results; 1.7, -2.5, 0.5 and 16.5 give NaN for negative bases, as <cmath> does.
            ExpectMatches("vdPowx", x[i], y[i], std::pow(x[i], p), std::pow(lx, static_cast<long double>(p)));
        }
        std::vector<double> z = x;
        // In place must again match the out-of-place result bit for bit.
        Native::vdPowx(n, z.data(), p, z.data());
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(z[i]), std::bit_cast<uint64_t>(y[i])) << "vdPowx in place, p = " << p;
    }
}

// Exponents carried as two doubles: the low part counts (a shift of a third
// of an ulp of the exponent near 700 moves the result by hundreds of ulp),
// and the edges stay as vdExp gives them.
TEST_P(VectorMathAtLevel, ExpOfSumTakesTheLowPartIn) {
    // The spacing of doubles in [512, 1024) is 2^-43. A third of it changes exp by a relative
    // 2^-43/3, which is about 170 to 340 ulp of the result.
    const double ulp700 = std::nextafter(700.0, Inf) - 700.0;
    const std::vector<double> a = {700.0, 700.0, -700.0, 1.5, 0.0, -708.9, 709.7, 709.9, -800.0, QNaN, Inf, -Inf};
    const std::vector<double> b = {ulp700 / 3, -ulp700 / 3, ulp700 / 3, 1e-17, 1e-300, 1e-14,
                                   1e-14,      0.0,         0.0,        0.0,   0.0,    0.0};
    std::vector<double> y(a.size());
    // The exponent is a[i] + b[i] as a two-part value; each b is far below an ulp of its a, or
    // zero.
    Native::vdExpOfSum(static_cast<int32_t>(a.size()), a.data(), b.data(), y.data());
    for (size_t i = 0; i < a.size(); ++i) {
        // The sum is formed in long double, so the ulp reference keeps the low part. The double
        // sum a[i] + b[i] gives only the special class.
        const long double sum = static_cast<long double>(a[i]) + b[i];
        ExpectMatches("vdExpOfSum", a[i], y[i], std::exp(a[i] + b[i]), std::exp(sum));
    }
    // 700 + ulp700/3 and 700 - ulp700/3 both round to 700.0 in double. Different outputs show that
    // the low part was used.
    EXPECT_NE(y[0], y[1]);
}

// ln a as hi + lo: the sum far closer to ln a than one double can be, and
// the special values in hi with lo = 0.
TEST_P(VectorMathAtLevel, LnSumCarriesTheLogarithmInTwoParts) {
    // The list covers a subnormal (1e-310), ln 0 = -inf, a negative argument (NaN), and ln 1 = 0
    // exactly.
    const std::vector<double> a = {3.0, 1.0000001, 0.7, 1e-310, 1e300, 10.0, 0.0, -1.0, Inf, QNaN, 1.0};
    std::vector<double> hi(a.size()), lo(a.size());
    Native::vdLnSum(static_cast<int32_t>(a.size()), a.data(), hi.data(), lo.data());
    for (size_t i = 0; i < a.size(); ++i) {
        const long double exact = std::log(static_cast<long double>(a[i]));
        // For infinite or NaN logarithms, hi must be <cmath>'s log bit for bit, or NaN wherever
        // the exact value is NaN, and lo must be zero.
        if (!std::isfinite(exact)) {
            EXPECT_TRUE(std::bit_cast<uint64_t>(hi[i]) == std::bit_cast<uint64_t>(std::log(a[i])) ||
                        (std::isnan(hi[i]) && std::isnan(exact)))
                << "ln(" << a[i] << ") = " << hi[i];
            EXPECT_EQ(lo[i], 0.0);
            continue;
        }
        const long double error = std::fabs(static_cast<long double>(hi[i]) + lo[i] - exact);
        // 2^-62 relative is far below a double's half ulp of 2^-53, so hi alone cannot pass; lo
        // must carry the rest. The 2^-60 absolute term covers results near zero, such as ln
        // 1.0000001.
        EXPECT_LE(error, 0x1p-60L + 0x1p-62L * std::fabs(exact)) << "ln(" << a[i] << ")";
    }
}

TEST_P(VectorMathAtLevel, SinCosFillsBothOutputs) {
    const auto& x = Arguments();
    const auto n = static_cast<int32_t>(x.size());
    std::vector<double> s(x.size()), c(x.size());
    // One call fills both arrays. Each output is checked separately against sin and cos of the
    // same argument.
    Native::vdSinCos(n, x.data(), s.data(), c.data());
    for (size_t i = 0; i < x.size(); ++i) {
        const long double lx = x[i];
        ExpectMatches("sin", x[i], s[i], std::sin(x[i]), std::sin(lx));
        ExpectMatches("cos", x[i], c[i], std::cos(x[i]), std::cos(lx));
    }
}

// Every count up to a few vectors of the widest kernels: each element as the
// kernel gives it for the whole array, and nothing written past the end.
TEST_P(VectorMathAtLevel, EveryCountFillsExactlyTheFirstNElements) {
    // An AVX-512 register holds 8 doubles, so 19 gives two full vectors plus a tail of 3, and
    // counts 1 to 18 pass through every tail length at every level.
    constexpr int32_t MaxCount = 19;
    // Every element at or past n must still hold this value after the call.
    constexpr double Guard = -12345.0;
    std::vector<double> x(MaxCount), b(MaxCount);
    for (int32_t i = 0; i < MaxCount; ++i) {
        // x runs from 0.37 to 7.03, all positive, so pow and powx stay finite. b runs from 1.5
        // down to -0.3.
        x[static_cast<size_t>(i)] = 0.37 * (i + 1);
        b[static_cast<size_t>(i)] = 1.5 - 0.1 * i;
    }
    // The first n elements must equal the whole-array result bit for bit, so a tail cannot be
    // computed by a path that rounds differently.
    auto expectPrefix = [&](const char* Name, const std::vector<double>& Full, const std::vector<double>& Got,
                            int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(Got[static_cast<size_t>(i)]),
                      std::bit_cast<uint64_t>(Full[static_cast<size_t>(i)]))
                << Name << " n=" << n << " i=" << i;
        for (int32_t i = n; i < MaxCount; ++i)
            EXPECT_EQ(Got[static_cast<size_t>(i)], Guard) << Name << " wrote past n=" << n;
    };
    for (const auto& c : UnaryCases()) {
        std::vector<double> full(MaxCount);
        c.Vector(MaxCount, x.data(), full.data());
        // n stops at 18; n = 19 is the full call that gives the reference.
        for (int32_t n = 1; n < MaxCount; ++n) {
            std::vector<double> y(MaxCount, Guard);
            c.Vector(n, x.data(), y.data());
            expectPrefix(c.Name, full, y, n);
        }
    }
    std::vector<double> fullPow(MaxCount), fullPowx(MaxCount), fullSin(MaxCount), fullCos(MaxCount);
    Native::vdPow(MaxCount, x.data(), b.data(), fullPow.data());
    Native::vdPowx(MaxCount, x.data(), 1.7, fullPowx.data());
    Native::vdSinCos(MaxCount, x.data(), fullSin.data(), fullCos.data());
    for (int32_t n = 1; n < MaxCount; ++n) {
        std::vector<double> p(MaxCount, Guard), px(MaxCount, Guard), s(MaxCount, Guard), c(MaxCount, Guard);
        Native::vdPow(n, x.data(), b.data(), p.data());
        Native::vdPowx(n, x.data(), 1.7, px.data());
        expectPrefix("vdPowx", fullPowx, px, n);
        Native::vdSinCos(n, x.data(), s.data(), c.data());
        expectPrefix("vdPow", fullPow, p, n);
        expectPrefix("vdSinCos sin", fullSin, s, n);
        expectPrefix("vdSinCos cos", fullCos, c, n);
    }
}

TEST(VectorMath, RunsOnTheWidestInstructionSetTheProcessorHas) {
    // The AVX2 level needs FMA as well as AVX2. If either is missing, the expected level falls
    // back to AVX or SSE2.
    const bool Avx2Fma = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    const auto expected = __builtin_cpu_supports("avx512f") ? Native::VectorLevel::Avx512
                          : Avx2Fma                         ? Native::VectorLevel::Avx2
                          : __builtin_cpu_supports("avx")   ? Native::VectorLevel::Avx
                                                            : Native::VectorLevel::Sse2;
    EXPECT_EQ(Native::WidestVectorLevel(), expected);
    // With no level chosen, the active level must be the widest one the processor has.
    EXPECT_EQ(Native::ActiveVectorLevel(), expected);
}

TEST(VectorMath, CountsOfZeroOrLessDoNothing) {
    double y = 7.0;
    const double a = 1.0;
    // A count of 0 and a negative count must both leave the output untouched.
    Native::vdExp(0, &a, &y);
    Native::vdLn(-3, &a, &y);
    EXPECT_EQ(y, 7.0);
}

TEST(VectorMath, PackAndUnpackRoundTrip) {
    const std::vector<double> a = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    // By increment: every third element, and back into a zeroed array.
    std::vector<double> packed(3), back(9, 0.0);
    // Takes 3 elements at a stride of 3, starting from the first.
    Native::vdPackI(3, a.data(), 3, packed.data());
    EXPECT_EQ(packed, (std::vector<double>{10, 13, 16}));
    // Writes back at the same stride; the elements between stay zero.
    Native::vdUnpackI(3, packed.data(), back.data(), 3);
    EXPECT_EQ(back, (std::vector<double>{10, 0, 0, 13, 0, 0, 16, 0, 0}));
    // By index vector.
    const std::vector<int32_t> index = {8, 0, 4};
    // packed[k] = a[index[k]], in index order rather than sorted order.
    Native::vdPackV(3, a.data(), index.data(), packed.data());
    EXPECT_EQ(packed, (std::vector<double>{18, 10, 14}));
    std::vector<double> scattered(9, -1.0);
    // Scatters packed[k] to scattered[index[k]]; all other elements keep -1.
    Native::vdUnpackV(3, packed.data(), scattered.data(), index.data());
    EXPECT_EQ(scattered, (std::vector<double>{10, -1, -1, -1, 14, -1, -1, -1, 18}));
    // By mask: n is the length of the mask.
    const std::vector<int32_t> mask = {0, 1, 0, 0, 1, 1, 0, 0, 1};
    std::vector<double> selected(4);
    // Takes the elements at nonzero mask positions, in order. There are 4 ones, which fills
    // selected exactly.
    Native::vdPackM(9, a.data(), mask.data(), selected.data());
    EXPECT_EQ(selected, (std::vector<double>{11, 14, 15, 18}));
    std::vector<double> restored(9, 0.0);
    // Writes the selected values back only at nonzero mask positions; the rest stay 0.
    Native::vdUnpackM(9, selected.data(), restored.data(), mask.data());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(restored[i], mask[i] ? a[i] : 0.0) << i;
}

TEST(VectorMath, ModeIsKeptPerThreadAndReturnedOnChange) {
    const uint32_t initial = Native::vmlGetMode();
    // The expected starting mode is high accuracy with the default error mode.
    EXPECT_EQ(initial, Native::VML_HA | Native::VML_ERRMODE_DEFAULT);
    // vmlSetMode returns the mode that was in force before the call.
    EXPECT_EQ(Native::vmlSetMode(Native::VML_EP | Native::VML_ERRMODE_IGNORE), initial);
    EXPECT_EQ(vmlgetmode(), Native::VML_EP | Native::VML_ERRMODE_IGNORE);
    // Restoring the initial mode keeps later tests on this thread at the default. The lowercase
    // names must read and write the same mode.
    EXPECT_EQ(vmlsetmode(initial), Native::VML_EP | Native::VML_ERRMODE_IGNORE);
}

TEST(VectorMath, RoutineVariablesReachTheKernels) {
    // Through the bound routine variables, as the vector code calls them.
    std::vector<double> x = {0.0, 1.0, -2.0, 8.0, 27.0};
    std::vector<double> y(5), s(5), c(5), p(5);
    // cbrt(27.0) must give exactly 3.0, which is stricter than the 1-ulp check.
    vdcbrt(5, x, y);
    EXPECT_EQ(y[4], 3.0);
    vdsincos(5, x, s, c);
    // Must equal std::sin(1.0) exactly, not just within an ulp.
    EXPECT_EQ(s[1], std::sin(1.0));
    EXPECT_EQ(c[0], 1.0);
    const std::vector<double> e(5, 2.0);
    // Squaring -2.0 checks a negative base with a whole exponent: 4.0 exactly.
    vdpow(5, x, e, p);
    EXPECT_EQ(p[2], 4.0);
    std::vector<double> packed(2);
    // Stride 2 takes x[0] and x[2].
    vdpacki(2, x, 2, packed);
    EXPECT_EQ(packed, (std::vector<double>{0.0, -2.0}));
}

} // namespace
