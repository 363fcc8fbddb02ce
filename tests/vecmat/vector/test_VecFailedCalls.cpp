// Calls that fail leave their object as it was; NaN in the data reaches the
// statistics that summarise it; what the writer stores, the reader reads.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

void Fill(TVec& V, const std::vector<double>& X) {
    V.Size(int32_t(X.size()), false);
    for (size_t i = 0; i < X.size(); ++i)
        V[int32_t(i)] = X[i];
}

// ---- A failed Size leaves the shape ---------------------------------------------------

TEST(VecFailedCalls, FailedSizeKeepsLengthAndKind) {
    struct TCase {
        int32_t Len;
        const char* Message;
    };
    const TCase Cases[] = {
        {-1, "SetLength: Value < 0"},
        {std::numeric_limits<int32_t>::max(), "SetActualLength: Value too large (2147483647)"},
    };
    for (const TCase& C : Cases) {
        TVec V;
        Fill(V, {1, 2, 3, 4, 5, 6});
        EXPECT_EQ(RaisedMessage([&] { V.Size(C.Len, true); }), C.Message);
        EXPECT_EQ(V.Length(), 6) << C.Len;
        EXPECT_FALSE(V.Complex()) << C.Len;
        EXPECT_EQ(V[5], 6.0);
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELRUNE_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELRUNE_NO_ADDRESS_LIMIT 1
#endif
#endif

// An allocation that fails (the address space of a child process limited to
// 2 GiB, the request 6.4 GB) leaves a matrix's shape and kind, and a vector's.
TEST(VecFailedCalls, FailedAllocationKeepsTheShape) {
#ifdef KELRUNE_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "sanitizers reserve more address space than the limit allows";
#else
    const pid_t Child = fork();
    ASSERT_NE(Child, -1);
    if (Child == 0) {
        const rlimit Limit{2ull << 30, 2ull << 30};
        setrlimit(RLIMIT_AS, &Limit);
        TQmat Q;
        Q.Size(2, 4, false);
        const std::string QMessage = RaisedMessage([&] { Q.Size(20000, 20000, true); });
        const bool QKept =
            QMessage.find("cannot allocate") != std::string::npos && Q.Rows() == 2 && Q.Cols() == 4 && !Q.Complex();
        TVec V;
        V.Size(6, false);
        const std::string VMessage = RaisedMessage([&] { V.Size(400000000, true); });
        const bool VKept = VMessage.find("cannot allocate") != std::string::npos && V.Length() == 6 && !V.Complex();
        _exit(QKept && VKept ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 0);
#endif
}

TEST(VecFailedCalls, AdoptRefusesWhatStorageCouldNotHold) {
    std::vector<TCplx> Few(4);
    TVec V;
    // The size test comes before the array is touched: no memory this large
    // is needed.
    EXPECT_EQ(RaisedMessage([&] { V.Adopt(Few.data(), 1 << 30, true); }), "Adopt: Len too large (1073741824)");
    EXPECT_EQ(V.Length(), 0);
    V.Adopt(Few.data(), 4, true);
    V.SetComplex(false);
    EXPECT_EQ(V.Length(), 8);
    V.Disown();
}

// Index values past the integer range are out of range, not converted.
TEST(VecFailedCalls, GatherAndScatterRefuseHugeIndexValues) {
    for (double Bad : {1e300, 9.2233720368547758e18, -1e300, NaN, std::numeric_limits<double>::infinity()}) {
        TVec X, Ind, Y;
        Fill(X, {10, 20, 30});
        Fill(Ind, {Bad, 0});
        EXPECT_EQ(RaisedMessage([&] { Y.Gather(X, &Ind, indVector); }), "Indexes.Values[i] out of range") << Bad;
        Fill(Y, {0, 0, 0});
        Fill(Ind, {Bad, 1});
        EXPECT_EQ(RaisedMessage([&] { Y.Scatter(X, &Ind, indVector); }), "Indexes.Values[i] out of range") << Bad;
    }
}

// ---- NaN in statistics ---------------------------------------------------------------

TEST(VecStatsNaN, MedianAndMaximumNormAreNaN) {
    TVec V, W;
    Fill(V, {1, NaN, 3, -2, 7});
    EXPECT_TRUE(std::isnan(V.Median())); // numpy.median gives nan
    EXPECT_TRUE(std::isnan(V.NormC()));  // as NormL1 and NormL2
    Fill(V, {NaN, 1, 5});
    EXPECT_TRUE(std::isnan(V.NormC()));
    Fill(W, {0, 1, 5});
    EXPECT_TRUE(std::isnan(V.NormC(W, false)));
    Fill(V, {1, 5, -7});
    EXPECT_EQ(V.NormC(), 7.0);
    EXPECT_EQ(V.Median(), 1.0);
}

TEST(VecStatsNaN, ComplexMeanOfNothingIsNaN) {
    TVec V;
    V.Size(0, true);
    TCplx M{1, 1};
    V.Mean(M);
    EXPECT_TRUE(std::isnan(M.Re));
    EXPECT_TRUE(std::isnan(M.Im));
}

// ---- Stream header fields --------------------------------------------------------------

// The header stores the tag as a single: the writer refuses tags that would
// read back as another number or that the reader refuses.
TEST(VecStreamTag, WriterRefusesWhatTheReaderCannotRead) {
    for (int32_t Tag : {16777217, 2147483584, std::numeric_limits<int32_t>::max()}) {
        TVec V;
        Fill(V, {1, 2});
        V.SetTag(Tag);
        TMemoryStream S;
        EXPECT_NE(RaisedMessage([&] { V.SaveToStream(S, prDouble, rnTrunc); }), "") << Tag;
        EXPECT_EQ(S.Size(), 0) << Tag;
    }
    for (int32_t Tag : {16777216, -16777216, 2147483520, 0, -7}) {
        TVec V, W;
        Fill(V, {1, 2});
        V.SetTag(Tag);
        TMemoryStream S;
        V.SaveToStream(S, prDouble, rnTrunc);
        S.Seek(0, soBeginning);
        W.LoadFromStream(S);
        EXPECT_EQ(W.Tag(), Tag);
    }
}

} // namespace
