#include "core/vecmat/Transpose.h"

#include <algorithm>
#include <utility>

namespace Kelrune {

namespace {

// Tiles of 16 x 16 elements (measured best of 8 to 128 at 4000 x 4000): a
// source and a destination tile stay in the first-level cache, so each cache
// line is fetched once instead of once per element.
template <class T>
constexpr int32_t TileSize = 16;

struct TKeep {
    template <class T>
    T operator()(const T& X) const noexcept { return X; }
};

struct TConj {
    TCplx operator()(const TCplx& X) const noexcept { return {X.Re, -X.Im}; }
};

template <class T, class Map>
void CopyTile(const T* Src, int64_t SrcLd, T* Dst, int64_t DstLd, int32_t Rows, int32_t Cols, Map Fn) {
    for (int32_t J = 0; J < Cols; ++J) {
        T* D = Dst + J * DstLd;
        for (int32_t I = 0; I < Rows; ++I)
            D[I] = Fn(Src[I * SrcLd + J]);
    }
}

template <class T, class Map>
void BlockedCopy(const T* Src, int64_t SrcLd, T* Dst, int64_t DstLd, int32_t Rows, int32_t Cols, Map Fn) {
    constexpr int32_t B = TileSize<T>;
    for (int32_t I = 0; I < Rows; I += B) {
        const int32_t NI = std::min(B, Rows - I);
        for (int32_t J = 0; J < Cols; J += B) {
            const int32_t NJ = std::min(B, Cols - J);
            CopyTile(Src + I * SrcLd + J, SrcLd, Dst + J * DstLd + I, DstLd, NI, NJ, Fn);
        }
    }
}

// Exchanges the tile at (I, J) with the transpose of the tile at (J, I); a tile
// on the diagonal (I = J) exchanges across its own diagonal and maps the
// diagonal elements in place.
template <class T, class Map>
void SwapTiles(T* A, int64_t Ld, int32_t I, int32_t J, int32_t NI, int32_t NJ, Map Fn) {
    for (int32_t R = 0; R < NI; ++R) {
        T* Row = A + (I + R) * Ld + J;
        const int32_t Start = I == J ? R + 1 : 0;
        if (I == J)
            Row[R] = Fn(Row[R]);
        for (int32_t C = Start; C < NJ; ++C) {
            T& Other = A[(J + C) * Ld + I + R];
            const T Mine = Row[C];
            Row[C] = Fn(Other);
            Other = Fn(Mine);
        }
    }
}

template <class T, class Map>
void BlockedSquare(T* A, int64_t Ld, int32_t N, Map Fn) {
    constexpr int32_t B = TileSize<T>;
    for (int32_t I = 0; I < N; I += B) {
        const int32_t NI = std::min(B, N - I);
        for (int32_t J = I; J < N; J += B)
            SwapTiles(A, Ld, I, J, NI, std::min(B, N - J), Fn);
    }
}

} // namespace

void TransposeCopy(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols) {
    BlockedCopy(Src, SrcLd, Dst, DstLd, Rows, Cols, TKeep{});
}

void TransposeCopy(const TCplx* Src, int64_t SrcLd, TCplx* Dst, int64_t DstLd, int32_t Rows, int32_t Cols,
                   bool Conjugate) {
    if (Conjugate)
        BlockedCopy(Src, SrcLd, Dst, DstLd, Rows, Cols, TConj{});
    else
        BlockedCopy(Src, SrcLd, Dst, DstLd, Rows, Cols, TKeep{});
}

void TransposeSquare(double* A, int64_t Ld, int32_t N) { BlockedSquare(A, Ld, N, TKeep{}); }

void TransposeSquare(TCplx* A, int64_t Ld, int32_t N, bool Conjugate) {
    if (Conjugate)
        BlockedSquare(A, Ld, N, TConj{});
    else
        BlockedSquare(A, Ld, N, TKeep{});
}

} // namespace Kelrune
