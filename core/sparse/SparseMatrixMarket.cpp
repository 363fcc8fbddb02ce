// Matrix Market text: the coordinate writer and the reader of both forms.
//
// The reader takes text from outside. It reads the whole text into a checked
// description (header words, size, triplets) before the matrix changes, and
// it sizes nothing from a number it has not checked against the lines that
// are really there.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Rodu387Text.h"
#include "core/sparse/Sparse.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/matrix/detail/MatrixMarketText.h"
#include "core/vecmat/vector/Vec.h"
#include "framework/Strings.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

enum class TField { Real, Integer, Complex, Pattern };
enum class TSymmetry { General, Symmetric, SkewSymmetric, Hermitian };

// Rows and columns above this are refused: the compressed columns need
// memory in proportion to them whatever the entries, so a size line on a
// small text could otherwise ask for gigabytes. It is also the largest size
// the binary sparse stream stores exactly.
constexpr int64_t MaxDimension = int64_t{1} << 24;

struct THeader {
    bool Coordinate = false;
    TField Field = TField::Real;
    TSymmetry Symmetry = TSymmetry::General;
};

// Everything the text says, checked: the matrix is built from this alone.
struct TMatrixMarketText {
    THeader Header;
    std::string Caption;
    int32_t Rows = 0;
    int32_t Cols = 0;
    TIntArray Row, Col;
    TCplxArray Values;
};

[[noreturn]] void RaiseAtLine(int32_t Line, const std::string& What) {
    ERaise("Matrix Market: line " + std::to_string(Line + 1) + ": " + What);
}

bool Contains(std::string_view Text, std::string_view Word) { return Text.find(Word) != std::string_view::npos; }

