// Copying, gathering and reshaping vectors, against expected arrays written
// out by hand.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Every test returns its temporaries to the cache.
class VecCopy : public TCacheCheckedTest {};

// Real values r and complex values (r, 10 r) built from the same list, so one
// table serves both kinds.
CV Make(std::initializer_list<double> Values, bool Complex) {
    CV R;
    for (double X : Values)
        R.push_back(Complex ? C(X, 10 * X) : C(X, 0));
    return R;
}

void SetMade(TVec& V, std::initializer_list<double> Values, bool Complex) { Set(V, Make(Values, Complex), Complex); }

// A Rows x Cols matrix holding 0, 1, 2, ... in row-major order (complex:
// (k, 10 k)).
void SetCounting(TQmat& M, int32_t Rows, int32_t Cols, bool Complex) {
    std::vector<double> A;
    for (int32_t k = 0; k < Rows * Cols; ++k) {
        A.push_back(k);
        if (Complex)
            A.push_back(10.0 * k);
    }
    M.SetIt(Rows, Cols, Complex, A);
}

const bool Kinds[] = {false, true};

// ---- Copies ----------------------------------------------------------------------------

struct TCopyCase {
    int32_t VecIndex, Index, Len;
    std::initializer_list<double> Expected;
};

TEST_F(VecCopy, CopyRangeLeavesTheRestAndTheShape) {
    const TCopyCase Cases[] = {
        {0, 0, 3, {10, 11, 12, 4, 5}},
        {1, 2, 3, {1, 2, 11, 12, 13}},
        {3, 0, 1, {13, 2, 3, 4, 5}},
        {0, 4, 0, {1, 2, 3, 4, 5}},
    };
    for (bool Cx : Kinds)
        for (const TCopyCase& K : Cases) {
            TVec Src, V;
            SetMade(Src, {10, 11, 12, 13}, Cx);
            SetMade(V, {1, 2, 3, 4, 5}, Cx);
            V.Copy(Src, K.VecIndex, K.Index, K.Len);
            ExpectValues(V, Make(K.Expected, Cx), Cx, "Copy range");
        }
}

TEST_F(VecCopy, CopyRangeWithinOneVectorMovesOverlappingRuns) {
    TVec V;
    SetMade(V, {1, 2, 3, 4, 5}, true);
    V.Copy(V, 0, 1, 3);
    ExpectValues(V, Make({1, 1, 2, 3, 5}, true), true, "forwards");
    V.Copy(V, 2, 0, 3);
    ExpectValues(V, Make({2, 3, 5, 3, 5}, true), true, "backwards");
}

TEST_F(VecCopy, CopyRangeTestsOnlyUnderConditionCheck) {
    struct TCase {
        int32_t VecIndex, Index, Len;
        bool ComplexSrc;
        const char* Msg;
    };
    const TCase Cases[] = {
        {0, 0, -1, false, "Len < 0 or Index < 0 VecIndex < 0"},
        {-1, 0, 0, false, "Len < 0 or Index < 0 VecIndex < 0"},
        {0, 3, 3, false, "Index+Len > Length"},
        {2, 3, 3, false, "Index+Len > Length"}, // the target's end is tested first
        {2, 0, 3, false, "VecIndex+Len > Vec.Length"},
        {0, 0, 2, true, "Vec.Complex <> Complex"},
        {0, 5, 0, false, ""},
    };
    for (const TCase& K : Cases) {
        TVec Src, V;
        SetMade(Src, {10, 11, 12, 13}, K.ComplexSrc);
        SetMade(V, {1, 2, 3, 4, 5}, false);
        EXPECT_EQ(RaisedMessage([&] { V.Copy(Src, K.VecIndex, K.Index, K.Len); }), K.Msg);
        ExpectValues(V, Make({1, 2, 3, 4, 5}, false), false, K.Msg);
    }
    TVec Src, V;
    SetMade(Src, {10, 11}, false);
    SetMade(V, {1, 2}, false);
    V.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { V.Copy(Src, -4, -4, -1); }), "");
    ExpectValues(V, Make({1, 2}, false), false, "negative Len without checks does nothing");
}

