// Convolution and correlation of vectors, on the signal layer's kernels.
#include <string>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"

namespace Kelrune {

using namespace Detail;

namespace {

// A failed signal-layer call (it fails only for want of memory).
void CheckKernel(const char* Routine) {
    if (nspGetErrStatus() != NSP_StsOk)
        RaiseOperandError((std::string(Routine) + ": " + nspErrorStr(nspGetErrStatus())).c_str());
}

TVec& AutoCorr(TVec& Self, const TVec& Vec, int32_t Lags, TNSPAutoCorrType Type, const char* Name) {
    const std::string Prefix = std::string("TVec.") + Name + ": ";
    Require(Lags >= 0, (Prefix + "Lags < 0").c_str());
    Require(Lags <= Vec.Length(), (Prefix + "Lags > Vec.Length").c_str());
    CheckNotOperand(Self, (Prefix + "Self = Vec").c_str(), Vec);
    Self.Size(Lags, Vec.Complex());
    if (Lags == 0)
        return Self;
    if (Vec.Complex())
        nspzAutoCorr(Vec.CValuesPtr(), Vec.Length(), Self.CValuesPtr(), Lags, Type);
    else
        nspdAutoCorr(Vec.ValuesPtr(), Vec.Length(), Self.ValuesPtr(), Lags, Type);
    CheckKernel(Prefix.c_str());
    return Self;
}

} // namespace

TVec& TVec::Convolve(const TVec& X, const TVec& H) {
    // Tested before the target changes: a target that is an operand would
    // otherwise be reshaped before the call fails.
    CheckNotOperand(*this, "TVec.Convolve: (Self = X) or (Self = H)", X, H);
    const bool Complex = X.Complex() || H.Complex();
    SetComplex(Complex);
    if (X.Length() == 0 || H.Length() == 0)
        return Size(0, Complex);
    SetLength(CheckedLength(int64_t{X.Length()} + H.Length() - 1));
    const int32_t n = X.Length(), m = H.Length();
    if (!X.Complex() && !H.Complex())
        nspdConv(X.ValuesPtr(), n, H.ValuesPtr(), m, FValues);
    else if (X.Complex() && H.Complex())
        nspzConv(X.CValuesPtr(), n, H.CValuesPtr(), m, CValuesPtr());
    else if (X.Complex())
        nspzdConv(X.CValuesPtr(), n, H.ValuesPtr(), m, CValuesPtr());
    else
        nspdzConv(X.ValuesPtr(), n, H.CValuesPtr(), m, CValuesPtr());
    CheckKernel("TVec.Convolve");
    return *this;
}

TVec& TVec::AutoCorrNormal(const TVec& Vec, int32_t Lags) {
    return AutoCorr(*this, Vec, Lags, NSP_Normal, "AutoCorrNormal");
}

TVec& TVec::AutoCorrBiased(const TVec& Vec, int32_t Lags) {
    return AutoCorr(*this, Vec, Lags, NSP_Biased, "AutoCorrBiased");
}

TVec& TVec::AutoCorrUnBiased(const TVec& Vec, int32_t Lags) {
    return AutoCorr(*this, Vec, Lags, NSP_UnBiased, "AutoCorrUnBiased");
}

TVec& TVec::CrossCorr(const TVec& Vec1, const TVec& Vec2, int32_t LoLag, int32_t HiLag) {
    Require(LoLag < HiLag, "TVec.CrossCorr: HiLag <= LoLag");
    CheckNotOperand(*this, "TVec.CrossCorr: (Self = Vec1) or (Self = Vec2)", Vec1, Vec2);
    const bool Complex = Vec1.Complex() || Vec2.Complex();
    Size(CheckedLength(int64_t{HiLag} - LoLag + 1), Complex);
    const int32_t n1 = Vec1.Length(), n2 = Vec2.Length();
    if (!Complex)
        nspdCrossCorr(Vec1.ValuesPtr(), n1, Vec2.ValuesPtr(), n2, FValues, LoLag, HiLag);
    else if (Vec1.Complex() && Vec2.Complex())
        nspzCrossCorr(Vec1.CValuesPtr(), n1, Vec2.CValuesPtr(), n2, CValuesPtr(), LoLag, HiLag);
    else if (Vec1.Complex())
        nspzdCrossCorr(Vec1.CValuesPtr(), n1, Vec2.ValuesPtr(), n2, CValuesPtr(), LoLag, HiLag);
    else
        nspdzCrossCorr(Vec1.ValuesPtr(), n1, Vec2.CValuesPtr(), n2, CValuesPtr(), LoLag, HiLag);
    CheckKernel("TVec.CrossCorr");
    return *this;
}

} // namespace Kelrune