bool IsBlankLine(std::string_view Line) {
    return std::all_of(Line.begin(), Line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::vector<std::string_view> Tokens(std::string_view Line) {
    std::vector<std::string_view> Result;
    std::size_t Pos = 0;
    const auto IsSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (Pos < Line.size()) {
        while (Pos < Line.size() && IsSpace(Line[Pos]))
            ++Pos;
        const std::size_t Start = Pos;
        while (Pos < Line.size() && !IsSpace(Line[Pos]))
            ++Pos;
        if (Pos > Start)
            Result.push_back(Line.substr(Start, Pos - Start));
    }
    return Result;
}

// A decimal integer token, the whole token; sizes and indices are never
// rounded from other number text.
int64_t IntegerToken(std::string_view Token, int32_t Line) {
    if (!Token.empty() && Token.front() == '+')
        Token.remove_prefix(1);
    int64_t Value = 0;
    const auto [End, Error] = std::from_chars(Token.data(), Token.data() + Token.size(), Value);
    if (Error != std::errc() || End != Token.data() + Token.size() || Token.empty()) {
        std::string What(1, '\'');
        What.append(Token);
        What += "' is not an integer";
        RaiseAtLine(Line, What);
    }
    return Value;
}

double ValueToken(std::string_view Token, int32_t Line) {
    try {
        return StrToSample(Token);
    } catch (const Exception& E) {
        RaiseAtLine(Line, E.Message());
    }
}

THeader ReadHeader(const std::string& Line) {
    std::string Lower = Line;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Require(Contains(Lower, "matrixmarket"), "Strings not in MatrixMarket format!");
    Require(Contains(Lower, " matrix "), "Matrix object required!");
    // Later tests override earlier ones.
    THeader H;
    H.Coordinate = Contains(Lower, "coordinate");
    if (Contains(Lower, "real"))
        H.Field = TField::Real;
    if (Contains(Lower, "integer"))
        H.Field = TField::Integer;
    if (Contains(Lower, "complex"))
        H.Field = TField::Complex;
    if (Contains(Lower, "pattern"))
        H.Field = TField::Pattern;
    if (Contains(Lower, "general"))
        H.Symmetry = TSymmetry::General;
    if (Contains(Lower, "skew-symmetric"))
        H.Symmetry = TSymmetry::SkewSymmetric;
    else if (Contains(Lower, "symmetric"))
        H.Symmetry = TSymmetry::Symmetric;
    if (Contains(Lower, "hermitian"))
        H.Symmetry = TSymmetry::Hermitian;
    return H;
}

// Numbers per value: none for a pattern, two for complex, else one.
int ValueWidth(TField Field) { return Field == TField::Pattern ? 0 : Field == TField::Complex ? 2 : 1; }

// The values of an array file: every position, or for the symmetric kinds
// those of the lower triangle (skew-symmetric: below the diagonal).
int64_t ArrayValueCount(const THeader& H, int64_t Rows, int64_t Cols) {
    switch (H.Symmetry) {
        case TSymmetry::General:
            return Rows * Cols;
        case TSymmetry::SkewSymmetric:
            return Rows * (Rows - 1) / 2;
        default:
            return Rows * (Rows + 1) / 2;
    }
}

// The value of the entry on Tokens from First on.
TCplx EntryValue(const std::vector<std::string_view>& T, std::size_t First, TField Field, int32_t Line) {
    switch (Field) {
        case TField::Pattern:
            return {1.0, 0.0};
        case TField::Complex:
            return {ValueToken(T[First], Line), ValueToken(T[First + 1], Line)};
        default:
            return {ValueToken(T[First], Line), 0.0};
    }
}

// The mirror of an off-diagonal entry of a symmetric kind.
TCplx MirrorValue(const TCplx& V, const THeader& H) {
    if (H.Field == TField::Pattern)
        return {1.0, 0.0};
    switch (H.Symmetry) {
        case TSymmetry::SkewSymmetric:
            return {-V.Re, -V.Im};
        case TSymmetry::Hermitian:
            return {V.Re, -V.Im};
        default:
            return V;
    }
}

class TReader {
public:
    explicit TReader(const TStrings& Strings) : FStrings(Strings) {}

    TMatrixMarketText Read() {
        Require(FStrings.Count() > 1, "not (Strings.Count > 1)");
        FText.Header = ReadHeader(FStrings.Strings(0));
        const THeader& H = FText.Header;
        Require(H.Coordinate || H.Field != TField::Pattern, "Matrix Market: an array file cannot be a pattern");
        const int32_t SizeLine = ReadComments();
        const int64_t Count = ReadSizeLine(SizeLine);
        const std::vector<int32_t> DataLines = EntryLines(SizeLine + 1, Count);
        FText.Row.reserve(static_cast<std::size_t>(Count));
        FText.Col.reserve(static_cast<std::size_t>(Count));
        FText.Values.reserve(static_cast<std::size_t>(Count));
        if (H.Coordinate)
            ReadCoordinateEntries(DataLines);
        else
            ReadArrayEntries(DataLines);
        return std::move(FText);
    }

private:
    // The comment run after the header becomes the caption; returns the
    // index of the size line, the first line that is neither comment nor blank.
    int32_t ReadComments() {
        for (int32_t i = 1; i < FStrings.Count(); ++i) {
            const std::string& Line = FStrings.Strings(i);
            if (Contains(Line, "%"))
                FText.Caption += Line + "\r\n";
            else if (!IsBlankLine(Line))
                return i;
        }
        ERaise("Matrix Market: the size line is missing");
    }

    // Checks the size line and returns the number of entry lines it announces.
    int64_t ReadSizeLine(int32_t Line) {
        const THeader& H = FText.Header;
        const auto T = Tokens(FStrings.Strings(Line));
        if (T.size() != (H.Coordinate ? 3u : 2u))
            RaiseAtLine(Line, H.Coordinate ? "the size line must hold rows, columns and entries"
                                           : "the size line must hold rows and columns");
        const int64_t Rows = IntegerToken(T[0], Line);
        const int64_t Cols = IntegerToken(T[1], Line);
        if (Rows < 0 || Cols < 0 || Rows > MaxDimension || Cols > MaxDimension)
            RaiseAtLine(Line, "sizes must lie between 0 and " + std::to_string(MaxDimension));
        if (H.Symmetry != TSymmetry::General && Rows != Cols)
            RaiseAtLine(Line, "a symmetric, skew-symmetric or hermitian matrix must be square");
        FText.Rows = static_cast<int32_t>(Rows);
        FText.Cols = static_cast<int32_t>(Cols);
        if (!H.Coordinate)
            return ArrayValueCount(H, Rows, Cols);
        // Duplicates are allowed (they are summed), so the count is held
        // against the lines that follow, not against the positions.
        const int64_t Entries = IntegerToken(T[2], Line);
        if (Entries < 0)
            RaiseAtLine(Line, "the entry count is negative");
        return Entries;
    }

    // The indices of the Count entry lines from First on (blank lines are
    // passed over); there must be exactly Count of them.
    std::vector<int32_t> EntryLines(int32_t First, int64_t Count) {
        int64_t Found = 0;
        for (int32_t i = First; i < FStrings.Count(); ++i)
            Found += IsBlankLine(FStrings.Strings(i)) ? 0 : 1;
        if (Found != Count)
            ERaise("Matrix Market: the size line announces " + std::to_string(Count) + " entries, the text holds " +
                   std::to_string(Found));
        std::vector<int32_t> Lines;
        Lines.reserve(static_cast<std::size_t>(Count));
        for (int32_t i = First; i < FStrings.Count(); ++i)
            if (!IsBlankLine(FStrings.Strings(i)))
                Lines.push_back(i);
        return Lines;
    }

    std::vector<std::string_view> EntryTokens(int32_t Line, std::size_t Wanted) {
        auto T = Tokens(FStrings.Strings(Line));
        if (T.size() != Wanted)
            RaiseAtLine(Line, "an entry must hold " + std::to_string(Wanted) + " numbers");
        return T;
    }

    // Adds the entry (0-based) and, for the symmetric kinds, its mirror.
    void AddEntry(int32_t R, int32_t C, const TCplx& V) {
        FText.Row.push_back(R);
        FText.Col.push_back(C);
        FText.Values.push_back(V);
        if (FText.Header.Symmetry != TSymmetry::General && R != C) {
            FText.Row.push_back(C);
            FText.Col.push_back(R);
            FText.Values.push_back(MirrorValue(V, FText.Header));
        }
    }

    void ReadCoordinateEntries(const std::vector<int32_t>& Lines) {
        const THeader& H = FText.Header;
        const int Width = ValueWidth(H.Field);
        for (const int32_t Line : Lines) {
            const auto T = EntryTokens(Line, 2 + Width);
            const int64_t R = IntegerToken(T[0], Line);
            const int64_t C = IntegerToken(T[1], Line);
            Require(R >= 1 && R <= FText.Rows && C >= 1 && C <= FText.Cols, "Invalid triplet!");
            // The symmetric kinds store one triangle; an entry in the other
            // would be a second copy of a position.
            if (H.Symmetry == TSymmetry::SkewSymmetric && R <= C)
                RaiseAtLine(Line, "a skew-symmetric matrix lists only entries below the diagonal");
            if (H.Symmetry != TSymmetry::General && R < C)
                RaiseAtLine(Line, "a symmetric or hermitian matrix lists only the lower triangle");
            AddEntry(static_cast<int32_t>(R - 1), static_cast<int32_t>(C - 1), EntryValue(T, 2, H.Field, Line));
        }
    }

    // Column by column: every row, or for the symmetric kinds the rows from
    // the diagonal (skew-symmetric: below it) down.
    void ReadArrayEntries(const std::vector<int32_t>& Lines) {
        const THeader& H = FText.Header;
        const int Width = ValueWidth(H.Field);
        std::size_t k = 0;
        for (int32_t C = 0; C < FText.Cols; ++C) {
            const int32_t FirstRow = H.Symmetry == TSymmetry::General         ? 0
                                     : H.Symmetry == TSymmetry::SkewSymmetric ? C + 1
                                                                              : C;
            for (int32_t R = FirstRow; R < FText.Rows; ++R, ++k) {
                const int32_t Line = Lines[k];
                const auto T = EntryTokens(Line, Width);
                AddEntry(R, C, EntryValue(T, 0, H.Field, Line));
            }
        }
    }

    const TStrings& FStrings;
    TMatrixMarketText FText;
};

} // namespace

void TSparseQmat::ValuesToStrings(TStrings& Strings, TSparseFormat Format, bool) const {
    if (Format != spfMatrixMarket)
        return;
    for (const std::string& Line : Detail::MatrixMarketHeaderLines(true, FComplex))
        Strings.Add(Line);
    Strings.Add(std::to_string(FRows) + " " + std::to_string(FCols) + " " + std::to_string(FNonZeros));
    // A matrix that never had column starts has no entries either.
    if (static_cast<int64_t>(FAp.size()) != int64_t{FCols} + 1)
        return;
    for (int32_t j = 0; j < FCols; ++j)
        for (int32_t p = FAp[j]; p < FAp[j + 1]; ++p) {
            std::string Line = std::to_string(FAi[p] + 1) + "  " + std::to_string(j + 1) + "  ";
            if (FComplex) {
                const TCplx Z = FValues->CValuesPtr()[p];
                Detail::AppendMatrixMarketNumber(Line, Z.Re);
                Line += "  ";
                Detail::AppendMatrixMarketNumber(Line, Z.Im);
            } else {
                Detail::AppendMatrixMarketNumber(Line, FValues->ValuesPtr()[p]);
            }
            Strings.Add(Line);
        }
}

void TSparseQmat::StringsToValues(const TStrings& Strings, TSparseFormat Format) {
    Require(Format == spfMatrixMarket, "Format must be HarwellBoeing or MatrixMarket!");
    TMatrixMarketText Text = TReader(Strings).Read();
    const bool IsComplex = Text.Header.Field == TField::Complex;
    if (Text.Row.empty()) {
        // No entries: the conversion from triplets wants at least one.
        Size(Text.Rows, Text.Cols, 0, IsComplex);
        std::fill(FAp.begin(), FAp.end(), 0);
    } else if (IsComplex) {
        TripletsToSparse(Text.Rows, Text.Cols, Text.Row, Text.Col, Text.Values, 0);
    } else {
        TSampleArray Real(Text.Values.size());
        std::transform(Text.Values.begin(), Text.Values.end(), Real.begin(), [](const TCplx& Z) { return Z.Re; });
        TripletsToSparse(Text.Rows, Text.Cols, Text.Row, Text.Col, Real, 0);
    }
    SetCaption(Text.Caption);
}

void TSparseQmat::SaveToMatrixMarketFile(const std::string& FileName) const {
    TStringList Lines;
    ValuesToStrings(Lines, spfMatrixMarket);
    std::string Text;
    for (int32_t i = 0; i < Lines.Count(); ++i)
        Text += Lines[i] + Detail::MatrixMarketLineEnd;
    Detail::SaveTextFile(FileName, Text);
}

void TSparseQmat::LoadFromMatrixMarketFile(const std::string& FileName) {
    TStringList Lines;
    Detail::LoadTextLines(FileName, Lines);
    StringsToValues(Lines, spfMatrixMarket);
}

void TSparseQmat::LoadFromHarwellBoeingFile(const std::string&) { ERaise("Harwell-Boeing files are not supported"); }

void TSparseQmat::SaveToHarwellBoeingFile(const std::string&) const {
    ERaise("Harwell-Boeing files are not supported");
}

} // namespace Sparse
} // namespace Kelrune
