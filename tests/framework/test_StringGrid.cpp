/*
 * Checks TStringGrid, a table of strings indexed column first and then row. It covers the default
 * 5 by 5 shape, resizing that keeps cells inside the new bounds and discards the rest, and
 * out-of-range indexes or a negative count raising "Grid index out of range".
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

TEST(StringGrid, DefaultShapeAndEmptyCells) {
    TStringGrid G;
    EXPECT_EQ(G.ColCount(), 5);
    EXPECT_EQ(G.RowCount(), 5);
    EXPECT_EQ(G.Cells(4, 4), "");
}

TEST(StringGrid, CellsAreAddressedColumnThenRow) {
    TStringGrid G(3, 2);
    G.SetCells(2, 0, "c2r0");
    G.SetCells(0, 1, "c0r1");
    EXPECT_EQ(G.Cells(2, 0), "c2r0");
    EXPECT_EQ(G.Cells(0, 1), "c0r1");
    EXPECT_EQ(G.Cells(0, 0), "");
}

TEST(StringGrid, ResizingKeepsTheCellsThatStayInside) {
    TStringGrid G(3, 3);
    for (int C = 0; C < 3; ++C)
        for (int R = 0; R < 3; ++R)
            G.SetCells(C, R, std::to_string(C) + "," + std::to_string(R));
    // After dropping column 2 and adding row 3, surviving cells keep their text and the new row is
    // empty.
    G.SetColCount(2);
    G.SetRowCount(4);
    EXPECT_EQ(G.Cells(1, 2), "1,2");
    EXPECT_EQ(G.Cells(0, 0), "0,0");
    EXPECT_EQ(G.Cells(1, 3), "");
    G.SetColCount(3);
    EXPECT_EQ(G.Cells(2, 1), ""); // a dropped column does not come back
}

TEST(StringGrid, CellsOutsideTheGridRaise) {
    TStringGrid G(2, 3);
    // Each pair lies one step outside a bound on a single axis, either past the top (2 columns, 3
    // rows) or below zero.
    for (const auto& Cell : std::initializer_list<std::pair<int, int>>{{2, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        const int C = Cell.first, R = Cell.second;
        EXPECT_EQ(RaisedMessage([&] { (void)G.Cells(C, R); }), "Grid index out of range") << C << "," << R;
        EXPECT_EQ(RaisedMessage([&] { G.SetCells(C, R, "x"); }), "Grid index out of range") << C << "," << R;
    }
    EXPECT_EQ(RaisedMessage([&] { G.SetRowCount(-1); }), "Grid index out of range");
    // A refused SetRowCount leaves the row count unchanged.
    EXPECT_EQ(G.RowCount(), 3);
}
