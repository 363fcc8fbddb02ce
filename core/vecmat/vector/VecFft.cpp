// Fourier, cosine and Hilbert transforms of vectors, on the signal layer's
// kernels. The transforms work on the vector's own buffer: a real signal of n
// samples and its half spectrum of n/2 + 1 bins share one block (the last bin
// lives in the spare room behind the elements), so switching between them is
// a reinterpretation, never a copy.
#include <bit>
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecWindows.h"

namespace Kelrune {

namespace {

constexpr const char* LengthNotPowerOfTwo = "Length is not power of two!";
constexpr const char* NoNyquistRoom = "No room for the Nyquist bin past a window";

// The signal layer's flags: forward, or inverse with or without the 1/n.
constexpr int ForwardFlags = NSP_Forw;
constexpr int InverseFlags(bool NoScale) noexcept { return NoScale ? NSP_Inv | NSP_NoScale : NSP_Inv; }

// Calls a signal-layer kernel; a call it refused (an order it does not
// support, memory for a plan) raises instead of passing for a result.
template <class... P, class... A>
void Run(void (*Kernel)(P...) noexcept, A... Args) {
    Kernel(Args...);
    const NSPStatus Status = nspGetErrStatus();
    if (Status != NSP_StsOk) [[unlikely]]
        ERaise(std::string("Signal library: ") + nspErrorStr(Status));
}

// A cached order is trusted only while it still describes the Length: a view
// change that forgot to mark it unknown must not hand a kernel a wrong size.
bool OrderMatches(int32_t Order, bool Unknown, int32_t Length) noexcept {
    return !Unknown && Order >= 0 && Order <= 30 && (int32_t(1) << Order) == Length;
}

// The order of a source's Length. The source is read-only here, so its cache
// is used when valid but not filled.
int32_t SourceOrder(const TVec& Vec) {
    if (OrderMatches(Vec.FFTOrder(), Vec.FFTOrderUnknown(), Vec.Length()))
        return Vec.FFTOrder();
    Require(CheckPowerOfTwo(Vec.Length()), LengthNotPowerOfTwo);
    return std::countr_zero(static_cast<uint32_t>(Vec.Length()));
}

int32_t FloorLog2(int32_t Len) noexcept { return std::bit_width(static_cast<uint32_t>(Len)) - 1; }

// The Nyquist bin (one complex element) starts EndDoubles doubles into V's
// view; it must lie within what the view may touch.
void RequireNyquistRoom(const TVec& V, int64_t EndDoubles) {
    Require(EndDoubles + 2 <= V.DoublesWithinReach(), NoNyquistRoom);
}

// ---- Range forms -------------------------------------------------------------

// The tests of a transform range after the common ones (negative values, the
// source's end): the target's end, the power of two, the kinds of target and
// source (a null SourceKind is not tested), the aliasing.
struct TTransformRange {
    int64_t TargetCount; // elements of the target the result covers
    const char* TargetEnd;
    const char* Power;
    bool TargetComplex;
    const char* TargetKind;
    bool SourceComplex;
    const char* SourceKind;
};

constexpr TRangeMessages TransformRangeMessages{"(Len <= 0) or (Index < 0) or (VecIndex < 0)",
                                                {"VecIndex + Len) > Vec.Length", nullptr},
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                0,
                                                nullptr};

// Whether there is work to do; the tests are made under ConditionCheck only.
bool CheckTransformRange(const TVec& Self, const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len,
                         const TTransformRange& M) {
    if (!CheckRangeIfEnabled(Self, Index, Len, TransformRangeMessages, TRangeSource<TVec>{Vec, VecIndex}))
        return false;
    if (!Self.ConditionCheck())
        return true;
    Require(Index + M.TargetCount <= Self.Length(), M.TargetEnd);
    Require(CheckPowerOfTwo(Len), M.Power);
    CheckKind(Self, M.TargetComplex, M.TargetKind);
    if (M.SourceKind != nullptr)
        CheckKind(Vec, M.SourceComplex, M.SourceKind);
    CheckNotOperand(Self, "Self = Vec", Vec);
    return true;
}

// Self[Index ..] := the 2*Len real values of the half spectrum of Len complex
// elements of Vec from VecIndex (its Nyquist bin after them).
void HalfSpectrumRangeToReal(TVec& Self, const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, int Flags,
                             const char* SourceKind) {
    if (!CheckTransformRange(Self, Vec, VecIndex, Index, Len,
                             {2 * int64_t(Len), "(Index + Len) > Length", "Len must be power of two!", false,
                              "Complex = True", true, SourceKind}))
        return;
    if (Self.ConditionCheck())
        RequireNyquistRoom(Vec, 2 * (int64_t(VecIndex) + Len));
    Run(nspdCcsFftNip, Vec.CValuesPtr() + VecIndex, Self.ValuesPtr() + Index, FloorLog2(Len) + 1, Flags);
}

// Self := the orthonormal cosine transform (Flags) of the real Vec.
TVec& CosineTransform(TVec& Self, const TVec& Vec, int Flags, const char* ComplexMsg, const char* AliasMsg) {
    CheckKind(Vec, false, ComplexMsg);
    CheckNotOperand(Self, AliasMsg, Vec);
    Self.Size(Vec.Length(), false);
    if (Self.Length() > 0)
        Run(nspdDct, Vec.ValuesPtr(), Self.ValuesPtr(), Self.Length(), Flags);
    return Self;
}

} // namespace

// ---- Order -------------------------------------------------------------------------

bool TVec::IsPowerOfTwo() {
    int32_t K = 1;
    int64_t P = 2;
    while (P < FLength) {
        P *= 2;
        ++K;
    }
    FFFTOrder = K;
    FFFTOrderUnknown = P != FLength;
    return !FFFTOrderUnknown;
}

int32_t TVec::RequireFFTOrder() {
    if (!OrderMatches(FFFTOrder, FFFTOrderUnknown, FLength))
        Require(IsPowerOfTwo(), LengthNotPowerOfTwo);
    return FFFTOrder;
}

void TVec::KnowFFTOrder(int32_t Order) noexcept {
    FFFTOrder = Order;
    FFFTOrderUnknown = false;
}

int64_t TVec::DoublesWithinReach() const noexcept {
    if (FIsSubRange || FAdoptedData != nullptr || FData == nullptr)
        return DoubleLength();
    return FRawSize / int64_t(sizeof(double));
}

// ---- Forward FFT -------------------------------------------------------------------

TVec& TVec::FFT() {
    if (!FComplex)
        return ChangeSpectrumKind(true, ForwardFlags, "Complex = True", false);
    if (FLength > 0)
        Run(nspzFft, CValuesPtr(), RequireFFTOrder(), ForwardFlags);
    return *this;
}

TVec& TVec::FFT(const TVec& Vec) {
    CheckNotOperand(*this, "Self = Vec", Vec);
    const int32_t Len = Vec.Complex() ? Vec.Length() : Vec.Length() / 2;
    if (Len == 0)
        return Size(0, true);
    const int32_t K = SourceOrder(Vec);
    Size(Len, true);
    if (Vec.Complex()) {
        Run(nspzFftNip, Vec.CValuesPtr(), CValuesPtr(), K, ForwardFlags);
        KnowFFTOrder(K);
    } else {
        RequireNyquistRoom(*this, 2 * int64_t(Len));
        Run(nspdRealFftNip, Vec.ValuesPtr(), CValuesPtr(), K, ForwardFlags);
        KnowFFTOrder(K - 1);
    }
    return *this;
}

TVec& TVec::FFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (!CheckTransformRange(
            *this, Vec, VecIndex, Index, Len,
            {Len, "(Index + Len) > Length", "Len is not power of two!", true, "Complex = False", false, nullptr}))
        return *this;
    const int32_t K = FloorLog2(Len);
    if (Vec.Complex())
        Run(nspzFftNip, Vec.CValuesPtr() + VecIndex, CValuesPtr() + Index, K, ForwardFlags);
    else
        Run(nspdRealFftNip, Vec.ValuesPtr() + VecIndex, CValuesPtr() + Index, K, ForwardFlags);
    return *this;
}

