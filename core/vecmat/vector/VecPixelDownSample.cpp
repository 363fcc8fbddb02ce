// The pixel envelope: a long real signal reduced to the maximum and minimum
// of each block of samples that falls on one pixel, so a chart draws the same
// picture from a few thousand values as from millions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"
#include "native/signal/nsp.h"

namespace Kelrune {

namespace {

// Samples per pixel; the division is made in double and truncated, so a
// width larger than the count gives 0 (a copy).
int32_t SamplesPerPixel(int32_t Len, int32_t Width) {
    return static_cast<int32_t>(std::trunc(double(Len) / double(Width)));
}

void CheckEnvelopeArgs(int32_t Width, const TVec& Y, int32_t Index, int32_t Len) {
    Require(Width >= 1, "Width < 1");
    Require(Index >= 0 && Len >= 0, "Index < 0 or Len < 0");
    CheckRangeEnd(Index, Len, Y.Length(), "Index+Len > Src.Length");
    Require(!Y.Complex(), "Src.Complex = True");
}

// Maximum and minimum of each whole block of B samples, then of the samples
// left over; B > 2.
std::vector<double> Envelope(const double* Src, int32_t Len, int32_t B) {
    const int32_t Blocks = Len / B;
    const int32_t Rest = Len - Blocks * B;
    std::vector<double> Out;
    Out.reserve(2 * size_t(Blocks) + (Rest ? 2 : 0));
    for (int32_t c = 0; c < Blocks; ++c) {
        const double* Block = Src + int64_t(c) * B;
        Out.push_back(nspdMax(Block, B));
        Out.push_back(nspdMin(Block, B));
    }
    if (Rest) {
        const double* Block = Src + int64_t(Blocks) * B;
        Out.push_back(nspdMax(Block, Rest));
        Out.push_back(nspdMin(Block, Rest));
    }
    return Out;
}

// The envelope (or the copy) is gathered apart from Self first, so Self may
// be Y.
void StoreReal(TVec& Self, const std::vector<double>& Values) {
    Self.Size(int32_t(Values.size()), false);
    std::copy(Values.begin(), Values.end(), Self.Values().begin());
}

} // namespace

TVec& TVec::PixelDownSample(int32_t Width, const TVec& Y, int32_t Index, int32_t Len) {
    CheckEnvelopeArgs(Width, Y, Index, Len);
    const double* Src = Y.Values().data() + Index;
    const int32_t B = SamplesPerPixel(Len, Width);
    if (B <= 2)
        StoreReal(*this, std::vector<double>(Src, Src + Len));
    else
        StoreReal(*this, Envelope(Src, Len, B));
    return *this;
}

TVec& TVec::PixelDownSample(int32_t Width, const TVec& Y) { return PixelDownSample(Width, Y, 0, Y.Length()); }

TVec& TVec::PixelDownSample(int32_t Width, const TVec& Y, const TVec& X, TVec& NX) {
    CheckEnvelopeArgs(Width, Y, 0, Y.Length());
    Require(!X.Complex(), "Src.Complex = True");
    Require(X.Length() == Y.Length(), "SrcX.Length <> SrcY.Length");
    const int32_t Len = Y.Length();
    const int32_t B = SamplesPerPixel(Len, Width);
    if (B <= 2) {
        const std::vector<double> Xs(X.Values().begin(), X.Values().end());
        PixelDownSample(Width, Y);
        StoreReal(NX, Xs);
        return *this;
    }
    // Each envelope value stands for half a block; the position step is that
    // many sample steps of X, whatever X's own spacing.
    const double X0 = X.Values()[0];
    const double SampleStep = (X.Values()[Len - 1] - X0) / (Len - 1);
    const double Step = SampleStep * (B / 2.0);
    PixelDownSample(Width, Y);
    NX.Size(Length(), false);
    std::span<double> Pos = NX.Values();
    for (size_t i = 0; i < Pos.size(); ++i)
        Pos[i] = X0 + double(i) * Step;
    return *this;
}

} // namespace Kelrune