TEST_F(VecCopy, CopyOfTwoVectorsConcatenates) {
    TVec A, B, V;
    Set(A, {{1, 2}}, true);
    Set(B, {{3, 4}}, true);
    V.Copy(A, B);
    ExpectValues(V, {{1, 2}, {3, 4}}, true, "complex");
    SetMade(A, {1, 2}, false);
    SetMade(B, {3}, false);
    V.Copy(A, B);
    ExpectValues(V, {1, 2, 3}, false, "real");
    EXPECT_EQ(RaisedMessage([&] { A.Copy(A, B); }), "Self = Vec1");
    EXPECT_EQ(RaisedMessage([&] { B.Copy(A, B); }), "Self = Vec2");
    SetMade(B, {3}, true);
    EXPECT_EQ(RaisedMessage([&] { V.Copy(A, B); }), "Vec1.Complex <> Vec2.Complex");
}

// ---- Matrices -------------------------------------------------------------------------

TEST_F(VecCopy, CopyQmatWholeAndRange) {
    for (bool Cx : Kinds) {
        TQmat M;
        SetCounting(M, 2, 3, Cx);
        TVec V;
        V.CopyQmat(M);
        ExpectValues(V, Make({0, 1, 2, 3, 4, 5}, Cx), Cx, "whole");
        SetMade(V, {-1, -1, -1, -1}, Cx);
        V.CopyQmat(M, 1, 0, 2, 3); // flat positions 2, 3, 4
        ExpectValues(V, Make({-1, 2, 3, 4}, Cx), Cx, "range");
    }
    TQmat Empty;
    Empty.Size(0, 0, true);
    TVec V;
    V.CopyQmat(Empty);
    ExpectValues(V, {}, true, "empty matrix");
}

TEST_F(VecCopy, CopyQmatRangeMessages) {
    struct TCase {
        int32_t Index, Row, Col, Len;
        bool Complex;
        const char* Msg;
    };
    const TCase Cases[] = {
        {0, 0, -1, 1, false, "(Len < 0) or (Index < 0) or (Row < 0) or (Col < 0)"},
        {0, 0, 0, 1, true, "Complex <> Qmat.Complex"},
        {2, 0, 0, 3, false, "Index+Len > Length"},
        {0, 1, 1, 3, false, "(StartPos+Len) > Qmat.Rows*Qmat.Cols"},
        {9, 9, 9, 0, false, ""},
    };
    TQmat M;
    SetCounting(M, 2, 3, false);
    for (const TCase& K : Cases) {
        TVec V;
        SetMade(V, {1, 2, 3, 4}, K.Complex);
        EXPECT_EQ(RaisedMessage([&] { V.CopyQmat(M, K.Index, K.Row, K.Col, K.Len); }), K.Msg);
    }
}

TEST_F(VecCopy, CopyQmatRangeWithoutConditionCheck) {
    TQmat M;
    SetCounting(M, 2, 3, true);
    TVec V;
    SetMade(V, {-1, -1}, true);
    V.SetConditionCheck(false);
    V.CopyQmat(M, 0, 1, 1, 2);
    ExpectValues(V, Make({4, 5}, true), true, "last two elements");
    EXPECT_EQ(RaisedMessage([&] { V.CopyQmat(M, -5, -5, -5, -1); }), "");
    ExpectValues(V, Make({4, 5}, true), true, "a negative count does nothing");
}

TEST_F(VecCopy, RowsColumnsAndDiagonals) {
    for (bool Cx : Kinds) {
        TQmat M; // 0 1 2 3 / 4 5 6 7 / 8 9 10 11
        SetCounting(M, 3, 4, Cx);
        TVec V;
        V.GetRow(M, 1);
        ExpectValues(V, Make({4, 5, 6, 7}, Cx), Cx, "row");
        V.GetCol(M, 2);
        ExpectValues(V, Make({2, 6, 10}, Cx), Cx, "column");
        V.GetRow(M, 2, 1, 2);
        ExpectValues(V, Make({9, 10}, Cx), Cx, "row run");
        V.GetCol(M, 1, 3, 2);
        ExpectValues(V, Make({7, 11}, Cx), Cx, "column run");
        SetMade(V, {-1, -1, -1, -1}, Cx);
        V.GetRow(M, 0, 1, 2, 2);
        ExpectValues(V, Make({-1, -1, 1, 2}, Cx), Cx, "row run into");
        V.GetCol(M, 0, 0, 1, 3);
        ExpectValues(V, Make({-1, 0, 4, 8}, Cx), Cx, "column run into");
        V.GetRow(M, 0, 0, 0);
        ExpectValues(V, {}, Cx, "empty row run");
        V.Diag(M, 0);
        ExpectValues(V, Make({0, 5, 10}, Cx), Cx, "main diagonal");
        V.Diag(M, 1);
        ExpectValues(V, Make({1, 6, 11}, Cx), Cx, "above");
        V.Diag(M, 3);
        ExpectValues(V, Make({3}, Cx), Cx, "top right");
        V.Diag(M, -2);
        ExpectValues(V, Make({8}, Cx), Cx, "below");
    }
}

