// Element-by-element matrix arithmetic: Add, Sub, MulElem, Scale, Offset.
// The kernels work on the whole storage at once: a matrix's elements are one
// contiguous block, and a complex element is two doubles for the kernels
// that treat both parts alike.
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"

namespace Kelrune {

namespace {

// Counts for the signal kernels; a matrix never holds more doubles than an
// int counts (Size limits it).
int DoublesOf(const TQmat& Q) noexcept { return static_cast<int>(Q.DoubleCount()); }
// Counts complex elements, not doubles. A 2 x 3 complex matrix gives 6 here and 12 from DoublesOf.
// The complex kernels and the zaxpy and daxpy calls take this count; the double kernels take the
// other.
int ElementsOf(const TQmat& Q) noexcept { return static_cast<int>(Q.ElementCount()); }

// Exact test, so Scale skips only a factor of precisely 1 + 0i.
bool IsOne(const TCplx& Z) noexcept { return Z.Re == 1.0 && Z.Im == 0.0; }

// Self := A op B element by element, Self sized like A. Complex elements are
// multiplied as complex numbers; addition and subtraction run on doubles.
using TDoubleKernel3 = void (*)(const double*, const double*, double*, int) noexcept;
using TCplxKernel3 = void (*)(const TCplx*, const TCplx*, TCplx*, int) noexcept;

// B is read over A's count and is not checked here; the callers check sizes only when
// FConditionCheck is set. A null Cplx sends a complex A through the double kernel over twice its
// element count. That suits addition and subtraction, where real and imaginary parts never mix.
void ApplyPair(TQmat& Self, const TQmat& A, const TQmat& B, TDoubleKernel3 Real, TCplxKernel3 Cplx) {
    Self.Size(A);
    if (A.ElementCount() == 0)
        return;
    if (Cplx != nullptr && A.Complex())
        Cplx(A.CValuesPtr(), B.CValuesPtr(), Self.CValuesPtr(), ElementsOf(A));
    else
        Real(A.ValuesPtr(), B.ValuesPtr(), Self.ValuesPtr(), DoublesOf(A));
}

} // namespace

TQmat& TQmat::Add(const TQmat& Qmat1, const TQmat& Qmat2) {
    if (FConditionCheck) {
        CheckSameSize(Qmat2, Qmat1, "Qmat2.Rows <> Qmat1.Rows", "Qmat2.Cols <> Qmat1.Cols ",
                      "Qmat1.Complex <> Qmat2.Complex");
        CheckNotSelf(*this, Qmat1, Qmat2);
    }
    // An empty Qmat1 still resizes Self, to 0 x 0 of Qmat1's kind, so a 0 x 5 source gives 0 x 0.
    if (Qmat1.ElementCount() == 0)
        return Size(0, 0, Qmat1.Complex());
    ApplyPair(*this, Qmat1, Qmat2, nspdbAdd3, nullptr);
    return *this;
}

TQmat& TQmat::Add(const TQmat& Qmat, double Re, double Im) {
    if (FConditionCheck) {
        CheckSameSize(Qmat, *this, "Qmat.Rows <> Rows", "Qmat.Cols <> Cols", "Qmat.Complex <> Complex");
        CheckNotSelf(*this, Qmat);
    }
    if (Qmat.ElementCount() == 0)
        return *this;
    // Self += (Re + i Im) * Qmat. A unit factor takes plain addition over all doubles for either
    // kind. Otherwise axpy computes y := alpha * x + y with unit strides, and a real Self uses
    // only Re.
    if (Re == 1.0 && Im == 0.0)
        nspdbAdd2(Qmat.ValuesPtr(), FValues, DoublesOf(Qmat));
    else if (FComplex)
        zaxpy(ElementsOf(Qmat), TCplx{Re, Im}, Qmat.CValuesPtr(), 1, CValuesPtr(), 1);
    else
        daxpy(ElementsOf(Qmat), Re, Qmat.ValuesPtr(), 1, FValues, 1);
    return *this;
}

TQmat& TQmat::Sub(const TQmat& Qmat1, const TQmat& Qmat2) {
    if (FConditionCheck) {
        CheckNotEmpty(Qmat1, "Qmat1.Rows*Qmat1.Cols = 0 ");
        CheckSameSize(Qmat1, Qmat2);
        CheckNotSelf(*this, Qmat1, Qmat2);
    }
    ApplyPair(*this, Qmat1, Qmat2, nspdbSub3, nullptr);
    return *this;
}

TQmat& TQmat::Sub(const TQmat& Qmat) {
    if (FConditionCheck) {
        Require(Qmat.Rows() != 0, "Qmat.Rows = 0");
        Require(Qmat.Cols() != 0, "Qmat.Cols = 0");
        CheckSameSize(Qmat, *this, "Qmat.Rows <> Rows", "Qmat.Cols <> Cols", "Qmat.Complex <> Complex");
        CheckNotSelf(*this, Qmat);
    }
    if (Qmat.ElementCount() > 0)
        nspdbSub2(Qmat.ValuesPtr(), FValues, DoublesOf(Qmat));
    return *this;
}

TQmat& TQmat::MulElem(const TQmat& Qmat) {
    if (FConditionCheck) {
        CheckNotEmpty(Qmat, "Length = 0");
        CheckSameComplex(*this, Qmat, "Complex <> Vec.Complex");
        // Only the counts must agree, not the shapes: a 2 x 3 and a 3 x 2 matrix are multiplied
        // pairwise in storage order.
        CheckSameCount(Qmat, *this, "Qmat.Rows*Qmat.Cols <> Rows*Cols");
        CheckNotSelf(*this, Qmat);
    }
    if (Qmat.ElementCount() == 0)
        return *this;
    // A complex Self takes the complex product per element, so the count is in elements, not
    // doubles.
    if (FComplex)
        nspzbMpy2(Qmat.CValuesPtr(), CValuesPtr(), ElementsOf(Qmat));
    else
        nspdbMpy2(Qmat.ValuesPtr(), FValues, ElementsOf(Qmat));
    return *this;
}

TQmat& TQmat::MulElem(const TQmat& Qmat1, const TQmat& Qmat2) {
    if (FConditionCheck) {
        CheckSameComplex(Qmat1, Qmat2, QmatPairComplexText);
        CheckSameCount(Qmat1, Qmat2, "Qmat1.Rows*Qmat1.Cols");
        CheckNotSelf(*this, Qmat1, Qmat2);
    }
    // Both kernels are passed, so complex elements multiply as complex numbers; Self takes Qmat1's
    // shape.
    ApplyPair(*this, Qmat1, Qmat2, nspdbMpy3, nspzbMpy3);
    return *this;
}

TQmat& TQmat::Scale(double Factor) {
    // A real factor multiplies every double, so both parts of a complex element are scaled; a
    // factor of exactly 1 is skipped.
    if (Factor != 1.0 && ElementCount() > 0)
        nspdbMpy1(Factor, FValues, DoublesOf(*this));
    return *this;
}

TQmat& TQmat::Scale(const TCplx& Factor) {
    // On a real matrix only Factor.Re is used, so (2, 3) scales by 2.
    if (!FComplex)
        return Scale(Factor.Re);
    if (!IsOne(Factor) && ElementCount() > 0)
        nspzbMpy1(Factor, CValuesPtr(), ElementsOf(*this));
    return *this;
}

TQmat& TQmat::Offset(double X) {
    if (ElementCount() == 0)
        return *this;
    // A complex matrix gets X + 0i, so only real parts move; adding X over all doubles would shift
    // the imaginary parts too.
    if (FComplex)
        nspzbAdd1(TCplx{X, 0.0}, CValuesPtr(), ElementsOf(*this));
    else
        nspdbAdd1(X, FValues, ElementsOf(*this));
    return *this;
}

TQmat& TQmat::Offset(const TCplx& X) {
    if (ElementCount() == 0)
        return *this;
    // This check runs even without FConditionCheck, but after the empty return, so an empty real
    // matrix passes.
    CheckComplex(*this, "TQmat.Offset: Not Complex");
    nspzbAdd1(X, CValuesPtr(), ElementsOf(*this));
    return *this;
}

} // namespace Kelrune