// ---- Inverse complex FFT -----------------------------------------------------------

TVec& TVec::IFFT(bool NoScale) {
    if (FLength == 0)
        return *this;
    const int32_t K = RequireFFTOrder();
    CheckKind(*this, true, "not Complex");
    Run(nspzFft, CValuesPtr(), K, InverseFlags(NoScale));
    return *this;
}

TVec& TVec::IFFT(const TVec& Vec, bool NoScale) {
    const int32_t K = SourceOrder(Vec);
    CheckKind(Vec, true, "Vec.Complex = False");
    if (&Vec == this)
        return IFFT(NoScale);
    Size(Vec.Length(), true);
    Run(nspzFftNip, Vec.CValuesPtr(), CValuesPtr(), K, InverseFlags(NoScale));
    KnowFFTOrder(K);
    return *this;
}

TVec& TVec::IFFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale) {
    if (!CheckTransformRange(*this, Vec, VecIndex, Index, Len,
                             {Len, "(Index + Len) > Length", "Len is not power of two!", true, "Complex = False", true,
                              "Vec.Complex = False"}))
        return *this;
    Run(nspzFftNip, Vec.CValuesPtr() + VecIndex, CValuesPtr() + Index, FloorLog2(Len), InverseFlags(NoScale));
    return *this;
}

// ---- Between a real signal and its half spectrum -----------------------------------

TVec& TVec::ChangeSpectrumKind(bool ToComplex, int Flags, const char* KindMsg, bool SwitchWhenEmpty) {
    if (FLength == 0) {
        if (SwitchWhenEmpty)
            SetComplex(ToComplex);
        return *this;
    }
    const int32_t K = RequireFFTOrder();
    CheckKind(*this, !ToComplex, KindMsg);
    RequireNyquistRoom(*this, DoubleLength());
    if (ToComplex)
        Run(nspdRealFft, ValuesPtr(), K, Flags);
    else
        Run(nspdCcsFft, ValuesPtr(), K + 1, Flags);
    SetComplex(ToComplex);
    return *this;
}

