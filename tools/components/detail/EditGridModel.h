#pragma once
// The grid editor's cells as a Qt table model over the working matrix: the
// grid of the library's ValuesToGrid with its numbered header row and column
// and the size in the corner cell. Cell texts are made on demand, one cell at
// a time by ValuesToGrid itself, so a large matrix costs nothing up front;
// only the cells the user edits are stored, until they are read back.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include <QAbstractTableModel>

#include "kelrune/framework/StringGrid.h"

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Detail {

class TEditGridModel : public QAbstractTableModel {
public:
    explicit TEditGridModel(QObject* Parent) : QAbstractTableModel(Parent) {}

    // Shows Matrix (not owned; nil shows an empty grid) with Format ('' is the
    // general format) and forgets every edit.
    void Show(const TQmat* Matrix, const std::string& Format);
    void SetEditable(bool Value);

    // The grid: Rows + 1 rows, Cols x (2 when complex, else 1) + 1 columns;
    // one fixed row and column when there is more than one of each.
    int32_t GridRowCount() const noexcept { return FRowCount; }
    int32_t GridColCount() const noexcept { return FColCount; }
    int32_t FixedRows() const noexcept { return FRowCount > 1 ? 1 : 0; }
    int32_t FixedCols() const noexcept { return FColCount > 1 ? 1 : 0; }
    // The text of cell (Col, Row): the user's edit, else the matrix's.
    std::string Cells(int32_t Col, int32_t Row) const;
    // Cell texts made from the matrix so far (each cell shown counts).
    int64_t CellsMade() const noexcept { return FCellsMade; }

    bool HasEdits() const noexcept { return !FEdits.empty(); }
    // Writes the edited cells into Target (shaped like the shown matrix); every
    // edit is parsed first, so a cell that is no number raises the conversion
    // error and leaves Target as it was.
    void ReadBack(TQmat& Target) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    bool IsFixed(int32_t Col, int32_t Row) const { return Row < FixedRows() || Col < FixedCols(); }
    std::string MatrixCell(int32_t Col, int32_t Row) const;

    const TQmat* FMatrix = nullptr;
    std::string FFormat;
    bool FEditable = false;
    int32_t FRowCount = 1;
    int32_t FColCount = 1;
    std::map<std::pair<int32_t, int32_t>, std::string> FEdits; // (Row, Col) -> text
    // One element with its headers, written by ValuesToGrid for each cell.
    mutable TStringGrid FScratch{3, 2};
    mutable int64_t FCellsMade = 0;
};

} // namespace Kelrune::Detail
