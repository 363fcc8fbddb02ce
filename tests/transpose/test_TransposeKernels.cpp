// The native transposes on raw buffers: leading dimensions, and every kernel
// set this processor runs against the naive loop. The matrix operations that
// use them are tested with the matrix (tests/vecmat/matrix/test_Transpose.cpp).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/native/transpose/Transpose.h"
#include "kelrune/native/transpose/TransposeKernels.h"
#include "kelrune/native/transpose/TransposeTiles.h"

using namespace Kelrune::Native;

namespace {

TEST(Transpose, KernelRespectsLeadingDimensions) {
    // A 5 x 3 block inside a 6 x 8 source into a 3 x 5 block inside a 4 x 9
    // target: nothing outside the blocks may change.
    std::vector<double> Src(6 * 8), Dst(4 * 9, -1.0);
    for (size_t K = 0; K < Src.size(); ++K)
        Src[K] = double(K);
    TransposeCopy(Src.data() + 8 + 2, 8, Dst.data() + 9 + 1, 9, 5, 3);
    for (int32_t R = 0; R < 4; ++R)
        for (int32_t C = 0; C < 9; ++C) {
            const bool Inside = R >= 1 && R < 4 && C >= 1 && C < 6;
            const double Expect = Inside ? Src[(1 + (C - 1)) * 8 + 2 + (R - 1)] : -1.0;
            EXPECT_EQ(Dst[R * 9 + C], Expect) << R << "," << C;
        }
}

// ---- Every kernel set this processor runs, against the naive loop ----------

// A block of Rows x Cols elements of Width doubles, Ld elements per row,
// starting Offset doubles past a 64-byte line (so vector stores meet every
// alignment) and followed by a guard row; distinct nonzero values so a
// misplaced, unconjugated or stray element shows.
struct TBlock {
    int32_t Width, Rows, Cols;
    int64_t Ld;
    std::vector<double> Buf;
    size_t Front;
    TBlock(int32_t W, int32_t R, int32_t C, int64_t L, int32_t Offset, double Seed)
        : Width(W), Rows(R), Cols(C), Ld(L), Buf(size_t((R + 1) * L) * W + 8 + Offset) {
        const size_t Misalign = reinterpret_cast<uintptr_t>(Buf.data()) % 64 / sizeof(double);
        Front = (8 - Misalign) % 8 + size_t(Offset);
        for (size_t K = 0; K < Buf.size(); ++K)
            Buf[K] = Seed + double(K) * 0.25 + 1.0;
    }
    TBlock(const TBlock& Other) = default;
    double* At(int32_t I, int32_t J) { return Buf.data() + Front + (I * Ld + J) * Width; }
};

// Dst(j, i) := Src(i, j), conjugated when asked: the naive double loop.
void NaiveTranspose(TBlock& Src, TBlock& Dst, bool Conjugate) {
    for (int32_t I = 0; I < Src.Rows; ++I)
        for (int32_t J = 0; J < Src.Cols; ++J) {
            Dst.At(J, I)[0] = Src.At(I, J)[0];
            if (Src.Width == 2)
                Dst.At(J, I)[1] = Conjugate ? -Src.At(I, J)[1] : Src.At(I, J)[1];
        }
}

// "" when both buffers agree, else the first differing double.
std::string FirstDifference(const TBlock& Got, const TBlock& Want) {
    for (size_t K = 0; K < Want.Buf.size(); ++K)
        if (Got.Buf[K] != Want.Buf[K])
            return "double " + std::to_string(K) + ": " + std::to_string(Got.Buf[K]) + " instead of " +
                   std::to_string(Want.Buf[K]);
    return "";
}

enum class TKind { Real, Cplx, Conj };
const TKind Kinds[] = {TKind::Real, TKind::Cplx, TKind::Conj};
const char* KindName(TKind Kind) {
    return Kind == TKind::Real ? "real" : Kind == TKind::Cplx ? "complex" : "conjugate";
}

using TCopy = void (*)(const double*, int64_t, double*, int64_t, int32_t, int32_t);
TCopy CopyOf(const TTransposeKernels& K, TKind Kind) {
    return Kind == TKind::Real ? K.CopyReal : Kind == TKind::Cplx ? K.CopyCplx : K.CopyConj;
}

// Copies a Rows x Cols block (source rows padded by 3) into a destination
// starting DstOffset doubles into a line, rows of DstLd elements.
void ExpectCopyMatchesNaive(const TTransposeKernels& K, TKind Kind, int32_t Rows, int32_t Cols, int64_t DstLd,
                            int32_t DstOffset) {
    SCOPED_TRACE(testing::Message() << KindName(Kind) << " " << Rows << "x" << Cols << " into rows of " << DstLd
                                    << " at +" << DstOffset);
    const int32_t W = Kind == TKind::Real ? 1 : 2;
    TBlock Src(W, Rows, Cols, Cols + 3, 1, 0.0);
    TBlock Got(W, Cols, Rows, DstLd, DstOffset, 1e7), Want = Got;
    NaiveTranspose(Src, Want, Kind == TKind::Conj);
    CopyOf(K, Kind)(Src.At(0, 0), Src.Ld, Got.At(0, 0), Got.Ld, Rows, Cols);
    ASSERT_EQ(FirstDifference(Got, Want), "");
}

int64_t RoundUpToLine(int64_t Doubles) { return (Doubles + 7) / 8 * 8; }

// Edges below, at and past the register tiles (2, 4, 8) and the cache tiles
// (16, 32), odd ones, and several cache tiles with a ragged end.
const int32_t Edges[] = {1, 3, 4, 7, 8, 9, 16, 17, 31, 33, 64, 67};

class TransposeKernels : public testing::TestWithParam<const TTransposeKernels*> {};

// Destination rows that share their place in a line (leading dimension a
// whole number of lines) at every offset, and rows that do not.
TEST_P(TransposeKernels, CopyMatchesNaiveLoop) {
    for (TKind Kind : Kinds)
        for (int32_t Rows : Edges)
            for (int32_t Cols : Edges)
                for (int32_t Offset : {0, 1, 2, 6}) {
                    const int32_t W = Kind == TKind::Real ? 1 : 2;
                    ExpectCopyMatchesNaive(*GetParam(), Kind, Rows, Cols, RoundUpToLine(Rows * W) / W + 8 / W, Offset);
                    if (Offset == 1)
                        ExpectCopyMatchesNaive(*GetParam(), Kind, Rows, Cols, Rows + 1, Offset);
                }
}

// Destinations past the size from which stores bypass the caches, with a
// ragged end both ways, aligned to a line and not.
TEST_P(TransposeKernels, LargeCopyMatchesNaiveLoop) {
    constexpr int32_t Rows = 1029, Cols = 611;
    static_assert(Cols * Rows * int64_t(sizeof(double)) > TransposeTiles::StreamFromBytes);
    for (TKind Kind : Kinds)
        for (int32_t Offset : {0, 2}) {
            const int32_t W = Kind == TKind::Real ? 1 : 2;
            ExpectCopyMatchesNaive(*GetParam(), Kind, Rows, Cols, RoundUpToLine(Rows * W) / W, Offset);
        }
}

TEST_P(TransposeKernels, SquareInPlaceMatchesNaiveLoop) {
    const TTransposeKernels& K = *GetParam();
    for (TKind Kind : Kinds)
        for (int32_t N : Edges)
            for (int32_t Pad : {0, 5}) {
                SCOPED_TRACE(testing::Message() << KindName(Kind) << " " << N << "x" << N << " pad " << Pad);
                const int32_t W = Kind == TKind::Real ? 1 : 2;
                TBlock Got(W, N, N, N + Pad, Pad, 0.0), Src = Got, Want = Got;
                NaiveTranspose(Src, Want, Kind == TKind::Conj);
                auto Square = Kind == TKind::Real ? K.SquareReal : Kind == TKind::Cplx ? K.SquareCplx : K.SquareConj;
                Square(Got.At(0, 0), Got.Ld, N);
                ASSERT_EQ(FirstDifference(Got, Want), "");
            }
}

std::vector<const TTransposeKernels*> UsableKernels() {
    std::vector<const TTransposeKernels*> All;
    for (const TTransposeKernels* const* P = UsableTransposeKernels(); *P != nullptr; ++P)
        All.push_back(*P);
    return All;
}

INSTANTIATE_TEST_SUITE_P(Usable, TransposeKernels, testing::ValuesIn(UsableKernels()),
                         [](const testing::TestParamInfo<const TTransposeKernels*>& Info) {
                             std::string Name;
                             for (const char* C = Info.param->Name; *C != 0; ++C)
                                 if (std::isalnum(static_cast<unsigned char>(*C)))
                                     Name += *C;
                             return Name;
                         });

TEST(TransposeKernels, PortableSetIsAlwaysUsableAndLast) {
    const std::vector<const TTransposeKernels*> All = UsableKernels();
    ASSERT_FALSE(All.empty());
    EXPECT_EQ(All.back(), &PortableTransposeKernels);
}

} // namespace
