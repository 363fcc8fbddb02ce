// Test matrices: a random diagonally dominant system, distinct random
// indices, and a down-sampled picture of the pattern.
#include <algorithm>
#include <cmath>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Random.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

// The triplets of the random system, with the room the generator grants
// itself: it doubles whenever fewer than two slots are free.
struct TRandomTriplets {
    TIntArray Rows, Cols;
    TSampleArray Values;
    int64_t Room;
    int32_t MaxNonZeroCount;

    void Add(int32_t Row, int32_t Col, double Value) {
        Rows.push_back(Row);
        Cols.push_back(Col);
        Values.push_back(Value);
    }
    // Makes room for one more pair of entries.
    void Reserve() {
        while (Room - static_cast<int64_t>(Rows.size()) < 2) {
            Require(MaxNonZeroCount >= 2 * Room, "Random sparse: MaxNonZeroCount reached!");
            Room *= 2;
        }
    }
};

} // namespace

TSparseQmat& TSparseQmat::RandomSparse(TVec& X, TVec& B, bool Symmetric, double Density, int32_t MaxNonZeroCount) {
    const int32_t n = FCols;
    const double Mirror = Symmetric ? 1.0 : 3.5;
    const double d = EnsureRange(0.0, Density, 100.0) / 100;
    Randomize();
    // At least one slot to start from, so that doubling makes room.
    TRandomTriplets T{{}, {}, {}, std::max<int64_t>(FNonZeros, 1), MaxNonZeroCount};
    std::vector<double> ColumnSum(static_cast<std::size_t>(n), -1.0);
    std::vector<int32_t> DiagonalSlot(static_cast<std::size_t>(n), -1);
    for (int32_t j = 0; j < n; ++j) {
        const int32_t Draws = static_cast<int32_t>(std::trunc(Random() * (n - j - 1) * d));
        for (int32_t k = 0; k < Draws; ++k) {
            const int32_t Row = (n - 1) - static_cast<int32_t>(std::trunc(Random() * (n - j - 1)));
            T.Reserve();
            if (Row == j) {
                DiagonalSlot[j] = static_cast<int32_t>(T.Rows.size());
                T.Add(j, j, 0);
                continue;
            }
            const double Value = -Random();
            T.Add(Row, j, Value);
            ColumnSum[j] += Value;
            T.Add(j, Row, Value * Mirror);
            ColumnSum[Row] += Value * Mirror;
        }
    }
    for (int32_t j = 0; j < n; ++j) {
        if (DiagonalSlot[j] < 0) {
            T.Reserve();
            DiagonalSlot[j] = static_cast<int32_t>(T.Rows.size());
            T.Add(j, j, 0);
        }
        // Diagonally dominant by column: 1.0001 x (1 + |off-diagonal sum|).
        T.Values[DiagonalSlot[j]] = -1.0001 * ColumnSum[j];
    }

    if (n == 0) {
        Size(0, 0, 0, false);
        FAp.assign(1, 0);
    } else {
        TripletsToSparse(n, n, T.Rows, T.Cols, T.Values, 0);
    }
    X.Size(n, false);
    X.RandUniform(0, 1);
    MulRight(X, B);
    return *this;
}

void TSparseQmat::dmpl(int32_t N, TIntArray& indx) {
    Require(indx.size() > 1, "Length(indx) <= 1");
    // Round(Random*N) takes the N + 1 values 0 .. N: no more can be distinct.
    Require(static_cast<int64_t>(indx.size()) <= int64_t(N) + 1, "Length(indx) > N+1");
    for (std::size_t i = 0; i < indx.size(); ++i) {
        int32_t Value;
        do
            Value = static_cast<int32_t>(std::nearbyint(Random() * N));
        while (std::find(indx.begin(), indx.begin() + i, Value) != indx.begin() + i);
        indx[i] = Value;
    }
}

void TSparseQmat::PixelDownSample(TQmat& Dst, int32_t Width, TPixelDownSample Method) const {
    Require(Width > 0, "Width <= 0");
    Detail::CheckStorage(*this);
    const int32_t Longer = std::max(FRows, FCols);
    const double Scale = Longer == 0 ? 0.0 : double(Width) / Longer;
    const double Area = Scale * Scale;
    const auto PictureRows = static_cast<int32_t>(std::trunc(FRows * Scale));
    const auto PictureCols = static_cast<int32_t>(std::trunc(FCols * Scale));
    Dst.Size(PictureRows, PictureCols, false);
    Dst.SetZero();
    if (PictureRows == 0 || PictureCols == 0)
        return;
    // A cell index is truncated; rounding can carry the last row or column
    // to the picture's size, so it is kept inside.
    auto Cell = [Scale](int32_t Index, int32_t Size) {
        return std::min(static_cast<int32_t>(std::trunc(Index * Scale)), Size - 1);
    };
    Detail::WithKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = Detail::StoredValues<T>(*this);
        Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t p) {
            double& Pixel = Dst.RowPtr(Cell(r, PictureRows))[Cell(c, PictureCols)];
            const double Weighted = Detail::Magnitude(V[p]) * Area;
            switch (Method) {
                case pdsPattern:
                    Pixel += Area;
                    break;
                case pdsAverage:
                    Pixel += Weighted;
                    break;
                case pdsPeak:
                    Pixel = std::max(Pixel, Weighted);
                    break;
            }
        });
    });
}

} // namespace Sparse
} // namespace Kelrune
