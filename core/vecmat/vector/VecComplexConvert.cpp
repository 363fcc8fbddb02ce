// Conversions between the real and the complex view of vectors: splitting
// and joining parts, widening, polar and Cartesian forms, and the part
// exchanges Flip, FlipConj and MulI.
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Message sets --------------------------------------------------------------------

constexpr const char* PartsAlias = "(Self = ReVec) or (Self = ImVec)";
// This is the alias message shared by CartToPolar and PolarToCart.
constexpr const char* PolarAlias = "(Self = AmpltVec) or (Self = PhaseVec)";
constexpr const char* CartToPolarNotComplex = "TVec.CartToPolar: Not complex!";

// The ranges of the split and join forms (target, real part, imaginary part).
constexpr TRangeMessages PartsRangeMessages{"(Len <= 0) or (Index < 0) or (ReIndex < 0) or (ImIndex < 0)",
                                            {"(ReIndex + Len) > ReVec.Length", "(ImIndex + Len) > ImVec.Length"},
                                            "(Index + Len) > Length",
                                            nullptr,
                                            nullptr,
                                            0,
                                            nullptr};

constexpr TRangeMessages CartToPolarRangeMessages = VecScalarRangeMessages("(Index + Len) > Length");

// ---- Checks ------------------------------------------------------------------------------

// The range tests of CplxToReal and RealToCplx, under ConditionCheck: the
// ranges, a complex target, real parts, no aliasing.
bool CheckPartsRange(const TVec& Self, const TVec& ReVec, const TVec& ImVec, int32_t ReIndex, int32_t ImIndex,
                     int32_t Index, int32_t Len) {
    // A false result skips the conversion. The kind and alias tests run only after the ranges
    // pass, and only under ConditionCheck.
    if (!CheckRangeIfEnabled(Self, Index, Len, PartsRangeMessages, TRangeSource{ReVec, ReIndex},
                             TRangeSource{ImVec, ImIndex}))
        return false;
    if (Self.ConditionCheck()) {
        CheckKind(Self, true, "Complex = False");
        CheckKind(ReVec, false, "ReVec.Complex = True");
        CheckKind(ImVec, false, "ImVec.Complex = True");
        CheckNotOperand(Self, PartsAlias, ReVec, ImVec);
    }
    return true;
}

// Amplitudes and phases must be real vectors of one length.
void CheckPolarSources(const TVec& AmpltVec, const TVec& PhaseVec) {
    // Both tests are kind tests on the sources, followed by the length match. Callers run them
    // under ConditionCheck.
    CheckKind(AmpltVec, false, "AmpltVec.Complex = True");
    CheckKind(PhaseVec, false, "PhaseVec.Complex = True");
    CheckSameLength(AmpltVec, PhaseVec, "AmpltVec.Length <> PhaseVec.Length");
}

// ---- Widening ------------------------------------------------------------------------------

// Dst := the n real values of Src as complex elements (x, 0) when ZeroIm,
// else (x, x).
void Widen(const double* Src, TCplx* Dst, int32_t n, bool ZeroIm) noexcept {
    // n = 0 returns before the upsampler is called.
    if (n == 0)
        return;
    if (ZeroIm) {
        int DstLen = 0;
        int Phase = 0;
        // Upsampling by 2 puts the values at even slots and zeros between them, and phase 0
        // selects the even slots. So [1, 2] becomes [1, 0, 2, 0], which is (1, 0), (2, 0). DstLen
        // receives the output length and is not used.
        nspdUpSample(Src, n, reinterpret_cast<double*>(Dst), &DstLen, 2, &Phase);
    } else {
        // Passing Src as both parts gives (x, x).
        nspzb2RealToCplx(Src, Src, Dst, n);
    }
}

// ---- Part exchanges --------------------------------------------------------------------------

// How one exchange maps (re, im) to (±im, ±re), and its aliasing message.
struct TExchangeRule {
    // This message is raised when X is Self and the indices differ.
    const char* SelfAlias;
    bool NegateRe;      // the real part enters negated (FlipConj)
    bool NegateIm;      // the imaginary part enters negated (MulI)
    // Only MulIRule sets this, so the other exchanges need Len = -1 for a real X.
    bool WholeByLength; // a real X may also be given with Len = the target's Length
};

