/*
 * Tests TStringList through a TStrings reference, so every call goes through the base interface.
 * It covers adding, inserting, deleting, Text ending each string with a newline, SetText splitting
 * on CRLF, LF and CR, and index errors.
 */
#include <gtest/gtest.h>

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;

namespace {

// Returns the message raised by operator[] at Index; the result of the access itself is discarded.
std::string IndexError(TStrings& L, int32_t Index) {
    return KelruneTest::RaisedMessage([&] { (void)L[Index]; });
}

} // namespace

TEST(StringList, AddCountIndexAndText) {
    TStringList L;
    TStrings& S = L;
    EXPECT_EQ(S.Add("one"), 0);
    EXPECT_EQ(S.Add(""), 1);
    EXPECT_EQ(S.Add("three"), 2);
    EXPECT_EQ(S.Count(), 3);
    EXPECT_EQ(S[0], "one");
    EXPECT_EQ(S.Strings(2), "three");
    // The empty string still gets its own line.
    EXPECT_EQ(S.Text(), "one\n\nthree\n");
    S.Insert(0, "zero");
    // After the insert, the list is zero, one, "", three, so Delete(2) removes the empty string.
    S.Delete(2);
    S.SetStrings(1, "uno");
    EXPECT_EQ(S.Text(), "zero\nuno\nthree\n");
    S.Clear();
    EXPECT_EQ(S.Count(), 0);
    EXPECT_EQ(S.Text(), "");
}

TEST(StringList, SetTextSplitsAtEveryLineBreakKind) {
    TStringList L;
    L.Add("old");
    // SetText replaces the old contents; "\r\n" is a single break and "\n\n" yields an empty line,
    // which makes 6 items.
    L.SetText("a\r\nb\nc\rd\n\ne");
    ASSERT_EQ(L.Count(), 6);
    EXPECT_EQ(L.Text(), "a\nb\nc\nd\n\ne\n");
    // A trailing break adds no empty last item.
    L.SetText("x\n");
    EXPECT_EQ(L.Count(), 1);
}

TEST(StringList, IndexOutsideTheListRaises) {
    TStringList L;
    L.Add("a");
    EXPECT_EQ(IndexError(L, 1), "List index out of bounds (1)");
    EXPECT_EQ(IndexError(L, -1), "List index out of bounds (-1)");
    // Insert at 3 is past the count of 1, so it raises and the count stays 1.
    EXPECT_THROW(L.Insert(3, "x"), Exception);
    EXPECT_THROW(L.Delete(1), Exception);
    EXPECT_EQ(L.Count(), 1);
}
