// Down- and up-sampling by an integer factor, and the min/max envelopes that
// reduce a long signal to what a given number of pixels can show.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"

namespace Kelrune {

using namespace Detail;

namespace {

constexpr const char* PhaseTooLarge = "(Phase+1) >= Factor";
constexpr const char* RangeNegative = "(Len < 0) or (Index < 0) or (SrcIndex < 0) or (Phase < 0)";

// Dst[k*Factor + Phase] := Src[k] for k < Len, zeros between.
void UpSampleRun(const double* Src, int32_t Len, double* Dst, int32_t Factor, int32_t Phase, bool Complex) {
    int DstLen = 0;
    if (Complex)
        nspzUpSample(AsCplx(Src), Len, AsCplx(Dst), &DstLen, Factor, &Phase);
    else
        nspdUpSample(Src, Len, Dst, &DstLen, Factor, &Phase);
    Require(nspGetErrStatus() == NSP_StsOk, "UpSample failed");
}

// ---- Envelopes -------------------------------------------------------------------------

// The tests every envelope makes: a pixel count to divide by, samples to read.
void CheckEnvelope(int32_t Width, const TVec& Y) {
    Require(Width >= 1, "Width < 1");
    Require(Y.Length() > 0, "Y.Length = 0");
}

void CheckEnvelopeRange(const TVec& Y, int32_t Index, int32_t Len) {
    CheckNotNegative("(Len < 0) or (Index < 0)", {Len, Index});
    CheckRangeEnd(Index, Len, Y.Length(), "Index+Len > Src.Length");
}

// The inputs of an envelope as it may read them: a copy of an input that is
// also one of the outputs (the target, NX), which are resized before they are
// written.
struct TEnvelopeInputs {
    TDistinctSource YSelf, Y, XSelf, X;
    TEnvelopeInputs(const TVec& Self, const TVec& YIn, const TVec* XIn, const TVec* NX)
        : YSelf(Self, &YIn), Y(NX ? *NX : Self, YSelf.Get()), XSelf(Self, XIn), X(NX ? *NX : Self, XSelf.Get()) {}
};

// Running maximum and minimum; a NaN never wins against a number, as in the
// vector's Max and Min.
struct TExtremes {
    double Max = 0.0, Min = 0.0;
    bool Any = false;
    void Add(double V) noexcept {
        if (!Any) {
            Max = Min = V;
            Any = true;
            return;
        }
        if (V > Max || (std::isnan(Max) && !std::isnan(V)))
            Max = V;
        if (V < Min || (std::isnan(Min) && !std::isnan(V)))
            Min = V;
    }
};

// Pixel pairs of an envelope of Len samples for Width pixels: b samples per
// pixel, and 2 * (Len div b) values, plus 2 for the samples left over.
int32_t EnvelopeLength(int32_t Len, int32_t b) noexcept { return 2 * (Len / b) + (Len % b != 0 ? 2 : 0); }

} // namespace

// ---- Down-sampling ---------------------------------------------------------------------

TVec& TVec::DownSample(const TVec& Src, int32_t Factor, int32_t Phase) {
    Require(Phase < Factor, PhaseTooLarge);
    CheckNotOperand(*this, "Self = Src", Src);
    Require(Factor >= 1, "Factor < 1");
    Require(Phase >= 0, "Phase < 0");
    // Every index Phase + k*Factor that lies inside Src.
    const int32_t n = Src.Length() > Phase ? (Src.Length() - 1 - Phase) / Factor + 1 : 0;
    Size(n, Src.Complex());
    PackStrided(At(Src, Phase), Factor, FValues, n, FComplex);
    return *this;
}

TVec& TVec::DownSample(const TVec& Src, int32_t Factor, int32_t SrcIndex, int32_t Index, int32_t Len, int32_t Phase) {
    Require(Phase < Factor, PhaseTooLarge);
    CheckNotNegative(RangeNegative, {Len, Index, SrcIndex, Phase});
    CheckRangeEnd(SrcIndex, Len, Src.Length(), "SrcIndex+Len > Src.Length");
    CheckNotOperand(*this, "Self = Src", Src);
    SetComplex(Src.Complex());
    // Phase < Factor keeps the last index read, SrcIndex + Phase + (n-1)*Factor,
    // inside the source range.
    const int32_t n = Len / Factor;
    CheckRangeEnd(Index, n, FLength, "Index+ (Len div Factor) > Length");
    PackStrided(At(Src, SrcIndex + Phase), Factor, At(*this, Index), n, FComplex);
    return *this;
}

// ---- Up-sampling ---------------------------------------------------------------------------

TVec& TVec::UpSample(const TVec& Src, int32_t Factor, int32_t Phase) {
    Require(Phase < Factor, PhaseTooLarge);
    CheckNotOperand(*this, "Self = Src", Src);
    Require(Phase >= 0, "Phase < 0");
    Size(CheckedLength(int64_t{Factor} * Src.Length()), Src.Complex());
    if (Src.Length() > 0)
        UpSampleRun(Src.ValuesPtr(), Src.Length(), FValues, Factor, Phase, FComplex);
    return *this;
}

TVec& TVec::UpSample(const TVec& Src, int32_t Factor, int32_t SrcIndex, int32_t Index, int32_t Len, int32_t Phase) {
    Require(Phase < Factor, PhaseTooLarge);
    CheckNotNegative(RangeNegative, {Len, Index, SrcIndex, Phase});
    CheckNotOperand(*this, "Self = Src", Src);
    CheckRangeEnd(SrcIndex, Len, Src.Length(), "Index+Len > Src.Length");
    Require(int64_t{Index} + int64_t{Len} * Factor <= FLength, "Index + Len*Factor > Length");
    CheckSameComplex(*this, Src, "Complex <> Src.Complex");
    if (Len > 0)
        UpSampleRun(At(Src, SrcIndex), Len, At(*this, Index), Factor, Phase, FComplex);
    return *this;
}

// ---- Envelopes ------------------------------------------------------------------------------

namespace {

// Dst := the real Src[Index .. Index+Len-1].
void CopyRange(TVec& Dst, const TVec& Src, int32_t Index, int32_t Len) {
    Dst.Size(Len, false);
    std::copy_n(Src.ValuesPtr() + Index, Len, Dst.ValuesPtr());
}

} // namespace

TVec& TVec::PixelDownSample(int32_t Width, const TVec& Y, int32_t Index, int32_t Len, const TVec* X, TVec* NX,
                            bool Equidistant) {
    if (!Equidistant)
        return PixelDownSample1(Width, Y, Index, Len, X, NX);
    CheckEnvelope(Width, Y);
    CheckEnvelopeRange(Y, Index, Len);
    Require(!Y.Complex(), "Src.Complex = True");
    const bool Positions = X != nullptr && NX != nullptr;
    if (Positions) {
        Require(X->Length() > 0, "X.Length = 0");
        CheckNotOperand(*this, "Self = NX", *NX);
    }
    const TEnvelopeInputs In(*this, Y, Positions ? X : nullptr, Positions ? NX : nullptr);
    const int32_t b = Len / Width;
    if (b <= 2) {
        // Too few samples per pixel to thin out: the range itself.
        CopyRange(*this, *In.Y, Index, Len);
        if (Positions) {
            const bool Covers = In.X->Length() >= int64_t(Index) + Len;
            CopyRange(*NX, *In.X, Covers ? Index : 0, Covers ? Len : In.X->Length());
        }
        return *this;
    }
    Size(EnvelopeLength(Len, b), false);
    // Blocks of b samples; the samples left over make the last pair.
    const double* y = At(*In.Y, Index);
    for (int32_t c = 0, First = 0; First < Len; ++c, First += b) {
        const int32_t Count = std::min(b, Len - First);
        FValues[2 * c] = nspdMax(y + First, Count);
        FValues[2 * c + 1] = nspdMin(y + First, Count);
    }
    if (Positions) {
        // Each envelope value stands for half a block of samples: the position
        // step is that many sample steps of X (X's own spacing, not 1).
        const double* x = In.X->ValuesPtr();
        const bool Covers = In.X->Length() >= int64_t(Index) + Len && Len > 1;
        const double X0 = Covers ? x[Index] : x[0];
        const double SampleStep = Covers ? (x[Index + Len - 1] - X0) / (Len - 1) : 1.0;
        NX->Size(FLength, false);
        NX->Ramp(X0, SampleStep * (b / 2.0));
    }
    return *this;
}

TVec& TVec::PixelDownSample(int32_t Width, const TVec& Y, const TVec* X, TVec* NX, bool Equidistant) {
    return PixelDownSample(Width, Y, 0, Y.Length(), X, NX, Equidistant);
}

TVec& TVec::PixelDownSample1(int32_t Width, const TVec& Y, int32_t Index, int32_t Len, const TVec* X, TVec* NX) {
    CheckEnvelope(Width, Y);
    Require(X != nullptr && NX != nullptr, "(X = nil) or (NX = nil)");
    CheckNotOperand(*this, "Self = NX", *NX);
    if (FConditionCheck) {
        CheckEnvelopeRange(Y, Index, Len);
        Require(X->Length() == Y.Length(), "SrcX.Length <> SrcY.Length");
        Require(!X->Complex() && !Y.Complex(), "Src.Complex = True");
    }
    const TEnvelopeInputs In(*this, Y, X, NX);
    const int32_t b = Len / Width;
    if (b <= 2) {
        NX->Copy(*In.X);
        Copy(*In.Y);
        return *this;
    }
    const int32_t L = EnvelopeLength(Len, b), Pairs = L / 2;
    const double* x = At(*In.X, Index);
    const double* y = At(*In.Y, Index);
    const double X0 = x[0], dx = (x[Len - 1] - X0) / L;
    // Pair p covers the positions X0 + 2p*dx up to X0 + (2p+2)*dx; positions
    // outside the span (or not comparable) go to the nearer end.
    auto PairOf = [&](double Position) -> int32_t {
        const double t = (Position - X0) / (2.0 * dx);
        if (!(t >= 0.0))
            return 0;
        return t >= Pairs ? Pairs - 1 : static_cast<int32_t>(t);
    };
    std::vector<TExtremes> Pair(static_cast<size_t>(Pairs));
    std::vector<double> LastOf(static_cast<size_t>(Pairs));
    for (int32_t k = 0; k < Len; ++k) {
        const int32_t p = PairOf(x[k]);
        Pair[p].Add(y[k]);
        LastOf[p] = y[k];
    }
    Size(L, false);
    NX->Size(L, false);
    // A pair no sample falls into continues the signal at its last value.
    double Carried = y[0];
    for (int32_t p = 0; p < Pairs; ++p) {
        if (!Pair[p].Any)
            Pair[p].Add(Carried);
        else
            Carried = LastOf[p];
        FValues[2 * p] = Pair[p].Max;
        FValues[2 * p + 1] = Pair[p].Min;
        NX->ValuesPtr()[2 * p] = X0 + (2 * p) * dx;
        NX->ValuesPtr()[2 * p + 1] = X0 + (2 * p + 1) * dx;
    }
    return *this;
}

} // namespace Kelrune