// ExchangeParts splits into Re and Im and joins them back as (Im, Re). So Flip yields (im, re),
// FlipConj (im, -re) and MulI (-im, re).
constexpr TExchangeRule FlipRule{"Self = Vec", false, false, false};
constexpr TExchangeRule FlipConjRule{"Self = Vec", true, false, false};
constexpr TExchangeRule MulIRule{"Self = Vec and (XIndex <> Index)", false, true, true};

// A real X holds complex elements (x, 0): Self := X's Length complex
// elements (0, x), or (0, -x) for a negated real part. X may be Self.
void ExchangeRealParts(TVec& Self, const TVec& X, bool NegateRe) {
    // n is X's Length, read before Self may be resized, because X can be Self.
    const int32_t n = X.Length();
    const double* Src = X.ValuesPtr();
    TVec* Copy;
    TCacheGuard Guard(Copy);
    // A copy is taken when X is Self, because Self.Size reshapes the storage being read. It is
    // also taken when negating, so that X itself is not changed.
    if (n > 0 && (&X == &Self || NegateRe)) {
        Copy->Size(n, false);
        nspdbCopy(Src, Copy->ValuesPtr(), n);
        if (NegateRe)
            Copy->Sign();
        Src = Copy->ValuesPtr();
    }
    Self.Size(n, true);
    if (n > 0) {
        int DstLen = 0;
        int Phase = 1;
        // Phase 1 places the values at odd slots, the imaginary parts. So [1, 2] becomes [0, 1, 0,
        // 2], which is (0, 1), (0, 2).
        nspdUpSample(Src, n, Self.ValuesPtr(), &DstLen, 2, &Phase);
    }
}

void CheckExchangeRange(const TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len,
                        const TExchangeRule& Rule) {
    // X may be Self only at the same index. Any other overlap would read values already rewritten.
    if (&X == &Self)
        Require(XIndex == Index, Rule.SelfAlias);
    constexpr TSourceRangeMessages ExchangeRangeMessages{
        nullptr, "(Len <= 0) or (Index < 0) or (XIndex < 0)", VecSourceRangeMessages.Complex,
        VecSourceRangeMessages.TargetEnd, VecSourceRangeMessages.SourceEnd};
    // The local message set supplies its own negative-range text and takes the kind and end
    // messages from VecSourceRangeMessages.
    CheckSourceRange(Self, X, XIndex, Index, Len, ExchangeRangeMessages);
}

// The values pass through two real temporaries, so X may be Self at the
// same index.
TVec& ExchangeParts(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, const TExchangeRule& Rule) {
    if (!X.Complex()) {
        // A real X is accepted only as a whole: with Len = -1, or for MulI with Len equal to
        // Self's Length. XIndex and Index are then ignored.
        const bool Whole = Len == -1 || (Rule.WholeByLength && Len == Self.Length());
        Require(Whole, "(X.Complex = false) and (Len = -1)");
        ExchangeRealParts(Self, X, Rule.NegateRe);
        return Self;
    }
    // Len = -1 means all of a complex X, and Self takes X's shape.
    if (Len == -1) {
        Len = X.Length();
        SizeTarget(Self, X);
    }
    if (Self.ConditionCheck())
        CheckExchangeRange(Self, X, XIndex, Index, Len, Rule);
    // With checks off, a zero or negative Len returns without writing.
    if (Len <= 0)
        return Self;
    TVec *Re, *Im;
    TCacheGuard Guard(Re, Im);
    Re->Size(Len, false);
    Im->Size(Len, false);
    // All of X's range is read into the two temporaries before anything is written. That is what
    // allows X to be Self at the same index.
    nspzbCplxTo2Real(AsCplx(At(X, XIndex)), Re->ValuesPtr(), Im->ValuesPtr(), Len);
    if (Rule.NegateRe)
        Re->Sign();
    if (Rule.NegateIm)
        Im->Sign();
    // Im is passed as the real source and Re as the imaginary source, which performs the exchange.
    nspzb2RealToCplx(Im->ValuesPtr(), Re->ValuesPtr(), AsCplx(At(Self, Index)), Len);
    return Self;
}

} // namespace

