#pragma once
// A test fixture running each test on one instruction-set level of the vector
// mathematics (and so of the signal layer's element kernels);
// test_VectorMath.cpp and test_NspElementLevels.cpp instantiate it for every level.
#include <gtest/gtest.h>

#include <string>

#include "kelrune/native/simd/VectorLevel.h"

namespace Kelrune::Testing {

// Skipped where the processor lacks the level; the widest again afterwards.
class VectorMathAtLevel : public testing::TestWithParam<Native::VectorLevel> {
protected:
    void SetUp() override {
        if (Native::UseVectorLevel(GetParam()) != GetParam())
            GTEST_SKIP() << "the processor lacks this instruction set";
    }
    void TearDown() override { Native::UseVectorLevel(Native::WidestVectorLevel()); }
};

// The test-name suffix of a level.
inline std::string VectorLevelName(const testing::TestParamInfo<Native::VectorLevel>& Info) {
    switch (Info.param) {
        case Native::VectorLevel::Sse2:
            return "Sse2";
        case Native::VectorLevel::Avx:
            return "Avx";
        case Native::VectorLevel::Avx2:
            return "Avx2";
        case Native::VectorLevel::Avx512:
            return "Avx512";
    }
    return "Unknown";
}

} // namespace Kelrune::Testing
