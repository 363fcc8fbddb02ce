#pragma once
// Filling and reading vectors through std::complex, for tests that compare
// vector operations with reference loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/CplxConvert.h"

namespace KelruneTest {

using C = std::complex<double>;
using CV = std::vector<C>;

inline CV RealParts(const CV& X) {
    CV R;
    for (C Z : X)
        R.push_back(Z.real());
    return R;
}

// X itself, or its real parts.
inline CV Kind(const CV& X, bool Complex) { return Complex ? X : RealParts(X); }

// A scalar function on std::complex values, and its image of X.
using TMap = std::function<C(C)>;

inline CV Map(const CV& X, const TMap& F) {
    CV R;
    for (C Z : X)
        R.push_back(F(Z));
    return R;
}

// Expected[Index..Index+Len) := F(X[XIndex..]).
inline CV MapRange(CV Expected, const CV& X, int XIndex, int Index, int Len, const TMap& F) {
    for (int I = 0; I < Len; ++I)
        Expected[Index + I] = F(X[XIndex + I]);
    return Expected;
}

// V := X, complex or the real parts.
inline void Set(Kelrune::TVec& V, const CV& X, bool Complex) {
    V.Size(static_cast<int32_t>(X.size()), Complex);
    for (size_t I = 0; I < X.size(); ++I) {
        if (Complex)
            V.CValues()[I] = ToCplx(X[I]);
        else
            V.Values()[I] = X[I].real();
    }
}

// V's elements; real ones as x + 0i.
inline CV Get(const Kelrune::TVec& V) {
    CV R;
    for (int32_t I = 0; I < V.Length(); ++I)
        R.push_back(V.Complex() ? ToStd(V.CValues()[I]) : C(V.Values()[I], 0.0));
    return R;
}

// V has the kind Complex and the values Expected, to a relative 1e-14.
inline void ExpectValues(const Kelrune::TVec& V, const CV& Expected, bool Complex, const std::string& What) {
    ASSERT_EQ(V.Complex(), Complex) << What;
    ASSERT_EQ(V.Length(), static_cast<int32_t>(Expected.size())) << What;
    const CV Got = Get(V);
    for (size_t I = 0; I < Expected.size(); ++I) {
        const double Tol = 1e-14 * std::max(1.0, std::abs(Expected[I]));
        EXPECT_NEAR(Got[I].real(), Expected[I].real(), Tol) << What << " element " << I;
        EXPECT_NEAR(Got[I].imag(), Expected[I].imag(), Tol) << What << " element " << I;
    }
}

// A fixture whose every test must return its temporaries to the cache.
class TCacheCheckedTest : public testing::Test {
protected:
    void SetUp() override { FUsed = Kelrune::VecCacheUsed.load(); }
    void TearDown() override { EXPECT_EQ(Kelrune::VecCacheUsed.load(), FUsed) << "a temporary was not returned"; }

private:
    int32_t FUsed = 0;
};

} // namespace KelruneTest
