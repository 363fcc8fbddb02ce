// Matrix elements as delimited text lines of a string list and as cells of a
// string grid.
//
// Readers parse everything into a cached work matrix first and only then
// write into Self, so text that does not parse, or a block that does not fit,
// raises and leaves Self as it was. Every range test is made whatever
// ConditionCheck says: the text comes from outside, and a block that ran
// past Self or the grid would write where it must not.
#include <algorithm>
#include <string>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/framework/Strings.h"

namespace Kelrune {

namespace {

// Raises Msg when Count items from Start run past Limit; 64-bit so that no
// sum of caller values can wrap.
void RequireFits(int64_t Start, int64_t Count, int64_t Limit, const char* Msg) { Require(Start + Count <= Limit, Msg); }

std::string ElementText(const TQmat& M, int32_t R, int32_t C, std::string_view ReFormat, std::string_view ImFormat) {
    if (M.Complex())
        return FormatCplx(M.CRowPtr(R)[C], ReFormat, ImFormat);
    return FormatSample(ReFormat, M.RowPtr(R)[C]);
}

// Writes the parsed block Work (complex) into Self at (Row, Col). A complex
// result makes a real Self complex first; otherwise a real Self takes the
// real parts and a complex Self the values as they are (zero imaginary
// parts).
void PlaceBlock(TQmat& Self, const TQmat& Work, int32_t Row, int32_t Col, bool ComplexResult) {
    if (ComplexResult && !Self.Complex())
        Self.ExtendToComplex(true);
    for (int32_t R = 0; R < Work.Rows(); ++R)
        for (int32_t C = 0; C < Work.Cols(); ++C) {
            const TCplx Z = Work.CRowPtr(R)[C];
            if (Self.Complex())
                Self.CRowPtr(Row + R)[Col + C] = Z;
            else
                Self.RowPtr(Row + R)[Col + C] = Z.Re;
        }
}

// Work := the ListLen lines from ListIndex split into Cols complex fields;
// fields a line lacks are 0. Returns whether an imaginary part is non-zero
// (NaN counts as non-zero).
bool ParseLines(const TStrings& Strings, int32_t ListIndex, int32_t ListLen, int32_t Cols, std::string_view Delimiter,
                TQmat& Work) {
    Work.Size(ListLen, Cols, true);
    Work.SetZero();
    bool AnyImaginary = false;
    for (int32_t R = 0; R < ListLen; ++R) {
        const std::string& Line = Strings.Strings(ListIndex + R);
        const int Length = static_cast<int>(Line.size());
        int Pos = 1;
        for (int32_t K = 0; Pos <= Length; ++K) {
            const TCplx Z = ExtractCplx(Line, Pos, Delimiter);
            Require(K <= Cols - 1, "k > AQmat.Cols-1");
            Work.CRowPtr(R)[K] = Z;
            AnyImaginary = AnyImaginary || Z.Im != 0.0;
        }
    }
    return AnyImaginary;
}

// Work := the RowCount x ColCount elements of kind IsComplex laid out in the
// grid from (SrcCol, SrcRow), as a complex matrix.
void ParseGrid(const TStringGrid& Grid, int32_t SrcRow, int32_t SrcCol, int32_t RowCount, int32_t ColCount,
               bool IsComplex, TQmat& Work) {
    Work.Size(RowCount, ColCount, true);
    const int32_t Parts = IsComplex ? 2 : 1;
    for (int32_t R = 0; R < RowCount; ++R)
        for (int32_t C = 0; C < ColCount; ++C) {
            const int32_t Cell = SrcCol + C * Parts;
            const double Re = StrToSample(Grid.Cells(Cell, SrcRow + R));
            const double Im = IsComplex ? StrToSample(Grid.Cells(Cell + 1, SrcRow + R)) : 0.0;
            Work.CRowPtr(R)[C] = {Re, Im};
        }
}

void CheckGridSource(const TStringGrid& Grid, int32_t SrcRow, int32_t SrcCol, int32_t RowCount, int32_t ColCount,
                     bool IsComplex) {
    RequireFits(SrcRow, RowCount, Grid.RowCount(), "(SrcRow + RowCount) > Src.RowCount");
    RequireFits(SrcCol, int64_t{ColCount} * (IsComplex ? 2 : 1), Grid.ColCount(),
                "(SrcCol + ColCount*(Byte(IsComplex)+1)) > Src.ColCount)");
}

} // namespace

// ---- String lists ------------------------------------------------------------------------------------

int32_t ColumnCount(const TStrings& Strings, int32_t Row, std::string_view Delimiter) {
    Require(Row <= Strings.Count() - 1, "Row > AList.Count-1");
    const std::string& Line = Strings.Strings(Row);
    if (Delimiter.empty())
        return 1;
    int32_t Count = 1;
    // Occurrences may overlap: each search starts one character after the
    // previous find. One that starts at the last character ends no field.
    for (std::size_t Found = Line.find(Delimiter); Found != std::string::npos;
         Found = Line.find(Delimiter, Found + 1)) {
        if (Found + 1 < Line.size())
            ++Count;
    }
    return Count;
}

void TQmat::ValuesToStrings(TStrings& Strings, int32_t ListIndex, int32_t Row, int32_t Col, int32_t RowCount,
                            int32_t ColCount, std::string_view Delimiter, std::string_view ReFormat,
                            std::string_view ImFormat) const {
    CheckNotNegative("(ListIndex < 0) or (Row < 0) or (Col < 0) or (RowCount < 0)", {ListIndex, Row, Col, RowCount});
    Require(ColCount >= 1, "TQmat.ValuesToStrings: ColCount < 1");
    RequireFits(Row, RowCount, FRows, "TQmat.ValuesToStrings: (Row + RowCount) > FRows");
    RequireFits(Col, ColCount, FCols, "TQmat.ValuesToStrings: (Col + ColCount) > FCols");
    for (int32_t K = 0; K < RowCount; ++K) {
        std::string Line;
        for (int32_t C = 0; C < ColCount; ++C) {
            if (C > 0)
                Line += Delimiter;
            Line += ElementText(*this, Row + K, Col + C, ReFormat, ImFormat);
        }
        const int64_t LineIndex = int64_t{ListIndex} + K;
        if (LineIndex < Strings.Count())
            Strings.SetStrings(static_cast<int32_t>(LineIndex), Line);
        else
            Strings.Add(Line);
    }
}

void TQmat::ValuesToStrings(TStrings& Strings, std::string_view Delimiter, std::string_view ReFormat,
                            std::string_view ImFormat) const {
    // A matrix without elements has no lines to write.
    if (ElementCount() == 0)
        return;
    ValuesToStrings(Strings, Strings.Count(), 0, 0, FRows, FCols, Delimiter, ReFormat, ImFormat);
}

TQmat& TQmat::StringsToValues(const TStrings& Strings, int32_t ListIndex, int32_t ListLen, int32_t Row, int32_t Col,
                              std::string_view Delimiter) {
    CheckNotNegative("(ListIndex < 0) or (ListLen < 0) or (Row < 0) or (Col < 0)", {ListIndex, ListLen, Row, Col});
    if (ListLen == 0)
        return *this;
    RequireFits(ListIndex, ListLen, Strings.Count(), "(ListIndex+ListLen-1) > Alist.Count");
    const int32_t Cols = ColumnCount(Strings, ListIndex, Delimiter);
    RequireFits(Row, ListLen, FRows, "(Row + ListLen-1) > fRows");
    RequireFits(Col, Cols, FCols, "(Col + ColumnCount) > fCols");
    TQmat* Work;
    TCacheGuard Guard(Work);
    const bool ComplexResult = ParseLines(Strings, ListIndex, ListLen, Cols, Delimiter, *Work);
    PlaceBlock(*this, *Work, Row, Col, ComplexResult);
    return *this;
}

TQmat& TQmat::StringsToValues(const TStrings& Strings, std::string_view Delimiter) {
    const int32_t Rows = Strings.Count();
    if (Rows == 0)
        return Size(0, 0, false);
    TQmat* Work;
    TCacheGuard Guard(Work);
    const int32_t Cols = ColumnCount(Strings, 0, Delimiter);
    const bool ComplexResult = ParseLines(Strings, 0, Rows, Cols, Delimiter, *Work);
    Size(Rows, Cols, ComplexResult);
    PlaceBlock(*this, *Work, 0, 0, ComplexResult);
    return *this;
}

// ---- String grids ------------------------------------------------------------------------------------

void TQmat::ValuesToGrid(TStringGrid& Grid, int32_t DstRow, int32_t DstCol, int32_t SrcRow, int32_t SrcCol,
                         int32_t RowCount, int32_t ColCount, std::string_view Format, bool Headers) const {
    CheckNotNegative("(DstRow < 0) or (DstCol < 0) or (SrcRow < 0) or (SrcCol < 0) or (RowCount < 0) or (ColCount < 0)",
                     {DstRow, DstCol, SrcRow, SrcCol, RowCount, ColCount});
    const int32_t Parts = FComplex ? 2 : 1;
    const int64_t H = Headers ? 1 : 0;
    // The whole block, with the header row and column, must be visible.
    RequireFits(int64_t{DstCol} + H, int64_t{ColCount} * Parts, Grid.ColCount(),
                "(Dst.ColCount+1) < (ColCount*(1+Integer(Src.Complex))+DstCol)");
    RequireFits(int64_t{DstRow} + H, RowCount, Grid.RowCount(), "(Dst.RowCount+1) < (RowCount+DstRow)");
    RequireFits(SrcRow, RowCount, FRows, "(SrcRow + RowCount) > Src.Rows");
    RequireFits(SrcCol, ColCount, FCols, "(SrcCol + ColCount) > Src.Cols");

    if (Headers) {
        for (int32_t R = 0; R < RowCount; ++R)
            Grid.SetCells(DstCol, DstRow + 1 + R, FormatSample("0", SrcRow + R));
        for (int32_t C = 0; C < ColCount; ++C) {
            if (FComplex) {
                Grid.SetCells(DstCol + 1 + 2 * C, DstRow, FormatSample("0", SrcCol + C) + "-Re");
                Grid.SetCells(DstCol + 2 + 2 * C, DstRow, FormatSample("0", SrcCol + C) + "-Im");
            } else {
                Grid.SetCells(DstCol + 1 + C, DstRow, FormatSample("0", SrcCol + C));
            }
        }
        ++DstRow;
        ++DstCol;
    }
    for (int32_t R = 0; R < RowCount; ++R)
        for (int32_t C = 0; C < ColCount; ++C) {
            if (FComplex) {
                const TCplx Z = CRowPtr(SrcRow + R)[SrcCol + C];
                Grid.SetCells(DstCol + 2 * C, DstRow + R, FormatSample(Format, Z.Re));
                Grid.SetCells(DstCol + 2 * C + 1, DstRow + R, FormatSample(Format, Z.Im));
            } else {
                Grid.SetCells(DstCol + C, DstRow + R, FormatSample(Format, RowPtr(SrcRow + R)[SrcCol + C]));
            }
        }
}

void TQmat::ValuesToGrid(TStringGrid& Grid, int32_t DstRow, int32_t DstCol, std::string_view Format,
                         bool Headers) const {
    ValuesToGrid(Grid, DstRow, DstCol, 0, 0, FRows, FCols, Format, Headers);
}

TQmat& TQmat::GridToValues(const TStringGrid& Grid, int32_t SrcRow, int32_t SrcCol, int32_t Row, int32_t Col,
                           int32_t RowCount, int32_t ColCount, bool IsComplex) {
    CheckNotNegative("(SrcRow < 0) or (SrcCol < 0) or (Row < 0) or (Col < 0) or (RowCount < 0) or (ColCount < 0)",
                     {SrcRow, SrcCol, Row, Col, RowCount, ColCount});
    RequireFits(Row, RowCount, FRows, "(Row + RowCount) > fRows");
    RequireFits(Col, ColCount, FCols, "(Col + ColCount) > fCols");
    CheckGridSource(Grid, SrcRow, SrcCol, RowCount, ColCount, IsComplex);
    if (RowCount == 0 || ColCount == 0)
        return *this;
    TQmat* Work;
    TCacheGuard Guard(Work);
    ParseGrid(Grid, SrcRow, SrcCol, RowCount, ColCount, IsComplex, *Work);
    PlaceBlock(*this, *Work, Row, Col, IsComplex);
    return *this;
}

TQmat& TQmat::GridToValues(const TStringGrid& Grid, bool IsComplex, bool Headers) {
    const int32_t H = Headers ? 1 : 0;
    const int32_t Rows = std::max(Grid.RowCount() - H, 0);
    const int32_t Cols = std::max(Grid.ColCount() - H, 0) / (IsComplex ? 2 : 1);
    TQmat* Work;
    TCacheGuard Guard(Work);
    ParseGrid(Grid, H, H, Rows, Cols, IsComplex, *Work);
    Size(Rows, Cols, IsComplex);
    PlaceBlock(*this, *Work, 0, 0, IsComplex);
    return *this;
}

} // namespace Kelrune
