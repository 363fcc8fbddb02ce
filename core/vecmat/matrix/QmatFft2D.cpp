// Two-dimensional transforms of a matrix: the 2-D FFTs in place (the
// routines bound by Rura, see RuraNative.h for their layout), 2-D
// convolution and filtering through the signal layer, and the reduction to a
// small picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/VecWindows.h"

namespace Kelrune {

namespace {

const char* const RealForwardSizes = "(CheckPowerOfTwo(FRows-2) and  CheckPowerOfTwo(FCols-2)) = False";
const char* const RealInverseSizes = "(CheckPowerOfTwo(FRows-2) and  CheckPowerOfTwo(FCols-1)) = False";

} // namespace

TQmat& TQmat::FFT() {
    if (FComplex) {
        Require(CheckPowerOfTwo(FRows) && CheckPowerOfTwo(FCols), "IsPowerOfTwo = False");
        zfft2d(CValuesPtr(), FRows, FCols, -1);
        return *this;
    }
    Require(CheckPowerOfTwo(FRows - 2) && CheckPowerOfTwo(FCols - 2), RealForwardSizes);
    dzfft2d(FValues, FRows - 2, FCols - 2);
    SetComplex(true);
    return *this;
}

TQmat& TQmat::IFFT() {
    Require(CheckPowerOfTwo(FRows) && CheckPowerOfTwo(FCols), "IsPowerOfTwo = False");
    Require(FComplex, "Complex = False");
    zfft2d(CValuesPtr(), FRows, FCols, +1);
    return *this;
}

TQmat& TQmat::IRealFFT() {
    Require(FComplex, "Complex = False");
    // n = 2*(Cols - 1) real columns, a power of two as the forward transform
    // requires (n = 2 included, whose half spectrum has Cols - 1 = 1).
    Require(CheckPowerOfTwo(FRows - 2) && FCols >= 2 && CheckPowerOfTwo(2 * (FCols - 1)), RealInverseSizes);
    SetComplex(false);
    zdfft2d(FValues, FRows - 2, FCols - 2);
    return *this;
}

TQmat& TQmat::Convolve(const TQmat& X, const TQmat& H, bool Filter) {
    // Made whatever ConditionCheck says: the kernels would read past the
    // operands, or read Self after resizing it.
    Require(X.ElementCount() != 0, "X.Rows*X.Cols = 0");
    Require(H.ElementCount() != 0, "H.Rows*H.Cols = 0");
    Require(!X.Complex() && !H.Complex(), "X.Complex or H.Complex");
    Require(&X != this && &H != this, "(X = Self) or (H = Self)");
    if (Filter) {
        Size(X.Rows(), X.Cols(), false);
        nspdFilter2D(X.ValuesPtr(), X.Cols(), X.Rows(), H.ValuesPtr(), H.Cols(), H.Rows(), FValues);
    } else {
        Size(X.Rows() + H.Rows() - 1, X.Cols() + H.Cols() - 1, false);
        nspdConv2D(X.ValuesPtr(), X.Cols(), X.Rows(), H.ValuesPtr(), H.Cols(), H.Rows(), FValues);
    }
    return *this;
}

namespace {

// The cell of source index i: trunc(i*Scale), kept inside Count cells
// against rounding.
int32_t CellOf(int32_t i, double Scale, int32_t Count) { return std::min(int32_t(std::trunc(i * Scale)), Count - 1); }

} // namespace

TQmat& TQmat::PixelDownSample(TQmat& Dst, int32_t Width, TPixelDownSample Method) {
    Require(ElementCount() != 0, "Rows*Cols = 0");
    Require(Width >= 1, "Width < 1");
    const double Scale = double(Width) / std::max(FRows, FCols);
    const double Weight = Scale * Scale;
    TQmat* A = nullptr;
    TCacheGuard Guard(A);
    // The magnitudes are taken before Dst changes, so Dst may be Self.
    A->Abs(*this);
    A->Scale(Weight);
    const int32_t DstRows = int32_t(std::ceil(FRows * Scale));
    const int32_t DstCols = int32_t(std::ceil(FCols * Scale));
    const int32_t SrcRows = FRows, SrcCols = FCols;
    Dst.Size(DstRows, DstCols, false);
    Dst.SetZero();
    for (int32_t i = 0; i < SrcRows; ++i) {
        const double* Src = A->RowPtr(i);
        double* Cells = Dst.RowPtr(CellOf(i, Scale, DstRows));
        for (int32_t j = 0; j < SrcCols; ++j) {
            double& Cell = Cells[CellOf(j, Scale, DstCols)];
            switch (Method) {
                case pdsPattern:
                    if (Src[j] != 0.0)
                        Cell += Weight;
                    break;
                case pdsAverage:
                    Cell += Src[j];
                    break;
                case pdsPeak:
                    Cell = std::max(Cell, Src[j]);
                    break;
            }
        }
    }
    return *this;
}

} // namespace Kelrune
