// Element-wise functions and random fills of a matrix: the rows of
// ElementwiseList.h in the forms they give the matrix, and those with their
// own rules. The matrix storage is a flat run of Rows*Cols elements, so every
// function here is the vector operation applied to a vector window over that
// run: the kernels, their real/complex choice and their domain behaviour are
// the vector library's.
#include <algorithm>
#include <cmath>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

// A vector borrowed from the cache that views all elements of a matrix, in
// the matrix's kind, for as long as it lives. The window is closed before the
// vector goes back to the cache.
class TElementWindow {
public:
    explicit TElementWindow(const TQmat& M) : FGuard(FVec) {
        FVec->SetConditionCheck(false);
        FVec->Size(0, M.Complex());
        // Only read through when M is const: the window is how the vector
        // operations see the storage.
        FVec->SetSubRange(const_cast<TQmat&>(M), 0, -1);
    }
    ~TElementWindow() { FVec->SetFullRange(); }
    TElementWindow(const TElementWindow&) = delete;
    TElementWindow& operator=(const TElementWindow&) = delete;
    TVec& operator*() const { return *FVec; }

private:
    TVec* FVec = nullptr;
    TCacheGuard<TVec, 1> FGuard;
};

// Runs the in-place vector operation Op on all elements of Self.
template <class F>
TQmat& InPlace(TQmat& Self, F Op) {
    if (Self.ElementCount() > 0) {
        TElementWindow W(Self);
        Op(*W);
    }
    return Self;
}

// Self := Src, then Op in place. Self may be Src unless Alias names the
// message that refuses it.
template <class F>
TQmat& CopyThen(TQmat& Self, const TQmat& Src, F Op, const char* Alias = nullptr) {
    if (Alias)
        CheckNotSelf(Self, Src, Alias);
    if (&Self != &Src) {
        Self.Size(Src);
        std::copy_n(Src.ValuesPtr(), Src.DoubleCount(), Self.ValuesPtr());
    }
    return InPlace(Self, Op);
}

// Self := the vector that Op(Result) leaves, as a matrix of Rows x Cols
// elements in the result's kind. Op reads its sources through windows, so
// Self may be one of them: it is written only after Op is done.
template <class F>
TQmat& Produce(TQmat& Self, int32_t Rows, int32_t Cols, F Op) {
    TVec* Result;
    TCacheGuard<TVec, 1> Guard(Result);
    Result->SetConditionCheck(false);
    Op(*Result);
    Self.Size(Rows, Cols, Result->Complex());
    std::copy_n(Result->ValuesPtr(), Self.DoubleCount(), Self.ValuesPtr());
    return Self;
}

// Self := Op(Result, SrcWindow), a vector operation whose result may differ
// in kind from Src; Self takes Src's shape and the result's kind.
template <class F>
TQmat& FromSource(TQmat& Self, const TQmat& Src, F Op) {
    if (Src.ElementCount() == 0)
        return Self.Size(Src);
    return Produce(Self, Src.Rows(), Src.Cols(), [&](TVec& Result) {
        TElementWindow W(Src);
        Op(Result, *W);
    });
}

// The checks of the real-valued parts of a complex matrix (ImagPart, Mag,
// Phase), made under ConditionCheck.
void CheckComplexSource(const TQmat& Self, const TQmat& Qmat) {
    if (!Self.ConditionCheck())
        return;
    CheckNotEmpty(Qmat);
    CheckComplex(Qmat, "Qmat.Complex = False");
    CheckNotSelf(Self, Qmat);
}

} // namespace

// ---- Magnitudes and conjugates -----------------------------------------------------

TQmat& TQmat::Abs(const TQmat& Qmat) {
    CheckNotSelf(*this, Qmat, "Self = Qmat");
    return FromSource(*this, Qmat, [](TVec& R, const TVec& X) { R.Abs(X); });
}

TQmat& TQmat::Abs() {
    if (FConditionCheck)
        CheckReal(*this);
    // A complex matrix past the check (ConditionCheck off) is left alone rather
    // than read as doubles.
    if (Complex())
        return *this;
    return InPlace(*this, [](TVec& V) { V.Abs(); });
}

// ---- Exponentials, logarithms and powers -------------------------------------------

