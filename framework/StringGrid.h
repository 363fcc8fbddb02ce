#pragma once
// A headless string grid: the cell model behind grid editors. Cells are
// addressed (Col, Row) from 0; a grid shows ColCount columns and RowCount
// rows. Changing the counts keeps the cells that stay inside; new cells are
// empty.
#include <cstdint>
#include <string>
#include <vector>

namespace Kelrune {

class TStringGrid {
public:
    // The framework's default grid: 5 columns by 5 rows.
    TStringGrid() : TStringGrid(5, 5) {}
    // Negative counts raise "Grid index out of range".
    TStringGrid(int32_t ColCount, int32_t RowCount);

    int32_t ColCount() const noexcept { return FColCount; }
    int32_t RowCount() const noexcept { return FRowCount; }
    void SetColCount(int32_t Value);
    void SetRowCount(int32_t Value);

    // The cell's text. A cell outside the grid raises "Grid index out of
    // range", so nothing is read or written where the grid cannot show it.
    const std::string& Cells(int32_t Col, int32_t Row) const;
    void SetCells(int32_t Col, int32_t Row, const std::string& Value);

private:
    void Resize(int32_t ColCount, int32_t RowCount);
    std::size_t CellIndex(int32_t Col, int32_t Row) const;

    int32_t FColCount = 0;
    int32_t FRowCount = 0;
    std::vector<std::string> FCells; // row-major
};

} // namespace Kelrune