TEST_F(VecCopy, DiagonalsOfSquareAndNonSquareMatrices) {
    TQmat M;
    SetCounting(M, 3, 3, false);
    TVec V;
    EXPECT_EQ(V.Diag(M, 1).Length(), 2);
    EXPECT_EQ(V.Diag(M, -2).Length(), 1);
    EXPECT_EQ(RaisedMessage([&] { V.Diag(M, 3); }), "k out of range");
    EXPECT_EQ(RaisedMessage([&] { V.Diag(M, -3); }), "k out of range");
    // A wide matrix: the main diagonal ends at the last row, not at Cols.
    SetCounting(M, 2, 4, false);
    V.Diag(M, 0);
    ExpectValues(V, {0, 5}, false, "wide main diagonal");
    // A tall one: above the diagonal it ends at the last column.
    SetCounting(M, 4, 2, false);
    V.Diag(M, 1);
    ExpectValues(V, {1}, false, "tall upper diagonal");
    EXPECT_EQ(RaisedMessage([&] { V.Diag(M, 2); }), "k out of range");
    TQmat Empty;
    SetMade(V, {7}, false);
    V.Diag(Empty, 0);
    ExpectValues(V, {7}, false, "empty matrix leaves Self");
}

TEST_F(VecCopy, RowAndColumnMessages) {
    TQmat M, Empty;
    SetCounting(M, 3, 4, false);
    TVec V, C4;
    SetMade(C4, {0, 0, 0, 0}, true);
    SetMade(V, {0, 0, 0, 0}, false);
    const std::pair<std::function<void()>, const char*> Cases[] = {
        {[&] { V.GetRow(Empty, 0); }, "Qmat.Rows*Qmat.Cols = 0"},
        {[&] { V.GetRow(M, 3); }, "Row > Qmat.Rows-1"},
        {[&] { V.GetRow(M, -1); }, "(Row < 0) or (Col < 0) or (Index < 0) or (Len < 0)"},
        {[&] { V.GetCol(Empty, 0); }, "Qmat.Rows*Qmat.Cols = 0"},
        {[&] { V.GetCol(M, 4); }, "Col > Qmat.Cols-1"},
        {[&] { V.GetRow(M, 3, 0, 1); }, "Row > (Qmat.Rows-1)"},
        {[&] { V.GetRow(M, 0, 2, 3); }, "(Col + Len) > (Qmat.Cols-1)"},
        {[&] { V.GetCol(M, 1, 0, 3); }, "(Row + Len) > Qmat.Rows "},
        {[&] { V.GetCol(M, 0, 4, 1); }, "Col > (Qmat.Cols-1)"},
        {[&] { V.GetRow(M, 0, 2, 0, 3); }, "(Col + Len) > Qmat.Cols"},
        {[&] { V.GetRow(M, 0, 0, 2, 3); }, "(Index + len) > Length"},
        {[&] { C4.GetRow(M, 0, 0, 0, 2); }, "Complex <> Qmat.Complex"},
        {[&] { V.GetCol(M, 1, 0, 0, 3); }, "(Row + Len) > Qmat.Rows "},
        {[&] { V.GetCol(M, 0, 0, 2, 3); }, "Index + Len > Length"},
        {[&] { C4.GetCol(M, 0, 0, 0, 2); }, "Complex <> Qmat.Complex"},
        {[&] { V.GetCol(M, 0, 0, 0, 0); }, ""},
    };
    for (const auto& [Action, Msg] : Cases)
        EXPECT_EQ(RaisedMessage(Action), Msg);
    // Without ConditionCheck a run inside the matrix is read the same way.
    V.SetConditionCheck(false);
    V.GetCol(M, 1, 1, 2);
    ExpectValues(V, {5, 9}, false, "unchecked column run");
}

// ---- Splitting and concatenating ----------------------------------------------------

