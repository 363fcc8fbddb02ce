/*
 * Keeps the cells in one row-major vector of ColCount × RowCount strings. Every read and write
 * goes through CellIndex, which checks the address against the current counts. Both count setters
 * go through Resize, which rebuilds the vector.
 */
#include "kelrune/framework/StringGrid.h"

#include <algorithm>

#include "kelrune/framework/Exception.h"

namespace Kelrune {

namespace {

[[noreturn]] void RaiseGridIndex() { throw Exception("Grid index out of range"); }

} // namespace

TStringGrid::TStringGrid(int32_t ColCount, int32_t RowCount) { Resize(ColCount, RowCount); }

void TStringGrid::SetColCount(int32_t Value) { Resize(Value, FRowCount); }

void TStringGrid::SetRowCount(int32_t Value) { Resize(FColCount, Value); }

void TStringGrid::Resize(int32_t ColCount, int32_t RowCount) {
    // A negative count raises before anything changes, so the grid stays as it was.
    if (ColCount < 0 || RowCount < 0)
        RaiseGridIndex();
    // A new vector is needed because indices move when the column count changes: cell (1,2) sits
    // at 7 in a 3-wide grid and at 11 in a 5-wide one.
    std::vector<std::string> Cells(static_cast<std::size_t>(ColCount) * static_cast<std::size_t>(RowCount));
    const int32_t KeptCols = std::min(ColCount, FColCount);
    const int32_t KeptRows = std::min(RowCount, FRowCount);
    // CellIndex still sees the old counts here, which is why the counts are assigned only after
    // the move.
    for (int32_t Row = 0; Row < KeptRows; ++Row)
        for (int32_t Col = 0; Col < KeptCols; ++Col)
            Cells[static_cast<std::size_t>(Row) * ColCount + Col] = std::move(FCells[CellIndex(Col, Row)]);
    FCells = std::move(Cells);
    FColCount = ColCount;
    FRowCount = RowCount;
}

std::size_t TStringGrid::CellIndex(int32_t Col, int32_t Row) const {
    if (Col < 0 || Col >= FColCount || Row < 0 || Row >= FRowCount)
        RaiseGridIndex();
    return static_cast<std::size_t>(Row) * static_cast<std::size_t>(FColCount) + static_cast<std::size_t>(Col);
}

const std::string& TStringGrid::Cells(int32_t Col, int32_t Row) const { return FCells[CellIndex(Col, Row)]; }

void TStringGrid::SetCells(int32_t Col, int32_t Row, const std::string& Value) { FCells[CellIndex(Col, Row)] = Value; }

} // namespace Kelrune