// ---- Splitting and joining parts ---------------------------------------------------------------

TVec& TVec::CplxToReal(TVec& ReVec, TVec& ImVec) {
    // These checks are not gated by ConditionCheck. ReVec and ImVec are resized to FLength reals.
    CheckKind(*this, true, "Complex = False");
    CheckNotOperand(*this, PartsAlias, ReVec, ImVec);
    ReVec.Size(FLength, false);
    ImVec.Size(FLength, false);
    if (FLength > 0)
        nspzbCplxTo2Real(CValuesPtr(), ReVec.ValuesPtr(), ImVec.ValuesPtr(), FLength);
    return *this;
}

TVec& TVec::CplxToReal(TVec& ReVec, TVec& ImVec, int32_t ReIndex, int32_t ImIndex, int32_t Index, int32_t Len) {
    // The range form does not resize ReVec or ImVec. ReIndex and ImIndex count doubles, and Index
    // counts complex elements.
    if (CheckPartsRange(*this, ReVec, ImVec, ReIndex, ImIndex, Index, Len))
        nspzbCplxTo2Real(AsCplx(At(*this, Index)), ReVec.ValuesPtr() + ReIndex, ImVec.ValuesPtr() + ImIndex, Len);
    return *this;
}

TVec& TVec::RealToCplx(const TVec& ReVec, const TVec& ImVec) {
    // The length and alias tests always run. Self becomes complex with ReVec's length.
    CheckSameLength(ReVec, ImVec, "ReVec.Length <> ImVec.Length");
    CheckNotOperand(*this, PartsAlias, ReVec, ImVec);
    Size(ReVec.Length(), true);
    if (FLength > 0)
        nspzb2RealToCplx(ReVec.ValuesPtr(), ImVec.ValuesPtr(), CValuesPtr(), FLength);
    return *this;
}

TVec& TVec::RealToCplx(const TVec& ReVec, const TVec& ImVec, int32_t ReIndex, int32_t ImIndex, int32_t Index,
                       int32_t Len) {
    // The parts are written from ReIndex and ImIndex into Self's complex elements from Index.
    if (CheckPartsRange(*this, ReVec, ImVec, ReIndex, ImIndex, Index, Len))
        nspzb2RealToCplx(ReVec.ValuesPtr() + ReIndex, ImVec.ValuesPtr() + ImIndex, AsCplx(At(*this, Index)), Len);
    return *this;
}

// ---- Widening to complex -------------------------------------------------------------------------

TVec& TVec::ExtendToComplex(bool ZeroIm) {
    // A vector that is already complex is returned unchanged, whatever ZeroIm says.
    if (FComplex)
        return *this;
    TVec* Saved;
    TCacheGuard Guard(Saved);
    // The real values are saved first, because Size(..., true) reshapes Self before Widen reads
    // them.
    Saved->Copy(*this);
    Size(Saved->Length(), true);
    Widen(Saved->ValuesPtr(), CValuesPtr(), FLength, ZeroIm);
    return *this;
}

TVec& TVec::ExtendToComplex(const TVec& Src, bool ZeroIm) {
    CheckNotOperand(*this, "Self = Src", Src);
    // A complex Src is copied as it is, and ZeroIm is ignored.
    if (Src.Complex())
        return Copy(Src);
    Size(Src.Length(), true);
    Widen(Src.ValuesPtr(), CValuesPtr(), FLength, ZeroIm);
    return *this;
}

// ---- Polar and Cartesian forms ----------------------------------------------------------------------

TVec& TVec::CartToPolar(TVec& AmpltVec, TVec& PhaseVec) {
    // The empty case returns before the kind test, so an empty real vector passes.
    if (FLength == 0)
        return *this;
    CheckKind(*this, true, CartToPolarNotComplex);
    CheckNotOperand(*this, PolarAlias, AmpltVec, PhaseVec);
    AmpltVec.Size(FLength, false);
    PhaseVec.Size(FLength, false);
    nspzbCartToPolar(CValuesPtr(), AmpltVec.ValuesPtr(), PhaseVec.ValuesPtr(), FLength);
    return *this;
}