TQmat& TQmat::LogN(double N, const TQmat& Qmat) {
    Require(N != 0, "N = 0");
    CheckNotSelf(*this, Qmat);
    return CopyThen(*this, Qmat, [N](TVec& V) { V.LogN(N); });
}

TQmat& TQmat::LogN(double N) {
    Require(N != 0, "N = 0");
    return InPlace(*this, [N](TVec& V) { V.LogN(N); });
}

TQmat& TQmat::IntPower(const TQmat& Qmat, int32_t N) {
    return CopyThen(*this, Qmat, [N](TVec& V) { V.IntPower(N); });
}

TQmat& TQmat::IntPower(int32_t N) {
    return InPlace(*this, [N](TVec& V) { V.IntPower(N); });
}

TQmat& TQmat::Power(const TQmat& Base, double Exponent) {
    CheckNotSelf(*this, Base, "Base = Self");
    return CopyThen(*this, Base, [Exponent](TVec& V) { V.Power(Exponent); });
}

TQmat& TQmat::Power(const TQmat& Base, const TCplx& Exponent) {
    if (!Base.Complex())
        return CopyThen(*this, Base, [&](TVec& V) { V.Power(Exponent.Re); });
    return CopyThen(*this, Base, [&](TVec& V) { V.Power(Exponent); });
}

TQmat& TQmat::PowerQmat(const TQmat& Base, const TQmat& Exponent) {
    if (FConditionCheck) {
        CheckNotEmpty(Exponent, "Length = 0");
        CheckSameComplex(Base, Exponent, "Complex <> Vec.Complex");
    }
    // Tested always: the exponents are read at the bases' positions.
    CheckSameCount(Exponent, Base, "Qmat.Rows*Qmat.Cols <> Rows*Cols");
    if (Base.ElementCount() == 0)
        return Size(Base);
    return Produce(*this, Base.Rows(), Base.Cols(), [&](TVec& Result) {
        TElementWindow B(Base), E(Exponent);
        Result.PowerVec(*B, *E);
    });
}

TQmat& TQmat::Expj(const TQmat& Omega) {
    Require(!Omega.Complex(), "Omega.Complex := True");
    CheckNotSelf(*this, Omega, "Omega = Self");
    return FromSource(*this, Omega, [](TVec& R, const TVec& W) { R.Expj(W); });
}

// ---- The rows of the list ----------------------------------------------------------

#define KELRUNE_QMAT_FORMS_Written(Name, Alias)
#define KELRUNE_QMAT_FORMS_Absent(Name, Alias)
#define KELRUNE_QMAT_FORMS_FromSource(Name, Alias)          \
    TQmat& TQmat::Name(const TQmat& Qmat) {                 \
        return CopyThen(                                    \
            *this, Qmat, [](TVec& V) { V.Name(); }, Alias); \
    }
#define KELRUNE_QMAT_FORMS_Whole(Name, Alias)                         \
    KELRUNE_QMAT_FORMS_FromSource(Name, Alias) TQmat& TQmat::Name() { \
        return InPlace(*this, [](TVec& V) { V.Name(); });             \
    }
// The matrix's name of the vector's F is F##Elem.
#define KELRUNE_QMAT_FORMS_WholeElem(Name, Alias)           \
    TQmat& TQmat::Name##Elem(const TQmat& Qmat) {           \
        return CopyThen(                                    \
            *this, Qmat, [](TVec& V) { V.Name(); }, Alias); \
    }                                                       \
    TQmat& TQmat::Name##Elem() {                            \
        return InPlace(*this, [](TVec& V) { V.Name(); });   \
    }

#define KELRUNE_ELEMENTWISE(Name, Vec, Qmat, QmatAlias, Sparse, Real, Cplx) \
    KELRUNE_EW_CAT(KELRUNE_QMAT_FORMS_, Qmat)(Name, QmatAlias)
#include "kelrune/core/vecmat/elementwise/ElementwiseList.h"

// ---- Squares, roots, reciprocals, thresholds, rounding -----------------------------

TQmat& TQmat::Sign() {
    return InPlace(*this, [](TVec& V) { V.Sign(); });
}

TQmat& TQmat::InvElem(const TQmat& Qmat, double Threshold) {
    CheckNotSelf(*this, Qmat, "Self = SrcQmat");
    return CopyThen(*this, Qmat, [Threshold](TVec& V) { V.Inv(Threshold); });
}

