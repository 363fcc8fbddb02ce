// Vector elements as lines of a string list and as cells of a string grid.
#include <algorithm>
#include <string>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/framework/Strings.h"

namespace Kelrune {

namespace {

// Raises Msg when Count cells from Start run past Limit; 64-bit so that no
// sum of caller values can wrap.
void RequireFits(int64_t Start, int64_t Count, int64_t Limit, const char* Msg) { Require(Start + Count <= Limit, Msg); }

// A complex element uses both formats; a real element uses only ReFormat.
std::string ElementText(const TVec& V, int32_t I, std::string_view ReFormat, std::string_view ImFormat) {
    if (V.Complex())
        return FormatCplx(V.CValues()[I], ReFormat, ImFormat);
    return FormatSample(ReFormat, V.Values()[I]);
}

// The grid must hold Len elements of the given kind from (SrcCol, SrcRow) in
// the layout ValuesToGrid writes.
void CheckGridSource(const TStringGrid& Src, int32_t SrcRow, int32_t SrcCol, int32_t Len, bool IsComplex,
                     bool Vertical) {
    // Cells per element: the imaginary part takes the cell after the real part.
    const int64_t Parts = IsComplex ? 2 : 1;
    if (Vertical) {
        // In vertical layout elements run down the rows. For example, SrcRow 1 and Len 5 need
        // RowCount of at least 6.
        RequireFits(SrcRow, Len, Src.RowCount(), "((SrcRow + Len) > Src.RowCount) and Vertical");
        RequireFits(SrcCol, Parts, Src.ColCount(), "(SrcCol+(Byte(IsComplex)+1)) > Src.ColCount");
    } else {
        RequireFits(SrcRow, 1, Src.RowCount(), "(SrcRow+1) > Src.RowCount");
        // In horizontal layout elements run across one row. Three complex elements from SrcCol 1
        // need ColCount of at least 7.
        RequireFits(SrcCol, Len * Parts, Src.ColCount(), "((SrcCol + Len) > Src.ColCount) and not Vertical");
    }
}

// The cell holding part Part (0 real, 1 imaginary) of element K.
const std::string& SourceCell(const TStringGrid& Src, int32_t SrcRow, int32_t SrcCol, int32_t K, int32_t Part,
                              bool IsComplex, bool Vertical) {
    // Example: horizontal, complex, K 2, Part 1, SrcCol 1 gives column 1 + 4 + 1 = 6.
    if (Vertical)
        return Src.Cells(SrcCol + Part, SrcRow + K);
    return Src.Cells(SrcCol + K * (IsComplex ? 2 : 1) + Part, SrcRow);
}

} // namespace

// ---- String lists ------------------------------------------------------------------------------------

void TVec::ValuesToStrings(TStrings& Strings, std::string_view ReFormat, std::string_view ImFormat) const {
    // ListIndex equals Count, so every element is appended as a new line.
    ValuesToStrings(Strings, Strings.Count(), 0, Length(), ReFormat, ImFormat);
}

// Lines from ListIndex up to the list's end are overwritten and the rest are added. If ListIndex
// is past Count, lines are appended at the current end, so no gap is made. For example, with Count
// 3 and ListIndex 10, the lines land at 3, 4 and so on.
void TVec::ValuesToStrings(TStrings& Strings, int32_t ListIndex, int32_t Index, int32_t Len, std::string_view ReFormat,
                           std::string_view ImFormat) const {
    CheckNotNegative("(Len < 0) or (Index < 0) or (ListIndex < 0)", {Len, Index, ListIndex});
    CheckRangeEnd(Index, Len, Length(), "Index + Len > fLength");
    for (int32_t K = 0; K < Len; ++K) {
        const std::string Line = ElementText(*this, Index + K, ReFormat, ImFormat);
        // The sum is widened so that ListIndex + K cannot wrap.
        const int64_t LineIndex = static_cast<int64_t>(ListIndex) + K;
        if (LineIndex < Strings.Count())
            Strings.SetStrings(static_cast<int32_t>(LineIndex), Line);
        else
            Strings.Add(Line);
    }
}

// A negative Len means the list's whole count. The checks that follow then require Index + Count
// to be at most Length and ListIndex to be 0 for a non-empty list.
TVec& TVec::StringsToValues(const TStrings& Strings, int32_t ListIndex, int32_t Index, int32_t Len) {
    CheckNotNegative("(Index < 0) or (ListIndex < 0)", {Index, ListIndex});
    if (Len < 0)
        Len = Strings.Count();
    CheckRangeEnd(Index, Len, Length(), "(Index + Len) > fLength");
    RequireFits(ListIndex, Len, Strings.Count(), "ListIndex + Len > AList.Count");
    if (Len == 0)
        return *this;
    // Every line is parsed into a complex scratch vector from the object cache first, so the
    // vector's kind can be decided before any element is written.
    TVec* Work;
    TCacheGuard Guard(Work);
    Work->Size(Len, true);
    const std::span<TCplx> Parsed = Work->CValues();
    bool AnyImaginary = false;
    for (int32_t K = 0; K < Len; ++K) {
        Parsed[K] = StrToCplx(Strings.Strings(ListIndex + K));
        AnyImaginary = AnyImaginary || Parsed[K].Im != 0.0; // NaN counts as non-zero
    }
    // Any non-zero imaginary part makes the vector complex. If none is found, a real vector keeps
    // only the real parts.
    if (AnyImaginary)
        ExtendToComplex(true);
    if (Complex())
        std::copy(Parsed.begin(), Parsed.end(), CValues().begin() + Index);
    else
        for (int32_t K = 0; K < Len; ++K)
            Values()[Index + K] = Parsed[K].Re;
    return *this;
}

// The vector is resized to the list's count, and then every line is read from the start.
TVec& TVec::StringsToValues(const TStrings& Strings) {
    SetLength(Strings.Count());
    return StringsToValues(Strings, 0, 0, Length());
}

// ---- String grids ------------------------------------------------------------------------------------

void TVec::ValuesToGrid(TStringGrid& Dst, int32_t DstRow, int32_t DstCol, int32_t Index, int32_t Len,
                        std::string_view Format, bool Headers, bool Vertical) const {
    CheckNotNegative("(Len < 0) or (Index < 0) or (DstRow < 0) or (DstCol < 0)", {Len, Index, DstRow, DstCol});
    const bool Cplx = Complex();
    const int64_t Parts = Cplx ? 2 : 1;
    if (Vertical) {
        Require(!(Dst.ColCount() + int64_t{1} < 1 + Parts), "(Dst.ColCount) < (2+Integer(FComplex))");
        Require(!(Dst.RowCount() + int64_t{1} < int64_t{DstRow} + Len), "(Dst.RowCount+1) < (DstRow+Len)");
    } else {
        Require(!(Dst.ColCount() + int64_t{1} < Length()), "(Dst.ColCount+1) < fLength");
        Require(!(Dst.RowCount() + int64_t{1} < 1 + Parts), "(Dst.RowCount+1) < (2+Integer(FComplex)");
    }
    CheckRangeEnd(Index, Len, Length(), "(Index+Len) > Length");
    // The checks above leave room for cells past the grid's edge; the whole
    // block, numbering included, must be visible.
    const int64_t H = Headers ? 1 : 0;
    // Example: with headers, vertical layout and Len 4 at DstRow 0, RowCount must be at least 5. A
    // complex vector at DstCol 0 then needs ColCount of at least 3.
    RequireFits(DstRow, H + (Vertical ? Len : 1), Dst.RowCount(), "(DstRow+Rows) > Dst.RowCount");
    RequireFits(DstCol, H + (Vertical ? Parts : Len * Parts), Dst.ColCount(), "(DstCol+Cols) > Dst.ColCount");

    // Complex column labels are formatted from Index + K. Real column labels and vertical row
    // labels are formatted from K.
    if (Headers) {
        if (Vertical) {
            for (int32_t K = 0; K < Len; ++K)
                Dst.SetCells(DstCol, DstRow + 1 + K, FormatSample("0", K));
            if (Cplx) {
                Dst.SetCells(DstCol + 1, DstRow, "0-Re");
                Dst.SetCells(DstCol + 2, DstRow, "0-Im");
            } else {
                Dst.SetCells(DstCol + 1, DstRow, "0");
            }
        } else {
            // The single data row of the horizontal layout gets its own row label.
            Dst.SetCells(DstCol, DstRow + 1, "0");
            for (int32_t K = 0; K < Len; ++K) {
                if (Cplx) {
                    Dst.SetCells(DstCol + 2 * K + 1, DstRow, FormatSample("0-Re", Index + K));
                    Dst.SetCells(DstCol + 2 * K + 2, DstRow, FormatSample("0-Im", Index + K));
                } else {
                    Dst.SetCells(DstCol + K + 1, DstRow, FormatSample("0", K));
                }
            }
        }
        // The origin moves past the labels so the data lands below and to the right of them.
        ++DstRow;
        ++DstCol;
    }

    for (int32_t K = 0; K < Len; ++K) {
        const int32_t Row = Vertical ? DstRow + K : DstRow;
        // Columns advance by Parts, giving each complex element a real cell and an imaginary cell.
        const int32_t Col = Vertical ? DstCol : DstCol + K * static_cast<int32_t>(Parts);
        if (Cplx) {
            const TCplx Z = CValues()[Index + K];
            Dst.SetCells(Col, Row, FormatSample(Format, Z.Re));
            Dst.SetCells(Col + 1, Row, FormatSample(Format, Z.Im));
        } else {
            Dst.SetCells(Col, Row, FormatSample(Format, Values()[Index + K]));
        }
    }
}

void TVec::ValuesToGrid(TStringGrid& Dst, int32_t DstRow, int32_t DstCol, std::string_view Format, bool Headers,
                        bool Vertical) const {
    ValuesToGrid(Dst, DstRow, DstCol, 0, Length(), Format, Headers, Vertical);
}

// Cells are parsed into a scratch vector of the source's kind. Each cell is written at K * Parts +
// Part and read back as CValues()[K].
TVec& TVec::GridToValues(const TStringGrid& Src, int32_t SrcRow, int32_t SrcCol, int32_t Index, int32_t Len,
                         bool IsComplex, bool Vertical) {
    CheckNotNegative("(Len < 0) or (Index < 0) or (SrcRow < 0) or (SrcCol < 0)", {Len, Index, SrcRow, SrcCol});
    CheckRangeEnd(Index, Len, Length(), "(Index + Len) > fLength");
    CheckGridSource(Src, SrcRow, SrcCol, Len, IsComplex, Vertical);
    if (Len == 0)
        return *this;
    TVec* Work;
    TCacheGuard Guard(Work);
    Work->Size(Len, IsComplex);
    const int32_t Parts = IsComplex ? 2 : 1;
    const std::span<double> Parsed = Work->Values();
    for (int32_t K = 0; K < Len; ++K)
        for (int32_t Part = 0; Part < Parts; ++Part)
            Parsed[K * Parts + Part] = StrToSample(SourceCell(Src, SrcRow, SrcCol, K, Part, IsComplex, Vertical));
    // A complex source makes the vector complex. A real source written into a complex vector gets
    // zero imaginary parts.
    if (IsComplex)
        ExtendToComplex(true);
    for (int32_t K = 0; K < Len; ++K) {
        if (!Complex())
            Values()[Index + K] = Parsed[K];
        else if (IsComplex)
            CValues()[Index + K] = Work->CValues()[K];
        else
            CValues()[Index + K] = TCplx{Parsed[K], 0.0};
    }
    return *this;
}

// Example: horizontal, complex, with headers and ColCount 8 gives (8 - 1) / 2 = 3 elements, and
// the odd last cell is ignored.
TVec& TVec::GridToValues(const TStringGrid& Src, bool IsComplex, bool Vertical, bool Headers) {
    const int32_t H = Headers ? 1 : 0;
    int32_t Count = (Vertical ? Src.RowCount() : Src.ColCount()) - H;
    if (!Vertical && IsComplex)
        Count /= 2; // two cells per complex element
    // An empty grid with headers would give -1, so the count is clamped to 0.
    Count = std::max(Count, 0);
    CheckGridSource(Src, H, H, Count, IsComplex, Vertical);
    // The vector is resized to the grid's count and kind, then filled from cell (H, H).
    Size(Count, IsComplex);
    return GridToValues(Src, H, H, 0, Count, IsComplex, Vertical);
}

} // namespace Kelrune