TVec& TVec::CartToPolar(TVec& AmpltVec, TVec& PhaseVec, int32_t Index, int32_t Len) {
    // AmpltVec and PhaseVec are still sized to FLength. Only their first Len entries are written,
    // from the complex elements starting at Index.
    if (!CheckRange(*this, Index, Len, CartToPolarRangeMessages))
        return *this;
    CheckKind(*this, true, CartToPolarNotComplex);
    CheckNotOperand(*this, PolarAlias, AmpltVec, PhaseVec);
    AmpltVec.Size(FLength, false);
    PhaseVec.Size(FLength, false);
    nspzbCartToPolar(CValuesPtr() + Index, AmpltVec.ValuesPtr(), PhaseVec.ValuesPtr(), Len);
    return *this;
}

TVec& TVec::PolarToCart(const TVec& AmpltVec, const TVec& PhaseVec) {
    // The source checks run only under FConditionCheck. Self becomes complex with AmpltVec's
    // length.
    if (FConditionCheck) {
        CheckPolarSources(AmpltVec, PhaseVec);
        CheckNotOperand(*this, PolarAlias, AmpltVec, PhaseVec);
    }
    Size(AmpltVec.Length(), true);
    if (FLength > 0)
        nspzbPolarToCart(AmpltVec.ValuesPtr(), PhaseVec.ValuesPtr(), CValuesPtr(), FLength);
    return *this;
}

TVec& TVec::PolarToCart(const TVec& AmpltVec, const TVec& PhaseVec, int32_t AIndex, int32_t PIndex, int32_t Index,
                        int32_t Len) {
    if (FConditionCheck) {
        CheckPolarSources(AmpltVec, PhaseVec);
        // Len = 0 returns here only when checks are on. The later test covers the unchecked path.
        CheckNotNegative("(Len <= 0) or (Index < 0) or (AIndex < 0) or (PIndex < 0)", {Len, Index, AIndex, PIndex});
        if (Len == 0)
            return *this;
        // The target is counted in complex elements, as it will be read.
        CheckRangeEnd(Index, Len, FComplex ? FLength : FLength / 2, "(Index + Len) > Length");
        CheckRangeEnd(AIndex, Len, AmpltVec.Length(), "(AIndex + Len) > Length");
        CheckRangeEnd(PIndex, Len, PhaseVec.Length(), "(PIndex + Len) > Length");
        CheckNotOperand(*this, PolarAlias, AmpltVec, PhaseVec);
    }
    // A zero or negative Len returns without changing Self's kind.
    if (Len <= 0)
        return *this;
    // Self is marked complex before it is written at complex offset Index. This matches the
    // FLength / 2 count the range check gives a real target.
    SetComplex(true);
    nspzbPolarToCart(AmpltVec.ValuesPtr() + AIndex, PhaseVec.ValuesPtr() + PIndex, CValuesPtr() + Index, Len);
    return *this;
}

// ---- Part exchanges ------------------------------------------------------------------------------------

TVec& TVec::Flip(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    // Each public exchange differs only in the rule it hands on.
    return ExchangeParts(*this, X, XIndex, Index, Len, FlipRule);
}

TVec& TVec::FlipConj(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    return ExchangeParts(*this, X, XIndex, Index, Len, FlipConjRule);
}

TVec& TVec::MulI(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    return ExchangeParts(*this, X, XIndex, Index, Len, MulIRule);
}

// The in-place forms pass Self as X at the same index, which CheckExchangeRange allows. A real
// Self still needs Len = -1, or for MulI its Length.
TVec& TVec::Flip(int32_t Index, int32_t Len) { return Flip(*this, Index, Index, Len); }

TVec& TVec::FlipConj(int32_t Index, int32_t Len) { return FlipConj(*this, Index, Index, Len); }

TVec& TVec::MulI(int32_t Index, int32_t Len) { return MulI(*this, Index, Index, Len); }

} // namespace Kelrune