TEST_F(VecCopy, SplitAtAnOffset) {
    for (bool Cx : Kinds) {
        TVec V, A, B;
        SetMade(V, {1, 2, 3, 4, 5}, Cx);
        V.Split(A, 2, B);
        ExpectValues(A, Make({1, 2}, Cx), Cx, "head");
        ExpectValues(B, Make({3, 4, 5}, Cx), Cx, "tail");
        V.Split(A, 0, B);
        ExpectValues(A, {}, Cx, "empty head");
        ExpectValues(B, Make({1, 2, 3, 4, 5}, Cx), Cx, "whole tail");
        EXPECT_EQ(RaisedMessage([&] { V.Split(A, 6, B); }), "Offset > fLength");
        EXPECT_EQ(RaisedMessage([&] { V.Split(A, -1, B); }), "Offset < 0");
        EXPECT_EQ(RaisedMessage([&] { V.Split(V, 1, B); }), "Self = Vec1");
        EXPECT_EQ(RaisedMessage([&] { V.Split(A, 1, V); }), "Self = Vec2");
    }
}

TEST_F(VecCopy, SplitIntoVectorsOfTheirOwnLength) {
    TVec V, A, B;
    SetMade(V, {1, 2, 3, 4, 5}, true);
    SetMade(A, {0, 0}, false); // takes Self's kind, keeps its Length
    SetMade(B, {0}, true);
    V.Split(std::array<TVec*, 3>{&A, nullptr, &B});
    ExpectValues(A, Make({1, 2}, true), true, "first");
    ExpectValues(B, Make({3}, true), true, "second");
    TVec Long;
    SetMade(Long, {0, 0, 0, 0}, true);
    EXPECT_EQ(RaisedMessage([&] { V.Split(std::array<TVec*, 2>{&A, &Long}); }), "Size mismatch at vec 2");
    EXPECT_EQ(RaisedMessage([&] { V.Split(std::array<TVec*, 1>{&V}); }), "Self = Dst[i]");
}

TEST_F(VecCopy, SplitIntoGivenSizes) {
    TVec V, A, B;
    SetMade(V, {1, 2, 3, 4, 5, 6}, false);
    const std::array<TVec*, 3> Dst{&A, nullptr, &B};
    V.Split(Dst, std::array<int32_t, 3>{2, 1, 3});
    ExpectValues(A, {1, 2}, false, "first");
    ExpectValues(B, {4, 5, 6}, false, "after the skipped one");
    SetMade(A, {9}, false);
    EXPECT_EQ(RaisedMessage([&] { V.Split(Dst, std::array<int32_t, 3>{2, 3, 2}); }), "Self.Length exceeded at vec 3");
    ExpectValues(A, {9}, false, "nothing written before the test fails");
    EXPECT_EQ(RaisedMessage([&] { V.Split(Dst, std::array<int32_t, 2>{1, 1}); }), "High(Dst) <> High(DstSize)");
    EXPECT_EQ(RaisedMessage([&] { V.Split(Dst, std::array<int32_t, 3>{1, -1, 1}); }), "DstSize[i] < 0");
}

TEST_F(VecCopy, ConcatMakesOneVector) {
    TVec A, B, V;
    Set(A, {{1, 0}, {0, 2}}, true);
    Set(B, {{3, 0}}, true);
    V.Concat(std::array<const TVec*, 2>{&A, &B});
    ExpectValues(V, {{1, 0}, {0, 2}, {3, 0}}, true, "complex");
    V.Concat({});
    ExpectValues(V, {}, false, "no sources");
    // The target among the sources is read as it was.
    SetMade(V, {7, 8}, false);
    SetMade(A, {1}, false);
    V.Concat(std::array<const TVec*, 3>{&V, &A, &V});
    ExpectValues(V, {7, 8, 1, 7, 8}, false, "Self as a source");
    SetMade(B, {3}, true);
    EXPECT_EQ(RaisedMessage([&] { V.Concat(std::array<const TVec*, 2>{&A, &B}); }), "src[i].Complex <> src[0].Complex");
    EXPECT_EQ(RaisedMessage([&] { V.Concat(std::array<const TVec*, 2>{&A, nullptr}); }), "src[i] = nil");
}