TVec& TVec::HalfSpectrumToReal(const TVec& Vec, int Flags, const char* KindMsg, const char* AliasMsg) {
    const int32_t K = SourceOrder(Vec);
    CheckKind(Vec, true, KindMsg);
    CheckNotOperand(*this, AliasMsg, Vec);
    RequireNyquistRoom(Vec, 2 * int64_t(Vec.Length()));
    Size(2 * Vec.Length(), false);
    Run(nspdCcsFftNip, Vec.CValuesPtr(), ValuesPtr(), K + 1, Flags);
    KnowFFTOrder(K + 1);
    return *this;
}

TVec& TVec::IRealFFT(bool NoScale) { return ChangeSpectrumKind(false, InverseFlags(NoScale), "not Complex", false); }

TVec& TVec::IRealFFT(const TVec& Vec, bool NoScale) {
    return HalfSpectrumToReal(Vec, InverseFlags(NoScale), "Vec.Complex = False", "Self = Vec");
}

TVec& TVec::IRealFFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale) {
    HalfSpectrumRangeToReal(*this, Vec, VecIndex, Index, Len, InverseFlags(NoScale), "Vec.Complex = False");
    return *this;
}

// ---- Conjugate-symmetric sequence -> real values --------------------------------------

TVec& TVec::FFTReal() { return ChangeSpectrumKind(false, ForwardFlags, "not Complex", true); }

TVec& TVec::FFTReal(const TVec& Vec) {
    if (Vec.Length() == 0)
        return Size(0, false);
    return HalfSpectrumToReal(Vec, ForwardFlags, "not Complex", "Vec = Self");
}

TVec& TVec::FFTReal(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    HalfSpectrumRangeToReal(*this, Vec, VecIndex, Index, Len, ForwardFlags, "not Complex");
    return *this;
}

// ---- Real values -> half of the inverse transform ---------------------------------------

TVec& TVec::IFFTReal() { return ChangeSpectrumKind(true, InverseFlags(false), "Complex = True", true); }

TVec& TVec::IFFTReal(const TVec& Vec, bool NoScale) {
    const int32_t Len = Vec.Length() / 2;
    if (Len == 0)
        return Size(0, true);
    const int32_t K = SourceOrder(Vec);
    CheckKind(Vec, false, "Complex = True");
    CheckNotOperand(*this, "Vec = Self", Vec);
    Size(Len, true);
    RequireNyquistRoom(*this, 2 * int64_t(Len));
    Run(nspdRealFftNip, Vec.ValuesPtr(), CValuesPtr(), K, InverseFlags(NoScale));
    KnowFFTOrder(K - 1);
    return *this;
}

TVec& TVec::IFFTReal(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale) {
    if (!CheckTransformRange(*this, Vec, VecIndex, Index, Len,
                             {Len / 2, "(Index + (Len div 2)) > Length", "Len must be power of two!", true,
                              "Complex = False", false, "Complex = True"}))
        return *this;
    if (FConditionCheck)
        RequireNyquistRoom(*this, 2 * (int64_t(Index) + Len / 2));
    Run(nspdRealFftNip, Vec.ValuesPtr() + VecIndex, CValuesPtr() + Index, FloorLog2(Len), InverseFlags(NoScale));
    return *this;
}

// ---- Cosine and Hilbert transforms ------------------------------------------------------

TVec& TVec::DCT(const TVec& Vec) {
    return CosineTransform(*this, Vec, NSP_DCT_Forward, "TVec.DCT: Vec.Complex = True", "TVec.DCT: Self = Vec");
}

TVec& TVec::IDCT(const TVec& Vec) {
    return CosineTransform(*this, Vec, NSP_DCT_Inverse, "Vec.Complex = True", "Self = Vec");
}

TVec& TVec::Hilbert(const TVec& Vec) {
    CheckKind(Vec, false, "Vec.Complex = True");
    CheckNotOperand(*this, "Self = Vec", Vec);
    if (Vec.Length() == 0)
        return Size(0, true);
    SourceOrder(Vec);
    TVec* Spectrum;
    TCacheGuard Guard(Spectrum);
    Spectrum->FFT(Vec);
    // The Hilbert transform multiplies positive frequencies by -i and clears
    // DC and Nyquist, whose components have no quadrature part.
    TCplx* Bins = Spectrum->CValuesPtr();
    const int32_t Half = Spectrum->Length();
    Bins[0] = {0.0, 0.0};
    for (int32_t k = 1; k < Half; ++k)
        Bins[k] = {Bins[k].Im, -Bins[k].Re};
    Bins[Half] = {0.0, 0.0};
    Spectrum->IRealFFT(false);
    return RealToCplx(Vec, *Spectrum);
}

} // namespace Kelrune
