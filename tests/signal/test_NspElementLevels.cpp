// The element kernels of the signal layer on every instruction-set level:
// each must give, to the bit, what the plain loop in element order gives,
// in every placement of target and sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/tests/mathext/VectorMathLevels.h"

namespace {

using Kelrune::TDCplx;

// Normal values of mixed magnitude with zeros of both signs, infinities,
// subnormals and NaN.
std::vector<double> Doubles(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-4.0, 4.0);
    std::uniform_int_distribution<int> kind(0, 19);
    std::vector<double> x(n);
    for (double& v : x) {
        switch (kind(gen)) {
            case 0:
                v = std::numeric_limits<double>::quiet_NaN();
                break;
            case 1:
                v = -std::numeric_limits<double>::infinity();
                break;
            case 2:
                v = std::numeric_limits<double>::denorm_min() * 3;
                break;
            case 3:
                v = -0.0;
                break;
            case 4:
                v = 0.0;
                break;
            default:
                v = u(gen) * std::ldexp(1.0, int(u(gen) * 100));
                break;
        }
    }
    return x;
}

// Equal to the bit, any NaN standing for any other: which of two NaN
// operands an instruction passes on (and so the sign of a NaN) is the
// compiler's choice of operand order, in the test's loop as in the kernels.
testing::AssertionResult SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (!(std::isnan(a[i]) && std::isnan(b[i])) && std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
            return testing::AssertionFailure() << "element " << i << ": " << a[i] << " instead of " << b[i];
    return testing::AssertionSuccess();
}

TDCplx* Cplx(double* p) { return reinterpret_cast<TDCplx*>(p); }

// One buffer holds the sources and the target at the given element offsets,
// so that in-place and overlapping placements use the same memory.
struct Placement {
    const char* name;
    int a, b, y; // offsets in elements
};
const Placement Placements[] = {
    {"apart", 0, 2000, 4000}, {"into a", 0, 2000, 0},     {"into b", 0, 2000, 2000},
    {"all one", 0, 0, 0},     {"y behind a", 3, 2000, 0}, {"y ahead of b", 0, 2000, 2003},
};

using RealBinary = std::function<void(const double*, const double*, double*, int)>;
using Op = std::function<double(double, double)>;

// The three-operand forms y = a op b, and the two-operand ones y op= b,
// which need y == a.
struct RealCase {
    const char* name;
    RealBinary routine;
    Op op;
    bool inPlaceOnly;
};

using ElementKernelsAtLevel = Kelrune::Testing::VectorMathAtLevel;

TEST_P(ElementKernelsAtLevel, RealSumsAndProductsMatchThePlainLoop) {
    const RealCase cases[] = {
        {"Add3", Kelrune::nspdbAdd3, std::plus<double>(), false},
        {"Sub3", Kelrune::nspdbSub3, std::minus<double>(), false},
        {"Mpy3", Kelrune::nspdbMpy3, std::multiplies<double>(), false},
        {"Add2", [](const double*, const double* b, double* y, int n) { Kelrune::nspdbAdd2(b, y, n); },
         std::plus<double>(), true},
        {"Sub2", [](const double*, const double* b, double* y, int n) { Kelrune::nspdbSub2(b, y, n); },
         std::minus<double>(), true},
        {"Mpy2", [](const double*, const double* b, double* y, int n) { Kelrune::nspdbMpy2(b, y, n); },
         std::multiplies<double>(), true},
    };
    const std::vector<double> data = Doubles(8000, 7);
    for (const RealCase& c : cases)
        for (const Placement& p : Placements) {
            if (c.inPlaceOnly && p.y != p.a)
                continue;
            for (int n : {1, 7, 64, 1001}) {
                std::vector<double> got = data, expected = data;
                c.routine(got.data() + p.a, got.data() + p.b, got.data() + p.y, n);
                for (int i = 0; i < n; ++i)
                    expected[p.y + i] = c.op(expected[p.a + i], expected[p.b + i]);
                EXPECT_TRUE(SameBits(got, expected)) << c.name << " " << p.name << " n=" << n;
            }
        }
}