TEST_F(VecCopy, ConcatIntoARange) {
    TVec A, B, V;
    SetMade(A, {1, 2}, true);
    SetMade(B, {3, 4, 5}, true);
    SetMade(V, {0, 0, 0, 0, 0, 0}, true);
    V.Concat(1, std::array<const TVec*, 2>{&A, &B});
    ExpectValues(V, Make({0, 1, 2, 3, 4, 5}, true), true, "elements 1 to 5");
    SetMade(V, {0, 0, 0, 0, 0}, true);
    EXPECT_EQ(RaisedMessage([&] {
                  V.Concat(1, std::array<const TVec*, 2>{&A, &B});
              }),
              "(Index + Sum(Src[i].Length)) > Length");
    SetMade(V, {0, 0, 0, 0, 0, 0}, false);
    EXPECT_EQ(RaisedMessage([&] {
                  V.Concat(0, std::array<const TVec*, 2>{&A, &B});
              }),
              "src[i].Complex <> src[0].Complex");
    EXPECT_EQ(RaisedMessage([&] { V.Concat(-1, std::array<const TVec*, 1>{&A}); }), "Index < 0");
    // The target fits only alone: it stays as it is.
    SetMade(V, {1, 2, 3}, false);
    V.Concat(0, std::array<const TVec*, 1>{&V});
    ExpectValues(V, {1, 2, 3}, false, "Self alone");
}

// ---- Gather and scatter -----------------------------------------------------------

struct TSelectCase {
    const char* Name;
    TIndexType Type;
    std::initializer_list<double> Indexes;
    int32_t Increment, Offset;
    std::initializer_list<double> Expected;
};

TEST_F(VecCopy, GatherSelectsByStrideIndexOrMask) {
    const TSelectCase Cases[] = {
        {"stride 2 from 1", indIncrement, {}, 2, 1, {11, 13}},
        {"stride 1", indIncrement, {}, 1, 0, {10, 11, 12, 13, 14}},
        {"stride 3 from 2", indIncrement, {}, 3, 2, {12}},
        {"stride above length", indIncrement, {}, 6, 0, {}},
        {"index list, rounded", indVector, {4, 0.4, 2.6, 4}, 0, 0, {14, 10, 13, 14}},
        {"mask", indMask, {1, 0, 1, -1, 0.5}, 0, 0, {10, 12, 14}},
        {"empty mask", indMask, {0, 0, 0, 0, 0}, 0, 0, {}},
    };
    for (bool Cx : Kinds)
        for (const TSelectCase& K : Cases) {
            TVec X, Ind, V;
            SetMade(X, {10, 11, 12, 13, 14}, Cx);
            SetMade(Ind, K.Indexes, false);
            V.Gather(X, &Ind, K.Type, K.Increment, K.Offset);
            ExpectValues(V, Make(K.Expected, Cx), Cx, K.Name);
        }
}

TEST_F(VecCopy, GatherFromTheTargetItself) {
    TVec V, Ind;
    SetMade(V, {10, 11, 12, 13, 14}, true);
    V.Gather(V, nullptr, indIncrement, 2, 0);
    ExpectValues(V, Make({10, 12}, true), true, "stride");
    SetMade(V, {10, 11, 12, 13, 14}, false);
    SetMade(Ind, {4, 3, 2, 1, 0, 0}, false);
    V.Gather(V, &Ind, indVector);
    ExpectValues(V, {14, 13, 12, 11, 10, 10}, false, "reversed by index");
    SetMade(V, {2, 0, 1}, false);
    V.Gather(V, &V, indVector);
    ExpectValues(V, {1, 2, 0}, false, "the target as its own index list");
}

TEST_F(VecCopy, EmptySourcesSelectNothing) {
    for (bool Cx : Kinds) {
        TVec X, V, Mask;
        X.Size(0, Cx);
        V.Size(0, Cx);
        Mask.Size(0, false);
        V.Gather(X, nullptr, indIncrement, 3, 2);
        ExpectValues(V, {}, Cx, "stride over nothing");
        V.Scatter(X, nullptr, indIncrement, 3, 2);
        V.Gather(X, &Mask, indVector);
        V.Gather(X, &Mask, indMask);
        V.Scatter(X, &Mask, indMask);
        ExpectValues(V, {}, Cx, "masks over nothing");
    }
}

