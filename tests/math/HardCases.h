#pragma once
// Arguments whose correctly rounded results come from mpmath (the generators
// under data/), and their check: the result must be that very double.
#include <gtest/gtest.h>

#include <cstddef>
#include <ios>

struct HardCase {
    double X, Want;
};

inline void ExpectCorrectlyRounded(const char* Name, double (*F)(double), const HardCase* Cases, std::size_t Count) {
    for (std::size_t i = 0; i < Count; ++i)
        EXPECT_EQ(F(Cases[i].X), Cases[i].Want) << Name << "(" << std::hexfloat << Cases[i].X << ")";
}