TEST_P(ElementKernelsAtLevel, RealScalarFormsMatchThePlainLoop) {
    const std::vector<double> data = Doubles(3000, 8);
    for (double v : {2.5, -0.0, std::numeric_limits<double>::infinity(), 1e-310})
        for (int n : {1, 7, 64, 1001}) {
            std::vector<double> sum = data, product = data, expectedSum = data, expectedProduct = data;
            Kelrune::nspdbAdd1(v, sum.data() + 5, n);
            Kelrune::nspdbMpy1(v, product.data() + 5, n);
            for (int i = 5; i < 5 + n; ++i) {
                expectedSum[i] = expectedSum[i] + v;
                expectedProduct[i] = expectedProduct[i] * v;
            }
            EXPECT_TRUE(SameBits(sum, expectedSum)) << "Add1 " << v << " n=" << n;
            EXPECT_TRUE(SameBits(product, expectedProduct)) << "Mpy1 " << v << " n=" << n;
        }
}

void CplxProduct(const double* a, const double* b, double* y) {
    const double re = a[0] * b[0] - a[1] * b[1];
    const double im = a[0] * b[1] + a[1] * b[0];
    y[0] = re;
    y[1] = im;
}

TEST_P(ElementKernelsAtLevel, ComplexProductsMatchThePlainLoop) {
    const std::vector<double> data = Doubles(16000, 9);
    for (const Placement& p : Placements)
        for (int n : {1, 7, 64, 1001}) {
            std::vector<double> three = data, two = data, expected = data;
            double* base = three.data();
            Kelrune::nspzbMpy3(Cplx(base) + p.a, Cplx(base) + p.b, Cplx(base) + p.y, n);
            for (int i = 0; i < n; ++i)
                CplxProduct(&expected[2 * (p.a + i)], &expected[2 * (p.b + i)], &expected[2 * (p.y + i)]);
            EXPECT_TRUE(SameBits(three, expected)) << "Mpy3 " << p.name << " n=" << n;
            if (p.y == p.a) {
                Kelrune::nspzbMpy2(Cplx(two.data()) + p.b, Cplx(two.data()) + p.y, n);
                EXPECT_TRUE(SameBits(two, expected)) << "Mpy2 " << p.name << " n=" << n;
            }
        }
}

TEST_P(ElementKernelsAtLevel, ComplexScalarFormsMatchThePlainLoop) {
    const std::vector<double> data = Doubles(3000, 10);
    for (TDCplx v : {TDCplx{2.5, -1.25}, TDCplx{0.0, -0.0}, TDCplx{std::numeric_limits<double>::infinity(), 1.0}})
        for (int n : {1, 7, 64, 1001}) {
            std::vector<double> sum = data, product = data, expectedSum = data, expectedProduct = data;
            Kelrune::nspzbAdd1(v, Cplx(sum.data()) + 3, n);
            Kelrune::nspzbMpy1(v, Cplx(product.data()) + 3, n);
            const double vd[2] = {v.Re, v.Im};
            for (int i = 3; i < 3 + n; ++i) {
                expectedSum[2 * i] = expectedSum[2 * i] + v.Re;
                expectedSum[2 * i + 1] = expectedSum[2 * i + 1] + v.Im;
                CplxProduct(&expectedProduct[2 * i], vd, &expectedProduct[2 * i]);
            }
            EXPECT_TRUE(SameBits(sum, expectedSum)) << "Add1 n=" << n;
            EXPECT_TRUE(SameBits(product, expectedProduct)) << "Mpy1 n=" << n;
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, ElementKernelsAtLevel,
                         testing::Values(Kelrune::Native::VectorLevel::Sse2, Kelrune::Native::VectorLevel::Avx,
                                         Kelrune::Native::VectorLevel::Avx2, Kelrune::Native::VectorLevel::Avx512),
                         Kelrune::Testing::VectorLevelName);

} // namespace