TEST_F(VecCopy, GatherMessages) {
    struct TCase {
        TIndexType Type;
        std::initializer_list<double> Indexes;
        int32_t Increment, Offset;
        const char* Msg;
    };
    const TCase Cases[] = {
        {indIncrement, {}, 2, 2, "Offset > (Increment-1)"},
        {indIncrement, {}, 0, 0, "Increment < 1"},
        {indIncrement, {}, 2, -1, "Offset < 0"},
        {indVector, {0, 5}, 0, 0, "Indexes.Values[Indexes.length-1] > (X.Length-1)"},
        {indVector, {5, 0}, 0, 0, "Indexes.Values[i] out of range"},
        {indVector, {-1, 0}, 0, 0, "Indexes.Values[i] out of range"},
        {indMask, {1, 1}, 0, 0, "X.Length <> Indexes.Length"},
    };
    for (const TCase& K : Cases) {
        TVec X, Ind, V;
        SetMade(X, {0, 1, 2, 3, 4}, false);
        SetMade(Ind, K.Indexes, false);
        SetMade(V, {7}, false);
        EXPECT_EQ(RaisedMessage([&] { V.Gather(X, &Ind, K.Type, K.Increment, K.Offset); }), K.Msg);
        ExpectValues(V, {7}, false, K.Msg);
    }
    TVec X, V;
    SetMade(X, {0, 1}, false);
    EXPECT_EQ(RaisedMessage([&] { V.Gather(X, nullptr, indMask); }), "Indexes = nil");
    EXPECT_EQ(RaisedMessage([&] { V.Gather(X, nullptr, indVector); }), "Indexes = nil");
    TVec Nan;
    SetMade(Nan, {std::nan(""), 0}, false);
    EXPECT_EQ(RaisedMessage([&] { V.Gather(X, &Nan, indVector); }), "Indexes.Values[i] out of range");
}

TEST_F(VecCopy, ScatterWritesOnlyTheSelectedElements) {
    const TSelectCase Cases[] = {
        {"stride 2 from 1", indIncrement, {}, 2, 1, {0, 8, 0, 9, 0, 0}},
        {"stride 3", indIncrement, {}, 3, 0, {8, 0, 0, 9, 0, 0}},
        {"index list", indVector, {5, 2.4}, 0, 0, {0, 0, 9, 0, 0, 8}},
        {"mask", indMask, {1, 0, 0, 1, 0, 0}, 0, 0, {8, 0, 0, 9, 0, 0}},
        {"shorter mask", indMask, {0, 1, 1}, 0, 0, {0, 8, 9}},
    };
    for (bool Cx : Kinds)
        for (const TSelectCase& K : Cases) {
            TVec X, Ind, V;
            SetMade(X, {8, 9}, Cx);
            SetMade(Ind, K.Indexes, false);
            SetMade(V, {0, 0, 0, 0, 0, 0}, Cx);
            V.Scatter(X, &Ind, K.Type, K.Increment, K.Offset);
            ExpectValues(V, Make(K.Expected, Cx), Cx, K.Name);
        }
}

TEST_F(VecCopy, ScatterMaskAsDescribed) {
    TVec X, Mask, V;
    SetMade(X, {8, 9}, false);
    SetMade(Mask, {1, 0, 1}, false);
    SetMade(V, {5, 6, 7}, false);
    V.Scatter(X, &Mask, indMask);
    ExpectValues(V, {8, 6, 9}, false, "the unselected element keeps its value");
    SetMade(X, {8}, false);
    EXPECT_EQ(RaisedMessage([&] { V.Scatter(X, &Mask, indMask); }), "i > X.Length");
    ExpectValues(V, {8, 6, 9}, false, "nothing written");
}

TEST_F(VecCopy, ScatterMessages) {
    struct TCase {
        TIndexType Type;
        std::initializer_list<double> Indexes;
        bool ComplexIndexes, ComplexX;
        int32_t Increment, Offset;
        const char* Msg;
    };
    const TCase Cases[] = {
        {indVector, {0}, true, false, 0, 0, "Indexes.Complex = True"},
        {indIncrement, {}, false, true, 1, 0, "X.Complex <> Complex"},
        {indIncrement, {}, false, false, 3, 0, "Length < X.Length*Increment"},
        {indIncrement, {}, false, false, 2, 2, "Offset > (Increment-1)"},
        {indIncrement, {}, false, false, 0, 0, "Increment < 1"},
        {indVector, {0, 5}, false, false, 0, 0, "Length < (Indexes.Values[Indexes.Length-1]-1)"},
        {indVector, {-1, 1}, false, false, 0, 0, "Indexes.Values[i] out of range"},
        {indVector, {0, 1, 2}, false, false, 0, 0, "X.Length < Indexes.Length"},
    };
    for (const TCase& K : Cases) {
        TVec X, Ind, V;
        SetMade(X, {8, 9}, K.ComplexX);
        SetMade(Ind, K.Indexes, K.ComplexIndexes);
        SetMade(V, {0, 0, 0, 0, 0}, false);
        EXPECT_EQ(RaisedMessage([&] { V.Scatter(X, &Ind, K.Type, K.Increment, K.Offset); }), K.Msg);
        ExpectValues(V, {0, 0, 0, 0, 0}, false, K.Msg);
    }
}

