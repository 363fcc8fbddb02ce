#pragma once
// A test fixture running each test on one instruction-set level of the vector
// mathematics; test_VectorMath.cpp instantiates it for every level.
#include <gtest/gtest.h>

#include <string>

#include "native/mathext/VectorMathLevel.h"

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

} // namespace Kelrune::Testing
