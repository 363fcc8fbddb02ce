// The shared operand rules, driven through a stand-in object: anything with
// Length(), Complex() and ConditionCheck() (a matrix too) uses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// The checks read only Length, Complex and ConditionCheck, and SizeTarget needs only Size, which
// copies the model's length and complex flag. Check starts true, so CheckRangeIfEnabled tests
// unless a case clears it.
struct TFake {
    int32_t Len = 0;
    bool Cplx = false;
    bool Check = true;
    int32_t Length() const { return Len; }
    bool Complex() const { return Cplx; }
    bool ConditionCheck() const { return Check; }
    void Size(const TFake& Like) {
        Cplx = Like.Cplx;
        Len = Like.Len;
    }
};

// Each failing test raises its own string, so a case names the test that fired by the message
// RaisedMessage returns; an empty string means nothing was raised.
constexpr TPairMessages Pair{"len", "cplx", "alias"};

TEST(OperandsPair, TestsLengthThenComplexThenAliasing) {
    // Short differs from A in both length and complex flag, so its case shows the length test
    // comes first.
    const TFake A{4, false}, B{4, false}, Short{3, true};
    // Self has length 0 yet agreeing operands pass, so the target's size is not compared; aliasing
    // goes by identity, since B equals A in value and only passing the same object as target
    // raises.
    TFake Self{0, false};
    struct Case {
        const char* What;
        const TFake* X;
        const TFake* Y;
        const TFake* Target;
        std::string Expected;
    };
    const Case Cases[] = {
        {"agreeing operands", &A, &B, &Self, ""},
        {"length and complex differ: length wins", &A, &Short, &Self, "len"},
        {"target is the first operand", &A, &B, &A, "alias"},
        {"target is the second operand", &A, &B, &B, "alias"},
        {"operands alike twice is allowed", &A, &A, &Self, ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(RaisedMessage([&] { CheckPair(*C.Target, *C.X, *C.Y, Pair); }), C.Expected) << C.What;

    // Target A is also the first operand, so aliasing would fail too; getting cplx shows the
    // complex test runs first.
    const TFake Cplx{4, true};
    EXPECT_EQ(RaisedMessage([&] { CheckPair(A, A, Cplx, Pair); }), "cplx") << "complex before aliasing";
}

TEST(OperandsInPlace, SkipsTheComplexTestWhenTheFormAcceptsMixedOperands) {
    TFake Self{4, false};
    const TFake Vec{4, true}, Short{2, false};
    // A null complex message skips that test, so a complex operand against a real target of equal
    // length passes.
    EXPECT_EQ(RaisedMessage([&] { CheckInPlace(Self, Vec, {"len", nullptr, "alias"}); }), "");
    EXPECT_EQ(RaisedMessage([&] { CheckInPlace(Self, Vec, {"len", "cplx", "alias"}); }), "cplx");
    EXPECT_EQ(RaisedMessage([&] { CheckInPlace(Self, Self, {"len", "cplx", "alias"}); }), "alias");
    EXPECT_EQ(RaisedMessage([&] { CheckInPlace(Self, Short, {"len", "cplx", "alias"}); }), "len");
}

TEST(OperandsSizeTarget, TakesTheShapeOfItsModel) {
    TFake Self{9, false};
    SizeTarget(Self, TFake{3, true});
    EXPECT_EQ(Self.Len, 3);
    EXPECT_TRUE(Self.Cplx);
}

// Messages in order: negative count or index, first and second source end, target end, sources'
// complex flags, target's complex flag, the zero-based source the target's flag is compared with
// (here the second), and aliasing.
constexpr TRangeMessages Range{"neg", {"end1", "end2"}, "endT", "srcCplx", "tgtCplx", 1, "alias"};

TEST(OperandsRange, TestsInOrderAndReportsTheFirstFailure) {
    TFake Self{10, false};
    const TFake V1{5, false}, V2{6, true};
    struct Case {
        const char* What;
        int32_t I1, I2, Index, Len;
        const TFake* Target;
        std::string Expected;
        bool Work;
    };
    // V2 is complex and the target real: every range that passes its range
    // tests fails on the complex flags, which is what the order shows.
    const Case Cases[] = {
        {"negative Len before every end", 0, 0, 100, -1, &Self, "neg", false},
        {"negative Index", 0, 0, -1, 0, &Self, "neg", false},
        {"negative source index", -1, 0, 0, 0, &Self, "neg", false},
        {"Len 0 does nothing wherever Index is", 99, 99, 99, 0, &Self, "", false},
        {"first source end before the others", 1, 2, 7, 5, &Self, "end1", false},
        {"second source end", 0, 2, 7, 5, &Self, "end2", false},
        {"target end", 0, 1, 6, 5, &Self, "endT", false},
        {"sources' complex flags", 0, 1, 5, 5, &Self, "srcCplx", false},
    };
    // Self has length 10, V1 5, V2 6. With I1 1, Len 5 and Index 7 all three ends fail (6 > 5, 7 >
    // 6, 12 > 10), yet end1 is reported; each later case fixes one more end, and Index 5 reaching
    // exactly 10 leaves only the complex flags.
    for (const Case& C : Cases) {
        // Reset on each pass: a raise skips the assignment, and Len 0 returns false without
        // raising.
        bool Work = false;
        const std::string Msg = RaisedMessage([&] {
            Work = CheckRange(*C.Target, C.Index, C.Len, Range, TRangeSource{V1, C.I1}, TRangeSource{V2, C.I2});
        });
        EXPECT_EQ(Msg, C.Expected) << C.What;
        EXPECT_EQ(Work, C.Work) << C.What;
    }
}

TEST(OperandsRange, TargetComplexUsesTheNamedSourceAndAliasingComesLast) {
    TFake Self{10, true};
    const TFake V1{5, true}, V2{5, true}, R{5, false};
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, 0, 5, Range, TRangeSource{V1, 0}, TRangeSource{V2, 0}); }), "");
    TFake Real{10, false};
    // Both sources are complex and agree, so the only failure is the real target against the
    // second source.
    EXPECT_EQ(RaisedMessage([&] {
                  CheckRange(Real, 0, 5, Range, TRangeSource{V1, 0}, TRangeSource{V2, 0});
              }),
              "tgtCplx");
    // Self as first source passes the ends and flags (0 + 5 fits its length 10), so alias is the
    // last test made.
    EXPECT_EQ(RaisedMessage([&] {
                  CheckRange(Self, 0, 5, Range, TRangeSource{Self, 0}, TRangeSource{V2, 0});
              }),
              "alias");
    // With one source the target is compared with that source.
    constexpr TRangeMessages One{"neg", {"end", nullptr}, "endT", nullptr, "tgtCplx", 0, "alias"};
    // R is real and Self complex; with no second end and no source-complex message, only the
    // target flag test can fail.
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, 0, 5, One, TRangeSource{R, 0}); }), "tgtCplx");
}

