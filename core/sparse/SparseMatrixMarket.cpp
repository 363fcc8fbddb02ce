// Matrix Market text: the coordinate writer and the reader of both forms.
//
// The reader takes text from outside. It reads the whole text into a checked
// description (header words, size, triplets) before the matrix changes, and
// it sizes nothing from a number it has not checked against the lines that
// are really there.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/base/HugePages.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/detail/MatrixMarketText.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

enum class TField { Real, Integer, Complex, Pattern };
enum class TSymmetry { General, Symmetric, SkewSymmetric, Hermitian };

// Rows and columns up to what the 32-bit indices can count. The compressed
// columns need memory in proportion to the columns whatever the entries, so
// a size line on a small text may ask for gigabytes: running out of memory
// raises a message that names the sizes.
constexpr int64_t MaxDimension = INT32_MAX;

struct THeader {
    bool Coordinate = false;
    TField Field = TField::Real;
    TSymmetry Symmetry = TSymmetry::General;
};

// Everything the text says, checked: the matrix is built from this alone.
// The values are kept real unless the field is complex.
struct TMatrixMarketText {
    THeader Header;
    std::string Caption;
    int32_t Rows = 0;
    int32_t Cols = 0;
    TIntArray Row, Col;
    TSampleArray Values;
    TCplxArray CValues;
};

[[noreturn]] void RaiseAtLine(int64_t Line, const std::string& What) {
    ERaise("Matrix Market: line " + std::to_string(Line + 1) + ": " + What);
}