TEST_F(VecCopy, ScatterFromTheTargetItself) {
    TVec V;
    SetMade(V, {1, 2, 3, 4, 5, 6}, false);
    V.Scatter(V, nullptr, indIncrement, 1, 0);
    ExpectValues(V, {1, 2, 3, 4, 5, 6}, false, "stride 1 onto itself");
    TVec X;
    SetMade(V, {1, 0, 1, 1}, false);
    SetMade(X, {7, 8, 9}, false);
    V.Scatter(X, &V, indMask); // the mask is read as it was
    ExpectValues(V, {7, 0, 8, 9}, false, "the target as mask");
}

// ---- Filling from arrays -------------------------------------------------------------

TEST_F(VecCopy, SetItSizesFromTheArray) {
    const std::vector<double> D{1, 2, 3, 4, 5};
    const std::vector<float> F{1.5f, 2, 3, 4};
    const std::vector<int32_t> I{-1, 2, 3};
    TVec V;
    V.SetIt(true, D);
    ExpectValues(V, {{1, 2}, {3, 4}}, true, "complex pairs, odd number dropped");
    V.SetDouble(false, D);
    ExpectValues(V, {1, 2, 3, 4, 5}, false, "real doubles");
    V.SetSingle(true, F);
    ExpectValues(V, {{1.5, 2}, {3, 4}}, true, "singles");
    V.SetInteger(false, I);
    ExpectValues(V, {-1, 2, 3}, false, "integers");
    V.SetCplx(std::vector<TCplx>{{1, -1}, {2, -2}});
    ExpectValues(V, {{1, -1}, {2, -2}}, true, "complex elements");
}

TEST_F(VecCopy, SetItIntoExistingStorage) {
    TVec V;
    SetMade(V, {0, 0, 0, 0}, false);
    V.SetIt(std::vector<double>{7, 8});
    ExpectValues(V, {7, 8, 0, 0}, false, "from element 0");
    V.SetIt(2, 0, 2, std::vector<double>{5, 6});
    ExpectValues(V, {7, 8, 5, 6}, false, "range form");
    V.SetIt(1, std::vector<double>{1, 2});
    ExpectValues(V, {7, 1, 2, 6}, false, "from Index");
    V.SetInteger(3, std::vector<int32_t>{4});
    ExpectValues(V, {7, 1, 2, 4}, false, "integers from Index");
    SetMade(V, {0, 0, 0}, true);
    V.SetIt(1, std::vector<double>{1, 2, 3, 4, 5});
    ExpectValues(V, {{0, 0}, {1, 2}, {3, 4}}, true, "complex from Index");
    V.SetIt(0, 3, 1, std::vector<double>{0, 0, 0, 6, 7});
    ExpectValues(V, {{6, 7}, {1, 2}, {3, 4}}, true, "complex range form");
    V.SetCplx(2, std::vector<TCplx>{{9, 9}});
    ExpectValues(V, {{6, 7}, {1, 2}, {9, 9}}, true, "complex elements from Index");
}

TEST_F(VecCopy, SetItMessages) {
    TVec R, Cx;
    SetMade(R, {0, 0, 0}, false);
    SetMade(Cx, {0, 0}, true);
    const std::vector<double> Four{1, 2, 3, 4}, Six{1, 2, 3, 4, 5, 6};
    const std::pair<std::function<void()>, const char*> Cases[] = {
        {[&] { R.SetIt(Four); }, "(High(a)+1) > Length"},
        {[&] { Cx.SetIt(Six); }, "((High(A)+1) div 2) > Length"},
        {[&] {
             R.SetIt(1, std::vector<double>{1, 2, 3});
         },
         "(High(a)+1) > Length"},
        {[&] {
             R.SetDouble(1, std::vector<double>{1, 2, 3});
         },
         "(High(a)+1+Index) > Length"},
        {[&] {
             R.SetSingle(2, std::vector<float>{1, 2});
         },
         "(High(a)+1+Index) > Length"},
        {[&] {
             Cx.SetInteger(1, std::vector<int32_t>{1, 2, 3, 4});
         },
         "((High(A)+1) div 2) > Length"},
        {[&] { R.SetIt(-1, std::vector<double>{1}); }, "Index < 0"},
        {[&] { R.SetIt(2, 0, 2, Four); }, "(Len+Index) > Length"},
        {[&] { R.SetIt(0, 3, 2, Four); }, "(Len+AIndex) > Length(a)"},
        {[&] { Cx.SetIt(0, 1, 2, Four); }, "(Len+AIndex) > Length(a)"},
        {[&] { R.SetIt(0, -1, 1, Four); }, "(Len < 0) or (Index < 0) or (AIndex < 0)"},
        {[&] { R.SetIt(9, 9, 0, Four); }, ""},
        {[&] {
             R.SetCplx(0, std::vector<TCplx>{{1, 1}});
         },
         "not Complex"},
        {[&] {
             Cx.SetCplx(1, std::vector<TCplx>{{1, 1}, {2, 2}});
         },
         "(Index + a.Length) > Length"},
    };
    for (const auto& [Action, Msg] : Cases)
        EXPECT_EQ(RaisedMessage(Action), Msg);
    ExpectValues(R, {0, 0, 0}, false, "real target untouched");
    R.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { R.SetIt(std::vector<double>{5}); }), "");
    ExpectValues(R, {5, 0, 0}, false, "unchecked fill within the length");
}