TEST(OperandsRange, EndsAreComputedWithoutOverflow) {
    TFake Self{10, false};
    constexpr int32_t Big = std::numeric_limits<int32_t>::max();
    // A wrapped 32-bit Big + 2 would be negative and fit under length 10; the end test still
    // raises.
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, Big, 2, VecScalarRangeMessages("endT")); }), "endT");
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, 2, Big, VecScalarRangeMessages("endT")); }), "endT");
}

TEST(OperandsRange, WithoutConditionCheckOnlyTheCountDecides) {
    // Check is false: nothing raises even for negative values or ends past every length, and only
    // the positive count 4 returns true.
    TFake Self{3, false, false};
    const TFake Vec{1, true};
    bool Work = true;
    EXPECT_EQ(RaisedMessage([&] { Work = CheckRangeIfEnabled(Self, -5, 0, Range, TRangeSource{Vec, -1}); }), "");
    EXPECT_FALSE(Work);
    EXPECT_EQ(RaisedMessage([&] { Work = CheckRangeIfEnabled(Self, -5, -2, Range, TRangeSource{Vec, 7}); }), "");
    EXPECT_FALSE(Work);
    EXPECT_TRUE(CheckRangeIfEnabled(Self, 50, 4, Range, TRangeSource{Vec, 7}));
    Self.Check = true;
    // With the flag on, source index 7 plus 4 exceeds Vec's length 1.
    EXPECT_EQ(RaisedMessage([&] { CheckRangeIfEnabled(Self, 50, 4, Range, TRangeSource{Vec, 7}); }), "end1");
}

TEST(OperandsSingle, KindSignsAndRangeEnds) {
    const TFake Real{4, false}, Cplx{4, true};
    EXPECT_EQ(RaisedMessage([&] { CheckKind(Real, false, "kind"); }), "");
    EXPECT_EQ(RaisedMessage([&] { CheckKind(Cplx, false, "kind"); }), "kind");
    EXPECT_EQ(RaisedMessage([&] { CheckNotNegative("neg", {0, 3, 0}); }), "");
    EXPECT_EQ(RaisedMessage([&] { CheckNotNegative("neg", {0, 3, -1}); }), "neg");
    constexpr int32_t Big = std::numeric_limits<int32_t>::max();
    // 2 + 2 reaching exactly 4 passes, while Big + 2 raises instead of wrapping.
    EXPECT_EQ(RaisedMessage([&] { CheckRangeEnd(2, 2, 4, "end"); }), "");
    EXPECT_EQ(RaisedMessage([&] { CheckRangeEnd(Big, 2, 4, "end"); }), "end") << "no overflow";
}

TEST(OperandsRange, ANullTargetEndIsATestNotMade) {
    // A form that writes only into its source range (the source is tested,
    // the target is not).
    constexpr TRangeMessages SourceOnly{"neg", {"end", nullptr}, nullptr, nullptr, nullptr, 0, nullptr};
    // Self is complex with length 1, so a target end or complex test would fail; only the source
    // end counts: 3 + 2 fits Vec's 5, 4 + 2 does not.
    TFake Self{1, true};
    const TFake Vec{5, false};
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, 3, 2, SourceOnly, TRangeSource{Vec, 3}); }), "");
    EXPECT_EQ(RaisedMessage([&] { CheckRange(Self, 0, 2, SourceOnly, TRangeSource{Vec, 4}); }), "end");
}

} // namespace
