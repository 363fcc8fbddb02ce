/*
 * Serves a matrix to Qt views as a table with one header row and one header column. Show resets
 * the model and forgets all edits. data asks Cells, which returns a stored edit first and
 * otherwise has ValuesToGrid render that single element into a small scratch grid. setData stores
 * the user's text under (Row, Col). ReadBack writes those texts into a matrix shaped like the one
 * shown.
 */
#include "kelrune/tools/components/detail/EditGridModel.h"

#include <vector>

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune::Detail {

void TEditGridModel::Show(const TQmat* Matrix, const std::string& Format) {
    beginResetModel();
    FMatrix = Matrix;
    FFormat = Format;
    FEdits.clear();
    // Example: a complex 2x3 matrix gives 3 rows and 3*2+1 = 7 columns. A nil matrix gives one
    // cell.
    const int32_t Parts = Matrix && Matrix->Complex() ? 2 : 1;
    FRowCount = Matrix ? Matrix->Rows() + 1 : 1;
    FColCount = Matrix ? Matrix->Cols() * Parts + 1 : 1;
    endResetModel();
}

void TEditGridModel::SetEditable(bool Value) {
    // Skipping an unchanged value avoids a reset, which makes views drop their current state.
    if (Value == FEditable)
        return;
    beginResetModel();
    FEditable = Value;
    endResetModel();
}

std::string TEditGridModel::Cells(int32_t Col, int32_t Row) const {
    // The edits are keyed by (Row, Col), the reverse of this method's argument order.
    const auto Edit = FEdits.find({Row, Col});
    return Edit != FEdits.end() ? Edit->second : MatrixCell(Col, Row);
}

std::string TEditGridModel::MatrixCell(int32_t Col, int32_t Row) const {
    if (!FMatrix)
        return {};
    // Example: a 2x3 matrix shows "2x3" in the corner.
    if (Col == 0 && Row == 0)
        return std::to_string(FMatrix->Rows()) + "x" + std::to_string(FMatrix->Cols());
    ++FCellsMade;
    const int32_t Parts = FMatrix->Complex() ? 2 : 1;
    // Row 0 holds the column headers. Example: in a complex matrix, grid column 4 is matrix column
    // (4-1)/2 = 1, and its header text is read from scratch column 1 + (4-1)%2 = 2.
    if (Row == 0) {
        FMatrix->ValuesToGrid(FScratch, 0, 0, 0, (Col - 1) / Parts, 0, 1, FFormat, true);
        return FScratch.Cells(1 + (Col - 1) % Parts, 0);
    }
    if (Col == 0) {
        FMatrix->ValuesToGrid(FScratch, 0, 0, Row - 1, 0, 1, 0, FFormat, true);
        return FScratch.Cells(0, 1);
    }
    // A value cell: element (Row-1, (Col-1)/Parts) without headers. (Col-1)%Parts picks which of
    // the element's parts is shown.
    FMatrix->ValuesToGrid(FScratch, 0, 0, Row - 1, (Col - 1) / Parts, 1, 1, FFormat, false);
    return FScratch.Cells((Col - 1) % Parts, 0);
}

void TEditGridModel::ReadBack(TQmat& Target) const {
    // The same parse GridToValues makes of each cell.
    std::vector<std::pair<double*, double>> Values;
    Values.reserve(FEdits.size());
    for (const auto& [At, Text] : FEdits)
        Values.emplace_back(Target.RowPtr(At.first - 1) + (At.second - 1), StrToSample(Text));
    // Writes start only after every text has parsed.
    for (const auto& [Place, Value] : Values)
        *Place = Value;
}

// A table's cells have no children, so a valid parent has no rows.
int TEditGridModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FRowCount; }

int TEditGridModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FColCount; }

QVariant TEditGridModel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid())
        return {};
    switch (Role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(Cells(Index.column(), Index.row()));
        case Qt::BackgroundRole:
            // The header row and column are painted in the palette's button colour.
            if (IsFixed(Index.column(), Index.row()))
                return QGuiApplication::palette().brush(QPalette::Button);
            return {};
        case Qt::TextAlignmentRole:
            return IsFixed(Index.column(), Index.row()) ? QVariant(Qt::AlignCenter)
                                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

bool TEditGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    // Checking flags also rejects header cells and a read-only model, so an edit is stored only
    // for a value cell.
    if (!Index.isValid() || Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable))
        return false;
    FEdits[{Index.row(), Index.column()}] = Value.toString().toStdString();
    emit dataChanged(Index, Index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TEditGridModel::flags(const QModelIndex& Index) const {
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only value cells: the header row and column are always there.
    if (FEditable && FMatrix && Index.row() >= 1 && Index.column() >= 1)
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

} // namespace Kelrune::Detail
