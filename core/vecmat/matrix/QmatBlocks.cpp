// Joining matrices (stacked, side by side, block matrices) and cutting a
// matrix into blocks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"

namespace Kelrune {

namespace {

// The literal texts of one join direction. Along is the direction the
// sources follow each other (rows for ConcatVert), Across the other one.
struct TJoinTexts {
    const char* SourcesAcross; // Src[0] and Src[i] differ across
    const char* TargetAcross;  // a source does not fit across Self
    const char* TooMany;       // the sources do not fit along Self
    bool Vertical;
};
constexpr TJoinTexts VertTexts{"Src[0].Cols <> Src[i].Cols", "DestCol + Src[i].Cols > Cols", "Too many rows!", true};
constexpr TJoinTexts HorzTexts{"Src[0].Rows <> Src[i].Rows", "DestRow + Src[i].Rows > Rows", "Too many columns!",
                               false};

int32_t Along(const TQmat& A, bool Vertical) { return Vertical ? A.Rows() : A.Cols(); }
int32_t Across(const TQmat& A, bool Vertical) { return Vertical ? A.Cols() : A.Rows(); }

// Src's elements into Dst from (Row, Col) on, row piece by row piece.
void PasteBlock(TQmat& Dst, int32_t Row, int32_t Col, const TQmat& Src) {
    if (Src.ElementCount() > 0)
        Dst.Copy(Src, 0, 0, Row, Col, Src.Rows(), Src.Cols(), false);
}

// Dst := the elements of Src from (Row, Col) on, in Dst's present shape
// (nothing to do when Dst is Src).
void CutBlock(const TQmat& Src, int32_t Row, int32_t Col, TQmat& Dst) {
    if (Dst.ElementCount() > 0 && &Dst != &Src)
        Dst.Copy(Src, Row, Col, 0, 0, Dst.Rows(), Dst.Cols(), false);
}

template <class P>
bool IsAmong(const TQmat& Self, std::span<P const> List) {
    return std::find(List.begin(), List.end(), &Self) != List.end();
}

// Runs Join on the sources, with Self replaced by a pooled copy of it when
// it is one of them, so no source is read after Self has been written.
template <class P, class F>
TQmat& WithSelfCopied(TQmat& Self, std::span<P const> Src, F&& Join) {
    if (!IsAmong(Self, Src))
        return Join(Src);
    TQmat* Copy = nullptr;
    TCacheGuard Guard(Copy);
    Copy->Copy(Self);
    std::vector<P> Safe(Src.begin(), Src.end());
    std::replace(Safe.begin(), Safe.end(), static_cast<P>(&Self), static_cast<P>(Copy));
    return Join(std::span<P const>(Safe));
}

// The sources into the existing Self from (DestRow, DestCol) on, one after
// the other along the join's direction.
TQmat& JoinInto(TQmat& Self, int32_t DestRow, int32_t DestCol, TQmat::TQmatSources Src, const TJoinTexts& T) {
    CheckNonNegative(DestRow, "DestRow < 0");
    CheckNonNegative(DestCol, "DestCol < 0");
    const int64_t Start = T.Vertical ? DestRow : DestCol;
    const int64_t Offset = T.Vertical ? DestCol : DestRow;
    int64_t Total = 0;
    for (const TQmat* A : Src) {
        Require(Self.Complex() == A->Complex(), "Complex <> Src[i].Complex");
        Require(Offset + Across(*A, T.Vertical) <= Across(Self, T.Vertical), T.TargetAcross);
        Total += Along(*A, T.Vertical);
    }
    Require(Start + Total <= Along(Self, T.Vertical), T.TooMany);
    int32_t Pos = int32_t(Start);
    for (const TQmat* A : Src) {
        PasteBlock(Self, T.Vertical ? Pos : DestRow, T.Vertical ? DestCol : Pos, *A);
        Pos += Along(*A, T.Vertical);
    }
    return Self;
}

// Self := the sources joined; Self takes Src[0]'s kind and size across.
TQmat& Join(TQmat& Self, TQmat::TQmatSources Src, const TJoinTexts& T) {
    if (Src.empty())
        return Self.Size(0, 0);
    int64_t Total = 0;
    for (const TQmat* A : Src) {
        Require(Src[0]->Complex() == A->Complex(), "Src[0].Complex <> Src[i].Complex");
        Require(Across(*Src[0], T.Vertical) == Across(*A, T.Vertical), T.SourcesAcross);
        Total += Along(*A, T.Vertical);
    }
    Require(Total <= INT32_MAX, T.TooMany);
    const int32_t Wide = Across(*Src[0], T.Vertical);
    if (T.Vertical)
        Self.Size(int32_t(Total), Wide, Src[0]->Complex());
    else
        Self.Size(Wide, int32_t(Total), Src[0]->Complex());
    return JoinInto(Self, 0, 0, Src, T);
}

// Visits the blocks of an ARows x ACols block matrix row by row with their
// offsets: each block row starts at column 0 and the next one below the last
// block of the row. A block that does not fit Self's shape raises.
template <class F>
void ForEachBlock(const TQmat& Self, int32_t ARows, int32_t ACols, TQmat::TQmatBlocks Blocks, F&& Visit) {
    int64_t RowOffset = 0;
    for (int32_t r = 0; r < ARows; ++r) {
        int64_t ColOffset = 0;
        for (int32_t c = 0; c < ACols; ++c) {
            TQmat& A = *Blocks[size_t(r) * ACols + c];
            Require(A.Rows() + RowOffset <= Self.Rows(), "Size mismatch: a.Rows+RowOffset > fRows");
            Require(A.Cols() + ColOffset <= Self.Cols(), "Size mismatch: a.Cols+ColOffset > fCols");
            Visit(A, int32_t(RowOffset), int32_t(ColOffset));
            ColOffset += A.Cols();
        }
        RowOffset += Blocks[size_t(r) * ACols + ACols - 1]->Rows();
    }
}

void CheckBlockCount(int32_t ARows, int32_t ACols, size_t Count) {
    Require(ARows >= 0 && ACols >= 0 && int64_t(ARows) * ACols == int64_t(Count), "(ARows*ACols) <> (High(Dst)+1)");
}

} // namespace

TQmat& TQmat::ConcatVert(TQmatSources Src) {
    return WithSelfCopied(*this, Src, [&](TQmatSources S) -> TQmat& { return Join(*this, S, VertTexts); });
}
TQmat& TQmat::ConcatVert(std::initializer_list<const TQmat*> Src) { return ConcatVert(TQmatSources(Src)); }

TQmat& TQmat::ConcatHorz(TQmatSources Src) {
    return WithSelfCopied(*this, Src, [&](TQmatSources S) -> TQmat& { return Join(*this, S, HorzTexts); });
}
TQmat& TQmat::ConcatHorz(std::initializer_list<const TQmat*> Src) { return ConcatHorz(TQmatSources(Src)); }

TQmat& TQmat::ConcatVert(int32_t DestRow, int32_t DestCol, TQmatSources Src) {
    return WithSelfCopied(*this, Src,
                          [&](TQmatSources S) -> TQmat& { return JoinInto(*this, DestRow, DestCol, S, VertTexts); });
}
TQmat& TQmat::ConcatVert(int32_t DestRow, int32_t DestCol, std::initializer_list<const TQmat*> Src) {
    return ConcatVert(DestRow, DestCol, TQmatSources(Src));
}

TQmat& TQmat::ConcatHorz(int32_t DestRow, int32_t DestCol, TQmatSources Src) {
    return WithSelfCopied(*this, Src,
                          [&](TQmatSources S) -> TQmat& { return JoinInto(*this, DestRow, DestCol, S, HorzTexts); });
}
TQmat& TQmat::ConcatHorz(int32_t DestRow, int32_t DestCol, std::initializer_list<const TQmat*> Src) {
    return ConcatHorz(DestRow, DestCol, TQmatSources(Src));
}

TQmat& TQmat::Concat(int32_t ARows, int32_t ACols, TQmatBlocks Src) {
    CheckBlockCount(ARows, ACols, Src.size());
    if (Src.empty())
        return Size(0, 0);
    return WithSelfCopied(*this, Src, [&](TQmatBlocks Blocks) -> TQmat& {
        const bool Kind = Blocks[0]->Complex();
        for (TQmat* A : Blocks)
            A->SetComplex(Kind);
        int64_t Rows = 0, Cols = 0;
        for (int32_t r = 0; r < ARows; ++r)
            Rows += Blocks[size_t(r) * ACols]->Rows();
        for (int32_t c = 0; c < ACols; ++c)
            Cols += Blocks[c]->Cols();
        Require(Rows <= INT32_MAX, "Too many rows!");
        Require(Cols <= INT32_MAX, "Too many columns!");
        Size(int32_t(Rows), int32_t(Cols), Kind);
        ForEachBlock(*this, ARows, ACols, Blocks,
                     [&](const TQmat& A, int32_t Row, int32_t Col) { PasteBlock(*this, Row, Col, A); });
        return *this;
    });
}
TQmat& TQmat::Concat(int32_t ARows, int32_t ACols, std::initializer_list<TQmat*> Src) {
    return Concat(ARows, ACols, TQmatBlocks(Src));
}

// Self may be one of the pieces: a piece of Self's size fits only at offset
// (0, 0), where it is copied onto itself.
TQmat& TQmat::Split(int32_t ARows, int32_t ACols, TQmatBlocks Dst) {
    CheckBlockCount(ARows, ACols, Dst.size());
    for (TQmat* A : Dst)
        A->SetComplex(FComplex);
    ForEachBlock(*this, ARows, ACols, Dst, [&](TQmat& A, int32_t Row, int32_t Col) { CutBlock(*this, Row, Col, A); });
    return *this;
}
TQmat& TQmat::Split(int32_t ARows, int32_t ACols, std::initializer_list<TQmat*> Dst) {
    return Split(ARows, ACols, TQmatBlocks(Dst));
}

} // namespace Kelrune