bool Contains(std::string_view Text, std::string_view Word) { return Text.find(Word) != std::string_view::npos; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool IsBlankLine(std::string_view Line) {
    return std::all_of(Line.begin(), Line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The first tokens of a line (up to four, as many as an entry holds) and how
// many the line holds in all.
struct TTokens {
    std::array<std::string_view, 4> Token;
    std::size_t Count = 0;

    explicit TTokens(std::string_view Line) {
        std::size_t Pos = 0;
        while (Pos < Line.size()) {
            while (Pos < Line.size() && IsSpace(Line[Pos]))
                ++Pos;
            const std::size_t Start = Pos;
            while (Pos < Line.size() && !IsSpace(Line[Pos]))
                ++Pos;
            if (Pos > Start) {
                if (Count < Token.size())
                    Token[Count] = Line.substr(Start, Pos - Start);
                ++Count;
            }
        }
    }
    std::string_view operator[](std::size_t i) const { return Token[i]; }
};

// A decimal integer token, the whole token; sizes and indices are never
// rounded from other number text.
int64_t IntegerToken(std::string_view Token, int64_t Line) {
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

// A number token. Plain decimal text ("-1.5e-3", digits first after an
// optional minus) is read by std::from_chars, which gives the same double as
// the general reader; everything else (a sign '+', the other decimal
// separator, "NAN" and "INF", numbers out of range, bad text) goes to the
// general reader with its rules and messages.
double ValueToken(std::string_view Token, int64_t Line) {
    const std::size_t Digit = !Token.empty() && Token.front() == '-' ? 1 : 0;
    if (Digit < Token.size() && ((Token[Digit] >= '0' && Token[Digit] <= '9') || Token[Digit] == '.')) {
        double Value = 0;
        const auto [End, Error] = std::from_chars(Token.data(), Token.data() + Token.size(), Value);
        if (Error == std::errc() && End == Token.data() + Token.size())
            return Value;
    }
    try {
        return StrToSample(Token);
    } catch (const Exception& E) {
        RaiseAtLine(Line, E.Message());
    }
}

THeader ReadHeader(std::string_view Line) {
    std::string Lower(Line);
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
std::size_t ValueWidth(TField Field) { return Field == TField::Pattern ? 0 : Field == TField::Complex ? 2 : 1; }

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

// The lines of a string list, one after the other.
class TListLines {
public:
    explicit TListLines(const TStrings& Strings) : FStrings(&Strings) {}
    // The next line and its index; false past the last.
    bool Next(std::string_view& Line, int64_t& Index) {
        if (FNext >= FStrings->Count())
            return false;
        Index = FNext;
        Line = FStrings->Strings(FNext++);
        return true;
    }
    bool AtEnd() const { return FNext >= FStrings->Count(); }

private:
    const TStrings* FStrings;
    int32_t FNext = 0;
};

// The lines of a text, split as the string list splits a text (CR LF, LF or
// CR ends; nothing after a last line end), without copying them.
class TTextLines {
public:
    explicit TTextLines(std::string_view Text) : FText(Text) {}
    bool Next(std::string_view& Line, int64_t& Index) {
        if (FPos >= FText.size())
            return false;
        const char* Start = FText.data() + FPos;
        const std::size_t Rest = FText.size() - FPos;
        const auto* Feed = static_cast<const char*>(std::memchr(Start, '\n', Rest));
        std::size_t Length = Feed ? static_cast<std::size_t>(Feed - Start) : Rest;
        std::size_t Skip = Feed ? 1 : 0;
        // A CR ends the line where it stands: before the LF (CR LF) or alone.
        if (const auto* Return = static_cast<const char*>(std::memchr(Start, '\r', Length))) {
            const auto At = static_cast<std::size_t>(Return - Start);
            Skip = At + 1 == Length && Feed ? 2 : 1;
            Length = At;
        }
        Line = std::string_view(Start, Length);
        FPos += Length + Skip;
        Index = FIndex++;
        return true;
    }
    bool AtEnd() const { return FPos >= FText.size(); }

private:
    std::string_view FText;
    std::size_t FPos = 0;
    int64_t FIndex = 0;
};

// Reads a Matrix Market text from the lines of TLines (TListLines or TTextLines).
template <class TLines>
class TReader {
public:
    explicit TReader(TLines Lines) : FLines(Lines) {}

    TMatrixMarketText Read() {
        std::string_view Line;
        int64_t Index = 0;
        Require(FLines.Next(Line, Index) && !FLines.AtEnd(), "not (Strings.Count > 1)");
        FText.Header = ReadHeader(Line);
        const THeader& H = FText.Header;
        Require(H.Coordinate || H.Field != TField::Pattern, "Matrix Market: an array file cannot be a pattern");
        ReadComments(Line, Index);
        const int64_t Count = ReadSizeLine(Line, Index);
        CheckEntryCount(Count);
        // A mirrored entry adds a second triplet: room for all of them once.
        const auto Room = static_cast<std::size_t>(H.Symmetry == TSymmetry::General ? Count : 2 * Count);
        Reserve(FText.Row, Room);
        Reserve(FText.Col, Room);
        if (H.Field == TField::Complex)
            Reserve(FText.CValues, Room);
        else
            Reserve(FText.Values, Room);
        if (H.Coordinate)
            ReadCoordinateEntries();
        else
            ReadArrayEntries();
        return std::move(FText);
    }

private:
    template <class A>
    static void Reserve(A& Array, std::size_t Count) {
        Array.reserve(Count);
        Detail::AdviseHugePages(Array.data(), sizeof(Array[0]) * Count);
    }

    // The next line that is not blank; false past the last.
    bool NextEntryLine(std::string_view& Line, int64_t& Index) {
        while (FLines.Next(Line, Index))
            if (!IsBlankLine(Line))
                return true;
        return false;
    }

    // The comment run after the header becomes the caption; Line and Index
    // become the size line, the first line that is neither comment nor blank.
    void ReadComments(std::string_view& Line, int64_t& Index) {
        while (FLines.Next(Line, Index)) {
            if (Contains(Line, "%")) {
                FText.Caption.append(Line);
                FText.Caption += "\r\n";
            } else if (!IsBlankLine(Line)) {
                return;
            }
        }
        ERaise("Matrix Market: the size line is missing");
    }

    // Checks the size line and returns the number of entry lines it announces.
    int64_t ReadSizeLine(std::string_view Line, int64_t Index) {
        const THeader& H = FText.Header;
        const TTokens T(Line);
        if (T.Count != (H.Coordinate ? 3u : 2u))
            RaiseAtLine(Index, H.Coordinate ? "the size line must hold rows, columns and entries"
                                            : "the size line must hold rows and columns");
        const int64_t Rows = IntegerToken(T[0], Index);
        const int64_t Cols = IntegerToken(T[1], Index);
        if (Rows < 0 || Cols < 0 || Rows > MaxDimension || Cols > MaxDimension)
            RaiseAtLine(Index, "sizes must lie between 0 and " + std::to_string(MaxDimension));
        if (H.Symmetry != TSymmetry::General && Rows != Cols)
            RaiseAtLine(Index, "a symmetric, skew-symmetric or hermitian matrix must be square");
        FText.Rows = static_cast<int32_t>(Rows);
        FText.Cols = static_cast<int32_t>(Cols);
        if (!H.Coordinate)
            return ArrayValueCount(H, Rows, Cols);
        // Duplicates are allowed (they are summed), so the count is held
        // against the lines that follow, not against the positions.
        const int64_t Entries = IntegerToken(T[2], Index);
        if (Entries < 0)
            RaiseAtLine(Index, "the entry count is negative");
        return Entries;
    }

    // There must be exactly Count entry lines after the size line (blank
    // lines are passed over); counted before anything is sized from Count.
    void CheckEntryCount(int64_t Count) const {
        TLines Rest = FLines;
        std::string_view Line;
        int64_t Index = 0;
        int64_t Found = 0;
        while (Rest.Next(Line, Index))
            Found += IsBlankLine(Line) ? 0 : 1;
        if (Found != Count)
            ERaise("Matrix Market: the size line announces " + std::to_string(Count) + " entries, the text holds " +
                   std::to_string(Found));
    }

    // The tokens of an entry line, which must hold Wanted numbers.
    static TTokens EntryTokens(std::string_view Line, int64_t Index, std::size_t Wanted) {
        TTokens T(Line);
        if (T.Count != Wanted)
            RaiseAtLine(Index, "an entry must hold " + std::to_string(Wanted) + " numbers");
        return T;
    }

    // The value of the entry on T from First on.
    static TCplx EntryValue(const TTokens& T, std::size_t First, TField Field, int64_t Index) {
        switch (Field) {
            case TField::Pattern:
                return {1.0, 0.0};
            case TField::Complex:
                return {ValueToken(T[First], Index), ValueToken(T[First + 1], Index)};
            default:
                return {ValueToken(T[First], Index), 0.0};
        }
    }

    void Push(int32_t R, int32_t C, const TCplx& V) {
        FText.Row.push_back(R);
        FText.Col.push_back(C);
        if (FText.Header.Field == TField::Complex)
            FText.CValues.push_back(V);
        else
            FText.Values.push_back(V.Re);
    }

    // Adds the entry (0-based) and, for the symmetric kinds, its mirror.
    void AddEntry(int32_t R, int32_t C, const TCplx& V) {
        Push(R, C, V);
        if (FText.Header.Symmetry != TSymmetry::General && R != C)
            Push(C, R, MirrorValue(V, FText.Header));
    }

    void ReadCoordinateEntries() {
        const THeader& H = FText.Header;
        const std::size_t Width = ValueWidth(H.Field);
        std::string_view Line;
        int64_t Index = 0;
        while (NextEntryLine(Line, Index)) {
            const TTokens T = EntryTokens(Line, Index, 2 + Width);
            const int64_t R = IntegerToken(T[0], Index);
            const int64_t C = IntegerToken(T[1], Index);
            Require(R >= 1 && R <= FText.Rows && C >= 1 && C <= FText.Cols, "Invalid triplet!");
            // The symmetric kinds store one triangle; an entry in the other
            // would be a second copy of a position.
            if (H.Symmetry == TSymmetry::SkewSymmetric && R <= C)
                RaiseAtLine(Index, "a skew-symmetric matrix lists only entries below the diagonal");
            if (H.Symmetry != TSymmetry::General && R < C)
                RaiseAtLine(Index, "a symmetric or hermitian matrix lists only the lower triangle");
            AddEntry(static_cast<int32_t>(R - 1), static_cast<int32_t>(C - 1), EntryValue(T, 2, H.Field, Index));
        }
    }

    // Column by column: every row, or for the symmetric kinds the rows from
    // the diagonal (skew-symmetric: below it) down.
    void ReadArrayEntries() {
        const THeader& H = FText.Header;
        const std::size_t Width = ValueWidth(H.Field);
        std::string_view Line;
        int64_t Index = 0;
        for (int32_t C = 0; C < FText.Cols; ++C) {
            const int32_t FirstRow = H.Symmetry == TSymmetry::General         ? 0
                                     : H.Symmetry == TSymmetry::SkewSymmetric ? C + 1
                                                                              : C;
            // The entry lines were counted: there is one for every position.
            for (int32_t R = FirstRow; R < FText.Rows && NextEntryLine(Line, Index); ++R)
                AddEntry(R, C, EntryValue(EntryTokens(Line, Index, Width), 0, H.Field, Index));
        }
    }

    TLines FLines;
    TMatrixMarketText FText;
};

// The bytes of memory the computer has.
double PhysicalMemory() { return double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGESIZE)); }

// S := the matrix the lines describe, with its caption.
template <class TLines>
void ReadMatrixMarket(TSparseQmat& S, TLines Lines) {
    int32_t Rows = 0, Cols = 0;
    std::size_t Entries = 0;
    try {
        TMatrixMarketText Text = TReader<TLines>(Lines).Read();
        Rows = Text.Rows;
        Cols = Text.Cols;
        Entries = Text.Row.size();
        // The system may promise memory it cannot give and end the process
        // when it is touched: column starts (and their counts during the
        // conversion) that exceed the whole memory are refused up front.
        if (8.0 * (double(Cols) + 1) > PhysicalMemory())
            throw std::bad_alloc();
        if (Text.Row.empty()) {
            // No entries: the conversion from triplets wants at least one.
            S.Size(Rows, Cols, 0, Text.Header.Field == TField::Complex);
            std::fill(S.Ap().begin(), S.Ap().end(), 0);
        } else if (Text.Header.Field == TField::Complex) {
            S.TripletsToSparse(Rows, Cols, Text.Row, Text.Col, Text.CValues, 0);
        } else {
            S.TripletsToSparse(Rows, Cols, Text.Row, Text.Col, Text.Values, 0);
        }
        S.SetCaption(Text.Caption);
    } catch (const std::bad_alloc&) {
        ERaise("Matrix Market: not enough memory for a matrix of " + std::to_string(Rows) + " rows, " +
               std::to_string(Cols) + " columns and " + std::to_string(Entries) + " entries");
    }
}

// The whole text of a file, read in large blocks into one buffer (not
// zeroed first); a missing or unreadable file raises the file stream's error
// naming it.
class TFileText {
public:
    explicit TFileText(const std::string& FileName) {
        constexpr int64_t Block = int64_t{1} << 24;
        TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
        FSize = static_cast<std::size_t>(File.Size());
        FBuffer = std::make_unique_for_overwrite<char[]>(FSize);
        Detail::AdviseHugePages(FBuffer.get(), FSize);
        for (std::size_t Done = 0; Done < FSize; Done += Block)
            File.ReadBuffer(FBuffer.get() + Done, static_cast<int64_t>(std::min<std::size_t>(Block, FSize - Done)));
    }
    std::string_view Text() const { return {FBuffer.get(), FSize}; }

private:
    std::unique_ptr<char[]> FBuffer;
    std::size_t FSize = 0;
};

} // namespace

void TSparseQmat::ValuesToStrings(TStrings& Strings, TSparseFormat Format, bool) const {
    if (Format != spfMatrixMarket)
        return;
    // Broken arrays raise before a line is added.
    Detail::CheckStorage(*this);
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
    ReadMatrixMarket(*this, TListLines(Strings));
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
    const TFileText File(FileName);
    ReadMatrixMarket(*this, TTextLines(File.Text()));
}

void TSparseQmat::LoadFromHarwellBoeingFile(const std::string&) { ERaise("Harwell-Boeing files are not supported"); }

void TSparseQmat::SaveToHarwellBoeingFile(const std::string&) const {
    ERaise("Harwell-Boeing files are not supported");
}

} // namespace Sparse
} // namespace Kelrune
