// The report buffer and the printf that UMFPACK prints through: C formatting
// with 15-digit %g, whole appends from several threads, and SuiteSparse's
// printing routed into the buffer while the library is loaded.
#include <gtest/gtest.h>

#include <SuiteSparse_config.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kelrune/core/sparse/Ansicrtl.h"

using namespace Kelrune;

namespace {

// Each test starts and ends with an empty buffer.
class ReportBuffer : public ::testing::Test {
protected:
    void SetUp() override { RtlStrings.Clear(); }
    void TearDown() override { RtlStrings.Clear(); }
};

} // namespace

TEST_F(ReportBuffer, PrintfFormatsLikeCAndAppends) {
    EXPECT_EQ(CPrintf("\trow %d : %g ", 3, 0.5), 13);
    EXPECT_EQ(RtlStrings.DataString(), "\trow 3 : 0.5 ");
    // Two %g conversions take two doubles in turn; the text is appended.
    CPrintf("%g|%g\n", 1.25, -2.0);
    EXPECT_EQ(RtlStrings.DataString(), "\trow 3 : 0.5 1.25|-2\n");
    EXPECT_EQ(RtlStrings.Size(), 21);
}

TEST_F(ReportBuffer, ConversionsOfTheReports) {
    const std::pair<std::function<int()>, std::string> Cases[] = {
        // %g without a precision: up to 15 significant digits, shortest form.
        {[] { return CPrintf("%g", 1.0 / 3.0); }, "0.333333333333333"},
        {[] { return CPrintf("%g", 1e20); }, "1e+20"},
        {[] { return CPrintf("%.3g", 1.0 / 3.0); }, "0.333"},
        {[] { return CPrintf("[%20g]", 0.25); }, "[                0.25]"},
        {[] { return CPrintf("[%20.2f]", 3.14159); }, "[                3.14]"},
        {[] { return CPrintf("[%20.0f]", 2.5e6); }, "[             2500000]"},
        {[] { return CPrintf("%d%% of %s", 50, "all"); }, "50% of all"},
        {[] { return CPrintf("%ld %5d|%-4d|", 1234567890123L, 7, -3); }, "1234567890123     7|-3  |"},
        {[] { return CPrintf("%*d|%.*f", 4, 9, 2, 0.125); }, "   9|0.12"},
    };
    for (const auto& [Print, Expected] : Cases) {
        RtlStrings.Clear();
        EXPECT_EQ(Print(), int(Expected.size())) << Expected;
        EXPECT_EQ(RtlStrings.DataString(), Expected);
    }
}

TEST_F(ReportBuffer, StoringConversionWritesNothing) {
    int Target = 77;
    CPrintf("ab%ncd", &Target);
    EXPECT_EQ(Target, 77);
    EXPECT_EQ(RtlStrings.DataString(), "abcd");
}

TEST_F(ReportBuffer, LongTextLandsWhole) {
    const std::string Long(1000, 'x');
    EXPECT_EQ(CPrintf("<%s>", Long.c_str()), 1002);
    EXPECT_EQ(RtlStrings.DataString(), "<" + Long + ">");
}

TEST_F(ReportBuffer, AppendsFromSeveralThreadsLandWhole) {
    constexpr int Threads = 8, Lines = 400;
    std::vector<std::thread> Workers;
    for (int t = 0; t < Threads; ++t)
        Workers.emplace_back([t] {
            for (int i = 0; i < Lines; ++i) {
                if (i % 2)
                    CPrintf("thread %d line %d\n", t, i);
                else
                    RtlStrings.WriteString("thread " + std::to_string(t) + " line " + std::to_string(i) + "\n");
            }
        });
    for (auto& W : Workers)
        W.join();
    const std::string Text = RtlStrings.DataString();
    std::vector<std::vector<int>> Seen(Threads, std::vector<int>(Lines, 0));
    std::size_t Start = 0, Count = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find('\n', Start);
        ASSERT_NE(End, std::string::npos);
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(Text.c_str() + Start, "thread %d line %d", &t, &i), 2) << Text.substr(Start, 40);
        ASSERT_TRUE(t >= 0 && t < Threads && i >= 0 && i < Lines);
        ++Seen[t][i];
        ++Count;
        Start = End + 1;
    }
    EXPECT_EQ(Count, std::size_t(Threads * Lines));
    for (const auto& Row : Seen)
        for (int n : Row)
            EXPECT_EQ(n, 1);
}

TEST_F(ReportBuffer, SuiteSparsePrintsIntoTheBuffer) {
    // The library routes SuiteSparse's printing when it is loaded.
    ASSERT_NE(SuiteSparse_config.printf_func, nullptr);
    SuiteSparse_config.printf_func("status %d\n", 0);
    EXPECT_EQ(RtlStrings.DataString(), "status 0\n");
}

TEST_F(ReportBuffer, StartAndStopFollowTheCounter) {
    // Loading the library started the module once; a second start and its
    // balancing stop leave the routing in place and the buffer as it was.
    RtlStrings.WriteString("kept");
    InitAnsicrtl();
    DoneAnsicrtl();
    EXPECT_EQ(SuiteSparse_config.printf_func, &CPrintf);
    EXPECT_EQ(RtlStrings.DataString(), "kept");
}
