#pragma once
// The tiling shared by every transpose kernel set. Each set instantiates these
// templates with its own register tile, a type of its own file's anonymous
// namespace, so every instantiation stays inside the file that compiled it
// for its instruction set. For the same reason this header holds nothing but
// templates and includes nothing with inline code.
//
// A register tile type K provides:
//   W      doubles per element (1 real, 2 complex);
//   Conj   whether complex elements are conjugated on the way;
//   B      edge of the cache tile, in elements, a multiple of MR, MC and M;
// for copying, a source block of MR x MC elements whose transpose fills one
// 64-byte line per destination row:
//   MR, MC, CanStream;
//   CopyT<Stream>(S, SLd, D, DLd)  the transpose (conjugated when Conj) of the
//       block at S into the block at D (leading dimensions in doubles), with
//       non-temporal stores when Stream; EndStream() orders those stores;
// for transposing in place, a square block of M x M elements:
//   TTile  the block held in registers;
//   Load(P, Ld)       the block at P;
//   StoreT(P, Ld, T)  the transpose of T (conjugated when Conj) into the block at P.
#include <cstdint>

#include "kelrune/native/transpose/TransposeKernels.h"

namespace Kelrune::Native::TransposeTiles {

// One element, mapped; Src and Dst may be the same element.
template <class K>
inline void MapElement(const double* Src, double* Dst) noexcept {
    const double Re = Src[0];
    if constexpr (K::W == 2) {
        const double Im = Src[1];
        Dst[1] = K::Conj ? -Im : Im;
    }
    Dst[0] = Re;
}

// Element by element for the strips the register tiles do not cover.
template <class K>
void CopyElements(const double* Src, int64_t SLd, double* Dst, int64_t DLd, int32_t Row0, int32_t Row1, int32_t Col0,
                  int32_t Col1) noexcept {
    for (int32_t J = Col0; J < Col1; ++J)
        for (int32_t I = Row0; I < Row1; ++I)
            MapElement<K>(Src + I * SLd + J * K::W, Dst + J * DLd + I * K::W);
}

// Destinations larger than this bypass the caches: they would not stay there
// anyway, and streaming stores save reading each destination line before it
// is overwritten (at 4000 x 4000 doubles this halves the time).
constexpr int64_t StreamFromBytes = int64_t(4) << 20;
constexpr int64_t LineBytes = 64;

// Whether every destination row starts at the same place within a line, on
// an element boundary, so that tiles can be laid on whole lines.
template <class K>
bool RowsShareLineOffset(const double* Dst, int64_t DLd) noexcept {
    return DLd % (LineBytes / int64_t(sizeof(double))) == 0 &&
           reinterpret_cast<uintptr_t>(Dst) % (K::W * sizeof(double)) == 0;
}

// The number of leading elements of each destination row before its first
// whole line, at most Rows; 0 when the rows have no common line offset.
template <class K>
int32_t LeadToLine(const double* Dst, int64_t DLd, int32_t Rows) noexcept {
    if (!RowsShareLineOffset<K>(Dst, DLd))
        return 0;
    const int64_t Offset = int64_t(reinterpret_cast<uintptr_t>(Dst) % LineBytes);
    const int64_t Lead = (LineBytes - Offset) % LineBytes / (K::W * int64_t(sizeof(double)));
    return Lead < Rows ? int32_t(Lead) : Rows;
}

// Streaming needs every destination row of a register tile to be one whole
// line.
template <class K>
bool WorthStreaming(const double* Dst, int64_t DLd, int32_t Cols) noexcept {
    return K::CanStream && RowsShareLineOffset<K>(Dst, DLd) && Cols * DLd * int64_t(sizeof(double)) >= StreamFromBytes;
}

// The register tiles covering rows Row0 to Row1 and columns 0 to Col1 of the
// source (extents multiples of MR and MC), cache tile by cache tile; within
// one, consecutive tiles fill consecutive lines of the same destination rows.
template <class K, bool Stream>
void CopyTiles(const double* Src, int64_t SLd, double* Dst, int64_t DLd, int32_t Row0, int32_t Row1,
               int32_t Col1) noexcept {
    for (int32_t I0 = Row0; I0 < Row1; I0 += K::B) {
        const int32_t IEnd = Row1 - I0 < K::B ? Row1 : I0 + K::B;
        for (int32_t J0 = 0; J0 < Col1; J0 += K::B) {
            const int32_t JEnd = Col1 - J0 < K::B ? Col1 : J0 + K::B;
            for (int32_t J = J0; J < JEnd; J += K::MC)
                for (int32_t I = I0; I < IEnd; I += K::MR)
                    K::template CopyT<Stream>(Src + I * SLd + J * K::W, SLd, Dst + J * DLd + I * K::W, DLd);
        }
    }
}

// Register tiles from the first whole line of each destination row,
// elements around them.
template <class K>
void Copy(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols) noexcept {
    const int64_t SLd = SrcLd * K::W;
    const int64_t DLd = DstLd * K::W;
    const int32_t Lead = LeadToLine<K>(Dst, DLd, Rows);
    const int32_t RowsM = Lead + (Rows - Lead) / K::MR * K::MR;
    const int32_t ColsM = Cols - Cols % K::MC;
    if (WorthStreaming<K>(Dst, DLd, Cols)) {
        CopyTiles<K, true>(Src, SLd, Dst, DLd, Lead, RowsM, ColsM);
        K::EndStream();
    } else {
        CopyTiles<K, false>(Src, SLd, Dst, DLd, Lead, RowsM, ColsM);
    }
    CopyElements<K>(Src, SLd, Dst, DLd, 0, Lead, 0, Cols);
    CopyElements<K>(Src, SLd, Dst, DLd, Lead, RowsM, ColsM, Cols);
    CopyElements<K>(Src, SLd, Dst, DLd, RowsM, Rows, 0, Cols);
}

// Register tile (I, J) := transpose of tile (J, I) and the other way round;
// on the diagonal (I = J) the tile is transposed within itself.
template <class K>
inline void SwapRegisterTiles(double* A, int64_t Ld, int32_t I, int32_t J) noexcept {
    double* P = A + I * Ld + J * K::W;
    if (I == J) {
        K::StoreT(P, Ld, K::Load(P, Ld));
        return;
    }
    double* Q = A + J * Ld + I * K::W;
    const typename K::TTile TP = K::Load(P, Ld);
    const typename K::TTile TQ = K::Load(Q, Ld);
    K::StoreT(P, Ld, TQ);
    K::StoreT(Q, Ld, TP);
}

template <class K>
void Square(double* A, int64_t ALd, int32_t N) noexcept {
    const int64_t Ld = ALd * K::W;
    const int32_t NM = N - N % K::M;
    for (int32_t I0 = 0; I0 < NM; I0 += K::B) {
        const int32_t IEnd = NM - I0 < K::B ? NM : I0 + K::B;
        for (int32_t J0 = I0; J0 < NM; J0 += K::B) {
            const int32_t JEnd = NM - J0 < K::B ? NM : J0 + K::B;
            for (int32_t I = I0; I < IEnd; I += K::M)
                for (int32_t J = I0 == J0 ? I : J0; J < JEnd; J += K::M)
                    SwapRegisterTiles<K>(A, Ld, I, J);
        }
    }
    // Rows and columns past the register tiles, element pair by pair.
    for (int32_t R = NM; R < N; ++R) {
        for (int32_t C = 0; C < R; ++C) {
            double* P = A + R * Ld + C * K::W;
            double* Q = A + C * Ld + R * K::W;
            double Keep[K::W];
            MapElement<K>(P, Keep);
            MapElement<K>(Q, P);
            for (int32_t X = 0; X < K::W; ++X)
                Q[X] = Keep[X];
        }
        double* D = A + R * Ld + R * K::W;
        MapElement<K>(D, D);
    }
}

// The register tile of the vector kernel sets: M rows of one register each.
// Copying stacks as many square tiles as fill one line per destination row,
// and stores each line whole. Reg gives the register: V, Lanes (doubles per
// register), Load(P), Store<Stream>(P, X), Fence(). Tile gives
// Transposed(T), the M registers of the transpose of T, conjugated when
// Conjugate.
template <class Tile, class Reg, int32_t Width, bool Conjugate>
struct TVectorTile {
    static constexpr int32_t W = Width;
    static constexpr bool Conj = Conjugate;
    static constexpr int32_t M = Reg::Lanes / W;
    static constexpr int32_t Stack = int32_t(LineBytes / sizeof(double)) / Reg::Lanes;
    static constexpr int32_t MR = Stack * M;
    static constexpr int32_t MC = M;
    static constexpr int32_t B = 32 / W;
    static constexpr bool CanStream = true;
    struct TTile {
        typename Reg::V R[M];
    };
    static TTile Load(const double* P, int64_t Ld) noexcept {
        TTile T;
        for (int32_t K = 0; K < M; ++K)
            T.R[K] = Reg::Load(P + K * Ld);
        return T;
    }
    static void StoreT(double* P, int64_t Ld, const TTile& T) noexcept {
        const TTile C = Tile::Transposed(T);
        for (int32_t K = 0; K < M; ++K)
            Reg::template Store<false>(P + K * Ld, C.R[K]);
    }
    template <bool Stream>
    static void CopyT(const double* S, int64_t SLd, double* D, int64_t DLd) noexcept {
        TTile C[Stack];
        for (int32_t H = 0; H < Stack; ++H)
            C[H] = Tile::Transposed(Load(S + H * M * SLd, SLd));
        for (int32_t K = 0; K < M; ++K)
            for (int32_t H = 0; H < Stack; ++H)
                Reg::template Store<Stream>(D + K * DLd + H * Reg::Lanes, C[H].R[K]);
    }
    static void EndStream() noexcept { Reg::Fence(); }
};

// The table of one kernel set, from its real, complex and conjugating tiles.
template <class Real, class Cplx, class Conj>
constexpr TTransposeKernels KernelSet(const char* Name) noexcept {
    return {Name, Copy<Real>, Copy<Cplx>, Copy<Conj>, Square<Real>, Square<Cplx>, Square<Conj>};
}

} // namespace Kelrune::Native::TransposeTiles