TQmat& TQmat::InvElem(double Threshold) {
    return InPlace(*this, [Threshold](TVec& V) { V.Inv(Threshold); });
}

TQmat& TQmat::ThreshBottom(const TQmat& Qmat, double Threshold) {
    CheckNotSelf(*this, Qmat);
    return CopyThen(*this, Qmat, [Threshold](TVec& V) { V.ThreshBottom(Threshold); });
}

TQmat& TQmat::ThreshBottom(double Threshold) {
    return InPlace(*this, [Threshold](TVec& V) { V.ThreshBottom(Threshold); });
}

TQmat& TQmat::ThreshTop(const TQmat& Qmat, double Threshold) {
    CheckNotSelf(*this, Qmat);
    return CopyThen(*this, Qmat, [Threshold](TVec& V) { V.ThreshTop(Threshold); });
}

TQmat& TQmat::ThreshTop(double Threshold) {
    return InPlace(*this, [Threshold](TVec& V) { V.ThreshTop(Threshold); });
}

// ---- Complex parts and polar form --------------------------------------------------

TQmat& TQmat::RealPart(const TQmat& Qmat) {
    if (FConditionCheck)
        CheckNotSelf(*this, Qmat);
    if (!Qmat.Complex())
        return &Qmat == this ? *this : Copy(Qmat);
    return FromSource(*this, Qmat, [](TVec& R, const TVec& X) { R.RealPart(X); });
}

TQmat& TQmat::ImagPart(const TQmat& Qmat) {
    CheckComplexSource(*this, Qmat);
    return FromSource(*this, Qmat, [](TVec& R, const TVec& X) { R.ImagPart(X); });
}

TQmat& TQmat::Mag(const TQmat& Qmat) {
    CheckComplexSource(*this, Qmat);
    return FromSource(*this, Qmat, [](TVec& R, const TVec& X) { R.Mag(X); });
}

TQmat& TQmat::Phase(const TQmat& Qmat) {
    CheckComplexSource(*this, Qmat);
    return FromSource(*this, Qmat, [](TVec& R, const TVec& X) { R.PhaseSpectrum(X); });
}

TQmat& TQmat::CartToPolar(TQmat& AmpltQmat, TQmat& PhaseQmat) {
    if (FConditionCheck) {
        CheckComplex(*this, "Not complex!");
        CheckNotEmpty(*this, "Rows*Cols = 0");
        CheckNotSelf(*this, AmpltQmat, PhaseQmat, "(AmpltQmat = Self) or (PhaseQmat = Self)");
    }
    // Without the checks a real or empty Self has no polar form to give, and
    // an output that is Self would lose the phases to the magnitudes.
    if (!Complex() || ElementCount() == 0 || &AmpltQmat == this || &PhaseQmat == this)
        return *this;
    FromSource(AmpltQmat, *this, [](TVec& R, const TVec& X) { R.Mag(X); });
    FromSource(PhaseQmat, *this, [](TVec& R, const TVec& X) { R.PhaseSpectrum(X); });
    return *this;
}

TQmat& TQmat::PolarToCart(const TQmat& AmpltQmat, const TQmat& PhaseQmat) {
    if (FConditionCheck)
        CheckNotEmpty(AmpltQmat, "AmpltQmat.Rows*AmpltQmat.Cols = 0 ");
    // The shapes and kinds are tested always: the phases are read at the
    // amplitudes' positions.
    Require(PhaseQmat.Rows() == AmpltQmat.Rows(), "PhaseQmat.Rows <> AmpltQmat.Rows");
    Require(PhaseQmat.Cols() == AmpltQmat.Cols(), "PhaseQmat.Cols <> AmpltQmat.Cols");
    Require(!AmpltQmat.Complex(), "AmpltQmat.Complex = True");
    Require(!PhaseQmat.Complex(), "PhaseQmat.Complex = True");
    if (FConditionCheck)
        CheckNotSelf(*this, AmpltQmat, PhaseQmat, "(AmpltQmat = Self) or (PhaseQmat = Self)");
    if (AmpltQmat.ElementCount() == 0)
        return Size(AmpltQmat.Rows(), AmpltQmat.Cols(), true);
    return Produce(*this, AmpltQmat.Rows(), AmpltQmat.Cols(), [&](TVec& Result) {
        TElementWindow A(AmpltQmat), P(PhaseQmat);
        Result.PolarToCart(*A, *P);
    });
}