// ---- Resizing and shifting ----------------------------------------------------------

TEST_F(VecCopy, ResizeKeepsTheHeadAndZeroesTheTail) {
    for (bool Cx : Kinds) {
        TVec V;
        SetMade(V, {1, 2, 3}, Cx);
        V.Resize(5, true);
        ExpectValues(V, Make({1, 2, 3, 0, 0}, Cx), Cx, "longer");
        V.Resize(2, true);
        ExpectValues(V, Make({1, 2}, Cx), Cx, "shorter");
        V.Resize(3, false);
        ExpectValues(V, Make({1, 2, 3}, Cx), Cx, "in place: the old value is still there");
    }
}

TEST_F(VecCopy, ResizeBeyondThePoolMinimumKeepsTheValues) {
    const int32_t Big = VecCacheElements.load() * 2 + 3;
    for (bool Cx : Kinds) {
        TVec V;
        V.Size(Big, Cx);
        for (int32_t i = 0; i < V.DoubleLength(); ++i)
            V.Values()[i] = i + 1;
        const std::vector<double> Before(V.Values().begin(), V.Values().end());
        V.Resize(Big * 3, true);
        ASSERT_EQ(V.Length(), Big * 3);
        for (int32_t i = 0; i < V.DoubleLength(); ++i)
            ASSERT_EQ(V.Values()[i], i < static_cast<int32_t>(Before.size()) ? Before[i] : 0.0) << i;
        V.Resize(4, false);
        ExpectValues(V, Cx ? CV{{1, 2}, {3, 4}, {5, 6}, {7, 8}} : CV{1, 2, 3, 4}, Cx, "back to the pool size");
    }
    TVec V;
    EXPECT_EQ(RaisedMessage([&] { V.Resize(-1, true); }), "SetLength: Value < 0");
}

TEST_F(VecCopy, ResizeFromAnotherVector) {
    TVec Src, V;
    SetMade(Src, {1, 2, 3}, true);
    V.Resize(Src, 5, true);
    ExpectValues(V, Make({1, 2, 3, 0, 0}, true), true, "three values and two zeros");
    V.Resize(Src, 2, true);
    ExpectValues(V, Make({1, 2}, true), true, "head");
    V.Resize(V, 3, true);
    ExpectValues(V, Make({1, 2, 0}, true), true, "itself");
}

TEST_F(VecCopy, ShiftMovesInPlace) {
    struct TCase {
        int32_t N;
        std::initializer_list<double> Expected;
    };
    const TCase Cases[] = {
        {2, {1, 2, 1, 2, 3}}, {-2, {3, 4, 5, 4, 5}}, {0, {1, 2, 3, 4, 5}},  {5, {1, 2, 3, 4, 5}},
        {6, {1, 2, 3, 4, 5}}, {-6, {1, 2, 3, 4, 5}}, {-4, {5, 2, 3, 4, 5}}, {INT32_MIN, {1, 2, 3, 4, 5}},
    };
    for (bool Cx : Kinds)
        for (const TCase& K : Cases) {
            TVec V;
            SetMade(V, {1, 2, 3, 4, 5}, Cx);
            V.Shift(K.N);
            ExpectValues(V, Make(K.Expected, Cx), Cx, "Shift " + std::to_string(K.N));
        }
    TVec Empty;
    Empty.Shift(1);
    EXPECT_EQ(Empty.Length(), 0);
}

} // namespace