TQmat& TQmat::RealToCplx(const TQmat& ReQmat, const TQmat& ImQmat) {
    if (FConditionCheck) {
        CheckNotEmpty(ReQmat, "ReQmat.Rows*ReQmat.Cols = 0");
        CheckNotEmpty(ImQmat, "ImQmat.Rows*ImQmat.Cols = 0 ");
    }
    // The shapes are tested always: the imaginary parts are read at the real
    // parts' positions.
    Require(ReQmat.Rows() == ImQmat.Rows(), "ReQmat.Rows <> ImQmat.Rows");
    Require(ReQmat.Cols() == ImQmat.Cols(), "ReQmat.Cols <> ImQmat.Cols");
    if (FConditionCheck)
        CheckNotSelf(*this, ReQmat, ImQmat, "(ReQmat = Self) or (ImQmat = Self)");
    // Complex sources are read as their real parts.
    if (ReQmat.ElementCount() == 0)
        return Size(ReQmat.Rows(), ReQmat.Cols(), true);
    return Produce(*this, ReQmat.Rows(), ReQmat.Cols(), [&](TVec& Result) {
        TVec *Re, *Im;
        TCacheGuard<TVec, 2> Guard(Re, Im);
        Re->RealPart(*TElementWindow(ReQmat));
        Im->RealPart(*TElementWindow(ImQmat));
        Result.RealToCplx(*Re, *Im);
    });
}

TQmat& TQmat::ExtendToComplex(bool ZeroImag) {
    if (Complex())
        return *this;
    return FromSource(*this, *this, [ZeroImag](TVec& R, const TVec& X) { R.ExtendToComplex(X, ZeroImag); });
}

TQmat& TQmat::ExtendToComplex(const TQmat& SrcQmat, bool ZeroImag) {
    Require(!SrcQmat.Complex(), "SrcQmat.Complex = True");
    CheckNotSelf(*this, SrcQmat, "SrcQmat = Self");
    return FromSource(*this, SrcQmat, [ZeroImag](TVec& R, const TVec& X) { R.ExtendToComplex(X, ZeroImag); });
}

// ---- Random fill -------------------------------------------------------------------

void TQmat::TRandVecFree::operator()(TVec* V) const noexcept { delete V; }

TVec& TQmat::RandVec() {
    if (!FRandVec)
        FRandVec.reset(new TVec);
    return *FRandVec;
}

namespace {

// Fills all elements of M through the generators of G, a vector kept for
// them: G views M's storage for the fill and is left empty, its generator
// states intact.
template <class F>
TQmat& FillFrom(TQmat& M, TVec& G, F Fill) {
    if (M.ElementCount() == 0)
        return M;
    G.Size(0, M.Complex());
    G.SetSubRange(M, 0, -1);
    try {
        Fill(G);
    } catch (...) {
        G.SetFullRange();
        throw;
    }
    G.SetFullRange();
    return M;
}

} // namespace

TQmat& TQmat::RandUniform() { return RandUniform(0.0, 1.0); }

TQmat& TQmat::RandUniform(double Low, double High) {
    return FillFrom(*this, RandVec(), [=](TVec& V) { V.RandUniform(Low, High); });
}

TQmat& TQmat::RandUniform(double Seed, double Low, double High) {
    return FillFrom(*this, RandVec(), [=](TVec& V) { V.RandUniform(Seed, Low, High); });
}

TQmat& TQmat::RandGauss() { return RandGauss(0.0, 1.0); }

TQmat& TQmat::RandGauss(double Mean, double StdDev) {
    return FillFrom(*this, RandVec(), [=](TVec& V) { V.RandGauss(Mean, StdDev); });
}

TQmat& TQmat::RandGauss(double Seed, double Mean, double StdDev) {
    return FillFrom(*this, RandVec(), [=](TVec& V) { V.RandGauss(Seed, Mean, StdDev); });
}

TQmat& TQmat::ResetRand() noexcept {
    if (FRandVec)
        FRandVec->ResetRand();
    return *this;
}

} // namespace Kelrune
